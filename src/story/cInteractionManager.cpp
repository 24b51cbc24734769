/*
 * Finds what a character can interact with and performs the interaction on request. Trigger
 * contacts enter through contact(), pass the candidate tests and become entries in a static pool
 * shared by the finders; the newest accepted one becomes the current entry, shown by a bubble in
 * the world and by a hint line or touch buttons. A press goes through interaction_RequestProcess,
 * which acts on the current entry and then either collects the surroundings again or clears
 * everything. updateManual must run each step: it re-tests a current entity, moves its bubble and
 * counts down the ignored target.
 */
#include "story/cInteractionManager.h"

#include <fmt/format.h>

#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBDialogueBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "platform/Atlas.h"
#include "platform/CircleCollider.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/DBAchievement.h"
#include "story/DBPOI.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/cMapData.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

using Entry = cInteractionManager_Entry;
using EntryPtr = std::shared_ptr<cInteractionManager_Entry>;

// ---- The shared pool ---------------------------------------------------------------------------------

EntryPtr Entry::findFree(cEntity* e, cMapObject* m, cMapItem* item) {
    // An active entry for the same target is returned as it is. Without this pass a second contact
    // with one target would fill two slots, and canToggle would count it twice.
    for (int i = 0; i < mStaticContainer_Total; ++i) {
        const EntryPtr& c = mStaticContainer[static_cast<size_t>(i)];
        if (c && c->mIsActive && c->hasSameProperties(e, m, item)) return c;
    }
    // Next a record that has gone inactive is refilled in place. It keeps its slot, so its
    // indexInArray stays right, and the pool only grows when no inactive record is left.
    for (int i = 0; i < mStaticContainer_Total; ++i) {
        const EntryPtr& c = mStaticContainer[static_cast<size_t>(i)];
        if (c && !c->mIsActive) {
            c->set(e, m, item);
            c->mIsActive = true;
            return c;
        }
    }
    // When the total has reached the array size, the slot written below would lie past the end, so
    // the array grows first.
    if (mStaticContainer_Total >= static_cast<int>(mStaticContainer.size()))
        mStaticContainer.resize(mStaticContainer.size() + STATICCONTAINER_GROWBY);
    // A new record, not the old one of this slot: a finder may still hold that one as its current entry.
    auto fresh = std::make_shared<Entry>();
    fresh->set(e, m, item);
    fresh->mIsActive = true;
    // The index is taken before the total is raised, so it names the very slot the record goes
    // into. With a total of 3, the record gets index 3 and the total becomes 4. requestToggle
    // starts its walk from this number.
    fresh->indexInArray = mStaticContainer_Total;
    mStaticContainer[static_cast<size_t>(mStaticContainer_Total++)] = fresh;
    return fresh;
}

// The lookup half of findFree: it neither refills nor adds a record, and returns null when no
// active entry has this target. Inactive records are passed over even if they still hold the same
// pointers.
EntryPtr Entry::findWithSameProperties(cEntity* e, cMapObject* m, cMapItem* item) {
    for (int i = 0; i < mStaticContainer_Total; ++i) {
        const EntryPtr& c = mStaticContainer[static_cast<size_t>(i)];
        if (c && c->mIsActive && c->hasSameProperties(e, m, item)) return c;
    }
    return nullptr;
}

// Drops the pool's hold on the records themselves, not just their active marks. A finder that
// still shares ownership of one keeps that record alive, but the pool no longer knows it.
void Entry::resetAllForTest() {
    mStaticContainer_Total = 0;
    mStaticContainer.assign(STATICCONTAINER_INITIALSIZE, nullptr);
}

// ---- Creation --------------------------------------------------------------------------------------------

cInteractionManager::cInteractionManager() : mIgnoreTheseWhenNextChecking(std::make_unique<Entry>()) {}

cInteractionManager::~cInteractionManager() = default;

pf::Object* cInteractionManager::buildBubbleTemplate() {
    pf::Object* o = pf::Object::create(TEMPLATE_BUBBLE);
    pf::Object* art = pf::Object::create("sprite", o);
    pf::Atlas* atlas = cGameSettings::mSpriteAtlas_GameTerrain;
    pf::Sprite* s = atlas && atlas->has(SPRITE_BUBBLE) ? atlas->get(SPRITE_BUBBLE) : nullptr;
    auto* sr = art->addComponent<pf::SpriteRenderer>(s ? s : cUtil::sprite_WhiteUnit());
    if (!s) art->setLocalScale({0.3f, 0.3f});
    // Over the characters, with the floating texts.
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_MAPTEXT);
    return o;
}

void cInteractionManager::registerTemplate() {
    pf::Templates::registerTemplate(fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, TEMPLATE_BUBBLE),
                                    [] { return buildBubbleTemplate(); });
}

// Adds the finder as a child of the entity's root, with its own trigger circle. The collider is
// added before the finder because onCreate looks it up on the same object. A null root gives null.
cInteractionManager* cInteractionManager::addToPlayerTemplate(pf::Object* entityRootIn) {
    if (!entityRootIn) return nullptr;
    pf::Object* child = pf::Object::create(CHILD_NAME, entityRootIn);
    // The default layer: projectiles never meet it, and its contacts with tiles and other finders are ignored.
    child->setLayer(0);
    child->addComponent<pf::CircleCollider>(COLLIDER_RADIUS)->setIsTrigger(true);
    return child->addComponent<cInteractionManager>();
}

// The bubble is optional: with no prefab name set none is spawned, and the show, hide and query
// methods all accept a null bubble. It starts hidden and is kept across scenes, which is why
// onDestroy has to remove it explicitly.
void cInteractionManager::onCreate() {
    if (pf::Object* o = object()) mCollider = o->getComponent<pf::Collider>();
    if (!cSpawnManager::mPrefab_GUI_MapInteraction.empty())
        mMapInteractionBubble = cSpawnManager::spawnGUIMapInteraction();
    if (mMapInteractionBubble) {
        mMapInteractionBubble->setActive(false);
        mMapInteractionBubble->setKeepAcrossScenes(true);
    }
}

void cInteractionManager::onDestroy() {
    // The bubble is an object of its own, so it may have been destroyed before the finder;
    // destroying it a second time is avoided by asking first.
    if (mMapInteractionBubble && !mMapInteractionBubble->isDestroyed()) pf::Object::destroy(mMapInteractionBubble);
    mMapInteractionBubble = nullptr;
    mCurrentEntry.reset();
}

// ---- Contacts ----------------------------------------------------------------------------------------------

namespace {
// Looks on the collider's own object first and then up through its parents, so the nearest owner
// wins. Returns null if the whole chain has no such component.
template <typename T> T* componentOf(pf::Collider* c) {
    if (!c || !c->object()) return nullptr;
    if (T* t = c->object()->getComponent<T>()) return t;
    // A collider on a child of the object (a template's part) still names its owner.
    for (pf::Object* o = c->object()->parent(); o; o = o->parent())
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}
bool isEntityLayer(int layer) {
    return layer == cGameSettings::LAYER_ENTITY_GROUND || layer == cGameSettings::LAYER_ENTITY_ENEMY ||
           layer == cGameSettings::LAYER_ENTITY_WATER;
}
} // namespace

void cInteractionManager::onTriggerEnter(pf::Collider* other) {
    contact(other, true);
}

void cInteractionManager::onTriggerExit(pf::Collider* other) {
    contact(other, false);
}

// The common path of entering and leaving. At most one of the three lookups below yields a target,
// since each later one is tried only if the earlier ones found nothing. Without an owning entity
// contacts are dropped.
void cInteractionManager::contact(pf::Collider* other, bool entered) {
    if (!other || !other->object() || !mBelongToEntity) return;
    const int layer = other->object()->layer();
    // By layer group, each with its own component: where layers coincide (the default layer doubles as the
    // hittable map objects' one, and before the layers are named every layer is 0) the component decides.
    cMapObject* mo = layer == cGameSettings::LAYER_MAPOBJECT || layer == cGameSettings::LAYER_MAPOBJECT_HITTABLE
                         ? componentOf<cMapObject>(other)
                         : nullptr;
    cMapItem* item = !mo && layer == cGameSettings::LAYER_MAPITEM ? componentOf<cMapItem>(other) : nullptr;
    cEntity* e = !mo && !item && isEntityLayer(layer) ? componentOf<cEntity>(other) : nullptr;
    if (mo) {
        // Leaving is handled before the other tests, so an object that has stopped being
        // interactive while in range still gives up its entry.
        if (!entered) {
            interaction_ResyncFromObjectLeft(mo);
            return;
        }
        // A leaping entity smashes a breakable on touch. The return keeps the object that was just
        // broken from becoming a candidate.
        if (mo->mMapObjectData && mo->mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE &&
            mBelongToEntity->mAI_IsLeaping) {
            mo->collision_DoMapObjectDeath(mBelongToEntity);
            return;
        }
        if (mo->mMapObjectData && mo->mMapObjectData->mIsInteractive) interaction_RequestSync(mo);
    } else if (item) {
        if (!entered) {
            interaction_ResyncFromObjectLeft(item);
            return;
        }
        // Items that can be taken at once are requested on contact and never reach the pool. Only
        // those needing a press are made the current entry below.
        if (item->canBePickedUp_Immediately(mBelongToEntity)) {
            cGameChanger::itemMap_RequestPickUp(item, mBelongToEntity, true);
            return;
        }
        if (item->canBePickedUp_WithInteraction()) {
            setCurrentInteraction(nullptr, nullptr, item, false);
            if (item->object()) mapInteractionBubble_Show(item->object()->position(), 0, 0);
        }
    } else if (e) {
        // Another player's own finder is no candidate: only an entity's body counts.
        if (e == mBelongToEntity || (e->mCollider && other != e->mCollider)) return;
        if (!entered) {
            interaction_ResyncFromObjectLeft(e);
            return;
        }
        // The request repeats this test, because it also needs the flag for the alternative
        // interaction that the longer overload fills in.
        if (interaction_CanInteractWith(e)) interaction_RequestSync(e);
    }
}

// ---- Candidate tests -------------------------------------------------------------------------------------

bool cInteractionManager::arePlayerWindowsOpen() const {
    if (!mBelongToEntity) return false;
    // Fishing counts as an open window, so nothing is offered meanwhile. An entity without a
    // player has no windows and gives false below.
    if (mBelongToEntity->isFishing()) return true;
    cPlayer* p = mBelongToEntity->mControlledByPlayer;
    return p && p->mPlayerWindow && p->mPlayerWindow->mAreAnyPlayerWindowsOpen;
}

// Goes from general refusals to the rule of the single base type. Reaching the switch at the end
// means that the owner is free to act and the object is active, interactive and not the one being
// ignored.
bool cInteractionManager::interaction_CanInteractWith(cMapObject* mo) {
    cEntity* owner = mBelongToEntity;
    if (!owner || !mo || !mo->mMapObjectData) return false;
    const cMapObjectData* d = mo->mMapObjectData;
    if (arePlayerWindowsOpen() || owner->isFishing() || !d->mIsInteractive || !mo->mIsActive || owner->isInMount() ||
        mo == mIgnoreTheseWhenNextChecking->mMapObject)
        return false;
    // An object whose placeholder is deleted or still playing its delete animation may yet be in
    // the world and touch the finder, but it must no longer be offered.
    if (const cMapObjectPlaceholder* p = mo->mLinkedPlaceholder)
        if (p->mCurrentState == cMapObjectPlaceholder::STATE_DELETED ||
            p->mCurrentState == cMapObjectPlaceholder::STATE_DELETINGANIMATION)
            return false;
    if (owner->waypoint_HasOverride()) return false;
    // Of the automatic movements only a leap leaves the candidates open; during the others the
    // owner is being moved and gets no offers.
    if (owner->mExtension_Automove && owner->mExtension_Automove->mType != cEntityExtension_Automove::TYPE_LEAP)
        return false;
    // What the flag means depends on the base type: a switch row for switches, orbs and gates, a
    // treasure for chests, and for coins either a switch row or a claim of the current run.
    const int flag = mo->getFlag_Int1();
    // A switch, orb, coin or gate acts on the switch row its flag names; one whose flag names no row would
    // offer a press that does nothing, so it is left out (a broken map, not a player's doing).
    const bool needsSwitchRow = d->mBaseType == DBMapObject::BASETYPE_SWITCH ||
                                d->mBaseType == DBMapObject::BASETYPE_ORB ||
                                d->mBaseType == DBMapObject::BASETYPE_GATE ||
                                (d->mBaseType == DBMapObject::BASETYPE_ABILITYCOIN && !cGameSettings::MODE_ROGUELIKE);
    // In roguelike mode a coin is looked up in cRogueManager by its flag and not in the switch
    // table, so a missing row must not rule it out there.
    if (needsSwitchRow && !DBSwitch::getSafe(flag)) {
        pf::logWarning("interaction: map object of base type {} names switch {}, which has no row; not a candidate",
                       d->mBaseType, flag);
        return false;
    }
    switch (d->mBaseType) {
    // A switch leaves the candidates only if it has been activated and is permanent, so others can
    // be pressed again. An orb is out after its first activation, and so is a coin outside
    // roguelike mode.
    case DBMapObject::BASETYPE_SWITCH:
        return !DBSwitch::hasBeenActivated_ANDISPERMANENT(flag);
    case DBMapObject::BASETYPE_ORB:
        return !DBSwitch::hasBeenActivatedSafe(flag);
    case DBMapObject::BASETYPE_ABILITYCOIN:
        if (cGameSettings::MODE_ROGUELIKE) return !cRogueManager::abilityCoin_HasClaimed(flag);
        return !DBSwitch::hasBeenActivatedSafe(flag);
    case DBMapObject::BASETYPE_CHEST:
        // A run's chest opens again and again once generated, showing what is left in it.
        if (cGameSettings::MODE_ROGUELIKE) return cRogueManager::treasure_GetSafe(flag) != nullptr;
        return !DBTreasure::hasBeenClaimedSafe(flag);
    // An automatic door needs a press only while it is locked. Once the lock is open it is no
    // longer a candidate.
    case DBMapObject::BASETYPE_AUTODOOR:
        return mo->lock_IsLocked();
    case DBMapObject::BASETYPE_GATE:
        return DBSwitch::hasLockThatNeedsAttention_Safe(flag);
    // A bed is offered on overworld maps only. With no current map the answer is no.
    case DBMapObject::BASETYPE_BED:
        return cMapManager::mCurrentMapData && cMapManager::mCurrentMapData->mBaseType == DBMap::BASETYPE_OVERWORLD;
    default:
        return true;
    }
}

// The flag is cleared first, so each early refusal leaves it false. It can still be true on a
// false return, for a friendly character with cards but neither a dialogue nor a mount, so callers
// must read it only after a true result.
bool cInteractionManager::interaction_CanInteractWith(cEntity* e, bool& hasAlternativeInteraction) {
    hasAlternativeInteraction = false;
    cEntity* owner = mBelongToEntity;
    if (!owner || arePlayerWindowsOpen() || owner->isFishing() || !e || owner->isInMount() ||
        e == mIgnoreTheseWhenNextChecking->mEntity)
        return false;
    // A boss waiting for its dialogue is accepted ahead of the placeholder, waypoint, combat and
    // character tests, which could otherwise turn it down. The tests on the owner above still
    // apply to it.
    if (e->mAI_SubRoutine == cAIManager::SUBROUTINE_ENEMY_BOSS_IMMORTAL_WAITINGFORDIALOGUE) return true;
    if (!e->mLinkedPlaceholder) return false;
    if (owner->waypoint_HasOverride()) return false;
    // The extra rule can accept an entity that the tests below would refuse, so entities accepted
    // here need not have a character. Code that handles an entry therefore checks getCharacter for
    // null.
    if (cGameChangerBH::interaction_CanInteractWithEntity_Extra(e)) return true;
    cCharacterData* c = e->getCharacter();
    if (!e->isOK(true) || e->isInCombat() || !c || c->isDead()) return false;
    // A friendly character needs to be a mount or have a dialogue. One with both a dialogue and a
    // card inventory is accepted with the alternative set, which gives the player two actions.
    if (e->isFriendlyWith(owner)) {
        hasAlternativeInteraction = c->mCardInventory != nullptr;
        return c->isMount() || c->mDialogue != nullptr;
    }
    // An entity that is not friendly is accepted in one case: it carries the fast travel dialogue
    // and the owner's player data allows hitting friendly characters. That setting would otherwise
    // cut the player off from fast travel.
    return c->mDialogue && c->mDialogue == DBDialogueBH::rFastTravel && owner->mExtension_Status &&
           owner->mPlayerData && owner->mPlayerData->mAllowHitFriendlyNPCs;
}

// ---- Collecting ----------------------------------------------------------------------------------------------

void cInteractionManager::interaction_RequestSync(cMapObject* mo) {
    // Not every accepted object becomes an entry: the first two kinds below act on contact alone
    // and return without touching the current entry or the bubble.
    if (!interaction_CanInteractWith(mo)) return;
    const cMapObjectData* d = mo->mMapObjectData;
    if (d->mBaseType == DBMapObject::BASETYPE_POIDISCOVER_INVISIBLE) {
        cGameChanger::poi_RequestDiscover(mo->getFlag_Int1());
        return;
    }
    if (d->mBaseType == DBMapObject::BASETYPE_EVENT_TRIGGER) {
        // Event triggers fire only for an entity controlled by a player; for others the contact
        // ends here without effect. The automatic movement of all players is stopped before the
        // switch is toggled.
        if (mBelongToEntity->mControlledByPlayer) {
            cGameChanger::entity_ResetAllPlayerAutomove();
            cGameChanger::switch_Process_AsToggle(mo->getFlag_Int1(), mBelongToEntity, true);
        }
        return;
    }
    setCurrentInteraction(nullptr, mo, nullptr, false);
    if (mo->object())
        mapInteractionBubble_Show(mo->object()->position(), d->mCustomInteractionOffsetX, d->mCustomInteractionOffsetY);
    // Discovery happens on coming near and needs no press. It runs in addition to the entry,
    // unlike the invisible kind above.
    if (d->potentiallyHasPOIDiscoveryInfo()) cGameChanger::poi_RequestDiscover(mo->getFlag_Int1());
}

void cInteractionManager::interaction_RequestSync(cEntity* e) {
    bool alt = false;
    if (!interaction_CanInteractWith(e, alt)) return;
    setCurrentInteraction(e, nullptr, nullptr, alt);
    mapInteractionBubble_Show(e);
}

// Callers pass one target at most. The newest contact takes over as current, while earlier ones
// stay active in the pool, where requestToggle can reach them. Three nulls clear the current entry
// but leave its pool record active, so resetEverything resets the pool afterwards.
void cInteractionManager::setCurrentInteraction(cEntity* e, cMapObject* mo, cMapItem* item,
                                                bool hasAlternativeInteraction) {
    if (e || mo || item) {
        mCurrentEntry = Entry::findFree(e, mo, item);
        // Written on every call, because findFree may return a record that served another target
        // or one already in the pool.
        mCurrentEntry->mHasAlternativeInteraction = hasAlternativeInteraction;
    } else {
        mCurrentEntry.reset();
    }
    syncInteractionWindow();
}

// Counts active entries in the shared pool and stops at the second, as one alternative is enough
// to make switching worthwhile.
bool cInteractionManager::canToggle() const {
    int active = 0;
    for (int i = 0; i < Entry::mStaticContainer_Total; ++i) {
        const EntryPtr& c = Entry::mStaticContainer[static_cast<size_t>(i)];
        if (c && c->mIsActive && ++active > 1) return true;
    }
    return false;
}

void cInteractionManager::requestToggle() {
    if (!mCurrentEntry) return;
    const int total = Entry::mStaticContainer_Total;
    int index = mCurrentEntry->indexInArray;
    // Walks the pool as a ring from the slot after the current one. With 3 slots and the current
    // entry at index 2, it looks at 0, then 1, then 2. The last look lands on the current entry
    // itself, so with no other active entry nothing changes.
    for (int step = 0; step < total; ++step) {
        if (++index >= total) index = 0;
        const EntryPtr& c = Entry::mStaticContainer[static_cast<size_t>(index)];
        if (c && c->mIsActive && c != mCurrentEntry) {
            mCurrentEntry = c;
            break;
        }
    }
    syncInteractionWindow();
}

// Used when the player stays in place and the surroundings may have changed. The current entry is
// released before the collider is switched, so an exit reported during the switch cannot match it
// and lead back here.
void cInteractionManager::resetAndLookForNew() {
    mapInteractionBubble_Hide();
    if (mCurrentEntry) mCurrentEntry->mIsActive = false;
    mCurrentEntry.reset();
    // Off and on: the physics reports everything in range anew, and the candidates are collected again.
    if (mCollider) {
        mCollider->setEnabled(false);
        mCollider->setEnabled(true);
    }
    // Runs last, so the hint shows whatever the collider switch has brought in, or closes if that
    // was nothing.
    syncInteractionWindow();
}

// The harder reset: the whole pool is dropped and the collider is left alone, so this call does
// not collect the targets in range again as resetAndLookForNew does.
void cInteractionManager::resetEverything(bool resetInteractionWindow) {
    setCurrentInteraction(nullptr, nullptr, nullptr, false);
    mapInteractionBubble_Hide();
    Entry::resetAll();
    if (resetInteractionWindow)
        if (cWindow_InteractionDescription* w = getWindow()) w->setActive(false, false);
}

namespace {
// Leaving: the current one re-collects everything; another one only drops out of the pool.
template <typename Finder> void leave(Finder& f, cEntity* e, cMapObject* mo, cMapItem* item) {
    // Targets are compared by their properties, so the leaving object is recognised whichever
    // record holds it.
    if (f.mCurrentEntry && f.mCurrentEntry->hasSameProperties(e, mo, item)) {
        f.resetAndLookForNew();
        return;
    }
    if (EntryPtr c = Entry::findWithSameProperties(e, mo, item)) {
        c->mIsActive = false;
        // The current target stays the same, but the number of active entries has dropped, and the
        // hint may have to stop offering the toggle.
        f.syncInteractionWindow();
    }
}
} // namespace

void cInteractionManager::interaction_ResyncFromObjectLeft(cMapObject* mo) {
    leave(*this, nullptr, mo, nullptr);
}

void cInteractionManager::interaction_ResyncFromObjectLeft(cEntity* e) {
    leave(*this, e, nullptr, nullptr);
}

void cInteractionManager::interaction_ResyncFromObjectLeft(cMapItem* item) {
    leave(*this, nullptr, nullptr, item);
}

// Keeps one target out of the candidate tests for IGNORE_STEPS steps. A second call replaces the
// first target and starts the count again.
void cInteractionManager::setIgnoreThisWhenNextChecking(cEntity* e, cMapObject* mo, cMapItem* item) {
    mIgnoreTheseWhenNextChecking->set(e, mo, item);
    mIgnoreTheseWhenNextChecking_FramesSinceSet = IGNORE_STEPS;
}

// ---- The step ------------------------------------------------------------------------------------------------

void cInteractionManager::updateManual() {
    // The hint is opened and closed here only while there is a current entry and a player owns the
    // entity; the case of no entry is dealt with by syncInteractionWindow.
    if (mCurrentEntry && mBelongToEntity && mBelongToEntity->mControlledByPlayer) {
        cPlayerWindowCollection* set = mBelongToEntity->mControlledByPlayer->mPlayerWindow;
        if (set && set->mWindow_Inventory_Player) {
            cWindow_InteractionDescription* w = getWindow();
            // The inventory and a running conversation both cover the hint's place; it would show through.
            if (set->isInventoryOpen() || cDialogueManager::isActive()) {
                if (w && w->mIsActive) w->setActive(false, false);
            } else if (w && !w->mIsActive) {
                w->setActive(true, false);
                // A reopened window is filled from the current entry straight away, including
                // whether a toggle is on offer.
                syncInteractionWindow();
            }
        }
    }
    // Despite its name the counter runs down. From a value of 2, the first step leaves 1 and the
    // target stays ignored; the second reaches 0 and clears it. At 0 the first test fails, so it
    // never goes negative.
    if (mIgnoreTheseWhenNextChecking_FramesSinceSet > 0 && --mIgnoreTheseWhenNextChecking_FramesSinceSet == 0)
        mIgnoreTheseWhenNextChecking->set(nullptr, nullptr, nullptr);
    // Entities move and change state, so a current one is tested again each step: its bubble
    // follows it, and if it enters combat or dies it is treated as having left. Map objects and
    // items are not re-tested here and go when their contact ends.
    if (mCurrentEntry && mCurrentEntry->mEntity) {
        cEntity* e = mCurrentEntry->mEntity;
        if (interaction_CanInteractWith(e))
            mapInteractionBubble_Show(e);
        else
            interaction_ResyncFromObjectLeft(e);
    }
}

// ---- Bubble and hint -------------------------------------------------------------------------------------------

void cInteractionManager::mapInteractionBubble_Show(pf::Vec2 positionIn, float offsetX, float offsetY) {
    if (!mMapInteractionBubble) return;
    mMapInteractionBubble->setActive(true);
    // The bubble sits 0.6 tile heights above the target, plus the object's own offsets. With a
    // tile height of 1 and offsets of 0.2 and 0.1, a target at (3, 5) puts it at (3.2, 5.7).
    mMapInteractionBubble->setPosition(
        {positionIn.x + offsetX, positionIn.y + cGameSettings::ORMET_TILEH * 0.6f + offsetY});
}

// Characters get a full tile height and no offsets, which puts the bubble higher than over an
// object. An entity without a scene object is placed by its stored position.
void cInteractionManager::mapInteractionBubble_Show(const cEntity* e) {
    if (!mMapInteractionBubble || !e) return;
    const pf::Vec2 at = e->object() ? e->object()->position() : e->mPosition;
    mMapInteractionBubble->setActive(true);
    mMapInteractionBubble->setPosition({at.x, at.y + cGameSettings::ORMET_TILEH});
}

void cInteractionManager::mapInteractionBubble_Hide() {
    if (mMapInteractionBubble) mMapInteractionBubble->setActive(false);
}

bool cInteractionManager::mapInteractionBubble_IsShown() const {
    return mMapInteractionBubble && mMapInteractionBubble->activeSelf();
}

// Returns null for an entity without a player, for a player without windows and when the window is
// of another type, so each caller has to test the result.
cWindow_InteractionDescription* cInteractionManager::getWindow() const {
    cPlayer* p = mBelongToEntity ? mBelongToEntity->mControlledByPlayer : nullptr;
    if (!p || !p->mPlayerWindow) return nullptr;
    return dynamic_cast<cWindow_InteractionDescription*>(p->mPlayerWindow->mWindow_Interaction);
}

// Brings the display in line with the current entry and the pool, and so has to be called after
// each change to either. It uses one of two outputs, the hint window or the touch buttons, and
// turns the other off.
void cInteractionManager::syncInteractionWindow() {
    const bool toggle = canToggle();
    cWindow_InteractionDescription* w = getWindow();
    if (!w) return;
    cGUIModule_MobileInteraction* panel = cGUIModule_MobileInteraction::mInstance;
    cPlayer* p = mBelongToEntity ? mBelongToEntity->mControlledByPlayer : nullptr;
    // Having a mobile device is not enough: the last input must have been a touch, so a player
    // using a controller on a phone gets the hint window.
    const bool touch =
        cUtil::isMobile() && panel && p && p->mInputManager_Mem &&
        p->mInputManager_Mem->mMostRecentlyUsedInputMethod == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    if (touch) {
        if (w->mIsActive) w->setActive(false, false);
        if (!mCurrentEntry) {
            cGUIModule_MobileInteraction::requestHide();
            return;
        }
        // The button list is started afresh, since the calls that follow only add to it; buttons
        // of the previous target would otherwise remain.
        cGUIModule_MobileInteraction::sync_ClearAboutToAdd();
        // The null window tells the helper to turn its lines into buttons. The toggle is added
        // separately below, whereas the hint window receives it as a flag with the text.
        syncInteractionWindow_Sub(*mCurrentEntry, nullptr, toggle);
        if (toggle)
            cGUIModule_MobileInteraction::sync_Add(cLanguage::INTERACTION_TOGGLE,
                                                   cGUIModule_MobileInteraction::TYPE_TOGGLE);
        return;
    }
    cGUIModule_MobileInteraction::requestHide();
    if (!mCurrentEntry) {
        if (w->mIsActive) w->setActive(false, false);
        return;
    }
    syncInteractionWindow_Sub(*mCurrentEntry, w, toggle);
}

void cInteractionManager::syncInteractionWindow_Sub(const cInteractionManager_Entry& entryIn,
                                                    cWindow_InteractionDescription* w, bool canToggleIn) {
    // Without the hint window (touch play) each line is a touch button; without the module it goes nowhere.
    auto line = [&](const std::string& text, int type) {
        if (w)
            w->setCurrentText(text, canToggleIn);
        else
            cGUIModule_MobileInteraction::sync_Add(text, type);
    };
    // The entry holds a single target, so the first match decides the text and each branch ends
    // the work.
    if (cEntity* e = entryIn.mEntity) {
        cCharacterData* c = e->getCharacter();
        const std::string name = e->getName_CharacterNameIfPossible();
        // Mounts are sorted out first, so they get the ride text and neither the extra rule nor
        // the talk text is reached.
        if (c && c->isMount()) {
            line(cLanguage::GUI_INTERACTION_RIDE_MOUNT + name, cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
            return;
        }
        // A true result means that the extra rule has written the text itself. It is handed a null
        // window during touch play.
        if (cGameChangerBH::interaction_SyncInteractionWindow_Entity_Extra(w, e, canToggleIn)) return;
        // Two actions are offered at once. The window takes both texts in one call, while touch
        // play needs a button for each, with its own type, so that the press can be told apart
        // later.
        if (entryIn.mHasAlternativeInteraction) {
            if (w) {
                w->setCurrentText(cLanguage::GUI_INTERACTION_TALKTO_ENTITY + name, cLanguage::CARDGAME_PLAY_INTERACTION,
                                  canToggleIn);
            } else {
                cGUIModule_MobileInteraction::sync_Add(cLanguage::GUI_INTERACTION_TALKTO_ENTITY + name,
                                                       cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
                cGUIModule_MobileInteraction::sync_Add(cLanguage::CARDGAME_PLAY_INTERACTION,
                                                       cGUIModule_MobileInteraction::TYPE_ALTERNATE);
            }
            return;
        }
        line(cLanguage::GUI_INTERACTION_TALKTO_ENTITY + name, cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
        return;
    }
    if (cMapObject* mo = entryIn.mMapObject) {
        if (mo->mMapObjectData)
            line(cLanguage::interaction_GetDescription(mo->mMapObjectData->mBaseType),
                 cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
        return;
    }
    // An item without a linked item or item data has no name to show, so its text is left
    // unchanged.
    if (cMapItem* item = entryIn.mMapItem)
        if (item->mLinkedItem && item->mLinkedItem->mItemData)
            line(std::string(TEXT_PICKUP) + item->mLinkedItem->mItemData->getName(),
                 cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
}

// ---- Performing --------------------------------------------------------------------------------------------------

void cInteractionManager::interaction_RequestProcess_FromMobileButton(int interactionTypeIn) {
    // Turns the button types given out by syncInteractionWindow back into actions. Unknown types
    // are ignored.
    switch (interactionTypeIn) {
    case cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION:
        interaction_RequestProcess(false);
        break;
    case cGUIModule_MobileInteraction::TYPE_ALTERNATE:
        interaction_RequestProcess(true);
        break;
    case cGUIModule_MobileInteraction::TYPE_TOGGLE:
        requestToggle();
        break;
    default:
        break;
    }
}

// The single way in for a press. It does nothing without a current entry, for an alternative the
// entry does not have, or while the player's input refuses interactions.
void cInteractionManager::interaction_RequestProcess(bool isAlternativeInteraction) {
    if (!mCurrentEntry || !mBelongToEntity) return;
    if (isAlternativeInteraction && !mCurrentEntry->mHasAlternativeInteraction) return;
    cPlayer* p = mBelongToEntity->mControlledByPlayer;
    if (p && p->mInputManager_Mem && !p->mInputManager_Mem->interaction_CanProcessInteraction()) return;
    // Held, so a request that resets the pool cannot pull the entry away mid-way.
    const EntryPtr entry = mCurrentEntry;
    bool searchAnew;
    if (entry->mMapObject)
        searchAnew = interaction_Process_ReturnTrueToSearchForNewInteraction(entry->mMapObject, false);
    else if (entry->mEntity)
        searchAnew = interaction_Process_ReturnTrueToSearchForNewInteraction(entry->mEntity, isAlternativeInteraction);
    else if (entry->mMapItem)
        searchAnew = interaction_Process_ReturnTrueToSearchForNewInteraction(entry->mMapItem, false);
    else
        return;
    // True means the player stays and may use something nearby next, so the surroundings are
    // collected again. False means that the action has taken over, as with travel or a newly
    // opened window, so nothing should be offered from the old place.
    if (searchAnew)
        resetAndLookForNew();
    else
        resetEverything(true);
}

void cInteractionManager::playUseSound(const cMapObject* mo) {
    if (mo && mo->mMapObjectData && mo->mMapObjectData->mAudioCollection)
        cAudioSFX::play(mo->mMapObjectData->mAudioCollection->mUse, 1.0f);
}

// Offers the object to three handlers in turn: locks, travel, then use in place. The first two
// clear handled only for kinds they do not know, so a known kind stops the chain even if it had
// nothing to do. An object without data leads to a new search.
bool cInteractionManager::interaction_Process_ReturnTrueToSearchForNewInteraction(cMapObject* mo, bool) {
    cEntity* owner = mBelongToEntity;
    if (!mo || !mo->mMapObjectData || !owner) return true;
    MapObjectOutcome out = interaction_ProcessMapObject_Lock(mo, owner);
    if (!out.handled) out = interaction_ProcessMapObject_Travel(mo, owner);
    if (!out.handled) out = interaction_ProcessMapObject_Use(mo, owner);
    if (out.notify && DBAchievement::mInstance) DBAchievement::mInstance->notify_InteractedWithMapObject(mo, owner);
    return out.searchAnew;
}

// Locked doors and gates: unlocking asks for the key.
cInteractionManager::MapObjectOutcome cInteractionManager::interaction_ProcessMapObject_Lock(cMapObject* mo,
                                                                                             cEntity* owner) {
    const int flag = mo->getFlag_Int1();
    MapObjectOutcome out;
    switch (mo->mMapObjectData->mBaseType) {
    case DBMapObject::BASETYPE_AUTODOOR:
        if (!mo->lock_IsLocked()) break;
        // On success the door is shown unlocked, opened, and the map display is updated from the
        // lock. On failure it stays shut and only the sound and the shaking lock answer the press.
        if (cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(mo->mLinkedPlaceholder->mLock, owner, false,
                                                                   false)) {
            mo->door_PlayUnlocked(false);
            mo->door_Open(false);
            cMapPresenter::sync_UpdateMapFromLockChange(mo->mLinkedPlaceholder->mLock);
            cAudioSFX::play(cAudioSFXBH::sMO_Door_Unlock, 1.0f);
            out.notify = true;
        } else {
            cAudioSFX::play(cAudioSFXBH::sMO_Door_Locked, 1.0f);
            mo->door_PlayLockWaggle();
        }
        break;
    case DBMapObject::BASETYPE_GATE: {
        // A gate's lock belongs to the switch row named by its flag, not to the object. Unlocking
        // it toggles that switch; a failed attempt shows a message, provided the lock has a
        // description.
        cSwitchData* s = DBSwitch::getSafe(flag);
        if (!s || s->mIsActive || !s->mLock) break;
        if (cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(s->mLock, owner, false, false))
            cGameChanger::switch_Process_AsToggle(flag, owner, false);
        else if (!s->mLock->mDescription_.empty())
            cWindow_Message::reqNew_OK(owner->mControlledByPlayer, s->mLock->mDescription_, nullptr,
                                       cLanguage::LOCK_LOCKED);
        break;
    }
    default:
        out.handled = false;
        break;
    }
    return out;
}

// Ladders, portals and the objects that carry the player off.
cInteractionManager::MapObjectOutcome cInteractionManager::interaction_ProcessMapObject_Travel(cMapObject* mo,
                                                                                               cEntity* owner) {
    const int flag = mo->getFlag_Int1();
    // An object without a map position falls back to a default one, so the travel calls below
    // always have a start to work with.
    const cMapPosition here = mo->mMapPosition ? *mo->mMapPosition : cMapPosition();
    MapObjectOutcome out;
    switch (mo->mMapObjectData->mBaseType) {
    // The ladders and portals below clear searchAnew, because the player is leaving and the
    // targets around the old position no longer matter.
    case DBMapObject::BASETYPE_LADDER_U:
        playUseSound(mo);
        cGameChanger::ladder_GoUp(here, here);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_LADDER_D:
        playUseSound(mo);
        cGameChanger::ladder_GoDown(here, here);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED:
        playUseSound(mo);
        cGameChanger::ladder_GoToMap(here, flag);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_PORTAL:
        playUseSound(mo);
        // During a run the flag goes to the rogue manager, and achievements are not notified.
        // Otherwise it names a point of interest, which is looked up as the destination.
        if (cGameSettings::MODE_ROGUELIKE) {
            cRogueManager::portal_Process(flag, owner->mControlledByPlayer, true, here, true);
        } else {
            cGameChanger::ladder_Portal(owner, DBPOI::getSafe(flag), here);
            out.notify = true;
        }
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_PORTAL_PERSONAL:
        playUseSound(mo);
        cGameChanger::ladder_Portal_ProcessPersonal(owner, here);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_PIMSEL_UFOPLATFORM:
        // One object serves both directions: an owner with a mount extension gets off, and one
        // without gets on.
        if (owner->mExtension_Mount)
            cGameChanger::mount_RequestExit(owner, mo, true);
        else
            cGameChanger::mount_RequestEnter(owner, mo, true);
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_MINECARTMOUNT:
        cAudioSFX::play(cAudioSFXBH::sMO_Minecart, 1.0f);
        cGameChanger::mount_RequestEnter(owner, mo, true);
        DBAchievement::processAchievement(DBAchievementBH::aMisc_RideMinecart, false);
        out.searchAnew = false;
        break;
    default:
        out.handled = false;
        break;
    }
    return out;
}

// Everything else the player uses in place; a kind with no use leaves the search running.
cInteractionManager::MapObjectOutcome cInteractionManager::interaction_ProcessMapObject_Use(cMapObject* mo,
                                                                                            cEntity* owner) {
    const int flag = mo->getFlag_Int1();
    MapObjectOutcome out;
    switch (mo->mMapObjectData->mBaseType) {
    case DBMapObject::BASETYPE_APPEARANCECHANGE:
        playUseSound(mo);
        cGameChanger::appearance_RequestChange(owner);
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_ORB:
        playUseSound(mo);
        cGameChanger::orb_Process(owner, mo);
        out.notify = true;
        break;
    case DBMapObject::BASETYPE_ABILITYCOIN:
        playUseSound(mo);
        cGameChanger::ability_ProcessCoinMapObject(owner, mo, true);
        out.notify = true;
        break;
    case DBMapObject::BASETYPE_HEALTHPICKUP:
        // The pickup heals only while it is alive. Once its delete animation has been started, a
        // further press in that time must not heal again.
        if (mo->getState() == cMapObjectPlaceholder::STATE_ALIVE) {
            cGameChanger::modifyHP_Percent(owner, 0.4f, owner, true, true);
            mo->animPlay_Delete();
        }
        break;
    case DBMapObject::BASETYPE_SHOP:
        // The flag names the shop, so without one no shop is requested. The notification and the
        // full reset follow in both cases.
        if (mo->mLinkedPlaceholder && mo->mLinkedPlaceholder->hasFlag()) cGameChanger::shop_Request(owner, flag);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_SWITCH:
        playUseSound(mo);
        // The search goes on afterwards, and the candidate test then decides whether this switch
        // can be pressed again.
        cGameChanger::switch_Process_AsToggle(flag, owner, false);
        break;
    case DBMapObject::BASETYPE_SPAWN:
        cGameChanger::spawn_RequestSetAtMapObject(owner, mo, true);
        // The search that follows would find the same spawn point at once, as the player is still
        // standing at it. Ignoring it for some steps keeps it from being offered again straight
        // after use.
        setIgnoreThisWhenNextChecking(nullptr, mo, nullptr);
        break;
    case DBMapObject::BASETYPE_CHEST:
        playUseSound(mo);
        cGameChanger::treasure_RequestClaimFromMapObject(owner, mo);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_BED:
        cGameChanger::sleep_RequestSleep(owner, mo, true);
        out.notify = true;
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_DIALOGUE:
        pf::logInfo("TODO: handle map object dialogue");
        out.searchAnew = false;
        break;
    case DBMapObject::BASETYPE_SIGN:
        playUseSound(mo);
        cGameChanger::literature_Request(owner->mControlledByPlayer, flag, false);
        out.searchAnew = false;
        break;
    // All crafting stations share one window, which is handed the object and so can tell them
    // apart.
    case DBMapObject::BASETYPE_COOKER:
    case DBMapObject::BASETYPE_ALCHEMYBENCH:
    case DBMapObject::BASETYPE_SMELTING:
    case DBMapObject::BASETYPE_WEAPONSMITH:
    case DBMapObject::BASETYPE_ARMOURSMITH:
    case DBMapObject::BASETYPE_JEWELCRAFT:
    case DBMapObject::BASETYPE_MAGICWEAVING:
        cGameChanger::craft_ShowWindow(owner, mo);
        out.searchAnew = false;
        break;
    default:
        break;
    }
    return out;
}

// Handles a press on an entity. The candidate test is repeated because its state may have changed
// since the last step; a refusal, or the extra rule having dealt with it, leads to a new search.
bool cInteractionManager::interaction_Process_ReturnTrueToSearchForNewInteraction(cEntity* e,
                                                                                  bool isAlternativeInteraction) {
    cEntity* owner = mBelongToEntity;
    bool hasAlt = false;
    if (!owner || !interaction_CanInteractWith(e, hasAlt) || (isAlternativeInteraction && !hasAlt) ||
        cGameChangerBH::interaction_ProcessEntity_Extra(e, owner))
        return true;
    cCharacterData* c = e->getCharacter();
    // Entities accepted by the boss case or the extra rule may lack a character, and there is then
    // nobody to talk to or ride.
    if (!c) return false;
    cDia* override = nullptr;
    // The alternative replaces the character's own dialogue with the card game one. For a normal
    // talk the override stays null.
    if (isAlternativeInteraction) {
        if (!c->mCardInventory) return false;
        override = DBDialogueBH::rCardGame;
    } else if (!c->mDialogue) {
        // Without a dialogue only a mount has something to offer, and pressing it means riding.
        if (!c->isMount()) return true;
        cGameChanger::mount_RequestEnter(owner->mControlledByPlayer, e, true);
        return false;
    } else {
        const pf::Vec2 at = e->object() ? e->object()->position() : e->mPosition;
        const pf::Vec2 from = owner->object() ? owner->object()->position() : owner->mPosition;
        // The character is flipped according to the side the player is on. A player at x 2 and a
        // character at x 5 give true; the other way round, or with equal x, it is false.
        e->flip_Set(from.x < at.x);
    }
    cGameChanger::dialogue_ReqestFromInteraction(owner->mControlledByPlayer, c, override);
    return false;
}

bool cInteractionManager::interaction_Process_ReturnTrueToSearchForNewInteraction(cMapItem* item, bool) {
    // Only an item placed as a trap is picked up by a press here, and the result of the request
    // decides whether the search goes on. For other items the press does nothing but search again.
    if (item && item->mLinkedItem && item->mLinkedItem->mItemData && item->mLinkedItem->mPlacedAsTrap)
        return cGameChanger::itemMap_RequestPickUp(item, mBelongToEntity, true);
    return true;
}
