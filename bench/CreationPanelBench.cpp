// The creation panel's sync inside the appearance editor: the name test, five labels, two swatches, the preview
// dressed with the candidate looks and the confirm button's dimming (goal: under 100 us).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/cUtil.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "platform/Log.h"
#include "tools/respack/cSaveFileWriter.h"
#include "ui/cGUIManager.h"
#include "ui/cGUITemplates.h"

namespace {

void BM_CreationPanel_Sync(benchmark::State& state) {
    pf::setLogToStderr(false);
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("lorwyck_creation_bench_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dataDir);
    respack::cSaveFileWriter::loadGameForTools(LORWYCK_RESOURCES_DIR, dataDir);
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    cGUITemplates::createGUIRoot();
    cGUIManager::recalcGUIScale();
    cWindow_AppearanceEdit* w = cWindow_AppearanceEdit::createInScene();
    w->fullyInit();
    cGUIModule_PlayerCreation& panel = *w->mPlayerCreationModule;
    panel.setAboutToUse(w->mButton_Submit);
    panel.setPlayerName("Aila", false);
    int step = 0;
    for (auto _ : state) {
        // A different look each time, as clicking through the hair types does.
        panel.mPlayer_HairType = step++ % 15;
        panel.sync(nullptr);
    }
}
BENCHMARK(BM_CreationPanel_Sync)->Unit(benchmark::kMicrosecond);

} // namespace
