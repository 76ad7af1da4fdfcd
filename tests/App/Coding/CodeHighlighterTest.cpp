/*
 * Colours single lines of code in several styles and checks that the mark-up holds the expected
 * coloured piece and that stripping it gives back the exact input.
 */
#include "App/Coding/CodeHighlighter.h"

#include "Host/Controls/TextLayout.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Coding {
namespace {

// The two lines starting with a hash are told apart: an include is coloured as a directive, a hash
// followed by a space as a comment.
TEST(CodeHighlighterTest, ColoursWithoutChangingTheCode)
{
    struct Case {
        const char* code;
        // A piece of the mark-up that must be there.
        const char* colored;
    };
    const Case cases[] = {
        {"    return total; // the sum", "<color=#6A9955>// the sum</color>"},
        {"#include <map>", "<color=#D291E4>#include <map></color>"},
        {"# restock first", "<color=#6A9955># restock first</color>"},
        {"log(\"a \\\"b\\\" c\", 42)", "<color=#E6A472>\"a \\\"b\\\" c\"</color>"},
        {"x = 3.25", "<color=#B5CEA8>3.25</color>"},
        {"def ship(order):", "<color=#6CB6FF>def</color> <color=#E8D88A>ship</color>(order):"},
        {"if (a < b && c > d)", "<color=#6CB6FF>if</color> (a < b && c > d)"},
        // Typing stopped inside a string: coloured as far as it goes.
        {"name = \"inv", "<color=#E6A472>\"inv</color>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string marked = CodeHighlighter::ToRichText(c.code);
        EXPECT_NE(marked.find(c.colored), std::string::npos) << marked;
        // Catches lost, doubled or escaped characters, such as the bare < and > of a comparison,
        // which must not be taken for tags.
        EXPECT_EQ(Host::Controls::StripMarkup(marked, true), c.code);
    }
}

TEST(CodeHighlighterTest, KeepsTheLines)
{
    // Covers an empty line, an indented comment and a last line without a line break.
    const std::string code = "int a = 1;\n\n  // two\nb";
    EXPECT_EQ(Host::Controls::StripMarkup(CodeHighlighter::ToRichText(code), true), code);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
