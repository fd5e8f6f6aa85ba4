// RichEditBinding: a RichEdit (Editor1, Editor2, editorc) as a
// RichTextView. Typed characters, Backspace, Return and Delete are the
// control's key presses, the caret and selection its select(), entering the
// editor its enter(); the clipboard keys act on this editor through the
// clipboard service (the pop-up menu's commands are the window's).
#pragma once

#include "controls/rich_edit.h"
#include "gui/bindings/binding.h"
#include "gui/widgets/rich_text_view.h"
#include "platform/services/clipboard.h"

namespace velund::gui {

class RichEditBinding final : public Binding {
  public:
    RichEditBinding(RichEdit& editor, RichTextView& widget, Clipboard& clipboard,
                    ModelInput& input);

  protected:
    void pull() override;

  private:
    RichEdit& editor_;
    RichTextView& view_;
};

}  // namespace velund::gui
