// The toolkit's floor: one empty top-level window titled like the program, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kurvalon"));
    window.resize(573, 261);
    window.show();
    return application.exec();
}
