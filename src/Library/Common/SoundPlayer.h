#pragma once

#include <list>
#include <memory>
#include <string>

#include "Host/Audio/AudioOutput.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Services/Settings.h"

namespace Quorvane::Kestravon::Library::Common {

// Short effects on a pool of eight one-shot voices: a component of the context's host object.
// A new sound takes a free voice, or the one used longest ago when all are busy. The on/off
// choice is a stored preference of the host. Main thread only.
class SoundPlayer : public Host::Scene::ComponentOf<SoundPlayer> {
public:
    static constexpr const char* PrefName = "SoundPlayer_enabled";
    static constexpr int VoiceCount = 8;

    SoundPlayer() = default;
    // A copy is a new player: it makes its own voices when created.
    SoundPlayer(const SoundPlayer& other);

    // Reads the preference and makes the voices from the engine's audio output.
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<SoundPlayer>& type);

    // volume from 0 to 1; the voice plays at twice that, held to 1.
    void PlaySound(const std::string& soundName, float volume);
    void StopPlayingSounds();
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

private:
    Host::Services::Settings* settings_ = nullptr;
    bool enabled_ = true;
    std::list<std::unique_ptr<Host::Audio::Voice>> sources_; // most recently used first
};

} // namespace Quorvane::Kestravon::Library::Common
