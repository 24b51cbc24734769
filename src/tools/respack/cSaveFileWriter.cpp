/*
 * Turns the game state held in process-wide tables and managers into the bytes of a save file of a
 * chosen version. A caller brings the game up with loadGameForTools, may push its state far along
 * with makeLateGame, and then calls write, which reads that state. Many blocks come straight from
 * the game's own savers; writePlayerRest, writeRecipes and writeJournals spell out the older
 * layouts where those differ. The stream is a bare sequence of values, so their order and the
 * version gates must match what a reader of that version expects. writeChestBlock stands apart and
 * works from its argument alone.
 */
#include "tools/respack/cSaveFileWriter.h"

#include <algorithm>
#include <stdexcept>

#include "ambience/cTimeOfDayManager.h"
#include "app/cCore.h"
#include "content/DBAchievementBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBLockBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTerrainBH.h"
#include "content/DBTreasureBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "rogue/cRogueFogOfWar.h"
#include "story/cLock.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"
#include "ui/hud/cHotbar.h"

namespace respack {

// Sets the data folder and resource root before the core starts, and adds the table components
// before the loading steps run. The save slot is chosen last, because newGame_Create is handed the
// current save that goes with it.
void cSaveFileWriter::loadGameForTools(const std::string& resourcesDirIn, const std::string& dataDirIn) {
    pf::App::initHeadlessForTest();
    pf::Files::setDataDir(dataDirIn);
    pf::Resources::setRoot(resourcesDirIn);
    cCore::startUp();
    pf::Object* tables = pf::Object::create("tables");
    tables->addComponent<DBItemBH>();
    tables->addComponent<DBPOIBH>();
    tables->addComponent<DBMapObjectBH>();
    tables->addComponent<DBTerrainBH>();
    tables->addComponent<DBRecipeBH>();
    bool done = false;
    // Loading advances by one step per call; the cap of 20 ends the loop even if done is never
    // set.
    for (int i = 0; i < 20 && !done; i++)
        cCore::loadAllAppResources_Next(done);
    cGameSaveManager::setCurrentGameSaveIndex(0);
    if (cNewGameManager::mInstance)
        cNewGameManager::mInstance->newGame_Create(cGameSaveManager::mCurrentGameSave, false);
}

// Overwrites the loaded game with fixed values, so that a save made from it has many non-default
// fields. Without a slot, a first player, its data or its inventory it returns having changed
// nothing. With rogueFloorsIn at 0 or below, the roguelike mode and its floors are left as they
// were.
void cSaveFileWriter::makeLateGame(int rogueFloorsIn) {
    auto* slot = static_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave);
    cEntity* e = cGameSaveManager::playerEntity_Get(0, true);
    if (!slot || !e || !e->mPlayerData || !e->mInventory) return;
    slot->mTimePlayed_H = 61;
    slot->mTimePlayed_M = 7;
    e->mPlayerData->mPlayerName = "Late Wanderer";
    e->mPlayerData->mLevel = 48;
    e->mMapPosition->set(212.5f, 190.5f, 0);
    // Every second item row in the bag, every third in the bank.
    for (int i = 0; i < DBItem::mTotal; i++) {
        cItemData* d = DBItem::getSafe(i);
        if (!d) continue;
        // Amounts in the bag run from 1 to 7 by row: row 8 asks for 2. A row divisible by 6 goes
        // to both places, so row 6 asks for 7 in the bag and 2 in the bank.
        if (i % 2 == 0) e->mInventory->addItem(d, 1 + i % 7, true, false);
        if (i % 3 == 0 && e->mPlayerData->mInventoryBank) e->mPlayerData->mInventoryBank->addItem(d, 2, true, false);
    }
    for (cSkill& s : e->mPlayerData->mSkill) {
        s.mLevel = 30;
        s.mEXP = 123.25f;
    }
    makeLateCrafts();
    if (rogueFloorsIn > 0) {
        cGameSettings::MODE_ROGUELIKE = true;
        cRogueManager::reset_ForNewGame_(false);
        cRogueManager::mHighestFloorFound = rogueFloorsIn;
        cRogueFogOfWar::fullyInit();
        // The second bound matters when more floors are asked for than the fog holds: the surplus
        // counts towards the highest floor and the treasures but has no fog to uncover.
        for (int f = 0; f < rogueFloorsIn && f < static_cast<int>(cRogueFogOfWar::mFloor.size()); f++)
            for (auto& column : cRogueFogOfWar::mFloor[static_cast<size_t>(f)].mVisible)
                column.fill(true);
        // Five treasures per floor, so 2 floors give 10. The two remainders mix the states: index
        // 4 is claimed and emptied with seed 3908, index 2 is claimed but not emptied, and index 1
        // is neither.
        cRogueManager::mSavedTreasures.resize(static_cast<size_t>(rogueFloorsIn) * 5);
        for (size_t i = 0; i < cRogueManager::mSavedTreasures.size(); i++) {
            cRogueManager::cSavedTreasure& t = cRogueManager::mSavedTreasures[i];
            t.mPresent = true;
            t.mClaimed = i % 2 == 0;
            t.mSeed = static_cast<int32_t>(i * 977);
            t.mEmptied = i % 4 == 0;
        }
    }
}

void cSaveFileWriter::makeLateCrafts() {
    // Recipe progress: every third row open, made counts below and at the mastery totals.
    for (int i = 0; i < DBRecipe::mTotal; i++) {
        cRecipeData* r = DBRecipe::get(i);
        if (i % 3 == 0 && r->mLock) r->mLock->mIsLocked = false;
        // Row 10 gets its full mastery total, while row 9 gets 9 % 7 = 2 and row 7 gets 0.
        r->mNumberSuccessfullyCreated = i % 5 == 0 ? r->mTotalNeededForMastery : i % 7;
    }
    // Two crafts at stations: a finished one, and one still running with an empty middle slot.
    cRecipeData* const recipes[] = {DBRecipeBH::rCooking_BoringMeat, DBRecipeBH::rIron_Sword};
    for (int k = 0; k < 2; k++) {
        cRecipeData* r = recipes[k];
        if (!r) continue;
        cRecipeActivity* a = cRecipeActivity::findFree();
        a->setActive(true);
        a->mState = k == 0 ? cRecipeActivity::STATE_FINISHED : cRecipeActivity::STATE_CRAFTING;
        a->mIsCompleteAndNotBeenGUISyncedYet = k == 0;
        a->mMapPosition_Mem.set(40.5f + static_cast<float>(k), 31.5f, 0);
        a->mRecipe = r;
        a->mQuantityMax = 4;
        a->mQuantitySoFar_Int = k == 0 ? 4 : 1;
        a->mCurrentOne_Progress = k == 0 ? 0.0f : 0.375f;
        a->mMinigame_BaseChanceOfSuccess = 0.625f;
        a->mSkillExpReward_Base = 12.5f;
        a->mSourePlayerType_WhoStartedTheCraft = cPlayerData::TYPE_MAIN_PLAYER;
        a->mRecipeItem_Result.set(r->mResult, k == 0 ? 3 : 1, -1);
        a->mTotalIngredientCount = 3;
        // The sets below depend on the recipe and on k, so all three slots are cleared first; a
        // slot that is then skipped stays empty instead of keeping what the activity held before.
        for (int j = 0; j < 3; j++)
            a->mRecipeItem_Ingredients[static_cast<size_t>(j)].reset();
        if (!r->mIngredients.empty()) a->mRecipeItem_Ingredients[0].set(r->mIngredients[0].mItemData, 4, 0);
        if (k == 0 && !r->mIngredients_ExtraThatsFlexible.empty())
            a->mRecipeItem_Ingredients[1].set(r->mIngredients_ExtraThatsFlexible[0].mItemData, 4, 1);
        if (k == 1) a->mRecipeItem_Ingredients[2].set(DBItemBH::rSmithing_Ingot_Iron_S, 2, 2);
        a->mRecipeItem_Ingredients[0].mQuantity_NeededPerEach1RecipeItem = 1;
        a->mBuff_UniqueItemBuffsToGiveItem_Total = 0;
    }
}

// Writes the lock and craft count of each recipe row, then the crafts in progress. From version 14
// the game's own saver does it all; the code after that branch serves versions 7 to 13 and has to
// keep its field order fixed whatever the current saver does.
void cSaveFileWriter::writeRecipes(pf::BinaryWriter& w, int32_t v) {
    if (v >= 14) {
        DBRecipeBH::toSaveString(w);
        return;
    }
    // Before 14 an item record had no present flag: a file of then never held an empty slot, so an empty
    // entry goes out as a record of the first item row with nothing in it.
    w.writeInt32(DBRecipe::mTotal);
    for (int i = 0; i < DBRecipe::mTotal; i++) {
        const cRecipeData* row = DBRecipe::get(i);
        w.writeBool(row->mLock && row->mLock->mIsLocked);
        w.writeInt32(row->mNumberSuccessfullyCreated);
    }
    // The number of active crafts goes out ahead of their records, so they are gathered before
    // anything is written about them.
    std::vector<const cRecipeActivity*> active;
    for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++)
        if (cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)]->mIsActive)
            active.push_back(cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)].get());
    w.writeInt32(static_cast<int32_t>(active.size()));
    auto item = [&](const cRecipeActivityItem& it) {
        // Row index and both amounts fall back to 0 together. The three fields after them are
        // written for an empty entry too, so a record has the same fields in either case.
        w.writeInt32(it.mItemData ? it.mItemData->mIndexInDatabase : 0);
        w.writeInt64(it.mItemData ? it.mQuantityCurrent : 0);
        w.writeInt64(it.mItemData ? it.mQuantity_NeededPerEach1RecipeItem : 0);
        w.writeInt32(it.mIndexInCraftingWindow);
        w.writeFloat(it.mPointsPerItem_AtTimeOfStartActivity);
        w.writeBool(it.mPointsBased_WeakestFoundCheck);
    };
    for (const cRecipeActivity* a : active) {
        w.writeInt32(a->mState);
        w.writeBool(a->mIsCompleteAndNotBeenGUISyncedYet);
        a->mMapPosition_Mem.toSaveString(w);
        w.writeInt32(a->mQuantitySoFar_Int);
        w.writeInt32(a->mQuantityMax);
        w.writeInt32(a->mSourePlayerType_WhoStartedTheCraft);
        w.writeFloat(a->mCurrentOne_Progress);
        w.writeInt32(a->mRecipe ? a->mRecipe->mIndexInDatabase : -1);
        // These sixteen floats are told apart by position alone; a new or moved one would shift
        // the meaning of those after it.
        for (float f :
             {a->mBar_Threshold_TooLow, a->mBar_Threshold_TooHigh, a->mMinigamePercChanger.mCurrent,
              a->mMinigamePercChanger.mTarget, a->mMinigame_BaseChanceOfSuccess,
              a->mMinigame_CurrentOneChanceOfSuccessMult, a->mMinigame_CraftSpeedMult, a->mMinigame_Cursor_MinAmount,
              a->mMinigame_CurrentPointsLeft, a->mMinigame_Cursor_SpeedFluctuationAmount, a->mSkillExpReward_Base,
              a->mSkillExpReward_FromAttempts, a->mSkillExpReward_FromAttempts_GivenThroughout,
              a->mSkillExpReward_ExpPerAttemptCalc, a->mBuff_YieldDoubleChance, a->mBuff_SuccessRateMult})
            w.writeFloat(f);
        // The record carries the starter's type twice, here and ahead of the progress value;
        // leaving one out would displace all later fields.
        w.writeInt32(a->mSourePlayerType_WhoStartedTheCraft);
        item(a->mRecipeItem_Result);
        w.writeInt32(a->mTotalIngredientCount);
        for (int j = 0; j < a->mTotalIngredientCount; j++)
            item(a->mRecipeItem_Ingredients[static_cast<size_t>(j)]);
        w.writeInt32(a->mBuff_UniqueItemBuffsToGiveItem_Total);
        for (int j = 0; j < a->mBuff_UniqueItemBuffsToGiveItem_Total; j++)
            a->mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(j)].toSaveString(w);
    }
}

// Writes the whole save in one pass and returns its bytes. A version outside the accepted range
// throws invalid_argument, and a missing slot, player or player data throws runtime_error, both
// before any byte is written. endIn can stop the output after the rogue part or after the recipes;
// otherwise the other players follow.
std::vector<uint8_t> cSaveFileWriter::write(int32_t versionIn, End endIn) {
    if (versionIn < cGameSaveDataBH::SAVE_VERSION_OLDEST || versionIn > cGameSaveDataBH::SAVE_VERSION)
        throw std::invalid_argument("save versions run from 7 to 18");
    auto* slot = static_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave);
    cEntity* e0 = cGameSaveManager::playerEntity_Get(0, true);
    if (!slot || !e0 || !e0->mPlayerData) throw std::runtime_error("no game is loaded");
    const int32_t v = versionIn;
    pf::BinaryWriter w;
    w.reserve(cGameSaveDataBH::SAVE_BUFFER_RESERVE);
    w.writeInt32(v);
    w.writeInt32(slot->mTimePlayed_H);
    w.writeInt32(slot->mTimePlayed_M);
    w.writeInt32(slot->mTimePlayed_S);
    w.writeInt32(slot->mCompletionState);
    w.writeInt32(slot->mTutorialState);
    // This field is a constant false, whatever the game state; it still has to be there from
    // version 12 on to keep the later fields in place.
    if (v >= 12) w.writeBool(false);
    if (v >= 17) {
        w.writeBool(cGameSettings::MODE_HARDMODE);
        w.writeBool(cGameSettings::MODE_PERMADEATH);
    }
    if (v >= 11) w.writeBool(cGameSettings::MODE_SPEEDRUN);
    // The roguelike flag sits between the speedrun flag and the speedrun time, so the gates for 11
    // and 17 can't be merged. Version 11 writes the speedrun flag and then the time directly;
    // version 17 has the roguelike flag between them.
    if (v >= 17) w.writeBool(cGameSettings::MODE_ROGUELIKE);
    if (v >= 11) {
        w.writeInt32(cGameSettings::SPEEDRUN_TIME_H);
        w.writeInt32(cGameSettings::SPEEDRUN_TIME_M);
        w.writeFloat(cGameSettings::SPEEDRUN_TIME_S);
    }
    if (v >= 17) w.writeBool(slot->mPermaDeath_Complete);
    // A player is saved in two parts. The flags ask for the first part here; the file name fields
    // come in between, and writePlayerRest adds the second.
    cGameSaveDataBH::save_BinaryContent_PlayerEntity(w, e0, true, false);
    if (v >= 9) {
        w.writeBool(slot->mAndroidGooglePlay_HasFilenameBeenResolved);
        w.writeString(slot->mAndroidGooglePlay_Filename);
    }
    writePlayerRest(w, e0, v);
    const cPlayer* mainSeat = cPlayer::getMainPlayer();
    // With no main seat the flag is written as false, so the field is present either way.
    w.writeBool(mainSeat && mainSeat->isControllingCompanion());
    cTimeOfDayManager::toSaveString(w);
    cGameChangerBH::toSaveString_GameBools(w);
    DBTreasureBH::toSaveString(w);
    DBLockBH::toSaveString(w);
    DBSwitchBH::toSaveString(w);
    DBPOIBH::toSaveString(w);
    DBTutorialBH::toSaveString(w);
    DBCharacterBH::toSaveString(w);
    DBQuestBH::toSaveString(w);
    DBAchievementBH::toSaveString(w);
    writeJournals(w, v);
    cRandomMiniBoss::toSaveString(w);
    if (v >= 18) cRogueManager::toSaveString(w);
    // The cut falls at the same place for versions below 18, which have no rogue block: the output
    // then ends with the mini boss data.
    if (endIn == End::AfterRogue) return w.take();
    writeRecipes(w, v);
    if (endIn == End::AfterRecipes) return w.take();
    // The count includes index 0, but that player was written above and the loop starts at 1. A
    // maximum of 4 would therefore be followed by 3 presence flags, each with a record behind it
    // if true.
    w.writeInt32(cGameSaveManager::MAX_ENTITIES);
    for (int i = 1; i < cGameSaveManager::MAX_ENTITIES; i++) {
        cEntity* e = cGameSaveManager::playerEntity_GetSafe(i, false);
        // A slot that resolves to the first player again counts as absent, which keeps that player
        // from being written twice. Inactive players are left out as well.
        const bool present =
            e && e != e0 && e->mPlayerData && e->mPlayerData->mPlayerState != cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
        w.writeBool(present);
        if (!present) continue;
        // The same two parts as for the first player, but with no file name fields between them.
        cGameSaveDataBH::save_BinaryContent_PlayerEntity(w, e, true, false);
        writePlayerRest(w, e, v);
    }
    return w.take();
}

// Writes the second part of a player's record. The newest version is left to the game's own saver;
// versions 7 to 17 are written field by field below, with gates at 10, 16 and the first version
// with deck presets. A field added to the current saver therefore doesn't reach the older layouts
// by itself.
void cSaveFileWriter::writePlayerRest(pf::BinaryWriter& w, cEntity* e, int32_t v) {
    if (v >= cGameSaveDataBH::SAVE_VERSION) {
        cGameSaveDataBH::save_BinaryContent_PlayerEntity(w, e, false, true);
        return;
    }
    cPlayerData* pd = e->mPlayerData;
    if (v >= 10) {
        w.writeFloat(pd->mStatMP);
        w.writeFloat(pd->mStatSP);
    }
    if (pd->mCardInventory && v >= cCardInventory_Player::SAVE_PRESETS_FIRSTVERSION) {
        pd->mCardInventory->toSaveString(w);
    } else if (pd->mCardInventory) {
        // Older files end the record before the deck presets.
        const cCardInventory_Player& cards = *pd->mCardInventory;
        w.writeInt32(cards.mStat_NumberOfGamesPlayed);
        w.writeInt32(cards.mStat_TotalGamesWon);
        w.writeInt32(cards.mStat_TotalGamesLost);
        w.writeInt32(cards.mStat_TotalGamesDrawn);
        w.writeInt32(cards.mCardsIDoHaveTotal);
        w.writeInt32(static_cast<int32_t>(cards.mCardQuantities.size()));
        for (int32_t q : cards.mCardQuantities)
            w.writeInt32(q);
    }
    w.writeInt32(static_cast<int32_t>(pd->mSkill.size()));
    for (const cSkill& s : pd->mSkill) {
        w.writeInt32(s.mLevel);
        w.writeFloat(s.mEXP);
    }
    w.writeInt32(pd->mAttribute_PointsToSpend);
    // The attribute count goes out before the pairs: points added by hand first, then points found
    // on the map.
    w.writeInt32(cPlayerData::ATTRIBUTE_MAX);
    for (int a = 0; a < cPlayerData::ATTRIBUTE_MAX; a++) {
        w.writeInt32(pd->mAttribute_ManuallyAdded[static_cast<size_t>(a)]);
        w.writeInt32(pd->mAttribute_FoundByMap[static_cast<size_t>(a)]);
    }
    w.writeInt32(pd->mAbilityCoins_);
    // Lock flags and cooldowns live in two containers but are written as pairs, so the shorter one
    // sets the count: 10 flags and 8 cooldowns give 8 records, and neither is read past its end.
    const size_t abilities = std::min(pd->mAbilityLocked.size(), pd->mAbilityCooldown_TimeLeft.size());
    w.writeInt32(static_cast<int32_t>(abilities));
    for (size_t i = 0; i < abilities; i++) {
        w.writeBool(pd->mAbilityLocked[i]);
        w.writeFloat(pd->mAbilityCooldown_TimeLeft[i]);
    }
    pd->rewardsPending_ToSaveString(w);
    if (pd->mInventoryBank) pd->mInventoryBank->saveToString_AsInventoryList(w);
    const cEntityExtension_PortalPersonal* portal = e->mExtension_PortalPersonal;
    // A portal is saved just for the entity the main player controls; for others the flag is false
    // and no positions follow.
    const bool hasPortal =
        portal && portal->mIsActive_ && e->mControlledByPlayer && e->mControlledByPlayer->isMainPlayer();
    w.writeBool(hasPortal);
    if (hasPortal) {
        w.writeBool(portal->mMarkedForDeletion);
        portal->mMapPosition_Source.toSaveString(w);
        portal->mMapPosition_Target.toSaveString(w);
    }
    if (pd->mHotbarMain) {
        pd->mHotbarMain->saveToString(w);
    } else {
        // A single zero takes the hotbar's place, so the stream doesn't run straight on into the
        // next field.
        w.writeInt32(0);
    }
    if (v >= 16) {
        // An empty list is one false with no count after it; a count appears only behind a true,
        // and is then at least 1.
        w.writeBool(!pd->mSoulBindData.empty());
        if (!pd->mSoulBindData.empty()) {
            w.writeInt32(static_cast<int32_t>(pd->mSoulBindData.size()));
            for (const auto& s : pd->mSoulBindData) {
                w.writeFloat(s->mProgress);
                w.writeBool(s->mHasGivenReward);
            }
        }
    }
    cGameChangerBH::toSaveString_Creatures(pd, w);
}

// Lets the game write its current journal block into a scratch buffer, then passes it on whole or,
// for versions 7 to 12, reads it back and copies it without the drops. The reading below must
// follow the layout of toSaveString_Journals step by step, so a change there needs one here.
void cSaveFileWriter::writeJournals(pf::BinaryWriter& w, int32_t v) {
    pf::BinaryWriter now;
    cGameChangerBH::toSaveString_Journals(now);
    if (v >= 13) {
        w.writeBytes(now.bytes());
        return;
    }
    // Before 13 a body row had no drop part: copy the block with each row's drop part left out.
    pf::BinaryReader r(now.bytes());
    const int32_t rows = r.readInt32();
    w.writeInt32(rows);
    for (int32_t i = 0; i < rows; i++) {
        w.writeBool(r.readBool());
        w.writeInt32(r.readInt32());
        // The drop flags are read and thrown away to move the reader to the next row. A row of
        // true, 5, true, 2 and two drop flags comes out as true, 5.
        if (r.readBool()) {
            const int32_t drops = r.readInt32();
            for (int32_t d = 0; d < drops; d++)
                (void)r.readBool();
        }
    }
    // What follows the body rows is copied byte for byte, which relies on the rows being the first
    // thing in the block.
    const std::vector<uint8_t> rest = r.readBytes(r.remaining());
    w.writeBytes(rest);
}

// Builds a block of chest records from the list alone: a count, then a kind byte for each record,
// in the order given. It needs no loaded save slot or player.
std::vector<uint8_t> cSaveFileWriter::writeChestBlock(const std::vector<ChestRecord>& recordsIn) {
    pf::BinaryWriter w;
    w.writeInt32(static_cast<int32_t>(recordsIn.size()));
    for (const ChestRecord& c : recordsIn) {
        w.writeUInt8(c.kind);
        // Other kinds consist of the kind byte alone; their entries are ignored even if the record
        // has some.
        if (c.kind != DBTreasure::SAVETYPE_HASFULLDATA) continue;
        w.writeInt32(static_cast<int32_t>(c.entries.size()));
        for (size_t k = 0; k < c.entries.size(); k++) {
            // The cut entry is a lone true with no item behind it, and the rest of the record is
            // dropped although its count still names them all. Four entries cut at 1 give the
            // count 4, entry 0 and that true. An index that matches no entry cuts nothing, and any
            // later records still follow.
            if (static_cast<int>(k) == c.cutEntryAt) {
                w.writeBool(true);
                break;
            }
            // A null entry is an empty slot and takes one false, so the entries after it keep
            // their positions.
            if (c.entries[k])
                c.entries[k]->toSaveString_AsCoreItem(w);
            else
                w.writeBool(false);
        }
    }
    return w.bytes();
}

} // namespace respack
