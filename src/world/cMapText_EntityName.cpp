/*
 * Pools the labels that hang over entities and lays out their text, plate and scale.
 * container_SpawnNew takes a free label or instantiates one, links it to the entity and places it;
 * setText then fills in the name and fits the plate to it. A linked label is parented into the
 * entity's own objects, so it follows them without being moved each frame. Fading goes through one
 * alpha changer, which fadeOut creates, updateManual steps and opaque resets.
 */
#include "world/cMapText_EntityName.h"

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "platform/Object.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

cMapText_EntityName* cMapText_EntityName::container_SpawnNew(cEntity* eIn) {
    cMapText_EntityName* l = container_FindFree();
    if (!l) return nullptr;
    l->mLinked_Entity = eIn;
    // Placed while still inactive, so the label never shows at the spot its last use left it.
    l->syncPosition(false);
    l->setActive(true);
    return l;
}

cMapText_EntityName* cMapText_EntityName::container_FindFree() {
    for (int i = 0; i < mStaticArrayTotal; ++i) {
        cMapText_EntityName* l = mStaticArray[static_cast<size_t>(i)];
        if (!l->mIsActive) {
            // Keeps the in-use mark one past the highest slot handed out, because
            // container_ClearAll stops there. Taking slot 4 while the mark is 3 raises it to 5.
            if (i >= mStaticArrayTotalInUse) mStaticArrayTotalInUse = i + 1;
            return l;
        }
    }
    pf::Object* o = cSpawnManager::spawnMapText_EntityName();
    if (!o) return nullptr;
    if (mStaticArray.capacity() == 0) mStaticArray.reserve(INITIAL_SIZE);
    // Asks for room 10 labels at a time: with 40 held and the capacity full, it reserves 50.
    if (mStaticArray.size() == mStaticArray.capacity()) mStaticArray.reserve(mStaticArray.size() + GROW_STEP);
    if (cMapPresenter::mParentNode_MapText) o->setParent(cMapPresenter::mParentNode_MapText, true);
    cMapText_EntityName* l = o->getComponent<cMapText_EntityName>();
    if (!l) l = o->addComponent<cMapText_EntityName>();
    l->initFromJustSpawned();
    mStaticArray.push_back(l);
    mStaticArrayTotal = static_cast<int32_t>(mStaticArray.size());
    // Reached only when no earlier slot was free, so the whole array counts as in use.
    mStaticArrayTotalInUse = mStaticArrayTotal;
    return l;
}

void cMapText_EntityName::container_ClearAll() {
    for (int i = 0; i < mStaticArrayTotalInUse; ++i)
        mStaticArray[static_cast<size_t>(i)]->setActive(false);
    mStaticArrayTotalInUse = 0;
}

bool cMapText_EntityName::initFromJustSpawned() {
    pf::Object* o = object();
    mRichText = o->getComponent<pf::TextRenderer>();
    if (mRichText) mRichText->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    if (!o->children().empty()) mBackBlur_SpriteRenderer = o->children().front()->getComponent<pf::SpriteRenderer>();
    if (mBackBlur_SpriteRenderer) {
        // Measured once, before setText first rescales the plate; a later measurement would
        // include that scaling.
        const pf::Rectf b = mBackBlur_SpriteRenderer->worldBounds();
        // A plate without size would divide the text's size by zero.
        if (b.w > 0) mBackBlur_OriginalBoundsSizeX = b.w;
        if (b.h > 0) mBackBlur_OriginalBoundsSizeY = b.h;
    }
    // Kept because syncPosition overwrites the object's scale and has to start from the template's
    // value each time, or the factors would pile up.
    mOriginalScale = o->localScale();
    o->setActive(false);
    return true;
}

bool cMapText_EntityName::initFromNewData(const std::string& stringIn, const cColor* colIn, const cMapPosition& p) {
    setHidden(false);
    mPosition = p.getOrmetPosition(0.0f, -0.5f);
    object()->setPosition(mPosition);
    setSortingOrder(p);
    mColor = colIn ? *colIn : cColor::mColor_White;
    mTimeLeft = cGameSettings::MAPTEXT_DURATION;
    if (mRichText) mRichText->setText(stringIn);
    applyColour();
    // Also ends a fade left over from the label's earlier use, through opaque.
    setActive(true);
    return true;
}

void cMapText_EntityName::setText(const std::string& nameIn, const cEntity* e, const cColor* colIn, float scaleIn) {
    mColor = colIn ? *colIn : cColor::mColor_White;
    // The label's scale is settled before the plate is sized, because the sizing below reads it.
    if (scaleIn != mManualScale) {
        mManualScale = scaleIn;
        syncPosition(false);
    }
    if (mRichText) {
        mRichText->setText(e && e->mIsDead ? nameIn + "\n" + TEXT_DEAD : nameIn);
        applyColour();
        if (mBackBlur_SpriteRenderer) {
            pf::Object* plate = mBackBlur_SpriteRenderer->object();
            // Only the name is tested, so an empty name collapses the plate even when the dead
            // line is shown.
            if (nameIn.empty()) {
                plate->setLocalScale({0, 0});
            } else {
                const pf::TextBounds b = mRichText->bounds();
                const pf::Vec2 s = object()->localScale();
                // Text 2 units wide at label scale 1, over a plate first measured 1 unit wide,
                // gives 2 * 1 / 1 * 1.72 = 3.44 as the plate's x scale.
                plate->setLocalScale({b.width * s.x / mBackBlur_OriginalBoundsSizeX * BACKBLUR_MARGIN_X,
                                      b.height * s.y / mBackBlur_OriginalBoundsSizeY * BACKBLUR_MARGIN_Y});
            }
        }
    }
    if (!object()->activeSelf()) object()->setActive(true);
    opaque();
}

void cMapText_EntityName::syncPosition(bool forceSetAsMapHPBar) {
    // Without a linked entity the label stays where it was put.
    if (!mLinked_Entity) return;
    pf::Object* o = object();
    const pf::Vec2 base = mOriginalScale * mManualScale;
    if (pf::Object* loc = mLinked_Entity->mHPBarLocation) {
        o->setParent(loc, false);
        // Undo an uneven stretch of the marked point, so the name keeps its proportions.
        const pf::Vec2 ls = loc->localScale();
        // At a point scaled (2, 1) k is 0.5, so the width factor becomes 2 * 0.5 = 1, the same as
        // the height factor. An x of zero falls back to 1 instead of being divided by.
        const float k = (ls.x == ls.y || ls.x == 0.0f) ? 1.0f : ls.y / ls.x;
        if (forceSetAsMapHPBar || mLinked_Entity->mMapHPBar) {
            o->setLocalPosition(cGameSettings::ENTITY_NAME_HPBARLOCOFFSET);
            o->setLocalScale({base.x * ON_HPBAR_SCALE * k, base.y * ON_HPBAR_SCALE});
        } else {
            o->setLocalPosition({0, 0});
            o->setLocalScale({base.x * k, base.y});
        }
        return;
    }
    // Without a marked point the label hangs at a fixed height from the sorting group's object, or
    // from the entity if it has no group. The health bar flag and its smaller scale play no part
    // here.
    pf::Object* anchor =
        mLinked_Entity->mSortingGroup ? mLinked_Entity->mSortingGroup->object() : mLinked_Entity->object();
    o->setParent(anchor, false);
    o->setLocalPosition({0, cGameSettings::GUI_MAPHPBAR_OFFSETY});
    o->setLocalScale(base);
}

// Switches only the renderers and leaves mIsActive alone, so container_FindFree cannot hand a
// hidden label to another entity.
void cMapText_EntityName::setHidden(bool valIn) {
    if (mRichText) mRichText->setEnabled(!valIn);
    if (mBackBlur_SpriteRenderer) mBackBlur_SpriteRenderer->setEnabled(!valIn);
}

void cMapText_EntityName::setSortingOrder(const cMapPosition& p) {
    if (mRichText) mRichText->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(p.mY - 0.02f));
}

void cMapText_EntityName::setActive(bool valIn) {
    // This flag is what container_FindFree reads: clearing it gives the label back to the pool,
    // while the object stays in the array for reuse.
    mIsActive = valIn;
    object()->setActive(valIn);
    if (valIn) {
        opaque();
        return;
    }
    object()->setPosition({0, 0});
}

void cMapText_EntityName::fadeOut() {
    // Created on the first fade, so for a label that has never faded updateManual and opaque
    // return at once.
    if (!mPercChanger_Alpha) mPercChanger_Alpha = std::make_unique<cPercChanger>(1.0f, 1.0f, 0.0f);
    mPercChanger_Alpha->setTarget(0.0f);
}

void cMapText_EntityName::updateManual() {
    if (!mIsActive || !mPercChanger_Alpha) return;
    if (!mPercChanger_Alpha->updateLinear(pf::Time::fixedDeltaTime())) return;
    mColor.setA(mPercChanger_Alpha->mCurrent);
    applyColour();
}

void cMapText_EntityName::opaque() {
    // A colour's own alpha survives until the first fade. Once the changer exists, each call here
    // forces alpha to 1.
    if (!mPercChanger_Alpha) return;
    mPercChanger_Alpha->setCurrentAndTarget_AsSame(1.0f);
    mColor.setA(1.0f);
    applyColour();
}

void cMapText_EntityName::applyColour() {
    if (mRichText) mRichText->setColor(mColor.mColor.toColor32());
}
