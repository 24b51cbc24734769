#pragma once

#include <memory>
#include <vector>

#include "menus/cWindow_CharacterFrame.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

// A seat's equipment window: one slot group per equipment slot under "equipSlotParent", showing what the
// seat's character wears, with the buff rows of each worn item beside its slot.
class cWindow_Equipment : public cWindow_CharacterFrame {
public:
    static constexpr int EQUIPSLOT_TOTAL = 22;
    inline static cWindow_Equipment* mSpecificClassInstance = nullptr;
    inline static cWindow_Equipment* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    std::vector<std::unique_ptr<cGUIButtonCollection_EquipSlot>> mEquipSlots;

    explicit cWindow_Equipment(bool isForPlayer2In = false);
    static cWindow_Equipment* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Equipment() override;
    // Refreshes the slots from the seat's worn items.
    void sync();
    void onCreate() override;
    void onActivated() override;
    // The ring column nearest the inventory when arriving from another window, else the head.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    // The slot button of an equipment slot, or none when its group is missing.
    cGUIButton* getSlotButton(int slotIn) const;

protected:
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return "Equipment"; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override { return getSlotButton(idIn); }
};
