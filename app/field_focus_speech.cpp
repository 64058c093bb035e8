// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/field_focus_speech.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace kurvalon {

namespace {

// The field whose focus by Tab Qt is handling, until its focus event has gone out.
QPointer<QObject> entering;

bool selectsOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}

void screened(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if (entering && event->object() == entering) {
        if (type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved)
            return;
        if (type == QAccessible::Focus)
            entering = nullptr;
    }
    // Qt passes an event to the platform's bridge where no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(screened);
}

class FocusWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit *>(watched)
            && selectsOnFocus(static_cast<QFocusEvent *>(event)->reason()))
            entering = watched;
        else if (event->type() == QEvent::FocusOut && watched == entering)
            entering = nullptr;
        return QObject::eventFilter(watched, event);
    }
};

const QString watchName = QStringLiteral("kurvalon-field-focus-speech");

} // namespace

void installFieldFocusSpeech(QApplication &application)
{
    if (application.findChild<QObject *>(watchName, Qt::FindDirectChildrenOnly))
        return;
    auto *watch = new FocusWatch(&application);
    watch->setObjectName(watchName);
    application.installEventFilter(watch);
    QAccessible::installUpdateHandler(screened);
}

} // namespace kurvalon
