#include "Host/Controls/PortableLineBreaks.h"

#include <cstdint>
#include <optional>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

// The line-breaking classes of the characters the game's texts use.
enum class Kind : unsigned char {
    Letter, // AL: letters and most symbols
    Digit, // NU
    Space, // SP
    Newline, // BK, LF, NL: a line must end after it
    CarriageReturn, // CR
    Open, // OP: ( [ { and low quotes
    Close, // CL: }
    CloseParenthesis, // CP: ) ]
    Quote, // QU: quotation marks, both ways
    Glue, // GL: no-break spaces
    WordJoiner, // WJ
    ZeroWidthSpace, // ZW
    Exclamation, // EX: ! ?
    InfixSeparator, // IS: , . : ;
    Symbol, // SY: /
    Hyphen, // HY: -
    BreakAfter, // BA: tab, soft hyphen, en dash, |, most spaces of other widths
    BreakBefore, // BB: acute accent
    BreakBoth, // B2: em dash
    Inseparable, // IN: ellipsis
    Prefix, // PR: currency signs before a number, + and the minus sign
    Postfix, // PO: % and its kin, degrees
    Nonstarter, // NS: double exclamation and its kin
    Combining, // CM: combining marks and controls
};

struct Range {
    char32_t first;
    char32_t last;
    Kind kind;
};

// By code point; what no range names is a letter.
constexpr Range Ranges[] = {
    {0x00, 0x08, Kind::Combining},
    {0x09, 0x09, Kind::BreakAfter},
    {0x0A, 0x0C, Kind::Newline},
    {0x0D, 0x0D, Kind::CarriageReturn},
    {0x0E, 0x1F, Kind::Combining},
    {' ', ' ', Kind::Space},
    {'!', '!', Kind::Exclamation},
    {'"', '"', Kind::Quote},
    {'$', '$', Kind::Prefix},
    {'%', '%', Kind::Postfix},
    {'\'', '\'', Kind::Quote},
    {'(', '(', Kind::Open},
    {')', ')', Kind::CloseParenthesis},
    {'+', '+', Kind::Prefix},
    {',', ',', Kind::InfixSeparator},
    {'-', '-', Kind::Hyphen},
    {'.', '.', Kind::InfixSeparator},
    {'/', '/', Kind::Symbol},
    {'0', '9', Kind::Digit},
    {':', ';', Kind::InfixSeparator},
    {'?', '?', Kind::Exclamation},
    {'[', '[', Kind::Open},
    {'\\', '\\', Kind::Prefix},
    {']', ']', Kind::CloseParenthesis},
    {'{', '{', Kind::Open},
    {'|', '|', Kind::BreakAfter},
    {'}', '}', Kind::Close},
    {0x7F, 0x84, Kind::Combining},
    {0x85, 0x85, Kind::Newline},
    {0x86, 0x9F, Kind::Combining},
    {0xA0, 0xA0, Kind::Glue},
    {0xA1, 0xA1, Kind::Open},
    {0xA2, 0xA2, Kind::Postfix},
    {0xA3, 0xA5, Kind::Prefix},
    {0xAB, 0xAB, Kind::Quote},
    {0xAD, 0xAD, Kind::BreakAfter},
    {0xB0, 0xB0, Kind::Postfix},
    {0xB1, 0xB1, Kind::Prefix},
    {0xB4, 0xB4, Kind::BreakBefore},
    {0xBB, 0xBB, Kind::Quote},
    {0xBF, 0xBF, Kind::Open},
    {0x0300, 0x036F, Kind::Combining},
    {0x0483, 0x0489, Kind::Combining},
    {0x2000, 0x2006, Kind::BreakAfter},
    {0x2007, 0x2007, Kind::Glue},
    {0x2008, 0x200A, Kind::BreakAfter},
    {0x200B, 0x200B, Kind::ZeroWidthSpace},
    {0x200C, 0x200F, Kind::Combining},
    {0x2010, 0x2010, Kind::BreakAfter},
    {0x2011, 0x2011, Kind::Glue},
    {0x2012, 0x2013, Kind::BreakAfter},
    {0x2014, 0x2014, Kind::BreakBoth},
    {0x2018, 0x2019, Kind::Quote},
    {0x201A, 0x201A, Kind::Open},
    {0x201B, 0x201D, Kind::Quote},
    {0x201E, 0x201E, Kind::Open},
    {0x201F, 0x201F, Kind::Quote},
    {0x2024, 0x2026, Kind::Inseparable},
    {0x2027, 0x2027, Kind::BreakAfter},
    {0x2028, 0x2029, Kind::Newline},
    {0x202A, 0x202E, Kind::Combining},
    {0x202F, 0x202F, Kind::Glue},
    {0x2030, 0x2037, Kind::Postfix},
    {0x2039, 0x203A, Kind::Quote},
    {0x203C, 0x203D, Kind::Nonstarter},
    {0x2044, 0x2044, Kind::InfixSeparator},
    {0x2045, 0x2045, Kind::Open},
    {0x2046, 0x2046, Kind::Close},
    {0x2047, 0x2049, Kind::Nonstarter},
    {0x205F, 0x205F, Kind::BreakAfter},
    {0x2060, 0x2060, Kind::WordJoiner},
    {0x2066, 0x206F, Kind::Combining},
    {0x20A0, 0x20A6, Kind::Prefix},
    {0x20A7, 0x20A7, Kind::Postfix},
    {0x20A8, 0x20B5, Kind::Prefix},
    {0x20B6, 0x20B6, Kind::Postfix},
    {0x20B7, 0x20CF, Kind::Prefix},
    {0x2103, 0x2103, Kind::Postfix},
    {0x2109, 0x2109, Kind::Postfix},
    {0x2116, 0x2116, Kind::Prefix},
    {0x2212, 0x2213, Kind::Prefix},
    {0x3000, 0x3000, Kind::BreakAfter},
    {0xFEFF, 0xFEFF, Kind::WordJoiner},
};

Kind KindOf(char32_t character)
{
    for (const Range& range : Ranges) {
        if (character < range.first) {
            break;
        }
        if (character <= range.last) {
            return range.kind;
        }
    }
    return Kind::Letter;
}

// One character of UTF-8 read as the library reads it: a byte that starts no sequence stands for
// itself, continuation bytes are taken as they come, and a sequence cut off by the end ends the
// text.
std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& position)
{
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(utf8[position + offset]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 1;
    char32_t value = lead;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
    }
    if (position + length > utf8.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6U) | (byte(i) & 0x3FU);
    }
    position += length;
    return value;
}

bool OneOf(Kind kind, std::initializer_list<Kind> kinds)
{
    for (Kind candidate : kinds) {
        if (kind == candidate) {
            return true;
        }
    }
    return false;
}

// Whether a line may end between a character of kind `before` and one of kind `after`, with or
// without spaces between them: the pair rules in their order.
bool MayBreakBetween(Kind before, bool spaced, Kind after)
{
    using enum Kind;
    if (after == ZeroWidthSpace) {
        return false;
    }
    if (before == ZeroWidthSpace) {
        return true;
    }
    if (after == WordJoiner || (before == WordJoiner && !spaced)) {
        return false;
    }
    if (!spaced && before == Glue) {
        return false;
    }
    if (after == Glue && !spaced && !OneOf(before, {BreakAfter, Hyphen})) {
        return false;
    }
    if (OneOf(after, {Close, CloseParenthesis, Exclamation, InfixSeparator, Symbol})) {
        return false;
    }
    if (before == Open) {
        return false;
    }
    if (before == Quote && after == Open) {
        return false;
    }
    if (OneOf(before, {Close, CloseParenthesis}) && after == Nonstarter) {
        return false;
    }
    if (before == BreakBoth && after == BreakBoth) {
        return false;
    }
    if (spaced) {
        return true;
    }
    if (after == Quote || before == Quote) {
        return false;
    }
    if (OneOf(after, {BreakAfter, Hyphen, Nonstarter}) || before == BreakBefore) {
        return false;
    }
    if (after == Inseparable && OneOf(before, {Letter, Digit, Inseparable})) {
        return false;
    }
    if ((before == Letter && after == Digit) || (before == Digit && after == Letter)) {
        return false;
    }
    if (OneOf(before, {Prefix, Postfix}) && after == Letter) {
        return false;
    }
    // Numbers with their signs, separators and brackets hold together.
    if (OneOf(before, {Close, CloseParenthesis, Digit}) && OneOf(after, {Postfix, Prefix})) {
        return false;
    }
    if (OneOf(before, {Postfix, Prefix}) && after == Open) {
        return false;
    }
    if (OneOf(before, {Postfix, Prefix, Hyphen, InfixSeparator, Digit, Symbol}) && after == Digit) {
        return false;
    }
    if (before == Letter && after == Letter) {
        return false;
    }
    if (before == InfixSeparator && after == Letter) {
        return false;
    }
    if ((OneOf(before, {Letter, Digit}) && after == Open)
        || (before == CloseParenthesis && OneOf(after, {Letter, Digit}))) {
        return false;
    }
    return true;
}

// The state between two characters: the kind that rules the next pair (spaces and combining
// marks do not change it) and whether spaces came since.
struct Context {
    Kind ruling;
    bool spaced = false;
    bool lineEnds = false; // after a newline, or a carriage return not followed by a line feed
    bool afterCarriageReturn = false;
};

Kind StartKind(Kind kind)
{
    switch (kind) {
    case Kind::Space:
        return Kind::WordJoiner;
    case Kind::Combining:
        return Kind::Letter;
    default:
        return kind;
    }
}

BreakAfter Next(Context& context, Kind kind)
{
    const bool mustBreak = context.lineEnds || (context.afterCarriageReturn && kind != Kind::Newline);
    const bool lineFeedAfterReturn = context.afterCarriageReturn && kind == Kind::Newline;
    context.afterCarriageReturn = false;
    if (mustBreak && !lineFeedAfterReturn) {
        context = Context {StartKind(kind), kind == Kind::Space};
        context.lineEnds = kind == Kind::Newline;
        context.afterCarriageReturn = kind == Kind::CarriageReturn;
        return BreakAfter::Mandatory;
    }
    switch (kind) {
    case Kind::Space:
        context.spaced = true;
        return BreakAfter::Never;
    case Kind::Newline:
        context.lineEnds = true;
        return BreakAfter::Never;
    case Kind::CarriageReturn:
        context.afterCarriageReturn = true;
        return BreakAfter::Never;
    case Kind::Combining:
        if (!context.spaced) {
            // A mark holds to the character before it and then counts as a letter, unless that
            // character holds to everything after it anyway.
            const bool afterZeroWidthSpace = context.ruling == Kind::ZeroWidthSpace;
            if (!OneOf(context.ruling, {Kind::Open, Kind::Quote, Kind::Glue, Kind::BreakBefore, Kind::WordJoiner})) {
                context.ruling = Kind::Letter;
            }
            return afterZeroWidthSpace ? BreakAfter::Allowed : BreakAfter::Never;
        }
        kind = Kind::Letter; // after spaces it stands alone, as a letter
        break;
    default:
        break;
    }
    const bool allowed = MayBreakBetween(context.ruling, context.spaced, kind);
    context.ruling = kind;
    context.spaced = false;
    return allowed ? BreakAfter::Allowed : BreakAfter::Never;
}

} // namespace

std::vector<BreakAfter> PortableLineBreaks(std::string_view utf8)
{
    std::vector<BreakAfter> breaks(utf8.size(), BreakAfter::Never);
    std::size_t position = 0;
    if (utf8.empty()) {
        return breaks;
    }
    std::optional<char32_t> character = NextCharacter(utf8, position);
    if (!character) {
        return breaks;
    }
    const Kind first = KindOf(*character);
    // A leading space holds to what follows it; after a newline, a space is a place to break.
    Context context {StartKind(first)};
    context.lineEnds = first == Kind::Newline;
    context.afterCarriageReturn = first == Kind::CarriageReturn;
    std::size_t lastByte = position - 1;
    while (position < utf8.size()) {
        character = NextCharacter(utf8, position);
        if (!character) {
            break;
        }
        breaks[lastByte] = Next(context, KindOf(*character));
        lastByte = position - 1;
    }
    breaks[lastByte] = BreakAfter::Mandatory;
    return breaks;
}

} // namespace Quorvane::Kestravon::Host::Controls
