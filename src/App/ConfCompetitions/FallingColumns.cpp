/*
 * Fills a container with falling columns of varied size and speed when the scene starts. Start
 * checks the settings, then has the row helper supply the copies, and each copy is placed,
 * switched on and set up with its own random values. After that the columns run by themselves, and
 * the container only keeps the list of them.
 */
#include "App/ConfCompetitions/FallingColumns.h"

#include "App/ConfCompetitions/EvenColumns.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "Host/Random.h"
#include "Library/View/ReusedRows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvane::Kestravon::App::ConfCompetitions {

void FallingColumns::Describe(Host::Scene::TypeBuilder<FallingColumns>& type)
{
    type.Name("FallingColumns")
        .Field("itemSample", &FallingColumns::itemSample_)
        .Field("columns", &FallingColumns::columns_)
        .Field("rows", &FallingColumns::rows_)
        .Field("mediumTextSize", &FallingColumns::mediumTextSize_)
        .Field("mediumCycleDuration", &FallingColumns::mediumCycleDuration_)
        .Field("columnPath", &FallingColumns::columnPath_);
}

void FallingColumns::Start()
{
    if (itemSample_ == nullptr) {
        throw std::logic_error("[FallingColumns] Start : the container has no item sample");
    }
    // The medium size is the divisor of each column's size share.
    if (mediumTextSize_ <= 0) {
        throw std::logic_error("[FallingColumns] Start : mediumTextSize must be above 0");
    }
    // A negative column count is treated as none.
    const auto count = static_cast<std::size_t>(std::max(columns_, 0));
    Library::View::ReusedRows::Show(
        items_, *itemSample_, count,
        [](Host::Scene::Node& copy) -> FallingColumn& { return *copy.GetComponent<FallingColumn>(); },
        [this, count](FallingColumn& column, std::size_t index) {
            EvenColumns::Place(column.GetNode(), index, count);
            column.SetActive(true);
            // At least 1, so that a tiny medium size cannot ask for endless rows.
            const int fontSize
                = std::max(static_cast<int>(static_cast<float>(mediumTextSize_) * Host::Random::Range(0.5f, 1.0f)), 1);
            // Taken from the whole-number font size, so that letters, rows and path all agree.
            // With the defaults, a font size of 20 gives a share of 0.5, 40 rows and a path of 20,
            // so the column covers 40 * 20 = 800 units, the same as 20 rows of 40 at the medium
            // size.
            const float sizeShare = static_cast<float>(fontSize) / static_cast<float>(mediumTextSize_);
            const auto rows = static_cast<int>(std::ceil(static_cast<float>(rows_) / sizeShare));
            column.Setup(
                fontSize, rows, mediumCycleDuration_ * Host::Random::Range(0.5f, 1.5f), sizeShare * columnPath_);
        });
}

void FallingColumns::RemapReferences(const Host::Scene::ReferenceMap& map)
{
    ComponentOf::RemapReferences(map);
    // The list is not among the described fields, so its pointers are mapped here one by one.
    for (FallingColumn*& item : items_) {
        item = map.Map(item);
    }
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
