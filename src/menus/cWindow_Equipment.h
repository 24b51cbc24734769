#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/cElementStats.h"
#include "menus/cWindow_CharacterFrame.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

class cPlayerData;
namespace pf {
class Label;
}

// A seat's equipment window: one slot group per equipment slot under "equipSlotParent", showing what the
// seat's character wears, and beside them, where the layout has them, the character's maximum health and mana
// and its attack and defence for each element.
class cWindow_Equipment : public cWindow_CharacterFrame {
public:
    static constexpr int EQUIPSLOT_TOTAL = 22;
    inline static cWindow_Equipment* mSpecificClassInstance = nullptr;
    inline static cWindow_Equipment* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    std::vector<std::unique_ptr<cGUIButtonCollection_EquipSlot>> mEquipSlots;
    // The stat texts, each optional: a missing one leaves its value out.
    static constexpr const char* CHILD_STATS = "statParent";
    // The captions of the stat column: health, mana, the attack and defence headings, and one per element.
    static constexpr const char* CHILD_CAPTION_MAXHP = "captionMaxHP";
    static constexpr const char* CHILD_CAPTION_MAXMP = "captionMaxMP";
    static constexpr const char* CHILD_CAPTION_ATTACK = "captionAttack";
    static constexpr const char* CHILD_CAPTION_DEFENCE = "captionDefence";
    static constexpr const char* CHILD_CAPTION_ELEMENT = "captionElement";
    std::array<pf::Label*, cElementStats::TOTAL> mStat_Attack{};
    std::array<pf::Label*, cElementStats::TOTAL> mStat_Defence{};
    pf::Label* mStat_MaxHP = nullptr;
    pf::Label* mStat_MaxMP = nullptr;

    explicit cWindow_Equipment(bool isForPlayer2In = false);
    static cWindow_Equipment* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Equipment() override;
    // Refreshes the slots and the stat column from the seat's controlled entity; nothing while closed or unbound.
    void syncToPlayer();
    void onCreate() override;
    void onActivated() override;
    // The ring column nearest the inventory when arriving from another window, else the head.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool forceIn) override;
    // A stat as the window shows it: value x (multiplier + 1), truncated, with thousands separators; "-" for
    // exactly 0.
    static std::string stat_Text(float valueIn, float multIn);
    // The attack of one element with the weapons in hand: the player's own plus the weapon parts, two weapons
    // averaged.
    static std::string attack_Text(const cPlayerData* dIn, int elementIn);
    // The slot button of an equipment slot, or none when its group is missing.
    cGUIButton* getSlotButton(int slotIn) const;

protected:
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return "Equipment"; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override { return getSlotButton(idIn); }
};
