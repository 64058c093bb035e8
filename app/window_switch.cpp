// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/window_switch.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

WindowSwitch::WindowSwitch(QWidget &mainWindow, QWidget &drawingWindow)
{
    connectKey(mainWindow, drawingWindow);
    connectKey(drawingWindow, mainWindow);
}

void WindowSwitch::connectKey(QWidget &from, QWidget &to)
{
    // A shortcut, not an action of the window: the drawing window's actions are its context menu.
    auto *key
        = new QShortcut(QKeySequence(Qt::Key_F6), &from, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, this, [&to] {
        if (!to.isVisible() || to.isMinimized())
            return;
        to.raise();
        to.activateWindow();
    });
}
