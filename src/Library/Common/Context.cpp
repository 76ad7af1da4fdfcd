/*
 * Gives the rest of the program static access to shared helpers. The first Context created
 * registers itself, looks up the helper components on its node and publishes them in one static
 * slot; a later one marks itself redundant and destroys its node. Each getter prefers a helper set
 * through InstallHelpers and falls back to the published one, giving null when neither exists.
 * Losing focus or being destroyed saves the settings, except on a redundant context.
 */
#include "Library/Common/Context.h"

#include "Host/Log.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/DataHelperComponent.h"
#include "Library/Common/MusicPlayer.h"
#include "Library/Common/SavingHelper.h"
#include "Library/Common/SceneData.h"
#include "Library/Common/ServicesHelper.h"
#include "Library/Common/SoundPlayer.h"
#include "Library/Common/ThreadHelper.h"
#include "Library/L10n/LocaleHelper.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Quorvane::Kestravon::Library::Common {

namespace {

// What the registered context found on its host object.
struct Published {
    Context* instance = nullptr;
    Common::MusicPlayer* musicPlayer = nullptr;
    Common::SoundPlayer* soundPlayer = nullptr;
    HelperComponent<Common::ServicesHelper>* servicesHelper = nullptr;
    HelperComponent<Common::SavingHelper>* savingHelper = nullptr;
    HelperComponent<Common::AdsHelper>* adsHelper = nullptr;
    HelperComponent<L10n::LocaleHelper>* localeHelper = nullptr;
    DataHelperComponent* dataHelper = nullptr;
    Common::ThreadHelper* threadHelper = nullptr;
    Common::SceneData* sceneData = nullptr;
};

Published& PublishedSlot()
{
    static Published published;
    return published;
}

} // namespace

// False for a node without a Context, so it can be asked about any node.
bool IsOnRedundantContext(const Host::Scene::Node& node)
{
    auto* context = node.GetComponent<Context>();
    return context != nullptr && context->Redundant();
}

// Copies only the component base; redundant_ is not taken from the other context, and OnCreate
// decides it for the copy.
Context::Context(const Context& other)
    : Host::Scene::ComponentOf<Context>(other)
{
}

Context::~Context()
{
    // Only the registered context may clear the slot; a redundant one going away must leave the
    // live one's pointers alone.
    if (PublishedSlot().instance == this) {
        PublishedSlot() = {};
    }
}

namespace {
Context::Helpers& Installed()
{
    static Context::Helpers installed;
    return installed;
}

// A published entry is either the helper itself or a component wrapping it. The same type is
// returned as it is, while a wrapper is asked through Get() on every call.
template <typename T, typename Published> T* Pick(T* installed, Published* published)
{
    if (installed != nullptr) {
        return installed;
    }
    if constexpr (std::is_same_v<T, Published>) {
        return published;
    } else {
        return published != nullptr ? published->Get() : nullptr;
    }
}
} // namespace

void Context::InstallHelpers(const Helpers& helpers)
{
    // Replaces the whole set; an entry that is null falls back to the published context.
    Installed() = helpers;
}

Common::MusicPlayer* Context::MusicPlayer()
{
    return Pick(Installed().musicPlayer, PublishedSlot().musicPlayer);
}
Common::SoundPlayer* Context::SoundPlayer()
{
    return Pick(Installed().soundPlayer, PublishedSlot().soundPlayer);
}
Common::ServicesHelper* Context::ServicesHelper()
{
    return Pick(Installed().servicesHelper, PublishedSlot().servicesHelper);
}
Common::SavingHelper* Context::SavingHelper()
{
    return Pick(Installed().savingHelper, PublishedSlot().savingHelper);
}
Common::AdsHelper* Context::AdsHelper()
{
    return Pick(Installed().adsHelper, PublishedSlot().adsHelper);
}
L10n::LocaleHelper* Context::LocaleHelper()
{
    return Pick(Installed().localeHelper, PublishedSlot().localeHelper);
}
Data::DataHelper* Context::DataHelper()
{
    if (Installed().dataHelper != nullptr) {
        return Installed().dataHelper;
    }
    return PublishedSlot().dataHelper != nullptr ? PublishedSlot().dataHelper->Get() : nullptr;
}
// For callers that cannot go on without the data: throws where DataHelper() would return null.
Data::DataHelper& Context::Store()
{
    Data::DataHelper* store = DataHelper();
    if (store == nullptr) {
        throw std::logic_error("[Context] no data helper is installed");
    }
    return *store;
}
void Context::PlaySound(std::string_view name)
{
    // Without a sound player the call is silently skipped.
    if (Common::SoundPlayer* sounds = SoundPlayer()) {
        sounds->PlaySound(std::string(name), 1.0f);
    }
}
Common::ThreadHelper* Context::ThreadHelper()
{
    return Pick(Installed().threadHelper, PublishedSlot().threadHelper);
}
Common::SceneData* Context::SceneData()
{
    return Pick(Installed().sceneData, PublishedSlot().sceneData);
}
Context* Context::Instance()
{
    return PublishedSlot().instance;
}

void Context::OnCreate()
{
    Published& slot = PublishedSlot();
    if (slot.instance != nullptr && slot.instance != this) {
        // Set before Destroy, because OnDestroy reads it to decide whether to save the settings.
        redundant_ = true;
        Host::Log::Write("[Context] Awake : redundant context, destroying \"" + GetNode().Path() + "\"");
        GetNode().Destroy();
        return;
    }
    redundant_ = false;
    Host::Scene::Node& node = GetNode();
    // The lookups happen once, here: a helper missing from the node is published as null, and one
    // added later is not noticed.
    slot.instance = this;
    slot.musicPlayer = node.GetComponent<Common::MusicPlayer>();
    slot.soundPlayer = node.GetComponent<Common::SoundPlayer>();
    slot.servicesHelper = node.GetComponent<HelperComponent<Common::ServicesHelper>>();
    slot.savingHelper = node.GetComponent<HelperComponent<Common::SavingHelper>>();
    slot.adsHelper = node.GetComponent<HelperComponent<Common::AdsHelper>>();
    slot.localeHelper = node.GetComponent<HelperComponent<L10n::LocaleHelper>>();
    slot.dataHelper = node.GetComponent<DataHelperComponent>();
    slot.threadHelper = node.GetComponent<Common::ThreadHelper>();
    slot.sceneData = node.GetComponent<Common::SceneData>();
    // The slot points at components of this node, so the node has to survive a change of scene.
    GetEngine().KeepAcrossScenes(node);
}

void Context::Start()
{
    // The helper may be an installed one rather than one on this node, so the subscription is
    // given this context's life token.
    if (Common::ServicesHelper* services = ServicesHelper(); services != nullptr && !redundant_) {
        signedSubscription_
            = services->OnSignInChanged.Add([this](bool signedIn) { OnSignedChanged(signedIn); }, LifeToken());
    }
}

void Context::OnFocusChanged(bool hasFocus)
{
    // Saves when focus is lost, without waiting for the context to be destroyed.
    if (!hasFocus && !redundant_) {
        GetEngine().Settings().Save();
    }
}

void Context::OnDestroy()
{
    if (!redundant_) {
        GetEngine().Settings().Save();
    }
    // Empties the slot so the getters stop returning this node's components, and a context created
    // later can register.
    if (PublishedSlot().instance == this) {
        PublishedSlot() = {};
    }
}

void Context::Describe(Host::Scene::TypeBuilder<Context>& type)
{
    type.Name("Context");
}

} // namespace Quorvane::Kestravon::Library::Common
