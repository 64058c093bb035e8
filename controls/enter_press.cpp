// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "controls/enter_press.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool isPlainEnter(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Names three modifiers instead of asking for none at all, because the keypad's Enter arrives
    // with Qt::KeypadModifier set and must still count.
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return enter && !(event.modifiers() & held);
}

class EnterPress : public QObject
{
public:
    explicit EnterPress(QPushButton &button)
        : QObject(&button)
        , button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type test has to stay before the cast: the filter also receives paint, focus and
        // mouse events, which are no QKeyEvent.
        if (watched == &button && event->type() == QEvent::KeyPress
            && isPlainEnter(*static_cast<QKeyEvent *>(event))) {
            button.click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton &button;
};

} // namespace

void pressOnEnter(QPushButton &button)
{
    // After a second call for the same button, the filter installed last takes the key, so Enter
    // still clicks once.
    new EnterPress(button);
}
