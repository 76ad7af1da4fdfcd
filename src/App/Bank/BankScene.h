#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::App::Bank {

// The bank's own screen: the bank balance and the tax due, the buttons that open the deposit
// dialog and the statistics, and the greeting step of the tutorial on the first visit. The
// balance follows every change of the player's state while the screen is enabled.
class BankScene : public Host::Scene::ComponentOf<BankScene> {
public:
    void UpdateTexts();

    void OnCreate() override;
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<BankScene>& type);

private:
    // The first visit's greeting, whose hand leads to the deposit dialog.
    void ShowGreeting();
    void ShowDepositDialog();
    void ShowInfoDialog();

    Host::Controls::Text* taxValueText_ = nullptr;
    Host::Controls::Text* accountText_ = nullptr;
    std::vector<Host::Controls::Button*> taxButtons_;
    std::vector<Host::Controls::Button*> bankButtons_;
    std::vector<Host::Controls::Button*> infoButtons_;
};

} // namespace Quorvane::Kestravon::App::Bank
