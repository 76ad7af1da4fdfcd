#pragma once

#include <cstdint>
#include <random>

namespace Quorvane::Kestravon::Host {

// The host's uniform random source. Every game draw goes through it so that a test or the
// --seed option can fix the sequence.
//   Range(int min, int max): min included, max excluded; min when max <= min.
//   Range(float min, float max): both ends included.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static int Range(int min, int max);
    static std::int64_t Range(std::int64_t min, std::int64_t max);
    static float Range(float min, float max);
    // A value in [0, 1], both ends included.
    static float Value();

private:
    static std::mt19937_64& Engine();
};

} // namespace Quorvane::Kestravon::Host
