#pragma once

#include "platform/Math.h"

class cEntity;

// LATER(entities): minecarts, bird flights, completion actions
// Scripted movement without the player's input. Walking to a point and leaping along a direction
// (the player's roll) are here; minecarts, bird flights and the completion actions arrive with the
// mount, AI and action rules.
class cEntityExtension_Automove {
public:
    static constexpr int TYPE_WALKTO = 0;
    static constexpr int TYPE_LEAP = 1;
    static constexpr int TYPE_MINECART = 2;
    static constexpr int TYPE_BIRD_FLY_AWAY = 3;

    int mType = TYPE_WALKTO;
    // A scene point for walk-to, a unit direction for a leap.
    pf::Vec2 mTargetPositionOrDirection;
    float mSpeedMult = 1.0f;
    float mTimeLeft = 0.0f;
    pf::Vec2 mPositionPrevious;

    void set(cEntity* e, int typeIn, pf::Vec2 targetOrDirectionIn, float speedMultIn, float timeLeftIn);
    // One physics step; false when the movement is over and the extension should be dropped.
    bool movement_Update(cEntity* e, float dt);

private:
    void processFinished(cEntity* e);
};
