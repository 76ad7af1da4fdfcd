#pragma once

#include "App/ConfCompetitions/Model/ConfCompetition.h"
#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <optional>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// One offer of the event list: its picture, name, description, entry fee, the three rewards it
// pays now and the daily bonus mark. Its run button raises ButtonHandler with the offer.
class ConfCompetitionItemView : public Host::Scene::ComponentOf<ConfCompetitionItemView> {
public:
    // Copies of a row start without handlers: whoever copies one subscribes the copy.
    Host::Event<const Model::ConfCompetition&> ButtonHandler;

    void SetData(const Model::ConfCompetition& confCompetition);
    const std::optional<Model::ConfCompetition>& ConfCompetition() const { return confCompetition_; }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ConfCompetitionItemView>& type);

private:
    void OnRunClicked();

    Host::Controls::Image* iconImage_ = nullptr;
    Host::Controls::Button* runButton_ = nullptr;
    Library::View::LocalizedText* titleText_ = nullptr;
    Library::View::LocalizedText* priceText_ = nullptr;
    Library::View::LocalizedText* descriptionText_ = nullptr;
    Host::Controls::Text* expBonusText_ = nullptr;
    Host::Controls::Text* moneyBonusText_ = nullptr;
    Host::Controls::Text* popularityBonusText_ = nullptr;
    Host::Scene::Node* dailyBonus_ = nullptr;
    std::optional<Model::ConfCompetition> confCompetition_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
