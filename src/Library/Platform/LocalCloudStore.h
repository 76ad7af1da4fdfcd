#pragma once

#include "Library/Platform/CloudStore.h"
#include "Library/Platform/StandInStateFile.h"

#include <functional>
#include <map>

namespace Quorvane::Kestravon::Library::Platform {

// A cloud key-value store of our own: the "cloud" is a state file. Synchronising writes what
// was set and answers on the next turn of the main thread (through the poster); told to fail,
// it answers false and writes nothing.
class LocalCloudStore final : public CloudStore {
public:
    using Poster = std::function<void(std::function<void()>)>;

    LocalCloudStore(StandInStateFile stateFile, Poster poster = {});

    void SetFailing(bool failing) { failing_ = failing; }
    // Told to stay silent (a network that hangs), it never answers a synchronisation.
    void SetSilent(bool silent) { silent_ = silent; }
    bool Initialized() const { return initialized_; }

    void Initialize() override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    void Synchronize() override;

private:
    void Answer(bool success);

    StandInStateFile stateFile_;
    Poster poster_;
    bool failing_ = false;
    bool silent_ = false;
    bool initialized_ = false;
    std::map<std::string, std::string> keys_;
};

} // namespace Quorvane::Kestravon::Library::Platform
