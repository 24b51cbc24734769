#include "saves/cMainMenu_Background.h"

void cMainMenu_Background::fullyInit() {
    mHasFullyInit = true;
}
