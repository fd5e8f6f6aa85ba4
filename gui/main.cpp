// velund: the seal designer.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "gui/app_style.h"
#include "gui/designer.h"
#include "gui/services/qt_services.h"
#include "platform/text/numbers.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velund");
    QApplication::setApplicationVersion(velund::MainWindow::kVersion);
    velund::gui::applyDesignerStyle();
    // Qt's own dialogs (files, colours, fonts, printing) speak the program's
    // language when the translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    velund::gui::QtServices services(QString("Velund ") + velund::MainWindow::kVersion);
    velund::gui::DesignerSetup setup(services.services, services.printer);
    setup.folder = QCoreApplication::applicationDirPath().toStdString();
    setup.decimalSeparator = velund::systemDecimalSeparator();
    setup.setDialogParent = [&services](QWidget* parent) { services.setParent(parent); };
    if (argc > 1) setup.firstArgument = argv[1];

    velund::gui::Designer designer(setup);
    designer.onClosed = [] { QCoreApplication::quit(); };
    designer.show();
    return QApplication::exec();
}
