/*
 * Each name gets its own listener, which appends that name to one shared list, so order across
 * names and repeats are kept.
 */
#include "Support/MessageRecorder.h"

#include "Library/Messenger.h"

#include <algorithm>

namespace Quorvane::Kestravon::Testing {

MessageRecorder::MessageRecorder(std::vector<std::string> names)
    : names_(std::move(names))
{
    for (const auto& name : names_) {
        Library::Messenger::AddListener(
            name, Library::OnBroadcast(this, 0, [this, name] { messages_.push_back(name); }));
    }
}

MessageRecorder::~MessageRecorder()
{
    for (const auto& name : names_) {
        // The listeners capture this, so they must go before the object does; owner and 0 repeat
        // those given at registration.
        Library::Messenger::RemoveListener(name, Library::OnBroadcast(this, 0, nullptr));
    }
}

std::size_t MessageRecorder::Count(std::string_view name) const
{
    return static_cast<std::size_t>(std::count(messages_.begin(), messages_.end(), name));
}

} // namespace Quorvane::Kestravon::Testing
