#pragma once

class QApplication;
class QCoreApplication;
class QString;

namespace kurvalon {

// The application's title: the name the desktop shows for the program, and the caption of every
// error box.
inline constexpr char applicationTitle[] = "Kurvalon";

// The application object's settings, before any window exists: the title "Kurvalon" (the name
// the desktop shows), the icon from the resources at all its sizes, the windows' accessible
// role, and no quitting when the last window is hidden, since the About window stands in for the
// hidden main window and only a close request on the main window ends the program. Call it
// before any window exists.
void setUpApplication(QApplication &application);

// Installs Qt's own German texts ("qtbase_de.qm" from directory): the fields' context menus, the
// scroll bars' menu, the key names in menus ("Strg+C"). The program's own texts are German
// whatever the locale, so Qt's are too. Returns false, and changes nothing, where the file is
// missing (Debian's qt6-translations-l10n not installed): Qt's English texts stay.
bool installQtGerman(QCoreApplication &application, const QString &directory);

} // namespace kurvalon
