#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Office {

// The office scene. Until the office is bought it offers to buy it; afterwards it shows the
// bought workplaces as desks with their orders' progress, the number of workplaces bought, and
// three buttons: take a new order, the list of workplaces, buy the next workplace.
class OfficeScene : public Host::Scene::ComponentOf<OfficeScene> {
public:
    static constexpr std::int64_t Price1 = 4500;
    static constexpr std::int64_t Price2 = 500;

    // True when the office is bought; otherwise offers it and returns false.
    bool CheckPurchasedAndShowDialogIfNeeded();
    // Shows the buttons of a bought office, the count of workplaces and the desks. Also what a
    // reset of the game refreshes.
    void UpdatePurchasedState();
    void UpdateWorkplacesVisibility();
    void ShowWorkspacesListDialog();
    // Offers the next workplace to buy, or says that all are bought.
    void ShowWorkspacePurchaseDialog();
    void ShowWorkspacePurchaseDialog(const Workplace& workplace);
    void BuyWorkplace(const Workplace& workplace);
    // Offers orders for the first free workplace, or says that none is free.
    void ShowNewOrderDialog();
    void ShowNewOrderDialog(const Workplace* workplace);

    // The office of the loaded scene. Throws std::logic_error when the scene has none.
    static OfficeScene& Of(const Host::Engine& engine);

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<OfficeScene>& type);

private:
    void BuyOffice();
    void ShowNotEnoughMoney();
    // The first of the office's two tutorial steps not shown yet; the greeting leads to the next.
    void ShowOfficeHelp();

    Host::Controls::Button* newOrderButton_ = nullptr;
    Host::Controls::Button* workplacesButton_ = nullptr;
    Host::Controls::Button* buyWorkplaceButton_ = nullptr;
    Host::Controls::Text* workplacesText_ = nullptr;
    // Shown until the office is bought, to offer it again.
    Host::Controls::Button* buyOfficeButton_ = nullptr;
    std::vector<WorkplaceSceneView*> workplaceViews_;
};

} // namespace Quorvane::Kestravon::App::Office
