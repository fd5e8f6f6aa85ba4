// Numbers as entry boxes show and take them, and the rounding and division
// rules every layer computes with.
//
// Text:
//  - formatDecimal writes the general form: the value rounded to 15
//    significant digits, trailing zeros dropped, the separator only when a
//    fraction remains. With E the decimal exponent of the rounded value
//    (value = d.ddd × 10^E), the form is fixed-point for -5 < E < 15 and
//    exponent form otherwise: "1E-5", "2,5E-7", "1E15", "1,23456789012346E20"
//    (no plus sign, no leading zeros in the exponent). So 0.0001 is "0.0001"
//    but 0.00001 is "1E-5". Zero (also -0) is "0"; infinities and NaN give
//    "INF", "-INF" and "NAN".
//  - parseDecimal takes optional spaces, an optional sign, digits with at most
//    one decimal separator (at least one digit in all), an optional exponent
//    (E or e, optional sign, digits) and optional spaces. Anything else, or a
//    value beyond the range of double, raises ConversionError; a value too
//    small for a double reads as 0.
//  - parseInteger takes optional leading spaces, an optional sign and decimal
//    digits, in the range of a 32-bit int.
//  - Both use one process-wide decimal separator (decimalSeparator()), taken
//    from the user's locale on first use and changeable with
//    setDecimalSeparator. Nothing here reads or changes the C library's global
//    locale, so printf and friends keep theirs.
#pragma once

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace velund {

// Text that is not a number. The message quotes the text:
// "'abc' is not a valid floating point value", "'x' is not a valid integer value".
// text() is the refused text and integer() whether an integer was wanted, so
// that a window can say it in its user's words.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    ConversionError(const std::string& message, std::string text, bool integer)
        : std::runtime_error(message), text_(std::move(text)), integer_(integer) {}

    const std::string& text() const { return text_; }
    bool integer() const { return integer_; }

  private:
    std::string text_;
    bool integer_ = false;
};

// The separator formatDecimal writes and parseDecimal expects.
char decimalSeparator();
// Throws std::invalid_argument for a character that would make numbers
// ambiguous: a digit, a sign, 'E', 'e', a space or '\0'.
void setDecimalSeparator(char separator);

// The decimal separator of a locale name as found in LANG ("ru_RU.UTF-8",
// "de_DE@euro", "C"). An installed locale answers for itself; otherwise the
// language part decides (a comma for Russian, German, French and most other
// European languages, a point for the rest and for "C" and "POSIX").
char decimalSeparatorOfLocale(std::string_view localeName);
// The user's numeric locale: LC_ALL, else LC_NUMERIC, else LANG, else "C".
char systemDecimalSeparator();

std::string formatDecimal(double value);
double parseDecimal(std::string_view text);  // throws ConversionError
int parseInteger(std::string_view text);     // throws ConversionError
// The same, with no value for text that is not an integer (a box being typed
// into, a box left empty), without the cost of an exception.
std::optional<int> integerIn(std::string_view text);

// Nearest integer, halves to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2.
// NaN gives 0; values beyond the range of long long give its nearest end.
constexpr long long roundHalfEven(double x) {
    if (x != x) return 0;
    if (x >= 9223372036854775808.0) return LLONG_MAX;  // 2^63
    if (x < -9223372036854775808.0) return LLONG_MIN;
    const long long whole = static_cast<long long>(x);       // toward zero, exact here
    const double fraction = x - static_cast<double>(whole);  // exact
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) return whole + 1;
    if (fraction < -0.5 || (fraction == -0.5 && whole % 2 != 0)) return whole - 1;
    return whole;
}

// Integer division truncating toward zero: divTrunc(-7, 2) == -3. Named apart
// from the C library's div. Throws std::domain_error for a zero divisor and
// std::overflow_error for LLONG_MIN / -1.
constexpr long long divTrunc(long long a, long long b) {
    if (b == 0) throw std::domain_error("Division by zero");
    if (b == -1 && a == LLONG_MIN) throw std::overflow_error("Integer overflow");
    return a / b;
}

}  // namespace velund
