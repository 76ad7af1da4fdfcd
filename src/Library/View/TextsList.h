#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// Rows of text cells filled from a list of text arrays. The sample row is the first row; more
// rows are copies of it under the same parent, made only when the list grows. Surplus rows are
// hidden, never destroyed, so a list set every frame makes no new objects.
class TextsList : public Host::Scene::ComponentOf<TextsList> {
public:
    const std::vector<std::vector<std::string>>& Strings() const { return strings_; }
    // Stores the arrays and rebuilds the rows; a row refused by its line stops the rebuild there.
    void SetStrings(std::vector<std::vector<std::string>> strings);
    int LocalizedCount() const { return localizedCount_; }
    void SetLocalizedCount(int count) { localizedCount_ = count; }
    const std::vector<TextsLine*>& Items() const { return items_; }

    // A copied list keeps the copies of its rows.
    void RemapReferences(const Host::Scene::ReferenceMap& map) override;

    static void Describe(Host::Scene::TypeBuilder<TextsList>& type);

private:
    TextsLine* itemSample_ = nullptr;
    int localizedCount_ = 0;
    std::vector<std::vector<std::string>> strings_;
    std::vector<TextsLine*> items_;
};

} // namespace Quorvane::Kestravon::Library::View
