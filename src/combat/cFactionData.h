#pragma once

#include <string>
#include <vector>

// One faction row with its relationship to every faction slot of the table (by the other's id).
// At least 0.5 is friendly.
class cFactionData {
public:
    static constexpr float RELATIONSHIP_SELF = 1.0f;
    static constexpr float RELATIONSHIP_FRIENDLY = 0.5f;
    static constexpr float RELATIONSHIP_HOSTILE = 0.3f;

    int mIndexInDatabase = -1;
    std::string mName;
    std::string mDescription;
    // One entry per table slot, not per row in use.
    std::vector<float> mRelationshipWithOtherFaction_Current;
    std::vector<float> mRelationshipWithOtherFaction_NewGameDefault;
    bool mIsImmortal = false;

    // False without another faction, the immortal faction included.
    bool isFriendlyWith(const cFactionData* f) const {
        if (!f || f->mIndexInDatabase < 0 ||
            f->mIndexInDatabase >= static_cast<int>(mRelationshipWithOtherFaction_Current.size()))
            return false;
        return mRelationshipWithOtherFaction_Current[static_cast<size_t>(f->mIndexInDatabase)] >= RELATIONSHIP_FRIENDLY;
    }
    // Friendly (0.5) or hostile (0.3) both ways, now and for every new game.
    void setIsFriendly_AsDatabaseInit(bool isFriendly, cFactionData* other) {
        if (!other) return;
        const float v = isFriendly ? RELATIONSHIP_FRIENDLY : RELATIONSHIP_HOSTILE;
        setBoth(*this, other->mIndexInDatabase, v);
        setBoth(*other, mIndexInDatabase, v);
    }

private:
    static void setBoth(cFactionData& f, int otherId, float v) {
        if (otherId < 0 || otherId >= static_cast<int>(f.mRelationshipWithOtherFaction_Current.size())) return;
        f.mRelationshipWithOtherFaction_Current[static_cast<size_t>(otherId)] = v;
        f.mRelationshipWithOtherFaction_NewGameDefault[static_cast<size_t>(otherId)] = v;
    }
};
