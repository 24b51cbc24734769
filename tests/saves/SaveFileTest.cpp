// The save file over the whole loaded game: new games, a late game written, read and written again byte for
// byte, the version-dependent header, truncated and damaged files, and the slot states a read leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SaveWorld.h"
#include "ambience/cTimeOfDayManager.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cSkillData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "items/trade/cTreasureData.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "saves/cNewGameManagerBH.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/LogCapture.h"
#include "ui/hud/cHotbar.h"

namespace {
using savesfixture::SaveWorld;

class SaveFile : public ::testing::Test {
protected:
    testsupport::LogCapture mLog;
    SaveWorld world;

    size_t countLines(const std::string& s) const { return mLog.countHolding(s); }
    // A game some hours in: moved, richer, levelled, with played time and a mode.
    static void playABit() {
        SaveWorld::newGame();
        cEntity* e = SaveWorld::player(0);
        e->mMapPosition->set(360.5f, 698.5f, 1);
        e->mInventory->addItem(DBItemBH::rWood_Axe, 1, false, false);
        e->mInventory->addItem(DBItemBH::rGold, 2345, false, false);
        e->mPlayerData->mLevel = 7;
        e->mPlayerData->mEXP = 12.5f;
        e->mPlayerData->mPlayerName = "Wren";
        e->mStatHP_ = 42;
        SaveWorld::slot(0)->mTimePlayed_H = 3;
        SaveWorld::slot(0)->mTimePlayed_M = 14;
        cGameSettings::MODE_HARDMODE = true;
        cTimeOfDayManager::mHour = 21;
    }
};

// A version-7 file: the oldest layout (no cloud name, no mana, no modes, no soul-binding).
std::vector<uint8_t> headerOf(int version) {
    pf::BinaryWriter w;
    w.writeInt32(version);
    for (int i = 0; i < 5; i++)
        w.writeInt32(0);
    return w.take();
}

} // namespace

TEST_F(SaveFile, ANewGameStartsOnMapOneWithItsStartingKitAndWritesNothing) {
    SaveWorld::newGame();
    cEntity* e = SaveWorld::player(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mMapPosition->mMapIndex, 1);
    EXPECT_FLOAT_EQ(e->mMapPosition->mX, 366.5f);
    EXPECT_FLOAT_EQ(e->mMapPosition->mY, 702.5f);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rGold), 100);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rBreadRoll_S), 5);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rApple), 6);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rWater), 3);
    for (cItemData* cloth : {DBItemBH::rCloth_Vest, DBItemBH::rCloth_Shorts, DBItemBH::rCloth_Sandals})
        EXPECT_EQ(e->mInventory->getQuantity(cloth), 1);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rWood_Sword), 0);
    for (const cEquipSlot& s : e->mPlayerData->mEquipSlot)
        EXPECT_EQ(s.mItem, nullptr);
    EXPECT_EQ(e->mPlayerData->mLevel, 0);
    EXPECT_FLOAT_EQ(e->mStatHP_, e->mStatTHP);
    EXPECT_EQ(e->mPlayerData->mPlayerType, cPlayerData::TYPE_MAIN_PLAYER);
    EXPECT_EQ(e->mPlayerData->mHotbarMain->getHotbarSlot(0)->mLinkedItemData, DBItemBH::rBreadRoll_S);
    EXPECT_EQ(e->mPlayerData->mHotbarMain->getHotbarSlot(18)->mLinkedItemData, DBItemBH::rHealth_S);

    cEntity* second = SaveWorld::player(1);
    EXPECT_EQ(second->mPlayerData->mPlayerName, "NULL");
    EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
    cEntity* companion = SaveWorld::player(2);
    EXPECT_EQ(companion->mPlayerData->mPlayerName, "Nameless");
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET);
    EXPECT_EQ(companion->mMapPosition->mMapIndex, 0);
    EXPECT_FLOAT_EQ(companion->mMapPosition->mX, 347.5f);
    EXPECT_EQ(cGameSaveManager::mPlayerEntitiesInGameSave_Companion, companion);

    EXPECT_TRUE(SaveWorld::slot(0)->isValid());
    EXPECT_FALSE(pf::Files::exists(SaveWorld::slot(0)->getFilePath()));
}

// A new game over a played one: the morning clock, a fresh slot, and the same kit and bar for all three.
TEST_F(SaveFile, ANewGameOverAPlayedOneStartsEveryCharacterAlikeAtTenThirty) {
    playABit();
    SaveWorld::slot(0)->mCompletionState = 2;
    SaveWorld::newGame();
    EXPECT_EQ(cTimeOfDayManager::mDayOfWeek, 1);
    EXPECT_EQ(cTimeOfDayManager::mHour, 10);
    EXPECT_EQ(cTimeOfDayManager::mMinute, 30);
    const cGameSaveDataBH* s = SaveWorld::slot(0);
    EXPECT_EQ(s->mTimePlayed_H + s->mTimePlayed_M + s->mTimePlayed_S + s->mCompletionState + s->mTutorialState, 0);
    EXPECT_FALSE(s->mMode_PreviewOnly_HardMode);
    for (int i = 0; i < 3; i++) {
        cEntity* e = SaveWorld::player(i);
        ASSERT_NE(e, nullptr);
        cPlayerData* pd = e->mPlayerData;
        EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rGold), 100) << i;
        EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rWood_Axe), 0) << i;
        EXPECT_EQ(pd->mLevel, 0) << i;
        EXPECT_FLOAT_EQ(pd->mStatMP, pd->mStatTMP) << i;
        EXPECT_FLOAT_EQ(pd->mStatSP, pd->mStatTSP) << i;
        EXPECT_GT(pd->mStatTMP, 0.0f) << i;
        EXPECT_EQ(pd->mSpawnPosition.mMapIndex, e->mMapPosition->mMapIndex) << i;
        EXPECT_FLOAT_EQ(pd->mSpawnPosition.mX, e->mMapPosition->mX) << i;
        EXPECT_FLOAT_EQ(pd->mSpawnPosition.mY, e->mMapPosition->mY) << i;
        cItemData* const row[4] = {DBItemBH::rBreadRoll_S, DBItemBH::rApple, DBItemBH::rWater, DBItemBH::rHealth_S};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(pd->mHotbarMain->getHotbarSlot(k)->mLinkedItemData, row[k]) << i << " slot " << k;
            EXPECT_EQ(pd->mHotbarMain->getHotbarSlot(15 + k)->mLinkedItemData, row[k]) << i << " slot " << 15 + k;
        }
        EXPECT_EQ(pd->mHotbarMain->getHotbarSlot(4)->mLinkedItemData, nullptr) << i;
    }
    // The second player's character starts where the main one does.
    EXPECT_EQ(SaveWorld::player(1)->mMapPosition->mMapIndex, 1);
    EXPECT_FLOAT_EQ(SaveWorld::player(1)->mMapPosition->mX, 366.5f);
}

TEST_F(SaveFile, ARoguelikeGameIsCreatedFromThePanelWithItsSwordEquippedAndSaved) {
    auto* menu = pf::Object::create("menu")->addComponent<cWindow_MainMenu_GameSaveSlots>();
    cGUIModule_PlayerCreation panel;
    panel.mPlayer_Name = "Ash";
    panel.mModeButton_RogueLike.mModeEnabled = true;
    menu->mPlayerCreationModule = &panel;
    // Games are created from the main menu, where the gate always allows.
    cCore::setIsInMainMenu();
    ASSERT_TRUE(cNewGameManager::mInstance->newGame_Create(SaveWorld::slot(0), true));
    menu->mPlayerCreationModule = nullptr;
    EXPECT_TRUE(cGameSettings::MODE_ROGUELIKE);
    EXPECT_TRUE(SaveWorld::slot(0)->mMode_PreviewOnly_RogueMode);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(SaveWorld::player(i)->mMapPosition->mMapIndex, 1) << i;
    EXPECT_FLOAT_EQ(SaveWorld::player(2)->mMapPosition->mX, 347.5f);
    cEntity* e = SaveWorld::player(0);
    EXPECT_EQ(e->mPlayerData->mPlayerName, "Ash");
    using I = DBItemBH;
    const std::pair<cItemData*, int64_t> kit[] = {{I::rGold, 100},
                                                  {I::rBreadRoll_S, 5},
                                                  {I::rApple, 20},
                                                  {I::rWater, 20},
                                                  {I::rHealth_S, 25},
                                                  {I::rWood_Shiv, 1},
                                                  {I::rCrudeWood_ShortBow, 1},
                                                  {I::rWood_GlowingStick, 1},
                                                  {I::rWood_Sword, 1},
                                                  {I::rWood_Axe, 1},
                                                  {I::rCloth_Vest, 1},
                                                  {I::rCloth_Shorts, 1},
                                                  {I::rCloth_Sandals, 1}};
    for (const auto& [kind, n] : kit)
        EXPECT_EQ(e->mInventory->getQuantity(kind), n) << kind->mSpriteName;
    for (cSkillData* k : {DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_Fishing, DBSkillBH::rCraft_Mining,
                          DBSkillBH::rCraft_JewelSmith, DBSkillBH::rCraft_Smelting, DBSkillBH::rCraft_WeaponSmith,
                          DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_MagicWeaving, DBSkillBH::rCraft_Alchemy})
        EXPECT_EQ(e->mPlayerData->skill_Get(k)->mLevel, 5);
    cItem* sword = e->mInventory->findFirstItemWithItemData(DBItemBH::rWood_Sword);
    ASSERT_NE(sword, nullptr);
    // Asked for the hand slot, the equipment rules put the weapon where a sword goes.
    ASSERT_TRUE(sword->isEquipped());
    EXPECT_EQ(e->mPlayerData->mEquipSlot[static_cast<size_t>(sword->mEquippedToSlot)].mItem, sword);
    EXPECT_TRUE(pf::Files::exists(SaveWorld::slot(0)->getFilePath()));
    cGameSaveManager::saveWrites_Finish();
    EXPECT_EQ(countLines("Game saved!"), 1u);

    // Loading it builds its new game with every mode off, then takes the file's modes.
    cGameSettings::MODE_ROGUELIKE = false;
    ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully());
    EXPECT_TRUE(cGameSettings::MODE_ROGUELIKE);
    EXPECT_EQ(SaveWorld::player(0)->mInventory->getQuantity(DBItemBH::rApple), 20);
}

TEST_F(SaveFile, ALateGameRoundTripsByteForByteAndComesBackWhereItWas) {
    playABit();
    const std::vector<uint8_t> first = SaveWorld::bytes();
    ASSERT_FALSE(first.empty());
    // Another game in between, so nothing of the first survives outside the file.
    SaveWorld::newGame();
    cGameSettings::MODE_HARDMODE = false;
    ASSERT_TRUE(SaveWorld::loadBytes(first));
    cEntity* e = SaveWorld::player(0);
    EXPECT_FLOAT_EQ(e->mMapPosition->mX, 360.5f);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rGold), 2445);
    EXPECT_EQ(e->mInventory->getQuantity(DBItemBH::rWood_Axe), 1);
    EXPECT_EQ(e->mPlayerData->mLevel, 7);
    EXPECT_FLOAT_EQ(e->mStatHP_, 42.0f);
    EXPECT_EQ(SaveWorld::slot(0)->mLoadedEntityName, "Wren");
    EXPECT_EQ(SaveWorld::slot(0)->mTimePlayed_H, 3);
    EXPECT_TRUE(cGameSettings::MODE_HARDMODE);
    EXPECT_EQ(cTimeOfDayManager::mHour, 21);
    // The second player always starts a loaded game outside the party.
    EXPECT_EQ(SaveWorld::player(1)->mPlayerData->mPlayerState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
    EXPECT_EQ(e->mPlayerData->mLastKnownSafePosition.mMapIndex, -1);
    EXPECT_EQ(SaveWorld::bytes(), first);
}

// A character place the game does not use is written absent; reading it puts the new game's character there
// out of the game, and only the characters in the game lose their last safe position.
TEST_F(SaveFile, AnAbsentCharacterPlaceLoadsOutOfTheGame) {
    SaveWorld::newGame();
    SaveWorld::player(1)->mPlayerData->mPlayerState = cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
    SaveWorld::player(2)->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    const std::vector<uint8_t> b = SaveWorld::bytes();
    SaveWorld::newGame();
    cEntity* second = SaveWorld::player(1);
    second->setActive(true);
    second->mPlayerData->mLastKnownSafePosition.mMapIndex = 4;
    ASSERT_TRUE(SaveWorld::loadBytes(b));
    EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_INACTIVE_NOTPARTOFGAME);
    EXPECT_FALSE(second->mIsActive);
    EXPECT_EQ(second->mPlayerData->mLastKnownSafePosition.mMapIndex, 4);
    EXPECT_EQ(SaveWorld::player(2)->mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP);
    EXPECT_EQ(SaveWorld::player(2)->mPlayerData->mLastKnownSafePosition.mMapIndex, -1);
}

// Every player record read leaves its three count lines in the log, in reading order: the abilities, the
// personal portal, then the hotbar with the slot count the file holds.
TEST_F(SaveFile, EachPlayerRecordReadLogsItsAbilityPortalAndHotbarCounts) {
    playABit();
    const std::vector<uint8_t> b = SaveWorld::bytes();
    mLog.clear();
    ASSERT_TRUE(SaveWorld::loadBytes(b));
    const std::string prefixes[] = {
        "LOADING ENTITY 115 - ability total = ", "LOADING ENTITY 118 - hasPortalTemp = ", "hotbar totalTemp = "};
    std::vector<std::string> got;
    for (const auto& l : mLog.lines)
        for (const std::string& p : prefixes)
            if (l.second.rfind(p, 0) == 0) got.push_back(l.second);
    ASSERT_GE(got.size(), 3u) << mLog.text();
    ASSERT_EQ(got.size() % 3, 0u) << mLog.text();
    for (size_t i = 0; i < got.size(); i++)
        EXPECT_EQ(got[i].rfind(prefixes[i % 3], 0), 0u) << i << ": " << got[i];
    EXPECT_EQ(got[1], "LOADING ENTITY 118 - hasPortalTemp = False");
    const cHotbar* bar = SaveWorld::player(0)->mPlayerData->mHotbarMain.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(got[2], "hotbar totalTemp = " + std::to_string(bar->getTotalSlots()));
}

TEST_F(SaveFile, ADeadCharacterIsWrittenWithHealthOneAndItsDeadFlag) {
    SaveWorld::newGame();
    SaveWorld::player(0)->mStatHP_ = 0;
    SaveWorld::player(0)->mIsDead = true;
    const auto b = SaveWorld::bytes();
    ASSERT_TRUE(SaveWorld::loadBytes(b));
    EXPECT_FLOAT_EQ(SaveWorld::player(0)->mStatHP_, 1.0f);
    EXPECT_TRUE(SaveWorld::player(0)->mIsDead);
}

// Cutting a save anywhere fails the load with one line, except right after the roguelike block and right
// after the recipes block, where an older file ends on purpose.
TEST_F(SaveFile, CuttingASaveAtEveryByteFailsWithOneLineExceptAtTheTwoOldEnds) {
    SaveWorld::newGame();
    const std::vector<uint8_t> full = SaveWorld::bytes();
    int loaded = 0;
    for (size_t cut = 0; cut < full.size(); cut++) {
        mLog.lines.clear();
        const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        const bool ok = SaveWorld::loadBytes(part);
        if (ok) {
            ++loaded;
            EXPECT_TRUE(countLines("End of file rogue treasure bug") == 1 || countLines("End of file recipe bug") == 1)
                << "cut at " << cut;
            continue;
        }
        ASSERT_EQ(countLines("Load game failed! Exception: "), 1u) << "cut at " << cut;
    }
    EXPECT_EQ(loaded, 2);
}

TEST_F(SaveFile, CountsPastTheBytesFailTheLoadBeforeAnythingIsMade) {
    SaveWorld::newGame();
    std::vector<uint8_t> b = SaveWorld::bytes();
    // The inventory's used-places count sits after the fixed header part of the first player.
    // Header: version and five int32, then reserved, four modes, two int32, a float and the perma-death flag.
    const size_t nameAt = 24 + 1 + 4 + 8 + 4 + 1 + 4;
    const size_t nameLen = b[nameAt];
    const size_t countAt = nameAt + 1 + nameLen + 6 * 4 + 2 * 12 + 4 + 4 + 4 + 1;
    for (uint8_t v : {uint8_t(0xFF), uint8_t(0x7F)}) {
        std::vector<uint8_t> bad = b;
        bad[countAt + 3] = v;
        mLog.lines.clear();
        EXPECT_FALSE(SaveWorld::loadBytes(bad));
        EXPECT_EQ(countLines("Load game failed! Exception: Could not parse inventory item"), 1u);
    }
}

// Found by the save reader's fuzzer: attribute points near two thousand million each, whose sum overflowed
// while the totals were recalculated. They are damage: the load fails on its attributes line.
TEST_F(SaveFile, AttributePointsNoPlayReachesFailTheLoad) {
    std::ifstream in(std::string(LORWYCK_TEST_DATA) + "/saves/huge_attribute_points.bin", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<uint8_t> bad{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    mLog.lines.clear();
    EXPECT_FALSE(SaveWorld::loadBytes(bad));
    EXPECT_EQ(countLines("Load game failed! Exception: Attributes failed to parse"), 1u);
}

// Also from the fuzzer: a position near 5e19 tiles reached the sorting order, whose float-to-int conversion it
// overflowed. A position off every map is damage, and the load fails without touching anything.
TEST_F(SaveFile, APositionFarOffEveryMapFailsTheLoad) {
    std::ifstream in(std::string(LORWYCK_TEST_DATA) + "/saves/position_far_off_the_map.bin", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<uint8_t> bad{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    mLog.lines.clear();
    EXPECT_FALSE(SaveWorld::loadBytes(bad));
    EXPECT_EQ(countLines("Load game failed! Exception: Could not player entity position"), 1u);
}

// A named character's position is bounded like the player's: a NaN would reach an int cast at its next spawn.
TEST_F(SaveFile, ANamedCharacterOffEveryMapFailsTheLoadAndLeavesTheGameAsItWas) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2.0e6f};
    for (float v : bad) {
        SCOPED_TRACE(v);
        SaveWorld::newGame();
        const std::vector<uint8_t> good = SaveWorld::bytes();
        cCharacterData* c = nullptr;
        for (int i = 0; i < DBCharacter::mTotal && !c; i++)
            if (DBCharacter::getSafe(i) && !DBCharacter::getSafe(i)->mLinkedPlaceholder) c = DBCharacter::getSafe(i);
        ASSERT_NE(c, nullptr);
        const cMapPosition before = c->mMapPosition_Current_;
        c->mMapPosition_Current_.mX = v;
        const std::vector<uint8_t> damaged = SaveWorld::bytes();
        ASSERT_TRUE(SaveWorld::loadBytes(good));
        mLog.lines.clear();
        EXPECT_FALSE(SaveWorld::loadBytes(damaged));
        EXPECT_EQ(countLines("Load game failed! Exception: DBCharacterBH failed to parse"), 1u);
        ASSERT_TRUE(SaveWorld::loadBytes(good));
        EXPECT_FLOAT_EQ(c->mMapPosition_Current_.mX, before.mX);
    }
}

// Played time and the speed-run clock are bounded on read: a seconds field at the largest int would overflow
// one second into the game.
TEST_F(SaveFile, APlayedClockNoPlayReachesFailsTheLoad) {
    struct Case {
        const char* what;
        int h, m, s;
        int runH, runM;
        float runS;
        bool ok;
    } cases[] = {
        {"a century of play, to the second", 876000, 59, 59, 876000, 59, 59.5f, true},
        {"seconds at the largest int", 0, 0, std::numeric_limits<int>::max(), 0, 0, 0, false},
        {"hours at the largest int", std::numeric_limits<int>::max(), 0, 0, 0, 0, 0, false},
        {"negative minutes", 1, -1, 0, 0, 0, 0, false},
        {"a speed-run minute of sixty", 0, 0, 0, 0, 60, 0, false},
        {"speed-run seconds not a number", 0, 0, 0, 0, 0, std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveWorld::newGame();
        SaveWorld::slot(0)->mTimePlayed_H = c.h;
        SaveWorld::slot(0)->mTimePlayed_M = c.m;
        SaveWorld::slot(0)->mTimePlayed_S = c.s;
        cGameSettings::SPEEDRUN_TIME_H = c.runH;
        cGameSettings::SPEEDRUN_TIME_M = c.runM;
        cGameSettings::SPEEDRUN_TIME_S = c.runS;
        const std::vector<uint8_t> b = SaveWorld::bytes();
        mLog.lines.clear();
        EXPECT_EQ(SaveWorld::loadBytes(b), c.ok);
        EXPECT_EQ(countLines("Load game failed! Exception: Played time failed to parse"), c.ok ? 0u : 1u);
        if (c.ok) {
            EXPECT_EQ(SaveWorld::slot(0)->mTimePlayed_H, c.h);
            EXPECT_EQ(cGameSettings::SPEEDRUN_TIME_M, c.runM);
        }
    }
    cGameSettings::SPEEDRUN_TIME_H = cGameSettings::SPEEDRUN_TIME_M = 0;
    cGameSettings::SPEEDRUN_TIME_S = 0;
}

TEST_F(SaveFile, VersionsOutsideSevenToEighteenAreRefusedAndAnExistingFileShowsAsDamaged) {
    SaveWorld::newGame();
    for (int v : {6, 19}) {
        EXPECT_FALSE(SaveWorld::loadBytes(headerOf(v)));
        EXPECT_EQ(SaveWorld::slot(0)->mValidState, cGameSaveData::VALIDSTATE_INVALID);
    }
    // On disk the same refusal keeps the player's file and marks the slot damaged, never free.
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(1)->getFilePath(), headerOf(19)));
    EXPECT_FALSE(cGameSaveManager::load_HeaderData(1, true));
    EXPECT_EQ(SaveWorld::slot(1)->mValidState, cGameSaveData::VALIDSTATE_CORRUPT);
    EXPECT_TRUE(pf::Files::exists(SaveWorld::slot(1)->getFilePath()));
    EXPECT_FALSE(cGameSaveManager::load_HeaderData(2, true));
    EXPECT_EQ(SaveWorld::slot(2)->mValidState, cGameSaveData::VALIDSTATE_INVALID);
}

TEST_F(SaveFile, AHeaderReadIsShortcutUnlessForcedAndABodyFailureStillShowsTheSlot) {
    playABit();
    ASSERT_TRUE(SaveWorld::slot(0)->save());
    ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
    EXPECT_EQ(SaveWorld::slot(0)->mLoadedEntityName, "Wren");
    EXPECT_TRUE(SaveWorld::slot(0)->mMode_PreviewOnly_HardMode);
    // Gone from disk: the loaded header answers without touching the file.
    pf::Files::remove(SaveWorld::slot(0)->getFilePath());
    EXPECT_TRUE(cGameSaveManager::load_HeaderData(0, false));
    EXPECT_FALSE(cGameSaveManager::load_HeaderData(0, true));

    // A file whose body is damaged shows its header and fails in full, keeping the file.
    playABit();
    std::vector<uint8_t> b = SaveWorld::bytes();
    b.resize(b.size() - 40);
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(SaveWorld::slot(0)->getFilePath(), b));
    ASSERT_TRUE(cGameSaveManager::load_HeaderData(0, true));
    EXPECT_FALSE(cGameSaveManager::load_CurrentGameFully());
    EXPECT_TRUE(SaveWorld::slot(0)->isValid());
    EXPECT_EQ(pf::Files::exists(SaveWorld::slot(0)->getFilePath()), true);
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    playABit();
    ASSERT_TRUE(SaveWorld::slot(0)->save());
    ASSERT_TRUE(SaveWorld::slot(0)->save_Finish(true));
    std::vector<uint8_t> before;
    ASSERT_TRUE(pf::Files::readAllBytes(SaveWorld::slot(0)->getFilePath(), before));
    // A folder where the file goes makes the rename fail.
    pf::Files::remove(SaveWorld::slot(0)->getFilePath());
    ASSERT_TRUE(pf::Files::createFolder(SaveWorld::slot(0)->getFilePath() + "/x"));
    mLog.lines.clear();
    cCore::setIsInMainMenu();
    // The frame only builds and hands over; the failure comes when the write is settled.
    EXPECT_TRUE(SaveWorld::slot(0)->save());
    EXPECT_EQ(SaveWorld::slot(0)->mLastSaveResult, cGameSaveDataBH::SAVERESULT_WRITING);
    EXPECT_TRUE(SaveWorld::slot(0)->save_Finish(true));
    EXPECT_EQ(SaveWorld::slot(0)->mLastSaveResult, cGameSaveDataBH::SAVERESULT_WRITEFAILED);
    EXPECT_EQ(countLines("Game saved!"), 0u);
    EXPECT_EQ(countLines("the old file is kept"), 1u);
    EXPECT_TRUE(pf::Files::isFolder(SaveWorld::slot(0)->getFilePath()));

    ASSERT_TRUE(cGameSaveManager::saveCurrentGame(false, false));
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult, cGameSaveManager::SAVECURRENT_WRITING);
    cGameSaveManager::saveWrites_Finish();
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult, cGameSaveManager::SAVECURRENT_FAILED);
    EXPECT_EQ(countLines("the old file is kept"), 2u);
}

TEST_F(SaveFile, TheWriteLandsOffTheFrameAndIsReportedThirtyFramesLaterOrWhenWaitedFor) {
    playABit();
    // The main menu's gate always allows.
    cCore::setIsInMainMenu();
    mLog.lines.clear();
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1000);
    ASSERT_TRUE(cGameSaveManager::saveCurrentGame(false, false));
    // A reader of the file waits for the write, so it sees the new bytes at once.
    std::vector<uint8_t> onDisk;
    ASSERT_TRUE(pf::Files::readAllBytes(SaveWorld::slot(0)->getFilePath(), onDisk));
    EXPECT_EQ(onDisk, SaveWorld::bytes());
    // The report waits its frames, whatever the disk did meanwhile, so a headless run is the same every time.
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1000 + cGameSaveManager::SAVE_REPORT_FRAMES - 1);
    cGameSaveManager::saveWrites_Update();
    EXPECT_EQ(countLines("Game saved!"), 0u);
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult, cGameSaveManager::SAVECURRENT_WRITING);
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1000 + cGameSaveManager::SAVE_REPORT_FRAMES);
    cGameSaveManager::saveWrites_Update();
    EXPECT_EQ(countLines("Game saved!"), 1u);
    EXPECT_EQ(cGameSaveManager::mLastSaveCurrentGameResult, cGameSaveManager::SAVECURRENT_SAVED);
    cGameSaveManager::saveWrites_Update();
    EXPECT_EQ(countLines("Game saved!"), 1u) << "reported once";

    // Two saves in a row: the second waits for the first's write, and each is reported once.
    ASSERT_TRUE(SaveWorld::slot(0)->save());
    ASSERT_TRUE(SaveWorld::slot(0)->save());
    cGameSaveManager::saveWrites_Finish();
    EXPECT_EQ(countLines("Game saved!"), 3u);
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 0);
}

// The save's frame takes a snapshot and the writer's thread makes the file from it: the same bytes as a build on
// the frame, for every kind of item record (buffed, banked, in a chest taken from), even when the game the
// snapshot was taken of is gone before its bytes are made.
TEST_F(SaveFile, TheSnapshotMakesTheFramesBytesAfterTheGameItCopiedIsGone) {
    playABit();
    cEntity* e = SaveWorld::player(0);
    cItem* buffed = e->mInventory->addItem(DBItemBH::rWood_Axe, 1, true, false);
    ASSERT_NE(buffed, nullptr);
    buffed->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>(2, cBuff::crHPMult(0.25f)));
    buffed->mUnique_Buffs_MaxSlots = 3;
    e->mInventory->addItem(DBItemBH::rWood_Axe, 1, true, false)->uniqueBuff_Set(std::make_unique<std::vector<cBuff>>());
    ASSERT_NE(e->mPlayerData->mInventoryBank, nullptr);
    e->mPlayerData->mInventoryBank->addItem(DBItemBH::rGold, 640, false, false);
    // The game's start fills the chests' current contents from their new-game ones.
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    cInventory* chest = nullptr;
    for (int i = 0; i < DBTreasure::mTotal && !chest; i++) {
        cTreasureData* t = DBTreasure::getSafe(i);
        cInventory* inv = t ? t->mReward_Inventory_CurrentGame.get() : nullptr;
        if (inv && inv->hasAnyItems_Slow()) chest = inv;
    }
    ASSERT_NE(chest, nullptr) << "the game's chests hold their rewards";
    chest->mHasBeenModified_TreasureOnly = true;
    const std::vector<uint8_t> whole = SaveWorld::bytes();

    pf::BinaryWriter snapshot;
    ASSERT_TRUE(SaveWorld::slot(0)->save_TakeSnapshot(snapshot, true));
    EXPECT_TRUE(snapshot.hasLaterParts());
    EXPECT_LT(snapshot.size(), whole.size()) << "the lists are copies, not bytes, on the frame";
    ASSERT_TRUE(SaveWorld::slot(0)->save());
    // Another game over the same pools before either is made: a copy that still pointed into them would read
    // the new game's items, or freed ones.
    SaveWorld::newGame();
    SaveWorld::player(0)->mInventory->addItem(DBItemBH::rGold, 9, false, false);
    snapshot.finishLater();
    EXPECT_EQ(snapshot.bytes(), whole);
    ASSERT_TRUE(SaveWorld::slot(0)->save_Finish(true));
    EXPECT_EQ(SaveWorld::slot(0)->mLastSaveResult, cGameSaveDataBH::SAVERESULT_OK);
    std::vector<uint8_t> onDisk;
    ASSERT_TRUE(pf::Files::readAllBytes(SaveWorld::slot(0)->getFilePath(), onDisk));
    EXPECT_EQ(onDisk, whole);
    ASSERT_TRUE(SaveWorld::loadBytes(onDisk));
    EXPECT_EQ(SaveWorld::bytes(), whole) << "and the file reads back to the game it was taken of";
    // The chest as a new game has it again for the tests after this one.
    DBTreasure::resetToEmpty_ForNewGame();
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
}

TEST_F(SaveFile, LeftoverTemporaryFilesAreRemovedAtStartAndNothingElse) {
    const std::string folder = SaveWorld::slot(0)->getPath("");
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(folder + ".gameBin5_0.txt.tmp123_0", {1, 2}));
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(folder + "gameBin5_1.txt", {3}));
    const std::string cloud = pf::Files::dataPath("CloudSaves/");
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(cloud + ".slot0.bytes.tmp99_3", {4}));
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(cloud + "slot0.bytes", {5}));
    cGameSaveManager::init();
    EXPECT_FALSE(pf::Files::exists(folder + ".gameBin5_0.txt.tmp123_0"));
    EXPECT_TRUE(pf::Files::exists(folder + "gameBin5_1.txt"));
    EXPECT_FALSE(pf::Files::exists(cloud + ".slot0.bytes.tmp99_3"));
    EXPECT_TRUE(pf::Files::exists(cloud + "slot0.bytes"));
}
