#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The columns of letters of the conference games: copies of one column side by side across the
// list, each with a text that the game fills row by row.
class ConferenceTextList : public Host::Scene::ComponentOf<ConferenceTextList> {
public:
    int Size() const { return size_; }
    // Shows count columns (the template is the first, copies are made as needed, the rest are
    // hidden) and collects their texts.
    void SetSize(int count);
    const std::vector<Host::Controls::Text*>& Texts() const { return texts_; }

    // A copied list keeps the copies of its columns.
    void RemapReferences(const Host::Scene::ReferenceMap& map) override;

    static void Describe(Host::Scene::TypeBuilder<ConferenceTextList>& type);

private:
    Host::Scene::Node* itemSample_ = nullptr;
    std::vector<Host::Scene::Node*> items_;
    int size_ = 0;
    std::vector<Host::Controls::Text*> texts_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
