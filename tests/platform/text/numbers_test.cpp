/*
 * Checks the decimal number layer. formatDecimal writes at most 15 significant digits and switches
 * to an E exponent for small or large magnitudes. parseDecimal and parseInteger accept only strict
 * forms and throw ConversionError quoting the text. The decimal separator is process-wide,
 * settable, and derived from locale names and from LC_ALL, LC_NUMERIC and LANG. Half-to-even
 * rounding and truncating division are covered too.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace velund {
namespace {

// Runs a test under a chosen separator and puts the process-wide one back.
class Numbers : public ::testing::Test {
  protected:
    // The separator is saved before each test and restored in TearDown, so a test's setting cannot
    // change how later tests parse.
    void SetUp() override { saved_ = decimalSeparator(); }
    void TearDown() override { setDecimalSeparator(saved_); }

  private:
    char saved_ = '.';
};

// Turns every point into a comma, so one table of texts serves both separators.
std::string withComma(std::string text) {
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

TEST_F(Numbers, FormatsTheGeneralForm) {
    struct Case {
        double value;
        const char* text;  // with a point
    };
    // Values are rounded to 15 significant digits and trailing zeros are dropped, so 0.1 + 0.2
    // prints 0.3. Magnitudes from 1E15 up and below 1E-4 use an E exponent without a plus sign or
    // leading zeros. Negative zero prints 0.
    const Case cases[] = {
        {13.333333333333334, "13.3333333333333"},
        {0.30000000000000004, "0.3"},
        {0.1 + 0.2, "0.3"},
        {3, "3"},
        {0.2, "0.2"},
        {-0.5, "-0.5"},
        {2.5, "2.5"},
        {100, "100"},
        {-1200, "-1200"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1, "0.1"},
        {1.005, "1.005"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {0.000099999, "9.9999E-5"},
        {-2.5e-7, "-2.5E-7"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E15"},  // rounds up to 16 digits
        {1e15, "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {1e20, "1E20"},
        {12345678.9, "12345678.9"},
        {0.1234567890123456789, "0.123456789012346"},
        {DBL_MAX, "1.79769313486232E308"},
        {DBL_MIN, "2.2250738585072E-308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    setDecimalSeparator('.');
    for (const Case& c : cases)
        EXPECT_EQ(formatDecimal(c.value), c.text) << c.value;
    // With a comma the texts must differ from the point cases only in the separator.
    setDecimalSeparator(',');
    for (const Case& c : cases)
        EXPECT_EQ(formatDecimal(c.value), withComma(c.text)) << c.value;
}

TEST_F(Numbers, ParsesStrictly) {
    struct Case {
        const char* text;             // with a point
        std::optional<double> value;  // nullopt: a conversion error
    };
    // Spaces around the number are allowed but tabs and newlines are not. An exponent needs
    // digits. Hex, inf and nan are refused. Underflow gives zero, while overflow such as 1E400 is
    // an error.
    const Case cases[] = {
        {"1.5", 1.5},
        {"-3.25", -3.25},
        {"+4", 4},
        {"  2  ", 2},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        {"13.3333333333333", 13.3333333333333},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"1.5e+2", 150},
        {"-0", -0.0},
        {"1E-400", 0.0},
        {"0e99999999999999999999", 0.0},
        {"1.7976931348623157E308", DBL_MAX},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1..5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1e5.5", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1E400", std::nullopt},
        {"\t1", std::nullopt},
        {"1\n", std::nullopt},
        {"5%", std::nullopt},
    };
    for (char separator : {'.', ','}) {
        setDecimalSeparator(separator);
        for (const Case& c : cases) {
            const std::string text = separator == ',' ? withComma(c.text) : c.text;
            if (c.value) {
                EXPECT_EQ(parseDecimal(text), *c.value) << text;
                // signbit is checked too, because EXPECT_EQ treats -0.0 and 0.0 as equal, yet "-0"
                // must keep its sign.
                EXPECT_EQ(std::signbit(parseDecimal(text)), std::signbit(*c.value)) << text;
            } else {
                EXPECT_THROW(parseDecimal(text), ConversionError) << text;
            }
        }
    }
}

TEST_F(Numbers, TheOtherSeparatorIsAnError) {
    setDecimalSeparator(',');
    EXPECT_EQ(parseDecimal("1,5"), 1.5);
    // Only the current separator is accepted; with a comma, a point is refused.
    EXPECT_THROW(parseDecimal("1.5"), ConversionError);
    EXPECT_EQ(formatDecimal(13.333333333333334), "13,3333333333333");
    EXPECT_EQ(formatDecimal(0.30000000000000004), "0,3");
    setDecimalSeparator('.');
    EXPECT_THROW(parseDecimal("1,5"), ConversionError);
    // A comma is not read as a thousands separator either.
    EXPECT_THROW(parseDecimal("1,000"), ConversionError);
}

TEST_F(Numbers, ErrorMessagesQuoteTheText) {
    struct Case {
        std::function<void()> parse;
        const char* message;
    };
    // The message quotes the text exactly, spaces kept, and names the expected kind, floating
    // point or integer.
    const Case cases[] = {
        {[] { parseDecimal("abc"); }, "'abc' is not a valid floating point value"},
        {[] { parseDecimal(""); }, "'' is not a valid floating point value"},
        {[] { parseDecimal(" 1.5x "); }, "' 1.5x ' is not a valid floating point value"},
        {[] { parseInteger("x"); }, "'x' is not a valid integer value"},
        {[] { parseInteger("2147483648"); }, "'2147483648' is not a valid integer value"},
    };
    setDecimalSeparator('.');
    for (const Case& c : cases) {
        try {
            c.parse();
            // This line runs only when the call threw nothing.
            ADD_FAILURE() << c.message;
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(Numbers, FormattedTextParsesBackToTheSameText) {
    std::mt19937_64 rng(7);
    for (char separator : {'.', ','}) {
        setDecimalSeparator(separator);
        for (int i = 0; i < 2000; ++i) {
            double value;
            // Random bit patterns reach every exponent, including subnormals; infinities and NaN
            // are redrawn because they do not parse.
            do {
                const std::uint64_t bits = rng();
                std::memcpy(&value, &bits, sizeof value);
            } while (!std::isfinite(value));
            const std::string text = formatDecimal(value);
            const double back = parseDecimal(text);
            // Formatting the parsed text again must give the same text, so the 15-digit form
            // survives a second format and parse.
            ASSERT_EQ(formatDecimal(back), text) << value;
            // Within half a unit of the 15th digit, plus the parse's own rounding.
            ASSERT_LE(std::abs(back - value), std::abs(value) * 5.2e-15 + DBL_TRUE_MIN) << value;
        }
    }
}

TEST(NumbersInteger, ParsesInt32) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A sign and leading spaces are allowed, but not a trailing space, a point or an exponent.
    // Values outside the 32-bit int range throw instead of wrapping.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"  12", 12},
        {"0", 0},
        {"-0", 0},
        {"000123", 123},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"abc", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        if (c.value) {
            EXPECT_EQ(parseInteger(c.text), *c.value) << c.text;
        } else {
            EXPECT_THROW(parseInteger(c.text), ConversionError) << c.text;
        }
        // The same answer without an exception.
        EXPECT_EQ(integerIn(c.text), c.value) << c.text;
    }
}

TEST(NumbersSeparator, FromTheLocaleName) {
    struct Case {
        const char* locale;
        char separator;
    };
    // Codeset and modifier suffixes do not change the answer: ru_RU.UTF-8, ru_RU.CP1251, ru_RU and
    // ru all give a comma. An empty or unknown name gives a point.
    const Case cases[] = {
        {"ru_RU.UTF-8", ','}, {"ru_RU.CP1251", ','},
        {"ru_RU", ','},       {"ru", ','},
        {"uk_UA.UTF-8", ','}, {"de_DE@euro", ','},
        {"fr_FR.UTF-8", ','}, {"en_US.UTF-8", '.'},
        {"en_GB", '.'},       {"ja_JP.UTF-8", '.'},
        {"C", '.'},           {"C.UTF-8", '.'},
        {"POSIX", '.'},       {"", '.'},
        {"xx_YY", '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalSeparatorOfLocale(c.locale), c.separator) << c.locale;
    }
}

// Sets environment variables for one test and restores them after.
class ScopedEnv {
  public:
    // A null value unsets the variable for the test, which differs from setting it to an empty
    // value.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(NumbersSeparator, FromTheEnvironmentInPrecedenceOrder) {
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        char separator;
    };
    // LC_ALL beats LC_NUMERIC, which beats LANG, and an empty value counts as unset, so the fourth
    // case falls through to LANG.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", '.'},
        {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
        {"", "", "de_DE.UTF-8", ','},
        {nullptr, nullptr, nullptr, '.'},
    };
    for (const Case& c : cases) {
        // The three guards are destroyed at the end of each iteration, so one case's variables
        // never reach the next.
        ScopedEnv all("LC_ALL", c.lcAll), numeric("LC_NUMERIC", c.lcNumeric), lang("LANG", c.lang);
        EXPECT_EQ(systemDecimalSeparator(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(Numbers, SeparatorSetting) {
    setDecimalSeparator(',');
    EXPECT_EQ(decimalSeparator(), ',');
    setDecimalSeparator('.');
    EXPECT_EQ(decimalSeparator(), '.');
    // Characters that also occur in a number's text, plus space and NUL, throw invalid_argument
    // and leave the separator as it was.
    for (char bad : {'0', '9', '+', '-', 'e', 'E', ' ', '\0'}) {
        EXPECT_THROW(setDecimalSeparator(bad), std::invalid_argument) << int(bad);
    }
    EXPECT_EQ(decimalSeparator(), '.');
}

TEST(NumbersRounding, HalfToEven) {
    struct Case {
        double x;
        long long rounded;
    };
    // Exact halves go to the even neighbour, and values a hair away from a half round normally.
    // Out-of-range values and infinity saturate at LLONG_MAX or LLONG_MIN, and NaN gives 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {0.49999999999999994, 0},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {-2.5000000000000004, -3},
        {0.0, 0},
        {7.0, 7},
        {-7.2, -7},
        {-7.8, -8},
        {4503599627370495.5, 4503599627370496},  // 2^52 - 0.5
        {4503599627370497.0, 4503599627370497},
        {1e18, 1000000000000000000},
        {9223372036854774784.0, 9223372036854774784},  // largest double below 2^63
        {9223372036854775808.0, LLONG_MAX},
        {1e300, LLONG_MAX},
        {-9223372036854775808.0, LLONG_MIN},
        {-1e300, LLONG_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), LLONG_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
    // roundHalfEven is constexpr, so the same answers hold at compile time.
    static_assert(roundHalfEven(2.5) == 2 && roundHalfEven(3.5) == 4);
}

TEST(NumbersRounding, DivisionTruncatesTowardZero) {
    struct Case {
        long long a, b, q;
    };
    // The quotient truncates toward zero, so -7 div 2 is -3, not the floor -4.
    const Case cases[] = {
        {7, 2, 3},
        {-7, 2, -3},
        {7, -2, -3},
        {-7, -2, 3},
        {6, 3, 2},
        {0, 5, 0},
        {1, 2, 0},
        {-1, 2, 0},
        {LLONG_MIN, 1, LLONG_MIN},
        {LLONG_MAX, -1, -LLONG_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(divTrunc(c.a, c.b), c.q) << c.a << " div " << c.b;
    static_assert(divTrunc(-7, 2) == -3);
    // A zero divisor throws domain_error, and LLONG_MIN div -1, whose result does not fit, throws
    // overflow_error.
    EXPECT_THROW(divTrunc(1, 0), std::domain_error);
    EXPECT_THROW(divTrunc(LLONG_MIN, -1), std::overflow_error);
}

}  // namespace
}  // namespace velund
