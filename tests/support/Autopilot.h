#pragma once

// A player that plays: the real game driven only through the keys and the mouse, the way a person at the keyboard
// does. Each frame, at the start of its input, the autopilot looks at what a player can see (the hero's and the
// others' places, the walls of the map, the open windows and their buttons, the dialogue box's answers, the quest
// log's stage) and presses what that player would press: walking keys along a path it finds on the map, the
// interact key by whom it has to speak to, clicks on the answer it wants, the mouse held on a creature that attacks,
// a health potion's hotbar key once a fight has taken half the health, the player menu and a right click on a weapon
// in the bag while the hands are bare, F5 where the road asks for a save. It never calls a rule, sets a stage or uses
// the console.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"

class cCharacterData;
class cEntity;
class cGUIButton;
class cItem;
class cWindow_Inventory;

namespace testsupport {

// One leg of a road as the autopilot plays it.
struct RoadStep {
    enum class Kind {
        // Walk to the tile (x, y) of the map.
        Walk,
        // Step up to the ladder, hatch or door at (x, y) and use it; done once the hero stands on toMap.
        Climb,
        // Open the chest at (x, y) and take all it holds; or use the locked gate or door there, done once `done`
        // holds (it stands open).
        Loot,
        // Find the character, step up to them and talk, answering with the first wanted answer shown; done once
        // `done` holds (a stage set) after a talk.
        Talk,
        // Walk to (x, y) and fight what comes there (a boss opens its talk on arrival); done once `done` holds.
        Beat,
        // Hunt round (x, y) until the hero reaches `level`.
        Level,
        // F5, done once the save is on the disk.
        Save,
    };
    Kind kind = Kind::Walk;
    // Said when the road stops here.
    std::string what;
    int map = 0;
    float x = 0, y = 0;
    // Climb: the map it comes out on.
    int toMap = -1;
    // The main quest's stage this step's leg ends in (-1 for none), for a failure's message.
    int stage = -1;
    // Level: the hero's level that ends the hunt.
    int level = 0;
    std::function<cCharacterData*()> who{};
    std::vector<std::string> answers{};
    std::function<bool()> done{};
};

// The road of the main quest's route from the leg that ends in fromStageIn on: each leg's steps as the autopilot
// plays them, its last step done once the quest log shows the leg's stage, and an F5 save after every leg.
std::vector<RoadStep> mainQuestRoad(int fromStageIn = 0);

// The new game's first step: the chest in the hero's cellar, looted whole.
RoadStep cellarChestStep();

class Autopilot {
public:
    explicit Autopilot(std::vector<RoadStep> roadIn) : mRoad(std::move(roadIn)) {}

    // The App's input feed: reads the game as it stands after the last frame and sets this frame's keys and mouse.
    void feed(int64_t frameIn);

    bool finished() const { return mAt >= mRoad.size(); }
    const std::vector<RoadStep>& road() const { return mRoad; }
    int deaths() const { return mDeaths; }
    size_t stepIndex() const { return mAt; }
    // The frame the step of that index was done in (-1 before).
    int64_t stepDoneAt(size_t indexIn) const;
    // Called once a step is done, with its index (a test keeps its checks and pictures here).
    std::function<void(size_t)> onStepDone{};
    // Where the road stands, for a failure's message: step, hero's map, place and level, main quest stage.
    std::string report() const;

    // The main quest's stage as the quest log shows it: -1 before it starts.
    static int mainQuestStage();
    static cEntity* hero();
    static int heroLevel();

private:
    // ---- Keys and mouse ----
    void hold(int keyIn) { mWantHeld[keyIn] = true; }
    void tap(int keyIn);
    // Button 0 is the left one, 1 the right.
    void clickAt(pf::Vec2 screenPixelsIn, int64_t frameIn, int buttonIn = 0);
    void click(const cGUIButton* bIn, int64_t frameIn);
    void applyKeys(int64_t frameIn);

    // ---- What the hero does ----
    bool windowsAndTalk(int64_t frameIn);
    bool fight(int64_t frameIn);
    void drinkWhenHurt(int64_t frameIn);
    bool wantsToEquip(int64_t frameIn);
    bool equipFromBag(cWindow_Inventory* bagIn, int64_t frameIn);
    bool walkTo(float xIn, float yIn, float closeEnoughIn, int64_t frameIn);
    void step(int64_t frameIn);
    void stepDone(int64_t frameIn);
    void backFromTheSpawn();
    bool planPath(float xIn, float yIn);
    void aimAt(pf::Vec2 worldIn);

    std::vector<RoadStep> mRoad;
    size_t mAt = 0;
    std::vector<int64_t> mDoneAt;

    // Keys wanted held this frame, and taps still down with the frame they are let go at.
    std::map<int, bool> mWantHeld;
    std::map<int, int64_t> mTapUntil;
    std::map<int, bool> mHeldNow;
    // A click under way: the mouse moved there, pressed next frame, let go the frame after.
    int mClickPhase = 0;
    int mClickButton = 0;
    pf::Vec2 mClickAt;
    bool mAttackHeld = false;
    pf::Vec2 mMouse{640, 360};

    // The path being walked: tile centres, the next one first from the back.
    std::vector<std::pair<int, int>> mPath;
    float mPathToX = -1, mPathToY = -1;
    int mPathMap = -1;
    int64_t mLastProgressAt = 0;
    float mProgressX = 0, mProgressY = 0;
    int mReplans = 0;

    // Step state.
    int64_t mStepStartedAt = -1;
    int64_t mPressedAt = -1;
    int64_t mLastDialogueInput = -1;
    int64_t mLastBoxClick = -1;
    int64_t mLastDrinkAt = -1000;
    // Wearing a weapon from the bag: when the menu was opened for it, since when the pointer rests on it, and one
    // that would not go on (left where it is).
    int64_t mEquipOpenedAt = -1;
    int64_t mEquipHoverSince = -1;
    const cItem* mEquipGivenUp = nullptr;
    int64_t mChestSince = -1;
    int mMapAtStepStart = -1;
    bool mInGame = false;
    // Down at the last frame, and how often the hero has fallen.
    bool mFallen = false;
    int mDeaths = 0;
    bool mTalked = false;
    bool mSawWriting = false;
};

} // namespace testsupport
