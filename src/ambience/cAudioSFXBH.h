#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioClipGroup.h"

class cAudioClipGroup;

// The game's sound table: every sound group, filled once.
class cAudioSFXBH {
public:
    cAudioSFXBH() = delete;
    inline static bool mHasInit = false;

    inline static cAudioClipGroup* sFootsteps_Grass = nullptr;
    inline static cAudioClipGroup* sFootsteps_Dirt = nullptr;
    inline static cAudioClipGroup* sFootsteps_Wood = nullptr;
    inline static cAudioClipGroup* sFootsteps_Tile = nullptr;
    inline static cAudioClipGroup* sFootsteps_Water = nullptr;
    inline static cAudioClipGroup* sFootsteps_Gravel = nullptr;
    inline static cAudioClipGroup* sFootsteps_Snow = nullptr;
    inline static cAudioClipGroup* sFootsteps_Sand = nullptr;
    inline static cAudioClipGroup* sMO_Minecart = nullptr;
    inline static cAudioClipGroup* sMO_MinecartObstacleBreak = nullptr;
    inline static cAudioClipGroup* sEntity_Leap = nullptr;
    inline static cAudioClipGroup* sItem_PickedUp = nullptr;
    // LATER(ambience): the mount call's sound group.
    inline static cAudioClipGroup* mAbility_CallMount = nullptr;
    inline static std::vector<cAudioClipGroup*> mVoiceArray_Roll;

    // Fills the groups once; a second call does nothing.
    static void init();
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cAudioClipGroup>> mOwned;
    static cAudioClipGroup* group(const std::string& pathIn);
};
