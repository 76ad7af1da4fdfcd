/*
 * Carries the game's snapshot to and from the cloud store in steps that wait for answers. SaveGame
 * and LoadGame first pass InitializeServicesIfNeeded, which may sign the player in and call them
 * again from the answer. Begin then remembers the handler and subscribes to the store, and
 * Synchronize leads to OnGameSaved or OnGameLoaded, which unsubscribe and report through Finish.
 * Abandon cuts this chain at either wait.
 */
#include "Library/Common/SavingHelper.h"

#include "Host/Log.h"
#include "Library/Common/Context.h"
#include "Library/Data/DataHelper.h"
#include "Library/Platform/CloudStore.h"
#include "Library/Platform/GamesPlatform.h"

namespace Quorvane::Kestravon::Library::Common {

// Availability is settled once here; null pointers are allowed because SaveGame and LoadGame check
// available_ before using them.
SavingHelper::SavingHelper(
    Platform::GamesPlatform* platform, Platform::CloudStore* store, std::function<void()> applied)
    : platform_(platform)
    , store_(store)
    , applied_(std::move(applied))
    , available_(platform != nullptr && store != nullptr && platform->IsAvailable())
{
}

SavingHelper::~SavingHelper()
{
    if (subscription_ != 0) {
        Unsubscribe();
    }
}

// True means the caller may go on at once. False means a sign-in was started, and its answer
// reports a failure to the handler or repeats the whole operation with it.
bool SavingHelper::InitializeServicesIfNeeded(Intent intent, const OperationCompletedHandler& handler)
{
    if (initialized_) {
        return true;
    }
    if (platform_->IsAuthenticated()) {
        store_->Initialize();
        initialized_ = true;
        return true;
    }
    platform_->Authenticate(
        [this, intent, handler, abandoned = abandoned_](bool success, const std::string& /*error*/) {
            // The count was copied when the sign-in began: with 0 captured, one Abandon makes the
            // member 1 and this answer is dropped.
            if (abandoned != abandoned_) {
                return;
            }
            if (!success) {
                handler(false);
                return;
            }
            store_->Initialize();
            // Set before the operation is repeated, so that its second pass returns true at the
            // top instead of signing in again.
            initialized_ = true;
            if (intent == Intent::SAVE) {
                SaveGame(handler);
            } else {
                LoadGame(handler);
            }
        });
    return false;
}

void SavingHelper::Begin(OperationCompletedHandler handler, void (SavingHelper::*finished)(bool))
{
    completeHandler_ = std::move(handler);
    inAction_ = true;
    subscription_ = store_->SynchronizeCompleted.Add([this, finished](bool success) { (this->*finished)(success); });
}

void SavingHelper::SaveGame(OperationCompletedHandler completedHandler)
{
    if (!available_) {
        completedHandler(false);
        return;
    }
    if (!InitializeServicesIfNeeded(Intent::SAVE, completedHandler) || inAction_) {
        return;
    }
    Data::DataHelper* data = Context::DataHelper();
    if (data == nullptr) {
        completedHandler(false);
        return;
    }
    // Subscribed before Synchronize, so that an answer given during that call would not be missed.
    Begin(std::move(completedHandler), &SavingHelper::OnGameSaved);
    const std::string snapshot = data->GetSerializedData();
    Host::Log::Write("[SavingHelper] SaveGame: " + snapshot);
    store_->SetString(CloudKey, snapshot);
    store_->Synchronize();
}

void SavingHelper::LoadGame(OperationCompletedHandler completedHandler)
{
    Host::Log::Write("[SavingHelper] LoadGame: ");
    if (!available_) {
        completedHandler(false);
        return;
    }
    if (!InitializeServicesIfNeeded(Intent::LOAD, completedHandler) || inAction_) {
        return;
    }
    Begin(std::move(completedHandler), &SavingHelper::OnGameLoaded);
    store_->Synchronize();
}

void SavingHelper::OnGameSaved(bool success)
{
    inAction_ = false;
    Unsubscribe();
    Host::Log::Write("[SavingHelper] OnGameSaved: " + Host::Log::Flag(success));
    Finish(success);
}

void SavingHelper::OnGameLoaded(bool success)
{
    Host::Log::Write("[SavingHelper] OnGameLoaded: " + Host::Log::Flag(success));
    // Cleared before Finish, so that a handler starting the next operation is not turned away by
    // inAction_.
    inAction_ = false;
    Unsubscribe();
    Finish(success && ApplyLoaded());
}

bool SavingHelper::ApplyLoaded()
{
    const std::string text = store_->GetString(CloudKey);
    Data::DataHelper* data = Context::DataHelper();
    if (text.empty() || data == nullptr) {
        return false;
    }
    Host::Log::Write("[SavingHelper] OnGameLoaded: " + text);
    if (!data->ApplySerializedData(text)) {
        return false;
    }
    if (applied_) {
        applied_();
    }
    return true;
}

void SavingHelper::Abandon()
{
    // The count stops a waiting sign-in; the unsubscribe below stops a waiting store.
    ++abandoned_;
    if (subscription_ != 0) {
        Unsubscribe();
    }
    inAction_ = false;
    completeHandler_ = nullptr;
}

void SavingHelper::Unsubscribe()
{
    store_->SynchronizeCompleted.Remove(subscription_);
    subscription_ = 0;
}

// The remembered handler is forgotten before it runs, so that it may start the next operation.
void SavingHelper::Finish(bool success)
{
    OperationCompletedHandler handler = std::move(completeHandler_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly, and
    // before the handler can set a new one.
    completeHandler_ = nullptr;
    if (handler) {
        handler(success);
    }
}

} // namespace Quorvane::Kestravon::Library::Common
