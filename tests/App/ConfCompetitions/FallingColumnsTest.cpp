/*
 * Runs the falling letter columns in a test host, with each test hanging its own layout or node
 * under a shared canvas. Movement is checked by comparing the row strings taken before and after
 * simulated time passes, so no test depends on particular letters. The last test covers a list
 * that divides its width among a requested number of text columns.
 */
#include "App/ConfCompetitions/FallingColumns.h"

#include "App/ConfCompetitions/ConferenceTextList.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

class FallingColumnsTest : public ::testing::Test {
protected:
    FallingColumnsTest()
    {
        canvas.AddComponent<Host::Controls::Canvas>();
        host.AdvanceFrames(1);
    }

    // The order of these members matters: the engine is taken from the host and the canvas is
    // created through the engine, so each must be declared after the one it uses.
    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    Host::Scene::Node& canvas = engine.CreateNode("Canvas");
};

TEST_F(FallingColumnsTest, TheShippedColumnsFillTheSceneAndFall)
{
    auto& container = engine.Layouts().Instantiate("Views/FallingColumns", &canvas);
    host.AdvanceFrames(1);
    const auto& columns = container.GetComponent<FallingColumns>()->Items();
    ASSERT_EQ(columns.size(), 12u);
    for (const FallingColumn* column : columns) {
        EXPECT_TRUE(column->Active());
        EXPECT_GE(column->RowStrings().size(), 24u) << "smaller letters take more rows";
        EXPECT_LE(column->RowStrings().size(), 48u);
    }
    FallingColumn& first = *columns.front();
    const auto before = first.RowStrings();
    host.Driver().AdvanceSeconds(1.0f);
    const auto after = first.RowStrings();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before) << "letters fell";

    // The columns are stopped before time runs on, so the rows stored in "after" are the reference
    // for a column that must not move.
    FallingColumn::SetAllActive(engine, false);
    host.Driver().AdvanceSeconds(1.0f);
    EXPECT_EQ(first.RowStrings(), after) << "a stopped column stands still";
    FallingColumn::SetAllActive(engine, true);
    EXPECT_TRUE(first.Active());
}

TEST_F(FallingColumnsTest, AColumnDropsItsBottomLetterAndTakesANewOneOnTopEachCycle)
{
    auto& column = engine.CreateNode("Column", &canvas).AddComponent<FallingColumn>();
    host.AdvanceFrames(1);
    column.Setup(20, 5, 0.5f, 30.0f);
    column.SetActive(true);
    const auto rows = column.RowStrings();
    ASSERT_EQ(rows.size(), 5u);
    // The wait is slightly longer than the 0.5 given to Setup, and exactly one shift of the rows
    // is expected from it.
    host.Driver().AdvanceSeconds(0.52f);
    const auto fallen = column.RowStrings();
    // Rows 1 to 4 must now hold what rows 0 to 3 held before. The new top row is left out, so
    // nothing is said of which letter came in.
    EXPECT_EQ(std::vector<std::string>(fallen.begin() + 1, fallen.end()),
        std::vector<std::string>(rows.begin(), rows.end() - 1));
}

TEST_F(FallingColumnsTest, TheConferenceListShowsAsManyColumnsAsAskedSideBySide)
{
    const auto document = nlohmann::json::parse(R"({
        "name": "List", "size": [300, 100],
        "components": [{ "type": "ConferenceTextList", "itemSample": "Column" }],
        "children": [{ "name": "Column", "children": [{ "name": "Text", "components": [{ "type": "Text" }] }] }]
    })");
    auto& list = *engine.Layouts().InstantiateDocument(document, "list", &canvas).GetComponent<ConferenceTextList>();
    list.SetSize(3);
    ASSERT_EQ(list.Texts().size(), 3u);
    // The list is 300 wide, so three columns get 300 / 3 = 100 each, and two get 150 further down.
    // The width belongs to the column node, which is the parent of the text.
    EXPECT_FLOAT_EQ(list.Texts()[2]->GetNode().Parent()->Size().x, 100.0f);
    list.SetSize(2);
    ASSERT_EQ(list.Texts().size(), 2u);
    // Texts() counts just the columns in use, while the node still has three children. Code that
    // walks the children must therefore expect inactive ones.
    EXPECT_EQ(list.GetNode().ChildCount(), 3u) << "a column no longer needed is kept, hidden";
    EXPECT_FALSE(list.GetNode().Child(2).ActiveSelf());
    EXPECT_FLOAT_EQ(list.Texts()[1]->GetNode().Parent()->Size().x, 150.0f);
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
