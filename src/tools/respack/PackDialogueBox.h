#pragma once

#include "tools/respack/AtlasTable.h"
#include "tools/respack/PackSkeletons.h"

namespace respack {

// The dialogue box's skeleton, "Skeletons/dialogueBox": every clip the box plays on its seven tracks, each short,
// with the box's events keyed at their ends (the box waits for "mainFinish_Show" and "mainFinish_Hide", and a name
// bar that moves side waits for its "nameBar_Show…"), the skins "0" and "1" and the slot "charactercircle". It
// draws only the input icon; the panel, name bars and answers are the box's own images.
RigFile dialogueBoxRig();
// The input icon's picture, in the skeletons' atlas.
void addDialogueBoxRegions(AtlasSpec& atlasIn);

} // namespace respack
