#include "about/about_window.h"

#include "about/url_opener.h"

TForm3::TForm3(QWidget &mainWindow, UrlOpener &opener)
    : mainWindow(mainWindow)
    , opener(opener)
{
    setWindowTitle(QStringLiteral("About"));
}
