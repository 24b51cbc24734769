/*
 * Checks the table of map object types: its numbering, its name lookup, and what the row builder
 * derives from a kind, a collider and a template. One fixture loads the full catalogue and reads
 * it; the other rebuilds the table from made-up atlases, a sprite bank or an empty template
 * registry. The table, the templates, the current atlas and the export switch are static state
 * shared by the whole test process, so inputs must be in place before a rebuild and undone after
 * it. Two plain tests at the end cover pure arithmetic and need no table.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

#include "WorldFixture.h"
#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBProjectileBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/Atlas.h"
#include "platform/AtlasWriter.h"
#include "platform/Files.h"
#include "platform/Templates.h"
#include "platform/Texture32.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "world/cMapObject.h"
#include "world/cWorldTemplates.h"

namespace {

using O = DBMapObjectBH;

// Both ends are included, so range(597, 637) holds 41 numbers; when b is below a the set is empty.
std::set<int> range(int a, int b) {
    std::set<int> s;
    for (int i = a; i <= b; ++i)
        s.insert(i);
    return s;
}

// Tests that rebuild the table from scratch leave the game's full catalogue behind them.
class MapObjectTableRebuild : public ::testing::Test {
protected:
    // Loading here means a test can already read DBMapObject::mTotal before its own rebuild, as
    // the sprite bank test does to size its bank. The atlas pointer is saved after the load, so
    // TearDown puts back whatever was current at that point.
    void SetUp() override {
        respack::loadWorldTablesForTools();
        mSavedAtlas = cGameSettings::mSpriteAtlas_GameMapObject;
    }
    // Runs after the test body has ended, when the atlases and the bank declared in it are already
    // destroyed. The pointers to them therefore have to be replaced before the table is loaded
    // again, or that load would read freed memory. Templates are registered before the load
    // because rows look up their template while they are built.
    void TearDown() override {
        cGameSettings::mSpriteAtlas_GameMapObject = mSavedAtlas;
        if (DBMapObject::mInstance) DBMapObject::mInstance->mSpriteBank = nullptr;
        cWorldTemplates::registerAll();
        // With this still on, the reload below would run the palette export again.
        O::mMakeTilesets = false;
        DBMapObject::resetAllForTest();
        respack::loadWorldTablesForTools();
    }
    // Takes its inputs from static state: the atlas, templates, export switch and sprite bank have
    // to be set before the call. A bank assigned to mInstance beforehand is expected to survive
    // the reset. Row pointers such as O::rBarrel_S are to be read after the call, when they name
    // the new rows.
    static void rebuild() {
        DBMapObject::resetAllForTest();
        DBMapObject::mInstance->loadDatabase();
    }
    // An atlas of solid regions: name, width, height.
    std::unique_ptr<pf::Atlas> atlas(const std::vector<std::tuple<std::string, int, int, pf::Color32>>& regions) {
        // The atlas is built and read back in memory, without touching the disk. The caller owns
        // the result and has to keep it alive while cGameSettings points at it, because that
        // pointer is a raw one.
        pf::AtlasWriter w(12);
        for (const auto& [name, width, height, colour] : regions)
            w.addSolid(name, width, height, colour);
        const pf::AtlasWriter::Output out = w.build("test.png");
        return pf::Atlas::fromMemory("Test/mapObjects", out.json, out.png);
    }
    // Not owned; it is held just for the length of one test.
    pf::Atlas* mSavedAtlas = nullptr;
};

// The game's catalogue as the game loads it: fresh, with every template registered.
class MapObjectCatalogue : public ::testing::Test {
protected:
    // The order matters: templates first, because building a row checks that its template exists,
    // then an empty table, then the load. A table left by an earlier test could otherwise carry
    // extra rows or rows that fell back to the default template.
    void SetUp() override {
        cWorldTemplates::registerAll();
        DBMapObject::resetAllForTest();
        respack::loadWorldTablesForTools();
    }
};

} // namespace

// Pins the table's shape. A row added, removed or moved shifts the type numbers after it, which
// this test shows through the total, the two end rows and the numbers checked at the end.
TEST_F(MapObjectCatalogue, HoldsEveryRowInFileOrderWithThePinnedTotals) {
    // The 671 catalogue rows and nothing after them: map files number their objects by this order.
    constexpr int CATALOGUE = 671;
    // An assertion that stops the test, since the loop below calls get() for each number up to
    // 670.
    ASSERT_EQ(DBMapObject::mTotal, CATALOGUE);
    // The array has 700 slots for 671 rows. Slots 671 to 699 are empty and give null through
    // getSafe(), as do the numbers just outside the array, 700 and -1.
    EXPECT_EQ(DBMapObject::mArraySize, 700);
    EXPECT_EQ(DBMapObject::mData.size(), 671u);
    EXPECT_EQ(DBMapObject::get(0), O::rBarrel_S);
    EXPECT_EQ(DBMapObject::get(670), O::rMirrorSpecial);
    for (int i = CATALOGUE; i < 700; ++i)
        EXPECT_EQ(DBMapObject::getSafe(i), nullptr) << i;
    EXPECT_EQ(DBMapObject::getSafe(700), nullptr);
    EXPECT_EQ(DBMapObject::getSafe(-1), nullptr);

    // Tallies over all rows catch a changed kind or flip type that the checks on single rows would
    // miss.
    std::map<int, int> baseCounts, flipCounts;
    int floor = 0;
    std::set<int> fromFile;
    for (int i = 0; i < CATALOGUE; ++i) {
        const cMapObjectData* d = DBMapObject::get(i);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->mIndexInContainer, i);
        ++baseCounts[d->mBaseType];
        ++flipCounts[d->mFlipType];
        floor += d->mIsFloorItem ? 1 : 0;
        if (d->mFlipType == DBMapObject::FLIPTYPE_LOAD_FROM_FILE) fromFile.insert(i);
    }
    // Keys are base type numbers and values are row counts; the counts add up to 671. A new row
    // needs its count raised here, in the flip counts and in the total.
    const std::map<int, int> wantBase = {
        {0, 473}, {1, 29}, {2, 12}, {3, 4},  {6, 7},  {7, 3},   {8, 27},  {9, 3},  {10, 5}, {17, 6},  {19, 10},
        {20, 1},  {21, 1}, {22, 2}, {23, 4}, {24, 1}, {25, 17}, {27, 25}, {28, 8}, {34, 1}, {35, 12}, {36, 1},
        {37, 1},  {38, 1}, {39, 1}, {40, 1}, {41, 1}, {42, 1},  {43, 1},  {44, 8}, {45, 1}, {46, 2},  {47, 1}};
    EXPECT_EQ(baseCounts, wantBase);
    EXPECT_EQ(flipCounts, (std::map<int, int>{{0, 162}, {1, 461}, {2, 47}, {3, 1}}));
    EXPECT_EQ(floor, 216);
    // 41 numbers in the run plus the six single ones make 47, the same as the count under flip
    // type 2 above.
    std::set<int> wantFromFile = range(597, 637);
    for (int i : {292, 293, 294, 295, 382, 383})
        wantFromFile.insert(i);
    EXPECT_EQ(fromFile, wantFromFile);

    // Loading also picks certain rows as the defaults for their purpose. Two of these are pinned
    // by number as well, so that both the choice and the position are held.
    EXPECT_EQ(DBMapObject::mDefaultFastTravel, O::rFastTravel_Caravan);
    EXPECT_EQ(DBMapObject::mDefaultPortalPersonal, O::rPortal_Personal);
    EXPECT_EQ(DBMapObject::mDefaultPOIInvisibleDiscovery, O::rPOIDiscoveryInvisible);
    EXPECT_EQ(O::rFastTravel_Caravan->mIndexInContainer, 592);
    EXPECT_EQ(O::rPOIDiscoveryInvisible->mIndexInContainer, 658);
}

TEST_F(MapObjectCatalogue, TheSpawnPointsAndTheCastingTrapsCarryTheirSettings) {
    // Only the gold and dark spawn points act beyond setting the spawn.
    EXPECT_EQ(O::rSpiritSpawn->mAction_OnInteractionExtra, nullptr);
    // Both rows carry a single action for all players, with no child action chained after it.
    for (cMapObjectData* d : {O::rSpiritSpawn_Gold, O::rSpiritSpawn_Dark}) {
        ASSERT_NE(d->mAction_OnInteractionExtra, nullptr) << d->mIndexInContainer;
        EXPECT_EQ(d->mAction_OnInteractionExtra->mActionIndex, cActionManager::GAME_STATUS_GIVE_ALLPLAYERS);
        EXPECT_EQ(d->mAction_OnInteractionExtra->mChildAction, nullptr);
    }
    // The expected type number and scripted attack of one row; a scripted value of 0 means that
    // the row has no scripted attack.
    struct Trap {
        cMapObjectData* type;
        int number;
        int scripted;
    };
    // The nine rows sit side by side, 647 to 655. The first five have no scripted attack, and the
    // last four each carry a different one.
    const Trap traps[] = {
        {O::rPoisonFlourish, 647, 0},
        {O::rHealingFlower, 648, 0},
        {O::rVineTrap, 649, 0},
        {O::rCrystalBurst, 650, 0},
        {O::rGraveTrap, 651, 0},
        {O::rHatchingEgg_1, 652, DBProjectileBH::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG1},
        {O::rHatchingEgg_2, 653, DBProjectileBH::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG2},
        {O::rDungeon_CursedLair_SpiritVoid, 654, DBProjectileBH::SCRIPTEDATTACK_MAPOBJECT_SPIRITVOID},
        {O::rDungeon_CursedLair_CursedBody, 655, DBProjectileBH::SCRIPTEDATTACK_MAPOBJECT_CURSEDBODY}};
    for (const Trap& t : traps) {
        EXPECT_EQ(t.type->mIndexInContainer, t.number);
        EXPECT_EQ(t.type->mCombat_ScriptedAttack, t.scripted) << t.number;
    }
    EXPECT_EQ(O::rHatchingEgg_1->mCombat_ProjectileData, DBProjectileBH::mProjectileData_MapObjectTrap_HatchingEgg);
    // The other traps get no attack here.
    for (cMapObjectData* d : {O::rWallSlammer, O::rCielingAxe, O::rArrowTrap_ShootD, O::rFloorSpike, O::rFireBurst})
        EXPECT_EQ(d->mCombat_ScriptedAttack, 0) << d->mIndexInContainer;
    // While the spirit void's row is none, stepping on it casts nothing.
    if (!DBProjectileBH::mProjectileData_MapObjectTrap_SpiritVoid) {
        // The object is put together by hand with just a type and a position. The position is
        // declared first so that it outlives the object pointing at it. The call has to return
        // false, which reports that nothing was cast.
        cMapPosition at(10.5f, 10.5f, 0);
        cMapObject void_;
        void_.mMapObjectData = O::rDungeon_CursedLair_SpiritVoid;
        void_.mMapPosition = &at;
        EXPECT_FALSE(DBProjectileBH::scriptedAttack_Process_MapObject(
            &void_, O::rDungeon_CursedLair_SpiritVoid, DBProjectileBH::SCRIPTEDATTACK_MAPOBJECT_SPIRITVOID, nullptr));
    }
}

// Lookup compares the whole text, including case, spaces and non-ASCII characters, and gives null
// when nothing matches. Thus "Barrel_S" finds row 0 while "barrel_s" finds nothing.
TEST_F(MapObjectCatalogue, NamesFindTheFirstRowByExactText) {
    // The number is the expected type, and -1 stands for a name that must not be found. Some near
    // misses are listed beside real names, such as "Fry-Fire" at 161 against "Kitchen_FryFire",
    // which is not a row's name.
    const std::pair<const char*, int> cases[] = {
        {"light", 659},
        {"Ladder_Iron_D", 304},
        {"木箱子", 631},
        {"Fry-Fire", 161},
        {"Kitchen_FryFire", -1},
        {"Signpost_Shop_Locksmith", 154},
        {"Signpost_Shop_Banker", -1},
        {"barrel_s", -1},
        {"Barrel_S", 0},
        {"Magic Mirror", 670},
        {"Spellcrafting_InkDisplay", 203},
    };
    for (auto [name, type] : cases) {
        const cMapObjectData* d = DBMapObject::getFromName(name);
        if (type < 0) {
            EXPECT_EQ(d, nullptr) << name;
        } else {
            EXPECT_EQ(d, DBMapObject::get(type)) << name;
        }
    }
    // The sprite name is stored apart from the row's name and need not follow it: the last row
    // here uses the art of the downward ladder. An empty name is valid and means that the type has
    // no sprite to look up.
    EXPECT_EQ(O::rPortal->mSpriteFileName, "dm_Portal_Frame");
    EXPECT_EQ(O::rDoorWoodenWindowed_3_Broken->mSpriteFileName, "dm_DoorWoodenWindowed_broken_3");
    EXPECT_EQ(O::rSwitch_Floor->mSpriteFileName, "");
    EXPECT_EQ(O::rColorLight_3->mSpriteFileName, "");
    EXPECT_EQ(O::rLadder_Iron_U_ASPORTAL->mSpriteFileName, "dm_Ladder_Iron_D");
}

// Compares what the builder worked out with fixed expectations, row by row. The values depend on
// each other: the collider and the kind choose the template, and the template can in turn change
// the footprint.
TEST_F(MapObjectCatalogue, BuilderDerivesTemplateFootprintSoundsAndFlags) {
    // The footprint counts path-finding cells along X; varying says whether the blocking changes
    // with the object's state.
    struct Case {
        cMapObjectData* row;
        const char* prefab;
        int footprint;
        bool varying;
    };
    // A footprint of 0 goes with no collider, 1 with an ordinary one and 2 with the wide L
    // template. The wide M template still gives 1, so the width of the art does not decide it. The
    // iron gate varies like the breakables do, but the wooden door does not.
    const Case cases[] = {
        // Breakables take the breakable template and block only while standing.
        {O::rBarrel_S, "prefab_MapObject_Breakable", 1, true},
        {O::rMinecart_D, "prefab_MapObject_Breakable", 1, true},
        // The wide template is the only way to a two-cell footprint.
        {O::rTable_L_1, "prefab_MapObject_WideCollisionL", 2, false},
        {O::rInn_ReceptionDesk, "prefab_MapObject_WideCollisionL", 2, false},
        {O::rTable_M_1, "prefab_MapObject_BoxCollision_70", 1, false},
        {O::rFoodStall_1, "prefab_MapObject_WideCollisionM", 1, false},
        // No collider: no footprint, and the template follows interactivity.
        {O::rChair_U_1, "prefab_MapObject_NoCollision_OrInteraction", 0, false},
        {O::rLadder_Wood_D, "prefab_MapObject_NoCollision_ButHasInteraction", 0, false},
        {O::rGate_Iron, "prefab_MapObject_Gate", 1, true},
        {O::rDoorWooden_1, "prefab_MapObject_Door", 1, false},
        {O::rCauldron_S, "prefab_MapObject_GenericLightS", 1, false},
        {O::rTree_Oak_L, "prefab_MapObject_TreeL", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->mName);
        EXPECT_EQ(c.row->mUniquePrefabName, c.prefab);
        EXPECT_EQ(c.row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, c.footprint);
        EXPECT_EQ(c.row->mCollision_DoesChangeVaryingOnState, c.varying);
    }
    // Every template the catalogue names exists, so no row fell back to its collision template.
    for (int i = 0; i < DBMapObject::mTotal; ++i) {
        // The registry is keyed by full resource path, so the folder prefix has to be joined to
        // the short name stored in the row.
        const std::string& p = DBMapObject::get(i)->mUniquePrefabName;
        EXPECT_TRUE(pf::Templates::exists(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, p)))
            << i << " " << p;
    }
    // The default template keeps the larger pool; the others get the catalogue's size.
    EXPECT_EQ(DBMapObject::mUniquePrefabData[0]->mPrefab, "prefab_MapObject_NoCollision_OrInteraction");
    // Entry 0 is the default template, the one rows land on when their own is missing. Its pool
    // starts with 50 slots, against 40 for the door's.
    EXPECT_EQ(DBMapObject::mUniquePrefabData[0]->mMapPresenter_MapObject.size(), 50u);
    EXPECT_EQ(O::rDoorWooden_1->mUniquePrefabData->mMapPresenter_MapObject.size(), 40u);
    EXPECT_LE(DBMapObject::mUniquePrefabData_Total, 100);

    // These flags are derived from kind and sub type. The neighbours with opposite results matter
    // most: the switch-based minecart obstruction carries flag info, while the plain and the
    // toppled minecart do not.
    EXPECT_TRUE(O::rLadder_Wood_D->mIsInteractive);
    EXPECT_TRUE(O::rBed_1->mContainsFlagInfo);
    EXPECT_TRUE(O::rArrowTrap_ShootD->mContainsFlagInfo);
    EXPECT_FALSE(O::rBarrel_S->mContainsFlagInfo);
    EXPECT_TRUE(O::rMinecartSwitchBasedPermanentStoredObstruction->mContainsFlagInfo);
    EXPECT_FALSE(O::rMinecart_D->mContainsFlagInfo);
    EXPECT_FALSE(O::rMinecart_Toppled->mContainsFlagInfo);
    // The shooting direction is held in the sub type, so the up and down traps must not share one.
    EXPECT_EQ(O::rArrowTrap_ShootU->mSubType, DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_U);
    EXPECT_EQ(O::rArrowTrap_ShootD->mSubType, DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_D);
    // A plain wooden door hides what is behind it in state 0; the windowed door never does, and
    // the slit window has a block type of its own.
    EXPECT_EQ(O::rDoorWooden_1->mVisibleBlockType, DBMapObject::VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0);
    EXPECT_EQ(O::rDoorWoodenWindowed_1->mVisibleBlockType, DBMapObject::VISIBLEBLOCKTYPE_NONE);
    EXPECT_EQ(O::rWindow_Slit->mVisibleBlockType, DBMapObject::VISIBLEBLOCKTYPE_WINDOW);
    // Offsets, hit points and size multipliers are set row by row. The M barrel shrinks its
    // collider to 0.7, while the L crate keeps the full 1.0.
    EXPECT_FLOAT_EQ(O::rJugsAndPots->m2DRPG_PlacementWhenLoadOffsetY, -0.33f);
    EXPECT_FLOAT_EQ(O::rMetalwork_Bellows->m2DRPG_PlacementWhenLoadOffsetX, -0.1f);
    EXPECT_FLOAT_EQ(O::rFloorSpike->m2DRPG_OffsetZ, -0.8f);
    EXPECT_FLOAT_EQ(O::rBarrel_S->mStatTHP, 8.0f);
    EXPECT_FLOAT_EQ(O::rBarrel_M->mCollider_SpecialUseSizeMultiplier, 0.7f);
    EXPECT_FLOAT_EQ(O::rCrate_L->mCollider_SpecialUseSizeMultiplier, 1.0f);
    // An ambience type of -1 means that the object makes no ambient sound, as with the small
    // candlestick.
    EXPECT_EQ(O::rWallTorch_2->mAudioAmbienceType, cAudioAmbienceManager::AMBIENCE_FIRELOOP);
    EXPECT_FLOAT_EQ(O::rWallTorch_2->mAudioAmbienceType_VolMult, 1.2f);
    EXPECT_EQ(O::rCandleStick_S->mAudioAmbienceType, -1);
    EXPECT_EQ(O::rColorLight_0->mColor_SpecialUse.mColor.toColor32(), (pf::Color32{213, 66, 66, 255}));
    EXPECT_EQ(O::rSpiritSpawn_Dark->mSpineAnim_OnInit_Name, "track_1_spin");
    EXPECT_EQ(O::rSpiritSpawn_Dark->mSpineAnim_OnInit_Track, 1);
    EXPECT_EQ(O::rPortal_Personal->mSpineAnim_OnInit_Name, "idle");
    // Breakables share their own collection; the minecart-only kind keeps the default one.
    EXPECT_EQ(O::rBarrel_S->mAudioCollection, O::mAudioCollection_Breakable);
    // Both the barrel and the minecart use the breakable template, so the sound collection cannot
    // be derived from the template name.
    EXPECT_EQ(O::rMinecart_D->mAudioCollection, DBMapObject::mDefaultAudioCollection);
    EXPECT_NE(O::mAudioCollection_Breakable, DBMapObject::mDefaultAudioCollection);
    // A line of rows shares one collection; "own" rows each have theirs.
    EXPECT_EQ(O::rDoorWooden_1->mAudioCollection, O::rDoorWoodenWindowed_4_Broken->mAudioCollection);
    EXPECT_NE(O::rDoorWooden_1->mAudioCollection, O::rDoorIron_1->mAudioCollection);
    EXPECT_NE(O::rOrb_Exp->mAudioCollection, O::rOrb_Skill->mAudioCollection);
    EXPECT_EQ(O::rOrb_Exp->mAudioCollection->mUse, cAudioSFXBH::sMO_Orb_Attribute);
    // The table says by kind whether objects need a regular update: traps do, automatic doors do
    // not.
    EXPECT_TRUE(DBMapObject::mBaseTypesRequireUpdate[DBMapObject::BASETYPE_TRAP]);
    EXPECT_FALSE(DBMapObject::mBaseTypesRequireUpdate[DBMapObject::BASETYPE_AUTODOOR]);
}

// Map files refer to types by number, so a row whose template cannot be found has to stay in the
// table. Dropping it would shift the rows after it.
TEST_F(MapObjectTableRebuild, AMissingTemplateKeepsEveryLaterTypeNumber) {
    // Has to exist before the rebuild, because the missing templates are logged while rows are
    // being built.
    testsupport::LogCapture log;
    // Empties the registry for the whole process; TearDown registers the templates again.
    pf::Templates::reset();
    rebuild();
    EXPECT_EQ(DBMapObject::mTotal, 671);
    EXPECT_EQ(DBMapObject::get(670), O::rMirrorSpecial);
    EXPECT_EQ(O::rMirrorSpecial->mName, "Magic Mirror");
    // With no templates at all, every row lands on the default entry, and each missing name is logged once.
    EXPECT_EQ(DBMapObject::mUniquePrefabData_Total, 1);
    EXPECT_EQ(O::rDoorWooden_1->mUniquePrefabData, DBMapObject::mUniquePrefabData[0]);
    // Several door rows ask for this template, yet one line is expected: the complaint is made
    // once per template name, not once per row.
    EXPECT_EQ(log.countHolding("Prefab/VM3/MapObjects/prefab_MapObject_Door"), 1u);
    // The same row has a footprint of 2 in the full catalogue. The second cell comes with the wide
    // template, so without that template the footprint drops to the ordinary 1.
    EXPECT_EQ(O::rTable_L_1->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, 1);
}

// The scan tries the sprite name with _000, _001 and so on, and ends at the first number that the
// atlas lacks.
TEST_F(MapObjectTableRebuild, SpriteScanStopsAtTheFirstMissingVariation) {
    // Number 002 is left out on purpose: the scan finds 000 and 001 and ends there, so 003 is
    // never reached and the count is 2, not 3.
    std::vector<std::tuple<std::string, int, int, pf::Color32>> regions = {{"dm_Barrel_S_000", 8, 8, {1, 0, 0, 255}},
                                                                           {"dm_Barrel_S_001", 8, 8, {2, 0, 0, 255}},
                                                                           {"dm_Barrel_S_003", 8, 8, {3, 0, 0, 255}}};
    // Eleven sprites, 000 to 010, take the scan past nine. The number is padded to three digits,
    // so the last name ends in _010 and not in _0010.
    for (int v = 0; v <= 10; ++v)
        regions.push_back({fmt::format("dm_Barrel_M_{:03}", v), 4, 4, {0, 0, 255, 255}});
    regions.push_back({"placeholder", 4, 4, {255, 0, 255, 255}});
    auto a = atlas(regions);
    cGameSettings::mSpriteAtlas_GameMapObject = a.get();
    testsupport::LogCapture log;
    rebuild();
    // Every other named sprite is missing from this atlas: one line for each such type, naming it.
    EXPECT_EQ(log.countHolding("names sprite 'dm_Barrel_L_000'"), 1u);
    EXPECT_EQ(log.countHolding("names sprite 'dm_Barrel_S_000'"), 0u);
    EXPECT_EQ(log.countHolding("names sprite '_000'"), 0u); // types without a sprite name are not missing art
    // S stops at its gap with 2 and M takes all 11. L has no sprite at all, so its count is 0 and
    // getSpriteFirst() gives null instead of reading an empty list.
    EXPECT_EQ(O::rBarrel_S->mSpriteVarations, 2);
    EXPECT_EQ(O::rBarrel_M->mSpriteVarations, 11);
    EXPECT_EQ(O::rBarrel_M->mSpriteData.back(), a->find("dm_Barrel_M_010"));
    EXPECT_EQ(O::rBarrel_L->mSpriteVarations, 0);
    EXPECT_EQ(O::rBarrel_L->getSpriteFirst(), nullptr);
    // The public helper follows the same rule for a bare name, and an unknown name gives an empty
    // list.
    EXPECT_EQ(DBMapObject::resolveSprites_External(a.get(), "dm_Barrel_S").size(), 2u);
    EXPECT_TRUE(DBMapObject::resolveSprites_External(a.get(), "dm_Nothing").empty());
}

// A template's entry knows it carries a skeleton as soon as it is resolved, before any object of it exists: the
// types registered on it keep their skins and skip the atlas, and only the breakables load sprites over their rig.
TEST_F(MapObjectTableRebuild, SkeletonTemplatesKeepTheirTypesSkinsAndSkipTheAtlas) {
    // Whether a template carries a skeleton is learned from the registered templates, so they must
    // be present before the rebuild.
    cWorldTemplates::registerAll();
    // The atlas offers art matching several of the skeleton types, such as dm_DoorWooden_1_000. A
    // sprite count of 0 for the wooden door therefore proves that the atlas was skipped, not that
    // the art was absent.
    auto a = atlas({{"dm_Chest_Base_Gold_000", 4, 4, {1, 0, 0, 255}},
                    {"dm_Chest_Base_Wooden_1_000", 4, 4, {2, 0, 0, 255}},
                    {"dm_Orb_Base_000", 4, 4, {3, 0, 0, 255}},
                    {"dm_DoorWooden_1_000", 4, 4, {4, 0, 0, 255}},
                    {"dm_DoorWooden_1_001", 4, 4, {5, 0, 0, 255}},
                    {"dm_SpiritSpawn_Gold_000", 4, 4, {6, 0, 0, 255}},
                    {"dm_Barrel_S_000", 4, 4, {7, 0, 0, 255}},
                    {"dm_Boat_S_000", 4, 4, {8, 0, 0, 255}}});
    cGameSettings::mSpriteAtlas_GameMapObject = a.get();
    rebuild();
    struct Case {
        cMapObjectData* type;
        bool skeleton;
        const char* skin;
        int sprites;
    };
    // Skins come in three forms here: a number for the spawn points, a short word for the orbs,
    // and a dm_ name for doors, gates, chests and eggs. The boat is the contrast case: no
    // skeleton, no skin and one sprite from the atlas.
    const Case cases[] = {
        {O::rSpiritSpawn, true, "0", 0},
        {O::rSpiritSpawn_Gold, true, "1", 0},
        {O::rSpiritSpawn_Dark, true, "2", 0},
        {O::rOrb_Attribute, true, "Attribute", 0},
        {O::rOrb_Exp, true, "Exp", 0},
        {O::rOrb_Skill, true, "Skill", 0},
        {O::rOrb_Buff, true, "Buff", 0},
        {O::rDoorWooden_1, true, "dm_DoorWooden_1", 0},
        {O::rGate_Gold, true, "dm_Gate_Gold", 0},
        {O::rChest_Wooden_1, true, "dm_Chest_Wooden_1", 0},
        {O::rChest_Gold, true, "dm_Chest_Gold", 0},
        {O::rHatchingEgg_2, true, "dm_HatchingEgg_2", 0},
        // The breakables' rig wears no skin; their sprites are loaded over it.
        {O::rBarrel_S, true, "", 1},
        {O::rBoat_S, false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->mIndexInContainer);
        EXPECT_EQ(c.type->mUniquePrefabData->mMapPresenterTotal, 0); // no object of the template exists yet
        EXPECT_EQ(c.type->mUniquePrefabData->mIsSpineBased, c.skeleton);
        EXPECT_EQ(c.type->mSpineSkinName, c.skin);
        EXPECT_EQ(c.type->mSpriteVarations, c.sprites);
        // The stored count and the length of the list are separate values and have to agree.
        EXPECT_EQ(c.type->mSpriteData.size(), static_cast<size_t>(c.sprites));
    }
    // The templates without a rig, the default one among them, are not skeleton-based.
    EXPECT_FALSE(DBMapObject::mUniquePrefabData[0]->mIsSpineBased);
}

// The bank is one flat array shared by all types. A type's run starts where the previous one
// ended, and the count at the first slot of the run gives its length. A count of 0 still uses up
// one slot, so the reader must step on by at least one.
TEST_F(MapObjectTableRebuild, SpriteBankIsReadAsRunsInTypeOrder) {
    auto a = atlas({{"a", 2, 2, {1, 1, 1, 255}}, {"b", 2, 2, {2, 2, 2, 255}}, {"c", 2, 2, {3, 3, 3, 255}}});
    cSpriteBank bank;
    // The runs need one slot more than there are types, since type 0 takes two; adding 4 leaves a
    // few to spare.
    bank.setSize_FromEditor(DBMapObject::mTotal + 4);
    // Type 0 has two sprites, type 1 none (count 0, one slot), type 2 one; the rest none.
    bank.mSprites[0] = a->find("a");
    // Type 0 fills slots 0 and 1, with its count at slot 0. Slot 2 is the empty slot of type 1,
    // which is why type 2 starts at slot 3.
    bank.mSprites[1] = a->find("b");
    bank.mNumVariationsHere[0] = 2;
    bank.mSprites[3] = a->find("c");
    bank.mNumVariationsHere[3] = 1;
    // Set before the rebuild, which reads it. The bank lives on this test's stack, so TearDown
    // clears the pointer before loading again.
    DBMapObject::mInstance->mSpriteBank = &bank;
    rebuild();
    EXPECT_EQ(O::rBarrel_S->mSpriteData, (std::vector<pf::Sprite*>{a->find("a"), a->find("b")}));
    EXPECT_EQ(O::rBarrel_M->mSpriteVarations, 0);
    EXPECT_EQ(O::rBarrel_L->mSpriteData, (std::vector<pf::Sprite*>{a->find("c")}));
    // The first three types use 2 + 1 + 1 = 4 slots and each remaining type uses one. With 671
    // types the index ends at 4 + 668 = 672.
    EXPECT_EQ(DBMapObject::mSpriteBank_CurrentIndex, 4 + (DBMapObject::mTotal - 3));
}

// The export runs as part of a rebuild once the switch is on, and leaves two images: a sheet with
// one cell per type, and a key strip holding each type's colour at its number.
TEST_F(MapObjectTableRebuild, PaletteExportWritesTheSheetAndItsKey) {
    // Type 0 is 40 pixels high (only its lowest 24 rows show), type 1 is 10 high; the others have no sprites.
    std::vector<pf::Color32> tall(8 * 40, {10, 20, 30, 255});
    // Pixels are stored from the top row down, so row 39 is the lowest. Its own colour shows which
    // end of the tall sprite was cut off.
    for (int x = 0; x < 8; ++x)
        tall[static_cast<size_t>(39 * 8 + x)] = {200, 0, 0, 255}; // the bottom row
    pf::AtlasWriter w(12);
    w.add("dm_Barrel_S_000", 8, 40, tall);
    w.addSolid("dm_Barrel_M_000", 70, 10, {0, 200, 0, 255});
    const pf::AtlasWriter::Output out = w.build("test.png");
    auto a = pf::Atlas::fromMemory("Test/palette", out.json, out.png);
    cGameSettings::mSpriteAtlas_GameMapObject = a.get();
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lorwyck_palette_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Both settings have to be made before the rebuild, since the export happens during it.
    O::mMakeTilesets = true;
    O::mMakeTilesets_Folder = dir.string();
    rebuild();

    // Uses EXPECT and not ASSERT because an ASSERT returns without a value, which does not compile
    // in a lambda that returns a texture. A failed read shows up at the null check below.
    auto readPng = [](const std::filesystem::path& p) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(pf::Files::readAllBytes(p.string(), bytes)) << p;
        return pf::Texture32::fromPng(bytes);
    };
    auto sheet = readPng(dir / "mapObjectTest.png");
    auto key = readPng(dir / "mapObjectTest_Key.png");
    ASSERT_TRUE(sheet && key);
    // A cell is 62 wide and 29 high, so 1240 by 870 gives 20 columns of 30 cells, room for 600
    // types. The sizes are asserted because the pixel lookup below has the width written into it.
    ASSERT_EQ(sheet->width(), 1240);
    ASSERT_EQ(sheet->height(), 870);
    ASSERT_EQ(key->width(), 1000);
    ASSERT_EQ(key->height(), 1);
    // Counts rows from the top, as the image stores them. The alpha of 0 expected in several
    // places marks pixels that the export never wrote.
    auto at = [&](int x, int yFromTop) { return sheet->storage()[static_cast<size_t>(yFromTop * 1240 + x)]; };
    const pf::Color32 type0{100, 100, 100, 255}, type1{105, 100, 100, 255};
    // Type 0: its cell is coloured, the sprite's lowest 24 rows cover the top-left, ending with its bottom row.
    EXPECT_EQ(at(30, 10), type0);
    // Of the 40 source rows, 16 to 39 are shown on sheet rows 0 to 23. The red source row 39 thus
    // lands on 23, and row 24 is the cell colour again.
    EXPECT_EQ(at(3, 0), (pf::Color32{10, 20, 30, 255}));
    EXPECT_EQ(at(3, 23), (pf::Color32{200, 0, 0, 255}));
    EXPECT_EQ(at(3, 24), type0);
    EXPECT_EQ(at(60, 27), type0);
    EXPECT_EQ(at(61, 10).a, 0); // the cell's last column is never written
    // Type 1 runs on down the first column; a wide sprite reaches into the next column.
    EXPECT_EQ(at(3, 29 + 9), (pf::Color32{0, 200, 0, 255}));
    EXPECT_EQ(at(3, 29 + 10), type1);
    // The sprite is 70 wide and the cell steps are 62, so it spills into the next column, and x =
    // 65 is still green.
    EXPECT_EQ(at(65, 29 + 5), (pf::Color32{0, 200, 0, 255}));
    // Type 2 has no sprite: untouched cell, black key.
    EXPECT_EQ(at(30, 58 + 10).a, 0);
    EXPECT_EQ(key->storage()[0], type0);
    EXPECT_EQ(key->storage()[1], type1);
    // A type without sprites gets an opaque black key, unlike entry 600, which lies past the last
    // cell and stays transparent.
    EXPECT_EQ(key->storage()[2], (pf::Color32{0, 0, 0, 255}));
    EXPECT_EQ(key->storage()[600].a, 0);
    std::filesystem::remove_all(dir);
}

// Red steps by 5 through 31 values, then green goes up by one. Type 599 is 19 * 31 + 10, which
// gives green 119 and red 150.
TEST(MapObjectPalette, ColourGivesTheTypeNumberBack) {
    const std::pair<int, pf::Color32> cases[] = {
        {0, {100, 100, 100, 255}}, {1, {105, 100, 100, 255}}, {31, {100, 101, 100, 255}}, {599, {150, 119, 100, 255}}};
    for (auto [type, want] : cases)
        EXPECT_EQ(O::tilesetColor(type).toColor32(), want) << type;
    for (int c = 0; c < 600; ++c) {
        const pf::Color32 k = O::tilesetColor(c).toColor32();
        // The inverse: one step of green is worth 31 types, or 155 in units of red. For type 31
        // this is (1 * 155 + 0) / 5 = 31. Running over all 600 numbers also proves that no two
        // types share a colour.
        EXPECT_EQ(((k.g - 100) * 155 + (k.r - 100)) / 5, c);
    }
}

TEST(MapObjectPool, GrowsByOnePointEightAndAlwaysByAtLeastOne) {
    // The product is cut down to a whole number: 36 * 1.8 = 64.8 gives 64. For 1 that would give 1
    // again and for 0 it would stay 0, so the minimum step of one is what lets small pools grow.
    const std::pair<int, int> lengths[] = {{0, 1}, {1, 2}, {2, 3}, {5, 9}, {20, 36}, {36, 64}, {40, 72}, {64, 115}};
    for (auto [from, to] : lengths)
        EXPECT_EQ(cMapObject::grownLength(from), to) << from;
}

// Builds rows by hand to reach combinations of kind, collider and explicit template that the
// catalogue rows above do not show.
TEST_F(MapObjectTableRebuild, TheBuilderDerivesTemplateFlagsAndFootprintFromTheKind) {
    rebuild();
    // The inputs come first, then the values the builder should derive from them.
    struct Case {
        const char* name;
        int base, sub;
        uint8_t collision;
        const char* prefab; // the row's explicit template, or ""
        const char* wantPrefab;
        bool interactive, flagInfo;
        int footprint;
        bool varying;
    };
    // The gate and the breakable show that varying needs a collider as well as the right kind:
    // without one it is false and the footprint is 0. The breakable also shows that its kind
    // overrides an explicit template, here the door's. Collision type 9 has no template of its
    // own, yet it is not "none", so it gets the no-collision template with a footprint of 1.
    const Case cases[] = {
        {"gate without collider", DBMapObject::BASETYPE_GATE, 0, O::coll_NONE, "",
         "prefab_MapObject_NoCollision_ButHasInteraction", true, true, 0, false},
        {"breakable without collider", DBMapObject::BASETYPE_BREAKABLE, 0, O::coll_NONE, "prefab_MapObject_Door",
         "prefab_MapObject_Breakable", false, false, 0, false},
        {"explicit wide template", DBMapObject::BASETYPE_GENERIC, 0, O::mColl_70Perc, "prefab_MapObject_WideCollisionL",
         "prefab_MapObject_WideCollisionL", false, false, 2, false},
        {"spikes: flag through the trap kind", DBMapObject::BASETYPE_TRAP, DBMapObject::SUBTYPE_TRAP_SPIKES,
         O::coll_NONE, "", "prefab_MapObject_NoCollision_OrInteraction", false, true, 0, false},
        {"generic shooter: flag through the sub type", DBMapObject::BASETYPE_GENERIC,
         DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_U, O::mColl_50Perc_BOX, "", "prefab_MapObject_BoxCollision_50", false,
         true, 1, false},
        {"wall slammer sub type alone gives no flag", DBMapObject::BASETYPE_GENERIC,
         DBMapObject::SUBTYPE_TRAP_WALLSLAMMER, O::coll_NONE, "", "prefab_MapObject_NoCollision_OrInteraction", false,
         false, 0, false},
        {"coloured light is not interactive", DBMapObject::BASETYPE_COLOREDLIGHT_SPECIAL, 0, O::coll_NONE, "",
         "prefab_MapObject_NoCollision_OrInteraction", false, false, 0, false},
        {"event trigger is", DBMapObject::BASETYPE_EVENT_TRIGGER, 0, O::coll_NONE, "",
         "prefab_MapObject_NoCollision_ButHasInteraction", true, false, 0, false},
        {"collision type past 8", DBMapObject::BASETYPE_GENERIC, 0, 9, "", "prefab_MapObject_NoCollision_OrInteraction",
         false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as null for each case, so the assertion after the call proves that crU set it
        // before it is read.
        cMapObjectData* row = nullptr;
        // The new rows go into the shared table on top of the catalogue, and TearDown's reset and
        // reload removes them.
        O::crU(row, c.name, "", DBMapObject::FLIPTYPE_ORIGINAL_ONLY, c.base, O::rend_Normal, c.collision, 0, c.prefab,
               "", 0, 0, 0, c.sub, {});
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mUniquePrefabName, c.wantPrefab);
        EXPECT_EQ(row->mIsInteractive, c.interactive);
        EXPECT_EQ(row->mContainsFlagInfo, c.flagInfo);
        EXPECT_EQ(row->mCollision_NumberOfTilesToSetAsPathFindingCollision_X, c.footprint);
        EXPECT_EQ(row->mCollision_DoesChangeVaryingOnState, c.varying);
    }
}
