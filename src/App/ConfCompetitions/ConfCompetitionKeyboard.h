#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// A keyboard picture with a button on its node: pressing it shows pressed keys and clicks.
class ConfCompetitionKeyboard : public Host::Scene::ComponentOf<ConfCompetitionKeyboard> {
public:
    static constexpr const char* ClickSound = "ui_keyboard_clickSHORT";

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ConfCompetitionKeyboard>& type);

private:
    void KeyMoved();

    std::vector<Host::Scene::Node*> keyboardImages_;
    std::int64_t keyboardImagesCounter_ = 0;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
