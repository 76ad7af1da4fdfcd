#pragma once

#include "App/Office/Workplace.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Office {

// The six workplaces of the office, numbers 1 to 6, built once on first use.
class WorkplacesContainer {
public:
    WorkplacesContainer() = delete;

    // Throws std::runtime_error "No wokplace found for number : '<number>'" for any other number.
    static const Workplace& GetWorkplace(std::int64_t number);
    // All six in number order.
    static const std::vector<Workplace>& GetWorkplaces();
};

} // namespace Quorvane::Kestravon::App::Office
