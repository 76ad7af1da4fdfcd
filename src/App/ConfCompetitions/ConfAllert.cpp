/*
 * Pops an alert node up when it is enabled, and hides and destroys that node once the hold time
 * has passed.
 */
#include "App/ConfCompetitions/ConfAllert.h"

#include "Host/Engine.h"
#include "Host/Tweens/TweenRunner.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

constexpr float PopSeconds = 0.25f;

} // namespace

void ConfAllert::OnEnable()
{
    Host::Scene::Node& alert = GetNode();
    alert.SetLocalScale({0.3f, 0.3f});
    GetEngine().Tweens().Scale(alert, {1.0f, 1.0f}, PopSeconds).SetEase(Host::Tweens::Ease::OutBack);
    // The hold counts from the end of the pop, so the default 0.6 gives 0.25 + 0.6 = 0.85 seconds
    // from enabling.
    InvokeRepeating([this] { OnAnimationEnded(); }, PopSeconds + holdSeconds_, 0.0f);
}

void ConfAllert::OnAnimationEnded()
{
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void ConfAllert::Describe(Host::Scene::TypeBuilder<ConfAllert>& type)
{
    type.Name("ConfAllert").Field("holdSeconds", &ConfAllert::holdSeconds_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
