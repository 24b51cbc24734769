#pragma once

#include <array>
#include <memory>

#include "platform/Math.h"

class cEntity;
class cInputManager;
class cInteractionManager;
class cPlayerWindowCollection;
class cDragAndDropManager;

// A player seat (at most two): one human at the device with their input flow, windows and drag and
// drop, pointing at the one entity they steer. Seat 0 is the main player and always in the game;
// seat 1 joins by taking up a joypad. Seats are made once while loading and live for the run.
class cPlayerHitDirection;
class cPlayer {
public:
    static constexpr int MAX_PLAYERS = 2;
    static constexpr int PLAYER_MAXPLAYERS = MAX_PLAYERS;
    // Movement below this does not count as the player having moved.
    static constexpr float MOVEMENT_COUNTSASMOVED = 0.05f;
    // Movement x beyond this turns the entity.
    static constexpr float MOVEMENT_TURNTHRESHOLD = 0.002f;

    cEntity* mCurrentlyControllingEntity = nullptr;
    int mControllingEntity_OriginalIndexInPlayerEntityArray = 0;
    bool mIsActive_ = false;
    int mPlayerIndexInContainer = 0;
    std::unique_ptr<cInputManager> mInputManager_Mem;
    cDragAndDropManager* mDragAndDropManager = nullptr;
    cPlayerWindowCollection* mPlayerWindow = nullptr;
    bool mIsControllingCompanion_FromLoadedGameSaveFileUseOnly = false;
    // The seat's aim arrow; none while its template is not loaded.
    cPlayerHitDirection* mPlayerHitDirection = nullptr;

    inline static cPlayer* mMainPlayer = nullptr;
    inline static std::array<cPlayer*, MAX_PLAYERS> mStaticContainer_Array{};
    inline static int mStaticContainer_TotalPlayers = 0;
    inline static bool m2PlayerModeActive = false;
    inline static const pf::Vec2 mPhysics_RaycastDirection_D{0, -1};

    explicit cPlayer(int indexIn);
    ~cPlayer();
    cPlayer(const cPlayer&) = delete;
    cPlayer& operator=(const cPlayer&) = delete;

    // ---- Container ----
    // The seat at the next index (the first becomes the main seat); null once both exist.
    static cPlayer* staticContainer_CreateNewPlayer();
    // Makes both seats once (the main one active); later calls keep what exists.
    static void staticContainer_Init();
    // Drops both seats (tests and leaving the program).
    static void staticContainer_Clear();
    static cPlayer* getMainPlayer() { return mMainPlayer; }
    static cPlayer* getPlayer() { return mMainPlayer; }
    static cPlayer* getPlayer(int indexIn) { return mStaticContainer_Array[static_cast<size_t>(indexIn)]; }
    static cPlayer* getPlayer2() { return mStaticContainer_TotalPlayers > 1 ? mStaticContainer_Array[1] : nullptr; }
    static cPlayer* getOtherCardGamePlayer(const cPlayer* p);
    cPlayer* getOtherCardGamePlayer() const { return getOtherCardGamePlayer(this); }
    static bool getPlayerEntityIfValid(int playerIndexIn, cEntity*& e);
    static bool getPlayerEntityIfValid(int playerIndexIn, cPlayer*& p);
    // The per-frame input flow of every active seat, main player first.
    static void staticContainer_UpdateInputManagers();
    static void staticContainer_ResetInputManagers();
    static void staticContainer_ResetInputManagersAndInteractions();
    static void allPlayers_ResetClassManagersFromMapChange();
    static void staticContainer_SceneChange_PrepareAllPlayers();
    static void staticContainer_SceneChange_ResyncAllPlayers();

    // ---- Instance ----
    void initFromEnterGame();
    bool isMainPlayer() const { return this == mMainPlayer || (!mMainPlayer && mPlayerIndexInContainer == 0); }
    void setPlayerActive(bool valIn);
    void resetAll_FromCompleteUnloadOfPlayer();
    cInteractionManager* getInteractionManager() const;
    bool getInteractionManager(cInteractionManager*& out) const;
    bool isControllingCompanion() const;
    void setCurrentlyControllingEntity(cEntity* eIn, bool syncPlayerWindow);
    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange_();
    void movement_ResetMovementPhysics();
    // One physics step of steering; returns the movement magnitude (the moving animation's speed).
    float movement_Update(pf::Vec2 currentPositionIn);
    float movement_Update_As2DRPG(pf::Vec2 currentPositionIn);

private:
    inline static std::array<std::unique_ptr<cPlayer>, MAX_PLAYERS> mOwnedSeats{};
    std::unique_ptr<cDragAndDropManager> mDragAndDropManager_Owned;
};
