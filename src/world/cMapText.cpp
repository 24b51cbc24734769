#include "world/cMapText.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

cMapText* cMapText::container_FindFree() {
    cMapText* oldest = nullptr;
    for (int i = 0; i < mStaticArrayTotal; ++i) {
        cMapText* t = mStaticArray[static_cast<size_t>(i)];
        if (!t->mIsActive) {
            if (i >= mStaticArrayTotalInUse) mStaticArrayTotalInUse = i + 1;
            return t;
        }
        if (!oldest || t->mTimeLeft < oldest->mTimeLeft) oldest = t;
    }
    // All in use and no room for more: the one nearest its end makes way.
    if (oldest && mStaticArrayTotal >= cGameSettings::MAPTEXT_MAXGAMEOBJECTSALLOWED) {
        oldest->setActive(false);
        return oldest;
    }
    pf::Object* o = cSpawnManager::spawnMapText();
    if (!o) return nullptr;
    if (mStaticArray.capacity() == 0) mStaticArray.reserve(INITIAL_SIZE);
    if (mStaticArray.size() == mStaticArray.capacity()) mStaticArray.reserve(mStaticArray.size() + GROW_STEP);
    if (cMapPresenter::mParentNode_MapText) o->setParent(cMapPresenter::mParentNode_MapText, true);
    cMapText* t = o->getComponent<cMapText>();
    if (!t) t = o->addComponent<cMapText>();
    t->initFromJustSpawned();
    mStaticArray.push_back(t);
    mStaticArrayTotal = static_cast<int32_t>(mStaticArray.size());
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return t;
}

void cMapText::container_ClearAll() {
    for (int i = 0; i < mStaticArrayTotalInUse; ++i)
        mStaticArray[static_cast<size_t>(i)]->setActive(false);
    mStaticArrayTotalInUse = 0;
}

bool cMapText::initFromJustSpawned() {
    mRichText = object()->getComponent<pf::TextRenderer>();
    if (mRichText) mRichText->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    object()->setActive(false);
    return true;
}

void cMapText::show(const std::string& stringIn, const cColor* colIn) {
    mColor = colIn ? *colIn : cColor::mColor_White;
    mTimeLeft = cGameSettings::MAPTEXT_DURATION;
    if (mRichText) mRichText->setText(stringIn);
    applyColour();
    setActive(true);
}

bool cMapText::initFromNewData(const std::string& stringIn, const cColor* colIn, const cMapPosition& p) {
    mPosition = p.getOrmetPosition(cGameSettings::MAPTEXT_TILEOFFSETX, cGameSettings::MAPTEXT_TILEOFFSETY);
    object()->setPosition(mPosition);
    setSortingOrder(p);
    show(stringIn, colIn);
    return true;
}

bool cMapText::initFromNewData(const std::string& stringIn, const cColor* colIn, pf::Vec2 positionIn) {
    mPosition = positionIn;
    object()->setPosition(mPosition);
    show(stringIn, colIn);
    return true;
}

void cMapText::setSortingOrder(const cMapPosition& p) {
    if (mRichText) mRichText->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(p.mY - 0.02f));
}

void cMapText::setActive(bool valIn) {
    mIsActive = valIn;
    object()->setActive(valIn);
    if (!valIn) object()->setPosition({0, 0});
}

void cMapText::applyColour() {
    if (mRichText) mRichText->setColor(mColor.mColor.toColor32());
}

void cMapText::update() {
    if (!mIsActive) return;
    // Real time: a pause or slow motion does not hold a damage number on screen.
    const float dt = pf::Time::unscaledDeltaTime();
    mTimeLeft -= dt;
    if (mTimeLeft <= 0.0f) {
        setActive(false);
        return;
    }
    if (mTimeLeft <= cGameSettings::MAPTEXT_STARTTOFADEOUTTIME) {
        mColor.setA(mTimeLeft / cGameSettings::MAPTEXT_STARTTOFADEOUTTIME);
        applyColour();
    }
    mPosition.y += dt * cGameSettings::MAPTEXT_MOVESPEED_Y;
    object()->setPosition(mPosition);
}
