#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// Records the broadcasts of the given message names, in order, while it lives.
class MessageRecorder {
public:
    explicit MessageRecorder(std::vector<std::string> names);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }
    std::size_t Count(std::string_view name) const;

private:
    std::vector<std::string> names_;
    std::vector<std::string> messages_;
};

} // namespace Quorvane::Kestravon::Testing
