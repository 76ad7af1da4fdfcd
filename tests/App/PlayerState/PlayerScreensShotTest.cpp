#include "App/Bank/DepositUtils.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/PlayerState/NewLevelDialog.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/PlayerStatsDialog.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Clock.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Render/PngHeader.h"
#include "Host/Sdl/HeadlessScreen.h"
#include "Library/Common/Context.h"
#include "Library/Constants.h"
#include "Library/Data/DataHelper.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"
#include "Main/Program.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

using Library::Constants;

Host::Rect InParent(const Host::Scene::Node& node)
{
    const Host::Rect local = node.LocalRect();
    const Host::Vector2 a = node.LocalToParent().Apply(local.Position());
    const Host::Vector2 b = node.LocalToParent().Apply(local.Position() + local.Size());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Every one-line text on screen fits its box at the size it is drawn with, so none is cut, and
// no two texts side by side share any of their boxes.
void ExpectTextsFit(const Host::Scene::Node& root, const std::string& where)
{
    auto texts = root.GetComponentsInChildren<Host::Controls::Text>();
    std::erase_if(texts, [](const Host::Controls::Text* text) { return !text->Enabled() || text->GetText().empty(); });
    for (auto* text : texts) {
        const Host::Scene::Node& node = text->GetNode();
        if (!text->Style().wrap) {
            EXPECT_LE(text->OneLineWidth(), node.Size().x + 0.5f)
                << where << ": " << node.Path() << " \"" << text->GetText() << "\"";
        }
        for (auto* other : texts) {
            if (other != text && other->GetNode().Parent() == node.Parent() && node.Parent() != nullptr) {
                EXPECT_TRUE(InParent(node).Intersection(InParent(other->GetNode())).IsEmpty())
                    << where << ": " << node.Path() << " lies over " << other->GetNode().Name();
            }
        }
    }
}

template <typename T> Host::Scene::Node& Show(const Host::Scene::Node& scene, const std::function<void()>& show)
{
    show();
    return scene.GetComponentInChildren<T>()->GetNode();
}

// The passport, the look dialog and the new level dialog over the player's room, in both
// languages. The pictures go to the folder named by KESTRAVON_SHOTS_DIR when it is set, so that
// they can be looked at; otherwise into a temporary folder.
TEST(PlayerScreensShotTest, ThePlayerScreensDrawWithEveryTextInItsBox)
{
    Kestravon::Testing::TempDir folder;
    const char* shots = std::getenv("KESTRAVON_SHOTS_DIR");
    const std::filesystem::path out = shots != nullptr ? std::filesystem::path(shots) : folder.Path();
    Host::HeadlessDriver::Options options;
    options.settingsFile = folder.Path() / "settings.json";
    Host::Sdl::HeadlessScreen screen(std::move(options));
    auto& driver = screen.Driver();
    Host::Engine& engine = driver.GetEngine();
    engine.SetDataFolder(folder.Path());
    Main::Program::StartGame(engine, "Room1");
    driver.AdvanceFrames(1);
    auto& store = *Library::Common::Context::DataHelper();
    store.SetLong(Scene::CommonScene::PlayerViewDialogShownPref, 1);
    PlayerViewUtils::SetPlayerIcon("face5_woman");
    PlayerViewUtils::SetPlayerBack("face_background3");
    PlayerViewUtils::SetPlayerName("Ada Lovelace");
    PlayerStateContainer::AddExp(5400);
    PlayerStateContainer::AddBankMoney(125000);
    store.SetLong(Bank::DepositUtils::DepositDatePrefName, Host::Clock::UtcNowTicks() - 7 * Constants::TicksPerHour);
    driver.AdvanceSeconds(2.5f);

    Host::Scene::Node& room = *engine.Find("Room1");
    auto& dialogs = *room.GetComponent<Scene::SceneDialogs>();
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
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        for (const auto& [name, show] : shotsToTake) {
            const std::string file = std::string(name) + "-" + locale + ".png";
            Host::Scene::Node& dialog = show();
            driver.AdvanceFrames(2);
            ASSERT_TRUE(driver.RenderPng(out / file)) << file;
            EXPECT_TRUE(Host::Render::ReadPngSize(out / file)) << file;
            ExpectTextsFit(dialog, file);
            dialogs.Controller().CloseTopDialog();
            driver.AdvanceFrames(1);
        }
    }
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
