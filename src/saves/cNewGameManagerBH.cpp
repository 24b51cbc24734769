/*
 * Builds a fresh game in memory in a fixed order: world reset, save reset, mode flags, the
 * characters at indices 0, 1 and 2, and last the write to disk when asked for. The modes must be
 * final before the characters, because the character setup reads the rogue mode to choose items,
 * skill levels, equipment and map. Each character is emptied first, then given its name, looks,
 * type and state, and only then stocked and placed.
 */
#include "saves/cNewGameManagerBH.h"

#include <string>

#include "ambience/cTimeOfDayManager.h"
#include "app/api/cResetManager.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cRandomMiniBoss.h"
#include "items/cEquipSlotData.h"
#include "items/cInventory.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "ui/hud/cHotbar.h"

// The newest builder takes the shared pointer; the base destructor clears it only if it still
// points here.
cNewGameManagerBH::cNewGameManagerBH() {
    mInstance = this;
}

bool cNewGameManagerBH::newGame_Create(cGameSaveData* saveDataIn, bool saveAfter) {
    cResetManager::reset_PrepareForNewGame();
    // A null save is allowed: the characters are still built, and only the save's own reset and
    // mode copies are skipped.
    if (saveDataIn) {
        saveDataIn->reset();
        // The mark is set before anything is written, and this method does not take it back when
        // the final save fails; the slot window reads the header again in that case.
        saveDataIn->setValidState_Valid();
    }
    cGameSaveManager::playerEntity_Reset_PrepareForGameLoad();
    if (cPlayer* mainSeat = cPlayer::getMainPlayer())
        mainSeat->mIsControllingCompanion_FromLoadedGameSaveFileUseOnly = false;
    cTimeOfDayManager::set(cTimeOfDayManager::DAY_TUE, 10, 30);

    cWindow_MainMenu_GameSaveSlots* menu = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    // Without a slot window there is no panel: the four modes come out false and the first
    // character keeps what its reset gave it.
    cGUIModule_PlayerCreation* panel = menu ? menu->mPlayerCreationModule : nullptr;
    // Only creating a game reads the panel; a load starts from a game with every mode off.
    const bool fromPanel = saveAfter && panel;
    // Plain assignments, so a mode left on by the previous game is switched off here as well.
    cGameSettings::MODE_HARDMODE = fromPanel && panel->mModeButton_HardMode.mModeEnabled;
    cGameSettings::MODE_PERMADEATH = fromPanel && panel->mModeButton_PermaDeath.mModeEnabled;
    cGameSettings::MODE_SPEEDRUN = fromPanel && panel->mModeButton_SpeedRun.mModeEnabled;
    cGameSettings::MODE_ROGUELIKE = fromPanel && panel->mModeButton_RogueLike.mModeEnabled;
    if (saveDataIn) {
        saveDataIn->mMode_PreviewOnly_HardMode = cGameSettings::MODE_HARDMODE;
        saveDataIn->mMode_PreviewOnly_PermaDeath = cGameSettings::MODE_PERMADEATH;
        saveDataIn->mMode_PreviewOnly_SpeedRun = cGameSettings::MODE_SPEEDRUN;
        saveDataIn->mMode_PreviewOnly_RogueMode = cGameSettings::MODE_ROGUELIKE;
    }
    // On a load the flag is false at this point, so the rogue manager and the mini-boss are left
    // alone by this step.
    if (cGameSettings::MODE_ROGUELIKE) {
        cRogueManager::fullyInit();
        cRogueManager::reset_ForNewGame_(false);
        cRandomMiniBoss::resetToEmpty_ForNewGame();
    }

    if (cEntity* e = cGameSaveManager::playerEntity_Get(0, true)) {
        // The reset comes before type, state and looks so that it cannot undo them; the two
        // characters below keep the same order.
        reset_PlayerEntity(e);
        e->mPlayerData->mPlayerType = cPlayerData::TYPE_MAIN_PLAYER;
        e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        // The submit button checked the name already; the builder takes it as it stands.
        if (panel) panel->copyCreationValuesOverToEntity(e, false, false);
        newGame_Create_Sub_SetupEntity(e, nullptr);
    }
    // Built with each new game although nobody has joined yet: benched, hidden, and at the first
    // character's start position, as no override is passed.
    if (cEntity* e = cGameSaveManager::playerEntity_Get(1, true)) {
        reset_PlayerEntity(e);
        e->mPlayerData->mPlayerName = std::string(PLAYER2_DEFAULT_NAME_FIRSTTIMEACTIVATED_DECTED_DONTCHANGETHIS);
        cGUIModule_PlayerCreation::setupEntityAsRandom(e->mPlayerData);
        e->mPlayerData->mPlayerType = cPlayerData::TYPE_PLAYER_2;
        e->mPlayerData->mPlayerState = cPlayerData::STATE_BENCHED_AND_HIDDEN;
        newGame_Create_Sub_SetupEntity(e, nullptr);
    }
    if (cEntity* e = cGameSaveManager::playerEntity_Get(2, true)) {
        reset_PlayerEntity(e);
        e->mPlayerData->mPlayerName = std::string(COMPANION_DEFAULT_NAME);
        cGUIModule_PlayerCreation::setupEntityAsRandom(e->mPlayerData);
        // The save manager's companion pointer must follow the entity built here.
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = e;
        e->mPlayerData->mPlayerType = cPlayerData::TYPE_AI_COMPANION;
        e->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
        // Only the companion gets a position of its own; in a rogue game the setup still replaces
        // its map index with 1.
        newGame_Create_Sub_SetupEntity(e, &NEWGAME_COMPANION_STARTINGPOSITION);
    }
    // A new game is only entered once its file is on disk: a game without one could be neither left nor loaded.
    if (saveAfter) return cGameSaveManager::saveCurrentGame_AndWaitForDisk(true, true);
    return true;
}

void cNewGameManagerBH::reset_PlayerEntity(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    // With an empty table or a null first entry the entity keeps the data it had.
    if (!DBEntity::mEntityData_PlayerStartingDataArray.empty() && DBEntity::mEntityData_PlayerStartingDataArray[0])
        e->mEntityData = DBEntity::mEntityData_PlayerStartingDataArray[0];
    e->mPlayerData->resetToEmpty_ForLoading();
    e->mPlayerData->mLevel = 0;
    e->mIsDead = false;
    if (e->mInventory) e->mInventory->resetToEmpty_ForLoading();
}

void cNewGameManagerBH::reset_GameSave(cGameSaveData* saveDataIn) {
    if (saveDataIn) saveDataIn->reset();
}

void cNewGameManagerBH::newGame_Create_Sub_SetupEntity(cEntity* e, const cMapPosition* mapPositionOverride) {
    // An entity without player data is left entirely as it is, inventory and position included.
    if (!e || !e->mPlayerData) return;
    cPlayerData* pd = e->mPlayerData;
    const bool rogue = cGameSettings::MODE_ROGUELIKE;
    // Stays null without an inventory or outside rogue mode, which skips the equip step further
    // down.
    cItem* sword = nullptr;
    if (cInventory* inv = e->mInventory) {
        auto add = [inv](cItemData* itemIn, int64_t quantityIn) -> cItem* {
            // An item the database does not have is left out of the starting set instead of
            // reaching the inventory.
            if (!itemIn || quantityIn <= 0) return nullptr;
            return inv->addItem(itemIn, quantityIn, false, false);
        };
        add(DBItemBH::rGold, 100);
        add(DBItemBH::rBreadRoll_S, 5);
        add(DBItemBH::rApple, rogue ? 20 : 6);
        add(DBItemBH::rWater, rogue ? 20 : 3);
        if (rogue) {
            add(DBItemBH::rHealth_S, 25);
            add(DBItemBH::rWood_Shiv, 1);
            add(DBItemBH::rCrudeWood_ShortBow, 1);
            add(DBItemBH::rWood_GlowingStick, 1);
            // The only result that is kept, because the sword is the one item put in hand below.
            sword = add(DBItemBH::rWood_Sword, 1);
            add(DBItemBH::rWood_Axe, 1);
        }
        add(DBItemBH::rCloth_Vest, 1);
        add(DBItemBH::rCloth_Shorts, 1);
        add(DBItemBH::rCloth_Sandals, 1);
    }
    // A skill the character does not have is skipped; the others go straight to level 5.
    if (rogue)
        for (cSkillData* s : {DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_Fishing, DBSkillBH::rCraft_Mining,
                              DBSkillBH::rCraft_JewelSmith, DBSkillBH::rCraft_Smelting, DBSkillBH::rCraft_WeaponSmith,
                              DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_MagicWeaving, DBSkillBH::rCraft_Alchemy})
            if (cSkill* skill = pd->skill_Get(s)) skill->mLevel = 5;
    // The highest place written is 15 + 3 = 18, so a bar needs 19 slots; a smaller one gets
    // nothing, not even the first four.
    if (cHotbar* bar = pd->mHotbarMain.get(); bar && bar->getTotalSlots() >= NEWGAME_HOTBAR_MINSLOTS) {
        cItemData* const row[4] = {DBItemBH::rBreadRoll_S, DBItemBH::rApple, DBItemBH::rWater, DBItemBH::rHealth_S};
        // Water, at i = 2, lands in places 2 and 17. The bar takes item data and not inventory
        // items, so the potion is placed in a normal game too, which starts without one.
        for (int i = 0; i < 4; i++) {
            if (!row[i]) continue;
            bar->getHotbarSlot(i)->set(row[i]);
            bar->getHotbarSlot(15 + i)->set(row[i]);
        }
    }
    if (rogue && sword && DBEquipSlotBH::EQUIP_SLOT_HAND_F)
        cGameChanger::equip_RequestEquipItem(sword, e, DBEquipSlotBH::EQUIP_SLOT_HAND_F->mIndexInDatabase, false, false,
                                             false, false);
    // Must follow the equipping and precede the three fills, which copy the totals so that the
    // character starts with full stats.
    e->recalc_Entity(false);
    e->mStatHP_ = e->mStatTHP;
    pd->mStatMP = pd->mStatTMP;
    pd->mStatSP = pd->mStatTSP;
    // A copy, so the rogue map index below never changes the shared start positions.
    cMapPosition at = mapPositionOverride ? *mapPositionOverride : NEWGAME_STARTINGPOSITION;
    if (rogue) at.mMapIndex = 1;
    e->mMapPosition->set(at);
    pd->mSpawnPosition.set(at);
}

void cNewGameManagerBH::resetAllForTest() {
    NEWGAME_STARTINGPOSITION = NEWGAME_STARTINGPOSITION_DEFAULT;
    NEWGAME_COMPANION_STARTINGPOSITION = NEWGAME_COMPANION_STARTINGPOSITION_DEFAULT;
}
