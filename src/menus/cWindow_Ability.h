#pragma once

#include "ui/cWindow.h"

class cAbilityData;

// One ability cell of the ability window; the cells come with the game menus. LATER(menus)
class cWindow_Ability_Sub_Item {
public:
    cAbilityData* mLinkedAbility = nullptr;
    pf::Object* mGameObjectMain = nullptr;
};

// A seat's ability window.
class cWindow_Ability : public cWindow {
public:
    inline static cWindow_Ability* mSpecificClassInstance = nullptr;
    // LATER(menus): ability rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    // Only the cooldown overlays, after a cast.
    void sync_CooldownsOnly() {}
    // The cell a button belongs to; none until the window has cells. LATER(menus)
    cWindow_Ability_Sub_Item* getAbilitySubItem_FromGUIButton(const cGUIButton*) { return nullptr; }
    cWindow_Ability();
    ~cWindow_Ability() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
