#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "entities/cEntityData.h"

class cEntity;

// The engine layer's body table. A row's index is its creation order; map files name placed
// creatures by it. The game layer (DBEntityBH) builds the rows.
class DBEntity {
public:
    static constexpr int32_t BASETYPE_GROUNDBASED = 0;
    static constexpr int32_t BASETYPE_FLYING = 1;
    static constexpr int32_t BASETYPE_SWIMMING = 2;

    virtual ~DBEntity() = default;
    virtual void loadDatabase() {}
    virtual void applySkinColor_NPC(cEntity* /*entityIn*/, int /*skinColIndexIn*/) {}
    virtual void applySkinColor_Player(cEntity* /*entityIn*/) {}

    inline static std::vector<cEntityData*> mData;
    inline static int32_t mTotal = 0;
    inline static DBEntity* mInstance = nullptr;
    inline static std::vector<cEntityData*> mHuntingJournal_OrderedEntityData;
    inline static int32_t mHuntingJournal_OrderedEntityData_Total = 0;
    inline static int32_t mUniquePrefabData_DefaultSize = 10;

    // Each array is made only once.
    static void setArraySize(int sizeIn, int unqiuePrefabDataSizeIn);
    static cEntityData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)]; }
    // Null for an index outside the array's capacity and for empty slots.
    static cEntityData* getSafe(int indexIn);
    static cEntityData* getSafe_HuntingJournal(int indexIn);
    static void resetToEmpty_ForNewGame();

    // Creates one body at the next index and stores it in the caller's field. The statistics,
    // attacks, skins, drops and sounds of the full builder come with the combat and creature tables.
    static cEntityData* cr(cEntityData*& refIn, bool isBoss, std::string_view spriteNameIn, float speedMultIn,
                           int levelIn, int baseTypeIn, int aiTypeIn, std::string_view nameIn,
                           std::string_view prefabIn, std::string_view spineSkinName_Base,
                           bool includeInHuntingJournal);

    static void resetForTest();

private:
    inline static std::vector<std::unique_ptr<cEntityData>> mOwned;
};
