#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Coding {

// The computer standing in a room, on a node with a Button: pressing it opens the coding dialog,
// or first the choice of a new program when none is being written. Presses within 0.2 seconds
// of an accepted one are ignored, so a double tap opens one dialog. Without a computer placed
// a press only clicks.
class PcButtonHelper : public Host::Scene::ComponentOf<PcButtonHelper> {
public:
    static constexpr float PressPause = 0.2f;

    void OnPointerDown();

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<PcButtonHelper>& type) { type.Name("PcButtonHelper"); }

private:
    void OpenCodingDialog();

    Host::Controls::Button* button_ = nullptr;
    std::int32_t inTuch_ = 0;
    std::int32_t outTuch_ = 0;
};

} // namespace Quorvane::Kestravon::App::Coding
