#include "rules/cGameChanger.h"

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
// LATER(rules): travel, teleport, ladders and portals.
void cGameChanger::sleep_Fulfil() {
    notBuilt("sleep_Fulfil");
}
void cGameChanger::teleport_SendAllPlayerEntitiesTo_SAMEMAP_FULFIL(bool) {
    notBuilt("teleport_SendAllPlayerEntitiesTo_SAMEMAP_FULFIL");
}
void cGameChanger::ladder_Portal_CreatePersonal(cEntity* e) {
    notBuilt("ladder_Portal_CreatePersonal", e);
}
void cGameChanger::dragonWing_Request(cEntity* e, cItem*) {
    notBuilt("dragonWing_Request", e);
}
void cGameChanger::fastTravel_Setup(cPlayer*) {
    notBuilt("fastTravel_Setup");
}
void cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(cPlayer*, int) {
    notBuilt("fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil");
}
void cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI(cPlayer*, int) {
    notBuilt("fastTravel_DoubleCheckIfWantToGoToPOI");
}
void cGameChanger::pathFinding_ReturnToSpawnPoint(cEntity* e, float, bool) {
    notBuilt("pathFinding_ReturnToSpawnPoint", e);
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
// LATER(story): literature and cutscenes.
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
// LATER(rules): the players' waypoint routes and automatic moves.
void cGameChanger::player_ClearAllPlayerWaypoints(bool) {
    notBuilt("player_ClearAllPlayerWaypoints");
}
void cGameChanger::entity_ResetAllPlayerAutomove() {
    notBuilt("entity_ResetAllPlayerAutomove");
}
void cGameChanger::creatureParty_PromoteEntityToFullPartyMember(cEntity* e, cEntity*) {
    notBuilt("creatureParty_PromoteEntityToFullPartyMember", e);
}
