/*
 * Does the fraction arithmetic: sums and differences go over a common multiple of the
 * denominators, products and quotients cross the terms directly. Results are built through
 * withDenominator, whose setter throws on zero, so a bad denominator surfaces where it arises.
 * Only isEqual reduces, on copies.
 */
#include "app/score/rhythm/model/Fraction.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace app {

namespace {

// Far beyond any pair of note denominators; it only stops a search that cannot end.
constexpr int commonMultipleSteps = 24;

void refuseZero(const Fraction& fraction) {
    if (fraction.Denominator() == 0)
        throw FractionError();
}

Fraction withDenominator(double numerator, double denominator) {
    Fraction result(numerator);
    result.Denominator(denominator);
    return result;
}

Fraction reduced(const Fraction& fraction) {
    // The casts drop any decimals before the divisor is sought. It is 0 only when both terms come
    // out as 0, and then dividing by it must be avoided. 6/8 has divisor 2 and becomes 3/4.
    const int gcd = Fraction::cal_gcd(static_cast<int>(fraction.Numerator), static_cast<int>(fraction.Denominator()));
    if (gcd == 0)
        return fraction;
    return withDenominator(fraction.Numerator / gcd, fraction.Denominator() / gcd);
}

} // namespace

FractionError::FractionError() : std::logic_error("分母不能为0") {}

void Fraction::Denominator(double value) {
    if (value == 0)
        throw FractionError();
    _denominator = value;
}

Fraction Fraction::Add(const Fraction& f1, const Fraction& f2) {
    refuseZero(f1);
    refuseZero(f2);
    const double m = CalculateLeaseCommonMultiple(f1._denominator, f2._denominator);
    // 1/3 + 1/4 runs over 24: 1 * 8 + 1 * 6 gives 14/24, left unreduced.
    return withDenominator(f1.Numerator * (m / f1._denominator) + f2.Numerator * (m / f2._denominator), m);
}

Fraction Fraction::Sub(const Fraction& minuend, const Fraction& subtrahend) {
    refuseZero(minuend);
    refuseZero(subtrahend);
    const double m = CalculateLeaseCommonMultiple(minuend._denominator, subtrahend._denominator);
    return withDenominator(
        minuend.Numerator * (m / minuend._denominator) - subtrahend.Numerator * (m / subtrahend._denominator), m);
}

Fraction Fraction::Multiple(const Fraction& f1, const Fraction& f2) {
    // Needs no refuseZero: a zero denominator makes the product zero, which withDenominator
    // refuses.
    return withDenominator(f1.Numerator * f2.Numerator, f1._denominator * f2._denominator);
}

Fraction Fraction::Divided(const Fraction& dividend, const Fraction& divisor) {
    // The divisor's numerator ends up in the denominator, so dividing by a zero fraction throws.
    return withDenominator(dividend.Numerator * divisor._denominator, dividend._denominator * divisor.Numerator);
}

std::string Fraction::GetFractionValueString() const {
    return fmt::format("{}/{}", Numerator, _denominator);
}

double Fraction::CalculateLeaseCommonMultiple(double x, double y) {
    // Infinite and NaN values are refused too, as no multiple could be found for them.
    if (x == 0 || y == 0 || !std::isfinite(x) || !std::isfinite(y))
        throw FractionError();
    double r = std::max(x, y);
    // k is raised before r is multiplied, so the first factor is 2 and r grows as the larger value
    // times k factorial.
    for (int k = 1; std::fmod(r, x) != 0 || std::fmod(r, y) != 0; r *= k) {
        if (++k > commonMultipleSteps)
            throw FractionError();
    }
    return r;
}

bool Fraction::isEqual(const Fraction& f1, const Fraction& f2) {
    // Two default fractions, 0/0, compare equal, but 3/0 throws while being reduced.
    const Fraction a = reduced(f1), b = reduced(f2);
    return a.Numerator == b.Numerator && a._denominator == b._denominator;
}

// Euclid's algorithm on absolute values, so the result is never negative: 12 and 8 go to 8 and 4,
// then 4 and 0, giving 4. With one zero it is the other value.
int Fraction::cal_gcd(int m, int n) {
    int larger = std::max(std::abs(m), std::abs(n)), smaller = std::min(std::abs(m), std::abs(n));
    while (smaller != 0)
        larger = std::exchange(smaller, larger % smaller);
    return larger;
}

} // namespace app
