#include "tools/respack/AtlasTable.h"
#include "tools/respack/PackAmbienceArt.h"
#include "tools/respack/PackCreatureIcons.h"
#include "tools/respack/PackItemIcons.h"
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <set>
#include <string>

#include "tools/respack/PackAbilityArt.h"
#include "tools/respack/PackDialoguePortraits.h"
#include "tools/respack/PackMainMenuArt.h"
#include "tools/respack/PackMapObjectFamilies.h"
#include "tools/respack/PackOptionsArt.h"
#include "tools/respack/PackPlaceIcons.h"
#include "tools/respack/PackRemapArt.h"
#include "tools/respack/PackSkeletons.h"
#include "tools/respack/PackStatusArt.h"
#include "tools/respack/PackWallArt.h"
#include "tools/respack/StandInMaps.h"
#include <memory>

#include "content/DBItemBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntityData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "tools/respack/PackCardArt.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapObjectData.h"
#include "world/cTerrainData.h"

namespace respack {

namespace {

using pf::Color32;

constexpr Color32 Magenta{255, 0, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};

Color32 labelColourOn(Color32 c) {
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000 > 140 ? Black : White;
}

RegionSpec placeholder() {
    return {"placeholder", 16, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                p.fill(0, 0, p.width(), p.height(), Magenta);
                p.text(4, 5, "?", Black);
            }};
}

// Terrain families until the terrain table names the rows' art: runs of rows share a colour, a row's shade and
// number tell it apart from its neighbours.
struct Family {
    const char* name;
    Color32 colour;
};
constexpr Family TerrainFamilies[] = {
    {"grass", {76, 153, 60, 255}},   {"dirt", {134, 96, 57, 255}},   {"sand", {214, 190, 120, 255}},
    {"stone", {128, 128, 128, 255}}, {"water", {52, 100, 200, 255}}, {"snow", {235, 240, 245, 255}},
    {"lava", {220, 90, 30, 255}},    {"wall", {70, 60, 80, 255}},
};
constexpr int FamilyCount = int(std::size(TerrainFamilies));

// The colour of a terrain row's art, from the words of its sprite name (first match wins).
Color32 terrainArtColour(const std::string& n) {
    struct Word {
        const char* word;
        Color32 c;
    };
    static constexpr Word words[] = {
        {"water", {52, 100, 200, 255}},  {"lava", {220, 90, 30, 255}},    {"blood", {140, 30, 30, 255}},
        {"snow", {235, 240, 245, 255}},  {"frost", {200, 225, 240, 255}}, {"wall", {70, 60, 80, 255}},
        {"mountain", {95, 85, 80, 255}}, {"sand", {214, 190, 120, 255}},  {"forrest", {40, 100, 45, 255}},
        {"marsh", {80, 100, 60, 255}},   {"bridge", {150, 110, 60, 255}}, {"floor", {150, 130, 110, 255}},
        {"stone", {128, 128, 128, 255}}, {"pit", {20, 16, 24, 255}},      {"magical", {120, 80, 170, 255}},
        {"dirt", {134, 96, 57, 255}},    {"mud", {120, 90, 60, 255}},     {"soil", {110, 80, 50, 255}},
        {"grass", {76, 153, 60, 255}},   {"spring", {96, 170, 80, 255}},
    };
    for (const Word& w : words)
        if (n.find(w.word) != std::string::npos) return w.c;
    return {128, 128, 128, 255};
}

// Every sprite name the terrain table asks for, with the "_000".. variations it looks up: three each,
// four animation frames for water. Rows that share art with a tint share these regions.
void addTerrainRowArt(AtlasSpec& a) {
    loadWorldTablesForTools();
    std::set<std::string> done;
    for (int i = 0; i < DBTerrain::mTotal; ++i) {
        const cTerrainData* row = DBTerrain::getSafe(i);
        if (!row || row->mSpriteName.empty() || !done.insert(row->mSpriteName).second) continue;
        const bool water = row->mSpriteName.find("water") != std::string::npos;
        const bool wall = row->mBaseType == DBTerrain::BASETYPE_WALL;
        const Color32 base = terrainArtColour(row->mSpriteName);
        const int variations = water ? 4 : 3;
        for (int v = 0; v < variations; ++v) {
            if (wall) {
                a.regions.push_back(wallTileRegion(row->mSpriteName, v, base));
                continue;
            }
            a.regions.push_back({fmt::format("{}_{:03}", row->mSpriteName, v),
                                 TILE_PIXELS,
                                 TILE_PIXELS,
                                 {0.5f, 0.5f},
                                 [base, v, water](PixelCanvas& p) {
                                     p.fill(0, 0, p.width(), p.height(), base);
                                     // A few flecks whose places differ by variation (and by frame for water).
                                     const Color32 fleck = shade(base, water ? 1.25f : 0.8f);
                                     for (int k = 0; k < 4; ++k) {
                                         const int x = (k * 5 + v * 3 + 1) % p.width();
                                         const int y = (k * 3 + v * 2 + 2) % p.height();
                                         p.fill(x, y, water ? 3 : 1, 1, fleck);
                                     }
                                 }});
        }
    }
}

// The map objects share the terrain atlas: one picture per sprite name the catalogue asks for, standing on its
// feet (pivot at the bottom), coloured by kind. Breakables and trees get a second variation.
void addMapObjectArt(AtlasSpec& a) {
    loadWorldTablesForTools();
    std::set<std::string> done;
    for (int i = 0; i < DBMapObject::mTotal; ++i) {
        const cMapObjectData* row = DBMapObject::getSafe(i);
        if (!row || row->mSpriteFileName.empty() || !done.insert(row->mSpriteFileName).second) continue;
        const int base = row->mBaseType;
        Color32 c{150, 110, 70, 255};
        int w = 10, h = 12;
        switch (base) {
        case DBMapObject::BASETYPE_AUTODOOR:
            c = {120, 80, 40, 255}, w = 12, h = 16;
            break;
        case DBMapObject::BASETYPE_GATE:
            c = {90, 90, 100, 255}, w = 12, h = 16;
            break;
        case DBMapObject::BASETYPE_CHEST:
            c = {200, 160, 40, 255}, w = 10, h = 8;
            break;
        case DBMapObject::BASETYPE_TREE:
            c = {40, 120, 50, 255}, w = 16, h = 24;
            break;
        case DBMapObject::BASETYPE_TRAP:
            c = {170, 40, 40, 255};
            break;
        case DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED:
            c = {60, 40, 20, 255}, w = 12, h = 12;
            break;
        case DBMapObject::BASETYPE_WINDOW:
            c = {150, 200, 230, 255}, w = 12, h = 10;
            break;
        case DBMapObject::BASETYPE_SIGN:
            c = {170, 130, 80, 255}, w = 8, h = 12;
            break;
        default:
            if (base >= DBMapObject::BASETYPE_ALCHEMYBENCH && base <= DBMapObject::BASETYPE_MAGICWEAVING)
                c = {90, 60, 140, 255};
            if (base == DBMapObject::BASETYPE_COOKER) c = {220, 110, 30, 255};
            break;
        }
        if (row->mIsFloorItem) h = 6;
        const bool breakable = base == DBMapObject::BASETYPE_BREAKABLE;
        const int variations = breakable || base == DBMapObject::BASETYPE_TREE ? 2 : 1;
        for (int v = 0; v < variations; ++v) {
            // The families a floor is made of get pictures that tell them apart; the rest stay boxes by kind.
            if (MapObjectArt art; mapObjectFamilyArt(row->mSpriteFileName, v, art)) {
                a.regions.push_back(
                    {fmt::format("{}_{:03}", row->mSpriteFileName, v), art.w, art.h, {0.5f, 0.0f}, art.draw});
                continue;
            }
            const Color32 fill = shade(c, v == 0 ? 1.0f : 0.85f);
            a.regions.push_back({fmt::format("{}_{:03}", row->mSpriteFileName, v),
                                 w,
                                 h,
                                 {0.5f, 0.0f},
                                 [fill, breakable](PixelCanvas& p) {
                                     p.fill(1, 0, p.width() - 2, p.height(), fill);
                                     p.border(1, 0, p.width() - 2, p.height(), shade(fill, 0.6f));
                                     // Staves across barrels and crates, so breakables read as such.
                                     if (breakable)
                                         for (int y = 2; y < p.height(); y += 3)
                                             p.fill(1, y, p.width() - 2, 1, shade(fill, 0.7f));
                                 }});
        }
    }
}

AtlasSpec terrainAtlas() {
    AtlasSpec a{"SpriteAtlas/terrain", float(TILE_PIXELS), {}};
    for (int n = 0; n < TERRAIN_TILE_COUNT; ++n) {
        int family = n * FamilyCount / TERRAIN_TILE_COUNT;
        int first = (family * TERRAIN_TILE_COUNT + FamilyCount - 1) / FamilyCount;
        float f = 0.8f + 0.08f * float((n - first) % 6);
        Color32 c = shade(TerrainFamilies[family].colour, f);
        a.regions.push_back(
            {fmt::format("terrain_{}", n), TILE_PIXELS, TILE_PIXELS, {0.5f, 0.5f}, [c, n](PixelCanvas& p) {
                 p.fill(0, 0, p.width(), p.height(), c);
                 p.border(0, 0, p.width(), p.height(), shade(c, 0.75f));
                 p.textCentered(std::to_string(n), labelColourOn(c));
             }});
    }
    // The game's entity atlas is this one. Until bodies have skeletons every entity shows a stand-in body
    // standing on its feet (pivot at the bottom) over a soft shadow.
    a.regions.push_back({"entity_shadow", 12, 6, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 6; ++y)
                                 for (int x = 0; x < 12; ++x) {
                                     float dx = (float(x) + 0.5f - 6.0f) / 6.0f, dy = (float(y) + 0.5f - 3.0f) / 3.0f;
                                     if (dx * dx + dy * dy <= 1.0f) p.set(x, y, {0, 0, 0, 110});
                                 }
                         }});
    const struct {
        const char* name;
        Color32 colour;
    } bodies[] = {{"entity_body_player", {60, 110, 220, 255}}, {"entity_body_creature", {200, 70, 60, 255}}};
    for (const auto& b : bodies) {
        Color32 c = b.colour;
        a.regions.push_back({b.name, 10, 14, {0.5f, 0.0f}, [c](PixelCanvas& p) {
                                 p.disc(5, 3.5f, 3.2f, shade(c, 1.25f));
                                 p.fill(2, 7, 6, 7, c);
                                 p.border(2, 7, 6, 7, shade(c, 0.6f));
                                 p.set(4, 3, Black);
                                 p.set(6, 3, Black);
                             }});
    }
    // Projectile pictures: an arrow and a bolt pointing up and right (the projectile turns them by its angle minus
    // 45), a soft glow and an orb per element colour.
    a.regions.push_back({"projectile_arrow", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int k = 1; k < 7; ++k)
                                 p.set(k, 7 - k, {150, 110, 60, 255});
                             p.fill(5, 0, 3, 1, {200, 200, 210, 255});
                             p.fill(7, 0, 1, 3, {200, 200, 210, 255});
                             p.fill(0, 6, 2, 2, {230, 230, 230, 255});
                         }});
    a.regions.push_back({"projectile_bolt", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int k = 1; k < 7; ++k)
                                 p.fill(k, 6 - k, 2, 2, {90, 90, 100, 255});
                             p.fill(6, 0, 2, 2, {220, 220, 230, 255});
                         }});
    // Fishing: the aim marker where the lure will land, and the float's shadow on the water.
    a.regions.push_back({"fishing_aimMarker", 7, 7, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             const Color32 c{255, 250, 200, 230};
                             p.fill(3, 0, 1, 7, c);
                             p.fill(0, 3, 7, 1, c);
                             p.set(3, 3, {230, 60, 40, 255});
                         }});
    a.regions.push_back({"fishing_lureShadow", 5, 3, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(1, 0, 3, 3, {0, 0, 0, 90});
                             p.fill(0, 1, 5, 1, {0, 0, 0, 90});
                         }});
    // The enemies' shot, pale so that a row's tint decides its colour, and the traps' spoked disc.
    a.regions.push_back({"projectile_shot", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.disc(4, 4, 3.6f, {215, 215, 215, 255});
                             p.disc(3, 3, 1.6f, {255, 255, 255, 255});
                         }});
    a.regions.push_back({"projectile_trapDisc", 16, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 16; ++y)
                                 for (int x = 0; x < 16; ++x) {
                                     const float dx = float(x) + 0.5f - 8, dy = float(y) + 0.5f - 8;
                                     const float d2 = dx * dx + dy * dy;
                                     if (d2 <= 7.6f * 7.6f && d2 >= 5.6f * 5.6f) p.set(x, y, {230, 230, 230, 220});
                                 }
                             for (int k = 1; k < 15; ++k) {
                                 p.set(k, 8, {255, 255, 255, 255});
                                 p.set(8, k, {255, 255, 255, 255});
                             }
                         }});
    a.regions.push_back({"projectile_glow", 10, 10, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.disc(5, 5, 4.8f, {255, 255, 255, 70});
                             p.disc(5, 5, 2.8f, {255, 255, 255, 140});
                         }});
    const struct {
        const char* name;
        Color32 colour;
    } orbs[] = {{"projectile_orb_physical", {200, 200, 200, 255}}, {"projectile_orb_magical", {170, 90, 230, 255}},
                {"projectile_orb_fire", {250, 120, 40, 255}},      {"projectile_orb_ice", {120, 200, 250, 255}},
                {"projectile_orb_earth", {140, 110, 60, 255}},     {"projectile_orb_dark", {70, 40, 90, 255}},
                {"projectile_orb_light", {250, 240, 150, 255}}};
    for (const auto& o : orbs) {
        Color32 c = o.colour;
        a.regions.push_back({o.name, 8, 8, {0.5f, 0.5f}, [c](PixelCanvas& p) {
                                 p.disc(4, 4, 3.6f, c);
                                 p.disc(4, 4, 1.6f, shade(c, 1.4f));
                             }});
    }
    // The interaction bubble over what the player can act on: a light speech bubble with a dark mark, its tail
    // pointing down at the candidate (pivot at the tip).
    a.regions.push_back({"mapInteraction", 9, 10, {0.5f, 0.0f}, [](PixelCanvas& p) {
                             const Color32 fillC{250, 246, 230, 255}, edge{60, 50, 40, 255};
                             p.fill(0, 0, 9, 7, fillC);
                             p.border(0, 0, 9, 7, edge);
                             p.fill(3, 7, 3, 2, fillC);
                             p.set(3, 7, edge);
                             p.set(5, 7, edge);
                             p.set(3, 8, edge);
                             p.set(5, 8, edge);
                             p.set(4, 9, edge);
                             p.fill(4, 2, 1, 3, edge);
                         }});
    addTerrainRowArt(a);
    addMapObjectArt(a);
    addMapObjectRigRegions(a);
    addAmbienceRegions(a);
    a.regions.push_back(placeholder());
    return a;
}

AtlasSpec entityGuiAtlas() {
    AtlasSpec a{"SpriteAtlas/entityGUISprite", 16, {}};
    for (int n = 0; n < 16; ++n) {
        Color32 body{uint8_t(60 + (n * 53) % 190), uint8_t(60 + (n * 97) % 190), uint8_t(60 + (n * 151) % 190), 255};
        a.regions.push_back({fmt::format("entity_{}", n), 16, 16, {0.5f, 0.0f}, [body, n](PixelCanvas& p) {
                                 p.disc(8, 4.5f, 3.5f, shade(body, 1.2f));
                                 p.fill(4, 8, 8, 8, body);
                                 p.text(n < 10 ? 7 : 5, 10, std::to_string(n), labelColourOn(body));
                             }});
    }
    // One labelled picture per menu sprite the body rows name (the names as the rows spell them), the
    // shared picture of the rows without their own and the dead creature's.
    loadWorldTablesForTools();
    std::set<std::string> names{"ENTITYGUISPRITE", "creature_Dead"};
    for (int id = 0; id < DBEntity::mTotal; ++id)
        if (const cEntityData* row = DBEntity::getSafe(id); row && !row->mSpriteNameGUIOnly.empty())
            names.insert(row->mSpriteNameGUIOnly);
    for (const std::string& name : names) {
        const size_t h = std::hash<std::string>{}(name);
        const bool dead = name == "creature_Dead";
        Color32 body =
            dead ? Color32{90, 90, 90, 255}
                 : Color32{uint8_t(70 + h % 170), uint8_t(70 + (h >> 8) % 170), uint8_t(70 + (h >> 16) % 170), 255};
        // The label: the part after the family stem and its skin number, so runs tell their skins apart.
        std::string label = name.substr(name.find_last_of('_') == std::string::npos ? 0 : name.find_last_of('_') + 1);
        if (label.size() > 4) label = label.substr(0, 4);
        a.regions.push_back({name, 16, 16, {0.5f, 0.0f}, [body, label, dead](PixelCanvas& p) {
                                 p.disc(8, 5.0f, 4.0f, shade(body, 1.2f));
                                 p.fill(3, 8, 10, 8, body);
                                 if (dead) p.fill(4, 4, 8, 1, {200, 40, 40, 255});
                                 p.text(1, 10, label, labelColourOn(body));
                             }});
    }
    a.regions.push_back(placeholder());
    return a;
}

// One icon per item row, "item_<id>", from the item table the game loads: the outline tells the family
// (blade, bow, shield, potion, ...) and the row's colour tints it.
AtlasSpec itemAtlas() {
    // The slots show an item picture at its own size, so the pictures are made at the slots' size: the 16-pixel
    // art in whole 3 x 3 blocks, still one tile wide on the map.
    AtlasSpec a{std::string(ITEM_ATLAS_PATH), float(ITEM_ICON_ART * ITEM_ICON_SCALE), {}};
    // The rows outlive the table object made here to load them; the object goes at once, so the writer leaves no
    // table of its own registered for whatever runs next in the process (a test, the game).
    std::unique_ptr<DBItemBH> items;
    if (!DBItem::mInstance) items = std::make_unique<DBItemBH>();
    if (DBItem::mTotal == 0) DBItem::mInstance->loadDatabase();
    for (int id = 0; id < DBItem::mTotal; ++id) {
        const cItemData* row = DBItem::getSafe(id);
        constexpr int side = ITEM_ICON_ART * ITEM_ICON_SCALE;
        a.regions.push_back({fmt::format("item_{}", id), side, side, {0.5f, 0.5f}, [row](PixelCanvas& p) {
                                 PixelCanvas art(ITEM_ICON_ART, ITEM_ICON_ART);
                                 if (!drawCreatureTrapIcon(art, row) && row) drawItemIcon(art, *row);
                                 p.drawEnlarged(art, ITEM_ICON_SCALE);
                             }});
    }
    a.regions.push_back(placeholder());
    return a;
}

AtlasSpec guiAtlas() {
    AtlasSpec a{"SpriteAtlas/gui", 16, {}};
    a.regions.push_back({"panel", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 32, {40, 44, 60, 230});
                             p.border(0, 0, 32, 32, {150, 160, 190, 255});
                             p.border(1, 1, 30, 30, {20, 22, 30, 255});
                         }});
    a.regions.push_back({"button", 32, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 16, {70, 90, 140, 255});
                             p.fill(1, 1, 30, 7, {95, 118, 170, 255});
                             p.border(0, 0, 32, 16, {25, 30, 50, 255});
                         }});
    a.regions.push_back({"bar", 32, 8, {0.0f, 0.5f}, [](PixelCanvas& p) {
                             for (int x = 0; x < 32; ++x)
                                 p.fill(x, 0, 1, 8, {uint8_t(200 - x * 2), uint8_t(40 + x * 5), 40, 255});
                             p.border(0, 0, 32, 8, {20, 20, 20, 255});
                         }});
    // The window framework's parts.
    a.regions.push_back({"gui_frame", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 32, {38, 44, 58, 235});
                             p.border(0, 0, 32, 32, {176, 150, 100, 255}, 2);
                         }});
    // The damage vignette's glow: white, fading out from the middle; the window tints it red and
    // centres one on each screen corner.
    a.regions.push_back({"gui_cornerBlood", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 32; ++y)
                                 for (int x = 0; x < 32; ++x) {
                                     const float dx = (float(x) - 15.5f) / 16.0f, dy = (float(y) - 15.5f) / 16.0f;
                                     const float f = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
                                     p.set(x, y, {255, 255, 255, uint8_t(255.0f * f * f)});
                                 }
                         }});
    a.regions.push_back({"gui_backdrop", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 8, 8, {38, 44, 58, 255});
                         }});
    // A list's panel behind its rows: the window tints it (white on the party page, faded on storage pages),
    // so it is drawn in its own colours.
    a.regions.push_back({"gui_subBackdrop", 32, 32, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 32, {56, 50, 46, 255});
                             p.border(0, 0, 32, 32, {96, 84, 66, 255});
                         }});
    // The minimap's region backdrop: the fade tints it white, so its own pixels carry the see-through.
    a.regions.push_back({"gui_minimapRegionBackdrop", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 8, 8, {16, 14, 20, 200});
                         }});
    a.regions.push_back({"gui_titleBar", 32, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 32, 8, {92, 74, 48, 255});
                             p.fill(0, 0, 32, 1, {140, 116, 76, 255});
                         }});
    a.regions.push_back({"gui_buttonClose", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 12, 12, {178, 60, 52, 255});
                             for (int k = 3; k < 9; ++k) {
                                 p.set(k, k, White);
                                 p.set(11 - k, k, White);
                             }
                         }});
    // The phone's on-screen sticks: a see-through ring with a rim, and the knob the finger drags.
    a.regions.push_back({"gui_thumbpadRing", 48, 48, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.disc(24.0f, 24.0f, 24.0f, {230, 226, 214, 150});
                             p.disc(24.0f, 24.0f, 21.0f, {40, 44, 58, 70});
                         }});
    a.regions.push_back({"gui_thumbpadKnob", 24, 24, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.disc(12.0f, 12.0f, 12.0f, {150, 140, 120, 210});
                             p.disc(12.0f, 12.0f, 10.0f, {236, 230, 216, 220});
                         }});
    // The minimap's touch buttons on phones: switch to the companion (two heads), jump (an arrow up), the options
    // (a cog) and the player menu (three bars), light on a dark tile.
    const auto touchTile = [](PixelCanvas& p) {
        p.fill(0, 0, 24, 24, {30, 28, 36, 230});
        p.border(0, 0, 24, 24, {176, 150, 100, 255});
    };
    static constexpr Color32 Ink{236, 230, 216, 255};
    a.regions.push_back({"gui_touchCompanion", 24, 24, {0.5f, 0.5f}, [touchTile](PixelCanvas& p) {
                             touchTile(p);
                             p.disc(8.0f, 9.0f, 3.5f, Ink);
                             p.disc(16.0f, 9.0f, 3.5f, Ink);
                             p.fill(4, 14, 8, 5, Ink);
                             p.fill(12, 14, 8, 5, Ink);
                         }});
    a.regions.push_back({"gui_touchJump", 24, 24, {0.5f, 0.5f}, [touchTile](PixelCanvas& p) {
                             touchTile(p);
                             for (int y = 5; y < 12; ++y)
                                 p.fill(12 - (y - 5), y, 2 * (y - 5) + 1, 1, Ink);
                             p.fill(10, 12, 5, 7, Ink);
                         }});
    a.regions.push_back({"gui_touchOptions", 24, 24, {0.5f, 0.5f}, [touchTile](PixelCanvas& p) {
                             touchTile(p);
                             p.fill(10, 4, 5, 17, Ink);
                             p.fill(4, 10, 17, 5, Ink);
                             p.disc(12.5f, 12.5f, 6.0f, Ink);
                             p.disc(12.5f, 12.5f, 2.5f, {30, 28, 36, 230});
                         }});
    a.regions.push_back({"gui_touchMenu", 24, 24, {0.5f, 0.5f}, [touchTile](PixelCanvas& p) {
                             touchTile(p);
                             for (int k = 0; k < 3; ++k)
                                 p.fill(5, 6 + k * 5, 14, 3, Ink);
                         }});
    // The inventory's own buttons: the coin box, autosort, take-all with its arrow; the drop window's arrow.
    a.regions.push_back({"gui_coin", 24, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 24, 8, {64, 56, 40, 255});
                             p.fill(2, 2, 4, 4, {232, 196, 72, 255});
                         }});
    a.regions.push_back({"gui_buttonAutosort", 16, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 16, 8, {70, 90, 140, 255});
                             p.border(0, 0, 16, 8, {40, 52, 84, 255});
                         }});
    a.regions.push_back({"gui_buttonTakeAll", 16, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(0, 0, 16, 8, {64, 120, 72, 255});
                             p.border(0, 0, 16, 8, {36, 70, 42, 255});
                         }});
    a.regions.push_back({"gui_takeAllArrow", 8, 8, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 8; ++y)
                                 for (int x = 0; x <= std::min(y, 7 - y) * 2 && x < 8; ++x)
                                     p.set(x, y, White);
                         }});
    // The page buttons: an arrow pointing the way the page turns.
    for (const auto& [name, left] : {std::pair{"gui_pagePrev", true}, {"gui_pageNext", false}}) {
        const bool pointsLeft = left;
        a.regions.push_back({name, 12, 12, {0.5f, 0.5f}, [pointsLeft](PixelCanvas& p) {
                                 p.fill(0, 0, 12, 12, {92, 74, 48, 255});
                                 for (int y = 2; y < 10; ++y)
                                     for (int k = 0; k <= std::min(y - 2, 9 - y); ++k)
                                         p.set(pointsLeft ? 8 - k : 3 + k, y, {240, 228, 200, 255});
                             }});
    }
    // The ability tree's pictures: the padlock over a locked ability and the arrow to the one it leads to.
    a.regions.push_back({"icon_lock", 14, 16, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             const Color32 edge{30, 26, 24, 255}, steel{170, 170, 180, 255}, brass{206, 168, 64, 255};
                             p.fill(3, 0, 8, 2, edge); // the shackle
                             p.fill(2, 1, 3, 7, edge);
                             p.fill(9, 1, 3, 7, edge);
                             p.fill(4, 1, 6, 1, steel);
                             p.fill(3, 2, 1, 5, steel);
                             p.fill(10, 2, 1, 5, steel);
                             p.fill(0, 7, 14, 9, edge); // the body
                             p.fill(1, 8, 12, 7, brass);
                             p.fill(6, 10, 2, 3, edge); // the keyhole
                         }});
    a.regions.push_back({"gui_arrowRight", 8, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             for (int y = 0; y < 12; ++y)
                                 for (int x = 0; x <= std::min(y, 11 - y) && x < 8; ++x)
                                     p.set(x, y, {230, 220, 180, 255});
                         }});
    a.regions.push_back({"gui_dropArrow", 12, 12, {0.5f, 0.5f}, [](PixelCanvas& p) {
                             p.fill(4, 5, 4, 7, {178, 120, 52, 255});
                             for (int y = 0; y < 6; ++y)
                                 for (int x = 5 - y; x <= 6 + y && x < 12; ++x)
                                     p.set(x, y, {178, 120, 52, 255});
                         }});
    const struct {
        const char* name;
        Color32 c;
    } states[] = {{"gui_button_normal", {70, 90, 140, 255}},
                  {"gui_button_hover", {95, 118, 170, 255}},
                  {"gui_button_pressed", {50, 64, 104, 255}},
                  {"gui_button_disabled", {90, 90, 90, 160}},
                  // The attribute window's small steppers: green to add a point, red to take it back.
                  {"gui_button_plus", {70, 140, 70, 255}},
                  {"gui_button_minus", {150, 70, 60, 255}}};
    for (const auto& s : states) {
        const Color32 c = s.c;
        a.regions.push_back({s.name, 32, 16, {0.5f, 0.5f}, [c](PixelCanvas& p) {
                                 p.fill(0, 0, 32, 16, c);
                                 p.border(0, 0, 32, 16, shade(c, 0.5f));
                             }});
    }
    // Larger than a pixel so filtering at its edge never picks up a neighbour.
    a.regions.push_back({"white", 4, 4, {0.5f, 0.5f}, [](PixelCanvas& p) { p.fill(0, 0, 4, 4, White); }});
    // One icon per buff kind, by kind number; 1, 2 and 5 are never shown but keep their slot.
    static constexpr const char* BuffLabels[] = {"0",  "1",  "2",  "MV", "HP", "CS", "EA", "ED", "MA",
                                                 "MD", "XP", "SX", "CF", "ST", "OH", "SP", "CR", "KF"};
    for (int k = 0; k < int(std::size(BuffLabels)); ++k) {
        const Color32 c{uint8_t(70 + (k * 67) % 170), uint8_t(70 + (k * 29) % 170), uint8_t(70 + (k * 113) % 170), 255};
        const char* label = BuffLabels[k];
        a.regions.push_back({fmt::format("buffIcon{}", k), 12, 12, {0.5f, 0.5f}, [c, label](PixelCanvas& p) {
                                 p.fill(0, 0, 12, 12, c);
                                 p.border(0, 0, 12, 12, shade(c, 0.5f));
                                 p.textCentered(label, labelColourOn(c));
                             }});
    }
    addStatusIconRegions(a);
    addAbilityIconRegions(a);
    addRemapRegions(a);
    addOptionsRegions(a);
    addCardPanelRegions(a);
    addMainMenuRegions(a);
    addPlaceIconRegions(a);
    addDialoguePortraitRegions(a);
    a.regions.push_back(placeholder());
    return a;
}

// The joypad icons by the names the platform object looks up: the Xbox One set (also the PC's) and the PS4 set.
struct PadIcon {
    const char* name;
    const char* label;
    Color32 colour;
};
constexpr Color32 PadGrey{90, 90, 100, 255};
constexpr PadIcon PadIcons[] = {
    {"buttonIcon_XboxOne_DPad_U", "^", PadGrey},
    {"buttonIcon_XboxOne_DPad_D", "v", PadGrey},
    {"buttonIcon_XboxOne_DPad_L", "<", PadGrey},
    {"buttonIcon_XboxOne_DPad_R", ">", PadGrey},
    {"buttonIcon_XboxOne_A", "A", {80, 180, 60, 255}},
    {"buttonIcon_XboxOne_B", "B", {210, 60, 50, 255}},
    {"buttonIcon_XboxOne_X", "X", {60, 110, 220, 255}},
    {"buttonIcon_XboxOne_Y", "Y", {230, 200, 40, 255}},
    {"buttonIcon_XboxOne_Menu", "STA", PadGrey},
    {"buttonIcon_XboxOne_Window", "BCK", PadGrey},
    {"buttonIcon_XboxOne_LB", "LB", PadGrey},
    {"buttonIcon_XboxOne_LT", "LT", PadGrey},
    {"buttonIcon_XboxOne_RB", "RB", PadGrey},
    {"buttonIcon_XboxOne_RT", "RT", PadGrey},
    {"buttonIcon_PS4_DPad_U", "^", PadGrey},
    {"buttonIcon_PS4_DPad_D", "v", PadGrey},
    {"buttonIcon_PS4_DPad_L", "<", PadGrey},
    {"buttonIcon_PS4_DPad_R", ">", PadGrey},
    {"buttonIcon_PS4_Cross_Shadow", "X", {90, 130, 220, 255}},
    {"buttonIcon_PS4_Circle_Shadow", "O", {220, 70, 70, 255}},
    {"buttonIcon_PS4_Square_Shadow", "SQ", {220, 120, 190, 255}},
    {"buttonIcon_PS4_Triangle_Shadow", "TR", {60, 190, 150, 255}},
    {"buttonIcon_PS4_Options", "OPT", PadGrey},
    {"buttonIcon_PS4_Touchpad", "PAD", PadGrey},
    {"buttonIcon_PS4_L1_Shadow", "L1", PadGrey},
    {"buttonIcon_PS4_L2_Shadow", "L2", PadGrey},
    {"buttonIcon_PS4_R1_Shadow", "R1", PadGrey},
    {"buttonIcon_PS4_R2_Shadow", "R2", PadGrey},
};

RegionSpec padRegion(std::string name, const char* label, Color32 c) {
    return {std::move(name), 16, 16, {0.5f, 0.5f}, [label, c](PixelCanvas& p) {
                p.disc(8, 8, 7.5f, shade(c, 0.6f));
                p.disc(8, 8, 6.5f, c);
                p.textCentered(label, labelColourOn(c));
            }};
}

AtlasSpec keyAtlas() {
    AtlasSpec a{"SpriteAtlas/keySpriteButtons_PCMobile", 16, {}};
    for (const KeyIcon& k : keyIcons()) {
        const char* label = k.label;
        a.regions.push_back({fmt::format("key_{}", k.code), 16, 16, {0.5f, 0.5f}, [label](PixelCanvas& p) {
                                 p.fill(0, 0, 16, 16, {60, 60, 66, 255});
                                 p.fill(1, 1, 14, 12, {225, 225, 230, 255});
                                 p.border(0, 0, 16, 16, {20, 20, 24, 255});
                                 p.text((16 - PixelCanvas::textWidth(label)) / 2, 5, label, Black);
                             }});
    }
    for (const PadIcon& icon : PadIcons)
        a.regions.push_back(padRegion(icon.name, icon.label, icon.colour));
    a.regions.push_back(placeholder());
    return a;
}

// The keyboard and mouse icons the input hints name by path ("PC_KeyIcons/PC_E").
AtlasSpec pcKeyIconAtlas() {
    AtlasSpec a{"PC_KeyIcons", 16, {}};
    const struct {
        const char* name;
        const char* label;
    } icons[] = {{"PC_MouseL", "M1"}, {"PC_MouseR", "M2"}, {"PC_C", "C"},     {"PC_E", "E"},
                 {"PC_F", "F"},       {"PC_Q", "Q"},       {"PC_Tab", "TAB"}, {"PC_M", "M"}};
    for (const auto& k : icons) {
        const char* label = k.label;
        a.regions.push_back({k.name, 16, 16, {0.5f, 0.5f}, [label](PixelCanvas& p) {
                                 p.fill(0, 0, 16, 16, {60, 60, 66, 255});
                                 p.fill(1, 1, 14, 12, {225, 225, 230, 255});
                                 p.border(0, 0, 16, 16, {20, 20, 24, 255});
                                 p.text((16 - PixelCanvas::textWidth(label)) / 2, 5, label, Black);
                             }});
    }
    return a;
}

} // namespace

const std::vector<KeyIcon>& keyIcons() {
    static const std::vector<KeyIcon> icons = [] {
        std::vector<KeyIcon> v = {{8, "BS"},    {9, "TAB"},   {13, "RET"},  {27, "ESC"},  {32, "SPC"},  {127, "DEL"},
                                  {44, "CMA"},  {45, "-"},    {46, "."},    {47, "/"},    {59, "SCL"},  {61, "EQ"},
                                  {91, "LBR"},  {93, "RBR"},  {92, "BSL"},  {39, "QT"},   {96, "GRV"},  {273, "^"},
                                  {274, "v"},   {275, ">"},   {276, "<"},   {277, "INS"}, {278, "HOM"}, {279, "END"},
                                  {280, "PGU"}, {281, "PGD"}, {303, "RSH"}, {304, "LSH"}, {305, "RCT"}, {306, "LCT"},
                                  {307, "RAL"}, {308, "LAL"}, {323, "M1"},  {324, "M2"},  {325, "M3"}};
        static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int d = 0; d < 10; ++d)
            v.push_back({48 + d, digits[d]});
        static const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        for (int l = 0; l < 26; ++l)
            v.push_back({97 + l, letters[l]});
        static const char* fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int f = 0; f < 12; ++f)
            v.push_back({282 + f, fkeys[f]});
        static const char* keypad[] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"};
        for (int k = 0; k < 10; ++k)
            v.push_back({256 + k, keypad[k]});
        return v;
    }();
    return icons;
}

const std::vector<AtlasSpec>& atlasTable() {
    static const std::vector<AtlasSpec> table = {terrainAtlas(), entityGuiAtlas(), guiAtlas(),
                                                 keyAtlas(),     pcKeyIconAtlas(), skeletonAtlas(),
                                                 itemAtlas(),    cardArtAtlas(),   cardFaceAtlas()};
    return table;
}

pf::Color32 terrainColourOfSpriteName(const std::string& spriteNameIn) {
    return terrainArtColour(spriteNameIn);
}

} // namespace respack
