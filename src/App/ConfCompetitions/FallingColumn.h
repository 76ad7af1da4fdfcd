#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// One column of the falling code letters that decorate the event scenes: a letter a row, one
// new letter on top and one gone at the bottom every cycle, gliding down in between. An
// inactive column stands still.
class FallingColumn : public Host::Scene::ComponentOf<FallingColumn> {
public:
    // Letters, and spaces for the gaps between them.
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ               ";

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Fills the column with rowsCount random letters at this font size; a letter falls one row
    // (columnPath layout units) every cycleDuration seconds.
    void Setup(int fontSize, int rowsCount, float cycleDuration, float columnPath);
    const std::vector<std::string>& RowStrings() const { return rowStrings_; }

    // Every falling column of the engine's scene, shown or not, stands still or runs again.
    // The event games stop them while the headquarters is under attack.
    static void SetAllActive(Host::Engine& engine, bool active);

    void Update() override;

    static void Describe(Host::Scene::TypeBuilder<FallingColumn>& type);

private:
    static std::string RandomLetter();
    void ShowRows();

    bool active_ = false;
    float cycleDuration_ = 1.0f;
    float columnPath_ = 0.0f;
    Host::Controls::Text* text_ = nullptr;
    Host::Scene::Node* textTransform_ = nullptr;
    std::vector<std::string> rowStrings_;
    float timer_ = 0.0f;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
