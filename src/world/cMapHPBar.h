#pragma once

class cEntity;
class cMapObject;

// LATER(world): the health bar pool
// A health bar over an entity or a map object. The pool does not exist yet: container_SpawnNew
// gives none, so no bar shows until it is built.
class cMapHPBar {
public:
    // A bar attached to its owner (one of the two is none), or none.
    static cMapHPBar* container_SpawnNew(cEntity* eIn, cMapObject* moIn);
    // The target fill is val / max, clamped to 0..1.
    void set(float val, float max);
};
