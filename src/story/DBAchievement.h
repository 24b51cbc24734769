#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cAchievementData.h"

class cAbilityData;
class cCreatureParty;
class cEntity;
class cInventory;
class cItem;
class cMapObject;
class cPOIData;
class cPlayer;
class cPlayerData;
class cReward;
class cShopData;
class cSkillData;
class cSwitchData;

// The achievement table with the game's notification hooks. Rows are made in advance by the game layer (their
// running number is their id, which saves store) and registered by cr in the same order; the table owns them.
// An achievement rewards once per saved game and is reported to the platform once per running game.
class DBAchievement {
public:
    inline static DBAchievement* mInstance = nullptr;
    // The table's slots, made once with the capacity of the first setArraySize; rows from mTotal on are empty.
    inline static std::vector<std::unique_ptr<cAchievementData>> mData;
    inline static int mTotal = 0;

    DBAchievement() = default;
    virtual ~DBAchievement();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Notifications the game layer turns into achievements; empty in the engine layer.
    virtual void notify_EnemyKilled(cEntity*, cEntity*) {}
    virtual void notify_POIComplete(cPOIData*) {}
    virtual void notify_ObjectDestroyed(cMapObject*, cEntity*) {}
    virtual void notify_InteractedWithMapObject(cMapObject*, cEntity*) {}
    virtual void notify_HitSwitch(cSwitchData*) {}
    virtual void notify_ItemAdd(cInventory*, cItem*) {}
    virtual void notify_ItemCurrencyCount(cEntity*, int64_t) {}
    // After a purchase and after a sale; this game gives nothing for either.
    virtual void notify_ShopBuy(cShopData*) {}
    virtual void notify_ShopSell() {}
    virtual void notify_LocationFound(cPOIData*) {}
    virtual void notify_LevelUp(int) {}
    virtual void notify_SkillLevelUp(cSkillData*, int) {}
    // Clears both flags of every row (the save-slot list opening, a new game).
    virtual void resetToEmpty_ForNewGame();

    // Unlocks a row for the running game: once per running game it is reported to the platform, the first time
    // in a saved game it also rewards every player; saveGame asks for a low-priority autosave. A row already
    // unlocked in the running game, or none, does nothing.
    static void processAchievement(cAchievementData* achievementIn, bool saveGame);

    static void setArraySize(int sizeIn);
    // A row made before the table is built, with the next running number, held in the field; owned here until
    // it is registered. The field is cleared when the table is emptied, so no pointer outlives its row.
    static cAchievementData* makeInAdvance(cAchievementData*& fieldIn);
    // Registers the field's row (made now when it was not made in advance) at the next index and fills it; a
    // running number that disagrees with the index is logged in red and the index wins.
    static cAchievementData* cr(cAchievementData*& fieldIn, int requirementInt, const std::string& nameIn,
                                const std::string& descriptionIn, const std::string& googlePlayIDIn,
                                std::unique_ptr<cReward> rewardOnCompletion);
    // The row at a valid index.
    static cAchievementData* get(int indexIn);
    // None for a negative index, one at or past the capacity, or an empty slot.
    static cAchievementData* getSafe(int indexIn);
    // Whether the table owns that record, registered or made in advance.
    static bool holds(const cAchievementData* a);
    // Drops every row and clears the fields that held them (a new run of the loading stages, tests).
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAchievementData>> mMadeInAdvance;
    inline static std::vector<cAchievementData**> mFields;
};
