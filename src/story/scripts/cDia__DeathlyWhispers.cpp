#include "story/scripts/cDia__DeathlyWhispers.h"

void cDia__DeathlyWhispers::diaConstruct_Entry() {
    // LATER(story/scripts): the whispers' own lines; a stand-in that keeps a ghost merchant's shop open.
    add("……(幽灵的低语)…… ...whispers...");
    if (!mShopRelated) return;
    cDiaNode* question = nullptr;
    choice_Setup(question, "……", false, nullptr);
    addChoice_Shop(question, mShopRelated, nullptr);
    addChoice(question, "离开 Leave");
}
