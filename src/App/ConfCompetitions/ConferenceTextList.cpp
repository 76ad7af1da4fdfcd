/*
 * Builds the row of column texts that the conference games write to. SetSize makes or reuses one
 * copy of the item sample per column, places it and collects its text, so Texts() follows the
 * order in which the columns are filled.
 */
#include "App/ConfCompetitions/ConferenceTextList.h"

#include "App/ConfCompetitions/EvenColumns.h"
#include "Host/Controls/Text.h"
#include "Library/View/ReusedRows.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

void ConferenceTextList::Describe(Host::Scene::TypeBuilder<ConferenceTextList>& type)
{
    type.Name("ConferenceTextList").Field("itemSample", &ConferenceTextList::itemSample_);
}

void ConferenceTextList::SetSize(int count)
{
    if (itemSample_ == nullptr) {
        throw std::logic_error("[ConferenceTextList] SetSize : the list has no item sample");
    }
    // A negative count gives no columns.
    size_ = std::max(count, 0);
    const auto columns = static_cast<std::size_t>(size_);
    // Emptied first because the fill step below appends; old entries would shift the column
    // indexes.
    texts_.clear();
    Library::View::ReusedRows::Show(
        items_, *itemSample_, columns, [](Host::Scene::Node& copy) -> Host::Scene::Node& { return copy; },
        [this, columns](Host::Scene::Node& column, std::size_t index) {
            EvenColumns::Place(column, index, columns);
            // Inactive nodes are searched too, so a hidden text is still found.
            auto* text = column.GetComponentInChildren<Host::Controls::Text>(Host::Scene::Node::Inactive::Include);
            if (text == nullptr) {
                throw std::logic_error("[ConferenceTextList] SetSize : the column has no text");
            }
            texts_.push_back(text);
        });
}

void ConferenceTextList::RemapReferences(const Host::Scene::ReferenceMap& map)
{
    ComponentOf::RemapReferences(map);
    // Describe names only itemSample_, so the pointers gathered at run time have to be mapped by
    // hand.
    for (Host::Scene::Node*& item : items_) {
        item = map.Map(item);
    }
    for (Host::Controls::Text*& text : texts_) {
        text = map.Map(text);
    }
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
