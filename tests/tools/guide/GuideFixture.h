/*
 * Fills the game's static tables with a few rows and gives the guide maker a throwaway folder, so
 * that a test can run it and read back the pages. SetUp empties the tables and points the resource
 * root and the export path into that folder; the test then adds rows through the helpers, starts
 * the guide and reads its output with page(). The tables are shared by the whole process, so
 * TearDown empties them again and restores what SetUp replaced.
 */
#pragma once
// A tiny world for the guide maker: its own map rows and map files, places, bodies, items, chests, shops,
// recipes, fishing areas, characters and cards, in place of the game's tables, so what the guide shows of them
// is known exactly. The grid, the terrain and the map objects are the real ones.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "combat/DBAbility.h"
#include "content/DBSkillBH.h"
#include "entities/DBCharacter.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/DBShop.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cShopData.h"
#include "items/trade/cTreasureData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "support/LogCapture.h"
#include "tools/guide/cGuideMaker.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBMap.h"
#include "world/cChunkManager.h"
#include "world/cItemDrop.h"
#include "world/cMapManager.h"

// Rows are numbered in the order they are created, and expected texts quote those numbers (the
// second chest reads "#1"), so a row added earlier in a test shifts what later checks must expect.
class GuideTest : public ::testing::Test {
protected:
    // Runs once per suite, not per test, so resetTables() must not clear what is loaded here: no
    // later SetUp would load it again.
    static void SetUpTestSuite() {
        // Terrain and map objects for the reader; the tables the guide reads are the fixture's own.
        respack::loadWorldTablesForTools();
        cMapManager::init();
        cChunkManager::init();
    }

    // The tables are emptied before use as well as after, since another suite in the same process
    // may have left rows in them.
    void SetUp() override {
        resetTables();
        cGuideMaker::resetAllForTest();
        // Process id and test name keep parallel runs apart. A leftover folder of the same name is
        // deleted first, or its old pages could pass for new ones.
        mDir =
            std::filesystem::temp_directory_path() / ("lorwyck_guide_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir / "res" / "Map_Files");
        mSavedRoot = pf::Resources::root();
        pf::Resources::setRoot((mDir / "res").string());
        // The folder is only named here, not made, which leaves a test free to put something in
        // its way before the guide runs.
        cGuideMaker::setExportPath((mDir / "guide").string());
        mSavedSmelting = DBSkillBH::rCraft_Smelting;
        DBSkillBH::rCraft_Smelting = &mSmelting;
    }

    void TearDown() override {
        // mSmelting is a member and dies with the test, so the static pointer has to leave it
        // before then.
        DBSkillBH::rCraft_Smelting = mSavedSmelting;
        cGuideMaker::resetAllForTest();
        // The loaded map is cleared while the rows of the tables still exist.
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        resetTables();
        pf::Resources::setRoot(mSavedRoot);
        std::filesystem::remove_all(mDir);
    }

    // Quests, abilities and switches have no helper here but are cleared too, so that counts taken
    // from them start at zero.
    static void resetTables() {
        DBMap::resetAllForTest();
        DBEntity::resetAllForTest();
        DBItem::resetAllForTest();
        DBPOI::resetAllForTest();
        DBTreasure::resetAllForTest();
        DBShop::resetAllForTest();
        DBRecipe::resetAllForTest();
        DBFishingArea::resetAllForTest();
        DBCharacter::resetAllForTest();
        DBCard::resetAllForTest();
        DBQuest::resetAllForTest();
        DBAbility::resetAllForTest();
        DBSwitch::resetAllForTest();
    }

    // ---- Rows ----
    static cMapData* map(int baseType) { return DBMap::cr(0, baseType, cColor(), 0, false, nullptr, nullptr); }
    // A map file of the given side with creatures at tile corners (each stands at its tile's centre).
    void mapFile(int index, int side, std::initializer_list<std::tuple<cEntityData*, float, float>> creatures) {
        // The index has to be that of the map's row, as the file is found by name: row 1 is "bc1".
        cMapFileWriter w(side, 0);
        for (auto [body, x, y] : creatures)
            w.addEntity(body->mIndexInContainer, x, y);
        // A failed assertion returns from this helper only; the test itself carries on with the
        // failure recorded.
        ASSERT_TRUE(w.writeFile((mDir / "res" / "Map_Files" / ("bc" + std::to_string(index))).string()));
    }
    // An empty name leaves the place without any language record, which is how a test gets a
    // nameless place.
    cPOIData* place(const std::string& name, int type) {
        cPOIData* p = DBPOI::cr();
        p->mType = type;
        if (!name.empty()) {
            cLanguageContainer c;
            c.mName = name;
            c.mNameOriginal = name;
            c.mNameWithColor = "<color=#ffffffff>" + name + "</color>";
            p->setLanguage(c);
        }
        return p;
    }
    // Rows keep the returned pointer, so earlier sprites must not move when another is added; a
    // deque's emplace_back guarantees that.
    pf::Sprite* sprite(int w, int h) {
        mSprites.emplace_back();
        mSprites.back().w = w;
        mSprites.back().h = h;
        return &mSprites.back();
    }
    // Health follows from the level: level 3 gives 3250, level 0 gives 250. Without a sprite the
    // picture's name is still set and only the pointer is null.
    cEntityData* body(const std::string& name, int level, bool inJournal, bool withSprite = true) {
        auto row = std::make_unique<cEntityData>();
        // The total is read before it goes up, so the index equals the row's position in mData.
        // Both must change together.
        row->mIndexInContainer = DBEntity::mTotal;
        row->mName = name;
        row->mLevel = level;
        row->mStatTHP = 1000 * level + 250;
        row->mHuntingJournal_IncludedInHuntingJournal = inJournal;
        row->mSpriteNameGUIOnly = "gui_" + name;
        row->mSprite_GUIOnly = withSprite ? sprite(16, 16) : nullptr;
        DBEntity::mData.push_back(std::move(row));
        DBEntity::mTotal++;
        return DBEntity::mData.back().get();
    }
    cItemData* item(const std::string& name, bool inJournal = true) {
        auto row = std::make_unique<cItemData>();
        row->mIndexInDatabase = DBItem::mTotal;
        row->mItemName = name;
        row->mSpriteName = "item_" + name;
        row->mSprite = sprite(16, 8);
        row->mIncludeInItemCollectingJournal = inJournal;
        DBItem::mData.push_back(std::move(row));
        DBItem::mTotal++;
        return DBItem::mData.back().get();
    }
    static void drops(cEntityData* e, cItemData* d) { e->mDropData.emplace_back(d, 1.0f, 1, 1); }
    // The skill is read at the time of the call, so this works only after SetUp has pointed it at
    // mSmelting.
    static void smelted(cItemData* d) {
        d->mCraftData_CanBeNull = std::make_unique<cItemData_CraftData>(d);
        d->mCraftData_CanBeNull->mRelevantCraftSkill.push_back(DBSkillBH::rCraft_Smelting);
    }
    static cTreasureData* chest(std::initializer_list<cItemData*> contents) {
        auto row = std::make_unique<cTreasureData>();
        row->mIndexInDatabase = DBTreasure::mTotal;
        row->mReward_Inventory_DefaultNewGame = std::make_unique<cInventory>(nullptr, false, 10);
        for (cItemData* d : contents)
            row->mReward_Inventory_DefaultNewGame->addItem(d, 1, true, false);
        DBTreasure::mData.push_back(std::move(row));
        DBTreasure::mTotal++;
        return DBTreasure::mData.back().get();
    }
    static cShopData* shop(std::initializer_list<cItemData*> stock) {
        auto row = std::make_unique<cShopData>(10);
        row->mIndexInDatabase = DBShop::mTotal;
        for (cItemData* d : stock)
            row->addItem(d);
        DBShop::mData.push_back(std::move(row));
        DBShop::mTotal++;
        return DBShop::mData.back().get();
    }
    static cRecipeData* recipe(cItemData* result) {
        auto row = std::make_unique<cRecipeData>();
        row->mIndexInDatabase = DBRecipe::mTotal;
        row->mResult = result;
        DBRecipe::mData.push_back(std::move(row));
        DBRecipe::mTotal++;
        return DBRecipe::mData.back().get();
    }
    // Unlike the other rows built here, an area stores no index of its own.
    static cFishingAreaData* fishingArea(std::vector<cItemData*> fish) {
        auto row = std::make_unique<cFishingAreaData>();
        row->mFishItemDataArray = std::move(fish);
        DBFishingArea::mData.push_back(std::move(row));
        DBFishingArea::mTotal++;
        return DBFishingArea::mData.back().get();
    }
    // One card kind: its normal, framed and shiny rows.
    static cCardData* cardKind(const std::string& name, int level) {
        // The three rows share name and level and differ in rarity only, with the shiny one last;
        // that last row is what the caller gets.
        for (int rarity = 0; rarity < 3; rarity++) {
            auto row = std::make_unique<cCardData>();
            row->mName = name;
            row->mBaseLevel = level;
            row->mSprite_ArtworkName_ToLoad = "card_" + name;
            // For level 2 the rows hold {2, 3, 4}, {3, 3, 5} and {4, 3, 6}.
            row->mStat = {level + rarity, level + 1, level + 2 + rarity};
            DBCard::mData.push_back(std::move(row));
            DBCard::mTotal++;
        }
        return DBCard::mData.back().get();
    }
    static cCharacterData* character(const std::string& name, int type, cPOIData* home,
                                     std::vector<cCardData*> deck = {}) {
        auto row = std::make_unique<cCharacterData>(name);
        row->mType = type;
        row->mBelongsToRegion = home;
        // An empty deck creates no inventory at all. Otherwise mCardInventory_Owned owns it and
        // mCardInventory is a plain pointer to the same object.
        if (!deck.empty()) {
            row->mCardInventory_Owned = std::make_unique<cCardInventory_CharacterUnique>(row.get(), 3, deck);
            row->mCardInventory = row->mCardInventory_Owned.get();
        }
        DBCharacter::mData.push_back(std::move(row));
        DBCharacter::mTotal++;
        return DBCharacter::mData.back().get();
    }

    // ---- Reading the pages ----
    std::filesystem::path exportDir() const { return mDir / "guide"; }
    // A page that does not exist reads as an empty string, so a check that some text is absent
    // also holds when the page was never written.
    std::string page(const std::string& relative) const {
        std::ifstream in(exportDir() / relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path mDir;
    std::string mSavedRoot;
    std::deque<pf::Sprite> mSprites;
    cSkillData mSmelting;
    cSkillData* mSavedSmelting = nullptr;
};
