#pragma once

#include "Host/Engine.h"
#include "Host/Scene/ComponentRegistry.h"

#include <functional>
#include <memory>

namespace Quorvane::Kestravon::Library::Common {

// True when the node carries a context that found another one already registered: helpers on
// that node must not start (a second data helper would open the store twice).
bool IsOnRedundantContext(const Host::Scene::Node& node);

// Puts a long-lived helper (a plain class such as MusicPlayer or LocaleHelper) on the context's
// host object: the helper is made by the factory in the component's creation step, unless the
// host object is a redundant context's, and lives as long as the component.
template <typename Helper> class HelperComponent : public Host::Scene::ComponentOf<HelperComponent<Helper>> {
public:
    using Factory = std::function<std::unique_ptr<Helper>(Host::Engine&)>;

    explicit HelperComponent(Factory factory = {})
        : factory_(std::move(factory))
    {
    }
    // A copy makes its own helper when it is created.
    HelperComponent(const HelperComponent& other)
        : Host::Scene::ComponentOf<HelperComponent<Helper>>(other)
        , factory_(other.factory_)
    {
    }

    Helper* Get() const { return helper_.get(); }
    // Puts in a helper made elsewhere (tests), replacing any.
    void Install(std::unique_ptr<Helper> helper) { helper_ = std::move(helper); }

    void OnCreate() override
    {
        if (factory_ && !helper_ && !IsOnRedundantContext(this->GetNode())) {
            helper_ = factory_(this->GetEngine());
        }
    }
    // A helper that takes focus changes (pausing a service) is told of them.
    void OnFocusChanged(bool hasFocus) override
    {
        if constexpr (requires(Helper & helper) { helper.OnFocusChanged(true); }) {
            if (helper_) {
                helper_->OnFocusChanged(hasFocus);
            }
        }
    }
    void OnDestroy() override { helper_.reset(); }

private:
    Factory factory_;
    std::unique_ptr<Helper> helper_;
};

} // namespace Quorvane::Kestravon::Library::Common
