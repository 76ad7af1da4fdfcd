/*
 * Animates one column of random letters. Setup fills the rows, and each frame Update slides the
 * text down by the share of the cycle that has passed. When a cycle is over, the rows shift by one
 * while the text jumps back up, which together look like one steady fall. The active flag is the
 * column's own, apart from its node's, and Setup leaves it as it is.
 */
#include "App/ConfCompetitions/FallingColumn.h"

#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Random.h"

#include <cmath>

namespace Quorvane::Kestravon::App::ConfCompetitions {

void FallingColumn::Describe(Host::Scene::TypeBuilder<FallingColumn>& type)
{
    type.Name("FallingColumn")
        .Field("text", &FallingColumn::text_)
        .Field("textTransform", &FallingColumn::textTransform_)
        .Field("cycleDuration", &FallingColumn::cycleDuration_)
        .Field("columnPath", &FallingColumn::columnPath_);
}

std::string FallingColumn::RandomLetter()
{
    // The alphabet repeats the space, which makes gaps more frequent than any single letter.
    return std::string(
        1, Alphabet[static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(Alphabet.size())))]);
}

void FallingColumn::Setup(int fontSize, int rowsCount, float cycleDuration, float columnPath)
{
    cycleDuration_ = cycleDuration;
    columnPath_ = columnPath;
    timer_ = 0.0f;
    rowStrings_.clear();
    for (int row = 0; row < rowsCount; ++row) {
        rowStrings_.push_back(RandomLetter());
    }
    if (text_ != nullptr) {
        text_->SetFontSize(fontSize);
    }
    ShowRows();
}

void FallingColumn::Update()
{
    // A cycle of zero or less would break the remainder and the division below.
    if (!active_ || cycleDuration_ <= 0.0f) {
        return;
    }
    timer_ += GetEngine().Time().DeltaTime();
    if (timer_ > cycleDuration_) {
        // Keeps the time beyond the cycle so the glide doesn't stutter. With a cycle of 0.5 and a
        // timer of 1.2, about 0.2 is left; a long frame still moves the rows by one only.
        timer_ = std::fmod(timer_, cycleDuration_);
        if (!rowStrings_.empty()) {
            // One row leaves for each that enters, so the row count set by Setup stays the same.
            rowStrings_.pop_back();
            rowStrings_.insert(rowStrings_.begin(), RandomLetter());
        }
        ShowRows();
    }
    if (textTransform_ != nullptr) {
        textTransform_->SetAnchoredPosition(
            {textTransform_->AnchoredPosition().x, -(columnPath_ * timer_ / cycleDuration_)});
    }
}

void FallingColumn::ShowRows()
{
    if (text_ == nullptr) {
        return;
    }
    std::string shown;
    for (const std::string& row : rowStrings_) {
        shown += (shown.empty() ? "" : "\n") + row;
    }
    text_->SetText(std::move(shown));
}

void FallingColumn::SetAllActive(Host::Engine& engine, bool active)
{
    for (std::size_t root = 0; root < engine.RootCount(); ++root) {
        for (FallingColumn* column :
            engine.Root(root).GetComponentsInChildren<FallingColumn>(Host::Scene::Node::Inactive::Include)) {
            column->SetActive(active);
        }
    }
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
