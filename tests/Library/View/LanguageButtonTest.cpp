/*
 * Taps a flag button that steps through the game's languages and checks what follows each press. A
 * press sets the next locale, which changes the texts, is stored in the settings, swaps the
 * button's picture and raises the changed event. The picture is taken from a list by the locale's
 * index, so the list has to follow the order of the languages. A disabled button does none of
 * this, and a gap in the list costs only the picture.
 */
#include "Library/View/ImageLanguageButton.h"

#include <gtest/gtest.h>

#include "Host/Controls/Controls.h"
#include "Host/Controls/Image.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/Common/Context.h"
#include "Library/L10n/LocaleHelper.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizationViews.h"
#include "Support/GameHost.h"
#include "Support/LogCapture.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

class LanguageButtonTest : public ::testing::Test {
protected:
    LanguageButtonTest()
    {
        Host::Controls::RegisterControls();
        RegisterLocalizationViews();
        host_.AdvanceFrames(1);
        // Each test starts from English, so the first press leads to the second language whatever
        // was set before.
        Common::Context::LocaleHelper()->SetLocale("en");
    }
    // The text helper is static and would carry its state from one test into the next.
    ~LanguageButtonTest() override { L10n::TextHelper::Reset(); }

    // The menu's flag button: a button whose picture shows the current language.
    ImageLanguageButton& MakeFlagButton(const nlohmann::json& images = {"Ui/flag_en", "Ui/flag_ru"})
    {
        // The layout holds the picture, the press and the language logic as three components on
        // one node; the language button works with the other two.
        const nlohmann::json layout = {{"name", "Language"}, {"size", {128, 96}},
            {"components",
                {{{"type", "Image"}}, {{"type", "Button"}},
                    {{"type", "ImageLanguageButton"}, {"localeImage", ""}, {"localeImages", images}}}}};
        Host::Scene::Node& node = host_.Engine().Layouts().InstantiateDocument(layout, "language button", nullptr);
        auto& button = *node.GetComponent<ImageLanguageButton>();
        button.OnLocaleChanged.Add([this] { ++changes_; });
        return button;
    }

    static std::string Picture(const ImageLanguageButton& button)
    {
        return button.GetNode().GetComponent<Host::Controls::Image>()->picture;
    }

    Testing::GameHost host_;
    int changes_ = 0;
};

TEST_F(LanguageButtonTest, EachPressSwitchesToTheNextLanguageAndTheLastWrapsToTheFirst)
{
    ImageLanguageButton& button = MakeFlagButton();
    EXPECT_EQ(Picture(button), "Ui/flag_en");

    host_.Driver().Tap("Language");
    EXPECT_EQ(Common::Context::LocaleHelper()->GetCurrentLocaleKey(), "ru");
    EXPECT_EQ(L10n::TextHelper::GetText("common_yes"), "\xD0\x94\xD0\xB0");
    EXPECT_EQ(Picture(button), "Ui/flag_ru");
    // The choice is also written to the settings, under the helper's own key.
    EXPECT_EQ(host_.Driver().Settings().GetString(L10n::LocaleHelper::PrefName), "ru");

    // There are two languages, so the second press already wraps from index 1 to index 0.
    host_.Driver().Tap("Language");
    EXPECT_EQ(Common::Context::LocaleHelper()->GetCurrentLocaleKey(), "en");
    EXPECT_EQ(Picture(button), "Ui/flag_en");
    EXPECT_EQ(changes_, 2);
}

TEST_F(LanguageButtonTest, ADisabledButtonIgnoresPresses)
{
    ImageLanguageButton& button = MakeFlagButton();
    button.SetLanguageChangeEnabled(false);
    host_.Driver().Tap("Language");
    // The tap still reaches the node, but neither the locale nor the event count moves.
    EXPECT_EQ(Common::Context::LocaleHelper()->GetCurrentLocaleKey(), "en");
    EXPECT_EQ(changes_, 0);
}

TEST_F(LanguageButtonTest, AMissingPictureIsLoggedAndTheLanguageStillChanges)
{
    // The capture is set up before the button exists, so lines logged during its creation are held
    // as well.
    Testing::LogCapture log;
    ImageLanguageButton& button = MakeFlagButton({"Ui/flag_en"});
    host_.Driver().Tap("Language");
    EXPECT_EQ(Common::Context::LocaleHelper()->GetCurrentLocaleKey(), "ru");
    // Russian has index 1 and the list ends at 0. The old flag stays, the gap is logged, and the
    // locale and the event go ahead as usual.
    EXPECT_EQ(Picture(button), "Ui/flag_en");
    EXPECT_TRUE(log.HasLineStartingWith("[ImageLanguageButton] UpdateView : no picture for locale 1"));
    EXPECT_EQ(changes_, 1);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
