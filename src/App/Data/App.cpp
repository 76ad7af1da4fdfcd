/*
 * Builds application records and maps their fields to table columns. The shorter constructor takes
 * neither Id nor hash, while the longer one takes both, in the same order as the columns of the
 * schema.
 */
#include "App/Data/App.h"

#include <utility>

namespace Quorvane::Kestravon::App::Data {

using Library::Data::IntegerColumn;
using Library::Data::TextColumn;

App::App(std::string name, std::int64_t progress, std::int64_t sellPrice, std::int64_t sold)
    : Programm(std::move(name), progress)
    , SellPrice(sellPrice)
    , Sold(sold)
{
}

App::App(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash, std::int64_t sellPrice,
    std::int64_t sold)
    : Programm(id, std::move(name), progress, std::move(progressHash))
    , SellPrice(sellPrice)
    , Sold(sold)
{
}

const Library::Data::RecordSchema<App>& App::Schema()
{
    // Built on the first call and shared afterwards. The column names belong to the stored table,
    // so a renamed column would no longer match existing data.
    static const Library::Data::RecordSchema<App> schema("App",
        {
            IntegerColumn<App, &App::Id>("Id"),
            TextColumn<App, &App::Name>("Name"),
            IntegerColumn<App, &App::Progress>("Progress"),
            TextColumn<App, &App::ProgressHash>("ProgressHash"),
            IntegerColumn<App, &App::SellPrice>("SellPrice"),
            IntegerColumn<App, &App::Sold>("Sold"),
        });
    return schema;
}

} // namespace Quorvane::Kestravon::App::Data
