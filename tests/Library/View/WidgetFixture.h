#pragma once

#include <gtest/gtest.h>

#include "Host/Controls/Controls.h"
#include "Host/HeadlessDriver.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Library/View/Widgets.h"

namespace Quorvane::Kestravon::Library::View {

// A headless host on which layouts may name the controls and the widgets.
class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture()
    {
        Host::Controls::RegisterControls();
        RegisterWidgets();
    }
    Host::Scene::Node& Build(const nlohmann::json& document)
    {
        return driver_.GetEngine().Layouts().InstantiateDocument(document, "test widget", nullptr);
    }

    Host::HeadlessDriver driver_;
};

} // namespace Quorvane::Kestravon::Library::View
