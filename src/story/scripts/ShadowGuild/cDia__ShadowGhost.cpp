#include "story/scripts/ShadowGuild/cDia__ShadowGhost.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
// Each hide lets the box close for a breath before the next lines.
constexpr float PAUSE_SECONDS = 0.1f;
} // namespace

void cDia__ShadowGhost::diaConstruct_Entry() {
    const std::string continent = continentName();
    const auto c = fmt::arg("continent", continent);
    if (!character_SpokenToAlready()) {
        P::says(*this, "ShadowGhost.First", 1, 6);
        P::pause(*this, PAUSE_SECONDS);
        P::says(*this, "ShadowGhost.First", 7, 9);
        P::pause(*this, PAUSE_SECONDS);
        P::say(*this, "ShadowGhost.First.10");
        P::says(*this, "ShadowGhost.First", 11, 13);
        P::pause(*this, PAUSE_SECONDS);
        P::says(*this, "ShadowGhost.First", 14, 16);
        P::pause(*this, PAUSE_SECONDS);
    }
    // The admonition closes the first talk and is all of every later one.
    P::says(*this, "ShadowGhost.Again", 1, 5, c);
    P::pause(*this, PAUSE_SECONDS);
    cDiaNode* last = P::say(*this, "ShadowGhost.Again.6");
    if (!character_SpokenToAlready()) last->action_Set(cAction::crQuest_Set(mQuestRelated, 10, nullptr));
}
