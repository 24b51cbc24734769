// The travel family: moving the whole party with or without a fade and a map change, ladders, portals and the
// personal portal, fast travel, the dragon wing, sleeping, spawn points, the way back to a spawn tile and falling.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cLightManager.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBAchievement.h"
#include "story/DBPOI.h"
#include "story/cInteractionManager.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

namespace {

using SaveManager = cGameSaveManager;

// A raw view of the save manager's slot table, so no entity is owned or copied here. Slots can be
// null, and a filled slot may hold a dead, inactive or benched entity, so loops over it test every
// entry before use.
cEntity* const* saveEntities() {
    return SaveManager::mPlayerEntitiesInGameSave.data();
}
// The bound for the loops over saveEntities(). It counts slots, not living party members.
constexpr int SAVE_ENTITIES = SaveManager::MAX_ENTITIES;

// Null counts as not in the party, so callers can pass a slot straight in. Dead and benched
// entities fail as well, which keeps them out of the portal gathering and the dragon wing effect.
bool inParty(const cEntity* e) {
    return e && e->mPlayerData && e->mIsActive && !e->mIsDead &&
           e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY;
}

// A target that actions, saves or map objects hand in: a map the table knows and a tile on the grid.
bool targetIsValid(float x, float y, int mapIndexIn) {
    // With an empty map table the count falls back to the inventory size, so a valid index is not
    // refused merely because the table has no rows.
    const int maps = DBMap::mTotal > 0 ? DBMap::mTotal : cMapManager::MAP_INVENTORY_COUNT;
    // The lower bounds are written as !(x >= 0) rather than x < 0 so that NaN is refused too:
    // every comparison with NaN is false, and x < 0 would let it through. The upper bounds are
    // exclusive, so x equal to MAPPING_TILESINMAP is already off the grid.
    if (mapIndexIn < 0 || mapIndexIn >= maps || !(x >= 0) || !(y >= 0) || x >= cMapManager::MAPPING_TILESINMAP ||
        y >= cMapManager::MAPPING_TILESINMAP) {
        cUtil::log(fmt::format("Teleport refused: map={} x={} y={}", mapIndexIn, x, y));
        return false;
    }
    return true;
}

// The target is a position as getOrmetPosition returns it, not a pair of tile coordinates. The
// completion action is moved into the automove, so the local pointer is empty afterwards.
void walkTo(cEntity* e, pf::Vec2 targetIn, float speedIn, float timeLimitIn, cAction::Ptr onComplete = nullptr) {
    if (!e) return;
    e->automove_Get(true)->set(e, cEntityExtension_Automove::TYPE_WALKTO, targetIn, speedIn, timeLimitIn,
                               std::move(onComplete), true, nullptr);
}

// The other party players join the source on its tile before a portal takes them all; one appear effect shows it.
void gatherOtherPartyPlayersOn(cEntity* eSource) {
    if (!eSource) return;
    bool moved = false;
    for (int i = 0; i < SAVE_ENTITIES; ++i) {
        cEntity* o = saveEntities()[i];
        // The source is skipped because it already stands on the tile. Counting it would set moved
        // and show the effect even when nobody joined.
        if (o == eSource || !inParty(o)) continue;
        // The map index handed over is the companion's own; only the tile comes from the source.
        cGameChanger::teleport_SendEntityTo(o, eSource->mMapPosition->mX, eSource->mMapPosition->mY,
                                            o->mMapPosition->mMapIndex, false);
        moved = true;
    }
    // The effect is requested after the loop, so three companions arriving together still give one
    // effect, and a lone traveller gives none.
    if (moved)
        cQuickEffect_TeleportNPC_Appear::request(
            eSource->getPosition(), cUtil::calcSortingOrderFromOrmetPosition(eSource->getPosition().y) + 1);
}

// Plays a one-off animation and can queue a second one behind it. A null thenLoopIn queues
// nothing, as with the fast travel post, while the spawn point goes from "activate" to "idle".
// Objects without a skeleton are passed over silently.
void playSkeleton(cMapObject* mo, const char* nameIn, const char* thenLoopIn) {
    if (!mo || !mo->mSpineHelper) return;
    mo->mSpineHelper->play(nameIn, false, 0, false, false, true, 1, false, 1, false);
    if (thenLoopIn) mo->mSpineHelper->queue(thenLoopIn, true, 0);
}

} // namespace

// ---- Placing the party ----

void cGameChanger::teleport_SendAllPlayerEntitiesTo(float tileXIn, float tileYIn, int mapIndexIn,
                                                    const cMapPosition* sourcePositionIn, bool doMapFade,
                                                    bool autoMoveToThisPosition, bool autoSaveNow,
                                                    float fadeSpeedMultIn, bool doPortalAnim, float autoMoveSpeedIn,
                                                    float autoMoveTileOffsetXIn, float autoMoveTileOffsetYIn,
                                                    bool includeDeadEntities, bool syncCameraImmediately) {
    // The target is checked before anything else happens, so a refused teleport neither saves, nor
    // fades, nor resets input.
    if (!targetIsValid(tileXIn, tileYIn, mapIndexIn)) return;
    // The save is made before any entity moves, so it holds the party at the place it is leaving.
    // Whatever a caller takes as payment must be removed before this call, or the save would still
    // contain it.
    if (autoSaveNow) SaveManager::saveCurrentGame(true, false);
    const bool sameMap = mapIndexIn == cMapManager::mCurrentMapIndex;
    // Without a fade the move happens inside this call, and the source position, the walk, the
    // portal animation and the fade speed go unused. The same map needs just a repositioning;
    // another map is loaded at once.
    if (!doMapFade) {
        if (sameMap) {
            teleport_SendAllPlayerEntitiesTo(tileXIn, tileYIn, includeDeadEntities, syncCameraImmediately);
        } else {
            // The carry-over list is filled before the load starts, because the load replaces the
            // map the party stands on.
            cMapManager::carryOverEntityList_Add_CopyFromArray(saveEntities(), SAVE_ENTITIES, includeDeadEntities);
            cMapManager::loadMap(mapIndexIn, true, tileXIn, tileYIn, false);
        }
        cPlayer::staticContainer_ResetInputManagersAndInteractions();
        return;
    }
    // Both fade branches and the loop below depend on this list, so it is filled before they run.
    cMapManager::carryOverEntityList_Add_CopyFromArray(saveEntities(), SAVE_ENTITIES, includeDeadEntities);
    if (sameMap) {
        // The fade action carries just the flag for dead entities, so the target waits in this
        // member until the FULFIL method collects it. A second request before then replaces the
        // first, and the party goes to the later target.
        mMapPosition_TeleportSameMapRequest = std::make_unique<cMapPosition>(tileXIn, tileYIn, mapIndexIn);
        // Same-map fades run at 1.3 times the requested speed: the ladders' 1 becomes 1.3 and fast
        // travel's 0.2 becomes 0.26. Map changes pass their value on unscaled.
        cFadeManager::request_FadeToBlack(
            fadeSpeedMultIn * 1.3f, cAction::crSendAllEntitiesToSameMap(includeDeadEntities, nullptr), nullptr, false);
    } else {
        cMapManager::loadMap_RequestWithFade(tileXIn, tileYIn, mapIndexIn, fadeSpeedMultIn);
    }
    // The party steps towards the ladder, portal or post while the screen darkens.
    for (int i = 0; i < cMapManager::mCarryOverEntityList_Total; ++i) {
        // The walk and the animation go to the entities in the carry-over list, not to all save
        // slots, so the flag for dead entities decides here as well.
        cEntity* e = cMapManager::mCarryOverEntityList[static_cast<size_t>(i)];
        if (!e) continue;
        // A walk needs both the flag and a source position. The dragon wing passes a position but
        // clears the flag, so its party stays where it is during the fade.
        if (autoMoveToThisPosition && sourcePositionIn)
            walkTo(e, sourcePositionIn->getOrmetPosition(autoMoveTileOffsetXIn, autoMoveTileOffsetYIn), autoMoveSpeedIn,
                   cEntityExtension_Automove::TIMEOUT_WALK_5s);
        if (doPortalAnim) e->animation_PlayPortal();
    }
    cPlayer::staticContainer_ResetInputManagersAndInteractions();
}

// The immediate same-map move, without fade, save or target check. The tile is taken as given, so
// callers pass one that has already been through targetIsValid, as the long overload and the
// FULFIL method do.
void cGameChanger::teleport_SendAllPlayerEntitiesTo(float tileXIn, float tileYIn, bool includeDeadEntities,
                                                    bool syncCameraImmediately) {
    cMapManager::carryOverEntityList_Add_CopyFromArray(saveEntities(), SAVE_ENTITIES, includeDeadEntities);
    cMapManager::postLoadProcess_SAMEMAP(tileXIn, tileYIn, syncCameraImmediately);
}

// The second half of a same-map teleport with fade: it collects the target stored by the long
// overload and moves the party there with the camera following at once. Without a stored target it
// does nothing.
void cGameChanger::teleport_SendAllPlayerEntitiesTo_SAMEMAP_FULFIL(bool includeDeadIn) {
    if (!mMapPosition_TeleportSameMapRequest) return;
    // This must be a copy, because the reset on the next line destroys the stored position and a
    // reference would dangle.
    const cMapPosition target = *mMapPosition_TeleportSameMapRequest;
    // The request is cleared before the move, so a repeated call finds nothing and cannot send the
    // party a second time.
    mMapPosition_TeleportSameMapRequest.reset();
    teleport_SendAllPlayerEntitiesTo(target.mX, target.mY, includeDeadIn, true);
    cPlayer::staticContainer_ResetInputManagersAndInteractions();
}

// Puts the party on a tile directly, without the carry-over list or the map presenter. Just the x
// and y of the position are used, so the tile must belong to the current map. Unlike the inParty
// test, this loop does not leave out the dead.
void cGameChanger::teleport_SendAllPlayerEntitiesTo(const cMapPosition& mapPosIn, bool syncCameraImmediately) {
    for (int i = 0; i < SAVE_ENTITIES; ++i) {
        cEntity* e = saveEntities()[i];
        if (!e || !e->mPlayerData || !e->mIsActive) continue;
        const int s = e->mPlayerData->mPlayerState;
        // Benched entities and those outside the game keep their old position, as they have no
        // place beside the party.
        if (s == cPlayerData::STATE_INACTIVE_NOTPARTOFGAME || s == cPlayerData::STATE_BENCHED_AND_HIDDEN) continue;
        if (cGameSettings::MODE_ROGUELIKE && e->mPlayerData->mPlayerType == cPlayerData::TYPE_AI_COMPANION) continue;
        // The tile position is set first because the position on the next line is derived from it.
        // In the other order the entity would be drawn at its old tile.
        e->mMapPosition->set(mapPosIn.mX, mapPosIn.mY);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition(), false);
    }
    cPlayer::staticContainer_ResetInputManagersAndInteractions();
    if (syncCameraImmediately) cCamera::followTarget_TeleportToInstantly(false);
}

// ---- Ladders and portals ----

void cGameChanger::ladder_GoUp(const cMapPosition& mapPositionIn, const cMapPosition& sourceMapPositionIn) {
    // Going up lowers the map index by one: from map 3 the party reaches map 2. From map 0 the
    // target would be -1, which targetIsValid refuses, so the party stays. Windows close first,
    // since they may show things on the map being left.
    cGUIManager::closeAllFromMapChange();
    teleport_SendAllPlayerEntitiesTo(mapPositionIn.mX, mapPositionIn.mY, cMapManager::mCurrentMapIndex - 1,
                                     &sourceMapPositionIn, true, true, true, 1, false, 0.25f, 0, 0, false, false);
}

// The mirror of ladder_GoUp: the index rises by one, so map 3 leads to map 4, and an index past
// the last map is refused. The party walks towards the ladder at a quarter of normal speed while
// the screen darkens.
void cGameChanger::ladder_GoDown(const cMapPosition& mapPositionIn, const cMapPosition& sourceMapPositionIn) {
    cGUIManager::closeAllFromMapChange();
    teleport_SendAllPlayerEntitiesTo(mapPositionIn.mX, mapPositionIn.mY, cMapManager::mCurrentMapIndex + 1,
                                     &sourceMapPositionIn, true, true, true, 1, false, 0.25f, 0, 0, false, false);
}

// The source tile serves twice, as the point the party walks to and as the arrival tile, so the
// party comes out at the same coordinates on the other map.
void cGameChanger::ladder_GoToMap(const cMapPosition& sourceMapPositionIn, int mapIndexIn) {
    cGUIManager::closeAllFromMapChange();
    teleport_SendAllPlayerEntitiesTo(sourceMapPositionIn.mX, sourceMapPositionIn.mY, mapIndexIn, &sourceMapPositionIn,
                                     true, true, true, 1, false, 0.25f, 0, 0, false, false);
}

// The destination, including its map, comes from the point of interest, so the same call serves
// portals within a map and between maps. A null source entity skips the gathering, but the party
// still travels.
void cGameChanger::ladder_Portal(cEntity* eSource, cPOIData* pIn, const cMapPosition& sourceMapPositionIn) {
    if (!pIn) return;
    // The gathering comes before the teleport, so the companions are beside the portal when the
    // walk and the portal animation start.
    gatherOtherPartyPlayersOn(eSource);
    cGUIManager::closeAllFromMapChange();
    const cMapPosition& t = pIn->mMapPosition_NonDiscovery;
    teleport_SendAllPlayerEntitiesTo(t.mX, t.mY, t.mMapIndex, &sourceMapPositionIn, true, true, true, 1, true, 0.25f, 0,
                                     0, false, false);
    cAudioSFX::play(cAudioSFXBH::sPortal_Use, 1);
}

void cGameChanger::ladder_Portal_CreatePersonal(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    // Roguelike runs refuse a personal portal. The message needs a player to show it to, so an
    // entity nobody controls is refused silently.
    if (cGameSettings::MODE_ROGUELIKE) {
        if (e->mControlledByPlayer)
            cWindow_Message::reqNew_OK_Error(e->mControlledByPlayer, cLanguage::ITEM_PORTALPERSONAL_NOTINROGUELIKE,
                                             nullptr);
        return;
    }
    // The portal joins the tile the entity stands on to its own spawn position. Each end gets its
    // own tile offset.
    if (cEntityExtension_PortalPersonal* pp = e->portalPersonalExtension_Get())
        pp->create(*e->mMapPosition, e->mPlayerData->mSpawnPosition,
                   cGameSettings::MAPOBJECT_PORTALPERSONAL_SOURCE_TILEOFFSET_X,
                   cGameSettings::MAPOBJECT_PORTALPERSONAL_SOURCE_TILEOFFSET_Y,
                   cGameSettings::MAPOBJECT_PORTALPERSONAL_TARGET_TILEOFFSET_X,
                   cGameSettings::MAPOBJECT_PORTALPERSONAL_TARGET_TILEOFFSET_Y, true);
    // A step south off the new portal, so the finder offers it once the player stands clear.
    const pf::Vec2 away = e->mMapPosition->getOrmetPosition(0, 0.7f);
    // The walk is cut off after 0.3, far shorter than the five-second limit used elsewhere,
    // because it covers just 0.7 of a tile. The interaction search is handed over as the
    // completion action.
    walkTo(e, away, 1, 0.3f, cAction::crInteractionLookForNew(nullptr));
    cAudioSFX::play(cAudioSFXBH::sPortal_Create, 1);
    if (e->mPlayerData && e->mPlayerData->mInteractionManager)
        e->mPlayerData->mInteractionManager->resetAndLookForNew();
}

// Uses a personal portal from either of its callers' positions: the extension looks up the portal
// at positionIn and fills in the target. When none is found, the call ends before anyone is
// gathered or a window is closed.
void cGameChanger::ladder_Portal_ProcessPersonal(cEntity* eSource, const cMapPosition& positionIn) {
    cMapPosition target;
    if (!cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(positionIn, target)) return;
    gatherOtherPartyPlayersOn(eSource);
    cGUIManager::closeAllFromMapChange();
    cUtil::log(fmt::format("Target pos={},{} map={}", target.mX, target.mY, target.mMapIndex));
    teleport_SendAllPlayerEntitiesTo(target.mX, target.mY, target.mMapIndex, &positionIn, true, true, true, 1, true,
                                     0.25f, 0, 0, false, false);
    cAudioSFX::play(cAudioSFXBH::sPortal_Use, 1);
}

// ---- Fast travel ----

void cGameChanger::fastTravel_Setup(cPlayer* p) {
    // A missing player falls back to the main player here and in the two methods below, so an
    // action that knows no player still works.
    if (!p) p = cPlayer::mMainPlayer;
    if (!p) return;
    cWindow_Fullmap::setActive_Context_FastTravel(p, {});
}

// Asks before travelling and takes no money yet; payment and departure happen in the Fulfil method
// once the player agrees.
void cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI(cPlayer* p, cPOIData* poiIn) {
    if (!poiIn) return;
    if (!p) p = cPlayer::mMainPlayer;
    if (!p) return;
    // The nearest point is searched from the camera, not from the player's entity. The limit is a
    // squared distance, so a point three tiles away counts as 9.
    if (DBPOI::findNearest(cCamera::mMapPosition, FASTTRAVEL_ALREADYTHERE_MAXSQUAREDDISTANCE) == poiIn) {
        cWindow_Message::reqNew_OK(p, cLanguage::FASTTRAVEL_ALREADYTHERE, nullptr,
                                   cLanguage::FASTTRAVEL_ALREADYTHERE_TITLE);
        return;
    }
    // The action keeps the point's database index rather than a pointer, and the Fulfil method
    // looks it up again and stops if the lookup fails.
    cWindow_Message::reqNew_YES_NO(p, cLanguage::fastTravel_Prompt(poiIn),
                                   cAction::crFastTravel_PromptFulfil(poiIn->mIndexInDatabase, nullptr), nullptr,
                                   cLanguage::FASTTRAVEL_PROMPT_TITLE, nullptr);
}

void cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(cPlayer* p, int poiIndexIn) {
    // The full map closes before any check, so it does not stay open behind the message about
    // missing currency.
    if (cWindow_Fullmap* w = cWindow_Fullmap::mSpecificClassInstance)
        if (w->mIsActive) w->setActive(false, false);
    cPOIData* poi = DBPOI::getSafe(poiIndexIn);
    if (!poi) return;
    if (!p) p = cPlayer::mMainPlayer;
    if (!p) return;
    cEntity* e = p->mCurrentlyControllingEntity;
    // The prompt may have waited while the money went elsewhere: the price is checked again when it is paid.
    cItemData* currency = DBItem::mCurrencyItemData;
    if (!e || !e->mInventory || !currency || !e->mInventory->hasItem(currency, FASTTRAVEL_PRICE)) {
        cWindow_Message::reqNew_OK(p, cLanguage::FASTTRAVEL_NOTENOUGHCURRENCY, nullptr,
                                   cLanguage::FASTTRAVEL_PROMPT_TITLE);
        return;
    }
    cGUIManager::closeAllFromMapChange();
    cAudioSFX::play(cAudioSFXBH::sMO_FastTravel, 1);
    // Payment comes before the teleport, because the teleport saves the game first. Paid
    // afterwards, the price would be missing from that save, and loading it would give the money
    // back.
    e->mInventory->removeQuantity(currency, FASTTRAVEL_PRICE, true, false);
    cLanguage::fastTravel_Spent_VisualLog(currency, FASTTRAVEL_PRICE, poi);
    cMapObjectPlaceholder* post = cMapObjectPlaceholder::container_FindFromPositionAndType_Nearby(
        cCamera::mMapPosition, DBMapObject::mDefaultFastTravel, FASTTRAVEL_POST_MAXSQUAREDDISTANCE);
    // Without a post near the camera the party sets off from where the traveller stands.
    const cMapPosition source = post ? post->mMapPosition : *e->mMapPosition;
    // The arrival offset keeps the party off the exact tile of the point of interest. The sum goes
    // through targetIsValid like any other target.
    const cMapPosition& t = poi->mMapPosition_NonDiscovery;
    teleport_SendAllPlayerEntitiesTo(t.mX + cGameSettings::MAPOBJECT_FASTTRAVEL_ARRIVAL_TILEOFFSET_X,
                                     t.mY + cGameSettings::MAPOBJECT_FASTTRAVEL_ARRIVAL_TILEOFFSET_Y, t.mMapIndex,
                                     &source, true, true, true, 0.2f, true,
                                     cGameSettings::MAPOBJECT_FASTTRAVEL_AUTOMOVE_ENTITYSPEEDMULT,
                                     cGameSettings::MAPOBJECT_FASTTRAVEL_AUTOMOVETILEOFFSET_X,
                                     cGameSettings::MAPOBJECT_FASTTRAVEL_AUTOMOVETILEOFFSET_Y, false, false);
    // The post may lie near the camera without a live map object linked to it; playSkeleton
    // accepts that null.
    if (post) playSkeleton(post->mLinkedMapObject, "leave", nullptr);
}

// ---- Dragon wing ----

void cGameChanger::dragonWing_Request(cEntity* e, cItem* itemIn) {
    // The question is put to a player, so an entity without one cannot ask. Nothing is used up
    // here; the item goes when the answer is yes.
    if (!e || !e->mControlledByPlayer) return;
    std::string title;
    // The title is passed in empty and used by the message below, so this call has to come first.
    const std::string text = cLanguage::item_DragonWing_GetRequestString(DBItem::mDefaultItemDragonWing, title);
    cWindow_Message::reqNew_YES_NO(e->mControlledByPlayer, text, cAction::crDragonWing_Fulfil(nullptr), nullptr, title,
                                   itemIn);
}

// The state is tested again because the prompt may have been open for a while, and the user could
// have died or become inactive since.
void cGameChanger::dragonWing_Fulfil(cEntity* e, cItem* itemIn) {
    if (!e || !e->mPlayerData || !e->mIsActive || e->mIsDead) return;
    cGUIManager::closeAllFromMapChange();
    // The very item that was used is taken when it is known and still lies in an inventory.
    // Otherwise one default dragon wing is taken from the user's own inventory. Either way this
    // precedes the teleport and its save.
    if (itemIn && itemIn->mInventory_Linked)
        itemIn->mInventory_Linked->removeQuantity(itemIn, 1, true, false);
    else if (e->mInventory && DBItem::mDefaultItemDragonWing)
        e->mInventory->removeQuantity(DBItem::mDefaultItemDragonWing, 1, true, false);
    // The effects are requested at the places the party is leaving, so they must come before the
    // teleport.
    for (int i = 0; i < SAVE_ENTITIES; ++i)
        if (cEntity* o = saveEntities()[i]; inParty(o))
            cQuickEffect_DragonWing::request(o->getPosition(), o->object(),
                                             cUtil::calcSortingOrderFromOrmetPosition(o->getPosition().y) + 1);
    cAudioSFX::play(cAudioSFXBH::sItem_Use_DragonWing, 1);
    const cMapPosition spawn = e->mPlayerData->mSpawnPosition;
    // The whole party goes to the user's spawn position; the spawn positions of the others are not
    // consulted.
    teleport_SendAllPlayerEntitiesTo(spawn.mX, spawn.mY, spawn.mMapIndex, e->mMapPosition, true, false, true, 0.8f,
                                     true, 0.25f, 0, 0, false, false);
}

// ---- Sleeping and spawn points ----

void cGameChanger::sleep_RequestSleep(cEntity* e, cMapObject* bedIn, bool playSound) {
    if (!e || !e->mPlayerData || !bedIn || !bedIn->mMapPosition) return;
    cAudioMusic::fade_RequestFadeToSilent(false, 2);
    if (playSound) cAudioSFX::play(cAudioSFXBH::sEntity_Sleep, 1);
    cPlayerData* pd = e->mPlayerData;
    // The position object is created on the first sleep and reused after that.
    if (!pd->mAutoMovePosition_StoredForBackup)
        pd->mAutoMovePosition_StoredForBackup = std::make_unique<cMapPosition>();
    // The place beside the bed must be stored before the walk begins, as sleep_Fulfil sends the
    // sleeper back to it.
    pd->mAutoMovePosition_StoredForBackup->set(*e->mMapPosition);
    walkTo(e, bedIn->mMapPosition->getOrmetPosition(), 0.25f, cEntityExtension_Automove::TIMEOUT_WALK_5s);
    // Healing and the change of time wait in this action, so they happen behind the dark screen
    // rather than in view.
    cFadeManager::request_FadeToBlack(
        1, std::make_shared<cAction>(cActionManager::GAME_SLEEP_FULFIL, 0, 0.0f, nullptr, 0, 1.0f, nullptr), nullptr,
        false);
}

// The second half of sleeping. It goes over the active players rather than the save slots, so the
// entity each of them controls is healed, and in a two-player game both are, whoever chose the
// bed.
void cGameChanger::sleep_Fulfil() {
    cAudioMusic::fade_RequestFadeToMax(0.2f);
    // The fade-out turned auto-play off; without it the music would end with this track and stay silent.
    cAudioMusic::mMusicCurrent.mAutoPlay_Active = true;
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = cPlayer::getPlayer(i);
        if (!p || !p->mIsActive_) continue;
        cEntity* e = p->mCurrentlyControllingEntity;
        if (!e || !e->mIsActive) continue;
        if (e->mPlayerData && e->mPlayerData->mAutoMovePosition_StoredForBackup)
            walkTo(e, e->mPlayerData->mAutoMovePosition_StoredForBackup->getOrmetPosition(), 0.4f,
                   cEntityExtension_Automove::TIMEOUT_WALK_5s);
        // The heal equals the full hit point total, so it suffices from any level: with 30 of 100
        // left it offers 100. The percent calls take a fraction, where 1 is the whole.
        modifyHP(e, e->mStatTHP, nullptr, false, true);
        modifyMP_Percent(e, 1, nullptr, false);
        modifySP_Percent(e, 1);
        status_RemoveAllHarmful(e, true);
    }
    // Sleeping flips the time rather than leading to morning: a sleeper who lies down by day wakes
    // at night.
    if (cTimeOfDayManager::isDaytime())
        cTimeOfDayManager::setAsNighttime(true);
    else
        cTimeOfDayManager::setAsDaytime(true);
    // A fresh roll for the new morning or evening, unless a region pins the weather where the sleeper lies.
    cWeatherManager::state_RandomiseNow_NormalOrRainOnly(true, false, false, false);
    // Light, schedules and map follow the time of day, so they are brought up to date after it has
    // flipped.
    cLightManager::syncColor_IfInGame(true);
    DBCharacter::setCharactersWhereTheyAreSupposedToBeInSchedule();
    cMapPresenter::sync_Main(false);
}

// Sets a new spawn point for all save slots, clears harmful effects, saves, and respawns the party
// at the object. The order matters, because the save has to contain the new spawn position.
void cGameChanger::spawn_RequestSetAtMapObject(cEntity* e, cMapObject* spawnIn, bool playSound) {
    if (!e || !e->mPlayerData || !spawnIn || !spawnIn->mMapPosition) return;
    if (playSound) cAudioSFX::play(cAudioSFXBH::sEntity_SetSpawn, 1);
    const cMapPosition at = *spawnIn->mMapPosition;
    for (int i = 0; i < SAVE_ENTITIES; ++i) {
        cEntity* o = saveEntities()[i];
        if (!o || !o->mPlayerData) continue;
        // This comes before the activity test, so inactive and benched members get the new spawn
        // point too and do not return to an outdated one later.
        o->mPlayerData->mSpawnPosition.set(at);
        if (!o->mIsActive) continue;
        if (!o->mIsDead) status_RemoveAllHarmful(o, true);
        const cPlayerData* pd = o->mPlayerData;
        for (int k = 0; k < pd->mCreatureParty_EntityList_Total; ++k) {
            // The stored total is not trusted beyond the real list: with a total of 5 and a list
            // of 3 the loop stops at index 3 instead of reading past the end.
            if (static_cast<size_t>(k) >= pd->mCreatureParty_EntityList.size()) break;
            cEntity* c = pd->mCreatureParty_EntityList[static_cast<size_t>(k)];
            if (c && c->mIsActive && !c->mIsDead && !c->mIsFalling && !cUtil::isChangingMapOrStage())
                status_RemoveAllHarmful(c, true);
        }
    }
    playSkeleton(spawnIn, "activate", "idle");
    SaveManager::saveCurrentGame(true, false);
    death_RespawnAllPlayerEntities(false, true, &at, true, true, true);
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_InteractedWithMapObject(spawnIn, e);
    // The object's own extra action runs last, when the party has been respawned and the game
    // saved, so its results are not in the save made above.
    if (spawnIn->mMapObjectData && spawnIn->mMapObjectData->mAction_OnInteractionExtra)
        cActionManager::processAction(spawnIn->mMapObjectData->mAction_OnInteractionExtra.get(), e, nullptr, nullptr,
                                      1.0f, e, nullptr, nullptr);
    cMapPresenter::sync_Request();
}

// ---- Walking back, falling, automatic movement ----

void cGameChanger::pathFinding_ReturnToSpawnPoint(cEntity* e, float speedMultIn, bool teleportIfNoPath) {
    // Home is the position the placeholder had when the map was loaded, so an entity without a
    // placeholder has nowhere to return to.
    if (!e || !e->mLinkedPlaceholder) return;
    const cMapPosition home = e->mLinkedPlaceholder->mMapPosition_FromMapLoad;
    // A request refused because this frame's paths are used up counts as no path.
    if (cPathFinding_2DTopDown::request(e, home, speedMultIn, cPathFinding_2DTopDown::BEHAVIOUR_NPC_RETURNINGTOSPAWN))
        return;
    // Without this flag an entity that finds no path simply stays where it is, and the caller can
    // ask again later.
    if (teleportIfNoPath)
        teleport_SendEntityTo(e, home.mX, home.mY, -1,
                              e->mControlledByPlayer && e->mControlledByPlayer->isMainPlayer());
}

// Starts a fall by setting the flag and the animation. Position and hit points stay untouched
// until fall_HandleFinishedFalling.
void cGameChanger::fall_RequestFall(cEntity* e) {
    if (!e) return;
    e->mIsFalling = true;
    e->animation_PlayFalling();
}

void cGameChanger::fall_HandleFinishedFalling(cEntity* e) {
    if (!e) return;
    e->mIsFalling = false;
    if (!e->mPlayerData) {
        // An entity without player data dies from the fall. The kill is marked as not legitimate
        // first, so the mark is already in place when the kill is processed.
        e->setLegitimateKill_False();
        death_ForceKill_UsuallyForEnemyOnly(e, false);
        return;
    }
    // Only the faller's own seat lets go of what it held; the other player plays on.
    if (cPlayer* seat = e->mControlledByPlayer; seat && seat->mInputManager_Mem)
        seat->mInputManager_Mem->reset_Everything(true, false);
    const cMapPosition safe = e->mPlayerData->mLastKnownSafePosition;
    // A negative map index means that no safe position is known. With one, the faller is put back
    // there and then loses 0.32, about a third; without one, the loss is the whole, 1.0.
    if (safe.mMapIndex >= 0) {
        teleport_SendEntityTo(e, safe.mX, safe.mY, -1, true);
        modifyHP_Percent(e, -0.32f, nullptr, true, true);
    } else {
        modifyHP_Percent(e, -1.0f, nullptr, true, true);
    }
}

// Drops the automatic walk of every filled slot, including dead and inactive entities, so no old
// walk resumes later. The completion actions are not started from here.
void cGameChanger::entity_ResetAllPlayerAutomove() {
    for (int i = 0; i < SAVE_ENTITIES; ++i)
        if (cEntity* e = saveEntities()[i]) e->automove_Delete();
}
