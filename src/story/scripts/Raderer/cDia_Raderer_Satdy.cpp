/*
 * Follows a quest whose goal is a meeting rather than an item: a camel must be near when the talk
 * is built. The entry handles revival first, then the quest's state. At stage 0 it asks the two
 * helpers, which look first at ownership and then at the position of each camel.
 */
#include "story/scripts/Raderer/cDia_Raderer_Satdy.h"

#include "content/DBCharacterBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "story/scripts/cDiaPattern.h"
#include "world/cCamera.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Raderer_Satdy::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Satdy.Revived.1");
        return;
    }
    if (questNotStarted()) {
        P::says(*this, "Satdy.Offer", 1, 5);
        P::pause(*this, 0.4f);
        P::say(*this, "Satdy.Offer.6");
        P::say(*this, "Satdy.Offer.7")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Satdy.Check.1");
        if (specialCheck_IsCamelNearby()) {
            P::says(*this, "Satdy.Seen", 1, 3);
            P::reply(*this, "Satdy.Seen.Player");
            P::says(*this, "Satdy.Seen", 4, 7);
            P::say(*this, "Satdy.Seen.8")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        } else {
            P::says(*this, "Satdy.NotYet", 1, 3);
        }
    } else {
        P::says(*this, "Satdy.Thanks", 1, 3);
    }
}

bool cDia_Raderer_Satdy::specialCheck_IsCamelNearby() {
    // A camel wandering the stable is no ridden camel: only a player who owns one may show it.
    if (!questComplete(DBQuestBH::r_CamelMount)) return false;
    // Either camel will do; the second is looked at if the first is not near.
    return specialCheck_IsCamelNearbySub(DBCharacterBH::rCamel) ||
           specialCheck_IsCamelNearbySub(DBCharacterBH::rCamel2);
}

bool cDia_Raderer_Satdy::specialCheck_IsCamelNearbySub(const cCharacterData* camelIn) {
    // A camel with no placeholder or no entity linked ends as null and counts as not near.
    const cEntity* e = camelIn && camelIn->mLinkedPlaceholder ? camelIn->mLinkedPlaceholder->mLinkedEntity : nullptr;
    if (!e || !e->mIsActive || !e->mMapPosition) return false;
    // Distance is taken from the camera's position, not from the player's or Satdy's.
    return cCamera::mMapPosition.isInRange(*e->mMapPosition, 4, 3);
}
