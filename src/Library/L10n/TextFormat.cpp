/*
 * Expands a composite format in one pass from left to right, copying literal text and putting
 * formatted, padded arguments in place of the items. Fill cuts out an item at its braces,
 * ParseItem splits it, FormatArgument takes the standard or the custom route, and Aligned pads the
 * outcome. Numbers with fixed decimals pass through Digits, so that rounding, sign, grouping and
 * zero trimming work on decimal text. An empty optional means that a step refused its input; Fill
 * then copies the item as written and logs the first fault after the scan.
 */
#include "Library/L10n/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::L10n {
namespace {

// Also keeps the buffer in FixedDigits large enough: the largest double has 309 integer digits,
// and with the point, 99 + 20 decimals and the terminator that makes 430 of its 512 bytes.
constexpr int MaxPrecision = 99;
constexpr int MaxAlignment = 999;

// A number split into what the formats arrange: the sign and the digits on each side of the
// decimal point.
struct Digits {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Magnitude(std::int64_t value)
{
    // Negates in unsigned arithmetic, because the smallest 64-bit integer has no positive
    // counterpart: it correctly gives 9223372036854775808, where a signed negation would overflow.
    const std::uint64_t magnitude
        = value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return std::to_string(magnitude);
}

// Takes only the two floating-point kinds; std::get throws for an integer or a text, so callers
// sort those out first.
double AsDouble(const TextArgument::Value& value)
{
    if (const auto* single = std::get_if<float>(&value)) {
        return *single;
    }
    return std::get<double>(value);
}

// Rounds the decimal text "123.4567" to `decimals` places, halves away from zero.
std::string RoundHalfAway(std::string text, int decimals)
{
    const std::size_t point = text.find('.');
    // Index of the first digit to be dropped, which alone decides the rounding. The text must
    // contain a point. For "9.96" and one decimal, point is 1 and keep is 3, where the '6' rounds
    // up.
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
    const bool up = keep < text.size() && text[keep] >= '5';
    // With no decimals the point goes too, so "2.50" becomes "2" and then "3".
    text.resize(decimals == 0 ? point : keep);
    if (up) {
        // Carries the one leftwards across the point: "9.9" turns into "0.0" digit by digit, and
        // the insert after the loop makes it "10.0". That insert is reached only when every kept
        // digit was a 9.
        std::size_t i = text.size();
        while (i-- > 0) {
            if (text[i] == '.') {
                continue;
            }
            if (text[i] != '9') {
                ++text[i];
                return text;
            }
            text[i] = '0';
        }
        text.insert(text.begin(), '1');
    }
    return text;
}

// The value with exactly `decimals` digits after the point.
Digits FixedDigits(const TextArgument::Value& value, int decimals)
{
    Digits digits;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        digits.negative = *integer < 0;
        digits.integer = Magnitude(*integer);
        // An integer needs no rounding; its decimals are all zeros.
        digits.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return digits;
    }
    const double number = AsDouble(value);
    digits.negative = std::signbit(number);
    // Twenty more digits than needed make the decimal expansion exact enough to round by hand.
    char buffer[512];
    // The sign is already stored, so only the magnitude is printed. Rounding on text sends exact
    // halves away from zero, so 0.125 with two decimals gives "0.13", while 2.675, stored slightly
    // below that value, gives "2.67".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 20, std::fabs(number));
    const std::string text = RoundHalfAway(buffer, decimals);
    const std::size_t point = text.find('.');
    digits.integer = text.substr(0, point);
    if (point != std::string::npos) {
        digits.fraction = text.substr(point + 1);
    }
    return digits;
}

// Tests the digits after rounding, not the original number. Sign relies on this to drop the minus
// from -0.001 shown with two decimals, which reads "0.00".
bool IsZero(const Digits& digits)
{
    return digits.integer.find_first_not_of('0') == std::string::npos
        && digits.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Grouped(const std::string& integer)
{
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // Puts a comma wherever the count of digits still to come is a multiple of three: in
        // "1234567" before i = 1 (six left) and i = 4 (three left).
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            out += ',';
        }
        out += integer[i];
    }
    return out;
}

std::string PadLeft(std::string text, std::size_t width, char fill)
{
    // Only ever lengthens; a text already at or beyond the width is returned whole.
    if (text.size() < width) {
        text.insert(0, width - text.size(), fill);
    }
    return text;
}

std::string Sign(const Digits& digits)
{
    return digits.negative && !IsZero(digits) ? "-" : "";
}

// The shortest text that reads back as the same number in its own precision.
std::string Plain(const TextArgument::Value& value)
{
    const auto* single = std::get_if<float>(&value);
    const double number = AsDouble(value);
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, number);
        const double back = std::strtod(buffer, nullptr);
        // A float is compared after narrowing, so 0.1f matches at "0.1"; compared as a double it
        // would need far more digits. Seventeen significant digits identify any double, which is
        // why the loop may stop there.
        if (single ? static_cast<float>(back) == *single : back == number) {
            break;
        }
    }
    std::string text(buffer);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::optional<std::string> NonFinite(double number)
{
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

// Returns none for an unknown letter, for G with a precision, and for D or X on a number that is
// not an integer. In D and X the precision is a minimum digit count, in F and N the number of
// decimals.
std::optional<std::string> Standard(const TextArgument::Value& value, char letter, std::optional<int> precision)
{
    const auto* integer = std::get_if<std::int64_t>(&value);
    switch (letter) {
    case 'G':
    case 'g':
        if (precision) {
            return std::nullopt;
        }
        return integer ? std::to_string(*integer) : Plain(value);
    case 'D':
    case 'd': {
        if (!integer) {
            return std::nullopt;
        }
        // The sign stays outside the padding, so -5 in D3 is "-005".
        const std::string sign = *integer < 0 ? "-" : "";
        return sign + PadLeft(Magnitude(*integer), static_cast<std::size_t>(precision.value_or(0)), '0');
    }
    case 'X':
    case 'x': {
        if (!integer) {
            return std::nullopt;
        }
        static constexpr char upper[] = "0123456789ABCDEF";
        static constexpr char lower[] = "0123456789abcdef";
        const char* symbols = letter == 'X' ? upper : lower;
        // Negative integers show their 64-bit two's complement, so -1 gives sixteen F digits. The
        // loop tests at its end so that zero still yields one digit.
        std::uint64_t bits = static_cast<std::uint64_t>(*integer);
        std::string hex;
        do {
            hex.insert(hex.begin(), symbols[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        return PadLeft(hex, static_cast<std::size_t>(precision.value_or(0)), '0');
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        const Digits digits = FixedDigits(value, precision.value_or(2));
        const bool grouped = letter == 'N' || letter == 'n';
        std::string out = Sign(digits) + (grouped ? Grouped(digits.integer) : digits.integer);
        if (!digits.fraction.empty()) {
            out += '.' + digits.fraction;
        }
        return out;
    }
    default:
        return std::nullopt;
    }
}

// Custom patterns: digit placeholders "0" (always shown) and "#" (shown when significant), one
// "." and "," for thousands, with literal text (also quoted or after a backslash) before and
// after the number.
std::optional<std::string> Custom(const TextArgument::Value& value, std::string_view pattern)
{
    std::string prefix;
    std::string suffix;
    std::string number; // the placeholders, "." and "," in order
    // Sorts the pattern into three runs. Literals go to the prefix until the first placeholder,
    // point or comma is seen, and to the suffix afterwards.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        std::string literal;
        if (c == '0' || c == '#' || c == '.' || c == ',') {
            // The number must be one unbroken run: in "0-0" the second zero follows suffix text,
            // so the pattern is refused.
            if (!suffix.empty()) {
                return std::nullopt;
            }
            number += c;
            continue;
        }
        // Patterns with sections divided by ";" are not supported.
        if (c == ';') {
            return std::nullopt;
        }
        if (c == '\\') {
            if (++i == pattern.size()) {
                return std::nullopt;
            }
            literal = pattern[i];
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            literal = pattern.substr(i + 1, close - i - 1);
            // Leaves i on the closing quote; the loop's own increment then steps past it.
            i = close;
        } else {
            literal = c;
        }
        (number.empty() ? prefix : suffix) += literal;
    }
    if (number.find_first_of("0#") == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t point = number.find('.');
    const std::string integerPart = number.substr(0, point);
    const std::string fractionPart = point == std::string::npos ? "" : number.substr(point + 1);
    if (fractionPart.find('.') != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t firstZero = integerPart.find('0');
    std::size_t minInteger = 0;
    // From the first "0" on, a "#" counts as a required digit as well: "#,##0" needs one digit,
    // "0#" two. Without a "0", firstZero is npos and the loop does not run.
    for (std::size_t i = firstZero; i < integerPart.size(); ++i) {
        minInteger += integerPart[i] == '0' || integerPart[i] == '#';
    }
    // A comma switches grouping on only if a placeholder follows it before the point, as in
    // "#,##0"; in "0," it has no effect.
    const std::size_t lastComma = integerPart.rfind(',');
    const bool grouped
        = lastComma != std::string::npos && integerPart.find_first_of("0#", lastComma) != std::string::npos;
    int maxFraction = 0;
    int minFraction = 0;
    for (const char c : fractionPart) {
        if (c == '0' || c == '#') {
            ++maxFraction;
            if (c == '0') {
                // The last "0" sets the minimum, including any "#" before it: ".0#0#" allows four
                // decimals and requires three.
                minFraction = maxFraction;
            }
        }
    }
    // Must precede FixedDigits, whose buffer size counts on this limit.
    if (maxFraction > MaxPrecision || minInteger > MaxPrecision) {
        return std::nullopt;
    }
    Digits digits = FixedDigits(value, maxFraction);
    // Rounding came first with the maximum number of decimals; now optional zeros are trimmed.
    // With "0.0##", 1.5 goes from "500" back to "5".
    while (static_cast<int>(digits.fraction.size()) > minFraction && digits.fraction.back() == '0') {
        digits.fraction.pop_back();
    }
    // Leading zeros are removed and then only the required ones restored, so 0.5 in "#.00" shows
    // as ".50" and zero in "#" shows no digit.
    const std::size_t significant = digits.integer.find_first_not_of('0');
    std::string integer = significant == std::string::npos ? "" : digits.integer.substr(significant);
    integer = PadLeft(integer, minInteger, '0');
    // The sign goes before the prefix, so -5 in "$0" is "-$5". Grouping follows padding, so 12 in
    // "0,000" becomes "0012" and then "0,012".
    std::string out = Sign(digits) + prefix + (grouped ? Grouped(integer) : integer);
    if (!digits.fraction.empty()) {
        out += '.' + digits.fraction;
    }
    return out + suffix;
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so alignment
        // goes by code points and not by bytes.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

// The format is a view into the text given to ParseItem, so an Item must not outlive that text. A
// negative alignment means flush left.
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

// Parses "index[,alignment][:format]" (the text between the braces).
std::optional<Item> ParseItem(std::string_view text)
{
    Item item;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
    };
    const std::size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        item.index = item.index * 10 + static_cast<std::size_t>(text[i] - '0');
        // A seventh digit is refused, which keeps the index far from overflow.
        if (++i - digitsStart > 6) {
            return std::nullopt;
        }
    }
    // Spaces are skipped after the index but not before it, so "{ 0}" is malformed.
    if (i == digitsStart) {
        return std::nullopt;
    }
    skipSpaces();
    if (i < text.size() && text[i] == ',') {
        ++i;
        skipSpaces();
        const bool left = i < text.size() && text[i] == '-';
        i += left;
        const std::size_t widthStart = i;
        int width = 0;
        while (i < text.size() && IsDigit(text[i])) {
            width = width * 10 + (text[i++] - '0');
            // Checked after each digit, so width cannot overflow however long the digit run is.
            if (width > MaxAlignment) {
                return std::nullopt;
            }
        }
        if (i == widthStart) {
            return std::nullopt;
        }
        item.alignment = left ? -width : width;
        skipSpaces();
    }
    if (i < text.size()) {
        if (text[i] != ':') {
            return std::nullopt;
        }
        item.format = text.substr(i + 1);
    }
    return item;
}

std::string Aligned(std::string text, int alignment)
{
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePoints(text);
    if (length >= width) {
        return text;
    }
    const std::string padding(width - length, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

} // namespace

std::optional<std::string> TextFormat::FormatArgument(const TextArgument& argument, std::string_view format)
{
    const TextArgument::Value& value = argument.Get();
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // NaN and the infinities must be caught here: they have no decimal point or digits for the
    // later steps to work on. Integers are kept out because AsDouble would throw for them.
    if (!std::holds_alternative<std::int64_t>(value)) {
        if (auto special = NonFinite(AsDouble(value))) {
            return special;
        }
    }
    if (format.empty()) {
        return Standard(value, 'G', std::nullopt);
    }
    const char first = format.front();
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    const std::string_view rest = format.substr(1);
    // One letter with at most two digits is a standard format, so "x0" means hexadecimal and not a
    // literal x with a placeholder. "x 0" has a space after the letter and goes to Custom.
    if (letter && rest.size() <= 2 && rest.find_first_not_of("0123456789") == std::string_view::npos) {
        std::optional<int> precision;
        if (!rest.empty()) {
            precision = std::atoi(std::string(rest).c_str());
        }
        return Standard(value, first, precision);
    }
    if (letter && rest.find_first_not_of("0123456789") == std::string_view::npos) {
        return std::nullopt; // a standard format with an absurd precision
    }
    return Custom(value, format);
}

std::string TextFormat::Fill(std::string_view format, const TextArguments& arguments)
{
    std::string out;
    out.reserve(format.size() + 16);
    std::string fault;
    // Keeps the first fault only; later ones still leave their items unexpanded but do not change
    // the message.
    const auto reportFault = [&](std::string reason) {
        if (fault.empty()) {
            fault = std::move(reason);
        }
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                i += 2;
            } else {
                reportFault("unmatched '}'");
                ++i;
            }
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format inside an item cannot contain one,
        // even quoted.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            reportFault("unmatched '{'");
            out += format.substr(i);
            break;
        }
        // Keeps the braces, so that a refused item can be copied exactly as written. The position
        // moves past it at once, which lets each refusal below simply continue.
        const std::string_view whole = format.substr(i, close - i + 1);
        i = close + 1;
        const std::optional<Item> item = ParseItem(whole.substr(1, whole.size() - 2));
        if (!item) {
            reportFault("malformed item " + std::string(whole));
            out += whole;
            continue;
        }
        if (item->index >= arguments.size()) {
            reportFault("missing argument " + std::to_string(item->index));
            out += whole;
            continue;
        }
        std::optional<std::string> text = FormatArgument(arguments[item->index], item->format);
        if (!text) {
            reportFault("format not applicable " + std::string(whole));
            out += whole;
            continue;
        }
        // With -5, "{0,6:D3}" arrives here as "-005" and leaves with two spaces in front.
        out += Aligned(std::move(*text), item->alignment);
    }
    if (!fault.empty()) {
        Host::Log::Write("[TextFormat] Fill : " + fault + " in \"" + std::string(format) + "\"");
    }
    return out;
}

} // namespace Quorvane::Kestravon::Library::L10n
