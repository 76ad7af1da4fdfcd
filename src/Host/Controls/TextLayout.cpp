/*
 * Turns a text with mark-up into positioned, coloured lines for a box. ParsePieces applies the
 * tags and yields stretches of one style, Tokenize cuts them into words, spaces and newlines, and
 * LineBuilder places these on lines for one font size. Under best fit LayoutText repeats only that
 * last step for smaller sizes, and it aligns the chosen result once at the end. EscapeMarkup and
 * StripMarkup count on the same parser, so a change to the tags has to keep them in step.
 */
#include "Host/Controls/TextLayout.h"

#include "Host/Controls/LineBreaks.h"
#include "Host/HexColor.h"
#include "Host/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Quorvane::Kestravon::Host::Controls {

namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

struct Piece {
    std::string text;
    Color color;
    bool bold = false;
};

// A run of styled pieces between breaks.
struct Token {
    enum class Kind { Word, Space, Newline } kind = Kind::Word;
    // Several for a word whose style changes inside it; exactly one for a space or a newline,
    // which AddSpace relies on.
    std::vector<Piece> pieces;
};

struct MarkupState {
    // Colours of the open colour tags, the innermost last. Empty means the style's own colour.
    std::vector<Color> colors;
    // Depth of the open bold tags, so nested ones need as many closing tags.
    int bold = 0;
};

// Applies one tag if it parses; false leaves it to be shown as text.
bool ApplyTag(std::string_view tag, MarkupState& state)
{
    if (tag == "b") {
        ++state.bold;
    } else if (tag == "/b") {
        // A closing tag with nothing open changes nothing; a count below zero would cancel the
        // next opening tag.
        state.bold = std::max(0, state.bold - 1);
    } else if (tag == "i" || tag == "/i" || tag == "/size" || tag.starts_with("size=")) {
        // Accepted and drawn plainly.
    } else if (tag.starts_with("color=")) {
        std::string value(tag.substr(6));
        // Quotes are taken off only as a pair. The size check keeps a single quote from counting
        // as both the first and the last.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        const auto color = ParseHexColor(value);
        // Nothing has been pushed yet, so the state is untouched when the tag is shown as text.
        if (!color) {
            return false;
        }
        state.colors.push_back(*color);
    } else if (tag == "/color") {
        if (!state.colors.empty()) {
            state.colors.pop_back();
        }
    } else {
        return false;
    }
    return true;
}

// Walks from one "<" to the next and adds the text between them in the style that holds at that
// point. The state is only a colour stack and a bold count, so bold and colour tags may overlap or
// stay open to the end of the text.
std::vector<Piece> ParsePieces(std::string_view text, const TextStyle& style)
{
    std::vector<Piece> pieces;
    MarkupState state;
    auto append = [&](std::string_view part) {
        Color color = state.colors.empty() ? style.color : state.colors.back();
        bool bold = state.bold > 0;
        // Neighbouring parts of one style are joined, so a tag that changes nothing, or a "<"
        // shown as text, does not split a piece.
        if (!pieces.empty() && pieces.back().color == color && pieces.back().bold == bold) {
            pieces.back().text.append(part);
        } else {
            pieces.push_back({std::string(part), color, bold});
        }
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t open = style.richText ? text.find('<', start) : std::string_view::npos;
        if (open == std::string_view::npos) {
            append(text.substr(start));
            break;
        }
        std::size_t close = text.find('>', open);
        if (open > start) {
            append(text.substr(start, open - start));
        }
        if (text.substr(open).starts_with(NoParseOpen)) {
            // Shown as written up to the end of the run (or of the text).
            const std::size_t from = open + NoParseOpen.size();
            // Without a closing tag find gives npos, and the smaller value ends the run at the end
            // of the text.
            const std::size_t end = std::min(text.find(NoParseClose, from), text.size());
            append(text.substr(from, end - from));
            // Steps over the closing tag; where there was none, the sum would lie past the end, so
            // it is held to the text's size.
            start = std::min(end + NoParseClose.size(), text.size());
            continue;
        }
        // When no tag parses here, only the "<" itself is taken as text and the search goes on
        // right after it. A comparison such as "1 < 2" therefore does not hide a proper tag that
        // comes later, although the first ">" found belongs to that tag.
        if (close == std::string_view::npos || !ApplyTag(text.substr(open + 1, close - open - 1), state)) {
            append(text.substr(open, 1));
            start = open + 1;
        } else {
            start = close + 1;
        }
    }
    return pieces;
}

// Splits the text into words, spaces and newlines. A word ends wherever the line-breaking rules
// let a line end, so that a line also wraps after a hyphen or a slash; a word that goes on across
// a change of colour or weight stays one word.
std::vector<Token> Tokenize(const std::vector<Piece>& pieces)
{
    std::string plain;
    for (const Piece& piece : pieces) {
        plain += piece.text;
    }
    // The rules look at the text around a position, so they are worked out on the whole text and
    // not piece by piece. Entries are read by byte position, hence the running offset.
    const std::vector<BreakAfter> breaks = LineBreaks(plain);
    auto breakableAfter = [&breaks](std::size_t position) { return breaks[position] != BreakAfter::Never; };
    std::vector<Token> tokens;
    std::size_t offset = 0; // where the piece starts in the whole text
    for (const Piece& piece : pieces) {
        std::size_t i = 0;
        while (i < piece.text.size()) {
            char c = piece.text[i];
            if (c == '\n' || c == ' ') {
                Token::Kind kind = c == '\n' ? Token::Kind::Newline : Token::Kind::Space;
                tokens.push_back({kind, {{std::string(1, c), piece.color, piece.bold}}});
                ++i;
                continue;
            }
            // Takes at least one byte, then goes on to a space, a newline, the end of the piece or
            // a byte after which a line may end. Where a break is allowed after the hyphen,
            // "well-known" gives the words "well-" and "known".
            std::size_t end = i;
            do {
                ++end;
            } while (end < piece.text.size() && piece.text[end] != ' ' && piece.text[end] != '\n'
                && !breakableAfter(offset + end - 1));
            std::string word = piece.text.substr(i, end - i);
            // True where the previous piece ended inside a word. The order of the tests matters:
            // once there is a token, at least one byte has been read, so the index cannot fall
            // below zero.
            const bool goesOn
                = !tokens.empty() && tokens.back().kind == Token::Kind::Word && !breakableAfter(offset + i - 1);
            i = end;
            if (goesOn) {
                tokens.back().pieces.push_back({std::move(word), piece.color, piece.bold});
            } else {
                tokens.push_back({Token::Kind::Word, {{std::move(word), piece.color, piece.bold}}});
            }
        }
        offset += piece.text.size();
    }
    return tokens;
}

// Fills lines from left to right for one font size. Spaces are held back until a word follows them
// on the same line, so spaces at a wrap or at the end of a line take no width and leave no run.
// The style and the measurer are held by reference and must outlive the builder.
class LineBuilder {
public:
    LineBuilder(const TextStyle& style, int size, float boxWidth, Render::TextMeasurer& measurer)
        : style_(style)
        , size_(size)
        , boxWidth_(boxWidth)
        , measurer_(measurer)
    {
        // Current() needs a line to exist at all times. An empty text is therefore laid out as one
        // line without runs.
        lines_.emplace_back();
    }

    float Measure(const Piece& piece)
    {
        return piece.bold ? measurer_.BoldWidth(style_.font, size_, piece.text)
                          : measurer_.Width(style_.font, size_, piece.text);
    }

    void AddWord(const Token& word)
    {
        // The word is measured over all its pieces, so that it moves to the next line as a whole
        // even where its colour changes.
        float width = 0.0f;
        for (const Piece& piece : word.pieces) {
            width += Measure(piece);
        }
        if (style_.wrap && width > boxWidth_) {
            AddLongWord(word);
            return;
        }
        // pendingX_ already counts the spaces held back. In a box 100 wide, a line of 70, a space
        // of 5 and a word of 30 make 105, so the word starts a new line and the space is dropped.
        // A line without runs is not left, as that would only add an empty one.
        if (style_.wrap && !Current().runs.empty() && pendingX_ + width > boxWidth_) {
            NewLine();
        }
        FlushSpaces();
        for (const Piece& piece : word.pieces) {
            Place(piece);
        }
    }

    void AddSpace(const Token& space)
    {
        pendingSpaces_.push_back(space.pieces.front());
        pendingX_ += Measure(space.pieces.front());
    }

    void NewLine()
    {
        // Otherwise the spaces before the break would turn up at the start of the next line.
        pendingSpaces_.clear();
        lines_.emplace_back();
        pendingX_ = 0.0f;
    }

    std::vector<LaidOutLine> Take() { return std::move(lines_); }

private:
    LaidOutLine& Current() { return lines_.back(); }

    void FlushSpaces()
    {
        for (const Piece& space : pendingSpaces_) {
            Place(space);
        }
        pendingSpaces_.clear();
    }

    void Place(const Piece& piece)
    {
        LaidOutLine& line = Current();
        float width = Measure(piece);
        if (!line.runs.empty() && line.runs.back().color == piece.color && line.runs.back().bold == piece.bold) {
            line.runs.back().text += piece.text;
        } else {
            // The run starts where the line ends so far, so the width may be added to the line
            // only after this.
            line.runs.push_back({piece.text, piece.color, piece.bold, line.width});
        }
        line.width += width;
        pendingX_ = line.width;
    }

    // A word wider than the box is cut between characters.
    void AddLongWord(const Token& word)
    {
        // The word starts on a line of its own, even if some of its characters would have fitted
        // after the text before it.
        if (!Current().runs.empty()) {
            NewLine();
        }
        pendingSpaces_.clear();
        for (const Piece& piece : word.pieces) {
            for (std::size_t i = 0; i < piece.text.size();) {
                // Steps by whole UTF-8 code points, so a character of several bytes is not split.
                std::size_t length = Utf8::CodePointLength(piece.text, i);
                Piece character {piece.text.substr(i, length), piece.color, piece.bold};
                // A line without runs takes its character whatever the width; otherwise a box
                // narrower than one character would get an empty line on top.
                if (!Current().runs.empty() && Current().width + Measure(character) > boxWidth_) {
                    NewLine();
                }
                Place(character);
                i += length;
            }
        }
    }

    const TextStyle& style_;
    int size_;
    float boxWidth_;
    Render::TextMeasurer& measurer_;
    std::vector<LaidOutLine> lines_;
    std::vector<Piece> pendingSpaces_;
    // Where the next word would start: the width of the line plus the spaces held back.
    float pendingX_ = 0.0f;
};

// The tokens do not depend on the size, so best fit passes the same ones for each size it tries.
// The runs still start from x 0 and the tops are unset until Align.
LaidOutText LayoutAtSize(
    const std::vector<Token>& tokens, const TextStyle& style, int size, Vector2 box, Render::TextMeasurer& measurer)
{
    LineBuilder builder(style, size, box.x, measurer);
    for (const Token& token : tokens) {
        switch (token.kind) {
        case Token::Kind::Word:
            builder.AddWord(token);
            break;
        case Token::Kind::Space:
            builder.AddSpace(token);
            break;
        case Token::Kind::Newline:
            builder.NewLine();
            break;
        }
    }
    LaidOutText laidOut;
    laidOut.fontSize = size;
    laidOut.lineHeight = measurer.LineHeight(style.font, size) * style.lineSpacing;
    laidOut.lines = builder.Take();
    return laidOut;
}

// With wrapping only the height counts, because the builder already breaks lines by the box's
// width. Without it each line is compared with the width as well. The 0.01 absorbs rounding in the
// sums.
bool Fits(const LaidOutText& text, const TextStyle& style, Vector2 box)
{
    float height = text.lineHeight * static_cast<float>(text.lines.size());
    if (height > box.y + 0.01f) {
        return false;
    }
    return style.wrap || std::all_of(text.lines.begin(), text.lines.end(), [&](const LaidOutLine& line) {
        return line.width <= box.x + 0.01f;
    });
}

// Column and row follow from the order of TextAlignment: MiddleRight is 5, so column 2 and row 1.
// A block higher than the box gets a negative top in the middle and lower rows; 100 high in a box
// of 60 starts at -20 when centred.
void Align(LaidOutText& text, TextAlignment alignment, Vector2 box)
{
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    float height = text.lineHeight * static_cast<float>(text.lines.size());
    float top = row == 0 ? 0.0f : row == 1 ? (box.y - height) * 0.5f : box.y - height;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        LaidOutLine& line = text.lines[i];
        float shift = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        for (LaidOutRun& run : line.runs) {
            run.x += shift;
        }
        line.top = top + text.lineHeight * static_cast<float>(i);
    }
}

} // namespace

LaidOutText LayoutText(std::string_view text, const TextStyle& style, Vector2 box, Render::TextMeasurer& measurer)
{
    std::vector<Token> tokens = Tokenize(ParsePieces(text, style));
    LaidOutText laidOut;
    if (style.bestFit) {
        // The lower end is the smaller of the two sizes but at least 1, and the upper end is
        // raised to it, so the loop runs at least once. A minSize of 20 with a maxSize of 10 tries
        // size 10 alone.
        int smallest = std::max(1, std::min(style.minSize, style.maxSize));
        for (int size = std::max(style.maxSize, smallest); size >= smallest; --size) {
            laidOut = LayoutAtSize(tokens, style, size, box, measurer);
            // If no size fits, the layout of the smallest one remains.
            if (Fits(laidOut, style, box)) {
                break;
            }
        }
    } else {
        laidOut = LayoutAtSize(tokens, style, std::max(1, style.fontSize), box, measurer);
    }
    // Done once, on the final layout, because it shifts the runs in place; a second call would
    // shift them again.
    Align(laidOut, style.alignment, box);
    return laidOut;
}

std::string EscapeMarkup(std::string_view text)
{
    // Tags begin with "<", so a text without one can be returned unwrapped.
    if (text.find('<') == std::string_view::npos) {
        return std::string(text);
    }
    // A closing tag inside the text ends one run after its "<" and opens another for the rest.
    std::string escaped(NoParseOpen);
    std::size_t start = 0;
    for (std::size_t found = text.find(NoParseClose); found != std::string_view::npos;
         found = text.find(NoParseClose, start)) {
        // The "<" of the closing tag stays in this run and the rest of it, from "/" on, falls into
        // the next, so neither run contains a whole closing tag.
        escaped.append(text.substr(start, found + 1 - start));
        escaped.append(NoParseClose).append(NoParseOpen);
        start = found + 1;
    }
    escaped.append(text.substr(start)).append(NoParseClose);
    return escaped;
}

std::string StripMarkup(std::string_view text, bool richText)
{
    // The default style will do: colour and weight only decide where pieces are split, and joining
    // them undoes that.
    TextStyle style;
    style.richText = richText;
    std::string plain;
    for (const Piece& piece : ParsePieces(text, style)) {
        plain += piece.text;
    }
    return plain;
}

} // namespace Quorvane::Kestravon::Host::Controls
