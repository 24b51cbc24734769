#pragma once

#include <memory>
#include <vector>

#include "ui/cWindow.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

// A seat's equipment window: one slot group per equipment slot under "equipSlotParent", showing what the
// seat's character wears, with the buff rows of each worn item beside its slot.
class cWindow_Equipment : public cWindow {
public:
    static constexpr int EQUIPSLOT_TOTAL = 22;
    inline static cWindow_Equipment* mSpecificClassInstance = nullptr;
    inline static cWindow_Equipment* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    cGUIButton* mButton_Close = nullptr;
    std::vector<std::unique_ptr<cGUIButtonCollection_EquipSlot>> mEquipSlots;

    explicit cWindow_Equipment(bool isForPlayer2In = false);
    static cWindow_Equipment* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Equipment() override;
    // Refreshes the slots from the seat's worn items.
    void sync();
    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    // The ring column nearest the inventory when arriving from another window, else the head.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    void joypad_SetupMapping();
    // The slot button of an equipment slot, or none when its group is missing.
    cGUIButton* getSlotButton(int slotIn) const;
};
