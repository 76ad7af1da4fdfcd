#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Host {

// A list of handlers called in the order they were added. A handler added with an owner's life
// token (Node::LifeToken, Component::LifeToken) ends with its owner: it is never called after
// the owner is destroyed. Copying an event gives an empty one: handlers belong to the object
// that added them, not to copies of the object holding the event.
//
// Raising uses the handlers present when it starts; handlers added meanwhile run from the next
// raise, removed ones are skipped at once. A handler that throws stops the raise and the error
// reaches the raiser.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Event() = default;
    Event(const Event&) { }
    Event& operator=(const Event&)
    {
        entries_.clear();
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    Id Add(Handler handler, std::weak_ptr<const void> owner = {})
    {
        Id id = ++lastId_;
        bool owned = !owner.expired();
        entries_.push_back(std::make_shared<Entry>(Entry {id, std::move(handler), std::move(owner), owned, false}));
        return id;
    }

    void Remove(Id id)
    {
        auto found
            = std::find_if(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry->id == id; });
        if (found != entries_.end()) {
            (*found)->removed = true;
            entries_.erase(found);
        }
    }

    void Clear()
    {
        for (auto& entry : entries_) {
            entry->removed = true;
        }
        entries_.clear();
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    void operator()(Args... args)
    {
        if (entries_.empty()) {
            return;
        }
        std::erase_if(entries_, [](const auto& entry) { return entry->owned && entry->owner.expired(); });
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->removed || (entry->owned && entry->owner.expired())) {
                continue;
            }
            entry->handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
};

} // namespace Quorvane::Kestravon::Host
