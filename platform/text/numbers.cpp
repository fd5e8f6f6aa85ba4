/*
 * Converts between numbers and entry-box text using one process-wide decimal separator. The
 * separator is kept in an atomic char, seeded from the environment's locale on first read and
 * replaceable at any time. formatDecimal lets to_chars do the rounding and then lays out the
 * digits again. parseDecimal checks the grammar itself and rewrites the text into the form that
 * from_chars reads. Locales are queried through newlocale and never set.
 */
#include "platform/text/numbers.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <system_error>

#include "platform/system/ascii.h"
#include "platform/system/message_text.h"

namespace velund {

namespace {

std::atomic<char>& separatorSetting() {
    // Seeded once, on the first call; relaxed order is enough because the char is read on its own.
    static std::atomic<char> separator{systemDecimalSeparator()};
    return separator;
}

// Languages whose usual decimal separator is a comma.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl",
    "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
};

// The locale's own radix character, when the locale is installed and its
// separator is one byte.
int installedSeparator(const std::string& name) {
    // Returns -1 when the locale is not installed or its radix is empty or longer than one byte.
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return -1;
    const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
    const int result = radix && radix[0] != '\0' && radix[1] == '\0' ? radix[0] : -1;
    ::freelocale(loc);
    return result;
}

// [[noreturn]] lets the parsers call these mid-branch; the last argument tells an integer request
// (true) from a float one.
[[noreturn]] void notFloat(std::string_view text) {
    throw ConversionError("'" + quoteForMessage(text) + "' is not a valid floating point value",
                          std::string(text), false);
}
[[noreturn]] void notInteger(std::string_view text) {
    throw ConversionError("'" + quoteForMessage(text) + "' is not a valid integer value",
                          std::string(text), true);
}

}  // namespace

char decimalSeparator() {
    return separatorSetting().load(std::memory_order_relaxed);
}

void setDecimalSeparator(char separator) {
    // strchr also finds the terminating null, so '\0' is refused as well.
    if (isAsciiDigit(separator) || std::strchr("+-Ee ", separator) != nullptr) {
        throw std::invalid_argument("Unusable decimal separator");
    }
    separatorSetting().store(separator, std::memory_order_relaxed);
}

char decimalSeparatorOfLocale(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX") return '.';
    const int own = installedSeparator(std::string(localeName));
    if (own > 0) return static_cast<char>(own);
    // "de_DE@euro" gives "de" and a comma; an uninstalled "C.UTF-8" gives "C" and a point.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@"));
    return std::ranges::find(kCommaLanguages, language) != std::end(kCommaLanguages) ? ',' : '.';
}

char systemDecimalSeparator() {
    // The first variable that is set and non-empty decides, even if it names an uninstalled
    // locale.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return decimalSeparatorOfLocale(value);
    }
    return '.';
}

std::string formatDecimal(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    // d.dddddddddddddde±x: the value rounded to 15 significant digits.
    char buffer[40];
    // to_chars rounds to 15 significant digits, so 9.999999999999999 becomes 1.00000000000000e+01
    // and the exponent read below is that of the rounded value.
    const auto done =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view text(buffer, done.ptr - buffer);
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (isAsciiDigit(c)) digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const char separator = decimalSeparator();
    std::string out = negative ? "-" : "";
    // Example: 0.00001 gives "1" and -5, hence "1E-5"; 123.5 gives "1235" and 2, so whole is 3 and
    // the result is "123.5" with the current separator; 1500 gives "15" and 3, padded to "1500".
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += separator;
            out.append(digits, whole);
        }
    } else {
        // Example: 0.0025 gives "25" and -3, so two zeros follow the separator.
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

double parseDecimal(std::string_view text) {
    const char separator = decimalSeparator();
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);

    // Checks the form and rewrites it for from_chars: a point as separator,
    // no plus sign. Meanwhile finds the decimal exponent of the first
    // non-zero digit, to tell overflow from underflow.
    std::string plain;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') plain += '-';
        ++i;
    }
    long long leading = 0;  // decimal exponent of the first non-zero digit
    bool nonZero = false;
    int digitCount = 0;
    // Example: "123" leaves leading at 2; "0.005" sets it in the fraction loop to -3.
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digitCount) {
        plain += s[i];
        if (nonZero) {
            ++leading;
        } else if (s[i] != '0') {
            nonZero = true;
        }
    }
    // Only the current separator is taken: with a comma, "1.5" stops at the point and fails the
    // end check.
    if (i < s.size() && s[i] == separator) {
        plain += '.';
        ++i;
        for (long long place = -1; i < s.size() && isAsciiDigit(s[i]); ++i, ++digitCount, --place) {
            plain += s[i];
            if (!nonZero && s[i] != '0') {
                nonZero = true;
                leading = place;
            }
        }
    }
    if (digitCount == 0) notFloat(text);
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            plain += s[i];
            ++i;
        }
        if (i == s.size() || !isAsciiDigit(s[i])) notFloat(text);
        for (; i < s.size() && isAsciiDigit(s[i]); ++i) {
            plain += s[i];
            // Clamping at 10^9 keeps the long long from overflowing on a long exponent.
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000'000LL);
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != s.size()) notFloat(text);

    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // "1e309" gives leading + exponent = 309 and is refused as too large; "1e-400" gives -400 and
    // reads as zero with the text's sign.
    if (result.ec == std::errc::result_out_of_range) {
        if (nonZero && leading + exponent > 0) notFloat(text);
        return plain[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) notFloat(text);
    return value;
}

std::optional<int> integerIn(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // This cap stops overflow on long input yet lets "-2147483648" become INT_MIN;
        // "+2147483648" fails the range check below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int parseInteger(std::string_view text) {
    const std::optional<int> value = integerIn(text);
    if (!value) notInteger(text);
    return *value;
}

}  // namespace velund
