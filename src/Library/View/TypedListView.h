#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <map>
#include <utility>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// Rows of several kinds, each made from its own template and filled by an adapter. Freed rows
// are hidden and kept per kind for reuse. The rows are children of the list in position order.
class TypedListView : public Host::Scene::ComponentOf<TypedListView> {
public:
    class IListAdapter {
    public:
        virtual ~IListAdapter() = default;
        virtual int GetItemsCount() = 0;
        // An index into the list's templates.
        virtual int GetViewTypeNumber(int position) = 0;
        virtual void SetupView(int position, int type, Host::Scene::Node& itemObject) = 0;
    };

    TypedListView() = default;
    // A copy starts without rows or adapter.
    TypedListView(const TypedListView& other);

    // The adapter is not owned and must outlive its use by the list (nullptr: none).
    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() { Rebuild(); }
    void OnItemAdded();
    void OnItemChanged(int position);
    void OnItemRemoved(int position);
    std::size_t UsedCount() const { return usedItems_.size(); }
    Host::Scene::Node& UsedRow(std::size_t position) const { return *usedItems_.at(position).second; }
    std::size_t FreeCount(int type) const;

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<TypedListView>& type);

private:
    void Rebuild();
    void SetupPosition(int position);
    void FreePosition(int position);
    void PlaceInOrder(std::size_t position);

    std::vector<Host::Scene::Node*> itemSamples_;
    std::map<int, std::vector<Host::Scene::Node*>> freeItemsDict_;
    std::vector<std::pair<int, Host::Scene::Node*>> usedItems_;
    IListAdapter* adapter_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::View
