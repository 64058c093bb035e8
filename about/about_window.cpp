// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "about/about_window.h"

#include "about/about_info.h"
#include "about/url_opener.h"
#include "about/web_line.h"
#include "controls/enter_press.h"
#include "placement/frame_place.h"

#include "ui_about_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QUrl>

TForm3::TForm3(QWidget &mainWindow, UrlOpener &opener)
    : ui(std::make_unique<Ui::TForm3>())
    , mainWindow(mainWindow)
    , opener(opener)
{
    ui->setupUi(this);
    // It stands in for the main window, on its monitor.
    (new FramePlace(*this))->opensBeside(mainWindow);
    setBackgroundRole(QPalette::Button);
    // Hiding this window, or closing it while the main window is hidden, must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The prefixes are the labels' designed texts; the details come from the build.
    ui->Label1->setText(ui->Label1->text() + QString::fromUtf8(kurvalon::about::authorName));
    ui->Label2->setText(ui->Label2->text() + QString::fromUtf8(kurvalon::about::emailAddress));
    ui->Label3->setText(ui->Label3->text() + QString::fromUtf8(kurvalon::about::webAddress));
    // On the button-coloured background Qt would pick the button text colour.
    for (QLabel *line : lines())
        line->setForegroundRole(QPalette::WindowText);

    // What the window says, for the screen reader to read when the window opens: the lines alone
    // are never read, since none takes the focus.
    setAccessibleDescription(ui->Label1->text() + QStringLiteral(". ") + ui->Label2->text()
                             + QStringLiteral(". ") + ui->Label3->text());

    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    pressOnEnter(*ui->Button1);
    connect(ui->Label3, &WebLine::openRequested, this, &TForm3::Label3Click);
}

TForm3::~TForm3() = default;

std::array<QLabel *, 3> TForm3::lines() const
{
    return {ui->Label1, ui->Label2, ui->Label3};
}

void TForm3::Button1Click()
{
    hide();
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
}

void TForm3::Label3Click()
{
    opener.open(QUrl(QString::fromUtf8(kurvalon::about::webAddress), QUrl::StrictMode));
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // The user's close request (close box, Alt+F4, the window menu) comes from the window system
    // and is spontaneous. The program's own requests are not: the application closing its windows
    // on the way out must not be refused, or the About window would keep the program alive.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    Button1Click();
}

void TForm3::showEvent(QShowEvent *event)
{
    // "Close" is the window's only control: it has the keyboard whenever the window is shown.
    ui->Button1->setFocus();
    // The lines take the size of their text before the window first maps: measuring the text in
    // their font costs start-up a good part of a millisecond for a window most sessions never open.
    if (!linesSized) {
        for (QLabel *line : lines())
            line->adjustSize();
        linesSized = true;
    }
    QWidget::showEvent(event);
}
