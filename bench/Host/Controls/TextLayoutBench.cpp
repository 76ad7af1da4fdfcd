#include <benchmark/benchmark.h>

#include "Host/Controls/TextLayout.h"

namespace Quorvane::Kestravon::Host::Controls {
namespace {

// A tutorial bubble's worth of Russian with mark-up, hyphens and a slash, wrapped in a
// dialog-wide box; with best fit, the text is laid out once per size tried. Text is measured by
// the font-free measurer, so the figure is the layout's own cost, line breaking included.
void BM_LayoutParagraph(benchmark::State& state)
{
    const std::string paragraph = "В соревнованиях вы стучите по клавишам наперегонки с другими "
                                  "программистами. <b>Побеждайте</b>, чтобы получать медали, кубки и "
                                  "деньги; штаб-квартира и дата-центр ждут, а вход/выход всегда открыт.";
    Render::FallbackTextMeasurer measurer;
    TextStyle style;
    style.bestFit = state.range(0) != 0;
    style.minSize = 20;
    style.maxSize = 40;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(paragraph, style, {520.0f, 240.0f}, measurer));
    }
}
BENCHMARK(BM_LayoutParagraph)->Arg(0)->Arg(1)->ArgName("bestFit")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
