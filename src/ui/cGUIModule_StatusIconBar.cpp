/*
 * Clears the bar's visible flag when it is synced without an entity.
 */
#include "ui/cGUIModule_StatusIconBar.h"

void cGUIModule_StatusIconBar::sync(cEntity* e) {
    if (!e) mIsVisible = false;
}
