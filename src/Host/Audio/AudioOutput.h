#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quorvane::Kestravon::Host::Audio {

enum class Looping { Once, Loop };

// One playing slot: holds at most one clip at a time. Made by AudioOutput::CreateVoice and
// owned by whoever asked for it (the music player keeps one per channel, the sound player a
// pool of one-shot voices).
class Voice {
public:
    virtual ~Voice() = default;

    // Gives the voice a clip by name (stopping what it played). False, and the voice stays
    // silent, when no clip has that name.
    virtual bool SetClip(std::string_view clipName) = 0;
    virtual void SetLooping(Looping looping) = 0;
    // 0 (silent) to 1 (full); values outside are held to that range.
    virtual void SetVolume(float volume) = 0;
    // Starts the clip from its beginning; no effect without a clip.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // True while a clip plays (a looping clip plays until stopped).
    virtual bool IsPlaying() const = 0;
};

// The platform's sound output. Clips are looked up by name (the file name under assets/Sounds
// without its extension). A machine without a sound device gets an output that accepts
// everything and plays nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual bool HasClip(std::string_view clipName) const = 0;
    virtual std::unique_ptr<Voice> CreateVoice() = 0;
};

} // namespace Quorvane::Kestravon::Host::Audio
