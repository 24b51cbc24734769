#pragma once
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/cSummonEntityDataCollection.h"

#include "entities/cEntityData.h"

class cAudioCollection_Entity;
class cSpineHelper_ManualSkin_Data;
class cSpineHelper_TrackAnimContainer;
class cEntity;
#include "core/cUniquePrefabData.h"

// The engine layer's body table. A row's index is its creation order; map files name placed
// creatures by it. The game layer (DBEntityBH) builds the rows and owns the skin-colour hooks.
namespace pf {
class Sprite;
}

class DBEntity {
public:
    static constexpr int32_t BASETYPE_GROUNDBASED = 0;
    static constexpr int32_t BASETYPE_FLYING = 1;
    static constexpr int32_t BASETYPE_SWIMMING = 2;
    // The row builder looks up at most this many sprite variations.
    static constexpr int SPRITESFORLOADING_MAX = 30;

    virtual ~DBEntity() = default;
    virtual void loadDatabase() {}
    virtual void applySkinColor_NPC(cEntity* /*entityIn*/, int /*skinColIndexIn*/) {}
    virtual void applySkinColor_Player(cEntity* /*entityIn*/) {}

    inline static std::vector<std::unique_ptr<cEntityData>> mData;
    // The capacity the game layer declares for the table; rows are appended up to it.
    inline static int32_t mArraySize = 0;
    inline static int32_t mTotal = 0;
    inline static DBEntity* mInstance = nullptr;
    // The menus' picture of a creature with no health left; none until the resource pack draws it.
    inline static pf::Sprite* mSprite_CreatureGUIOnly_Dead = nullptr;
    inline static std::vector<cEntityData*> mHuntingJournal_OrderedEntityData;
    inline static int32_t mHuntingJournal_OrderedEntityData_Total = 0;
    inline static std::vector<cUniquePrefabData*> mUniquePrefabData;
    inline static int32_t mUniquePrefabData_Total = 0;
    inline static int32_t mUniquePrefabData_DefaultSize = 10;
    inline static std::vector<cEntityData*> mEntityData_PlayerStartingDataArray;
    // The sounds of bodies made without their own; set by the game layer.
    inline static cAudioCollection_Entity* mDefaultAudioCollection = nullptr;

    // Each array is made only once.
    static void setArraySize(int sizeIn, int unqiuePrefabDataSizeIn);
    // An index the caller knows is valid (a row it registered); anything else is a programming error.
    static cEntityData* get(int indexIn) {
        assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
        return mData[static_cast<size_t>(indexIn)].get();
    }
    // Null for an index outside the registered rows.
    static cEntityData* getSafe(int indexIn);
    static cEntityData* getSafe_HuntingJournal(int indexIn);
    static void resetToEmpty_ForNewGame();

    // The live-entity pool of a template (by resource path, "" = none), made on first use with
    // arraySizeInIfNew slots. Two missing templates are the same template. Null once the pool array
    // (its capacity is fixed by setArraySize) is full.
    static cUniquePrefabData* uniquePrefab_ResolveFromPrefab(const std::string& prefabIn, int arraySizeInIfNew);

    // Creates one body at the next index and stores it in the caller's field; every argument lands in the row's
    // field of the same meaning. Without its own sounds the row takes the table's default; a name and a menu
    // sprite only when given; manual skin entries become the row's own manual skin. The player flag is not read.
    static cEntityData*
    cr(cEntityData*& refIn, bool isBoss, std::vector<cItemDrop> dropDataIn, std::string_view spriteNameIn,
       int shadowOffsetX, int shadowOffsetY, float speedMultIn, int levelIn, int baseTypeIn, int aiTypeIn,
       cItemData* projectileItemDataIn, float projectileChanceMultIn, float leapChanceMultIn_0ForNone, bool isPlayerIn,
       cAudioCollection_Entity* audioCollectionIn, std::shared_ptr<cAction> actionOnDeathIn, float jumpVelocityMultIn,
       std::string_view nameIn, float turretSpeedIn, std::string_view dialogueSpriteNameIn, float attackCooldownMult,
       const std::string& prefabIn, cUniquePrefabData* uniquePrefabDataIn, std::string_view spineSkinName_Base,
       cProjectileData_Container* combatDataIn, std::shared_ptr<cSpineHelper_TrackAnimContainer> spineAnim_OnInitIn,
       std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> manualSkinDataIn, cFactionData* factionIn,
       std::string_view entitySprite_GUIONLY, bool includeInHuntingJournal);

    // The ten summon pick lists, weakest kinds first: every capturable body that is not a boss goes into
    // list clamp(int(level / 150 x 10), 0, 9).
    inline static std::vector<cSummonEntityDataCollection> mSummonEntityDataCollection;
    static void summon_FillCollections();

    // Drops every row and pool record (tests rebuild the table between cases).
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cUniquePrefabData>> mOwnedPrefabData;
    inline static std::vector<pf::Sprite*> mSpritesForLoading;
};
