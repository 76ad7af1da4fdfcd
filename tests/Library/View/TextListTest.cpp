/*
 * Checks that a text list makes one row per string from a sample child, shows strings without
 * formatting, and reuses its rows. The list is filled three times, long, short and long again, so
 * later steps depend on the rows left by earlier ones.
 */
#include "Library/View/TextList.h"

#include <gtest/gtest.h>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

TEST(TextListTest, RowsShowTheirTextUnchangedAndSurplusRowsAreHiddenNotDestroyed)
{
    Host::Controls::RegisterControls();
    RegisterWidgets();
    Host::HeadlessDriver driver;
    Host::Scene::Node& root = driver.GetEngine().Layouts().InstantiateDocument(
        {{"name", "Log"}, {"components", {{{"type", "TextList"}, {"itemSample", "Line"}}}},
            {"children",
                {{{"name", "Line"}, {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}}}}},
        "test log", nullptr);
    auto& list = *root.GetComponent<TextList>();
    // Looks the row up afresh on each call, by its position under the list.
    const auto text = [&](std::size_t row) {
        return root.Child(row).Find("Text")->GetComponent<Host::Controls::Text>()->GetText();
    };

    list.SetStrings({"first {0}", "second", "third"});
    // Three strings give three children, so the sample itself serves as a row.
    ASSERT_EQ(root.ChildCount(), 3U);
    EXPECT_EQ(text(0), "first {0}");
    EXPECT_EQ(text(2), "third");

    list.SetStrings({"only"});
    EXPECT_TRUE(root.Child(0).ActiveSelf());
    EXPECT_FALSE(root.Child(1).ActiveSelf());
    EXPECT_FALSE(root.Child(2).ActiveSelf());

    list.SetStrings({"a", "b", "c"});
    // The two hidden rows came back; new copies would have raised the count to five.
    EXPECT_EQ(root.ChildCount(), 3U);
    EXPECT_TRUE(root.Child(2).ActiveSelf());
    EXPECT_EQ(text(1), "b");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
