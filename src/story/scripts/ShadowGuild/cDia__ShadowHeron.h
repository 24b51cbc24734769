#pragma once

#include "story/cDia.h"

class cCharacterData;

// The Shadow Heron, the bandit who leads the shadow guild from his fortress: he holds the stuffed toy Deeslthin
// longs for and sells it, or takes the player into the guild for a lie about it. A member rises by bringing death
// to the guild's targets, town by town, until Ashwick falls; then he opens the treasury and dies.
class cDia__ShadowHeron : public cDia {
public:
    void diaConstruct_Entry() override;

    // Every one of the targets is dead now (a target revived since it fell counts alive); false for a row the
    // character table did not build. Reads the rows only, so it allocates nothing.
    static bool specialCheck_AllDead(cCharacterData* const* const* targetsIn, int countIn);
    // The thirteen named folk of Ashwick that the last task asks for.
    static bool specialCheck_AshwickHasFallen();

private:
    // The toy's part of the talk while the toy quest is open: true when it built the talk, false when it built
    // nothing and the guild's own talk is to follow.
    bool diaConstruct_Quest_StuffedToy_RETURN_FALSE_TOCARRYONWITHNORMALDIALOGUE();
    void diaConstruct_Quest_StuffedToy_JoinGuild(cDiaNode*& firstNode);
    void diaConstruct_Quest_StuffedToy_BuyToy(cDiaNode*& firstNode);
    void diaConstruct_Quest_StuffedToy_BuyToy_Confirm(cDiaNode*& firstNode);
    // The toy offer's last three answers: join, buy (leading to buyIn), or think it over.
    void diaConstruct_ToyChoice(std::string_view questionNameIn, void (cDia__ShadowHeron::*buyIn)(cDiaNode*&));
    void diaConstruct_Guild();
};
