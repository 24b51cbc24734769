#pragma once

#include "platform/Math.h"
#include "rules/cAction.h"

class cEntity;

// Scripted movement without the player's input: walk to a point, leap along a direction (rolls, enemy leaps), ride a
// minecart from tile to tile, and a bird's accelerating flight away. It ends by arriving, by running out of time or by
// being dropped, and may run an action when it ends. The extension object is reused: a new movement replaces the old
// one without its actions being run.
class cEntityExtension_Automove {
public:
    static constexpr int TYPE_WALKTO = 0;
    static constexpr int TYPE_LEAP = 1;
    static constexpr int TYPE_MINECART = 2;
    static constexpr int TYPE_BIRD_FLY_AWAY = 3;
    // Not used by the movement itself: callers' walk time-out.
    static constexpr float TIMEOUT_WALK_5s = 5.0f;
    static constexpr float BIRD_FLY_AWAY_ACCELERATIONSPEEDMULT = 1.0f;

    cEntity* mLinkedEntity = nullptr;
    int mType = TYPE_WALKTO;
    float mTimeLeft = 0.0f;
    bool mProcessCompleteActionEvenIfTimeOut = true;
    cAction::Ptr mActionOnComplete;
    cAction::Ptr mActionOnTimeOut;
    // A scene point for walk-to and minecart, a unit direction for a leap and a fly-away.
    pf::Vec2 mTargetPositionOrDirection;
    pf::Vec2 mPositionPrevious;
    float mSpeedMult = 1.0f;

    cEntityExtension_Automove() = default;
    explicit cEntityExtension_Automove(cEntity* e) : mLinkedEntity(e) {}

    void set(cEntity* e, int typeIn, pf::Vec2 targetOrDirectionIn, float speedMultIn, float timeLeftIn,
             cAction::Ptr actionOnCompleteIn = nullptr, bool processCompleteActionEvenIfTimeOutIn = true,
             cAction::Ptr actionOnTimeOutIn = nullptr);
    // The next minecart tile: target and time only.
    void setTarget_AsAnUpdate(pf::Vec2 targetIn, float timeLeftIn);
    // One physics step; false when the movement is over and the caller drops the extension.
    bool movement_Update(cEntity* e, float dt);
    // Ends the movement; true leaves the entity's extension field alone (an action may have started a new movement).
    bool processFinished(cEntity* e, bool completed, bool deleteNow);

private:
    // The walk-to and minecart step towards the target; false when the target was reached this step.
    bool walkTowards(cEntity* e, bool moved, pf::Vec2 here, float distanceIn, bool isMinecart);
};
