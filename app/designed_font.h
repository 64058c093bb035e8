// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace kurvalon {

// The windows were designed for "MS Sans Serif"; the main window's font is that family at 8
// points, as app/main_window.ui gives it.
QFont designedWindowFont();

// Where "MS Sans Serif" is missing (on every Linux desktop), a family with Arial's widths takes its
// place, so that every caption keeps within its designed width. Call it before any window exists.
void substituteDesignedFamily();

// Qt lays out a new line edit's empty text in the application font before the edit takes its own,
// so the first line edit of a window would load the desktop's font, a second family with its own
// fallback lookup, for nothing (about 1.5 ms of start-up). While an object of this class lives,
// the application font is the given one; afterwards it is the earlier one again.
class ApplicationFontWhileBuilding
{
public:
    explicit ApplicationFontWhileBuilding(const QFont &font);
    ~ApplicationFontWhileBuilding();
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding &) = delete;
    ApplicationFontWhileBuilding &operator=(const ApplicationFontWhileBuilding &) = delete;

private:
    QFont earlier;
};

} // namespace kurvalon
