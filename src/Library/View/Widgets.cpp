/*
 * Hands the view library's component types to the one shared component registry, a template call
 * for each type. Nothing is created here; the call only makes the types known, so it has to run
 * before a layout that names one of them is built.
 */
#include "Library/View/Widgets.h"

#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/CountdownTimer.h"
#include "Library/View/CounterText.h"
#include "Library/View/FloatingLabel.h"
#include "Library/View/GameMovingObject.h"
#include "Library/View/GameMovingObjectZ.h"
#include "Library/View/GameScalingObject.h"
#include "Library/View/ItemsSlider.h"
#include "Library/View/ListView.h"
#include "Library/View/LoadingSpinner.h"
#include "Library/View/OpaqueClickButton.h"
#include "Library/View/ProgressBar.h"
#include "Library/View/ProgressBarImage.h"
#include "Library/View/ResizeProgressBar.h"
#include "Library/View/SpriteSwapToggleButton.h"
#include "Library/View/TextList.h"
#include "Library/View/TextsLine.h"
#include "Library/View/TextsList.h"
#include "Library/View/ToggleButton.h"
#include "Library/View/ToggleDisableButton.h"
#include "Library/View/ToggleGroupButton.h"
#include "Library/View/ToggleGroupHelper.h"
#include "Library/View/ToggleImageButton.h"
#include "Library/View/TypedListView.h"

namespace Quorvane::Kestravon::Library::View {

// A new widget needs two edits in this file: its header above, so that the type is complete where
// the template is used, and a Register line below.
void RegisterWidgets()
{
    // Bound by reference, so the registrations reach the shared instance and not a copy.
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<GameMovingObject>();
    registry.Register<GameMovingObjectZ>();
    registry.Register<GameScalingObject>();
    registry.Register<CounterText>();
    registry.Register<FloatingLabel>();
    registry.Register<ProgressBar>();
    registry.Register<ProgressBarImage>();
    registry.Register<TextsLine>();
    registry.Register<TextsList>();
    registry.Register<ToggleButton>();
    registry.Register<ToggleDisableButton>();
    registry.Register<ToggleGroupHelper>();
    registry.Register<CountdownTimer>();
    registry.Register<ItemsSlider>();
    registry.Register<ListView>();
    registry.Register<LoadingSpinner>();
    registry.Register<OpaqueClickButton>();
    registry.Register<ResizeProgressBar>();
    registry.Register<SpriteSwapToggleButton>();
    // A different type from TextsList above; both need their own line.
    registry.Register<TextList>();
    registry.Register<ToggleGroupButton>();
    registry.Register<ToggleImageButton>();
    registry.Register<TypedListView>();
}

} // namespace Quorvane::Kestravon::Library::View
