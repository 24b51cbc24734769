#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "combat/cFactionData.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "story/cDia.h"
#include "story/cInteractionManager.h"
#include "support/ResetAll.h"
#include "world/PresenterSetUp.h"

namespace {

// An entity that stands where it is put, without the entity's own per-frame work.
class Standing : public cEntity {
public:
    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}
};

class Talk : public cDia {};

// Two players side by side in a ring of twelve friendly townsfolk, each with a dialogue, so both finders hold
// every one of them as a candidate and a townsperson as their current one.
struct Crowd {
    cFactionData players, town;
    cEntityData playerBody, townBody;
    Talk talk;
    std::vector<std::unique_ptr<cEntityPlaceholder>> placeholders;
    std::vector<std::unique_ptr<cCharacterData>> characters;
    std::vector<cInteractionManager*> finders;
    std::vector<pf::Collider*> townsfolk;

    pf::Collider* body(const char* name, pf::Vec2 at, pf::BodyType type, cEntity*& out, bool isPlayer) {
        pf::Object* o = pf::Object::create(name);
        o->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
        o->addComponent<pf::Rigidbody>(type);
        auto* c = o->addComponent<pf::CircleCollider>(0.3f);
        if (isPlayer) cInteractionManager::addToPlayerTemplate(o);
        auto* e = o->addComponent<Standing>();
        e->mCollider = c;
        e->mIsActive = true;
        o->setPosition(at);
        out = e;
        return c;
    }

    void build() {
        testsupport::resetAll();
        startHeadlessPlatformForTest();
        cGameSettings::init();
        startLiveMapForTest();
        players.mIndexInDatabase = 0;
        town.mIndexInDatabase = 1;
        players.mRelationshipWithOtherFaction_Current = {1.0f, 0.6f};
        town.mRelationshipWithOtherFaction_Current = {0.6f, 1.0f};
        playerBody.mFaction = &players;
        townBody.mFaction = &town;
        for (int i = 0; i < 2; ++i) {
            cEntity* e = nullptr;
            body("hero", {20.0f + 0.2f * static_cast<float>(i), 20.0f}, pf::BodyType::Dynamic, e, true);
            e->setAsPlayer();
            e->mEntityData = &playerBody;
            cPlayer::staticContainer_CreateNewPlayer()->setCurrentlyControllingEntity(e, false);
            finders.push_back(e->mPlayerData->mInteractionManager);
        }
        for (int i = 0; i < 12; ++i) {
            placeholders.push_back(std::make_unique<cEntityPlaceholder>());
            characters.push_back(std::make_unique<cCharacterData>("Townsperson"));
            cCharacterData* c = characters.back().get();
            c->mType = 0;
            c->mDialogue = &talk;
            c->mFactionOverride = &town;
            placeholders.back()->mCharacterData = c;
            cEntity* e = nullptr;
            // A ring half a tile out: inside both players' one-tile triggers.
            const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
            townsfolk.push_back(body("townsperson", {20.1f + 0.5f * std::cos(a), 20.0f + 0.5f * std::sin(a)},
                                     pf::BodyType::Kinematic, e, false));
            e->mEntityData = &townBody;
            e->mLinkedPlaceholder = placeholders.back().get();
        }
        // Each finder meets every townsperson, as its trigger's contacts would report them.
        for (cInteractionManager* f : finders)
            for (pf::Collider* c : townsfolk)
                f->onTriggerEnter(c);
    }
    void tearDown() {
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
        testsupport::resetAll();
    }
};

// Both players' finders for one physics step, each with a townsperson as its current candidate: the step
// checks that candidate again and keeps its bubble over it.
void BM_InteractionFinder_StepTwoPlayersTwelveCandidates(benchmark::State& state) {
    Crowd crowd;
    crowd.build();
    if (!crowd.finders[0]->isActive() || !crowd.finders[1]->isActive()) state.SkipWithError("no candidate found");
    AllocCounter allocs;
    for (auto _ : state) {
        for (cInteractionManager* f : crowd.finders)
            f->updateManual();
        benchmark::ClobberMemory();
    }
    allocs.report(state);
    crowd.tearDown();
}
BENCHMARK(BM_InteractionFinder_StepTwoPlayersTwelveCandidates);

// One trigger contact reaching a finder: the townsperson is checked and becomes the current candidate.
void BM_InteractionFinder_OneContactEvent(benchmark::State& state) {
    Crowd crowd;
    crowd.build();
    cInteractionManager* f = crowd.finders[0];
    if (!f->isActive()) state.SkipWithError("a townsperson is no candidate");
    size_t next = 0;
    AllocCounter allocs;
    for (auto _ : state) {
        f->onTriggerEnter(crowd.townsfolk[next]);
        next = (next + 1) % crowd.townsfolk.size();
        benchmark::DoNotOptimize(f->mCurrentEntry.get());
    }
    allocs.report(state);
    crowd.tearDown();
}
BENCHMARK(BM_InteractionFinder_OneContactEvent);

} // namespace
