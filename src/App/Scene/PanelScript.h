#pragma once

#include "App/Forward.h"
#include "App/Scene/SceneType.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::App::Scene {

// The top panel of every scene: the portrait (which opens the statistics), the level, the
// experience, health, food and energy bars, cash and popularity, the rebirth multiplier, the
// menu, location and rebirth buttons and the attention marks. Once a second it checks whether
// food or energy ran out, gives each alarm once per time a bar runs empty and offers a video
// that fills the bar.
class PanelScript : public Host::Scene::ComponentOf<PanelScript> {
public:
    // Stored 1 while the no-food alarm has been given, and the no-energy alarm.
    static constexpr std::string_view HealthAlarmPlayed = "health_alarm_played";
    static constexpr std::string_view EnergyAlarmPlayed = "energy_alarm_played";

    // The top panel of the scene that holds node, or nullptr.
    static PanelScript* Of(const Host::Scene::Node& node);

    // The row of places that the location button slides in, or nullptr.
    View::LocationButtonsParent* LocationButtons() const { return locationButtons_; }

    void UpdateProgress() { UpdateProgress(true); }
    void UpdateProgress(bool animated);
    void UpdatePlayerIcons();
    void UpdateAlert();
    void UpdateAlert(bool flag);
    void RebirthDialog();
    // Slides the row of places in (the row may refuse, see LocationButtonsParent).
    void ShowLocations();
    void PlayVideoFood();
    void PlayVideoEnergy();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<PanelScript>& type);

private:
    enum class RestoreVideo { None, Food, Energy };

    SceneDialogs* Dialogs() const;
    void CheckStats();
    void PlayRestoreVideo(RestoreVideo video);
    void OnVideoShown();
    void ToggleLocations();
    void SetLocationsShown(bool wanted);
    void ShowMenu();
    void ShowStats();
    static void ShowMark(Host::Scene::Node* mark, bool shown);

    Host::Controls::Image* userIcon_ = nullptr;
    Host::Controls::Image* userBack_ = nullptr;
    Host::Scene::Node* userFrame_ = nullptr;
    Host::Controls::Text* rebirthRateText_ = nullptr;
    Host::Controls::Text* levelText_ = nullptr;
    Library::View::ProgressBar* intBar_ = nullptr;
    Library::View::ProgressBar* healthBar_ = nullptr;
    Library::View::ProgressBar* foodBar_ = nullptr;
    Library::View::ProgressBar* energyBar_ = nullptr;
    Library::View::CounterText* moneyText_ = nullptr;
    Library::View::CounterText* popularityText_ = nullptr;
    Host::Controls::Button* menuButton_ = nullptr;
    Host::Controls::Button* locationButton_ = nullptr;
    Host::Controls::Button* rebirthButton_ = nullptr;
    Host::Controls::Button* userBackButton_ = nullptr;
    Host::Scene::Node* locationButtonsParent_ = nullptr;
    // The sliding row of places; the node above keeps the marks that go with it.
    View::LocationButtonsParent* locationButtons_ = nullptr;
    Host::Scene::Node* alertIcon_ = nullptr;
    Host::Scene::Node* alertWarIcon_ = nullptr;
    Host::Scene::Node* alertConfIcon_ = nullptr;
    Host::Scene::Node* alertOfficeIcon_ = nullptr;
    Host::Scene::Node* alertOrderOfficeIcon_ = nullptr;
    float food_ = 0.0f;
    float energy_ = 0.0f;
    RestoreVideo restoreVideo_ = RestoreVideo::None;
    SceneType sceneType_ = SceneType::Room1;
};

} // namespace Quorvane::Kestravon::App::Scene
