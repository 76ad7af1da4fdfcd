/*
 * Offers two stateless helpers for views: one turns a screen size into a half height in scene
 * units, the other adds a click sound to a button.
 */
#include "Library/View/ViewUtils.h"

#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

float ViewUtils::GetScreenHalfHeight()
{
    Host::Engine* engine = Host::Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[ViewUtils] GetScreenHalfHeight : no engine is running");
    }
    const Host::ScreenInfo screen = engine->Screen();
    return GetScreenHalfHeight(screen.width, screen.height);
}

float ViewUtils::GetScreenHalfHeight(int screenWidth, int screenHeight)
{
    constexpr float Smallest = 3.6f;
    // Keeps a zero width out of the division below.
    if (screenWidth <= 0) {
        return Smallest;
    }
    // The factors come to 6.4 times height over width: 720 by 1280 gives about 11.38, while 1920
    // by 1080 gives about 3.6, the lower limit.
    const float halfHeight = static_cast<float>(screenHeight) * 12.8f * 4.8f / (static_cast<float>(screenWidth) * 9.6f);
    return halfHeight > Smallest ? halfHeight : Smallest;
}

void ViewUtils::SetupSoundButton(Host::Controls::Button& button)
{
    button.OnClick.Add(
        [] {
            // Looked up on each press, so a press without a player is silent.
            if (Common::SoundPlayer* player = Common::Context::SoundPlayer()) {
                player->PlaySound("ui_click1", 1.0f);
            }
        },
        button.LifeToken());
}

} // namespace Quorvane::Kestravon::Library::View
