#pragma once

#include <string>

#include "core/cPercChanger.h"
#include "platform/Math.h"

class cCard_GameObject;
class cGUIModule_CanvasGroupFader;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The badge that shows the statistic a card fights with: the two badges of one battle rise from the cards'
// statistics, glide together and the loser's fades first. The table owns a small pool of them and advances
// each one every frame; positions are in the table's own space.
class cCardBattleMarker_GameObject {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_GOING_UP = 1;
    static constexpr int STATE_TOPREACHED = 2;
    static constexpr int STATE_CENTERING = 3;
    static constexpr int STATE_HIDING = 4;
    static constexpr const char* CHILD_BACKGROUND = "imgColorBackground";
    static constexpr const char* CHILD_TEXT = "textStat";
    static constexpr const char* CHILD_ELEMENT = "imgElement";

    pf::Object* mGameObject = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    pf::Label* mText_Stat = nullptr;
    pf::Image* mImage_ColorBackground = nullptr;
    pf::Image* mImage_Element = nullptr;
    int mState_Current = STATE_INACTIVE;
    float mState_Delay = 0.0f;
    cCard_GameObject* mLinkedCard = nullptr;
    cCardBattleMarker_GameObject* mBattleMarker_Competitor = nullptr;
    bool mIsVerticalComparison = false;
    bool mIsWinner = false;
    bool mAutomove_IsActive = false;
    cPercChanger mPercChanger_AutomoveX{0.0f, 2.0f, 0.0f};
    cPercChanger mPercChanger_AutomoveY{0.0f, 2.0f, 0.0f};

    // A marker's object: the tinted background, the statistic and the element icon, with a fader.
    static pf::Object* buildViewTemplate(pf::Object* parentIn, const std::string& nameIn);
    void fullyInit(pf::Object* objectIn);

    // Starts the marker on the card's statistic of that index (0 left, 1 middle, 2 right), rising or sinking to
    // targetYIn before it meets its competitor.
    void request_Show(cCard_GameObject* belongToCardIn, cCardBattleMarker_GameObject* competitorMarkerIn,
                      int sourceStatIndexIn, float targetYIn, bool isWinnerIn, bool isVerticalComparisonIn);
    // The statistic (with its bonus) and the owner's colour of the linked card; nothing without one.
    void sync();
    // Busy: started and not yet faded out.
    bool isActive() const;
    void animation_Show(bool immediately);
    void animation_Hide(bool immediately, float speedMultIn);
    void state_Set(int stateIn, float delayIn) {
        mState_Current = stateIn;
        mState_Delay = delayIn;
    }
    void movement_GoTo(pf::Vec2 positionIn, bool immediately);
    void movement_Update(float dtIn);
    pf::Vec2 position() const;
    // One frame of the marker's timeline.
    void state_Update(float dtIn);

private:
    // The statistic last written, so an unchanged marker never rebuilds its text.
    int mShown_Stat = -1;
    int mShown_Extra = -1;
};
