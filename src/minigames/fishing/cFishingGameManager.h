#pragma once

#include <memory>
#include <string>
#include <vector>

class cAudioClipGroup;
class cEntity;
class cItem;
class cItemData;
class cFishingAreaData;
class cFishingGameData;
class cFishingGameLure;
class cInputManager;
class cPlayer;
class cPlayerData;
namespace pf {
struct Vec2;
}

// The fishing minigame of every fishing player: aiming and throwing the lure, waiting on the water, the
// bite, and the fight with the fish. Each player data has its own record, so both seats fish at once.
class cFishingGameManager {
public:
    cFishingGameManager() = delete;

    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_CASTING_ABOUTTOCAST = 1;
    static constexpr int STATE_CASTING_DOINGCAST = 2;
    static constexpr int STATE_WAITING_FOR_BITE = 3;
    static constexpr int STATE_LURE_BIT = 4;
    static constexpr int STATE_CATCHING = 5;

    static constexpr const char* LURE_ANIMATION_HIDDEN = "hidden";
    static constexpr const char* LURE_ANIMATION_CASTING = "casting";
    static constexpr const char* LURE_ANIMATION_WAITING = "waiting";
    static constexpr const char* LURE_ANIMATION_WAITING_REEL = "waitingReel";
    static constexpr const char* LURE_ANIMATION_LURE_BIT = "lureBit";
    static constexpr const char* LURE_ANIMATION_CATCHING = "catching";
    static constexpr const char* ENTITY_ANIMATION_ABOUTTOCAST = "fishingAboutToCast";
    static constexpr const char* ENTITY_ANIMATION_CAST_START = "fishingCastStart";
    static constexpr const char* ENTITY_ANIMATION_CAST_REMAINING = "fishingCastRemaining";
    static constexpr const char* ENTITY_ANIMATION_IDLE = "fishingIdle";
    static constexpr const char* ENTITY_ANIMATION_REELING = "fishingReeling";

    static constexpr float EXP_OVERALL_MULT = 10.4f;
    static constexpr float EXP_SUCCESSFUL_CAST = 5.0f;
    static constexpr float EXP_BAITTAKEN = 10.0f;
    static constexpr float EXP_STARTED_CATCHING = 15.0f;
    static constexpr float EXP_FISH_GOT_AWAY = 25.0f;
    static constexpr float EXP_FISH_CAUGHT = 100.0f;

    static constexpr int FISHSTATE_SWIMMING_AWAY = 0;
    static constexpr int FISHSTATE_RESTING = 1;
    static constexpr int FISHSTATE_BEING_REELED_IN = 2;
    static constexpr int FISHSTATE_DEADLOCK = 3;
    static constexpr int FISHSTATE_COMPLETE = 4;

    static constexpr float FISH_SPEED_MULT = 2.7f;
    static constexpr float FISH_REELING_SPEED_MULT = 7.0f;
    static constexpr float FISH_HEIGHT_CHANGE_MULT = 0.25f;
    static constexpr float FISH_ROTATION_SPEED_MULT = 2.8f;
    static constexpr float FISH_HORIZONTAL_SPEED_MULT = 0.3f;
    static constexpr float FISH_DIRECTIONSCALE_PERCCHANGER_SPEED_MULT = 7.2f;
    static constexpr float FISHSTAMINA_AMOUNTTOGIVE_SWIMMINGAWAY = -0.8f;
    static constexpr float FISHSTAMINA_AMOUNTTOGIVE_RESTING = 0.09f;
    static constexpr float FISHSTAMINA_AMOUNTTOGIVE_REELINGIN = 0.09f;
    static constexpr float FISHSTAMINA_AMOUNTTOGIVE_DEADLOCK = 0.14f;
    static constexpr float LINESTRENGTH_AMOUNTTOGIVE_DEADLOCK = -1.0f;
    // The rotation rate that stands for "the default rate" in fishState_UpdatePercChangers.
    static constexpr float ROTATION_SPEED_DEFAULT = -22.0f;
    static constexpr float LANDING_TIME = 1.2f;

    // The lure is pulled in at this speed while reeling on the water, in tiles per second.
    static constexpr float WAITING_REEL_SPEED = 1.25f;

    // The fish kinds of the fishing journal in the item table's creation order; the journal window and the
    // journals save block walk it in this order.
    inline static std::vector<cItemData*> mFishingJournal_TotalFish_ItemDataArray;
    inline static bool mHasBeenFullyInit = false;
    // One record per player data that ever cast, kept for the program run.
    static std::vector<std::unique_ptr<cFishingGameData>> mFishingGameData_All;

    static void updateManual();
    static void updateManual_Sub(cFishingGameData* f);
    // Marks the manager set up, once.
    static void fullyInit() { mHasBeenFullyInit = true; }

    // ---- Starting, states and input ----
    // Starts aiming for a seat-controlled player entity that is neither attacking nor leaping.
    static bool request_StartCasting(cEntity* e);
    // The player data's record, made on first use.
    static cFishingGameData* getOrCreateData(cPlayerData* pd);
    static void state_Set(cFishingGameData* f, int stateIn);
    // What entering each state does; false when it ended the game instead.
    static void state_EnterAboutToCast(cFishingGameData* f, cFishingGameLure* lure, pf::Vec2 from);
    static bool state_EnterDoingCast(cFishingGameData* f, cFishingGameLure* lure, pf::Vec2 from);
    static bool state_EnterWaitingForBite(cFishingGameData* f, cFishingGameLure* lure);
    static bool state_EnterLureBit(cFishingGameData* f, cFishingGameLure* lure, cEntity* e);
    static void state_EnterCatching(cFishingGameData* f, cFishingGameLure* lure);
    static void state_Update(cFishingGameData* f, float dt);
    static void input_Update(cFishingGameData* f, cInputManager* im);
    // Combat input stays live while not fishing or still about to cast.
    static bool input_ShouldUpdateCombat(const cFishingGameData* f);
    // A button still held from before a state change must not count as a new press.
    static void input_FlagDownReelClicks(cFishingGameData* f);
    static void reeling_ProcessThisFrame(cFishingGameData* f);

    // ---- Ending ----
    // Ends fishing; a message goes to the visual log.
    static void deactivate_Now(cFishingGameData* f, const std::string* visualLogMessageIn = nullptr);
    static void deactivate_IfEntity(cEntity* e);
    static void deactivate_Now_All_FromLeaveGame();
    // The yes/no question while a fish is on the line; its yes comes back through the give-up action.
    static void request_GiveUpCatchingFish(cFishingGameData* f);
    // The same for a seat: the fishing record of the entity it controls.
    static void request_GiveUpCatchingFish(cPlayer* p);
    static void request_GiveUpCatchingFish_Fulfil(cPlayer* p);

    // ---- Rules of the cast, the bite and the fish ----
    static cItem* getBaitItem(const cFishingGameData* f);
    static cEntity* getEntity(const cFishingGameData* f);
    // Flight time of a cast released at a power of 0 to 1, in seconds.
    static float cast_FlightTime(float powerIn) { return (powerIn + 0.5f) * 0.8f; }
    static float cast_HeightMult(float flightTimeIn) { return flightTimeIn * 0.7f < 1.0f ? flightTimeIn * 0.7f : 1.0f; }
    // The bite chance of a frame on the water, from the seconds since the last reel and the ticks that came.
    static float bite_Chance(float timeSinceLastReelIn, bool tick250msIn, bool tick500msIn);
    // Seconds to react to a bite, from the difficulty and a draw u in [1, 5].
    static float bite_ReactionTime(float difficultyIn, float uIn) { return 1.0f + uIn * (1.0f - difficultyIn); }
    static float bait_Value(const cItemData* baitIn);
    // The fish on the line: kind, size, rod, line and speed, from the bait and the cast power.
    static void fishGeneration_GenerateFishItemDataAndScale(cFishingGameData* f, const cItemData* baitIn,
                                                            float castingPowerIn);
    static void expGive(cFishingGameData* f, float amountIn);

    // ---- The fight with the fish ----
    // Catching begins: the fish swims away with fresh stamina and a full line.
    static void catching_Start(cFishingGameData* f);
    // The reel held in the catching state.
    static void catching_Reel(cFishingGameData* f);
    static void state_SetFishState(cFishingGameData* f, int fishStateIn, bool setHorizonalRandomIn);
    static void state_FishUpdate(cFishingGameData* f, float dt);
    // The fish's frame in each of its states.
    static void fishUpdate_SwimmingAway(cFishingGameData* f, float dt);
    static void fishUpdate_Resting(cFishingGameData* f, float dt);
    static void fishUpdate_ReeledIn(cFishingGameData* f, float dt);
    static void fishUpdate_Deadlock(cFishingGameData* f, float dt);
    static void fishUpdate_Complete(cFishingGameData* f, float dt);
    static void fishState_UpdatePercChangers(cFishingGameData* f, float dt, float speedIn, bool newVelocityIn,
                                             bool newHeightIn, bool newRotationIn, bool newHorizontalIn,
                                             float overallSpeedMultIn, float rotationSpeedOverrideIn);
    static void modDistance(cFishingGameData* f, float amountIn);
    static void modStamina(cFishingGameData* f, float amountIn);
    static void modLineStrength(cFishingGameData* f, float amountIn);
    // Lands the fish: the item, the journal and the catch box.
    static void requestComplete(cFishingGameData* f);
    static float expAmount_FromFish(const cFishingGameData* f, float baseIn);
    static void expGive_FromFishGotAway(cFishingGameData* f);
    static void expGive_FromFishCaught(cFishingGameData* f);

    // ---- The fishing journal list ----
    // Every fish of the journal list at completion 1; false without a list.
    static bool fishingJournal_HaveAllEntriesBeenComplete_Slow();
    // Clears every listed kind's journal record and every fishing area's caught flag.
    static void fishingJournal_ResetForNewGame();
    // Lists a fish kind as the item table gives it its fishing data; the list is made on first use.
    static void fishingJournal_AddFishItemDataFromItemDataInit(cItemData* itemDataIn);
    // Forgets the listed kinds (their rows go with the item table's test reset).
    static void resetAllForTest() { mFishingJournal_TotalFish_ItemDataArray.clear(); }

    // ---- The sound cues ----
    // Each sounds its group of the sound table at a volume from [0.65, 1], and nothing while the game is paused.
    static void sfx_Cast_Aim();
    static void sfx_Cast_AimingSqueak();
    static void sfx_Cast();
    static void sfx_LureHitWater();
    static void sfx_LureSunk();
    static void sfx_StartMinigame();
    static void sfx_Reeling();
    // Its volume is also scaled by the factor, at most 1.
    static void sfx_Fish_Swim(float factorIn);
    static void sfx_Fish_Snag();
    static void sfx_Line_Break();
    static void sfx_FishExitWater();
    static void sfx_FishCaught();
    // The water's murmur has its own range: a volume from [0.4, 1].
    static void sfx_UnderwaterAmbience();

private:
    static void sfx(cAudioClipGroup* groupIn, float volumeIn);
};
