#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"

#include <QApplication>

// Qt's own options (-platform, -style, ...) stay Qt's; the program reads nothing else.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    kurvalon::setUpApplication(application);
    DesktopUrlOpener opener;
    WindowSet windows(opener);
    // A close request on the main window ends the program at once, whatever else is visible.
    QObject::connect(&windows.form1(), &TForm1::closeRequested, &application,
                     &QCoreApplication::quit);
    windows.form1().show();
    return application.exec();
}
