#pragma once

#include <utility>

class cMapFileWriter;

namespace respack {

// Ashwick at its place row: the dirt square with a patch of wooden floor at every resident's home, the market by
// the south road (the feast maker's counter, the cook's fire, the alchemist's bench and the weaver's loom), the
// smithy in the north-east with the armourer's station and the jeweller's table, the banker's strongboxes, the
// welcome sign at the north gate, and the road south from the town to where the sewer's ladder comes up, lit by
// torches where it leaves the square.
void standInMap0_Ashwick(cMapFileWriter& m);
// The stations the crafting runs stand north of: the cook's fire, the alchemist's bench and the smith's anvil.
constexpr float ASHWICK_CAMPFIRE_X = 379.5f, ASHWICK_CAMPFIRE_Y = 628.5f;
constexpr float ASHWICK_ALCHEMY_X = 370.5f, ASHWICK_ALCHEMY_Y = 621.5f;
constexpr float ASHWICK_ANVIL_X = 398.5f, ASHWICK_ANVIL_Y = 589.5f;
// The welcome sign east of the pass road where it enters the square (literature row 0).
constexpr float ASHWICK_SIGN_X = 391.5f, ASHWICK_SIGN_Y = 582.0f;
// The banker's strongboxes in a row north of him (treasure rows 6, 9 and 12); the iron one in the middle.
constexpr float ASHWICK_STRONGBOX_X = 376.5f, ASHWICK_STRONGBOX_Y = 586.5f;
// The south gate street: the road out of the square between two rows of torches, barrels by its west side.
constexpr float ASHWICK_STREET_X = 369.5f, ASHWICK_STREET_Y = 643.5f;
constexpr float ASHWICK_STREET_BARREL_X = 363.5f, ASHWICK_STREET_BARREL_Y = 639.5f;

// Where a new game comes up out of the sewer on the world map: the ladder's own tile in the cellar of map 1.
constexpr int ASHWICK_SEWER_ARRIVAL_X = 366, ASHWICK_SEWER_ARRIVAL_Y = 697;
// The south road: three tiles wide, from the sewer's arrival north-north-east into the market at this column.
constexpr int ASHWICK_SOUTH_ROAD_END_X = 371;

// The tile the market runs start from: ten steps north of the feast maker and a step and a half west, the lane
// down to her clear of every station.
constexpr float ASHWICK_MARKET_APPROACH_X = 373.5f, ASHWICK_MARKET_APPROACH_Y = 620.5f;

// The cells the residents' working and leisure routes end at, all inside the town, clear of the stations and of
// the lanes the market is reached by.
struct AshwickCell {
    int x, y;
};
constexpr AshwickCell ASHWICK_WORK_JOSPETH{372, 600}, ASHWICK_LEISURE_JOSPETH{386, 611};
constexpr AshwickCell ASHWICK_WORK_FODDY{378, 626}, ASHWICK_LEISURE_FODDY{380, 613};
constexpr AshwickCell ASHWICK_WORK_HENROTH{396, 592}, ASHWICK_LEISURE_HENROTH{386, 616};
constexpr AshwickCell ASHWICK_WORK_AMOUREY{393, 598}, ASHWICK_LEISURE_AMOUREY{384, 609};
constexpr AshwickCell ASHWICK_WORK_JIMEAH{381, 623}, ASHWICK_LEISURE_JIMEAH{388, 622};
constexpr AshwickCell ASHWICK_WORK_FLEIN{386, 607}, ASHWICK_WORK_CHARLOENNE{393, 612}, ASHWICK_WORK_KATHEIN{388, 632};

// The opening's walk to the village elder: Flein from his home north to the row below the elder and along it to
// his west side; the players from beside Flein, one column east, along the row below to stand under the elder,
// where the route's end has him speak.
constexpr AshwickCell ASHWICK_INTRO_FLEIN_TURN{379, 608}, ASHWICK_INTRO_FLEIN_END{387, 608};
constexpr AshwickCell ASHWICK_INTRO_PLAYER_START{380, 616}, ASHWICK_INTRO_PLAYER_TURN{380, 609},
    ASHWICK_INTRO_PLAYER_END{389, 609};

// The tavern's sewer door beside Medium John, on the sewer key's lock, and the John brothers' house in the
// town's north-east corner, its door on the house key's lock.
constexpr float ASHWICK_SEWER_DOOR_X = 402.5f, ASHWICK_SEWER_DOOR_Y = 609.5f;
constexpr int ASHWICK_SEWER_DOOR_LOCK = 1;
// Behind the sewer door, in the south wall of a small walled store room, the chest with Foddy's hidden
// ingredients (treasure row 3).
constexpr int ASHWICK_SEWER_STORE_X0 = 401, ASHWICK_SEWER_STORE_Y0 = 605, ASHWICK_SEWER_STORE_X1 = 405,
              ASHWICK_SEWER_STORE_Y1 = 609;
constexpr float ASHWICK_SEWER_CHEST_X = 403.5f, ASHWICK_SEWER_CHEST_Y = 606.5f;
constexpr int ASHWICK_SEWER_CHEST_TREASURE = 3;
constexpr int ASHWICK_JOHNS_HOUSE_X0 = 400, ASHWICK_JOHNS_HOUSE_Y0 = 584, ASHWICK_JOHNS_HOUSE_X1 = 406,
              ASHWICK_JOHNS_HOUSE_Y1 = 589;
constexpr float ASHWICK_JOHNS_DOOR_X = 403.5f, ASHWICK_JOHNS_DOOR_Y = 589.5f;
constexpr int ASHWICK_JOHNS_DOOR_LOCK = 9;

} // namespace respack
