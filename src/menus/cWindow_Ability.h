#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cAbilityData;
class cGUIItemCooldown;
class cGUIPageSystem;
class cOrmetAnimationHelper;
class cPlayerData;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One ability cell of the ability window: the cell is its own button.
class cWindow_Ability_Sub_Item {
public:
    int mIndexInArray = 0;
    pf::Object* mGameObjectMain = nullptr;
    cGUIButton* mButton = nullptr;
    pf::Image* mAbilityIcon = nullptr;
    pf::Object* mNextImage = nullptr;
    pf::Object* mLockedImage_Locked = nullptr;
    pf::Label* mText_AbilityPointsNeeded = nullptr;
    cGUIItemCooldown* mCooldown = nullptr;
    std::unique_ptr<cOrmetAnimationHelper> mOrmetAnimationHelper;
    cAbilityData* mLinkedAbility = nullptr;
    bool mIsActive = false;

    cWindow_Ability_Sub_Item();
    ~cWindow_Ability_Sub_Item();
    cWindow_Ability_Sub_Item(cWindow_Ability_Sub_Item&&) noexcept;
    cWindow_Ability_Sub_Item& operator=(cWindow_Ability_Sub_Item&&) noexcept;

    // Hiding a cell also forgets its ability.
    void setActive(bool activeIn);
    void setValue(const cPlayerData* p, cAbilityData* a);
    void syncCooldown(const cPlayerData* p);
};

// One row of cells; a row starts a new tier chain.
class cWindow_Ability_Sub_Row {
public:
    int mIndexInArray = 0;
    std::vector<cWindow_Ability_Sub_Item> mItems;
    pf::Object* mMainGameObject = nullptr;
    bool mIsActive = false;

    void setActive(bool activeIn);
};

// A seat's ability window: every page of every ability category in order, tier chains a row each,
// unlocking with ability coins, using and dragging to the hotbar.
class cWindow_Ability : public cWindow_CharacterFrame {
public:
    static constexpr int CONTEXT_ABILITIES = 0;
    static constexpr int CONTEXT_SPELLS = 1;
    static constexpr const char* CHILD_ROWS = "container";
    static constexpr const char* CHILD_COINS = "coinsAvailable/text";
    static constexpr const char* ANIM_UNLOCKED = "abilitySlot_Unlocked";
    static constexpr const char* ANIM_LOCKED_CAN = "abilitySlot_Locked_CanBeUnlocked";
    static constexpr const char* ANIM_LOCKED_CANT = "abilitySlot_Locked_CantBeUnlocked";
    // The stand-in layout's grid.
    static constexpr int LAYOUT_ROWS = 5;
    static constexpr int LAYOUT_CELLS = 4;

    inline static cWindow_Ability* mSpecificClassInstance = nullptr;

    pf::Label* mText_CoinsAvailable = nullptr;
    std::unique_ptr<cGUIPageSystem> mPageSystem;
    int mContext = 0;
    std::vector<cWindow_Ability_Sub_Row> mAbilityRowArray;
    bool mIsForPlayer2 = false;

    explicit cWindow_Ability(bool isForPlayer2In = false);
    ~cWindow_Ability() override;
    // The stand-in layout: the frame, the coins text, rows of cells under "container", the page controls.
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);
    static cWindow_Ability* createInScene(bool isForPlayer2In, pf::Object* parentIn);

    void onCreate() override;
    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // Redraws the current page; nothing while closed, without a player or without categories.
    void sync();
    // Only the cooldown overlays, after a cast.
    void sync_CooldownsOnly();
    cWindow_Ability_Sub_Item* getAbilitySubItem_FromGUIButton(const cGUIButton* bIn);
    void button_ProcessItem(cWindow_Ability_Sub_Item* itemIn, cGUIButton* bIn, cClickInfo* clickInfoIn);
    void setContextAndSetActive(int contextIn);
    void syncIfActiveAndHasContext(int contextIn);
    void setTitle(const std::string& titleIn);

protected:
    cGUIPageSystem* frame_PageSystem() override { return mPageSystem.get(); }
    const char* frame_PageContentChild() const override { return CHILD_ROWS; }
    std::function<void()> frame_PageSyncFunction() override {
        return [this] { sync(); };
    }
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;

private:
    cPlayerData* playerData() const;
};
