// velund: the seal designer.
//
//   velund [FILE.q80]    start, then open the design file
//   velund rec | demo    record or play a demonstration
//   velund --help | --version
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "gui/app_icon.h"
#include "gui/app_style.h"
#include "gui/designer.h"
#include "gui/services/qt_services.h"
#include "gui/session_bus.h"
#include "gui/settings/designer_settings.h"
#include "gui/startup_arguments.h"
#include "gui/startup_work.h"
#include "gui/translation.h"
#include "platform/system/data_folder.h"
#include "platform/system/exit_cleanup.h"
#include "platform/system/heap_ahead.h"
#include "platform/system/temp_folder.h"
#include "platform/system/version.h"
#include "platform/text/numbers.h"

namespace {

std::vector<std::string> arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Answers --help and --version; false for any other action.
bool answered(const velund::gui::StartupArguments& args) {
    using Action = velund::gui::StartupArguments::Action;
    if (args.action == Action::Help) std::fputs(velund::gui::startupUsage().c_str(), stdout);
    if (args.action == Action::Version) std::fputs(velund::gui::startupVersion().c_str(), stdout);
    return args.action == Action::Help || args.action == Action::Version;
}

}  // namespace

int main(int argc, char* argv[]) {
    using velund::gui::StartupArguments;
    // --help and --version are answered before Qt looks for a display.
    if (answered(velund::gui::parseStartupArguments(arguments(argc, argv)))) return 0;
    // The designer's heap at start-up is a few megabytes, mapped at once
    // (platform/system/heap_ahead.h).
    velund::growHeapAhead(std::size_t{4} << 20);

    // No D-Bus session bus to reach (gui/session_bus.h): libdbus is told so
    // until the window is up, instead of starting dbus-launch, which is not
    // there, when Qt first asks for the bus. Set before any thread starts.
    const bool noSessionBus = !velund::gui::sessionBusReachable();
    if (noSessionBus) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", velund::gui::kNoSessionBus);
        // No desktop menu bar to hand the menus to either; Qt would still
        // start its D-Bus thread, and wait for it, to ask for one.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    }
    // SIGINT, SIGTERM, SIGHUP and SIGQUIT end the event loop, which closes
    // the designer the ordinary way and so removes its private folder
    // (platform/system/exit_cleanup.h); set up before any thread starts.
    velund::installExitSignals([](int signal) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [signal] { QCoreApplication::exit(128 + signal); }, Qt::QueuedConnection);
        }
    });
    // Fontconfig, Qt's fonts and the buttons' pictures, meanwhile, on a
    // thread of their own (gui/startup_work.h).
    velund::gui::StartupWork startupWork;
    QApplication app(argc, argv);
    const velund::gui::StartupWork::Running startupRunning = startupWork.applicationMade();
    QApplication::setApplicationName("Velund");
    QApplication::setApplicationVersion(velund::kVersion);
    QGuiApplication::setDesktopFileName("velund");
    // Qt has taken its own options (-platform, -style...) out of argv.
    const StartupArguments args = velund::gui::parseStartupArguments(arguments(argc, argv));
    if (answered(args)) return 0;
    if (args.action == StartupArguments::Action::Error) {
        std::fprintf(stderr, "velund: %s\n%s", args.error.c_str(),
                     velund::gui::startupUsage().c_str());
        return 2;
    }
    const std::filesystem::path data = velund::dataFolder();
    velund::gui::applyDesignerStyle();
    velund::gui::DesignerSettings settings;
    // The language chosen in the menu, else Russian for a Russian locale and
    // English for any other; Qt's own dialogs (files, colours, fonts,
    // printing) speak it too when their translations are installed.
    velund::gui::Language language = velund::gui::languageForLocale(QLocale::system().name());
    velund::gui::languageFromCode(settings.language(), language);
    if (!velund::gui::useLanguage(language, data)) {
        std::fprintf(stderr, "velund: the English texts are not installed; Russian is used\n");
        language = velund::gui::Language::Russian;
    }
    // A language chosen against the locale: the desktop's file and colour
    // choosers would still speak the locale's, so Qt's own stand in.
    QCoreApplication::setAttribute(
        Qt::AA_DontUseNativeDialogs,
        !velund::gui::desktopDialogsSpeak(language, QLocale::system().name()));
    velund::gui::QtServices services(QString("Velund ") + velund::MainWindow::kVersion);
    services.files.setSettings(&settings);
    velund::gui::DesignerSetup setup(services.services, services.printer);
    setup.folder = data;
    setup.decimalSeparator = velund::systemDecimalSeparator();
    setup.setDialogParent = [&services](QWidget* parent) { services.setParent(parent); };
    setup.firstArgument = args.firstArgument;
    if (!args.designFile.empty())
        setup.designFile = QFileInfo(QString::fromLocal8Bit(args.designFile.c_str()))
                               .absoluteFilePath()
                               .toStdString();
    setup.settings = &settings;
    // The window comes up with the first page's widgets; each other page's
    // are made when it is first shown.
    setup.pageBuilding = velund::gui::PageBuilding::WhenShown;

    std::optional<velund::gui::Designer> designer;
    try {
        designer.emplace(setup);
    } catch (const std::exception& e) {
        // Chiefly a temporary folder that cannot be used (TMPDIR naming a
        // folder without room or rights).
        QApplication::setWindowIcon(velund::gui::applicationIcon(data));
        QMessageBox::critical(nullptr, "Velund", QString::fromStdString(e.what()));
        return 1;
    }
    designer->onClosed = [] { QCoreApplication::quit(); };
    designer->show();
    // What the first frame does not show waits until the window is up: the
    // icon (seven PNG sizes read, then handed to the window system) and the
    // private folders left by designers that were killed outright.
    QTimer::singleShot(0, [&data, &startupWork, noSessionBus] {
        QApplication::setWindowIcon(velund::gui::applicationIcon(data));
        velund::TempFolder::removeStaleFolders();
        // libdbus keeps the address it read; the programs the designer
        // starts get the environment as it was (once the start-up thread,
        // which reads it, has ended).
        startupWork.finish();
        if (noSessionBus) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    });
    return QApplication::exec();
}
