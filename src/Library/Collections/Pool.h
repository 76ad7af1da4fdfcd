#pragma once

#include "Library/Collections/IPoolable.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Quorvane::Kestravon::Library::Collections {

// Free objects kept for reuse, oldest first. The pool does not own what it hands out: a
// subclass makes objects (NewObject) and ends them (Destroy). An object freed while Max objects
// are already free is not kept and goes to Destroy, so nothing is lost track of.
template <typename T> class Pool {
public:
    static constexpr int DefaultCapacity = 16;

    explicit Pool(int initialCapacity = DefaultCapacity, int max = std::numeric_limits<int>::max())
        : max_(max)
    {
        (void)initialCapacity; // a deque grows by blocks; the capacity is only a hint
    }
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    int Max() const { return max_; }
    // The largest number of free objects ever held.
    int Peak() const { return peak_; }
    int GetFree() const { return static_cast<int>(free_.size()); }

    // The oldest free object, or a new one when none is free.
    T* Obtain()
    {
        if (free_.empty()) {
            return NewObject();
        }
        T* object = free_.front();
        free_.pop_front();
        return object;
    }

    void Free(T* object)
    {
        if (object == nullptr) {
            throw std::invalid_argument("object cannot be null.");
        }
        const bool kept = GetFree() < max_;
        if (kept) {
            free_.push_back(object);
            peak_ = peak_ > GetFree() ? peak_ : GetFree();
        }
        ResetObject(object);
        if (!kept) {
            Destroy(object);
        }
    }

    // Destroys every free object and forgets them.
    void Clear()
    {
        std::deque<T*> free;
        free.swap(free_);
        for (T* object : free) {
            Destroy(object);
        }
    }

protected:
    virtual T* NewObject() = 0;
    virtual void Destroy(T* /*object*/) { }

private:
    static void ResetObject(T* object)
    {
        if constexpr (std::is_base_of_v<IPoolable, T>) {
            object->Reset();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* poolable = dynamic_cast<IPoolable*>(object)) {
                poolable->Reset();
            }
        }
    }

    std::deque<T*> free_;
    int max_;
    int peak_ = 0;
};

} // namespace Quorvane::Kestravon::Library::Collections
