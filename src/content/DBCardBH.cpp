/*
 * Turns the family list into card rows with repeatable random stats, then gathers the rows that
 * are not shiny into groups by level tier. loadDatabase borrows the global generator under a fixed
 * seed and walks the list once. Each family goes through crCard, which makes three rows from one
 * set of draws, and each change of tier closes a group over the rows made since the last one. Ids,
 * stats and groups all follow list order, so an inserted family shifts those after it. Element
 * rows have to exist before the load, because their pointers are copied.
 */
#include "content/DBCardBH.h"

#include <algorithm>
#include <string>

#include "content/DBElementBH.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// A family's display name from its field: "de_Spider_Dark" reads "Spider Dark".
std::string nameFromField(std::string_view fieldNameIn) {
    // The prefix is cut only at the very start of the name; a name without it is kept whole.
    std::string name(fieldNameIn.substr(fieldNameIn.rfind("de_", 0) == 0 ? 3 : 0));
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

} // namespace

DBCardBH::DBCardBH() {
    mInstance = this;
}

void DBCardBH::loadDatabase() {
    setArraySize(CAPACITY);
    if (mTotal > 0) return;
    cElementData* const None = nullptr;
    cElementData* const Fire = DBElementBH::rFire;
    cElementData* const Ice = DBElementBH::rIce;
    cElementData* const Earth = DBElementBH::rEarth;
    cElementData* const Dark = DBElementBH::rDark;
    cElementData* const Light = DBElementBH::rLight;
    // The stats are the same at every start, and the load leaves every other random sequence where it was.
    pf::Random& generator = pf::Random::global();
    const pf::Random::State before = generator.state();
    generator.seed(GENERATOR_SEED);
    mCardInventory_GenericLevelGroups_NoShinies.assign(9, cCardInventory_GenericLevelGroup{});
    mGenericLevelGroupTierIndex = mGenericLevelGroupStartIndex = mGenericLevelGroupTotal = 0;

    // Matches the tier of the first family, so no empty group is closed before it. After that a
    // differing tier number closes the group before the new family's rows are made; the last tier
    // has no successor and needs the call after the list.
    int previousTier = 0;
#define LORWYCK_CARD_FAMILY_ROW(field, element, level, mult, tier)                                                     \
    if ((tier) != previousTier) {                                                                                      \
        cardGroup_CompileForThisLevelTier();                                                                           \
        previousTier = (tier);                                                                                         \
    }                                                                                                                  \
    crCard(field, #field, element, level, mult);
    LORWYCK_CARD_FAMILIES(LORWYCK_CARD_FAMILY_ROW)
#undef LORWYCK_CARD_FAMILY_ROW
    cardGroup_CompileForThisLevelTier();

    if (static_cast<int>(mCardInventory_GenericLevelGroups_NoShinies.size()) > mGenericLevelGroupTierIndex)
        pf::logError("ERROR! CRITICAL!! mCardInventory_GenericLevelGroups_NoShinies array size is too high!  ONly "
                     "neeed {}",
                     mGenericLevelGroupTierIndex);
    // No path between the seeding and this line may return early, or the rest of the game would go
    // on drawing from the fixed seed.
    generator.setState(before);
    pf::logInfo("Database card BH loaded! Total={}", mTotal);
}

void DBCardBH::crCard(Family& familyOut, std::string_view fieldNameIn, cElementData* elementIn, int baseLevelIn,
                      float levelMultOverrideIn) {
    pf::Random& generator = pf::Random::global();
    // Seven draws per family whatever the arguments, two of them unused: the table depends on the count.
    const float d1 = generator.range(0.75f, 1.0f);
    (void)generator.range(0.6f, 1.0f);
    const float d3 = generator.range(0.0f, 1.0f);
    const float d4 = generator.range(0.0f, 0.8f);
    const float d5 = generator.range(0.0f, 1.0f);
    const float d6 = generator.range(0.0f, 0.8f);
    (void)generator.range(0.6f, 1.0f);
    const float mult = levelMultOverrideIn > 0.0f ? levelMultOverrideIn : d1;
    // Points before rarity, cut to a whole number: level 91 with multiplier 1.0 gives 36.4, so 36
    // + 1 = 37. Level 98 with 1.2 gives 48, which the loop lowers to 40.
    const int32_t baseTotal = static_cast<int32_t>(mult * static_cast<float>(baseLevelIn) / 100.0f * 40.0f) + 1;

    int first = cCardData::CARDSTAT_LEFT, second = cCardData::CARDSTAT_MIDDLE, third = cCardData::CARDSTAT_RIGHT;
    if (d3 < 0.33f) {
        first = cCardData::CARDSTAT_LEFT;
        second = d5 < 0.5f ? cCardData::CARDSTAT_MIDDLE : cCardData::CARDSTAT_RIGHT;
    } else if (d3 <= 0.67f) {
        first = cCardData::CARDSTAT_MIDDLE;
        second = d5 < 0.5f ? cCardData::CARDSTAT_LEFT : cCardData::CARDSTAT_RIGHT;
    } else {
        first = cCardData::CARDSTAT_RIGHT;
        second = d5 < 0.5f ? cCardData::CARDSTAT_MIDDLE : cCardData::CARDSTAT_LEFT;
    }
    // Relies on the three positions being 0, 1 and 2, which add up to 3: first 0 and second 2
    // leave 1.
    third = 3 - first - second;

    const std::string name = nameFromField(fieldNameIn);
    for (int rarity = 0; rarity < 3; rarity++) {
        if (rarity < 2) mGenericLevelGroupTotal++;
        int32_t total = std::min(40, baseTotal);
        // The rarity bonus comes after the cap at 40. From level 60 up it is 2 for framed and 5
        // for shiny; at level 4 the factor is 0.44, which gives 1 and 2. It is never less than the
        // rarity number.
        if (rarity > 0)
            total += std::max(static_cast<int32_t>(static_cast<float>(rarity) * 2.5f *
                                                   std::min(1.0f, static_cast<float>(baseLevelIn + 40) / 100.0f)),
                              static_cast<int32_t>(rarity));
        std::array<int32_t, 3> stat{0, 0, 0};
        setStat(stat[static_cast<size_t>(first)], total, d4);
        setStat(stat[static_cast<size_t>(second)], total, d6);
        // Takes what the other two left. A total of 2 with a first weight of 0.79 spends 2, the
        // second still takes 1, and the remaining -1 becomes 0 here.
        stat[static_cast<size_t>(third)] = std::clamp(total, 0, MAX_STAT_VALUE);
        DBCard::cr(familyOut[static_cast<size_t>(rarity)], name, std::string(fieldNameIn), elementIn, baseLevelIn,
                   rarity, stat);
    }
}

void DBCardBH::setStat(int32_t& statInOut, int32_t& totalInOut, float weightIn) {
    statInOut = std::min(MAX_STAT_VALUE, static_cast<int32_t>(static_cast<float>(totalInOut) * weightIn) + 1);
    totalInOut -= statInOut;
}

void DBCardBH::cardGroup_CompileForThisLevelTier() {
    auto& groups = mCardInventory_GenericLevelGroups_NoShinies;
    if (mGenericLevelGroupTierIndex >= static_cast<int>(groups.size())) groups.resize(mGenericLevelGroupTierIndex + 1);
    auto& group = groups[static_cast<size_t>(mGenericLevelGroupTierIndex)].mContainer_Card;
    group.clear();
    const size_t room = static_cast<size_t>(mGenericLevelGroupTotal);
    int i = mGenericLevelGroupStartIndex;
    // Stops as soon as the group is full, so the last family's shiny row is not passed yet. Tier 0
    // has 15 families and 30 places: the walk ends at row 44, a shiny one, which the next tier's
    // walk skips.
    for (; i < mTotal && group.size() < room; i++) {
        cCardData* c = getSafe(i);
        if (c && c->mBaseRarity != cCardData::RARITY_SHINY) group.push_back(c);
    }
    mGenericLevelGroupStartIndex = i;
    mGenericLevelGroupTotal = 0;
    mGenericLevelGroupTierIndex++;
}

const DBCardBH::Family* DBCardBH::family(std::string_view fieldNameIn) {
    const Family* found = nullptr;
#define LORWYCK_CARD_FAMILY_FIND(field, element, level, mult, tier)                                                    \
    if (!found && fieldNameIn == #field) found = &field;
    LORWYCK_CARD_FAMILIES(LORWYCK_CARD_FAMILY_FIND)
#undef LORWYCK_CARD_FAMILY_FIND
    // Rows dropped by a reset leave the field pointing at nothing live.
    if (!found || !(*found)[0] || getSafe((*found)[0]->mIndexInDatabase) != (*found)[0]) return nullptr;
    return found;
}

// The base call drops the rows; the fields are then emptied so that none keeps a pointer to a
// dropped row.
void DBCardBH::resetAllForTest() {
    DBCard::resetAllForTest();
#define LORWYCK_CARD_FAMILY_CLEAR(field, element, level, mult, tier) field = Family{};
    LORWYCK_CARD_FAMILIES(LORWYCK_CARD_FAMILY_CLEAR)
#undef LORWYCK_CARD_FAMILY_CLEAR
}
