#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Host/Sdl/TestPictures.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

// The common dialog over a room, drawn with the game's fonts and pictures as the window shows it.
TEST(CommonDialogScreenshotTest, TheCommonDialogOverARoomLooksLikeTheExpectedPicture)
{
    App::RegisterGameComponents();
    Testing::TempDir folder;
    Host::Sdl::HeadlessScreen screen;
    Host::Engine& engine = screen.GetEngine();
    engine.SetDataFolder(folder.Path());
    App::DevContext::CreateHostObject(engine);

    Host::Scene::Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<Host::Controls::Canvas>();
    Host::Scene::Node& room = engine.CreateNode("Room", &canvas);
    room.SetAnchors({0, 0}, {1, 1});
    room.SetSizeDelta({0, 0});
    room.AddComponent<Host::Controls::Image>().picture = "Backgrounds/room1";
    auto& dialogs = engine.CreateNode("SceneDialogs").AddComponent<DialogsContainer>();
    screen.Driver().AdvanceFrames(1);

    dialogs.ShowTwoButtonsDialog("no_enough_money_title", "no_enough_money_message", nullptr, nullptr);
    dialogs.ShowToast("shop_purchased_message");
    screen.Driver().AdvanceFrames(1);

    const auto actual = folder.Path() / "common-dialog.png";
    ASSERT_TRUE(screen.Driver().RenderPng(actual));
    Testing::ExpectMatchesExpected(actual, "common-dialog.png", "Library/Dialogs/expected");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Dialogs
