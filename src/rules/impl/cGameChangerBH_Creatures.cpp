// The creature block of a player entity's save record: the party, then the storage.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/DBFaction.h"
#include "combat/cFactionData.h"
#include "content/DBFactionBH.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Object.h"
#include "rules/cGameChangerBH.h"

namespace {
// Shared by writer and reader, so a new creature state has to be added here before it can be saved
// or loaded.
bool validCreatureState(int32_t s) {
    return s == cCreatureParty::STATE_ALIVE || s == cCreatureParty::STATE_DEAD ||
           s == cCreatureParty::STATE_DEAD_BUTCANBEREVIVED;
}

// What the reader takes back: a record it would refuse fails the whole load, so it is never written.
bool writable(const cCreatureParty* c) {
    // Rows are saved as indexes, so each index must lead back to the very same row. If a body says
    // index 12 but the table holds another row there, the creature would load with the wrong body,
    // so it is left out.
    return c && c->mEntityData && DBEntity::getSafe(c->mEntityData->mIndexInContainer) == c->mEntityData &&
           c->mFaction && DBFaction::getSafe(c->mFaction->mIndexInDatabase) == c->mFaction &&
           validCreatureState(c->mEntityState_Current) && c->mLevel >= 0;
}
} // namespace

void cGameChangerBH::toSaveString_Creatures(cPlayerData* p, pf::BinaryWriter& writer) {
    // Two zero counts are a complete block, which loads as an empty party and an empty storage.
    if (!p) {
        writer.writeInt32(0);
        writer.writeInt32(0);
        return;
    }
    // Creatures are sorted out before anything is written because each count stands ahead of its
    // records. Of three party creatures with one unfit, the block says 2 and two records follow;
    // counting as it went, the reader would run into the next part.
    std::vector<cCreatureParty*> party, storage;
    for (int i = 0; i < p->mCreatureParty_EntityList_Total; ++i) {
        cEntity* e = p->creatureParty_GetSafe(i);
        cCreatureParty* c = e ? e->mCreaturePartyData : nullptr;
        if (!c) continue;
        // Party creatures have a live entity whose HP is the current value, so it is copied into
        // the record first. Stored creatures have no such step and keep the HP they were put away
        // with.
        c->mStatHP_Stored = e->mStatHP_;
        if (writable(c))
            party.push_back(c);
        else
            cUtil::log("toSaveString_Creatures: party creature " + c->mName + " has no body or faction row; not saved");
    }
    for (int i = 0; i < p->mCreatureParty_Storage_Total; ++i) {
        cCreatureParty* c = p->creatureParty_Storage_GetSafe(i);
        if (writable(c))
            storage.push_back(c);
        else if (c)
            cUtil::log("toSaveString_Creatures: stored creature " + c->mName +
                       " has no body or faction row; not saved");
    }
    writer.writeInt32(static_cast<int32_t>(party.size()));
    for (cCreatureParty* c : party)
        toSaveString_Creatures_C(c, writer);
    writer.writeInt32(static_cast<int32_t>(storage.size()));
    for (cCreatureParty* c : storage)
        toSaveString_Creatures_C(c, writer);
}

// The order and types of these writes are the file format: parseFromSaveString_Creatures_C reads
// them back one by one, so both methods must change together.
void cGameChangerBH::toSaveString_Creatures_C(cCreatureParty* c, pf::BinaryWriter& writer) {
    writer.writeInt32(c->mEntityData ? c->mEntityData->mIndexInContainer : -1);
    writer.writeString(c->mName);
    writer.writeInt32(c->mFaction ? c->mFaction->mIndexInDatabase : -1);
    writer.writeInt32(c->mCombatPower_FromGenetics);
    writer.writeFloat(c->mLoyalty);
    writer.writeInt32(c->mEntityState_Current);
    writer.writeInt32(c->mMorphGeneration);
    writer.writeBool(c->mTemporariliyNotInGame);
    writer.writeBool(c->mTemporariliyDisableDeathMessage);
    writer.writeInt32(c->mNature);
    writer.writeFloat(c->mStatHP_Stored);
    writer.writeInt32(c->mLevel);
    writer.writeFloat(c->mEXP);
    // The number of values is not written, so changing the array's size changes the record's
    // length and needs a version test in the reader.
    for (int32_t a : c->mAttribute_ManuallyAdded)
        writer.writeInt32(a);
}

// On false the record may be half filled and the reader may stand in the middle of it; the caller
// then throws away the whole block.
bool cGameChangerBH::parseFromSaveString_Creatures_C(cCreatureParty* c, pf::BinaryReader& reader, int saveVNumIn) {
    try {
        const int32_t body = reader.readInt32();
        c->mEntityData = DBEntity::getSafe(body);
        if (!c->mEntityData) throw std::runtime_error("no body " + std::to_string(body));
        c->mName = reader.readString();
        const int32_t faction = reader.readInt32();
        c->mFaction = DBFaction::getSafe(faction);
        if (!c->mFaction) throw std::runtime_error("no faction " + std::to_string(faction));
        c->mCombatPower_FromGenetics = reader.readInt32();
        c->mLoyalty = reader.readFloat();
        c->mEntityState_Current = reader.readInt32();
        if (!validCreatureState(c->mEntityState_Current))
            throw std::runtime_error("creature state " + std::to_string(c->mEntityState_Current));
        c->mMorphGeneration = reader.readInt32();
        c->mTemporariliyNotInGame = reader.readBool();
        c->mTemporariliyDisableDeathMessage = reader.readBool();
        c->mNature = reader.readInt32();
        c->mStatHP_Stored = reader.readFloat();
        // Records from before this version end with the stored HP. Reading on would eat into the
        // next record, so their level, experience and attributes keep the values the record was
        // constructed with.
        if (saveVNumIn >= CREATURE_SAVE_LEVELVERSION) {
            c->mLevel = reader.readInt32();
            if (c->mLevel < 0) throw std::runtime_error("creature level " + std::to_string(c->mLevel));
            c->mEXP = reader.readFloat();
            for (int32_t& a : c->mAttribute_ManuallyAdded)
                a = reader.readInt32();
        }
        return true;
    } catch (const std::exception&) {
        cUtil::log("EXCEPTION!");
        return false;
    }
}

// Returns false without touching the party when the block can't be read. Success means that each
// record was placed in the party or the storage.
bool cGameChangerBH::parseFromSaveString_Creatures(cPlayerData* p, pf::BinaryReader& reader, int saveVNumIn) {
    if (!p) return false;
    cEntity* leader = p->mLinkedEntity;
    // Everything is read first and put in place only when the whole block read: a damaged block leaves the
    // party as it was, and the reader never goes on from the middle of a record.
    std::vector<std::unique_ptr<cCreatureParty>> party, storage;
    try {
        const int32_t n = reader.readInt32();
        cUtil::log("Loading creatures - total=" + std::to_string(n) + ", saveVNumIn= " + std::to_string(saveVNumIn));
        // A damaged count is caught here, before the loop builds records from it; a count exactly
        // at the maximum is accepted.
        if (n < 0 || n > CREATURE_SAVE_MAXPARTY) throw std::runtime_error("party count " + std::to_string(n));
        for (int32_t i = 0; i < n; ++i) {
            auto c = std::make_unique<cCreatureParty>(nullptr);
            c->mLoyalty = 0.3f;
            c->mCreatureParty_BelongToPartyLeader = leader;
            // The false result becomes an exception so that one bad record ends both loops, and
            // the records read so far are freed with their vectors.
            if (!parseFromSaveString_Creatures_C(c.get(), reader, saveVNumIn))
                throw std::runtime_error("party record " + std::to_string(i));
            party.push_back(std::move(c));
        }
        const int32_t m = reader.readInt32();
        if (m < 0 || m > CREATURE_SAVE_MAXSTORAGE) throw std::runtime_error("storage count " + std::to_string(m));
        for (int32_t i = 0; i < m; ++i) {
            auto c = std::make_unique<cCreatureParty>(nullptr);
            c->mCreatureParty_BelongToPartyLeader = leader;
            if (!parseFromSaveString_Creatures_C(c.get(), reader, saveVNumIn))
                throw std::runtime_error("storage record " + std::to_string(i));
            storage.push_back(std::move(c));
        }
    } catch (const std::exception&) {
        cUtil::log("EXCEPTION WITH CREATURE!");
        return false;
    }

    // The old party is emptied only now, since no failure above may cost the player the creatures
    // already there.
    p->creatureParty_ResetToEmpty_ForLoading();
    // Grows the list when it is too short and never shrinks it; the added slots are null until
    // creatures take them.
    if (p->mCreatureParty_EntityList.size() < party.size()) p->mCreatureParty_EntityList.resize(party.size(), nullptr);
    for (auto& owned : party) {
        // The player data owns the record from here on, and the entity spawned next is built
        // around the plain pointer.
        cCreatureParty* c = p->creatureParty_Adopt(std::move(owned));
        cEntity* e = creatureParty_SpawnEntityForRecord(c, leader);
        if (!e) {
            // No leader to stand beside: the creature waits in storage rather than being lost.
            p->creatureParty_Storage_Add(c);
            continue;
        }
        // Without this the creature's object would go away with the scene when the map changes.
        if (e->object()) e->object()->setKeepAcrossScenes(true);
        p->creatureParty_Add(e);
    }
    // Leaves at least three slots beyond the loaded creatures: five stored records need a list of
    // eight or more.
    if (p->mCreatureParty_Storage.size() < storage.size() + 3) p->mCreatureParty_Storage.resize(storage.size() + 3);
    for (auto& owned : storage)
        p->creatureParty_Storage_Add(p->creatureParty_Adopt(std::move(owned)));
    // Hidden until the map puts them out: the respawn reset gives back the scale they were spawned with.
    for (int i = 0; i < p->mCreatureParty_EntityList_Total; ++i)
        if (cEntity* e = p->creatureParty_GetSafe(i); e && e->object()) e->object()->setLocalScale({0, 0});
    return true;
}
