/*
 * Surrounds the main character with a fixed number of animals, once, and then reports how many of
 * them and how many name plates can be seen. A component on a kept object checks in update() until
 * the game, the presenter and the hero's map are ready, and then hands over to place(). That takes
 * placeholder records, lets the presenter turn them into live entities and names those. mPlacedMap
 * serves as both the crowd's map and the done flag, with -1 meaning not placed yet. The records
 * and the bodies given to them sit in two lists with matching indexes, which countInView()
 * compares later.
 */
#include "app/cDevCrowd.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>

#include "app/cAppState_Game.h"
#include "app/cCore.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "core/cColor.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/TextRenderer.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapText_EntityName.h"

std::array<cEntityData*, 4> cDevCrowd::bodies() {
    return {DBEntityBH::de_Dog_1, DBEntityBH::de_Cat_2, DBEntityBH::de_Pibble_1, DBEntityBH::de_Dog_3};
}

// The extra %c catches trailing characters: "12" converts one item and passes, "12x" converts two
// and is refused, and "x" converts none. 400 is accepted and 401 is not. Since 0 is never a valid
// count, it can stand for failure.
int cDevCrowd::parseCount(const std::string& textIn) {
    int n = 0;
    char tail = 0;
    if (std::sscanf(textIn.c_str(), "%d%c", &n, &tail) != 1 || n < 1 || n > MAX_CREATURES) {
        pf::logError(
            fmt::format("--crowd wants a number of creatures from 1 to {}, not \"{}\"", MAX_CREATURES, textIn));
        return 0;
    }
    return n;
}

cDevCrowd* cDevCrowd::createKept(int countIn) {
    pf::Object* o = pf::Object::create("DevCrowd");
    o->setKeepAcrossScenes(true);
    cDevCrowd* c = o->addComponent<cDevCrowd>();
    c->mWanted = countIn;
    return c;
}

void cDevCrowd::update() {
    // The cheap tests come first, because this runs every frame for as long as the object lives.
    // hasPlaced() makes the placement happen once, even after the hero has moved to another map.
    if (hasPlaced() || mWanted <= 0 || !cCore::isInGame() || !cMapPresenter::mHasBeenInited) return;
    const cAppState_Game* game = cAppState_Game::mSpecificClassInstance;
    const cPlayer* p = cPlayer::getMainPlayer();
    const cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
    // The map must be the hero's: on the entering frame the placeholders of the loading map are not there yet.
    if (!game || game->isHidden() || !hero || !hero->mMapPosition ||
        hero->mMapPosition->mMapIndex != cMapManager::mCurrentMapIndex || !cMapManager::mCurrentMapData)
        return;
    place();
}

void cDevCrowd::place() {
    const cMapPosition at = *cPlayer::getMainPlayer()->mCurrentlyControllingEntity->mMapPosition;
    // Set before the loop, so a placement that ends early still counts as done and update() does
    // not start it again.
    mPlacedMap = at.mMapIndex;
    // A generator of its own, so the same crowd stands in every run whatever the game drew before.
    pf::Random rnd(SEED);
    const auto kinds = bodies();
    cEntityPlaceholder::container_EnsureSize(mWanted);
    for (int i = 0; i < mWanted; ++i) {
        // The kinds repeat in order: with four of them, i = 5 takes entry 1.
        cEntityData* body = kinds[size_t(i) % kinds.size()];
        cEntityPlaceholder* ph = body ? cEntityPlaceholder::container_SpawnNew() : nullptr;
        // A missing body or placeholder ends the crowd here with fewer creatures than wanted; the
        // log line below gives both numbers.
        if (!ph) break;
        float x = at.mX, y = at.mY;
        for (int t = 0; t < PLACEMENT_TRIES; ++t) {
            // A hero at 50,30 gives x from 41 to 59 and y from 25 to 35. Each further try uses up
            // two more draws, so the places repeat only for the same hero position and the same
            // tiles.
            const float tx = rnd.range(at.mX - HALF_W, at.mX + HALF_W), ty = rnd.range(at.mY - HALF_H, at.mY + HALF_H);
            // Floor and not a plain cast, which would round -0.5 to tile 0 instead of tile -1.
            if (!cMapManager::getTileSafe_IsCollision(int(std::floor(tx)), int(std::floor(ty)),
                                                      DBTerrain::COLLISION_NORMAL_GROUND)) {
                x = tx, y = ty;
                break;
            }
        }
        ph->setEntityData(body);
        ph->mMapPosition.set(x, y, at.mMapIndex);
        ph->mMapPosition_FromMapLoad.set(ph->mMapPosition);
        ph->mCurrentHP = float(cFormulaManagerBH::calcTHP_Enemy_Current(body));
        mPlaced.push_back(ph);
        mPlacedBodies.push_back(body);
    }
    // The plates hang on live entities, so the spawning has to come before the naming. A record
    // that got no entity is passed over and stays without a name.
    cMapPresenter::entity_SpawnAllNearby();
    for (cEntityPlaceholder* ph : mPlaced)
        if (cEntity* e = ph->mLinkedEntity)
            if (cMapText_EntityName* n = e->entityName_Get(true))
                n->setText(ph->mEntityData->mName, e, &cColor::mColor_CreatureName, 0.8f);
    pf::logInfo(fmt::format("crowd: {} of {} creatures placed round the hero at {},{} on map {}", mPlaced.size(),
                            mWanted, at.mX, at.mY, at.mMapIndex));
}

int cDevCrowd::countInView() const {
    if (!hasPlaced() || cMapManager::mCurrentMapIndex != mPlacedMap) return 0;
    int n = 0;
    for (size_t i = 0; i < mPlaced.size(); ++i) {
        const cEntityPlaceholder* ph = mPlaced[i];
        const cEntity* e = ph->mLinkedEntity;
        // A record reused by something else no longer belongs to the crowd.
        if (ph->mEntityData != mPlacedBodies[i] || !e || !e->isOK(true) || !e->object() ||
            !e->object()->activeInHierarchy() || !e->mMapPosition)
            continue;
        // The comparison adds 1 or 0, and the edge counts as inside: with the camera at x 50 and a
        // half width of 10, a creature at 60 is counted and one at 60.5 is not.
        n += std::abs(e->mMapPosition->mX - cCamera::mMapPosition.mX) <= cCamera::mCameraSize_Ormet_WHalf &&
             std::abs(e->mMapPosition->mY - cCamera::mMapPosition.mY) <= cCamera::mCameraSize_Ormet_HHalf;
    }
    return n;
}

int cDevCrowd::namePlatesShown() {
    int n = 0;
    for (int i = 0; i < cMapText_EntityName::mStaticArrayTotalInUse; ++i) {
        const cMapText_EntityName* p = cMapText_EntityName::mStaticArray[size_t(i)];
        const auto* t = p ? p->object()->getComponent<pf::TextRenderer>() : nullptr;
        n += t && t->isActiveAndEnabled() && !t->text().empty();
    }
    return n;
}
