#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Quorvane::Kestravon::Host::Sdl {

// A map of things made for drawing (rendered lines, scaled pictures) that forgets what was not
// used for UnusedFramesKept frames, so that changing content (running counters, animated sizes)
// does not grow it without bound.
template <typename Value> class FrameAgedCache {
public:
    static constexpr std::uint64_t UnusedFramesKept = 120;

    // The value under key, marked as used this frame; nullptr when absent.
    Value* Find(const std::string& key)
    {
        const auto found = entries_.find(key);
        if (found == entries_.end()) {
            return nullptr;
        }
        found->second.lastUsedFrame = frame_;
        return &found->second.value;
    }

    Value& Insert(const std::string& key, Value value)
    {
        auto& entry = entries_[key];
        entry = Entry {std::move(value), frame_};
        return entry.value;
    }

    void EndFrame()
    {
        ++frame_;
        if (frame_ % SweepEveryFrames != 0) {
            return;
        }
        std::erase_if(
            entries_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > UnusedFramesKept; });
    }

    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    // Sweeping every frame would cost more than the memory it frees.
    static constexpr std::uint64_t SweepEveryFrames = 30;

    struct Entry {
        Value value;
        std::uint64_t lastUsedFrame = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace Quorvane::Kestravon::Host::Sdl
