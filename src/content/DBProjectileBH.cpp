#include "content/DBProjectileBH.h"

#include "platform/Log.h"

DBProjectileBH::DBProjectileBH() {
    mInstance = this;
}

void DBProjectileBH::loadDatabase() {
    pf::logInfo("Database projectile BH loaded! Total={}", mTotal);
}

// LATER(content): scripted attacks
// The scripted attacks come with the attack content; none can be carried out yet.
bool DBProjectileBH::scriptedAttack_Process_NPC(cEntity*, cEntityData*, int, pf::Vec2) {
    return false;
}

bool DBProjectileBH::scriptedAttack_Process_MapObject(int, cMapObject*, cEntity*) {
    return false;
}
