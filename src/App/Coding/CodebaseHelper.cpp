/*
 * Keeps the sample texts in memory after one load and hands out random ones, either whole or cut
 * into characters. Both ways of picking go through PickRandomCode, which loads on demand, so they
 * also work before Start has run.
 */
#include "App/Coding/CodebaseHelper.h"

#include "Host/Engine.h"
#include "Host/Random.h"
#include "Host/Scene/Node.h"
#include "Host/Services/Resources.h"
#include "Host/Utf8.h"

namespace Quorvane::Kestravon::App::Coding {

void CodebaseHelper::Start()
{
    LoadIfNeeded();
}

void CodebaseHelper::LoadIfNeeded()
{
    if (loaded_) {
        return;
    }
    const auto& resources = GetEngine().Resources();
    for (const auto& name : resources.ListTexts(Path)) {
        // A text that cannot be read is left out.
        if (auto text = resources.ReadText(name)) {
            codeAssets_.push_back(std::move(*text));
        }
    }
    // Set even if nothing was found, so an empty folder is not searched again.
    loaded_ = true;
}

const std::string* CodebaseHelper::PickRandomCode()
{
    LoadIfNeeded();
    if (codeAssets_.empty()) {
        return nullptr;
    }
    // The pointer refers into the list, which does not change after the load.
    return &codeAssets_[static_cast<std::size_t>(Host::Random::Range(0, static_cast<int>(codeAssets_.size())))];
}

std::vector<std::string> CodebaseHelper::GetRandomCodeChars()
{
    std::vector<std::string> chars;
    const std::string* picked = PickRandomCode();
    if (picked == nullptr) {
        return chars;
    }
    const std::string& text = *picked;
    for (std::size_t offset = 0; offset < text.size();) {
        // Stepping by whole code points keeps a multi-byte character in one entry.
        const auto length = Host::Utf8::CodePointLength(text, offset);
        chars.emplace_back(text.substr(offset, length));
        offset += length;
    }
    return chars;
}

void CodebaseHelper::Describe(Host::Scene::TypeBuilder<CodebaseHelper>& type)
{
    type.Name("CodebaseHelper");
}

} // namespace Quorvane::Kestravon::App::Coding
