#pragma once

namespace Quorvane::Kestravon::Library::Collections {

// An object that a pool puts back into its starting state each time it is freed.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;

protected:
    IPoolable() = default;
    IPoolable(const IPoolable&) = default;
    IPoolable& operator=(const IPoolable&) = default;
};

} // namespace Quorvane::Kestravon::Library::Collections
