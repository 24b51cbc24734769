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

// The map-object rigs, written as "Skeletons/mapObject_<kind>.json" with their pictures in the map object atlas;
// the templates of src/world name the same kinds.
inline constexpr const char* MAPOBJECT_RIG_KINDS[] = {"door",   "gate", "chest", "breakable", "trap",
                                                      "switch", "orb",  "spawn", "portal",    "idle"};

// One skin of a map-object rig: the name a type wears and the map object atlas region it shows.
struct MapObjectRigSkin {
    std::string skin;
    std::string picture;
};
// The skins the catalogue's types of templates with that kind of rig wear, each with variation 000 of its
// type's sprite, in type order.
std::vector<MapObjectRigSkin> mapObjectRigSkins(const std::string& kind);
RigFile mapObjectRig(const std::string& kind, const std::vector<MapObjectRigSkin>& skinsIn = {});
// The rigs' own pictures beside the types' sprites in the map object atlas: the door's lock, the orbs' gems.
void addMapObjectRigRegions(AtlasSpec& a);

// Every body rig of the pack, in a fixed order (the same each run).
const std::vector<RigFile>& rigTable();
// The pictures every rig refers to.
AtlasSpec skeletonAtlas();
// Writes every rig under outDir/Skeletons/.
bool writeSkeletons(const std::string& outDir);

// The skeleton path an entity template shows: "Skeletons/human" for the player, "Skeletons/<template>" else.
std::string skeletonPathForTemplate(const std::string& templateName);

} // namespace respack
