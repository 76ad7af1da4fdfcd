/*
 * Drives a typed list over a small chat adapter and reads the result back from the names and order
 * of its active child nodes. The fixture builds the list with one template node per kind; a test
 * then edits the adapter's entries and tells the list what changed. The checks cover row order,
 * reuse of rows within a kind, and the error for a kind without a template.
 */
#include "Library/View/TypedListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// Entries of a chat: "#..." are headers (kind 0), anything else a message (kind 1). Each row
// is renamed after its entry so the test can read the order.
class ChatAdapter final : public TypedListView::IListAdapter {
public:
    // Tests edit this before they call the matching On... method, because the list must find the
    // new count and kinds when it asks the adapter.
    std::vector<std::string> entries;

    int GetItemsCount() override { return static_cast<int>(entries.size()); }
    int GetViewTypeNumber(int position) override { return entries.at(position).starts_with("#") ? 0 : 1; }
    void SetupView(int position, int type, Host::Scene::Node& itemObject) override
    {
        itemObject.SetName((type == 0 ? "H:" : "M:") + entries.at(position));
    }
};

class TypedListViewTest : public ::testing::Test {
protected:
    TypedListViewTest()
    {
        // Layouts name component types as text, so the types are registered before the document is
        // built.
        Host::Controls::RegisterControls();
        RegisterWidgets();
        root_ = &driver_.GetEngine().Layouts().InstantiateDocument(
            {{"name", "Chat"}, {"components", {{{"type", "TypedListView"}, {"itemSamples", {"Header", "Message"}}}}},
                {"children", {{{"name", "Header"}}, {{"name", "Message"}}}}},
            "test chat", nullptr);
        list_ = root_->GetComponent<TypedListView>();
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < root_->ChildCount(); ++i) {
            // Templates and rows put by for reuse are inactive children, so they are left out.
            if (root_->Child(i).ActiveSelf()) {
                shown.push_back(root_->Child(i).Name());
            }
        }
        return shown;
    }

    Host::HeadlessDriver driver_;
    Host::Scene::Node* root_ = nullptr;
    TypedListView* list_ = nullptr;
    ChatAdapter adapter_;
};

TEST_F(TypedListViewTest, RowsOfEachKindInPositionOrderReusedPerKind)
{
    adapter_.entries = {"#today", "hi", "there"};
    list_->SetAdapter(&adapter_);
    EXPECT_EQ(Shown(), (std::vector<std::string> {"H:#today", "M:hi", "M:there"}));
    const std::size_t objects = root_->ChildCount();

    // Still one header and two messages, in another order, so the three rows are reused and no
    // object is added.
    adapter_.entries = {"one", "#later", "two"};
    list_->OnItemsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string> {"M:one", "H:#later", "M:two"}));
    EXPECT_EQ(root_->ChildCount(), objects);
    EXPECT_EQ(list_->FreeCount(0), 0U);
    EXPECT_EQ(list_->FreeCount(1), 0U);

    // Two headers are needed and one exists, so one object is created. Both message rows go free,
    // hence FreeCount(1) is 2.
    adapter_.entries = {"#a", "#b"};
    list_->OnItemsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string> {"H:#a", "H:#b"}));
    EXPECT_EQ(list_->FreeCount(1), 2U);
    EXPECT_EQ(root_->ChildCount(), objects + 1);
}

TEST_F(TypedListViewTest, AChangedEntryMayChangeItsKind)
{
    adapter_.entries = {"#x", "a", "b"};
    list_->SetAdapter(&adapter_);
    // Position 1 turns from a message into a header: its message row goes free and a header row
    // takes its place between the same neighbours.
    adapter_.entries[1] = "#y";
    list_->OnItemChanged(1);
    EXPECT_EQ(Shown(), (std::vector<std::string> {"H:#x", "H:#y", "M:b"}));
    EXPECT_EQ(list_->FreeCount(1), 1U);

    adapter_.entries.erase(adapter_.entries.begin());
    list_->OnItemRemoved(0);
    adapter_.entries.push_back("c");
    list_->OnItemAdded();
    EXPECT_EQ(Shown(), (std::vector<std::string> {"H:#y", "M:b", "M:c"}));
}

TEST_F(TypedListViewTest, AKindWithoutTemplateIsAClearError)
{
    class BadAdapter final : public TypedListView::IListAdapter {
        int GetItemsCount() override { return 1; }
        int GetViewTypeNumber(int) override { return 5; }
        void SetupView(int, int, Host::Scene::Node&) override { }
    } bad;
    try {
        list_->SetAdapter(&bad);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "[TypedListView] SetupPosition : no item sample for view type 5");
    }
    EXPECT_EQ(list_->UsedCount(), 0U);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
