#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(480, 800);
    window.show();
    return app.exec();
}
