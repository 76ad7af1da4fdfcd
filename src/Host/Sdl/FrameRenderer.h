#pragma once

#include <memory>
#include <vector>

#include "Host/Render/DrawList.h"
#include "Host/Sdl/FontCache.h"
#include "Host/Sdl/PictureCache.h"
#include "Host/Sdl/ScaledPictureCache.h"
#include "Host/Sdl/SolidFillCache.h"
#include "Host/Sdl/TextTextureCache.h"

namespace Quorvane::Kestravon::Host::Sdl {

// Draws the host's draw list with one SDL_Renderer, in canvas pixels: the caller sets up how the
// canvas maps onto its output (a logical size for a window, nothing for a canvas-sized surface).
// Pictures and rendered text lines are cached per renderer; fonts are shared.
class FrameRenderer {
public:
    // Who scales pictures: a GPU renderer does it for free; for SDL's software renderer pictures
    // are scaled once and kept at the size they are drawn at.
    enum class Scaling { ByRenderer, Prescaled };

    // outputFormat is the layout a software renderer draws into (see PictureCache).
    FrameRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, PictureCache::Resolver pictures,
        Scaling scaling = Scaling::ByRenderer, Uint32 outputFormat = SDL_PIXELFORMAT_RGB888);

    // Clears to the list's background and draws every command in order. Does not present.
    // output is the surface a software renderer draws into, where the caller knows it: the
    // see-through plain rectangles (the dimming behind a dialog) are then blended into its
    // pixels directly, in the order of the list, which costs a fraction of SDL's blit in the
    // browser.
    void Draw(const Render::DrawList& frame, SDL_Surface* output = nullptr);

    PictureCache& Pictures() { return pictures_; }
    TextTextureCache& Texts() { return texts_; }
    // Empties the picture and text caches (the host's "release unused assets").
    void Release();

private:
    // Whether the list's first command is an opaque picture that a software renderer copies over
    // the whole output (a scene's background), so that clearing first would be wasted.
    bool HidesBackground(const Render::DrawList& frame);
    // A picture's part at the size it is drawn at (the picture's own texture when that is its
    // size); nullptr when none can be made.
    SDL_Texture* PrescaledTexture(
        const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source, const SDL_Rect& pixels);
    void DrawImage(const Render::DrawImage& image);
    void CopyPicture(const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source,
        const Rect& destination, const Render::DrawImage& image);
    void DrawPlainRect(const Render::DrawImage& image);
    // A see-through plain rectangle as a copy of a one-colour texture; false when none is made.
    bool BlendSolid(SDL_Color colour, const Rect& destination);
    void DrawRadial(const Render::DrawImage& image, SDL_Texture* texture, const SDL_FRect& destination);
    void DrawText(const Render::DrawText& text);
    void PushClip(const Rect& rect);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextTextureCache texts_;
    Scaling scaling_;
    ScaledPictureCache scaled_;
    SolidFillCache solids_;
    std::vector<Rect> clips_;
    SDL_Surface* output_ = nullptr; // while Draw runs
    bool clippedAway_ = false; // the current clip is empty: nothing is drawn until it is popped
};

} // namespace Quorvane::Kestravon::Host::Sdl
