#pragma once

#include <cstdint>
#include <string>

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// One save slot's record: the header values the main menu shows, its state and its file. The engine layer
// only keeps the record; the game layer (cGameSaveDataBH) knows the file and its bytes.
class cGameSaveData {
public:
    static constexpr int32_t VALIDSTATE_NULL = 0;
    static constexpr int32_t VALIDSTATE_INVALID = 1;
    static constexpr int32_t VALIDSTATE_CORRUPT = 2;
    static constexpr int32_t VALIDSTATE_VALID = 3;

    // 0 to 3 for the four slots; 5 for the cloud-only fallback record.
    int32_t mIndexInContainer_ = 0;
    bool mHasHeaderBeenLoaded = false;
    int32_t mValidState = VALIDSTATE_NULL;
    // The first player's name as read with the header; empty until then.
    std::string mLoadedEntityName;
    // Never written to disk; its bytes go only to the cloud save.
    bool mIsGooglePlayGames_CLOUDONLY_Save = false;
    std::string mAndroidGooglePlay_Filename;
    bool mAndroidGooglePlay_HasFilenameBeenResolved = false;
    // The slot's game modes as read with the header, for the slot display only.
    bool mMode_PreviewOnly_HardMode = false;
    bool mMode_PreviewOnly_PermaDeath = false;
    bool mMode_PreviewOnly_SpeedRun = false;
    bool mMode_PreviewOnly_RogueMode = false;
    // The permanent-death game ended with the player's death; the menu refuses to load it.
    bool mPermaDeath_Complete = false;

    cGameSaveData() = default;
    virtual ~cGameSaveData() = default;

    virtual void reset() {}
    virtual std::string getPath(const std::string& /*extraIn*/) const { return {}; }
    virtual void delete_RenameFileForDeletion() {}
    virtual bool save() { return false; }
    // Settles the write the last save() handed to the background writer: false while it is still on its way
    // (when not waiting). A record that writes in place has nothing to settle.
    virtual bool save_Finish(bool /*wait*/) { return true; }
    virtual void save_BinaryContent(pf::BinaryWriter& /*writer*/) {}
    virtual bool load(bool /*onlyGetHeader*/, bool /*forceLoadHeader*/) { return false; }
    virtual bool load_BinaryContent(pf::BinaryReader& /*reader*/, bool /*onlyGetHeader*/) { return false; }
    virtual bool load_BinaryContent(pf::BinaryReader& /*reader*/, bool /*onlyGetHeader*/, int32_t& loadFailContext) {
        loadFailContext = 0;
        return false;
    }

    bool isValid() const { return mValidState == VALIDSTATE_VALID; }
    bool isCorrupt() const { return mValidState == VALIDSTATE_CORRUPT; }
    void setValidState_Invalid() { mValidState = VALIDSTATE_INVALID; }
    void setValidState_Valid() { mValidState = VALIDSTATE_VALID; }
    void setValidState_Corrupt() { mValidState = VALIDSTATE_CORRUPT; }
};
