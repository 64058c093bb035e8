// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/designed_font.h"

#include <QApplication>

namespace kurvalon {

static QString designedFamily()
{
    return QStringLiteral("MS Sans Serif");
}

QFont designedWindowFont()
{
    QFont font;
    font.setFamilies({designedFamily()});
    font.setPointSize(8);
    return font;
}

void substituteDesignedFamily()
{
    // The desktop's usual DejaVu Sans is wider and would push the "+" of "*x^5+" under Edit2.
    QFont::insertSubstitutions(designedFamily(),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
}

ApplicationFontWhileBuilding::ApplicationFontWhileBuilding(const QFont &font)
    : earlier(QApplication::font())
{
    QApplication::setFont(font);
}

ApplicationFontWhileBuilding::~ApplicationFontWhileBuilding()
{
    QApplication::setFont(earlier);
}

} // namespace kurvalon
