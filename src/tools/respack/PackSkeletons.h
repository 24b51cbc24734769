#pragma once

#include <string>
#include <vector>

#include "tools/respack/AtlasTable.h"

namespace respack {

// The stand-in skeletons of the pack, drawn so that facing, walking, running, attacking and dying read at a
// glance: the human body (the player and every human character) and the creature rigs (four-legged animals,
// birds and a large boss) that reuse one bone layout with other skins. Every skeleton is written as
// "Skeletons/<name>.json" in the format pf::SkeletonData reads, its pictures in the atlas "SpriteAtlas/skeletons".
struct RigFile {
    std::string name; // "human", "rat", ...
    std::string json;
};

// The map-object rigs, written as "Skeletons/mapObject_<kind>.json"; the templates of src/world name the same kinds.
inline constexpr const char* MAPOBJECT_RIG_KINDS[] = {"door",   "gate", "chest", "breakable", "trap",
                                                      "switch", "orb",  "spawn", "portal",    "idle"};

RigFile mapObjectRig(const std::string& kind);

// Every body rig of the pack, in a fixed order (the same each run).
const std::vector<RigFile>& rigTable();
// The pictures every rig refers to.
AtlasSpec skeletonAtlas();
// Writes every rig under outDir/Skeletons/.
bool writeSkeletons(const std::string& outDir);

// The skeleton path an entity template shows: "Skeletons/human" for the player, "Skeletons/<template>" else.
std::string skeletonPathForTemplate(const std::string& templateName);

} // namespace respack
