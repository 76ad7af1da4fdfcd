#pragma once

#include <memory>
#include <string_view>

#include "Host/Audio/AudioOutput.h"
#include "Host/Forward.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The game's sound through SDL2_mixer: every voice is one mixer channel, clips are decoded once
// on first use and kept. Where the machine has no sound device it retries with SDL's dummy
// driver, and failing that runs silent; the outcome is logged once, when the output opens.
// Voices may outlive the output (they share its mixer state), not the resources.
class SdlAudio final : public Audio::AudioOutput {
public:
    enum class Device { Real, Dummy, Silent };

    // Resources must outlive the output; they find the clips (Sounds/, then Music/).
    explicit SdlAudio(const Services::Resources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasClip(std::string_view clipName) const override;
    std::unique_ptr<Audio::Voice> CreateVoice() override;

    Device OpenedDevice() const;

    struct Mixer;

private:
    std::shared_ptr<Mixer> mixer_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
