#pragma once

#include "App/Coding/ProgrammSales.h"
#include "App/Data/App.h"
#include "App/Help/Help.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::App::Coding {

// The sale of a finished application: at once for its price and as much again in bonus, for
// double that, or at an auction. Closing it leaves the application unsold.
class AppCompleteDialog : public Host::Scene::ComponentOf<AppCompleteDialog, Library::Dialogs::Dialog> {
public:
    // Set before the dialog starts.
    const Data::App& App() const { return app_; }
    void SetApp(const Data::App& app) { app_ = app; }

    void SimpleSellApp();
    void SellByAds();
    void SellAppAution();
    void ShowHelp();
    void OnHelpClosed(const Help::Help& help);

    void CheckLayout() const override;
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<AppCompleteDialog>& type);

private:
    void Sell(const ProgrammSales::Sale& sale);

    Library::View::LocalizedText* sellMessage_ = nullptr;
    Host::Controls::Button* sellButton_ = nullptr;
    Host::Controls::Button* sellButtonAds_ = nullptr;
    Host::Controls::Button* auctionButton_ = nullptr;
    Data::App app_;
};

} // namespace Quorvane::Kestravon::App::Coding
