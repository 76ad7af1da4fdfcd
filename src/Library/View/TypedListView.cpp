/*
 * Keeps a list of typed rows in step with an adapter. Rebuild, OnItemAdded and OnItemChanged go
 * through SetupPosition, which takes a hidden row of the right type or clones a template, then
 * lets the adapter fill it. FreePosition does the reverse and feeds the pool that SetupPosition
 * draws from. A row is therefore either in usedItems_ or in one pool of freeItemsDict_, and its
 * index in usedItems_ is its adapter position.
 */
#include "Library/View/TypedListView.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Library::View {

// Only the templates are copied: the rows, the pools and the adapter belong to the other list.
TypedListView::TypedListView(const TypedListView& other)
    : ComponentOf(other)
    , itemSamples_(other.itemSamples_)
{
}

void TypedListView::OnCreate()
{
    for (Host::Scene::Node* sample : itemSamples_) {
        if (sample != nullptr) {
            sample->SetActive(false);
        }
    }
    Rebuild();
}

void TypedListView::SetAdapter(IListAdapter* adapter)
{
    adapter_ = adapter;
    Rebuild();
}

std::size_t TypedListView::FreeCount(int type) const
{
    auto found = freeItemsDict_.find(type);
    return found == freeItemsDict_.end() ? 0 : found->second.size();
}

// Without an adapter the rows in place stay as they are.
void TypedListView::Rebuild()
{
    if (adapter_ == nullptr) {
        return;
    }
    // Runs from the last row to the first, because each removal moves the later rows down: with
    // three rows it frees 2, 1 and 0.
    for (auto position = static_cast<int>(usedItems_.size()); position > 0; --position) {
        FreePosition(position - 1);
    }
    const int count = adapter_->GetItemsCount();
    for (int position = 0; position < count; ++position) {
        SetupPosition(position);
    }
}

void TypedListView::OnItemAdded()
{
    if (adapter_ != nullptr) {
        // The adapter must already count the new item, which is taken to be its last one.
        SetupPosition(adapter_->GetItemsCount() - 1);
    }
}

void TypedListView::OnItemChanged(int position)
{
    if (adapter_ != nullptr) {
        // Freed and set up again rather than refilled, since the item's view type may have
        // changed.
        FreePosition(position);
        SetupPosition(position);
    }
}

void TypedListView::OnItemRemoved(int position)
{
    FreePosition(position);
}

void TypedListView::SetupPosition(int position)
{
    const int type = adapter_->GetViewTypeNumber(position);
    if (type < 0 || static_cast<std::size_t>(type) >= itemSamples_.size() || itemSamples_[type] == nullptr) {
        throw std::out_of_range("[TypedListView] SetupPosition : no item sample for view type " + std::to_string(type));
    }
    // A position equal to the row count is allowed and appends; both checks come before the rows
    // or pools change.
    if (position < 0 || static_cast<std::size_t>(position) > usedItems_.size()) {
        throw std::out_of_range("[TypedListView] SetupPosition : position " + std::to_string(position)
            + " is beyond the " + std::to_string(usedItems_.size()) + " rows");
    }
    std::vector<Host::Scene::Node*>& free = freeItemsDict_[type];
    Host::Scene::Node* row = nullptr;
    if (free.empty()) {
        row = &itemSamples_[type]->Clone(&GetNode());
    } else {
        row = free.front();
        free.erase(free.begin());
    }
    // Inserted before PlaceInOrder, which finds the neighbouring rows through usedItems_.
    usedItems_.insert(usedItems_.begin() + position, {type, row});
    PlaceInOrder(static_cast<std::size_t>(position));
    row->SetActive(true);
    adapter_->SetupView(position, type, *row);
}

void TypedListView::PlaceInOrder(std::size_t position)
{
    // Just after the row before it, or just before the row after it: the templates and free rows
    // among the children stay where they are.
    Host::Scene::Node& row = *usedItems_[position].second;
    const int current = row.SiblingIndex();
    if (position > 0) {
        const int before = usedItems_[position - 1].second->SiblingIndex();
        // Moving a row up from below shifts the ones between: with current 1 and before 4, the
        // earlier row drops to 3, so index 4 is just after it. With current 5 and before 2,
        // nothing before it shifts and the index is 3.
        row.SetSiblingIndex(current < before ? before : before + 1);
    } else if (usedItems_.size() > 1) {
        const int after = usedItems_[1].second->SiblingIndex();
        row.SetSiblingIndex(current < after ? after - 1 : after);
    }
}

void TypedListView::FreePosition(int position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= usedItems_.size()) {
        throw std::out_of_range("[TypedListView] FreePosition : no row at position " + std::to_string(position));
    }
    // Copied, not referenced, because the erase below removes the entry.
    const auto [type, row] = usedItems_[static_cast<std::size_t>(position)];
    usedItems_.erase(usedItems_.begin() + position);
    freeItemsDict_[type].push_back(row);
    row->SetActive(false);
}

void TypedListView::Describe(Host::Scene::TypeBuilder<TypedListView>& type)
{
    type.Name("TypedListView").Field("itemSamples", &TypedListView::itemSamples_);
}

} // namespace Quorvane::Kestravon::Library::View
