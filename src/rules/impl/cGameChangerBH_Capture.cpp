// Capturing wild creatures: bait charms them, a snare pacifies a charmed one, and interacting with a pacified
// creature takes it into the party. Also the other items a player lays on the ground as traps.
#include <memory>
#include <string>

#include "combat/DBFaction.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cStatus.h"
#include "content/DBAchievementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "rules/cGameChangerBH.h"
#include "text/cLanguage.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapItem.h"

namespace {

bool isNamedCharacter(const cEntity* e) {
    return e->hasCharacterData();
}

// Characters with their own data can't be captured, whatever their body row says; the row is
// tested for null before it is asked.
bool canBeCaptured(const cEntity* e) {
    return !isNamedCharacter(e) && e->mEntityData && e->mEntityData->captureDefence_CanBeCaptured();
}

// A null status row or an entity without a status extension counts as not having the status, so
// callers need no tests of their own.
bool hasStatus(const cEntity* e, const cStatusData* s) {
    return s && e->mExtension_Status && e->mExtension_Status->getStatus(s);
}

bool isPacified(const cEntity* e) {
    return e && !e->mIsDead && hasStatus(e, DBStatusBH::rCreature_Pacified);
}

} // namespace

// Works for traps laid by a player and stepped on by something that is not a player and not
// friendly to the layer. Bait and snares leave the map only when their handler returns true; on
// false they stay for another creature or another try. Other items are used up at once.
void cGameChangerBH::trap_ProcessTrap_Item(cEntity* e, cMapItem* item) {
    cItem* it = item ? item->mLinkedItem : nullptr;
    if (!e || !it || e->mPlayerData) return;
    cEntity* source = it->mPlacedAsTrap_SourceEntity;
    if (!source || !source->mPlayerData) return;
    // A player character has no body row to carry its faction: it stands for the player faction here.
    cFactionData* sourceFaction = source->getFaction();
    if (!sourceFaction) sourceFaction = DBFaction::mFactionData_Player;
    if (sourceFaction && sourceFaction->isFriendlyWith(e->getFaction())) return;
    cItemData* d = it->mItemData;
    if (!d) return;
    if (d == DBItemBH::rCreature_Bait_S || d == DBItemBH::rCreature_Bait_M || d == DBItemBH::rCreature_Bait_L) {
        if (creature_ProcessBaitFromTrap_ReturnTrueToDestroyTrapItem(e, item, source->mPlayerData))
            itemMap_RemoveItem(it);
        return;
    }
    if (d == DBItemBH::rCreature_SnareTrap_S || d == DBItemBH::rCreature_SnareTrap_M ||
        d == DBItemBH::rCreature_SnareTrap_L) {
        if (creature_ProcessCaptureFromTrap_ReturnTrueToDestroyTrapItem(e, item, source->mPlayerData))
            itemMap_RemoveItem(it);
        return;
    }
    // The item goes before its attack, so the attack cannot set the same trap off again.
    const uint8_t attack = d->mScriptedAttackForTrap;
    // Copied before the removal because the attack needs the spot and the item is not touched
    // again afterwards. d is a table row, not part of the item, so it can still be passed on.
    const cMapPosition at = it->mMapPosition;
    itemMap_RemoveItem(it);
    // A scripted attack of 0 means there is none: the item is then used up without an effect.
    if (attack != 0) DBProjectileBH::scriptedAttack_Process_ItemAsTrap(d, at, attack, e, source);
}

bool cGameChangerBH::creature_ProcessBaitFromTrap_ReturnTrueToDestroyTrapItem(cEntity* e, cMapItem* item,
                                                                              cPlayerData* sourcePlayerData) {
    cItemData* d = item && item->mLinkedItem ? item->mLinkedItem->mItemData : nullptr;
    if (!e || !d || !sourcePlayerData || !canBeCaptured(e)) return false;
    // A pacified creature takes no more bait. As a successful snare removes the charm, and a snare
    // needs one, later snares leave the creature alone too.
    if (hasStatus(e, DBStatusBH::rCreature_Pacified)) return false;
    float base = 0.0f;
    if (d == DBItemBH::rCreature_Bait_S)
        base = 0.55f;
    else if (d == DBItemBH::rCreature_Bait_M)
        base = 1.0f;
    else if (d == DBItemBH::rCreature_Bait_L)
        base = 1.34f;
    cSkill* skill = sourcePlayerData->skill_Get(DBSkillBH::rMonster_Capturing);
    const int32_t skillLevel = skill ? skill->mLevel : 0;
    // The creature's level may be at most three times the skill level plus 5. With no skill, level
    // 15 gives 5.0 against 5 and passes, while level 16 gives 5.33 and is refused; skill level 5
    // raises the limit to 30.
    if (static_cast<float>(e->mEntityData->mLevel) / 3.0f > static_cast<float>(skillLevel + 5)) return false;
    const float potency = cFormulaManagerBH::creature_CalcBaitAdditionAmount(
        base, skill, e->mEntityData, sourcePlayerData->mBuff_Ability_Creature_CapturingMult);
    // Bait too weak to count is refused before the charm is touched, so it neither charms nor
    // refreshes.
    if (potency <= 0.004f) return false;
    // The charm is added (or refreshed) before the limit test: a refused bait still keeps the creature charmed.
    bool wasNew = false;
    cStatus* charm = status_Add(e, DBStatusBH::rCreature_Charm, wasNew, 1.0f, true, nullptr, false, false);
    if (!charm) return false;
    // The limit is tested before the potency is added, so the last accepted bait may carry the
    // value past the maximum; the next one is then refused and stays on the ground.
    if (charm->mExtraValue_ForMiscPurposes >= static_cast<float>(cGameSettings::CREATURE_CAPTURING_MAX_AFFECTIONVALUE))
        return false;
    charm->mExtraValue_ForMiscPurposes += potency;
    skill_GiveExp(sourcePlayerData->mLinkedEntity, DBSkillBH::rMonster_Capturing,
                  cFormulaManagerBH::creature_CalcSkillEXP_FromBaitPotency(potency, skill, e->mEntityData), 1.0f,
                  false);
    return true;
}

// Returns true once the chance has been rolled, so the snare is spent on failure as well as on
// success. Without a charm, or above the level limit, it returns false and the snare remains.
bool cGameChangerBH::creature_ProcessCaptureFromTrap_ReturnTrueToDestroyTrapItem(cEntity* e, cMapItem* item,
                                                                                 cPlayerData* sourcePlayerData) {
    cItemData* d = item && item->mLinkedItem ? item->mLinkedItem->mItemData : nullptr;
    if (!e || !d || !sourcePlayerData || !canBeCaptured(e) || !e->mExtension_Status) return false;
    cStatus* charm = e->mExtension_Status->getStatus(DBStatusBH::rCreature_Charm);
    if (!charm) return false;
    float base = 0.0f;
    if (d == DBItemBH::rCreature_SnareTrap_S)
        base = 0.45f;
    else if (d == DBItemBH::rCreature_SnareTrap_M)
        base = 1.0f;
    else if (d == DBItemBH::rCreature_SnareTrap_L)
        base = 1.6f;
    cSkill* skill = sourcePlayerData->skill_Get(DBSkillBH::rMonster_Capturing);
    const int32_t skillLevel = skill ? skill->mLevel : 0;
    const int32_t level = e->mEntityData->mLevel;
    if (level > 15 && static_cast<float>(level) / 3.0f > static_cast<float>(skillLevel + 5)) return false;
    // The affection gathered by bait enters through charm, so the charm must still be on the
    // creature when this is worked out.
    float chance = cFormulaManagerBH::creature_CalcCanBeCaught(base, skill, e->mEntityData, charm,
                                                               sourcePlayerData->mBuff_Ability_Creature_CapturingMult);
    // The bonus for levels below 15 comes before the multipliers and is scaled by them. A formula
    // result of 0.40 at level 10 becomes 0.45, then 0.495, and in hard mode 0.297; at level 15 the
    // bonus no longer applies.
    if (level < 15) chance += 0.05f;
    chance *= 1.1f;
    if (cGameSettings::MODE_HARDMODE) chance *= 0.6f;
    cUtil::log("Capture successRate = " + std::to_string(chance));
    if (!cUtil::randomChance(chance)) {
        // A failed snare keeps 40% of the affection: 0.5 drops to 0.2 and the charm stays, while
        // 0.2 drops to 0.08, which is under the 0.1 floor, so the charm is removed and baiting
        // starts over.
        charm->mExtraValue_ForMiscPurposes *= 0.4f;
        if (charm->mExtraValue_ForMiscPurposes <= 0.1f) status_Remove(e, DBStatusBH::rCreature_Charm, true);
        cVisualLogManager::addGeneric(cLanguage::creature_CaptureTrapFailed(e->mEntityData));
        return true;
    }
    cVisualLogManager::addGeneric(cLanguage::creature_CaptureTrapSuccess(e->mEntityData));
    status_Remove(e, DBStatusBH::rCreature_Charm, true);
    skill_GiveExp(sourcePlayerData->mLinkedEntity, DBSkillBH::rMonster_Capturing,
                  cFormulaManagerBH::creature_CalcSkillEXP_FromCaught(e->mEntityData), 1.0f, false);
    bool wasNew = false;
    // This status is what the interaction methods below look for; the creature joins the party
    // only when a player interacts with it.
    status_Add(e, DBStatusBH::rCreature_Pacified, wasNew, 1.0f, true, nullptr, false, false);
    // Path and walking animation are stopped so that the pacified creature does not carry on with
    // a move it had begun.
    e->pathFinding_Remove();
    e->animation_SetMoving(0);
    e->flip_RotateY_Reset(true);
    return true;
}

// Needs an entity that already has its party record; without one it returns and changes nothing.
void cGameChangerBH::creature_SetupAsNewlyCaptured(cEntity* e) {
    cCreatureParty* c = e ? e->mCreaturePartyData : nullptr;
    if (!c) return;
    c->mLevel = 0;
    c->mEXP = 0;
    const int32_t bodyLevel = c->mEntityData ? c->mEntityData->mLevel : 0;
    // The body level is scaled by a random 0.5 to 1.5, cut to a whole number, then raised by 5. A
    // level 20 body lands between 15 and 35, a level 7 body with 1.1 gives 7 + 5 = 12, and a body
    // of level 0 or none gives 5.
    c->mCombatPower_FromGenetics =
        static_cast<int32_t>(static_cast<float>(bodyLevel) * pf::Random::global().range(0.5f, 1.5f)) + 5;
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR] = 5;
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_END] = 5;
    c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_ITL] = 5;
    c->mMorphGeneration = 1;
    c->mNature = pf::Random::global().range(0, cCreatureParty::NATURE_MAXTYPES);
    // Runs after level, experience, genetics, attributes and nature are set, so it sees the new
    // values and not those the record was created with.
    level_HandleLevelUp(c);
    c->mLoyalty = 0.01f;
    journal_EntityHunting_NotifyCaptured(e);
    e->pathFinding_Remove();
    e->automove_Delete();
    e->flip_RotateY_Reset(true);
}

// The three _Extra methods share the isPacified test, so the hint appears for the same creatures
// that the interaction accepts.
bool cGameChangerBH::interaction_CanInteractWithEntity_Extra(cEntity* e) {
    return isPacified(e);
}

bool cGameChangerBH::interaction_SyncInteractionWindow_Entity_Extra(cWindow_InteractionDescription* w, cEntity* e,
                                                                    bool canToggle) {
    if (!isPacified(e)) return false;
    // The body's name is the default; a character's own name replaces it unless that is empty.
    std::string name = e->mEntityData ? e->mEntityData->mName : std::string();
    if (isNamedCharacter(e) && !e->getCharacter()->mName.empty()) name = e->getCharacter()->mName;
    // Without a hint window (touch play) the line is the touch screen's main interaction button.
    const std::string line = cLanguage::GUI_INTERACTION_ENTITY_CAPTURE + name;
    if (w)
        w->setCurrentText(line, canToggle);
    else
        cGUIModule_MobileInteraction::sync_Add(line, cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
    return true;
}

bool cGameChangerBH::interaction_ProcessEntity_Extra(cEntity* e, cEntity* interactingEntityIn) {
    if (!isPacified(e)) return false;
    creatureParty_PromoteEntityToFullPartyMember(e, interactingEntityIn);
    return true;
}

// The wild entity is not converted. A new one is spawned from the same body, given a party record
// and placed where the wild one stood, and the wild one is then switched off. If the spawn fails,
// the method returns before anything has changed.
void cGameChanger::creatureParty_PromoteEntityToFullPartyMember(cEntity* e, cEntity* playerEntity) {
    if (!e || !e->mEntityData || !playerEntity || !playerEntity->mPlayerData) return;
    cPlayerData* leader = playerEntity->mPlayerData;
    cEntity* member = cEntity::container_SpawnNew(e->mEntityData->mUniquePrefabData);
    if (!member) return;
    auto owned = std::make_unique<cCreatureParty>(member);
    owned->mName = "Pet " + e->mEntityData->mName;
    // The leader's player data takes ownership here, and c is a plain pointer to the record from
    // now on.
    cCreatureParty* c = leader->creatureParty_Adopt(std::move(owned));
    member->setAsCreatureParty(e->mEntityData, DBFactionBH::rCreatureSameTeam, c);
    member->mMapPosition->set(*e->mMapPosition);
    member->initFromNewData(nullptr, true, true);
    // Has to follow setAsCreatureParty, which is handed the record: the setup does nothing for an
    // entity without one.
    cGameChangerBH::creature_SetupAsNewlyCaptured(member);
    leader->creatureParty_Add(member);
    // The link to the placeholder is read before the wild creature is switched off.
    cEntityPlaceholder* wild = e->mLinkedPlaceholder;
    e->setActive(false);
    // The wild creature does not come back to the map.
    if (wild) wild->setState(0);
    creatureParty_FinallyPutCreatureOnMap(member, true);
    DBAchievementBH::notify_CreatureAddedToParty(leader, c);
    // Counted after the new member was added, so only a total above the maximum is too many. With
    // a maximum of 4, the fourth creature stays and the fifth is taken out again. The same flag
    // goes to the message, so its text can tell the two cases apart.
    const bool full = leader->mCreatureParty_EntityList_Total > cGameSettings::CREATURE_PARTY_MAXPARTYSIZE;
    if (full) creatureParty_RequestRemoveFromParty_Fulfil(playerEntity->mControlledByPlayer, member);
    if (cPlayer* p = playerEntity->mControlledByPlayer) {
        std::string title;
        const std::string text = cLanguage::creature_CapturedFully_AndAddedToParty(e, title, full);
        cWindow_Message::reqNew_OK(p, text, nullptr, title);
    }
}
