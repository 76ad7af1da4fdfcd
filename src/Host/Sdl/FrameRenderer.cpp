/*
 * Replays a draw list on an SDL_Renderer, taking pictures, scaled copies, text lines and solid
 * colours from caches. Draw resets the clip state, clears unless the first picture covers the
 * whole output, dispatches the commands in order and then ends the caches' frame. Pictures pass
 * through FitRect and LinearFill to CopyPicture, which uses a prescaled texture or lets SDL scale;
 * partial radial fills and turned plain rectangles become triangles in DrawRadial. The clip stack,
 * clippedAway_ and output_ are shared by these steps and set afresh by each Draw.
 */
#include "Host/Sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "Host/Sdl/ImageGeometry.h"
#include "Host/Sdl/SolidBlend.h"

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

Uint8 Channel(float value)
{
    // Clamped first because a value outside 0 to 1 would not fit a Uint8: 1.5 gives 255, and 0.5
    // gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(const Color& color)
{
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_FRect ToSdl(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Modulation is state kept by the texture, and cached textures are used again with other colours,
// so it has to be set before a copy.
void Tint(SDL_Texture* texture, const Color& color)
{
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

// Copies a texture part to a rectangle, flipped left to right when mirrored, turned by degrees
// around a canvas point.
void CopyRotated(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& destination,
    float degrees, Vector2 pivot, bool mirrored = false)
{
    if (degrees == 0.0F && !mirrored) {
        SDL_RenderCopyF(renderer, texture, source, &destination);
        return;
    }
    // SDL wants the centre relative to the destination's corner, while the pivot is a canvas
    // point: pivot x 150 with destination x 100 gives 50.
    const SDL_FPoint centre {pivot.x - destination.x, pivot.y - destination.y};
    SDL_RenderCopyExF(
        renderer, texture, source, &destination, degrees, &centre, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The whole pixels a canvas rectangle covers, each edge rounded to the nearest pixel line.
SDL_Rect RoundedPixels(const Rect& rect)
{
    // The size comes from the rounded edges, not from a rounded width, so rectangles that share an
    // edge meet without a gap or overlap. With x 10.4 and width 5.2 the edges are 10 and 16, so
    // the width is 6, where rounding 5.2 would give 5.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.Right())) - left,
        static_cast<int>(std::lround(rect.Bottom())) - top};
}

SDL_Rect SourcePixels(const Rect& source)
{
    // A thin slice of a partly filled picture can round to nothing, so at least one pixel is kept:
    // a width of 0.3 becomes 1.
    return {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
        std::max(1, static_cast<int>(std::lround(source.width))),
        std::max(1, static_cast<int>(std::lround(source.height)))};
}

} // namespace

// The choice of kept or dropped pixels reads the parameter, not scaling_, because members are
// initialised in declaration order and scaling_ comes after pictures_.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, PictureCache::Resolver pictures,
    Scaling scaling, Uint32 outputFormat)
    : renderer_(renderer)
    , pictures_(renderer, std::move(pictures),
          scaling == Scaling::Prescaled ? PictureCache::Pixels::Kept : PictureCache::Pixels::Dropped, outputFormat)
    , texts_(renderer, std::move(fonts))
    , scaling_(scaling)
    , scaled_(renderer)
    , solids_(renderer)
{
}

void FrameRenderer::Release()
{
    // The scaled copies go together with the pictures they were made from, so that none outlives a
    // release.
    scaled_.Clear();
    solids_.Clear();
    pictures_.Release();
    texts_.Clear();
}

void FrameRenderer::Draw(const Render::DrawList& frame, SDL_Surface* output)
{
    // Direct blending needs a known surface, prescaled mode and a surface that SolidBlend
    // supports. Otherwise output_ stays null and BlendSolid copies a solid texture instead.
    output_ = output != nullptr && scaling_ == Scaling::Prescaled && SolidBlend::Supports(*output) ? output : nullptr;
    // A push left unmatched in the previous list must not clip this one.
    clips_.clear();
    clippedAway_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!HidesBackground(frame)) {
        const SDL_Color background = ToSdl(frame.background);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& command : frame.commands) {
        if (const auto* clip = std::get_if<Render::ClipPush>(&command)) {
            PushClip(clip->rect);
        } else if (std::holds_alternative<Render::ClipPop>(command)) {
            PopClip();
        } else if (clippedAway_) {
            // Clip commands are handled before this test, so that a pop can still end the hidden
            // stretch.
            continue;
        } else if (const auto* image = std::get_if<Render::DrawImage>(&command)) {
            DrawImage(*image);
        } else if (const auto* text = std::get_if<Render::DrawText>(&command)) {
            DrawText(*text);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    output_ = nullptr;
    texts_.EndFrame();
    scaled_.EndFrame();
    solids_.EndFrame();
}

bool FrameRenderer::HidesBackground(const Render::DrawList& frame)
{
    const auto* first = frame.commands.empty() ? nullptr : std::get_if<Render::DrawImage>(&frame.commands.front());
    // A see-through tint, a turn, a mirroring or a fill method rules the shortcut out, since the
    // output might not be covered or CopyPicture might take its other path. The tint's colour does
    // not matter, as it leaves an opaque picture opaque. Being the first command, the picture has
    // no clip pushed before it.
    if (scaling_ != Scaling::Prescaled || first == nullptr || first->picture.empty() || first->tint.a < 1.0F
        || first->rotationDegrees != 0.0F || first->mirrored || first->fillMethod != Render::FillMethod::None) {
        return false;
    }
    const auto picture = pictures_.Get(first->picture);
    int width = 0;
    int height = 0;
    if (!picture.Loaded() || !picture.opaque || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return false;
    }
    // Exactly the output: CopyPicture copies it there whole, with a texture made now.
    const SDL_Rect pixels
        = RoundedPixels(FitRect(*first, static_cast<float>(picture.width), static_cast<float>(picture.height)));
    // A picture of 800 by 600 fitted with its aspect kept into a 1280 by 720 output becomes 960 by
    // 720 at x 160, so the bars beside it still need the clear. A null texture also means
    // clearing, because CopyPicture would then fall back to another way of drawing.
    return pixels.x == 0 && pixels.y == 0 && pixels.w == width && pixels.h == height
        && PrescaledTexture(first->picture, picture, {0, 0, picture.width, picture.height}, pixels) != nullptr;
}

SDL_Texture* FrameRenderer::PrescaledTexture(
    const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source, const SDL_Rect& pixels)
{
    // At equal size no scaled copy is made, and the texture returned is the whole picture, not
    // just the source part.
    const bool sameSize = pixels.w == source.w && pixels.h == source.h;
    return sameSize ? pictures_.TextureOf(name) : scaled_.Get(name, picture, source, pixels.w, pixels.h);
}

void FrameRenderer::DrawImage(const Render::DrawImage& image)
{
    if (image.tint.a <= 0.0F || image.rect.IsEmpty()) {
        return;
    }
    if (image.picture.empty()) {
        DrawPlainRect(image);
        return;
    }
    const auto picture = pictures_.Get(image.picture);
    if (!picture.Loaded()) {
        return;
    }
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    const Rect fitted = FitRect(image, width, height);
    // A radial fill of 1 or more takes the ordinary path below, where LinearFill leaves radial
    // images uncut.
    if (image.fillMethod == Render::FillMethod::Radial360 && image.fillAmount < 1.0F) {
        SDL_Texture* texture = pictures_.TextureOf(image.picture);
        if (texture != nullptr) {
            DrawRadial(image, texture, ToSdl(fitted));
        }
        return;
    }
    const auto placement = LinearFill(image, fitted, width, height);
    // A linear fill amount of zero ends here, as it leaves no width or height.
    if (placement.destination.IsEmpty()) {
        return;
    }
    CopyPicture(image.picture, picture, SourcePixels(placement.source), placement.destination, image);
}

void FrameRenderer::CopyPicture(const std::string& name, const PictureCache::Picture& picture, const SDL_Rect& source,
    const Rect& destination, const Render::DrawImage& image)
{
    const bool turned = image.rotationDegrees != 0.0F || image.mirrored;
    // An opaque picture drawn untinted and unturned covers its rectangle: copying is enough.
    const bool copy = picture.opaque && image.tint.a >= 1.0F && !turned;
    // Prescaled textures are only copied upright onto whole pixels. Turned or mirrored pictures,
    // and those for which no such texture can be made, go on to SDL's own scaling below.
    if (scaling_ == Scaling::Prescaled && !turned) {
        const SDL_Rect pixels = RoundedPixels(destination);
        const bool sameSize = pixels.w == source.w && pixels.h == source.h;
        if (SDL_Texture* texture = PrescaledTexture(name, picture, source, pixels)) {
            Tint(texture, image.tint);
            // Set on each copy, because the same cached texture may be drawn solid once and faded
            // the next time.
            SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The picture's own texture needs the source rectangle to pick the part; a scaled
            // texture holds just that part, so null copies all of it.
            SDL_RenderCopy(renderer_, texture, sameSize ? &source : nullptr, &pixels);
            return;
        }
    }
    SDL_Texture* texture = pictures_.TextureOf(name);
    if (texture == nullptr) {
        return;
    }
    Tint(texture, image.tint);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    CopyRotated(renderer_, texture, &source, ToSdl(destination), image.rotationDegrees, image.pivot, image.mirrored);
}

void FrameRenderer::DrawPlainRect(const Render::DrawImage& image)
{
    const SDL_Color colour = ToSdl(image.tint);
    // There is no picture here, so 1 by 1 serves as its size and only the destination is used.
    const auto placement = LinearFill(image, image.rect, 1.0F, 1.0F);
    if (placement.destination.IsEmpty()) {
        return;
    }
    if (image.rotationDegrees == 0.0F && image.fillMethod != Render::FillMethod::Radial360) {
        // Full alpha has nothing to mix and goes straight to the fill. When BlendSolid returns
        // false, SDL's blended fill below does the work.
        if (scaling_ == Scaling::Prescaled && colour.a < 255 && BlendSolid(colour, placement.destination)) {
            return;
        }
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect rect = ToSdl(placement.destination);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // Both remaining cases become triangles: a radial fill as a pie, a turned rectangle as a full
    // fan over what its linear fill left.
    DrawRadial(
        image, nullptr, ToSdl(image.fillMethod == Render::FillMethod::Radial360 ? image.rect : placement.destination));
}

// Returns true when the rectangle is dealt with, which includes having nothing visible, and false
// when the caller must fill it another way.
bool FrameRenderer::BlendSolid(SDL_Color colour, const Rect& destination)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return false;
    }
    SDL_Rect pixels = RoundedPixels(destination);
    const SDL_Rect output {0, 0, width, height};
    // Cutting to the output also keeps the source rectangle below within the size asked of
    // solids_. A rectangle at x -20 with width 100 becomes x 0 with width 80.
    if (SDL_IntersectRect(&pixels, &output, &pixels) == SDL_FALSE) {
        return true; // nothing of it is on the output
    }
    if (output_ != nullptr) {
        // Blend writes into the surface itself, where SDL's clip rectangle has no effect, so the
        // current clip is applied by hand with the same rounding as in ApplyClip.
        if (!clips_.empty()) {
            const SDL_Rect clip = RoundedPixels(clips_.back());
            if (SDL_IntersectRect(&pixels, &clip, &pixels) == SDL_FALSE) {
                return true;
            }
        }
        SDL_RenderFlush(renderer_); // what is drawn before it must be in the pixels first
        SolidBlend::Blend(*output_, pixels, colour, colour.a);
        return true;
    }
    SDL_Texture* solid = solids_.Get(colour, width, height);
    if (solid == nullptr) {
        return false;
    }
    // The strength of the blend is set here on the texture, at each use, from the colour's alpha.
    SDL_SetTextureAlphaMod(solid, colour.a);
    const SDL_Rect source {0, 0, pixels.w, pixels.h};
    SDL_RenderCopy(renderer_, solid, &source, &pixels);
    return true;
}

// Any turned or pie-shaped image goes through triangles: a fan around the centre of the
// destination (a full fan for a plain turned rectangle), each point turned around the pivot.
void FrameRenderer::DrawRadial(const Render::DrawImage& image, SDL_Texture* texture, const SDL_FRect& destination)
{
    const Rect rect {destination.x, destination.y, destination.w, destination.h};
    // A turned plain rectangle has no pie to cut, so it asks for the full fan.
    const float amount = image.fillMethod == Render::FillMethod::Radial360 ? image.fillAmount : 1.0F;
    const auto fan = RadialFillFan(rect, amount, image.fillOrigin);
    // RadialFillFan returns no points when nothing is filled, and a triangle needs three.
    if (fan.size() < 3) {
        return;
    }
    // The tint goes into the vertex colours; the texture's own modulation stays neutral so that
    // it is applied once whether or not the renderer also uses it for triangles.
    const SDL_Color colour = ToSdl(image.tint);
    if (texture != nullptr) {
        Tint(texture, Color::White());
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const Vector2& point : fan) {
        // Only the position is turned. The texture coordinates come from the unturned point,
        // running from 0 at the left or top edge to 1 at the right or bottom, so the picture turns
        // with its shape.
        const Vector2 turned = RotateAround(point, image.pivot, image.rotationDegrees);
        vertices.push_back(
            {{turned.x, turned.y}, colour, {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height}});
    }
    std::vector<int> indices;
    indices.reserve((fan.size() - 2) * 3);
    // Each triangle joins the centre, point 0, to two neighbouring border points. A fan of 5
    // points gives 0-1-2, 0-2-3 and 0-3-4, which are the (5 - 2) * 3 = 9 indices reserved.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

void FrameRenderer::DrawText(const Render::DrawText& text)
{
    for (const auto& line : text.lines) {
        for (const auto& run : line.runs) {
            if (run.color.a <= 0.0F) {
                continue;
            }
            const auto rendered
                = texts_.Get(text.font, text.fontSize, run.bold ? FontWeight::Bold : FontWeight::Regular, run.text);
            if (rendered.texture == nullptr) {
                continue;
            }
            Tint(rendered.texture, run.color);
            // Runs are placed at the size they were rendered at, so the glyphs are not stretched
            // here. All runs of a text turn around its one pivot, which keeps the lines together
            // as a block.
            const SDL_FRect destination {
                run.x, line.top, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
            CopyRotated(renderer_, rendered.texture, nullptr, destination, text.rotationDegrees, text.pivot);
        }
    }
}

void FrameRenderer::PushClip(const Rect& rect)
{
    clips_.push_back(rect);
    ApplyClip();
}

void FrameRenderer::PopClip()
{
    // A pop without a matching push is ignored, since pop_back on an empty vector is undefined.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

void FrameRenderer::ApplyClip()
{
    if (clips_.empty()) {
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = RoundedPixels(clips_.back());
    // An empty clip only sets the flag and leaves SDL's earlier rectangle in place. Draw skips
    // drawing commands until a later push or pop comes through here and works the flag out again.
    clippedAway_ = pixels.w <= 0 || pixels.h <= 0;
    if (!clippedAway_) {
        SDL_RenderSetClipRect(renderer_, &pixels);
    }
}

} // namespace Quorvane::Kestravon::Host::Sdl
