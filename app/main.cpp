#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/platform_choice.h"
#include "app/startup.h"
#include "app/window_set.h"

#include <QApplication>

// Qt's own options (-platform, -style, ...) stay Qt's; the program reads nothing else, but for
// which displays there are, to choose its windowing platform (app/platform_choice.h).
int main(int argc, char *argv[])
{
    kurvalon::CommandLine commandLine(
        argc, argv,
        kurvalon::preferredPlatform(std::vector<std::string>(argv, argv + argc),
                                    !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"),
                                    !qEnvironmentVariableIsEmpty("DISPLAY"),
                                    !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")));
    QApplication application(commandLine.argc(), commandLine.argv());
    kurvalon::setUpApplication(application);
    DesktopUrlOpener opener;
    WindowSet windows(opener);
    // A close request on the main window ends the program at once, whatever else is visible.
    QObject::connect(&windows.form1(), &TForm1::closeRequested, &application,
                     &QCoreApplication::quit);
    windows.form1().show();
    return application.exec();
}
