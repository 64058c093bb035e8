// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/gui/window_system.h"

#include <QApplication>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

// One message box as it stood on the screen, read while it was open.
struct ShownBox
{
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The frame and the screen's available area: in the X server's pixels where a window
    // manager framed the box on X11, in Qt's logical ones elsewhere.
    QRect frame;
    QRect availableScreen;
};

// Runs action and closes every modal message box it opens, reading each first. The checks belong
// after the call: a failing check inside the timer would leave the box open and the test hanging.
// The timer fires only while a box's own event loop runs, so an action without a box costs
// nothing. Under a window manager a box is closed once the window manager has framed it, as the
// user sees it before pressing OK; one closed before would leave the window manager to frame a
// window already gone.
template<typename Action> std::vector<ShownBox> closeBoxesOf(Action &&action)
{
    std::vector<ShownBox> boxes;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&boxes] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || (window_system::hasWindowManager() && !window_system::isFramed(*box)))
            return;
        ShownBox shown {box->windowTitle(),
                        box->text(),
                        box->textFormat(),
                        box->icon(),
                        box->standardButtons(),
                        box->frameGeometry(),
                        box->screen() ? box->screen()->availableGeometry() : QRect()};
        // Under a window manager where the X server has the frame: Qt's frameGeometry() is what
        // it was last told, and a loaded machine tells it late.
        const std::optional<QRect> frame = window_system::frameGeometry(*box);
        const std::optional<QRect> area = window_system::workArea();
        if (frame && area) {
            shown.frame = *frame;
            shown.availableScreen = *area;
        }
        boxes.push_back(shown);
        box->done(QMessageBox::Ok);
    });
    poll.start();
    std::forward<Action>(action)();
    poll.stop();
    return boxes;
}
