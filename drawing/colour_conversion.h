// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/drawing_surface.h"

#include <QColor>

namespace kurvalon {

// The core's colours ($00BBGGRR) as Qt's, and back.
inline QRgb rgbOf(TColor color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

inline TColor colorOf(const QColor &color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace kurvalon
