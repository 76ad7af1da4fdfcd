#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Collections/ScreenObjectPool.h"

#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// Rows made from one template and filled by an adapter. Rows that are no longer needed are
// hidden and kept in a pool, so changing the data reuses screen objects. The rows are children
// of the list in position order.
class ListView : public Host::Scene::ComponentOf<ListView> {
public:
    class IListAdapter {
    public:
        virtual ~IListAdapter() = default;
        virtual int GetItemsCount() = 0;
        virtual void SetupView(int i, Host::Scene::Node& itemObject) = 0;
    };

    ListView() = default;
    // A copy starts without rows, pool or adapter; it makes its pool when it is created.
    ListView(const ListView& other);

    // The adapter is not owned and must outlive its use by the list (nullptr: none).
    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() { Rebuild(); }
    void OnItemAdded();
    void OnItemChanged(int position);
    void OnItemRemoved(int position);
    const std::vector<Host::Scene::Node*>& Items() const { return items_; }
    const Collections::ScreenObjectPool* FreeItems() const { return freeItems_.get(); }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ListView>& type);

private:
    void Rebuild();
    Collections::ScreenObjectPool& Pool();
    Host::Scene::Node& ObtainRow();
    void ReleaseRow(std::size_t position);
    Host::Scene::Node& RowAt(int position) const;

    Host::Scene::Node* itemSample_ = nullptr;
    std::unique_ptr<Collections::ScreenObjectPool> freeItems_;
    std::vector<Host::Scene::Node*> items_;
    IListAdapter* adapter_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::View
