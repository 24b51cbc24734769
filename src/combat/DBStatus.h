#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combat/cStatusData.h"

class cAction;
class cLanguageContainer;

// The status table. Rows are registered at the next index in creation order; a row's id is its index,
// which saves store. The game layer builds the rows; the engine layer owns the table and its pools.
class DBStatus {
public:
    static constexpr int TYPE_TICKBASEDACTION = 0;
    static constexpr int TYPE_BUFFBASED = 1;
    static constexpr uint8_t EMISSIONTYPE_LOOPEDNORMAL = 0;
    static constexpr uint8_t EMISSIONTYPE_PLAYEVERYTICK = 1;
    static constexpr uint8_t EMISSIONTYPE_EMITEVERYTICK_DEPENDINGONMISCVALUE = 2;

    inline static DBStatus* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cStatusData>> mData;
    inline static int mTotal = 0;
    inline static cStatusData* mStatusDataDefault_CreatureLeveledUp = nullptr;

    DBStatus() = default;
    virtual ~DBStatus();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // The table's capacity; a table that has one keeps it.
    static void setArraySize(int sizeIn);
    static int getArraySize() { return mCapacity; }
    // The row at an index, unchecked.
    static cStatusData* get(int indexIn);
    // The row at an index, or none for a negative or too large index.
    static cStatusData* getSafe(int indexIn);
    // A new row at id mTotal; none, with one log line, past the capacity. A named template also gives the
    // row its particle template (from prefabPathIn) and the status icon of the same name.
    static cStatusData* cr(cStatusData*& refIn, std::span<cLanguageContainer> languageArrayIn, int32_t baseTypeIn,
                           int32_t numberOfTicksIn, float tickDurationIn, std::shared_ptr<cAction> actionPerTickIn,
                           std::vector<cBuff> buffsIn, bool isBeneficialIn, const std::string& prefabPathIn,
                           const std::string& prefabNameAndSpriteNameIn, uint8_t emissionTypeIn, float entityAlphaMod,
                           float maxMiscValue, int32_t maxParticles, bool isPermanent, float strengthMult_Max);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();

private:
    inline static int mCapacity = 0;
};
