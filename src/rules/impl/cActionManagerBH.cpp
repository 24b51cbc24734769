/*
 * Registers itself as the shared action manager and handles no action of its own.
 */
#include "rules/cActionManagerBH.h"

cActionManagerBH::cActionManagerBH() {
    mInstance = this;
}

bool cActionManagerBH::processAction_GameSpecific(const cAction*, cEntity*, cPlayer*) {
    return false;
}
