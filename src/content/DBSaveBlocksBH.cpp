// The world blocks of the save file that belong to this game's content tables: locks, switches, places,
// tutorials, named characters and achievements. Every count is checked against the bytes left before
// it is used, so a damaged block fails instead of reading on from the wrong place.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/DBAchievementBH.h"
#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBLockBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSettings.h"
#include "core/cPrefetch.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "story/cAchievementData.h"
#include "story/cLock.h"
#include "story/cPOIData.h"
#include "story/cSwitchData.h"
#include "story/cTutorialData.h"

// ---- Locks ----

void DBLockBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        const cLock* l = getSafe(i);
        writer.writeBool(l ? l->mIsLocked : true);
    }
}

bool DBLockBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        const int32_t n = reader.readInt32();
        cUtil::log("Loading Locks total=" + std::to_string(n) + ", should be =" + std::to_string(mTotal));
        if (!reader.countFits(n, 1) || n > mTotal) return false;
        for (int32_t i = 0; i < n; i++) {
            const bool locked = reader.readBool();
            if (cLock* l = getSafe(i)) l->mIsLocked = locked;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Switches ----

void DBSwitchBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        if (const cSwitchData* ahead = getSafe(i + cPrefetch::ROWS_AHEAD)) cPrefetch::forRead(&ahead->mIsActive);
        const cSwitchData* s = getSafe(i);
        writer.writeBool(s && s->mIsActive);
    }
}

bool DBSwitchBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        const int32_t n = reader.readInt32();
        cUtil::log("Loading Switches total=" + std::to_string(n) + ", should be =" + std::to_string(mTotal));
        if (!reader.countFits(n, 1)) return false;
        for (int32_t i = 0; i < n; i++) {
            const bool active = reader.readBool();
            if (i < mTotal)
                if (cSwitchData* s = getSafe(i)) s->mIsActive = active;
        }
        for (int i = n; i < mTotal; i++)
            if (cSwitchData* s = getSafe(i)) s->mIsActive = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Places ----

void DBPOIBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        if (const cPOIData* ahead = getSafe(i + 2 * cPrefetch::ROWS_AHEAD)) {
            cPrefetch::forRead(&ahead->mDiscovery_HasDiscovered);
            cPrefetch::forRead(&ahead->mProsperityData);
        }
        if (const cPOIData* near = getSafe(i + cPrefetch::ROWS_AHEAD)) cPrefetch::forRead(near->mProsperityData.get());
        const cPOIData* p = getSafe(i);
        writer.writeBool(p && p->mDiscovery_HasDiscovered);
        if (p && p->mProsperityData) writer.writeBool(p->mProsperityData->mHasBeenMarkedAsComplete);
    }
}

bool DBPOIBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        const int32_t n = reader.readInt32();
        cUtil::log("Loading POI total=" + std::to_string(n) + ", should be =" + std::to_string(mTotal));
        if (!reader.countFits(n, 1) || n > mTotal) return false;
        for (int32_t i = 0; i < n; i++) {
            cPOIData* p = getSafe(i);
            const bool discovered = reader.readBool();
            if (p) p->mDiscovery_HasDiscovered = discovered;
            if (p && p->mProsperityData) p->mProsperityData->mHasBeenMarkedAsComplete = reader.readBool();
        }
        for (int i = n; i < mTotal; i++)
            if (cPOIData* p = getSafe(i)) p->mDiscovery_HasDiscovered = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Tutorials ----

void DBTutorialBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        const cTutorialData* t = getSafe(i);
        writer.writeInt32(t ? t->mState : 0);
    }
}

bool DBTutorialBH::parseFromSaveString_(pf::BinaryReader& reader) {
    try {
        const int32_t n = reader.readInt32();
        cUtil::log("Loading Tutorial total=" + std::to_string(n) + ", should be =" + std::to_string(mTotal));
        if (!reader.countFits(n, 4) || n > mTotal) return false;
        for (int32_t i = 0; i < n; i++) {
            const int32_t state = reader.readInt32();
            if (cTutorialData* t = getSafe(i)) t->mState = state;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Named characters ----

void DBCharacterBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(SAVEBLOCK_VERSION);
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        // The row two steps ahead, and the placeholder of the row one step ahead, whose own line came in by now.
        if (const cCharacterData* ahead = getSafe(i + 2 * cPrefetch::ROWS_AHEAD)) {
            cPrefetch::forRead(&ahead->mMapPosition_Current_);
            cPrefetch::forRead(&ahead->mLinkedPlaceholder);
            cPrefetch::forRead(&ahead->mEntityState_Current);
        }
        if (const cCharacterData* near = getSafe(i + cPrefetch::ROWS_AHEAD)) {
            cPrefetch::forRead(near->mLinkedPlaceholder);
            cPrefetch::forRead(near->mCardInventory);
        }
        cCharacterData* c = getSafe(i);
        if (!c) throw std::runtime_error("character row " + std::to_string(i) + " is missing");
        writer.writeInt32(c->mResolvedAIType);
        writer.writeBool(c->mHasSpokenTo_Once);
        writer.writeInt32(c->mEntityState_Current);
        writer.writeInt32(c->mScheduleState_Current);
        writer.writeFloat(c->mRelationship_WithPlayer_Current);
        writer.writeBool(c->mSchedule_Ignore);
        // Where the character really is: its live body, else its map record, else its own record.
        const cMapPosition* at = &c->mMapPosition_Current_;
        if (c->mLinkedPlaceholder && c->mLinkedPlaceholder->mLinkedEntity)
            at = c->mLinkedPlaceholder->mLinkedEntity->mMapPosition;
        else if (c->mLinkedPlaceholder)
            at = &c->mLinkedPlaceholder->mMapPosition;
        at->toSaveString(writer);
        writer.writeBool(c->mCardInventory != nullptr);
        if (c->mCardInventory) c->mCardInventory->toSaveString(writer);
    }
}

bool DBCharacterBH::parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum) {
    try {
        const int32_t version = reader.readInt32();
        cUtil::log("vnum=" + std::to_string(version));
        // Another version's layout is unknown: reading on would misread every block after this one.
        if (version != 2 && version != 3) return false;
        const bool v3 = version == 3;
        const int32_t n = reader.readInt32();
        cUtil::log("Loading Character total=" + std::to_string(n) + ", should be =" + std::to_string(mTotal));
        // The least record: int32, bool, int32, int32, float, (bool, version 3), position (12), bool.
        const size_t least = v3 ? 31 : 30;
        if (n < 0 || n > mTotal || !reader.countFits(n, least)) return false;
        // A roguelike game stands every character at home, from version 3 on; a version-2 block keeps the stored
        // positions even there.
        const bool homeAll = v3 && cGameSettings::MODE_ROGUELIKE;
        // Made on the first deck flagged for a character without one, so records without decks allocate nothing.
        std::unique_ptr<cCardInventory_CharacterUnique> dropped;
        for (int32_t i = 0; i < n; i++) {
            cCharacterData* c = getSafe(i);
            if (!c) return false;
            const int32_t ai = reader.readInt32();
            const bool spoken = reader.readBool();
            const int32_t entityState = reader.readInt32();
            const int32_t scheduleState = reader.readInt32();
            const float relationship = reader.readFloat();
            const bool ignored = v3 ? reader.readBool() : c->mSchedule_Ignore;
            cMapPosition at;
            if (!at.parseFromSaveString_(reader) || !at.isSaneForSave()) return false;
            if (reader.readBool()) {
                cCardInventory_CharacterUnique* deck = c->mCardInventory;
                if (!deck) {
                    // A deck this build does not give the character is still read, so the records after it stay
                    // aligned, and dropped.
                    if (!dropped) dropped = temporaryDeck();
                    deck = dropped.get();
                }
                if (!deck->parseFromSaveString_(reader, vNum)) return false;
            }
            c->mResolvedAIType = ai;
            c->mHasSpokenTo_Once = spoken;
            c->mEntityState_Current = entityState;
            c->mScheduleState_Current = scheduleState;
            c->mRelationship_WithPlayer_Current = relationship;
            c->mSchedule_Ignore = ignored;
            c->mMapPosition_Current_.set(at);
            if (homeAll) c->mMapPosition_Current_.set(c->mMapPosition_NewGameDefault);
            // The crypt's boss always waits at its post: its fight is laid out around that tile.
            if (v3 && c == rBoss_RilesunCrypt_) c->mMapPosition_Current_.set(c->mMapPosition_NewGameDefault);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::unique_ptr<cCardInventory_CharacterUnique> DBCharacterBH::temporaryDeck() {
    const DBCardBH::Family& base = DBCardBH::de_Aligator;
    std::vector<cCardData*> cards{base[0]};
    return std::make_unique<cCardInventory_CharacterUnique>(nullptr, 0, std::move(cards));
}

// ---- Achievements ----

void DBAchievementBH::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(SAVEBLOCK_VERSION);
    writer.writeInt32(mAchievementStat_TotalEnemiesKilled);
    writer.writeInt32(mAchievementStat_TotalDragonsKilled);
    writer.writeInt32(mAchievementStat_TotalValchistKilled);
    writer.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        const cAchievementData* a = getSafe(i);
        writer.writeBool(a && a->mHasBeenAchieved_OnceAndSaved);
    }
}

bool DBAchievementBH::parseFromSaveString(pf::BinaryReader& reader) {
    try {
        const int32_t version = reader.readInt32();
        if (version == 2) {
            for (int i = 0; i < 8; i++)
                (void)reader.readInt32();
            return true;
        }
        // Another version's layout is unknown: reading on would misread every block after this one.
        if (version != 3) {
            cUtil::log("DBAchievement: save block version " + std::to_string(version) + " cannot be read");
            return false;
        }
        const int32_t enemies = reader.readInt32();
        const int32_t dragons = reader.readInt32();
        const int32_t valchists = reader.readInt32();
        const int32_t n = reader.readInt32();
        // The count is checked against the rows and the bytes before anything is set.
        if (n < 0 || n > mTotal || !reader.countFits(n, 1)) return false;
        // A negative count is damage; it starts again from nothing rather than taking kills to climb back.
        mAchievementStat_TotalEnemiesKilled = std::max(enemies, 0);
        mAchievementStat_TotalDragonsKilled = std::max(dragons, 0);
        mAchievementStat_TotalValchistKilled = std::max(valchists, 0);
        for (int32_t i = 0; i < n; i++) {
            const bool achieved = reader.readBool();
            // A load sets only the saved flag; the running game's flag stays as the reset left it.
            if (cAchievementData* a = getSafe(i)) a->mHasBeenAchieved_OnceAndSaved = achieved;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
