#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cGUIPageSystem;
class cGUIProgressBar;
class cLanguageContainer;
class cSkill;
class cSkillData;
namespace pf {
class Label;
class Object;
} // namespace pf

// One row of the skills window: a skill's name, level and experience bar; hidden while it shows no skill.
class cWindow_Skills_Sub {
public:
    int mIndexInArray = 0;
    pf::Object* mMainGameObject = nullptr;
    cGUIButton* mButton_Main = nullptr;
    cGUIProgressBar* mProgressBarSkill = nullptr;
    pf::Label* mText_Label = nullptr;
    pf::Label* mText_Value = nullptr;
    cSkillData* mLinkedSkillData = nullptr;

    cWindow_Skills_Sub() = default;
    explicit cWindow_Skills_Sub(int indexIn) : mIndexInArray(indexIn) {}
    // The bar jumps to the new fraction: a redraw is no gain to animate.
    void setValue(const cSkill& skillIn, const cLanguageContainer& languageIn);
};

// A seat's skills window: one page per skill type, each skill's level and experience towards the next. A row
// click explains the skill; the window changes nothing.
class cWindow_Skills : public cWindow_CharacterFrame {
public:
    static constexpr int PAGES = 6;
    static constexpr const char* CHILD_ROWS = "skillContainer";
    inline static cWindow_Skills* mSpecificClassInstance = nullptr;
    inline static cWindow_Skills* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    std::unique_ptr<cGUIPageSystem> mPageSystem;
    std::vector<cWindow_Skills_Sub> mSkillsData;

    explicit cWindow_Skills(bool isForPlayer2In = false);
    ~cWindow_Skills() override;
    static cWindow_Skills* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    void onCreate() override;
    void onActivated() override;

    // Redraws the current page from the seat's skills; nothing while closed or without a seat.
    void sync();
    void setTitle(const std::string& sIn);
    // Row 0 while it is shown, else the next-page button.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_ROWS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(); };
    }
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return "Skills"; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
