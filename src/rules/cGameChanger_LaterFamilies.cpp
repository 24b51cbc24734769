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

// LATER(menus): the appearance window's character panel takes the name.
void cGameChanger::appearance_SetPlayerName_FromTypedText(cPlayer*, const std::string&) {
    notBuilt("appearance_SetPlayerName_FromTypedText");
}
