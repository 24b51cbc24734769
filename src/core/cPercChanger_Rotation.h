#pragma once

// An angle in degrees turning towards a target angle the short way round the circle, faster when far
// away. Both angles are kept in [0, 360) by every setter.
class cPercChanger_Rotation {
public:
    float mCurrent = 0;
    float mTarget = 0;
    float mSpeed = 0.5f;
    // +1 turns by increasing angles, -1 by decreasing; recomputed by every setter, never by an update.
    float mDirection = 1;
    float mDampeningTime = 0.5f;

    cPercChanger_Rotation(float bothCurrentAndTargetIn, float speedIn, float dampeningTimeIn);

    void set(float bothIn);
    void set(float bothIn, float speedIn);
    void setCurrentAndTarget(float currIn, float targetIn);
    void setCurrentAndTarget_AsSame(float bothIn);
    void setCurrent(float currIn);
    void setTarget(float targetIn);

    bool updateLinear(float dTimeIn);

    void syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
    float getShortestDistance_DONTCALLOUTSIDETHISCLASS() const;
};
