#include "about/about_window.h"

TForm3::TForm3(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("About"));
}
