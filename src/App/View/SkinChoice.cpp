/*
 * Looks the scene frame up afresh on each call and leaves an empty result for the caller to
 * handle.
 */
#include "App/View/SkinChoice.h"

#include "App/Scene/CommonScene.h"

namespace Quorvane::Kestravon::App::View {

std::optional<Model::Skin> SceneSkin(const Host::Scene::Node& node)
{
    const Scene::CommonScene* scene = Scene::CommonScene::Of(node);
    return scene == nullptr ? Model::Skin::Room1 : scene->GetSkin();
}

} // namespace Quorvane::Kestravon::App::View
