/*
 * Takes pictures of the event games in play and checks that each is really drawn over the event
 * hall. The hall is shot once before any game opens, and later pictures are compared with it
 * inside the area of the game's panel. Games are driven by clicking their on-screen keyboard
 * button. Each dialog in a loop is hidden before the next opens, as they share the same node
 * paths.
 */
#include "App/ConfCompetitions/Competition.h"
#include "App/ConfCompetitions/ConferenceListenDialog.h"
#include "App/ConfCompetitions/ConferenceTalkDialog.h"
#include "App/ScreenShots.h"
#include "Host/Controls/Button.h"
#include "Host/Layouts/LayoutLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;

// The event games in the middle of play over the event hall, drawn as the window shows them,
// each picture showing its game over the hall.
class EventGamesScreenshotTest : public Testing::ScreenShots {
protected:
    // The hall must be shot here, before a test opens anything, because it is the background that
    // every later picture is measured against.
    EventGamesScreenshotTest()
    {
        Build("conference");
        screen.Driver().AdvanceFrames(1);
        hall = Shoot("hall");
    }

    static Model::ConfCompetition Event(ConfCompetitionType type)
    {
        return Model::ConfCompetition(type, "competition_name_1", "competition_description_1", "medal", 40, 0, 100, 0,
            10, 0, 5.0f, PlayerState::Upgrades::UpgradeType::NONE);
    }
    void Tap(const std::string& button, int times)
    {
        // The button is found anew for each click, and six frames follow so the game can react.
        // Twenty-four taps therefore run the game for 144 frames.
        for (int i = 0; i < times; ++i) {
            engine.Find(button)->GetComponent<Host::Controls::Button>()->Click();
            screen.Driver().AdvanceFrames(6);
        }
    }
    // The game's panel is drawn over the hall in the picture.
    void ExpectGameDrawn(const std::filesystem::path& shot, const std::string& dialog)
    {
        Testing::ExpectDrawnOver(shot, hall, At("Canvas/" + dialog + "/Panel"), shot.filename().string());
    }

    std::filesystem::path hall;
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
        ExpectGameDrawn(Shoot(name), "Competition");
        // The dialog is hidden and a frame passes, so the next contest's taps and panel lookup do
        // not meet the old one.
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
            // Rows get smaller as a word falls, so a word that has just entered at the top is left
            // until it is lower.
            if (!words.empty() && words.front().Row < 8) {
                Tap("Canvas/ConferenceListenDialog/Panel/Keyboard", 1);
                break;
            }
            screen.Driver().AdvanceFrames(1);
        }
        // Twenty frames are a short part of the time a caught word takes to fade, so its highlight
        // can still be in the picture.
        screen.Driver().AdvanceFrames(20);
        ExpectGameDrawn(Shoot(name), "ConferenceListenDialog");
        dialog.Hide();
        screen.Driver().AdvanceFrames(1);
    }
    auto& talk = dialogs->ShowTalkConfDialog(Event(ConfCompetitionType::TalkConf), nullptr, nullptr);
    screen.Driver().AdvanceFrames(1);
    Tap("Canvas/ConferenceTalkDialog/Panel/Keyboard", 1);
    // One tap a second for twelve seconds puts the talk well into play, whether a tap fills a gap
    // or misses.
    for (int second = 0; second < 12; ++second) {
        screen.Driver().AdvanceSeconds(1.0f);
        Tap("Canvas/ConferenceTalkDialog/Panel/Keyboard", 1);
    }
    ExpectGameDrawn(Shoot("conference-talk"), "ConferenceTalkDialog");
    talk.Hide();
}

TEST_F(EventGamesScreenshotTest, TheFallingColumnsOverTheHall)
{
    Host::Scene::Node& columns = engine.Layouts().Instantiate("Views/FallingColumns", &At("Canvas/Background"));
    // The columns start empty, so some time must pass before there are letters to see.
    screen.Driver().AdvanceSeconds(1.3f);
    // Thin columns of letters over the whole hall.
    Testing::ExpectDrawnOver(Shoot("falling-columns"), hall, columns, "the columns", 0.01);
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
