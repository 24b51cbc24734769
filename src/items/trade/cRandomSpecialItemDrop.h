#pragma once

class cEntity;

// The generated special drop of a killed random mini-boss.
class cRandomSpecialItemDrop {
public:
    cRandomSpecialItemDrop() = delete;
    // False (with a red log line) when no item kind resolves or spawning fails.
    static bool spawn_Request(cEntity* deadEntityIn, cEntity* killerIn);
};
