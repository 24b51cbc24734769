#pragma once

#include <string>

#include "story/DBCutscene.h"

// The game's cutscene table, built in code.
class DBCutsceneBH : public DBCutscene {
public:
    DBCutsceneBH();
    void loadDatabase() override;

    // Runs a numbered story event for the entity.
    static void doLogic_DialogueEventProcess_SimpleID(cEntity* e, int eventIdIn);
    // Runs a named story event of a dialogue's event node; true when the dialogue goes on (every event does).
    static bool doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(cEntity* e, const std::string& nameIn);
    // A numbered dialogue condition; false for every condition the story does not define yet.
    // Condition 13: the entity's player knows a spell.
    static constexpr int SPECIALCHECK_KNOWSANYSPELL = 13;
    static bool specialCheck(cEntity* e, int conditionIn);
};
