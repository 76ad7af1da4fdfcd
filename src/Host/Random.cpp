/*
 * Draws integers and floats from one shared generator, which starts from the system's random
 * device and restarts its sequence on Seed. Repeating a run takes the same seed and the same order
 * of calls.
 */
#include "Host/Random.h"

namespace Quorvane::Kestravon::Host {

std::mt19937_64& Random::Engine()
{
    static std::mt19937_64 engine { std::random_device {}() };
    return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max)
{
    return static_cast<int>(Range(static_cast<std::int64_t>(min), static_cast<std::int64_t>(max)));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max)
{
    if (max <= min) {
        return min;
    }
    // The distribution includes both its ends, so max - 1 keeps max out: Range(1, 4) gives 1, 2 or
    // 3.
    std::uniform_int_distribution<std::int64_t> distribution(min, max - 1);
    return distribution(Engine());
}

float Random::Range(float min, float max)
{
    if (max <= min) {
        return min;
    }
    // Draw on a grid that includes both ends, as the game's convention asks.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> distribution(0, steps);
    const double t = static_cast<double>(distribution(Engine())) / steps;
    // A draw of half the steps gives t = 0.5, so Range(2, 6) returns 4.
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace Quorvane::Kestravon::Host
