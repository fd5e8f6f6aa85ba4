/*
 * Builds the window on the screen from the model: the menu and pop-up menu, whose commands run
 * through ModelInput, then the toolbar and the tab widget, whose pages are laid out by the
 * page_layouts functions either at once or when first shown, and then the status bar with
 * LongWork. The order matters: popup_ must exist before any PageBuilder is made, and the bindings
 * connect the widgets to the model's notebook, status bar and form. The window filters every
 * application event so it can see key releases, and it detaches its Timer3 observer and its
 * onEnded hook when destroyed.
 */
#include "gui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <string_view>
#include <utility>

#include "gui/bindings/form_binding.h"
#include "gui/bindings/notebook_binding.h"
#include "gui/bindings/status_bar_binding.h"
#include "gui/commands/designer_commands.h"
#include "gui/layout/page_layouts.h"
#include "gui/long_work.h"
#include "gui/qt_conversions.h"
#include "gui/samples_dialog.h"
#include "gui/translation.h"

namespace velund::gui {

namespace {

// A tab page whose widgets may be made the first time it is shown: just
// before Qt shows the page, so that they are shown with it exactly as if they
// had been made with the window.
class TabPage : public QWidget {
  public:
    void buildWhenShown(std::function<void()> build) { build_ = std::move(build); }
    // std::exchange empties build_ before the call, so a page is built at most once, however often
    // it is shown, and even if building shows it again.
    void build() {
        if (auto build = std::exchange(build_, nullptr)) build();
    }
    // Building inside setVisible, before QWidget::setVisible, makes the new child widgets exist as
    // the page is shown, so they appear with it without being shown one by one.
    void setVisible(bool visible) override {
        if (visible) build();
        QWidget::setVisible(visible);
    }

  private:
    std::function<void()> build_;
};

}  // namespace

MainFrame::MainFrame(ModelInput& input, DesignerCommands& commands, PageBuilding pageBuilding)
    : input_(input) {
    MainWindow& model = input_.model();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    makeMenu(commands);
    // The pop-up menu is made before the PageBuilders below, because each of them takes popup_.
    makePopupMenu();

    auto* client = new QWidget(this);
    client->setObjectName("client");
    // The status bar's height is taken from the client height: 408 − 20 = 388 pixels for the
    // toolbar and tabs, so the tab widget gets 388 − 32 = 356 pixels from y 32.
    client->setFixedSize(MainWindow::kClientWidth, MainWindow::kClientHeight - kStatusHeight);
    setCentralWidget(client);

    PageBuilder builder(input_, popup_);
    QWidget* toolbar = layoutToolbar(builder, client);
    const int top = toolbar->height();
    pages_ = new QTabWidget(client);
    pages_->setGeometry(0, top, MainWindow::kClientWidth,
                        MainWindow::kClientHeight - kStatusHeight - top);
    using Layout = void (*)(PageBuilder&, QWidget*);
    const Layout layouts[] = {layoutRowsPage, layoutRowParametersPage, layoutCenterPage,
                              layoutFormPage, layoutRasterPage};
    // There is one tab per caption in the model's notebook; a caption beyond the five layouts gets
    // an empty page.
    const auto& captions = model.TabbedNotebook1.pages();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* page = new TabPage;
        page->setObjectName(QString("page%1").arg(i));
        pages_->addTab(page, uiText(captions[i]));
        if (i >= std::size(layouts)) continue;
        // Each build makes its own PageBuilder, since a deferred build runs after the
        // constructor's builder has gone out of scope.
        page->buildWhenShown([this, page, layout = layouts[i]] {
            PageBuilder pageBuilder(input_, popup_);
            layout(pageBuilder, page);
        });
        // The tab widget has shown the first page already (it is shown with
        // the window); the others it hid.
        if (pageBuilding == PageBuilding::AtOnce || !page->isHidden()) page->build();
    }
    new NotebookBinding(model.TabbedNotebook1, *pages_, input_);

    auto* status = new QLabel;
    status->setContentsMargins(4, 0, 4, 0);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusHeight);
    statusBar()->addWidget(status, 1);
    auto* statusBinding = new StatusBarBinding(model.StatusBar1, *status, input_);
    // LongWork is parented to the window, so it is deleted with it; it installs its own
    // application-wide filter.
    longWork_ = new LongWork(input_);
    longWork_->setParent(this);
    // New progress texts and the end of each piece of input both go to LongWork, which pumps
    // events and swaps the cursor.
    statusBinding->onProgress = [this] { longWork_->progress(); };
    input_.onEnded = [this] { longWork_->ended(); };

    // SetFixedSize makes the window take its size from the fixed client and refuse resizing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // An application-wide filter is how the Esc preview sees key releases aimed at any child
    // widget.
    qApp->installEventFilter(this);
    form_ = new FormBinding(model.form, *this, input_);
}

MainFrame::~MainFrame() {
    // These hooks capture this, so they are cleared before the window goes away.
    input_.onEnded = {};
    input_.model().Timer3.removeObserver(timer3Observer_);
}

QAction* MainFrame::addCommand(QMenu* menu, const MenuCommand& item) {
    QAction* action = menu->addAction(uiText(item.text));
    action->setObjectName(item.name);
    if (!item.keys.isEmpty()) action->setShortcut(item.keys);
    // Menu commands run through input_.run, the same path as other user input.
    connect(action, &QAction::triggered, this,
            [this, command = item.command] { input_.run(command); });
    return action;
}

void MainFrame::makeMenu(DesignerCommands& commands) {
    MainWindow& model = input_.model();
    // Texts carry their access keys ("&"); each menu is a list of commands,
    // so that an item is one more line.
    fileMenu_ = menuBar()->addMenu(uiText("&Файл"));
    fileMenu_->setObjectName("fileMenu");
    const MenuCommand fileItems[] = {
        {"NewSealItem", "&Создать новую печать", QKeySequence::New,
         [&model] { model.SpeedButton41Click(); }},
        {"N3", "&Открыть параметры", QKeySequence::Open, [&model] { model.N3Click(); }},
        {"N1", "Сохранить &параметры", QKeySequence::Save, [&model] { model.N1Click(); }},
        {"SaveAsItem", "Сохранить &как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [&model] { model.SaveAsClick(); }},
        {"N2", "Сохранить р&исунок печати", {}, [&commands] { commands.N2Click(); }},
        {"PrintItem", "&Распечатать", QKeySequence::Print, [&commands] { commands.print(); }},
        {"StampItem",
         "Поставить печать на &документ…",
         {},
         [&commands] { commands.stampOntoDocument(); }},
    };
    for (const MenuCommand& item : fileItems) {
        addCommand(fileMenu_, item);
        // Образцы is inserted right after N3, by name, and calls chooseSample directly rather than
        // through input_.run.
        if (std::string_view(item.name) == "N3") {
            QAction* samples = fileMenu_->addAction(uiText("О&бразцы…"));
            samples->setObjectName("SamplesItem");
            connect(samples, &QAction::triggered, this, [this] { chooseSample(input_, this); });
        }
    }
    fileMenu_->addSeparator();
    addCommand(fileMenu_,
               {"N6", "&Выход", QKeySequence(Qt::CTRL | Qt::Key_Q), [&model] { model.N6Click(); }});

    QMenu* help = menuBar()->addMenu(uiText("&Помощь"));
    help->setObjectName("helpMenu");
    help_ = addCommand(
        help, {"N9", "&Документация", QKeySequence(Qt::Key_F1), [&model] { model.N9Click(); }});
    addCommand(help, {"N10", "&О программе", {}, [&model] { model.N10Click(); }});
    // While a demonstration is recorded or played, F1 is the recorder's key
    // (a pause); the guide stays on the menu item.
    timer3Observer_ = model.Timer3.addObserver([this, &model] {
        help_->setShortcut(model.Timer3.enabled() ? QKeySequence() : QKeySequence(Qt::Key_F1));
    });
}

void MainFrame::makePopupMenu() {
    MainWindow& model = input_.model();
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    struct Item {
        const char* name;
        const char* text;
        // This is a pointer to a member of the model, called on it inside input_.run.
        void (MainWindow::*command)();
    };
    const Item items[] = {{"N4", "Вырезать", &MainWindow::N4Click},
                          {"N11", "Копировать", &MainWindow::N11Click},
                          {"N12", "Вставить", &MainWindow::N12Click}};
    for (const Item& item : items) {
        QAction* action = popup_->addAction(uiText(item.text));
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, [this, &model, command = item.command] {
            input_.run([&] { (model.*command)(); });
        });
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    MainWindow& model = input_.model();
    // Once the model reports that it is closed, the close is accepted without asking again.
    if (!model.closed()) {
        // The question about unsaved work; Отмена (or a save that failed)
        // keeps the window open.
        bool mayClose = false;
        // FormCloseQuery and FormClose run as two separate pieces of input, and the second only
        // runs if the first allows it.
        input_.run([&] { mayClose = model.FormCloseQuery(); });
        if (!mayClose) {
            event->ignore();
            return;
        }
        input_.run([&] { model.FormClose(); });
    }
    event->accept();
}

bool MainFrame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        input_.runOnly([this] { input_.model().FormActivate(); });
    return QMainWindow::event(event);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard preview: a key released in any widget of this window.
    if (event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are skipped, so a held Esc reaches FormKeyUp once, as 27, the Esc
        // character code.
        if (widget && widget->window() == this && !key->isAutoRepeat() &&
            key->key() == Qt::Key_Escape)
            input_.runOnly([this] { input_.model().FormKeyUp(27); });
    }
    // The event is never consumed, so the control with the focus still receives the release.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace velund::gui
