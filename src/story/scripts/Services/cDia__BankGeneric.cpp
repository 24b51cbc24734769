/*
 * Offers a choice between opening the bank and leaving, unless the banker has just been revived.
 */
#include "story/scripts/Services/cDia__BankGeneric.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia__BankGeneric::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Bank.Revived", 1, 2);
        return;
    }
    P::say(*this, "Bank.Greeting.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Bank.Question"), false, nullptr);
    addChoice(choice, P::line("Bank.Manage"));
    // Must follow the manage choice, so that the bank opens under it.
    addBank();
    addChoice(choice, P::line("Bank.Goodbye"));
    P::say(*this, "Bank.Farewell.1");
}
