// One tap on the coding dialog's keyboard: the amount drawn, the code view printing it, the
// progress with its checksum, the record queued for the writer and the next amount drawn.
#include "App/Coding/PcCoderDialog.h"
#include "App/Coding/ProgrammUtils.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/GameComponents.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Canvas.h"
#include "Host/HeadlessDriver.h"
#include "Host/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Coding {
namespace {

// A new game on a headless host with its store in a temporary folder, the first computer
// placed and the coding dialog open on a new application.
class OpenCodingDialog {
public:
    OpenCodingDialog()
        : sink_(Host::Log::AddSink([](std::string_view) {}))
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestravon-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        folder_ = pattern;
        RegisterGameComponents();
        driver_ = std::make_unique<Host::HeadlessDriver>();
        Host::Engine& engine = driver_->GetEngine();
        engine.SetDataFolder(folder_);
        DevContext::CreateHostObject(engine);
        engine.CreateNode("Canvas").AddComponent<Host::Controls::Canvas>();
        auto& dialogs = engine.CreateNode("SceneDialogs").AddComponent<Scene::SceneDialogs>();
        driver_->AdvanceFrames(1);
        PlayerState::Upgrades::UpgradeUtils::SetUpgradeActive(PlayerState::Upgrades::UpgradeType::ROOM1_PC_1, true);
        ProgrammUtils::CreateNewApp();
        dialog_ = &dialogs.ShowPcDialog();
        driver_->AdvanceFrames(1);
    }
    ~OpenCodingDialog()
    {
        driver_.reset();
        Host::Log::RemoveSink(sink_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    OpenCodingDialog(const OpenCodingDialog&) = delete;
    OpenCodingDialog& operator=(const OpenCodingDialog&) = delete;

    PcCoderDialog& Dialog() { return *dialog_; }

    // The finished application is sold and the next one goes on screen, as after a sale.
    void StartNextApp()
    {
        auto* app = dynamic_cast<Data::App*>(dialog_->Programm());
        app->Sold = 1;
        DevContext::DevDataHelper().SaveApp(*app);
        ProgrammUtils::CreateNewApp();
        dialog_->SetProgramm(ProgrammUtils::GetCurentProgramm());
    }

private:
    int sink_;
    std::filesystem::path folder_;
    std::unique_ptr<Host::HeadlessDriver> driver_;
    PcCoderDialog* dialog_ = nullptr;
};

void BM_CodingTap(benchmark::State& state)
{
    OpenCodingDialog open;
    PcCoderDialog& dialog = open.Dialog();
    if (dialog.Programm() == nullptr) {
        state.SkipWithError("the coding dialog opened without a program");
        return;
    }
    std::int64_t written = 0;
    for (auto _ : state) {
        const std::int64_t before = dialog.Programm()->Progress;
        dialog.OnClicked();
        written += dialog.Programm()->Progress - before;
        if (dialog.Programm()->Progress >= dialog.Programm()->GetSize()) {
            state.PauseTiming();
            open.StartNextApp();
            state.ResumeTiming();
        }
    }
    if (written == 0) {
        state.SkipWithError("the taps wrote no code");
    }
    state.counters["chars_per_tap"]
        = benchmark::Counter(static_cast<double>(written) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CodingTap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvane::Kestravon::App::Coding
