/*
 * Exercises the dialog in which the player picks a face, a background and a name. Edits live in
 * the dialog and show in its preview at once, while the stored look changes only when Ok is
 * pressed; Ok also broadcasts the change and charges the cost of an action. Most tests go through
 * Open, which reads the walk-through to its end, because Ok cannot be pressed before that. The
 * newcomer test shows the dialog directly so that it can follow the walk-through step by step.
 */
#include "App/PlayerState/PlayerViewDialog.h"

#include "App/AppConstants.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerDialogsFixture.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Toggle.h"
#include "Library/L10n/TextHelper.h"
#include "Support/LogCapture.h"
#include "Support/MessageRecorder.h"

namespace Quorvane::Kestravon::App::PlayerState {
namespace {

class PlayerViewDialogTest : public PlayerDialogsFixture {
protected:
    // Returns the dialog with its walk-through already read, so callers can press Ok at once. The
    // callback adds each closing to the fixture's counter.
    PlayerViewDialog& Open()
    {
        dialogs->ShowPlayerViewDialog([this](Host::Scene::Node&) { ++hidden; });
        host.AdvanceFrames(1);
        auto* dialog = OnScreen<PlayerViewDialog>();
        EXPECT_NE(dialog, nullptr);
        ReadLookHelpThrough(dialog->GetNode());
        return *dialog;
    }
    static std::string Picture(const PlayerViewDialog& dialog, const std::string& path)
    {
        return dialog.GetNode().Find(path)->GetComponent<Host::Controls::Image>()->picture;
    }
    // The toggle nodes carry the names of the backgrounds, so a stored background name leads
    // straight to its toggle.
    static Host::Controls::Toggle& BackToggle(const PlayerViewDialog& dialog, const std::string& back)
    {
        return *dialog.GetNode().Find("Panel/Backgrounds/" + back)->GetComponent<Host::Controls::Toggle>();
    }
    static Host::Controls::InputField& NameInput(const PlayerViewDialog& dialog)
    {
        return *dialog.GetNode().Find("Panel/NameInput")->GetComponent<Host::Controls::InputField>();
    }

    int hidden = 0;
};

TEST_F(PlayerViewDialogTest, OpensOnTheStoredLookWithItsBackgroundToggleOn)
{
    PlayerViewUtils::SetPlayerIcon("face4_man");
    PlayerViewUtils::SetPlayerBack("face_background3");
    PlayerViewUtils::SetPlayerName("Ada");
    // Capturing has to start before Open, since the line is logged while the dialog is being
    // shown.
    Testing::LogCapture log;
    PlayerViewDialog& dialog = Open();

    EXPECT_TRUE(log.HasLineStartingWith("[SceneDialogs] ShowPlayerViewDialog : "));
    EXPECT_EQ(Picture(dialog, "Panel/Portrait/Face"), "PlayerView/face4_man");
    EXPECT_EQ(Picture(dialog, "Panel/Portrait"), "PlayerView/face_background3");
    EXPECT_EQ(NameInput(dialog).GetText(), "Ada");
    // Goes through the whole list to show that the stored background's toggle is on and the others
    // are off.
    for (const auto back : PlayerViewUtils::PlayerBacks) {
        EXPECT_EQ(BackToggle(dialog, std::string(back)).IsOn(), back == "face_background3") << back;
    }
}

TEST_F(PlayerViewDialogTest, ALookThatIsNoLongerOfferedOpensOnTheFirstPictures)
{
    PlayerViewUtils::SetPlayerIcon("face11");
    PlayerViewUtils::SetPlayerBack("face_background9");
    PlayerViewDialog& dialog = Open();
    // Neither stored name is in the offered lists, so the editor starts from the first entry of
    // each.
    EXPECT_EQ(dialog.EditedIcon(), "face1");
    EXPECT_EQ(dialog.EditedBack(), "face_background1");
    EXPECT_TRUE(BackToggle(dialog, "face_background1").IsOn());
}

TEST_F(PlayerViewDialogTest, TheArrowsStepThroughTheFacesAndWrapAround)
{
    struct Case {
        const char* start;
        const char* button;
        const char* shown;
    };
    // The first two cases cross the ends of the list in both directions. The other two fix the
    // order in the middle, where face1_woman, face2_man and face2 follow one another, which is not
    // alphabetical.
    const Case cases[] = {
        {"face1", "Panel/PrevFace", "face10_woman"},
        {"face10_woman", "Panel/NextFace", "face1"},
        {"face2_man", "Panel/NextFace", "face2"},
        {"face2_man", "Panel/PrevFace", "face1_woman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.button);
        PlayerViewUtils::SetPlayerIcon(c.start);
        PlayerViewDialog& dialog = Open();
        Press(dialog.GetNode(), c.button);
        EXPECT_EQ(dialog.EditedIcon(), c.shown);
        EXPECT_EQ(Picture(dialog, "Panel/Portrait/Face"), std::string("PlayerView/") + c.shown);
        // Nothing is stored until the look is saved.
        EXPECT_EQ(PlayerViewUtils::GetPlayerIcon(), c.start);
        dialog.Hide();
        host.AdvanceFrames(1);
    }
}

TEST_F(PlayerViewDialogTest, ABackgroundToggleChoosesAndShowsItsBackground)
{
    PlayerViewDialog& dialog = Open();
    BackToggle(dialog, "face_background5").SetIsOn(true);
    EXPECT_EQ(dialog.EditedBack(), "face_background5");
    EXPECT_EQ(Picture(dialog, "Panel/Portrait"), "PlayerView/face_background5");
    // Nothing was stored, so the dialog opened on the first background. Choosing another one has
    // to switch that toggle off, while the stored look stays as it was.
    EXPECT_FALSE(BackToggle(dialog, "face_background1").IsOn());
    EXPECT_EQ(PlayerViewUtils::GetPlayerBack(), "face_background1");
}

TEST_F(PlayerViewDialogTest, OkStoresTheLookAsTypedAnnouncesItAndCostsTheEnergyOfAnAction)
{
    for (const char* name : {"Grace", ""}) {
        SCOPED_TRACE(name);
        // Bars are refilled on each pass, so the cost checked below starts from the same 10000
        // energy.
        Testing::SetBars(host.Data(), 100000, 20000, 10000);
        PlayerViewDialog& dialog = Open();
        Press(dialog.GetNode(), "Panel/NextFace");
        BackToggle(dialog, "face_background2").SetIsOn(true);
        NameInput(dialog).SetText(name);
        // Created after the edits, so it records just what the save itself sends.
        Testing::MessageRecorder messages({std::string(AppConstants::MessagePlayerViewChanged),
            std::string(AppConstants::MessagePlayerStateChanged)});
        Press(dialog.GetNode(), "Panel/Ok");

        EXPECT_EQ(PlayerViewUtils::GetPlayerIcon(), "face1_woman");
        EXPECT_EQ(PlayerViewUtils::GetPlayerBack(), "face_background2");
        EXPECT_EQ(PlayerViewUtils::GetPlayerName(), name);
        EXPECT_EQ(host.Data().GetLong(PlayerViewUtils::DialogShownPrefName), 1);
        // The order is part of the check: the look is announced before the changed player state.
        EXPECT_EQ(messages.Messages(),
            (std::vector<std::string> {std::string(AppConstants::MessagePlayerViewChanged),
                std::string(AppConstants::MessagePlayerStateChanged)}));
        // A save costs 50 energy, 10000 - 50 = 9950, and leaves health alone while energy
        // suffices.
        EXPECT_EQ(PlayerStateContainer::GetEnergy(), 9950);
        EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
        EXPECT_EQ(OnScreen<PlayerViewDialog>(), nullptr);
        // Puts the first face back, so that NextFace leads to face1_woman on the next pass too.
        PlayerViewUtils::SetPlayerIcon("face1");
    }
    EXPECT_EQ(hidden, 2);
}

// Nothing is edited here, yet each Ok costs 50 energy: 130 falls to 80, then to 30. The third save
// finds too little, so energy stops at 0 instead of going negative and health drops by 50, not
// just by the 20 that were lacking.
TEST_F(PlayerViewDialogTest, SavingOnTheLastEnergyTakesHealthTooAndEverySaveCosts)
{
    Testing::SetBars(host.Data(), 100000, 20000, 130);
    Press(Open().GetNode(), "Panel/Ok");
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 80);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 100000);
    Press(Open().GetNode(), "Panel/Ok");
    Press(Open().GetNode(), "Panel/Ok");
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 0);
    EXPECT_EQ(PlayerStateContainer::GetHealth(), 99950);
}

TEST_F(PlayerViewDialogTest, TheWalkThroughCanFocusTheNameAndHideTheOkButton)
{
    PlayerViewDialog& dialog = Open();
    dialog.SelectInput();
    EXPECT_TRUE(NameInput(dialog).IsFocused());
    dialog.EnableButton(false);
    // The button's own active flag is checked for hiding; after enabling, the check includes its
    // parents, so the button is really visible.
    EXPECT_FALSE(dialog.GetNode().Find("Panel/Ok")->ActiveSelf());
    dialog.EnableButton(true);
    EXPECT_TRUE(dialog.GetNode().Find("Panel/Ok")->ActiveInHierarchy());
}

TEST_F(PlayerViewDialogTest, ANewcomerIsWalkedThroughFaceNameBackgroundAndSaveBeforeSaving)
{
    dialogs->ShowPlayerViewDialog();
    host.AdvanceFrames(1);
    Host::Scene::Node& look = OnScreen<PlayerViewDialog>()->GetNode();
    // Looks the button up anew on each call, so the checks read its present state.
    const auto ok = [&look] { return look.Find("Panel/Ok")->GetComponent<Host::Controls::Button>(); };
    const auto shadeShown
        = [&look](const char* shade) { return look.Find(std::string("Walkthrough/") + shade)->ActiveSelf(); };
    struct Step {
        const char* text;
        // Names the shade that is taken away during the step, which uncovers the part of the
        // dialog the hint speaks of.
        const char* lifted;
    };
    const Step steps[] = {{"player_view_help_face", "FaceShade"}, {"player_view_help_name", "NameShade"},
        {"player_view_help_background", "BackgroundShade"}, {"player_view_help_save", "SaveShade"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        EXPECT_EQ(TextAt(look, "Walkthrough/Hint"), Library::L10n::TextHelper::GetText(step.text));
        EXPECT_FALSE(shadeShown(step.lifted));
        // Ok stays disabled through all four steps and becomes usable only after the last Next,
        // when the walk-through is gone.
        EXPECT_FALSE(ok()->Interactable());
        Press(look, "Walkthrough/Next");
    }
    EXPECT_FALSE(look.Find("Walkthrough")->ActiveSelf());
    EXPECT_TRUE(ok()->Interactable());
    Press(look, "Panel/Ok");
    EXPECT_EQ(OnScreen<PlayerViewDialog>(), nullptr);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState
