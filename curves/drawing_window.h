#pragma once

#include "curves/drawing_surface.h"

#include <QWidget>

namespace Ui {
class TForm2;
}

// The drawing window "Zeichenebene": the DrawingSurface on Qt.
class TForm2 : public QWidget, public kurvalon::DrawingSurface
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setClientHeight(std::int32_t height) override;
    void setClientWidth(std::int32_t width) override;
    void setLeft(std::int32_t left) override;
    void setTop(std::int32_t top) override;
    std::int32_t outerWidth() const override;
    std::int32_t outerHeight() const override;
    void show() override;
    void repaint() override;
    void setPenColor(kurvalon::TColor color) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;

private:
    Ui::TForm2 *ui;
};
