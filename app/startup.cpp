#include "app/startup.h"

#include <QApplication>
#include <QFont>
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
    // Lets the desktop (Wayland in particular) match the windows to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KURVALON_APP_ID));
    // The windows were laid out for "MS Sans Serif", whose widths Arial's match closely. Where it
    // is missing, a font with Arial's metrics keeps every caption within its designed width (the
    // desktop's usual DejaVu Sans is wider and would push the "+" of "*x^5+" under Edit2).
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    application.setQuitOnLastWindowClosed(false);
}

} // namespace kurvalon
