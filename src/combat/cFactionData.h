#pragma once

#include <vector>

// One faction row: its relationship with every other faction (by faction number) in the current game.
class cFactionData {
public:
    int mIndexInDatabase = -1;
    std::vector<float> mRelationshipWithOtherFaction_Current;
    // What a new game starts from.
    std::vector<float> mRelationshipWithOtherFaction_Default;
    bool mIsImmortal = false;

    // True when the other faction exists and the relationship with it is at least 0.5.
    bool isFriendlyWith(const cFactionData* otherIn) const {
        if (!otherIn || otherIn->mIndexInDatabase < 0 ||
            otherIn->mIndexInDatabase >= static_cast<int>(mRelationshipWithOtherFaction_Current.size()))
            return false;
        return mRelationshipWithOtherFaction_Current[otherIn->mIndexInDatabase] >= 0.5f;
    }
};
