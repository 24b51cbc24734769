#pragma once

#include "story/cDia.h"

// Foddy, Ashwick's cook: his kitchen shop, the sewer-ingredients quest that teaches his first recipe, and a
// lasting grudge once the player calls him by the village's nickname for him.
class cDia_Ashwick_Foddy : public cDia {
public:
    void diaConstruct_Entry() override;

    // True while the player has not insulted him: the friendly state.
    static bool specialCheck_HasFallenOut();

private:
    void diaConstruct_Friendly(bool revivedIn);
    void diaConstruct_Curt(bool revivedIn);
    // The shop and, while his quest is open, its option: the same on both sides of the grudge.
    void diaConstruct_MerchantOptions(cDiaNode* choiceIn);
    void diaConstruct_Quest(cDiaNode*& firstNode);
    void diaConstruct_Quest_GiveIngredients(cDiaNode*& firstNode);
};
