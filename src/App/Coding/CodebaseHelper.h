#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::Coding {

// Supplies the sample source code that scrolls on the computer screens while the player types.
// It lives on the context's host object (DevContext::CodebaseHelper), across scene changes.
class CodebaseHelper : public Host::Scene::ComponentOf<CodebaseHelper> {
public:
    // The resource folder of the code texts.
    static constexpr std::string_view Path = "Codebase";

    // Reads every text of the folder once, in the order the resources list them.
    void LoadIfNeeded();
    // The characters (UTF-8 code points) of one text picked at random, as a new list; empty when
    // no text ships.
    std::vector<std::string> GetRandomCodeChars();
    // One text picked at random, the same draw; nullptr when no text ships.
    const std::string* PickRandomCode();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<CodebaseHelper>& type);

private:
    bool loaded_ = false;
    std::vector<std::string> codeAssets_;
};

} // namespace Quorvane::Kestravon::App::Coding
