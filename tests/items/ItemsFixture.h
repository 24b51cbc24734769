#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "entities/DBSkill.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"

namespace itemsfixture {

// Hears the requests the rule hub hands to families that are not built yet.
class RecordingGameChanger : public cGameChanger {
public:
    std::vector<std::string> mSeen;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override {
        if (mInstance == this) mInstance = nullptr;
    }
    void notify_RequestNotBuilt(const char* operationIn, cEntity*) override { mSeen.emplace_back(operationIn); }
};

// Answers the game layer's action indexes: the indexes of mAnswer are known (true), others not.
class RecordingActionManager : public cActionManager {
public:
    // Indexes of the game layer's own range, which no engine step claims.
    static constexpr int ACT_YES = 90001;
    static constexpr int ACT_NO = 90002;
    std::vector<int> mSeen;
    RecordingActionManager() { mInstance = this; }
    ~RecordingActionManager() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        mSeen.push_back(a->mActionIndex);
        return a->mActionIndex == ACT_YES;
    }
    static std::shared_ptr<cAction> act(int indexIn) {
        return std::make_shared<cAction>(indexIn, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    }
};

// The item table's soul-bound list is run-wide: a test gets a list of its own, and on leaving its rows forget the
// rewards it made and the list it found is put back.
struct OwnSoulBoundList {
    std::vector<cItemData*> kept = DBItem::mSoulBound_ArrayForPlayers;
    int keptCount = DBItem::mSoulBound_ArrayForPlayers_TotalCount;
    OwnSoulBoundList() {
        DBItem::mSoulBound_ArrayForPlayers.clear();
        DBItem::mSoulBound_ArrayForPlayers_TotalCount = 0;
    }
    ~OwnSoulBoundList() {
        for (cItemData* d : DBItem::mSoulBound_ArrayForPlayers) {
            d->mSoulBound_Reward = nullptr;
            d->mSoulBound_IndexInArray = -1;
        }
        DBItem::mSoulBound_ArrayForPlayers = kept;
        DBItem::mSoulBound_ArrayForPlayers_TotalCount = keptCount;
    }
};

// The real slot and skill tables, item kinds registered in the real item table, and a seated
// player character with its carried inventory.
class ItemWorld {
public:
    // The skill table first, as the loading stages do: the quivers name the bow skills.
    DBSkillBH skills;
    DBEquipSlotBH slots;
    cEntity hero;
    cPlayer* seat = nullptr;

    ItemWorld() {
        cLanguage::init();
        skills.loadDatabase();
        slots.loadDatabase();
        hero.setAsPlayer();
        hero.mIsActive = true;
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
    }
    ~ItemWorld() {
        cWindow_Message::resetAll();
        cPlayer::staticContainer_Clear();
    }

    static cItemData* kind(int baseTypeIn, const std::string& nameIn) {
        cItemData* row = nullptr;
        DBItem::cr(row, "", baseTypeIn, nullptr, 0.5f, 10, nullptr, nameIn, std::nullopt, nullptr, nullptr, nullptr, 0,
                   false);
        row->mDoesStack = DBItem::calcDoesStackBasedOnItemBaseType(baseTypeIn);
        return row;
    }
    static cItemData* equipment(const std::string& nameIn, int slotIn, int subTypeIn = cItemData::SUBTYPE_NONE,
                                bool twoHandedIn = false) {
        cItemData* row = kind(cItemData::BASETYPE_EQUIPMENT, nameIn);
        row->mEquipmentSlot = slotIn;
        row->mSubType = subTypeIn;
        row->mWeapon_Is2H = twoHandedIn;
        return row;
    }
    cItem* give(cItemData* d, int64_t q = 1) { return hero.mInventory->addItem(d, q, true, false); }
    cPlayerData* data() { return hero.mPlayerData; }
    cItem* worn(int slotIn) { return data()->mEquipSlot[static_cast<size_t>(slotIn)].mItem; }
};

} // namespace itemsfixture
