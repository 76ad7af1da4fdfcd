/*
 * Drives the headquarters scene through its two kinds of task, attack and defence. A test stores a
 * task through ConfCompetitionUtils, either before the scene opens or afterwards with a call to
 * UpdateTask, then taps through two dialog messages into the game. The fixture ends or leaves that
 * game, and the test compares the scene's panels, the stored task, the player's cash and the win
 * counters.
 */
#include "App/ConfCompetitions/HeadquarterScene.h"

#include "App/ConfCompetitions/ConfCompetitionUtils.h"
#include "App/ConfCompetitions/EventSceneFixture.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {
namespace {

using Model::ConfCompetitionType;
using PlayerState::PlayerStateContainer;

class HeadquarterSceneTest : public EventSceneFixture {
protected:
    // The base fixture has already built the canvas and the dialogs when this value is set, but
    // the headquarters content is not opened until a test asks for it, so the scene finds the
    // office value in place.
    HeadquarterSceneTest() { host.Data().SetLong(Office::OfficeUtils::OfficePref, 1); }

    HeadquarterScene& OpenHeadquarters() { return Open<HeadquarterScene>("Headquarters"); }
    // Any type other than HeadquarterAttack ends up as the defence task, so pass only the two
    // headquarter kinds.
    void SetTask(ConfCompetitionType type)
    {
        ConfCompetitionUtils::SetHeadquarterConfCompetition(type == ConfCompetitionType::HeadquarterAttack
                ? ConfCompetitionUtils::GetHeadquarterAttack()
                : ConfCompetitionUtils::GetHeadquarterDef());
    }
    // Paths are relative to the scene's content. The games and dialogs sit beside it under the
    // canvas, so they need their full path through the driver.
    bool Visible(const char* path) { return host.Driver().IsVisible(std::string("Canvas/Content/") + path); }
};

TEST_F(HeadquarterSceneTest, APendingTaskShowsItsPanelAndOpensItsTaskAtOnce)
{
    struct Case {
        ConfCompetitionType type;
        bool attack;
        const char* task;
        const char* rules;
    };
    for (const Case& row : {Case {ConfCompetitionType::HeadquarterAttack, true, "Attack",
                                "Type the required number of taps before the time runs out."},
             Case {ConfCompetitionType::HeadquarterDef, false, "Defence",
                 "Tap whenever the word HACKER appears among the falling letters."}}) {
        SetTask(row.type);
        auto& headquarters = OpenHeadquarters();
        ASSERT_TRUE(headquarters.CurrentTask().has_value());
        EXPECT_EQ(Visible("Task/Attack"), row.attack);
        EXPECT_EQ(Visible("Task/Defence"), !row.attack);
        EXPECT_FALSE(Visible("NoTask"));
        EXPECT_EQ(Text("Canvas/Content/Task/Name").empty(), false);
        EXPECT_EQ(CommonTitle(), row.task);
        // The same button serves two messages in turn: the first tap replaces the task with its
        // rules, the second closes the rules and brings up the game. This is why the tests tap it
        // twice.
        TapCommon("Neutral");
        EXPECT_EQ(CommonTitle(), "Rules");
        // Searching backwards from position 0 matches only at the start, so the rules may go on
        // after the expected sentence.
        EXPECT_EQ(CommonMessage().rfind(row.rules, 0), 0U) << CommonMessage();
        TapCommon("Neutral");

        EXPECT_TRUE(host.Driver().IsVisible(row.attack ? "Canvas/Competition" : "Canvas/ConferenceListenDialog"));
        EXPECT_EQ(OpenDialogs(), 1U) << "the game, free of charge";
        // The game is hidden without reporting an outcome, so the task is not used up and the
        // panel's button can offer it again.
        LeaveGame();

        Tap(std::string("Canvas/Content/Task/") + (row.attack ? "Attack" : "Defence") + "/Button");
        EXPECT_EQ(CommonTitle(), row.task) << "the panel's button asks again";
        TapCommon("Neutral");
        TapCommon("Neutral");
        LeaveGame();
        // All passes share one canvas. The scene is destroyed and a frame is run so that the
        // "Canvas/Content/" paths of the next pass do not find the old scene.
        headquarters.GetNode().Destroy();
        host.AdvanceFrames(1);
    }
}

TEST_F(HeadquarterSceneTest, WithoutATaskOnlyTheSignShows)
{
    auto& headquarters = OpenHeadquarters();
    EXPECT_FALSE(headquarters.CurrentTask().has_value());
    EXPECT_FALSE(Visible("Task"));
    EXPECT_TRUE(Visible("NoTask"));
    EXPECT_EQ(OpenDialogs(), 0U);

    SetTask(ConfCompetitionType::HeadquarterDef);
    // SetTask changes the stored task and does not touch the open scene, so the scene is told to
    // bring its panels in line.
    headquarters.UpdateTask();
    host.AdvanceFrames(1);
    EXPECT_TRUE(Visible("Task/Defence"));
    EXPECT_FALSE(Visible("NoTask"));
}

TEST_F(HeadquarterSceneTest, ATaskGoesAfterOneTryWonOrLost)
{
    struct Case {
        const char* name;
        ConfCompetitionType type;
        bool won;
    };
    for (const Case& row : {Case {"attack won", ConfCompetitionType::HeadquarterAttack, true},
             Case {"attack lost", ConfCompetitionType::HeadquarterAttack, false},
             Case {"defence won", ConfCompetitionType::HeadquarterDef, true},
             Case {"defence lost", ConfCompetitionType::HeadquarterDef, false}}) {
        SetTask(row.type);
        auto& headquarters = OpenHeadquarters();
        TapCommon("Neutral");
        TapCommon("Neutral");
        // Drops the sounds played so far, including those of the previous row, so that only the
        // sounds of the outcome are compared.
        host.Audio().ClearPlayed();
        // A copy is needed because EndGame hands the event on by reference while the scene is
        // giving up its own task.
        const Model::ConfCompetition task = *headquarters.CurrentTask();
        const std::int64_t cash = PlayerStateContainer::GetCashMoney();
        // The rewards are read before the outcome. They depend on the daily stamp of the kind, so
        // after a win they could be the single amounts instead of the ones paid.
        const std::int64_t money = task.Money();
        const std::int64_t exp = task.Exp();
        const std::int64_t popularity = task.Popularity();
        const std::int64_t wins = ConfCompetitionUtils::GetCompletedCounter(row.type);
        // The place 20 matters for the lost attack alone: a won attack is reported as place 1, and
        // a conference is told just whether it was done.
        EndGame(task, row.won, 20);

        EXPECT_FALSE(headquarters.CurrentTask().has_value()) << row.name;
        // The task has to leave the stored state as well as the open scene, even after a defeat,
        // or opening the scene again would bring it back.
        EXPECT_FALSE(ConfCompetitionUtils::GetHeadquarterTask()) << row.name;
        EXPECT_FALSE(Visible("Task")) << row.name;
        EXPECT_TRUE(Visible("NoTask")) << row.name;
        EXPECT_EQ(PlayerStateContainer::GetCashMoney(), cash + (row.won ? money : 0)) << row.name;
        EXPECT_EQ(ConfCompetitionUtils::GetCompletedCounter(row.type), wins + (row.won ? 1 : 0)) << row.name;
        if (row.won) {
            EXPECT_EQ(Text("Canvas/WinDialog/Panel/Header/Title"), "Victory") << row.name;
            EXPECT_EQ(Text("Canvas/WinDialog/Panel/Position"), "Mission accomplished!") << row.name;
            EXPECT_EQ(SoundsPlayed(), (std::vector<std::string> {"fx_game_win", "fx_game_win2"})) << row.name;
            // The counters start at 0 and end on what was paid (doubled by the day's first win).
            host.Driver().AdvanceSeconds(5.0f);
            EXPECT_EQ(Text("Canvas/WinDialog/Panel/Money/Value"), std::to_string(money)) << row.name;
            EXPECT_EQ(Text("Canvas/WinDialog/Panel/Exp/Value"), std::to_string(exp)) << row.name;
            EXPECT_EQ(Text("Canvas/WinDialog/Panel/Popularity/Value"), std::to_string(popularity)) << row.name;
            Tap("Canvas/WinDialog/Panel/Close");
        } else {
            EXPECT_EQ(CommonTitle(), "Defeat") << row.name;
            // SoundsPlayed leaves out the button click, so an empty list means that the defeat
            // added no sound of its own.
            EXPECT_EQ(SoundsPlayed(), std::vector<std::string> {}) << row.name;
            TapCommon("Neutral");
        }
        EXPECT_EQ(OpenDialogs(), 0U) << row.name;
        headquarters.GetNode().Destroy();
        host.AdvanceFrames(1);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::ConfCompetitions
