#pragma once

namespace pf {
class Sprite;
}

// One status row.
class cStatusData {
public:
    int mIndexInDatabase = -1;
    // Added to the entity's skeleton alpha while the status runs.
    float mEntityAlphaMod = 0.0f;
    // The icon the statistics panels show while the status runs.
    pf::Sprite* mGUISprite = nullptr;
    // A spell status grows with the caster's spell strength when this is set.
    bool mUseSpellMultFromBuild = false;
};
