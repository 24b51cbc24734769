#pragma once

class cEntity;

// Continues a dialogue flow when an entity's visual-novel extension asks; entities of this game have none.
class cVisualNovelManager {
public:
    cVisualNovelManager() = delete;
    static void entity_HandleFinishedScope(cEntity*) {}
};
