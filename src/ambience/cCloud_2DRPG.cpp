/*
 * Runs a shared pool of drifting sprites. A map load picks the behaviour, the box round the camera
 * and the wind, then takes clouds from the pool and gives them random looks; the update moves the
 * active ones and wraps them at the box edges. The template has to be registered before the first
 * load that wants clouds. Loading does not release clouds that are still active, so
 * container_ClearAll has to come before it if they are to be reused.
 */
#include "ambience/cCloud_2DRPG.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "ambience/cAmbienceRandom.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cMapPresenter.h"

namespace {
// One key serves registering, the existence check and instantiating, so the three cannot drift
// apart.
std::string templatePath() {
    return fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cCloud_2DRPG::TEMPLATE_CLOUD);
}

// Adding 0.5 rounds instead of cutting off: 0.25 gives 63.75 + 0.5 = 64.25, so 64. The clamp keeps
// the result within what a uint8_t can hold.
pf::Color32 toColor32(const cColor& c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r()), ch(c.g()), ch(c.b()), ch(c.a())};
}

// Keeps the missing-template message to one line, since every spawn attempt on every map load
// would otherwise log it again.
bool gWarnedNoTemplate = false;
} // namespace

void cCloud_2DRPG::initFromMapLoad(int behaviourIn) {
    // The sprite lists are resolved on the first call only, whatever the behaviour. An empty
    // result is kept as well and not looked up again until resetAllForTest.
    if (!mHasBeenInit) {
        mHasBeenInit = true;
        mSpriteData_Cloud =
            DBMapObject::resolveSprites_External(cGameSettings::mSpriteAtlas_GameAmbience, SPRITE_FILENAME_CLOUD);
        mSpriteData_Fog =
            DBMapObject::resolveSprites_External(cGameSettings::mSpriteAtlas_GameAmbience, SPRITE_FILENAME_FOG);
    }
    // Must be set before the spawning below, because randomise reads it to choose the sprites and
    // the scale.
    mCurrentBehaviour = behaviourIn;
    const std::vector<pf::Sprite*>* sprites = nullptr;
    float windMin = 0, windMax = 0;
    if (behaviourIn == BEHAVIOUR_CLOUDS) {
        // Half sizes, measured from the camera: with mOrmetW at 10 the box is 15.5 wide and a
        // cloud stays within 7.75 on either side. The screen measure is read only here, so a later
        // change counts from the next load.
        mBoundariesHalf = {cUtil::mOrmetW * BOUNDARY_X_CLOUDS * 0.5f, cUtil::mOrmetH * BOUNDARY_Y_CLOUDS * 0.5f};
        sprites = &mSpriteData_Cloud;
        windMin = 0.3f;
        windMax = 1.0f;
    } else if (behaviourIn == BEHAVIOUR_DUNGEONFOG) {
        mBoundariesHalf = {cUtil::mOrmetW * BOUNDARY_X_DUNGEONFOG * 0.5f,
                           cUtil::mOrmetH * BOUNDARY_Y_DUNGEONFOG * 0.5f};
        sprites = &mSpriteData_Fog;
        windMin = 0.7f;
        windMax = 1.2f;
    } else {
        // Any other behaviour spawns nothing and leaves the box and the wind as the last map set
        // them.
        return;
    }
    if (sprites->empty()) {
        cUtil::log(std::string("no sprites named ") +
                   (behaviourIn == BEHAVIOUR_CLOUDS ? SPRITE_FILENAME_CLOUD : SPRITE_FILENAME_FOG) +
                   "_000 in the ambience atlas: this map shows none");
        return;
    }
    // Each axis rolls its own strength and its own sign, so the wind can blow towards any of the
    // four diagonals.
    mWindVelocity = {cAmbienceRandom::randomFloat(windMin, windMax) * cAmbienceRandom::randomFloat1orMinus1(),
                     cAmbienceRandom::randomFloat(windMin, windMax) * cAmbienceRandom::randomFloat1orMinus1()};
    // Without a template each spawn gives null and is skipped.
    for (int i = 0; i < cGameSettings::AMBIENCE_CLOUD_2DRPG_MAXCLOUDS; ++i)
        if (cCloud_2DRPG* c = container_SpawnNew()) c->randomise(true, true);
}

// Only switches the clouds off. The objects and their slots stay, and container_FindFree hands
// them out again on the next map.
void cCloud_2DRPG::container_ClearAll() {
    for (int i = 0; i < mStaticArrayTotalInUse && i < mStaticArrayTotal; ++i)
        if (cCloud_2DRPG* c = mStaticArray[static_cast<size_t>(i)]) c->setActive(false);
    mStaticArrayTotalInUse = 0;
}

void cCloud_2DRPG::container_UpdateAll() {
    container_UpdateAllWithDelta(pf::Time::deltaTime());
}

void cCloud_2DRPG::container_UpdateAllWithDelta(float dtIn) {
    if (mStaticArray.empty() || !cAppStatus::mAppState_QuickBool_IsInGame) return;
    // The in-use total is a high-water mark, not a count of active clouds, so each slot below it
    // is still checked.
    for (int i = 0; i < mStaticArrayTotalInUse && i < mStaticArrayTotal; ++i) {
        cCloud_2DRPG* c = mStaticArray[static_cast<size_t>(i)];
        if (c && c->mIsActive) c->updateManual_(dtIn);
    }
}

cCloud_2DRPG* cCloud_2DRPG::container_SpawnNew() {
    cCloud_2DRPG* c = container_FindFree();
    if (c) c->setActive(true);
    return c;
}

// Gives the first idle cloud, or makes a new one when all are busy. The result is not active yet:
// a second call before setActive(true) may return the same cloud.
cCloud_2DRPG* cCloud_2DRPG::container_FindFree() {
    // The vector's size is room, with null in the unfilled slots; mStaticArrayTotal counts the
    // slots that hold a cloud.
    if (mStaticArray.empty()) mStaticArray.assign(10, nullptr);
    for (int i = 0; i < mStaticArrayTotal; ++i) {
        cCloud_2DRPG* c = mStaticArray[static_cast<size_t>(i)];
        if (!c || c->mIsActive) continue;
        // After a clear the mark is 0, so reusing slot 0 must raise it to 1, or the update loop
        // would never reach that cloud.
        if (i >= mStaticArrayTotalInUse) mStaticArrayTotalInUse = i + 1;
        return c;
    }
    if (!pf::Templates::exists(templatePath())) {
        if (!gWarnedNoTemplate) cUtil::log("no cloud template '" + templatePath() + "': no clouds or fog");
        gWarnedNoTemplate = true;
        return nullptr;
    }
    // Makes room before the new slot is written: with 10 of 10 slots filled the vector grows to
    // 15.
    if (mStaticArrayTotal >= static_cast<int>(mStaticArray.size()))
        mStaticArray.resize(mStaticArray.size() + 5, nullptr);
    pf::Object* o = pf::instantiate(templatePath());
    if (!o) return nullptr;
    if (cMapPresenter::mParentNode_Ambience) o->setParent(cMapPresenter::mParentNode_Ambience, false);
    cCloud_2DRPG* c = o->getComponent<cCloud_2DRPG>();
    // The registered template already carries this component; one without it gets it here.
    if (!c) c = o->addComponent<cCloud_2DRPG>();
    c->initFromJustSpawned();
    mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = c;
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return c;
}

void cCloud_2DRPG::setActive(bool valIn) {
    mIsActive = valIn;
    // An idle cloud's object is parked at the origin. mBasePos is left alone, as randomise rolls
    // both axes when the cloud is spawned for a map.
    if (!valIn && object()) object()->setPosition({0, 0});
    if (object()) object()->setActive(valIn);
}

// Relies on the template's layout, shadow on the root and cloud on the first child. Either
// renderer may end up null, which randomise checks before each use.
void cCloud_2DRPG::initFromJustSpawned() {
    pf::Object* o = object();
    mSpriteRenderer_Shadow = o->getComponent<pf::SpriteRenderer>();
    pf::Object* first = o->children().empty() ? nullptr : o->children().front();
    mSpriteRenderer_Cloud = first ? first->getComponent<pf::SpriteRenderer>() : nullptr;
}

// Gives the cloud a new look and speed, and a new place on the chosen axes only, so a wrapped
// cloud keeps the coordinate it has just been moved to. Only mBasePos changes here; the object
// follows in updateManual_.
void cCloud_2DRPG::randomise(bool doX, bool doY) {
    const pf::Vec2 cam = cCamera::mCurrentTransformPosition_AsVector2;
    if (doX) mBasePos.x = cam.x + cAmbienceRandom::randomFloat(-mBoundariesHalf.x, mBoundariesHalf.x);
    if (doY) mBasePos.y = cam.y + cAmbienceRandom::randomFloat(-mBoundariesHalf.y, mBoundariesHalf.y);
    // Both parts are positive: the direction of the drift comes from the wind alone.
    mVelocity = {cAmbienceRandom::randomFloat(0.1f, 0.6f), cAmbienceRandom::randomFloat(0.1f, 0.6f)};
    // The working colours are shared by all clouds and serve as scratch, so the alpha must be
    // written before a renderer takes the colour.
    mWorkingColor_Cloud.setA(cAmbienceRandom::randomFloat(0.1f, 0.4f));
    if (mCurrentBehaviour == BEHAVIOUR_CLOUDS) {
        mWorkingColor_Shadow.setA(mWorkingColor_Cloud.a());
        // The list size is passed as the upper bound, so this relies on randomInt leaving that
        // bound out. The one sprite goes to both renderers, which gives the shadow its cloud's
        // shape.
        pf::Sprite* s = mSpriteData_Cloud.empty() ? nullptr
                                                  : mSpriteData_Cloud[static_cast<size_t>(cAmbienceRandom::randomInt(
                                                        0, static_cast<int>(mSpriteData_Cloud.size())))];
        if (mSpriteRenderer_Cloud) {
            mSpriteRenderer_Cloud->setEnabled(true);
            mSpriteRenderer_Cloud->setColor(toColor32(mWorkingColor_Cloud));
            mSpriteRenderer_Cloud->setSprite(s);
        }
        if (mSpriteRenderer_Shadow) {
            mSpriteRenderer_Shadow->setColor(toColor32(mWorkingColor_Shadow));
            mSpriteRenderer_Shadow->setSprite(s);
            mSpriteRenderer_Shadow->setSortingLayer(cGameSettings::SORTINGORDER_ID_CLOUD);
        }
        const float r = cAmbienceRandom::randomFloat(0.9f, 1.1f);
        // One factor for both axes keeps the flattened shape: 1.1 turns 1.0 by 0.7 into 1.1 by
        // 0.77.
        if (object()) object()->setLocalScale(mScale_Cloud * r);
    } else if (mCurrentBehaviour == BEHAVIOUR_DUNGEONFOG) {
        // Fog is drawn by the root renderer alone. Pooled objects can serve either behaviour,
        // which is why the cloud branch switches the child on again.
        if (mSpriteRenderer_Cloud) mSpriteRenderer_Cloud->setEnabled(false);
        pf::Sprite* s = mSpriteData_Fog.empty() ? nullptr
                                                : mSpriteData_Fog[static_cast<size_t>(cAmbienceRandom::randomInt(
                                                      0, static_cast<int>(mSpriteData_Fog.size())))];
        if (mSpriteRenderer_Shadow) {
            cColor white(1, 1, 1, mWorkingColor_Cloud.a());
            mSpriteRenderer_Shadow->setColor(toColor32(white));
            mSpriteRenderer_Shadow->setSprite(s);
            mSpriteRenderer_Shadow->setSortingLayer(cGameSettings::SORTINGORDER_ID_DUNGEONFOG);
        }
        // The patch starts at one random size and eases towards another; a new pair is rolled only
        // when it wraps.
        mPercChanger_Scale.mCurrent = cAmbienceRandom::randomFloat(0.8f, 2.5f);
        mPercChanger_Scale.mTarget = cAmbienceRandom::randomFloat(0.8f, 2.5f);
        if (object()) object()->setLocalScale({mPercChanger_Scale.mCurrent, mPercChanger_Scale.mCurrent});
    }
}

// With velocity 0.5 and wind 1.0 a cloud drifts 0.5 * 1.0 * 0.6 * 0.5 = 0.15 units per second. As
// the velocity counts squared, 0.6 drifts 36 times as fast as 0.1 in the same wind.
void cCloud_2DRPG::updateManual_(float dtIn) {
    const pf::Vec2 cam = cCamera::mCurrentTransformPosition_AsVector2;
    // The object's own speed factor enters twice, as the drift was always tuned.
    mBasePos.x += mVelocity.x * mWindVelocity.x * dtIn * 0.6f * mVelocity.x;
    mBasePos.y += mVelocity.y * mWindVelocity.y * dtIn * 0.6f * mVelocity.y;
    // A box without size (the camera not measured yet) would never let the loops end.
    if (mBoundariesHalf.x > 0) {
        bool wrapped = false;
        // Loops because a camera jump can leave a cloud several boxes behind. With a half size of
        // 7.75, an offset of 8 becomes 8 - 15.5 = -7.5, just inside the opposite edge. The look is
        // rolled once, however many steps it takes.
        while (mBasePos.x - cam.x > mBoundariesHalf.x) {
            mBasePos.x -= 2 * mBoundariesHalf.x;
            if (!wrapped) randomise(false, true);
            wrapped = true;
        }
        while (mBasePos.x - cam.x < -mBoundariesHalf.x) {
            mBasePos.x += 2 * mBoundariesHalf.x;
            if (!wrapped) randomise(false, true);
            wrapped = true;
        }
    }
    // If the cloud has just wrapped in x, its y was rolled inside the box and these loops have
    // nothing to do. A wrap here rolls x inside the box too, so the x test need not run again.
    if (mBoundariesHalf.y > 0) {
        bool wrapped = false;
        while (mBasePos.y - cam.y > mBoundariesHalf.y) {
            mBasePos.y -= 2 * mBoundariesHalf.y;
            if (!wrapped) randomise(true, false);
            wrapped = true;
        }
        while (mBasePos.y - cam.y < -mBoundariesHalf.y) {
            mBasePos.y += 2 * mBoundariesHalf.y;
            if (!wrapped) randomise(true, false);
            wrapped = true;
        }
    }
    // Written after the wrapping, so the object is not placed at the spot outside the box.
    if (object()) object()->setPosition(mBasePos);
    // The size changer is advanced for fog only; clouds keep the scale that randomise gave them.
    if (mCurrentBehaviour == BEHAVIOUR_DUNGEONFOG &&
        mPercChanger_Scale.updateDampening_WithDelta(mPercChanger_Scale.mDampeningTime, dtIn) && object())
        object()->setLocalScale({mPercChanger_Scale.mCurrent, mPercChanger_Scale.mCurrent});
}

void cCloud_2DRPG::registerTemplate() {
    pf::Templates::registerTemplate(templatePath(), [] {
        pf::Object* o = pf::Object::create(TEMPLATE_CLOUD);
        auto* shadow = o->addComponent<pf::SpriteRenderer>();
        shadow->setSortingLayer(cGameSettings::SORTINGORDER_ID_CLOUD);
        // Has to stay the root's first child, since initFromJustSpawned finds the cloud's renderer
        // by that position.
        pf::Object* cloud = pf::Object::create("cloud", o);
        // The cloud floats above its shadow, up and to the side as the light falls.
        cloud->setLocalPosition({-1.5f, 3.0f});
        auto* sr = cloud->addComponent<pf::SpriteRenderer>();
        sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_CLOUD);
        sr->setSortingOrder(10);
        o->addComponent<cCloud_2DRPG>();
        return o;
    });
}

// Forgets the pooled clouds without destroying their objects, and makes the next map load resolve
// the sprites again.
void cCloud_2DRPG::resetAllForTest() {
    mCurrentBehaviour = BEHAVIOUR_NONE;
    mStaticArray.clear();
    mStaticArrayTotal = 0;
    mStaticArrayTotalInUse = 0;
    mSpriteData_Cloud.clear();
    mSpriteData_Fog.clear();
    mWindVelocity = {0, 0};
    mBoundariesHalf = {0, 0};
    mHasBeenInit = false;
    gWarnedNoTemplate = false;
}
