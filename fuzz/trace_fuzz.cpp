// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// traceCurve with random coefficients, faktor and outer size (each side within +-5000) against a
// surface that records the column operations. Checked: W + 1 operations (none for a negative W),
// column i at x = i, the first a move, every line end inside the band (rows 0 .. 2 cy) at row
// cy - r, every sample outside the band a move to that row clamped into 32 bits on its own side,
// state.x the column's abscissa at its operation and the last one after; faktor 0 throws its error
// before any column operation.

#include "curves/curve_model.h"
#include "curves/drawing_surface.h"
#include "curves/plotter.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_coefficient.h"
#include "numbers/errors.h"
#include "tests/curves/recording_surface.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using kurvalon::fuzz::coefficient;
using kurvalon::fuzz::fail;

// Also notes PlotState.x at every column operation: the abscissa that column was evaluated at.
class AbscissaRecordingSurface : public kurvalon::recording::RecordingSurface
{
public:
    // Keeps a reference, so state has to outlive the surface and be the very object handed to
    // traceCurve.
    explicit AbscissaRecordingSurface(const kurvalon::PlotState &state)
        : state(state)
    {
    }

    void moveTo(std::int32_t x, std::int32_t y) override
    {
        // Each column operation adds exactly one entry, so abscissas[i] belongs to the i-th
        // operation that columnOperations() returns.
        abscissas.push_back(state.x);
        RecordingSurface::moveTo(x, y);
    }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        abscissas.push_back(state.x);
        RecordingSurface::lineTo(x, y);
    }

    std::vector<double> abscissas;

private:
    // A copy would freeze x at its value from construction, and every column would seem to have
    // the same abscissa.
    const kurvalon::PlotState &state;
};

// Picks the moves and lines out of everything the surface recorded, in their original order, so
// that an index into the result is a column number.
std::vector<kurvalon::recording::Call>
columnOperations(const kurvalon::recording::RecordingSurface &surface)
{
    std::vector<kurvalon::recording::Call> operations;
    for (const kurvalon::recording::Call &call : surface.calls) {
        if (call.op == kurvalon::recording::Op::MoveTo
            || call.op == kurvalon::recording::Op::LineTo)
            operations.push_back(call);
    }
    return operations;
}

// Hexadecimal floating point shows the value exactly, so two numbers that differ in the last bit
// look different in a report.
std::string hex(long double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

std::string describe(kurvalon::CurveKind kind, const kurvalon::CoefficientSet &c,
                     std::int32_t faktor, std::int32_t width, std::int32_t height)
{
    return "kind F" + std::to_string(kurvalon::derivativeOrder(kind)) + ", a5..a0 " + hex(c.a5)
        + " " + hex(c.a4) + " " + hex(c.a3) + " " + hex(c.a2) + " " + hex(c.a1) + " " + hex(c.a0)
        + ", faktor " + std::to_string(faktor) + ", W " + std::to_string(width) + ", H "
        + std::to_string(height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace kurvalon;
    FuzzedDataProvider input(data, size);
    const auto kind = static_cast<CurveKind>(input.ConsumeIntegralInRange(0, 3));
    PlotState state;
    // A braced list is evaluated from left to right, so the same input bytes always go to the same
    // coefficients.
    state.coefficients = {coefficient(input), coefficient(input), coefficient(input),
                          coefficient(input), coefficient(input), coefficient(input)};
    // One branch covers the whole 32-bit range, the other keeps to -100 .. 100, where 0 and
    // strongly stretched curves turn up often.
    state.faktor = input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                                       : input.ConsumeIntegralInRange(-100, 100);
    const std::int32_t width = input.ConsumeIntegralInRange(-5000, 5000);
    const std::int32_t height = input.ConsumeIntegralInRange(-5000, 5000);
    // The trace writes to state, so the checks below work from copies of the inputs taken before
    // it runs.
    const CoefficientSet coefficients = state.coefficients;
    const std::int32_t faktor = state.faktor;
    const std::string where = describe(kind, coefficients, faktor, width, height);

    AbscissaRecordingSurface surface(state);
    surface.setOuterSize(width, height);
    // Integer division truncates toward zero: a width of 5 gives cx 2, and widths of -1, 0 and 1
    // all give cx 0.
    const std::int32_t cx = width / 2;
    const std::int32_t cy = height / 2;
    try {
        traceCurve(kind, surface, state);
    } catch (const Error &error) {
        // A negative width has no columns, so nothing is ever divided by faktor and even faktor 0
        // has to pass without an error.
        const bool expectedError = faktor == 0 && width >= 0;
        // The first column divides 0 - cx by faktor. Width 1 has cx 0 and gives 0 / 0, width 2 has
        // cx 1 and gives -1 / 0. Comparing typeid demands the exact class, so a class derived from
        // the right one would not do.
        const bool rightKind = cx == 0 ? typeid(error) == typeid(InvalidOpError)
                                       : typeid(error) == typeid(ZeroDivideError);
        if (!expectedError || !rightKind)
            fail("the trace fails only for faktor 0: division by zero, or 0 / 0 when cx is 0",
                 where + " threw " + error.what());
        if (!columnOperations(surface).empty())
            fail("faktor 0 fails before any column operation", where);
        return 0;
    } catch (...) {
        fail("the trace throws only the program's errors", where);
    }
    if (faktor == 0 && width >= 0)
        fail("faktor 0 fails at the first column", where);

    const std::vector<recording::Call> operations = columnOperations(surface);
    // Width 0 still has one column. The count is checked before the loop because the loop indexes
    // operations and abscissas by column without further tests.
    const std::size_t columns = width < 0 ? 0 : static_cast<std::size_t>(width) + 1;
    if (operations.size() != columns)
        fail("exactly W + 1 column operations",
             where + ": " + std::to_string(operations.size()) + " operations");
    double lastX = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        const recording::Call &operation = operations[i];
        const bool line = operation.op == recording::Op::LineTo;
        const std::string column = where + ", column " + std::to_string(i);
        if (operation.a != static_cast<std::int32_t>(i))
            fail("column i is at x = i", column + " at x = " + std::to_string(operation.a));
        if (i == 0 && line)
            fail("the first column operation is a move", column);
        // With a negative cy the upper limit is below 0, so no row qualifies and any line at all
        // is reported.
        if (line && (operation.b < 0 || operation.b > 2 * static_cast<std::int64_t>(cy)))
            fail("every line ends inside the band",
                 column + " at row " + std::to_string(operation.b));

        const auto offset = static_cast<std::int32_t>(static_cast<std::int32_t>(i) - cx);
        // For W 10 and faktor 2, cx is 5 and column 0 has x = -5 / 2 = -2.5.
        const auto x = static_cast<double>(static_cast<long double>(offset) / faktor);
        lastX = x;
        // Comparing bits also tells -0.0 from 0.0: the centre column has offset 0, and a negative
        // faktor makes its x -0.0, which == would accept as 0.0.
        if (std::bit_cast<std::uint64_t>(surface.abscissas[i]) != std::bit_cast<std::uint64_t>(x))
            fail("x is (i - cx) / faktor in long double, rounded to a double",
                 column + ": " + hex(surface.abscissas[i]) + ", expected " + hex(x));
        // Uses the x already rounded to double, as stored in state.x. The curve value comes from
        // evaluateCurve itself, so what is tested here is how the trace turns it into rows and
        // operations, not the polynomial.
        const long double s = evaluateCurve(kind, coefficients, x, faktor);
        if (std::isnan(s))
            continue; // no side to keep; with finite coefficients long double never gets here
        // In the default rounding mode ties go to the even integer: 2.5 becomes 2 and 3.5 becomes
        // 4.
        const long double r = std::nearbyint(s);
        // The band is decided on the rounded value. With cy 100, s = 100.4 rounds to 100 and is
        // drawn at row 0, while s = 100.6 rounds to 101 and is a move.
        const bool inBand = std::fabs(r) <= cy;
        // Column 0 is left out because it is a move even when its sample lies inside the band.
        if (i > 0 && line != inBand)
            fail(inBand ? "a sample inside the band draws" : "a sample outside the band moves",
                 column + ", s " + hex(s));
        const long double row = cy - r;
        // The limits are tested before the cast, since converting a floating value outside the
        // target range is undefined. An infinite r ends here too: +infinity gives the smallest
        // row, -infinity the largest.
        const std::int32_t expectedRow = row <= std::numeric_limits<std::int32_t>::min()
            ? std::numeric_limits<std::int32_t>::min()
            : row >= std::numeric_limits<std::int32_t>::max()
            ? std::numeric_limits<std::int32_t>::max()
            : static_cast<std::int32_t>(row);
        if (operation.b != expectedRow)
            fail("the row is cy - r, clamped into 32 bits",
                 column + ", s " + hex(s) + ": row " + std::to_string(operation.b) + ", expected "
                     + std::to_string(expectedRow));
    }
    // Without columns there is no last abscissa, so state.x is not checked for a negative width.
    if (columns > 0 && std::bit_cast<std::uint64_t>(state.x) != std::bit_cast<std::uint64_t>(lastX))
        fail("state.x holds the last abscissa",
             where + ": " + hex(state.x) + ", expected " + hex(lastX));
    return 0;
}
