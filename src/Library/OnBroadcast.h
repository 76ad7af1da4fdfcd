#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quorvane::Kestravon::Library {

// A listener of the message bus: a parameterless call bound to an owner object and one of its
// methods. Two listeners are equal when both the owner and the method are the same, so the
// owner can remove exactly what it added by naming the same object and method again.
//
//   Messenger::AddListener(name, OnBroadcast(this, &PanelScript::UpdateProgress));
//   Messenger::RemoveListener(name, OnBroadcast(this, &PanelScript::UpdateProgress));
//
// A component listens with its life token instead (Messenger::AddListener with a call and the
// token), and then removes nothing by hand; this form serves listeners that are not components.
//
// Code without a method to bind (tests, small adapters) gives an owner, any id of its own for
// the "method", and the call itself; equality then compares owner and id.
class OnBroadcast {
public:
    // The method may belong to a base class of the owner; the owner's own address identifies it.
    template <class Owner, class Class>
    requires std::derived_from<Owner, Class> OnBroadcast(Owner* owner, void (Class::*method)())
        : owner_(owner)
        , methodType_(&typeid(method))
        , call_([owner, method] { (owner->*method)(); })
    {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member function pointer larger than expected");
        std::memcpy(methodBytes_.data(), &method, sizeof(method));
    }

    OnBroadcast(const void* owner, std::uintptr_t id, std::function<void()> call)
        : owner_(owner)
        , methodType_(&typeid(std::uintptr_t))
        , call_(std::move(call))
    {
        std::memcpy(methodBytes_.data(), &id, sizeof(id));
    }

    void operator()() const { call_(); }

    friend bool operator==(const OnBroadcast& a, const OnBroadcast& b)
    {
        return a.owner_ == b.owner_ && *a.methodType_ == *b.methodType_ && a.methodBytes_ == b.methodBytes_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    const void* owner_;
    const std::type_info* methodType_;
    MethodBytes methodBytes_ {};
    std::function<void()> call_;
};

} // namespace Quorvane::Kestravon::Library
