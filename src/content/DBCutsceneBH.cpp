#include "content/DBCutsceneBH.h"

#include "core/cUtil.h"

#include "content/DBAbilityBH.h"
#include "entities/cEntity.h"
#include "platform/Log.h"

DBCutsceneBH::DBCutsceneBH() {
    mInstance = this;
}

void DBCutsceneBH::loadDatabase() {
    pf::logInfo("Database cutscene BH loaded! Total={}", mTotal);
}

void DBCutsceneBH::doLogic_DialogueEventProcess_SimpleID(cEntity*, int) {}

// LATER(story): the named story events; a name that matches none goes on with the dialogue, as every event does.
bool DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(cEntity*, const std::string& nameIn) {
    cUtil::log("Dialogue event: " + nameIn);
    return true;
}

// LATER(content): the other numbered conditions; only the spell-knowledge test (13) exists so far.
bool DBCutsceneBH::specialCheck(cEntity* e, int conditionIn) {
    if (conditionIn == SPECIALCHECK_KNOWSANYSPELL) return e && DBAbilityBH::knowsAnySpell(e->mPlayerData);
    return false;
}
