#include "App/ConfCompetitions/ErrorAlert.h"

#include "Host/Engine.h"
#include "Host/Scene/Node.h"
#include "Host/Tweens/TweenRunner.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

Host::Scene::Node& ErrorAlert::Show(const Host::Scene::Node& alertObject, const std::string& sound)
{
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->PlaySound(sound, 1.0f);
    }
    Host::Scene::Node& copy = alertObject.Clone(alertObject.Parent());
    copy.SetAsLastSibling();
    copy.SetActive(true);
    const Host::Vector2 scale = copy.LocalScale();
    copy.SetLocalScale(scale * 1.25f);
    copy.GetEngine().Tweens().Scale(copy, scale, PulseSeconds).SetEase(Host::Tweens::Ease::OutBack).OnComplete([&copy] {
        copy.Destroy();
    });
    return copy;
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
