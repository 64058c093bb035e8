/*
 * Turns curve kinds, numbers and positions into German phrases for speech. spokenPoint joins texts
 * that its caller has already formatted, and takes spokenSide's words in place of y off the
 * picture.
 */
#include "curves/spoken_words.h"

#include "curves/number_format.h"

#include <cstdlib>

namespace kurvalon {

std::string spokenCurveName(CurveKind kind)
{
    switch (kind) {
    case CurveKind::F0:
        return "f";
    case CurveKind::F1:
        return "f Strich";
    case CurveKind::F2:
        return "f zwei Strich";
    case CurveKind::F3:
        return "f drei Strich";
    }
    return "f";
}

int pictureDecimals(std::int32_t faktor)
{
    // Widened before the sign is dropped, since the magnitude of the lowest 32-bit value does not
    // fit in 32 bits.
    const std::int64_t pixels = std::llabs(std::int64_t {faktor});
    int decimals = 0;
    // Counts the powers of ten below pixels: 101 passes 1, 10 and 100, giving 3; 0 passes none,
    // giving 0.
    for (std::int64_t power = 1; power < pixels; power *= 10)
        ++decimals;
    return decimals;
}

std::string spokenNumber(long double value, int decimals, char decimalSeparator)
{
    return formatFixed(value, decimals, decimalSeparator, Ties::awayFromZero);
}

std::string spokenSide(CurvePicture::Side side)
{
    switch (side) {
    case CurvePicture::Side::above:
        return "oberhalb des Bildes";
    case CurvePicture::Side::below:
        return "unterhalb des Bildes";
    case CurvePicture::Side::on:
        break;
    }
    return {};
}

std::string spokenPoint(const std::string &kinds, const std::string &x, const std::string &y,
                        CurvePicture::Side side)
{
    return kinds + " bei x = " + x + ", "
        + (side == CurvePicture::Side::on ? "y = " + y : spokenSide(side));
}

} // namespace kurvalon
