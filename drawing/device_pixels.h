// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

#include <cmath>

namespace kurvalon::devicepixels {

// Logical pixel p covers the device pixels from edge(p) up to edge(p + 1), exclusive, at any
// device pixel ratio, fractional ones included; the extent of n logical pixels is edge(n) rounded
// up, so that no device pixel of the client area is left without one.
inline int edge(int p, qreal ratio)
{
    return static_cast<int>(std::floor(p * ratio));
}

inline int extent(int n, qreal ratio)
{
    return static_cast<int>(std::ceil(n * ratio));
}

// The device pixels that cover a rectangle of logical pixels.
inline QRect rect(const QRect &area, qreal ratio)
{
    const int left = edge(area.left(), ratio);
    const int top = edge(area.top(), ratio);
    return QRect(left, top, extent(area.right() + 1, ratio) - left,
                 extent(area.bottom() + 1, ratio) - top);
}

} // namespace kurvalon::devicepixels
