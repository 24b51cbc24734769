#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cCreatureParty;
class cEntity;
class cGUIPageSystem;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One row of the creature list: a party member or a stored creature.
class cWindow_CreatureParty_Sub {
public:
    int mIndexInArray = 0;
    pf::Object* mMainGameObject = nullptr;
    cGUIButton* mButton_Main = nullptr;
    cGUIButton* mButton_Manage = nullptr;
    pf::Label* mText_Name = nullptr;
    pf::Label* mText_Level = nullptr;
    pf::Image* mEntitySprite = nullptr;

    void setValue(const cEntity* e);
    void setValue(const cCreatureParty* c);
};

// A seat's creature list: page 0 the party that follows the player, every further page ten stored creatures.
// Each row opens the manage window on its creature.
class cWindow_CreatureParty : public cWindow_CharacterFrame {
public:
    static constexpr int ROWS_PER_PAGE = 10;
    static constexpr const char* CHILD_ROWS = "container";
    static constexpr const char* CHILD_MOVEALL = "buttonMoveAll";

    inline static cWindow_CreatureParty* mSpecificClassInstance = nullptr;

    pf::Image* mImage_SubBackground = nullptr;
    cGUIButton* mButton_MoveAll = nullptr;
    std::unique_ptr<cGUIPageSystem> mPageSystem;
    std::vector<cWindow_CreatureParty_Sub> mCreaturePartyData;
    bool mIsForPlayer2 = false;

    explicit cWindow_CreatureParty(bool isForPlayer2In = false);
    ~cWindow_CreatureParty() override;
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_CreatureParty* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // Redraws the current page; nothing unless open and seated.
    void sync();
    // The storage index row 0 shows on the current page (page 1 starts at 0).
    int calcStorageBaseIndexFromPage();
    void setTitle(const std::string& titleIn);

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_ROWS; }
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    // Every page turn redraws: the page count follows the storage, which may have changed meanwhile.
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(); };
    }
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
