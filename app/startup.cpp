// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/startup.h"

#include "about/about_window.h"
#include "app/designed_font.h"
#include "app/field_focus_speech.h"
#include "app/help_conventions.h"
#include "app/icon_pixels.h"
#include "app/main_window.h"
#include "app/modal_accessible.h"
#include "drawing/drawing_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

// The resources live in a static library: the linker keeps them only when referenced.
static void initResources()
{
    Q_INIT_RESOURCE(kurvalon);
}

// A plain top-level QWidget tells assistive technology it is a client area, which AT-SPI calls a
// filler; the program's three windows are windows (AT-SPI: frame), named by their captions.
static QAccessibleInterface *accessibleWindow(const QString &, QObject *object)
{
    if (qobject_cast<TForm1 *>(object) || qobject_cast<TForm2 *>(object)
        || qobject_cast<TForm3 *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

namespace kurvalon {

// Qt's German texts, also the name of the translator object that holds them.
static QString qtGermanName()
{
    return QStringLiteral("qtbase_de");
}

bool installQtGerman(QCoreApplication &application, const QString &directory)
{
    auto *translator = new QTranslator(&application);
    translator->setObjectName(qtGermanName());
    if (!translator->load(qtGermanName(), directory)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// The window icon at the sizes every window maps with, from the pixels compiled in: the same
// picture as the larger sizes (scripts/render-icons.sh), the 32-pixel one the 16-colour image.
static QIcon mappedIcon()
{
    QIcon icon;
    for (const IconPixels &image : mappedIconPixels())
        icon.addPixmap(QPixmap::fromImage(
            QImage(image.rgba, image.size, image.size, image.size * 4, QImage::Format_RGBA8888)));
    return icon;
}

// The icon the windows have, with the sizes of window switchers added from the resources.
static QIcon fullIcon()
{
    QIcon icon = QApplication::windowIcon();
    for (const int size : windowIconSizes) {
        if (std::find(mappedIconSizes.begin(), mappedIconSizes.end(), size)
            == mappedIconSizes.end())
            icon.addFile(QStringLiteral(":/icons/kurvalon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void setUpApplication(QApplication &application)
{
    initResources();
    // Before any widget exists, so that every text Qt writes is German from the first.
    if (!application.findChild<QTranslator *>(qtGermanName(), Qt::FindDirectChildrenOnly))
        installQtGerman(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only the name: an explicit display name would make Qt append " — Kurvalon" to the other
    // windows' captions on X11. The display name follows the name.
    QApplication::setApplicationName(QString::fromUtf8(applicationTitle));
    // Every window maps with the sizes of title bars and task lists; those of window switchers
    // follow a moment later, so that reading and sending them does not hold up the first window
    // (app/startup.h). The timer belongs to the application: it fires once the loop runs.
    QApplication::setWindowIcon(mappedIcon());
    QTimer::singleShot(laterIconDelayMs, &application,
                       [] { QApplication::setWindowIcon(fullIcon()); });
    // Lets the desktop (Wayland in particular) match the windows to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KURVALON_APP_ID));
    substituteDesignedFamily();
    // Qt asks the factories when an interface is first wanted; installing twice adds nothing.
    QAccessible::installFactory(accessibleWindow);
    installModalAccessibility(application);
    installFieldFocusSpeech(application);
    // Tooltips from the accessible descriptions, and Shift+F10 for the context menu.
    HelpConventions::install(application);
    application.setQuitOnLastWindowClosed(false);
}

} // namespace kurvalon
