// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QApplication;

namespace kurvalon {

// Help where a desktop user looks for it, for every window of the program:
// - a button or field shows its accessible description as its tooltip (the one German text that
//   also tells a screen reader what the control does), unless it has a tooltip of its own; a
//   label shows none, its window's neither;
// - Shift+F10 opens the context menu of the focused control, or of the window where none has the
//   focus, as the menu key does: the convention that GTK and KDE programs follow.
class HelpConventions : public QObject
{
    Q_OBJECT

public:
    // Installs the conventions on the application, once however often it is called.
    static void install(QApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HelpConventions(QObject *parent);
};

} // namespace kurvalon
