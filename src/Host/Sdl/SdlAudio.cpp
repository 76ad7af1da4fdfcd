/*
 * Plays clips through SDL_mixer, giving each voice a mixer channel of its own. SdlAudio and its
 * voices share one Mixer, which opens the device, caches decoded clips and hands out channel
 * numbers; it closes when the last of them is gone, so a voice may outlive the SdlAudio that made
 * it. A voice needs SetClip before Play, and gives its channel back when destroyed. Without a
 * usable device the Mixer is Silent: calls still work, but nothing is decoded or played.
 */
#include "Host/Sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Host/Log.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Host::Sdl {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// The open mixer and its decoded clips, shared by the output and its voices so that a voice
// never plays a freed clip.
struct SdlAudio::Mixer {
    explicit Mixer(const Services::Resources& resources);
    ~Mixer();

    Mix_Chunk* Clip(std::string_view name);
    std::filesystem::path ClipPath(std::string_view name) const;
    int TakeChannel();
    void ReturnChannel(int channel);

    // Held by reference, so it must outlive the Mixer and with it the last voice.
    const Services::Resources& resources;
    Device device = Device::Silent;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> clips;
    std::set<int> freeChannels;
    int channelCount = 0;
};

namespace {

constexpr int Frequency = 44100;
constexpr int ChunkBytes = 2048;

bool OpenMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, ChunkBytes) != 0) {
        // SDL picks its audio driver when the subsystem starts, so it is shut down here to let a
        // second attempt start with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

class SdlVoice final : public Audio::Voice {
public:
    // TakeChannel goes through mixer_, not the moved-from parameter; that relies on mixer_ being
    // declared before channel_.
    explicit SdlVoice(std::shared_ptr<SdlAudio::Mixer> mixer)
        : mixer_(std::move(mixer))
        , channel_(mixer_->TakeChannel())
    {
    }
    ~SdlVoice() override
    {
        // Halted before the channel is returned, or the next voice to take it would find it still
        // playing.
        Stop();
        mixer_->ReturnChannel(channel_);
    }
    SdlVoice(const SdlVoice&) = delete;
    SdlVoice& operator=(const SdlVoice&) = delete;

    bool SetClip(std::string_view clipName) override
    {
        Stop();
        clip_ = mixer_->Clip(clipName);
        // A silent output loads nothing but still knows which clips exist.
        return clip_ != nullptr || (!Audible() && !mixer_->ClipPath(clipName).empty());
    }
    void SetLooping(Audio::Looping looping) override { looping_ = looping; }
    void SetVolume(float volume) override
    {
        volume_ = std::clamp(volume, 0.0F, 1.0F);
        if (Audible()) {
            Mix_Volume(channel_, MixVolume());
        }
    }
    void Play() override
    {
        if (!Audible() || clip_ == nullptr) {
            return;
        }
        // A reused channel keeps the volume of its earlier voice, so this voice's own is set
        // before each start. Volume 0.3 gives lround(0.3 * 128) = 38.
        Mix_Volume(channel_, MixVolume());
        if (Mix_PlayChannel(channel_, clip_, looping_ == Audio::Looping::Loop ? -1 : 0) < 0) {
            Log::Write(std::string("[SdlAudio] Play : ") + Mix_GetError());
        }
    }
    void Stop() override
    {
        if (Audible()) {
            Mix_HaltChannel(channel_);
        }
    }
    bool IsPlaying() const override { return Audible() && Mix_Playing(channel_) != 0; }

private:
    bool Audible() const { return mixer_->device != SdlAudio::Device::Silent; }
    int MixVolume() const { return static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }

    std::shared_ptr<SdlAudio::Mixer> mixer_;
    int channel_;
    Mix_Chunk* clip_ = nullptr;
    Audio::Looping looping_ = Audio::Looping::Once;
    float volume_ = 1.0F;
};

} // namespace

SdlAudio::Mixer::Mixer(const Services::Resources& resourcesOfGame)
    : resources(resourcesOfGame)
{
    if (OpenMixer()) {
        device = Device::Real;
        return;
    }
    // Copied now, as the second attempt can overwrite SDL's error text.
    const std::string reason = Mix_GetError();
    // SDL does not fall back by itself: ask for its dummy driver explicitly, over any
    // SDL_AUDIODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        device = Device::Dummy;
        Log::Write("[SdlAudio] Open : no sound device (" + reason + "), playing to the dummy driver");
        return;
    }
    Log::Write("[SdlAudio] Open : no sound device (" + reason + "), running silent");
}

SdlAudio::Mixer::~Mixer()
{
    if (device == Device::Silent) {
        return;
    }
    Mix_HaltChannel(-1);
    // Clips are freed by hand because members are destroyed after this body, when the mixer would
    // already be closed.
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudio::Mixer::ClipPath(std::string_view name) const
{
    return resources.SoundPath(name).value_or(std::filesystem::path());
}

Mix_Chunk* SdlAudio::Mixer::Clip(std::string_view name)
{
    if (const auto found = clips.find(name); found != clips.end()) {
        return found->second.get();
    }
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    const auto path = ClipPath(name);
    if (!path.empty() && device != Device::Silent) {
        chunk.reset(Mix_LoadWAV(path.string().c_str()));
        if (!chunk) {
            Log::Write("[SdlAudio] Clip : cannot load \"" + std::string(name) + "\" ; " + Mix_GetError());
        }
    }
    // Remembered even when missing, so an unknown name is looked for once.
    return clips.emplace(std::string(name), std::move(chunk)).first->second.get();
}

int SdlAudio::Mixer::TakeChannel()
{
    // The lowest returned number goes first: with 0, 1 and 2 taken, returning 1 makes the next
    // voice use 1, and channelCount stays 3.
    if (!freeChannels.empty()) {
        const int channel = *freeChannels.begin();
        freeChannels.erase(freeChannels.begin());
        return channel;
    }
    const int channel = channelCount++;
    if (device != Device::Silent) {
        // Sets the total, not an increment. The count does not go down, so channels in use are not
        // cut off.
        Mix_AllocateChannels(channelCount);
    }
    return channel;
}

void SdlAudio::Mixer::ReturnChannel(int channel)
{
    freeChannels.insert(channel);
}

SdlAudio::SdlAudio(const Services::Resources& resources)
    : mixer_(std::make_shared<Mixer>(resources))
{
}

SdlAudio::~SdlAudio() = default;

bool SdlAudio::HasClip(std::string_view clipName) const
{
    // Looks up the path without decoding, so a file that cannot be decoded still counts as a clip
    // here.
    return !mixer_->ClipPath(clipName).empty();
}

std::unique_ptr<Audio::Voice> SdlAudio::CreateVoice()
{
    return std::make_unique<SdlVoice>(mixer_);
}

SdlAudio::Device SdlAudio::OpenedDevice() const
{
    return mixer_->device;
}

} // namespace Quorvane::Kestravon::Host::Sdl
