/*
 * Turns the designer's command-line arguments into one StartupArguments value, and supplies the
 * help and version texts. Options are recognised only as the first argument; anything else is the
 * recorder's word, one design file, or an error.
 */
#include "gui/startup_arguments.h"

#include "platform/system/version.h"

namespace velund::gui {

StartupArguments parseStartupArguments(const std::vector<std::string>& arguments) {
    StartupArguments result;
    // Marks the result as an error and returns it, so each refusal below is a single return
    // statement.
    auto fail = [&result](std::string error) {
        result.action = StartupArguments::Action::Error;
        result.error = std::move(error);
        return result;
    };
    // With no arguments the result is Action::Run with no design file.
    if (arguments.empty()) return result;
    const std::string& first = arguments.front();
    if (first == "-h" || first == "--help") {
        result.action = StartupArguments::Action::Help;
        return result;
    }
    if (first == "-v" || first == "--version") {
        result.action = StartupArguments::Action::Version;
        return result;
    }
    // "--" ends the options: the next argument is a file whatever it starts with.
    if (first == "--") {
        // Exactly one non-empty argument must follow. {"--", "-odd.q80"} opens "-odd.q80", while
        // {"--", "a", "b"} fails.
        if (arguments.size() != 2 || arguments[1].empty()) return fail("no design file named");
        result.designFile = arguments[1];
        return result;
    }
    // The recorder reads the first argument only, whatever follows it.
    if (first == "rec" || first == "demo") {
        result.firstArgument = first;
        return result;
    }
    // Any other first argument must stand alone, so {"a.q80", "b.q80"} fails.
    if (arguments.size() > 1) return fail("one argument at most: a design file, rec or demo");
    if (first.empty()) return fail("no design file named");
    // A leading dash here is never read as a file name; such a file needs "--" before it.
    if (first[0] == '-') {
        return fail("unknown option " + first);
    } else {
        result.designFile = first;
    }
    return result;
}

std::string startupUsage() {
    return "Usage: velund [FILE.q80]\n"
           "       velund rec | demo\n"
           "\n"
           "Velund designs office seals: round, oval, rectangular, polygonal and\n"
           "free-outline ink seals with text along the outline, centre text and\n"
           "pictures, rendered as rasters that look hand-pressed.\n"
           "\n"
           "  FILE.q80       open this design once the window has started, as\n"
           "                 \"Открыть параметры\" does\n"
           "  rec            record a demonstration into the file \"demo\" in the\n"
           "                 working folder (Esc clicks, F1 pauses, F2 ends)\n"
           "  demo           play the demonstration in \"demo\" back\n"
           "  -h, --help     this text\n"
           "  -v, --version  the program's version\n"
           "\n"
           "The user guide opens with F1 (\"Документация\"). Settings between runs\n"
           "(last folders, recent files) are kept in ~/.config/velund/velund.conf;\n"
           "no design value is kept there. The command-line renderer is\n"
           "velund-render(1).\n";
}

// kVersion comes from platform/system/version.h. The text ends in a newline, as the usage text
// does.
std::string startupVersion() {
    return std::string("velund ") + kVersion + "\n";
}

}  // namespace velund::gui
