#pragma once

#include <memory>
#include <string>

#include "core/cPercChanger.h"
#include "platform/Math.h"

class cGUIModule_CanvasGroupFader;
class cSpineHelper;
namespace pf {
class Object;
class SkeletonGraphic;
} // namespace pf

// The pointer that glides to the deck of the side whose turn it is, idling in that side's pose. Positions are
// local to the card table.
class cCardTurnCursor {
public:
    static constexpr const char* SKELETON = "Skeletons/cardGame_turnCursor";
    static constexpr const char* ANIM_IDLE_P1 = "idleP1";
    static constexpr const char* ANIM_IDLE_P2 = "idleP2";
    static constexpr const char* ANIM_MOVE = "move";

    pf::Object* mGameObject = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    pf::SkeletonGraphic* mSkeletonGraphic = nullptr;
    bool mAutomove_IsActive = false;
    cPercChanger mPercChanger_AutomoveX{0.0f, 1.0f, 0.0f};
    cPercChanger mPercChanger_AutomoveY{0.0f, 1.0f, 0.0f};
    std::unique_ptr<cSpineHelper> mSpineHelper;

    cCardTurnCursor();
    ~cCardTurnCursor();
    // The cursor's object: its skeleton on a fader.
    static pf::Object* buildViewTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 atIn);
    void fullyInit(pf::Object* objectIn);

    void animation_Show(bool immediately);
    void animation_Hide(bool immediately);
    void animation_Play_P1(bool doMoveAnimaitonToo) { play(ANIM_IDLE_P1, doMoveAnimaitonToo); }
    void animation_Play_P2(bool doMoveAnimaitonToo) { play(ANIM_IDLE_P2, doMoveAnimaitonToo); }
    void movement_GoTo_LocalPosition(pf::Vec2 positionIn, bool immediately);
    pf::Vec2 localPosition() const;
    // One frame: the glide, while one is under way.
    void update(float dtIn);

private:
    void play(const char* idleIn, bool moveToo);
};
