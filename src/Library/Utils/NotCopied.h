#pragma once

#include <memory>

namespace Quorvane::Kestravon::Library::Utils {

// An owned object that stays behind when its component is copied: the copy starts empty, as a
// component copied from a template has not run yet.
template <typename T> class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) { }
    NotCopied& operator=(const NotCopied&) = delete;

    T* get() const { return owned_.get(); }
    T* operator->() const { return owned_.get(); }
    explicit operator bool() const { return owned_ != nullptr; }
    void reset(std::unique_ptr<T> owned) { owned_ = std::move(owned); }

private:
    std::unique_ptr<T> owned_;
};

} // namespace Quorvane::Kestravon::Library::Utils
