// EntryBox: a one-line text box (Edit1 … Edit18, LabeledEdit1 … LabeledEdit21).
// Label: a caption on its own (Label10 "Радиус X").
//
// The box's value is its text; its change handler runs when the text changes,
// from typing or from code (ValueControl). A labelled box also carries the
// caption of its label. A read-only box shows text that only code writes
// ("Размер в мм"); a box may show its text in a font of its own (the star
// sample), named by fontName() and empty for the window's font. Numbers are
// shown and read by the handlers through platform/text/numbers.h, so the
// decimal separator is the user's.
//
// A text its handler refuses (a ConversionError: not a number) does not stay:
// the box shows its previous text again, the value still in use, and the
// error reaches the caller as a BoxTextError naming the box. So a box never
// holds a text that a parameter file could not be read back with.
#pragma once

#include <string>
#include <utility>

#include "controls/value_control.h"
#include "platform/text/numbers.h"

namespace velund {

// The conversion error of a box's handler, with the box's title ("Толщина
// линии 1"); what() is the conversion error's own text.
class BoxTextError : public ConversionError {
  public:
    BoxTextError(const ConversionError& error, std::string box)
        : ConversionError(error), box_(std::move(box)) {}
    const std::string& box() const { return box_; }

  private:
    std::string box_;
};

// A box whose value is its text: a text its handler refuses gives way to the
// previous one, and the error names the box by `title`.
class TextBox : public ValueControl<std::string> {
  public:
    using ValueControl::ValueControl;

  protected:
    bool setRefusableText(std::string text, const std::string& title) {
        std::string before = ValueControl::value();
        try {
            return set(std::move(text));
        } catch (const BoxTextError&) {
            store(std::move(before));
            throw;
        } catch (const ConversionError& e) {
            store(std::move(before));
            throw BoxTextError(e, title);
        }
    }
};

class EntryBox : public TextBox {
  public:
    explicit EntryBox(std::string name, std::string text = {}, std::string label = {})
        : TextBox(std::move(name), ControlKind::EntryBox, std::move(text)),
          label_(std::move(label)) {}

    const std::string& text() const { return value(); }
    bool setText(std::string text) { return setRefusableText(std::move(text), title()); }

    // What messages call the box: the title given, else the label's caption,
    // else the control's name.
    const std::string& title() const {
        return !title_.empty() ? title_ : !label_.empty() ? label_ : name();
    }
    void setTitle(std::string title) { title_ = std::move(title); }

    // The caption of the box's label ("Ширина листа в см"); empty for a plain box.
    const std::string& label() const { return label_; }
    void setLabel(std::string label) { setProperty(label_, std::move(label)); }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { setProperty(readOnly_, on); }

    // What a read-only sample box shows in place of its text: the star as
    // the seal draws it, while the text keeps the character a parameter
    // file stores. Empty: the text itself.
    const std::string& sample() const { return sample_; }
    void setSample(std::string sample) { setProperty(sample_, std::move(sample)); }

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name) { setProperty(fontName_, std::move(name)); }

  private:
    std::string label_;
    std::string title_;
    std::string sample_;
    bool readOnly_ = false;
    std::string fontName_;
};

class Label : public Control {
  public:
    explicit Label(std::string name, std::string caption = {})
        : Control(std::move(name), ControlKind::Label), caption_(std::move(caption)) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { setProperty(caption_, std::move(caption)); }

  private:
    std::string caption_;
};

}  // namespace velund
