/*
 * Wraps pieces of source code in colour tags in a single pass from left to right. ToRichText
 * splits the text at line breaks and hands each line to HighlightLine, which takes the longest
 * piece it recognises at the current position, appends it to the shared output and goes on behind
 * it. No state passes from one line to the next, so each line is coloured on its own.
 */
#include "App/Coding/CodeHighlighter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quorvane::Kestravon::App::Coding {
namespace {

// The screen's palette.
constexpr std::string_view CommentColor = "#6A9955";
constexpr std::string_view StringColor = "#E6A472";
constexpr std::string_view NumberColor = "#B5CEA8";
constexpr std::string_view KeywordColor = "#6CB6FF";
constexpr std::string_view DirectiveColor = "#D291E4";
constexpr std::string_view CallColor = "#E8D88A";

// Keywords of C++, Python, JavaScript, Java and Go, sorted for the search.
constexpr auto Keywords = std::to_array<std::string_view>(
    {"and", "as", "async", "auto", "await", "bool", "break", "case", "catch", "chan", "class", "const", "constexpr",
        "continue", "def", "default", "defer", "double", "elif", "else", "enum", "except", "export", "extends", "false",
        "final", "finally", "float", "for", "from", "func", "function", "go", "if", "implements", "import", "in", "int",
        "interface", "is", "lambda", "let", "long", "map", "new", "nil", "None", "not", "null", "nullptr", "or",
        "override", "package", "pass", "private", "protected", "public", "raise", "range", "return", "select", "self",
        "static", "std", "string", "struct", "super", "switch", "template", "this", "throw", "throws", "true", "True",
        "False", "try", "type", "typename", "using", "var", "virtual", "void", "while", "with", "yield", "namespace"});

// Compares whole words and minds the case: None matches, none does not.
bool IsKeyword(std::string_view word)
{
    return std::find(Keywords.begin(), Keywords.end(), word) != Keywords.end();
}

bool IsWordStart(char c)
{
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsWordPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

void AppendColored(std::string& out, std::string_view color, std::string_view text)
{
    out += "<color=";
    out += color;
    out += '>';
    out += text;
    out += "</color>";
}

// Lines starting with one of these are preprocessor lines; other lines starting with '#' are
// comments.
bool IsDirective(std::string_view trimmed)
{
    // Only the beginning is compared, so #if also covers #ifdef and #ifndef.
    for (std::string_view directive : {"#include", "#define", "#pragma", "#if", "#endif", "#else", "#elif", "#undef"}) {
        if (trimmed.starts_with(directive)) {
            return true;
        }
    }
    return false;
}

void HighlightLine(std::string& out, std::string_view line)
{
    // For a line of spaces alone the search finds nothing and the minimum turns that into the
    // line's length: the whole line is copied as indent and the loop below has nothing to do. Only
    // spaces count as indent, not tabs.
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    out += line.substr(0, indent);
    const std::string_view trimmed = line.substr(indent);
    if (trimmed.starts_with('#')) {
        AppendColored(out, IsDirective(trimmed) ? DirectiveColor : CommentColor, trimmed);
        return;
    }
    std::size_t i = indent;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            AppendColored(out, CommentColor, line.substr(i));
            return;
        }
        if (c == '"' || c == '\'' || c == '`') {
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != c) {
                // A backslash skips the character after it too, so an escaped quote does not end
                // the string. The skip can step past the end of the line, and an unclosed string
                // has no end quote; the minimum below cuts both back to the line's length.
                end += line[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, line.size());
            AppendColored(out, StringColor, line.substr(i, end - i));
            i = end;
            continue;
        }
        // Letters, digits, underscores and dots all belong to the number, which keeps 0x1F and
        // 3.14f in one piece. A digit inside a name such as x2 is not seen here, because the word
        // branch takes the full name.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            std::size_t end = i;
            while (end < line.size() && (IsWordPart(line[end]) || line[end] == '.')) {
                ++end;
            }
            AppendColored(out, NumberColor, line.substr(i, end - i));
            i = end;
            continue;
        }
        if (IsWordStart(c)) {
            std::size_t end = i;
            while (end < line.size() && IsWordPart(line[end])) {
                ++end;
            }
            const std::string_view word = line.substr(i, end - i);
            // Keywords are tested first, so if( is a keyword and not a call. A call needs the
            // bracket right behind the name, without a space.
            if (IsKeyword(word)) {
                AppendColored(out, KeywordColor, word);
            } else if (end < line.size() && line[end] == '(') {
                AppendColored(out, CallColor, word);
            } else {
                out += word;
            }
            i = end;
            continue;
        }
        // Anything else is copied byte by byte in its order, so the bytes of a multi-byte
        // character stay together.
        out += c;
        ++i;
    }
}

} // namespace

std::string CodeHighlighter::ToRichText(std::string_view code)
{
    std::string out;
    out.reserve(code.size() * 2);
    std::size_t start = 0;
    // The comparison includes the end, so a text ending in a line break still gets its last, empty
    // line, and an empty text passes through once and gives an empty result.
    while (start <= code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        HighlightLine(out, code.substr(start, end - start));
        if (end == code.size()) {
            break;
        }
        out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace Quorvane::Kestravon::App::Coding
