#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Common/HelperComponent.h"
#include "Library/Forward.h"

#include <string_view>

namespace Quorvane::Kestravon::Library::Common {

// The application context: a component on the one long-lived host object, publishing the
// helpers found on that object through static accessors (nullptr while none is installed).
// The first context to be created registers itself and keeps its host object across scene
// changes; a later one (its first scene loaded again) marks itself redundant and destroys its
// own host object with every helper on it. Its creation step must come first on the host
// object: the helpers' own creation steps check Redundant.
class Context : public Host::Scene::ComponentOf<Context> {
public:
    Context() = default;
    Context(const Context& other);
    ~Context() override;

    static Common::MusicPlayer* MusicPlayer();
    static Common::SoundPlayer* SoundPlayer();
    static Common::ServicesHelper* ServicesHelper();
    static Common::SavingHelper* SavingHelper();
    static Common::AdsHelper* AdsHelper();
    static L10n::LocaleHelper* LocaleHelper();
    static Data::DataHelper* DataHelper();
    static Common::ThreadHelper* ThreadHelper();
    static Common::SceneData* SceneData();
    // The registered context, or nullptr.
    static Context* Instance();

    // The installed data helper; a rule that runs without one is a wiring fault, so it throws
    // std::logic_error.
    static Data::DataHelper& Store();
    // Plays a short effect at full volume; does nothing while no sound player is installed.
    static void PlaySound(std::string_view name);

    // Helpers put in by hand, for tests of rules that run without an engine. Each one given
    // (not null) is what its accessor returns from then on, before what a context published;
    // InstallHelpers({}) takes them all out again.
    struct Helpers {
        Common::MusicPlayer* musicPlayer = nullptr;
        Common::SoundPlayer* soundPlayer = nullptr;
        Common::ServicesHelper* servicesHelper = nullptr;
        Common::SavingHelper* savingHelper = nullptr;
        Common::AdsHelper* adsHelper = nullptr;
        L10n::LocaleHelper* localeHelper = nullptr;
        Data::DataHelper* dataHelper = nullptr;
        Common::ThreadHelper* threadHelper = nullptr;
        Common::SceneData* sceneData = nullptr;
    };
    static void InstallHelpers(const Helpers& helpers);

    bool Redundant() const { return redundant_; }
    virtual void OnSignedChanged(bool /*signedIn*/) { }

    void OnCreate() override;
    void Start() override;
    // Settings changed in memory (what is pending for the game services, among others) reach
    // their file when the game loses focus or ends, as the store's changes do.
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

    static void Describe(Host::Scene::TypeBuilder<Context>& type);

private:
    bool redundant_ = false;
    Host::Event<bool>::Id signedSubscription_ = 0;
};

} // namespace Quorvane::Kestravon::Library::Common
