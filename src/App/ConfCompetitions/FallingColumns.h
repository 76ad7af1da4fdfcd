#pragma once

#include "App/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The falling code letters behind an event scene: copies of one column side by side across the
// container, each with its own letter size (half to the whole of the medium size, with rows to
// match) and speed (half to one and a half times the medium cycle).
class FallingColumns : public Host::Scene::ComponentOf<FallingColumns> {
public:
    const std::vector<FallingColumn*>& Items() const { return items_; }

    void Start() override;
    // A copied container keeps the copies of its columns.
    void RemapReferences(const Host::Scene::ReferenceMap& map) override;

    static void Describe(Host::Scene::TypeBuilder<FallingColumns>& type);

private:
    FallingColumn* itemSample_ = nullptr;
    int columns_ = 8;
    int rows_ = 20;
    int mediumTextSize_ = 40;
    float mediumCycleDuration_ = 0.5f;
    float columnPath_ = 40.0f;
    std::vector<FallingColumn*> items_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
