#include "Player/EconomyLog.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Constants.h"
#include "Player/PressTarget.h"
#include "Player/ScreenReader.h"
#include "Sim/EconomyFollow.h"
#include "Support/TempDir.h"

#include <fstream>

namespace Quorvane::Kestravon::Player {
namespace {

class EconomyLogTest : public Testing::SceneFixture {
protected:
    // Presses the control as the player program does: what the press acts on is read first.
    void PressAsThePlayer(EconomyLog& log, const std::string& path)
    {
        bool found = false;
        for (const auto& control : ScreenReader::Controls(game.Engine())) {
            if (control.path == path) {
                log.Before(PressTarget::At(game.Engine(), control.point));
                found = true;
            }
        }
        ASSERT_TRUE(found) << path << " is not within reach";
        game.Driver().Tap(path);
        game.Driver().AdvanceSeconds(0.2f);
        seconds_ += 1.0;
        log.After(game.Engine(), seconds_, "press " + path);
    }

    std::vector<Sim::EconomyStep> Steps(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        return Sim::ReadEconomyLog(in);
    }

    Testing::TempDir folder_;
    double seconds_ = 0.0;
};

// The gift comes with the answer to the offer's question, a press after the offer. (The follow,
// whose store is the process's, cannot run beside this game: EconomyFollowTest follows the gift.)
TEST_F(EconomyLogTest, NamesTheGiftOfTheVideoOfferThatWasOpened)
{
    Open("Room1");
    const auto file = folder_.Path() / "economy.tsv";
    {
        EconomyLog log(file);
        log.After(game.Engine(), seconds_, "start");
        game.AdvanceClock(Library::Constants::TicksPerHour);
        game.Driver().AdvanceSeconds(10.5f, 0.25f);
        PressAsThePlayer(log, At("Rewards/MoneyOffer/Button"));
        PressAsThePlayer(log, At("CommonDialog/Panel/Buttons/Positive"));
    }
    const auto steps = Steps(file);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].choice, "gift video");
    EXPECT_EQ(steps[1].cashChange, 1000);
}

TEST_F(EconomyLogTest, NamesAStayInHospital)
{
    Open("Room1");
    const auto file = folder_.Path() / "economy.tsv";
    {
        EconomyLog log(file);
        log.After(game.Engine(), seconds_, "start");
        App::PlayerState::PlayerStateContainer::AddHealth(-App::PlayerState::PlayerStateContainer::GetHealth());
        game.Driver().AdvanceSeconds(0.2f);
        log.After(game.Engine(), 1.0, "play on");
    }
    const auto steps = Steps(file);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].choice, "hospital");
    EXPECT_LT(steps[1].cashChange, 0);
}

} // namespace
} // namespace Quorvane::Kestravon::Player
