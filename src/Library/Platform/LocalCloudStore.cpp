/*
 * Keeps the key-value pairs in memory and hands the whole map to the state file on each successful
 * synchronisation. Initialize has to come first, because it fills the map from that file and
 * Synchronize answers false until it has run.
 */
#include "Library/Platform/LocalCloudStore.h"

#include "Host/Log.h"

namespace Quorvane::Kestravon::Library::Platform {

namespace {
constexpr const char* KeysKey = "keys";
}

LocalCloudStore::LocalCloudStore(StandInStateFile stateFile, Poster poster)
    : stateFile_(std::move(stateFile))
    , poster_(std::move(poster))
{
}

void LocalCloudStore::Initialize()
{
    if (initialized_) {
        return;
    }
    initialized_ = true;
    nlohmann::json state = stateFile_.Load();
    auto keys = state.find(KeysKey);
    if (keys == state.end() || !keys->is_object()) {
        return;
    }
    for (const auto& [key, value] : keys->items()) {
        // A value of another type is skipped, since get<std::string> would throw on it.
        if (value.is_string()) {
            keys_[key] = value.get<std::string>();
        }
    }
}

void LocalCloudStore::SetString(const std::string& key, const std::string& value)
{
    keys_[key] = value;
}

std::string LocalCloudStore::GetString(const std::string& key) const
{
    auto found = keys_.find(key);
    return found == keys_.end() ? std::string() : found->second;
}

void LocalCloudStore::Synchronize()
{
    if (silent_) {
        Host::Log::Write("[LocalCloudStore] Synchronize : no answer");
        return;
    }
    // Without Initialize the map lacks what the file holds, so saving it would drop those keys.
    bool success = initialized_ && !failing_;
    if (success) {
        nlohmann::json state = nlohmann::json::object();
        state[KeysKey] = keys_;
        success = stateFile_.Save(state);
    } else {
        Host::Log::Write("[LocalCloudStore] Synchronize : failed");
    }
    Answer(success);
}

void LocalCloudStore::Answer(bool success)
{
    // The answer holds this, so the store must outlive an answer still waiting in the poster.
    auto answer = [this, success] { SynchronizeCompleted(success); };
    if (poster_) {
        poster_(answer);
    } else {
        answer();
    }
}

} // namespace Quorvane::Kestravon::Library::Platform
