// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/main_window.h"

#include "app/bounded_undo.h"
#include "app/designed_font.h"
#include "app/error_display.h"
#include "app/long_text_paint.h"
#include "controls/enter_press.h"
#include "curves/formula_text.h"
#include "curves/plotter.h"
#include "drawing/drawing_window.h"
#include "numbers/number_syntax.h"
#include "placement/frame_place.h"
#include "ui_main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

char decimalSeparatorOf(const QLocale &locale)
{
    return kurvalon::decimalSeparatorFrom(locale.decimalPoint().toUtf8().toStdString());
}

// A plot shows the drawing window in front; it becomes the active window when the command ends,
// also when an error ends it half-way (before the error box shows).
class ActivatedAfterPlot
{
public:
    explicit ActivatedAfterPlot(TForm2 &window)
        : window(window)
    {
    }
    // Runs on every way out of the handler, an exception included. The handlers declare the object
    // first, so it is destroyed after their other locals.
    ~ActivatedAfterPlot() { window.activateAfterPlot(); }
    ActivatedAfterPlot(const ActivatedAfterPlot &) = delete;
    ActivatedAfterPlot &operator=(const ActivatedAfterPlot &) = delete;

private:
    TForm2 &window;
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , separator(decimalSeparatorOf(locale()))
{
    {
        // The inner block ends this object's life right after setupUi, so the rest of the
        // constructor runs without it.
        const kurvalon::ApplicationFontWhileBuilding designed(kurvalon::designedWindowFont());
        ui->setupUi(this);
    }
    new FramePlace(*this);

    // The order counts: fieldText takes field number n from index n - 1.
    fields = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7};
    for (QLineEdit *field : fields) {
        kurvalon::boundUndoHistory(*field);
        kurvalon::paintLongTextsBriefly(*field);
    }
    // Reads the field at the moment of the call, so each command works with the texts as they are
    // then. It captures this and must not be used after the window is gone.
    readField = [this](int fieldNumber) { return fieldText(fieldNumber); };

    // The designed widths fit the designed font; a substitute font may need more room.
    for (QLabel *label : ui->content->findChildren<QLabel *>())
        label->adjustSize();
    // Comes after the labels have their final sizes, because it measures the controls' geometry.
    fitContentToControls();

    connectButton(ui->Button1, &TForm1::Button1Click);
    connectButton(ui->Button2, &TForm1::Button2Click);
    connectButton(ui->Button3, &TForm1::Button3Click);
    connectButton(ui->Button7, &TForm1::Button7Click);
    connectButton(ui->Button8, &TForm1::Button8Click);
    connectButton(ui->Button9, &TForm1::Button9Click);
    connectButton(ui->Button4, &TForm1::Button4Click);
    connectButton(ui->Button10, &TForm1::Button10Click);
    connectButton(ui->Button11, &TForm1::Button11Click);
    connectButton(ui->Button12, &TForm1::Button12Click);
    connectButton(ui->Button5, &TForm1::Button5Click);

    ui->Edit1->setFocus();
}

// Defined here, where ui_main_window.h makes Ui::TForm1 complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
TForm1::~TForm1() = default;

void TForm1::connectButton(QPushButton *button, void (TForm1::*handler)())
{
    // runCommand keeps a handler's exception from passing through Qt's signal delivery. With this
    // as the context object, the connection ends with the window.
    connect(button, &QPushButton::clicked, this, [this, handler] {
        kurvalon::runCommand(*this, [this, handler] { (this->*handler)(); });
    });
    pressOnEnter(*button);
}

// Has to run before the first plot, clear or About command, since these use form2 and form3
// without a null check. A second call with the same window would connect the redraw twice.
void TForm1::setCompanions(TForm2 &drawingWindow, QWidget &aboutWindow)
{
    form2 = &drawingWindow;
    form3 = &aboutWindow;
    connect(form2, &TForm2::clientSizeChosen, this, [this] {
        if (history.empty())
            return;
        // No button starts this redraw, so it needs a runCommand of its own to bring errors to the
        // box.
        kurvalon::runCommand(*this, [this] {
            form2->keepSizeDuring([this] {
                kurvalon::DrawingPicture &picture = form2->picture();
                history.redraw(picture, picture, separator);
            });
        });
    });
}

std::string TForm1::fieldText(int fieldNumber) const
{
    // Field 3 is fields[2], Edit3. A number outside 1 to 7 makes at() throw std::out_of_range (0
    // turns into a huge index), which runCommand reports as an unexpected error.
    return fields.at(static_cast<std::size_t>(fieldNumber - 1))->text().toStdString();
}

void TForm1::plot(kurvalon::CurveKind kind)
{
    const ActivatedAfterPlot activation(*form2);
    // A hidden drawing window starts empty when the plot shows it.
    if (!form2->isVisible())
        history.erased();
    // Copied before the plot, which is handed state itself; the history gets the values the plot
    // started from.
    const kurvalon::PlotState before = state;
    kurvalon::DrawingPicture &picture = form2->picture();
    kurvalon::plotSingleCurve(kind, picture, picture, state, readField, separator);
    // Not reached when the plot throws, so the history records completed plots only.
    history.plotted(kind, before, readField);
}

void TForm1::Button1Click()
{
    plot(kurvalon::CurveKind::F0);
}

void TForm1::Button4Click()
{
    plot(kurvalon::CurveKind::F1);
}

void TForm1::Button10Click()
{
    plot(kurvalon::CurveKind::F2);
}

void TForm1::Button11Click()
{
    plot(kurvalon::CurveKind::F3);
}

void TForm1::Button12Click()
{
    const ActivatedAfterPlot activation(*form2);
    const kurvalon::PlotState before = state;
    // Unlike plot(), this drops the earlier curves from the history even while the drawing window
    // is visible. It happens before plotting, so it also holds if the plot then fails.
    history.erased();
    kurvalon::DrawingPicture &picture = form2->picture();
    kurvalon::plotFullScreen(picture, picture, state, readField, separator);
    // No single curve kind belongs to the full-screen plot, hence std::nullopt.
    history.plotted(std::nullopt, before, readField);
}

void TForm1::Button2Click()
{
    kurvalon::clearDrawing(form2->picture());
    // The size handler redraws from the history, so clearing the picture alone would not be
    // enough.
    history.erased();
}

void TForm1::showFormula(kurvalon::CurveKind kind, QLabel *label)
{
    // Reads into the same state that the plots use, so the coefficients stay there after the
    // formula is shown. If reading throws, the label keeps its old text.
    kurvalon::readCoefficients(state, kurvalon::fieldCount(kind), false, readField, separator);
    const std::string line = kurvalon::formulaText(kind, state.coefficients, separator);
    label->setText(QString::fromStdString(line));
    label->adjustSize();
    // A longer formula can reach past the old content size; the label must have its new size by
    // now.
    fitContentToControls();
}

void TForm1::Button7Click()
{
    showFormula(kurvalon::CurveKind::F1, ui->Label7);
}

void TForm1::Button8Click()
{
    showFormula(kurvalon::CurveKind::F2, ui->Label11);
}

void TForm1::Button9Click()
{
    showFormula(kurvalon::CurveKind::F3, ui->Label12);
}

void TForm1::Button5Click()
{
    // The About window is shown before the other two are hidden, so the program has a window on
    // the screen throughout. hide() does not go through closeEvent, so closeRequested is not
    // emitted.
    form3->show();
    form3->raise();
    form3->activateWindow();
    form2->hide();
    hide();
}

void TForm1::Button3Click()
{
    // Takes the same path as the frame's close button: closeEvent, then closeRequested.
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested();
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        separator = decimalSeparatorOf(locale());
    QWidget::changeEvent(event);
}

// The scroll area shows a scroll bar for each direction in which a control reaches past the
// window: the content is at least as large as the controls' bounding rectangle from (0, 0).
void TForm1::fitContentToControls()
{
    QRect bounds(0, 0, 0, 0);
    // Direct children only: geometry() is relative to the parent, so deeper widgets would be
    // measured in other coordinates. Hidden controls count too.
    for (const QWidget *control : ui->content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bounds = bounds.united(control->geometry());
    // QRect::right() is left + width - 1, hence the + 1: a control at x 10, 90 wide, has right 99
    // and needs a width of 100. Without controls the result is 0 by 0.
    ui->content->setMinimumSize(bounds.right() + 1, bounds.bottom() + 1);
    // Recomputes the scroll bars now rather than at the next layout pass.
    ui->scrollArea->setWidgetResizable(true);
}
