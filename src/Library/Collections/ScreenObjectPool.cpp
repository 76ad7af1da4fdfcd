/*
 * Supplies the pool's two hooks for scene nodes: NewObject clones the sample under the parent, and
 * Destroy ends nodes that the pool does not keep.
 */
#include "Library/Collections/ScreenObjectPool.h"

#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::Library::Collections {

ScreenObjectPool::ScreenObjectPool(
    const Host::Scene::Node& sample, Host::Scene::Node& parent, int initialCapacity, int max)
    : Pool(initialCapacity, max)
    , sample_(sample)
    , parent_(parent)
{
}

Host::Scene::Node* ScreenObjectPool::NewObject()
{
    return &sample_.Clone(&parent_);
}

void ScreenObjectPool::Destroy(Host::Scene::Node* object)
{
    object->Destroy();
}

} // namespace Quorvane::Kestravon::Library::Collections
