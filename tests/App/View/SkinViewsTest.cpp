/*
 * Checks that pictures and texts take the look of the place they stand in. The first tests build a
 * small scene from a document, set its place and read what the themed views chose; the last opens
 * shipped scenes and reads their top panel and message dialog. A skin is an index from 0 to 2,
 * while the picture names count rooms from 1. The views choose their look when they are created,
 * so the place has to be set before the scene becomes active.
 */
#include "App/Scene/CommonScene.h"
#include "App/Scene/SceneFixture.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/HexColor.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Quorvane::Kestravon::App::View {
namespace {

using Scene::SceneType;

// Indexed by skin: red, green and blue, the same as room1Color to room3Color in the document
// below. The two must change together.
const Host::Color Themed[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
// The colour the document gives both texts. It differs from all three themed ones, so a text left
// alone can be told from a themed one.
const Host::Color Unthemed = Host::Color::White();

// A scene, with its frame on the root for a place, holding a themed picture and both themed
// texts. The views are made once the frame knows its place.
struct ThemedScene {
    // The root starts inactive, which holds back its views until SetActive. Without a place the
    // document has no CommonScene at all, to cover views that stand outside any frame.
    ThemedScene(Testing::GameHost& host, std::optional<SceneType> place)
    {
        const auto colors = R"("room1Color": "#FF0000", "room2Color": "#00FF00", "room3Color": "#0000FF")";
        const auto document = nlohmann::json::parse(std::string(R"({ "name": "Scene", "active": false,
            "components": [)")
            + (place ? R"({ "type": "CommonScene" })" : "") + R"(], "children": [
              { "name": "Picture", "components": [{ "type": "Image" }, { "type": "SkinImage",
                "room1Sprite": "Ui/top_panel_room1", "room2Sprite": "Ui/top_panel_room2", "room3Sprite": "Ui/top_panel_room3" }] },
              { "name": "Light", "components": [{ "type": "Text", "color": "#FFFFFF" }, { "type": "LightSkinText", )"
            + colors + R"( }] },
              { "name": "Dark", "components": [{ "type": "Text", "color": "#FFFFFF" }, { "type": "DarkSkinText", )"
            + colors + R"( }] } ] })");
        Host::Scene::Node& root = host.Engine().Layouts().InstantiateDocument(document, "themed scene", nullptr);
        if (place) {
            // The component exists only when a place was given, hence the check around this call.
            root.GetComponent<Scene::CommonScene>()->SetSceneType(*place);
        }
        // The views are created from here on, so a place set any later would come too late for
        // them.
        root.SetActive(true);
        host.AdvanceFrames(1);
        image = root.Find("Picture")->GetComponent<Host::Controls::Image>();
        lightText = root.Find("Light")->GetComponent<Host::Controls::Text>();
        darkText = root.Find("Dark")->GetComponent<Host::Controls::Text>();
    }

    // These point into nodes of the host's engine, so the scene must not be used after its host is
    // gone.
    Host::Controls::Image* image = nullptr;
    Host::Controls::Text* lightText = nullptr;
    Host::Controls::Text* darkText = nullptr;
};

TEST(SkinViewsTest, ThemedViewsTakeTheValueOfTheirScenesSkin)
{
    struct Case {
        std::optional<SceneType> place;
        int skin;
    };
    // A view without a frame falls back to skin 0, the same as the first room. The bank and the
    // shop share that skin, and the last four places share skin 2 with the third room.
    const Case cases[] = {
        {std::nullopt, 0},
        {SceneType::Room1, 0},
        {SceneType::Room2, 1},
        {SceneType::Room3, 2},
        {SceneType::Bank, 0},
        {SceneType::Shop, 0},
        {SceneType::Conference, 2},
        {SceneType::Office, 2},
        {SceneType::Competition, 2},
        {SceneType::Headquarter, 2},
    };
    Testing::GameHost host;
    host.AdvanceFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place ? Scene::SceneTypeNames.NameOf(*c.place) : std::string("no frame"));
        // The scenes of earlier cases are not removed from the shared host, but each ThemedScene
        // reads only under its own root.
        ThemedScene scene(host, c.place);
        // Skin 2, as for the conference, gives the picture ending in room3.
        EXPECT_EQ(scene.image->picture, "Ui/top_panel_room" + std::to_string(c.skin + 1));
        EXPECT_EQ(scene.lightText->color, Themed[c.skin]);
        EXPECT_EQ(scene.darkText->color, Themed[c.skin]);
    }
}

TEST(SkinViewsTest, APlaceWithoutASkinFailsThePictureAndTheDarkTextAndLeavesTheLightText)
{
    Testing::GameHost host;
    host.AdvanceFrames(1);
    // The capture starts before the scene is built, because the views log their failure while
    // being created in its constructor.
    Testing::LogCapture log;
    // 42 is none of the places in the cases above, so it has no skin to give.
    ThemedScene scene(host, static_cast<SceneType>(42));
    EXPECT_EQ(scene.image->picture, "");
    EXPECT_EQ(scene.lightText->color, Unthemed);
    EXPECT_EQ(scene.darkText->color, Unthemed);
    const auto lines = log.Lines();
    // The light text keeps its colour too, but no log line is expected of it.
    for (const char* failed : {"[SkinImage] OnCreate : no picture", "[DarkSkinText] OnCreate : no colour"}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [failed](const std::string& line) {
            return line.find(failed) != std::string::npos;
        })) << failed;
    }
}

using ShippedSkinsTest = Testing::SceneFixture;

Host::Color Hex(const char* text)
{
    // value() throws when the text does not parse, so a mistyped colour cannot pass as an expected
    // one.
    return Host::ParseHexColor(text).value();
}

TEST_F(ShippedSkinsTest, EveryPlaceWearsItsThemeOnTheTopPanelAndInItsMessages)
{
    struct Case {
        const char* scene;
        int skin;
        Host::Color message;
    };
    // The message colour goes with the skin: the shop and the bank share one, the office and the
    // conference the other.
    const Case cases[] = {
        {"Shop", 0, Hex("#4E342E")},
        {"Bank", 0, Hex("#4E342E")},
        {"Office", 2, Hex("#2B3445")},
        {"Conference", 2, Hex("#2B3445")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        EXPECT_EQ(Frame().GetSkin(), static_cast<Model::Skin>(c.skin));
        EXPECT_EQ(game.Driver().PictureOf(At("TopPanel")), "Ui/top_panel_room" + std::to_string(c.skin + 1));
        // The dialog is opened anew in each scene, and a frame passes before its message colour is
        // read.
        Dialogs().ShowOneButtonDialog("", "shop_purchased_message", nullptr);
        game.AdvanceFrames(1);
        EXPECT_EQ(game.Engine().Find(At("CommonDialog/Panel/Message"))->GetComponent<Host::Controls::Text>()->color,
            c.message);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::View
