#include "Host/Sdl/RendererChoice.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "Host/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Quorvane::Kestravon::Host::Sdl {

#ifdef __EMSCRIPTEN__
// The driver behind the browser's WebGL, asked of a spare canvas: the game's own canvas can draw
// in software only if it never had a WebGL context. WebGL's own renderer name is masked ("WebKit
// WebGL"); the unmasked one is given where the browser allows it, else nothing is written.
EM_JS(void, BrowserWebGlDriverName, (char* name, int size), {
    try {
        var gl = document.createElement('canvas').getContext('webgl');
        var info = gl && gl.getExtension('WEBGL_debug_renderer_info');
        if (info) {
            stringToUTF8(String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL) || ""), name, size);
        }
        var lose = gl && gl.getExtension('WEBGL_lose_context');
        if (lose) {
            lose.loseContext();
        }
    } catch (error) {
    }
});
#endif

namespace {

constexpr unsigned GlRendererName = 0x1F01; // GL_RENDERER

// The name the current OpenGL context gives its driver; null when the renderer is not OpenGL.
const char* GlDriverName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info {};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr
        || std::strncmp(info.name, "opengl", 6) != 0) {
        return nullptr;
    }
    using GetString = const unsigned char* (*)(unsigned);
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString != nullptr ? reinterpret_cast<const char*>(getString(GlRendererName)) : nullptr;
}

// Without a render node no GPU driver is loaded, and OpenGL would be drawn in software; trying
// it first would leave the software driver's threads and memory in the process for good. In a
// browser, WebGL drawn by a software rasterizer counts as no GPU driver.
bool NoGpuDriver()
{
#ifdef __EMSCRIPTEN__
    char name[256] = {};
    BrowserWebGlDriverName(name, sizeof name);
    return RendererChoice::IsSoftwareGl(name);
#elif defined(__linux__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return false;
        }
    }
    return true;
#else
    return false;
#endif
}

RendererPtr SoftwareRenderer(SDL_Window* window)
{
    // The window's pixels go straight to the display, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

} // namespace

bool RendererChoice::IsSoftwareGl(const char* glRendererName)
{
    if (glRendererName == nullptr) {
        return false;
    }
    const std::string name(glRendererName);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

RendererChoice::WindowAndRenderer RendererChoice::Create(const std::function<WindowPtr()>& makeWindow)
{
    WindowAndRenderer made {makeWindow(), nullptr};
    if (!made.window) {
        return made;
    }
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER); named != nullptr && *named != '\0') {
        made.renderer.reset(SDL_CreateRenderer(made.window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    } else if (NoGpuDriver()) {
        Log::Write("[RendererChoice] Create : no graphics processor driver, drawing in software");
        made.renderer = SoftwareRenderer(made.window.get());
    } else {
        made.renderer.reset(
            SDL_CreateRenderer(made.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!made.renderer) {
            Log::Write(std::string("[RendererChoice] Create : no accelerated renderer, drawing in software ; ")
                + SDL_GetError());
            made.renderer = SoftwareRenderer(made.window.get());
        } else if (const char* driver = GlDriverName(made.renderer.get()); IsSoftwareGl(driver)) {
            Log::Write(std::string("[RendererChoice] Create : OpenGL draws in software here (") + driver
                + "), SDL's software renderer costs less");
            made.renderer.reset();
            made.window.reset();
            made.window = makeWindow();
            made.renderer = made.window ? SoftwareRenderer(made.window.get()) : nullptr;
        }
    }
    if (made.window) {
        SDL_ShowWindow(made.window.get());
    }
    return made;
}

} // namespace Quorvane::Kestravon::Host::Sdl
