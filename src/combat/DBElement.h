#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "combat/cElementData.h"

class cLanguageContainer;

// The element table, loaded in stage 0 before every other table, so later tables may point at its
// rows. A row's id is its creation order; every element-indexed array and save record uses it.
class DBElement {
public:
    inline static DBElement* mInstance = nullptr;
    // As many slots as setArraySize gave; rows fill them from 0.
    inline static std::vector<std::unique_ptr<cElementData>> mData;
    inline static int mTotal = 0;

    DBElement() = default;
    virtual ~DBElement();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Makes the slots once; a second call keeps the first slots and their rows.
    static void setArraySize(int sizeIn);
    // The row at the next id, named from languageArrayIn at that id, with as many attribute
    // multipliers as given (the rest 0). Past the capacity nothing is made (none, one log line).
    static cElementData* cr(cElementData*& refIn, std::span<cLanguageContainer> languageArrayIn,
                            std::optional<cColor> glowColorIn, std::span<const float> attributeMultsIn);
    // The row at a valid id.
    static cElementData* get(int indexIn);
    // The row, or none out of range or in an empty slot.
    static cElementData* getSafe(int indexIn);
    // Drops every row and slot (a new run of the loading stages, tests).
    static void resetAllForTest();
};
