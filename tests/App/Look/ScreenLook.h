#pragma once

#include "Host/Controls/TextLayout.h"
#include "Host/Engine.h"
#include "Host/Rect.h"
#include "Library/L10n/PropertiesUtils.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvane::Kestravon::Testing {

// What a newcomer would call broken on the screen as it is drawn now: texts shrunk by best fit
// or running out of their boxes, buttons that a press at their centre does not reach, raw text
// keys, another language's texts, letters under an icon or a text beside them, and a tutorial step whose hand misses
// its control or whose presenter covers it. Each fault is one line naming the node.
class ScreenLook {
public:
    // Best fit may take a text down to this share of its set size and no further.
    static constexpr float SmallestBestFitShare = 0.7f;

    // The other language's texts (those that differ from this language's) must not show.
    ScreenLook(Host::Engine& engine, std::string localeKey, std::set<std::string> foreignTexts);

    // Presses are checked on the top layer (the tutorial step, else the dialog on top, else the
    // scene) unless an overlay blocks them on purpose.
    enum class Presses { Offered, Blocked };
    std::vector<std::string> Faults(Presses presses = Presses::Offered);

    // The tutorial step on screen, checked by Faults: whether its hand had a control to stand on.
    struct StepSeen {
        std::string step;
        bool marked = false;
    };
    const std::vector<StepSeen>& StepsSeen() const { return steps_; }
    // What was wrong with the tutorial steps seen: a hand off its control, a presenter over it.
    const std::vector<std::string>& StepFaults() const { return stepFaults_; }

    // The texts of one language's table that another language writes differently.
    static std::set<std::string> TextsOnlyIn(
        const Library::L10n::PropertyTable& language, const Library::L10n::PropertyTable& other);

private:
    struct Placement {
        Host::Rect box; // canvas pixels, y down
        Host::Rect clip; // of the masks above
        std::size_t order = 0; // drawing order
    };

    void Place();
    Host::Rect Box(const Host::Scene::Node& node) const;
    // What a press goes to: the dialog on top, the tutorial step, else the whole scene.
    const Host::Scene::Node* TopLayer() const;
    void LookAtTexts(std::vector<std::string>& faults) const;
    // Where the letters of a text stand on the canvas, line by line; none for a node without one.
    std::vector<Host::Rect> Ink(const Host::Scene::Node& node) const;
    // A picture beside the text or drawn after it in its dialog (not behind all of it), or a text
    // beside it, over its letters.
    void LookAtNeighbours(const Host::Scene::Node& node, const Host::Rect& box, const std::string& where,
        std::vector<std::string>& faults) const;
    void LookAtButtons(const Host::Scene::Node* layer, std::vector<std::string>& faults) const;
    void LookAtStep(std::vector<std::string>& faults);

    Host::Engine& engine_;
    std::string localeKey_;
    std::set<std::string> foreignTexts_;
    std::unordered_map<const Host::Scene::Node*, Placement> placements_;
    std::vector<StepSeen> steps_;
    std::vector<std::string> stepFaults_;
};

} // namespace Quorvane::Kestravon::Testing
