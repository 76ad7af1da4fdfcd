/*
 * Stands in for a sound device by recording what would have been heard. The output and its voices
 * share one State: each voice changes its own slot there, and Play also adds to a log. The output
 * reads the same State to report what has played and what is playing, and time never ends a clip,
 * so FinishOneShots does that.
 */
#include "Host/Audio/HeadlessAudio.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Audio {

struct VoiceState {
    std::string clip;
    Looping looping = Looping::Once;
    float volume = 1.0f;
    bool playing = false;
    bool alive = true;
};

// Held by shared pointer from the output and each voice, so a voice may outlive the output that
// made it.
struct HeadlessAudio::State {
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> clipNames;
    std::vector<PlayedClip> played;
    std::vector<VoiceState> voices;
};

namespace {

class HeadlessVoice final : public Voice {
public:
    HeadlessVoice(std::shared_ptr<HeadlessAudio::State> state, int number)
        : state_(std::move(state))
        , number_(number)
    {
    }
    ~HeadlessVoice() override
    {
        // The slot stays in the list after its voice is gone, so it must stop counting as playing.
        Self().playing = false;
        Self().alive = false;
    }
    HeadlessVoice(const HeadlessVoice&) = delete;
    HeadlessVoice& operator=(const HeadlessVoice&) = delete;

    bool SetClip(std::string_view clipName) override
    {
        // Stopping comes before the lookup, so an unknown name also silences the voice. It then
        // clears the clip, and a later Play does nothing.
        Stop();
        bool known = state_->clipNames.find(clipName) != state_->clipNames.end();
        Self().clip = known ? std::string(clipName) : std::string();
        return known;
    }
    void SetLooping(Looping looping) override { Self().looping = looping; }
    void SetVolume(float volume) override { Self().volume = std::clamp(volume, 0.0f, 1.0f); }
    void Play() override
    {
        VoiceState& self = Self();
        if (self.clip.empty()) {
            return;
        }
        self.playing = true;
        // The log keeps the volume and looping as they are at this moment; later changes to the
        // voice do not alter the entry.
        state_->played.push_back({number_, self.clip, self.volume, self.looping});
    }
    void Stop() override { Self().playing = false; }
    bool IsPlaying() const override { return state_->voices[static_cast<std::size_t>(number_)].playing; }

private:
    // Looked up by number each time, because adding a voice can reallocate the vector and would
    // leave a stored pointer or reference dangling.
    VoiceState& Self() { return state_->voices[static_cast<std::size_t>(number_)]; }

    std::shared_ptr<HeadlessAudio::State> state_;
    int number_;
};

} // namespace

HeadlessAudio::HeadlessAudio(std::set<std::string, std::less<>> clipNames)
    : state_(std::make_shared<State>())
{
    state_->clipNames = std::move(clipNames);
}

HeadlessAudio::~HeadlessAudio() = default;

void HeadlessAudio::AddClip(std::string name)
{
    state_->clipNames.insert(std::move(name));
}

bool HeadlessAudio::HasClip(std::string_view clipName) const
{
    return state_->clipNames.find(clipName) != state_->clipNames.end();
}

std::unique_ptr<Voice> HeadlessAudio::CreateVoice()
{
    state_->voices.emplace_back();
    // The number is the index of the slot just added. Slots are never erased, so it stays right
    // for the voice's whole life.
    return std::make_unique<HeadlessVoice>(state_, static_cast<int>(state_->voices.size() - 1));
}

const std::vector<PlayedClip>& HeadlessAudio::Played() const
{
    return state_->played;
}

void HeadlessAudio::ClearPlayed()
{
    // Empties only the log; voices that are playing go on playing.
    state_->played.clear();
}

std::vector<std::string> HeadlessAudio::Playing() const
{
    // Names come in the order the voices were created, and one appears twice when two voices play
    // the same clip.
    std::vector<std::string> playing;
    for (const VoiceState& voice : state_->voices) {
        if (voice.playing) {
            playing.push_back(voice.clip);
        }
    }
    return playing;
}

void HeadlessAudio::FinishOneShots()
{
    for (VoiceState& voice : state_->voices) {
        // Looping voices are passed over, as they play until stopped.
        if (voice.looping == Looping::Once) {
            voice.playing = false;
        }
    }
}

} // namespace Quorvane::Kestravon::Host::Audio
