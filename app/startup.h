// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

class QApplication;
class QCoreApplication;
class QString;

namespace kurvalon {

// The application's title: the name the desktop shows for the program, and the caption of every
// error box.
inline constexpr char applicationTitle[] = "Kurvalon";

// The window icon's sizes in pixels. Every window maps with those that title bars and task lists
// draw from _NET_WM_ICON; those of window switchers (Alt+Tab) follow laterIconDelayMs after
// start-up, as reading and sending them would hold up the first window by milliseconds.
// Launchers and docks take the large sizes (128, 256 and the SVG) from the installed hicolor
// theme, by the desktop entry's Icon=, not from the windows.
inline constexpr std::array<int, 2> mappedIconSizes {16, 32};
inline constexpr std::array<int, 4> windowIconSizes {16, 32, 48, 64};
inline constexpr int laterIconDelayMs = 250;

// The application object's settings, before any window exists: Qt's German texts, the title
// "Kurvalon" (the name the desktop shows), the window icon (at its small sizes, the larger ones
// a moment later), the windows' accessible role, help for every control (tooltips, Shift+F10), and
// no quitting when the last window is hidden, since the About window stands in for the hidden main
// window and only a close request on the main window ends the program. Call it before any window
// exists.
void setUpApplication(QApplication &application);

// Installs Qt's own German texts ("qtbase_de.qm" from directory): the fields' context menus, the
// scroll bars' menu, the key names in menus ("Strg+C"). The program's own texts are German
// whatever the locale, so Qt's are too. Returns false, and changes nothing, where the file is
// missing (Debian's qt6-translations-l10n not installed): Qt's English texts stay.
bool installQtGerman(QCoreApplication &application, const QString &directory);

} // namespace kurvalon
