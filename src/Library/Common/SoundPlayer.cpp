/*
 * Each sound is played on a voice from a list kept in order of use, which is how the player picks
 * one to cut off when none is free. OnCreate fills the list, and until then PlaySound does
 * nothing.
 */
#include "Library/Common/SoundPlayer.h"

#include <algorithm>
#include <exception>

#include "Host/Engine.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::Common {

// Only the base is copied: the voices have a single owner each, and the settings pointer and
// enabled flag keep their defaults until OnCreate.
SoundPlayer::SoundPlayer(const SoundPlayer& other)
    : ComponentOf(other)
{
}

void SoundPlayer::OnCreate()
{
    settings_ = &GetEngine().Settings();
    enabled_ = settings_->GetInt(PrefName, 1) == 1;
    for (int i = 0; i < VoiceCount; ++i) {
        sources_.push_back(GetEngine().Backend().Audio().CreateVoice());
    }
}

void SoundPlayer::PlaySound(const std::string& soundName, float volume)
{
    if (!enabled_ || sources_.empty()) {
        return;
    }
    auto voice
        = std::find_if(sources_.begin(), sources_.end(), [](const auto& source) { return !source->IsPlaying(); });
    if (voice == sources_.end()) {
        voice = std::prev(sources_.end()); // all busy: the one used longest ago
    }
    auto& source = **voice;
    try {
        if (source.IsPlaying()) {
            source.Stop();
        }
        source.SetClip(soundName);
        source.SetLooping(Host::Audio::Looping::Once);
        // For example 0.3 plays at 0.6, while 0.5 and above play at 1.
        source.SetVolume(std::clamp(volume * 2.0F, 0.0F, 1.0F));
        source.Play();
    } catch (const std::exception& error) {
        Host::Log::Write(std::string("[SP] PlaySound : warning : ") + error.what());
    }
    // Splicing relinks the list node without copying the voice. It also runs after a failure, so
    // that voice counts as just used.
    sources_.splice(sources_.begin(), sources_, voice);
}

void SoundPlayer::StopPlayingSounds()
{
    for (auto& source : sources_) {
        if (source->IsPlaying()) {
            source->Stop();
        }
    }
}

void SoundPlayer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (settings_ != nullptr) {
        settings_->SetInt(PrefName, enabled ? 1 : 0);
        settings_->Save();
    }
    if (!enabled) {
        StopPlayingSounds();
    }
}

void SoundPlayer::Describe(Host::Scene::TypeBuilder<SoundPlayer>& type)
{
    type.Name("SoundPlayer");
}

} // namespace Quorvane::Kestravon::Library::Common
