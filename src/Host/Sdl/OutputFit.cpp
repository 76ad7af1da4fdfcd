/*
 * Maps a frame from canvas pixels to an output of another size. For finds one scale and a centring
 * offset; Apply uses them to copy a draw list, converting coordinates on the way. The copy is
 * wrapped in a clip to the canvas area, so it holds two commands more than its source.
 */
#include "Host/Sdl/OutputFit.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Kestravon::Host::Sdl {

OutputFit OutputFit::For(Render::PixelSize canvas, int outputWidth, int outputHeight)
{
    // Sizes below 1 count as 1, so the divisions are defined and the scale, which ToCanvas divides
    // by, stays above zero. A 1080x1920 canvas in a 1920x1080 output gets min(1.78, 0.5625) =
    // 0.5625 and an offset of (656.25, 0).
    const auto width = static_cast<float>(std::max(outputWidth, 1));
    const auto height = static_cast<float>(std::max(outputHeight, 1));
    const auto canvasWidth = static_cast<float>(std::max(canvas.width, 1));
    const auto canvasHeight = static_cast<float>(std::max(canvas.height, 1));
    const float scale = std::min(width / canvasWidth, height / canvasHeight);
    return {scale, {(width - scale * canvasWidth) * 0.5f, (height - scale * canvasHeight) * 0.5f}, canvas};
}

Rect OutputFit::ToOutput(const Rect& canvasRect) const
{
    const Vector2 corner = ToOutput(canvasRect.Position());
    return {corner.x, corner.y, canvasRect.width * scale, canvasRect.height * scale};
}

// canvas and output must be different lists: output is resized and its first slot overwritten
// before the commands of canvas are read.
void OutputFit::Apply(const Render::DrawList& canvas, Render::DrawList& output) const
{
    output.background = canvas.background;
    // Nothing is drawn on the bars beside the canvas.
    output.commands.resize(canvas.commands.size() + 2);
    output.commands.front() = Render::ClipPush {
        ToOutput(Rect {0.0f, 0.0f, static_cast<float>(this->canvas.width), static_cast<float>(this->canvas.height)})};
    output.commands.back() = Render::ClipPop {};
    for (std::size_t i = 0; i < canvas.commands.size(); ++i) {
        auto& command = output.commands[i + 1];
        command = canvas.commands[i];
        std::visit(
            [this](auto& drawn) {
                using Command = std::decay_t<decltype(drawn)>;
                if constexpr (std::is_same_v<Command, Render::DrawImage>) {
                    drawn.rect = ToOutput(drawn.rect);
                    drawn.pivot = ToOutput(drawn.pivot);
                } else if constexpr (std::is_same_v<Command, Render::DrawText>) {
                    drawn.rect = ToOutput(drawn.rect);
                    drawn.pivot = ToOutput(drawn.pivot);
                    // Rounded to a whole size, at least 1: size 30 at scale 0.5625 is 16.875 and
                    // becomes 17.
                    drawn.fontSize
                        = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn.fontSize) * scale)));
                    for (auto& line : drawn.lines) {
                        // Line tops and run positions are absolute, so they take the offset too.
                        line.top = offset.y + line.top * scale;
                        for (auto& run : line.runs) {
                            run.x = offset.x + run.x * scale;
                        }
                    }
                } else if constexpr (std::is_same_v<Command, Render::ClipPush>) {
                    drawn.rect = ToOutput(drawn.rect);
                }
            },
            command);
    }
}

} // namespace Quorvane::Kestravon::Host::Sdl
