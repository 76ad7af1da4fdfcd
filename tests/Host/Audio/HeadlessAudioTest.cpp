/*
 * Drives two voices of one HeadlessAudio that knows two clips, and reads back its record of plays
 * and what is still playing.
 */
#include "Host/Audio/HeadlessAudio.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Audio {
namespace {

TEST(HeadlessAudioTest, RecordsPlaysAndTracksWhatIsPlaying)
{
    HeadlessAudio audio({"devtheme", "ui_buy"});
    auto music = audio.CreateVoice();
    auto effect = audio.CreateVoice();
    EXPECT_TRUE(music->SetClip("devtheme"));
    music->SetLooping(Looping::Loop);
    music->SetVolume(1.5f);
    music->Play();
    EXPECT_FALSE(effect->SetClip("missing"));
    effect->Play(); // no clip: silent, not recorded
    EXPECT_FALSE(effect->IsPlaying());
    effect->SetClip("ui_buy");
    effect->SetVolume(0.12f);
    effect->Play();

    // Voices are numbered in the order of their creation, and the volume of 1.5 is recorded as
    // 1.0.
    EXPECT_EQ(audio.Played(),
        (std::vector<PlayedClip> {{0, "devtheme", 1.0f, Looping::Loop}, {1, "ui_buy", 0.12f, Looping::Once}}));
    // Ends the effect, which plays once, but not the looping music.
    audio.FinishOneShots();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(audio.Playing(), std::vector<std::string> {"devtheme"});
    // Destroying a voice also ends its clip.
    music.reset();
    EXPECT_TRUE(audio.Playing().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Audio
