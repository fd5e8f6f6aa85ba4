// QtServices: every platform service the model needs, made with Qt, and the
// Services that refer to them. setParent() makes the dialogs modal over the
// main window.
#pragma once

#include "gui/services/font_dialog.h"
#include "gui/services/print_dialog.h"
#include "gui/services/qt_clipboard.h"
#include "gui/services/qt_dialogs.h"
#include "platform/services/services.h"

namespace velund::gui {

struct QtServices {
    explicit QtServices(QString title) : messages(std::move(title)) {}
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    void setParent(QWidget* parent) {
        messages.setParent(parent);
        files.setParent(parent);
        colors.setParent(parent);
        fonts.setParent(parent);
        printer.setParent(parent);
    }

    QtMessageSink messages;
    QtFileDialogs files;
    QtColorDialog colors;
    QtFontDialog fonts;
    QtPrintDialog printer;
    QtOpener opener;
    QtClipboard clipboard;
    Services services{messages, files, colors, fonts, printer, opener, clipboard};
};

}  // namespace velund::gui
