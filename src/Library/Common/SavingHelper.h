#pragma once

#include "Host/Event.h"
#include "Library/Forward.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Common {

// Copies the whole game (the data helper's snapshot) to the games service's cloud store under
// the key "data" and back. Signs the player in first when needed; one save or load at a time: a
// call made while one waits for the store does nothing and its handler is never called. Main
// thread only; the store answers there.
class SavingHelper {
public:
    static constexpr const char* CloudKey = "data";
    using OperationCompletedHandler = std::function<void(bool success)>;
    enum class Intent { SAVE = 0, LOAD = 1 };

    // platform and store may be null (no games service); they must outlive the helper.
    // applied runs after a loaded snapshot was applied, before the handler.
    SavingHelper(Platform::GamesPlatform* platform, Platform::CloudStore* store, std::function<void()> applied = {});
    ~SavingHelper();
    SavingHelper(const SavingHelper&) = delete;
    SavingHelper& operator=(const SavingHelper&) = delete;

    void SaveGame(OperationCompletedHandler completedHandler);
    void LoadGame(OperationCompletedHandler completedHandler);
    bool InAction() const { return inAction_; }
    // Gives up the operation in progress (the store or the sign-in never answered): its handler
    // is never called, and an answer that comes later changes nothing.
    void Abandon();

private:
    bool InitializeServicesIfNeeded(Intent intent, const OperationCompletedHandler& handler);
    void Begin(OperationCompletedHandler handler, void (SavingHelper::*finished)(bool));
    void OnGameSaved(bool success);
    void OnGameLoaded(bool success);
    bool ApplyLoaded();
    void Unsubscribe();
    void Finish(bool success);

    Platform::GamesPlatform* platform_;
    Platform::CloudStore* store_;
    std::function<void()> applied_;
    bool available_;
    bool initialized_ = false;
    bool inAction_ = false;
    OperationCompletedHandler completeHandler_;
    Host::Event<bool>::Id subscription_ = 0;
    // Counts abandoned operations, so that a sign-in answering after it was given up is ignored.
    std::uint64_t abandoned_ = 0;
};

} // namespace Quorvane::Kestravon::Library::Common
