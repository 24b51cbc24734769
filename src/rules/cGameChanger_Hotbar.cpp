#include "rules/cGameChanger.h"

// The hotbar model and its slots come with the hotbar window. LATER(ui)
bool cGameChanger::hotbar_RequestSet(cWindow_Hotbar*, int, cItem*, cAbilityData*, bool) {
    return false;
}
