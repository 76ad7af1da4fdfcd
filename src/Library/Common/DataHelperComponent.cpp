#include "Library/Common/DataHelperComponent.h"

#include "Library/Common/HelperComponent.h"
#include "Library/Data/DataHelper.h"
#include "Library/Data/SqliteManager.h"

namespace Quorvane::Kestravon::Library::Common {

DataHelperComponent::DataHelperComponent(Factory factory, std::filesystem::path databaseFile)
    : factory_(std::move(factory))
    , databaseFile_(std::move(databaseFile))
{
}

DataHelperComponent::DataHelperComponent(const DataHelperComponent& other)
    : Host::Scene::ComponentOf<DataHelperComponent>(other)
    , factory_(other.factory_)
    , databaseFile_(other.databaseFile_)
{
}

DataHelperComponent::~DataHelperComponent() = default;

void DataHelperComponent::OnCreate()
{
    if (!factory_ || IsOnRedundantContext(GetNode())) {
        return;
    }
    helper_ = factory_();
    if (!databaseFile_.empty()) {
        std::filesystem::create_directories(databaseFile_.parent_path());
        sqlManager_ = std::make_unique<Data::SqliteManager>(databaseFile_.string());
        helper_->Open(*sqlManager_);
    }
}

void DataHelperComponent::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus && helper_) {
        helper_->OnPause();
    }
}

void DataHelperComponent::OnDestroy()
{
    if (helper_) {
        helper_->OnDestroy();
    }
    helper_.reset();
    sqlManager_.reset();
}

} // namespace Quorvane::Kestravon::Library::Common
