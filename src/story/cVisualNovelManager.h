#pragma once

#include <string>

class cEntity;

// Staging for dialogues told as a visual novel: characters slide on and off the screen, stand aside, and the
// speaker steps in front with a talking pose. This game stages none of its dialogues, so no entity has the
// extension these steps move; the lookups find nothing and no script ever waits on staging, which lets a script
// that stages characters play on as written. Only the end of a talking pose is ever reported, by an entity's
// skeleton event, and it matters only to an entity that has the extension.
class cVisualNovelManager {
public:
    static constexpr int ENTITY_ONSCREENSTATE_NOTBEENASSIGNEDYET = 0;
    static constexpr int ENTITY_ONSCREENSTATE_HIDDEN = 1;
    static constexpr int ENTITY_ONSCREENSTATE_MOVING_OFFSCREEN = 2;
    static constexpr int ENTITY_ONSCREENSTATE_MOVING_ONSCREEN = 3;
    static constexpr int ENTITY_ONSCREENSTATE_ONSCREEN = 4;
    static constexpr int SPINETRACK_SCOPE = 2;
    static constexpr const char* SPINEANIMNAME_SCOPE_TALKING = "scope_Talking";
    static constexpr const char* SPINEANIMNAME_SCOPE_BACKGROUND = "scope_Background";
    // The skeleton event at the end of a staged character's talking pose.
    static constexpr const char* SPINEEVENT_FINISHINSCOPE = "visualNovel_FinishInScope";

    cVisualNovelManager() = delete;

    // No staged character exists, so none is found, and none is made.
    static cEntity* findEntityWithName(const std::string&, bool) { return nullptr; }
    static cEntity* findEntityWithName(std::string&, bool) { return nullptr; }
    static void entity_AllCharacters_SetOffScreen(bool, bool) {}
    // False: the script never stops to wait for a character to walk.
    static bool entity_SetOffScreen_ReturnTrueToStopDiaScript(const std::string&) { return false; }
    static void entity_SetOffScreen(cEntity*, bool, float, float, bool) {}
    static bool entity_SetOnScreen_ReturnTrueToStopDiaScript(const std::string&) { return false; }
    static bool entity_SetOnScreen_ReturnTrueToStopDiaScript(cEntity*, float, float, bool, bool) { return false; }
    static void entity_HandleFinishedAutomove(cEntity*) {}
    static void entity_AllCharacters_SetToTheSide(cEntity*, bool) {}
    static void entity_SetToTheSide(cEntity*, float, float, bool) {}

    // The entity's talking pose ended: a dialogue waiting on it goes on, once.
    static void entity_HandleFinishedScope(cEntity* entityIn);
    // Brings the entity in front in its talking pose; the dialogue may wait for the pose to end.
    static void entity_SetScopeAnim_Talking(cEntity* entityIn, bool forceSkipToEnd,
                                            bool processNextDialogueFlowWhenFinished);
    // Sends the entity back behind the speaker.
    static void entity_SetScopeAnim_Background(cEntity* entityIn, bool forceSkipToEnd);

private:
    static void scope_Play(cEntity* entityIn, const char* animIn, bool forceSkipToEnd, int sortingOrderIn,
                           bool inScopeIn);
};
