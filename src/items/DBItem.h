#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cSpriteBank.h"
#include "items/cItemData.h"

class cInventory;
class cSpineHelper_ManualSkin;

// The item table. The engine layer creates no rows: the game layer's subclass builds them in code.
// Rows are registered at the next index in creation order; a row's id is its index, which saves
// store, so rows may be appended but never reordered or removed.
class DBItem {
public:
    inline static DBItem* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cItemData>> mData;
    inline static int mTotal = 0;
    // Rows the table was sized for; getSafe answers none at and beyond mTotal.
    inline static int mCapacity = 0;
    inline static cItemData* mCurrencyItemData = nullptr;
    inline static cItemData* mDefaultItemDragonWing = nullptr;
    inline static cItemData* mDefaultItemCrystalBean = nullptr;
    inline static cItemData* mDefaultCombatProjectile = nullptr;
    // The item shown by map-object shots that name none.
    inline static cItemData* mDefaultCombatProjectile_MapObject = nullptr;
    inline static cAudioCollection_Item* mDefaultAudioCollection = nullptr;
    // While set, rows made without their own sounds take it instead of the default.
    inline static cAudioCollection_Item* mCurrentAudioCollection = nullptr;
    // The skin that shows each equipment slot empty, or none.
    inline static std::vector<cSpineHelper_ManualSkin*> mSpineManualSkin_EmptyEquip;
    // Copied into each row as it is made; the builder clears it around rows the journal leaves out.
    inline static bool mIncludeInItemCollectingJournal = true;
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Food;
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Food_Extra;
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Potions;
    // The item-collecting journal's rows in creation order.
    inline static std::vector<cItemData*> mItemArray_ItemCollecting_Journal;
    inline static int mItemArray_ItemCollecting_Journal_TotalCount = 0;
    inline static int mSoulBound_ArrayForPlayers_TotalCount = 0;
    // Soul-bound kinds in registration order; each one's place indexes the players' progress records.
    inline static std::vector<cItemData*> mSoulBound_ArrayForPlayers;

    // One icon per row id, when the game provides them.
    cSpriteBank mSpriteBank;
    bool mUseSpriteBank = true;

    DBItem() = default;
    virtual ~DBItem();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Starts on workers what the load reads (the icons' atlas), so the load only builds;
    // loadDatabase_IsReady says when it would wait for none of it.
    virtual void loadDatabase_Ahead() {}
    virtual bool loadDatabase_IsReady() const { return true; }

    // Sizes the table once; a second call does nothing.
    static void setArraySize(int sizeIn);
    // An empty row record made before the load (index 0), owned here until cr registers it; other tables
    // may hold it meanwhile, and it keeps its address when it is filled.
    static cItemData* makeInAdvance();
    // Registers a row at the next id and stores it in refIn: the record refIn holds when it was made in
    // advance, else a new one.
    static cItemData* cr(cItemData*& refIn, const std::string& spriteNameIn, int baseTypeIn,
                         std::shared_ptr<cAction> onUseAction, float cooldownIn, int priceIn,
                         cAudioCollection_Item* audioCollectionIn, const std::string& itemNameIn,
                         std::optional<cColor> itemGlow, cElementData* elementIn, cEquipSet* equipSetIn,
                         std::shared_ptr<cAction> actionOnReceiveIn, int unusedIn, bool is2HIn);
    // The row at an id; the caller passes a valid id.
    static cItemData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an id, or none for a negative id or one no row has.
    static cItemData* getSafe(int indexIn);
    // The earliest row whose name matches regardless of case, or none.
    static cItemData* getFromName(const std::string& nameIn);
    // getName of the row, or "NULL ITEM".
    static std::string getNameSafe(int indexIn);
    // Starting at a random place of the list, the first of ten entries in turn that the inventory
    // holds; none when ten entries in a row are not held.
    static cItemData* getRandomItem_CheckInv_Max10Attempts(cInventory* inv, const std::vector<cItemData*>* a);
    // Restores every row's per-game values for a new game.
    static void resetToEmpty_ForNewGame();
    static bool calcDoesStackBasedOnItemBaseType(int baseTypeIn);
    // Drops every registered row and every list (a new run of the loading stages, tests). Records made in
    // advance and not yet registered stay, so a field holding one never dangles.
    static void resetAllForTest();
    // Drops the records made in advance as well; their holders must forget them.
    static void resetMadeInAdvanceForTest();

private:
    // Made in advance, not yet registered; a registered one leaves an empty entry, so the array never moves.
    inline static std::vector<std::unique_ptr<cItemData>> mMadeInAdvance;
    // Where the next lookup starts: rows register in nearly the order they were made.
    inline static size_t mMadeInAdvanceCursor = 0;
    static std::unique_ptr<cItemData> adoptMadeInAdvance(cItemData* refIn);
};
