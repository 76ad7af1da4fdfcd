#pragma once

#include "App/Forward.h"
#include "App/Scene/SceneType.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Host/Vector2.h"

#include <array>
#include <vector>

namespace Quorvane::Kestravon::App::View {

// The row of location buttons that the top panel slides in and out. It offers only the places
// the player can go: not the scene on screen, and of the homes only the current room. From the
// first room nobody leaves before the first game is published (its tutorial step shown, or, when
// that step could not show because another was on screen, the game out).
class LocationButtonsParent : public Host::Scene::ComponentOf<LocationButtonsParent> {
public:
    static constexpr std::array<Scene::SceneType, 3> RoomSceneTypes {
        Scene::SceneType::Room1, Scene::SceneType::Room2, Scene::SceneType::Room3};

    bool Visible() const { return visible_; }
    // Showing the row from the first room before the first game is published only explains
    // why (a toast) and leaves it hidden.
    void SetVisible(bool visible);
    // 0 hidden, 1 shown; the row slides between the two.
    float Progress() const { return progress_; }
    // Opens or closes the way to a place on every button of the row that leads there, as
    // buying the office opens the headquarters at once.
    void SetInteractableButton(Scene::SceneType type, bool value);

    void Start() override;
    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<LocationButtonsParent>& type);

private:
    void PlaceRow();
    // Lines up the buttons left on offer, centred in the row.
    void PackButtons();

    // The row that slides; the buttons are on it.
    Host::Scene::Node* row_ = nullptr;
    std::vector<LocationButtonScript*> buttons_;
    // Where the hidden row stands, from its shown place.
    Host::Vector2 hiddenOffset_ {0.0f, 240.0f};
    float animDuration_ = 0.25f;
    float buttonSpacing_ = 136.0f;
    Host::Vector2 shownPosition_;
    float progress_ = 0.0f;
    bool visible_ = false;
};

} // namespace Quorvane::Kestravon::App::View
