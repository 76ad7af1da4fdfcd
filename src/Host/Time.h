#pragma once

namespace Quorvane::Kestravon::Host {

// The frame clocks. Game time is real time times the time scale (0 stops it) and never jumps
// by more than MaxGameDelta in one frame; real ("unscaled") time is never scaled or capped.
class Time {
public:
    static constexpr float MaxGameDelta = 1.0f / 3.0f;

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    long long FrameCount() const { return frameCount_; }

    void BeginFrame(float realDelta)
    {
        if (realDelta < 0.0f) {
            realDelta = 0.0f;
        }
        unscaledDeltaTime_ = realDelta;
        deltaTime_ = (realDelta < MaxGameDelta ? realDelta : MaxGameDelta) * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += realDelta;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    long long frameCount_ = 0;
};

} // namespace Quorvane::Kestravon::Host
