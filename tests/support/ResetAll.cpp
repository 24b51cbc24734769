#include "support/ResetAll.h"

#include "story/cInteractionManager.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"

#include "ambience/cAudioAmbienceManagerBH.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cCloud_2DRPG.h"
#include "ambience/cLightManager.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cQuickEffect_WaterSplash.h"
#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cASyncManager.h"
#include "app/api/cResetManager.h"
#include "app/cAppState_Splash.h"
#include "app/cCore.h"
#include "combat/DBAbility.h"
#include "combat/DBElement.h"
#include "combat/DBProjectile.h"
#include "combat/DBStatus.h"
#include "combat/cAbilityTargetingData.h"
#include "combat/cBuff.h"
#include "combat/cProjectile.h"
#include "combat/cSummonManager.h"
#include "content/DBAbilityBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBLiteratureBH.h"
#include "content/DBMountBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "content/DBTutorialBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "core/cStepTrace.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/DBEntity.h"
#include "entities/DBSkill.h"
#include "entities/DBWaypoint.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "entities/cPlayer.h"
#include "entities/cRandomMiniBoss.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/trade/DBShop.h"
#include "items/trade/DBTreasure.h"
#include "minigames/cards/DBCard.h"
#include "minigames/fishing/DBFishingArea.h"
#include "platform/App.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/DBAchievement.h"
#include "story/DBCutscene.h"
#include "story/DBDialogue.h"
#include "story/DBLiterature.h"
#include "story/DBLock.h"
#include "story/DBPOI.h"
#include "story/DBQuest.h"
#include "story/DBSwitch.h"
#include "story/DBTutorial.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"
#include "world/DBMap.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cMapText.h"
#include "world/cMapText_EntityName.h"

#include "content/DBPOIBH.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "saves/cConfigManager.h"
#include "saves/cFile.h"
#include "saves/cPlatform.h"
#include "text/cLanguage.h"
#include "tools/guide/cGuideMaker.h"
#include "ui/cGUIManager.h"
#include "ui/cGUI_UserScale.h"

namespace testsupport {

void resetAll() {
    // The app core and its timers; the game modes a roguelike or speedrun run set, which the slot list clears
    // before the next game.
    cCore::resetAllForTest();
    cResetManager::reset_GameModes();
    cStepTrace::resetAllForTest();
    cAppState_Splash::resetAllForTest();
    cASyncManager::resetAllForTest();
    cGameTimer::resetAllForTest();
    cSpawnManager::resetAllForTest();
    cUtil::resetAllForTest();
    cColor::resetAllForTest();
    // The world: the presenter resets its shadow pools and map items with itself.
    cCamera::resetAllForTest();
    cFadeManager::resetAllForTest();
    cMapPresenter::resetAllForTest();
    cLOSManager::resetAllForTest();
    cMapText::resetAllForTest();
    cMapHPBar::resetAllForTest();
    cMapManager::resetAllForTest();
    // The seats let go of their entities before the entity pools go; the pools read the body table's template
    // records, so they go before the table.
    cPlayer::staticContainer_Clear();
    // A seat's drag picture is destroyed with it, at a frame end that a test without a frame loop never reaches.
    pf::Object::sweepDestroyed();
    // Queued message box requests name their seats: a game run's unanswered request must not reach the next
    // run's box.
    cWindow_Message_Entry::resetAllForTest();
    cJoypadDeviceAssigner::resetAllForTest();
    cEntity::resetAllForTest();
    // The binding sets both seats read.
    cWindow_KeyboardRemap::resetAllForTest();
    cWindow_GamepadRemap::resetAllForTest();
    // The content tables.
    DBTerrain::resetAllForTest();
    DBMapObject::resetAllForTest();
    DBMap::resetAllForTest();
    DBEntity::resetAllForTest();
    DBEntityBH::resetAllForTest();
    DBCharacter::resetAllForTest();
    DBCharacterBH::resetAllForTest();
    DBWaypoint::resetAllForTest();
    cEntityExtension_PortalPersonal::resetAllForTest();
    DBAbility::resetAllForTest();
    // The ability table's game layer and the shared targeting list.
    DBAbilityBH::resetAllForTest();
    cAbilityTargetingData::resetAllForTest();
    DBElement::resetAllForTest();
    cBuff::resetAllForTest();
    cGameChanger::resetAllForTest();
    DBFactionBH::resetAllForTest();
    cProjectile::resetAllForTest();
    DBProjectile::resetAllForTest();
    DBProjectileBH::resetAllForTest();
    DBStatus::resetAllForTest();
    DBEquipSlot::resetAllForTest();
    DBItem::resetAllForTest();
    DBRecipeBH::resetAllForTest();
    DBShop::resetAllForTest();
    DBTreasure::resetAllForTest();
    DBCard::resetAllForTest();
    DBFishingArea::resetAllForTest();
    DBAchievement::resetAllForTest();
    DBCutscene::resetAllForTest();
    DBDialogue::resetAllForTest();
    DBLiterature::resetAllForTest();
    DBLock::resetAllForTest();
    DBPOI::resetAllForTest();
    DBQuest::resetAllForTest();
    DBSwitch::resetAllForTest();
    DBTutorial::resetAllForTest();
    DBTutorialBH::mAbilityCoinSpending = nullptr;
    DBTutorialBH::mCompanion = nullptr;
    DBTutorialBH::mCardAshwick = nullptr;
    DBTutorialBH::mCardTutorial = nullptr;
    // The audio groups, which the terrain and map tables name.
    cAudioSFXBH::resetAllForTest();
    cAudioMusicBH::resetAllForTest();
    // Skills, mounts, the mini-boss countdown and the dormant scene features.
    DBSkillBH::resetAllForTest();
    cRandomMiniBoss::resetAllForTest();
    DBMountBH::resetAllForTest();
    DBBackground::resetAllForTest();
    cBackgroundManager::resetAllForTest();
    DBLevel::resetAllForTest();
    cLevelManager::resetAllForTest();
    cLevelBoundManager::resetAllForTest();
    // Items: the running crafts.
    cRecipeActivity::resetAllForTest();
    cGameChangerBH::resetForNewGame();
    // The item rows' skins, sets, sound collections and drop groups, and the slot rows they name.
    DBItemBH::resetAllForTest();
    DBEquipSlotBH::resetAllForTest();
    DBElementBH::resetAllForTest();
    // Statuses and summons: the named status rows and the six summon slots.
    DBStatusBH::resetAllForTest();
    cSummonManager::resetAllForTest();

    // The special-drop groups and the boss the bar shows.
    DBItemBH::specialItemGroups_Reset();
    cWindow_BossHP::mCurrentlySyncedBossEntity = nullptr;
    cWindow_Minimap::resetAllForTest();
    DBPOI::mCurrentlyInsideRegion = nullptr;
    // The interaction finders' shared pool and the phone's touch buttons.
    cInteractionManager_Entry::resetAllForTest();
    cGUIModule_MobileInteraction::resetAllForTest();
    // The quick effects' pools, whose objects went with the scene.
    cQuickEffect_LevelUp::resetAllForTest();
    cQuickEffect_DragonWing::resetAllForTest();
    cQuickEffect_CrystalBean::resetAllForTest();
    cQuickEffect_TeleportNPC_Appear::resetAllForTest();

    // The named place rows die with the place table; the card sides and the fishing manager's set-up.
    DBPOIBH::resetNamedRowsForTest();
    cCardGameManager::resetAllForTest();
    cFishingGameManager::mHasBeenFullyInit = false;
    // Saves: the slots, the save's player entities, the autosave clocks and the blocks' own counters.
    cGameSaveManager::resetAllForTest();
    cNewGameManagerBH::resetAllForTest();
    DBAchievementBH::mAchievementStat_TotalEnemiesKilled = 0;
    DBAchievementBH::mAchievementStat_TotalDragonsKilled = 0;
    DBAchievementBH::mAchievementStat_TotalValchistKilled = 0;
    cRogueManager::mFloorSeeds.clear();
    cRogueManager::mSavedTreasures.clear();
    cRogueManager::mTreasure_Data.clear();
    cRogueManager::mTreasure_TotalInArray = 0;
    cRogueManager::mEntity_BodyTableOverride.clear();
    // The run's catalogues point at table rows that each test builds anew.
    cRogueManager::mHasFullyInit = false;
    cRogueManager::mCurrentFloor = 0;
    cRogueManager::mFloorBox = {};
    cRogueFogOfWar::mHasFullyInit = false;
    cRogueManager::mHighestFloorFound = 0;
    cRogueManager::mIsNewGame = true;

    // Dialogue: the runner and the tree's arena.
    cDialogueManager::resetAllForTest();
    cDia::resetAllForTest();

    // Story: the two blood effects' pools.
    cQuickEffect_LorwyckBlood::resetAllForTest();
    cQuickEffect_LorwyckBloodWave::resetAllForTest();
    cQuickEffect_DebrisBurst::resetAllForTest();
    cQuickEffect_WaterRipple::resetAllForTest();
    cQuickEffect_WaterSplash::resetAllForTest();
    cTimeOfDayManager::resetAllForTest();
    cLightManager::resetAllForTest();
    cWeatherManager::resetAllForTest();
    cCloud_2DRPG::resetAllForTest();
    cAudioAmbienceManagerBH::resetAllForTest();
    // Quests and books: the quest records made in advance die with the quest table; the book table's named rows
    // with the book table.
    DBQuestBH::resetAllForTest();
    DBLiteratureBH::rTutorial_Companion = nullptr;
    DBLiteratureBH::rQuestLogConstruct = nullptr;
    DBLiteratureBH::rTutorial_Card = nullptr;
    // Main menu: the rating request's count and once-per-run flag.
    cWindow_MainMenu_GameSaveSlots::resetAllForTest();
    // Cards: the family fields point into the rows.
    DBCardBH::resetAllForTest();
    // achieve: the platform object and its services; the frame rate the battery saver sets.
    cAndroidGooglePlay::resetAllForTest();
    pf::App::setTargetFrameRate(0);
    // Locks, switches and world triggers: the battery saver, and the name labels a game run in this process left
    // behind with its scene.
    cMapText_EntityName::resetAllForTest();
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = false;
    // A side-scrolling level's post-load switches the tilt off.
    cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR = true;
    // The window stack and the user scale point at windows of the last scene; the path pool, the file streams,
    // the settings the config file set, the button sprites and the text records are the last test's too.
    cGUIManager::resetAllForTest();
    cGUI_UserScale::resetAllForTest();
    cPathFinding_2DTopDown::resetAllForTest();
    cFile::resetAllForTest();
    cConfigManager::resetAllForTest();
    cPlatform::resetAllForTest();
    cLanguage::resetAllForTest();
    // The guide's records point into the tables of the last run; a development run is the test's own choice.
    cGuideMaker::resetAllForTest();
    cUtil::setDevelopmentRun(false);
    // The engine's generator as a fresh process has it, so a run without a seed meets the world a lone run meets.
    pf::Random::global().seed(0);
}

} // namespace testsupport
