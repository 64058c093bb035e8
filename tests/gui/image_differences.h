// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>

#include <string>

namespace imagecheck {

inline std::string hex(QRgb rgb)
{
    return QColor(rgb).name().toStdString();
}

// Empty when the images have the same size and pixels, else their sizes or the first differing
// pixels, so that a failing pixel test says where it failed.
inline std::string differences(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height())
            + ", expected " + std::to_string(expected.width()) + "x"
            + std::to_string(expected.height());
    std::string listed;
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ < 8)
                listed += "(" + std::to_string(x) + ", " + std::to_string(y) + "): "
                    + hex(actual.pixel(x, y)) + " expected " + hex(expected.pixel(x, y)) + "; ";
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ: " + listed;
}

} // namespace imagecheck
