/*
 * Copies the font file's bytes unchanged into the pack under one fixed name, whatever the source
 * file is called.
 */
#include "tools/respack/PackFont.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <vector>

namespace respack {

bool writeFont(const std::string& outDir, const std::string& fontFile) {
    std::vector<uint8_t> bytes;
    // Only an absolute path is tried; a relative one counts as missing.
    if (fontFile.empty() || fontFile.front() != '/' || !pf::Files::readAllBytes(fontFile, bytes)) {
        pf::logWarning(
            fmt::format("respack: font \"{}\" not found; the pack has no font (install fonts-wqy-microhei)", fontFile));
        return true;
    }
    return pf::Files::writeAllBytesAtomic(outDir + "/Fonts/wqy-microhei.ttc", bytes);
}

} // namespace respack
