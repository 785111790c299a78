// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing numbers in fields: the texts accepted, the texts refused, the text written
// for a value, and reading back what was written across the whole range of doubles.

#include "runtime/number_text.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTest>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

using kinetra::NumberFromText;
using kinetra::TextFromNumber;

namespace {

constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kMillion = 1'000'000;

// 2^1024 - 2^970, halfway between DBL_MAX and the first power of two beyond it. From here on a
// text is too large for a double.
const QByteArray kOverflowEdge =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017"
    "977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273"
    "854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704"
    "342711559699508093042880177904174497792";

// The same integer less one: still DBL_MAX.
QByteArray BelowOverflowEdge() {
    QByteArray text = kOverflowEdge;
    text.back() = '1';
    return text;
}

// 2^-1075, halfway between zero and the smallest subnormal; it reads as zero (the even side),
// anything above it as the smallest subnormal.
const QByteArray kUnderflowEdge =
    "2,"
    "47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918"
    "180817996189898282347722858865463328355177969898199387398005390939063150356595155702263922"
    "908583924491051844359318028499365361525003193704576782492193656236698636584807570015857692"
    "699037063119282795585513329278343384093519780155312465972635795746227664652728272200563740"
    "064854999770965994704540208281662262378573934507363390079677619305775067401763246736009689"
    "513405355374585166611342237666786041621596804619144672918403005300575308490487653917113865"
    "916462395249126236538818796362393732804238910186723484976682350898633885879256283027559956"
    "575244555072551893136908362547791869486679949683240497058210285131854513962138377228261454"
    "37693412532098591327667236328125";
const QByteArray kUnderflowExponent = "E-324";

// 1 + 2^-53, halfway between 1 and the next double; it reads as 1 (the even side).
const QByteArray kHalfwayAfterOne = "1,00000000000000011102230246251565404236316680908203125";

QByteArray Repeat(char c, std::size_t count) {
    return QByteArray(static_cast<qsizetype>(count), c);
}

// Below 2^-1021 a double is a whole number of units of 2^-1074 (from 2^-1021 to 2^-1020, of
// units of 2^-1073). The point halfway between m and m + 1 units of 2^-k is
// (2m + 1) x 2^-(k+1) = (2m + 1) x 5^(k+1) / 10^(k+1): a decimal with k + 1 places, ending in
// a 5, whose significant digits are those of (2m + 1) x 5^(k+1), up to 768 of them. This
// writes odd x 2^-places that way, "0,000...5", multiplying the digits of odd by 5 once per
// place.
QByteArray ExactDyadic(std::uint64_t odd, std::size_t places) {
    std::string digits = std::to_string(odd);
    for (std::size_t i = 0; i < places; ++i) {
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int product = (*it - '0') * 5 + carry;
            *it = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry != 0)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return "0," + Repeat('0', places - digits.size()) + QByteArray::fromStdString(digits);
}

// A digit far beyond the last one of an exact value: a one a thousand places later, or the last
// digit one less and a thousand nines after it.
QByteArray AHairAbove(const QByteArray& exact) {
    return exact + Repeat('0', 1000) + "1";
}
QByteArray AHairBelow(QByteArray exact) {
    exact.back() = static_cast<char>(exact.back() - 1);
    return exact + Repeat('9', 1000);
}

// m units of 2^-1074, or of 2^-1073.
double Units1074(std::uint64_t m) {
    return std::ldexp(static_cast<double>(m), -1074);
}
double Units1073(std::uint64_t m) {
    return std::ldexp(static_cast<double>(m), -1073);
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The shortest text that reads back as the value, for failure messages.
QByteArray Shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray Shortest(std::optional<double> value) {
    return value ? Shortest(*value) : "failure";
}

// The text written for a value; a null array where there is none.
QByteArray Written(double value) {
    const std::optional<std::string> text = TextFromNumber(value);
    return text ? QByteArray::fromStdString(*text) : QByteArray();
}

// Long inputs would flood the log; show their ends.
QByteArray Abridged(const QByteArray& text) {
    if (text.size() <= 80)
        return text;
    return text.left(40) + "...(" + QByteArray::number(text.size()) + " bytes)..." + text.right(30);
}

// A decimal in the C++ notation ("1.5e-3"), read exactly: with the C++ library's std::from_chars
// where it has one for doubles, else (emscripten's) with the C library's strtod; nothing when
// the value lies beyond the double range.
std::optional<double> ReadDecimal(const std::string& text) {
    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto read =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (read.ec != std::errc{})
        return std::nullopt;
#else
    value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value))
        return std::nullopt;
#endif
    return value;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The value rounded to 15 significant digits and read back, or nothing when the rounded value
// is beyond the double range (only the few doubles next to DBL_MAX).
std::optional<double> RoundedTo15(double value) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return ReadDecimal(std::string(buffer, written.ptr));
}

double FromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

double PowerOfTen(int exponent) {
    return ReadDecimal("1e" + std::to_string(exponent)).value_or(0.0);
}

// The value and its `steps` neighbours on each side, with both signs.
void AddNeighbourhood(QList<double>& values, double centre, int steps) {
    double below = centre;
    double above = centre;
    values << centre << -centre;
    for (int i = 0; i < steps; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, kInfinity);
        values << below << -below;
        if (std::isfinite(above))
            values << above << -above;
    }
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void writes_data();
    void writes();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void writesWithFewerDigits_data();
    void writesWithFewerDigits();
};

void TestNumberText::reads_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // The forms people type.
    QTest::newRow("decimal comma") << QByteArray("9,8") << 9.8;
    QTest::newRow("blanks around") << QByteArray("  12  ") << 12.0;
    QTest::newRow("leading blank") << QByteArray(" 1") << 1.0;
    QTest::newRow("trailing blank") << QByteArray("1 ") << 1.0;
    QTest::newRow("sign, comma and exponent") << QByteArray("-3,5E+2") << -350.0;
    QTest::newRow("nothing before the comma") << QByteArray(",5") << 0.5;
    QTest::newRow("nothing after the comma") << QByteArray("5,") << 5.0;
    QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
    QTest::newRow("lower-case exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("negative exponent") << QByteArray("2,5e-3") << 0.0025;
    QTest::newRow("leading and trailing zeros") << QByteArray("007,50") << 7.5;
    QTest::newRow("one tenth") << QByteArray("0,1") << 0.1;
    QTest::newRow("more digits than a double holds")
        << QByteArray("123456789012345678901234567890") << 123456789012345678901234567890.0;
    QTest::newRow("written by the program") << QByteArray("6,67E-11") << 6.67e-11;

    // Zero keeps the sign it was typed with, whatever the exponent.
    QTest::newRow("zero") << QByteArray("0") << 0.0;
    QTest::newRow("plus zero") << QByteArray("+0") << 0.0;
    QTest::newRow("minus zero") << QByteArray("-0") << -0.0;
    QTest::newRow("minus zero with exponent") << QByteArray("-0,000E+5") << -0.0;
    QTest::newRow("zero with a huge exponent") << QByteArray("0E99999999999999999999999") << 0.0;

    // The ends of the double range.
    QTest::newRow("1E308") << QByteArray("1E308") << 1e308;
    QTest::newRow("DBL_MAX") << QByteArray("1,7976931348623157E+308") << DBL_MAX;
    QTest::newRow("-DBL_MAX") << QByteArray("-1,7976931348623157E308") << -DBL_MAX;
    QTest::newRow("just below the overflow edge") << BelowOverflowEdge() << DBL_MAX;
    QTest::newRow("DBL_MIN") << QByteArray("2,2250738585072014E-308") << DBL_MIN;
    QTest::newRow("smallest subnormal") << QByteArray("4,9406564584124654E-324") << kDenormMin;
    QTest::newRow("smallest subnormal as written") << QByteArray("4,94065645841247E-324") << kDenormMin;
    QTest::newRow("above half the smallest subnormal") << QByteArray("2,5E-324") << kDenormMin;
    QTest::newRow("below half the smallest subnormal") << QByteArray("-2,4E-324") << -0.0;
    QTest::newRow("exactly half the smallest subnormal") << kUnderflowEdge + kUnderflowExponent << 0.0;
    QTest::newRow("minus exactly half the smallest subnormal")
        << "-" + kUnderflowEdge + kUnderflowExponent << -0.0;
    QTest::newRow("a hair above half the smallest subnormal")
        << kUnderflowEdge + "1" + kUnderflowExponent << kDenormMin;
    QTest::newRow("too small reads as zero") << QByteArray("1E-999") << 0.0;
    QTest::newRow("too small and negative reads as minus zero") << QByteArray("-1E-999") << -0.0;
    QTest::newRow("1E-330") << QByteArray("1E-330") << 0.0;

    // Exact rounding, decided by a digit far down the text.
    QTest::newRow("halfway after one goes to even") << kHalfwayAfterOne << 1.0;
    QTest::newRow("halfway after one, zeros after") << kHalfwayAfterOne + Repeat('0', kMillion) << 1.0;
    QTest::newRow("halfway after one, a one a million digits later")
        << kHalfwayAfterOne + Repeat('0', kMillion) + "1" << std::nextafter(1.0, 2.0);
    QTest::newRow("half the smallest subnormal, a one a million digits later")
        << kUnderflowEdge + Repeat('0', kMillion) + "1" + kUnderflowExponent << kDenormMin;

    // Halfway points with the longest mantissas (762 to 768 significant digits; see ExactDyadic),
    // where a reader that cut the digits short would decide the tie by the digits it cut off.
    // Exactly halfway goes to the even unit; a hair above goes up, a hair below goes down.
    // Texts and values checked with Python's fractions (exact rationals, rounded by hand).
    constexpr std::uint64_t k52 = std::uint64_t{1} << 52;
    constexpr std::uint64_t k53 = std::uint64_t{1} << 53;
    // (2^52 - 1 | 2^52) x 2^-1074: the largest subnormal and DBL_MIN, the even one.
    const QByteArray belowMin = ExactDyadic(2 * k52 - 1, 1075);
    QTest::newRow("halfway below DBL_MIN goes up to even") << belowMin << DBL_MIN;
    QTest::newRow("a hair above halfway below DBL_MIN") << AHairAbove(belowMin) << DBL_MIN;
    QTest::newRow("a hair below halfway below DBL_MIN") << AHairBelow(belowMin) << Units1074(k52 - 1);
    // (2^52 | 2^52 + 1) x 2^-1074: DBL_MIN, the even one, and the next double.
    const QByteArray aboveMin = ExactDyadic(2 * k52 + 1, 1075);
    QTest::newRow("halfway above DBL_MIN goes down to even") << aboveMin << DBL_MIN;
    QTest::newRow("a hair above halfway above DBL_MIN") << AHairAbove(aboveMin) << Units1074(k52 + 1);
    QTest::newRow("a hair below halfway above DBL_MIN") << AHairBelow(aboveMin) << DBL_MIN;
    // (2^53 - 1 | 2^53) x 2^-1074: the last double below 2^-1021 and 2^-1021, the even one.
    const QByteArray below1021 = ExactDyadic(2 * k53 - 1, 1075);
    QTest::newRow("halfway below 2^-1021 goes up to even") << below1021 << Units1074(k53);
    QTest::newRow("a hair above halfway below 2^-1021") << AHairAbove(below1021) << Units1074(k53);
    QTest::newRow("a hair below halfway below 2^-1021") << AHairBelow(below1021) << Units1074(k53 - 1);
    // (2^53 - 6 | 2^53 - 5) x 2^-1074: the even one below.
    const QByteArray low768 = ExactDyadic(2 * k53 - 11, 1075);
    QTest::newRow("halfway, 768 digits, goes down to even") << low768 << Units1074(k53 - 6);
    QTest::newRow("a hair above halfway, 768 digits") << AHairAbove(low768) << Units1074(k53 - 5);
    QTest::newRow("a hair below halfway, 768 digits") << AHairBelow(low768) << Units1074(k53 - 6);
    // (2^52 | 2^52 + 1) x 2^-1073: 2^-1021, the even one, and the next double.
    const QByteArray above1021 = ExactDyadic(2 * k52 + 1, 1074);
    QTest::newRow("halfway above 2^-1021 goes down to even") << above1021 << Units1073(k52);
    QTest::newRow("a hair above halfway above 2^-1021") << AHairAbove(above1021) << Units1073(k52 + 1);
    QTest::newRow("a hair below halfway above 2^-1021") << AHairBelow(above1021) << Units1073(k52);
    // (2^31 | 2^31 + 1) x 2^-1074, 762 digits: the even one below.
    constexpr std::uint64_t k31 = std::uint64_t{1} << 31;
    const QByteArray short762 = ExactDyadic(2 * k31 + 1, 1075);
    QTest::newRow("halfway, 762 digits, goes down to even") << short762 << Units1074(k31);
    QTest::newRow("a hair above halfway, 762 digits") << AHairAbove(short762) << Units1074(k31 + 1);
    QTest::newRow("a hair below halfway, 762 digits") << AHairBelow(short762) << Units1074(k31);

    // Very long texts and exponents.
    QTest::newRow("a million threes") << "0," + Repeat('3', kMillion) << 1.0 / 3.0;
    QTest::newRow("a million leading zeros in the fraction")
        << "0," + Repeat('0', kMillion) + "1E+1000001" << 1.0;
    QTest::newRow("a million trailing zeros in the integer")
        << "1" + Repeat('0', kMillion) + "E-1000000" << 1.0;
    QTest::newRow("a million blanks each side") << Repeat(' ', kMillion) + "5" + Repeat(' ', kMillion) << 5.0;
    QTest::newRow("long exponent with leading zeros") << QByteArray("1E000000000000000000005") << 1e5;
    QTest::newRow("long negative exponent") << QByteArray("1E-99999999999999999999") << 0.0;
    QTest::newRow("long negative exponent, minus") << QByteArray("-1E-99999999999999999999") << -0.0;
    // 2^64 + 5: an exponent counter that wrapped around would read 1E-5.
    QTest::newRow("negative exponent past 64 bits") << QByteArray("1E-18446744073709551621") << 0.0;
    QTest::newRow("long digits, long negative exponent")
        << "1" + Repeat('0', kMillion) + "E-99999999999999999999999" << 0.0;
}

void TestNumberText::reads() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::optional<double> value = NumberFromText(View(text));
    if (!value)
        QFAIL(("no number read from " + Abridged(text)).constData());
    QVERIFY2(SameBits(*value, expected),
             (Abridged(text) + " read " + Shortest(*value) + ", expected " + Shortest(expected)).constData());
}

void TestNumberText::refuses_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks") << QByteArray("   ");
    QTest::newRow("a million blanks") << Repeat(' ', kMillion);
    QTest::newRow("letters") << QByteArray("abc");

    // Malformed numbers.
    QTest::newRow("two commas") << QByteArray("1,2,3");
    QTest::newRow("comma alone") << QByteArray(",");
    QTest::newRow("sign and comma") << QByteArray("-,");
    QTest::newRow("comma and exponent") << QByteArray(",E5");
    QTest::newRow("plus alone") << QByteArray("+");
    QTest::newRow("minus alone") << QByteArray("-");
    QTest::newRow("two signs") << QByteArray("+-1");
    QTest::newRow("two minus signs") << QByteArray("--1");
    QTest::newRow("blank after the sign") << QByteArray("- 1");
    QTest::newRow("blank inside the digits") << QByteArray("1 000");
    QTest::newRow("blank before the comma") << QByteArray("1 ,5");
    QTest::newRow("apostrophe grouping") << QByteArray("1'000");
    QTest::newRow("underscore grouping") << QByteArray("1_000");
    QTest::newRow("trailing word") << QByteArray("1,5 x");
    QTest::newRow("long digits, then a letter") << "1" + Repeat('0', kMillion) + "x";
    QTest::newRow("embedded NUL") << QByteArray("1\0", 2);

    // Exponents.
    QTest::newRow("E without digits") << QByteArray("1E");
    QTest::newRow("E and plus") << QByteArray("1E+");
    QTest::newRow("E and minus") << QByteArray("1e-");
    QTest::newRow("E without mantissa") << QByteArray("E5");
    QTest::newRow("blank after E") << QByteArray("1E 5");
    QTest::newRow("two exponents") << QByteArray("1e5e5");
    QTest::newRow("comma in the exponent") << QByteArray("1E5,5");
    QTest::newRow("comma after the exponent") << QByteArray("1E2,");
    QTest::newRow("d as exponent mark") << QByteArray("1d5");

    // A point is never read, neither as decimal mark nor as grouping.
    QTest::newRow("point alone") << QByteArray(".");
    QTest::newRow("decimal point") << QByteArray("9.8");
    QTest::newRow("point as thousands") << QByteArray("1.000");
    QTest::newRow("comma and point") << QByteArray("1,5.");

    // Only the ASCII space is a blank, and only ASCII characters are read.
    QTest::newRow("tab before") << QByteArray("\t5");
    QTest::newRow("tab after") << QByteArray("5\t");
    QTest::newRow("newline after") << QByteArray("5\n");
    QTest::newRow("no-break space") << QByteArray("\xC2\xA0"
                                                  "5");
    QTest::newRow("full-width digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92");
    QTest::newRow("Arabic-Indic digits") << QByteArray("\xD9\xA1\xD9\xA2");
    QTest::newRow("Arabic decimal separator") << QByteArray("1\xD9\xAB"
                                                            "5");
    QTest::newRow("right-to-left mark") << QByteArray("\xE2\x80\x8F"
                                                      "5");
    QTest::newRow("minus sign character") << QByteArray("\xE2\x88\x92"
                                                        "5");

    // What other number readers accept.
    QTest::newRow("NaN") << QByteArray("NaN");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("-inf") << QByteArray("-inf");
    QTest::newRow("Infinity") << QByteArray("Infinity");
    QTest::newRow("hexadecimal") << QByteArray("0x1A");

    // Beyond the double range.
    QTest::newRow("1E999") << QByteArray("1E999");
    QTest::newRow("-1E400") << QByteArray("-1E400");
    QTest::newRow("1E309") << QByteArray("1E309");
    QTest::newRow("long exponent") << QByteArray("1E99999999999999999999");
    // 2^64 + 5: an exponent counter that wrapped around would read 1E+5.
    QTest::newRow("exponent past 64 bits") << QByteArray("1E18446744073709551621");
    QTest::newRow("a million digits") << "1" + Repeat('0', kMillion);
    QTest::newRow("exactly at the overflow edge") << kOverflowEdge;
    QTest::newRow("minus exactly at the overflow edge") << "-" + kOverflowEdge;
    QTest::newRow("a hair above the overflow edge") << kOverflowEdge + "," + Repeat('0', kMillion) + "1";
    // The text written for DBL_MAX is rounded up past the edge.
    QTest::newRow("DBL_MAX as written") << QByteArray("1,79769313486232E+308");
}

void TestNumberText::refuses() {
    QFETCH(QByteArray, text);

    const std::optional<double> value = NumberFromText(View(text));
    QVERIFY2(!value.has_value(), (Abridged(text) + " read " + Shortest(value)).constData());
}

void TestNumberText::writes_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    // Fixed notation.
    QTest::newRow("product") << 3 * 9.8 << QByteArray("29,4");
    QTest::newRow("one third") << 1.0 / 3 << QByteArray("0,333333333333333");
    QTest::newRow("difference of kelvins") << 273.15 - 273 << QByteArray("0,149999999999977");
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << QByteArray("0,3");
    QTest::newRow("one") << 1.0 << QByteArray("1");
    QTest::newRow("minus one") << -1.0 << QByteArray("-1");
    QTest::newRow("hundred") << 100.0 << QByteArray("100");
    QTest::newRow("negative fraction") << -2.5 << QByteArray("-2,5");
    QTest::newRow("below one") << 0.5 << QByteArray("0,5");
    QTest::newRow("integer and fraction") << 123456.789 << QByteArray("123456,789");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("minus zero") << -0.0 << QByteArray("0");

    // The edges of fixed notation.
    QTest::newRow("1E-04") << 0.0001 << QByteArray("0,0001");
    QTest::newRow("-1E-04") << -0.0001 << QByteArray("-0,0001");
    QTest::newRow("rounds up to 1E-04") << 0.000099999999999999995 << QByteArray("0,0001");
    QTest::newRow("small fixed") << 0.00012345 << QByteArray("0,00012345");
    QTest::newRow("1E-05") << 0.00001 << QByteArray("1E-05");
    QTest::newRow("below 1E-04") << 0.000015 << QByteArray("1,5E-05");
    QTest::newRow("fifteen-digit integer") << 123456789012345.0 << QByteArray("123456789012345");
    QTest::newRow("largest fifteen nines") << 999999999999999.0 << QByteArray("999999999999999");
    QTest::newRow("1E+14") << 1e14 << QByteArray("100000000000000");
    QTest::newRow("rounds up to 1E+14") << 99999999999999.99 << QByteArray("100000000000000");
    QTest::newRow("sixteen-digit integer") << 1234567890123456.0 << QByteArray("1,23456789012346E+15");
    QTest::newRow("rounds up to 1E+15") << 999999999999999.5 << QByteArray("1E+15");
    QTest::newRow("1E+15") << 1e15 << QByteArray("1E+15");

    // Exponent notation.
    QTest::newRow("gravitational constant") << 6.67e-11 << QByteArray("6,67E-11");
    QTest::newRow("2345E+12") << 2345e12 << QByteArray("2,345E+15");
    QTest::newRow("1E+21") << 1e21 << QByteArray("1E+21");
    QTest::newRow("1E+100") << 1e100 << QByteArray("1E+100");
    QTest::newRow("1E+300") << 1e300 << QByteArray("1E+300");
    QTest::newRow("-1E-300") << -1e-300 << QByteArray("-1E-300");

    // The top of the range. DBL_MAX and the three doubles below it round to 1,79769313486232E+308,
    // beyond the range: they have no text, as an overflow has none. The fourth below,
    // 0x1.ffffffffffffbp+1023, is the largest value with a text.
    QTest::newRow("DBL_MAX") << DBL_MAX << QByteArray();
    QTest::newRow("-DBL_MAX") << -DBL_MAX << QByteArray();
    QTest::newRow("one below DBL_MAX") << 0x1.ffffffffffffep+1023 << QByteArray();
    QTest::newRow("three below DBL_MAX") << 0x1.ffffffffffffcp+1023 << QByteArray();
    QTest::newRow("-(three below DBL_MAX)") << -0x1.ffffffffffffcp+1023 << QByteArray();
    QTest::newRow("largest with a text") << 0x1.ffffffffffffbp+1023 << QByteArray("1,79769313486231E+308");
    QTest::newRow("-(largest with a text)")
        << -0x1.ffffffffffffbp+1023 << QByteArray("-1,79769313486231E+308");
    QTest::newRow("one below that") << 0x1.ffffffffffffap+1023 << QByteArray("1,79769313486231E+308");
    QTest::newRow("1E+308") << 1e308 << QByteArray("1E+308");

    // The bottom: the smallest normal double and its neighbours, the smallest subnormals.
    QTest::newRow("DBL_MIN") << DBL_MIN << QByteArray("2,2250738585072E-308");
    QTest::newRow("one below DBL_MIN") << 0x0.fffffffffffffp-1022 << QByteArray("2,2250738585072E-308");
    QTest::newRow("one above DBL_MIN") << 0x1.0000000000001p-1022 << QByteArray("2,2250738585072E-308");
    QTest::newRow("-DBL_MIN") << -DBL_MIN << QByteArray("-2,2250738585072E-308");
    QTest::newRow("smallest subnormal") << kDenormMin << QByteArray("4,94065645841247E-324");
    QTest::newRow("-(smallest subnormal)") << -kDenormMin << QByteArray("-4,94065645841247E-324");
    QTest::newRow("twice the smallest subnormal") << 2 * kDenormMin << QByteArray("9,88131291682493E-324");
    QTest::newRow("three times the smallest subnormal")
        << 3 * kDenormMin << QByteArray("1,48219693752374E-323");

    // Not a number to write: no text; the callers abandon the computation.
    QTest::newRow("infinity") << kInfinity << QByteArray();
    QTest::newRow("minus infinity") << -kInfinity << QByteArray();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QByteArray();
}

void TestNumberText::writes() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);

    QCOMPARE(Written(value), text);
}

// A text too wide for its field, with fewer significant digits: the 15-digit text rounded
// half away from zero, as by hand, its exponent kept.
void TestNumberText::writesWithFewerDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("Earth and Moon") << 1.98483795166016e20 << 7 << QByteArray("1,984838E+20");
    QTest::newRow("Earth and Moon, two digits") << 1.98483795166016e20 << 2 << QByteArray("2E+20");
    QTest::newRow("100 km/h in m/s") << 100 / 3.6 << 6 << QByteArray("27,7778");
    QTest::newRow("rounded down") << 100 / 3.6 << 3 << QByteArray("27,8");
    QTest::newRow("one digit") << 100 / 3.6 << 1 << QByteArray("3E+01");
    QTest::newRow("half away from zero") << 2.675 << 3 << QByteArray("2,68");
    QTest::newRow("negative half") << -2.5 << 1 << QByteArray("-3");
    QTest::newRow("carried into a new digit") << 9.99999 << 3 << QByteArray("10");
    QTest::newRow("carried past the digits kept") << 999.95 << 3 << QByteArray("1E+03");
    QTest::newRow("integer longer than the digits") << 123456789012345.0 << 4 << QByteArray("1,235E+14");
    QTest::newRow("trailing zeros dropped") << 1.20004 << 4 << QByteArray("1,2");
    QTest::newRow("difference of kelvins") << 273.15 - 273 << 2 << QByteArray("0,15");
    QTest::newRow("small fixed") << -0.000123456 << 2 << QByteArray("-0,00012");
    QTest::newRow("small exponent") << 6.67e-11 << 2 << QByteArray("6,7E-11");
    QTest::newRow("fifteen digits as always") << 1.0 / 3 << 15 << QByteArray("0,333333333333333");
    QTest::newRow("more digits than the text has") << 29.4 << 15 << QByteArray("29,4");
    QTest::newRow("zero") << 0.0 << 3 << QByteArray("0");
    QTest::newRow("infinity") << kInfinity << 3 << QByteArray();
}

void TestNumberText::writesWithFewerDigits() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(TextFromNumber(value, digits)), text);
}

void TestNumberText::readsBackWhatItWrites_data() {
    QTest::addColumn<QList<double>>("values");

    std::mt19937_64 random(0x4B696E65747261);

    QList<double> bitPatterns;
    while (bitPatterns.size() < 100'000) {
        const double value = FromBits(random());
        if (std::isfinite(value))
            bitPatterns << value;
    }
    QTest::newRow("random bit patterns") << bitPatterns;

    // Magnitudes from about 1E-18 to 1E+18, where most fixed notation happens.
    QList<double> ordinary;
    std::uniform_int_distribution<int> binaryExponent(-60, 60);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    for (int i = 0; i < 50'000; ++i)
        ordinary << (i % 2 ? -1 : 1) * std::ldexp(mantissa(random), binaryExponent(random));
    QTest::newRow("ordinary magnitudes") << ordinary;

    // A random fifteen-digit decimal, then a digit 5 or a run of nines: values next to the point
    // where the fifteenth digit rounds one way or the other.
    QList<double> nearTies;
    std::uniform_int_distribution<std::uint64_t> fifteenDigits(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> decimalExponent(-300, 300);
    for (int i = 0; i < 50'000; ++i) {
        const std::string text = std::to_string(fifteenDigits(random)) + (i % 2 ? "5" : "99") + "e" +
                                 std::to_string(decimalExponent(random));
        nearTies << ReadDecimal(text).value_or(0.0);
    }
    QTest::newRow("next to fifteenth-digit ties") << nearTies;

    QList<double> powersOfTen;
    for (int exponent = -323; exponent <= 308; ++exponent)
        AddNeighbourhood(powersOfTen, PowerOfTen(exponent), 2);
    QTest::newRow("powers of ten") << powersOfTen;

    // Where fixed notation gives way to exponent notation, on either side and after rounding.
    QList<double> notationEdges;
    for (const double edge : {1e-5, 0.0000099999999999999995, 0.000099999999999999995, 1e-4, 1e14,
                              99999999999999.99, 999999999999999.4, 999999999999999.5, 1e15})
        AddNeighbourhood(notationEdges, edge, 8);
    QTest::newRow("edges of fixed notation") << notationEdges;

    QList<double> subnormals;
    for (int i = 1; i <= 2'000; ++i)
        subnormals << i * kDenormMin << -i * kDenormMin;
    std::uniform_int_distribution<std::uint64_t> subnormalBits(1, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < 10'000; ++i)
        subnormals << FromBits(subnormalBits(random));
    AddNeighbourhood(subnormals, DBL_MIN, 8);
    QTest::newRow("subnormals and DBL_MIN") << subnormals;

    // Around DBL_MAX the rounded value lies beyond the range: there is no text, and reading the
    // rounded value fails too.
    QList<double> extremes{0.0, -0.0, 1.0, -1.0};
    AddNeighbourhood(extremes, DBL_MAX, 8);
    QTest::newRow("extremes") << extremes;
}

void TestNumberText::readsBackWhatItWrites() {
    QFETCH(QList<double>, values);

    for (const double value : values) {
        const std::optional<double> expected = RoundedTo15(value);
        const std::optional<std::string> written = TextFromNumber(value);
        if (!written) {
            QVERIFY2(!expected,
                     (Shortest(value) + " has no text, but rounds to " + Shortest(expected)).constData());
            continue;
        }
        const std::string& text = *written;
        const std::optional<double> read = NumberFromText(text);
        // Compared as numbers: minus zero is written "0" and reads back as zero.
        const bool same = read.has_value() == expected.has_value() && (!read || *read == *expected);
        QVERIFY2(same, (Shortest(value) + " wrote " + QByteArray::fromStdString(text) + ", read " +
                        Shortest(read) + ", expected " + Shortest(expected))
                           .constData());

        // A normal double holds fifteen digits, so writing the value read gives the same text.
        if (read && std::fabs(*read) >= DBL_MIN) {
            const QByteArray again = Written(*read);
            QVERIFY2(again == QByteArray::fromStdString(text),
                     (QByteArray::fromStdString(text) + " read and written again as " + again).constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
