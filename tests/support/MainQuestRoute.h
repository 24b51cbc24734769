#pragma once

// MainQuestRoute: the main quest's road as a player would write it down, leg by leg: for each stage, the steps
// that lead from where the last stage left the hero to what sets the next one (walk to a tile, talk and pick
// answers, loot a chest or a drop, beat a body, take a ladder, portal or travel master, buy at a shop), with the
// world positions the stand-in pack writes. The rows refer to content rows through their static fields, which
// the tables fill at start-up, so a step is read once the game runs:
//
//   for (const testsupport::RouteLeg& leg : testsupport::mainQuestRoute())
//       for (const testsupport::RouteStep& s : leg.steps)
//           if (s.kind == testsupport::RouteStepKind::Talk) talkTo(*s.character, s.answers);
//
// Positions are in tiles on the named map; a step's (x, y) is where the hero stands to do it (beside a chest,
// below a character, on a ladder), not the thing itself. The road carries no rule: it says where to go and what
// to do, and the game decides whether that works.

#include <span>
#include <string>
#include <vector>

class cCharacterData;
class cEntityData;
class cItemData;
class cPOIData;
class cShopData;

namespace testsupport {

enum class RouteStepKind {
    // Walk to (x, y) on the map: path-finding on the loaded map, fighting what stands in the way.
    Walk,
    // Stand at (x, y), talk to the character (the interact key) and pick the answers in order (text names of the
    // text table; an empty list takes the first answer of every question).
    Talk,
    // Open the chest at (x, y), or pick up what a body dropped there, until the item is held.
    Fetch,
    // Beat the body that stands at (x, y) (a boss: its talk opens on arrival, the fight starts when it ends).
    Beat,
    // Use the ladder, portal or travel master at (x, y); the hero arrives on toMap at (toX, toY).
    Travel,
    // Buy count of the item at the shop of the character standing at (x, y).
    Buy,
    // Level up (fight what the map at (x, y) holds) until the hero reaches the leg's level.
    Level,
    // Stand at (x, y) beside a locked gate or door and use it (the interact key) with the key the hero holds; done
    // once the gate's switch is on (openSwitch) or the door's lock is open (openLock).
    Open,
};

enum class RouteTravelBy { None, Ladder, Portal, TravelMaster, Walk };

// What moves the quest on at the end of a leg.
enum class RouteSetBy {
    // A node action of the named character's script, run when the talk ends.
    ScriptLine,
    // A named story event of a script, run as its node plays.
    StoryEvent,
    // Receiving the item (its receive action).
    ItemReceived,
    // A body's death (its death action's story event).
    BossDeath,
};

struct RouteStep {
    RouteStepKind kind = RouteStepKind::Walk;
    int map = 0;
    float x = 0, y = 0;
    // Talk, Buy, Travel (a travel master): who.
    cCharacterData** character = nullptr;
    // Talk: the answers to pick, by text name.
    std::vector<std::string> answers{};
    // Fetch, Buy: the item and how many.
    cItemData** item = nullptr;
    int count = 1;
    // Beat: the body.
    cEntityData** body = nullptr;
    // Buy: the shop.
    cShopData** shop = nullptr;
    // Travel: how and where the hero arrives; travelPlace is the travel master's destination place.
    RouteTravelBy by = RouteTravelBy::None;
    int toMap = 0;
    float toX = 0, toY = 0;
    cPOIData** travelPlace = nullptr;
    // Open: the gate's switch row, or the door's lock row (-1 for none).
    int openSwitch = -1, openLock = -1;
    // For a failure message: what this step is, in a few words ("the ice key from the guardian's chest").
    std::string what{};
};

// One leg: from the stage before to `stage` (stage -1 is the new game, the quest not yet started; leg 0 starts it).
struct RouteLeg {
    int stage = 0;
    RouteSetBy setBy = RouteSetBy::ScriptLine;
    // The event name for a StoryEvent, the character's name for a ScriptLine, the item or body otherwise.
    std::string setByName{};
    // The map the hero stands on when the stage is set (a screenshot probe's map).
    int mapWhenSet = 0;
    // The hero's level the leg's fights ask for (0 when the leg has none).
    int levelWanted = 0;
    std::vector<RouteStep> steps{};
};

// The road from a new game (the cellar of the hero's home) to stage 10, one leg a stage, in order: legs for stages
// 0 to 10 (stage 1 .. 10 in turn).
std::span<const RouteLeg> mainQuestRoute();

// The leg that ends in the stage, or null.
const RouteLeg* mainQuestRouteLeg(int stageIn);

} // namespace testsupport
