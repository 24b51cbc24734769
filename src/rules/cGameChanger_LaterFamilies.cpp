#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"

// The rule calls the action index table reaches in families that are not built yet. Each refuses and
// tells the game layer's instance what was asked; the family that fills one moves its body out of here.

namespace {
bool notBuilt(const char* nameIn, cEntity* e = nullptr) {
    if (cGameChanger::mInstance) cGameChanger::mInstance->notify_RequestNotBuilt(nameIn, e);
    return false;
}
} // namespace

// LATER(rules): the second player's drop-out.
void cGameChanger::player_ForcePlayer2LeaveGame_FromDropOut() {
    notBuilt("player_ForcePlayer2LeaveGame_FromDropOut");
}
// LATER(rules): companions.
bool cGameChanger::companion_UnlockNext(cPlayer*) {
    return notBuilt("companion_UnlockNext");
}
// LATER(rules): the creature party.
void cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil(cPlayer*, cCreatureParty*) {
    notBuilt("creatureParty_RequestRemoveFromParty_Fulfil");
}
bool cGameChanger::creatureParty_RequestItem_AttributeBoost(cEntity* e, int) {
    return notBuilt("creatureParty_RequestItem_AttributeBoost", e);
}
bool cGameChanger::creatureParty_RequestItem_MorphStone(cEntity* e, float, cItem*, cItemData*) {
    return notBuilt("creatureParty_RequestItem_MorphStone", e);
}
void cGameChanger::creatureParty_RequestItem_MorphStone_Fulfil() {
    notBuilt("creatureParty_RequestItem_MorphStone_Fulfil");
}
void cGameChanger::creatureParty_SetName_CurrentlyManaged(cPlayer*, const std::string&) {
    notBuilt("creatureParty_SetName_CurrentlyManaged");
}
void cGameChanger::creatureParty_RequestPermaDeleteFromStorage_Fulfil(cPlayer*) {
    notBuilt("creatureParty_RequestPermaDeleteFromStorage_Fulfil");
}
// LATER(story): characters, literature and cutscenes.
void cGameChanger::character_RelationshipWithPlayer_Modify(cCharacterData*, float) {
    notBuilt("character_RelationshipWithPlayer_Modify");
}
void cGameChanger::literature_Request(cPlayer*, int, bool) {
    notBuilt("literature_Request");
}
void cGameChanger::cutscene_LoadFulfil() {
    notBuilt("cutscene_LoadFulfil");
}
void cGameChanger::cutscene_CloseFulfil() {
    notBuilt("cutscene_CloseFulfil");
}
// LATER(menus): the appearance window's character panel takes the name.
void cGameChanger::appearance_SetPlayerName_FromTypedText(cPlayer*, const std::string&) {
    notBuilt("appearance_SetPlayerName_FromTypedText");
}

// LATER(rules): the interaction finder's requests of families not built yet (orbs, dialogue).
void cGameChanger::orb_Process(cEntity* e, cMapObject*) {
    notBuilt("orb_Process", e);
}
void cGameChanger::dialogue_ReqestFromInteraction(cPlayer*, cCharacterData*, cDia*) {
    notBuilt("dialogue_ReqestFromInteraction");
}
// LATER(rules): the creature family's pacified-creature hooks. Asked on every contact and step, so they refuse
// without telling the instance.
bool cGameChangerBH::interaction_CanInteractWithEntity_Extra(cEntity*) {
    return false;
}
bool cGameChangerBH::interaction_SyncInteractionWindow_Entity_Extra(cWindow_InteractionDescription*, cEntity*, bool) {
    return false;
}
