#include "gui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>

#include "gui/bindings/form_binding.h"
#include "gui/bindings/notebook_binding.h"
#include "gui/bindings/status_bar_binding.h"
#include "gui/commands/designer_commands.h"
#include "gui/layout/page_layouts.h"
#include "gui/qt_conversions.h"
#include "gui/samples_dialog.h"

namespace velund::gui {

MainFrame::MainFrame(ModelInput& input, DesignerCommands& commands) : input_(input) {
    MainWindow& model = input_.model();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    makeMenu(commands);
    makePopupMenu();

    auto* client = new QWidget(this);
    client->setObjectName("client");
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
    const auto& captions = model.TabbedNotebook1.pages();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString("page%1").arg(i));
        pages_->addTab(page, toQt(captions[i]));
        if (i < std::size(layouts)) layouts[i](builder, page);
    }
    new NotebookBinding(model.TabbedNotebook1, *pages_, input_);

    auto* status = new QLabel;
    status->setContentsMargins(4, 0, 4, 0);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusHeight);
    statusBar()->addWidget(status, 1);
    new StatusBarBinding(model.StatusBar1, *status, input_);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    qApp->installEventFilter(this);
    form_ = new FormBinding(model.form, *this, input_);
}

void MainFrame::makeMenu(DesignerCommands& commands) {
    MainWindow& model = input_.model();
    auto add = [this](QMenu* menu, const char* name, const char* text, QKeySequence keys,
                      std::function<void()> command) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(name);
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { input_.run(command); });
        return action;
    };
    QMenu* file = menuBar()->addMenu("Файл");
    file->setObjectName("fileMenu");
    add(file, "NewSealItem", "Создать новую печать", QKeySequence::New,
        [&model] { model.SpeedButton41Click(); });
    add(file, "N1", "Сохранить параметры", QKeySequence::Save, [&model] { model.N1Click(); });
    add(file, "N3", "Открыть параметры", QKeySequence::Open, [&model] { model.N3Click(); });
    QAction* samples = file->addAction("Образцы…");
    samples->setObjectName("SamplesItem");
    connect(samples, &QAction::triggered, this, [this] { chooseSample(input_, this); });
    add(file, "N2", "Сохранить рисунок печати", {}, [&commands] { commands.N2Click(); });
    add(file, "PrintItem", "Распечатать", QKeySequence::Print, [&commands] { commands.print(); });
    add(file, "StampItem", "Поставить печать на документ…", {},
        [&commands] { commands.stampOntoDocument(); });
    file->addSeparator();
    add(file, "N6", "Выход", {}, [&model] { model.N6Click(); });
    QMenu* help = menuBar()->addMenu("Помощь");
    help->setObjectName("helpMenu");
    add(help, "N9", "Документация", QKeySequence(Qt::Key_F1), [&model] { model.N9Click(); });
    add(help, "N10", "О программе", {}, [&model] { model.N10Click(); });
}

void MainFrame::makePopupMenu() {
    MainWindow& model = input_.model();
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    struct Item {
        const char* name;
        const char* text;
        void (MainWindow::*command)();
    };
    const Item items[] = {{"N4", "Вырезать", &MainWindow::N4Click},
                          {"N11", "Копировать", &MainWindow::N11Click},
                          {"N12", "Вставить", &MainWindow::N12Click}};
    for (const Item& item : items) {
        QAction* action = popup_->addAction(QString::fromUtf8(item.text));
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this, [this, &model, command = item.command] {
            input_.run([&] { (model.*command)(); });
        });
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    MainWindow& model = input_.model();
    if (!model.closed()) input_.run([&] { model.FormClose(); });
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
        if (widget && widget->window() == this && !key->isAutoRepeat() &&
            key->key() == Qt::Key_Escape)
            input_.runOnly([this] { input_.model().FormKeyUp(27); });
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace velund::gui
