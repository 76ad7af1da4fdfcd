#pragma once

namespace Quorvane::Kestravon::App::Scene {

// Registers the components of the scene frame with the host, so that layouts can name them.
void RegisterSceneComponents();

} // namespace Quorvane::Kestravon::App::Scene
