/*
 * Hands out no text: spawning returns null and showing returns false.
 */
#include "world/cMapText.h"

cMapText* cMapText::container_SpawnNew() {
    return nullptr;
}

bool cMapText::initFromNewData(const std::string&, const cColor&, const cMapPosition&) {
    return false;
}
