#pragma once

#include <string>

#include "menus/cWindow_CharacterFrame.h"

// A seat's player menu hub. Until the game menus fill it, it shows its frame, title and close button.
class cWindow_PlayerMenu : public cWindow_CharacterFrame {
public:
    inline static cWindow_PlayerMenu* mSpecificClassInstance = nullptr;
    inline static cWindow_PlayerMenu* mSpecificClassInstance_Player2 = nullptr;
    inline static const std::string TITLE = "Menu";
    // Set in the scene for the second seat's copy.
    bool mIsForPlayer2 = false;
    // Opens the seat's pending rewards.
    cGUIButton* mButton_Rewards = nullptr;
    static constexpr const char* CHILD_REWARDS = "buttonRewards";
    // Opens the seat's quest log.
    cGUIButton* mButton_QuestLog = nullptr;
    static constexpr const char* CHILD_QUESTLOG = "buttonQuestLog";

    // Refreshes the window from its seat's data; the rows and cells come with the game menus. LATER(menus)
    void sync() {}
    explicit cWindow_PlayerMenu(bool isForPlayer2In = false);
    // The window under parentIn (the GUI root's window parent when none), from the framed layout.
    static cWindow_PlayerMenu* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_PlayerMenu() override;
    void onCreate() override;
    void onActivated() override;
    // The first main row when shown, else close (the rows come with the game menus).
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;

protected:
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return TITLE; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
