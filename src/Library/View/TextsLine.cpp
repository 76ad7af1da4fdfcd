/*
 * Spreads a list of keys over a fixed row of cells: the leading ones are looked up, the rest are
 * shown exactly, and leftover cells are blanked.
 */
#include "Library/View/TextsLine.h"

#include "Library/View/LocalizedText.h"

#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

void TextsLine::SetTexts(int localizedCount, const std::vector<std::string>& nameKeys)
{
    if (nameKeys.size() > texts_.size()) {
        throw std::length_error("[TextsLine] SetTexts : nameKeys.Length > _texts.Length");
    }
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        LocalizedText* cell = texts_[i];
        // An empty slot still uses up its index, so its key is not shown and later keys keep their
        // places.
        if (cell == nullptr) {
            continue;
        }
        // With three cells, keys {"a", "b"} and localizedCount 1, cell 0 looks up "a", cell 1
        // shows "b" and cell 2 is cleared.
        if (i >= nameKeys.size()) {
            cell->SetExactText("");
        } else if (static_cast<int>(i) < localizedCount) {
            cell->SetText(nameKeys[i]);
        } else {
            cell->SetExactText(nameKeys[i]);
        }
    }
}

void TextsLine::Describe(Host::Scene::TypeBuilder<TextsLine>& type)
{
    type.Name("TextsLine").Field("texts", &TextsLine::texts_);
}

} // namespace Quorvane::Kestravon::Library::View
