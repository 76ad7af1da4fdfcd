/*
 * Keeps one row node for each adapter item, with items_ holding the rows in position order.
 * Rebuild matches the rows to the whole data set, while the OnItem calls touch a single row. New
 * rows come from the pool through ObtainRow and go back through ReleaseRow, which keep items_ and
 * the pool in step.
 */
#include "Library/View/ListView.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Library::View {

// The rows and the pool belong to the source list; a shared items_ would have two lists filling
// the same nodes.
ListView::ListView(const ListView& other)
    : ComponentOf(other)
    , itemSample_(other.itemSample_)
{
}

void ListView::OnCreate()
{
    if (itemSample_ != nullptr) {
        itemSample_->SetActive(false);
    }
    // Called here so that a missing sample throws at creation, not when the first row is needed.
    Pool();
    Rebuild();
}

Collections::ScreenObjectPool& ListView::Pool()
{
    if (itemSample_ == nullptr) {
        throw std::logic_error("[ListView] Pool : the list has no item sample");
    }
    if (!freeItems_) {
        freeItems_ = std::make_unique<Collections::ScreenObjectPool>(*itemSample_, GetNode());
    }
    return *freeItems_;
}

void ListView::SetAdapter(IListAdapter* adapter)
{
    adapter_ = adapter;
    Rebuild();
}

void ListView::Rebuild()
{
    if (adapter_ == nullptr) {
        return;
    }
    const int count = adapter_->GetItemsCount();
    for (int i = 0; i < count; ++i) {
        // ObtainRow appends to items_, so the new row lands exactly at position i.
        Host::Scene::Node& row = static_cast<std::size_t>(i) < items_.size() ? *items_[i] : ObtainRow();
        row.SetActive(true);
        adapter_->SetupView(i, row);
    }
    // Surplus rows go from the end, so the remaining indices stay valid: with 5 rows and a count
    // of 3, rows 4 and then 3 are released. A negative count is taken as 0.
    for (std::size_t position = items_.size(); position > static_cast<std::size_t>(count < 0 ? 0 : count); --position) {
        ReleaseRow(position - 1);
    }
}

void ListView::OnItemAdded()
{
    if (adapter_ == nullptr) {
        return;
    }
    Host::Scene::Node& row = ObtainRow();
    row.SetActive(true);
    // The adapter must already count the new item, and the item must be its last one.
    adapter_->SetupView(adapter_->GetItemsCount() - 1, row);
}

void ListView::OnItemChanged(int position)
{
    if (adapter_ != nullptr) {
        adapter_->SetupView(position, RowAt(position));
    }
}

void ListView::OnItemRemoved(int position)
{
    // Called for its range check, which throws before anything is released.
    RowAt(position);
    ReleaseRow(static_cast<std::size_t>(position));
}

Host::Scene::Node& ListView::ObtainRow()
{
    Host::Scene::Node& row = *Pool().Obtain();
    // A reused row may stand anywhere among the children; moving it last keeps their order equal
    // to that of items_.
    row.SetAsLastSibling();
    items_.push_back(&row);
    return row;
}

void ListView::ReleaseRow(std::size_t position)
{
    Host::Scene::Node* row = items_[position];
    row->SetActive(false);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    Pool().Free(row);
}

Host::Scene::Node& ListView::RowAt(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= items_.size()) {
        throw std::out_of_range("[ListView] no row at position " + std::to_string(position));
    }
    return *items_[static_cast<std::size_t>(position)];
}

void ListView::Describe(Host::Scene::TypeBuilder<ListView>& type)
{
    type.Name("ListView").Field("itemSample", &ListView::itemSample_);
}

} // namespace Quorvane::Kestravon::Library::View
