/*
 * Leads the player through a settings screen part by part. Start checks the layout and lifts the
 * shade from the current part; each press of the next button shades that part again, and ShowStep
 * lifts the next shade and changes the text. After the last part the shades are cleared, the
 * confirm button is enabled and the node is hidden.
 */
#include "App/Help/PlayerSettingsHelp.h"

#include "App/Help/HelpUtils.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/InputField.h"
#include "Host/Log.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/FBEventController.h"
#include "Library/View/LocalizedText.h"

namespace Quorvane::Kestravon::App::Help {

namespace {
constexpr const char* NameStepKey = "player_view_help_name";
}

void PlayerSettingsHelp::Start()
{
    Library::Dialogs::RequireLayoutPart(*this, nextButton, "nextButton");
    Library::Dialogs::RequireLayoutPart(*this, helpTextView, "helpTextView");
    // Shades and texts share one index, and the number of shades sets the number of steps. Texts
    // beyond that number are allowed but not shown.
    if (helpText.size() < helpShadow.size()) {
        throw Library::Dialogs::DialogLayoutError("[PlayerSettingsHelp] Start : every shade needs a text, "
            + std::to_string(helpShadow.size()) + " shades and " + std::to_string(helpText.size()) + " texts");
    }
    helpLength_ = static_cast<int>(helpShadow.size());
    // Leaving here when there are no shades also protects the lookup below, as helpText may then
    // be empty.
    if (HelpUtils::IsHelpShown(HelpType::HELP_01_ROOM_GREETINGS) || helpLength_ == 0) {
        GetNode().SetActive(false);
        return;
    }
    helpTextView->SetText(helpText[static_cast<std::size_t>(helpCurrent_)]);
    EnableConfirm(false);
    SetShade(helpCurrent_, false);
    nextButton->OnClick.Add([this] { NextHelp(); }, LifeToken());
    FBEventController::LogEvent("START_HELP");
    Host::Log::Write("Start help event");
}

void PlayerSettingsHelp::NextHelp()
{
    SetShade(helpCurrent_, true);
    // With three shades, index 2 is the last: 2 + 1 >= 3 ends the tour instead of moving on.
    if (helpCurrent_ + 1 >= helpLength_) {
        EnableConfirm(true);
        for (int step = 0; step < helpLength_; ++step) {
            SetShade(step, false);
        }
        GetNode().SetActive(false);
        return;
    }
    ++helpCurrent_;
    ShowStep();
}

void PlayerSettingsHelp::ShowStep()
{
    const std::string& key = helpText[static_cast<std::size_t>(helpCurrent_)];
    helpTextView->SetText(key);
    if (key == NameStepKey && nameInput != nullptr) {
        nameInput->Select();
    }
    // The text moves to the other side, level with the part the step explains.
    Host::Scene::Node& textNode = helpTextView->GetNode();
    if (Host::Scene::Node* shade = helpShadow[static_cast<std::size_t>(helpCurrent_)];
        shade != nullptr && textNode.Parent() != nullptr) {
        Host::Vector2 shadeWorld = shade->Position();
        Host::Vector2 shadeLocal = textNode.Parent()->LocalToWorld().Inverse().Apply(shadeWorld);
        Host::Vector2 at = textNode.LocalPosition();
        // Negating x swaps the side, so -200 becomes 200, while y comes from the shade, converted
        // into the text's parent coordinates. A null shade leaves the text in place.
        textNode.SetLocalPosition({-at.x, shadeLocal.y});
    }
    SetShade(helpCurrent_, false);
}

void PlayerSettingsHelp::SetShade(int step, bool shown)
{
    if (step < 0 || step >= helpLength_) {
        return;
    }
    // An entry may be null: such a step has a text but nothing to shade.
    if (Host::Scene::Node* shade = helpShadow[static_cast<std::size_t>(step)]) {
        shade->SetActive(shown);
    }
}

void PlayerSettingsHelp::EnableConfirm(bool enabled)
{
    if (confirmButton != nullptr) {
        confirmButton->SetInteractable(enabled);
    }
}

void PlayerSettingsHelp::Describe(Host::Scene::TypeBuilder<PlayerSettingsHelp>& type)
{
    type.Name("PlayerSettingsHelp")
        .Field("helpShadow", &PlayerSettingsHelp::helpShadow)
        .Field("helpText", &PlayerSettingsHelp::helpText)
        .Field("nextButton", &PlayerSettingsHelp::nextButton)
        .Field("helpTextView", &PlayerSettingsHelp::helpTextView)
        .Field("confirmButton", &PlayerSettingsHelp::confirmButton)
        .Field("nameInput", &PlayerSettingsHelp::nameInput);
}

} // namespace Quorvane::Kestravon::App::Help
