#pragma once

#include <vector>

class cItemData;
class cReward;
class cSkillData;

// What the recipe row lists share: a mastery reward written as its items (and, for some rows, an
// experience grant in front of them).
namespace reciperows {
struct Gift {
    cItemData* item;
    int quantity;
};

struct Mastery {
    // No skill: the reward is item grants alone.
    cSkillData* expSkill;
    float exp;
    std::vector<Gift> gifts;
    // The last gift rides on the one before it as its child action instead of standing alone.
    bool lastGiftIsChild = false;
};

// Built and kept by the table; one to three actions in the order listed.
cReward* buildReward(const Mastery& m);
} // namespace reciperows
