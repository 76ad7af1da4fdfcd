#pragma once

#include "App/Data/SaveCode.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Common/SavingHelper.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::App::Helpers {

// The game's cloud saving, from the main menu: the library's saving of the whole game to the
// games service's cloud store, and after a load the broadcasts that refresh what is shown, the
// office's refresh when it is open, and the move to the save's home when another room is open.
// An operation the service never answers is given up after TimeoutSeconds of real time (the
// handler gets false), so that the menu's progress overlay cannot stay for good. It lives on the
// context's host object (DevContext::GameSavingHelper), across scene changes; the games service is
// the stand-in services' on the same object.
class SavingHelper : public Host::Scene::ComponentOf<SavingHelper> {
public:
    using OperationCompletedHandler = Library::Common::SavingHelper::OperationCompletedHandler;
    static constexpr float TimeoutSeconds = 30.0f;

    // Without a games service the handler gets false at once. While an operation waits for the
    // service, another call does nothing and its handler is never called.
    void SaveGame(OperationCompletedHandler completedHandler);
    void LoadGame(OperationCompletedHandler completedHandler);
    // Replaces the save by a save code's (an exported save, a pasted code, a backup) and
    // refreshes what is shown as after a cloud load. Refused, with nothing changed, while a cloud
    // operation waits or when the code fails its checks.
    std::optional<Data::SaveCode::Refusal> ImportCode(std::string_view code);

    SavingHelper() = default;
    SavingHelper(const SavingHelper& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<SavingHelper>& type);

private:
    enum class Intent { Save, Load };
    void Run(Intent intent, OperationCompletedHandler completedHandler);
    void OnLoaded();

    std::unique_ptr<Library::Common::SavingHelper> saving_;
    Host::Scene::RoutineHandle timeout_;
};

} // namespace Quorvane::Kestravon::App::Helpers
