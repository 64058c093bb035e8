// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Inputs from fuzzing the core (fuzz/, scripts/fuzz.sh): each fault a fuzzer found, and the hardest
// boundary cases their properties rest on, where two rules meet at the end of a range, so that
// the ordinary (and the sanitizer) test run checks them every time.

#include "curves/curve_model.h"
#include "curves/plotter.h"
#include "numbers/errors.h"
#include "numbers/number_format.h"
#include "numbers/number_syntax.h"
#include "tests/curves/recording_surface.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kurvalon {
namespace {

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

struct FieldTextCase
{
    const char *name;
    std::string text;
    bool factorField;
    const char *message;
};

// Found by the parse fuzzers: what() is a C string, so a NUL in a pasted text used to end the
// message right after the opening quote.
const FieldTextCase fieldTextCases[] = {
    {"NulInACoefficientText",
     std::string("1\0"
                 "2",
                 3),
     false, "'1\u24002' ist kein gültiger Gleitkommawert"},
    {"LoneNulAsCoefficient", std::string(1, '\0'), false,
     "'\u2400' ist kein gültiger Gleitkommawert"},
    {"NulInAFactorText", std::string("10\0", 3), true, "'10\u2400' ist kein gültiger Integerwert"},
};

TEST(FuzzRegression, ConversionMessagesKeepTheWholeTextAfterANul)
{
    for (const FieldTextCase &c : fieldTextCases) {
        SCOPED_TRACE(c.name);
        try {
            if (c.factorField)
                parseFactor(c.text);
            else
                parseCoefficient(c.text, ',');
            ADD_FAILURE() << "no ConvertError";
        } catch (const ConvertError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

struct RoundTripCase
{
    const char *name;
    double value;
    const char *text;
    // The double parseCoefficient reads from the text; none where the text overflows.
    std::optional<double> readBack;
};

// A formula shows a coefficient in 15 digits; typed back into a field, that text must read as a
// double within 1e-14 of it, except where the rounding to 15 digits leaves the double range.
const RoundTripCase roundTripCases[] = {
    {"SmallestSubnormalReadsBackExactly", 0x1p-1074, "4,94065645841247E-324", 0x1p-1074},
    // 15 digits are coarser than the subnormals' spacing: three units in the last place lost.
    {"SmallestNormalReadsBackAsASubnormal", DBL_MIN, "2,2250738585072E-308",
     0x0.ffffffffffffdp-1022},
    {"LargestDoubleWhoseTextReadsBack", 0x1.ffffffffffffbp+1023, "1,79769313486231E308",
     0x1.fffffffffffe2p+1023},
    // From here up the text rounds to above the largest double: "Gleitkommaüberlauf".
    {"NextDoubleRoundsBeyondTheRange", 0x1.ffffffffffffcp+1023, "1,79769313486232E308",
     std::nullopt},
    {"LargestDoubleOverflowsWhenReadBack", DBL_MAX, "1,79769313486232E308", std::nullopt},
    {"NegativeLargestDoubleOverflowsToo", -DBL_MAX, "-1,79769313486232E308", std::nullopt},
};

TEST(FuzzRegression, FormattedNumbersReadBackAtTheEndsOfTheDoubleRange)
{
    for (const RoundTripCase &c : roundTripCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatNumber(c.value, ','), c.text);
        if (c.readBack) {
            EXPECT_EQ(bits(parseCoefficient(c.text, ',')), bits(*c.readBack));
        } else {
            try {
                parseCoefficient(c.text, ',');
                ADD_FAILURE() << "no OverflowError";
            } catch (const OverflowError &error) {
                EXPECT_STREQ(error.what(), "Gleitkommaüberlauf");
            }
        }
    }
}

struct TraceBoundaryCase
{
    const char *name;
    std::int32_t faktor;
    std::int32_t outerWidth;
    std::size_t columnOperations;
    // PlotState.x after the trace: the abscissa of the last column, or untouched (0.5).
    double lastX;
};

// x = (i - cx) / faktor is the extended quotient rounded to a double. For a large faktor that
// double rounding differs from the double quotient in the last bit; the fuzzer's oracle forms x
// the same way, so these rows pin it. A zero faktor fails only at a column it has to divide for.
const TraceBoundaryCase traceBoundaryCases[] = {
    // 23 / 999999937: the double quotient would be 0x1.8b23137d229d3p-26.
    {"ExtendedQuotientRoundsUpPastTheDoubleQuotient", 999999937, 46, 47, 0x1.8b23137d229d4p-26},
    // 1367 / 999999937: the double quotient would be 0x1.6ef387d67851bp-20.
    {"ExtendedQuotientRoundsDownPastTheDoubleQuotient", 999999937, 2734, 2735,
     0x1.6ef387d67851ap-20},
    // W = -1 gives cx = 0 as W = 0 and W = 1 do, but no column: no 0 / 0 to fail at.
    {"ZeroFaktorWithWidthMinusOneHasNoColumnToFailAt", 0, -1, 0, 0.5},
    {"ZeroFaktorWithNegativeWidthHasNoColumnToFailAt", 0, -5000, 0, 0.5},
};

TEST(FuzzRegression, TraceAtTheEdgesOfItsArithmetic)
{
    for (const TraceBoundaryCase &c : traceBoundaryCases) {
        SCOPED_TRACE(c.name);
        recording::RecordingSurface surface;
        surface.setOuterSize(c.outerWidth, 391);
        PlotState state;
        state.faktor = c.faktor;
        state.x = 0.5;
        EXPECT_NO_THROW(traceCurve(CurveKind::F0, surface, state));
        EXPECT_EQ(surface.calls.size(), c.columnOperations);
        EXPECT_EQ(bits(state.x), bits(c.lastX));
    }
}

} // namespace
} // namespace kurvalon
