// Image: a picture control that owns its bitmap (the schematic `sform`, the
// frame samples, the raster view `Image5`, the preview's `paintbox1`).
//
// Code draws into bitmap() through a Canvas and then calls invalidate() so
// that a view repaints; setBitmap() replaces the picture. The blank picture an
// image starts with is made when first asked for: a window has many images
// that a run without a display never looks at. The image has a
// size on the window (which may differ from the bitmap's when it stretches),
// a pointer shape, and mouse handlers that the user's presses, moves and
// releases run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "controls/bounds.h"
#include "controls/control.h"
#include "controls/mouse.h"
#include "platform/pixels/bitmap.h"

namespace velund {

class Image : public Control {
  public:
    Image(std::string name, int width, int height, PixelFormat format = PixelFormat::Rgb32);

    Bitmap& bitmap() {
        makeBlank();
        return bitmap_;
    }
    const Bitmap& bitmap() const {
        makeBlank();
        return bitmap_;
    }
    void setBitmap(Bitmap bitmap);
    // bitmap() resized as Bitmap::resizeForRepaint does: for a picture about
    // to be painted whole. The blank start picture is never made for it.
    Bitmap& bitmapForRepaint(int width, int height);
    // Whether the picture is white, `width` × `height` in `format`.
    bool isBlank(int width, int height, PixelFormat format) const;
    // The bitmap was drawn into.
    void invalidate() { notify(); }

    // The picture is stretched over the control's size.
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    CursorShape cursor() const { return cursor_; }
    void setCursor(CursorShape cursor);

    void mouseDown(const MouseEvent& event) {
        if (onMouseDown) onMouseDown(event);
    }
    void mouseMove(const MouseEvent& event) {
        if (onMouseMove) onMouseMove(event);
    }
    void mouseUp(const MouseEvent& event) {
        if (onMouseUp) onMouseUp(event);
    }

    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;

  private:
    struct BlankSize {
        int width, height;
        PixelFormat format;
    };
    void makeBlank() const {
        if (blank_) makeBlankNow();
    }
    void makeBlankNow() const;

    mutable Bitmap bitmap_;
    mutable std::optional<BlankSize> blank_;  // the blank picture not made yet
    bool stretch_ = false;
    CursorShape cursor_ = CursorShape::Arrow;
};

// StatusBar: one simple text that replaces the previous one.
class StatusBar : public Control {
  public:
    explicit StatusBar(std::string name) : Control(std::move(name), ControlKind::StatusBar) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { setProperty(text_, std::move(text)); }

  private:
    std::string text_;
};

}  // namespace velund
