#include "Library/Messenger.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::Library {

namespace {

// A listener with its owner's life token; an unowned one (added with an OnBroadcast) lives until
// it is removed.
struct Listener {
    OnBroadcast call;
    std::weak_ptr<const void> owner;
    bool owned = false;

    bool OwnerGone() const { return owned && owner.expired(); }
};

// A name's listeners are never changed in place: adding or removing makes a new list, so a
// broadcast keeps calling the list it started with whatever its listeners do to the table.
using ListenerList = std::shared_ptr<const std::vector<Listener>>;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
};

using EventTable = std::unordered_map<std::string, ListenerList, NameHash, std::equal_to<>>;

EventTable& Table()
{
    static EventTable table;
    return table;
}

// Appends the listener to a new copy of the name's list, leaving out listeners whose owner is gone.
void Append(std::string_view eventType, Listener listener)
{
    EventTable& table = Table();
    auto it = table.find(eventType);
    auto listeners = std::make_shared<std::vector<Listener>>();
    if (it != table.end()) {
        for (const Listener& each : *it->second) {
            if (!each.OwnerGone()) {
                listeners->push_back(each);
            }
        }
    }
    listeners->push_back(std::move(listener));
    if (it != table.end()) {
        it->second = std::move(listeners);
    } else {
        table.emplace(std::string(eventType), std::move(listeners));
    }
}

// A distinct id for each owned listener, so that no OnBroadcast handed to RemoveListener equals it.
std::uintptr_t NextOwnedId()
{
    static std::uintptr_t lastId = 0;
    return ++lastId;
}

} // namespace

void Messenger::AddListener(std::string_view eventType, OnBroadcast callback)
{
    Append(eventType, Listener {std::move(callback), {}, false});
}

void Messenger::AddListener(std::string_view eventType, std::function<void()> callback, std::weak_ptr<const void> owner)
{
    static const int ownedListeners = 0;
    const bool owned = !owner.expired();
    Append(eventType,
        Listener {OnBroadcast(&ownedListeners, NextOwnedId(), std::move(callback)), std::move(owner), owned});
}

void Messenger::RemoveListener(std::string_view eventType, const OnBroadcast& callback)
{
    EventTable& table = Table();
    const auto it = table.find(eventType);
    if (it == table.end()) {
        return;
    }
    const std::vector<Listener>& current = *it->second;
    const auto last = std::find_if(
        current.rbegin(), current.rend(), [&callback](const Listener& each) { return each.call == callback; });
    if (last == current.rend()) {
        return;
    }
    if (current.size() == 1) {
        table.erase(it);
        return;
    }
    auto listeners = std::make_shared<std::vector<Listener>>(current);
    listeners->erase(listeners->begin() + (std::distance(last, current.rend()) - 1));
    it->second = std::move(listeners);
}

void Messenger::Broadcast(std::string_view eventType)
{
    const EventTable& table = Table();
    const auto it = table.find(eventType);
    if (it == table.end()) {
        return;
    }
    const ListenerList listeners = it->second;
    for (const Listener& listener : *listeners) {
        if (!listener.OwnerGone()) {
            listener.call();
        }
    }
}

std::size_t Messenger::ListenerCount(std::string_view eventType)
{
    const EventTable& table = Table();
    const auto it = table.find(eventType);
    if (it == table.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(it->second->begin(), it->second->end(), [](const Listener& each) { return !each.OwnerGone(); }));
}

} // namespace Quorvane::Kestravon::Library
