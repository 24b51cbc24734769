#include "world/cMapHPBar.h"

cMapHPBar* cMapHPBar::container_SpawnNew(cEntity*, cMapObject*) {
    return nullptr;
}

void cMapHPBar::set(float, float) {}
