#pragma once

#include "app/api/cAppState.h"
#include "world/cMapPosition.h"

class cEntity;
class cPlayer;

// The game scene's state: when the camera is ready it builds the world from the loaded or new game, then
// ticks every game manager once per frame in a fixed order, and leaves for the main menu when the
// asynchronous step machine asks it to.
class cAppState_Game : public cAppState {
public:
    inline static bool mReturnToMainMenuRequested = false;
    inline static cAppState_Game* mSpecificClassInstance = nullptr;

    void onCreate() override;
    void onDestroy() override;
    void update() override;

    void init_StartAndLoadNowEverythingIsReady() override;
    void updateManual() override;

    // Where a game without player characters starts: on Ashwick's south gate street, between its torches, where the
    // first view holds the road into the town.
    inline static const cMapPosition NEWGAME_STANDIN_START{369.5f, 643.5f, 0};

    void sceneChange_ReturnToMainMenu();
    // The way out of a game scene without the options window (the pause press opens that window where it
    // exists): the input flow's pause press (Escape or Start) asks to leave, once, and not while a fade to
    // black runs.
    static void standIn_RequestLeave();

private:
    static cEntity* enterGame_EntityForSeat(cPlayer* p);
    // The companion the seat steers instead of the main character, or the main character itself.
    static cEntity* enterGame_CompanionInsteadOfMain(cPlayer* p, cEntity* mainIn);
    // Each leader's party back on the map with it, or benched out of the game with it.
    static void enterGame_RestoreCreatureParties();
    // The enter-game sequence's longer steps, in their order.
    static void enterGame_Seats();
    static void enterGame_Windows();
    static int enterGame_CountAlive();
    // With nobody alive, the ones who will be respawned are followed from their spawn positions.
    static void enterGame_FollowTargets(int alive);
    static void enterGame_PlayerAnimations();
    static void enterGame_StatsAndHotbars();
    bool mTakenOver = false;
    bool mLeaveRequested = false;
};
