#pragma once

namespace pf {
class Object;
}

// The quick-effect templates built in code, registered under the quick-effect resource folder by the names the
// spawn manager loads. Each is a particle system that plays once and stops, with a sorting group.
class cQuickEffectTemplates {
public:
    cQuickEffectTemplates() = delete;
    static void registerAll();
    static pf::Object* buildLevelUp();
    static pf::Object* buildCrystalBean();
    static pf::Object* buildTeleportNPC_Appear();
    static pf::Object* buildLorwyckBlood();
    static pf::Object* buildLorwyckBloodWave();
    static pf::Object* buildDragonWing();
    static pf::Object* buildDebrisBurst();
    static pf::Object* buildWaterRipple();
    static pf::Object* buildWaterSplash();
};
