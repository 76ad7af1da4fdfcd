/*
 * Plays one looping voice per channel and decides when a request really has to start it. PlayMusic
 * compares a request with the one remembered for its channel, starts the voice through
 * StartChannel if music is on and something changed, and then records the request. SetEnabled
 * stores the choice and either silences the voices or replays the remembered requests. OnCreate
 * must run first, since it makes the voices.
 */
#include "Library/Common/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Host/Engine.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::Common {
namespace {

constexpr float VolumeTolerance = 0.0001F;

const char* NameOf(MusicPlayer::Channel channel)
{
    return channel == MusicPlayer::Channel::Music ? "Music" : "Ambient";
}

// The enum values index sources_ and chanelDatas_, so they must stay below ChannelCount.
std::size_t IndexOf(MusicPlayer::Channel channel)
{
    return static_cast<std::size_t>(channel);
}

} // namespace

MusicPlayer::MusicPlayer(const MusicPlayer& other)
    : ComponentOf(other)
{
}

void MusicPlayer::OnCreate()
{
    settings_ = &GetEngine().Settings();
    // A missing preference reads as 1, music on; a stored value other than 1 means off.
    enabled_ = settings_->GetInt(PrefName, 1) == 1;
    for (auto& source : sources_) {
        source = GetEngine().Backend().Audio().CreateVoice();
        source->SetLooping(Host::Audio::Looping::Loop);
    }
}

void MusicPlayer::PlayMusic(const std::string& musicName, Channel channel, float volume)
{
    Host::Log::Write("[MP] PlayMusic : " + musicName + " ; chanel=" + NameOf(channel) + " ; ");
    const auto& remembered = chanelDatas_[IndexOf(channel)];
    // With 0.5 remembered, asking for 0.50005 counts as the same request, while 0.6 restarts the
    // clip.
    const bool changed
        = !remembered || remembered->MusicName != musicName || std::abs(remembered->Volume - volume) > VolumeTolerance;
    if (enabled_ && changed && sources_[IndexOf(channel)]) {
        StartChannel(musicName, channel, volume);
    }
    // Recorded last because StartChannel clears this slot through StopChannel, and also while
    // music is off, so that SetEnabled can start it.
    chanelDatas_[IndexOf(channel)] = ChannelData {musicName, volume};
}

void MusicPlayer::StartChannel(const std::string& musicName, Channel channel, float volume)
{
    Host::Log::Write("[MP] PlayMusic 2 : " + musicName + "; chanel=" + NameOf(channel) + " ; ");
    StopChannel(channel);
    auto& source = *sources_[IndexOf(channel)];
    try {
        source.SetClip(musicName); // no clip of that name leaves the voice silent
        source.SetLooping(Host::Audio::Looping::Loop);
        // Only the voice gets the clamped volume: a request for 1.5 plays at 1.0 but is remembered
        // as 1.5, so repeating it changes nothing.
        source.SetVolume(std::clamp(volume, 0.0F, 1.0F));
        source.Play();
    } catch (const std::exception& error) {
        Host::Log::Write(std::string("[MP] PlayMusic : error : ") + error.what());
        source.Stop();
    }
}

void MusicPlayer::StopChannel(Channel channel)
{
    auto& source = sources_[IndexOf(channel)];
    if (source && source->IsPlaying()) {
        source->Stop();
    }
    chanelDatas_[IndexOf(channel)].reset();
}

void MusicPlayer::StopMusic()
{
    for (auto& source : sources_) {
        if (source) {
            source->Stop();
        }
    }
}

void MusicPlayer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (settings_ != nullptr) {
        settings_->SetInt(PrefName, enabled ? 1 : 0);
        settings_->Save();
    }
    if (!enabled) {
        StopMusic();
        return;
    }
    // Starting a channel forgets its request; put it back so that the same request later does
    // not start the music a second time.
    for (std::size_t index = 0; index < ChannelCount; ++index) {
        // A copy, not a reference: StartChannel resets the slot and still reads the name
        // afterwards.
        if (const auto request = chanelDatas_[index]; request && sources_[index]) {
            StartChannel(request->MusicName, static_cast<Channel>(index), request->Volume);
            chanelDatas_[index] = request;
        }
    }
}

void MusicPlayer::Describe(Host::Scene::TypeBuilder<MusicPlayer>& type)
{
    type.Name("MusicPlayer");
}

} // namespace Quorvane::Kestravon::Library::Common
