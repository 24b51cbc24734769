#pragma once

#include <cstdint>
#include "entities/DBCharacter.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

class cWaypointData;
class cPOIData;
class cFactionData;

// This game's character table. Its rows are made when the table is constructed, in the order of the fields below,
// which gives their ids (the save game lists characters by id); loadDatabase fills them.
class DBCharacterBH : public DBCharacter {
public:
    // Ashwick, ids 0-13.
    inline static cCharacterData* rAshwick_Jospeth = nullptr;
    inline static cCharacterData* rAshwick_MediumJohn = nullptr;
    inline static cCharacterData* rAshwick_Henroth = nullptr;
    inline static cCharacterData* rAshwick_AMourey = nullptr;
    inline static cCharacterData* rAshwick_Foddy = nullptr;
    inline static cCharacterData* rAshwick_WizardessJimeah = nullptr;
    inline static cCharacterData* rAshwick_Bluhndihr = nullptr;
    inline static cCharacterData* rAshwick_Ghenril = nullptr;
    inline static cCharacterData* rAshwick_Flein = nullptr;
    inline static cCharacterData* rAshwick_Tobbiun = nullptr;
    inline static cCharacterData* rAshwick_Blonir = nullptr;
    inline static cCharacterData* rAshwick_Charloenne = nullptr;
    inline static cCharacterData* rAshwick_Kathein = nullptr;
    inline static cCharacterData* rAshwick_Wolten = nullptr;
    // Thornbury's banker, in the counting house west of the town, id 14.
    inline static cCharacterData* rThornbury_Banker = nullptr;
    // LATER(content): the rows after Ashwick, and the camel mount's character row.
    inline static cCharacterData* rCamel = nullptr;
    // The second player's camel, while the first rides rCamel.
    inline static cCharacterData* rCamel2 = nullptr;

    DBCharacterBH();
    void loadDatabase() override;

    static cCharacterData* crC(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                               cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                               int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                               int scheduleStateIn, cFactionData* factionOverrideIn);
    static cCharacterData* crBanker(cCharacterData* refIn, int skinColorIndexIn, const std::string& nameIn,
                                    cEntityData* entityDataIn, int baseTypeIn, int mapIndex, int xIn, int yIn,
                                    int aiTypeOverrideIn, cPOIData* belongToRegion, bool death_CanBeRevived,
                                    int scheduleStateIn, cFactionData* factionOverrideIn);
    // A working week with one day off: work hours on the work route, home otherwise; on the day off the leisure
    // hours on the leisure route.
    void util_AutoSched(cCharacterData* curr, int dayOff, cWaypointData* waypointWork, int openTime, int closeTime,
                        cWaypointData* waypointLeisure, int startLeisuretime, int finishLeisuretime);
    // Every day: the window on the route towards its end, home otherwise.
    static void util_HandSched(cCharacterData* curr, cWaypointData* route, int startHour, int endHour);

    // Makes the rows at their ids, once per table (again after a test emptied the table). Tables that name a
    // character before this one loads call it first.
    static void createRows();

    // ---- Save block ----
    static constexpr int32_t SAVEBLOCK_VERSION = 3;
    // int32 3, int32 count, then per character: resolved AI type, spoken to once, entity state, schedule
    // state, relationship, schedule ignored, map position, bool card collection (LATER(minigames/cards): the
    // characters' decks are not saved yet, so it is written false).
    static void toSaveString(pf::BinaryWriter& writer);
    // Block versions 2 (no schedule-ignored flag) and 3; false on a read failure, a count beyond the table or
    // a card collection (none is written by this build).
    static bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);
};
