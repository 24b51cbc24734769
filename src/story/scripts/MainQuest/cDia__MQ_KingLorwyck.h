#pragma once

#include "story/cDia.h"

// King Lorwyck, who carries the main quest's two turns: the first audience, which sends the player north on a
// confident or a reserved answer (stage 4 and a package by the answer), and, once Rudira is dead, the turn, in
// which he calls the Sire of Death into himself and the world becomes the ghosts' (stage 9). His adviser Ahd
// Visse and, in the turn, the Sire speak through the speaker override.
class cDia__MQ_KingLorwyck : public cDia {
public:
    void diaConstruct_Entry() override;

private:
    void diaConstruct_HeadingToLorwyckCastle();
    void diaConstruct_HeadingToLorwyckCastle_Sub_Confident(cDiaNode*& firstNode);
    void diaConstruct_HeadingToLorwyckCastle_Sub_Reserved(cDiaNode*& firstNode);
    // The same in both answers: what the player must do in the north.
    void diaConstruct_NorthernBriefing();
    void diaConstruct_HeadingToCoulstell();
    void diaConstruct_HeadingToHalstormCastle();
    void diaConstruct_HeadingToBohghulMountain();
    void diaConstruct_HeadingToScornOfHell();
    void diaConstruct_KilledRudira();
    void diaConstruct_LorwyckTurned();
    void diaConstruct_Complete();
};
