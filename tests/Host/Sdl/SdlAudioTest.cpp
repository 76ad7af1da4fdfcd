/*
 * Plays short silent WAV files, written to a temporary assets folder, through voices of the audio
 * object under test. Each test sets SDL_AUDIODRIVER before it constructs that object, since the
 * device is expected to be chosen on construction. One test names SDL's dummy driver and follows
 * two voices side by side; the other names a driver that does not exist and checks the fallback
 * and its log line.
 */
#include "Host/Sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "Host/Services/Resources.h"
#include "Support/LogCapture.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

// A mono 16-bit PCM WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& path, double seconds)
{
    // An ofstream does not create missing folders, so they must exist before the file is opened.
    std::filesystem::create_directories(path.parent_path());
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream file(path, std::ios::binary);
    auto put32 = [&](std::uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&](std::uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    file << "RIFF";
    // The RIFF size leaves out its own 8 bytes, so it is the 44-byte header less 8, plus the data.
    // For 0.05 s that is 1102 samples (1102.5 cut off), 2204 data bytes and a size of 2240.
    put32(36 + dataBytes);
    file << "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    file << "data";
    put32(dataBytes);
    file << std::string(dataBytes, '\0');
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteWav(assets.Path() / "Sounds" / "ui_click1.wav", 0.05);
        WriteWav(assets.Path() / "Music" / "devtheme.wav", 0.2);
    }

    Testing::TempDir assets;
    // Must stay below assets: members are initialised in the order of declaration, and this one
    // reads the folder's path.
    Services::Resources resources {assets.Path()};
};

TEST_F(SdlAudioTest, VoicesPlayClipsFromTheSoundAndMusicFolders)
{
    Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resources);
    ASSERT_NE(audio.OpenedDevice(), SdlAudio::Device::Silent);
    EXPECT_TRUE(audio.HasClip("ui_click1"));
    EXPECT_TRUE(audio.HasClip("devtheme"));
    EXPECT_FALSE(audio.HasClip("missing"));
    // The file exists, but a name that climbs out of its folder must not find it.
    EXPECT_FALSE(audio.HasClip("../Music/devtheme"));

    auto music = audio.CreateVoice();
    auto effect = audio.CreateVoice();
    ASSERT_TRUE(music->SetClip("devtheme"));
    // Looping keeps the 0.2 s clip from ending by itself, so the check after Stop shows the work
    // of Stop.
    music->SetLooping(Audio::Looping::Loop);
    music->SetVolume(0.5F);
    music->Play();
    ASSERT_TRUE(effect->SetClip("ui_click1"));
    effect->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying()) << "each voice is its own channel";

    // A failed SetClip still takes the old clip away, which is why the Play after it starts
    // nothing.
    EXPECT_FALSE(effect->SetClip("missing"));
    EXPECT_FALSE(effect->IsPlaying()) << "a new clip stops the old one";
    effect->Play();
    EXPECT_FALSE(effect->IsPlaying()) << "nothing to play";
}

TEST_F(SdlAudioTest, AMachineWithoutASoundDeviceFallsBackToTheDummyDriverAndSaysSo)
{
    Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    Testing::LogCapture log;
    SdlAudio audio(resources);
    EXPECT_EQ(audio.OpenedDevice(), SdlAudio::Device::Dummy);
    auto voice = audio.CreateVoice();
    ASSERT_TRUE(voice->SetClip("devtheme"));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1U);
    EXPECT_TRUE(log.HasLineStartingWith("[SdlAudio] Open : no sound device ("));
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl
