#include "story/scripts/MainQuest/cDia__MQ_KingLorwyck.h"

void cDia__MQ_KingLorwyck::diaConstruct_Entry() {
    // LATER(story/scripts): the king's own tree; a stand-in audience until then, which sends the player away with
    // the reserved answer's gift.
    add("你来了。 So you have come.");
    addPlayer("我会尽力而为。 I will do what I can.");
    add("那就带上这些, 上路吧。 Then take these, and go.");
    addCutsceneEvent("KLowryck_SentAway_Reserved");
    add("愿光明指引你。 May the light guide you.");
}
