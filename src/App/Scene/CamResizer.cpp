/*
 * Sets the camera's orthographic size once, in OnCreate; later changes of screen height are not
 * followed here.
 */
#include "App/Scene/CamResizer.h"

#include "Host/Engine.h"
#include "Library/View/ViewUtils.h"

namespace Quorvane::Kestravon::App::Scene {

void CamResizer::OnCreate()
{
    GetEngine().Camera().SetOrthographicSize(Library::View::ViewUtils::GetScreenHalfHeight());
}

} // namespace Quorvane::Kestravon::App::Scene
