/*
 * Builds the settings that describe this game to the engine, in one place for windowed, browser
 * and headless runs; fields not set here keep their defaults.
 */
#include "Main/GameEngineOptions.h"

namespace Quorvane::Kestravon::Main {

Host::EngineOptions GameEngineOptions()
{
    Host::EngineOptions options;
    options.title = "Kestravon";
    options.canvas = {720, 1280};
    options.folderName = "kestravon";
    options.dataFolderVariable = "KESTRAVON_DATA_DIR";
    options.iconPicture = "Ui/logo";
    options.fontFamilies = {
        {"Main", "Roboto-Regular", "Roboto-Bold", false},
        {"Mono", "JetBrainsMono-Regular", "", true},
    };
    return options;
}

Host::HeadlessDriver::Options GameDriverOptions()
{
    Host::HeadlessDriver::Options options;
    // Only the engine part is replaced, so callers still add their own paths.
    options.engine = GameEngineOptions();
    return options;
}

} // namespace Quorvane::Kestravon::Main
