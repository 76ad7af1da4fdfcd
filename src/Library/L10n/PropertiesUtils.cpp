#include "Library/L10n/PropertiesUtils.h"

#include <istream>
#include <iterator>
#include <utility>

#include "Library/L10n/Utf16.h"

namespace Quorvane::Kestravon::Library::L10n {
namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}
bool IsLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

// Splits the text into logical lines: comments and blank lines dropped, continued lines joined
// (the joining backslash removed, the next line's leading whitespace skipped). Every other
// backslash stays in the line for the escape pass.
class LineReader {
public:
    explicit LineReader(std::u16string_view text)
        : text_(text)
    {
        if (!text_.empty() && text_.front() == u'\uFEFF') {
            position_ = 1;
        }
    }

    // The next logical line, or false at the end of the text. endedByText tells whether the
    // line was cut by the end of the text rather than by a line end.
    bool Next(std::u16string& line, bool& endedByText)
    {
        line.clear();
        bool skipBlanks = true;
        bool continuing = false;
        bool freshLine = true;
        bool comment = false;
        bool precedingBackslash = false;
        bool skipLineFeed = false;
        while (position_ < text_.size()) {
            const char16_t c = text_[position_++];
            if (skipLineFeed) {
                skipLineFeed = false;
                if (c == u'\n') {
                    continue;
                }
            }
            if (comment) {
                if (IsLineEnd(c)) {
                    comment = false;
                    freshLine = true;
                    skipBlanks = true;
                }
                continue;
            }
            if (skipBlanks) {
                if (IsBlank(c) || (!continuing && IsLineEnd(c))) {
                    continue;
                }
                skipBlanks = false;
                continuing = false;
            }
            if (freshLine) {
                freshLine = false;
                if (c == u'#' || c == u'!') {
                    comment = true;
                    continue;
                }
            }
            if (!IsLineEnd(c)) {
                line += c;
                precedingBackslash = c == u'\\' && !precedingBackslash;
                continue;
            }
            if (precedingBackslash) {
                line.pop_back();
                precedingBackslash = false;
                skipBlanks = true;
                continuing = true;
                skipLineFeed = c == u'\r';
                continue;
            }
            if (line.empty()) {
                freshLine = true;
                skipBlanks = true;
                continue;
            }
            endedByText = false;
            return true;
        }
        if (line.empty()) {
            return false;
        }
        // A backslash at the very end joins nothing; it is dropped rather than kept as a stray
        // control character in the value.
        if (precedingBackslash) {
            line.pop_back();
        }
        endedByText = true;
        return true;
    }

private:
    std::u16string_view text_;
    std::size_t position_ = 0;
};

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// The character of \t, \n, \r, \f or \b, 0 for any other letter.
char16_t ControlEscape(char16_t letter)
{
    static constexpr std::pair<char16_t, char16_t> escapes[]
        = {{u't', u'\t'}, {u'n', u'\n'}, {u'r', u'\r'}, {u'f', u'\f'}, {u'b', u'\b'}};
    for (const auto& [name, control] : escapes) {
        if (name == letter) {
            return control;
        }
    }
    return 0;
}

// Resolves the escapes of one key or value. cutByText: the part runs to the end of the text.
std::u16string Unescape(std::u16string_view raw, bool cutByText)
{
    std::u16string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char16_t c = raw[i];
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        c = raw[++i];
        if (const char16_t control = ControlEscape(c)) {
            out += control;
            continue;
        }
        if (c != u'u') {
            out += c;
            continue;
        }
        char16_t unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            if (++i == raw.size()) {
                // Inside the text the next character (a separator or the line end) is no
                // digit; at the end of the text the sequence is simply cut off.
                throw PropertiesError(std::string(
                    cutByText ? PropertiesUtils::TruncatedUnicode : PropertiesUtils::IllegalUnicodeCharacter));
            }
            const int value = HexValue(raw[i]);
            if (value < 0) {
                throw PropertiesError(std::string(PropertiesUtils::IllegalUnicodeCharacter));
            }
            unit = static_cast<char16_t>((unit << 4) | value);
        }
        out += unit;
    }
    return out;
}

} // namespace

void PropertiesUtils::Load(PropertyTable& properties, std::string_view text)
{
    const std::u16string units = Utf16::FromUtf8(text);
    LineReader reader(units);
    std::u16string line;
    bool endedByText = false;
    while (reader.Next(line, endedByText)) {
        std::size_t keyEnd = 0;
        std::size_t valueStart = line.size();
        bool hasSeparator = false;
        bool precedingBackslash = false;
        for (; keyEnd < line.size(); ++keyEnd) {
            const char16_t c = line[keyEnd];
            if (!precedingBackslash && (c == u'=' || c == u':' || IsBlank(c))) {
                hasSeparator = c != u' ' && c != u'\t' && c != u'\f';
                valueStart = keyEnd + 1;
                break;
            }
            precedingBackslash = c == u'\\' && !precedingBackslash;
        }
        for (; valueStart < line.size(); ++valueStart) {
            const char16_t c = line[valueStart];
            if (IsBlank(c)) {
                continue;
            }
            if (!hasSeparator && (c == u'=' || c == u':')) {
                hasSeparator = true;
                continue;
            }
            break;
        }
        const std::u16string_view view(line);
        std::string key = Utf16::ToUtf8(Unescape(view.substr(0, keyEnd), endedByText && keyEnd == line.size()));
        std::string value = Utf16::ToUtf8(Unescape(view.substr(valueStart), endedByText));
        if (properties.contains(key)) {
            throw PropertiesError("Duplicate key : \"" + key + "\"");
        }
        properties.emplace(std::move(key), std::move(value));
    }
}

void PropertiesUtils::Load(PropertyTable& properties, std::istream& stream)
{
    const std::string text {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    Load(properties, text);
}

} // namespace Quorvane::Kestravon::Library::L10n
