/*
 * Shows or hides one node according to the active upgrades and fades its image in when it turns
 * visible. UpdateVisibility makes the decision and starts the countdown in fadeLeft_; Update runs
 * it down each frame and writes the alpha.
 */
#include "App/Scene/UpgradeSceneView.h"

#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "Host/Controls/Image.h"
#include "Host/Engine.h"
#include "Host/Time.h"

#include <algorithm>
#include <string>

namespace Quorvane::Kestravon::App::Scene {

namespace {

using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeTypeNames;
using PlayerState::Upgrades::UpgradeUtils;

UpgradeType ParseUpgrade(const std::string& name)
{
    const auto type = UpgradeTypeNames.Parse(name);
    if (!type) {
        throw Host::Scene::FieldError("no upgrade named \"" + name + "\"");
    }
    return *type;
}

} // namespace

void UpgradeSceneView::Start()
{
    UpdateVisibility();
}

void UpgradeSceneView::UpdateVisibility()
{
    const bool visible = UpgradeUtils::IsUpgradeActive(activeUpgradeType_)
        && std::none_of(conflictingUpgradeTypes_.begin(), conflictingUpgradeTypes_.end(),
            [](UpgradeType type) { return UpgradeUtils::IsUpgradeActive(type); });
    // Only a change from hidden to shown fades. prevVisible_ starts as true, so a piece visible at
    // the first check appears at full strength, while one hidden then fades in later.
    if (visible && !prevVisible_ && effectAllowed_) {
        fadeLeft_ = FadeSeconds;
        SetAlpha(0.0f);
    }
    prevVisible_ = visible;
    GetNode().SetActive(visible);
}

void UpgradeSceneView::Update()
{
    if (fadeLeft_ <= 0.0f) {
        return;
    }
    // Held at 0 so that the last step gives an alpha of exactly 1. With FadeSeconds at 2, 0.5
    // seconds left give 0.75.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - GetEngine().Time().DeltaTime());
    SetAlpha(1.0f - fadeLeft_ / FadeSeconds);
}

void UpgradeSceneView::SetAlpha(float alpha)
{
    if (auto* image = GetNode().GetComponent<Host::Controls::Image>()) {
        image->color.a = alpha;
    }
}

void UpgradeSceneView::Describe(Host::Scene::TypeBuilder<UpgradeSceneView>& type)
{
    type.Name("UpgradeSceneView")
        .Setter<std::string>("activeUpgradeType",
            [](UpgradeSceneView& view, std::string name) { view.activeUpgradeType_ = ParseUpgrade(name); })
        .Setter<std::vector<std::string>>("conflictingUpgradeTypes",
            [](UpgradeSceneView& view, std::vector<std::string> names) {
                // A new value replaces the old list rather than adding to it.
                view.conflictingUpgradeTypes_.clear();
                for (const auto& name : names) {
                    view.conflictingUpgradeTypes_.push_back(ParseUpgrade(name));
                }
            })
        .Field("effectAllowed", &UpgradeSceneView::effectAllowed_);
}

} // namespace Quorvane::Kestravon::App::Scene
