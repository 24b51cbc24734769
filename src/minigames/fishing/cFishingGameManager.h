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
    // The fish kinds of the fishing journal, in list order. LATER(minigames/fishing): filled as the item table
    // registers fish kinds.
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
    static void fishingJournal_ResetForNewGame() {}
    // The fishing journal lists every fish kind the item table registers; it arrives with fishing. LATER(minigames/fishing)
    static void fishingJournal_AddFishItemDataFromItemDataInit(cItemData*) {}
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
