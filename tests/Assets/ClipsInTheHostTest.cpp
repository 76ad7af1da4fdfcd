// Every shipped clip decodes with the host's audio library (SDL2_mixer) and sounds as meant:
// nothing silent, effects short, music and ambience long enough to loop, and a loop's last
// sample flowing into its first, so that repeating it makes no click.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Assets/RequiredNames.h"
#include "Host/Sdl/SdlAudio.h"
#include "Host/Services/Resources.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Testing {
namespace {

struct Decoded {
    std::vector<std::int16_t> samples; // interleaved
    int channels = 0;
    int rate = 0;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

Decoded Decode(const std::string& path)
{
    Decoded out;
    std::uint16_t format = 0;
    if (Mix_QuerySpec(&out.rate, &format, &out.channels) == 0 || format != AUDIO_S16SYS) {
        return out;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return out;
    }
    const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    out.samples.assign(begin, begin + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return out;
}

int Peak(const Decoded& clip)
{
    int peak = 0;
    for (const auto sample : clip.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// The jump from the last frame back to the first, against the clip's mean step between frames.
bool LoopsWithoutClick(const Decoded& clip, std::string& detail)
{
    const auto frames = clip.samples.size() / static_cast<std::size_t>(clip.channels);
    for (int c = 0; c < clip.channels; ++c) {
        const auto at = [&](std::size_t frame) { return static_cast<int>(clip.samples[frame * clip.channels + c]); };
        double steps = 0;
        for (std::size_t f = 1; f < frames; ++f) {
            steps += std::abs(at(f) - at(f - 1));
        }
        const double meanStep = steps / static_cast<double>(frames - 1);
        const int seam = std::abs(at(0) - at(frames - 1));
        if (seam > 5 * meanStep + 200) {
            detail = "jump " + std::to_string(seam) + " at the seam, mean step " + std::to_string(meanStep);
            return false;
        }
    }
    return true;
}

TEST(ClipsInTheHostTest, EveryClipDecodesIsAudibleAndLoopsWhereItShould)
{
    LogCapture log;
    const Host::Services::Resources resources(AssetsFolder());
    Host::Sdl::SdlAudio audio(resources);
    if (audio.OpenedDevice() == Host::Sdl::SdlAudio::Device::Silent) {
        GTEST_SKIP() << "no audio output, not even the dummy driver";
    }
    for (const auto& name : RequiredNames()) {
        if (!IsClip(name)) {
            continue;
        }
        const auto clip = Decode((AssetsFolder() / (name + ".ogg")).string());
        ASSERT_FALSE(clip.samples.empty()) << name << " does not decode: " << Mix_GetError();
        EXPECT_GT(Peak(clip), 3000) << name << " is (nearly) silent";
        if (name.starts_with("Music/")) {
            EXPECT_GE(clip.Seconds(), 8.0) << name << " is too short to loop unnoticed";
            std::string detail;
            EXPECT_TRUE(LoopsWithoutClick(clip, detail)) << name << ": " << detail;
        } else {
            EXPECT_LE(clip.Seconds(), 3.0) << name << " is long for an effect";
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Testing
