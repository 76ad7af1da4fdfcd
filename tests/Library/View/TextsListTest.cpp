/*
 * Checks a table of texts whose rows are copies of a sample and whose leading cells are localised.
 * The fixture writes the language table, then builds a list with a single three-cell row; the
 * tests call SetStrings and read cells and visibility from the scene. Rows are kept between calls
 * and only hidden, so each call acts on what the last one left.
 */
#include "Library/View/TextsList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/L10n/LocaleFixture.h"
#include "Library/View/LocalizationViews.h"
#include "Library/View/TextsLine.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A list whose sample row has three localised cells, with a small English table.
class TextsListTest : public L10n::LocaleFixture {
protected:
    TextsListTest()
    {
        Host::Controls::RegisterControls();
        RegisterLocalizationViews();
        RegisterWidgets();
        // The locale is set after the table is written and before any row is filled, so lookups
        // find these two keys.
        WriteText("Languages/en/texts.properties", "player=Player\nbot=Bot\n");
        L10n::TextHelper::SetLocale("en", resources_);

        nlohmann::json cells = nlohmann::json::array();
        for (const char* name : {"Name", "Score", "Place"}) {
            cells.push_back({{"name", name}, {"components", {{{"type", "Text"}}, {{"type", "LocalizedText"}}}}});
        }
        // With a localised count of 1 only the first cell of a row is looked up; the other two
        // show their strings exactly. The cell paths begin with the row's own name, although the
        // line component sits on that row.
        const nlohmann::json document = {{"name", "Table"},
            {"components", {{{"type", "TextsList"}, {"itemSample", "Row"}, {"localizedCount", 1}}}},
            {"children",
                {{{"name", "Row"},
                    {"components", {{{"type", "TextsLine"}, {"texts", {"Row/Name", "Row/Score", "Row/Place"}}}}},
                    {"children", cells}}}}};
        table_ = &driver_.GetEngine().Layouts().InstantiateDocument(document, "test table", nullptr);
        list_ = table_->GetComponent<TextsList>();
    }

    std::string Cell(std::size_t row, const char* cell) const
    {
        // The row number is a child position and includes hidden rows.
        return table_->Child(row).Find(cell)->GetComponent<Host::Controls::Text>()->GetText();
    }
    std::size_t VisibleRows() const
    {
        std::size_t visible = 0;
        for (std::size_t i = 0; i < table_->ChildCount(); ++i) {
            visible += table_->Child(i).ActiveSelf() ? 1 : 0;
        }
        return visible;
    }

    Host::HeadlessDriver driver_;
    // Points into the scene owned by the driver, as does the list pointer, so neither may be used
    // after the driver is gone.
    Host::Scene::Node* table_ = nullptr;
    TextsList* list_ = nullptr;
};

TEST_F(TextsListTest, LocalisedCellsExactCellsAndEmptyCells)
{
    // "player" appears in both rows: as a first cell it becomes "Player", as a second cell it
    // stays as written. The first row has two strings for three cells, so the last cell is
    // emptied.
    list_->SetStrings({{"player", "120"}, {"bot", "player", "2"}});
    EXPECT_EQ(Cell(0, "Name"), "Player");
    EXPECT_EQ(Cell(0, "Score"), "120");
    EXPECT_EQ(Cell(0, "Place"), "");
    EXPECT_EQ(Cell(1, "Name"), "Bot");
    EXPECT_EQ(Cell(1, "Score"), "player");
    EXPECT_EQ(Cell(1, "Place"), "2");
}

TEST_F(TextsListTest, ShrinkingHidesRowsAndGrowingShowsThemAgainWithoutNewCopies)
{
    const Rows five = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
    list_->SetStrings(five);
    // Five rows give five children, because the sample is used as the first row.
    ASSERT_EQ(table_->ChildCount(), 5U);
    EXPECT_EQ(list_->Items().size(), 5U);
    // "e" is not in the language table, so the localised cell shows the key itself.
    EXPECT_EQ(Cell(4, "Name"), "e");

    list_->SetStrings({{"x"}, {"y"}});
    EXPECT_EQ(VisibleRows(), 2U);
    EXPECT_FALSE(table_->Child(2).ActiveSelf());

    list_->SetStrings(five);
    // Still five: rows three to five were shown again and refilled, not copied anew.
    EXPECT_EQ(table_->ChildCount(), 5U);
    EXPECT_EQ(VisibleRows(), 5U);
    EXPECT_EQ(Cell(2, "Name"), "c");

    // An empty table hides every row, the sample included.
    list_->SetStrings({});
    EXPECT_EQ(VisibleRows(), 0U);
}

TEST_F(TextsListTest, MoreKeysThanCellsIsRefusedBeforeTheRowChanges)
{
    list_->SetStrings({{"player", "1"}, {"bot", "2"}});
    try {
        // The second row has four strings for three cells and must be refused as a whole.
        list_->SetStrings({{"bot", "7"}, {"a", "b", "c", "d"}, {"player"}});
        FAIL() << "expected an error";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "[TextsLine] SetTexts : nameKeys.Length > _texts.Length");
    }
    // Rows are filled in order, so the first one already has its new text when the second fails.
    EXPECT_EQ(Cell(0, "Name"), "Bot");
    // The failing row keeps its old "Bot" and "2", which shows that the length is checked before
    // any cell is written.
    EXPECT_EQ(Cell(1, "Name"), "Bot");
    EXPECT_EQ(Cell(1, "Score"), "2");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
