#include "app/startup.h"

#include "app/error_display.h"

#include <QApplication>
#include <QIcon>

// The resources live in a static library: the linker keeps them only when referenced.
static void initResources()
{
    Q_INIT_RESOURCE(kurvalon);
}

namespace kurvalon {

void setUpApplication(QApplication &application)
{
    initResources();
    // Only the name: an explicit display name would make Qt append " — Kurvalon" to the other
    // windows' captions on X11. The display name follows the name.
    QApplication::setApplicationName(QString::fromUtf8(applicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kurvalon.png")));
    application.setQuitOnLastWindowClosed(false);
}

} // namespace kurvalon
