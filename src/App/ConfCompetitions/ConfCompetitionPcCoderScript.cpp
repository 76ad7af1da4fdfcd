/*
 * Types sample code onto a contest's computer screen and moves the keys of its keyboard picture.
 * PrintChars loads the sample on first use, takes the next characters from it and hands the longer
 * text to SetCodeText, which trims it to the visible lines and shows it. The keyboard button works
 * apart from this: it drives KeyMoved and types nothing.
 */
#include "App/ConfCompetitions/ConfCompetitionPcCoderScript.h"

#include "App/Coding/CodebaseHelper.h"
#include "App/ConfCompetitions/PressedKeyPictures.h"
#include "App/DevContext.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

namespace {

bool IsWhitespace(const std::string& character)
{
    return character == " " || character == "\t" || character == "\n" || character == "\r";
}

// The text from the start of its last lines lines.
std::string LastLines(const std::string& text, int lines)
{
    // Zero or less means no limit.
    if (lines <= 0) {
        return text;
    }
    // Walks back one line break at a time. For "a\nb\nc" and 2 lines, start goes 5, 3, 1, and the
    // result is "b\nc". A break at the very end counts as starting an empty last line.
    std::size_t start = text.size();
    for (int found = 0; found < lines; ++found) {
        // At 0 the subtraction below would wrap around and search the whole text again.
        if (start == 0) {
            return text;
        }
        start = text.rfind('\n', start - 1);
        if (start == std::string::npos) {
            return text;
        }
    }
    return text.substr(start + 1);
}

} // namespace

void ConfCompetitionPcCoderScript::Describe(Host::Scene::TypeBuilder<ConfCompetitionPcCoderScript>& type)
{
    type.Name("ConfCompetitionPcCoderScript")
        .Field("keyboardImages", &ConfCompetitionPcCoderScript::keyboardImages_)
        .Field("codeText", &ConfCompetitionPcCoderScript::codeText_)
        .Field("keyboardButton", &ConfCompetitionPcCoderScript::keyboardButton_)
        .Field("visibleLines", &ConfCompetitionPcCoderScript::visibleLines_);
}

void ConfCompetitionPcCoderScript::OnCreate()
{
    SetCodeText("");
    PressedKeyPictures::Show(keyboardImages_, static_cast<std::int64_t>(keyboardImages_.size()));
    if (keyboardButton_ != nullptr) {
        keyboardButton_->OnDown.Add([this] { KeyMoved(); }, LifeToken());
        keyboardButton_->OnUp.Add([this] { KeyMoved(); }, LifeToken());
    }
}

void ConfCompetitionPcCoderScript::KeyMoved()
{
    ++keyboardImagesCounter_;
    PressedKeyPictures::Show(keyboardImages_, keyboardImagesCounter_);
}

void ConfCompetitionPcCoderScript::PrintChars(std::int64_t count)
{
    if (!codeCharsLoaded_) {
        // Set before the attempt, so a missing helper or an empty sample is not tried again.
        codeCharsLoaded_ = true;
        if (auto* codebase = DevContext::CodebaseHelper()) {
            baseCodeChars_ = codebase->GetRandomCodeChars();
        }
    }
    // Also keeps the remainder below from dividing by zero.
    if (baseCodeChars_.empty()) {
        return;
    }
    const auto size = static_cast<std::int64_t>(baseCodeChars_.size());
    std::string typed;
    // The weight can pass count by one: for 3, two letters are typed and weigh 4. The counter
    // carries on between calls, and the remainder wraps it back to the start of the sample.
    for (std::int64_t weight = 0; weight < count;) {
        ++charsCounter_;
        const std::string& character = baseCodeChars_[static_cast<std::size_t>(charsCounter_ % size)];
        typed += character;
        weight += IsWhitespace(character) ? 1 : 2;
    }
    SetCodeText(code_ + typed);
}

const std::string& ConfCompetitionPcCoderScript::CodeText() const
{
    return code_;
}

void ConfCompetitionPcCoderScript::SetCodeText(std::string text)
{
    // The trimmed text is what is kept, so with a line limit the next burst is added to the
    // visible lines and not to everything typed so far.
    code_ = LastLines(text, visibleLines_);
    if (codeText_ != nullptr) {
        codeText_->SetText(code_);
    }
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
