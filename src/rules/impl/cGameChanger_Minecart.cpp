// The minecart's route: from tile to tile along the track, straight on where it can, never back, and off at the end.
#include <cmath>
#include <vector>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapPosition.h"

namespace {

// A closed gate counts as missing track, so a cart turns off before it or ends its ride there.
bool track(int x, int y) {
    return cMapManager::getTileSafe_IsMinetrack_AndNotClosedGate(x, y);
}

bool blocked(int x, int y) {
    return cMapManager::getTileSafe_IsCollision(x, y, DBTerrain::COLLISION_NORMAL_GROUND);
}

// Gives the extension only while its rider sits in a minecart; a rider on a mount character gets
// null, which makes the route functions below do nothing.
cEntityExtension_Mount* minecartRide(cEntity* e) {
    if (!e || !e->mExtension_Mount || !e->mExtension_Mount->mCurrentMount_MapObject) return nullptr;
    return e->mExtension_Mount;
}

// Tile (4, 7) gives map position (4.5, 7.5), which is then converted to the position the movement
// and physics calls take.
pf::Vec2 tileCentre(int x, int y) {
    return cMapPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0).getOrmetPosition();
}

// The TYPE_MINECART set here is what mount_MinecartHelper_ResolveNextTarget looks for before it
// retargets the running move.
void setCartMovement(cEntity* e, int nextX, int nextY) {
    e->automove_Get(true)->set(e, cEntityExtension_Automove::TYPE_MINECART, tileCentre(nextX, nextY),
                               cGameSettings::MOUNT_MINECART_SPEEDMULT, 1, nullptr, true, nullptr);
}

// The cart and the obstacles on its track are both bodies that never move by the physics, and the physics reports no
// contact between two such: so the ride looks at each tile it is about to roll onto for the breakables there, and
// the cart meets them as it would meet anything that touched it.
void meetBreakablesOn(cEntity* e, int x, int y) {
    cEntityExtension_Mount* ext = minecartRide(e);
    cMapObject* cart = ext ? ext->mCurrentMount_MapObject : nullptr;
    if (!cart) return;
    const uint32_t mask = pf::Physics::layerBit(cGameSettings::LAYER_MAPOBJECT) |
                          pf::Physics::layerBit(cGameSettings::LAYER_MAPOBJECT_HITTABLE);
    // One buffer is kept between calls to spare an allocation per tile, so nothing reached from
    // the loop may call this function again while the hits are being walked.
    static std::vector<pf::Collider*> hits;
    pf::Physics::overlapBoxAll(tileCentre(x, y), {0.8f, 0.8f}, 0, mask, hits);
    for (pf::Collider* c : hits) {
        cMapObject* m = c && c->object() ? c->object()->getComponent<cMapObject>() : nullptr;
        // The cart's own collider can lie in the box too and must not be reported as something it
        // ran into.
        if (!m || m == cart || !m->mIsActive || !m->mMapObjectData) continue;
        const int type = m->mMapObjectData->mBaseType;
        if (type == DBMapObject::BASETYPE_BREAKABLE || type == DBMapObject::BASETYPE_BREAKABLE_MINECARTONLY)
            cart->onCollisionEnter(c);
    }
}

// The cart faces west exactly while it moves west.
void face(cEntity* e, pf::Vec2 dir) {
    e->flip_Set(dir.x < 0);
}

} // namespace

void cGameChanger::mount_MinecartHelper_SetMinecartAsAboutToMove(cMapObject* minecartIn, bool moving) {
    if (!minecartIn) return;
    // A moving cart's cell is walkable for its riders; a parked one is an obstacle like any other object.
    cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked_SetAs(
        minecartIn, moving ? DBTerrain::COLLISION_NORMAL_GROUND : DBTerrain::COLLISION_WALL);
    // Parking also frees the seat: mount_RequestEnter refuses a manual rider as long as this field
    // names someone.
    if (!moving) minecartIn->mMount_BeingRiddenByEntity = nullptr;
}

// Chooses the starting direction once the rider is seated. Track to the west or east wins over
// track to the north or south, and a random choice decides between two open ends of the same axis.
bool cGameChanger::mount_MinecartHelper_ResolveFirstTarget(cEntity* e) {
    cEntityExtension_Mount* ext = minecartRide(e);
    if (!ext) return false;
    // The cast drops the fraction, so a rider at 4.5 is on tile 4.
    const int x = static_cast<int>(e->mMapPosition->mX);
    const int y = static_cast<int>(e->mMapPosition->mY);
    ext->mMinecart_CurrentTileX = x;
    ext->mMinecart_CurrentTileY = y;
    pf::Vec2 dir{0, 0};
    // With track on both sides, a true from randomBool sends the cart west and a false sends it
    // east; with track only in the west, no random value is drawn.
    if (track(x - 1, y))
        dir = track(x + 1, y) && !cUtil::randomBool() ? pf::Vec2{1, 0} : pf::Vec2{-1, 0};
    else if (track(x + 1, y))
        dir = {1, 0};
    else if (track(x, y - 1))
        dir = track(x, y + 1) && !cUtil::randomBool() ? pf::Vec2{0, 1} : pf::Vec2{0, -1};
    else if (track(x, y + 1))
        dir = {0, 1};
    // With no track around, the direction stays (0, 0) and the target is the cart's own tile. The
    // next call to mount_MinecartHelper_ResolveNextTarget then finds no way on and ends the ride.
    ext->mMinecart_Direction = dir;
    face(e, dir);
    setCartMovement(e, x + static_cast<int>(dir.x), y + static_cast<int>(dir.y));
    meetBreakablesOn(e, x + static_cast<int>(dir.x), y + static_cast<int>(dir.y));
    cGameChangerBH::mount_SyncCorrectMinecartGraphic(ext->mCurrentMount_MapObject, dir.y == 0);
    return true;
}

// Returns true while the ride goes on and false once it has ended or there was no minecart. After
// a false caused by the end of the track, the exit has already been started.
bool cGameChanger::mount_MinecartHelper_ResolveNextTarget(cEntity* e) {
    cEntityExtension_Mount* ext = minecartRide(e);
    if (!ext) return false;
    const int x = static_cast<int>(e->mMapPosition->mX);
    const int y = static_cast<int>(e->mMapPosition->mY);
    ext->mMinecart_CurrentTileX = x;
    ext->mMinecart_CurrentTileY = y;
    // Taken before the field is overwritten below, because the choice depends on the direction the
    // cart came in with.
    const pf::Vec2 was = ext->mMinecart_Direction;
    const pf::Vec2 W{-1, 0}, E{1, 0}, N{0, -1}, S{0, 1};
    pf::Vec2 dir{0, 0};
    bool found = true;
    // Straight on first, then the two sides; the way back is not tried. Rolling west on (5, 3)
    // with no track at (4, 3) but some at (5, 2), the cart turns north. The comma expression marks
    // the dead end and still gives the conditional a value.
    if (was.x < 0)
        dir = track(x - 1, y) ? W : track(x, y - 1) ? N : track(x, y + 1) ? S : (found = false, dir);
    else if (was.x > 0)
        dir = track(x + 1, y) ? E : track(x, y - 1) ? N : track(x, y + 1) ? S : (found = false, dir);
    else if (was.y < 0)
        dir = track(x, y - 1) ? N : track(x - 1, y) ? W : track(x + 1, y) ? E : (found = false, dir);
    else if (was.y > 0)
        dir = track(x, y + 1) ? S : track(x - 1, y) ? W : track(x + 1, y) ? E : (found = false, dir);
    else
        found = false;
    // Also reached with a direction of (0, 0), the case of a cart that had no track beside it at
    // the start.
    if (!found) {
        mount_MinecartHelper_ReachedEnd_CleanlyGetOut(e);
        return false;
    }
    ext->mMinecart_Direction = dir;
    face(e, dir);
    const int nx = x + static_cast<int>(dir.x), ny = y + static_cast<int>(dir.y);
    meetBreakablesOn(e, nx, ny);
    cGameChangerBH::mount_SyncCorrectMinecartGraphic(ext->mCurrentMount_MapObject, dir.x != 0);
    cEntityExtension_Automove* move = e->mExtension_Automove;
    // A running minecart move just gets a new target. If it is gone or of another type, that is
    // logged and a new move is started so the cart keeps rolling.
    if (!move || move->mType != cEntityExtension_Automove::TYPE_MINECART) {
        pf::logError("ERROR! Minecart called findNextTarget, but its destroyed!!?");
        setCartMovement(e, nx, ny);
    } else {
        move->setTarget_AsAnUpdate(tileCentre(nx, ny), 1);
    }
    return true;
}

void cGameChanger::mount_MinecartHelper_ReachedEnd_CleanlyGetOut(cEntity* e) {
    if (!e) return;
    // Read before the exit is requested, because a dead rider loses the mount extension during
    // that call and the direction with it.
    const pf::Vec2 dir = e->mExtension_Mount ? e->mExtension_Mount->mMinecart_Direction : pf::Vec2{0, 0};
    mount_RequestExit(e, nullptr, true);
    const int x = static_cast<int>(e->mMapPosition->mX);
    const int y = static_cast<int>(e->mMapPosition->mY);
    int lx = x, ly = y;
    // Changes the landing tile only on success, so the calls can be chained with && and stop at
    // the first free tile.
    auto tryTile = [&](int tx, int ty) {
        if (blocked(tx, ty)) return false;
        lx = tx;
        ly = ty;
        return true;
    };
    // Heading east on (5, 3), the tiles tried are (6, 3), (5, 4), (5, 2) and at last (5, 3)
    // itself.
    if (dir.x != 0) {
        const int ahead = x + (dir.x > 0 ? 1 : -1);
        if (!tryTile(ahead, y) && !tryTile(x, y + 1) && !tryTile(x, y - 1)) tryTile(x, y);
    } else {
        // A cart without a direction lands here too and tries the south first, like one that was
        // moving south.
        const int first = dir.y < 0 ? y - 1 : y + 1;
        if (!tryTile(x, first) && !tryTile(x + 1, y) && !tryTile(x - 1, y)) tryTile(x, y);
    }
    // Replaces the step away that mount_RequestExit has just set up, so the rider walks to the
    // chosen tile instead of a fixed offset.
    e->automove_Get(true)->set(e, cEntityExtension_Automove::TYPE_WALKTO, tileCentre(lx, ly), 0.7f, 2, nullptr, true,
                               nullptr);
}
