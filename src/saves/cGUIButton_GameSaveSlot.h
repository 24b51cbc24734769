#pragma once

#include <string>

#include "core/cPercChanger.h"
#include "ui/cGUIButton.h"

class cEntity;
class cGameSaveDataBH;
class cSpineHelper;
class cWindow;
namespace pf {
class CanvasGroup;
class Image;
class Label;
class Object;
class TrackEntry;
} // namespace pf

// One of the main menu's four save slots: an empty slot, a damaged one, or the saved character with its name,
// level, played time, game modes, completion marks and a dressed preview. Its parts are looked up by name, under
// the fading group when the slot has one; every part is optional.
class cGUIButton_GameSaveSlot : public cGUIButton {
public:
    static constexpr const char* CHILD_NAME = "text_Name";
    static constexpr const char* CHILD_TIME = "text_Time";
    static constexpr const char* CHILD_LEVEL = "text_Level";
    static constexpr const char* CHILD_NEWGAME = "text_NewGame";
    static constexpr const char* CHILD_GAMEMODES = "text_GameModes";
    static constexpr const char* CHILD_COMPLETED = "image_Completed";
    static constexpr const char* CHILD_COMPLETED_EXTRA = "image_Completed_Extra";
    static constexpr const char* CHILD_BACKGROUND = "image_SaveSlotBackground";
    static constexpr const char* CHILD_FOCUSCURSOR = "image_FocusCursor";
    static constexpr const char* CHILD_SPINE = "spineObject";
    static constexpr float FOCUS_SPEED = 8.0f;

    int mSlotIndex = 0;
    // The body type of the character last shown.
    int mLinkedEntityData = -1;
    bool mIsInFocus = false;
    cPercChanger mPercChanger_FocusAlpha{0.0f, FOCUS_SPEED, 0.0f};
    pf::Image* mImage_Completed = nullptr;
    pf::Image* mImage_Completed_Extra = nullptr;
    pf::Image* mImage_SaveSlotBackground = nullptr;
    pf::Image* mImage_FocusCursor = nullptr;
    pf::Label* mText_Level = nullptr;
    pf::Label* mText_Time = nullptr;
    pf::Label* mText_Name = nullptr;
    pf::Label* mText_NewGame = nullptr;
    pf::Label* mText_GameModes = nullptr;
    pf::CanvasGroup* mCanvasGroup = nullptr;
    std::unique_ptr<cSpineHelper> mSpineHelper;

    cGUIButton_GameSaveSlot(cWindow* parentWindowIn, pf::Object* gameObjectIn, int slotIndexIn,
                            pf::Object* fadingGroupIn);
    ~cGUIButton_GameSaveSlot() override;

    void focus_Set(bool valIn);
    void alphaChanger_SetAFinal_CallFromButtonOnly(float aIn) override;
    void syncToGameSave(cEntity* e, cGameSaveDataBH* saveIn, bool isValid);
    // The preview's skeleton events: the slot has none to answer.
    static void anim_HandleEvent(pf::TrackEntry*, const std::string&) {}
    void updateManual() override;

    // The slot's game-mode text for a save's preview flags.
    static std::string gameModesText(const cGameSaveDataBH& saveIn);
    // The played time as the slot shows it after its caption: hours and minutes of at least two digits.
    static std::string timeText(int hoursIn, int minutesIn);
};
