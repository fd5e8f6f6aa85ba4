// The smallest Qt Widgets program that shows a window: the floor the
// designer's start-up is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.setWindowTitle("Empty");
    window.show();
    return QApplication::exec();
}
