#include "Library/View/TextsList.h"

#include "Library/View/TextsLine.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

void TextsList::SetStrings(std::vector<std::vector<std::string>> strings)
{
    strings_ = std::move(strings);
    if (itemSample_ == nullptr) {
        throw std::logic_error("[TextsList] SetStrings : the list has no item sample");
    }
    if (items_.empty()) {
        items_.push_back(itemSample_);
    }
    const std::size_t count = std::max(items_.size(), strings_.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (index < strings_.size()) {
            TextsLine& row = index < items_.size() ? *items_[index] : NewRow();
            row.GetNode().SetActive(true);
            row.SetTexts(localizedCount_, strings_[index]);
        } else {
            items_[index]->GetNode().SetActive(false);
        }
    }
}

TextsLine& TextsList::NewRow()
{
    Host::Scene::Node& sample = itemSample_->GetNode();
    Host::Scene::Node& copy = sample.Clone(sample.Parent());
    auto* row = copy.GetComponent<TextsLine>();
    items_.push_back(row);
    return *row;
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
