#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "saves/cGameSaveData.h"

class cEntity;
class cPlayerData;

// The game's save record: played time, completion and the file "SaveData/gameBin5_<slot>.txt", whose blocks
// it writes and reads in their fixed order. Every world block is written and read by its owner.
class cGameSaveDataBH : public cGameSaveData {
public:
    static constexpr std::string_view FILENAME = "gameBin5_";
    // The version every save is written as; files of 7 up to it are read.
    static constexpr int32_t SAVE_VERSION = 18;
    static constexpr int32_t SAVE_VERSION_OLDEST = 7;
    // The memory buffer a save is built in starts this large, so a late game never reallocates.
    static constexpr size_t SAVE_BUFFER_RESERVE = 2900000;
    // A save's snapshot, its item lists copied rather than written, starts this large.
    static constexpr size_t SNAPSHOT_BUFFER_RESERVE = 256 * 1024;

    // How the last save of this record ended.
    static constexpr int SAVERESULT_NONE = 0;
    static constexpr int SAVERESULT_OK = 1;
    static constexpr int SAVERESULT_BUILDFAILED = 2;
    static constexpr int SAVERESULT_WRITEFAILED = 3;
    // Built and handed to the background writer; OK or WRITEFAILED once save_Finish has seen it land.
    static constexpr int SAVERESULT_WRITING = 4;

    int32_t mTimePlayed_H = 0;
    int32_t mTimePlayed_M = 0;
    int32_t mTimePlayed_S = 0;
    // 0 not completed, 1 completed, 2 or more with the extra ending.
    int32_t mCompletionState = 0;
    int32_t mTutorialState = 0;
    int mLastSaveResult = SAVERESULT_NONE;
    // The write of the last save while it is on its way (0 when none) and the frame it was asked for.
    pf::Files::WriteTicket mPendingWrite = 0;
    int64_t mPendingWriteFrame = 0;
    // A new game's cloud copy, held until its file is on disk: a game that could not be created has no copy.
    std::shared_future<std::vector<uint8_t>> mPendingCloudBytes;
    bool mPendingCloudCopy = false;

    cGameSaveDataBH(int32_t indexIn, bool isGooglePlayGames_CLOUDONLY_Save);

    void reset() override;
    // Persistent data folder + "/SaveData/" + extraIn.
    std::string getPath(const std::string& extraIn) const override;
    // Persistent data folder + "/SaveData_Deleted/ns/" + extraIn.
    std::string getPath_ForDeletePC(const std::string& extraIn) const;
    // getPath("") + "gameBin5_" + slot + ".txt".
    std::string getFilePath() const;
    void delete_RenameFileForDeletion() override;
    // Takes the snapshot on the calling frame (every block written, the item lists copied) and hands it to the
    // platform's background atomic writer, which makes the bytes from it and writes them, so the frame neither
    // builds the bulk of the file nor waits for the disk; asks for the cloud copy, which takes the bytes once
    // made. False (one log line, no request) when a block cannot be written. The write is settled by
    // save_Finish: "Game saved!" once the file holds the new bytes, or SAVERESULT_WRITEFAILED (the writer's one
    // log line, the old file kept).
    bool save() override;
    bool save_Finish(bool wait) override;
    // The whole file content, version 18. Throws when a block cannot be built.
    void save_BinaryContent(pf::BinaryWriter& writer) override;
    bool load(bool onlyGetHeader, bool forceLoadHeader) override;
    bool load_BinaryContent(pf::BinaryReader& reader, bool onlyGetHeader) override;
    bool load_BinaryContent(pf::BinaryReader& reader, bool onlyGetHeader, int32_t& loadFailContext) override;
    void load_PostLoad_EnsurePlayerEntityIntegrity(cEntity* e);

    // The bytes save() would write, built whole on the calling thread (tests, the fixture writer and the
    // benchmarks). False when a block throws.
    bool save_BuildBytes(std::vector<uint8_t>& out);
    // The file's record into out: with deferLists the item lists are copies that out.finishLater() writes (on
    // any thread: they hold no pointer into the game), else the whole bytes. False (one log line, out emptied)
    // when a block throws.
    bool save_TakeSnapshot(pf::BinaryWriter& out, bool deferLists);

    // One player character's record: the header part (looks, state, positions, health, level, inventory,
    // equipment) and the rest part (mana, cards, skills, attributes, abilities, rewards, bank, portal,
    // hotbar, soul-binding, creature party).
    static void save_BinaryContent_PlayerEntity(pf::BinaryWriter& writer, cEntity* e, bool storeHeader,
                                                bool storeTheRest);
    // Throws std::invalid_argument with the record's fixed messages; every count is checked against the
    // bytes left before anything is made for it.
    static void load_BinaryContent_PlayerEntity(pf::BinaryReader& reader, cEntity* e, bool getHeader, bool getTheRest,
                                                int32_t vNumIn);

private:
    // The steps of reading a file, in the file's order: the header after the version, the world's blocks after
    // the main character, the other characters at the end.
    void load_Header(pf::BinaryReader& reader, int32_t v);
    static void load_WorldBlocks(pf::BinaryReader& reader, int32_t v);
    static void load_OtherPlayers(pf::BinaryReader& reader, int32_t v);
    // The steps of one character's record.
    static void load_PlayerEntity_Header(pf::BinaryReader& reader, cEntity* e);
    static void load_PlayerEntity_SkillsAndAttributes(pf::BinaryReader& reader, cPlayerData* pd);
    static void load_PlayerEntity_Abilities(pf::BinaryReader& reader, cPlayerData* pd);
    static void load_PlayerEntity_PortalAndHotbar(pf::BinaryReader& reader, cEntity* e);
    static void load_PlayerEntity_SoulBinding(pf::BinaryReader& reader, cPlayerData* pd);

public:
    // Removes temporary slot files an interrupted write left in "SaveData/" (start-up).
    static void removeLeftoverTemporaryFiles();
};
