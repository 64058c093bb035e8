// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <array>
#include <memory>

class UrlOpener;
class QCloseEvent;
class QLabel;

namespace Ui {
class TForm3;
}

// The About window: author, contact and the web page. A top-level window of its own, standing in
// for the hidden main window; it is hidden, never destroyed, so that its geometry and window state
// carry over from one showing to the next.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    TForm3(QWidget &mainWindow, UrlOpener &opener);
    ~TForm3() override;

protected:
    // A close request from the frame does what "Close" does; it never ends the program. A close
    // that the program itself asks for (the application ending) is simply accepted.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // "Close": hides this window, then shows the main window, in front and active. The drawing
    // window stays hidden.
    void Button1Click();
    // A click on the web-address line: one request to open the configured web page; nothing else
    // changes.
    void Label3Click();
    // The author, contact and web-address lines.
    std::array<QLabel *, 3> lines() const;

    std::unique_ptr<Ui::TForm3> ui;
    QWidget &mainWindow;
    UrlOpener &opener;
    // Whether the lines have been sized to their texts, at the first showing.
    bool linesSized = false;
};
