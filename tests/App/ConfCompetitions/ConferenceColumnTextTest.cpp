#include "App/ConfCompetitions/ConferenceColumnText.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using T = ConferenceColumnText;

TEST(ConferenceColumnTextTest, RowsAreCountedByTheirLineBreaks)
{
    const std::pair<const char*, int> table[] = {{"", 0}, {"A", 1}, {"A\nB", 1}, {"A\nB\nC", 2}, {" \n \n \n ", 3}};
    for (const auto& [column, rows] : table) {
        EXPECT_EQ(T::RowCount(column), rows) << '"' << column << '"';
    }
    EXPECT_EQ(T::WithoutBottomRow("A\nB\nC"), "A\nB");
    EXPECT_EQ(T::WithoutBottomRow("A"), "");
}

TEST(ConferenceColumnTextTest, HighlightWrapsTheWordsLettersCountedFromTheBottom)
{
    const std::string green = "<b><color=#00FF00FF>";
    const std::string end = "</color></b>";
    const Host::Color color {0.0f, 1.0f, 0.0f, 1.0f};
    // A three-letter word whose bottom letter is one row above the bottom.
    EXPECT_EQ(T::Highlight("X\nA\nB\nC\nY", 1, 3, color, 1.0f),
        "X\n" + green + "A" + end + "\n" + green + "B" + end + "\n" + green + "C" + end + "\nY");
    // Two letters already fell off the bottom: only the last one is left to wrap.
    EXPECT_EQ(T::Highlight("A\nB", -2, 3, color, 1.0f), "A\n" + green + "B" + end);
    // A letter highlighted before is wrapped anew, here half faded.
    EXPECT_EQ(T::Highlight(green + "A" + end, 0, 1, color, 0.5f), "<b><color=#00FF007F>A" + end);
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
