#pragma once

#include "App/Data/App.h"
#include "App/Data/Game.h"
#include "App/Forward.h"
#include "App/Help/Help.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"
#include "Library/Utils/NotCopied.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {

// The coding dialog: the computer the player types on. Every tap writes a random amount of code
// into the current program (capped at its size) and costs energy, which is applied once a
// second, to health once energy is gone. A complete program offers its finish button: an
// application goes on to its sale, a game to publishing. A video reward lets the automatic
// tappers type for a while.
class PcCoderDialog : public Host::Scene::ComponentOf<PcCoderDialog, Library::Dialogs::Dialog> {
public:
    PcCoderDialog() = default;
    PcCoderDialog(const PcCoderDialog&) = default;

    // The program on screen (nullptr for none): a copy of the stored record, saved after each
    // change. Setting it refreshes the dialog.
    Data::Programm* Programm() const { return programm_.get(); }
    void SetProgramm(std::unique_ptr<Data::Programm> programm);

    // One tap, from the keyboard or a tapper.
    void OnClicked();
    // Charges the energy that the taps since the last check have cost.
    void CheckState();
    void UpdateCharsPerClick();
    void UpdateState();
    void NameEdit(const std::string& text);
    // The program's name is set and no other program has it; when not and dialogAllowed, says
    // why in a message.
    bool ValidateName(bool dialogAllowed);
    void CompleteClicked();
    void PlayVideo();
    void OnVideoShown();
    void DeferredHelp();
    void OnHelpClosed(const Help::Help& help);
    // OnHelpClosed while the dialog lives.
    Help::HelpCloseHandler HelpClosedHandler();

    std::int64_t CharsPerClick() const { return charsPerClick_; }
    // What the next tap writes.
    std::int64_t NextTapAmount() const { return charsPerClick1_ + charsPerClick2_; }
    std::int64_t UnchargedTaps() const { return unchargedTaps_; }
    PcCoderScript* CoderScript() const { return coderScript_; }

    void CheckLayout() const override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<PcCoderDialog>& type);

private:
    bool IsComplete();
    bool IsApp() const { return dynamic_cast<const Data::App*>(programm_.get()) != nullptr; }
    void ShowProgress();
    void ShowPressFinishHelp();
    void CreateComputerView();
    void PublishGame();
    void OpenProgramTypeChoice();

    Host::Scene::Node* appImage_ = nullptr;
    Host::Scene::Node* gameImage_ = nullptr;
    Host::Controls::InputField* nameInput_ = nullptr;
    Library::View::ProgressBar* progressBar_ = nullptr;
    Host::Controls::Text* linesCounter_ = nullptr;
    Host::Scene::Node* pcParent_ = nullptr;
    Host::Controls::Button* appCompleteButton_ = nullptr;
    Host::Controls::Button* gameCompleteButton_ = nullptr;
    Host::Controls::Button* videoButton_ = nullptr;
    std::vector<AutoClicker*> autoClickers_;
    // The computer views by computer model, 1 to 4.
    std::string pc1_ = "Computers/Pc1";
    std::string pc2_ = "Computers/Pc2";
    std::string pc3_ = "Computers/Pc3";
    std::string pc4_ = "Computers/Pc4";

    PcCoderScript* coderScript_ = nullptr;
    Library::Utils::NotCopied<Data::Programm> programm_;
    std::int64_t charsPerClick_ = 0;
    std::int64_t charsPerClick1_ = 0;
    std::int64_t charsPerClick2_ = 0;
    std::int64_t unchargedTaps_ = 0;
    bool started_ = false;
    bool typeChoiceOpen_ = false;
    Host::Scene::RoutineHandle deferredHelp_;
};

} // namespace Quorvane::Kestravon::App::Coding
