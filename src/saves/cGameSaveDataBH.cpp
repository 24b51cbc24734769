/*
 * Turns one slot's record and the live game state into a versioned run of bytes and back, and
 * looks after the slot's file and its cloud copy. Saving copies the state on the calling thread, a
 * background writer makes the file from that copy, and save_Finish() later settles how it went.
 * Loading checks the version, then reads the header with the first player, then the world blocks
 * and the other players; a header-only load stops after the first player's header. The functions
 * here put no tags between fields, so writing and reading must keep the same order, and fields
 * added later are read behind version checks. Loading fills the global settings and the live
 * players in place.
 */
#include "saves/cGameSaveDataBH.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "ambience/cTimeOfDayManager.h"
#include "combat/DBAbility.h"
#include "content/DBAchievementBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBLockBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSwitchBH.h"
#include "content/DBTreasureBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/App.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"
#include "platform/Time.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChangerBH.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cFile.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "ui/hud/cHotbar.h"
#include "world/DBMap.h"

namespace {

// Thrown while reading and caught in load_BinaryContent, which logs the text; the caller gets only
// false and the failure context.
const char* const FAIL_POSITION = "Could not player entity position";
const char* const FAIL_MAPINDEX = "Player entity position is on a map that does not exist";
const char* const FAIL_CREATURES = "Creature party failed to parse";
const char* const FAIL_CARDS = "Card collection failed to parse";
const char* const FAIL_SKILLS = "Skills failed to parse";
const char* const FAIL_ATTRIBUTES = "Attributes failed to parse";
// Two values at this bound add up to 2,000,000, far inside an int32_t.
constexpr int32_t ATTRIBUTE_VALUE_MAX = 1000000;
const char* const FAIL_ABILITIES = "Abilities failed to parse";
const char* const FAIL_SOULBIND = "Soul bind data failed to parse";
const char* const FAIL_PLAYTIME = "Played time failed to parse";
// A clock past the bound the running clocks stop at, or minutes and seconds outside their minute and hour, is
// damage.
bool clockOK(int32_t h, int32_t m, double s) {
    // Seconds come in as a double so that the whole seconds of the played time and the float
    // seconds of the speedrun clock pass through the same check.
    return cUtil::playedTime_IsValid(h, m, s);
}

// What the failure context of a read says: where it stopped.
constexpr int32_t FAILCONTEXT_NONE = 0;
constexpr int32_t FAILCONTEXT_VERSION = 1;
constexpr int32_t FAILCONTEXT_HEADER = 2;
// Reached only by a full load, as a header-only read returns before this stage.
constexpr int32_t FAILCONTEXT_BODY = 3;

// A count the bytes left cannot hold at perEntryIn bytes an entry fails the read before anything is made.
void requireCount(const pf::BinaryReader& r, int32_t countIn, size_t perEntryIn, const char* failIn) {
    // perEntryIn is the least an entry can take. A skill count of 1000 at 8 bytes needs 8000
    // unread bytes; with fewer left the read throws here instead of running the loop.
    if (!r.countFits(countIn, perEntryIn)) throw std::invalid_argument(failIn);
}

void writePosition(pf::BinaryWriter& w, const cMapPosition& p) {
    p.toSaveString(w);
}

// A position on a map this game cannot load would put the players on the placeholder map with no way out. The
// roguelike mode loads every floor number it can be on (0 to its hub's stand-in index).
bool mapIndexLoadable(int32_t indexIn) {
    // Both ends count: 0 and HUBWORLD_MAPINDEX_FAKE itself pass, -1 does not.
    if (cGameSettings::MODE_ROGUELIKE) return indexIn >= 0 && indexIn <= cRogueManager::HUBWORLD_MAPINDEX_FAKE;
    return DBMap::getSafe(indexIn) != nullptr;
}

void readPosition(pf::BinaryReader& r, cMapPosition& p) {
    if (!p.parseFromSaveString_(r) || !p.isSaneForSave()) throw std::invalid_argument(FAIL_POSITION);
    // p is filled before it is checked, so a throw here leaves the rejected position in it; the
    // load as a whole has then failed.
    if (!mapIndexLoadable(p.mMapIndex))
        throw std::invalid_argument(FAIL_MAPINDEX + std::string(" (map ") + std::to_string(p.mMapIndex) + ")");
}

bool isControlledByMainSeat(const cEntity* e) {
    return e && e->mControlledByPlayer && e->mControlledByPlayer->isMainPlayer();
}

// Does nothing for a null character or one without player data, so callers may pass the result of
// playerEntity_GetSafe() unchecked.
void setPlayerState(cEntity* e, int32_t stateIn) {
    if (e && e->mPlayerData) e->mPlayerData->mPlayerState = stateIn;
}

// Runs twice on the way through load(): once before the file is looked for, so that a missing file
// also leaves the first player empty, and again in load_BinaryContent, which can be entered
// directly with a reader.
void prepareEntitiesForLoad() {
    cGameSaveManager::playerEntity_Reset_PrepareForGameLoad();
    cEntity* e0 = cGameSaveManager::playerEntity_Get(0, true);
    if (e0 && e0->mPlayerData) e0->mPlayerData->resetToEmpty_ForLoading();
}

} // namespace

// The state stays VALIDSTATE_NULL until the first reset() or load.
cGameSaveDataBH::cGameSaveDataBH(int32_t indexIn, bool isGooglePlayGames_CLOUDONLY_Save) {
    mIndexInContainer_ = indexIn;
    mIsGooglePlayGames_CLOUDONLY_Save = isGooglePlayGames_CLOUDONLY_Save;
}

// Clears the record's header values only. The pending write and the last save result are left
// alone, so a write still on its way can be settled afterwards, and the live players are emptied
// by prepareEntitiesForLoad().
void cGameSaveDataBH::reset() {
    // The cloud name itself stays: the slot keeps writing to the same cloud saved game.
    mAndroidGooglePlay_HasFilenameBeenResolved = false;
    mTimePlayed_H = mTimePlayed_M = mTimePlayed_S = 0;
    mCompletionState = 0;
    mTutorialState = 0;
    mValidState = VALIDSTATE_INVALID;
    mLoadedEntityName.clear();
    mHasHeaderBeenLoaded = false;
    mPermaDeath_Complete = false;
    mMode_PreviewOnly_HardMode = mMode_PreviewOnly_PermaDeath = false;
    mMode_PreviewOnly_SpeedRun = mMode_PreviewOnly_RogueMode = false;
}

std::string cGameSaveDataBH::getPath(const std::string& extraIn) const {
    return pf::Files::dataPath(cGameSettings::PATH_GAMESAVE) + extraIn;
}

std::string cGameSaveDataBH::getPath_ForDeletePC(const std::string& extraIn) const {
    return pf::Files::dataPath(fmt::format("{}ns/", cGameSettings::PATH_GAMESAVE_DELETEDPC)) + extraIn;
}

// Slot 2 gives FILENAME followed by 2.txt in the save folder. Saving, loading and deleting all
// take the path from here, so they agree on the file.
std::string cGameSaveDataBH::getFilePath() const {
    return getPath("") + std::string(FILENAME) + std::to_string(mIndexInContainer_) + ".txt";
}

// The name is passed without a slot number and no field of a record is read, so one call serves
// the whole save folder.
void cGameSaveDataBH::removeLeftoverTemporaryFiles() {
    const std::string folder = pf::Files::dataPath(cGameSettings::PATH_GAMESAVE);
    const int removed = pf::Files::removeAtomicWriteLeftovers(folder, std::string(FILENAME));
    // The local stand-in for the phone's cloud keeps its saved games in the data folder too.
    const int cloud = pf::LocalGameServices().removeLeftoverTemporaryFiles();
    if (removed + cloud > 0) cUtil::log("Removed " + std::to_string(removed + cloud) + " unfinished save file(s)");
}

// ---- Deleting ----

void cGameSaveDataBH::delete_RenameFileForDeletion() {
    // On PC a deleted save is kept under a new name in a folder of its own; elsewhere the file is
    // removed outright. For slot 1 the archive is FILENAME, then 1_DEL_, the time stamp, and a
    // random number such as _537.txt, which helps keep two deletions with the same stamp apart.
    const std::string file = getFilePath();
    if (cUtil::isPC()) {
        const std::string archive = std::string(FILENAME) + std::to_string(mIndexInContainer_) + "_DEL_" +
                                    cUtil::getTimeStamp_ForFileName() + "_" +
                                    std::to_string(cUtil::randomInt(0, 1000)) + ".txt";
        // The rename inside the save folder comes first: once it succeeds getFilePath() finds
        // nothing and the slot reads as free, even when the move below fails and the archive stays
        // where it is.
        const bool renamed = cFile::path_Raname(file, getPath(archive));
        cFile::path_EnsureExists(getPath_ForDeletePC(""));
        if (renamed && !pf::Files::move(getPath(archive), getPath_ForDeletePC(archive)))
            cUtil::log("Could not move the deleted save " + archive + " into the deleted saves folder");
        return;
    }
    // A file that is already gone counts as deleted and is not logged.
    if (pf::Files::exists(file) && !pf::Files::remove(file)) cUtil::log("Could not delete the save " + file);
}

// ---- Writing ----

bool cGameSaveDataBH::save_BuildBytes(std::vector<uint8_t>& out) {
    // Makes the finished bytes at once: nothing is deferred, so take() gives the whole save
    // without finishLater(). On failure out keeps what it held.
    pf::BinaryWriter writer;
    writer.reserve(SAVE_BUFFER_RESERVE);
    if (!save_TakeSnapshot(writer, false)) return false;
    out = writer.take();
    return true;
}

// With deferLists on, the writer may still hold parts that are not bytes yet, and the caller must
// run finishLater() before take(), as save() does on the writer's thread. Exceptions from the
// blocks end here and become a false return.
bool cGameSaveDataBH::save_TakeSnapshot(pf::BinaryWriter& out, bool deferLists) {
    out.clear();
    out.setDefersLater(deferLists);
    try {
        save_BinaryContent(out);
    } catch (const std::exception& ex) {
        cUtil::log(std::string("Save game failed! Exception: ") + ex.what());
        // A half-written snapshot must not pass for a save, so the writer is emptied before the
        // failure is returned.
        out.clear();
        return false;
    }
    return true;
}

// Starts a save. True means the state was captured and handed on, not that the file is on disk:
// for a record with a file the caller still has to call save_Finish() until it returns true and
// then look at mLastSaveResult.
bool cGameSaveDataBH::save() {
    // A later save waits for this record's earlier write, so every save is reported once and in order.
    save_Finish(true);
    const std::string path = getFilePath();
    cUtil::log("filename=" + path);
    // The frame copies the game's state; the writer's thread makes the file's bytes from the copy. A cloud-only
    // record has no file: its bytes are made here for the cloud copy.
    auto snapshot = std::make_shared<pf::BinaryWriter>();
    snapshot->reserve(SNAPSHOT_BUFFER_RESERVE);
    if (!save_TakeSnapshot(*snapshot, !mIsGooglePlayGames_CLOUDONLY_Save)) {
        // Nothing has gone to the writer yet, so a failure here leaves the previous file as it
        // was.
        mLastSaveResult = SAVERESULT_BUILDFAILED;
        return false;
    }
    cUtil::log(std::string("Writing bytes - data exists=") +
               (snapshot->size() == 0 && !snapshot->hasLaterParts() ? "False" : "True"));
    // A newer save replaces a new game's copy still held back.
    mPendingCloudCopy = false;
    mPendingCloudBytes = {};
    cAndroidGooglePlay* const cloud = cAndroidGooglePlay::mSpecificClassInstance;
    if (mIsGooglePlayGames_CLOUDONLY_Save) {
        // The bytes are complete already, since the snapshot of a cloud-only record was taken
        // without deferring. No write is pending afterwards, so the result is final at once.
        if (cloud) cloud->cloudSave_RequestSave(this, snapshot->take());
        cUtil::log("Game saved!");
        mLastSaveResult = SAVERESULT_OK;
        return true;
    }
    // A crash or a full disk during the write leaves the previous save whole; the cloud copy is a store of its
    // own and goes whatever the local disk does, except for a new game, which exists only once its file does.
    std::shared_ptr<std::promise<std::vector<uint8_t>>> forCloud;
    std::shared_future<std::vector<uint8_t>> cloudBytes;
    // The promise gives the cloud the same bytes the writer's thread builds, so the save is built
    // once for both. Without a cloud instance forCloud stays null and the task skips it.
    if (cloud) {
        forCloud = std::make_shared<std::promise<std::vector<uint8_t>>>();
        cloudBytes = forCloud->get_future().share();
    }
    // The folder is made (when a player removed it) on the writer's thread too: asking the disk is no work for
    // the frame. Quietly: a folder that cannot be made fails the write, whose line the frame reports.
    mPendingWrite = pf::Files::buildAndWriteAllBytesAtomicLater(path, [snapshot, forCloud, folder = getPath("")] {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // Turns the deferred parts into bytes and must come before take(). The task shares
        // ownership of the snapshot, which therefore outlives this call to save().
        snapshot->finishLater();
        std::vector<uint8_t> bytes = snapshot->take();
        // Set before the bytes are returned for writing, so a disk failure does not hold back a
        // cloud copy that was already requested.
        if (forCloud) forCloud->set_value(bytes);
        return bytes;
    });
    mPendingWriteFrame = pf::Time::frameCount();
    pf::App::markFrame("save");
    if (cloud) {
        // A new game's future is parked in the record until save_Finish() sees the file written.
        // An ordinary save goes to the cloud now, with a future whose bytes may not be ready yet.
        if (cGameSaveParty::mSavingAsNewGame) {
            mPendingCloudBytes = std::move(cloudBytes);
            mPendingCloudCopy = true;
        } else {
            cloud->cloudSave_RequestSave(this, std::move(cloudBytes));
        }
    }
    // Holds until save_Finish() replaces it with SAVERESULT_OK or SAVERESULT_WRITEFAILED.
    mLastSaveResult = SAVERESULT_WRITING;
    return true;
}

// True means settled, not succeeded: a failed write also returns true, and mLastSaveResult tells
// the two apart. With wait on, the call blocks until the writer is done with this write.
bool cGameSaveDataBH::save_Finish(bool wait) {
    // A handle of 0 means no write is on its way, so a further call changes nothing and reports
    // nothing twice.
    if (mPendingWrite == 0) return true;
    const pf::Files::WriteState st =
        wait ? pf::Files::waitForWrite(mPendingWrite) : pf::Files::writeState(mPendingWrite);
    if (st == pf::Files::WriteState::Pending) return false;
    // The handle and the parked cloud copy are taken out of the record before the outcome is
    // looked at, so success and failure both leave it ready for the next save.
    mPendingWrite = 0;
    const bool cloudCopy = std::exchange(mPendingCloudCopy, false);
    std::shared_future<std::vector<uint8_t>> cloudBytes = std::move(mPendingCloudBytes);
    mPendingCloudBytes = {};
    if (st == pf::Files::WriteState::Failed) {
        mLastSaveResult = SAVERESULT_WRITEFAILED;
        if (cloudCopy) cUtil::log("The new game could not be written: it gets no cloud copy");
        return true;
    }
    cUtil::log("Game saved!");
    mLastSaveResult = SAVERESULT_OK;
    // Written means built: the bytes are there.
    if (cloudCopy && cloudBytes.valid() && cAndroidGooglePlay::mSpecificClassInstance)
        cAndroidGooglePlay::mSpecificClassInstance->cloudSave_RequestSave(this, std::move(cloudBytes));
    return true;
}

// Writes the fields in exactly the order load_BinaryContent reads them. A new field needs a higher
// SAVE_VERSION and a version check at the same place on the reading side, or existing files are
// read out of step.
void cGameSaveDataBH::save_BinaryContent(pf::BinaryWriter& writer) {
    cEntity* e0 = cGameSaveManager::playerEntity_Get(0, true);
    // Thrown rather than skipped: save_TakeSnapshot() turns it into a failed save, and the file on
    // disk is not replaced by one without a player.
    if (!e0 || !e0->mPlayerData) throw std::runtime_error("there is no main player character to save");
    writer.writeInt32(SAVE_VERSION);
    writer.writeInt32(mTimePlayed_H);
    writer.writeInt32(mTimePlayed_M);
    writer.writeInt32(mTimePlayed_S);
    writer.writeInt32(mCompletionState);
    writer.writeInt32(mTutorialState);
    // Carries no value, but load_Header reads and drops a bool here from version 12 on, so the
    // field has to stay.
    writer.writeBool(false);
    writer.writeBool(cGameSettings::MODE_HARDMODE);
    writer.writeBool(cGameSettings::MODE_PERMADEATH);
    writer.writeBool(cGameSettings::MODE_SPEEDRUN);
    writer.writeBool(cGameSettings::MODE_ROGUELIKE);
    // The speedrun clock is written whatever the mode flags say, so the layout does not depend on
    // the mode.
    writer.writeInt32(cGameSettings::SPEEDRUN_TIME_H);
    writer.writeInt32(cGameSettings::SPEEDRUN_TIME_M);
    writer.writeFloat(cGameSettings::SPEEDRUN_TIME_S);
    writer.writeBool(mPermaDeath_Complete);

    // The first player is split in two, with the cloud name in between, so that a header-only read
    // gets the player's name and the cloud name without going through the body.
    save_BinaryContent_PlayerEntity(writer, e0, true, false);
    writer.writeBool(mAndroidGooglePlay_HasFilenameBeenResolved);
    writer.writeString(mAndroidGooglePlay_Filename);
    save_BinaryContent_PlayerEntity(writer, e0, false, true);
    const cPlayer* mainSeat = cPlayer::getMainPlayer();
    // Without a main seat false is written. On loading, the flag is parked on the seat in a field
    // of its own instead of switching control at once.
    writer.writeBool(mainSeat && mainSeat->isControllingCompanion());

    // load_WorldBlocks reads these blocks in this order up to the one of cRogueManager; the
    // recipes after it are read by load_OtherPlayers, because some older files end before them.
    cTimeOfDayManager::toSaveString(writer);
    cGameChangerBH::toSaveString_GameBools(writer);
    DBTreasureBH::toSaveString(writer);
    DBLockBH::toSaveString(writer);
    DBSwitchBH::toSaveString(writer);
    DBPOIBH::toSaveString(writer);
    DBTutorialBH::toSaveString(writer);
    DBCharacterBH::toSaveString(writer);
    DBQuestBH::toSaveString(writer);
    DBAchievementBH::toSaveString(writer);
    cGameChangerBH::toSaveString_Journals(writer);
    cRandomMiniBoss::toSaveString(writer);
    cRogueManager::toSaveString(writer);
    DBRecipeBH::toSaveString(writer);

    // The count includes place 0, the first player written above, so both sides start at 1: a
    // count of 4 is followed by three places.
    writer.writeInt32(cGameSaveManager::MAX_ENTITIES);
    for (int i = 1; i < cGameSaveManager::MAX_ENTITIES; i++) {
        cEntity* e = cGameSaveManager::playerEntity_GetSafe(i, false);
        // The test against e0 keeps the first player from being stored twice should it also sit in
        // another place. An absent place still gets its false flag, so the ones after it keep
        // their index.
        const bool present =
            e && e != e0 && e->mPlayerData && e->mPlayerData->mPlayerState != cPlayerData::STATE_INACTIVE_NOTPARTOFGAME;
        writer.writeBool(present);
        if (present) save_BinaryContent_PlayerEntity(writer, e, true, true);
    }
}

// The first player is written in two calls, header and then the rest; the others get both parts in
// one. load_BinaryContent_PlayerEntity takes the same two flags and must be called in the same
// pattern.
void cGameSaveDataBH::save_BinaryContent_PlayerEntity(pf::BinaryWriter& writer, cEntity* e, bool storeHeader,
                                                      bool storeTheRest) {
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    if (!pd) throw std::runtime_error("a player character without player data cannot be saved");
    if (storeHeader) {
        // A character without a body row is stored as row 0.
        writer.writeInt32(e->mEntityData ? e->mEntityData->mIndexInContainer : 0);
        writer.writeString(pd->mPlayerName);
        writer.writeInt32(pd->mSkinColorIndex);
        writer.writeInt32(pd->mHairType);
        writer.writeInt32(pd->mHairColorIndex);
        writer.writeInt32(pd->mVoiceIndex);
        writer.writeInt32(pd->mPlayerState);
        writer.writeInt32(pd->mPlayerType);
        writePosition(writer, *e->mMapPosition);
        writePosition(writer, pd->mSpawnPosition);
        // A character saved dead comes back with its dead flag, never with no health at all.
        writer.writeFloat(std::max(e->mStatHP_, 1.0f));
        writer.writeInt32(pd->mLevel);
        writer.writeFloat(pd->mEXP);
        writer.writeBool(e->mIsDead);
        if (e->mInventory) {
            e->mInventory->saveToString_AsInventoryList(writer);
        } else {
            // Holds the place of the missing item list, so the equipment list after it is still
            // found.
            writer.writeInt32(0);
        }
        cInventory::saveToString_AsEquipmentList(writer, pd->mEquipSlot);
    }
    if (!storeTheRest) return;
    writer.writeFloat(pd->mStatMP);
    writer.writeFloat(pd->mStatSP);
    // No flag marks a missing card collection. The reader makes the same null test on its own
    // character, so both sides must agree on who has one, or the fields after it shift. The same
    // goes for the bank further down.
    if (pd->mCardInventory) pd->mCardInventory->toSaveString(writer);
    // The number of skills goes into the file so that a build with a longer or shorter list can
    // still step over the right number of entries.
    writer.writeInt32(static_cast<int32_t>(pd->mSkill.size()));
    for (const cSkill& s : pd->mSkill) {
        writer.writeInt32(s.mLevel);
        writer.writeFloat(s.mEXP);
    }
    writer.writeInt32(pd->mAttribute_PointsToSpend);
    writer.writeInt32(cPlayerData::ATTRIBUTE_MAX);
    for (int a = 0; a < cPlayerData::ATTRIBUTE_MAX; a++) {
        writer.writeInt32(pd->mAttribute_ManuallyAdded[static_cast<size_t>(a)]);
        writer.writeInt32(pd->mAttribute_FoundByMap[static_cast<size_t>(a)]);
    }
    writer.writeInt32(pd->mAbilityCoins_);
    // The shorter list sets the count, so neither is read past its end: 40 locks and 38 cooldowns
    // give 38 pairs.
    const size_t abilities = std::min(pd->mAbilityLocked.size(), pd->mAbilityCooldown_TimeLeft.size());
    writer.writeInt32(static_cast<int32_t>(abilities));
    for (size_t i = 0; i < abilities; i++) {
        writer.writeBool(pd->mAbilityLocked[i]);
        writer.writeFloat(pd->mAbilityCooldown_TimeLeft[i]);
    }
    pd->rewardsPending_ToSaveString(writer);
    if (pd->mInventoryBank) pd->mInventoryBank->saveToString_AsInventoryList(writer);
    const cEntityExtension_PortalPersonal* portal = e->mExtension_PortalPersonal;
    // A portal is stored only while it is active and its character is controlled by the main seat;
    // otherwise the single false flag is written.
    const bool hasPortal = portal && portal->mIsActive_ && isControlledByMainSeat(e);
    writer.writeBool(hasPortal);
    if (hasPortal) {
        writer.writeBool(portal->mMarkedForDeletion);
        writePosition(writer, portal->mMapPosition_Source);
        writePosition(writer, portal->mMapPosition_Target);
    }
    if (pd->mHotbarMain) {
        pd->mHotbarMain->saveToString(writer);
    } else {
        writer.writeInt32(0);
    }
    // An empty list costs just the false flag, with no count after it; the reader goes into the
    // list only when the flag is true.
    const bool hasSoulBind = !pd->mSoulBindData.empty();
    writer.writeBool(hasSoulBind);
    if (hasSoulBind) {
        writer.writeInt32(static_cast<int32_t>(pd->mSoulBindData.size()));
        for (const auto& s : pd->mSoulBindData) {
            writer.writeFloat(s->mProgress);
            writer.writeBool(s->mHasGivenReward);
        }
    }
    // Stays last: the reader takes the creatures as the end of a character, and the next place's
    // flag follows directly.
    cGameChangerBH::toSaveString_Creatures(pd, writer);
}

// ---- Reading ----

bool cGameSaveDataBH::load(bool onlyGetHeader, bool forceLoadHeader) {
    // True here says the header was looked at before, not that the slot is good; isValid() and
    // isCorrupt() answer that. A full load or forceLoadHeader goes to the disk again.
    if (mHasHeaderBeenLoaded && onlyGetHeader && !forceLoadHeader) return true;
    // A save of this record still on its way is settled first, so what is read is what was saved.
    save_Finish(true);
    // A header-only read works on the live first player and the global mode settings too, so
    // calling it during play would overwrite the running game's values.
    reset();
    prepareEntitiesForLoad();
    const std::string path = getFilePath();
    // No file leaves the state at VALIDSTATE_INVALID from reset(), which sets a free slot apart
    // from a damaged one.
    if (!pf::Files::exists(path)) return false;
    std::vector<uint8_t> bytes;
    if (!pf::Files::readAllBytes(path, bytes)) {
        cUtil::log("Load game failed! Exception: the file " + path + " could not be read");
        // The file is there but cannot be used: the menu must not offer its slot as free.
        setValidState_Corrupt();
        return false;
    }
    pf::BinaryReader reader(bytes);
    int32_t context = FAILCONTEXT_NONE;
    const bool ok = load_BinaryContent(reader, onlyGetHeader, context);
    // A file whose version or header cannot be read is still someone's game: it is shown as damaged, not free.
    if (!ok && (context == FAILCONTEXT_VERSION || context == FAILCONTEXT_HEADER)) setValidState_Corrupt();
    return ok;
}

bool cGameSaveDataBH::load_BinaryContent(pf::BinaryReader& reader, bool onlyGetHeader) {
    // For callers that need no reason. The context is dropped, and the corrupt mark that load()
    // derives from it is not set on this path.
    int32_t context = FAILCONTEXT_NONE;
    return load_BinaryContent(reader, onlyGetHeader, context);
}

bool cGameSaveDataBH::load_BinaryContent(pf::BinaryReader& reader, bool onlyGetHeader, int32_t& loadFailContext) {
    // A header-only read skips this step. It stands outside the try, so an exception from it
    // reaches the caller instead of becoming a false return.
    if (!onlyGetHeader && cNewGameManager::mInstance) cNewGameManager::mInstance->newGame_Create(this, false);
    loadFailContext = FAILCONTEXT_NONE;
    try {
        reset();
        prepareEntitiesForLoad();
        mValidState = VALIDSTATE_INVALID;
        // Set before anything is read, so a file that then fails still counts as looked at, and a
        // plain header request does not go back to the disk for it.
        mHasHeaderBeenLoaded = true;
        // The context is set ahead of each stage, so a throw leaves in it the stage that was
        // running; only a finished read puts FAILCONTEXT_NONE back.
        loadFailContext = FAILCONTEXT_VERSION;
        const int32_t v = reader.readInt32();
        // Refuses files newer than this build as well as those too old, since the layout of a
        // later version is not known here.
        if (v < SAVE_VERSION_OLDEST || v > SAVE_VERSION) {
            cUtil::log("Load game failed! Exception: save version " + std::to_string(v) + " is not supported");
            return false;
        }
        loadFailContext = FAILCONTEXT_HEADER;
        // Valid from the moment the version is accepted. If the header then fails, load() replaces
        // this with corrupt; a failure in the body leaves it, as the header values were read in
        // full.
        mValidState = VALIDSTATE_VALID;
        // Must come before the first character: readPosition() accepts or refuses a map by the
        // MODE_ROGUELIKE that this sets.
        load_Header(reader, v);
        cEntity* e0 = cGameSaveManager::playerEntity_Get(0, true);
        load_BinaryContent_PlayerEntity(reader, e0, true, false, v);
        // Needs no null check: the call above has already thrown if e0 or its player data is
        // missing.
        mLoadedEntityName = e0->mPlayerData->mPlayerName;
        // For a file older than 9 the record keeps the cloud name it had, as reset() clears only
        // the resolved flag.
        if (v >= 9) {
            mAndroidGooglePlay_HasFilenameBeenResolved = reader.readBool();
            mAndroidGooglePlay_Filename = reader.readString();
        }
        // The rest of the bytes stays unread, so damage further on does not show until a full
        // load.
        if (onlyGetHeader) {
            cFile::closeFile();
            loadFailContext = FAILCONTEXT_NONE;
            return true;
        }
        loadFailContext = FAILCONTEXT_BODY;
        load_BinaryContent_PlayerEntity(reader, e0, false, true, v);
        const bool controllingCompanion = reader.readBool();
        if (cPlayer* mainSeat = cPlayer::getMainPlayer())
            mainSeat->mIsControllingCompanion_FromLoadedGameSaveFileUseOnly = controllingCompanion;
        // The two calls share the reader and must run in this order: the second starts at the byte
        // where the first stopped.
        load_WorldBlocks(reader, v);
        load_OtherPlayers(reader, v);
        cFile::closeFile();
        // Runs after the last character is read, because it goes by the player states that the
        // file and load_OtherPlayers have set. It starts at 0, so the first player is included.
        for (int i = 0; i < cGameSaveManager::MAX_ENTITIES; i++)
            load_PostLoad_EnsurePlayerEntityIntegrity(cGameSaveManager::playerEntity_GetSafe(i, false));
        loadFailContext = FAILCONTEXT_NONE;
        return true;
    } catch (const std::exception& ex) {
        // What was read up to here stays in the players and the world; nothing is rolled back, so
        // play must not go on from a load that returned false.
        cUtil::log(std::string("Load game failed! Exception: ") + ex.what());
        return false;
    }
}

// The version checks follow the order of the fields, not of the versions: version 17 put its modes
// on both sides of the speedrun flag from 11. A version 11 file holds the speedrun flag and then
// its clock, while a version 17 file holds hard mode, permanent death, speedrun, roguelike and
// then the clock.
void cGameSaveDataBH::load_Header(pf::BinaryReader& reader, int32_t v) {
    mTimePlayed_H = reader.readInt32();
    mTimePlayed_M = reader.readInt32();
    mTimePlayed_S = reader.readInt32();
    if (!clockOK(mTimePlayed_H, mTimePlayed_M, mTimePlayed_S)) throw std::invalid_argument(FAIL_PLAYTIME);
    mCompletionState = reader.readInt32();
    mTutorialState = reader.readInt32();
    // Reading never takes a completion away.
    if (mCompletionState > 0) cGameSettings::PLAYER_HASCOMPLETEDGAME = true;
    // A state of 1 sets just the first flag; 2 or more sets both.
    if (mCompletionState > 1) cGameSettings::PLAYER_HASCOMPLETEDGAME_EXTRA = true;
    // The value is not used, but its byte has to be consumed or the fields after it are read out
    // of step.
    if (v >= 12) (void)reader.readBool();
    if (v >= 17) {
        cGameSettings::MODE_HARDMODE = reader.readBool();
        cGameSettings::MODE_PERMADEATH = reader.readBool();
    }
    if (v >= 11) cGameSettings::MODE_SPEEDRUN = reader.readBool();
    if (v >= 17) cGameSettings::MODE_ROGUELIKE = reader.readBool();
    if (v >= 11) {
        // Read into locals first, so a damaged clock throws before it reaches the global settings.
        const int32_t h = reader.readInt32();
        const int32_t m = reader.readInt32();
        const float sec = reader.readFloat();
        if (!clockOK(h, m, sec)) throw std::invalid_argument(FAIL_PLAYTIME);
        cGameSettings::SPEEDRUN_TIME_H = h;
        cGameSettings::SPEEDRUN_TIME_M = m;
        cGameSettings::SPEEDRUN_TIME_S = sec;
    }
    // The global modes change with the next slot whose header is read, so the record keeps its own
    // copy for the display. For an older file the copies stay false from reset().
    if (v >= 17) {
        mPermaDeath_Complete = reader.readBool();
        mMode_PreviewOnly_HardMode = cGameSettings::MODE_HARDMODE;
        mMode_PreviewOnly_PermaDeath = cGameSettings::MODE_PERMADEATH;
        mMode_PreviewOnly_SpeedRun = cGameSettings::MODE_SPEEDRUN;
        mMode_PreviewOnly_RogueMode = cGameSettings::MODE_ROGUELIKE;
    }
}

// The first block that fails ends the load. No block lengths are stored between them here, so
// there is no way to step over a bad block to the next one.
void cGameSaveDataBH::load_WorldBlocks(pf::BinaryReader& reader, int32_t v) {
    cTimeOfDayManager::parseFromSaveString(reader);
    if (!cGameChangerBH::parseFromSaveString_GameBools(reader))
        throw std::invalid_argument("Game Bools failed to parse");
    if (!DBTreasureBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBTreasure failed to parse 3");
    if (!DBLockBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBLockBH failed to parse 3");
    if (!DBSwitchBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBSwitch failed to parse");
    if (!DBPOIBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBPOI failed to parse");
    if (!DBTutorialBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBTutorialBH failed to parse");
    if (!DBCharacterBH::parseFromSaveString_(reader, v)) throw std::invalid_argument("DBCharacterBH failed to parse");
    if (!DBQuestBH::parseFromSaveString_(reader)) throw std::invalid_argument("DBQuestBH failed to parse");
    if (!DBAchievementBH::parseFromSaveString(reader)) throw std::invalid_argument("DBAchievement failed to parse");
    if (!cGameChangerBH::parseFromSaveString_Journals(reader, v))
        throw std::invalid_argument("cGameChangerBH.parseFromSaveString_Journals failed to parse");
    if (!cRandomMiniBoss::parseFromSaveString_(reader)) throw std::invalid_argument("cRandomMiniBoss failed to parse");
    // The version test stands first, so for a file before 18 nothing is consumed and the reader
    // stays at whatever follows.
    if (v >= 18 && !cRogueManager::parseFromSaveString(reader)) throw std::invalid_argument("roguemgr failed to parse");
}

void cGameSaveDataBH::load_OtherPlayers(pf::BinaryReader& reader, int32_t v) {
    // Files of older builds end after the run's block or after the recipes: the companion then waits on its map.
    cEntity* companion = cGameSaveManager::playerEntity_GetSafe(2, false);
    if (reader.atEnd()) {
        cUtil::log("End of file rogue treasure bug");
        setPlayerState(companion, cPlayerData::STATE_WAITING_ON_MAP);
        return;
    }
    if (!DBRecipeBH::parseFromSaveString_(reader, v)) throw std::invalid_argument("DBRecipeBH failed to parse");
    if (reader.atEnd()) {
        cUtil::log("End of file recipe bug");
        setPlayerState(companion, cPlayerData::STATE_WAITING_ON_MAP);
        return;
    }
    // The stored count includes the first player: 4 means three places follow, so at least three
    // bytes must be left.
    const int32_t c = reader.readInt32();
    cUtil::log("GAME - OTHER PLAYERS TOTAL=" + std::to_string(c));
    // Each place is at least its present flag.
    requireCount(reader, c - 1, 1, "other players count is beyond the file");
    for (int32_t i = 1; i < c; i++) {
        // Null for a place this game does not have. An absent place is then passed over with just
        // its flag read; a present one fails the load, as its fields would have no character to go
        // to.
        cEntity* e = cGameSaveManager::playerEntity_GetSafe(i, true);
        const bool present = reader.readBool();
        if (present && !e)
            throw std::invalid_argument("Trying to load a player index that doesnt exist in player array "
                                        "size. otherPlayersTotal = " +
                                        std::to_string(c));
        if (present) {
            if (e->mPlayerData) e->mPlayerData->resetToEmpty_ForLoading();
            load_BinaryContent_PlayerEntity(reader, e, true, true, v);
            // The second player starts every loaded game outside the party.
            if (e->mPlayerData && e->mPlayerData->mPlayerType == cPlayerData::TYPE_PLAYER_2) {
                // Overrides the state just read from the file, so it has to come after the
                // character is loaded.
                e->setActive(false);
                setPlayerState(e, cPlayerData::STATE_BENCHED_AND_HIDDEN);
            }
        } else if (e) {
            // save_BinaryContent takes this state for an absent place, so the next save writes the
            // false flag again.
            e->setActive(false);
            setPlayerState(e, cPlayerData::STATE_INACTIVE_NOTPARTOFGAME);
        }
    }
}

void cGameSaveDataBH::load_PostLoad_EnsurePlayerEntityIntegrity(cEntity* e) {
    // The save holds no last known safe position, so one left from before the load would belong to
    // the earlier game; its map index is set to -1 here.
    if (e && e->mPlayerData && e->mPlayerData->mPlayerState != cPlayerData::STATE_INACTIVE_NOTPARTOFGAME)
        e->mPlayerData->mLastKnownSafePosition.mMapIndex = -1;
}

void cGameSaveDataBH::load_BinaryContent_PlayerEntity(pf::BinaryReader& reader, cEntity* e, bool getHeader,
                                                      bool getTheRest, int32_t vNumIn) {
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    // Thrown before a byte of the character is read, and caught in load_BinaryContent, where it
    // fails the load.
    if (!pd) throw std::invalid_argument("a player character without player data cannot be loaded");
    if (getHeader) load_PlayerEntity_Header(reader, e);
    if (!getTheRest) return;
    // A file before 10 goes straight on to the cards, and the two stats keep what they had.
    if (vNumIn >= 10) {
        pd->mStatMP = reader.readFloat();
        pd->mStatSP = reader.readFloat();
    }
    if (pd->mCardInventory && !pd->mCardInventory->parseFromSaveString_(reader, vNumIn))
        throw std::invalid_argument(FAIL_CARDS);
    load_PlayerEntity_SkillsAndAttributes(reader, pd);
    load_PlayerEntity_Abilities(reader, pd);
    pd->rewardsPending_ParseFromSaveString(reader);
    if (pd->mInventoryBank)
        pd->mInventoryBank->parseFromString_AsInventoryList(reader, 20, cInventory::PARSE_ERROR_BANK);
    load_PlayerEntity_PortalAndHotbar(reader, e);
    // The flag is read only from version 16 on; for an older file the && stops first, and the next
    // byte is left for the creatures.
    if (vNumIn >= 16 && reader.readBool()) load_PlayerEntity_SoulBinding(reader, pd);
    // A party that does not read leaves the rest of the file unreadable: the whole load fails.
    if (!cGameChangerBH::parseFromSaveString_Creatures(pd, reader, vNumIn)) throw std::invalid_argument(FAIL_CREATURES);
}

// Fields go straight into the live character as they are read, so a throw part of the way leaves
// it half filled and the load has to count as failed.
void cGameSaveDataBH::load_PlayerEntity_Header(pf::BinaryReader& reader, cEntity* e) {
    cPlayerData* pd = e->mPlayerData;
    // A body row this build does not have keeps the character's body.
    if (cEntityData* body = DBEntity::getSafe(reader.readInt32())) e->mEntityData = body;
    pd->mPlayerName = reader.readString();
    pd->mSkinColorIndex = reader.readInt32();
    pd->mHairType = reader.readInt32();
    pd->mHairColorIndex = reader.readInt32();
    pd->mVoiceIndex = reader.readInt32();
    pd->mPlayerState = reader.readInt32();
    pd->mPlayerType = reader.readInt32();
    readPosition(reader, *e->mMapPosition);
    readPosition(reader, pd->mSpawnPosition);
    e->mStatHP_ = reader.readFloat();
    pd->mLevel = reader.readInt32();
    pd->mEXP = reader.readFloat();
    e->mIsDead = reader.readBool();
    // The writer can store an empty list for a character without an inventory, but reading needs
    // one to parse the items into, so its absence fails the load.
    if (!e->mInventory) throw std::invalid_argument(cInventory::PARSE_ERROR_INVENTORY);
    e->mInventory->parseFromString_AsInventoryList(reader, 20, cInventory::PARSE_ERROR_INVENTORY);
    e->mInventory->parseFromString_AsEquipmentList(reader, pd->mEquipSlot);
}

void cGameSaveDataBH::load_PlayerEntity_SkillsAndAttributes(pf::BinaryReader& reader, cPlayerData* pd) {
    const int32_t k = reader.readInt32();
    // An entry is 8 bytes: an int32 level and a float.
    requireCount(reader, k, 8, FAIL_SKILLS);
    for (int32_t i = 0; i < k; i++) {
        const int32_t level = reader.readInt32();
        const float exp = reader.readFloat();
        // Entries beyond this build's list are read and dropped: with 12 in the file and 10 here,
        // the last two pairs are consumed without being stored. With fewer in the file, the
        // remaining skills keep their values.
        if (i < static_cast<int32_t>(pd->mSkill.size())) {
            pd->mSkill[static_cast<size_t>(i)].mLevel = level;
            pd->mSkill[static_cast<size_t>(i)].mEXP = exp;
        }
    }
    pd->mAttribute_PointsToSpend = reader.readInt32();
    const int32_t a = reader.readInt32();
    requireCount(reader, a, 8, FAIL_ATTRIBUTES);
    // Stricter than for skills: a count above ATTRIBUTE_MAX fails the load instead of dropping the
    // surplus, which also keeps the writes below inside their arrays. A smaller count is accepted.
    if (a > cPlayerData::ATTRIBUTE_MAX) throw std::invalid_argument(FAIL_ATTRIBUTES);
    for (int32_t i = 0; i < a; i++) {
        const int32_t manual = reader.readInt32();
        const int32_t found = reader.readInt32();
        // No play reaches these bounds; a point count past them is damage, and its sum would overflow.
        if (manual < 0 || manual > ATTRIBUTE_VALUE_MAX || found < 0 || found > ATTRIBUTE_VALUE_MAX)
            throw std::invalid_argument(FAIL_ATTRIBUTES);
        pd->mAttribute_ManuallyAdded[static_cast<size_t>(i)] = manual;
        pd->mAttribute_FoundByMap[static_cast<size_t>(i)] = found;
    }
    // The totals are not in the file; they have to be worked out again once both parts of each
    // attribute are in.
    pd->attribute_RecalcTotals();
}

void cGameSaveDataBH::load_PlayerEntity_Abilities(pf::BinaryReader& reader, cPlayerData* pd) {
    pd->mAbilityCoins_ = reader.readInt32();
    const int32_t b = reader.readInt32();
    // An entry is 5 bytes: a one-byte flag and a float.
    requireCount(reader, b, 5, FAIL_ABILITIES);
    const size_t abilities = std::min(pd->mAbilityLocked.size(), pd->mAbilityCooldown_TimeLeft.size());
    // The count may exceed the character's own lists, up to DBAbility::mTotal: with lists of 30
    // and a total of 40, a count of 35 passes and 41 fails. The cast turns a negative count into a
    // huge one, which fails here as well.
    if (static_cast<size_t>(b) > std::max(abilities, static_cast<size_t>(DBAbility::mTotal)))
        throw std::invalid_argument(FAIL_ABILITIES);
    for (int32_t i = 0; i < b; i++) {
        const bool locked = reader.readBool();
        const float cooldown = reader.readFloat();
        pd->ability_SetSavedState(i, locked, cooldown);
    }
    cUtil::log("LOADING ENTITY 115 - ability total = " + std::to_string(b) +
               ", expected=" + std::to_string(DBAbility::mTotal));
}

void cGameSaveDataBH::load_PlayerEntity_PortalAndHotbar(pf::BinaryReader& reader, cEntity* e) {
    cPlayerData* pd = e->mPlayerData;
    const bool hasPortal = reader.readBool();
    if (hasPortal) {
        // Takes the portal when the character gives no extension for it. The fields must be
        // consumed either way, and their positions are checked either way, so a bad one fails the
        // load even when the portal is then dropped.
        cEntityExtension_PortalPersonal scratch;
        cEntityExtension_PortalPersonal* portal = e->portalPersonalExtension_Get();
        cEntityExtension_PortalPersonal* into = portal ? portal : &scratch;
        into->mIsActive_ = true;
        into->mMarkedForDeletion = reader.readBool();
        readPosition(reader, into->mMapPosition_Source);
        readPosition(reader, into->mMapPosition_Target);
    }
    cUtil::log(std::string("LOADING ENTITY 118 - hasPortalTemp = ") + (hasPortal ? "True" : "False"));
    if (pd->mHotbarMain) {
        // Gets the character's inventory, which load_PlayerEntity_Header has filled earlier; the
        // header part therefore has to be read before this one.
        pd->mHotbarMain->parseFromString_(reader, e->mInventory);
    } else {
        // A throwaway hotbar reads the stored entries, so that the reader ends up at the next
        // field even though nothing is kept.
        cHotbar discard(0);
        discard.parseFromString_(reader, e->mInventory);
    }
}

void cGameSaveDataBH::load_PlayerEntity_SoulBinding(pf::BinaryReader& reader, cPlayerData* pd) {
    const int32_t n = reader.readInt32();
    // An entry is 5 bytes: the float progress and the one-byte reward flag.
    requireCount(reader, n, 5, FAIL_SOULBIND);
    for (int32_t i = 0; i < n; i++) {
        const float progress = reader.readFloat();
        const bool given = reader.readBool();
        // As with the skills, entries past the character's list are consumed and dropped, and the
        // list is never made longer by the file.
        if (i < static_cast<int32_t>(pd->mSoulBindData.size())) {
            pd->mSoulBindData[static_cast<size_t>(i)]->mProgress = progress;
            pd->mSoulBindData[static_cast<size_t>(i)]->mHasGivenReward = given;
        }
    }
}
