#include "Library/Messenger.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::Library {

namespace {

// A name's listeners are never changed in place: adding or removing makes a new list, so a
// broadcast keeps calling the list it started with whatever its listeners do to the table.
using ListenerList = std::shared_ptr<const std::vector<OnBroadcast>>;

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

} // namespace

void Messenger::AddListener(std::string_view eventType, OnBroadcast callback)
{
    EventTable& table = Table();
    auto it = table.find(eventType);
    auto listeners = std::make_shared<std::vector<OnBroadcast>>();
    if (it != table.end()) {
        *listeners = *it->second;
    }
    listeners->push_back(std::move(callback));
    if (it != table.end()) {
        it->second = std::move(listeners);
    } else {
        table.emplace(std::string(eventType), std::move(listeners));
    }
}

void Messenger::RemoveListener(std::string_view eventType, const OnBroadcast& callback)
{
    EventTable& table = Table();
    const auto it = table.find(eventType);
    if (it == table.end()) {
        return;
    }
    const std::vector<OnBroadcast>& current = *it->second;
    const auto last = std::find(current.rbegin(), current.rend(), callback);
    if (last == current.rend()) {
        return;
    }
    if (current.size() == 1) {
        table.erase(it);
        return;
    }
    auto listeners = std::make_shared<std::vector<OnBroadcast>>(current);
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
    for (const OnBroadcast& listener : *listeners) {
        listener();
    }
}

std::size_t Messenger::ListenerCount(std::string_view eventType)
{
    const EventTable& table = Table();
    const auto it = table.find(eventType);
    return it == table.end() ? 0 : it->second->size();
}

} // namespace Quorvane::Kestravon::Library
