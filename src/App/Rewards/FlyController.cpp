/*
 * Flies a body from a point outside the screen along a random curve to its end point, where it
 * bobs until tapped. Start leads to RestartFlying, which places the body, builds path_ and waits a
 * random time before StartFly. A tap stops the motion and opens a dialog: yes pays and hides the
 * body, no sends it back to path_.front(). The two tween handles are shared by these phases and
 * killed together. The file also holds two small endless shaking motions.
 */
#include "App/Rewards/FlyController.h"

#include "App/AppConstants.h"
#include "App/DevContext.h"
#include "App/Rewards/Gifts.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Random.h"
#include "Library/Messenger.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Rewards {
namespace {

constexpr const char* Place = "FLY";
// Both factors scale the measured screen edge: with the edge at 10, the flight starts at 12 or -12
// and turns at 7 or -7, in view.
constexpr float OutsideFactor = 1.2f;
constexpr float InsideFactor = 0.7f;
constexpr float FlyBackSeconds = 1.0f;

float RandomSign()
{
    return Host::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
}

} // namespace

void FlyController::Describe(Host::Scene::TypeBuilder<FlyController>& type)
{
    type.Name("FlyController")
        .Field("minTime", &FlyController::minTime_)
        .Field("maxTime", &FlyController::maxTime_)
        .Field("pathPoints", &FlyController::pathPoints_)
        .Field("duration", &FlyController::duration_)
        .Field("amplitude", &FlyController::amplitude_)
        .Field("yoYoDuration", &FlyController::yoYoDuration_)
        .Field("endPosPoint", &FlyController::endPosPoint_)
        .Field("body", &FlyController::body_)
        .Field("button", &FlyController::button_);
}

void FlyController::OnEnable()
{
    MeasureScreen();
}

void FlyController::MeasureScreen()
{
    const Host::Camera& camera = GetEngine().Camera();
    // An orthographic size is half the visible height, so size 5 and aspect 2 with the camera at
    // the origin give edges at 10 and 5. The opposite edges are taken as the negated values, which
    // fits a camera at the origin.
    xPos_ = camera.Position().x + camera.OrthographicSize() * camera.Aspect();
    yPos_ = camera.Position().y + camera.OrthographicSize();
}

void FlyController::Start()
{
    MeasureScreen();
    Show(false);
    if (button_ != nullptr) {
        button_->OnDown.Add([this] { OnMouseDown(); }, LifeToken());
    }
    // With no sale the gift would be five times zero. RestartFlying uses body_ unchecked, so a
    // missing body must stop here too.
    if (body_ == nullptr || Gifts::BestSalePrice() <= 0) {
        return;
    }
    // Positions in the scene are known once the canvas has been laid out, after the first frame.
    StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::Frame(); },
        [this] {
            RestartFlying();
            return Host::Scene::Wait::Done();
        },
    }));
}

void FlyController::OnDestroy()
{
    // The hovering loop has no end of its own, so it has to be killed with its owner.
    StopAnimations();
}

void FlyController::RestartFlying()
{
    MeasureScreen();
    Show(false);
    // The body must stand at its start before GeneratePath, which reads the first path point from
    // it.
    body_->SetPosition({RandomSign() * xPos_ * OutsideFactor, RandomSign() * yPos_ * OutsideFactor});
    GeneratePath();
    const float wait = Host::Random::Range(minTime_, maxTime_);
    StartRoutine(Host::Scene::Routine::Steps({
        [wait] { return Host::Scene::Wait::GameSeconds(wait); },
        [this] {
            StartFly();
            return Host::Scene::Wait::Done();
        },
    }));
}

void FlyController::GeneratePath()
{
    // Three path points give four entries: the start, two turning points and the end. The lower
    // bound of 1 keeps at least a start and an end, so StartFly has a point left after skipping
    // the first.
    path_.assign(static_cast<std::size_t>(std::max(pathPoints_, 1)) + 1, Host::Vector2 {});
    path_.front() = body_->Position();
    // Turning points alternate: the first lies by the left or right edge, the next by the top or
    // bottom, and so on, which keeps the curve sweeping across the screen.
    bool previousOnSide = false;
    for (std::size_t i = 1; i + 1 < path_.size(); ++i) {
        const bool coin = Host::Random::Range(0, 2) == 0;
        Host::Vector2 point;
        if (previousOnSide) {
            point = {Host::Random::Range(-xPos_, xPos_), coin ? yPos_ : -yPos_};
        } else {
            point = {coin ? xPos_ : -xPos_, Host::Random::Range(-yPos_, yPos_)};
        }
        previousOnSide = !previousOnSide;
        path_[i] = {point.x * InsideFactor, point.y * InsideFactor};
    }
    path_.back() = endPosPoint_ != nullptr ? endPosPoint_->Position() : Host::Vector2 {};
}

void FlyController::StartFly()
{
    Show(true);
    // The start is left out because the body already stands there.
    std::vector<Host::Vector2> points(path_.begin() + 1, path_.end());
    flight_ = GetEngine()
                  .Tweens()
                  .Path(*body_, std::move(points), duration_, Host::Tweens::PathType::CatmullRom)
                  .OnComplete([this, alive = LifeToken()] {
                      // Checked before any member is touched, since the flight may complete after
                      // the component is gone.
                      if (alive.expired()) {
                          return;
                      }
                      // The hover swings between the end point and amplitude_ above it: from y = 1
                      // up to 1.2 and back with the default.
                      const Host::Vector2 top {path_.back().x, path_.back().y + amplitude_};
                      hovering_ = GetEngine()
                                      .Tweens()
                                      .Move(*body_, top, yoYoDuration_)
                                      .SetEase(Host::Tweens::Ease::InOutSine)
                                      .SetLoops(-1, Host::Tweens::LoopType::Yoyo);
                  });
}

void FlyController::OnMouseDown()
{
    DevContext::SendVideoAdEvent(Place, "VIDEO_QUESTION_OPENED");
    // Fixed at the tap, so the price named in the dialog is the one paid on, even if a better sale
    // comes meanwhile.
    price_ = Gifts::BestSalePrice();
    // The body stays where it was tapped while the question is open.
    StopAnimations();
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        "fly_title", std::nullopt, "fly_text", Library::L10n::TextArguments {price_},
        [this, alive = LifeToken()] {
            DevContext::SendVideoAdEvent(Place, "VIDEO_QUESTION_ANSWERED_YES");
            if (!alive.expired()) {
                OnVideoShown();
            }
        },
        [this, alive = LifeToken()] {
            DevContext::SendVideoAdEvent(Place, "VIDEO_QUESTION_ANSWERED_NO");
            if (!alive.expired()) {
                FlyBack();
            }
        });
}

void FlyController::OnVideoShown()
{
    Gifts::GiveFlyMoney(price_);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Show(false);
}

void FlyController::FlyBack()
{
    StopAnimations();
    // path_.front() is the start outside the screen, so the body is hidden only after it has left
    // the view.
    flight_ = GetEngine().Tweens().Move(*body_, path_.front(), FlyBackSeconds).OnComplete([this, alive = LifeToken()] {
        if (!alive.expired()) {
            Show(false);
        }
    });
}

void FlyController::StopAnimations()
{
    flight_.Kill();
    hovering_.Kill();
}

void FlyController::Show(bool shown)
{
    if (body_ != nullptr) {
        body_->SetActive(shown);
    }
}

void WingController::Start()
{
    // Each round starts from the laid out angle: at 10 degrees with the default, it turns to 30
    // and jumps back to 10.
    const float from = GetNode().LocalRotation();
    GetEngine().Tweens().Rotate(GetNode(), from + angle_, 0.05f).SetLoops(-1, Host::Tweens::LoopType::Restart);
}

void VibrationController::Start()
{
    // Objects of the scenes live on canvases, whose units are canvas pixels. The height is a
    // local position in its parent, not an offset: the object shakes between where it stands
    // and that height.
    const float height = Height * GetEngine().Camera().PixelsPerUnit();
    const Host::Vector2 from = GetNode().AnchoredPosition();
    // Turns the target height into an offset from the present one: at 100 pixels per unit the
    // height is 6.5, so an object at local y = 2 is lifted by 4.5, whatever its anchors are.
    const float lift = height - GetNode().LocalPosition().y;
    GetEngine()
        .Tweens()
        .MoveAnchored(GetNode(), {from.x, from.y + lift}, 0.05f)
        .SetLoops(-1, Host::Tweens::LoopType::Restart);
}

} // namespace Quorvane::Kestravon::App::Rewards
