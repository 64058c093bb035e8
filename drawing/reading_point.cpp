// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/reading_point.h"

#include "drawing/reading_overlay.h"
#include "reading/sound_words.h"
#include "reading/spoken_words.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

// The step a key asks for, if it is one of the reading point's: the arrows, Home and End, also
// on the keypad, Left and Right also with Ctrl.
std::optional<kurvalon::ReadingStep> stepOf(const QKeyEvent &key)
{
    using enum kurvalon::ReadingStep;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !control)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return control ? previousPoint : left;
    case Qt::Key_Right:
        return control ? nextPoint : right;
    case Qt::Key_Home:
        return control ? std::nullopt : std::optional(firstColumn);
    case Qt::Key_End:
        return control ? std::nullopt : std::optional(lastColumn);
    case Qt::Key_Up:
        return control ? std::nullopt : std::optional(previousCurve);
    case Qt::Key_Down:
        return control ? std::nullopt : std::optional(nextCurve);
    default:
        return std::nullopt;
    }
}

const QString idleName = QString::fromUtf8(kurvalon::words::readingPoint);
const QString keysHelp
    = QString::fromStdString(kurvalon::sound_words::helpWithSound(kurvalon::words::keysHelp));

} // namespace

ReadingPoint::ReadingPoint(QWidget &window, ReadingOverlay &overlay)
    : QObject(&window)
    , window(window)
    , overlay(overlay)
    , picture(new QWidget(&window))
    , points {new QWidget(&window), new QWidget(&window)}
{
    picture->setAccessibleName(QString::fromUtf8(kurvalon::words::picture));
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *point : points) {
        point->setAccessibleName(idleName);
        // Focusable for screen readers, but neither by Tab nor when the window is activated (Qt
        // gives the focus only to Tab-focusable children then). The mouse goes through.
        point->setFocusPolicy(Qt::ClickFocus);
        point->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    placePoints();
    points[0]->setAccessibleDescription(keysHelp);
    window.installEventFilter(this);
}

void ReadingPoint::restart(kurvalon::CurveReading next)
{
    reading = std::move(next);
    overlay.show(std::nullopt);
    // Qt announces every call as a change, so only new texts are set.
    for (QWidget *point : points) {
        point->clearFocus();
        if (point->accessibleName() != idleName)
            point->setAccessibleName(idleName);
    }
    // The keys at length once a session: the window's description names them for every picture.
    if (!keysHelpSaid && points[0]->accessibleDescription() != keysHelp)
        points[0]->setAccessibleDescription(keysHelp);
    emit restarted();
}

void ReadingPoint::moveTo(std::int64_t column)
{
    reading.moveTo(column);
    overlay.show(reading.marker());
}

bool ReadingPoint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window) {
        if (event->type() == QEvent::Resize)
            placePoints();
        if (event->type() == QEvent::KeyPress) {
            if (const auto step = stepOf(*static_cast<QKeyEvent *>(event))) {
                announce(QString::fromStdString(reading.step(*step)));
                emit stepped();
                return true;
            }
        }
        // A left click reads the curve there; the other buttons stay the window's (the right one
        // opens the context menu). The second press of a double click comes as the double click.
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick) {
            const auto *click = static_cast<QMouseEvent *>(event);
            if (click->button() == Qt::LeftButton) {
                const QPointF at = click->position();
                announce(QString::fromStdString(
                    reading.startAt(static_cast<std::int64_t>(std::floor(at.x())),
                                    static_cast<std::int64_t>(std::floor(at.y())))));
                emit stepped();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReadingPoint::placePoints()
{
    // Screen readers take two objects of one role, name and place for one (Orca 43 then says
    // nothing): the second lies one pixel short of the first, so that a reading said again, at an
    // edge, is heard again.
    picture->setGeometry(window.rect());
    points[0]->setGeometry(window.rect());
    points[1]->setGeometry(window.rect().adjusted(0, 0, -1, -1));
}

void ReadingPoint::announce(const QString &text)
{
    // The first key of a reading gives the first point the focus, with the keys' help at the
    // first reading of the session; then the two take turns, and the help is said once.
    QWidget *const next = points[0]->hasFocus() ? points[1] : points[0];
    if (next == points[1] && !points[0]->accessibleDescription().isEmpty())
        points[0]->setAccessibleDescription(QString());
    if (next == points[0] && !points[0]->accessibleDescription().isEmpty())
        keysHelpSaid = true;
    overlay.show(reading.marker());
    // A magnifier follows the focus by its extents: the point's are the ring's, or the
    // triangle's, the second point's one pixel short of them (see placePoints).
    if (const QRect mark = overlay.markArea(); !mark.isEmpty())
        next->setGeometry(next == points[0] ? mark : mark.adjusted(0, 0, -1, -1));
    next->setAccessibleName(text);
    next->setFocus(Qt::OtherFocusReason);
}
