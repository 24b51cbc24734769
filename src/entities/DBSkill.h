#pragma once

#include <string>

class cSkillData;

// LATER(content): skill rows
// The skill table: one row per skill kind a player character trains. Rows are identified by their creation index, which
// saves use, so the game layer builds them in a fixed order. The game layer's subclass is the single instance and
// builds the rows in loadDatabase; the rows themselves arrive with the skill rules.
class DBSkill {
public:
    inline static DBSkill* mInstance = nullptr;
    inline static int mTotal = 0;

    DBSkill() = default;
    virtual ~DBSkill();

    virtual void loadDatabase() {}

    // LATER(entities): the skill rows; until they exist no index names a skill and the answer is empty.
    static std::string getNameSafe(int indexIn);
    // LATER(entities): the skill rows; until they exist no index names a skill.
    static cSkillData* getSafe(int indexIn);
};
