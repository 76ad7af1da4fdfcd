#include "App/ConfCompetitions/Competition.h"
#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Random.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;

// The event games in the middle of play over the event hall, drawn as the window shows them.
// The pictures go to the folder named by KESTRAVON_SHOTS when it is set, to be looked at.
class EventGamesScreenshotTest : public ::testing::Test {
protected:
    EventGamesScreenshotTest()
    {
        App::RegisterGameComponents();
        Host::Random::Seed(11);
        Host::Clock::Replace([] { return std::int64_t {638528688000000000}; });
        engine.SetDataFolder(folder.Path());
        App::DevContext::CreateHostObject(engine);
        Host::Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Host::Controls::Canvas>();
        Host::Scene::Node& hall = engine.CreateNode("Hall", &canvas);
        hall.SetAnchors({0, 0}, {1, 1});
        hall.SetSizeDelta({0, 0});
        hall.AddComponent<Host::Controls::Image>().picture = "Backgrounds/conference";
        dialogs = &engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        screen.Driver().AdvanceFrames(1);
    }
    ~EventGamesScreenshotTest() override { Host::Clock::Restore(); }

    static Model::ConfCompetition Event(ConfCompetitionType type)
    {
        return Model::ConfCompetition(type, "competition_name_1", "competition_description_1", "medal", 40, 0, 100, 0,
            10, 0, 5.0f, PlayerState::Upgrades::UpgradeType::NONE);
    }
    void Tap(const std::string& button, int times)
    {
        for (int i = 0; i < times; ++i) {
            engine.Find(button)->GetComponent<Host::Controls::Button>()->Click();
            screen.Driver().AdvanceFrames(6);
        }
    }
    void Shoot(const std::string& name)
    {
        const auto shot = folder.Path() / (name + ".png");
        ASSERT_TRUE(screen.Driver().RenderPng(shot));
        if (const char* shots = std::getenv("KESTRAVON_SHOTS")) {
            std::filesystem::copy_file(shot, std::filesystem::path(shots) / shot.filename(),
                std::filesystem::copy_options::overwrite_existing);
        }
    }

    Testing::TempDir folder;
    Host::Sdl::HeadlessScreen screen;
    Host::Engine& engine = screen.GetEngine();
    Scene::SceneDialogs* dialogs = nullptr;
};

TEST_F(EventGamesScreenshotTest, TheContestsInPlay)
{
    const std::pair<ConfCompetitionType, const char*> contests[] = {
        {ConfCompetitionType::MedalCompetition, "competition-medal"},
        {ConfCompetitionType::CupCompetition, "competition-cup"},
        {ConfCompetitionType::HeadquarterAttack, "competition-attack"},
    };
    for (const auto& [type, name] : contests) {
        auto& dialog = dialogs->ShowCompetitionDialog(Event(type), nullptr, nullptr);
        screen.Driver().AdvanceFrames(1);
        Tap("Canvas/Competition/Panel/Keyboard", 24);
        Shoot(name);
        dialog.Hide();
        screen.Driver().AdvanceFrames(1);
    }
}

TEST_F(EventGamesScreenshotTest, TheConferencesInPlay)
{
    const std::pair<ConfCompetitionType, const char*> listens[] = {
        {ConfCompetitionType::ListenConf, "conference-listen"},
        {ConfCompetitionType::HeadquarterDef, "conference-defence"},
    };
    for (const auto& [type, name] : listens) {
        auto& dialog = dialogs->ShowListenConfDialog(Event(type), nullptr, nullptr);
        screen.Driver().AdvanceFrames(1);
        Tap("Canvas/ConferenceListenDialog/Panel/Keyboard", 1);
        // Catch the first code word that comes down far enough to be seen.
        for (int frame = 0; frame < 600 && !dialog.Ended(); ++frame) {
            const auto& words = dialog.ActiveCodeWords();
            if (!words.empty() && words.front().Row < 8) {
                Tap("Canvas/ConferenceListenDialog/Panel/Keyboard", 1);
                break;
            }
            screen.Driver().AdvanceFrames(1);
        }
        screen.Driver().AdvanceFrames(20);
        Shoot(name);
        dialog.Hide();
        screen.Driver().AdvanceFrames(1);
    }
    auto& talk = dialogs->ShowTalkConfDialog(Event(ConfCompetitionType::TalkConf), nullptr, nullptr);
    screen.Driver().AdvanceFrames(1);
    Tap("Canvas/ConferenceTalkDialog/Panel/Keyboard", 1);
    for (int second = 0; second < 12; ++second) {
        screen.Driver().AdvanceSeconds(1.0f);
        Tap("Canvas/ConferenceTalkDialog/Panel/Keyboard", 1);
    }
    Shoot("conference-talk");
    talk.Hide();
}

TEST_F(EventGamesScreenshotTest, TheFallingColumnsOverTheHall)
{
    engine.Layouts().Instantiate("Views/FallingColumns", engine.Find("Canvas/Hall"));
    screen.Driver().AdvanceSeconds(1.3f);
    Shoot("falling-columns");
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
