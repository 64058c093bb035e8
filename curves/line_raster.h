// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

namespace kurvalon {

// Calls plot(x, y) for each pixel of the one-pixel line from (x0, y0) to (x1, y1), the end pixel
// left out, that lies inside [0, width) x [0, height), in order from the start. The pixels are
// those of the whole line (clipping never moves them), and the work is bounded by the clip size,
// not by the line's length: any 32-bit end points are allowed.
// Along the major axis (x when |dx| >= |dy|, else y) the line has one pixel per step; the other
// coordinate is the exact line's value there rounded to nearest, halves toward +infinity (right,
// or down). A zero-length line has no pixels.
//   rasterLine(0, 0, 4, 2, ...) -> (0, 0), (1, 1), (2, 1), (3, 2)
//   rasterLine(0, 0, 1, 4, ...) -> (0, 0), (0, 1), (1, 2), (1, 3)
void rasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t width, std::int32_t height,
                const std::function<void(std::int32_t x, std::int32_t y)> &plot);

} // namespace kurvalon
