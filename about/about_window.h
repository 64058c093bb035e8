#pragma once

#include <QWidget>

class UrlOpener;

// The About window: author, contact and the web page. A top-level window of its own, standing in
// for the hidden main window.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    TForm3(QWidget &mainWindow, UrlOpener &opener);

private:
    QWidget &mainWindow;
    UrlOpener &opener;
};
