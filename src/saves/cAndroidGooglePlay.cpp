#include "saves/cAndroidGooglePlay.h"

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
