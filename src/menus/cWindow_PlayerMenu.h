#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cGUIPageSystem;
class cPlayer;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One row button of the hub; what it stands for changes with the page.
class cWindow_PlayerMenu_MainButton {
public:
    inline static const pf::Color32 mColor_White{255, 255, 255, 255};
    // 0.45, 0.45, 0.45, 0.66
    inline static const pf::Color32 mColor_GreyedOut{115, 115, 115, 168};

    pf::Label* mText = nullptr;
    cGUIButton* mButton = nullptr;
    int mIndexInArray = 0;
    int mCurrentRelatedContext = -1;
    bool mActive = false;
    bool mGreyedOut = false;
    // The image's colour in the layout, which the white and grey tints are laid over.
    pf::Color32 mImageColor{255, 255, 255, 255};

    explicit cWindow_PlayerMenu_MainButton(int indexIn) : mIndexInArray(indexIn) {}
    // A greyed row is shown but takes no click, drawn dim.
    void setActive(bool shownIn, bool greyedIn);
};

// A seat's menu hub: four pages of rows that open the character windows or give the companion orders.
// It opens beside the seat's inventory and every character window returns to it when it closes.
class cWindow_PlayerMenu : public cWindow_CharacterFrame {
public:
    static constexpr int PAGE_PLAYER = 0;
    static constexpr int PAGE_COMPANION = 1;
    static constexpr int PAGE_JOURNALS = 2;
    static constexpr int PAGE_OTHER = 3;

    static constexpr int BUTTON_CONTEXT_PLAYER_ATTRIBUTES = 0;
    static constexpr int BUTTON_CONTEXT_PLAYER_EQUIPMENT = 1;
    static constexpr int BUTTON_CONTEXT_PLAYER_SKILLS = 2;
    static constexpr int BUTTON_CONTEXT_PLAYER_ABILITIES = 3;
    static constexpr int BUTTON_CONTEXT_PLAYER_REWARDS = 4;
    static constexpr int BUTTON_CONTEXT_QUEST_QUESTLOG = 5;
    static constexpr int BUTTON_CONTEXT_ACHIEVEMENTS = 6;
    static constexpr int BUTTON_CONTEXT_CREATURES_PARTY = 7;
    static constexpr int BUTTON_CONTEXT_HUNTING_JOURNAL = 8;
    static constexpr int BUTTON_CONTEXT_ITEMCOLLECTING_JOURNAL = 9;
    static constexpr int BUTTON_CONTEXT_FISHING_JOURNAL = 10;
    static constexpr int BUTTON_CONTEXT_COMPANION_SWITCH = 11;
    static constexpr int BUTTON_CONTEXT_COMPANION_INSTRUCT_WAIT = 12;
    static constexpr int BUTTON_CONTEXT_COMPANION_INSTRUCT_FOLLOW = 13;
    static constexpr int BUTTON_CONTEXT_CARDS = 14;
    static constexpr int BUTTON_CONTEXT_TOTAL = 15;
    // The most rows one page shows.
    static constexpr int BUTTONS_NEEDED = 5;

    static constexpr const char* CHILD_MAINBUTTONS = "mainButtons";
    static constexpr const char* CHILD_EMPTYPAGETEXT = "textEmptyPage";
    static constexpr const char* CHILD_EXTRAINFOBOX = "extraInfoBox";
    static constexpr const char* CHILD_EXTRAINFOBOX_TEXT = "extraInfoBox/text";

    inline static cWindow_PlayerMenu* mSpecificClassInstance = nullptr;
    inline static cWindow_PlayerMenu* mSpecificClassInstance_Player2 = nullptr;
    // Set in the scene for the second seat's copy.
    bool mIsForPlayer2 = false;

    pf::Label* mText_EmptyPageText = nullptr;
    pf::Object* mExtraInfoBox = nullptr;
    pf::Label* mText_ExtraInfoBox_Text = nullptr;
    std::array<std::string, 4> mPage_Titles;
    std::unique_ptr<cGUIPageSystem> mPageSystem;
    int mPlayerMenuButtons_TotalVisible = 0;
    std::vector<cWindow_PlayerMenu_MainButton> mPlayerMenuButtons;
    std::array<std::string, BUTTON_CONTEXT_TOTAL> mButtonContextLabels;

    explicit cWindow_PlayerMenu(bool isForPlayer2In = false);
    // The window under parentIn (the GUI root's window parent when none), from the framed layout.
    static cWindow_PlayerMenu* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_PlayerMenu() override;
    void onCreate() override;
    void onActivated() override;
    // The first row when shown, else the next-page button.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;

    // Rebuilds the current page from the seat's state; nothing unless open and seated.
    void sync();
    void setEmptyPageTitle(const std::string& textIn);
    void setExtraInfoBox(const std::string& textIn);
    void PMB_setAllInactive();
    // The next free row, shown as contextIn with its label (and extraIn after it).
    cWindow_PlayerMenu_MainButton*
    PMB_getNext_AndSetActive(int contextIn, const std::array<std::string, BUTTON_CONTEXT_TOTAL>& labelsIn,
                             bool greyedIn, const std::string* extraIn);
    void processClick_MainButton(const cWindow_PlayerMenu_MainButton& bIn);
    // The shown row that stands for contextIn, or none.
    cWindow_PlayerMenu_MainButton* getVisibleButton_FromContext(int contextIn);

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_MAINBUTTONS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(); };
    }
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;

private:
    void sync_PagePlayer(cPlayer* playerIn);
    void sync_PageCompanion(cPlayer* playerIn);
    void sync_PageJournals(cPlayer* playerIn);
};
