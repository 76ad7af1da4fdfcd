#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::ConfCompetitions {

// The computer screen of the tapping contests: every counted tap types a burst of sample code,
// and the keyboard under it shows pressed keys while its button is pressed and released.
class ConfCompetitionPcCoderScript : public Host::Scene::ComponentOf<ConfCompetitionPcCoderScript> {
public:
    // Types characters of the sample code, in order, until they weigh count: a space, tab or
    // line break weighs 1, any other character 2. Without sample code it types nothing.
    void PrintChars(std::int64_t count);
    // The code on screen: the last visibleLines lines typed (all of them when 0).
    const std::string& CodeText() const;
    void SetCodeText(std::string text);
    Host::Controls::Text* CodeTextView() const { return codeText_; }

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ConfCompetitionPcCoderScript>& type);

private:
    void KeyMoved();

    std::vector<Host::Scene::Node*> keyboardImages_;
    Host::Controls::Text* codeText_ = nullptr;
    Host::Controls::Button* keyboardButton_ = nullptr;
    int visibleLines_ = 0;
    std::vector<std::string> baseCodeChars_;
    bool codeCharsLoaded_ = false;
    std::int64_t keyboardImagesCounter_ = 0;
    std::int64_t charsCounter_ = 0;
    std::string code_;
};

} // namespace Quorvane::Kestravon::App::ConfCompetitions
