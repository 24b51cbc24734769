#include "story/scripts/cDia_Ashwick_WizardessJimeah.h"

void cDia_Ashwick_WizardessJimeah::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
