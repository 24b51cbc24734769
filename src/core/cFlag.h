#pragma once

#include <string>

// A small tagged payload. As an orb payload mInt1 is the kind: 0 attribute (mInt2 index, mInt3 amount),
// 1 experience (mFloat1), 2 skill experience (mInt2 the skill's table index, mFloat1).
class cFlag {
public:
    int mInt1 = 0;
    int mInt2 = 0;
    int mInt3 = 0;
    std::string mString;
    float mFloat1 = 0;
    float mFloat2 = 0;

    static cFlag crOrb_Attribute(int attributeIndex, int amount) {
        cFlag f;
        f.mInt1 = 0;
        f.mInt2 = attributeIndex;
        f.mInt3 = amount;
        return f;
    }
    static cFlag crOrb_Experience(float amount) {
        cFlag f;
        f.mInt1 = 1;
        f.mFloat1 = amount;
        return f;
    }
    // The skill row is named by its index in the skill table.
    static cFlag crOrb_SkillExperience(int skillIndexInDatabase, float amount) {
        cFlag f;
        f.mInt1 = 2;
        f.mInt2 = skillIndexInDatabase;
        f.mFloat1 = amount;
        return f;
    }
};
