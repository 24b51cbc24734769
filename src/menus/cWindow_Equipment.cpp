/*
 * Shows what the controlled entity wears in a grid of slots, beside a column of health, mana,
 * attack and defence figures. createInScene() builds the slots and the named labels,
 * frame_BuildContent() collects them, and syncToPlayer() fills them from the entity and its player
 * data. The slot index is the shared key: the order in which slots are created, the player's
 * mEquipSlot array and the joypad link table have to agree on it. A click uses the item that the
 * last sync stored on the button, either to start a drag or to ask the rule hub for a use.
 */
#include "menus/cWindow_Equipment.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cEquipSlot.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

cWindow_Equipment::cWindow_Equipment(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mIsForPlayer2(isForPlayer2In) {}

cWindow_Equipment* cWindow_Equipment::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_Equipment{}", isForPlayer2In ? "_P2" : "_P1");
    pf::Object* w = buildFrameLayout(parent, name, {760, 640});
    pf::Object* slots = pf::Object::create("equipSlotParent", w);
    slots->addComponent<pf::RectTransform>()->setAnchoredPosition({-110, 0});
    // The stat column at the right: health and mana, then attack and defence by element, each value beside its
    // caption.
    pf::Object* stats = cGUITemplates::rectChild(w, CHILD_STATS, {220, 560}, {255, -10});
    // The position comes as y before x here, the reverse of the size and position pairs elsewhere.
    // Value labels are created empty and filled by syncToPlayer().
    auto statText = [stats](const std::string& nameIn, const std::string& textIn, float yIn, float xIn, float wIn) {
        pf::Object* t = cGUITemplates::rectChild(stats, nameIn, {wIn, 24}, {xIn, yIn});
        t->addComponent<pf::Label>(textIn)->setFontSize(18);
    };
    constexpr float CAPTION_X = -70, ATTACK_X = 5, DEFENCE_X = 75, VALUE_W = 72;
    statText(CHILD_CAPTION_MAXHP, cLanguage::STAT_HP_SHORT, 250, -55, 100);
    statText("textMaxHP", "", 250, 45, 100);
    statText(CHILD_CAPTION_MAXMP, cLanguage::STAT_MP_SHORT, 220, -55, 100);
    statText("textMaxMP", "", 220, 45, 100);
    statText(CHILD_CAPTION_ATTACK, cLanguage::GUI_EQUIP_STAT_ATTACK, 185, ATTACK_X, VALUE_W);
    statText(CHILD_CAPTION_DEFENCE, cLanguage::GUI_EQUIP_STAT_DEFENCE, 185, DEFENCE_X, VALUE_W);
    for (int e = 0; e < cElementStats::TOTAL; e++) {
        // Rows step down by 32, so element 0 sits at 150 and element 1 at 118. The element number
        // is also part of the label names, which frame_BuildContent() rebuilds to find them.
        const float y = 150.0f - 32.0f * static_cast<float>(e);
        statText(std::string(CHILD_CAPTION_ELEMENT) + std::to_string(e),
                 cLanguage::ELEMENT_LANGUAGE[static_cast<size_t>(e)].mNameWithColor, y, CAPTION_X, 80);
        statText("attack" + std::to_string(e), "", y, ATTACK_X, VALUE_W);
        statText("defence" + std::to_string(e), "", y, DEFENCE_X, VALUE_W);
    }
    // Four columns of slot groups, each a slot with its name under it.
    for (int i = 0; i < EQUIPSLOT_TOTAL; i++) {
        // The groups are created in slot order, and frame_BuildContent() numbers them by child
        // position, so creating them in another order would show items in the wrong slots.
        pf::Object* g = pf::Object::create("equipSlot" + std::to_string(i), slots);
        auto* rt = g->addComponent<pf::RectTransform>();
        rt->setSizeDelta({100, 86});
        // The remainder picks the column and the quotient the row: slot 5 is column 1, row 1,
        // which gives x = -165 + 110 = -55 and y = 200 - 88 = 112.
        rt->setAnchoredPosition(
            {-165.0f + 110.0f * static_cast<float>(i % 4), 200.0f - 88.0f * static_cast<float>(i / 4)});
        cGUIButton_InvSlot::buildTemplate(g, "buttonItemSlot", {0, 8}, 64);
        pf::Object* t = pf::Object::create("text", g);
        t->addComponent<pf::RectTransform>()->setSizeDelta({100, 20});
        t->getComponent<pf::RectTransform>()->setAnchoredPosition({0, -34});
        // The slot's name, shown while nothing is worn there.
        t->addComponent<pf::Label>(cLanguage::EQUIPSLOT_LANGUAGE[static_cast<size_t>(i)].mName)->setFontSize(16);
    }
    // Added last, once the slots and labels that the component looks up by name are in place.
    return w->addComponent<cWindow_Equipment>(isForPlayer2In);
}

cWindow_Equipment::~cWindow_Equipment() {
    // Clears a pointer only while it still names this window, so a newer window for the same seat
    // stays registered.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

// The seat's static pointer is set here rather than in the constructor, so a window counts as its
// seat's window from creation on, and a later one for that seat replaces it.
void cWindow_Equipment::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Equipment::frame_BuildContent() {
    if (pf::Object* parent = object()->findChild("equipSlotParent")) {
        // Child position becomes the slot index, so any other object placed under this parent
        // would shift the slots after it.
        int index = 0;
        for (pf::Object* g : parent->children())
            mEquipSlots.push_back(std::make_unique<cGUIButtonCollection_EquipSlot>(g, this, index++));
    }
    pf::Object* stats = object()->findChild(CHILD_STATS);
    // Gives null when the column or the label is missing. syncToPlayer() tests each label before
    // writing, so a layout without one simply lacks that figure.
    auto label = [stats](const std::string& nameIn) -> pf::Label* {
        pf::Object* t = stats ? stats->findChild(nameIn) : nullptr;
        return t ? t->getComponent<pf::Label>() : nullptr;
    };
    mStat_MaxHP = label("textMaxHP");
    mStat_MaxMP = label("textMaxMP");
    for (int e = 0; e < cElementStats::TOTAL; e++) {
        mStat_Attack[static_cast<size_t>(e)] = label("attack" + std::to_string(e));
        mStat_Defence[static_cast<size_t>(e)] = label("defence" + std::to_string(e));
    }
}

namespace {
std::string withThousands(long long vIn) {
    const std::string digits = std::to_string(vIn < 0 ? -vIn : vIn);
    // Written front to back, a comma before each group of three from the right.
    std::string out;
    // Room for the digits, their commas and a minus sign, so the string need not grow while it is
    // written.
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (vIn < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the commas fall at i = 1, with six digits left, and at i = 4, with three
        // left. The test for i > 0 keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
} // namespace

// The multiplier is a bonus on top of 1: 200 with 0.25 gives 250. Only an exact zero becomes a
// dash; fractions are cut off, so 0.4 reads 0 and 999.9 reads 999.
std::string cWindow_Equipment::stat_Text(float valueIn, float multIn) {
    const float v = valueIn * (multIn + 1.0f);
    if (v == 0.0f) return "-";
    return withThousands(static_cast<long long>(v));
}

// Adds the weapons in hand to the player's own attack for one element. Missing player data or an
// element out of range gives a dash, the same text as a zero value.
std::string cWindow_Equipment::attack_Text(const cPlayerData* dIn, int elementIn) {
    if (!dIn || elementIn < 0 || elementIn >= cElementStats::TOTAL) return "-";
    float v = dIn->mElementStats_Attack.mStat[elementIn];
    float m = dIn->mElementStats_Attack.mStat_MULT[elementIn];
    const cCombat_WeaponHitData_Sub& main = dIn->mCurrentWeaponHitData.mWeapon_Main;
    const cCombat_WeaponHitData_Sub& second = dIn->mCurrentWeaponHitData.mWeapon_Secondary;
    // A hand counts as armed when its hit data names the item data it is based on; an unarmed
    // hand's figures are ignored.
    const bool hasMain = main.mItemDataBasedOn != nullptr, hasSecond = second.mItemDataBasedOn != nullptr;
    if (hasMain && hasSecond) {
        // Two weapons count by their average, not their sum. With 100 of the player's own and
        // weapons of 40 and 20, v is 130; with bonuses of 0.25, 0.5 and 0, m is 0.5, so the text
        // reads 195.
        v += (main.mElementStats_Attack.mStat[elementIn] + second.mElementStats_Attack.mStat[elementIn]) * 0.5f;
        m += (main.mElementStats_Attack.mStat_MULT[elementIn] + second.mElementStats_Attack.mStat_MULT[elementIn]) *
             0.5f;
    } else if (hasMain || hasSecond) {
        // A single weapon counts in full, whichever hand holds it.
        const cCombat_WeaponHitData_Sub& one = hasMain ? main : second;
        v += one.mElementStats_Attack.mStat[elementIn];
        m += one.mElementStats_Attack.mStat_MULT[elementIn];
    }
    return stat_Text(v, m);
}

namespace {
// Equipment slot ids, in the order of the equipment slot table.
enum Slot {
    // Numbering starts at 0 and runs to 21 for FISHING_BAIT. The values index mEquipSlots
    // directly, so an entry inserted or moved here shifts the joypad links of those after it.
    HAND_B,
    HAND_F,
    HEAD,
    TORSO,
    ARMS,
    GLOVES,
    LEGS,
    BOOTS,
    RELIC,
    CAPE,
    BELT,
    NECKLACE,
    BOOK,
    AMMO_ARROW,
    AMMO_BOLT,
    RING_0,
    RING_1,
    RING_2,
    RING_3,
    RING_4,
    RING_5,
    FISHING_BAIT,
    CLOSE = cWindow_CharacterFrame::LINK_CLOSE,
    // The seat's windows to the right (the drop window, then the player's inventory).
    RIGHTWINDOWS = cWindow_CharacterFrame::LINK_RIGHTWINDOWS,
};
// One target for each direction, in the order up, down, left, right. On the left side the ways
// left wrap round, as from RING_0 to RING_3, while RELIC, NECKLACE and RING_3 to RING_5 lead right
// into the next windows.
struct SlotLink {
    int slot, up, down, left, right;
};
// The grid as laid out: rings down both sides, cape to necklace across the top, the hands either
// side of the torso, book to relic across the bottom.
constexpr SlotLink LINKS[] = {
    {HAND_B, ARMS, BELT, RING_1, TORSO},
    {HAND_F, GLOVES, AMMO_ARROW, TORSO, RING_4},
    {HEAD, CLOSE, TORSO, ARMS, GLOVES},
    {TORSO, HEAD, LEGS, HAND_B, HAND_F},
    {ARMS, CLOSE, HAND_B, CAPE, HEAD},
    {GLOVES, CLOSE, TORSO, ARMS, NECKLACE},
    {LEGS, TORSO, BOOTS, HAND_B, HAND_F},
    {BOOTS, LEGS, CLOSE, BELT, AMMO_ARROW},
    {RELIC, RING_5, CLOSE, AMMO_ARROW, RIGHTWINDOWS},
    {CAPE, CLOSE, RING_0, NECKLACE, ARMS},
    {BELT, HAND_B, FISHING_BAIT, BOOK, BOOTS},
    {NECKLACE, CLOSE, RING_3, GLOVES, RIGHTWINDOWS},
    {BOOK, RING_2, CLOSE, RELIC, BELT},
    {AMMO_ARROW, HAND_F, AMMO_BOLT, BOOTS, RELIC},
    {AMMO_BOLT, AMMO_ARROW, CLOSE, BOOTS, RELIC},
    {RING_0, CAPE, RING_1, RING_3, HAND_B},
    {RING_1, RING_0, RING_2, RING_4, HAND_B},
    {RING_2, RING_1, BOOK, RING_5, HAND_B},
    {RING_3, NECKLACE, RING_4, HAND_F, RIGHTWINDOWS},
    {RING_4, RING_3, RING_5, HAND_F, RIGHTWINDOWS},
    {RING_5, RING_4, RELIC, HAND_F, RIGHTWINDOWS},
    {FISHING_BAIT, BELT, CLOSE, BOOK, BOOTS},
    {CLOSE, FISHING_BAIT, CAPE, BOOK, BOOTS},
};
} // namespace

// Gives null for an index outside the slots built so far, and possibly for one inside if its group
// has no button, so callers have to test the result.
cGUIButton* cWindow_Equipment::getSlotButton(int slotIn) const {
    if (slotIn < 0 || slotIn >= static_cast<int>(mEquipSlots.size())) return nullptr;
    return mEquipSlots[static_cast<size_t>(slotIn)]->mInvSlotButton;
}

void cWindow_Equipment::frame_SetupJoypad() {
    std::vector<cWindow_CharacterFrame::Link> links;
    for (const SlotLink& l : LINKS)
        links.push_back({l.slot, {l.up}, {l.down}, {l.left}, {l.right}});
    joypad_ApplyLinks(links);
}

cGUIButton* cWindow_Equipment::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool) {
    // Coming from another window the cursor starts on RING_3, whose way right leads back to the
    // windows there; otherwise it starts on HEAD.
    return getSlotButton(fromOtherWindowIn ? RING_3 : HEAD);
}

void cWindow_Equipment::syncToPlayer() {
    // A closed window keeps what it showed; the next opening reads the worn items afresh.
    if (!mIsActive || !mLinkedPlayer) return;
    if (cPlayerWindowCollection* set = mLinkedPlayer->mPlayerWindow; set && set->mWindow_SmartBoxMain)
        set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    // Must stay ahead of the slot loop: mEquipSlots is empty until the content is built, and the
    // loop would then fill nothing.
    fullyInit();
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    cPlayerData* worn = e ? e->mPlayerData : nullptr;
    for (size_t i = 0; i < mEquipSlots.size(); i++) {
        // No player data, or a slot beyond the player's array, gives a null item. That still goes
        // through the code below, so the slot is shown as empty instead of keeping an old item.
        cItem* item = worn && i < worn->mEquipSlot.size() ? worn->mEquipSlot[i].mItem : nullptr;
        auto& slot = mEquipSlots[i];
        if (slot->mInvSlotButton) {
            slot->mInvSlotButton->setFromItem(item, worn, false);
            // frame_HandleOwnClick() takes its item from this link, so it has to change together
            // with the picture.
            slot->mInvSlotButton->mLinkedItem = item;
        }
        slot->syncToItem(item, false);
    }
    // By now the slots have been emptied, but without an entity the figures keep their last text.
    if (!e) return;
    if (mStat_MaxHP) mStat_MaxHP->setText(cTextCol::green(withThousands(static_cast<long long>(e->mStatTHP))));
    // Maximum health belongs to the entity itself, while mana and the element figures need player
    // data, so an entity without it gets only the health line.
    if (!worn) return;
    if (mStat_MaxMP) mStat_MaxMP->setText(cTextCol::blue(withThousands(static_cast<long long>(worn->mStatTMP))));
    for (int el = 0; el < cElementStats::TOTAL; el++) {
        // Attack has to mix in the weapons and so takes the longer way through attack_Text();
        // defence is one value and its bonus.
        if (pf::Label* a = mStat_Attack[static_cast<size_t>(el)]) a->setText(attack_Text(worn, el));
        if (pf::Label* d = mStat_Defence[static_cast<size_t>(el)])
            d->setText(stat_Text(worn->mElementStats_Defence.mStat[el], worn->mElementStats_Defence.mStat_MULT[el]));
    }
}

void cWindow_Equipment::onActivated() {
    // Filled before the slide begins, because syncToPlayer() skips a closed window and the slots
    // may be out of date.
    syncToPlayer();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

// The return value tells whether the click was claimed. Slots are matched by button pointer, and
// the first match decides the outcome.
bool cWindow_Equipment::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    for (auto& slot : mEquipSlots) {
        cGUIButton_InvSlot* button = slot->mInvSlotButton;
        if (!button || button != bIn) continue;
        cItem* item = button->mLinkedItem;
        cDragAndDropManager* drag = mLinkedPlayer ? mLinkedPlayer->mDragAndDropManager : nullptr;
        // A left press or a touch picks the worn item up; a right press or the pad's submit uses (takes off) it.
        // An empty slot takes the press as well, with its click sound; there is just nothing to pick up.
        if (clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mTouch)) {
            if (item && drag) drag->setDrag_FromEquipment(clickInfoIn, item, button);
            return true;
        }
        // A call without click information counts as a use, so code may trigger the slot without a
        // real press.
        if (!clickInfoIn || clickInfoIn->mMouse_RightClick || clickInfoIn->mJoypad_Submit) {
            // A use of a worn item takes it off, even where its kind has a second use; an empty slot is still a
            // use, which the rule hub answers with its cannot-use sound.
            cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
            cGameChanger::item_RequestUseItem(item, e, true);
            return true;
        }
        // Click information is known to exist from here on, since a null one was handled as a use
        // above. An empty slot has nothing to drag.
        if (!item) return false;
        // The pad's other buttons start the same drag without claiming the click.
        if (clickInfoIn->mJoypad && drag) drag->setDrag_FromEquipment(clickInfoIn, item, button);
        return false;
    }
    return false;
}
