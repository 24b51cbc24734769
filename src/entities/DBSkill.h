#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "entities/cSkillData.h"

// The skill table: one row per skill kind a player character trains. Rows are identified by their creation index,
// which saves use, so the game layer builds them in a fixed order. The array is sized up front and may hold more
// entries than rows; an entry without a row answers none.
class DBSkill {
public:
    inline static DBSkill* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cSkillData>> mData;
    inline static int mTotal = 0;
    // Nothing sets or reads it in this game.
    inline static cSkillData* mDefaultCombatSkill = nullptr;

    DBSkill() = default;
    virtual ~DBSkill();

    virtual void loadDatabase() {}

    // Makes the entry array of that size unless one exists.
    static void setArraySize(int sizeIn);
    // The row at an index, unchecked (the index must name a row).
    static cSkillData* get(int indexIn);
    // The row, or none for an index outside the array or an entry without a row.
    static cSkillData* getSafe(int indexIn);
    // The first row whose name as the text table made it equals the text.
    static cSkillData* getFromName(const std::string& nameIn);
    // The row's quoted, coloured name, or "Null skill".
    static std::string getNameSafe(int indexIn);
    // A row at the next index, taking its text record from the same index of the given table.
    template <size_t N>
    static cSkillData* cr(cSkillData*& rowOut, std::array<cLanguageContainer, N>& languageIn, int skillTypeIn,
                          float minigameValueIn, const cColor& reticuleColorIn) {
        cLanguageContainer* text = mTotal < static_cast<int>(N) ? &languageIn[static_cast<size_t>(mTotal)] : nullptr;
        return rowOut = cr(text, skillTypeIn, minigameValueIn, reticuleColorIn);
    }
    static cSkillData* cr(cLanguageContainer* languageIn, int skillTypeIn, float minigameValueIn,
                          const cColor& reticuleColorIn);
    static void resetAllForTest();
};
