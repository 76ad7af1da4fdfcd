/*
 * Looks over the screen an engine is showing and reports layout faults as readable sentences.
 * Faults() starts with a walk of the scene that records the canvas box, clip and draw order of
 * each visited node, and the checks of texts, buttons and the help step then read that table. The
 * table is keyed by node pointers, so it holds good only while the walked scene stands unchanged.
 * Faults of texts and buttons go back to the caller, while those of the help step gather in a
 * member.
 */
#include "App/Look/ScreenLook.h"

#include "App/Help/HelpScene.h"
#include "App/Help/HelpTarget.h"
#include "App/Help/HelpType.h"
#include "App/Scene/PauseDialog.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Graphic.h"
#include "Host/Controls/Selectable.h"
#include "Host/Controls/Text.h"
#include "Host/Input/PointerRouter.h"
#include "Host/Render/SceneWalker.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/L10n/TextHelper.h"
#include "Library/View/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace Quorvane::Kestravon::Testing {

namespace {

// Half a pixel of rounding either way is not a fault.
constexpr float Slack = 1.0f;
// The share of a line's height above (and as much below) its letters.
constexpr float InkLeadingShare = 0.2f;

// The upright box around a transformed rectangle. All four corners are needed because a rotation
// or a mirroring can make any of them the outermost: a 10 by 10 square turned by 45 degrees gives
// a box about 14.1 wide and high.
Host::Rect BoundsOf(const Host::Affine2& transform, const Host::Rect& local)
{
    const Host::Vector2 corners[] = {transform.Apply({local.x, local.y}), transform.Apply({local.Right(), local.y}),
        transform.Apply({local.x, local.Bottom()}), transform.Apply({local.Right(), local.Bottom()})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Host::Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

Host::Vector2 Centre(const Host::Rect& box)
{
    return {box.x + box.width * 0.5f, box.y + box.height * 0.5f};
}

// What the pointer router gives a press on this node to: the nearest active pointer handler at
// or above it.
const Host::Scene::Component* PressTaker(const Host::Scene::Node* node)
{
    for (; node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            const Host::Scene::Component& component = node->ComponentAt(i);
            // A handler that is switched off does not end the search; the next component and then
            // the parent are tried, so a press on a button's label resolves to the button.
            if (component.IsActiveAndEnabled() && dynamic_cast<const Host::Input::PointerHandler*>(&component)) {
                return &component;
            }
        }
    }
    return nullptr;
}

// A dark see-through cover that a walkthrough lays over the parts it is not showing yet: what
// it covers is shaded out on purpose and not offered.
bool IsShade(const Host::Scene::Node* node)
{
    if (node == nullptr) {
        return false;
    }
    const auto* image = node->GetComponent<Host::Controls::Graphic>();
    if (image == nullptr) {
        return false;
    }
    const Host::Color color = image->color;
    // The limits are strict, so a fully opaque black picture is no shade. Neither is a dark cover
    // that takes presses itself or through a parent, since it would swallow the press.
    return color.a < 1.0f && color.r < 0.2f && color.g < 0.2f && color.b < 0.2f && PressTaker(node) == nullptr;
}

bool LooksLikeKey(const std::string& shown)
{
    // At least one underscore is required: "level_2_title" matches, while "level" or "Level_2"
    // does not. Being static, the pattern is compiled once although each text is tested against
    // it.
    static const std::regex key("^[a-z][a-z0-9]*(_[a-z0-9]+)+$");
    return std::regex_match(shown, key);
}

bool HasCyrillic(const std::string& text)
{
    // U+0400..U+04FF are encoded with the lead bytes 0xD0..0xD3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed these bytes are negative, and without the cast the comparison would
        // never hold. Continuation bytes in UTF-8 stay within 0x80..0xBF, so they cannot be taken
        // for a lead byte.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

// foreignTexts is consulted only for a locale other than "en"; English screens are tested for
// Cyrillic letters instead.
ScreenLook::ScreenLook(Host::Engine& engine, std::string localeKey, std::set<std::string> foreignTexts)
    : engine_(engine)
    , localeKey_(std::move(localeKey))
    , foreignTexts_(std::move(foreignTexts))
{
}

// Gathers the texts of `language` that read differently under the same key in `other`. A screen in
// the other language that shows one of them was left untranslated, which is how LookAtTexts uses
// the set. A key missing from `other` is passed over, as there is nothing to compare it with.
std::set<std::string> ScreenLook::TextsOnlyIn(
    const Library::L10n::PropertyTable& language, const Library::L10n::PropertyTable& other)
{
    std::set<std::string> texts;
    for (const auto& [key, text] : language) {
        auto found = other.find(key);
        // Short texts ("OK", "$", a number format) are the same in every language by nature.
        if (found != other.end() && found->second != text && text.find(' ') != std::string::npos) {
            // LookAtTexts compares what is shown after its markup is stripped, so the set must
            // hold stripped texts too or a text with tags would never be found.
            texts.insert(Host::Controls::StripMarkup(text, true));
        }
    }
    return texts;
}

void ScreenLook::Place()
{
    // Entries of an earlier walk may point to nodes that are gone by now.
    placements_.clear();
    Host::Render::SceneWalker::Callbacks callbacks;
    callbacks.node = [this](const Host::Render::SceneWalker::Visit& visit) {
        // The table's size grows with each newly visited node, so it serves as a rising number for
        // the place in the walk. LookAtNeighbours relies on it to tell what is drawn after a text.
        placements_[&visit.node]
            = {BoundsOf(visit.canvasFromLocal, visit.node.LocalRect()), visit.clip, placements_.size()};
    };
    Host::Render::SceneWalker::Walk(engine_, callbacks);
}

Host::Rect ScreenLook::Box(const Host::Scene::Node& node) const
{
    auto found = placements_.find(&node);
    // A node that the last walk did not visit has no entry and yields a default rectangle, not an
    // error.
    return found != placements_.end() ? found->second.box : Host::Rect {};
}

// The node whose controls should take presses now, tried from the front: a help step that holds
// presses back, then the pause dialog, then the topmost dialog. A step that lets presses through
// is skipped in favour of what lies beneath. Null means that no layer claims the screen, and
// LookAtButtons then examines the whole scene.
const Host::Scene::Node* ScreenLook::TopLayer() const
{
    if (const App::Help::HelpView* step = App::View::FindInScene<App::Help::HelpView>(engine_);
        step != nullptr && !step->PassesThrough()) {
        return &step->GetNode();
    }
    if (const auto* pause = App::View::FindInScene<App::Scene::PauseDialog>(engine_)) {
        return &pause->GetNode();
    }
    if (auto* dialogs = App::View::FindInScene<Library::Dialogs::DialogsContainer>(engine_)) {
        if (Host::Scene::Node* top = dialogs->Controller().TopDialog()) {
            return top;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenLook::Faults(Presses presses)
{
    // Must come first, since all the checks below read the placements it records.
    Place();
    std::vector<std::string> faults;
    LookAtTexts(faults);
    if (presses == Presses::Offered) {
        LookAtButtons(TopLayer(), faults);
    }
    // These go to the member list, which is not cleared here, so they add up over repeated calls
    // and are absent from the returned list.
    LookAtStep(stepFaults_);
    return faults;
}

void ScreenLook::LookAtTexts(std::vector<std::string>& faults) const
{
    for (const auto& [node, placement] : placements_) {
        auto* text = node->GetComponent<Host::Controls::Text>();
        if (text == nullptr || !text->IsActiveAndEnabled() || text->GetText().empty()) {
            continue;
        }
        const std::string shown = Host::Controls::StripMarkup(text->GetText(), text->Style().richText);
        const std::string where = node->Path() + " " + Quoted(shown);
        const Host::Controls::TextStyle& style = text->Style();
        const Host::Controls::LaidOutText& laidOut = text->Layout();
        // Only a best-fit text is judged by its size, against the share of its maximum that it may
        // shrink to; a size exactly at the limit passes.
        if (style.bestFit
            && static_cast<float>(laidOut.fontSize) < SmallestBestFitShare * static_cast<float>(style.maxSize)) {
            faults.push_back(
                where + " is shrunk to " + std::to_string(laidOut.fontSize) + " of " + std::to_string(style.maxSize));
        }
        // Lines are laid out in the node's own units, so they are measured against its
        // untransformed size and not against the canvas box in its placement.
        const Host::Vector2 box = node->Size();
        // A text that its mask already cuts (falling letters, a row half scrolled out) shows no
        // more than the mask lets through, whatever its box holds.
        const bool cutByMask = placement.clip.Intersection(placement.box).height + Slack < placement.box.height;
        // The first line at fault ends the loop, so a text with many long lines is reported once
        // and not for each line.
        for (const Host::Controls::LaidOutLine& line : laidOut.lines) {
            if (line.width > box.x + Slack) {
                faults.push_back(where + " runs past its box: " + std::to_string(std::lround(line.width)) + " of "
                    + std::to_string(std::lround(box.x)) + " px wide");
                break;
            }
            // A quarter of a line may hang below the box. With a line height of 20 and a box 50
            // high the limit is 50 + 5 + 1 = 56: a line starting at 30 ends at 50 and passes, one
            // starting at 40 ends at 60 and is reported.
            if (!cutByMask && line.top + laidOut.lineHeight > box.y + laidOut.lineHeight * 0.25f + Slack) {
                faults.push_back(where + " has lines below its box (" + std::to_string(laidOut.lines.size())
                    + " lines in " + std::to_string(std::lround(box.y)) + " px)");
                break;
            }
        }
        LookAtNeighbours(*node, placement.box, where, faults);
        // The key is examined as well as the shown text, so a key without a translation is noticed
        // even when the node shows something else.
        auto* localized = node->GetComponent<Library::View::LocalizedText>();
        const bool keyMissing = localized != nullptr && !localized->TextKey().empty()
            && !Library::L10n::TextHelper::HasText(localized->TextKey()) && LooksLikeKey(localized->TextKey());
        if (LooksLikeKey(shown) || keyMissing) {
            faults.push_back(where + " shows a text key");
        }
        // Outside English the whole shown text must equal an entry of the set; a text that merely
        // contains one is not matched.
        if (localeKey_ == "en" ? HasCyrillic(shown) : foreignTexts_.count(shown) > 0) {
            faults.push_back(where + " is not in the language " + Quoted(localeKey_));
        }
    }
}

// The areas the letters take up on the canvas, one for each line with a width. An inactive text, a
// node without a placement or one without a size yields none; the size test also keeps the scales
// below from dividing by zero.
std::vector<Host::Rect> ScreenLook::Ink(const Host::Scene::Node& node) const
{
    std::vector<Host::Rect> ink;
    auto* text = node.GetComponent<Host::Controls::Text>();
    auto found = placements_.find(&node);
    if (text == nullptr || !text->IsActiveAndEnabled() || found == placements_.end() || node.Size().x <= 0.0f
        || node.Size().y <= 0.0f) {
        return ink;
    }
    const Host::Rect box = found->second.box;
    const Host::Controls::LaidOutText& laidOut = text->Layout();
    const float scaleX = box.width / node.Size().x;
    const float scaleY = box.height / node.Size().y;
    for (const Host::Controls::LaidOutLine& line : laidOut.lines) {
        if (line.width <= 0.0f) {
            continue;
        }
        // A line's height holds room above and below its letters.
        const float left = line.runs.empty() ? 0.0f : line.runs.front().x;
        const float leading = laidOut.lineHeight * InkLeadingShare;
        ink.push_back({box.x + left * scaleX, box.y + (line.top + leading) * scaleY, line.width * scaleX,
            (laidOut.lineHeight - 2 * leading) * scaleY});
    }
    return ink;
}

// Works in two passes: first the siblings of the text, whatever the order they are drawn in, then
// the pictures drawn later elsewhere in the same dialog. Both compare with the letters and not
// with the text's box, which may be much larger than what is written in it.
void ScreenLook::LookAtNeighbours(const Host::Scene::Node& node, const Host::Rect& box, const std::string& where,
    std::vector<std::string>& faults) const
{
    const Host::Scene::Node* parent = node.Parent();
    const std::vector<Host::Rect> ink = Ink(node);
    if (parent == nullptr || ink.empty()) {
        return;
    }
    const auto overlaps = [&ink](const Host::Rect& other) {
        return std::any_of(ink.begin(), ink.end(), [&other](const Host::Rect& letters) {
            // The overlap must exceed two pixels both ways, so letters that merely touch an edge
            // or graze it by rounding do not count.
            const Host::Rect overlap = letters.Intersection(other);
            return overlap.width > 2 * Slack && overlap.height > 2 * Slack;
        });
    };
    // An icon beside a label (a clock before a timer) must leave its letters alone, and so must
    // the text beside it (a value next to its label) and a picture drawn after it in its dialog
    // (an item's icon below a caption); a picture the whole text stands on is its background,
    // and a see-through one a shade.
    const auto covers = [&](const Host::Scene::Node& other, const Placement& placement) {
        const auto* image = other.GetComponent<Host::Controls::Graphic>();
        if (image == nullptr || !image->IsActiveAndEnabled() || image->color.a < 1.0f
            || other.GetComponent<Host::Controls::Text>() != nullptr) {
            return false;
        }
        const Host::Rect iconBox = placement.box;
        const Host::Rect around {
            iconBox.x - Slack, iconBox.y - Slack, iconBox.width + 2 * Slack, iconBox.height + 2 * Slack};
        // Two opposite corners are enough to show that the text's whole box lies within the
        // picture. The margin of one pixel keeps a background of the same size from counting as a
        // cover through rounding.
        if (around.Contains({box.x, box.y}) && around.Contains({box.Right(), box.Bottom()})) {
            return false;
        }
        return overlaps(iconBox);
    };
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const Host::Scene::Node& other = parent->Child(i);
        auto found = placements_.find(&other);
        if (&other == &node || found == placements_.end()) {
            continue;
        }
        if (other.GetComponent<Host::Controls::Text>() != nullptr) {
            // Each pair once: the earlier sibling reports it.
            const std::vector<Host::Rect> otherInk = &other > &node ? Ink(other) : std::vector<Host::Rect> {};
            if (std::any_of(otherInk.begin(), otherInk.end(), overlaps)) {
                faults.push_back(where + " has its letters under those of " + other.Path());
            }
        } else if (covers(other, found->second)) {
            faults.push_back(where + " has its letters under " + other.Path());
        }
    }
    // The search starts at the text's own node and climbs to the nearest dialog. For a text
    // outside any dialog it ends at null, and the second pass then reports nothing.
    const Host::Scene::Node* dialog = &node;
    while (dialog != nullptr && dialog->GetComponent<Library::Dialogs::Dialog>() == nullptr) {
        dialog = dialog->Parent();
    }
    const std::size_t drawn = placements_.at(&node).order;
    for (const auto& [other, placement] : placements_) {
        // Left out are pictures drawn before the text, which lie beneath it, siblings, which the
        // first pass has handled, nodes outside the dialog, and the containers the text itself
        // stands in.
        if (dialog == nullptr || placement.order <= drawn || other->Parent() == parent
            || !other->IsDescendantOf(*dialog) || node.IsDescendantOf(*other)) {
            continue;
        }
        if (covers(*other, placement)) {
            faults.push_back(where + " has its letters under " + other->Path());
        }
    }
}

// Tries a press at the centre of each control on offer and expects the router's hit to lead back
// to that very control. A control covered only at its edges passes. With a null layer the controls
// of the whole scene are tried.
void ScreenLook::LookAtButtons(const Host::Scene::Node* layer, std::vector<std::string>& faults) const
{
    const Host::Rect screen = Host::Render::SceneWalker::FullCanvas(engine_);
    // An action step offers only its hand; its presenter closes message steps alone.
    const auto* step = layer != nullptr ? layer->GetComponent<App::Help::HelpView>() : nullptr;
    // Without an action, or if no "Hand" is found, this stays null and all the controls of the
    // layer are examined.
    const Host::Scene::Node* onlyHand = step != nullptr && step->GetHelp().HasAction ? layer->Find("Hand") : nullptr;
    for (const auto& [node, placement] : placements_) {
        if (layer != nullptr && node != layer && !node->IsDescendantOf(*layer)) {
            continue;
        }
        if (onlyHand != nullptr && node != onlyHand) {
            continue;
        }
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            auto* control = dynamic_cast<const Host::Controls::Selectable*>(&node->ComponentAt(i));
            if (control == nullptr || !control->IsActiveAndEnabled() || !control->Interactable()) {
                continue;
            }
            const Host::Vector2 centre = Centre(placement.box);
            // A row scrolled out of its list, or a control slid off the screen, is not offered.
            if (!placement.clip.Contains(centre) || !screen.Contains(centre)) {
                continue;
            }
            const Host::Scene::Node* hit = engine_.Pointer().HitTest(centre);
            // The hit may be a label or icon inside the control, so it is the taker of the press
            // that is compared. A press that hits nothing is a fault as well, since null is no
            // shade.
            if (PressTaker(hit) != control && !IsShade(hit)) {
                faults.push_back(node->Path() + " is covered at its centre by "
                    + (hit != nullptr ? hit->Path() : std::string("nothing that takes a press")));
            }
        }
    }
}

// Examines a help step that asks for an action: the hand must point at the marked control, and the
// presenter must leave free that control and those beside it. It reads the placements, so Place()
// has to run before it.
void ScreenLook::LookAtStep(std::vector<std::string>& faults)
{
    const App::Help::HelpView* view = App::View::FindInScene<App::Help::HelpView>(engine_);
    if (view == nullptr || !view->GetHelp().HasAction) {
        return;
    }
    const App::Help::HelpType type = view->GetHelp().Type;
    const std::string step = App::Help::HelpTypeNames.NameOf(type);
    const App::Help::HelpTarget* target = App::Help::HelpTarget::Find(engine_, type);
    // Noted before the early return below, so the list also holds the steps for which no control
    // is marked.
    steps_.push_back({step, target != nullptr});
    if (target == nullptr) {
        // Its hand stands at a fixed place, which no layout keeps on the control to press.
        faults.push_back(step + ": no control on the screen is marked for its hand");
        return;
    }
    const Host::Rect control = Box(target->GetNode());
    const Host::Vector2 aim = Centre(control);
    const Host::Scene::Node* hand = view->GetNode().Find("Hand");
    // The hand's pivot is its finger tip; it bobs a little away from the control and back.
    const float bob = App::Help::HelpView::HandBobPixels;
    // Grown by the bob on all sides, so the check holds at any moment of the movement: with a bob
    // of 5, a control from 100 to 140 is reached from 95 to 145.
    const Host::Rect reach {control.x - bob, control.y - bob, control.width + 2 * bob, control.height + 2 * bob};
    // The origin of the hand's own space is its pivot; it goes through world space to the canvas,
    // where the boxes are measured. A missing hand gets the same report as a misplaced one.
    if (hand == nullptr || !reach.Contains(engine_.Camera().WorldToCanvas(hand->LocalToWorld().Apply({0.0f, 0.0f})))) {
        faults.push_back(step + ": the hand is not on " + target->GetNode().Path());
    }
    // The controls in the row of the marked one go with it (its neighbour, the other choice).
    std::vector<std::pair<const Host::Scene::Node*, Host::Vector2>> row;
    for (const auto& [node, placement] : placements_) {
        const auto* selectable = node->GetComponent<Host::Controls::Selectable>();
        const Host::Rect box = placement.box;
        // Sharing some height with the marked control makes a row. If that spans 100 to 140, a box
        // from 130 to 170 belongs to it and one starting at 140 does not. The step's own controls
        // are left out, and so are those whose centre is clipped away.
        if (node == &target->GetNode() || selectable == nullptr || !selectable->IsActiveAndEnabled()
            || !selectable->Interactable() || node == &view->GetNode() || node->IsDescendantOf(view->GetNode())
            || box.y >= control.Bottom() || box.Bottom() <= control.y || !placement.clip.Contains(Centre(box))) {
            continue;
        }
        row.emplace_back(node, Centre(box));
    }
    for (const char* presenter : {"Face/Presenter", "Face/Bubble"}) {
        const Host::Scene::Node* part = view->GetNode().Find(presenter);
        if (part == nullptr || !part->ActiveInHierarchy()) {
            continue;
        }
        const Host::Rect cover = Box(*part);
        // Only centres count here, as in LookAtButtons: the presenter may overlap the edge of a
        // control as long as its middle stays free.
        if (cover.Contains(aim)) {
            faults.push_back(step + ": " + presenter + " covers " + target->GetNode().Path());
        }
        for (const auto& [node, centre] : row) {
            if (cover.Contains(centre)) {
                faults.push_back(step + ": " + presenter + " covers " + node->Path() + " beside the marked control");
            }
        }
    }
}

} // namespace Quorvane::Kestravon::Testing
