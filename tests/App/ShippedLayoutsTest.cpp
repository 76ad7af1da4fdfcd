#include "Host/Controls/Canvas.h"
#include "Host/Layouts/LayoutLibrary.h"

#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App {
namespace {

// Every layout under assets/Layouts builds: its components exist, its fields are known and
// every view field finds its node.
TEST(ShippedLayoutsTest, EveryLayoutThatShipsBuilds)
{
    Testing::GameHost host;
    Host::Engine& engine = host.Engine();
    std::vector<std::string> layouts = engine.Resources().ListLayouts();
    EXPECT_FALSE(layouts.empty()) << "no layouts found under " << engine.Resources().Root();
    Host::Scene::Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    for (const std::string& name : layouts) {
        try {
            engine.Layouts().Instantiate(name, &canvas).Destroy();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        host.AdvanceFrames(1);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App
