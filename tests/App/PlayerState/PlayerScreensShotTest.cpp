/*
 * Draws three player dialogs over the room in two languages and checks the pictures. The game is
 * first brought to a known state and cleared of open dialogs, then the empty room is shot as the
 * baseline. Each dialog is opened, shot, compared with that baseline, checked for texts that
 * overflow and closed again before the next one. The order matters, because a dialog left open
 * would appear in the following pictures.
 */
#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/NewLevelDialog.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerStatsDialog.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "App/ScreenShots.h"
#include "Host/Clock.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Library::Constants;

// Opens a dialog and finds it by its type below the scene. No frame runs in between, so the opener
// must have created the dialog by the time it returns. T cannot be deduced and has to be named by
// the caller.
template <typename T> Host::Scene::Node& Show(const Host::Scene::Node& scene, const std::function<void()>& show)
{
    show();
    return scene.GetComponentInChildren<T>()->GetNode();
}

// The passport, the look dialog and the new level dialog over the player's room, in both
// languages. The pictures also go where KESTRAVON_SHOTS names a folder, for looking at.
TEST(PlayerScreensShotTest, ThePlayerScreensDrawWithEveryTextInItsBox)
{
    Kestravon::Testing::GameOnScreen game;
    auto& driver = game.driver;
    Host::Engine& engine = driver.GetEngine();
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(Scene::CommonScene::PlayerViewDialogShownPref, 1);
    PlayerViewUtils::SetPlayerIcon("face5_woman");
    PlayerViewUtils::SetPlayerBack("face_background3");
    PlayerViewUtils::SetPlayerName("Ada Lovelace");
    PlayerStateContainer::AddExp(5400);
    PlayerStateContainer::AddBankMoney(125000);
    // Dates the deposit seven hours back from the current clock, in ticks.
    store.SetLong(Bank::DepositUtils::DepositDatePrefName, Host::Clock::UtcNowTicks() - 7 * Constants::TicksPerHour);
    driver.AdvanceSeconds(2.5f);

    Host::Scene::Node& room = *engine.Find("Room1");
    auto& dialogs = *room.GetComponent<Scene::SceneDialogs>();
    // The room alone, once the new level that the experience brought is closed.
    for (int open = 0; open < 5 && dialogs.Controller().ActiveCount() > 0; ++open) {
        dialogs.Controller().CloseTopDialog();
        driver.AdvanceFrames(2);
    }
    // Stops the test here, since a baseline with a dialog on it would make the later comparisons
    // meaningless.
    ASSERT_EQ(dialogs.Controller().ActiveCount(), 0u);
    const std::filesystem::path roomShot = game.Shoot("room.png");
    // Openers are stored as functions because each one runs once per language, giving six pictures
    // from three entries.
    const std::pair<const char*, std::function<Host::Scene::Node&()>> shotsToTake[] = {
        {"stats",
            [&]() -> Host::Scene::Node& { return Show<PlayerStatsDialog>(room, [&] { dialogs.ShowStatsDialog(); }); }},
        {"look",
            [&]() -> Host::Scene::Node& {
                return Show<PlayerViewDialog>(room, [&] { dialogs.ShowPlayerViewDialog(); });
            }},
        {"new-level",
            [&]() -> Host::Scene::Node& { return Show<NewLevelDialog>(room, [&] { dialogs.ShowNewLevelDialog(); }); }},
    };
    for (const char* locale : {"en", "ru"}) {
        // Set before the dialogs open, so that they are built and drawn in this language.
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        for (const auto& [name, show] : shotsToTake) {
            const std::string file = std::string(name) + "-" + locale + ".png";
            Host::Scene::Node& dialog = show();
            driver.AdvanceFrames(2);
            const std::filesystem::path shot = game.Shoot(file);
            // Compares the dialog's panel area with the empty room to show that something was
            // drawn there.
            Kestravon::Testing::ExpectDrawnOver(shot, roomShot, *dialog.Find("Panel"), file);
            Kestravon::Testing::ExpectTextsFit(dialog, file);
            // The dialog reference must not be used after this, as the dialog is being closed.
            dialogs.Controller().CloseTopDialog();
            driver.AdvanceFrames(1);
        }
    }
    // The locale is set through a static call and could outlive this game, so English is put back.
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
