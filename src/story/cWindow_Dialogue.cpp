#include "story/cWindow_Dialogue.h"

cWindow_Dialogue::cWindow_Dialogue() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Dialogue::~cWindow_Dialogue() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

bool cWindow_Dialogue::isActive() {
    return mSpecificClassInstance && mSpecificClassInstance->mIsActive && mSpecificClassInstance->mIsSetUp;
}

// LATER(story): the letter reveal and the dialogue steps come with the dialogue runner.
void cWindow_Dialogue::input_ProcessClick() {}

void cWindow_Dialogue::skin_ChangeNow(int skinIndexIn, bool) {
    mSkinIndex = skinIndexIn;
}
