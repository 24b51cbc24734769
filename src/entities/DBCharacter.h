#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entities/cCharacterData.h"

class cSpineHelper_ManualSkin;

// The named characters' table: who they are, where their schedules put them, and their block of the save game.
// The game layer's subclass is the single instance: it makes its rows first (their ids are the order it makes them
// in, which the save game relies on) and fills them in loadDatabase with cr.
class DBCharacter {
public:
    static constexpr int BASETYPE_NOTBEENSETYET = -1;
    static constexpr int BASETYPE_GENERIC = 0;
    static constexpr int BASETYPE_MERCHANT = 1;
    static constexpr int BASETYPE_NPC_GENERIC = 1;
    static constexpr int BASETYPE_MOUNT = 3;
    static constexpr int BASETYPE_BOSS = 4;
    static constexpr int SUBTYPE_NONE = 0;
    static constexpr int SUBTYPE_BANKER = 1;
    // The roguelike mode has characters on its hub map only.
    static constexpr int ROGUE_CHARACTERS_MAPINDEX = 50;

    inline static DBCharacter* mInstance = nullptr;
    // Slots up to the array size; a slot without a row is empty.
    inline static std::vector<std::unique_ptr<cCharacterData>> mData;
    inline static int mTotal = 0;

    DBCharacter() = default;
    virtual ~DBCharacter();

    virtual void loadDatabase() {}

    // Sizes the table once; later calls do nothing.
    static void setArraySize(int sizeIn);
    static cCharacterData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    static cCharacterData* getSafe(int indexIn);
    static std::string getNameSafe(int indexIn);
    static cCharacterData* getFromName(const std::string& nameIn);
    // Makes an empty row at the next id (the game layer makes all of its rows this way before filling them).
    static cCharacterData* cr(const std::string& nameIn);
    // Fills a row made before.
    static cCharacterData* cr(cCharacterData* refIn, const std::string& nameIn, cEntityData* entityDataIn,
                              int baseTypeIn, int mapIndex, int xIn, int yIn, int aiTypeOverrideIn,
                              cPOIData* belongToRegion, const std::string& dialogueChapterNameIn,
                              bool death_CanBeRevived, int scheduleStateIn, cFactionData* factionOverrideIn,
                              int skinColorIndexIn, std::vector<cSpineHelper_ManualSkin*> profilePicsIn);
    // Every character of a region joins the region's resident list.
    static void completeLoadDatabase();
    static void resetToEmpty_ForNewGame_();

    // After a map is loaded: the characters whose position is on it get their placeholders.
    static void spawn_CharactersOnMap(int mapIndexIn);
    // After a map load and after sleeping: the characters stand where their schedules put them now.
    static void setCharactersWhereTheyAreSupposedToBeInSchedule();
    // Before the loaded map goes: the characters keep their placeholders' positions.
    static void setCharacterMapPositionsBasedOnPlaceholders_FromAboutToBeUnloaded_OrGameSave();
    static void setAllCharacterEntitesInactive(const cCharacterData* exceptCharacter);
    static void setAllCharacterLinkedPlaceholders_EntityData(cEntityData* entityDataIn,
                                                             const cCharacterData* exceptCharacter);
    // Per frame; the work happens on the one-second tick.
    static void updateManual();
    static void resetAllForTest();

private:
    inline static bool mArraySizeSet = false;
};
