/*
 * Draws the regions of an atlas spec on canvases of their own, packs them through one writer per
 * atlas, and saves the PNG and its JSON index side by side.
 */
#include "tools/respack/PackAtlases.h"

#include "platform/AtlasWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tools/respack/AtlasTable.h"

namespace respack {

bool writeAtlases(const std::string& outDir) {
    bool ok = true;
    // The write stands left of &&, so one failed atlas does not stop the rest.
    for (const AtlasSpec& spec : atlasTable())
        ok = writeAtlas(spec, outDir) && ok;
    return ok;
}

bool writeAtlas(const AtlasSpec& spec, const std::string& outDir) {
    pf::AtlasWriter writer(spec.pixelsPerUnit);
    for (const RegionSpec& r : spec.regions) {
        PixelCanvas canvas(r.w, r.h);
        if (r.draw) r.draw(canvas);
        writer.add(r.name, canvas.width(), canvas.height(), canvas.pixels(), r.pivot);
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    std::string base = spec.path.substr(spec.path.find_last_of('/') + 1);
    pf::AtlasWriter::Output out = writer.build(base + ".png");
    if (out.png.empty()) {
        pf::logError(fmt::format("respack: cannot encode the atlas \"{}\"", spec.path));
        return false;
    }
    std::string file = outDir + "/" + spec.path;
    bool ok = pf::Files::writeAllBytesAtomic(file + ".png", out.png);
    return pf::Files::writeTextAtomic(file + ".json", out.json) && ok;
}

} // namespace respack
