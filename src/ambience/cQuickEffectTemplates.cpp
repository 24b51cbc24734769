/*
 * Builds one inactive object per quick effect in code: a particle system tuned in its builder,
 * plus the effect component the pools look for. The builders share oneShot for the common settings
 * and then adjust or overwrite what differs, so the order within a builder matters. registerAll
 * hands the builder functions to the template registry under resource path names, and the pools
 * later make their effects from those names.
 */
#include "ambience/cQuickEffectTemplates.h"

#include <string>

#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cQuickEffect_WaterSplash.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/SortingGroup.h"
#include "platform/Templates.h"

namespace {
// One play of a few tenths of a second whose particles all die, so the stop notice returns the effect to its pool.
pf::ParticleSystem* oneShot(pf::Object* o, pf::Color32 colourIn, float durationIn, float lifetimeIn) {
    auto* g = o->addComponent<pf::SortingGroup>();
    g->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    auto* ps = o->addComponent<pf::ParticleSystem>();
    ps->playOnAwake = false;
    // A looping system would never reach its stop. The pool reuses only effects that are no longer
    // active, so it would have to make a new object for every request.
    ps->loop = false;
    ps->duration = durationIn;
    // The effect stays busy for about the duration plus this lifetime, as the last particles start
    // near the end of the play: 0.6 + 1.0 = 1.6 seconds for the level-up.
    ps->startLifetime = lifetimeIn;
    ps->startColor = colourIn;
    ps->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    // Only a starting value: the blood, debris and water builders set Normal after this call, so
    // their colours do not add up to light where particles overlap.
    ps->blend = pf::BlendMode::Additive;
    return ps;
}
} // namespace

pf::Object* cQuickEffectTemplates::buildLevelUp() {
    // A golden column rising from the feet.
    pf::Object* o = pf::Object::create("LevelUpPlayer");
    pf::ParticleSystem* ps = oneShot(o, {255, 210, 80, 255}, 0.6f, 1.0f);
    // The one builder that picks a shape: a wide, flat box gives a column as broad as the body,
    // where the others only set a radius.
    ps->shape = pf::ParticleSystem::Shape::Box;
    ps->boxSize = {0.9f, 0.2f};
    ps->startSpeed = 1.6f;
    ps->startSize = 0.12f;
    // 70 a second for 0.6 seconds is about 42 particles, and the burst adds 20. The 62 stay below
    // the cap of 120, which would otherwise cut the emission short.
    ps->emissionRate = 70;
    ps->bursts = {{0, 20}};
    ps->maxParticles = 120;
    // The component has to be the pool's own kind: the pool's request looks it up on the new
    // object and returns null when it is not there.
    o->addComponent<cQuickEffect_LevelUp>();
    // The template itself must not show or play in the scene; it only serves as the source for the
    // pooled effects.
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildCrystalBean() {
    // Pale blue sparks bursting out and drifting down.
    pf::Object* o = pf::Object::create("CrystalBean");
    pf::ParticleSystem* ps = oneShot(o, {150, 230, 255, 255}, 0.4f, 1.2f);
    ps->radius = 0.4f;
    ps->startSpeed = 1.2f;
    ps->startSize = 0.1f;
    ps->gravity = {0, -0.8f};
    // About 16 particles over 0.4 seconds on top of the burst of 40, so 56 against a cap of 100.
    // Most sparks leave at once and the rest trail behind.
    ps->emissionRate = 40;
    ps->bursts = {{0, 40}};
    ps->maxParticles = 100;
    o->addComponent<cQuickEffect_CrystalBean>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildTeleportNPC_Appear() {
    // A short violet flash ring where someone appears.
    pf::Object* o = pf::Object::create("TeleportNPC_Appear");
    pf::ParticleSystem* ps = oneShot(o, {210, 150, 255, 255}, 0.15f, 0.5f);
    ps->radius = 0.15f;
    ps->startSpeed = 2.2f;
    ps->startSize = 0.1f;
    // With no steady emission the whole effect is the one burst. All 36 particles start together
    // and move at the same speed, which keeps them in a ring; a rate above zero would fill it in.
    ps->emissionRate = 0;
    ps->bursts = {{0, 36}};
    ps->maxParticles = 60;
    o->addComponent<cQuickEffect_TeleportNPC_Appear>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildLorwyckBlood() {
    // Dark red drops spilling from where the king stands.
    pf::Object* o = pf::Object::create("Lorwyck_Blood");
    pf::ParticleSystem* ps = oneShot(o, {170, 20, 30, 255}, 0.5f, 0.9f);
    // Overwrites the additive blend from oneShot, which would make the dark red glow instead of
    // cover.
    ps->blend = pf::BlendMode::Normal;
    ps->radius = 0.25f;
    ps->startSpeed = 1.0f;
    ps->startSize = 0.12f;
    // A drop thrown straight up at 1.0 slows to a stop after 0.4 seconds and falls for the rest of
    // its 0.9.
    ps->gravity = {0, -2.5f};
    ps->emissionRate = 50;
    ps->bursts = {{0, 30}};
    ps->maxParticles = 90;
    o->addComponent<cQuickEffect_LorwyckBlood>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildLorwyckBloodWave() {
    // A wide crimson ring rolling outwards from the Sire.
    pf::Object* o = pf::Object::create("Lorwyck_Blood_Wave");
    pf::ParticleSystem* ps = oneShot(o, {210, 30, 50, 255}, 0.2f, 1.1f);
    ps->radius = 0.3f;
    // Speed times lifetime sets the reach of the wave: 4.5 for 1.1 seconds carries a particle
    // about 5 units out.
    ps->startSpeed = 4.5f;
    ps->startSize = 0.16f;
    ps->emissionRate = 0;
    ps->bursts = {{0, 90}};
    ps->maxParticles = 120;
    o->addComponent<cQuickEffect_LorwyckBloodWave>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildDragonWing() {
    // Amber feathers swirling up around the traveller as the screen fades.
    pf::Object* o = pf::Object::create("DragonWing");
    pf::ParticleSystem* ps = oneShot(o, {255, 170, 60, 255}, 0.8f, 1.1f);
    ps->radius = 0.5f;
    ps->startSpeed = 1.4f;
    ps->startSize = 0.14f;
    // Positive, so the pull is upwards: over a lifetime of 1.1 seconds a feather gains about 1.3
    // of upward speed, nearly its starting speed again.
    ps->gravity = {0, 1.2f};
    ps->emissionRate = 50;
    ps->bursts = {{0, 30}};
    ps->maxParticles = 120;
    o->addComponent<cQuickEffect_DragonWing>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildDebrisBurst() {
    // Grey-brown chips flung out and falling, drawn plainly so they read as stone and wood, not light.
    pf::Object* o = pf::Object::create("DebrisBurst");
    pf::ParticleSystem* ps = oneShot(o, {150, 125, 100, 255}, 0.2f, 0.7f);
    ps->blend = pf::BlendMode::Normal;
    ps->radius = 0.3f;
    ps->startSpeed = 2.4f;
    ps->startSize = 0.12f;
    // Strong enough to turn a chip within its short life: one flung straight up at 2.4 starts to
    // fall after 0.6 of its 0.7 seconds.
    ps->gravity = {0, -4.0f};
    ps->emissionRate = 0;
    ps->bursts = {{0, 24}};
    ps->maxParticles = 40;
    o->addComponent<cQuickEffect_DebrisBurst>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildWaterRipple() {
    // A faint pale ring widening slowly on the surface.
    pf::Object* o = pf::Object::create("WaterRipple");
    pf::ParticleSystem* ps = oneShot(o, {200, 230, 255, 160}, 0.1f, 0.8f);
    ps->blend = pf::BlendMode::Normal;
    ps->radius = 0.2f;
    // Slow and short-lived on purpose of size: 0.6 for 0.8 seconds widens the ring by about half a
    // unit.
    ps->startSpeed = 0.6f;
    ps->startSize = 0.06f;
    ps->emissionRate = 0;
    ps->bursts = {{0, 16}};
    ps->maxParticles = 24;
    o->addComponent<cQuickEffect_WaterRipple>();
    o->setActive(false);
    return o;
}

pf::Object* cQuickEffectTemplates::buildWaterSplash() {
    // White-blue drops thrown up and falling back.
    pf::Object* o = pf::Object::create("WaterSplash");
    pf::ParticleSystem* ps = oneShot(o, {180, 220, 255, 230}, 0.15f, 0.6f);
    ps->blend = pf::BlendMode::Normal;
    ps->radius = 0.2f;
    ps->startSpeed = 1.8f;
    ps->startSize = 0.08f;
    // A drop thrown straight up at 1.8 peaks after 0.36 seconds, which leaves 0.24 of its life for
    // falling back.
    ps->gravity = {0, -5.0f};
    ps->emissionRate = 0;
    ps->bursts = {{0, 20}};
    ps->maxParticles = 32;
    o->addComponent<cQuickEffect_WaterSplash>();
    o->setActive(false);
    return o;
}

void cQuickEffectTemplates::registerAll() {
    // The names are joined to this path with nothing between them, so it must carry its own
    // separator. A name changed here must change where it is loaded too, or that kind's template
    // stays empty and its requests return null.
    const std::string folder(cSpawnManager::RESOURCEPATH_QUICKEFFECTS);
    pf::Templates::registerTemplate(folder + "LevelUpPlayer", buildLevelUp);
    pf::Templates::registerTemplate(folder + "CrystalBean", buildCrystalBean);
    pf::Templates::registerTemplate(folder + "TeleportNPC_Appear", buildTeleportNPC_Appear);
    pf::Templates::registerTemplate(folder + "Lorwyck_Blood", buildLorwyckBlood);
    pf::Templates::registerTemplate(folder + "Lorwyck_Blood_Wave", buildLorwyckBloodWave);
    pf::Templates::registerTemplate(folder + "DragonWing", buildDragonWing);
    pf::Templates::registerTemplate(folder + "DebrisBurst", buildDebrisBurst);
    pf::Templates::registerTemplate(folder + "WaterRipple", buildWaterRipple);
    pf::Templates::registerTemplate(folder + "WaterSplash", buildWaterSplash);
}
