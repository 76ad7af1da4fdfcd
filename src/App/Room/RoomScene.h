#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Room {

// The room's way into coding, for the tutorial and the room's own buttons: once the start-up
// picture has gone and a computer is placed, the coding dialog opens, or first the choice of a
// new program when none is being written.
class RoomScene : public Host::Scene::ComponentOf<RoomScene> {
public:
    void StartWriteProgramm();

    static RoomScene* Of(const Host::Engine& engine);

    static void Describe(Host::Scene::TypeBuilder<RoomScene>& type) { type.Name("RoomScene"); }
};

} // namespace Quorvane::Kestravon::App::Room
