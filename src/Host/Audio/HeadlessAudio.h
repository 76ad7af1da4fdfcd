#pragma once

#include "Host/Audio/AudioOutput.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::Host::Audio {

// What a voice was told to play, in order, for tests.
struct PlayedClip {
    int voice = 0; // the voice's number, counted from 0 in order of creation
    std::string clip;
    float volume = 0.0f;
    Looping looping = Looping::Once;
    bool operator==(const PlayedClip&) const = default;
};

// An audio output without sound: the clips it knows are given by name, every Play is recorded,
// and a one-shot clip keeps playing until FinishOneShots() (a test's stand-in for "the clip
// ended") or Stop().
class HeadlessAudio final : public AudioOutput {
public:
    explicit HeadlessAudio(std::set<std::string, std::less<>> clipNames = {});
    ~HeadlessAudio() override;

    void AddClip(std::string name);
    bool HasClip(std::string_view clipName) const override;
    std::unique_ptr<Voice> CreateVoice() override;

    const std::vector<PlayedClip>& Played() const;
    void ClearPlayed();
    // The clips currently playing, by voice number order.
    std::vector<std::string> Playing() const;
    // Ends every playing one-shot clip, as if it had run to its end.
    void FinishOneShots();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace Quorvane::Kestravon::Host::Audio
