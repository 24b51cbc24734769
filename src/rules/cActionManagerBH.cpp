/*
 * Constructing the dispatcher registers it as the shared action hook.
 */
#include "rules/cActionManagerBH.h"

cActionManagerBH::cActionManagerBH() {
    // A later instance replaces the earlier one.
    mInstance = this;
}
