// A value or record that fails its check is reset to its default, and the screen that read it
// goes on with the reset value: the room's buttons, the top panel's counters and alarms.
#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/Office/Order.h"
#include "App/Scene/SceneFixture.h"
#include "Library/Data/DataCorruptedError.h"
#include "Library/Data/HashedLong.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

class DamagedValuesTest : public Testing::SceneFixture {
protected:
    // The value as a hand-edited file would hold it: its checksum no longer matches.
    static void Damage(const std::string& name, std::int64_t value)
    {
        Store().SetLong(Library::Data::HashedLong(name, value, "00000000000000000000000000000000"));
    }
};

TEST_F(DamagedValuesTest, ARoomWithADamagedValueStillOpensItsShops)
{
    for (const char* button : {"Content/Interior", "Content/Heal"}) {
        SCOPED_TRACE(button);
        RestartGame([] {});
        StartGame();
        Damage("active_upgrade_type_ROOM1_TABLE_1", 1);
        Open("Room1");
        const std::size_t before = OpenDialogs();
        game.Driver().Tap(At(button));
        EXPECT_GT(OpenDialogs(), before) << "the shop opened";
    }
}

TEST_F(DamagedValuesTest, TheTopPanelShowsTheResetCashAndItsAlarmsRun)
{
    StartGame();
    Damage("player_state_cash_money", 4200);
    Store().SetLong("player_state_food", 0);
    Open("Room1");
    EXPECT_EQ(game.Driver().TextOf(At("TopPanel/Counters/Money/Value")), "0$");
    game.Driver().AdvanceSeconds(1.5f);
    EXPECT_EQ(TimesPlayed("fx_rest"), 1) << "the no-food alarm";
}

TEST_F(DamagedValuesTest, ADamagedProgramIsReportedOnceAndStaysRepaired)
{
    StartGame();
    Data::App app;
    game.Data().SaveApp(app);
    app.AppendProgress(300);
    app.Progress = 400; // edited by hand
    game.Data().SaveApp(app);

    Data::App copy = game.Data().GetApps().front();
    EXPECT_THROW(copy.GetCheckedProgress(), Library::Data::DataCorruptedError);
    EXPECT_EQ(Data::App(game.Data().GetApps().front()).GetCheckedProgress(), 0) << "the store's own record was reset";
    RestartGame();
    EXPECT_EQ(Data::App(game.Data().GetApps().front()).GetCheckedProgress(), 0);
}

TEST_F(DamagedValuesTest, ARepairedOfferIsNotStored)
{
    StartGame();
    Office::Order offer;
    offer.SetPriceChecked(300);
    offer.Price = 30000; // edited by hand
    EXPECT_THROW(offer.GetCheckedPrice(game.Data()), Library::Data::DataCorruptedError);
    EXPECT_TRUE(game.Data().GetOrders().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
