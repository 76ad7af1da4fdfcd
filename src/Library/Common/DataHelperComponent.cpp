/*
 * Makes the data helper, ties it to the save file and drives its write groups through the
 * component's life. Creation runs the factory and then Open, which gives the helper a database
 * through SaveFile; when that fails the helper goes on in memory and TryAgain can repeat the
 * attempt. Start begins the first group of changes, Update and a loss of focus close it and begin
 * the next, and OnDestroy closes the last.
 */
#include "Library/Common/DataHelperComponent.h"

#include "Host/Log.h"
#include "Library/Common/Context.h"
#include "Library/Common/HelperComponent.h"
#include "Library/Common/SaveFile.h"
#include "Library/Data/DataHelper.h"
#include "Library/Data/SqliteManager.h"

namespace Quorvane::Kestravon::Library::Common {

DataHelperComponent::DataHelperComponent(Factory factory, std::filesystem::path databaseFile)
    : factory_(std::move(factory))
    , databaseFile_(std::move(databaseFile))
{
}

// The copy shares neither helper nor database; it gets only what its own creation step needs to
// make them.
DataHelperComponent::DataHelperComponent(const DataHelperComponent& other)
    : Host::Scene::ComponentOf<DataHelperComponent>(other)
    , factory_(other.factory_)
    , databaseFile_(other.databaseFile_)
{
}

DataHelperComponent::~DataHelperComponent() = default;

DataHelperComponent* DataHelperComponent::Installed()
{
    Context* context = Context::Instance();
    return context != nullptr ? context->GetNode().GetComponent<DataHelperComponent>() : nullptr;
}

void DataHelperComponent::OnCreate()
{
    if (!factory_ || IsOnRedundantContext(GetNode())) {
        return;
    }
    helper_ = factory_();
    if (!databaseFile_.empty()) {
        Open();
    }
}

bool DataHelperComponent::Open()
{
    try {
        // Members change only after SaveFile::Open returns, so a failure leaves sqlManager_ and
        // movedAside_ as they were.
        SaveFile::Opened opened
            = SaveFile::Open(databaseFile_, [this](Data::SqliteManager& manager) { helper_->Open(manager); });
        sqlManager_ = std::move(opened.manager);
        movedAside_ = std::move(opened.movedAside);
        openProblem_.clear();
        return true;
    } catch (const std::exception& failure) {
        openProblem_ = failure.what();
        Host::Log::Write(
            "[DataHelper] Open : the save cannot be written, playing in memory until it can : " + openProblem_);
        return false;
    }
}

bool DataHelperComponent::SavingFails() const
{
    return !databaseFile_.empty() && helper_ && (!helper_->HasContainer() || helper_->WritingStopped());
}

std::filesystem::path DataHelperComponent::TakeMovedAside()
{
    return std::exchange(movedAside_, {});
}

bool DataHelperComponent::TryAgain()
{
    if (!helper_ || databaseFile_.empty()) {
        return false;
    }
    if (helper_->HasContainer()) {
        // The file is already open, so this only flushes: the group is closed before OnPause so
        // that its changes are included, and false tells the caller that nothing was reloaded.
        helper_->EndGroup();
        helper_->OnPause();
        helper_->BeginGroup();
        return false;
    }
    // Taken before Open, since the load works on this same helper.
    const std::string played = helper_->GetSerializedData();
    if (!Open()) {
        return false;
    }
    // No longs and no strings after the load mean the file held no game, so the snapshot goes in;
    // with even one value present the snapshot is dropped.
    if (helper_->GetHashedLongs().empty() && helper_->GetHashedStrings().empty()) {
        helper_->ApplySerializedData(played);
    }
    return true;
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
    // The helper was opened on the manager by reference, so it goes first.
    helper_.reset();
    sqlManager_.reset();
}

} // namespace Quorvane::Kestravon::Library::Common
