#pragma once

#include "story/DBCutscene.h"

// The game's cutscene table, built in code.
class DBCutsceneBH : public DBCutscene {
public:
    DBCutsceneBH();
    void loadDatabase() override;

    // Runs a numbered story event for the entity.
    static void doLogic_DialogueEventProcess_SimpleID(cEntity* e, int eventIdIn);
    // A numbered dialogue condition; false for every condition the story does not define yet.
    // Condition 13: the entity's player knows a spell.
    static constexpr int SPECIALCHECK_KNOWSANYSPELL = 13;
    static bool specialCheck(cEntity* e, int conditionIn);
};
