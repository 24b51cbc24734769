/*
 * Keeps one Box2D world in step with the scene's colliders and rigidbodies, reports their contacts
 * and answers ray and overlap queries. step() copies transforms in, runs Box2D and copies the
 * results back; meanwhile the listener only updates sRecords, which holds one entry per pair of
 * colliders. dispatchContacts() later turns those entries into enter, stay and exit events and
 * calls the components. Lengths are multiplied by S on the way into Box2D and divided by it on the
 * way out. sStepping, sDispatching and sSyncing guard against re-entry from callbacks.
 */
#include "platform/Physics.h"

#include "platform/App.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace pf {

namespace {
constexpr float S = Physics::BOX2D_METRES_PER_UNIT;
constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
// Longer rays lose Box2D's float precision for nothing: no map is this big.
constexpr float MAX_RAY_UNITS = 100000.0f;
const std::string EMPTY_NAME;

bool layerInRange(int layer, const char* what) {
    if (layer >= 0 && layer < Physics::LAYER_COUNT) return true;
    logWarning(fmt::format("Physics::{}: layer {} is outside 0..31", what, layer));
    return false;
}

bool passes(const Collider* c, const b2Fixture* f, uint32_t mask, bool includeTriggers) {
    // A fixture without a collider is never reported, and the mask is tested against the
    // collider's current layer rather than the fixture's filter.
    if (!c || (Physics::layerBit(c->layer()) & mask) == 0) return false;
    return includeTriggers || !f->IsSensor();
}

// Breaks ties by creation order, so query results do not depend on the order in which Box2D
// happens to visit fixtures.
bool earlier(const Collider* a, const Collider* b) {
    return a->creationSerial() < b->creationSerial();
}
} // namespace

// Box2D's listener and filter. Records only: game code never runs inside Box2D's callbacks.
class PhysicsListener : public b2ContactListener, public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider* a = Physics::colliderOf(fa);
        const Collider* b = Physics::colliderOf(fb);
        if (!a || !b) return false;
        // Both sides must accept the other: if a's mask includes b's category but b's mask lacks
        // a's, the pair passes through without a contact.
        return (a->categoryBits() & b->maskBits()) != 0 && (b->categoryBits() & a->maskBits()) != 0;
    }
    void BeginContact(b2Contact* contact) override {
        Collider* a = Physics::colliderOf(contact->GetFixtureA());
        Collider* b = Physics::colliderOf(contact->GetFixtureB());
        // One sensor is enough to make the pair a trigger. The kind is stored with the record, so
        // the later stay and exit match the enter.
        if (a && b) Physics::onBegin(a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor());
    }
    void EndContact(b2Contact* contact) override {
        Collider* a = Physics::colliderOf(contact->GetFixtureA());
        Collider* b = Physics::colliderOf(contact->GetFixtureB());
        if (a && b) Physics::onEnd(a, b);
    }
};

namespace {
// Box2D keeps only a pointer to its listener and filter, so this object must outlive every world
// it is given to.
PhysicsListener gListener;
// Touching pairs held at once; a frame may queue up to two events (enter and exit) for each.
constexpr size_t CONTACT_RESERVE = 256;
} // namespace

// ---------------------------------------------------------------- world and hooks

b2World* Physics::world() {
    if (!sWorld) {
        // Guarded apart from the world, so a world rebuilt by reset() can keep the layer names and
        // matrix already set. Initially every layer collides with every other.
        if (!sMatrixInit) {
            sMatrix.fill(ALL_LAYERS);
            sNames.fill({});
            sNames[0] = "Default";
            sMatrixInit = true;
        }
        sWorld = new b2World(b2Vec2(0, 0));
        // Sleeping bodies skip contact updates, so a trigger placed on a resting entity would never see it.
        sWorld->SetAllowSleeping(false);
        sWorld->SetContactListener(&gListener);
        sWorld->SetContactFilter(&gListener);
        // Room for a crowd's contacts, so a frame that meets more of them than any before need not allocate.
        sRecords.reserve(CONTACT_RESERVE);
        sEvents.reserve(2 * CONTACT_RESERVE);
    }
    return sWorld;
}

void Physics::installHooks() {
    App::setPhysicsStepHook([](float dt) { Physics::step(dt); });
    App::setContactDispatchHook([] { Physics::dispatchContacts(); });
}

void Physics::init() {
    world();
    installHooks();
}

// Rebuilds the world under living components. The lists are copied first because the originals are
// cleared, and every component lets go of its Box2D pointers before the delete, which frees all
// bodies and fixtures. Rigidbodies rejoin before colliders, since a fixture needs a body to sit
// on. Without keepLayerSetup, init() also restores the default names and matrix.
void Physics::reset(bool keepLayerSetup) {
    // Whatever is still alive forgets the old world, then rejoins the new one.
    std::vector<Collider*> cols = sColliders;
    std::vector<Rigidbody*> rbs = sRigidbodies;
    for (Collider* c : cols)
        c->forgetWorld();
    for (Rigidbody* rb : rbs)
        rb->forgetWorld();
    sColliders.clear();
    sRigidbodies.clear();
    sRecords.clear();
    sEvents.clear();
    delete sWorld;
    sWorld = nullptr;
    if (!keepLayerSetup) sMatrixInit = false;
    init();
    for (Rigidbody* rb : rbs)
        if (rb->isActiveAndEnabled()) rb->ensureInWorld();
    for (Collider* c : cols)
        if (c->isActiveAndEnabled()) c->addToWorld();
}

void Physics::registerCollider(Collider* c) {
    // The first body of a run (or of a test) hangs physics on the frame loop.
    if (sColliders.empty() && sRigidbodies.empty()) installHooks();
    // Registering twice leaves a single entry, so the per-step loops handle each collider once.
    if (std::find(sColliders.begin(), sColliders.end(), c) == sColliders.end()) sColliders.push_back(c);
}

void Physics::unregisterCollider(Collider* c) {
    auto it = std::find(sColliders.begin(), sColliders.end(), c);
    if (it != sColliders.end()) sColliders.erase(it);
}

void Physics::registerRigidbody(Rigidbody* rb) {
    if (sColliders.empty() && sRigidbodies.empty()) installHooks();
    if (std::find(sRigidbodies.begin(), sRigidbodies.end(), rb) == sRigidbodies.end()) sRigidbodies.push_back(rb);
}

void Physics::unregisterRigidbody(Rigidbody* rb) {
    auto it = std::find(sRigidbodies.begin(), sRigidbodies.end(), rb);
    if (it != sRigidbodies.end()) sRigidbodies.erase(it);
}

Collider* Physics::colliderOf(const b2Fixture* f) {
    // The collider's address is kept in the fixture's user data as an integer; a fixture whose
    // user data is zero yields null, which callers check. The cast is needed because GetUserData()
    // is not a const method.
    return f ? reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

int Physics::bodyCount() {
    return sWorld ? sWorld->GetBodyCount() : 0;
}

int Physics::contactCount() {
    int n = 0;
    // A parted pair stays in sRecords until the next dispatch, so the list's size alone would
    // count too many.
    for (const Record& r : sRecords)
        n += r.touching ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------- step

void Physics::syncTransforms() {
    // A contact callback that syncs again (from an exit delivered here) waits for the outer pass.
    if (!sWorld || sSyncing) return;
    sSyncing = true;
    // Destroyed objects leave before the step, so nobody meets them in it; their exits go out now.
    sRemoveScratch.clear();
    for (Collider* c : sColliders)
        if (c->isDestroyed() || !c->object() || c->object()->isDestroyed()) sRemoveScratch.push_back(c);
    // Gathered beforehand, so sColliders is not being walked while colliders leave and exit
    // callbacks run.
    for (Collider* c : sRemoveScratch)
        c->removeFromWorld();
    sRemoveScratch.clear();
    for (size_t i = 0; i < sRigidbodies.size(); ++i) {
        Rigidbody* rb = sRigidbodies[i];
        if (rb->inWorld() && (rb->isDestroyed() || !rb->object() || rb->object()->isDestroyed())) rb->leaveWorld();
    }
    // Bodies take their transforms before the colliders are compared with them. A collider whose
    // syncToBody() returns true is collected and added again after the loop, for the same reason
    // as above: the list must not be walked while it may change.
    for (Rigidbody* rb : sRigidbodies)
        if (rb->inWorld()) rb->syncFromTransform();
    for (Collider* c : sColliders)
        if (c->syncToBody()) sRemoveScratch.push_back(c);
    // Colliders moved under another parent may belong to another body now.
    for (Collider* c : sRemoveScratch)
        c->addToWorld();
    sRemoveScratch.clear();
    sSyncing = false;
}

void Physics::step(float dt) {
    // Box2D locks its world during a step, and a step from a contact callback would change the
    // records and bodies that the dispatch is still working with.
    if (sStepping || sDispatching || sSyncing) {
        logError("Physics::step called from inside a step or a contact callback; ignored");
        return;
    }
    if (!sWorld || dt <= 0) return;
    // Done before sStepping is set, because this call may create and remove bodies and deliver
    // exits, none of which is possible inside Box2D's own step.
    syncTransforms();
    sStepping = true;
    // The last two arguments are the velocity and position iterations of Box2D's solver: more of
    // them give stiffer contacts at a higher cost.
    sWorld->Step(dt, 8, 3);
    sStepping = false;
    for (Rigidbody* rb : sRigidbodies)
        if (rb->inWorld()) rb->syncToTransform();
}

// ---------------------------------------------------------------- contacts

int Physics::findRecord(const Collider* a, const Collider* b) {
    for (size_t i = 0; i < sRecords.size(); ++i) {
        const Record& r = sRecords[i];
        // The pair is unordered: a contact reported as (b, a) finds the record stored as (a, b),
        // so two colliders never get two records.
        if ((r.a == a && r.b == b) || (r.a == b && r.b == a)) return int(i);
    }
    return -1;
}

void Physics::onBegin(Collider* a, Collider* b, bool trigger) {
    int i = findRecord(a, b);
    if (i >= 0) {
        // A pair that parted and met again before the dispatch keeps its entered flag. If its
        // enter was already delivered, the next event is a stay, with no exit and enter in
        // between.
        sRecords[i].touching = true;
        return;
    }
    sRecords.push_back({a, b, trigger, true, false});
}

void Physics::onEnd(Collider* a, Collider* b) {
    int i = findRecord(a, b);
    // Only marked here. The record must survive until dispatchContacts(), which needs it to send
    // the exit.
    if (i >= 0) sRecords[i].touching = false;
}

// Removes every record that involves c and appends the exits still owed to the caller's list. A
// pair whose enter was never delivered gets no exit either. The survivors move forward in place
// and keep their order.
void Physics::takeContacts(Collider* c, std::vector<Event>& exits) {
    size_t keep = 0;
    for (size_t i = 0; i < sRecords.size(); ++i) {
        Record& r = sRecords[i];
        if (r.a == c || r.b == c) {
            if (r.entered)
                exits.push_back(
                    {r.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, r.a, r.b, 0, 0, false});
            continue;
        }
        sRecords[keep++] = r;
    }
    sRecords.resize(keep);
}

void Physics::deliverAll(const std::vector<Event>& events) {
    for (const Event& e : events)
        deliver(e);
}

// Turns each record into events by two flags. Touching gives a stay if the enter was delivered
// before, otherwise an enter; parted gives an exit, or both enter and exit if no enter went out
// yet. All events are queued before any callback runs, because callbacks may change sRecords.
// Touching records are kept, the others dropped.
void Physics::dispatchContacts() {
    if (sDispatching || sStepping) return;
    sEvents.clear();
    size_t keep = 0;
    for (size_t i = 0; i < sRecords.size(); ++i) {
        Record& r = sRecords[i];
        ContactKind enter = r.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
        ContactKind stay = r.trigger ? ContactKind::TriggerStay : ContactKind::CollisionStay;
        ContactKind exit = r.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
        // The generations identify each collider's present stay in the world. If a callback takes
        // one out and puts it back, the numbers differ and its queued events are skipped.
        uint32_t ga = r.a->worldGeneration(), gb = r.b->worldGeneration();
        if (r.touching) {
            // The entered flag is not set here but in deliver(), just before the callbacks, so an
            // enter that gets skipped is not taken as delivered.
            sEvents.push_back({r.entered ? stay : enter, r.a, r.b, ga, gb, true});
            sRecords[keep++] = r;
        } else if (r.entered) {
            // The record is dropped now, so takeContacts() can no longer produce this exit. It is
            // therefore queued without the live check and goes out even if an earlier callback
            // removes one of the colliders.
            sEvents.push_back({exit, r.a, r.b, ga, gb, false});
        } else {
            // Touched and parted within one step: a fast hit still counts.
            sEvents.push_back({enter, r.a, r.b, ga, gb, true});
            sEvents.push_back({exit, r.a, r.b, ga, gb, true});
        }
    }
    sRecords.resize(keep);
    sDispatching = true;
    // Callbacks may switch colliders off (their exits go out at once) or destroy objects (skipped from then on);
    // sEvents itself is only touched here.
    for (size_t i = 0; i < sEvents.size(); ++i)
        deliver(sEvents[i]);
    sDispatching = false;
    sEvents.clear();
}

void Physics::deliver(const Event& e) {
    auto live = [&] {
        return !e.checkLive || (e.a->inWorld() && e.b->inWorld() && e.a->worldGeneration() == e.genA &&
                                e.b->worldGeneration() == e.genB);
    };
    if (!live()) return;
    if (e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::CollisionEnter) {
        // Marked before the callbacks, so a collider switched off inside them exits this contact properly.
        int i = findRecord(e.a, e.b);
        // A touch that already ended has no record left, so the search may fail.
        if (i >= 0) sRecords[i].entered = true;
    }
    deliverTo(e.a, e.b, e.kind);
    // Asked again because the first side's callbacks may have removed either collider or put it
    // back under a new generation.
    if (!live()) return;
    deliverTo(e.b, e.a, e.kind);
}

// To every enabled component of the collider's object, and of its rigidbody's object when that is another one.
void Physics::deliverTo(Collider* self, Collider* other, ContactKind kind) {
    Object* targets[2] = {self->object(), nullptr};
    // The second target is filled only when the rigidbody sits on another object; otherwise each
    // component would be called twice for one event.
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->object() != targets[0]) targets[1] = rb->object();
    for (Object* o : targets) {
        if (!o || o->isDestroyed()) continue;
        // By index: a callback may add components to the object.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            // Checked per component at its turn, so one that an earlier callback has just disabled
            // is not called.
            if (!c->isActiveAndEnabled()) continue;
            switch (kind) {
            case ContactKind::TriggerEnter:
                c->onTriggerEnter(other);
                break;
            case ContactKind::TriggerStay:
                c->onTriggerStay(other);
                break;
            case ContactKind::TriggerExit:
                c->onTriggerExit(other);
                break;
            case ContactKind::CollisionEnter:
                c->onCollisionEnter(other);
                break;
            case ContactKind::CollisionStay:
                c->onCollisionStay(other);
                break;
            case ContactKind::CollisionExit:
                c->onCollisionExit(other);
                break;
            }
            // The object's remaining components hear nothing more once a callback has destroyed
            // it, but the other target still gets the event.
            if (o->isDestroyed()) break;
        }
    }
}

// ---------------------------------------------------------------- layers

void Physics::filterFor(int layer, uint32_t& category, uint32_t& mask) {
    if (!sMatrixInit) world();
    category = layerBit(layer);
    // The mask keeps the index inside the 32 rows for any layer number: 33 reads row 1.
    mask = sMatrix[unsigned(layer) & 31u];
}

void Physics::refilterAll() {
    for (Collider* c : sColliders)
        c->refilter();
}

void Physics::setLayerCollision(int a, int b, bool collide) {
    // Checked before the shifts below, since shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined.
    if (!layerInRange(a, "setLayerCollision") || !layerInRange(b, "setLayerCollision")) return;
    world();
    if (collide) {
        // Both rows are written to keep the matrix symmetric, as the filter asks both sides. For
        // layers 3 and 5, row 3 gains bit 5 (value 32) and row 5 gains bit 3 (value 8).
        sMatrix[a] |= 1u << b;
        sMatrix[b] |= 1u << a;
    } else {
        sMatrix[a] &= ~(1u << b);
        sMatrix[b] &= ~(1u << a);
    }
    // Colliders already registered take up the new masks now instead of keeping those they were
    // given earlier.
    refilterAll();
}

bool Physics::getLayerCollision(int a, int b) {
    if (!layerInRange(a, "getLayerCollision") || !layerInRange(b, "getLayerCollision")) return false;
    world();
    // One row is enough because setLayerCollision() writes both.
    return (sMatrix[a] >> b) & 1u;
}

uint32_t Physics::layerCollisionMask(int layer) {
    if (!layerInRange(layer, "layerCollisionMask")) return 0;
    world();
    return sMatrix[layer];
}

void Physics::setLayerName(int layer, std::string name) {
    if (!layerInRange(layer, "setLayerName")) return;
    world();
    sNames[layer] = std::move(name);
}

const std::string& Physics::layerName(int layer) {
    // Unlike the other layer calls this one does not log. The shared constant gives the returned
    // reference something lasting to point at.
    if (layer < 0 || layer >= LAYER_COUNT) return EMPTY_NAME;
    world();
    return sNames[layer];
}

int Physics::layerFromName(std::string_view name) {
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    // When two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    world();
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (sNames[i] == name) return i;
    return -1;
}

// ---------------------------------------------------------------- queries

bool Physics::isTouchingLayers(const Collider* collider, uint32_t mask) {
    if (!collider || !collider->fixture()) return false;
    const b2Fixture* f = collider->fixture();
    // The contact list belongs to the body, which may carry several fixtures, so contacts of its
    // other fixtures are skipped below. Box2D also lists pairs whose bounding boxes merely
    // overlap, hence the IsTouching() test.
    for (const b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
        const b2Contact* k = ce->contact;
        if (!k->IsTouching()) continue;
        const b2Fixture* other = nullptr;
        if (k->GetFixtureA() == f)
            other = k->GetFixtureB();
        else if (k->GetFixtureB() == f)
            other = k->GetFixtureA();
        else
            continue;
        const Collider* oc = colliderOf(other);
        if (oc && (layerBit(oc->layer()) & mask) != 0) return true;
    }
    return false;
}

bool Physics::isTouching(const Collider* a, const Collider* b) {
    if (!a || !b || !a->fixture() || !b->fixture()) return false;
    const b2Fixture* fa = a->fixture();
    const b2Fixture* fb = b->fixture();
    // Walking a's body is enough, since Box2D links a contact into the lists of both bodies.
    // Either fixture may be A or B.
    for (const b2ContactEdge* ce = fa->GetBody()->GetContactList(); ce; ce = ce->next) {
        const b2Contact* k = ce->contact;
        if (k->IsTouching() &&
            ((k->GetFixtureA() == fa && k->GetFixtureB() == fb) || (k->GetFixtureA() == fb && k->GetFixtureB() == fa)))
            return true;
    }
    return false;
}

namespace {

// Collects every hit when given a list, otherwise keeps the nearest. The value returned to Box2D
// steers the cast: -1 ignores the fixture, 1 goes on at full length, and a fraction shortens the
// ray to that point.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(uint32_t mask, bool triggers, float length, std::vector<RaycastHit>* all)
        : mMask(mask), mTriggers(triggers), mLength(length), mAll(all) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = Physics::colliderOf(f);
        if (!passes(c, f, mMask, mTriggers)) return -1;
        // The point goes back to world units, while the normal has no length unit. The distance
        // comes from the fraction: 0.25 of a 10 unit ray is 2.5.
        RaycastHit h{c, {point.x / S, point.y / S}, {normal.x, normal.y}, fraction * mLength, fraction};
        if (mAll) {
            mAll->push_back(h);
            return 1;
        }
        // Box2D does not report fixtures in order of distance, so each hit is compared with the
        // best so far, and equal fractions go to the older collider.
        if (!found || fraction < best.fraction || (fraction == best.fraction && earlier(c, best.collider))) best = h;
        found = true;
        return fraction;
    }

    bool found = false;
    RaycastHit best;

private:
    uint32_t mMask;
    bool mTriggers;
    float mLength;
    std::vector<RaycastHit>* mAll;
};

// Normalizes the direction and gives the end points in Box2D's scale, or returns false when there
// is no ray to cast. distance is an in-out parameter: it may be shortened to MAX_RAY_UNITS, and
// callers must use the new value to turn fractions into distances.
bool rayEnds(Vec2 origin, Vec2 direction, float& distance, b2Vec2& p1, b2Vec2& p2) {
    Vec2 d = direction.normalized();
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (d.sqrLength() == 0 || !(distance > 0)) return false;
    if (!std::isfinite(distance) || distance > MAX_RAY_UNITS) distance = MAX_RAY_UNITS;
    p1 = b2Vec2(origin.x * S, origin.y * S);
    Vec2 end = origin + d * distance;
    p2 = b2Vec2(end.x * S, end.y * S);
    // A very short ray far from the origin can round to two equal points, and Box2D asserts on a
    // ray without length.
    return (p2 - p1).LengthSquared() > 0;
}

// Shapes of the overlap queries, tested exactly after the broad phase.
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(uint32_t mask, bool triggers, std::vector<Collider*>* all)
        : mMask(mask), mTriggers(triggers), mAll(all) {}

    const b2Shape* shape = nullptr; // null: a point query
    b2Transform xf;
    b2Vec2 point;

    bool ReportFixture(b2Fixture* f) override {
        Collider* c = Physics::colliderOf(f);
        if (!passes(c, f, mMask, mTriggers)) return true;
        bool hit =
            shape ? b2TestOverlap(shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()) : f->TestPoint(point);
        if (!hit) return true;
        if (mAll)
            mAll->push_back(c);
        else if (!first || earlier(c, first))
            first = c;
        // Keeps the query going even when only one collider is wanted, as an older one may still
        // come.
        return true;
    }

    Collider* first = nullptr;

private:
    uint32_t mMask;
    bool mTriggers;
    std::vector<Collider*>* mAll;
};

void sortByCreation(std::vector<Collider*>& v) {
    std::sort(v.begin(), v.end(), earlier);
}

} // namespace

bool Physics::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, RaycastHit& hit,
                      bool includeTriggers) {
    // Cleared first, so a miss never leaves the caller with an earlier hit.
    hit = {};
    b2Vec2 p1, p2;
    if (!sWorld || !rayEnds(origin, direction, distance, p1, p2)) return false;
    RayCollector cb(mask, includeTriggers, distance, nullptr);
    sWorld->RayCast(&cb, p1, p2);
    if (cb.found) hit = cb.best;
    return cb.found;
}

int Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, std::vector<RaycastHit>& out,
                        bool includeTriggers) {
    out.clear();
    b2Vec2 p1, p2;
    if (!sWorld || !rayEnds(origin, direction, distance, p1, p2)) return 0;
    RayCollector cb(mask, includeTriggers, distance, &out);
    sWorld->RayCast(&cb, p1, p2);
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return earlier(a.collider, b.collider);
    });
    return int(out.size());
}

namespace {

template <typename Setup>
Collider* overlapQuery(b2World* world, const b2AABB& box, uint32_t mask, bool triggers, std::vector<Collider*>* all,
                       Setup&& setup) {
    // Cleared before the world check, so the list is empty even when no world exists yet.
    if (all) all->clear();
    if (!world) return nullptr;
    OverlapCollector cb(mask, triggers, all);
    setup(cb);
    // The broad phase works with enlarged bounding boxes, so it yields candidates only; the
    // collector tests the real shapes.
    world->QueryAABB(&cb, box);
    if (all) sortByCreation(*all);
    // Both forms return the oldest match: the front of the sorted list, or the one the collector
    // kept.
    return all ? (all->empty() ? nullptr : all->front()) : cb.first;
}

b2AABB pointBox(Vec2 p) {
    b2AABB box;
    // A small margin gives the broad phase a box with some area. It does not widen the result,
    // because TestPoint() decides on the exact point.
    box.lowerBound = b2Vec2(p.x * S - 1e-4f, p.y * S - 1e-4f);
    box.upperBound = b2Vec2(p.x * S + 1e-4f, p.y * S + 1e-4f);
    return box;
}

Collider* pointQuery(b2World* w, Vec2 p, uint32_t mask, bool triggers, std::vector<Collider*>* all) {
    return overlapQuery(w, pointBox(p), mask, triggers, all,
                        [&](OverlapCollector& cb) { cb.point = b2Vec2(p.x * S, p.y * S); });
}

Collider* boxQuery(b2World* w, Vec2 center, Vec2 size, float angleDegrees, uint32_t mask, bool triggers,
                   std::vector<Collider*>* all) {
    if (all) all->clear();
    // SetAsBox() takes half extents, so a size of 2 by 1 becomes S by 0.5 S. The sign of the size
    // is ignored.
    float hx = std::fabs(size.x) * 0.5f * S, hy = std::fabs(size.y) * 0.5f * S;
    // A box with no width or no height is tested as its centre point alone, not as a line. NaN
    // takes this path too.
    if (!(hx > 0) || !(hy > 0)) return pointQuery(w, center, mask, triggers, all);
    b2PolygonShape poly;
    poly.SetAsBox(hx, hy);
    b2Transform xf(b2Vec2(center.x * S, center.y * S), b2Rot(angleDegrees * DEG2RAD));
    b2AABB box;
    // Computed from the rotated box, so its turned corners stay inside the search area.
    poly.ComputeAABB(&box, xf, 0);
    return overlapQuery(w, box, mask, triggers, all, [&](OverlapCollector& cb) {
        cb.shape = &poly;
        cb.xf = xf;
    });
}

Collider* circleQuery(b2World* w, Vec2 center, float radius, uint32_t mask, bool triggers,
                      std::vector<Collider*>* all) {
    if (all) all->clear();
    // A zero, negative or NaN radius becomes a point query at the centre.
    if (!(radius > 0)) return pointQuery(w, center, mask, triggers, all);
    b2CircleShape circle;
    circle.m_radius = radius * S;
    b2Transform xf(b2Vec2(center.x * S, center.y * S), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    return overlapQuery(w, box, mask, triggers, all, [&](OverlapCollector& cb) {
        // The collector only borrows this local shape, which is fine because the query finishes
        // before circleQuery() returns.
        cb.shape = &circle;
        cb.xf = xf;
    });
}

} // namespace

Collider* Physics::overlapPoint(Vec2 point, uint32_t mask, bool includeTriggers) {
    // Queries pass sWorld as it is instead of calling world(), so asking before any physics exists
    // finds nothing and creates nothing.
    return pointQuery(sWorld, point, mask, includeTriggers, nullptr);
}

int Physics::overlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& out, bool includeTriggers) {
    pointQuery(sWorld, point, mask, includeTriggers, &out);
    // The return value of the query is not needed here: out was replaced, so its size is the
    // number of matches.
    return int(out.size());
}

Collider* Physics::overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask, bool includeTriggers) {
    return boxQuery(sWorld, center, size, angleDegrees, mask, includeTriggers, nullptr);
}

int Physics::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask, std::vector<Collider*>& out,
                           bool includeTriggers) {
    boxQuery(sWorld, center, size, angleDegrees, mask, includeTriggers, &out);
    return int(out.size());
}

Collider* Physics::overlapCircle(Vec2 center, float radius, uint32_t mask, bool includeTriggers) {
    return circleQuery(sWorld, center, radius, mask, includeTriggers, nullptr);
}

int Physics::overlapCircleAll(Vec2 center, float radius, uint32_t mask, std::vector<Collider*>& out,
                              bool includeTriggers) {
    circleQuery(sWorld, center, radius, mask, includeTriggers, &out);
    return int(out.size());
}

} // namespace pf
