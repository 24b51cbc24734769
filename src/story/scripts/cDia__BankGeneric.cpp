#include "story/scripts/cDia__BankGeneric.h"

void cDia__BankGeneric::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
