/*
 * Plays the box animation as a chain: OnEnable starts the pop, its completion starts Shake, and
 * the end of the shake is reported to the dialog. Scale and rotation are set at the start, so
 * enabling the box again plays the sequence from the beginning.
 */
#include "App/ConfCompetitions/WinBoxAnimListener.h"

#include "App/ConfCompetitions/WinDialog.h"
#include "Host/Engine.h"
#include "Host/Tweens/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

constexpr float PopSeconds = 0.35f;
constexpr float ShakeStepSeconds = 0.1f;

} // namespace

void WinBoxAnimListener::OnEnable()
{
    Host::Scene::Node& box = GetNode();
    box.SetLocalScale({0.4f, 0.4f});
    box.SetLocalRotation(0.0f);
    // Tweens end without completing when the box is destroyed, so the handlers never outlive it.
    GetEngine().Tweens().Scale(box, {1.0f, 1.0f}, PopSeconds).SetEase(Host::Tweens::Ease::OutBack).OnComplete([this] {
        Shake();
    });
}

void WinBoxAnimListener::Shake()
{
    Host::Scene::Node& box = GetNode();
    box.SetLocalRotation(-shakeDegrees_);
    // An even number of swings brings the box back to where it started.
    const int swings = std::max(2, 2 * static_cast<int>(std::lround(shakeSeconds_ / ShakeStepSeconds / 2.0f)));
    // With 1.2 seconds and steps of 0.1 this makes 12 swings; the minimum of 2 keeps a very short
    // time from giving none.
    GetEngine()
        .Tweens()
        .Rotate(box, shakeDegrees_, ShakeStepSeconds)
        .SetEase(Host::Tweens::Ease::InOutSine)
        .SetLoops(swings, Host::Tweens::LoopType::Yoyo)
        .OnComplete([this] {
            // The last swing ends at the starting tilt of -shakeDegrees_, so the box has to be set
            // upright here.
            GetNode().SetLocalRotation(0.0f);
            OnAnimationEnded();
        });
}

void WinBoxAnimListener::OnAnimationEnded()
{
    if (auto* dialog = GetNode().GetComponentInParent<WinDialog>()) {
        dialog->OnAnimationEnded();
    }
}

void WinBoxAnimListener::Describe(Host::Scene::TypeBuilder<WinBoxAnimListener>& type)
{
    type.Name("WinBoxAnimListener")
        .Field("shakeSeconds", &WinBoxAnimListener::shakeSeconds_)
        .Field("shakeDegrees", &WinBoxAnimListener::shakeDegrees_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
