#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "entities/cSkillData.h"

// The skill table: one row per skill kind a player character trains. Rows are identified by their
// creation index, which saves use, so the game layer builds them in a fixed order. The game layer's
// subclass is the single instance and builds the rows in loadDatabase.
class DBSkill {
public:
    inline static DBSkill* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cSkillData>> mData;
    inline static int mTotal = 0;

    DBSkill() = default;
    virtual ~DBSkill();

    virtual void loadDatabase() {}

    static void setArraySize(int sizeIn);
    static cSkillData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    static cSkillData* getSafe(int indexIn);
    // A row at the next index, named from the same index of the language array.
    static cSkillData* cr(cSkillData*& refIn, std::span<const cLanguageContainer> languageArrayIn, int skillTypeIn,
                          float minigameValueIn);
    // getName of the row, or empty for an index without one.
    static std::string getNameSafe(int indexIn);
    static void resetAllForTest();
};
