#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/CircleCollider.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace pf;

namespace {

// The live window's worth of physics: 25 x 15 tile boxes (every fifth one a wall, the rest ground on a layer
// entities do not collide with), 60 object triggers and N walking entities whose velocity is set every step.
struct Scene {
    std::vector<Rigidbody*> walkers;
    std::vector<Vec2> dirs;

    explicit Scene(int entities) {
        App::initHeadlessForTest();
        Physics::reset();
        const int ground = 8, wall = 9, object = 10, entity = 11;
        Physics::setLayerCollision(entity, ground, false);
        Random rnd;
        rnd.seed(7);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 25; ++x) {
                Object* t = Object::create("tile");
                t->setPosition({float(x), float(y)});
                bool isWall = x == 0 || y == 0 || x == 24 || y == 14 || rnd.range(0, 5) == 0;
                t->setLayer(isWall ? wall : ground);
                t->addComponent<BoxCollider>(Vec2{1, 1});
            }
        for (int i = 0; i < 60; ++i) {
            Object* o = Object::create("object");
            o->setPosition({rnd.range(1.0f, 23.0f), rnd.range(1.0f, 13.0f)});
            o->setLayer(object);
            o->addComponent<BoxCollider>(Vec2{0.8f, 0.8f})->setIsTrigger(true);
        }
        for (int i = 0; i < entities; ++i) {
            Object* e = Object::create("entity");
            e->setPosition({rnd.range(1.5f, 22.5f), rnd.range(1.5f, 12.5f)});
            e->setLayer(entity);
            walkers.push_back(e->addComponent<Rigidbody>());
            e->addComponent<CircleCollider>(0.3f);
            dirs.push_back(Vec2{rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)}.normalized() * 1.25f);
        }
    }
    ~Scene() {
        App::shutdownForTest();
        Physics::reset();
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    int64_t n = 0;
    for (auto _ : state) {
        // Turn now and then, as wandering entities do.
        bool turn = (++n % 50) == 0;
        for (size_t i = 0; i < scene.walkers.size(); ++i) {
            if (turn) scene.dirs[i] = Vec2{-scene.dirs[i].y, scene.dirs[i].x};
            scene.walkers[i]->setVelocity(scene.dirs[i]);
        }
        Physics::step(0.02f);
        Physics::dispatchContacts();
    }
    state.counters["contacts"] = Physics::contactCount();
}
BENCHMARK(BM_PhysicsStep)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The per-step bookkeeping alone (every body and collider checked against its transform), nothing moving.
void BM_PhysicsSyncOnly(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    for (auto _ : state)
        Physics::syncTransforms();
}
BENCHMARK(BM_PhysicsSyncOnly)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
