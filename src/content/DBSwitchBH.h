#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "story/DBSwitch.h"

class cAction;
class cFlag;
class cLock;
class cPOIData;

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's switch table, built in code.
class DBSwitchBH : public DBSwitch {
public:
    // Rows that other code names by number.
    static constexpr int32_t SWITCH_SHADOWOFRUDIRA_GATETOEXIT = 572;
    static constexpr int32_t SWITCH_RUDIRA_GATETOLORWYCK = 602;
    static constexpr int32_t SWITCH_RUDIRA_GATETOBOSSFIGHT = 603;
    static constexpr int32_t SWITCH_RUDIRA_GATETOLORWYCK_UPSTAIRS = 604;
    static constexpr int32_t SWITCH_SIREOFDEATH_GATETOEXIT = 624;
    static constexpr int32_t SWITCH_SIREOFDEATH_GATETOBOSSFIGHT = 625;
    static constexpr int32_t SWITCH_COMPANION = 648;
    static constexpr int32_t SWITCH_LORWYCK_NORTHGATE = 663;
    static constexpr int32_t SWITCH_BIGJOHN_DEFEATED = 665;
    static constexpr int32_t SWITCH_GRANDPAPPYJOHN_DEFEATED = 666;
    static constexpr int32_t SWITCH_SHADOWGUILD_TREASURY = 697;
    static constexpr int32_t SWITCH_SHADOWGUILD_BLOODSPAWN = 698;
    static constexpr int32_t SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS = 726;
    static constexpr int32_t SWITCH_ROGUE_COMPLETE = 727;

    DBSwitchBH();
    void loadDatabase() override;

    // ---- Row builders; the map and tile say where the object lies and are not kept ----
    // A lever, gate, pressure plate or story flag.
    cSwitchData* crS(int indexIn, int mapIndexIn, int tileX, int tileY, bool isPermanent, cLock* lockIn,
                     std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated);
    // Always permanent: an orb rewards once.
    cSwitchData* crOrb(int indexIn, int mapIndexIn, int tileX, int tileY, cPOIData* linkedPOIIn, const cFlag& flagIn,
                       cLock* lockIn, std::shared_ptr<cAction> onActivated, std::shared_ptr<cAction> onDeactivated);
    cSwitchData* crAbilityCoin(int amountToGive, int indexIn, int mapIndexIn, int tileX, int tileY,
                               cPOIData* linkedPOIIn, std::shared_ptr<cAction> onActivated,
                               std::shared_ptr<cAction> onDeactivated);
    // An event tile; the caller changes its flags on the returned row.
    cSwitchData* crEvent(int indexIn, int mapIndexIn, int tileX, int tileY, std::shared_ptr<cAction> onActivated,
                         cLock* lockIn);

    // ---- The coins and orbs of the places ----
    // One place's coins by amount (1, 2, 3 and 4 coins) and attribute orbs by amount (+1, +2, +5), laid onto rows
    // in this order from row PLACEROWS_FIRST up, skipping the rows named elsewhere, with two plain switches (the
    // place's lever and gate) after each place.
    struct PlaceRows {
        cPOIData** place;
        int coins[4];
        int orbs[3];
    };
    static constexpr int PLACEROWS_FIRST = 102;
    static constexpr int PLACEROWS_LAST = 570;
    static constexpr int PLACEROWS_GAP = 2;
    static const std::vector<PlaceRows>& placeRows();
    // What the place list puts on one row; none for a row it leaves a plain switch.
    struct PlannedRow {
        cPOIData** place = nullptr;
        int coins = 0;     // above 0: a coin row
        int orbAmount = 0; // above 0: an attribute orb row
    };
    static std::vector<PlannedRow> planPlaceRows();

    // ---- Save block ----
    // int32 count, then bool active per switch in table order.
    static void toSaveString(pf::BinaryWriter& writer);
    // Flags beyond the table are read and dropped; switches not in the file become inactive.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
