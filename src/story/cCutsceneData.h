#pragma once

// One cutscene row.
class cCutsceneData {
public:
    int mIndexInDatabase = -1;
};
