/*
 * Checks how LayoutText turns a marked-up string, a style and a box into lines of positioned runs,
 * and how StripMarkup and EscapeMarkup treat the same mark-up. The measurers used here need no
 * font, so expected widths can be worked out by hand. A run is a stretch of text with one look, so
 * tests about wrapping join the runs of a line first, while tests about mark-up look at them one
 * by one.
 */
#include "Host/Controls/TextLayout.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

// The fallback measurer: every character 0.5 x size wide, lines 1.25 x size high. At size 20
// a character is 10 wide and a line 25 high.
std::vector<std::string> LineTexts(const LaidOutText& text)
{
    std::vector<std::string> lines;
    // Joining the runs hides where the weight or colour changes, so "<b>well</b>-" reads as
    // "well-".
    for (const LaidOutLine& line : text.lines) {
        std::string joined;
        for (const LaidOutRun& run : line.runs) {
            joined += run.text;
        }
        lines.push_back(joined);
    }
    return lines;
}

TEST(TextLayoutTest, WrapsWhereTheLineBreakingRulesAllowAndCutsWordsLongerThanTheBox)
{
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.fontSize = 20;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 100.0f, true, {"one two", "three"}},
        {"one two three", 60.0f, true, {"one", "two", "three"}},
        {"abcdefghijkl", 50.0f, true, {"abcde", "fghij", "kl"}},
        {"one\ntwo", 500.0f, true, {"one", "two"}},
        {"one two three", 60.0f, false, {"one two three"}},
        {"", 100.0f, true, {""}},
        {"Привет мир", 60.0f, true, {"Привет", "мир"}},
        {"сверхновая звезда", 100.0f, true, {"сверхновая", "звезда"}},
        {"well-known fact", 80.0f, true, {"well-", "known", "fact"}},
        {"кто-нибудь придёт", 60.0f, true, {"кто-", "нибудь", "придёт"}},
        {"client/server", 100.0f, true, {"client/", "server"}},
        {"вход/выход", 60.0f, true, {"вход/", "выход"}},
        // The break after a hyphen holds across a change of weight.
        {"<b>well</b>-known", 60.0f, true, {"well-", "known"}},
        // No line starts with closing punctuation, nor ends before a no-break space.
        {"Привет, мир!", 70.0f, true, {"Привет,", "мир!"}},
        {"10\u00A0000 руб", 60.0f, true, {"10\u00A0000", "руб"}},
        {"абвгдеёжзийк", 50.0f, true, {"абвгд", "еёжзи", "йк"}},
        {"один\nдва-три", 500.0f, true, {"один", "два-три"}},
        // Bytes that are not UTF-8 are no place to break, and lose nothing.
        {"ab\377\376cd ef", 60.0f, true, {"ab\377\376cd", "ef"}},
    };
    for (const Case& row : cases) {
        // The style is shared by all rows, so wrap has to be set anew for each.
        style.wrap = row.wrap;
        LaidOutText laidOut = LayoutText(row.text, style, {row.width, 500.0f}, measurer);
        EXPECT_EQ(LineTexts(laidOut), row.lines) << row.text << " in " << row.width;
    }
}

TEST(TextLayoutTest, AlignsLinesInTheBox)
{
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.fontSize = 20;
    struct Case {
        TextAlignment alignment;
        float x;
        float top;
    };
    // "abcd" is 40 wide and 25 high in a 100 x 100 box.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0.0f, 0.0f},
        {TextAlignment::MiddleCenter, 30.0f, 37.5f},
        {TextAlignment::LowerRight, 60.0f, 75.0f},
    };
    // The box leaves 60 free across and 75 down: centring takes half of each, 30 and 37.5, and the
    // lower right corner takes all of it.
    for (const Case& row : cases) {
        style.alignment = row.alignment;
        LaidOutText laidOut = LayoutText("abcd", style, {100.0f, 100.0f}, measurer);
        EXPECT_FLOAT_EQ(laidOut.lines[0].runs[0].x, row.x);
        EXPECT_FLOAT_EQ(laidOut.lines[0].top, row.top);
    }
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits)
{
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 40;
    // With wrapping on, a long text could use more lines instead of a smaller size, and the width
    // alone would not decide.
    style.wrap = false;
    // 10 characters in 100 wide: 20 fits (10 x 10), 21 does not.
    EXPECT_EQ(LayoutText("0123456789", style, {100.0f, 100.0f}, measurer).fontSize, 20);
    // Nothing fits: the smallest size.
    EXPECT_EQ(LayoutText(std::string(100, 'x'), style, {100.0f, 100.0f}, measurer).fontSize, 10);
}

TEST(TextLayoutTest, MarkupColoursRunsAndUnknownTagsStayVisible)
{
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.fontSize = 20;
    // Tags with no text between them add no run, so <b> directly followed by <color> starts only
    // one. The unknown <x> joins the plain run before it.
    LaidOutText laidOut = LayoutText("ab<b><color=#00FF00FF>c</color></b>d <x>", style, {1000.0f, 100.0f}, measurer);
    const auto& runs = laidOut.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_EQ(runs[1].text, "c");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].color, (Color {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(runs[1].x, 20.0f);
    EXPECT_EQ(runs[2].text, "d <x>");
    EXPECT_EQ(StripMarkup("a<color=#FF0000>b</color><i>c</i>", true), "abc");
    // With false, the tags count as ordinary text and stay.
    EXPECT_EQ(StripMarkup("a<b>c", false), "a<b>c");
}

// Names that the player or the file system chose, escaped, are laid out as written: one plain
// run, whatever mark-up they hold, also around escaped text and as an argument of a text that
// has its own mark-up.
TEST(TextLayoutTest, EscapedNamesAreShownAsWritten)
{
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.fontSize = 20;
    style.wrap = false;
    // The names hold opened, closed and stray tags, noparse tags among them, and one ends in a
    // bare "<" that meets the "</b>" following it.
    const std::string names[] = {
        "plain folder",
        "<b>bold</b>",
        "<color=#FF0000>red",
        "<color=#00FF00>green</color> </color>",
        "a<i>b</i><size=40>c</size>",
        "<noparse>",
        "a</noparse><b>b",
        "</noparse></noparse>",
        "<<b>>",
        "/home/Папка <b>/kestravon-2024.ksave",
        "x<",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StripMarkup(EscapeMarkup(name), true), name);
        // The bold tags around the name must still work: the name becomes one bold run, and "!" a
        // plain one. That fails if the escaping reaches past the name or ends inside it.
        const LaidOutText laidOut
            = LayoutText("<b>" + EscapeMarkup(name) + "</b>!", style, {5000.0f, 100.0f}, measurer);
        ASSERT_EQ(laidOut.lines.size(), 1u);
        ASSERT_EQ(laidOut.lines[0].runs.size(), 2u);
        EXPECT_EQ(laidOut.lines[0].runs[0].text, name);
        EXPECT_TRUE(laidOut.lines[0].runs[0].bold);
        // The style's own colour shows that a colour tag inside the name had no effect.
        EXPECT_EQ(laidOut.lines[0].runs[0].color, style.color);
        EXPECT_EQ(laidOut.lines[0].runs[1].text, "!");
    }
    EXPECT_EQ(EscapeMarkup("no tags"), "no tags") << "a text without mark-up characters stays as it is";
}

TEST(TextLayoutTest, BoldRunsAreMeasuredWithTheBoldFace)
{
    // Makes bold text twice as wide as plain text, so a layout that measures a bold run with Width
    // gives visibly different numbers.
    struct WideBold : Render::TextMeasurer {
        Render::FallbackTextMeasurer plain;
        float Width(std::string_view font, int size, std::string_view utf8) override
        {
            return plain.Width(font, size, utf8);
        }
        float BoldWidth(std::string_view font, int size, std::string_view utf8) override
        {
            return 2.0f * plain.Width(font, size, utf8);
        }
        float LineHeight(std::string_view font, int size) override { return plain.LineHeight(font, size); }
    } measurer;
    TextStyle style;
    style.fontSize = 20;
    LaidOutText laidOut = LayoutText("<b>ab</b>cd", style, {1000.0f, 100.0f}, measurer);
    ASSERT_EQ(laidOut.lines[0].runs.size(), 2u);
    // "ab" takes 40 in bold and "cd" 20 in plain, 60 together. Measured as plain, "cd" would start
    // at 20 and the line would be 40 wide.
    EXPECT_FLOAT_EQ(laidOut.lines[0].runs[1].x, 40.0f);
    EXPECT_FLOAT_EQ(laidOut.lines[0].width, 60.0f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
