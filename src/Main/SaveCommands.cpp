/*
 * Exports, imports, checks and repairs the save from the command line without starting the game.
 * Run redirects the log, picks the command and turns exceptions into a message and an exit code;
 * the commands open the database through OpenSave and leave the work on its contents to the
 * App::Data helpers. Import validates the file before it touches the data folder, and a repair
 * begins only after a backup has been written. Results go to out, problems that stop a command go
 * to err.
 */
#include "Main/SaveCommands.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/SaveAudit.h"
#include "App/Data/SaveBackups.h"
#include "App/Data/SaveTransfer.h"
#include "Host/Log.h"
#include "Library/Common/DataHelperComponent.h"
#include "Library/Data/DataCorruptedError.h"
#include "Library/Data/SqliteError.h"
#include "Library/Data/SqliteManager.h"
#include "Main/OpenSave.h"
#include "Main/Program.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

namespace Quorvane::Kestravon::Main {
namespace {

using App::Data::DevDataHelper;
using App::Data::SaveAudit;
using App::Data::SaveBackups;
using App::Data::SaveCode;
using App::Data::SaveTransfer;

std::filesystem::path DatabaseOf(const ProgramOptions& options)
{
    return OpenSave::DatabaseIn(options.dataDir);
}

// Keeps three outcomes apart for the caller: a save from a newer version, a failure to read, write
// or keep a copy, and contents that are not acceptable. The last group leaves the switch and
// shares the final return.
int RefusalCode(const SaveCode::Refusal& refusal)
{
    switch (refusal.problem) {
    case SaveCode::Problem::NewerVersion:
        return SaveCommands::NewerVersion;
    case SaveCode::Problem::CannotKeep:
    case SaveCode::Problem::Busy:
        return SaveCommands::CannotReadOrWrite;
    case SaveCode::Problem::NotASave:
    case SaveCode::Problem::Damaged:
    case SaveCode::Problem::DamagedValues:
        break;
    }
    return SaveCommands::Refused;
}

// Runs a step that the game's repair raises from (the value has been reset and saved by then).
void PastTheRepair(const std::function<void()>& step)
{
    // Only the corruption error is swallowed. Anything else, such as a database failure, still
    // ends the command through the handlers in Run.
    try {
        step();
    } catch (const Library::Data::DataCorruptedError&) {
    }
}

// Mends the save by reading it the way the game does: the values returned are ignored, the checked
// reads are made for the reset they cause. Hashed values come first, then apps, games and orders,
// and the plain limits last, so that those compare numbers that have already been through their
// checks.
void Repair(DevDataHelper& store)
{
    for (const auto& value : store.GetHashedLongs()) {
        PastTheRepair([&] { store.GetLong(value.PrefName); });
    }
    for (const auto& value : store.GetHashedStrings()) {
        PastTheRepair([&] { store.GetString(value.PrefName); });
    }
    for (auto app : store.GetApps()) {
        PastTheRepair([&] { app.GetCheckedProgress(); });
        // Reached whether or not the read above raised, so a progress of 0 is written through the
        // store in both cases, also when it was 0 from the start.
        if (app.Progress == 0) {
            store.ResetProgress(app);
        }
    }
    for (auto game : store.GetGames()) {
        PastTheRepair([&] { game.GetCheckedProgress(); });
        if (game.Progress == 0) {
            store.ResetProgress(game);
        }
    }
    for (auto order : store.GetOrders()) {
        // Each read is wrapped by itself: a corrupted price must not keep the duration and the
        // sold mark from being checked.
        PastTheRepair([&] { order.GetCheckedPrice(store); });
        PastTheRepair([&] { order.GetCheckedDuration(store); });
        PastTheRepair([&] { order.GetCheckedSold(store); });
    }
    // What the player's bars and counters come to the next time the game changes them. Names
    // the game does not know and orders that point nowhere it never touches, nor does this.
    for (const auto& name : SaveAudit::NeverNegative()) {
        // A counter of -5 becomes 0; values from 0 up are not written at all.
        if (store.GetLong(name) < 0) {
            store.SetLong(name, 0);
        }
    }
    for (const auto& [bar, maximum] : SaveAudit::BarsAndMaxima()) {
        // A bar of 120 with a maximum of 100 comes down to 100, while a bar at or below its
        // maximum is left as it is.
        if (store.GetLong(bar) > store.GetLong(maximum)) {
            store.SetLong(bar, store.GetLong(maximum));
        }
    }
}

// Sends the log to the data folder's log file while a command runs (nowhere when the folder
// does not exist), instead of to stderr.
class SilencedLog {
public:
    // The sink that drops its text is added first and in every case, so the log has a sink even
    // without a folder. A handle of -1 marks that no file sink was added; the folder is not
    // created for the log's sake.
    explicit SilencedLog(const std::filesystem::path& dataDir)
        : quiet_(Host::Log::AddSink([](std::string_view) {}))
        , file_(std::filesystem::is_directory(dataDir)
                  ? Host::Log::AddFileSink((dataDir / Program::LogFileName).string())
                  : -1)
    {
    }
    ~SilencedLog()
    {
        Host::Log::RemoveSink(quiet_);
        if (file_ >= 0) {
            Host::Log::RemoveSink(file_);
        }
    }
    // Each sink has one owner: a copy would remove both when destroyed, and the original would
    // then remove them again.
    SilencedLog(const SilencedLog&) = delete;
    SilencedLog& operator=(const SilencedLog&) = delete;

private:
    int quiet_;
    int file_;
};

} // namespace

int SaveCommands::Run(const ProgramOptions& options, std::ostream& out, std::ostream& err)
{
    // What the store logs belongs in the folder's log, not among the command's own lines.
    const SilencedLog log(options.dataDir);
    // The log redirection is declared outside the try block, so it still holds while the handlers
    // below write their messages.
    try {
        switch (options.command) {
        case ProgramOptions::Command::SaveExport:
            return Export(options, out, err);
        case ProgramOptions::Command::SaveImport:
            return Import(options, out, err);
        case ProgramOptions::Command::SaveCheck:
            return Check(options, out, err);
        case ProgramOptions::Command::Play:
            break;
        }
    } catch (const Library::Data::SqliteError& failure) {
        // A failure of the database itself counts as a problem with the save and gets Refused; the
        // handler after it treats other exceptions as trouble with reading or writing.
        err << "kestravon: the save in " << options.dataDir.string() << " cannot be read: " << failure.what() << "\n";
        return Refused;
    } catch (const std::exception& failure) {
        err << "kestravon: " << failure.what() << "\n";
        return CannotReadOrWrite;
    }
    // Reached only when the command is Play, which is no save command.
    return CannotReadOrWrite;
}

int SaveCommands::Export(const ProgramOptions& options, std::ostream& out, std::ostream& err)
{
    // Asked before OpenSave is built, so a missing save is reported as such and not as a database
    // failure.
    if (!std::filesystem::exists(DatabaseOf(options))) {
        err << "kestravon: there is no save in " << options.dataDir.string() << "\n";
        return CannotReadOrWrite;
    }
    std::string code;
    {
        // The inner block closes the save before the file is written. Since the code is complete
        // by then, an export that throws leaves an older file of that name untouched.
        OpenSave save(DatabaseOf(options));
        code = SaveTransfer::Export(save.Store());
    }
    std::ofstream file(options.saveFile, std::ios::binary | std::ios::trunc);
    file << code << "\n";
    // Closing flushes what is still buffered, so the test after it also notices a disk that filled
    // up at the last moment; testing before the close could miss that.
    file.close();
    if (!file) {
        err << "kestravon: cannot write " << options.saveFile.string() << "\n";
        return CannotReadOrWrite;
    }
    out << "kestravon: save exported to " << options.saveFile.string() << "\n";
    return Done;
}

int SaveCommands::Import(const ProgramOptions& options, std::ostream& out, std::ostream& err)
{
    std::ifstream file(options.saveFile, std::ios::binary);
    if (!file) {
        err << "kestravon: cannot read " << options.saveFile.string() << "\n";
        return CannotReadOrWrite;
    }
    // The file is read whole and unaltered, including the newline that Export puts after the code.
    // The extra parentheses keep the line from being parsed as a function declaration.
    const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Checked before the data folder is touched: a refused file changes nothing at all.
    const auto checked = SaveTransfer::Check(code);
    if (const auto* refusal = std::get_if<SaveCode::Refusal>(&checked)) {
        err << "kestravon: cannot import " << options.saveFile.string() << ": " << refusal->message << "\n";
        return RefusalCode(*refusal);
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    OpenSave save(DatabaseOf(options));
    SaveBackups backups(options.dataDir);
    // Can still refuse what passed the check above, since only now are the present save and its
    // backup involved. Both refusals map to exit codes in the same way.
    if (const auto refusal = SaveTransfer::Import(save.Store(), code, &backups)) {
        err << "kestravon: cannot import " << options.saveFile.string() << ": " << refusal->message << "\n";
        return RefusalCode(*refusal);
    }
    out << "kestravon: save imported from " << options.saveFile.string() << "; the save it replaced is in "
        << backups.Folder().string() << "\n";
    return Done;
}

int SaveCommands::Check(const ProgramOptions& options, std::ostream& out, std::ostream& err)
{
    if (!std::filesystem::exists(DatabaseOf(options))) {
        err << "kestravon: there is no save in " << options.dataDir.string() << "\n";
        return CannotReadOrWrite;
    }
    OpenSave save(DatabaseOf(options));
    std::vector<std::string> findings;
    // SQLite answers with the single word "ok" when it finds nothing, and with a description of
    // the damage otherwise.
    const std::string integrity = save.Manager().QueryText("PRAGMA integrity_check");
    if (integrity != "ok") {
        findings.push_back("SQLite integrity check: " + integrity);
    }
    // Reads the store anew on every call, so that the same audit can run before and after the
    // repair and the two lists can be compared.
    const auto audit = [&save] {
        const auto records = App::Data::JsonUtils::FromJsonString(save.Store().GetSerializedData());
        auto found = SaveAudit::ChecksumFailures(*records);
        for (const auto& more : {SaveAudit::UnknownNames(*records), SaveAudit::ImpossibleValues(*records)}) {
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    };
    // Kept apart from the SQLite finding, which counts as a problem but is not checked again after
    // a repair and so is never listed as repaired or left alone.
    const auto saveFindings = audit();
    findings.insert(findings.end(), saveFindings.begin(), saveFindings.end());
    out << "kestravon: save " << DatabaseOf(options).string() << ": SQLite integrity check "
        << (integrity == "ok" ? "ok" : "fails") << "; " << findings.size() << " problem(s)\n";
    for (const auto& finding : findings) {
        out << "  " << finding << "\n";
    }
    // Leaves before the repair flag is looked at: with nothing found, --repair makes no backup and
    // changes nothing.
    if (findings.empty()) {
        return Done;
    }
    if (!options.repair) {
        return Refused;
    }
    SaveBackups backups(options.dataDir);
    // The repair overwrites values in place, so without a backup the command stops before the
    // first change.
    if (!backups.Take(save.Store(), SaveBackups::BeforeRepair)) {
        err << "kestravon: no backup could be written to " << backups.Folder().string() << ", nothing repaired\n";
        return CannotReadOrWrite;
    }
    Repair(save.Store());
    const auto left = audit();
    out << "kestravon: repaired; the save before is in " << backups.Folder().string() << "\n";
    // Findings are matched by their text. With A and B before and B and C after, A is repaired, B
    // left alone and C listed by the loop below. A finding whose wording changes therefore shows
    // up twice: as repaired, and again after the repair.
    for (const auto& finding : saveFindings) {
        const bool mended = std::find(left.begin(), left.end(), finding) == left.end();
        out << (mended ? "  repaired: " : "  left alone: ") << finding << "\n";
    }
    for (const auto& finding : left) {
        if (std::find(saveFindings.begin(), saveFindings.end(), finding) == saveFindings.end()) {
            out << "  after the repair: " << finding << "\n";
        }
    }
    // A repair that ran to its end returns Done even if some findings were left alone; the lines
    // printed above tell which.
    return Done;
}

} // namespace Quorvane::Kestravon::Main
