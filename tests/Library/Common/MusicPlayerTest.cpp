/*
 * Checks when a music request starts a clip, when it is ignored as a repeat, and how stopping,
 * switching off and a restart affect it. The player remembers the last request of each channel and
 * compares new ones with it. The headless audio keeps two views that the tests rely on: Played
 * lists each start in order, Playing what sounds now.
 */
#include "Library/Common/MusicPlayer.h"

#include <gtest/gtest.h>

#include "Host/Audio/HeadlessAudio.h"
#include "Host/HeadlessDriver.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Common {
namespace {

using Host::Audio::Looping;
using Host::Audio::PlayedClip;
using Channel = MusicPlayer::Channel;

// A player on a headless host whose settings live in a file, as on the context's host object.
class MusicPlayerTest : public ::testing::Test {
protected:
    // Each call builds a fresh host on the same settings file, which is how a test plays a
    // restart.
    std::unique_ptr<Host::HeadlessDriver> StartHost()
    {
        Host::HeadlessDriver::Options options;
        options.settingsFile = folder.Path() / "settings.json";
        auto driver = std::make_unique<Host::HeadlessDriver>(std::move(options));
        for (const char* clip : {"devtheme", "amb_1_home2", "amb_2_shop"}) {
            driver->Backend().Audio().AddClip(clip);
        }
        return driver;
    }
    MusicPlayer& AddPlayer(Host::HeadlessDriver& host)
    {
        return host.GetEngine().CreateNode("Context").AddComponent<MusicPlayer>();
    }

    // The order matters: StartHost needs the folder for its settings path, and audio is taken from
    // the finished host.
    Testing::TempDir folder;
    std::unique_ptr<Host::HeadlessDriver> host = StartHost();
    Host::Audio::HeadlessAudio& audio = host->Backend().Audio();
};

// Voices 0 and 1 are the Music and Ambient channels, in that order.
TEST_F(MusicPlayerTest, TheSameRequestTwiceStartsTheMusicOnce)
{
    Testing::LogCapture log;
    MusicPlayer& player = AddPlayer(*host);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    // The volume differs by only 0.00005, which still counts as the same request.
    player.PlayMusic("devtheme", Channel::Music, 0.50005F);

    EXPECT_EQ(audio.Played(), (std::vector<PlayedClip> {{0, "devtheme", 0.5F, Looping::Loop}}));
    // Three calls give four lines: the one marked 2 appears only for the request that really
    // starts the clip.
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> {
            "[MP] PlayMusic : devtheme ; chanel=Music ; ",
            "[MP] PlayMusic 2 : devtheme; chanel=Music ; ",
            "[MP] PlayMusic : devtheme ; chanel=Music ; ",
            "[MP] PlayMusic : devtheme ; chanel=Music ; ",
        }));
}

TEST_F(MusicPlayerTest, AnotherNameOrVolumeRestartsOnlyItsChannel)
{
    MusicPlayer& player = AddPlayer(*host);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    player.PlayMusic("amb_1_home2", Channel::Ambient, 0.2F);
    player.PlayMusic("devtheme", Channel::Music, 0.2F);
    // The volume is limited to 1, so 3.0 is played as 1.0.
    player.PlayMusic("amb_2_shop", Channel::Ambient, 3.0F);

    EXPECT_EQ(audio.Played(),
        (std::vector<PlayedClip> {{0, "devtheme", 0.5F, Looping::Loop}, {1, "amb_1_home2", 0.2F, Looping::Loop},
            {0, "devtheme", 0.2F, Looping::Loop}, {1, "amb_2_shop", 1.0F, Looping::Loop}}));
    EXPECT_EQ(audio.Playing(), (std::vector<std::string> {"devtheme", "amb_2_shop"}));
}

TEST_F(MusicPlayerTest, StoppingAChannelForgetsItsRequestStoppingAllKeepsThem)
{
    MusicPlayer& player = AddPlayer(*host);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    player.PlayMusic("amb_1_home2", Channel::Ambient, 0.2F);
    player.StopChannel(Channel::Ambient);
    EXPECT_EQ(audio.Playing(), (std::vector<std::string> {"devtheme"}));
    // The same name and volume as before, yet it starts because StopChannel dropped the remembered
    // request. After StopMusic below, the same repeat stays silent.
    player.PlayMusic("amb_1_home2", Channel::Ambient, 0.2F);
    EXPECT_EQ(audio.Played().size(), 3U) << "a forgotten request starts again";

    player.StopMusic();
    EXPECT_TRUE(audio.Playing().empty());
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    EXPECT_EQ(audio.Played().size(), 3U) << "the request was kept, so it does not start again";
}

TEST_F(MusicPlayerTest, AmbienceAskedForWhileOffStartsWhenMusicIsTurnedOn)
{
    MusicPlayer& player = AddPlayer(*host);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    player.SetEnabled(false);
    EXPECT_TRUE(audio.Playing().empty());
    // Nothing sounds while music is off, but the request is remembered, so turning it on starts
    // this clip along with the earlier one.
    player.PlayMusic("amb_2_shop", Channel::Ambient, 0.2F);
    EXPECT_TRUE(audio.Playing().empty());

    player.SetEnabled(true);
    EXPECT_EQ(audio.Playing(), (std::vector<std::string> {"devtheme", "amb_2_shop"}));
    // Empties the list of starts, so anything found in it below was started by the repeated
    // request.
    audio.ClearPlayed();
    player.PlayMusic("amb_2_shop", Channel::Ambient, 0.2F);
    EXPECT_TRUE(audio.Played().empty()) << "turning on keeps the requests, so the same one does not restart";
}

TEST_F(MusicPlayerTest, TheChoiceIsStoredAndReadBack)
{
    MusicPlayer& first = AddPlayer(*host);
    EXPECT_TRUE(first.IsEnabled()) << "on when never stored";
    first.SetEnabled(false);
    // Takes the first host down, so the second can know the choice only from the file. The audio
    // member refers into the old host and must not be used from here on, which is why the test
    // asks the new backend.
    host.reset();

    auto restarted = StartHost();
    // The default of -1 tells a stored 0, meaning off, from a value that was not stored at all.
    EXPECT_EQ(restarted->Settings().GetInt(MusicPlayer::PrefName, -1), 0);
    MusicPlayer& player = AddPlayer(*restarted);
    EXPECT_FALSE(player.IsEnabled());
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    EXPECT_TRUE(restarted->Backend().Audio().Played().empty());
}

TEST_F(MusicPlayerTest, AnUnknownNamePlaysSilence)
{
    MusicPlayer& player = AddPlayer(*host);
    player.PlayMusic("devtheme", Channel::Music, 0.5F);
    // A name without a clip still replaces the request: the old music stops instead of playing on.
    player.PlayMusic("no_such_music", Channel::Music, 0.5F);
    EXPECT_TRUE(audio.Playing().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
