#include "App/Help/HelpContainer.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpView.h"
#include "App/ScreenShots.h"
#include "Host/Controls/Text.h"
#include "Library/L10n/TextHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::Help {
namespace {

// The tutorial over a room, laid out with the game's fonts.
class HelpViewScreenshotTest : public Testing::ScreenShots {
protected:
    HelpViewScreenshotTest() { Build("room1"); }

    // Shows the step afresh and lays it out.
    HelpView& Show(const Help& help)
    {
        HelpScene& host = HelpScene::Of(*engine.Find("Canvas"));
        if (HelpView* shown = host.ShownView()) {
            shown->Close();
        }
        HelpUtils::SetHelpShown(help, false);
        EXPECT_TRUE(host.ShowHelp(help));
        screen.Driver().AdvanceFrames(1);
        return *host.ShownView();
    }
};

// Every step's text fits its bubble in every language, so no tutorial text is ever cut.
TEST_F(HelpViewScreenshotTest, EveryStepsTextFitsItsBubble)
{
    for (const char* locale : {"en", "ru"}) {
        Library::L10n::TextHelper::SetLocale(locale, engine.Resources());
        for (const Help& help : HelpContainer::Build(3.6f)) {
            Show(help);
            auto* text = engine.Find("HelpView/Face/Bubble/Text")->GetComponent<Host::Controls::Text>();
            EXPECT_LE(text->PreferredHeight(), text->GetNode().Size().y)
                << locale << " " << HelpTypeNames.NameOf(help.Type) << ": " << text->GetText();
        }
    }
    Library::L10n::TextHelper::SetLocale("en", engine.Resources());
}

// A message step, a mirrored action step and the see-through step draw their bubble over the
// room, and the action steps their hand.
TEST_F(HelpViewScreenshotTest, StepsDrawTheirBubbleAndHand)
{
    const auto room = Shoot("room");
    for (HelpType type : {HelpType::HELP_01_ROOM_GREETINGS, HelpType::HELP_03_ROOM_PRESS_UPGRDES,
             HelpType::HELP_04_ROOM_APPLY_TABLE, HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS}) {
        const Help& help = HelpContainer::Get(type);
        Show(help);
        const std::string name(HelpTypeNames.NameOf(type));
        const auto shot = Shoot(name);
        Testing::ExpectDrawnOver(shot, room, At("HelpView/Face/Bubble"), name);
        if (help.HasAction) {
            Testing::ExpectDrawnOver(shot, room, At("HelpView/Hand"), name);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
