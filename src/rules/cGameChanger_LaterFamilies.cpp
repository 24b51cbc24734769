#include "rules/cGameChanger.h"

// The rule calls the action index table reaches in families that are not built yet. Each refuses and
// tells the game layer's instance what was asked; the family that fills one moves its body out of here.

namespace {
bool notBuilt(const char* nameIn, cEntity* e = nullptr) {
    if (cGameChanger::mInstance) cGameChanger::mInstance->notify_RequestNotBuilt(nameIn, e);
    return false;
}
} // namespace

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
