#include "curves/line_raster.h"

namespace kurvalon {

void rasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t width, std::int32_t height,
                const std::function<void(std::int32_t x, std::int32_t y)> &plot)
{
    (void)x0;
    (void)y0;
    (void)x1;
    (void)y1;
    (void)width;
    (void)height;
    (void)plot;
}

} // namespace kurvalon
