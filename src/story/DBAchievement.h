#pragma once

#include <memory>
#include <vector>

#include "story/cAchievementData.h"

class cAbilityData;
class cCreatureParty;
class cEntity;
class cInventory;
class cItem;
class cMapObject;
class cPlayer;
class cPlayerData;
class cPOIData;
class cShopData;
class cSkillData;
class cSwitchData;

// The achievement table with the game's notification hooks.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBAchievement {
public:
    inline static DBAchievement* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cAchievementData>> mData;
    inline static int mTotal = 0;
    // Notifications the game layer turns into achievements; empty in the engine layer.
    virtual void notify_ObjectDestroyed(cMapObject*, cEntity*) {}
    virtual void notify_EnemyKilled(cEntity*, cEntity*) {}
    virtual void notify_LevelUp(int) {}
    virtual void notify_ItemAdd(cInventory*, cItem*) {}
    virtual void notify_SkillLevelUp(cSkillData*, int) {}
    virtual void notify_SwitchHit(cSwitchData*) {}
    virtual void notify_InteractedWithMapObject(cMapObject*, cEntity*) {}
    // After a purchase and after a sale; this game gives nothing for either.
    virtual void notify_ShopBuy(cShopData*) {}
    virtual void notify_ShopSell() {}
    // LATER(story): the place achievements; the achievement table's game layer fills these.
    // A place discovered for the first time, and a place complete (also when it was marked before).
    virtual void notify_LocationFound(cPOIData*) {}
    virtual void notify_POIComplete(cPOIData*) {}

    // LATER(saves): achievement reports
    // Counts the achievement towards completion; reporting it to the platform comes with the platform services.
    static void processAchievement(cAchievementData* a, bool saveGame);

    DBAchievement() = default;
    virtual ~DBAchievement();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cAchievementData* cr();
    // The row at an index, or none for a negative or too large index.
    static cAchievementData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
