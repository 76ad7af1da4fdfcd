/*
 * Shows one tutorial step and closes it when a control that may end it is pressed. OnCreate checks
 * the layout and attaches the click handlers; SetHelp then stores the step, picks the presenter,
 * places the hand and the face, and starts the delayed voice. Update repeats the placing while an
 * action step's control moves, because the hand follows the control and the face keeps clear of
 * the hand. Positions are compared after converting them through world space into one node's
 * coordinates, where y grows upwards. Close ends the step, tells the handlers and destroys the
 * view.
 */
#include "App/Help/HelpView.h"

#include "App/Help/HelpTarget.h"
#include "App/Help/HelpViewSkin.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Host/Tweens/TweenRunner.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/View/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Quorvane::Kestravon::App::Help {

namespace {

// A number as the diagnostic lines show it: "1.5", "0", "-0.5".
std::string ShortNumber(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

void SetActive(Host::Controls::Button& button, bool active)
{
    button.GetNode().SetActive(active);
}

// Faces the node one way or the other on the horizontal axis, keeping its size.
void Mirror(Host::Scene::Node& node, bool mirrored)
{
    // The absolute value makes repeated calls give the same result: a scale.x of -2 stays -2 when
    // mirrored and becomes 2 when not.
    Host::Vector2 scale = node.LocalScale();
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    node.SetLocalScale(scale);
}

// The node's rectangle in another node's local coordinates (no rotation in between).
Host::Rect BoxIn(const Host::Scene::Node& node, const Host::Scene::Node& space)
{
    const Host::Rect local = node.LocalRect();
    const Host::Affine2 toSpace = space.LocalToWorld().Inverse() * node.LocalToWorld();
    const Host::Vector2 a = toSpace.Apply({local.x, local.y});
    const Host::Vector2 b = toSpace.Apply({local.Right(), local.Bottom()});
    // Under a mirrored parent the left corner lands on the right, so the corners are sorted here:
    // x values of 40 and 10 become x = 10 and width = 30.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const Host::Rect& a, const Host::Rect& b)
{
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The centre of a node in another node's local coordinates.
Host::Vector2 CentreIn(const Host::Scene::Node& node, const Host::Scene::Node& space)
{
    Host::Rect local = node.LocalRect();
    Host::Vector2 world = node.LocalToWorld().Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    return space.LocalToWorld().Inverse().Apply(world);
}

} // namespace

void HelpView::CheckLayout() const
{
    using Library::Dialogs::RequireLayoutPart;
    RequireLayoutPart(*this, text_, "text");
    RequireLayoutPart(*this, faceParent_, "faceParent");
    RequireLayoutPart(*this, faceImage_, "faceImage");
    RequireLayoutPart(*this, textBackImage_, "textBackImage");
    RequireLayoutPart(*this, shadowImage_, "shadowImage");
    RequireLayoutPart(*this, clickHand_, "clickHand");
    RequireLayoutPart(*this, nextButton_, "nextButton");
    RequireLayoutPart(*this, background_, "background");
}

void HelpView::OnCreate()
{
    CheckLayout();
    // Taken before a step moves the face; PlaceFace measures from this place each time, so shifts
    // do not add up.
    faceRestPosition_ = faceParent_->AnchoredPosition();
    // HasAction is read at the moment of the press, since the handlers are attached before SetHelp
    // stores a step.
    auto closeOnMessage = [this] {
        if (!help_.HasAction) {
            Close();
        }
    };
    background_->OnClick.Add(closeOnMessage, LifeToken());
    Host::Controls::Button* face = faceImage_->GetNode().GetComponent<Host::Controls::Button>();
    if (face == nullptr) {
        face = &faceImage_->GetNode().AddComponent<Host::Controls::Button>();
    }
    face->OnClick.Add(closeOnMessage, LifeToken());
    clickHand_->OnClick.Add(
        [this] {
            if (help_.HasAction) {
                Close();
            }
        },
        LifeToken());
    // The click is played after the close, which silences what was playing.
    nextButton_->OnClick.Add(
        [this] {
            if (help_.HasAction) {
                return;
            }
            Close();
            if (auto* sounds = Library::Common::Context::SoundPlayer()) {
                sounds->PlaySound("ui_click1", 1.0f);
            }
        },
        LifeToken());
}

void HelpView::SetHelp(const Help& help)
{
    help_ = help;
    text_->SetText(help.TextKey);
    SetActive(*clickHand_, help.HasAction);
    SetActive(*nextButton_, !help.HasAction);
    shadowImage_->GetNode().SetActive(!help.HasAction);
    // The skin comes before StartVoice, which takes the sound name from it, and the hand before
    // the face, which moves out of the hand's way.
    ApplySkin();
    if (help.HasAction) {
        PlaceHand();
    }
    PlaceFace();
    StopAllRoutines();
    // ShowAsPassThrough runs only for this one step type, as the || stops at the first true
    // operand. The voice is left out only when a screen took the step over; otherwise it speaks as
    // usual.
    if (help.Type != HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG || !ShowAsPassThrough()) {
        StartVoice();
    }
    if (help.Type == HelpType::HELP_01_2_ROOM_PASPORT_INFO) {
        shadowImage_->color = Host::Color {0.0f, 0.0f, 0.0f, 0.8f};
    }
    Host::Log::Write(
        "[HelpView] SetHelp : l=" + std::string(help.Left ? "True" : "False") + "; ys=" + ShortNumber(help.YShift));
}

void HelpView::ApplySkin()
{
    // The first non-null skin for the step's presenter wins. When none matches, the pictures keep
    // what they had and StartVoice plays nothing.
    auto found = std::find_if(skins_.begin(), skins_.end(),
        [this](const HelpViewSkin* skin) { return skin != nullptr && skin->viewType == help_.ViewType; });
    skin_ = found != skins_.end() ? *found : nullptr;
    if (skin_ != nullptr) {
        textBackImage_->picture = skin_->textBackSprite;
        faceImage_->picture = skin_->faceSprite;
    }
}

void HelpView::Update()
{
    // The control may still be on its way (a dialog opening, a row sliding in).
    if (help_.HasAction && !closed_) {
        const Host::Vector2 at = HandSpot();
        // Compares with the stored spot, not with the hand's node, which the bobbing keeps moving.
        // Differences up to 0.5 are ignored, so tiny changes do not restart the tween.
        if (std::fabs(at.x - handSpot_.x) > 0.5f || std::fabs(at.y - handSpot_.y) > 0.5f) {
            PlaceHand();
            PlaceFace();
        }
    }
}

Host::Vector2 HelpView::HandSpot() const
{
    Host::Scene::Node& area = GetNode();
    Host::Scene::Node& hand = clickHand_->GetNode();
    Host::Scene::Node& space = hand.Parent() != nullptr ? *hand.Parent() : area;
    Host::Vector2 at;
    if (const HelpTarget* target = HelpTarget::Find(GetEngine(), help_.Type)) {
        at = CentreIn(target->GetNode(), space);
    } else {
        float pixelsPerUnit = GetEngine().Camera().PixelsPerUnit();
        Host::Vector2 screenCentre = CentreIn(area, space);
        at = screenCentre + Host::Vector2 {help_.HandPosition.x * pixelsPerUnit, help_.HandPosition.y * pixelsPerUnit};
    }
    // A hand off the screen could never be pressed, and only the hand closes the step.
    Host::Rect box = area.LocalRect();
    Host::Rect reach = hand.LocalRect();
    // The limits keep the hand's whole rectangle inside: a view from -960 to 960 and a hand
    // reaching from -50 to 50 allow -910 to 910. The inner maximum stops the upper limit from
    // dropping below the lower one, which std::clamp does not allow; a hand wider than the view is
    // held at the lower limit.
    at.x = std::clamp(at.x, box.x - reach.x, std::max(box.x - reach.x, box.Right() - reach.Right()));
    at.y = std::clamp(at.y, box.y - reach.y, std::max(box.y - reach.y, box.Bottom() - reach.Bottom()));
    return at;
}

void HelpView::PlaceHand()
{
    Host::Scene::Node& hand = clickHand_->GetNode();
    handSpot_ = HandSpot();
    hand.SetLocalPosition(handSpot_);
    // The hand taps at its control, so the eye finds it.
    handTween_.Kill();
    // The end point is worked out from AnchoredPosition, so the old tween must be stopped and the
    // hand put on its spot first; otherwise the bob would start from a half-finished position.
    handTween_ = GetEngine()
                     .Tweens()
                     .MoveAnchored(hand, hand.AnchoredPosition() - Host::Vector2 {0.0f, HandBobPixels}, 0.45f)
                     .SetEase(Host::Tweens::Ease::InOutSine)
                     .SetLoops(-1, Host::Tweens::LoopType::Yoyo)
                     .SetRealTime();
}

void HelpView::PlaceFace()
{
    // Mirroring the parent flips its children as well; a negative scale on the text and the button
    // cancels that, as -1 times -1 is 1.
    Mirror(*faceParent_, help_.Left);
    // The text, and the button under it, read normally on either side.
    Mirror(text_->GetNode(), help_.Left);
    Mirror(nextButton_->GetNode(), help_.Left);
    float pixelsPerUnit = GetEngine().Camera().PixelsPerUnit();
    // Starting from the rest position also takes back an earlier shift by KeepFaceClearOfHand. A
    // YShift of 1.5 at 100 pixels per unit raises the face by 150.
    faceParent_->SetAnchoredPosition(faceRestPosition_ + Host::Vector2 {0.0f, help_.YShift * pixelsPerUnit});
    KeepOnScreen(nextButton_->GetNode());
    if (help_.HasAction) {
        KeepFaceClearOfHand();
    }
}

void HelpView::KeepOnScreen(Host::Scene::Node& node)
{
    // Mirrored to the other side, the bubble's button may stick out past the screen's edge.
    Host::Scene::Node* parent = node.Parent();
    if (parent == nullptr) {
        return;
    }
    auto worldSpan = [](const Host::Scene::Node& of) {
        const Host::Rect local = of.LocalRect();
        const Host::Affine2 toWorld = of.LocalToWorld();
        const float a = toWorld.Apply({local.x, local.y}).x;
        const float b = toWorld.Apply({local.Right(), local.y}).x;
        return std::pair {std::min(a, b), std::max(a, b)};
    };
    const auto [left, right] = worldSpan(node);
    const auto [screenLeft, screenRight] = worldSpan(GetNode());
    float shift = 0.0f;
    // A button from 1900 to 2000 on a screen that ends at 1920 gets a shift of -80. When both
    // edges stick out, the left one is brought in.
    if (left < screenLeft) {
        shift = screenLeft - left;
    } else if (right > screenRight) {
        shift = screenRight - right;
    }
    if (shift == 0.0f) {
        return;
    }
    const Host::Vector2 local = parent->LocalToWorld().Inverse().ApplyVector({shift, 0.0f});
    node.SetLocalPosition(node.LocalPosition() + local);
}

void HelpView::KeepFaceClearOfHand()
{
    const Host::Scene::Node* space = faceParent_->Parent();
    if (space == nullptr) {
        return;
    }
    // The hand bobs below the place it was put at.
    Host::Rect hand = BoxIn(clickHand_->GetNode(), *space);
    hand.y -= HandBobPixels;
    hand.height += HandBobPixels;
    if (const HelpTarget* target = HelpTarget::Find(GetEngine(), help_.Type)) {
        const Host::Rect control = BoxIn(target->GetNode(), *space);
        const float left = std::min(hand.x, control.x);
        const float bottom = std::min(hand.y, control.y);
        hand = {left, bottom, std::max(hand.Right(), control.Right()) - left,
            std::max(hand.Bottom(), control.Bottom()) - bottom};
    }
    // The controls beside it in its row (the bank's other button, the next choice) stay in view
    // too: the presenter keeps clear of the whole row.
    const Host::Rect screen = space->LocalRect();
    hand.x = screen.x;
    hand.width = screen.width;
    const Host::Rect bubble = BoxIn(textBackImage_->GetNode(), *space);
    const Host::Rect presenter = BoxIn(faceImage_->GetNode(), *space);
    if (!Overlap(hand, bubble) && !Overlap(hand, presenter)) {
        return;
    }
    // Above the hand or below it, whichever is the shorter way that fits.
    const float lowest = std::min(bubble.y, presenter.y);
    const float highest = std::max(bubble.Bottom(), presenter.Bottom());
    // Because y grows upwards, Bottom() is the upper edge here. With the hand from 100 to 200 and
    // the face from 120 to 300, up is 200 + 12 - 120 = 92 and down is 100 - 12 - 300 = -212.
    const float up = hand.Bottom() + FaceClearance - lowest;
    const float down = hand.y - FaceClearance - highest;
    // The bubble stays whole on the screen; the presenter may stand partly below its edge.
    const bool upFits = bubble.Bottom() + up <= screen.Bottom() && presenter.y + up <= screen.Bottom();
    const bool downFits = bubble.y + down >= screen.y && presenter.Bottom() + down >= screen.y;
    float shift = 0.0f;
    // The value of down is negative, so -down is its length; in a tie the face goes up. If neither
    // way fits, the face stays where it is and the overlap remains.
    if (upFits && (!downFits || up <= -down)) {
        shift = up;
    } else if (downFits) {
        shift = down;
    } else {
        return;
    }
    faceParent_->SetAnchoredPosition(faceParent_->AnchoredPosition() + Host::Vector2 {0.0f, shift});
}

bool HelpView::ShowAsPassThrough()
{
    std::vector<HelpGuidedScreen*> screens;
    for (std::size_t i = 0; i < GetEngine().RootCount(); ++i) {
        for (Host::Scene::Component* component :
            GetEngine().Root(i).GetComponentsInChildren<Host::Scene::Component>()) {
            // HelpGuidedScreen is a plain interface and not a component type, so each component is
            // asked for it at run time. The list is complete before a screen is called, so a
            // screen that changes the tree cannot disturb the walk.
            if (auto* screen = dynamic_cast<HelpGuidedScreen*>(component)) {
                screens.push_back(screen);
            }
        }
    }
    // Without a screen to close it, a see-through step could never be dismissed.
    if (screens.empty()) {
        return false;
    }
    // With raycastTarget off, the background no longer catches presses and they can reach the
    // screen below.
    for (auto* graphic : background_->GetNode().GetComponents<Host::Controls::Graphic>()) {
        graphic->raycastTarget = false;
    }
    for (HelpGuidedScreen* screen : screens) {
        screen->SetPlayerButtonsForHelp(*this);
    }
    textBackImage_->GetNode().SetActive(false);
    shadowImage_->GetNode().SetActive(false);
    faceImage_->GetNode().SetActive(false);
    SetActive(*nextButton_, false);
    passesThrough_ = true;
    return true;
}

void HelpView::StartVoice()
{
    if (skin_ == nullptr || skin_->sound.empty()) {
        return;
    }
    std::string sound = skin_->sound;
    StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::RealSeconds(VoiceDelaySeconds); },
        [sound] {
            if (auto* sounds = Library::Common::Context::SoundPlayer()) {
                sounds->PlaySound(sound, VoiceVolume);
            }
            return Host::Scene::Wait::Done();
        },
    }));
}

void HelpView::Close()
{
    if (closed_) {
        return;
    }
    // Set before the handlers run, so a handler that calls Close again returns at the check above.
    closed_ = true;
    if (auto* sounds = Library::Common::Context::SoundPlayer()) {
        sounds->StopPlayingSounds();
    }
    Host::Scene::Node& node = GetNode();
    node.SetActive(false);
    // The view goes even when a handler fails: a step is never shown twice from one view.
    try {
        OnHelpClosed(help_);
    } catch (...) {
        node.Destroy();
        throw;
    }
    node.Destroy();
}

void HelpView::Describe(Host::Scene::TypeBuilder<HelpView>& type)
{
    type.Name("HelpView")
        .Field("text", &HelpView::text_)
        .Field("faceParent", &HelpView::faceParent_)
        .Field("faceImage", &HelpView::faceImage_)
        .Field("textBackImage", &HelpView::textBackImage_)
        .Field("shadowImage", &HelpView::shadowImage_)
        .Field("clickHand", &HelpView::clickHand_)
        .Field("nextButton", &HelpView::nextButton_)
        .Field("background", &HelpView::background_)
        .Field("skins", &HelpView::skins_);
}

} // namespace Quorvane::Kestravon::App::Help
