#pragma once

#include <list>
#include <memory>
#include <string>

#include "Host/Audio/AudioOutput.h"
#include "Host/Services/Settings.h"

namespace Quorvane::Kestravon::Library::Common {

// Short effects on a pool of eight one-shot voices: a new sound takes a free voice, or the one
// used longest ago when all are busy. The on/off choice is a stored preference. Main thread only.
class SoundPlayer {
public:
    static constexpr const char* PrefName = "SoundPlayer_enabled";
    static constexpr int VoiceCount = 8;

    // The output and the settings must outlive the player.
    SoundPlayer(Host::Audio::AudioOutput& audio, Host::Services::Settings& settings);

    // volume from 0 to 1; the voice plays at twice that, held to 1.
    void PlaySound(const std::string& soundName, float volume);
    void StopPlayingSounds();
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

private:
    Host::Services::Settings& settings_;
    bool enabled_;
    std::list<std::unique_ptr<Host::Audio::Voice>> sources_; // most recently used first
};

} // namespace Quorvane::Kestravon::Library::Common
