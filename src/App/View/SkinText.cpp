/*
 * Colours the node's Text once, at creation, from the skin of its scene; the derived type's
 * OutsideSkins choice settles what happens when no colour matches.
 */
#include "App/View/SkinText.h"

#include "App/View/SkinChoice.h"
#include "Host/Controls/Text.h"
#include "Library/Dialogs/DialogLayoutError.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::View {

void SkinText::OnCreate()
{
    auto* text = GetNode().GetComponent<Host::Controls::Text>();
    Library::Dialogs::RequireLayoutPart(*this, text, "Text");
    const auto skin = SceneSkin(GetNode());
    const auto color = ForSkin(skin, std::array {room1Color_, room2Color_, room3Color_});
    // With KeepColor and no match, neither branch runs and the Text keeps the colour it had.
    if (color) {
        text->color = *color;
    } else if (outside_ == OutsideSkins::Fail) {
        throw std::out_of_range("[" + TypeName() + "] OnCreate : no colour for the skin of " + GetNode().Path());
    }
}

} // namespace Quorvane::Kestravon::App::View
