/*
 * Stores the texts and lets ReusedRows show one row for each, supplying the step that writes a
 * text into its row. The texts must be stored first, because that step reads them back by index.
 */
#include "Library/View/TextList.h"

#include "Host/Controls/Text.h"
#include "Library/View/ReusedRows.h"

#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

void TextList::SetStrings(std::vector<std::string> strings)
{
    strings_ = std::move(strings);
    // When this throws, Strings() already returns the new texts while the rows are unchanged.
    if (itemSample_ == nullptr) {
        throw std::logic_error("[TextList] SetStrings : the list has no item sample");
    }
    ReusedRows::Show(
        items_, *itemSample_, strings_.size(), [](Host::Scene::Node& copy) -> Host::Scene::Node& { return copy; },
        [this](Host::Scene::Node& row, std::size_t index) {
            if (auto* text = row.GetComponentInChildren<Host::Controls::Text>(Host::Scene::Node::Inactive::Include)) {
                text->SetText(strings_[index]);
            }
        });
}

void TextList::RemapReferences(const Host::Scene::ReferenceMap& map)
{
    ComponentOf::RemapReferences(map);
    // items_ is not a described field, so its pointers are mapped here; otherwise a copied list
    // would write into the original's rows.
    for (Host::Scene::Node*& item : items_) {
        item = map.Map(item);
    }
}

void TextList::Describe(Host::Scene::TypeBuilder<TextList>& type)
{
    type.Name("TextList").Field("itemSample", &TextList::itemSample_);
}

} // namespace Quorvane::Kestravon::Library::View
