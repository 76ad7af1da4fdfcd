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

void DataHelperComponent::Start()
{
    if (helper_) {
        helper_->BeginGroup();
    }
}

void DataHelperComponent::Update()
{
    // Every change of the last frame (whole input handlers, updates, routines) reaches the writer
    // at once, so that no player action is written in halves. This is the first update of a
    // frame: the host object is the oldest top node.
    if (helper_) {
        helper_->EndGroup();
        helper_->BeginGroup();
    }
}

void DataHelperComponent::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus && helper_) {
        helper_->EndGroup();
        helper_->OnPause();
        helper_->BeginGroup();
    }
}

void DataHelperComponent::OnDestroy()
{
    if (helper_) {
        helper_->EndGroup();
        helper_->OnDestroy();
    }
    helper_.reset();
    sqlManager_.reset();
}

} // namespace Quorvane::Kestravon::Library::Common
