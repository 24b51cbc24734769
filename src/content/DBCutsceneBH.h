#pragma once

#include <string>

#include "story/DBCutscene.h"

// The game's cutscene table and its story events. The game registers no cutscene records: its story moves on
// through the named events of dialogue event nodes and the numbered events of action 902.
class DBCutsceneBH : public DBCutscene {
public:
    static constexpr const char* PREFAB_PATH = "Prefab/PimselsAdventure/Cutscene/";
    static constexpr int ARRAYSIZE = 20;

    // The named events, compared exactly.
    inline static const std::string CUTSCENE_EVENT___SKINMORPHER_ACCESS = "SkinMorpherAccess";
    inline static const std::string CUTSCENE_EVENT___LOSTBROTHER_LEAVE = "LostBrother_Leave";
    inline static const std::string CUTSCENE_EVENT___ASHWICK_FLEIN_WALKTOELDER = "Ashwick_Flien_WalkToElder";
    inline static const std::string CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_CONFIDENT = "Ghenril_SentAway_Confident";
    inline static const std::string CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED = "Ghenril_SentAway_Reserved";
    inline static const std::string CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_CONFIDENT = "Estelene_SentAway_Confident";
    inline static const std::string CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_RESERVED = "Estelene_SentAway_Reserved";
    inline static const std::string CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW = "SteephMax_Follow";
    inline static const std::string CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_STAY = "SteephMax_Stay";
    inline static const std::string CUTSCENE_EVENT___COULSTELL_WOLF_FOLLOW = "WolfHarry_Follow";
    inline static const std::string CUTSCENE_EVENT___COULSTELL_WOLF_STAY = "WolfHarry_Stay";
    inline static const std::string CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT = "KLowryck_SentAway_Confident";
    inline static const std::string CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED = "KLowryck_SentAway_Reserved";
    inline static const std::string CUTSCENE_EVENT___CARD_GAME = "CardGame";
    inline static const std::string CUTSCENE_EVENT___SHAODWGUILD_COMPLETE = "ShadowGuild_Complete";
    inline static const std::string CUTSCENE_EVENT___RESETATTRIBUTES = "ResetAttributes";
    inline static const std::string CUTSCENE_EVENT___LORWYCKTURN_1 = "LorwyckTurn_1";
    inline static const std::string CUTSCENE_EVENT___LORWYCKTURN_2 = "LorwyckTurn_2";
    inline static const std::string CUTSCENE_EVENT___LORWYCKTURN_3 = "LorwyckTurn_3";
    inline static const std::string CUTSCENE_EVENT___LORWYCKTURN_4 = "LorwyckTurn_4";
    inline static const std::string CUTSCENE_EVENT___GAME_COMPLETE = "Game_Complete";

    // The numbered events.
    static constexpr int CUTSCENE_SIMPLEID_COMPANION_MEET = 1;
    static constexpr int CUTSCENE_SIMPLEID_LORWYCK_REHTU = 2;
    static constexpr int CUTSCENE_SIMPLEID_RUDIRA_CONFRONT = 3;
    static constexpr int CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_WALKEDUP = 4;
    static constexpr int CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_START_FIGHT = 5;
    static constexpr int CUTSCENE_SIMPLEID_RUDIRA_KILLED = 10;
    static constexpr int CUTSCENE_SIMPLEID_LORWYCK_AFTER_RUDIRA_DIE = 11;
    static constexpr int CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT = 20;
    static constexpr int CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_WALKEDUP = 21;
    static constexpr int CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_START_FIGHT = 22;
    static constexpr int CUTSCENE_SIMPLEID_SIREOFDEATH_KILLED = 25;

    // The special questions.
    static constexpr int SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND = 11;
    // The entity's player knows a spell.
    static constexpr int SPECIALCHECK_KNOWSANYSPELL = 13;

    DBCutsceneBH();
    void loadDatabase() override;
    void doLogic_JustLoaded(cCutsceneData*) override {}

    // DBCutscene::cr with no scene object and the dialogue box hidden.
    static cCutsceneData* crC(cCutsceneData*& refIn, const std::string& nameIn, bool onLoadDoScreenFade,
                              bool onLoadContinueDialogue);

    // Runs a numbered story event for the entity; an unknown number does nothing.
    static void doLogic_DialogueEventProcess_SimpleID(cEntity* e, int eventIdIn);
    // Runs a named story event of a dialogue's event node; true when the dialogue goes on (every event, and a
    // name that matches none, answers true).
    static bool doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(cEntity* e, const std::string& nameIn);
    // The story events in two groups, each false for a name that is not its own.
    static bool doLogic_ErrandEvent(cEntity* e, const std::string& n);
    static bool doLogic_MainQuestEvent(cEntity* e, const std::string& n);
    // A numbered story question; false for any number but 11 and 13.
    static bool specialCheck(cEntity* e, int conditionIn);
};
