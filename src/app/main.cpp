#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("tonevane");
    QCoreApplication::setApplicationName("tonevane");
    QMainWindow window;
    window.setWindowTitle("TONEVANE - Untitled sequence - ");
    window.showMaximized();
    return app.exec();
}
