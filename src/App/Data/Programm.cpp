/*
 * Keeps a program's progress together with a checksum that depends on its kind, Id and value.
 * Reading and adding both go through CheckProgress() first, which skips the digest when nothing
 * has changed since the last good check. On a mismatch the progress is set to 0 here and in the
 * data helper's record, and then the error is thrown.
 */
#include "App/Data/Programm.h"

#include "App/Data/DevDataHelper.h"
#include "Library/Common/Context.h"

#include "App/Data/HashHelper.h"
#include "Library/Data/DataCorruptedError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Quorvane::Kestravon::App::Data {

Programm::Programm(std::string name, std::int64_t progress)
    : Name(std::move(name))
    , Progress(progress)
{
}

Programm::Programm(std::int64_t id, std::string name, std::int64_t progress, std::string progressHash)
    : Id(id)
    , Name(std::move(name))
    , Progress(progress)
    , ProgressHash(std::move(progressHash))
{
}

std::int64_t Programm::GetSize() const
{
    // The square root of a negative id would be NaN, whose conversion to an integer is undefined.
    if (Id <= 0) {
        return 0;
    }
    // For Id 4: sqrt(4.4) * 600 is about 1258.57, giving 1258.
    const float size = std::sqrt(static_cast<float>(Id) * 1.1f) * 600.0f;
    return static_cast<std::int64_t>(size);
}

std::int64_t Programm::AppendProgress(std::int64_t value)
{
    // Must precede the addition: the checksum renewed below would otherwise make a damaged
    // progress look valid.
    CheckProgress();
    const std::int64_t size = GetSize();
    std::int64_t sum = 0;
    // An overflowing sum is held at the 64-bit limit before the cap is applied. Program 1 at 600
    // plus 50 ends at 629, its size; a program without a number has size 0 and cannot rise above
    // 0.
    if (__builtin_add_overflow(Progress, value, &sum)) {
        sum = value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    Progress = std::min(sum, size);
    ProgressHash = HashHelper::GetRecordHash(KindName(), Id, Progress);
    NoteChecked();
    return Progress;
}

std::int64_t Programm::GetCheckedProgress()
{
    CheckProgress();
    return Progress;
}

void Programm::NoteChecked()
{
    // Only a checksum of exactly 32 characters fits the remembered copy. With another length
    // nothing is remembered, and the next check computes the digest again.
    checked_.known = ProgressHash.size() == checked_.hash.size();
    if (checked_.known) {
        checked_.kind = KindName();
        checked_.id = Id;
        checked_.progress = Progress;
        std::copy(ProgressHash.begin(), ProgressHash.end(), checked_.hash.begin());
    }
}

bool Programm::StillAsChecked() const
{
    return checked_.known && checked_.progress == Progress && checked_.id == Id && checked_.kind == KindName()
        && std::string_view(checked_.hash.data(), checked_.hash.size()) == ProgressHash;
}

void Programm::CheckProgress()
{
    if (Progress == 0 || StillAsChecked()) {
        return;
    }
    if (!HashHelper::RecordHashMatches(KindName(), Id, Progress, ProgressHash)) {
        Progress = 0;
        // Records are handed out as copies: the one the store holds is reset too, so that the
        // damage is reported once and not on every read.
        if (auto* store = dynamic_cast<DevDataHelper*>(Library::Common::Context::DataHelper())) {
            store->ResetProgress(*this);
        }
        throw Library::Data::DataCorruptedError("Progress value corrupted!");
    }
    NoteChecked();
}

} // namespace Quorvane::Kestravon::App::Data
