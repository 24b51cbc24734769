#include "story/scripts/cDia_Lorwyck_Onnagr.h"

void cDia_Lorwyck_Onnagr::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
