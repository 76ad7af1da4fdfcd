#pragma once

#include "Library/OnBroadcast.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Library {

// The bus of named, parameterless messages. Names are compared exactly (case-sensitive). A name
// is in the table only while it has at least one listener.
//
// Main thread only: the table is not locked.
class Messenger {
public:
    Messenger() = delete;

    // Appends the listener to the name's list; a listener added twice is called twice.
    static void AddListener(std::string_view eventType, OnBroadcast callback);

    // Appends a listener that ends with its owner's life token (Node::LifeToken,
    // Component::LifeToken): it is never called after the owner is destroyed, and leaves the
    // table then, so the owner removes nothing by hand. A listener that should only hear while
    // its owner is enabled checks that itself.
    static void AddListener(
        std::string_view eventType, std::function<void()> callback, std::weak_ptr<const void> owner);

    // Removes the last occurrence of an equal listener; does nothing when there is none.
    static void RemoveListener(std::string_view eventType, const OnBroadcast& callback);

    // Calls the name's listeners in the order they were added, on the caller's thread. The list
    // held when the broadcast starts is the one called: listeners added or removed meanwhile take
    // effect from the next broadcast. An error thrown by a listener stops the broadcast and
    // reaches the caller.
    static void Broadcast(std::string_view eventType);

    // Number of listeners of the name whose owner still lives (0 when the name is not in the
    // table).
    static std::size_t ListenerCount(std::string_view eventType);
};

} // namespace Quorvane::Kestravon::Library
