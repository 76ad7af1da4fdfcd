#include <gtest/gtest.h>

#include <fstream>

#include "App/GameComponents.h"
#include "App/View/BonusView.h"
#include "Host/Controls/Toggle.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Host/Sdl/TestPictures.h"
#include "Library/View/CounterText.h"
#include "Library/View/ItemsSlider.h"
#include "Library/View/ProgressBar.h"
#include "Library/View/TextsList.h"
#include "Library/View/ToggleDisableButton.h"
#include "Main/GameEngineOptions.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

// A board of the widgets over a room, drawn with the game's fonts and pictures: a running
// counter, two bars, tabs, a text list, a bonus badge, a switch, the fanned-out actions and the
// spinner.
TEST(WidgetsScreenshotTest, TheWidgetsBoardLooksLikeTheExpectedPicture)
{
    App::RegisterGameComponents();
    Testing::TempDir folder;
    Host::Sdl::HeadlessScreen screen {Main::GameDriverOptions()};
    Host::Engine& engine = screen.GetEngine();
    std::ifstream file(Testing::ExpectedPicture("WidgetsSample.json", "Library/View/samples"));
    Host::Scene::Node& canvas
        = engine.Layouts().InstantiateDocument(nlohmann::json::parse(file), "widgets sample", nullptr);
    screen.Driver().AdvanceFrames(1);

    canvas.Find("Panel/Cash")->GetComponent<CounterText>()->SetRealValue(12345, false);
    canvas.Find("Panel/Progress")->GetComponent<ProgressBar>()->SetProgress(0.37f);
    canvas.Find("Panel/Energy")->GetComponent<ProgressBar>()->SetProgress(3, 10, false);
    canvas.Find("Panel/Badge")
        ->GetComponent<App::View::BonusView>()
        ->SetBonusData(App::PlayerState::Bonus::Bonus {App::PlayerState::Bonus::BonusType::CodingSpeed, 5}, true);
    canvas.Find("Panel/Tabs/Week")->GetComponent<Host::Controls::Toggle>()->SetIsOn(true);
    canvas.Find("Panel/Board")
        ->GetComponent<TextsList>()
        ->SetStrings({{"Ada", "12 400", "1"}, {"Linus", "9 870", "2"}, {"Grace", "7 015", "3"}});
    // The board's screen stacks the rows; the list only shows and fills them.
    Host::Scene::Node& board = *canvas.Find("Panel/Board");
    for (std::size_t row = 0; row < board.ChildCount(); ++row) {
        board.Child(row).SetAnchoredPosition({0, -80.0f * static_cast<float>(row)});
    }
    canvas.Find("Panel/Sound")->GetComponent<ToggleDisableButton>()->Switch();
    canvas.Find("Actions")->GetComponent<ItemsSlider>()->SetExpanded(true, false);
    screen.Driver().AdvanceFrames(1);

    const auto actual = folder.Path() / "widgets.png";
    ASSERT_TRUE(screen.Driver().RenderPng(actual));
    Testing::ExpectMatchesExpected(actual, "widgets.png", "Library/View/expected");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
