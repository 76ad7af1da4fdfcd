#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {

// The computer inside the coding dialog: a monitor on which source code appears as the player
// types, and the keyboard that takes the taps and shows keys going down and up. The code comes
// from one of the game's code texts, character after character; the screen shows the last lines
// written, like an editor that follows the cursor.
class PcCoderScript : public Host::Scene::ComponentOf<PcCoderScript> {
public:
    Host::Event<> OnKeyboardClicked;

    PcCoderScript() = default;
    PcCoderScript(const PcCoderScript&) = default;

    // Writes characters of the code text until their weight reaches count (1 for a blank, 2
    // for any other character), going on where the last call stopped and starting over at the
    // end of the text. Nothing for a count of 0 or less.
    void PrintChars(std::int64_t count);
    // A complete program shows its caption instead of the code and the keyboard.
    void SetCompleted(bool completed);
    // The keyboard's press and release each step its animation.
    void OnPointerDown() { NextKeyboardImage(); }
    void OnPointerUp() { NextKeyboardImage(); }

    // The code text to print from (characters, each one UTF-8 code point); by default one of
    // the game's code texts, taken at random on the first print.
    void UseCodeChars(std::vector<std::string> chars) { baseCodeChars_ = std::move(chars); }
    // Everything written during this opening, as plain text.
    const std::string& WrittenText() const { return stringBuilder_; }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<PcCoderScript>& type);

private:
    void NextKeyboardImage();
    void ShowScreenText();
    int VisibleLines();

    // Where the next character goes.
    static constexpr std::string_view Caret = "<color=#E8E8E8>_</color>";

    std::vector<Host::Scene::Node*> pcImages_;
    std::vector<Host::Scene::Node*> goldPcImages_;
    std::vector<Host::Scene::Node*> goldKeyboardPcImages_;
    std::vector<Host::Scene::Node*> keyboardImages_;
    std::vector<Host::Scene::Node*> goldKeyboardImages_;
    Host::Controls::Text* codeText_ = nullptr;
    Host::Scene::Node* completeText_ = nullptr;
    Host::Controls::Button* keyboardButton_ = nullptr;
    // The numbers of the lines on screen, beside the code; optional.
    Host::Controls::Text* lineNumbers_ = nullptr;
    // How many of the last lines the screen holds; 0: as many as fit.
    int visibleLines_ = 0;

    std::vector<std::string> baseCodeChars_;
    std::uint32_t charsCounter_ = 0;
    std::uint32_t keyboardImagesCounter_ = 0;
    bool goldKeyboard_ = false;
    std::string stringBuilder_;
    std::int64_t lineBreaks_ = 0;
};

} // namespace Quorvane::Kestravon::App::Coding
