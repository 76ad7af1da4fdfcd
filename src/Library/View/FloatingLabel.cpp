/*
 * Builds a label from its layout, fits its width to the text and hands its life over to tweens.
 * Rise fills the label while it is inactive, then Launch places it and starts the movement and the
 * fade; the end of the movement destroys the object. All delays and durations derive from
 * riseSeconds_ and the label's place in the stack, so the tweens stay in step.
 */
#include "Library/View/FloatingLabel.h"

#include "Host/Controls/Graphic.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Layouts/LayoutLibrary.h"
#include "Host/Tweens/TweenRunner.h"
#include "Library/View/LocalizedText.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::Library::View {

namespace {

// The label stays fully seen for this share of its rise, then fades.
constexpr float OpaqueShare = 0.45f;
// Room beside the measured text, so that best fit keeps its size in the narrowed box.
constexpr float TextSlack = 6.0f;

} // namespace

FloatingLabel& FloatingLabel::Rise(Host::Scene::Node& canvas, Host::Vector2 worldPosition, std::string textKey,
    L10n::TextArguments args, int place, const std::string& layout)
{
    Host::Scene::Node& node = canvas.GetEngine().Layouts().Instantiate(layout, &canvas);
    node.SetActive(false);
    auto* label = node.GetComponent<FloatingLabel>();
    // The node was switched off just above, so the search must include inactive objects.
    auto* text = node.GetComponentInChildren<LocalizedText>(Host::Scene::Node::Inactive::Include);
    if (label == nullptr || text == nullptr) {
        node.Destroy();
        throw std::logic_error("[FloatingLabel] " + layout + " : the layout needs a FloatingLabel and a LocalizedText");
    }
    text->SetText(std::move(textKey), std::move(args));
    // Comes after SetText, because the width is measured from the text now shown.
    label->FitWidthTo(text->GetNode());
    node.SetAsLastSibling();
    node.SetActive(true);
    label->Launch(worldPosition, place);
    return *label;
}

void FloatingLabel::FitWidthTo(Host::Scene::Node& textNode)
{
    auto* text = textNode.GetComponent<Host::Controls::Text>();
    if (text == nullptr) {
        return;
    }
    // The layout's width is the widest a label gets; a short gain takes a short pill.
    Host::Scene::Node& node = GetNode();
    // With a label 300 wide and a text box 260 wide the padding is 46: a text of 100 gives a label
    // of 146, while one of 280 would need 326 and stays at 300.
    const float padding = node.Size().x - textNode.Size().x + TextSlack;
    const float width = std::min(node.Size().x, text->OneLineWidth() + padding);
    node.SetSize({width, node.Size().y});
}

void FloatingLabel::Launch(Host::Vector2 worldPosition, int place)
{
    Host::Scene::Node& node = GetNode();
    node.SetPosition(worldPosition);
    const float below = node.Size().y * static_cast<float>(place);
    // The world position is set first and read back as an anchored one, so that the shift is in
    // canvas units: place 2 with a height of 40 starts 80 lower.
    node.SetAnchoredPosition({node.AnchoredPosition().x, node.AnchoredPosition().y - below});
    const float delaySeconds = placeDelaySeconds_ * static_cast<float>(place);
    for (auto* graphic : node.GetComponentsInChildren<Host::Controls::Graphic>()) {
        graphic->raycastTarget = false;
    }
    auto& tweens = GetEngine().Tweens();
    const Host::Vector2 from = node.AnchoredPosition();
    tweens.MoveAnchored(node, {from.x, from.y + riseHeight_}, riseSeconds_)
        .SetEase(Host::Tweens::Ease::OutQuad)
        .SetDelay(delaySeconds)
        .SetRealTime()
        .OnComplete([this, life = LifeToken()] {
            // The object may be destroyed before the tween completes; the token tells so without
            // touching this.
            if (!life.expired()) {
                GetNode().Destroy();
            }
        });
    // A label that has to wait is hidden until its delay is over; the very short tween below then
    // makes it visible.
    SetAlpha(delaySeconds > 0.0f ? 0.0f : 1.0f);
    if (delaySeconds > 0.0f) {
        tweens
            .Value(
                0.0f, 1.0f, 0.01f, [this](float alpha) { SetAlpha(alpha); }, LifeToken())
            .SetDelay(delaySeconds)
            .SetRealTime();
    }
    tweens
        .Value(
            1.0f, 0.0f, riseSeconds_ * (1.0f - OpaqueShare), [this](float alpha) { SetAlpha(alpha); }, LifeToken())
        .SetEase(Host::Tweens::Ease::InQuad)
        .SetDelay(delaySeconds + riseSeconds_ * OpaqueShare)
        .SetRealTime();
}

void FloatingLabel::SetAlpha(float alpha)
{
    for (auto* graphic : GetNode().GetComponentsInChildren<Host::Controls::Graphic>()) {
        // Replaces the alpha of each graphic found, so a translucency set in the layout is not
        // kept.
        graphic->color.a = alpha;
    }
}

std::string FloatingLabel::ShownText() const
{
    const auto* text = GetNode().GetComponentInChildren<LocalizedText>(Host::Scene::Node::Inactive::Include);
    return text == nullptr ? std::string() : text->ShownText();
}

void FloatingLabel::Describe(Host::Scene::TypeBuilder<FloatingLabel>& type)
{
    type.Name("FloatingLabel")
        .Field("riseSeconds", &FloatingLabel::riseSeconds_)
        .Field("riseHeight", &FloatingLabel::riseHeight_)
        .Field("placeDelaySeconds", &FloatingLabel::placeDelaySeconds_);
}

} // namespace Quorvane::Kestravon::Library::View
