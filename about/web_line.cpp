// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "about/web_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

class WebLineAccessible : public QAccessibleWidget
{
public:
    explicit WebLineAccessible(WebLine *line)
        : QAccessibleWidget(line, QAccessible::Link)
    {
    }

    // Read out as the text it shows, as every label is.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return line()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {QLatin1String(WebLine::openAction)}; }

    QString localizedActionName(const QString &action) const override
    {
        return action == QLatin1String(WebLine::openAction)
            ? QStringLiteral("Öffnen")
            : QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString &action) const override
    {
        return action == QLatin1String(WebLine::openAction)
            ? QStringLiteral("Öffnet die Webseite im Browser")
            : QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString &action) override
    {
        if (action == QLatin1String(WebLine::openAction))
            emit line()->openRequested();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    WebLine *line() const { return static_cast<WebLine *>(widget()); }
};

QAccessibleInterface *webLineAccessible(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<WebLine *>(object))
        return new WebLineAccessible(line);
    return nullptr;
}

} // namespace

WebLine::WebLine(QWidget *parent)
    : QLabel(parent)
{
    // Qt asks the factories when an interface is first wanted; installing twice adds nothing.
    QAccessible::installFactory(webLineAccessible);
}

// A click is a left press and its release both on the line. The second press of a double click
// arrives as a double-click event, which Qt hands on here too, and arms nothing: a double click
// opens the page once.
void WebLine::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
        pressed = true;
}

void WebLine::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit openRequested();
}
