// Panel: a rectangle with a colour, a caption in its font colour and a place
// (Panel1 … Panel7: the frame's panels, the colour swatches "Выбрать", the
// toolbar, the sheet miniature). Shape: a filled rectangle with a pen colour
// (Shape1, Shape2: the miniature's cross; Shape3: the ink sample).
//
// Nothing runs when code sets a colour or a caption. A user click runs
// onClick and onMouseUp; a change of size from code runs onResize.
#pragma once

#include <functional>
#include <string>

#include "controls/bounds.h"
#include "controls/control.h"
#include "controls/mouse.h"
#include "platform/pixels/color.h"

namespace velund {

class Panel : public Control {
  public:
    explicit Panel(std::string name, std::string caption = {}, Color color = kBtnFace);

    // The platform's face colour of buttons and panels (clBtnFace).
    static constexpr Color kBtnFace = 0x00F0F0F0;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    Color color() const { return color_; }
    void setColor(Color color);
    // The colour of the caption.
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);

    const Bounds& bounds() const { return bounds_; }
    void setBounds(Bounds bounds);

    // The user clicked the panel at (x, y): onMouseUp, then onClick.
    void click(const MouseEvent& event);

    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void()> onResize;

  private:
    std::string caption_;
    Color color_;
    Color fontColor_ = 0;
    Bounds bounds_;
};

class Shape : public Control {
  public:
    explicit Shape(std::string name, Bounds bounds = {}, Color brush = 0xFFFFFF, Color pen = 0);

    const Bounds& bounds() const { return bounds_; }
    void setBounds(Bounds bounds);
    void moveTo(int left, int top) { setBounds({left, top, bounds_.width, bounds_.height}); }
    Color brushColor() const { return brush_; }
    void setBrushColor(Color color);
    Color penColor() const { return pen_; }
    void setPenColor(Color color);

  private:
    Bounds bounds_;
    Color brush_;
    Color pen_;
};

}  // namespace velund
