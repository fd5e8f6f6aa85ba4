/*
 * Builds the whole designer in a fixed order. The constructor fills a WindowEnvironment from the
 * setup, makes the main-window model, and then makes the input path and commands on that model. It
 * runs the model's start-up calls before making any Qt frame, so the widgets are built against a
 * model that already exists. The preview and About frames are children of the main frame. Hooks
 * this constructor sets on the model capture `this`, and the destructor removes them before the
 * frame goes. show() makes the form visible, runs FormShow, and queues opening a command-line
 * design file.
 */
#include "gui/designer.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "gui/about_frame.h"
#include "gui/bindings/form_binding.h"
#include "gui/main_frame.h"
#include "gui/preview_frame.h"
#include "gui/qt_conversions.h"
#include "gui/settings/language_menu.h"
#include "gui/settings/recent_files.h"

namespace velund::gui {

namespace {

// When Qt reports no primary screen, the returned ScreenSize keeps its default values.
ScreenSize screenSize() {
    ScreenSize size;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size.width = screen->geometry().width();
        size.height = screen->geometry().height();
    }
    return size;
}

}  // namespace

Designer::Designer(DesignerSetup setup)
    : services_(setup.services), designFile_(std::move(setup.designFile)) {
    // The environment is complete before MainWindow is made from it; recorderInput_ is declared
    // before model_, so it is destroyed after the model that points at it.
    WindowEnvironment env(services_, timers_);
    env.screen = screenSize();
    env.currentFolder = setup.folder;
    env.decimalSeparator = setup.decimalSeparator;
    env.seed = setup.seed;
    env.fontFamilies = setup.fontFamilies;
    env.firstArgument = setup.firstArgument;
    env.workingFolder = setup.workingFolder;
    env.input = &recorderInput_;
    model_ = std::make_unique<MainWindow>(env);
    input_ = std::make_unique<ModelInput>(*model_, &timers_);
    commands_ = std::make_unique<DesignerCommands>(*model_, setup.printer);
    commands_->setSettings(setup.settings);

    MainWindow& m = *model_;
    m.FormCreate();
    m.previewWindow.FormCreate(m.form.bounds());
    m.about.FormCreate(MainWindow::kVersion);
    commands_->wire();

    frame_ = std::make_unique<MainFrame>(*input_, *commands_, setup.pageBuilding);
    // Raw pointers, because both frames are children of frame_ and are deleted with it; the
    // destructor therefore resets only frame_.
    preview_ = new PreviewFrame(*input_, frame_.get());
    about_ = new AboutFrame(*input_, frame_.get());
    if (setup.setDialogParent) setup.setDialogParent(frame_.get());
    if (setup.settings) {
        // "Недавние файлы" after "Открыть параметры".
        if (auto* file = frame_->findChild<QMenu*>("fileMenu")) {
            // Picks the action right after the one named "N3", so the recent files go in before
            // it; i + 1 < size keeps items[i + 1] in range, and if "N3" is last or absent, before
            // stays null.
            QAction* before = nullptr;
            const QList<QAction*> items = file->actions();
            for (qsizetype i = 0; i + 1 < items.size(); ++i)
                if (items[i]->objectName() == "N3") before = items[i + 1];
            recent_ = std::make_unique<RecentFilesMenu>(*setup.settings, *input_, *file, before);
            // The model reports each design file it handles through onDesignFile; the destructor
            // clears this callback before recent_ is destroyed.
            m.onDesignFile = [this](const std::string& path) { recent_->add(toQt(path)); };
        }
        if (auto* help = frame_->findChild<QMenu*>("helpMenu"))
            new LanguageMenu(*setup.settings, *help);
    }

    // The preview and About windows take the main window's frame.
    frame_->formBinding().onFrame = [&m](FrameExtent frame) {
        m.previewWindow.setFrame(frame);
        m.about.setFrame(frame);
    };
    // Shut-down ends the program once the handler that closed it has returned.
    formObserver_ = m.form.addObserver([this] {
        if (!model_->closed() || !onClosed) return;
        QTimer::singleShot(0, frame_.get(), [this] {
            if (onClosed) onClosed();
        });
    });
}

Designer::~Designer() {
    // The model's hooks are undone first so none can reach recent_ or frame_ mid-teardown; recent_
    // goes before frame_ because it was built on frame_'s file menu.
    model_->form.removeObserver(formObserver_);
    model_->onDesignFile = nullptr;
    recent_.reset();
    frame_.reset();  // the widgets go before the model they mirror
}

void Designer::show() {
    MainWindow& m = *model_;
    m.form.setVisible(true);
    input_->run([&m] { m.FormShow(); });
    // The command line's design, once the window is up, as "Открыть
    // параметры" would open it.
    if (!designFile_.empty()) {
        // The path is copied into the lambda, and the zero-delay timer opens it on a later
        // event-loop turn, after show() has returned.
        QTimer::singleShot(0, frame_.get(), [this, file = designFile_] {
            input_->run([this, &file] { model_->openDesignFile(file); });
        });
    }
}

}  // namespace velund::gui
