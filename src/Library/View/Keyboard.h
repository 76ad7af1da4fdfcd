#pragma once

#include "Host/Controls/Button.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"
#include "Library/View/GameMovingObject.h"

#include <memory>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// An on-screen digit keyboard that slides in and out sideways, moved by the GameMovingObject on
// its node at SlideSpeed scene units per second of horizontal distance. Number button i types the digit i, the delete
// button deletes, the hide button slides it out. Digits and deletes go to the callback (ignored without one); each
// change of visibility is reported to it once, when the slide starts.
//
// Its visible position is where the layout puts it; hiddenPosition is given by the layout in the
// same units (the anchored position in its parent, canvas pixels).
class Keyboard : public Host::Scene::ComponentOf<Keyboard> {
public:
    static constexpr float SlideSpeed = 40.0f;

    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnNumberInput(int number) = 0;
        virtual void OnDeleteNumber() = 0;
        virtual void OnVisibilityChanged(bool visible) = 0;
    };

    bool Visible() const { return visible_; }
    ICallback* Callback() const;
    // life, when given, is the callback's life token: an expired callback counts as none.
    void SetCallback(ICallback* callback, std::weak_ptr<const void> life = {});

    void Show();
    void Hide();
    // Hides without sliding: the keyboard is at once at its hidden position.
    void HideImmediately();
    void InputNumber(int number);
    void DeleteNumber();

    // Throws DialogLayoutError when the layout lacks the ten number buttons, delete, hide or the
    // mover.
    void CheckLayout() const;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<Keyboard>& type);

private:
    void RememberVisiblePosition();
    void SlideTo(Host::Vector2 anchoredTarget, float durationFactor);
    void SetHidden(float durationFactor);
    GameMovingObject& MovingObject() const;

    std::vector<Host::Controls::Button*> numberButtons_;
    Host::Controls::Button* delButton_ = nullptr;
    Host::Controls::Button* hideButton_ = nullptr;
    Host::Vector2 visiblePosition_;
    Host::Vector2 hiddenPosition_;
    bool visiblePositionKnown_ = false;
    bool visible_ = true;
    ICallback* callback_ = nullptr;
    std::weak_ptr<const void> callbackLife_;
    bool callbackOwned_ = false;
};

} // namespace Quorvane::Kestravon::Library::View
