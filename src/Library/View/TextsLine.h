#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// One row of text cells.
class TextsLine : public Host::Scene::ComponentOf<TextsLine> {
public:
    // Cell i shows the text of key nameKeys[i] when i < localizedCount, else nameKeys[i] as it
    // is; cells beyond the keys show "". More keys than cells is refused before anything changes.
    void SetTexts(int localizedCount, const std::vector<std::string>& nameKeys);
    std::size_t CellCount() const { return texts_.size(); }

    static void Describe(Host::Scene::TypeBuilder<TextsLine>& type);

private:
    std::vector<LocalizedText*> texts_;
};

} // namespace Quorvane::Kestravon::Library::View
