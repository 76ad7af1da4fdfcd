/*
 * Hands the concrete control types to the one shared component registry, so a new control needs
 * its own line here before layouts can name it. Graphic is left out because its Draw is pure
 * virtual and it cannot be created.
 */
#include "Host/Controls/Controls.h"

#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/ScrollArea.h"
#include "Host/Controls/Text.h"
#include "Host/Controls/Toggle.h"
#include "Host/Controls/TypedKeysPress.h"

namespace Quorvane::Kestravon::Host::Controls {

void RegisterControls()
{
    auto& registry = Scene::ComponentRegistry::Instance();
    registry.Register<Canvas>();
    registry.Register<Mask>();
    registry.Register<Image>();
    registry.Register<Text>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<ToggleGroup>();
    registry.Register<InputField>();
    registry.Register<ScrollArea>();
    registry.Register<TypedKeysPress>();
}

} // namespace Quorvane::Kestravon::Host::Controls
