#include "saves/cAndroidGooglePlay.h"

#include "platform/Log.h"
#include "platform/Object.h"

cAndroidGooglePlay::cAndroidGooglePlay() {
    mSpecificClassInstance = this;
}

cAndroidGooglePlay::~cAndroidGooglePlay() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cAndroidGooglePlay::create() {
    if (mSpecificClassInstance) return;
    pf::Object* o = pf::Object::create("cAndroidGooglePlay");
    o->setKeepAcrossScenes(true);
    o->addComponent<cAndroidGooglePlay>();
}

// LATER(saves): sign-in and the achievement list come with the phone's game services.
void cAndroidGooglePlay::request_SignInSignOutClick() {
    pf::logInfo("Game services: sign-in requested, no service to sign in to");
}

void cAndroidGooglePlay::achievement_ShowUI() {
    pf::logInfo("Game services: achievement list requested, no service to show it");
}
