/*
 * Turns a table of effect names, emission kinds and colours into particle objects. registerAll
 * stores one builder per table row under the status folder, and nothing is created until a builder
 * runs build. Each object gets a particle system set up for its kind and a cStatusGameObject that
 * drives it, which is why the kinds here must agree with those that class tests.
 */
#include "combat/cStatusTemplates.h"

#include <string>

#include "combat/DBStatus.h"
#include "combat/cStatusGameObject.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Templates.h"

namespace {
constexpr uint8_t LOOP = DBStatus::EMISSIONTYPE_LOOPEDNORMAL;
constexpr uint8_t TICK = DBStatus::EMISSIONTYPE_PLAYEVERYTICK;
constexpr uint8_t BURST = DBStatus::EMISSIONTYPE_EMITEVERYTICK_DEPENDINGONMISCVALUE;
constexpr pf::Color32 HEAL{90, 230, 110, 255}, MANA{80, 140, 255, 255}, STAMINA{240, 220, 80, 255},
    BLOOD{200, 30, 40, 255}, POISON{120, 200, 40, 255}, SICK{150, 130, 60, 255}, FIRE{255, 120, 40, 255},
    ICE{150, 220, 255, 255}, EARTH{160, 110, 60, 255}, DARK{120, 60, 160, 255}, LIGHT{255, 250, 200, 255},
    UP{255, 200, 80, 255}, DOWN{130, 130, 150, 255}, WHITE{240, 240, 240, 255};

// The array size is fixed in the header too. A new row needs both numbers raised; too large a size
// would leave rows with an empty name at the end.
const std::array<cStatusTemplates::cEffect, 38> EFFECTS{{
    {"sRegenHPFood", LOOP, HEAL},
    {"sRegenHPMedicine", LOOP, HEAL},
    {"sRegenHPSpell", LOOP, HEAL},
    {"sRegenMPFood", LOOP, MANA},
    {"sRegenMPSpell", LOOP, MANA},
    {"sRegenSPDrink", LOOP, STAMINA},
    {"sRegenSPSpell", LOOP, STAMINA},
    {"sBleeding", LOOP, BLOOD},
    {"sPoison", LOOP, POISON},
    {"sDisease", LOOP, SICK},
    {"sManaBurn", LOOP, MANA},
    {"sDrain", LOOP, STAMINA},
    {"sElemHitFire", TICK, FIRE},
    {"sElemHitIce", TICK, ICE},
    {"sElemHitEarth", TICK, EARTH},
    {"sElemHitDark", TICK, DARK},
    {"sElemHitLight", TICK, LIGHT},
    {"sPhysicalAttackUp", LOOP, UP},
    {"sPhysicalAttackDown", LOOP, DOWN},
    {"sMagicalAttackUp", LOOP, MANA},
    {"sMagicalAttackDown", LOOP, DOWN},
    {"sPhysicalDefenceUp", TICK, UP},
    {"sPhysicalDefenceDown", TICK, DOWN},
    {"sMagicalDefenceUp", TICK, MANA},
    {"sMagicalDefenceDown", TICK, DOWN},
    {"sExperience", TICK, UP},
    {"sExperienceSkill", TICK, UP},
    {"sMovementSpeedBonus", LOOP, WHITE},
    {"sMovementSpeedSlow", LOOP, ICE},
    {"sMovementSpeedFrozen", LOOP, ICE},
    {"sConfusion", LOOP, DARK},
    {"sLevelUp", LOOP, UP},
    {"sChampion", LOOP, UP},
    {"sStealth", LOOP, DOWN},
    {"sCreatureCharm", BURST, {255, 140, 200, 255}},
    {"sCreaturePacified", LOOP, WHITE},
    {"sCreatureLeveledUp", LOOP, UP},
    {"sHitFriendlyNPCs", LOOP, BLOOD},
}};
} // namespace

const std::array<cStatusTemplates::cEffect, 38>& cStatusTemplates::effects() {
    return EFFECTS;
}

pf::Object* cStatusTemplates::build(const cEffect& effectIn) {
    pf::Object* o = pf::Object::create(std::string(effectIn.mName));
    auto* ps = o->addComponent<pf::ParticleSystem>();
    // Playing is left to cStatusGameObject, which starts it on activation or on a tick.
    ps->playOnAwake = false;
    ps->startColor = effectIn.mColour;
    ps->startSize = 0.08f;
    ps->startSpeed = 0.4f;
    ps->gravity = {0, 0.6f};
    ps->radius = 0.3f;
    ps->maxParticles = 40;
    ps->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    if (effectIn.mEmissionType == LOOP) {
        ps->loop = true;
        // Eight a second living 0.8 seconds keeps about six particles alive, well under the limit
        // of 40.
        ps->emissionRate = 8;
        ps->startLifetime = 0.8f;
    } else if (effectIn.mEmissionType == TICK) {
        // One short puff per play.
        ps->loop = false;
        // A quarter second at 40 per second makes about ten particles.
        ps->duration = 0.25f;
        ps->emissionRate = 40;
        ps->startLifetime = 0.6f;
    } else {
        // Only what each tick emits.
        ps->loop = false;
        ps->duration = 0.01f;
        // With no rate of its own, the system shows just the particles that playParticle emits.
        ps->emissionRate = 0;
        ps->startLifetime = 0.9f;
    }
    o->addComponent<cStatusGameObject>()->mParticleSystem = ps;
    // Left inactive, so a new object stays hidden until a status takes it.
    o->setActive(false);
    return o;
}

void cStatusTemplates::registerAll() {
    const std::string folder(cSpawnManager::RESOURCEPATH_STATUS);
    // The builder keeps a reference to the row and runs later; that holds because the table has
    // static storage.
    for (const cEffect& e : EFFECTS)
        pf::Templates::registerTemplate(folder + std::string(e.mName), [&e] { return build(e); });
}
