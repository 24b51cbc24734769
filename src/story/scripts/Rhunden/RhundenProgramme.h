#pragma once

#include "story/cDia.h"

class cSkillData;

// The reward programme of Cadty and Quiss: one entry, told by each in his own lines ("<prefix>.<case>.<n>"), on the
// skill he tests.
namespace rhunden {
// Cadty and Quiss each reward a level above 29 in their skill.
constexpr int PROGRAMME_LEVEL = 30;
// The talking player's level in the skill reaches the programme's; false without a talking player.
bool programme_SkillCheck(const cSkillData* skillIn);
void programme_Entry(cDia& d, const char* prefixIn, const cSkillData* skillIn, bool passedIn);
} // namespace rhunden
