#include "Host/Sdl/WindowBackend.h"

#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "Host/Log.h"
#include "Host/Sdl/KeyMapping.h"
#include "Host/Sdl/OutputFit.h"
#include "Host/Sdl/RendererChoice.h"
#include "Host/Sdl/SdlError.h"
#include "Host/Services/Resources.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

} // namespace

WindowBackend::WindowBackend(Services::Resources& resources, const EngineOptions& game, Options options)
    : runtime_(SDL_INIT_VIDEO | SDL_INIT_EVENTS)
    , resources_(resources)
    , canvas_(game.canvas)
    , fonts_(FontsOf(resources, game.fontFamilies))
    , measurer_(fonts_)
    , audio_(resources)
    , pictures_(PictureResolver(resources))
{
    const WindowGeometry place = InitialGeometry(options);
    const bool centred = options.fixedSize.has_value();
    auto made = RendererChoice::Create([&] {
        WindowPtr window(SDL_CreateWindow(game.title.c_str(), centred ? SDL_WINDOWPOS_CENTERED : place.x,
            centred ? SDL_WINDOWPOS_CENTERED : place.y, place.width, place.height,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
        if (!window) {
            throw SdlError("SDL_CreateWindow");
        }
        return window;
    });
    window_ = std::move(made.window);
    renderer_ = std::move(made.renderer);
    if (!centred) {
        SDL_SetWindowMinimumSize(window_.get(), WindowPlacement::MinimumWidth, WindowPlacement::MinimumHeight);
    }
    if (const auto icon = game.iconPicture.empty() ? std::nullopt : resources.PicturePath(game.iconPicture)) {
        if (SurfacePtr picture {IMG_Load(icon->string().c_str())}) {
            SDL_SetWindowIcon(window_.get(), picture.get());
        }
    }
    if (!renderer_) {
        throw SdlError("SDL_CreateRenderer");
    }
    // The canvas keeps its proportions inside any window, letterboxed. A graphics processor
    // scales it for free: SDL does it, and reports mouse positions in canvas pixels. In software
    // the frame is drawn at the window's own size instead, with pictures scaled once and texts
    // rendered at that size, as scaling every picture on every frame would cost most of a frame.
    SDL_RendererInfo info {};
    drawsInSoftware_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!drawsInSoftware_) {
        SDL_RenderSetLogicalSize(renderer_.get(), canvas_.width, canvas_.height);
    }
    // The software renderer draws into the window's own surface, in its layout.
    const SDL_Surface* surface = drawsInSoftware_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
    frame_ = std::make_unique<FrameRenderer>(renderer_.get(), fonts_, pictures_,
        drawsInSoftware_ ? FrameRenderer::Scaling::Prescaled : FrameRenderer::Scaling::ByRenderer,
        surface != nullptr ? surface->format->format : Uint32 {SDL_PIXELFORMAT_RGB888});
    SDL_StopTextInput();
    wakeEvent_ = SDL_RegisterEvents(1);
    releaseListener_ = resources_.AddReleaseListener([this] { frame_->Release(); });
}

WindowBackend::~WindowBackend()
{
    resources_.RemoveReleaseListener(releaseListener_);
    // Textures go before their renderer, the renderer before its window.
    frame_.reset();
    renderer_.reset();
}

Vector2 WindowBackend::Position(int x, int y) const
{
    const Vector2 point {static_cast<float>(x), static_cast<float>(y)};
    if (!drawsInSoftware_) {
        return point; // SDL's logical size already gives canvas pixels
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return OutputFit::For(canvas_, width, height).ToCanvas(point);
}

void WindowBackend::Draw(const Render::DrawList& frame)
{
    if (!drawsInSoftware_) {
        frame_->Draw(frame);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    OutputFit::For(canvas_, width, height).Apply(frame, fitted_);
    frame_->Draw(fitted_, SDL_GetWindowSurface(window_.get()));
}

void WindowBackend::PollEvents(std::vector<Input::InputEvent>& events)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            events.emplace_back(Input::QuitRequested {});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerDown_ = true;
                events.emplace_back(Input::PointerDown {Position(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerDown_ = false;
                events.emplace_back(Input::PointerUp {Position(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            mousePosition_ = Position(event.motion.x, event.motion.y);
            // A finger only moves while it touches.
            if (pointerDown_) {
                events.emplace_back(Input::PointerMove {Position(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            events.emplace_back(Input::PointerScroll {
                mousePosition_, {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)}});
            break;
        }
        case SDL_KEYDOWN:
            KeyPressed(event.key, events);
            break;
        case SDL_KEYUP:
            events.emplace_back(Input::KeyUp {ToHostKey(event.key.keysym.sym)});
            break;
        case SDL_TEXTINPUT:
            events.emplace_back(Input::TextTyped {event.text.text});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                events.emplace_back(Input::FocusChanged {false});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                events.emplace_back(Input::FocusChanged {true});
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED
                || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redrawPending_ = true;
            }
            break;
        default:
            break;
        }
    }
    // The engine presents only frames that changed; what the window system wiped is drawn again
    // here from the last one.
    if (redrawPending_ && ScreenShown() && presentedAny_) {
        Draw(lastFrame_);
        SDL_RenderPresent(renderer_.get());
    }
    redrawPending_ = false;
}

void WindowBackend::KeyPressed(const SDL_KeyboardEvent& key, std::vector<Input::InputEvent>& events)
{
    switch (ToWindowShortcut(key.keysym.sym, key.keysym.mod)) {
    case WindowShortcut::Paste:
        if (key.repeat == 0) {
            Paste(events);
        }
        return;
    case WindowShortcut::ToggleFullscreen:
        if (key.repeat == 0) {
            ToggleFullscreen();
        }
        return;
    case WindowShortcut::None:
        break;
    }
    // A held back key goes back once.
    if (key.repeat == 0 || ToHostKey(key.keysym.sym) != Input::Key::Back) {
        events.emplace_back(Input::KeyDown {ToHostKey(key.keysym.sym)});
    }
}

void WindowBackend::Paste(std::vector<Input::InputEvent>& events)
{
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return;
    }
    char* clipboard = SDL_GetClipboardText();
    if (clipboard == nullptr) {
        return;
    }
    std::string text = PastedText(clipboard);
    SDL_free(clipboard);
    if (!text.empty()) {
        events.emplace_back(Input::TextTyped {std::move(text)});
    }
}

WindowGeometry WindowBackend::InitialGeometry(const Options& options) const
{
    if (options.fixedSize) {
        return *options.fixedSize;
    }
    std::vector<WindowGeometry> usable;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area {};
        if (SDL_GetDisplayUsableBounds(display, &area) == 0) {
            usable.push_back({area.x, area.y, area.w, area.h});
        }
    }
    return WindowPlacement::Choose(options.remembered, usable, canvas_);
}

WindowGeometry WindowBackend::Geometry() const
{
    if (windowedGeometry_) {
        return *windowedGeometry_;
    }
    WindowGeometry geometry;
    SDL_GetWindowPosition(window_.get(), &geometry.x, &geometry.y);
    SDL_GetWindowSize(window_.get(), &geometry.width, &geometry.height);
    return geometry;
}

void WindowBackend::ToggleFullscreen()
{
    const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (fullscreen) {
        windowedGeometry_.reset();
    } else {
        windowedGeometry_ = Geometry();
    }
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Write(std::string("[WindowBackend] ToggleFullscreen : ") + SDL_GetError());
    }
    redrawPending_ = true;
}

bool WindowBackend::ScreenShown() const
{
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void WindowBackend::Present(const Render::DrawList& frame)
{
    Draw(frame);
    SDL_RenderPresent(renderer_.get());
    lastFrame_ = frame; // element-wise copy: reuses the strings' storage from frame to frame
    presentedAny_ = true;
}

void WindowBackend::Wake()
{
    if (wakeEvent_ == static_cast<Uint32>(-1)) {
        return; // SDL had no event number left: the loop's next timer wakes it
    }
    SDL_Event event {};
    event.type = wakeEvent_;
    SDL_PushEvent(&event); // SDL's queue takes events from any thread
}

void WindowBackend::SetClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Write(std::string("[WindowBackend] SetClipboardText : ") + SDL_GetError());
    }
}

std::string WindowBackend::ClipboardText()
{
    // SDL hands over a copy that is ours to free ("" when the clipboard holds no text).
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

void WindowBackend::SetTextInputActive(bool active)
{
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
#ifdef __EMSCRIPTEN__
    // A phone shows its keyboard only for a text field of the page: the page focuses one of its
    // own, which hands the text on to the game.
    if (active) {
        EM_ASM({
            if (Module.onTextInput) {
                Module.onTextInput(true);
            }
        });
    } else {
        EM_ASM({
            if (Module.onTextInput) {
                Module.onTextInput(false);
            }
        });
    }
#endif
}

void WindowBackend::SetKeepAwake(bool keepAwake)
{
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool WindowBackend::SaveScreenshot(const std::filesystem::path& path)
{
    if (!screenshots_) {
        screenshots_ = std::make_unique<OffscreenRenderer>(fonts_, pictures_, canvas_);
    }
    return screenshots_->DrawToPng(lastFrame_, path);
}

} // namespace Quorvane::Kestravon::Host::Sdl
