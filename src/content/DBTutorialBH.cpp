#include "content/DBTutorialBH.h"

#include "platform/Log.h"

DBTutorialBH::DBTutorialBH() {
    mInstance = this;
}

void DBTutorialBH::loadDatabase() {
    pf::logInfo("Database tutorial BH loaded! Total={}", mTotal);
}

// LATER(content): tutorial notifications
// The tutorial rows and their windows come with the story; no tutorial is shown before then.
void DBTutorialBH::notify_Ability_GotCoin(cEntity*) {}

void DBTutorialBH::notify_Companion_Unlocked(cPlayer*) {}
