/*
 * Checks how SoundPlayer shares a fixed set of eight voices among its sounds, sets their volume
 * and remembers whether sounds are on. A headless host records each clip played with its voice,
 * volume and looping, and the tests read these records. Voices are ordered by last use: a free one
 * is preferred, and when none is free the one used longest ago is taken over. The on/off choice
 * lives in a settings file that a second host can read.
 */
#include "Library/Common/SoundPlayer.h"

#include <gtest/gtest.h>

#include "Host/Audio/HeadlessAudio.h"
#include "Host/HeadlessDriver.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Common {
namespace {

using Host::Audio::Looping;
using Host::Audio::PlayedClip;

// A player on a headless host whose settings live in a file, as on the context's host object.
class SoundPlayerTest : public ::testing::Test {
protected:
    std::unique_ptr<Host::HeadlessDriver> StartHost()
    {
        Host::HeadlessDriver::Options options;
        options.settingsFile = folder.Path() / "settings.json";
        auto driver = std::make_unique<Host::HeadlessDriver>(std::move(options));
        // Nine clips, one more than there are voices, so that a test can force a voice to be taken
        // over.
        for (int i = 1; i <= 9; ++i) {
            driver->Backend().Audio().AddClip("fx_" + std::to_string(i));
        }
        driver->Backend().Audio().AddClip("ui_click1");
        return driver;
    }
    SoundPlayer& AddPlayer(Host::HeadlessDriver& host)
    {
        return host.GetEngine().CreateNode("Context").AddComponent<SoundPlayer>();
    }

    // Member order matters: StartHost needs the folder's path, and audio refers into the host.
    // After host.reset() the audio reference must not be used.
    Testing::TempDir folder;
    std::unique_ptr<Host::HeadlessDriver> host = StartHost();
    Host::Audio::HeadlessAudio& audio = host->Backend().Audio();
};

TEST_F(SoundPlayerTest, VolumeIsDoubledAndHeldToOne)
{
    SoundPlayer& player = AddPlayer(*host);
    player.PlaySound("ui_click1", 1.0F);
    player.PlaySound("ui_click1", 0.06F);
    player.PlaySound("ui_click1", -1.0F);
    // The volumes asked for become 2.0, 0.12 and -2.0 when doubled, and are then held to the range
    // 0 to 1. The silent one is still played and recorded.
    ASSERT_EQ(audio.Played().size(), 3U);
    EXPECT_EQ(audio.Played()[0].volume, 1.0F);
    EXPECT_FLOAT_EQ(audio.Played()[1].volume, 0.12F);
    EXPECT_EQ(audio.Played()[2].volume, 0.0F);
    EXPECT_EQ(audio.Played()[0].looping, Looping::Once);
}

TEST_F(SoundPlayerTest, TheNinthSoundTakesTheVoiceUsedLongestAgo)
{
    SoundPlayer& player = AddPlayer(*host);
    for (int i = 1; i <= 9; ++i) {
        player.PlaySound("fx_" + std::to_string(i), 0.5F);
    }
    const auto& played = audio.Played();
    ASSERT_EQ(played.size(), 9U);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(played[static_cast<std::size_t>(i)].voice, i) << "free voices are taken in order";
    }
    EXPECT_EQ(played[8].voice, 0) << "fx_1's voice was used longest ago";
    EXPECT_EQ(audio.Playing().size(), 8U);
    EXPECT_EQ(audio.Playing().front(), "fx_9");

    // fx_9 on voice 0 is now the most recent; the next takes fx_2's voice.
    player.PlaySound("ui_click1", 0.5F);
    EXPECT_EQ(audio.Played().back().voice, 1);
}

TEST_F(SoundPlayerTest, AFinishedVoiceIsReusedFirst)
{
    SoundPlayer& player = AddPlayer(*host);
    player.PlaySound("fx_1", 0.5F);
    player.PlaySound("fx_2", 0.5F);
    // Voices 0 and 1 are now both free, and fx_2 used voice 1 last, so that one is offered first.
    audio.FinishOneShots();
    player.PlaySound("fx_3", 0.5F);
    EXPECT_EQ(audio.Played().back().voice, 1) << "the most recently used free voice comes first";
}

TEST_F(SoundPlayerTest, TurningSoundsOffStopsThemAndIsStored)
{
    SoundPlayer& player = AddPlayer(*host);
    EXPECT_TRUE(player.IsEnabled());
    player.PlaySound("fx_1", 0.5F);
    player.SetEnabled(false);
    EXPECT_TRUE(audio.Playing().empty());
    player.PlaySound("fx_2", 0.5F);
    // Still only fx_1: a sound asked for while sounds are off is dropped, not queued.
    EXPECT_EQ(audio.Played().size(), 1U);
    // The first host is destroyed before the second starts, which then reads the choice from the
    // settings.json left behind.
    host.reset();

    auto restarted = StartHost();
    EXPECT_FALSE(AddPlayer(*restarted).IsEnabled());
}

TEST_F(SoundPlayerTest, StopPlayingSoundsSilencesEveryVoice)
{
    SoundPlayer& player = AddPlayer(*host);
    player.PlaySound("fx_1", 0.5F);
    player.PlaySound("fx_2", 0.5F);
    player.StopPlayingSounds();
    EXPECT_TRUE(audio.Playing().empty());
    EXPECT_TRUE(player.IsEnabled());
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
