#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <string>
#include <vector>

namespace Quorvane::Kestravon::Library::View {

// Rows of one text each, filled from a list of texts shown unchanged. The sample row is the
// first row; more rows are copies of it, made only when the list grows; surplus rows are hidden.
class TextList : public Host::Scene::ComponentOf<TextList> {
public:
    const std::vector<std::string>& Strings() const { return strings_; }
    void SetStrings(std::vector<std::string> strings);
    const std::vector<Host::Scene::Node*>& Items() const { return items_; }

    // A copied list keeps the copies of its rows.
    void RemapReferences(const Host::Scene::ReferenceMap& map) override;

    static void Describe(Host::Scene::TypeBuilder<TextList>& type);

private:
    Host::Scene::Node* itemSample_ = nullptr;
    std::vector<std::string> strings_;
    std::vector<Host::Scene::Node*> items_;
};

} // namespace Quorvane::Kestravon::Library::View
