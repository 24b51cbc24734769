/*
 * Turns a typed line into game commands. requestPrompt opens a text window that carries the
 * ACTION_SYSTEM_COMMAND action; requestProcess lower-cases a line, compares it with the command
 * words from top to bottom and runs the first branch that fits. Each branch asks isInGame first,
 * and since that shows the error itself, the branch just returns on false. Longer commands live in
 * the command_ methods, which accept a null player and work through the entity that player
 * controls. Text that fits no command is logged and otherwise ignored.
 */
#include "rules/cCommandManager.h"

#include <memory>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/DBCharacter.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

void cCommandManager::requestPrompt(cPlayer* playerIn) {
    std::string title;
    // This call receives title before the window does, so whatever it writes there reaches the
    // window; keep the two in this order.
    const std::string description = cLanguage::COMMAND_PROMPT_DESCRIPTION(title);
    cWindow_Message::reqNew_STRING_INPUT(
        playerIn, description,
        std::make_shared<cAction>(cActionManager::ACTION_SYSTEM_COMMAND, 0, 0.0f, nullptr, 0, 1.0f, nullptr), nullptr,
        title, "", cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED, COMMAND_MAXCHARACTERS);
}

bool cCommandManager::isInGame(cPlayer* playerIn) {
    if (cCore::mAppState_QuickBool_IsInGame) return true;
    cWindow_Message::reqNew_OK_Error(playerIn, cLanguage::COMMAND_WRONG_STATE_NEEDTOBEINGAME, nullptr);
    return false;
}

// Searches in table order, so among duplicate names the lowest index wins. Only the table's side
// is lower-cased here, so nameIn must arrive in lower case: "iron sword" matches a row named "Iron
// Sword", while "Iron Sword" matches nothing. itemData is null whenever the result is false.
bool cCommandManager::util_GetItemDataFromName(const std::string& nameIn, cItemData*& itemData) {
    itemData = nullptr;
    for (int i = 0; i < static_cast<int>(DBItem::mData.size()); ++i) {
        cItemData* row = DBItem::getSafe(i);
        if (!row) continue;
        if (cUtil::stringToLowerCase(row->mItemName) == nameIn) {
            itemData = row;
            return true;
        }
    }
    return false;
}

void cCommandManager::requestProcess(cPlayer* playerIn, std::string stringIn) {
    const std::string t = cUtil::stringToLowerCase(stringIn);
    cUtil::log("Processing command: " + t);
    // Null without a player or a controlled entity, and the test for a fallen player then lets the
    // line through. Outside a running game that test is skipped as well, so the player still gets
    // the message from isInGame.
    cEntity* e = playerIn ? playerIn->mCurrentlyControllingEntity : nullptr;
    // A fallen player's console stays quiet until the respawn.
    if (cCore::mAppState_QuickBool_IsInGame && e && !e->isOK(true)) return;

    auto exact = [&t](const std::string& c) { return t == c; };
    // Searching backwards from position 0 leaves the start of the line as the one possible match.
    // For a word "abc", the line "abc 12" passes here but fails exact. As the first fitting branch
    // wins, a new word that begins with an existing prefix command must be tested ahead of it.
    auto prefix = [&t](const std::string& c) { return t.rfind(c, 0) == 0; };

    if (exact(GAME_OPENGATE)) {
        if (!isInGame(playerIn)) return;
        cGameChanger::cheat_ForceOpenNearestGate(e);
    } else if (exact(GAME_RESPARNALLCHARACTERS)) {
        if (!isInGame(playerIn)) return;
        for (int i = 0; i < static_cast<int>(DBCharacter::mData.size()); ++i) {
            cCharacterData* c = DBCharacter::getSafe(i);
            // The revivable dead state is the only one acted on; characters in other states are
            // left as they are.
            if (c && c->mEntityState_Current == cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED)
                cGameChanger::death_RespawnCharacter(c, 1.0f);
        }
    } else if (prefix(GAME_GIVEITEM)) {
        if (!isInGame(playerIn)) return;
        command_GiveItem(playerIn, t);
    } else if (exact(GAME_FORCEKILLANDTELEPORTTOASHWICK)) {
        if (!isInGame(playerIn)) return;
        command_ForceKillAndTeleportHome(playerIn);
    } else if (prefix(GAME_CAMEL)) {
        if (!isInGame(playerIn)) return;
        command_CallCamel(playerIn);
    } else if (prefix(GAME_ABILITYCOIN)) {
        if (!isInGame(playerIn)) return;
        // The local variable owns the action for the length of the call, which is given just a raw
        // pointer.
        auto a = cAction::crAbilityCoin_GiveSpecificEntity(3, nullptr);
        cActionManager::processAction(a.get(), e, playerIn, nullptr, 1.0f, e, nullptr, nullptr);
    } else if (prefix(GAME_RATTY)) {
        if (!isInGame(playerIn)) return;
        command_AddCreature(playerIn, DBEntityBH::de_Rat_Golden);
    } else if (prefix("curfian")) {
        if (!isInGame(playerIn)) return;
        command_AddCreature(playerIn, DBEntityBH::de_Curfian_Archer);
    } else if (prefix("felworm")) {
        if (!isInGame(playerIn)) return;
        command_AddCreature(playerIn, DBEntityBH::de_Felworm);
    } else if (prefix(GAME_SWIFTWING)) {
        if (!isInGame(playerIn)) return;
        // Works on the main player's entity, whoever entered the command, and passes null when
        // there is no main player.
        cGameChanger::dragonWing_Fulfil(
            cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr, nullptr);
    } else if (prefix(GAME_HARDMODE)) {
        if (!isInGame(playerIn)) return;
        cGameSettings::MODE_HARDMODE = true;
        cWindow_Message::reqNew_OK(cPlayer::mMainPlayer, cLanguage::COMMAND_HARDMODE_ENABLED, nullptr,
                                   cLanguage::GUI_MESSAGE_TITLE_INFO);
    } else if (prefix(GAME_NORMALMODE)) {
        if (!isInGame(playerIn)) return;
        cGameSettings::MODE_HARDMODE = false;
        cWindow_Message::reqNew_OK(cPlayer::mMainPlayer, cLanguage::COMMAND_NORMALMODE_ENABLED, nullptr,
                                   cLanguage::GUI_MESSAGE_TITLE_INFO);
    }
}

void cCommandManager::command_GiveItem(cPlayer* p, const std::string& line) {
    // The character straight after the command is a separator, whatever it is.
    const size_t nameStart = GAME_GIVEITEM.size() + 1;
    // At least one character has to follow the separator. If the command word had 8 letters, the
    // name would start at index 9: a line of 9 characters is refused, one of 10 gives a one-letter
    // name. The test also keeps substr from starting past the end, where it would throw.
    if (line.size() < nameStart + 1) {
        cWindow_Message::reqNew_OK_Error(p, "Invalid item name!", nullptr);
        return;
    }
    const std::string name = line.substr(nameStart);
    cItemData* row = nullptr;
    if (!util_GetItemDataFromName(name, row)) {
        cWindow_Message::reqNew_OK_Error(p, "Invalid item name! itemName = " + name, nullptr);
        return;
    }
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    if (e && e->mInventory) e->mInventory->addItem(row, 1, false, true);
    cWindow_Message::reqNew_OK(p, "Item " + row->getName() + " added!", nullptr, cLanguage::GUI_MESSAGE_TITLE_INFO);
}

void cCommandManager::command_ForceKillAndTeleportHome(cPlayer* p) {
    // Both ways home below share this step. It runs first so that the spawn positions already
    // point at the starting position when the party is killed.
    for (cEntity* pe : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (pe && pe->mPlayerData) pe->mPlayerData->mSpawnPosition.set(cNewGameManagerBH::NEWGAME_STARTINGPOSITION);
    // Falling in permanent-death mode would end the save for good: there the party flies home
    // instead, as a dragon wing takes it.
    if (cGameSettings::MODE_PERMADEATH) {
        cGameChanger::dragonWing_Fulfil(
            cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr, nullptr);
        return;
    }
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    const cAction a(cActionManager::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    cActionManager::processAction(&a, e, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
}

void cCommandManager::command_CallCamel(cPlayer* p) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    cCharacterData* camel = DBCharacterBH::rCamel;
    // The order of the tests matters: e is checked before its position is read, and the camel row
    // before its placeholder.
    if (!e || e->mMapPosition->mMapIndex != 0 || !camel || !camel->mLinkedPlaceholder) {
        cWindow_Message::reqNew_OK_Error(p, cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP, nullptr);
        return;
    }
    const cMapPosition& at = *e->mMapPosition;
    cMapPosition target(at.mX, at.mY, 0);
    bool found = false;
    // Each try moves both axes independently by up to CAMEL_PLACEMENT_RANGE in either direction,
    // so the candidates fill a square around the caller. From x = 50.0 with u = 2.5 and s = -1 the
    // target is 47.5, and the cast tests tile 47. The first tile that is not black, wall or water
    // ends the loop.
    for (int i = 0; i < CAMEL_PLACEMENT_TRIES && !found; ++i) {
        const float u = cUtil::randomFloat(0.0f, CAMEL_PLACEMENT_RANGE);
        const float v = cUtil::randomFloat(0.0f, CAMEL_PLACEMENT_RANGE);
        const float s = cUtil::randomFloat1orMinus1();
        const float t = cUtil::randomFloat1orMinus1();
        target = cMapPosition(at.mX + u * s, at.mY + v * t, 0);
        found = !cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(static_cast<int>(target.mX),
                                                                      static_cast<int>(target.mY));
    }
    // After the last failed try target still holds a rejected spot, so it is put back to the
    // caller's own position.
    if (!found) target = cMapPosition(at.mX, at.mY, 0);
    cAudioSFX::play(cAudioSFXBH::mAbility_CallMount, 1.0f);
    cGameChanger::mount_SendMountTo(camel, target);
}

void cCommandManager::command_AddCreature(cPlayer* p, cEntityData* body) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    if (!e || !e->mPlayerData) return;
    // A body the table has not built yet would make a creature no save can hold.
    if (!body) {
        cUtil::log("command_AddCreature: that creature's body is not in the body table yet");
        return;
    }
    // Checked before the record is built; a party exactly at the maximum already counts as full.
    if (e->mPlayerData->mCreatureParty_EntityList_Total >= cGameSettings::CREATURE_PARTY_MAXPARTYSIZE) {
        cWindow_Message::reqNew_OK_Error(p, "Your party is too full!", nullptr);
        return;
    }
    // The record starts without an entity of its own, so its body, faction, leader and stats must
    // all be filled in before the party request below.
    auto c = std::make_unique<cCreatureParty>(nullptr);
    c->mFaction = DBFactionBH::rCreatureSameTeam;
    c->mStatHP_Stored = 10000.0f;
    c->mCreatureParty_BelongToPartyLeader = e;
    c->mLevel = 5;
    c->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_STR] = 100;
    c->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_END] = 40;
    c->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_ITL] = 40;
    c->mEntityData = body;
    c->mName = "RATTY";
    // Ownership passes on only when the request succeeds. On refusal the unique_ptr still holds
    // the record and deletes it at the end of the method.
    if (cGameChanger::creatureParty_RequestAddToParty(c.get(), false)) (void)c.release();
}
