#include "curves/drawing_window.h"

#include "ui_drawing_window.h"

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TForm2)
{
    ui->setupUi(this);
}

TForm2::~TForm2()
{
    delete ui;
}

void TForm2::setClientHeight(std::int32_t height)
{
    resize(width(), height);
}
void TForm2::setClientWidth(std::int32_t width)
{
    resize(width, height());
}
void TForm2::setLeft(std::int32_t left)
{
    move(left, y());
}
void TForm2::setTop(std::int32_t top)
{
    move(x(), top);
}
std::int32_t TForm2::outerWidth() const
{
    return width() + 8;
}
std::int32_t TForm2::outerHeight() const
{
    return height() + 27;
}
void TForm2::show()
{
    QWidget::show();
}
void TForm2::repaint() { }
void TForm2::setPenColor(kurvalon::TColor) { }
void TForm2::moveTo(std::int32_t, std::int32_t) { }
void TForm2::lineTo(std::int32_t, std::int32_t) { }
