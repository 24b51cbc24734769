/*
 * Creates the faction rows in code and then sets how they regard each other. Relations come after
 * all rows exist, since they are set between row pointers, and the immortal faction is handled
 * last across the whole table.
 */
#include "content/DBFactionBH.h"

#include <array>

#include "core/cUtil.h"

DBFactionBH::DBFactionBH() {
    mInstance = this;
}

void DBFactionBH::resetAllForTest() {
    DBFaction::resetAllForTest();
    for (cFactionData** row : {&rPlayer, &rFriendlyCharacter, &rImmortalFaction, &rAnimalsPassive, &rAnimalsAggressive,
                               &rBeastMundane, &rBeastMagical, &rCreatureSameTeam})
        *row = nullptr;
}

void DBFactionBH::loadDatabase() {
    setArraySize(CAPACITY);
    cr(rPlayer, "Player", "");
    mFactionData_Player = rPlayer;
    cr(rFriendlyCharacter, "Friendly Characters", "");
    if (cr(rImmortalFaction, "Immortal", "")) rImmortalFaction->mIsImmortal = true;
    cr(rAnimalsPassive, "Animals", "");
    cr(rAnimalsAggressive, "Aggressive Animals", "");
    cr(rBeastMundane, "Beasts", "");
    cr(rBeastMagical, "Magical Beasts", "");
    cr(rCreatureSameTeam, "Friendly Creatures", "");

    // These arrays copy the pointers, so they must be built after the cr calls above. Every
    // pairing of the two lists is set to not friendly, 4 x 3 = 12 in total; the immortal faction
    // is in neither list.
    const std::array friendly{rPlayer, rFriendlyCharacter, rAnimalsPassive, rCreatureSameTeam};
    const std::array hostile{rAnimalsAggressive, rBeastMundane, rBeastMagical};
    for (cFactionData* f : friendly)
        for (cFactionData* h : hostile)
            if (f) f->setIsFriendly_AsDatabaseInit(false, h);
    // Last, so the immortal faction's own entry ends at 0.5 as well.
    if (rImmortalFaction)
        for (int i = 0; i < mTotal; ++i)
            rImmortalFaction->setIsFriendly_AsDatabaseInit(true, mData[static_cast<size_t>(i)].get());
    cUtil::log("Database Faction BH loaded! Total=" + std::to_string(mTotal));
}
