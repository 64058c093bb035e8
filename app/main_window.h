// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "app/plot_history.h"

#include "curves/curve_model.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TForm2;

namespace Ui {
class TForm1;
}

// The main window "Kurvalon": the seven entry fields, the labels and the eleven command buttons.
// Every button runs its handler through the error display; a close request (frame, Alt+F4,
// "Ende") emits closeRequested, on which start-up ends the program.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The drawing window and the About window, created after this one; set once at start-up.
    void setCompanions(TForm2 &drawingWindow, QWidget &aboutWindow);

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The command handlers. They throw kurvalon::Error; the buttons run them through the guard.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button4Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button5Click();
    void connectButton(QPushButton *button, void (TForm1::*handler)());
    void plot(kurvalon::CurveKind kind);
    void showFormula(kurvalon::CurveKind kind, QLabel *label);
    void fitContentToControls();
    std::string fieldText(int fieldNumber) const;

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QLineEdit *, 7> fields {};
    kurvalon::FieldReader readField;
    kurvalon::PlotState state;
    // The decimal separator of the window's locale, which is the system's unless set otherwise:
    // read at start-up and at each locale change.
    char separator = '.';
    TForm2 *form2 = nullptr;
    QWidget *form3 = nullptr;
    // What made the drawing window's picture, to draw it again for a size chosen later.
    PlotHistory history;
};
