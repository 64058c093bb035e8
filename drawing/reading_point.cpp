#include "drawing/reading_point.h"

#include <QKeyEvent>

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

} // namespace

ReadingPoint::ReadingPoint(QWidget &window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("Lesepunkt"));
    setAccessibleName(QStringLiteral("Lesepunkt"));
    setAccessibleDescription(QStringLiteral(
        "Liest die Kurven: Pfeil links und rechts eine Spalte, Pos1 und Ende zum Bildrand, Strg "
        "mit Pfeil links und rechts zum vorigen und nächsten benannten Punkt, Pfeil auf und ab "
        "zur vorigen und nächsten Kurve"));
    // Focusable for screen readers, but neither by Tab nor when the window is activated (Qt
    // gives the focus only to Tab-focusable children then): only a key of the reading moves it
    // here. The mouse goes through to the window.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.rect());
    window.installEventFilter(this);
}

void ReadingPoint::restart(kurvalon::CurveReading next)
{
    reading = std::move(next);
    clearFocus();
    setAccessibleName(QStringLiteral("Lesepunkt"));
}

bool ReadingPoint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::KeyPress) {
            if (const auto step = stepOf(*static_cast<QKeyEvent *>(event))) {
                announce(QString::fromStdString(reading.step(*step)));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReadingPoint::announce(const QString &text)
{
    // A screen reader speaks a name change only when the name is new to it.
    if (text == accessibleName())
        setAccessibleName(QString());
    setAccessibleName(text);
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}
