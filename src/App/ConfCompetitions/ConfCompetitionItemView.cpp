/*
 * Fills one row of the event list from an offer and reports a press of its run button. SetData
 * keeps a copy of the offer beside the visible parts, and OnRunClicked later raises ButtonHandler
 * with it, so the list needs no lookup from button to offer. Parts that the layout leaves unset
 * are skipped.
 */
#include "App/ConfCompetitions/ConfCompetitionItemView.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/Text.h"
#include "Library/View/LocalizedText.h"

#include <string>

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

void ShowNumber(Host::Controls::Text* text, std::int64_t value)
{
    if (text != nullptr) {
        text->SetText(std::to_string(value));
    }
}

// Takes a text key, unlike ShowNumber, which writes the digits into a plain text control.
void ShowKey(Library::View::LocalizedText* text, const std::string& key)
{
    if (text != nullptr) {
        text->SetText(key);
    }
}

} // namespace

// The handler captures this, so it is added with the component's LifeToken. The offer is read at
// the time of the click, which lets SetData run before or after this.
void ConfCompetitionItemView::OnCreate()
{
    if (runButton_ != nullptr) {
        runButton_->OnClick.Add([this] { OnRunClicked(); }, LifeToken());
    }
}

void ConfCompetitionItemView::SetData(const Model::ConfCompetition& confCompetition)
{
    confCompetition_ = confCompetition;
    if (iconImage_ != nullptr) {
        // The picture is set first, because the native size is taken from it.
        iconImage_->picture = "ConfCompetition/" + confCompetition.IconName();
        iconImage_->SetNativeSize();
    }
    ShowKey(titleText_, confCompetition.NameKey());
    ShowKey(descriptionText_, confCompetition.DescriptionKey());
    if (priceText_ != nullptr) {
        // The price is a finished number and not a text key, hence SetExactText.
        priceText_->SetExactText(std::to_string(confCompetition.Price()));
    }
    if (dailyBonus_ != nullptr) {
        // Set both ways, since a refilled row may still show the mark of its previous offer.
        dailyBonus_->SetActive(confCompetition.IsDoubleBonus());
    }
    ShowNumber(expBonusText_, confCompetition.Exp());
    ShowNumber(moneyBonusText_, confCompetition.Money());
    ShowNumber(popularityBonusText_, confCompetition.Popularity());
}

void ConfCompetitionItemView::OnRunClicked()
{
    // Until SetData has run there is no offer, and a click does nothing.
    if (confCompetition_) {
        // A copy: a handler may refill this row.
        const Model::ConfCompetition chosen = *confCompetition_;
        ButtonHandler(chosen);
    }
}

void ConfCompetitionItemView::Describe(Host::Scene::TypeBuilder<ConfCompetitionItemView>& type)
{
    type.Name("ConfCompetitionItemView")
        .Field("iconImage", &ConfCompetitionItemView::iconImage_)
        .Field("runButton", &ConfCompetitionItemView::runButton_)
        .Field("titleText", &ConfCompetitionItemView::titleText_)
        .Field("priceText", &ConfCompetitionItemView::priceText_)
        .Field("descriptionText", &ConfCompetitionItemView::descriptionText_)
        .Field("expBonusText", &ConfCompetitionItemView::expBonusText_)
        .Field("moneyBonusText", &ConfCompetitionItemView::moneyBonusText_)
        .Field("popularityBonusText", &ConfCompetitionItemView::popularityBonusText_)
        .Field("dailyBonus", &ConfCompetitionItemView::dailyBonus_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
