#pragma once

#include <string>

// LATER(entities): the rest of the skill row
// One row of the skill table. Actions and a player's skill array name a skill by its row id.
class cSkillData {
public:
    int mIndexInDatabase = -1;
    std::string mName;
};
