/*
 * Forwards each RichTextView callback to the matching RichEdit call inside the input's run(), and
 * redraws the view from the document in pull().
 */
#include "gui/bindings/rich_edit_binding.h"

namespace velund::gui {

RichEditBinding::RichEditBinding(RichEdit& editor, RichTextView& widget, Clipboard& clipboard,
                                 ModelInput& input)
    : Binding(editor, widget, input), editor_(editor), view_(widget) {
    view_.onKey = [this](char32_t ch) { input_.run([&] { editor_.keyPress(ch); }); };
    view_.onDeleteForward = [this] { input_.run([&] { editor_.deleteForward(); }); };
    view_.onSelect = [this](std::size_t start, std::size_t length) {
        input_.run([&] { editor_.select(start, length); });
    };
    view_.onEnter = [this] { input_.run([&] { editor_.enter(); }); };
    // The clipboard is captured by reference, so it must outlive the view's callbacks.
    view_.onCut = [this, &clipboard] { input_.run([&] { editor_.cutTo(clipboard); }); };
    view_.onCopy = [this, &clipboard] { input_.run([&] { editor_.copyTo(clipboard); }); };
    view_.onPaste = [this, &clipboard] { input_.run([&] { editor_.pasteFrom(clipboard); }); };
    // Shows the document once at construction, before any user input arrives.
    refresh();
}

void RichEditBinding::pull() {
    // The view redraws the whole document on every refresh, whatever changed.
    view_.showDocument();
}

}  // namespace velund::gui
