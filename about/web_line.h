#pragma once

#include <QLabel>

// The About window's web-address line. It looks and behaves like the other lines (a label that
// never takes the keyboard focus); to assistive technology it is a link with one action, "click"
// (shown as "Öffnen"), which asks for the page as a click of the mouse does, so that a screen
// reader or voice control can open it without the mouse.
class WebLine : public QLabel
{
    Q_OBJECT

public:
    explicit WebLine(QWidget *parent = nullptr);

    // The action's name, as AT-SPI lists it.
    static constexpr char openAction[] = "click";

signals:
    // Assistive technology ran the line's action.
    void openRequested();
};
