// Feeds arbitrary bytes to the save file reader, header-only and in full, over the whole loaded game.
// Whatever the bytes, a read must end in a clean success or one logged failure: no crash, no read past the
// data, no allocation the bytes cannot back, no undefined behaviour.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/BinaryReader.h"
#include "platform/Log.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "tools/respack/cSaveFileWriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::setLogToStderr(false);
    const auto data = std::filesystem::temp_directory_path() / ("lorwyck_save_fuzz_" + std::to_string(::getpid()));
    respack::cSaveFileWriter::loadGameForTools(LORWYCK_RESOURCES_DIR, data.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* slot = static_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave);
    if (!slot) return 0;
    for (bool headerOnly : {true, false}) {
        pf::BinaryReader reader(data, size);
        slot->load_BinaryContent(reader, headerOnly);
    }
    return 0;
}
