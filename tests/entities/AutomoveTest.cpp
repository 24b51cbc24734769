// Automatic movement: what a step returns (false: drop me), which action runs on arriving or timing out, and how a
// walk-to treats a target it has passed.
#include "EntityFixture.h"

#include "core/cGameTimer.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Submerge.h"
#include "input/cInputManager.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "rules/cActionManager.h"

namespace {

// Records the game-layer actions that reached the dispatcher.
class RecordingActionManager : public cActionManager {
public:
    std::vector<int> mSeen;
    // Registering itself as mInstance makes the dispatcher call this object, so building the
    // fixture is enough to start recording.
    RecordingActionManager() { mInstance = this; }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        // Indices are kept in order of arrival, so comparing the whole vector also catches an
        // action that runs twice.
        mSeen.push_back(a->mActionIndex);
        return true;
    }
};

constexpr int ON_COMPLETE = 90001;
constexpr int ON_TIMEOUT = 90002;

// The tests look at nothing but the index; the other arguments are neutral fillers.
cAction::Ptr act(int index) {
    return std::make_shared<cAction>(index, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}

class AutomoveTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // These settings are static. The tile halves and timer factors are put back in TearDown,
        // since a changed factor would alter the timing of later tests.
        cGameSettings::ORMET_TILEWHALF = cGameSettings::ORMET_TILEHHALF = 1.0f;
        // A walk-to counts as arrived within this distance, which is why a target 0.05 away
        // finishes at once further down.
        cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK = 0.1f;
        cGameTimer::mTimerMult_Generic = cGameTimer::mTimerMult_Player = 1.0f;
        e = spawnFor(placeholder(DBEntityBH::de_Dog_1, 10.5f, 10.5f));
    }
    void TearDown() override {
        cGameTimer::mTimerMult_Generic = cGameTimer::mTimerMult_Player = 1.0f;
        cGameSettings::ORMET_TILEWHALF = cGameSettings::ORMET_TILEHHALF = 0.0f;
        EntityTest::TearDown();
    }
    cEntityExtension_Automove* start(int type, pf::Vec2 target, float time, cAction::Ptr complete, bool evenOnTimeOut,
                                     cAction::Ptr timeOut) {
        // The returned pointer is good for as long as the entity keeps the extension. A finishing
        // step may drop it, so tests don't touch it after that.
        cEntityExtension_Automove* a = e->automove_Get();
        a->set(e, type, target, 1.0f, time, std::move(complete), evenOnTimeOut, std::move(timeOut));
        return a;
    }
    RecordingActionManager rec;
    cEntity* e = nullptr;
};

// The result does not say whether the target was reached. Arriving without an action returns
// false, while a run action or a plain walk-to time-out returns true, and the entity keeps its
// movement or whatever the action set up.
TEST_F(AutomoveTest, TheStepResultAndTheActionFollowTheWayTheMovementEnded) {
    const float dt = 0.02f;
    const pf::Vec2 here = e->getPosition();
    const pf::Vec2 far = here + pf::Vec2{5, 0};
    struct Case {
        const char* name;
        int type;
        pf::Vec2 target;
        float time;
        bool complete, evenOnTimeOut, timeOut;
        bool wantResult;
        std::vector<int> wantActions;
    };
    // A time of dt / 2 is 0.01 s, less than the single 0.02 s step, so those cases run out in
    // their first update. With evenOnTimeOut the completion action wins over the time-out action;
    // a leap completes even without that flag.
    const Case cases[] = {
        {"arrives, no action: drop it", cEntityExtension_Automove::TYPE_WALKTO, here, 1, false, true, false, false, {}},
        {"arrives with an action",
         cEntityExtension_Automove::TYPE_WALKTO,
         here,
         1,
         true,
         true,
         false,
         true,
         {ON_COMPLETE}},
        {"times out, completion runs even so",
         cEntityExtension_Automove::TYPE_WALKTO,
         far,
         dt / 2,
         true,
         true,
         true,
         true,
         {ON_COMPLETE}},
        {"times out, the time-out action",
         cEntityExtension_Automove::TYPE_WALKTO,
         far,
         dt / 2,
         true,
         false,
         true,
         true,
         {ON_TIMEOUT}},
        {"times out with nothing: idle",
         cEntityExtension_Automove::TYPE_WALKTO,
         far,
         dt / 2,
         false,
         true,
         false,
         true,
         {}},
        {"still walking", cEntityExtension_Automove::TYPE_WALKTO, far, 1, true, true, true, true, {}},
        {"a leap always completes",
         cEntityExtension_Automove::TYPE_LEAP,
         {1, 0},
         dt / 2,
         true,
         false,
         true,
         true,
         {ON_COMPLETE}},
        {"a fly-away completes too",
         cEntityExtension_Automove::TYPE_BIRD_FLY_AWAY,
         {0, 1},
         dt / 2,
         false,
         false,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        // Recorded actions, the extension and the position are reset per case, because the case
        // before may have moved the entity or left its movement in place.
        rec.mSeen.clear();
        e->automove_Delete();
        e->setOrmetPosition(here);
        cEntityExtension_Automove* a = start(c.type, c.target, c.time, c.complete ? act(ON_COMPLETE) : nullptr,
                                             c.evenOnTimeOut, c.timeOut ? act(ON_TIMEOUT) : nullptr);
        EXPECT_EQ(a->movement_Update(e, dt), c.wantResult) << c.name;
        EXPECT_EQ(rec.mSeen, c.wantActions) << c.name;
    }
}

TEST_F(AutomoveTest, ArrivingFinishesBeforeAnyVelocityAndWithTheWorldFrozenNoTimePasses) {
    cEntityExtension_Automove* a =
        start(cEntityExtension_Automove::TYPE_WALKTO, e->getPosition() + pf::Vec2{0.05f, 0}, 1, nullptr, true, nullptr);
    // The target is 0.05 away, inside the 0.1 arrival distance. The check runs before velocity is
    // set, so the entity gets no push on its last step.
    EXPECT_FALSE(a->movement_Update(e, 0.02f));
    EXPECT_EQ(e->getRigidbodyVelocity().x, 0.0f);
    EXPECT_EQ(e->mExtension_Automove, nullptr) << "finishing dropped it";
    a = start(cEntityExtension_Automove::TYPE_WALKTO, e->getPosition() + pf::Vec2{5, 0}, 1, nullptr, true, nullptr);
    // Time is scaled by this factor: 0.02 * 0 = 0, so mTimeLeft stays at 1 and the movement goes
    // on waiting.
    cGameTimer::mTimerMult_Generic = 0;
    EXPECT_TRUE(a->movement_Update(e, 0.02f));
    EXPECT_FLOAT_EQ(a->mTimeLeft, 1.0f);
    // A walk-to target is not normalised; a leap's direction is.
    cGameTimer::mTimerMult_Generic = 1;
    a = start(cEntityExtension_Automove::TYPE_LEAP, {3, 4}, 1, nullptr, true, nullptr);
    // {3, 4} has length 5, so its x becomes 3 / 5 = 0.6. Normalising a walk-to target in the same
    // way would send the entity to a different place.
    EXPECT_FLOAT_EQ(a->mTargetPositionOrDirection.x, 0.6f);
    a = start(cEntityExtension_Automove::TYPE_WALKTO, {3, 4}, 1, nullptr, true, nullptr);
    EXPECT_FLOAT_EQ(a->mTargetPositionOrDirection.x, 3.0f);
}

// Passed the target's x in a step: the x motion stops; more than a tile past, the entity is put back on it.
TEST_F(AutomoveTest, AWalkToThatOvershootsStopsThatAxisAndComesBackFromFarPast) {
    const pf::Vec2 start0 = e->getPosition();
    // One value on each side of the one-tile limit. At 0.5 the entity stays at start0.x + 2.5; at
    // 1.5 it is put back from start0.x + 3.5 to the target at start0.x + 2.
    for (float past : {0.5f, 1.5f}) {
        e->automove_Delete();
        e->setOrmetPosition(start0);
        const pf::Vec2 target = start0 + pf::Vec2{2, -3};
        cEntityExtension_Automove* a = start(cEntityExtension_Automove::TYPE_WALKTO, target, 5, nullptr, true, nullptr);
        // The physics carried it past the target's x since the last step.
        e->setOrmetPosition(start0 + pf::Vec2{2 + past, -1});
        // The entity is past the target in x but still 2 away in y, so the movement isn't over.
        // The two axes are judged apart: x stops while y keeps its downward velocity.
        ASSERT_TRUE(a->movement_Update(e, 0.02f));
        EXPECT_EQ(e->getRigidbodyVelocity().x, 0.0f) << past;
        EXPECT_LT(e->getRigidbodyVelocity().y, 0.0f) << past;
        const float x = e->object() ? e->object()->position().x : e->getPosition().x;
        if (past > 1) {
            EXPECT_FLOAT_EQ(x, target.x);
        } else {
            EXPECT_FLOAT_EQ(x, start0.x + 2 + past);
        }
    }
}

} // namespace

namespace {

// Wading: sinking takes 0.2 s and rising 0.1 s at factor 1, a fully submerged entity sits 0.24 of a tile lower and
// moves slower, and sinking past 0.3 cancels a sprint. While wet the skeleton is drawn only inside the water mask
// hung from the submerge anchor; once fully out the mask is off and the skeleton drawn whole.
TEST_F(AutomoveTest, WadingSinksAndRaisesTheSkeletonBehindTheWaterMask) {
    // The mask is spawned by the first wet request, so its prefab path has to be set before that.
    cSpawnManager::mPrefab_SubmergeMask =
        std::string(cSpawnManager::RESOURCEPATH_MAPMISC) + cEntityTemplates::TEMPLATE_SUBMERGEMASK;
    pf::Object* spine = e->spineObject();
    ASSERT_NE(spine, nullptr);
    auto* skeleton = spine->getComponent<pf::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_FALSE(skeleton->slotRenderers().empty());
    ASSERT_NE(e->mTransform_SubMergeMaskLocation, nullptr) << "the entity template has the submerge anchor";
    // Height and speed are taken while dry, as the baseline for both the sunken and the risen
    // state.
    const float dryY = spine->localPosition().y;
    const float drySpeed = e->getMovementSpeed_NonPlayer(1);
    // Looks the mask up anew at each call, so the same lambda serves before, during and after the
    // wading. The check above that the list isn't empty makes front() valid.
    auto maskedBy = [&]() { return skeleton->slotRenderers().front()->mask(); };
    EXPECT_EQ(maskedBy(), nullptr);
    e->submerge_Request(true, false, false);
    // Fetched after the request, which creates the extension's mask.
    pf::Object* mask = e->mExtension_Submerge->mMaskObject;
    ASSERT_NE(mask, nullptr) << "the first wet tile spawns the mask";
    EXPECT_EQ(mask->parent(), e->mTransform_SubMergeMaskLocation);
    EXPECT_TRUE(mask->activeSelf());
    ASSERT_NE(maskedBy(), nullptr);
    EXPECT_EQ(maskedBy(), mask->getComponent<pf::SpriteMask>());
    // The frame's step: the submersion moves, and the masking mode follows only when the rise is over.
    auto run = [&](float seconds) {
        // The small slack stops float error in t from adding a step: 0.1 s should be ten steps of
        // 0.01, though ten additions may land just under 0.1.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            e->mExtension_Submerge->update(0.01f);
            e->submerge_SyncSpinePosition(!e->mExtension_Submerge->mIsActive);
        }
    };
    run(0.1f);
    // Half of the 0.2 s sinking time gives 0.5, which is already above the 0.3 limit for
    // sprinting.
    EXPECT_NEAR(e->mExtension_Submerge->getCurrentValue(), 0.5f, 0.02f);
    EXPECT_TRUE(e->submerge_IsSubmerged_EnoughToCancelSprint());
    run(0.1f);
    EXPECT_FLOAT_EQ(e->mExtension_Submerge->getCurrentValue(), 1.0f);
    EXPECT_NEAR(spine->localPosition().y, dryY - 0.24f, 1e-5f);
    EXPECT_LT(e->getMovementSpeed_NonPlayer(1), drySpeed);
    // The sunken feet are below the mask's lower edge, the head inside it.
    const pf::Rectf r = mask->getComponent<pf::SpriteMask>()->worldRect();
    // The mask hangs from the anchor and not from the spine, so its lower edge stays level with
    // the anchor while the skeleton slides down behind it.
    EXPECT_NEAR(r.y, e->mTransform_SubMergeMaskLocation->position().y, 1e-4f);
    e->submerge_Request(false, false, false);
    run(0.05f);
    // Rising is twice as fast: 0.05 s of 0.1 s brings the value from 1 to 0.5.
    EXPECT_NEAR(e->mExtension_Submerge->getCurrentValue(), 0.5f, 0.02f);
    // The mask has to stay until the rise is over; dropping it at the request would show the
    // sunken part of the body for the rest of the way up.
    EXPECT_NE(maskedBy(), nullptr) << "still wet while rising";
    run(0.05f);
    EXPECT_FALSE(e->mExtension_Submerge->mIsActive);
    EXPECT_NEAR(spine->localPosition().y, dryY, 1e-5f);
    EXPECT_FLOAT_EQ(e->getMovementSpeed_NonPlayer(1), drySpeed);
    EXPECT_EQ(maskedBy(), nullptr);
    // The mask is switched off rather than destroyed, so the next wading can use the same object
    // again.
    EXPECT_FALSE(mask->activeSelf());
    // Wet again: the same mask comes back on.
    e->submerge_Request(true, true, false);
    EXPECT_EQ(e->mExtension_Submerge->mMaskObject, mask);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(maskedBy(), mask->getComponent<pf::SpriteMask>());
    // The path is static, so it is emptied for the tests that follow.
    cSpawnManager::mPrefab_SubmergeMask.clear();
}

} // namespace

namespace {

// A runner wading deep stops sprinting and cannot start again until the water lets go of it.
TEST_F(AutomoveTest, WadingDeepCancelsASprint) {
    // Sprinting depends on this static rule; it is switched on here and off again at the end.
    cGameSettings::RULE_ENTITY_CANSPRINT = true;
    // This has to come before the spawn, which takes cPlayer::mMainPlayer.
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    hero->mMapPosition->set(12.5f, 10.5f, 0);
    hero->initFromNewData(nullptr, true, false);
    ASSERT_NE(hero->mTransform_SubMergeMaskLocation, nullptr) << "the player template has the submerge anchor";
    cPlayerData* pd = hero->mPlayerData;
    // Full points, so that a lack of them can't be the reason for a refused sprint.
    pd->mStatSP = pd->mStatTSP = 100;
    // The seat is steering throughout, which leaves the water as the one thing that changes
    // between the rounds.
    cPlayer::mMainPlayer->mInputManager_Mem->mMovementVector = {1, 0};
    struct Case {
        bool wet;
        bool sprinting;
    };
    // The rounds share one hero. The wet round begins with the sprint from the first still active,
    // so it shows both that the sprint is cancelled and that a new request is refused; the last
    // round shows that sprinting works again.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
        // With the second argument true the depth changes at once, so no submersion updates are
        // needed before the sprint is checked.
        hero->submerge_Request(c.wet, true, false);
        pd->sprintRequest();
        pd->sprint_Update();
        EXPECT_EQ(pd->mSprint_Active, c.sprinting) << (c.wet ? "wading" : "dry");
    }
    // The seat is reached through a static pointer, so its input is cleared before the test ends.
    cPlayer::mMainPlayer->mInputManager_Mem->mMovementVector = {};
    cGameSettings::RULE_ENTITY_CANSPRINT = false;
}

} // namespace
