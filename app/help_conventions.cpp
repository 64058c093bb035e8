// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/help_conventions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

namespace kurvalon {

namespace {

bool isShiftF10(const QKeyEvent &key)
{
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// The widget that a key goes to first: the focused one, or the active window without a focus.
bool takesKeysFirst(const QWidget &widget)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? &widget == focus : widget.isWindow();
}

} // namespace

HelpConventions::HelpConventions(QObject *parent)
    : QObject(parent)
{
}

void HelpConventions::install(QApplication &application)
{
    if (application.findChild<HelpConventions *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application.installEventFilter(new HelpConventions(&application));
}

bool HelpConventions::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::ToolTip) {
        // A label shows nothing, rather than its window's tooltip (the main window's, on F6).
        if (qobject_cast<QLabel *>(widget) && widget->toolTip().isEmpty())
            return true;
        const bool control
            = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget);
        if (!control || !widget->toolTip().isEmpty() || widget->accessibleDescription().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                           widget->accessibleDescription(), widget, QRect(),
                           widget->toolTipDuration());
        return true;
    }
    if (event->type() == QEvent::KeyPress && isShiftF10(*static_cast<QKeyEvent *>(event))
        && !QApplication::activePopupWidget() && takesKeysFirst(*widget)) {
        // Where the menu key puts the menu: at the text cursor of a field, in the middle of a
        // window.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                               static_cast<QKeyEvent *>(event)->modifiers());
        QCoreApplication::sendEvent(widget, &menu);
        return true;
    }
    return false;
}

} // namespace kurvalon
