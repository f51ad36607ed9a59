/*
 * Pins down the arithmetic of Fraction, whose sums are left unreduced while comparison and text
 * output reduce them. The three tests cover results and equality, then the integer helpers
 * underneath, then the refusal of zero denominators by FractionError.
 */
#include "app/score/rhythm/model/Fraction.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(Fraction, AddsWithoutReducingAndComparesReduced) {
    const Fraction third(1, 3), quarter(1, 4), eighth(1, 8);
    const Fraction sum = Fraction::Add(third, quarter);
    // The common multiple found for 3 and 4 is 24, not 12, so the sum is 8/24 + 6/24 = 14/24. A
    // change that reduces here breaks these two lines but not the isEqual check after them.
    EXPECT_EQ(sum.Numerator, 14);
    EXPECT_EQ(sum.Denominator(), 24);
    EXPECT_TRUE(Fraction::isEqual(sum, Fraction(7, 12)));
    EXPECT_DOUBLE_EQ(sum.GetFractionValue(), 7.0 / 12);

    EXPECT_EQ(Fraction::Add(quarter, eighth).GetFractionValueString(), "3/8");
    EXPECT_EQ(quarter.GetFractionValueString(), "1/4");
    EXPECT_EQ(eighth.GetFractionValueString(), "1/8");
    EXPECT_TRUE(Fraction::isEqual(Fraction::Sub(Fraction(3, 8), eighth), quarter));
    EXPECT_TRUE(Fraction::isEqual(Fraction::Multiple(quarter, Fraction(8, 3)), Fraction(2, 3)));
    EXPECT_TRUE(Fraction::isEqual(Fraction(2, 8), quarter));
    EXPECT_FALSE(Fraction::isEqual(quarter, third));
}

TEST(Fraction, FindsACommonMultipleAndADivisor) {
    EXPECT_EQ(Fraction::CalculateLeaseCommonMultiple(4, 8), 8);
    EXPECT_EQ(Fraction::CalculateLeaseCommonMultiple(4, 6), 12);
    EXPECT_EQ(Fraction::CalculateLeaseCommonMultiple(3, 4), 24);
    EXPECT_EQ(Fraction::cal_gcd(12, -18), 6);
    EXPECT_EQ(Fraction::cal_gcd(-7, 0), 7);
    EXPECT_EQ(Fraction::cal_gcd(0, 0), 0);
}

TEST(Fraction, RefusesAZeroDenominatorEverywhere) {
    // Returns false when the operation completes without throwing; an exception of another type is
    // not caught here and fails the test.
    const auto refuses = [](auto operation) {
        try {
            operation();
        } catch (const FractionError& error) {
            return std::string(error.what()) == "分母不能为0";
        }
        return false;
    };
    // Building 1/0 must not throw, since this happens outside refuses; the refusal comes when the
    // value is used.
    const Fraction quarter(1, 4), zero(1, 0);
    EXPECT_TRUE(refuses([&] { Fraction::Divided(quarter, Fraction(0, 1)); }));
    EXPECT_TRUE(refuses([&] { Fraction(1, 2).Denominator(0); }));
    // Each of these used to search for a common multiple for ever.
    EXPECT_TRUE(refuses([&] { Fraction::Add(quarter, zero); }));
    EXPECT_TRUE(refuses([&] { Fraction::Sub(zero, quarter); }));
    EXPECT_TRUE(refuses([&] { Fraction::Add(Fraction(), Fraction()); }));
}

} // namespace
} // namespace app
