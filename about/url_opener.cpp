/*
 * Passes the address on to QDesktopServices and drops the success flag.
 */
#include "about/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopUrlOpener::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
