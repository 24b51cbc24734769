#pragma once

#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cCreatureParty;
class cGUIProgressBar;
class cEntity;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The page of one captured creature, in the party or in storage: what it is and how it stands, with
// rename, party and storage moves and deletion, each a request to the rule hub.
class cWindow_CreatureManage : public cWindow_CharacterFrame {
public:
    static constexpr const char* CHILD_STATS = "module_Stats";
    // The statistics entries under "module_Stats", in drawing order; each entry's first child is its value.
    static constexpr const char* STAT_HP = "HP";

    inline static cWindow_CreatureManage* mSpecificClassInstance = nullptr;

    cGUIProgressBar* mProgressBar_LevelEXP = nullptr;
    pf::Label* mText_Level = nullptr;
    pf::Label* mText_DeadLabel = nullptr;
    cGUIButton* mButton_RemoveFromParty = nullptr;
    pf::Label* mText_RemoveFromParty = nullptr;
    cGUIButton* mButton_AddToParty = nullptr;
    pf::Image* mImage_EntitySprite = nullptr;
    pf::Label* mText_EntityName = nullptr;
    cGUIButton* mButton_EditName = nullptr;
    pf::Object* mModule_Stats = nullptr;
    pf::Label* mModule_Stats_HP = nullptr;
    pf::Label* mModule_Stats_CombatPower = nullptr;
    pf::Label* mModule_Stats_Nature = nullptr;
    pf::Label* mModule_Stats_STR = nullptr;
    pf::Label* mModule_Stats_END = nullptr;
    pf::Label* mModule_Stats_ITL = nullptr;
    pf::Label* mModule_Stats_Loyalty = nullptr;
    pf::Label* mModule_Stats_MorphGen = nullptr;
    cEntity* mCurrentlySyncedEntity = nullptr;
    cCreatureParty* mCurrentlySyncedCreatureStorage = nullptr;
    bool mIsForPlayer2 = false;

    explicit cWindow_CreatureManage(bool isForPlayer2In = false);
    ~cWindow_CreatureManage() override;
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_CreatureManage* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // Each selection clears the other kind; opening goes through the seat's window set.
    void setSyncedEntity(cEntity* e, bool setActiveNow);
    void setSyncedCreatureStorage(cCreatureParty* c, bool setActiveNow);
    // Redraws the selected creature; nothing unless open, seated and something is selected.
    void sync();
    void setTitle(const std::string& titleIn);

protected:
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_PageTurn(int) override { return false; }
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
