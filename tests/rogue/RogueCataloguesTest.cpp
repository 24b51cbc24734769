// The roguelike catalogues: their shape and kinds, and for every object they place a picture of its own family in
// the built pack, so a floor's chests, coins, doors, lights, breakables and decoration read apart at a glance.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RogueFixture.h"
#include "platform/Atlas.h"
#include "platform/Sprite.h"
#include "platform/Texture32.h"
#include "tools/respack/PackMapObjectFamilies.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"

namespace {
using R = cRogueManager;
using F = respack::MapObjectFamily;

class RogueCatalogues : public RogueTest {
protected:
    // The atlas region holds the family art pixel for pixel (whichever way up the texture keeps its rows).
    static bool samePicture(const pf::Sprite& s, const respack::MapObjectArt& art) {
        respack::PixelCanvas p(art.w, art.h);
        art.draw(p);
        int upright = 0, flipped = 0;
        for (int y = 0; y < art.h; ++y)
            for (int x = 0; x < art.w; ++x) {
                const pf::Color32 want = p.at(x, y);
                const auto same = [&](pf::Color32 c) {
                    return c.r == want.r && c.g == want.g && c.b == want.b && c.a == want.a;
                };
                // Sprite rectangles count rows from the top; the texture's pixel reads count them from the bottom.
                const int texH = s.texture->height();
                upright += same(s.texture->getPixel(s.x + x, texH - 1 - (s.y + y)));
                flipped += same(s.texture->getPixel(s.x + x, s.y + art.h - 1 - y));
            }
        return std::max(upright, flipped) == art.w * art.h;
    }
};

TEST_F(RogueCatalogues, EveryCatalogueObjectHasItsFamilysPictureInTheBuiltPack) {
    std::vector<const cRogueMapObjectGroup*> doors;
    for (const cRogueMapObjectGroup& g : R::mMapObjects_Doors)
        doors.push_back(&g);
    const cRogueMapObjectGroup coin{DBMapObjectBH::rAbilityCoin};
    const struct {
        const char* catalogue;
        std::vector<const cRogueMapObjectGroup*> groups;
        std::set<F> families;
    } cases[] = {
        {"chests", {&R::mMapObjects_TreasureChests}, {F::Chest}},
        {"coins", {&coin}, {F::Coin}},
        {"doors", doors, {F::Door}},
        {"lights", {&R::mMapObjects_Lights}, {F::Torch, F::Candlestick}},
        {"cave breakables", {&R::mMapObjects_Breakables_Cave}, {F::Barrel, F::Crate, F::Basket, F::Jug, F::Spikes}},
        {"room breakables", {&R::mMapObjects_Breakables_Room}, {F::Barrel, F::Crate, F::Basket, F::Jug}},
        {"decoration", {&R::mMapObjects_Decoration}, {F::Decoration, F::Candle}},
    };
    // The pack the build wrote, read apart from the atlas cache, whose sprites live tables may hold.
    const std::string base = std::string(LORWYCK_RESOURCES_DIR) + "/SpriteAtlas/terrain";
    std::ifstream jsonFile(base + ".json"), pngFile(base + ".png", std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(jsonFile)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(pngFile)), std::istreambuf_iterator<char>());
    const std::unique_ptr<pf::Atlas> atlas = pf::Atlas::fromMemory("SpriteAtlas/terrain", json, png);
    ASSERT_TRUE(atlas->valid());
    for (const auto& c : cases) {
        std::set<F> seen;
        for (const cRogueMapObjectGroup* g : c.groups) {
            ASSERT_FALSE(g->mMapObjectData.empty()) << c.catalogue;
            for (const cMapObjectData* d : g->mMapObjectData) {
                ASSERT_NE(d, nullptr) << c.catalogue;
                const F f = respack::mapObjectFamilyOfSprite(d->mSpriteFileName);
                EXPECT_TRUE(c.families.count(f)) << c.catalogue << ": " << d->mSpriteFileName;
                seen.insert(f);
                // The pack drew the family's picture, not the plain box of the object's kind.
                respack::MapObjectArt art;
                ASSERT_TRUE(respack::mapObjectFamilyArt(d->mSpriteFileName, 0, art)) << d->mSpriteFileName;
                const pf::Sprite* s = atlas->find(d->mSpriteFileName + "_000");
                ASSERT_NE(s, nullptr) << c.catalogue << ": " << d->mSpriteFileName;
                ASSERT_EQ(s->w, art.w) << d->mSpriteFileName;
                ASSERT_EQ(s->h, art.h) << d->mSpriteFileName;
                EXPECT_TRUE(samePicture(*s, art)) << d->mSpriteFileName;
            }
        }
        EXPECT_EQ(seen, c.families) << c.catalogue << " draws on every family it names";
    }
}

// Materials and damage of one family differ on sight: two chests, a whole and a broken door, a barrel and a crate.
TEST_F(RogueCatalogues, KindsOfOneFamilyAreToldApart) {
    const auto pixels = [](const char* spriteIn) {
        respack::MapObjectArt art;
        EXPECT_TRUE(respack::mapObjectFamilyArt(spriteIn, 0, art)) << spriteIn;
        respack::PixelCanvas p(art.w, art.h);
        if (art.draw) art.draw(p);
        return p.pixels();
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"dm_Chest_Base_Wooden_1", "dm_Chest_Base_Gold"},
        {"dm_Chest_Base_Wooden_1", "dm_Chest_Broken_1"},
        {"dm_DoorWooden_1", "dm_DoorWooden_1_Broken"},
        {"dm_DoorWooden_1", "dm_DoorWoodenWindowed_1"},
        {"dm_DoorIron_1", "dm_DoorJailCell"},
        {"dm_Barrel_M", "dm_Crate_M"},
        {"dm_Decor_Moss", "dm_Decor_Blood"},
    };
    for (const auto& [a, b] : pairs)
        EXPECT_NE(pixels(a), pixels(b)) << a << " and " << b;
    respack::MapObjectArt none;
    EXPECT_FALSE(respack::mapObjectFamilyArt("dm_Tomb_H", 0, none));
}

// The catalogues keep their shape: group counts and sizes, floors of ground rows and walls of wall rows, and map
// object groups of the kinds their placement expects.
TEST_F(RogueCatalogues, CataloguesKeepTheirShapeAndKinds) {
    const struct {
        const char* name;
        const std::vector<cRogueTerrainGroup>& groups;
        size_t count, smallest, largest;
        int32_t baseType;
    } terrain[] = {
        {"dungeon floors", R::mTerrain_Floor_Dungeon, 13, 3, 5, DBTerrain::BASETYPE_GROUND},
        {"room floors", R::mTerrain_Floor_Room, 37, 2, 2, DBTerrain::BASETYPE_GROUND},
        {"dungeon walls", R::mTerrain_Walls_Dungeon, 16, 1, 2, DBTerrain::BASETYPE_WALL},
        {"room walls", R::mTerrain_Walls_Room, 21, 3, 3, DBTerrain::BASETYPE_WALL},
    };
    for (const auto& t : terrain) {
        EXPECT_EQ(t.groups.size(), t.count) << t.name;
        for (const cRogueTerrainGroup& g : t.groups) {
            EXPECT_GE(g.mTerrain.size(), t.smallest) << t.name;
            EXPECT_LE(g.mTerrain.size(), t.largest) << t.name;
            for (const cTerrainData* row : g.mTerrain) {
                ASSERT_NE(row, nullptr) << t.name;
                EXPECT_EQ(row->mBaseType, t.baseType) << t.name << ": " << row->mSpriteName;
            }
        }
    }
    std::vector<cMapObjectData*> doors;
    for (const cRogueMapObjectGroup& g : R::mMapObjects_Doors)
        doors.insert(doors.end(), g.mMapObjectData.begin(), g.mMapObjectData.end());
    const struct {
        const char* name;
        const std::vector<cMapObjectData*>& types;
        size_t count;
        int32_t baseType; // -1: any
    } objects[] = {
        {"lights", R::mMapObjects_Lights.mMapObjectData, 7, -1},
        {"coloured lights", R::mMapObjects_Lights_Color.mMapObjectData, 8, -1},
        {"doors", doors, 4 * 5 + 2 + 2, DBMapObject::BASETYPE_AUTODOOR},
        {"cave breakables", R::mMapObjects_Breakables_Cave.mMapObjectData, 15, DBMapObject::BASETYPE_BREAKABLE},
        {"room breakables", R::mMapObjects_Breakables_Room.mMapObjectData, 21, DBMapObject::BASETYPE_BREAKABLE},
        {"decoration", R::mMapObjects_Decoration.mMapObjectData, 10, -1},
        {"chests", R::mMapObjects_TreasureChests.mMapObjectData, 7, DBMapObject::BASETYPE_CHEST},
    };
    EXPECT_EQ(R::mMapObjects_Doors.size(), 7u);
    for (const auto& o : objects) {
        EXPECT_EQ(o.types.size(), o.count) << o.name;
        for (const cMapObjectData* d : o.types) {
            ASSERT_NE(d, nullptr) << o.name;
            if (o.baseType >= 0) {
                EXPECT_EQ(d->mBaseType, o.baseType) << o.name << ": " << d->mName;
            }
        }
    }
}
} // namespace
