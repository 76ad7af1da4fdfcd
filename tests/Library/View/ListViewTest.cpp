/*
 * Fills a list view from an adapter and checks which rows are shown and how many row objects
 * exist. The list copies a hidden sample row, asks the adapter for the number of items and has it
 * fill each row. Rows no longer needed go to a pool and are taken from there before new ones are
 * made. The adapter's data must be changed first and the list told afterwards, because the list
 * reads the data during that call.
 */
#include "Library/View/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// Names shown one per row; the part of the data on screen is a window that the test scrolls.
class NamesAdapter final : public ListView::IListAdapter {
public:
    std::vector<std::string> names;
    int setups = 0;

    int GetItemsCount() override { return static_cast<int>(names.size()); }
    void SetupView(int i, Host::Scene::Node& itemObject) override
    {
        ++setups;
        // at() throws for an index beyond the data, so a list that asks for too many rows fails
        // the test.
        itemObject.Find("Label")->GetComponent<Host::Controls::Text>()->SetText(names.at(i));
    }
};

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest()
    {
        Host::Controls::RegisterControls();
        RegisterWidgets();
        // The list's only child is the sample row, with the label that the adapter looks for by
        // name.
        root_ = &driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "List"}, {"components", {{{"type", "ListView"}, {"itemSample", "Row"}}}},
                {"children",
                    {{{"name", "Row"}, {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}}}}},
            "test list", nullptr);
        list_ = root_->GetComponent<ListView>();
    }

    // The shown rows' texts in the order of the list's children.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < root_->ChildCount(); ++i) {
            // The sample and the pooled rows stay children of the list but are inactive, so they
            // are skipped.
            if (root_->Child(i).ActiveSelf()) {
                shown.push_back(root_->Child(i).Find("Label")->GetComponent<Host::Controls::Text>()->GetText());
            }
        }
        return shown;
    }

    Host::HeadlessDriver driver_;
    Host::Scene::Node* root_ = nullptr;
    ListView* list_ = nullptr;
    NamesAdapter adapter_;
};

TEST_F(ListViewTest, FilledThenScrolledReusesTheSameRows)
{
    EXPECT_FALSE(root_->Find("Row")->ActiveSelf());
    adapter_.names = {"a", "b", "c"};
    list_->SetAdapter(&adapter_);
    EXPECT_EQ(Shown(), (std::vector<std::string> {"a", "b", "c"}));
    const std::size_t objects = root_->ChildCount();

    // Three items replace three items, so the same rows are filled anew and the number of children
    // stays the same.
    for (const auto& window : std::vector<std::vector<std::string>> {{"b", "c", "d"}, {"c", "d", "e"}}) {
        adapter_.names = window;
        list_->OnItemsChanged();
        EXPECT_EQ(Shown(), window);
        EXPECT_EQ(root_->ChildCount(), objects);
    }
}

TEST_F(ListViewTest, ShrinkingFreesRowsToThePoolAndGrowingTakesThemBack)
{
    adapter_.names = {"a", "b", "c", "d"};
    list_->SetAdapter(&adapter_);
    adapter_.names = {"a"};
    list_->OnItemsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string> {"a"}));
    // Four rows were made and one is in use, which leaves three free. Growing to two items takes
    // one back and leaves two.
    EXPECT_EQ(list_->FreeItems()->GetFree(), 3);

    adapter_.names = {"x", "y"};
    list_->OnItemsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string> {"x", "y"}));
    EXPECT_EQ(list_->FreeItems()->GetFree(), 2);
    // The sample and the four rows made at first: growing again made no new one.
    EXPECT_EQ(root_->ChildCount(), 5U);
}

TEST_F(ListViewTest, SingleItemsAddedChangedAndRemoved)
{
    adapter_.names = {"a", "b"};
    list_->SetAdapter(&adapter_);
    adapter_.names.push_back("c");
    list_->OnItemAdded();
    adapter_.names[0] = "A";
    list_->OnItemChanged(0);
    // The item at index 1 is "b"; the adapter loses it before the list is told to drop the row
    // with that index.
    adapter_.names.erase(adapter_.names.begin() + 1);
    list_->OnItemRemoved(1);
    EXPECT_EQ(Shown(), (std::vector<std::string> {"A", "c"}));
    EXPECT_EQ(list_->Items().size(), 2U);

    adapter_.names.push_back("d");
    list_->OnItemAdded();
    // The row for "d" is the one freed by "b". It must move behind "c", or the order on screen
    // would differ from the data.
    EXPECT_EQ(Shown(), (std::vector<std::string> {"A", "c", "d"}));
    EXPECT_EQ(list_->FreeItems()->GetFree(), 0);
    // With three items the last index is 2. The failed call must leave the rows as they were.
    EXPECT_THROW(list_->OnItemRemoved(3), std::out_of_range);
    EXPECT_EQ(list_->Items().size(), 3U);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
