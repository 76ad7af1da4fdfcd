#pragma once

#include "App/Forward.h"
#include "App/Help/Help.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Tweens/TweenRunner.h"
#include "Host/Vector2.h"
#include "Library/Forward.h"

#include <functional>
#include <vector>

namespace Quorvane::Kestravon::App::Help {

// A screen that stays usable under a see-through tutorial step (the passport step without its
// bubble): the view hands itself over so that the screen's own buttons can close it. With no
// such screen on display the step is shown as an ordinary message.
class HelpGuidedScreen {
public:
    virtual void SetPlayerButtonsForHelp(HelpView& view) = 0;

protected:
    ~HelpGuidedScreen() = default;
};

// One tutorial step on screen: a shade, the presenter with a speech bubble, and either a "next"
// button (a message step, closed by any tap) or a pointing hand over the control to press (an
// action step, closed only by pressing the hand). The presenter's voice starts half a second
// after the step is set, so a view closed sooner stays silent.
//
// The hand stands over the control that carries a HelpTarget for the step when one is on screen,
// else at the step's hand position (scene units from the screen centre), kept on the screen so
// that the player can always press it.
class HelpView : public Host::Scene::ComponentOf<HelpView> {
public:
    static constexpr float VoiceDelaySeconds = 0.5f;
    static constexpr float VoiceVolume = 0.06f;
    // How far the hand moves back from its control and returns, again and again.
    static constexpr float HandBobPixels = 18.0f;
    // Room left between the hand and the presenter or the bubble moved out of its way.
    static constexpr float FaceClearance = 12.0f;

    // The host's own handling is added first, then the caller's.
    Host::Event<const Help&> OnHelpClosed;

    void SetHelp(const Help& help);
    // Stops the sounds, hides the view, raises OnHelpClosed and destroys the view. Once only.
    void Close();
    const Help& GetHelp() const { return help_; }
    // The presenter chosen for the step, nullptr before SetHelp or when none matches.
    const HelpViewSkin* Skin() const { return skin_; }
    // A see-through step: the screen under it is used, and its own buttons close the step.
    bool PassesThrough() const { return passesThrough_; }

    void OnCreate() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<HelpView>& type);

private:
    void CheckLayout() const;
    void ApplySkin();
    // Where the hand stands now: over its control, else at the step's place, on the screen.
    Host::Vector2 HandSpot() const;
    void PlaceHand();
    void PlaceFace();
    void KeepOnScreen(Host::Scene::Node& node);
    // The presenter and the bubble never hide the control that the hand points at, nor its row.
    void KeepFaceClearOfHand();
    // False (and nothing changes) when no screen on display takes the step over.
    bool ShowAsPassThrough();
    void StartVoice();

    Library::View::LocalizedText* text_ = nullptr;
    Host::Scene::Node* faceParent_ = nullptr;
    Host::Controls::Image* faceImage_ = nullptr;
    Host::Controls::Image* textBackImage_ = nullptr;
    Host::Controls::Image* shadowImage_ = nullptr;
    Host::Controls::Button* clickHand_ = nullptr;
    Host::Controls::Button* nextButton_ = nullptr;
    Host::Controls::Button* background_ = nullptr;
    std::vector<HelpViewSkin*> skins_;

    Help help_;
    const HelpViewSkin* skin_ = nullptr;
    Host::Vector2 faceRestPosition_;
    Host::Vector2 handSpot_;
    Host::Tweens::Tween handTween_;
    bool closed_ = false;
    bool passesThrough_ = false;
};

} // namespace Quorvane::Kestravon::App::Help
