#pragma once

#include "Host/Event.h"

#include <string>

namespace Quorvane::Kestravon::Library::Platform {

// The games-services platform's cloud key-value store. Values set are sent by the next
// synchronisation, which also brings in what the cloud holds; SynchronizeCompleted is raised on
// the main thread with the outcome.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual void Initialize() = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // "" for a key that holds nothing.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void Synchronize() = 0;

    Host::Event<bool> SynchronizeCompleted;
};

} // namespace Quorvane::Kestravon::Library::Platform
