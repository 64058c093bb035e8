// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>

#include <utility>

// Records the entries a menu draws, each as the style is asked to draw it: the entry's text and,
// after a tab, the key that Qt writes beside it ("&Kopieren\tStrg+C"). Separators are left out.
class DrawnMenuEntries : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
            entries << item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList entries;
};

// The entries of the open menu, as it draws them.
inline QStringList drawnEntries(QMenu &menu)
{
    DrawnMenuEntries recorder;
    menu.setStyle(&recorder);
    menu.grab();
    menu.setStyle(nullptr);
    return recorder.entries;
}

// Runs open, reads the context menu it opens as drawn, and closes it. A menu that runs a loop of
// its own (the drawing window's, the scroll bar's) is read inside that loop; one that opens and
// returns (a field's) once it is open. No menu within waitMs: no entries.
template<typename Open> QStringList readContextMenu(Open &&open, int waitMs = 1000)
{
    QStringList entries;
    bool read = false;
    const auto readOpenMenu = [&entries, &read] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || read)
            return;
        read = true;
        entries = drawnEntries(*menu);
        menu->close();
    };
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, readOpenMenu);
    poll.start();
    std::forward<Open>(open)();
    if (!QTest::qWaitFor([&read] { return read; }, waitMs))
        entries.clear();
    poll.stop();
    return entries;
}
