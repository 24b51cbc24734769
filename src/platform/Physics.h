#pragma once

#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class b2World;
class b2Fixture;

namespace pf {

class Collider;
class Rigidbody;

// What a ray cast found. distance is in world units along the normalised direction.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0; // of the cast length
};

// The 2D physics world over Box2D: zero gravity, 1 world unit = 1 tile.
//
// Box2D tunes its tolerances for shapes of about 0.1 to 10 metres; our tiles are 1 unit and items carry triggers of
// a hundredth of a unit, so every length goes to Box2D multiplied by BOX2D_METRES_PER_UNIT (a tile is 4 m, a walking
// entity a metre or two, the 2 m per-step travel cap is 25 tiles per second). Callers never see metres.
//
// Each fixed step: bodies follow transforms the game moved by hand and collider shapes follow layer and scale
// changes, the world steps, transforms follow the moving bodies; then dispatchContacts() delivers the enter / stay /
// exit of triggers and collisions collected during the step. Box2D is never touched from inside its own callbacks:
// the listener only records.
//
// Contacts need at least one dynamic body (Box2D's rule): static and kinematic bodies never touch each other.
// Queries read the colliders' current layers but the bodies' poses of the last step; call syncTransforms() first
// to see objects moved since.
class Physics {
public:
    Physics() = delete;

    static constexpr int LAYER_COUNT = 32;
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr float BOX2D_METRES_PER_UNIT = 4.0f;

    // Builds the world (when missing) and hangs step and dispatch on the App's fixed step.
    static void init();
    // A fresh world with no contacts; colliders and bodies still alive rejoin it at once (no exits are delivered).
    // Tests pass false: every layer collides with every layer again and only layer 0 keeps a name ("Default").
    // A scene change may pass true to keep the game's layer setup (destroyed objects need no reset: their bodies
    // leave with them).
    static void reset(bool keepLayerSetup = false);

    // One fixed step of dt seconds (the App's hook). Never call it from a contact callback.
    static void step(float dt);
    // Delivers the contacts the last step collected (the App's dispatch hook).
    static void dispatchContacts();
    // Moves bodies, shapes and filters to where their objects are now (step does this first).
    static void syncTransforms();

    // ---- Layers ----
    // The bit of a layer in a mask, as the game computes it: 1 << (layer mod 32).
    static constexpr uint32_t layerBit(int layer) { return 1u << (unsigned(layer) & 31u); }
    static void setLayerCollision(int a, int b, bool collide);
    static bool getLayerCollision(int a, int b);
    // The layers that layer collides with, as a mask.
    static uint32_t layerCollisionMask(int layer);
    static void setLayerName(int layer, std::string name);
    // "" when unnamed or out of range.
    static const std::string& layerName(int layer);
    // -1 when no layer has that name.
    static int layerFromName(std::string_view name);

    // ---- Queries ----
    // Touching (in the last step) any collider whose layer is in mask; triggers count.
    static bool isTouchingLayers(const Collider* collider, uint32_t mask = ALL_LAYERS);
    static bool isTouching(const Collider* a, const Collider* b);
    // Nearest collider whose layer is in mask along the ray; colliders that contain the origin are not reported.
    static bool raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, RaycastHit& hit,
                        bool includeTriggers = true);
    // Every hit along the ray, nearest first (ties by collider creation). Returns the count; out is replaced.
    static int raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, std::vector<RaycastHit>& out,
                          bool includeTriggers = true);
    // Overlap queries: the first answer is the earliest-created collider that overlaps; the All forms list them all
    // in creation order (out is replaced) and return the count.
    static Collider* overlapPoint(Vec2 point, uint32_t mask = ALL_LAYERS, bool includeTriggers = true);
    static int overlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& out, bool includeTriggers = true);
    static Collider* overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask = ALL_LAYERS,
                                bool includeTriggers = true);
    static int overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask, std::vector<Collider*>& out,
                             bool includeTriggers = true);
    static Collider* overlapCircle(Vec2 center, float radius, uint32_t mask = ALL_LAYERS, bool includeTriggers = true);
    static int overlapCircleAll(Vec2 center, float radius, uint32_t mask, std::vector<Collider*>& out,
                                bool includeTriggers = true);

    // ---- Inspection (tests, benchmarks) ----
    static int bodyCount();
    static int contactCount(); // touching pairs we track
    static int colliderCount() { return int(sColliders.size()); }

    // ---- Internals for Collider and Rigidbody ----
    static b2World* world();
    static void registerCollider(Collider* c);
    static void unregisterCollider(Collider* c);
    static void registerRigidbody(Rigidbody* rb);
    static void unregisterRigidbody(Rigidbody* rb);
    // Category and mask bits of a layer. Box2D 2.4's own filter has 16 bits, so our contact filter compares these
    // 32-bit sets kept on each collider instead.
    static void filterFor(int layer, uint32_t& category, uint32_t& mask);
    static Collider* colliderOf(const b2Fixture* f);

    enum class ContactKind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };

private:
    struct Record {
        Collider* a;
        Collider* b;
        bool trigger;
        bool touching;
        bool entered;
    };
    struct Event {
        ContactKind kind;
        Collider* a;
        Collider* b;
        uint32_t genA;
        uint32_t genB;
        bool checkLive; // enter and stay need both colliders still in the world as they were
    };
    friend class PhysicsListener;
    friend class Collider;
    // Drops every contact of c (before its fixture goes), queuing the exits of those already delivered as entered.
    static void takeContacts(Collider* c, std::vector<Event>& exits);
    static void deliverAll(const std::vector<Event>& events);

    static void installHooks();
    static void refilterAll();
    static void deliver(const Event& e);
    static void deliverTo(Collider* self, Collider* other, ContactKind kind);
    static int findRecord(const Collider* a, const Collider* b);
    static void onBegin(Collider* a, Collider* b, bool trigger);
    static void onEnd(Collider* a, Collider* b);

    inline static b2World* sWorld = nullptr;
    inline static std::array<uint32_t, LAYER_COUNT> sMatrix{}; // bit b of sMatrix[a]: a collides with b
    inline static std::array<std::string, LAYER_COUNT> sNames{};
    inline static bool sMatrixInit = false;
    inline static std::vector<Collider*> sColliders;
    inline static std::vector<Rigidbody*> sRigidbodies;
    inline static std::vector<Record> sRecords;
    inline static std::vector<Event> sEvents;
    inline static std::vector<Collider*> sRemoveScratch;
    inline static bool sDispatching = false;
    inline static bool sStepping = false;
    inline static bool sSyncing = false;
};

} // namespace pf
