// The fish on the line: which fish bites and how big, the experience it gives, and its fight.
#include <algorithm>

#include "ambience/cAudioSFXBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBEquipSlot.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Log.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
// These index cUtil::mUniversalTimeLeft_ActiveThisFrame, so they must keep step with the order of
// that array.
constexpr int TICK_100MS = 0;
constexpr int TICK_500MS = 2;
constexpr int TICK_750MS = 3;

bool tick(int i) {
    return cUtil::mUniversalTimeLeft_ActiveThisFrame[static_cast<size_t>(i)];
}

// The roll happens just in frames where the tick's flag is set, so the odds are per tick and do
// not grow with the frame rate.
bool chanceOnTick(int tickIn, float chanceIn) {
    return tick(tickIn) && cUtil::checkChance(chanceIn);
}

struct Rod {
    cItemData** row;
    float reelSpeed;
    float baseLine;
};
} // namespace

// The bait's share of the catch quality. Rows are compared by address, and the null test stops a
// missing bait from matching a row that is itself null. Whatever matches none of the three, null
// included, gets 0.3.
float cFishingGameManager::bait_Value(const cItemData* baitIn) {
    using I = DBItemBH;
    if (baitIn && baitIn == I::rFishingBait_Bread) return 0.06f;
    if (baitIn && baitIn == I::rFishingBait_Worm) return 0.105f;
    if (baitIn && baitIn == I::rFishingBait_JuicyWorm) return 0.168f;
    return 0.3f;
}

// Fixes the fish before the fight: kind, reward, size, difficulty, speed and the longest line. It
// must run before catching_Start, which caps the opening distance with the longest line set here.
// A null f is ignored, but the lure object has to exist, since its position is read directly.
void cFishingGameManager::fishGeneration_GenerateFishItemDataAndScale(cFishingGameData* f, const cItemData* baitIn,
                                                                      float castingPowerIn) {
    if (!f) return;
    cEntity* e = getEntity(f);
    const int mapIndex = e ? e->mMapPosition_Own.mMapIndex : 0;
    const cMapPosition lureAt(f->getLureGameObject()->mPosition, mapIndex);
    // Without an entity the lure's position stands in for the player's, so the area lookup still
    // gets two positions on the same map.
    const cMapPosition playerAt = e ? cMapPosition(e->getPosition(), mapIndex) : lureAt;
    const float bait = bait_Value(baitIn);
    cFishingAreaData* area = DBFishingArea::getFromPosition(playerAt, lureAt);
    f->mMinigame_Catching_CurrentFishingArea = area;
    pf::logInfo("Fishing area resolved! AreaIndex={}, castingPowerMult={}", area ? area->mIndexInArray : -1,
                castingPowerIn);
    const float K = f->mMinigame_FishingSkill_Mult_0to1;
    // R is the quality of the catch from 0 to 1 and feeds both the choice of fish and its size.
    // With a worm (0.105), skill 0.5 and casting power 0.8 it is 0.105 + 0.35 + 0.24 = 0.695;
    // higher sums are cut to 1.
    const float R = std::clamp(bait + K * 0.7f + castingPowerIn * 0.3f, 0.0f, 1.0f);
    cItemData* fish = nullptr;
    // The default area steps in both when no area was found and when the area yielded no fish.
    // fish can still be null afterwards, so the values below fall back to 1 without fishing data.
    if ((!area || !area->resolveRandomFish(R, fish)) && DBFishingArea::mDefault_Data)
        DBFishingArea::mDefault_Data->resolveRandomFish(R, fish);
    f->mMinigame_Catching_FishItemData = fish;
    const cItemData_FishingData* fd = fish ? fish->mFishingData.get() : nullptr;
    const float r = fd ? fd->mFishing_RarirtyMult : 1.0f;
    // Squared so that the reward climbs faster than the multiplier: 0.5 gives 0.6 * 0.6 * 100 =
    // 36, while 1.0 gives 121.
    f->mMinigame_Catching_FishRarity_EXPRewardMult = (r + 0.1f) * (r + 0.1f) * 100.0f;
    // Carrying on with R = 0.695, the base is 0.2 + 0.556 = 0.756 and the random factor spreads it
    // over about 0.68 to 0.83. The lower clamp matters for poor casts: at R = 0 a draw of 0.9
    // gives 0.18, which is lifted to 0.2.
    f->mMinigame_Catching_FishSizeMult_0To1 =
        std::clamp((0.2f + R * 0.8f) * cUtil::randomFloat(0.9f, 1.1f), 0.2f, 1.0f);
    // The second draw comes after the clamp, so a fish with a size multiplier of 1 can end up to
    // 13 percent longer than mFishing_SizeInCMMax.
    f->mMinigame_Catching_FishSize_FinalSizeInCM = f->mMinigame_Catching_FishSizeMult_0To1 *
                                                   (fd ? fd->mFishing_SizeInCMMax : 1.0f) *
                                                   cUtil::randomFloat(0.9f, 1.13f);
    f->mMinigame_Catching_CurrentDifficulty_0To1 = f->mMinigame_Catching_FishSizeMult_0To1;
    float baseLine = 60.0f;
    const cPlayerData* pd = f->mLinkedPlayerData;
    const int main = DBEquipSlot::mEquipSlotIndex_Weapon_Main;
    // No player data or an index out of range gives a null item, which matches no rod below.
    const cItem* held = pd && main >= 0 && main < static_cast<int>(pd->mEquipSlot.size())
                            ? pd->mEquipSlot[static_cast<size_t>(main)].mItem
                            : nullptr;
    const Rod rods[] = {{&DBItemBH::rFishingRod_Basic, 1.0f, 60.0f},
                        {&DBItemBH::rFishingRod_Elm, 1.12f, 80.0f},
                        {&DBItemBH::rFishingRod_Lucky, 1.24f, 100.0f},
                        {&DBItemBH::rFishingRod_OfGiantPower, 1.35f, 120.0f},
                        {&DBItemBH::rFishingRod_Legendary, 1.5f, 150.0f}};
    for (const Rod& rod : rods)
        if (held && held->mItemData && held->mItemData == *rod.row) {
            // With no match the reel speed keeps the value it had and the base line stays at 60.
            f->mMinigame_Catching_ReelSpeed = rod.reelSpeed;
            baseLine = rod.baseLine;
        }
    // Skill adds its part before the 1.7 factor: the basic rod with skill 0.5 reaches (60 + 10) *
    // 1.7 = 119, the legendary one with skill 1 reaches 289.
    f->mMinigame_Catching_MaxDistanceFromPlayer = (baseLine + K * 20.0f) * 1.7f;
    // A 60 cm fish gets 1.1, a 300 cm one 1.5. This scales swimming and resting drift; reeling
    // uses the rod's speed instead.
    f->mMinigame_Catching_FishSpeed = 1.0f + f->mMinigame_Catching_FishSize_FinalSizeInCM / 300.0f * 0.5f;
}

// Both rewards end here. The amount varies by up to 20 percent either way, and without an entity
// or the fishing skill row nothing is given.
void cFishingGameManager::expGive(cFishingGameData* f, float amountIn) {
    cEntity* e = getEntity(f);
    if (!e || !DBSkillBH::rCraft_Fishing) return;
    cGameChanger::skill_GiveExp(e, DBSkillBH::rCraft_Fishing,
                                amountIn * EXP_OVERALL_MULT * cUtil::randomFloat(0.8f, 1.2f), 1.0f, false);
}

// With difficulty and size at 0.5 and a rarity reward of 36, the result is 1.5 * 36 * 1.5 = 81
// times the base.
float cFishingGameManager::expAmount_FromFish(const cFishingGameData* f, float baseIn) {
    return (f->mMinigame_Catching_CurrentDifficulty_0To1 + 1.0f) * f->mMinigame_Catching_FishRarity_EXPRewardMult *
           baseIn * (f->mMinigame_Catching_FishSizeMult_0To1 + 1.0f);
}

void cFishingGameManager::expGive_FromFishGotAway(cFishingGameData* f) {
    expGive(f, expAmount_FromFish(f, EXP_FISH_GOT_AWAY));
}

void cFishingGameManager::expGive_FromFishCaught(cFishingGameData* f) {
    expGive(f, expAmount_FromFish(f, EXP_FISH_CAUGHT));
}

// ---- The fight ----

void cFishingGameManager::catching_Start(cFishingGameData* f) {
    f->mCatchSerial++;
    f->mGiveUp_QuestionOpen = false;
    // The state goes first because it draws its own random targets; the lines further down
    // overwrite those for speed, tilt and horizontal place, so they must stay below it.
    state_SetFishState(f, FISHSTATE_SWIMMING_AWAY, true);
    f->mMinigame_Catching_FishStamina = cUtil::randomFloat(0.6f, 1.0f);
    f->mMinigame_Catching_LineHP = 1.0f;
    // At casting power 0.5 the base is 10 + 20 = 30, so the fish starts 27 to 33 away.
    f->mMinigame_Catching_DistanceFromPlayer =
        cUtil::randomFloat(0.9f, 1.1f) * (10.0f + f->mMinigame_PercChanger_CastingPower.mCurrent * 40.0f);
    f->mMinigame_Catching_DistanceFromPlayer =
        std::min(f->mMinigame_Catching_DistanceFromPlayer, f->mMinigame_Catching_MaxDistanceFromPlayer);
    auto both = [](cPercChanger& p, float a, float b) { p.setCurrentAndTarget(a, b); };
    // Each starting value is drawn in its own statement so that it comes before its target's draw;
    // as two arguments of one call, C++ would leave their order open.
    const float v0 = cUtil::randomFloat(0.3f, 1.0f);
    both(f->mMinigame_Catching_PercChanger_FishVelocityRandom, v0, cUtil::randomFloat(0.3f, 1.0f));
    const float h0 = cUtil::randomFloat(0.3f, 0.7f);
    both(f->mMinigame_Catching_PercChanger_FishHeight_Random, h0, cUtil::randomFloat(0.3f, 0.7f));
    const float r0 = cUtil::randomFloat(0.0f, 1.0f) - 1.0f;
    both(f->mMinigame_Catching_PercChanger_FishRotation_Random, r0, cUtil::randomFloat(0.0f, 2.0f) - 1.0f);
    const float x0 = cUtil::randomFloat(0.0f, 1.0f);
    both(f->mMinigame_Catching_PercChanger_FishHorizontal_Random, x0, cUtil::randomFloat(0.0f, 1.0f));
}

// Tiredness is tested before the swimming state, so a swimming fish with stamina 0.12 is reeled
// in, while one with 0.4 digs in and deadlocks.
void cFishingGameManager::catching_Reel(cFishingGameData* f) {
    const int s = f->mMinigame_Catching_FishState;
    if (s == FISHSTATE_RESTING || f->mMinigame_Catching_FishStamina <= 0.15f)
        state_SetFishState(f, FISHSTATE_BEING_REELED_IN, true);
    else if (s == FISHSTATE_SWIMMING_AWAY)
        state_SetFishState(f, FISHSTATE_DEADLOCK, true);
}

// Sets targets, not current values, so fishState_UpdatePercChangers glides the fish into its new
// behaviour instead of making it jump. h tells whether a state that has a horizontal target sets
// it anew: releasing the reel passes false, so the fish keeps heading for the spot it already had.
void cFishingGameManager::state_SetFishState(cFishingGameData* f, int fishStateIn, bool h) {
    f->mMinigame_Catching_FishState = fishStateIn;
    auto U = [](float a, float b) { return cUtil::randomFloat(a, b); };
    switch (fishStateIn) {
    case FISHSTATE_SWIMMING_AWAY:
        f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mTarget = 1.0f;
        f->mMinigame_Catching_PercChanger_FishVelocityRandom.mTarget = U(0.3f, 1.0f);
        f->mMinigame_Catching_PercChanger_FishRotation_Random.mTarget = U(0.0f, 2.0f) - 1.0f;
        if (h) f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mTarget = U(0.0f, 1.0f);
        break;
    case FISHSTATE_RESTING:
        f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mTarget = 1.0f;
        // A target of 0 lets the drift die out; fishUpdate_Resting passes newVelocity as false so
        // that no fresh speed is drawn on arrival.
        f->mMinigame_Catching_PercChanger_FishVelocityRandom.mTarget = 0.0f;
        f->mMinigame_Catching_PercChanger_FishRotation_Random.mTarget = U(0.0f, 1.0f) - 0.5f;
        if (h) f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mTarget = 0.0f;
        break;
    case FISHSTATE_BEING_REELED_IN:
        // The window multiplies the picture's width by this value, so on its way from 1 to -1 the
        // fish narrows, passes zero and comes out mirrored.
        f->mMinigame_Catching_PercChanger_FishDirectionScaleX.mTarget = -1.0f;
        f->mMinigame_Catching_PercChanger_FishHeight_Random.mTarget = U(0.8f, 1.0f);
        f->mMinigame_Catching_PercChanger_FishVelocityRandom.mTarget = U(0.3f, 1.0f);
        f->mMinigame_Catching_PercChanger_FishRotation_Random.mTarget = U(0.0f, 1.0f) - 0.5f;
        if (h) f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mTarget = U(0.8f, 1.0f);
        sfx_Reeling();
        break;
    case FISHSTATE_DEADLOCK:
        f->mMinigame_Catching_PercChanger_FishRotation_Random.mTarget = U(0.7f, 1.0f) * cUtil::randomFloat1orMinus1();
        sfx_Fish_Snag();
        break;
    case FISHSTATE_COMPLETE:
        // Rearms the one-time water sound and starts the countdown that fishUpdate_Complete runs
        // down; the tilt target of -2 is one end of its flapping motion.
        f->mCompleted_TimeLeftTillEnd_DoneSFX = false;
        f->mMinigame_Catching_PercChanger_FishRotation_Random.mTarget = -2.0f;
        f->mCompleted_TimeLeftTillEnd = LANDING_TIME;
        break;
    default:
        break;
    }
}

// Moves the five animated values one step and, where the caller's flag allows, picks the next
// target. v is the fish's speed and sets the pace of height and horizontal movement, and of the
// tilt unless that is overridden; o scales every rate. A value whose flag is false still moves,
// then stops at its target.
void cFishingGameManager::fishState_UpdatePercChangers(cFishingGameData* f, float dt, float v, bool newVelocity,
                                                       bool newHeight, bool newRotation, bool newHorizontal, float o,
                                                       float rotationSpeedOverrideIn) {
    auto U = [](float a, float b) { return cUtil::randomFloat(a, b); };
    // Each value moves at its own rate; a new target is drawn only once the old one was reached.
    auto step = [dt](cPercChanger& p, float rate) {
        // Taken before the move, so a value that arrives in this call keeps its target until the
        // next one. The exact comparison depends on updateLinear landing on the target itself, not
        // just near it.
        const bool wasOn = p.mCurrent == p.mTarget;
        p.mSpeed = rate;
        p.updateLinear(dt);
        return wasOn;
    };
    const int s = f->mMinigame_Catching_FishState;
    // step has to stay on the left of the &&: with the flag first, a false flag would skip the
    // movement as well as the new target.
    if (step(f->mMinigame_Catching_PercChanger_FishVelocityRandom, o) && newVelocity)
        f->mMinigame_Catching_PercChanger_FishVelocityRandom.mTarget = U(0.3f, 1.0f);
    if (step(f->mMinigame_Catching_PercChanger_FishHeight_Random, v * FISH_HEIGHT_CHANGE_MULT * o) && newHeight)
        f->mMinigame_Catching_PercChanger_FishHeight_Random.mTarget =
            s == FISHSTATE_BEING_REELED_IN ? U(0.8f, 1.0f) : U(0.0f, 1.0f);
    // The 0.4 keeps the tilt moving when v is 0.
    const float rotRate = rotationSpeedOverrideIn == ROTATION_SPEED_DEFAULT ? (v + 0.4f) * FISH_ROTATION_SPEED_MULT
                                                                            : rotationSpeedOverrideIn;
    cPercChanger& rot = f->mMinigame_Catching_PercChanger_FishRotation_Random;
    if (step(rot, rotRate * o) && newRotation) {
        // A deadlocked fish is thrown to the side opposite the target it just reached: after -0.8
        // the next lies between 0.7 and 1, after 0.8 between -1 and -0.7.
        if (s == FISHSTATE_SWIMMING_AWAY)
            rot.mTarget = U(0.0f, 2.0f) - 1.0f;
        else if (s == FISHSTATE_DEADLOCK)
            rot.mTarget = U(0.7f, 1.0f) * (rot.mTarget < 0.0f ? 1.0f : -1.0f);
        else
            rot.mTarget = U(0.0f, 1.0f) - 0.5f;
    }
    if (step(f->mMinigame_Catching_PercChanger_FishHorizontal_Random, v * FISH_HORIZONTAL_SPEED_MULT * o) &&
        newHorizontal)
        f->mMinigame_Catching_PercChanger_FishHorizontal_Random.mTarget =
            s == FISHSTATE_SWIMMING_AWAY ? U(0.0f, 1.0f) : U(0.8f, 1.0f);
    step(f->mMinigame_Catching_PercChanger_FishDirectionScaleX, FISH_DIRECTIONSCALE_PERCCHANGER_SPEED_MULT * o);
}

// Positive lets line out, negative takes it in. The clamp makes the ends land exactly on 0 or the
// maximum, which the checks for landing and deadlock rely on.
void cFishingGameManager::modDistance(cFishingGameData* f, float a) {
    f->mMinigame_Catching_DistanceFromPlayer =
        std::clamp(f->mMinigame_Catching_DistanceFromPlayer + a, 0.0f, f->mMinigame_Catching_MaxDistanceFromPlayer);
}

namespace {
// How hard a big fish and an unskilled player make it: the recovery and line-wear factor.
float strengthFactor(const cFishingGameData* f) {
    // Difficulty, size and skill all at 0.5 give 0.56 * 0.56 * 0.8, about 0.25. A fish at 1 on
    // both counts against skill 0 gives about 0.97.
    const float K = f->mMinigame_FishingSkill_Mult_0to1;
    return (f->mMinigame_Catching_CurrentDifficulty_0To1 + 0.2f) * 0.8f *
           ((f->mMinigame_Catching_FishSizeMult_0To1 + 0.2f) * 0.8f) * (0.5f + (1.0f - K + 0.1f) * 0.5f);
}
} // namespace

// A loss shrinks with difficulty and size and grows with skill; a gain follows strengthFactor.
// With all three at 0.5 a loss counts for about 0.19 of its amount and a gain for about 0.25. At
// skill 0 the loss factor would stay under 0.1, so the lower clamp lifts it.
void cFishingGameManager::modStamina(cFishingGameData* f, float a) {
    float k;
    if (a < 0.0f) {
        const float K = f->mMinigame_FishingSkill_Mult_0to1;
        k = (K + 0.1f) * ((1.0f - f->mMinigame_Catching_CurrentDifficulty_0To1 + 0.2f) * 0.8f) *
            ((1.0f - f->mMinigame_Catching_FishSizeMult_0To1 + 0.2f) * 0.8f);
    } else {
        k = strengthFactor(f);
    }
    k = std::clamp(k, 0.1f, 1.0f);
    f->mMinigame_Catching_FishStamina = std::clamp(f->mMinigame_Catching_FishStamina + k * a, 0.0f, 1.0f);
}

// Losses are softened by the same factor as stamina gains, so a small fish and a skilled player
// wear the line less; a positive amount is added in full.
void cFishingGameManager::modLineStrength(cFishingGameData* f, float a) {
    if (a < 0.0f) a *= std::clamp(strengthFactor(f), 0.1f, 1.0f);
    f->mMinigame_Catching_LineHP = std::clamp(f->mMinigame_Catching_LineHP + a, 0.0f, 1.0f);
}

// Runs the handler of the state held on entry; when that handler switches the state, the new
// state's handler first runs on the next call.
void cFishingGameManager::state_FishUpdate(cFishingGameData* f, float dt) {
    if (chanceOnTick(TICK_750MS, 0.2f)) sfx_UnderwaterAmbience();
    switch (f->mMinigame_Catching_FishState) {
    case FISHSTATE_SWIMMING_AWAY:
        fishUpdate_SwimmingAway(f, dt);
        break;
    case FISHSTATE_RESTING:
        fishUpdate_Resting(f, dt);
        break;
    case FISHSTATE_BEING_REELED_IN:
        fishUpdate_ReeledIn(f, dt);
        break;
    case FISHSTATE_DEADLOCK:
        fishUpdate_Deadlock(f, dt);
        break;
    case FISHSTATE_COMPLETE:
        fishUpdate_Complete(f, dt);
        break;
    default:
        break;
    }
}

// The fish pulls line out at a speed that falls with its stamina. S is a reference, so the checks
// after modStamina see the new value.
void cFishingGameManager::fishUpdate_SwimmingAway(cFishingGameData* f, float dt) {
    float& S = f->mMinigame_Catching_FishStamina;
    const float Dmax = f->mMinigame_Catching_MaxDistanceFromPlayer;
    const float velocity = f->mMinigame_Catching_PercChanger_FishVelocityRandom.mCurrent;
    const float v = f->mMinigame_Catching_FishSpeed * FISH_SPEED_MULT * velocity * S;
    fishState_UpdatePercChangers(f, dt, v, true, true, true, true, 1.0f, ROTATION_SPEED_DEFAULT);
    modDistance(f, v * dt);
    modStamina(f, FISHSTAMINA_AMOUNTTOGIVE_SWIMMINGAWAY * dt);
    if (chanceOnTick(TICK_100MS, 0.7f)) sfx_Fish_Swim(v * 0.5f);
    if (f->mMinigame_Catching_DistanceFromPlayer >= Dmax) state_SetFishState(f, FISHSTATE_DEADLOCK, true);
    // A spent fish rests in the same frame, even one that just reached the longest line.
    if (S <= 0.0f)
        state_SetFishState(f, FISHSTATE_RESTING, true);
    else if (S <= 0.3f) {
        // Ten ticks at 0.13 bring a rest with a probability of about 75 percent, ten at the 0.02
        // of the middle band with about 18 percent.
        if (chanceOnTick(TICK_100MS, 0.13f)) state_SetFishState(f, FISHSTATE_RESTING, true);
    } else if (S <= 0.6f) {
        if (chanceOnTick(TICK_100MS, 0.02f)) state_SetFishState(f, FISHSTATE_RESTING, true);
    }
}

void cFishingGameManager::fishUpdate_Resting(cFishingGameData* f, float dt) {
    float& S = f->mMinigame_Catching_FishStamina;
    const float velocity = f->mMinigame_Catching_PercChanger_FishVelocityRandom.mCurrent;
    const float v = f->mMinigame_Catching_FishSpeed * FISH_SPEED_MULT * velocity * S;
    fishState_UpdatePercChangers(f, dt, v, false, true, true, false, 1.0f, ROTATION_SPEED_DEFAULT);
    modDistance(f, v * dt);
    modStamina(f, FISHSTAMINA_AMOUNTTOGIVE_RESTING * dt);
    if (S >= 1.0f)
        state_SetFishState(f, FISHSTATE_SWIMMING_AWAY, true);
    else {
        bool changed = false;
        // Above 0.6 both rolls can apply, 5 percent and then 1.2 percent if the first fails,
        // together about 6.1 percent per tick. From 0.3 to 0.6 the second stands alone.
        if (S > 0.6f && chanceOnTick(TICK_100MS, 0.05f)) {
            state_SetFishState(f, FISHSTATE_SWIMMING_AWAY, true);
            changed = true;
        }
        if (!changed && S > 0.3f && chanceOnTick(TICK_100MS, 0.012f))
            state_SetFishState(f, FISHSTATE_SWIMMING_AWAY, true);
    }
}

void cFishingGameManager::fishUpdate_ReeledIn(cFishingGameData* f, float dt) {
    float& S = f->mMinigame_Catching_FishStamina;
    const float velocity = f->mMinigame_Catching_PercChanger_FishVelocityRandom.mCurrent;
    // Letting go ends the pull before any movement in this call: three times in ten the fish
    // bolts, otherwise it rests.
    if (!f->mMinigame_IsReeling) {
        state_SetFishState(f, cUtil::checkChance(0.3f) ? FISHSTATE_SWIMMING_AWAY : FISHSTATE_RESTING, false);
        return;
    }
    if (chanceOnTick(TICK_100MS, 0.7f)) sfx_Reeling();
    // Stamina works the other way round here than in swimming: at 0.2 the fish comes in at 0.8 of
    // full pace, and near 1 it barely moves.
    const float v = f->mMinigame_Catching_ReelSpeed * FISH_REELING_SPEED_MULT * velocity * (1.0f - S);
    fishState_UpdatePercChangers(f, dt, v, true, true, true, true, 1.0f, ROTATION_SPEED_DEFAULT);
    modDistance(f, -v * dt);
    modStamina(f, FISHSTAMINA_AMOUNTTOGIVE_REELINGIN * dt);
    // The stamina checks precede the distance check, so a fish at distance 0 with full stamina
    // deadlocks instead of landing. A failed roll still falls through to the landing test.
    if (S >= 1.0f)
        state_SetFishState(f, FISHSTATE_DEADLOCK, true);
    else if (S >= 0.8f && chanceOnTick(TICK_100MS, 0.08f))
        state_SetFishState(f, FISHSTATE_DEADLOCK, true);
    else if (S >= 0.6f && S < 0.8f && chanceOnTick(TICK_100MS, 0.01f))
        state_SetFishState(f, FISHSTATE_DEADLOCK, true);
    else if (f->mMinigame_Catching_DistanceFromPlayer <= 0.0f)
        state_SetFishState(f, FISHSTATE_COMPLETE, true);
}

void cFishingGameManager::fishUpdate_Deadlock(cFishingGameData* f, float dt) {
    const float D = f->mMinigame_Catching_DistanceFromPlayer;
    const float Dmax = f->mMinigame_Catching_MaxDistanceFromPlayer;
    // At the longest line letting go does not help: short of a broken line, the way out is a 10
    // percent roll on the slow tick, ten ticks on average. On a shorter line releasing the reel
    // ends the deadlock at once.
    if (D >= Dmax) {
        if (chanceOnTick(TICK_500MS, 0.1f)) {
            state_SetFishState(f, FISHSTATE_RESTING, true);
            return;
        }
    } else if (!f->mMinigame_IsReeling) {
        state_SetFishState(f, cUtil::checkChance(0.3f) ? FISHSTATE_SWIMMING_AWAY : FISHSTATE_RESTING, false);
        return;
    }
    if (chanceOnTick(TICK_100MS, 0.7f)) sfx_Fish_Snag();
    // Zero speed freezes height and horizontal place, while the override gives the tilt a rate of
    // 19 * 1.97, about 37.4, for a violent shake.
    fishState_UpdatePercChangers(f, dt, 0.0f, false, false, true, false, 1.97f, 19.0f);
    modStamina(f, FISHSTAMINA_AMOUNTTOGIVE_DEADLOCK * dt);
    modLineStrength(f, LINESTRENGTH_AMOUNTTOGIVE_DEADLOCK * dt);
    // The reward and the player pointer are taken before deactivate_Now, and nothing reads f after
    // it.
    if (f->mMinigame_Catching_LineHP <= 0.0f) {
        sfx_Line_Break();
        expGive_FromFishGotAway(f);
        cEntity* e = getEntity(f);
        cPlayer* p = e ? e->mControlledByPlayer : nullptr;
        deactivate_Now(f, &cLanguage::FISHING_FAILED_LINEBROKE);
        if (p)
            cWindow_Message::reqNew_OK(p, cLanguage::FISHING_FAILED_LINEBROKE, nullptr,
                                       cLanguage::FISHING_FAILED_LINEBROKE_TITLE);
    }
}

void cFishingGameManager::fishUpdate_Complete(cFishingGameData* f, float dt) {
    cPercChanger& rot = f->mMinigame_Catching_PercChanger_FishRotation_Random;
    rot.mSpeed = 10.0f;
    // A false return is taken as arrival, and the target then swaps between -2 and -1.2, so the
    // fish flaps until the countdown ends.
    if (!rot.updateLinear(dt)) rot.mTarget = rot.mTarget <= -2.0f ? -1.2f : -2.0f;
    f->mCompleted_TimeLeftTillEnd -= dt;
    if (!f->mCompleted_TimeLeftTillEnd_DoneSFX && f->mCompleted_TimeLeftTillEnd < 0.9f) {
        f->mCompleted_TimeLeftTillEnd_DoneSFX = true;
        sfx_FishExitWater();
    }
    if (f->mCompleted_TimeLeftTillEnd <= 0.0f) requestComplete(f);
}

// Pays out the catch while f still holds the fish and its size, so deactivate_Now must stay last.
// Without a fish the experience and the notification still go out, but no item is added and no
// message shown.
void cFishingGameManager::requestComplete(cFishingGameData* f) {
    cEntity* e = getEntity(f);
    cPlayer* p = e ? e->mControlledByPlayer : nullptr;
    cItemData* fish = f->mMinigame_Catching_FishItemData;
    sfx_FishCaught();
    expGive_FromFishCaught(f);
    if (fish && e && e->mInventory) e->mInventory->addItem(fish, 1, false, true);
    bool newRecord = false, huge = false;
    cGameChanger::fishing_NotifyCaught(p, f->mMinigame_Catching_CurrentFishingArea, fish,
                                       f->mMinigame_Catching_FishSize_FinalSizeInCM,
                                       f->mMinigame_Catching_FishSizeMult_0To1, newRecord, huge);
    if (p && fish) {
        // The box is held back at first so that the fish can be added before requestShowNow.
        cWindow_Message_Entry* box = cWindow_Message::reqNew_OK_NotYet(
            p, cLanguage::FISHING_COMPLETE_TITLE,
            cLanguage::FISHING_COMPLETE(fish, f->mMinigame_Catching_FishSize_FinalSizeInCM, newRecord, huge), nullptr);
        if (box) {
            box->addItem(fish, 1);
            box->requestShowNow();
        }
    }
    deactivate_Now(f);
}
