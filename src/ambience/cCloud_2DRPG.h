#pragma once

// Drifting clouds and dungeon fog over the map.
class cCloud_2DRPG {
public:
    static constexpr int BEHAVIOUR_NONE = 0;
    static constexpr int BEHAVIOUR_CLOUDS = 1;
    static constexpr int BEHAVIOUR_FOG = 2;

    inline static int mContainer_InUse = 0;
    inline static int mBehaviour = BEHAVIOUR_NONE;

    static void container_ClearAll();
    static void container_UpdateAll() {}
    // LATER(ambience): cloud sprites
    // The sprites come with the ambience subsystem; only the behaviour is remembered yet.
    static void initFromMapLoad(int behaviourIn);
};
