// The least that a Qt Quick program does to show a frame: the baseline of the app's launch.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 375; height: 667; visible: true }");
    return QGuiApplication::exec();
}
