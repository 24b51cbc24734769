#pragma once

#include <vector>

class cEntity;
class cItemData;
class cFishingGameData;
class cInputManager;
class cPlayer;

// The fishing minigame of every fishing player entity.
class cFishingGameManager {
public:
    cFishingGameManager() = delete;
    // The fish kinds of the fishing journal in the item table's creation order; the journal window and the
    // journals save block walk it in this order.
    inline static std::vector<cItemData*> mFishingJournal_TotalFish_ItemDataArray;

    inline static bool mHasFullyInit = false;

    static void updateManual() {}
    // Marks the manager set up, once.
    static void fullyInit() { mHasFullyInit = true; }
    // Every fish of the journal list at completion 1; false without a list.
    static bool fishingJournal_HaveAllEntriesBeenComplete_Slow();
    static void deactivate_Now_All_FromLeaveGame() {}
    static void deactivate_IfEntity(cEntity* e);
    static void deactivate_Now(cFishingGameData* f);
    // Clears every listed kind's journal record and every fishing area's caught flag.
    static void fishingJournal_ResetForNewGame();
    // Lists a fish kind as the item table gives it its fishing data; the list is made on first use.
    static void fishingJournal_AddFishItemDataFromItemDataInit(cItemData* itemDataIn);
    // Forgets the listed kinds (their rows go with the item table's test reset).
    static void resetAllForTest() { mFishingJournal_TotalFish_ItemDataArray.clear(); }
    static void input_FlagDownReelClicks(cFishingGameData*) {}
    // Combat input stays live while not fishing or still about to cast.
    static bool input_ShouldUpdateCombat(const cFishingGameData* f);
    // LATER(minigames/fishing): the reel and line input of a fishing seat.
    static void input_Update(cFishingGameData*, cInputManager*) {}
    static void request_GiveUpCatchingFish_Fulfil(cPlayer*) {}
    // LATER(minigames/fishing): casting and the catch
    // Casting and the catch come with the fishing minigame; no fishing starts yet.
    static bool request_StartCasting(cEntity*) { return false; }
};
