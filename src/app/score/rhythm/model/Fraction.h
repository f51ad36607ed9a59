// A note duration as a fraction of a whole note, with which the rhythm lesson adds up beats and places beat groups.
#pragma once

#include <stdexcept>
#include <string>

namespace app {

/// Raised for a zero denominator, with the message "分母不能为0".
class FractionError : public std::logic_error {
public:
    FractionError();
};

/// Numerator and denominator are doubles and results are not reduced; equality is decided on reduced copies. Every
/// operation returns a new fraction. A zero denominator can be built but never used: the arithmetic refuses it, for a
/// sum over it would search for a common multiple for ever.
class Fraction {
public:
    Fraction() = default;
    explicit Fraction(double numerator) : Numerator(numerator), _denominator(1) {}
    Fraction(double numerator, double denominator) : Numerator(numerator), _denominator(denominator) {}

    double Denominator() const { return _denominator; }
    /// Throws `FractionError` for 0.
    void Denominator(double value);

    double Numerator = 0;

    static Fraction Add(const Fraction& f1, const Fraction& f2);
    static Fraction Sub(const Fraction& minuend, const Fraction& subtrahend);
    static Fraction Multiple(const Fraction& f1, const Fraction& f2);
    static Fraction Divided(const Fraction& dividend, const Fraction& divisor);
    static Fraction Add(double x, double y) { return Add(Fraction(x), Fraction(y)); }
    static Fraction Sub(double x, double y) { return Sub(Fraction(x), Fraction(y)); }
    static Fraction Multiple(double x, double y) { return Multiple(Fraction(x), Fraction(y)); }
    static Fraction Divided(double x, double y) { return Divided(Fraction(x), Fraction(y)); }

    double GetFractionValue() const { return Numerator / _denominator; }
    /// "3/8".
    std::string GetFractionValueString() const;

    /// A common multiple, not always the least: the search multiplies the larger by 2, then 3, then 4 and so on, so 3
    /// and 4 give 24. Throws `FractionError` for a zero and when the search finds nothing in a bounded number of steps.
    static double CalculateLeaseCommonMultiple(double x, double y);
    static bool isEqual(const Fraction& f1, const Fraction& f2);
    static int cal_gcd(int m, int n);

private:
    double _denominator = 0;
};

} // namespace app
