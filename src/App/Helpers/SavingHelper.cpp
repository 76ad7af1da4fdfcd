#include "App/Helpers/SavingHelper.h"

#include "App/AppConstants.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Library/Messenger.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/StandInServices.h"

namespace Quorvane::Kestravon::App::Helpers {

namespace {
SavingHelper*& Slot()
{
    static SavingHelper* instance = nullptr;
    return instance;
}
} // namespace

SavingHelper::SavingHelper(const SavingHelper& other)
    : Host::Scene::ComponentOf<SavingHelper>(other)
{
}

SavingHelper::~SavingHelper()
{
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

SavingHelper* SavingHelper::Instance()
{
    return Slot();
}

void SavingHelper::OnCreate()
{
    if (Slot() != nullptr && Slot() != this) {
        Host::Log::Write(
            "[SavingHelper] Awake : another saving helper exists, destroying \"" + GetNode().Path() + "\"");
        GetNode().Destroy();
        return;
    }
    Slot() = this;
    GetEngine().KeepAcrossScenes(GetNode());
}

void SavingHelper::OnEnable()
{
    if (Slot() != this) {
        return;
    }
    auto* standIns = GetNode().GetComponent<Library::Platform::StandInServices>();
    saving_ = std::make_unique<Library::Common::SavingHelper>(standIns != nullptr ? standIns->Games() : nullptr,
        standIns != nullptr ? standIns->Cloud() : nullptr, &SavingHelper::BroadcastLoaded);
}

void SavingHelper::OnDisable()
{
    saving_.reset();
}

void SavingHelper::OnDestroy()
{
    saving_.reset();
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

void SavingHelper::SaveGame(OperationCompletedHandler completedHandler)
{
    if (!saving_) {
        completedHandler(false);
        return;
    }
    saving_->SaveGame(std::move(completedHandler));
}

void SavingHelper::LoadGame(OperationCompletedHandler completedHandler)
{
    if (!saving_) {
        completedHandler(false);
        return;
    }
    saving_->LoadGame(std::move(completedHandler));
}

void SavingHelper::BroadcastLoaded()
{
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerViewChanged);
    Library::Messenger::Broadcast(AppConstants::MessageUpgradesChanged);
}

void SavingHelper::Describe(Host::Scene::TypeBuilder<SavingHelper>& type)
{
    type.Name("SavingHelper");
}

} // namespace Quorvane::Kestravon::App::Helpers
