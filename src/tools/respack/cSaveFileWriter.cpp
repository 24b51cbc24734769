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
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"
#include "ui/hud/cHotbar.h"

namespace respack {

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
    for (int i = 0; i < 20 && !done; i++)
        cCore::loadAllAppResources_Next(done);
    cGameSaveManager::setCurrentGameSaveIndex(0);
    if (cNewGameManager::mInstance)
        cNewGameManager::mInstance->newGame_Create(cGameSaveManager::mCurrentGameSave, false);
}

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
        if (i % 2 == 0) e->mInventory->addItem(d, 1 + i % 7, true, false);
        if (i % 3 == 0 && e->mPlayerData->mInventoryBank) e->mPlayerData->mInventoryBank->addItem(d, 2, true, false);
    }
    for (cSkill& s : e->mPlayerData->mSkill) {
        s.mLevel = 30;
        s.mEXP = 123.25f;
    }
    if (rogueFloorsIn > 0) {
        cGameSettings::MODE_ROGUELIKE = true;
        cRogueManager::reset_ForNewGame_(false);
        cRogueManager::mHighestFloorFound = rogueFloorsIn;
        cRogueFogOfWar::fullyInit();
        for (int f = 0; f < rogueFloorsIn && f < static_cast<int>(cRogueFogOfWar::mFloor.size()); f++)
            for (auto& column : cRogueFogOfWar::mFloor[static_cast<size_t>(f)].mVisible)
                column.fill(true);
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
    if (v >= 12) w.writeBool(false);
    if (v >= 17) {
        w.writeBool(cGameSettings::MODE_HARDMODE);
        w.writeBool(cGameSettings::MODE_PERMADEATH);
    }
    if (v >= 11) w.writeBool(cGameSettings::MODE_SPEEDRUN);
    if (v >= 17) w.writeBool(cGameSettings::MODE_ROGUELIKE);
    if (v >= 11) {
        w.writeInt32(cGameSettings::SPEEDRUN_TIME_H);
        w.writeInt32(cGameSettings::SPEEDRUN_TIME_M);
        w.writeFloat(cGameSettings::SPEEDRUN_TIME_S);
    }
    if (v >= 17) w.writeBool(slot->mPermaDeath_Complete);
    cGameSaveDataBH::save_BinaryContent_PlayerEntity(w, e0, true, false);
    if (v >= 9) {
        w.writeBool(slot->mAndroidGooglePlay_HasFilenameBeenResolved);
        w.writeString(slot->mAndroidGooglePlay_Filename);
    }
    writePlayerRest(w, e0, v);
    const cPlayer* mainSeat = cPlayer::getMainPlayer();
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
    if (endIn == End::AfterRogue) return w.take();
    DBRecipeBH::toSaveString(w);
    if (endIn == End::AfterRecipes) return w.take();
    w.writeInt32(cGameSaveManager::MAX_ENTITIES);
    for (int i = 1; i < cGameSaveManager::MAX_ENTITIES; i++) {
        cEntity* e = cGameSaveManager::playerEntity_GetSafe(i, false);
        const bool present =
            e && e != e0 && e->mPlayerData && e->mPlayerData->mPlayerState != cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
        w.writeBool(present);
        if (!present) continue;
        cGameSaveDataBH::save_BinaryContent_PlayerEntity(w, e, true, false);
        writePlayerRest(w, e, v);
    }
    return w.take();
}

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
    w.writeInt32(cPlayerData::ATTRIBUTE_MAX);
    for (int a = 0; a < cPlayerData::ATTRIBUTE_MAX; a++) {
        w.writeInt32(pd->mAttribute_ManuallyAdded[static_cast<size_t>(a)]);
        w.writeInt32(pd->mAttribute_FoundByMap[static_cast<size_t>(a)]);
    }
    w.writeInt32(pd->mAbilityCoins_);
    const size_t abilities = std::min(pd->mAbilityLocked.size(), pd->mAbilityCooldown_TimeLeft.size());
    w.writeInt32(static_cast<int32_t>(abilities));
    for (size_t i = 0; i < abilities; i++) {
        w.writeBool(pd->mAbilityLocked[i]);
        w.writeFloat(pd->mAbilityCooldown_TimeLeft[i]);
    }
    pd->rewardsPending_ToSaveString(w);
    if (pd->mInventoryBank) pd->mInventoryBank->saveToString_AsInventoryList(w);
    const cEntityExtension_PortalPersonal* portal = e->mExtension_PortalPersonal;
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
        w.writeInt32(0);
    }
    if (v >= 16) {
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
        if (r.readBool()) {
            const int32_t drops = r.readInt32();
            for (int32_t d = 0; d < drops; d++)
                (void)r.readBool();
        }
    }
    const std::vector<uint8_t> rest = r.readBytes(r.remaining());
    w.writeBytes(rest);
}

std::vector<uint8_t> cSaveFileWriter::writeChestBlock(const std::vector<ChestRecord>& recordsIn) {
    pf::BinaryWriter w;
    w.writeInt32(static_cast<int32_t>(recordsIn.size()));
    for (const ChestRecord& c : recordsIn) {
        w.writeUInt8(c.kind);
        if (c.kind != DBTreasure::SAVETYPE_HASFULLDATA) continue;
        w.writeInt32(static_cast<int32_t>(c.entries.size()));
        for (size_t k = 0; k < c.entries.size(); k++) {
            if (static_cast<int>(k) == c.cutEntryAt) {
                w.writeBool(true);
                break;
            }
            if (c.entries[k])
                c.entries[k]->toSaveString_AsCoreItem(w);
            else
                w.writeBool(false);
        }
    }
    return w.bytes();
}

} // namespace respack
