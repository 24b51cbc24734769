#pragma once

#include <array>
#include <memory>

class cEntity;
class cInputManager;
class cInteractionManager;
class cPlayerWindowCollection;
class cDragAndDropManager;

// A player seat (at most two): its input manager, its windows, drag and drop and the entity it
// controls. The first seat is the main player's. This holds what the input flow needs so far; the
// entities subsystem extends it.
class cPlayer {
public:
    static constexpr int MAX_PLAYERS = 2;

    bool mIsActive_ = false;
    int mPlayerIndexInContainer = 0;
    std::unique_ptr<cInputManager> mInputManager_Mem;
    cEntity* mCurrentlyControllingEntity = nullptr;
    cPlayerWindowCollection* mPlayerWindow = nullptr;
    cDragAndDropManager* mDragAndDropManager = nullptr;

    inline static cPlayer* mMainPlayer = nullptr;
    inline static std::array<cPlayer*, MAX_PLAYERS> mStaticContainer_Array{};
    inline static int mStaticContainer_TotalPlayers = 0;
    inline static bool m2PlayerModeActive = false;

    explicit cPlayer(int indexIn);
    ~cPlayer();
    cPlayer(const cPlayer&) = delete;
    cPlayer& operator=(const cPlayer&) = delete;

    bool isMainPlayer() const { return mPlayerIndexInContainer == 0; }
    cPlayer* getOtherPlayer() const;
    static cPlayer* getPlayer() { return mMainPlayer; }
    static cPlayer* getPlayer2() { return mStaticContainer_TotalPlayers > 1 ? mStaticContainer_Array[1] : nullptr; }
    cInteractionManager* getInteractionManager() const;
    void setPlayerActive(bool valIn);
    void setCurrentlyControllingEntity(cEntity* e, bool syncPlayerWindow);

    // Makes both seats once (the main one active); later calls keep what exists.
    static void staticContainer_Init();
    // Drops both seats (tests and leaving the program).
    static void staticContainer_Clear();
    // The per-frame input flow of every active seat, main player first.
    static void staticContainer_UpdateInputManagers();
    static void staticContainer_ResetInputManagers();

private:
    inline static std::array<std::unique_ptr<cPlayer>, MAX_PLAYERS> mOwnedSeats{};
};
