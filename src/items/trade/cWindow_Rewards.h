#pragma once

#include <string>
#include <vector>

#include "ui/cWindow.h"
#include "ui/messages/cGUIPageSystem.h"

class cGUIButton_InvSlot;
class cGUIModule_CanvasGroupFader;
class cPlayer;
class cReward;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One option row of the rewards window: an item picture for item gifts, a text for other actions.
class cWindow_Rewards_Option {
public:
    int indexInArray = 0;
    bool mIsActive = false;
    pf::Object* mGameObjectMain = nullptr;
    cGUIButton_InvSlot* mInvSlot = nullptr;
    cGUIButton* mButtonSelect = nullptr;
    cGUIButton* mButtonBackdrop = nullptr;
    pf::Label* mText_Normal = nullptr;
    pf::Label* mText_TalkingAboutItem = nullptr;

    void setActive(bool valIn);
};

// The pending rewards of one player, one page per reward, newest first: the player picks an option
// and confirms it. Shared by both seats; critical, and pauses the game while open.
class cWindow_Rewards : public cWindow {
public:
    inline static cWindow_Rewards* mSpecificClassInstance = nullptr;
    static constexpr const char* TEMPLATE_PATH = "Prefab/VM3/gui/_AB_Window_Rewards";
    static constexpr int STANDIN_OPTION_ROWS = 3;

    pf::Label* mText_Title = nullptr;
    pf::Label* mText_RewardDescription = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    cGUIButton* mButton_Close = nullptr;
    cGUIPageSystem mPageSystem;
    pf::Object* mPageSystem_MainGameObject = nullptr;
    pf::Image* mKeySprite_PageL = nullptr;
    pf::Image* mKeySprite_PageR = nullptr;
    int mRewardOptionCurrentlySelected = -1;
    std::vector<cWindow_Rewards_Option> mRewardOptionArray;
    cReward* mCurrentlySyncedReward = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFaderOnPageTurn = nullptr;

    cWindow_Rewards();
    ~cWindow_Rewards() override;
    // The stand-in layout: a framed window with three option rows, page controls and the buttons.
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_Rewards* createInScene();

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleNewHoverFromJoypad(cGUIButton*, pf::Vec2) override {}
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // The way to open the window: it opens only when p has pending rewards.
    static void setActive_OnlyIfHasRewards(cPlayer* p, bool showMessageIsNot);
    void sync(bool isFirstTimeSinceOpening, bool isFreshlySelectedReward);
    cWindow_Rewards_Option* getOptionSafe(int indexIn);
    void setTitle(const std::string& titleIn);

private:
    void joypad_SetupMapping();
    void drawOption(cWindow_Rewards_Option& o, int indexIn);
};
