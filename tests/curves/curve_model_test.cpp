// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "curves/curve_model.h"

#include "numbers/errors.h"
#include "tests/curves/map_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kurvalon {
namespace {

// Pins down curveCoefficients, evaluateCurve and readCoefficients with tables of rows, each table
// fed to a parameterized test whose fixture holds no state. The first two are compared for exact
// equality in long double, so a result that passed through a double on the way shows up in the
// rows built for that. The reading test instead runs on a PlotState filled with a marker value and
// on MapFields, which logs the fields asked for. It can therefore tell what was stored, what was
// left alone and where reading stopped, whether or not an error was thrown.
std::vector<long double> entriesOf(const CurvePolynomial &polynomial)
{
    // Both iterators below must come from one object, hence the named result instead of two calls
    // to highestFirst().
    const auto entries = polynomial.highestFirst();
    // The braces pick the iterator-pair constructor, since iterators do not convert to long
    // double; the vector holds copies of the entries.
    return {entries.begin(), entries.end()};
}

struct PowerRuleCase
{
    const char *name;
    CurveKind kind;
    CoefficientSet coefficients;
    // The length is checked too: F0 has six entries and each derivative one fewer, down to three
    // for F3, so zero terms must be listed.
    std::vector<long double> expected;
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const PowerRuleCase &row, std::ostream *os)
{
    *os << row.name;
}

class CurveCoefficientsByPowerRule : public testing::TestWithParam<PowerRuleCase>
{
};

TEST_P(CurveCoefficientsByPowerRule, AreExactHighestPowerFirst)
{
    const PowerRuleCase &row = GetParam();
    EXPECT_EQ(entriesOf(curveCoefficients(row.kind, row.coefficients)), row.expected);
}

// Listed from a5 down to a0. These values are short binary fractions, so the products are exact
// and need no tolerance. For F1: 5 * 1.5 = 7.5, 4 * -2.25 = -9, 3 * 3 = 9, 2 * 0.5 = 1, then a1 =
// 7, while a0 drops out.
constexpr CoefficientSet mixed {1.5, -2.25, 3, 0.5, 7, -9};
constexpr double largestDouble = 0x1.fffffffffffffp+1023;
// This is 2 - 2^-52, with all 53 significand bits set, so multiplying by 6 or 24 needs more bits
// than a double has.
constexpr double justBelowTwo = 0x1.fffffffffffffp+0;

// F2 multiplies by 20, 12, 6 and 2, F3 by 60, 24 and 6: 12 * -2.25 = -27 and 24 * -2.25 = -54. The
// extreme rows require a long double with more bits and a wider exponent range than double, and
// their literals need the L suffix to keep those bits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CurveCoefficientsByPowerRule,
    testing::Values(
        PowerRuleCase {"F0TakesTheFieldsAsTheyAre",
                       CurveKind::F0,
                       mixed,
                       {1.5L, -2.25L, 3.0L, 0.5L, 7.0L, -9.0L}},
        PowerRuleCase {"F1", CurveKind::F1, mixed, {7.5L, -9.0L, 9.0L, 1.0L, 7.0L}},
        PowerRuleCase {"F2", CurveKind::F2, mixed, {30.0L, -27.0L, 18.0L, 1.0L}},
        PowerRuleCase {"F3", CurveKind::F3, mixed, {90.0L, -54.0L, 18.0L}},
        // 60 times the largest double lies beyond the double range; the product stays exact.
        PowerRuleCase {
            "F3BeyondTheDoubleRange",
            CurveKind::F3,
            {largestDouble, justBelowTwo, -largestDouble, 0, 0, 0},
            {0xe.ffffffffffff88p+1026L, 0xb.ffffffffffffap+2L, -0xb.ffffffffffffap+1023L}},
        // 6 * (2 - 2^-52) needs 55 significant bits: a double would round it.
        PowerRuleCase {"F2NeedsMoreThanDoubleBits",
                       CurveKind::F2,
                       {-largestDouble, 0, justBelowTwo, 0, 0, 0},
                       {-0x9.ffffffffffffbp+1025L, 0.0L, 0xb.ffffffffffffap+0L, 0.0L}}),
    [](const testing::TestParamInfo<PowerRuleCase> &info) { return info.param.name; });

struct EvaluationCase
{
    const char *name;
    CurveKind kind;
    CoefficientSet coefficients;
    double x;
    std::int32_t faktor;
    // Compared without tolerance, so a row must state the value that the extended arithmetic
    // yields, which can differ from the mathematical one.
    long double expected;
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const EvaluationCase &row, std::ostream *os)
{
    *os << row.name;
}

class EvaluateCurveValues : public testing::TestWithParam<EvaluationCase>
{
};

TEST_P(EvaluateCurveValues, AreTheScaledPolynomialUnrounded)
{
    const EvaluationCase &row = GetParam();
    EXPECT_EQ(evaluateCurve(row.kind, row.coefficients, row.x, row.faktor), row.expected);
}

// At x = 1 the value is the sum of the coefficients times faktor: F0 gives 1 + 1 + 1 + 1 + 2 + 1 =
// 7, hence 70, and F1 gives 5 + 4 + 3 + 2 + 2 = 16, hence 160.
constexpr CoefficientSet initialTexts {1, 1, 1, 1, 2, 1};
// Expands 1e15 (x + 17.1)^2: a1 is 2 * 17.1 * 1e15 and a0 is 17.1^2 * 1e15, each as a rounded
// double. Changing a last digit here changes the expected remainder.
constexpr CoefficientSet cancelling {0, 0, 0, 1e15, 3.4200000000000004e16, 2.9241000000000006e17};

INSTANTIATE_TEST_SUITE_P(
    Samples, EvaluateCurveValues,
    testing::Values(
        EvaluationCase {"FAtOne", CurveKind::F0, initialTexts, 1, 10, 70},
        EvaluationCase {"F1AtOne", CurveKind::F1, initialTexts, 1, 10, 160},
        EvaluationCase {"F2AtOne", CurveKind::F2, initialTexts, 1, 10, 400},
        EvaluationCase {"F3AtOne", CurveKind::F3, initialTexts, 1, 10, 900},
        EvaluationCase {"FAtZeroIsFaktorTimesA0", CurveKind::F0, initialTexts, 0, 10, 10},
        EvaluationCase {"F1AtZero", CurveKind::F1, initialTexts, 0, 10, 20},
        EvaluationCase {"F2AtZero", CurveKind::F2, initialTexts, 0, 10, 20},
        EvaluationCase {"F3AtZero", CurveKind::F3, initialTexts, 0, 10, 60},
        EvaluationCase {"NegativeFaktorTurnsTheSign", CurveKind::F0, initialTexts, 1, -10, -70},
        EvaluationCase {
            "HalfwayValueStaysUnrounded", CurveKind::F0, {0, 0, 0, 0, 0, 0.25}, 5, 10, 2.5L},
        // 1e15 (x + 17.1)^2 at x = -17.1: the terms near 2.9e17 and -5.8e17 cancel. The exact
        // value is -44.00000000000004; the extended intermediates (ulp 1/32 there) give
        // -44.0625, which rounds to -44, while double intermediates (ulp 64) lose it all and
        // give 0. Horner's scheme would give yet another value.
        EvaluationCase {"CancellingTermsKeepExtendedBits", CurveKind::F0, cancelling, -17.1, 10,
                        -0xb.04p+2L},
        // 2^1000 x^5 at x = 2^10 is 2^1050: beyond the double range, not the extended one.
        EvaluationCase {"BeyondTheDoubleRangeStaysFinite",
                        CurveKind::F0,
                        {0x1p1000, 0, 0, 0, 0, 0},
                        0x1p10,
                        -2,
                        -0x1p1051L}),
    [](const testing::TestParamInfo<EvaluationCase> &info) { return info.param.name; });

// A plain TEST may reuse this suite name because the rows above run under the prefixed name
// Samples/EvaluateCurveValues, so the two fixture types do not clash.
TEST(EvaluateCurveValues, CancellationExampleRoundsToMinus44)
{
    EXPECT_EQ(std::rint(evaluateCurve(CurveKind::F0, cancelling, -17.1, 10)), -44.0L);
}

// Must differ from every number in validTexts, otherwise a stored coefficient could pass for one
// left alone.
constexpr double untouched = 99;

struct ReadingCase
{
    const char *name;
    // Fields 1 to count go to a5 downwards, so 3 fills a5, a4 and a3.
    int count;
    // The factor is field 7 and is read after the coefficients, even when count leaves out field
    // 6.
    bool withFactor;
    std::map<int, std::string> texts;
    // Includes the field whose text fails, because MapFields logs the number before it returns the
    // text.
    std::vector<int> fieldsRead;
    CoefficientSet stored; // untouched marks a coefficient left as it was
    std::int32_t faktor;
    const char *error; // nullptr: the reading succeeds
};

// Names the row in CTest and in failure messages instead of dumping its bytes.
void PrintTo(const ReadingCase &row, std::ostream *os)
{
    *os << row.name;
}

class ReadCoefficientsOrder : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ReadCoefficientsOrder, StoresEachFieldUntilTheFirstFailure)
{
    const ReadingCase &row = GetParam();
    PlotState state;
    state.coefficients = {untouched, untouched, untouched, untouched, untouched, untouched};
    state.faktor = 99;
    MapFields fields(row.texts);

    // Without an expected error the call stands outside a try block: an exception escapes to
    // GoogleTest, which reports the test as failed.
    if (row.error == nullptr) {
        readCoefficients(state, row.count, row.withFactor, fields.reader(), ',');
    } else {
        try {
            readCoefficients(state, row.count, row.withFactor, fields.reader(), ',');
            // Records the failure without leaving the test, so the state checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            // Conversion and overflow errors both arrive as Error here; the message tells them
            // apart.
            EXPECT_STREQ(error.what(), row.error);
        }
    }
    // From here on the checks serve both outcomes: after an error, the fields before the failing
    // one must be stored and the rest unchanged.
    EXPECT_EQ(fields.fieldsRead(), row.fieldsRead);
    const CoefficientSet &c = state.coefficients;
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::vector<double> {c.a5, c.a4, c.a3, c.a2, c.a1, c.a0}),
                testing::ElementsAre(row.stored.a5, row.stored.a4, row.stored.a3, row.stored.a2,
                                     row.stored.a1, row.stored.a0));
    EXPECT_EQ(state.faktor, row.faktor);
}

// The texts are read with a decimal comma and cover a missing leading digit, an exponent and
// surrounding blanks: ",5" gives 0.5, "1e3" gives 1000 and " 6 " gives 6.
const std::map<int, std::string> validTexts {{1, "1"},   {2, "2,5"}, {3, "-3"}, {4, ",5"},
                                             {5, "1e3"}, {6, " 6 "}, {7, "10"}};

// Takes the map by value, so validTexts stays unchanged for the other rows and calls can be nested
// to spoil two fields.
std::map<int, std::string> with(std::map<int, std::string> texts, int field, std::string text)
{
    texts[field] = std::move(text);
    return texts;
}

// With "2.5" in field 2 and "x" in field 5, reading ends at field 2, so only a5 is stored and the
// message names "2.5". With count 5 and a bad factor, the fields read are 1 to 5 and 7: five
// coefficients are stored, while a0 and faktor stay 99.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadCoefficientsOrder,
    testing::Values(ReadingCase {"AllSixAndTheFactor",
                                 6,
                                 true,
                                 validTexts,
                                 {1, 2, 3, 4, 5, 6, 7},
                                 {1, 2.5, -3, 0.5, 1000, 6},
                                 10,
                                 nullptr},
                    ReadingCase {"ThreeWithoutFactorLeaveTheRest",
                                 3,
                                 false,
                                 validTexts,
                                 {1, 2, 3},
                                 {1, 2.5, -3, untouched, untouched, untouched},
                                 99,
                                 nullptr},
                    ReadingCase {"FailureAtEdit3KeepsA5A4",
                                 6,
                                 true,
                                 with(validTexts, 3, "abc"),
                                 {1, 2, 3},
                                 {1, 2.5, untouched, untouched, untouched, untouched},
                                 99,
                                 "'abc' ist kein gültiger Gleitkommawert"},
                    ReadingCase {"FirstOfTwoInvalidFieldsIsNamed",
                                 6,
                                 true,
                                 with(with(validTexts, 2, "2.5"), 5, "x"),
                                 {1, 2},
                                 {1, untouched, untouched, untouched, untouched, untouched},
                                 99,
                                 "'2.5' ist kein gültiger Gleitkommawert"},
                    ReadingCase {"OverflowKeepsThePreviousValue",
                                 4,
                                 true,
                                 with(validTexts, 4, "1e400"),
                                 {1, 2, 3, 4},
                                 {1, 2.5, -3, untouched, untouched, untouched},
                                 99,
                                 "Gleitkommaüberlauf"},
                    ReadingCase {"InvalidFactorAfterAllCoefficients",
                                 5,
                                 true,
                                 with(validTexts, 7, "1,5"),
                                 {1, 2, 3, 4, 5, 7},
                                 {1, 2.5, -3, 0.5, 1000, untouched},
                                 99,
                                 "'1,5' ist kein gültiger Integerwert"}),
    [](const testing::TestParamInfo<ReadingCase> &info) { return info.param.name; });

} // namespace
} // namespace kurvalon
