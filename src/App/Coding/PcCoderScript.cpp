/*
 * Draws the computer: scrolling code, line numbers and the finished screen. PrintChars appends
 * characters from a sample to one growing text and ShowScreenText passes on its last lines.
 * Keyboard clicks go out through OnKeyboardClicked, and the owner answers with PrintChars and
 * SetCompleted. Text and break count grow together, because the line numbers are computed from the
 * count.
 */
#include "App/Coding/PcCoderScript.h"

#include "App/Coding/CodeHighlighter.h"
#include "App/Coding/CodebaseHelper.h"
#include "App/DevContext.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Engine.h"
#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::App::Coding {
namespace {

void SetAllActive(const std::vector<Host::Scene::Node*>& nodes, bool active)
{
    for (Host::Scene::Node* node : nodes) {
        if (node != nullptr) {
            node->SetActive(active);
        }
    }
}

bool IsBlank(const std::string& character)
{
    return character == " " || character == "\n" || character == "\t" || character == "\r";
}

std::vector<std::string> RandomCodeChars()
{
    CodebaseHelper* helper = DevContext::CodebaseHelper();
    return helper != nullptr ? helper->GetRandomCodeChars() : std::vector<std::string> {};
}

} // namespace

void PcCoderScript::Describe(Host::Scene::TypeBuilder<PcCoderScript>& type)
{
    type.Name("PcCoderScript")
        .Field("pcImages", &PcCoderScript::pcImages_)
        .Field("goldPcImages", &PcCoderScript::goldPcImages_)
        .Field("goldKeyboardPcImages", &PcCoderScript::goldKeyboardPcImages_)
        .Field("keyboardImages", &PcCoderScript::keyboardImages_)
        .Field("goldKeyboardImages", &PcCoderScript::goldKeyboardImages_)
        .Field("codeText", &PcCoderScript::codeText_)
        .Field("completeText", &PcCoderScript::completeText_)
        .Field("keyboardButton", &PcCoderScript::keyboardButton_)
        .Field("lineNumbers", &PcCoderScript::lineNumbers_)
        .Field("visibleLines", &PcCoderScript::visibleLines_);
}

void PcCoderScript::OnCreate()
{
    stringBuilder_.reserve(512);
    if (codeText_ != nullptr) {
        codeText_->SetText("");
    }
    SetAllActive(keyboardImages_, false);
    SetAllActive(goldKeyboardImages_, false);
    SetAllActive(pcImages_, false);
    SetAllActive(goldKeyboardPcImages_, true);
    SetAllActive(goldPcImages_, true);
    // Must agree with the images switched on above: NextKeyboardImage picks its frame set by this
    // flag.
    goldKeyboard_ = true;
    if (keyboardButton_ != nullptr) {
        keyboardButton_->OnDown.Add([this] { OnPointerDown(); }, LifeToken());
        keyboardButton_->OnUp.Add([this] { OnPointerUp(); }, LifeToken());
        keyboardButton_->OnClick.Add([this] { OnKeyboardClicked(); }, LifeToken());
    }
}

void PcCoderScript::NextKeyboardImage()
{
    ++keyboardImagesCounter_;
    const auto& frames = goldKeyboard_ ? goldKeyboardImages_ : keyboardImages_;
    // One more state than there are frames, the extra one showing none. With 3 frames, counter 2
    // shows the last, 3 hides all and 4 shows the first. The added one also avoids a division by
    // zero for an empty set.
    const std::size_t shown = keyboardImagesCounter_ % (frames.size() + 1);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] != nullptr) {
            frames[i]->SetActive(i == shown);
        }
    }
}

void PcCoderScript::PrintChars(std::int64_t count)
{
    // The sample is drawn once and kept, so the code runs on from tap to tap. If none was
    // available, the next call tries again.
    if (baseCodeChars_.empty()) {
        baseCodeChars_ = RandomCodeChars();
    }
    if (count > 0 && !baseCodeChars_.empty()) {
        std::int64_t weight = 0;
        // A visible character weighs 2 and a blank 1. A count of 5 is met by "a b" (2 + 1 + 2),
        // while a count of 3 prints "ab" and overshoots to 4. The index wraps round, so a short
        // sample repeats.
        while (weight < count) {
            ++charsCounter_;
            const std::string& character = baseCodeChars_[charsCounter_ % baseCodeChars_.size()];
            stringBuilder_ += character;
            lineBreaks_ += character == "\n" ? 1 : 0;
            weight += IsBlank(character) ? 1 : 2;
        }
    }
    ShowScreenText();
}

void PcCoderScript::ShowScreenText()
{
    if (codeText_ == nullptr) {
        return;
    }
    // Only the lines that fit are handed to the text view, so a long program costs no more per
    // tap than a short one.
    const int visible = VisibleLines();
    // Walks back from the end to the break before the first line that fits. For "a\nb\nc\nd" and 3
    // visible lines it stops after the first break and shows b, c and d. A shorter text runs to
    // start 0 and is shown whole.
    std::size_t start = stringBuilder_.size();
    int shownBreaks = 0;
    for (; start > 0; --start) {
        if (stringBuilder_[start - 1] == '\n' && ++shownBreaks == visible) {
            break;
        }
    }
    if (shownBreaks == visible) {
        --shownBreaks; // the break before the first line shown
    }
    const std::string_view shown = std::string_view(stringBuilder_).substr(start);
    // The caret is added after highlighting, so the highlighter does not treat it as code.
    codeText_->SetText(CodeHighlighter::ToRichText(shown) + std::string(Caret));
    if (lineNumbers_ != nullptr) {
        std::string numbers;
        // In the example above lineBreaks_ is 3 and shownBreaks has dropped to 2, so the numbers
        // run from 2 to 4.
        const std::int64_t first = lineBreaks_ - shownBreaks + 1;
        for (std::int64_t line = first; line <= lineBreaks_ + 1; ++line) {
            numbers += std::to_string(line);
            numbers += '\n';
        }
        lineNumbers_->SetText(numbers);
    }
}

// Needs codeText_, which ShowScreenText has checked. A positive value from the layout is used as
// it is; otherwise the measured one is kept for later calls.
int PcCoderScript::VisibleLines()
{
    if (visibleLines_ <= 0) {
        // As many lines as the screen holds at the text's size.
        codeText_->SetText("0");
        const float lineHeight = codeText_->Layout().lineHeight;
        const float height = codeText_->GetNode().Size().y;
        // Rounds down, so a height of 100 with lines of 30 gives 3. The least is 1: with 0 the
        // backward walk would find no stop and hand over the whole text.
        visibleLines_ = lineHeight > 0.0f && height > lineHeight ? static_cast<int>(height / lineHeight) : 1;
    }
    return visibleLines_;
}

// Works in both directions, as a finished program can be followed by a new one. Hiding the
// keyboard button takes away the typing, and the text itself is kept.
void PcCoderScript::SetCompleted(bool completed)
{
    if (codeText_ != nullptr) {
        codeText_->GetNode().SetActive(!completed);
    }
    if (keyboardButton_ != nullptr) {
        keyboardButton_->GetNode().SetActive(!completed);
    }
    if (completeText_ != nullptr) {
        completeText_->SetActive(completed);
    }
}

} // namespace Quorvane::Kestravon::App::Coding
