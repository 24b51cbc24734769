#include "story/scripts/Services/cDia__DeathlyWhispers.h"

#include "story/scripts/cDiaPattern.h"

void cDia__DeathlyWhispers::diaConstruct_Entry() {
    const std::string_view whispers = cDiaPattern::line("Ghost.Whispers");
    if (!character_IsAtWork()) {
        add(whispers);
        return;
    }
    cDiaNode* choice = nullptr;
    choice_Setup(choice, whispers, false, nullptr);
    // Only a keeper of a shop offers it: an option on no shop would open nothing.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    addChoice(choice, cDiaPattern::line("Ghost.Leave"));
}
