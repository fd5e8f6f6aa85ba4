// Services: the platform services a page may need, handed down by the main
// window. The GUI implements them with its toolkit, the tests with scripted
// doubles, the command line with answers of its own.
#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/dialogs.h"
#include "platform/services/message_sink.h"
#include "platform/services/opener.h"

namespace velund {

struct Services {
    MessageSink& messages;
    FileDialogs& files;
    ColorDialog& colors;
    FontDialog& fonts;
    PrintDialog& printer;
    SystemOpener& opener;
    Clipboard& clipboard;
};

}  // namespace velund
