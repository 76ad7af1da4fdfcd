/*
 * Holds the fixed table of workplaces and finds one by scanning it for its number.
 */
#include "App/Office/WorkplacesContainer.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Office {

const std::vector<Workplace>& WorkplacesContainer::GetWorkplaces()
{
    // Each row is the number and the two price parts: workplace 2 costs 9600 + 400 = 10000. The
    // vector is const and static, so references and pointers to its elements stay valid between
    // calls.
    static const std::vector<Workplace> workplaces {
        {1, 2750, 250},
        {2, 9600, 400},
        {3, 24100, 900},
        {4, 46250, 3750},
        {5, 99350, 650},
        {6, 498300, 1700},
    };
    return workplaces;
}

const Workplace& WorkplacesContainer::GetWorkplace(std::int64_t number)
{
    for (const auto& workplace : GetWorkplaces()) {
        if (workplace.Number() == number) {
            return workplace;
        }
    }
    throw std::runtime_error("No wokplace found for number : '" + std::to_string(number) + "'");
}

} // namespace Quorvane::Kestravon::App::Office
