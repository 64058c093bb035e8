#include "about/url_opener.h"
#include "app/main_window.h"
#include "app/window_set.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DesktopUrlOpener opener;
    WindowSet windows(opener);
    windows.form1().show();
    return application.exec();
}
