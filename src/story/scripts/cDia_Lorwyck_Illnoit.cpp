#include "story/scripts/cDia_Lorwyck_Illnoit.h"

void cDia_Lorwyck_Illnoit::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
