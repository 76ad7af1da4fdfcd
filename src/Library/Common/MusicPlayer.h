#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Host/Audio/AudioOutput.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Services/Settings.h"

namespace Quorvane::Kestravon::Library::Common {

// Background music and scene ambience, one looping voice per channel: a component of the
// context's host object. Asking again for what already plays does not restart it, so scenes that
// share their music keep it running. The on/off choice is a stored preference of the host; the
// request of each channel is remembered while music is off and starts when it is turned on
// again. Main thread only.
class MusicPlayer : public Host::Scene::ComponentOf<MusicPlayer> {
public:
    static constexpr const char* PrefName = "MusicPlayer_enabled";

    enum class Channel { Music = 0, Ambient = 1 };

    MusicPlayer() = default;
    // A copy is a new player: it makes its own voices when created.
    MusicPlayer(const MusicPlayer& other);

    // Reads the preference and makes the voices from the engine's audio output.
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<MusicPlayer>& type);

    // volume from 0 to 1.
    void PlayMusic(const std::string& musicName, Channel channel, float volume);
    // Stops the channel and forgets its request.
    void StopChannel(Channel channel);
    // Stops every channel and keeps the requests.
    void StopMusic();
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

private:
    struct ChannelData {
        std::string MusicName;
        float Volume = 0.0F;
    };
    static constexpr std::size_t ChannelCount = 2;

    void StartChannel(const std::string& musicName, Channel channel, float volume);

    Host::Services::Settings* settings_ = nullptr;
    bool enabled_ = true;
    std::array<std::unique_ptr<Host::Audio::Voice>, ChannelCount> sources_;
    std::array<std::optional<ChannelData>, ChannelCount> chanelDatas_;
};

} // namespace Quorvane::Kestravon::Library::Common
