// The floor of the start-up benchmark: a bare Qt Widgets program that shows
// one empty window titled "Quorvale", of the title screen's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Quorvale");
    window.resize(478, 395);
    window.show();
    return app.exec();
}
