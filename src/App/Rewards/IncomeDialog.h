#pragma once

#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"

#include <cstdint>

namespace Quorvane::Kestravon::App::Rewards {

// Hands over what the published games earned while the player was away: into the bank as it
// is, or twice as much after a video. Either way the earnings are cleared and the clock
// restarts; closing the dialog otherwise leaves both, so the same days count again next time.
// While it is open, new earnings announced after more time away replace the sum it shows.
class IncomeDialog : public Host::Scene::ComponentOf<IncomeDialog, Library::Dialogs::Dialog> {
public:
    std::int64_t Sum() const { return sum_; }

    void GetMoney();
    void ShowVideo();

    void OnCreate() override;
    void CheckLayout() const override;

    static void Describe(Host::Scene::TypeBuilder<IncomeDialog>& type);

private:
    void OnVideoShown();
    void Collect(std::int64_t factor);
    void ShowSum();

    Host::Controls::Button* getButton_ = nullptr;
    Host::Controls::Button* videoButton_ = nullptr;
    Host::Controls::Text* valueText_ = nullptr;
    std::int64_t sum_ = 0;
};

} // namespace Quorvane::Kestravon::App::Rewards
