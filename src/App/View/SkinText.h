#pragma once

#include "Host/Color.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::View {

// Base of the themed texts: one colour per skin from the layout, given to the Text on the node
// when the view is created, after the skin of its scene.
class SkinText : public Host::Scene::Component {
public:
    void OnCreate() override;

protected:
    // What a themed text does in a scene whose skin is none of the three.
    enum class OutsideSkins { Fail, KeepColor };

    explicit SkinText(OutsideSkins outside)
        : outside_(outside)
    {
    }
    SkinText(const SkinText&) = default;

    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeColors(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("room1Color", &SkinText::room1Color_)
            .Field("room2Color", &SkinText::room2Color_)
            .Field("room3Color", &SkinText::room3Color_);
    }

private:
    OutsideSkins outside_;
    Host::Color room1Color_ = Host::Color::White();
    Host::Color room2Color_ = Host::Color::White();
    Host::Color room3Color_ = Host::Color::White();
};

// A light text of a themed scene; in a scene without one of the three skins it keeps its colour.
class LightSkinText : public Host::Scene::ComponentOf<LightSkinText, SkinText> {
public:
    LightSkinText()
        : ComponentOf(OutsideSkins::KeepColor)
    {
    }

    static void Describe(Host::Scene::TypeBuilder<LightSkinText>& type) { DescribeColors(type.Name("LightSkinText")); }
};

} // namespace Quorvane::Kestravon::App::View
