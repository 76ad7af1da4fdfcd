/*
 * Stores arrays of texts and shows one line for each through ReusedRows, leaving the split into
 * localized and exact cells to TextsLine. The localized count is read while rows are filled, so a
 * changed count shows only after the next SetStrings.
 */
#include "Library/View/TextsList.h"

#include "Library/View/ReusedRows.h"
#include "Library/View/TextsLine.h"

#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

void TextsList::SetStrings(std::vector<std::vector<std::string>> strings)
{
    strings_ = std::move(strings);
    if (itemSample_ == nullptr) {
        throw std::logic_error("[TextsList] SetStrings : the list has no item sample");
    }
    // If a line refuses its array, the rows before it are already filled and those after it,
    // surplus ones included, keep their former state.
    ReusedRows::Show(
        items_, *itemSample_, strings_.size(),
        [](Host::Scene::Node& copy) -> TextsLine& { return *copy.GetComponent<TextsLine>(); },
        [this](TextsLine& row, std::size_t index) { row.SetTexts(localizedCount_, strings_[index]); });
}

void TextsList::RemapReferences(const Host::Scene::ReferenceMap& map)
{
    ComponentOf::RemapReferences(map);
    for (TextsLine*& item : items_) {
        item = map.Map(item);
    }
}

void TextsList::Describe(Host::Scene::TypeBuilder<TextsList>& type)
{
    type.Name("TextsList")
        .Field("itemSample", &TextsList::itemSample_)
        .Field("localizedCount", &TextsList::localizedCount_);
}

} // namespace Quorvane::Kestravon::Library::View
