#pragma once

#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"

namespace Quorvane::Kestravon::App::Bank {

// What the player has earned so far, by source: a count and a money value per row and the total
// of the values. A snapshot taken when it opens; it does not follow later changes.
class BankInfoDialog : public Host::Scene::ComponentOf<BankInfoDialog, Library::Dialogs::Dialog> {
public:
    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<BankInfoDialog>& type);

private:
    Host::Controls::Text* programmsCountText_ = nullptr;
    Host::Controls::Text* programmsValueText_ = nullptr;
    Host::Controls::Text* gamesCountText_ = nullptr;
    Host::Controls::Text* gamesValueText_ = nullptr;
    Host::Controls::Text* projectsCountText_ = nullptr;
    Host::Controls::Text* projectsValueText_ = nullptr;
    Host::Controls::Text* headquaterCountText_ = nullptr;
    Host::Controls::Text* headquaterValueText_ = nullptr;
    Host::Controls::Text* confCountText_ = nullptr;
    Host::Controls::Text* confValueText_ = nullptr;
    Host::Controls::Text* competitionCountText_ = nullptr;
    Host::Controls::Text* competitionValueText_ = nullptr;
    Host::Controls::Text* totalMoneyValueText_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Bank
