/*
 * Puts the game's shared static and singleton state back to a starting point at three moments:
 * before a new game, before a map loads, and on the way back to the main menu. The exit reset runs
 * the map-load reset inside itself and then takes down ambience, windows, camera and two-player
 * mode. The new-game reset stands alone but overlaps with the other two, so several containers are
 * cleared in more than one place. Order matters most in the map-load reset, where live objects go
 * before the map data they may point into. Each phase passes a label to cStepTrace first, so the
 * last label names the phase that was running.
 */
#include "app/api/cResetManager.h"

#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cWeatherManager.h"
#include "app/cSceneChanger.h"
#include "combat/DBAbility.h"
#include "combat/DBFaction.h"
#include "combat/cProjectile.h"
#include "combat/cSummonManager.h"
#include "core/cDifficultySettings.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cStepTrace.h"
#include "core/cVisualLogManager.h"
#include "entities/DBCharacter.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "items/DBItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/trade/DBTreasure.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/DBAchievement.h"
#include "story/DBDialogue.h"
#include "story/DBLock.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/DBTutorial.h"
#include "story/cDialogueManager.h"
#include "ui/cGUIManager.h"
#include "ui/hud/cWindow_BossHP.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"
#include "world/cCamera.h"
#include "world/cMapHPBar.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {
void step(const char* name) {
    cStepTrace::step(name);
}

// T needs a static mInstance pointer and a resetToEmpty_ForNewGame member. A table that has no
// instance yet is skipped, so the resets can run before every table exists.
template <typename T> void resetTable() {
    if (T::mInstance) T::mInstance->resetToEmpty_ForNewGame();
}
} // namespace

void cResetManager::reset_GameModes() {
    cGameSettings::MODE_HARDMODE = false;
    cGameSettings::MODE_PERMADEATH = false;
    cGameSettings::MODE_SPEEDRUN = false;
    cGameSettings::MODE_ROGUELIKE = false;
    // The time parts are cleared with the mode flags, so no time set for an earlier speedrun
    // carries over into the next game.
    cGameSettings::SPEEDRUN_TIME_H = 0;
    cGameSettings::SPEEDRUN_TIME_M = 0;
    cGameSettings::SPEEDRUN_TIME_S = 0;
}

void cResetManager::reset_PrepareForNewGame() {
    step("newgame:modes");
    reset_GameModes();
    step("newgame:tables");
    resetTable<DBTreasure>();
    resetTable<DBSwitch>();
    resetTable<DBPOI>();
    resetTable<DBDialogue>();
    resetTable<DBLock>();
    // DBAbility shows what such a reset means: it calls the reset of each registered row but keeps
    // the rows and their indexes, so pointers to abilities stay usable in the new game.
    resetTable<DBAbility>();
    // DBCharacter and DBEntity are reset through static functions, so they do not go through the
    // instance check in resetTable.
    DBCharacter::resetToEmpty_ForNewGame_();
    DBEntity::resetToEmpty_ForNewGame();
    resetTable<DBFaction>();
    resetTable<DBQuest>();
    resetTable<DBRecipe>();
    resetTable<DBItem>();
    step("newgame:fishing, weather, rule flags, tutorials, achievements");
    cFishingGameManager::fishingJournal_ResetForNewGame();
    cWeatherManager::resetToNewGame();
    cGameChangerBH::resetForNewGame();
    resetTable<DBTutorial>();
    resetTable<DBAchievement>();
    step("newgame:timers, mini-bosses, portals, crafts, log, effects");
    cGameTimer::resetForNewGame();
    cLevelManager::resetToEmpty_ForNewGame();
    cGameChangerBH::UFOBeam_Reset();
    cRandomMiniBoss::resetToEmpty_ForNewGame();
    cEntityExtension_PortalPersonal::staticContainer_ResetAll();
    cRecipeActivity::resetToEmpty_ForNewGame();
    cVisualLogManager::resetToEmpty_ForNewGame();
    cQuickEffect_DebrisBurst::resetToEmpty_ForNewGame();
    step("newgame:summons, fishing, non-player entities");
    // Going by its name, this call leaves the summoned entities themselves alone, so something
    // else has to remove them: here the entity clear below, and in the map-load reset the
    // deactivation at its start.
    cSummonManager::reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap();
    cFishingGameManager::deactivate_Now_All_FromLeaveGame();
    cEntity::container_ClearAll_ExceptPlayers();
}

// Clears what belongs to the map being left, and leaves the tables of quests, items and abilities
// alone because they span maps. The exit path calls it too, so a step added here also runs on the
// way to the main menu.
void cResetManager::reset_PrepareForNewMapLoad(cDifficultySettings* difficultyIn) {
    step("mapload:entities");
    // Entities go first, while the map objects, items and map data they may refer to are still in
    // place.
    cMapPresenter::entity_DeactivateAll();
    step("mapload:map objects");
    cMapPresenter::mapObject_DeactivateAll();
    step("mapload:items, texts, projectiles, bars, clouds");
    cMapPresenter::mapItem_DeactivateAll();
    cMapPresenter::mapText_DeactivateAll();
    cProjectile::container_ClearAll();
    // Bars left over from the map left behind go back to the pool; party creatures keep theirs.
    cMapHPBar::container_ClearAll_();
    cCloud_2DRPG::container_ClearAll();
    step("mapload:seat input and drag and drop");
    cPlayer::allPlayers_ResetClassManagersFromMapChange();
    // The map's own records go in one place, now that nothing live points into them.
    step("mapload:map data");
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    step("mapload:difficulty");
    // The pointer is handed on as it came. It is nullptr when the exit path calls, as no map
    // follows there.
    cDifficultySettings::setDifficulty(difficultyIn);
    step("mapload:dialogue choice");
    cDialogueManager::choice_Clear(false);
    step("mapload:one-shot effects");
    cQuickEffect_DebrisBurst::resetToEmpty_ForNewGame();
    cQuickEffect_DragonWing::resetToEmpty_ForNewGame();
    cQuickEffect_CrystalBean::resetToEmpty_ForNewGame();
    cQuickEffect_TeleportNPC_Appear::resetToEmpty_ForNewGame();
    cQuickEffect_WaterRipple::resetToEmpty_ForNewGame();
    // The beam is reset by itself here, since cGameChangerBH::resetForNewGame is left to the
    // new-game and exit resets and must not run on a plain map change.
    cGameChangerBH::UFOBeam_Reset();
    step("mapload:summons and fishing");
    cSummonManager::reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap();
    cFishingGameManager::deactivate_Now_All_FromLeaveGame();
}

void cResetManager::reset_PrepareExitGameAndReturnToMainMenu() {
    step("exit:player mounts and parties");
    // This pass has to come before the map-load reset, because the mIsActive test below should see
    // the entities as play left them. The list may hold empty slots, which are skipped.
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e) continue;
        // Only an active entity is taken off its mount, while the party below is handled for
        // inactive ones as well.
        if (e->mIsActive) cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(e, true);
        // The party leaves with its leader, benched hero or not: nothing of it may stay on the menu's scene.
        if (cPlayerData* pd = e->mPlayerData) {
            for (int i = 0; i < pd->mCreatureParty_EntityList_Total; ++i)
                if (cEntity* member = pd->creatureParty_GetSafe(i)) member->setActive(false);
        }
    }
    step("exit:map load reset");
    reset_PrepareForNewMapLoad(nullptr);
    step("exit:seats scene change");
    // The seats let go of the old scene here. The matching load_ProcessJustLoaded belongs after
    // the next scene is built and is not called from this function.
    cSceneChanger::unload_PrepareForUnloading();
    step("exit:ambience, backgrounds, dialogue, glitch, presenter, windows");
    cAudioAmbienceManager::resetAllFromGameExit();
    cBackgroundManager::resetAllFromGameExit();
    cDialogueManager::resetAllFromGameExit();
    cGlitchManager::resetAllFromGameExit();
    cMapPresenter::setActive(false);
    cGUIManager::resetAllFromGameExit();
    step("exit:ground items, camera, portals");
    cMapManager::resetMapInventoriesCompletely_ForNewGame();
    cCamera::zoom_ResetImmediately();
    cCamera::shake_ResetImmediately();
    cEntityExtension_PortalPersonal::staticContainer_ResetAll();
    step("exit:places, crafts, log, rule flags");
    // Of the tables that the new-game reset empties through resetTable, this is the only one
    // emptied on exit. The others keep their contents until another reset reaches them.
    resetTable<DBPOI>();
    cRecipeActivity::resetToEmpty_ForNewGame();
    cVisualLogManager::resetToEmpty_ForNewGame();
    cGameChangerBH::resetForNewGame();
    step("exit:boss bar, effects");
    cWindow_BossHP::ensureResetAndClosed(false, true);
    cQuickEffect_DebrisBurst::resetToEmpty_ForNewGame();
    step("exit:two-player mode");
    // In a one-player game the whole block is skipped. Index 1 in the save's entity list is the
    // second character, as the list counts from 0.
    if (cPlayer::m2PlayerModeActive) {
        cPlayer::m2PlayerModeActive = false;
        // The second character is benched so the next game does not start with it on the map.
        if (cEntity* second = cGameSaveManager::playerEntity_GetSafe(1, false); second && second->mPlayerData)
            second->mPlayerData->mPlayerState = cPlayerData::STATE_BENCHED_AND_HIDDEN;
        if (cPlayer* p2 = cPlayer::getPlayer2()) {
            // The seat gives up its entity before it is switched off, so an inactive second seat
            // is not left controlling a character.
            p2->setCurrentlyControllingEntity(nullptr, false);
            p2->setPlayerActive(false);
        }
    }
    step("exit:card game");
    cCardGameManager::resetFromReturnToMainMenu();
}
