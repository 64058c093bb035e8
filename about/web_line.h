// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

// The About window's web-address line. It looks and behaves like the other lines (a label that
// never takes the keyboard focus). A click of the mouse asks for the page, and so does its one
// action for assistive technology, "click" (shown as "Öffnen"), as a link: a screen reader or
// voice control can open it without the mouse.
class WebLine : public QLabel
{
    Q_OBJECT

public:
    explicit WebLine(QWidget *parent = nullptr);

    // The action's name, as AT-SPI lists it.
    static constexpr char openAction[] = "click";

signals:
    // A click on the line, or assistive technology ran its action.
    void openRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A left press on the line that a release on it completes into a click.
    bool pressed = false;
};
