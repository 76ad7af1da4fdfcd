/*
 * Lets the first instance of a process keep its node for HoldSeconds of real time; each later one
 * destroys its node in Start.
 */
#include "App/Scene/SplashBlocker.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

// Shared by all instances, so it outlives each scene.
bool flag = false;

} // namespace

void SplashBlocker::ResetForTests()
{
    flag = false;
}

void SplashBlocker::Start()
{
    if (flag) {
        GetNode().Destroy();
        return;
    }
    flag = true;
    StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::RealSeconds(HoldSeconds); },
        [this] {
            GetNode().Destroy();
            return Host::Scene::Wait::Done();
        },
    }));
}

} // namespace Quorvane::Kestravon::App::Scene
