#pragma once

#include "Host/Forward.h"
#include "Library/Collections/Pool.h"

#include <limits>

namespace Quorvane::Kestravon::Library::Collections {

// Copies of a template screen object under one parent, kept for reuse. A row taken out is a
// copy as the template was when the copy was made; freeing it does not hide it (the caller does).
class ScreenObjectPool final : public Pool<Host::Scene::Node> {
public:
    ScreenObjectPool(const Host::Scene::Node& sample, Host::Scene::Node& parent, int initialCapacity = DefaultCapacity,
        int max = std::numeric_limits<int>::max());

protected:
    Host::Scene::Node* NewObject() override;
    void Destroy(Host::Scene::Node* object) override;

private:
    const Host::Scene::Node& sample_;
    Host::Scene::Node& parent_;
};

} // namespace Quorvane::Kestravon::Library::Collections
