// The dialogue requests: from interaction, forced speech, and a character's standing with the player.
#include <algorithm>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "core/cGameSettings.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cWindow_Inventory_Other.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
// Gives the first listed player that is neither null nor p, or null when there is nobody else.
cPlayer* otherPlayerOf(const cPlayer* p) {
    for (cPlayer* o : cPlayer::mStaticContainer_Array)
        if (o && o != p) return o;
    return nullptr;
}

// True when the other player's open windows decided this request (its shop or bank, or the busy message).
bool twoPlayerRule(cPlayer* player, cCharacterData* character) {
    if (!cPlayer::m2PlayerModeActive) return false;
    cPlayer* other = otherPlayerOf(player);
    if (!other || !other->mIsActive_) return false;
    cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(other);
    if (!set) return false;
    const bool shopOpen = set->mWindow_Shop && set->mWindow_Shop->mIsActive;
    const bool otherOpen = set->mWindow_Inventory_Other && set->mWindow_Inventory_Other->mIsActive;
    bool anyOpen = shopOpen || otherOpen;
    // Passive windows do not make a player busy. The shop and the other-inventory window have
    // already counted through the flags above, whatever their type.
    for (const cWindow* w : set->mWindowArray_All)
        anyOpen = anyOpen || (w && w->mIsActive && w->mWindowType != cWindow::WINDOWTYPE_PASSIVE);
    if (!anyOpen) return false;
    // The order of the tests matters: a matching shop or bank is joined, and only what neither
    // covers ends in the busy message. The shop must have been opened from this very character, so
    // asking a different merchant falls through.
    if (shopOpen && character && set->mWindow_Shop->mSourcedFromCharacter == character) {
        cGameChanger::shop_Request(set->mWindow_Shop->mCurrentlySyncedShopData, player, character);
        return true;
    }
    if (otherOpen && set->mWindow_Inventory_Other->mCurrentSyncedInventory &&
        set->mWindow_Inventory_Other->mCurrentSyncedInventory->mIsBank && character &&
        character->mSubType == DBCharacter::SUBTYPE_BANKER) {
        cGameChanger::bank_Request(player ? player->mCurrentlyControllingEntity : nullptr);
        return true;
    }
    // True is returned here as well, so the caller drops its dialogue while the other player is
    // occupied.
    cWindow_QuickMessage::request(cLanguage::PLAYER_OTHERPLAYERBUSY, true);
    return true;
}
} // namespace

void cGameChanger::dialogue_ReqestFromInteraction(cPlayer* player, cCharacterData* character, cDia* scriptOverride) {
    if (twoPlayerRule(player, character)) return;
    cDia* script = scriptOverride ? scriptOverride : (character ? character->mDialogue : nullptr);
    // This runs after the choice above, so for a ghost the whispers replace even a script passed
    // as override. The whispers are one shared object: their shop link is written again on each
    // ghost's request, with null for a ghost without a dialogue, or the previous ghost's shop
    // would stay on offer.
    if (cGameChangerBH::mGameBool_CharactersShouldBeGhosts && character &&
        cGameChangerBH::character_ShouldBeEndGameGhost(character) && DBDialogueBH::rDeathlyWhispers) {
        // A ghost merchant still sells: the whispers offer the character's own shop.
        DBDialogueBH::rDeathlyWhispers->mShopRelated =
            character->mDialogue ? character->mDialogue->mShopRelated : nullptr;
        script = DBDialogueBH::rDeathlyWhispers;
    }
    // Before the dialogue starts: the save gate refuses while one runs.
    cGameSaveManager::saveCurrentGame(true, false);
    entity_ResetAllPlayerAutomove();
    cDialogueManager::dia_Request(script, player, character);
}

// Unlike a request from interaction, this one applies no two-player rule, swaps in no ghost script
// and saves nothing. The character needs a placeholder, but a live entity is optional: without one
// the speech still starts and only the turning is skipped.
void cGameChanger::character_ForceSpeakTo(cCharacterData* c, cEntity* sourceEntityIn, bool doAsCardDialogue) {
    if (!c || !c->mLinkedPlaceholder) return;
    if (cGameSettings::MODE_SPEEDRUN && c == DBCharacterBH::rAshwick_Blonir) return;
    cDia* script = doAsCardDialogue ? DBDialogueBH::rCardGame : c->mDialogue;
    if (!script) return;
    cEntity* live = c->mLinkedPlaceholder->mLinkedEntity;
    if (live && sourceEntityIn) {
        // Each of the two is flipped exactly when the other stands at the smaller x. With the
        // source at 3 and the character at 5, the character is flipped and the source is not; at
        // equal x neither is.
        live->flip_Set(sourceEntityIn->getPosition().x < live->getPosition().x);
        sourceEntityIn->flip_Set(live->getPosition().x < sourceEntityIn->getPosition().x);
    }
    // A source no player controls speaks for the main player, so the runner always has a player.
    cPlayer* player = sourceEntityIn && sourceEntityIn->mControlledByPlayer ? sourceEntityIn->mControlledByPlayer
                                                                            : cPlayer::mMainPlayer;
    cDialogueManager::dia_Request(script, player, c);
}

void cGameChanger::character_RelationshipWithPlayer_Modify(cCharacterData* c, float amountIn) {
    if (!c || amountIn == 0) return;
    // The standing stays within 0 to 1 and any excess is lost: 0.95 plus 0.1 gives 1, and 0.3
    // minus 0.5 gives 0.
    c->mRelationship_WithPlayer_Current = std::clamp(c->mRelationship_WithPlayer_Current + amountIn, 0.0f, 1.0f);
}
