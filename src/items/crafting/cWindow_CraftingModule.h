#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

class cRecipeActivity;
class cSpineHelper;
class cWindow_Crafting;
namespace pf {
class Image;
class Object;
struct Sprite;
} // namespace pf

// One craft's station view inside the crafting window: its animated skeleton (child "spine"), the
// positions of its ingredient slots (children of "itemSlotContainer") and its timing-bar sprite.
// The window shows one view at a time and calls it when the craft state changes, when the action
// button is pressed and every frame of the timing game.
class cWindow_CraftingModule : public pf::Component {
public:
    static constexpr const char* CHILD_SPINE = "spine";
    static constexpr const char* CHILD_SLOTS = "itemSlotContainer";
    // The picture of this craft's timing bar (its sprite, or its tint in the stand-in art).
    static constexpr const char* CHILD_MINIGAMEBAR = "minigameBar";
    static constexpr const char* SPINEANIM_SUPERGLOW_ACTIVATE = "superglow_Activate";
    static constexpr const char* SPINEANIM_SUPERGLOW_FLICK = "superglow_Flick";
    static constexpr const char* SPINEANIM_SUPERGLOW_IDLE = "superglow_Idle";
    static constexpr const char* SPINEANIM_BKG_IDLE = "glow_Idle";
    static constexpr const char* SPINEANIM_BKG_ACTIVE = "glow_Active";

    // One request to the skeleton: a play (or, queued, a queue after what plays) on a track.
    struct cAnimRequest {
        std::string mName;
        bool mLoop = false;
        int mTrack = 0;
        bool mRestart = false;
        float mMix = 1.0f;
        bool mQueued = false;
        bool operator==(const cAnimRequest&) const = default;
    };

    std::unique_ptr<cSpineHelper> mSpineHelper_Main;
    pf::Object* mTransform_ItemSlotContainer = nullptr;
    int mItemSlotTotal = 1;
    pf::Sprite* mSprite_MinigameBar = nullptr;
    pf::Image* mImage_MinigameBar = nullptr;

    cWindow_CraftingModule();
    ~cWindow_CraftingModule() override;
    void onCreate() override;

    // The craft's texts on the window: title, start button, action button and the bar's zones.
    virtual void setAsActive(cWindow_Crafting* w);
    void animation_SetIdle(bool isFirstTime) { run(requests_SetIdle(isFirstTime)); }
    void animation_SetActive(bool isFirstTime) { run(requests_SetActive(isFirstTime)); }
    void animation_DoAction() { run(requests_DoAction()); }
    void animation_SyncMinigame(const cRecipeActivity* r) { run(requests_SyncMinigame(r)); }

    // What each call asks of the skeleton, in order; the base view asks nothing.
    virtual std::vector<cAnimRequest> requests_SetIdle(bool) const { return {}; }
    virtual std::vector<cAnimRequest> requests_SetActive(bool) const { return {}; }
    virtual std::vector<cAnimRequest> requests_DoAction() const { return {}; }
    virtual std::vector<cAnimRequest> requests_SyncMinigame(const cRecipeActivity*) const { return {}; }
    // The key of the craft's texts (ALCHEMY, COOKING, ...); none for the base view.
    virtual const char* craftKey() const { return ""; }

    void setAsInactive_IfNot(cWindow_CraftingModule* keepIn);
    // The window's slot buttons go to this station's slot positions; the others are hidden.
    void setWindowItemSlotButtonsAtCorrectPositions(cWindow_Crafting* w);
    // Skeleton events are not used by the views.
    void anim_HandleEvent(const std::string&) {}

private:
    void run(const std::vector<cAnimRequest>& requestsIn);
};

// The seven stations. Loops are asked with do-not-restart, so calling the timing-game step every
// frame only switches a loop when the cursor crosses a band edge.
class cWindow_CraftingModule_Alchemy : public cWindow_CraftingModule {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_SPINNINGTOP_MAIN = 1;
    static constexpr int SPINETRACK_SPINNINGTOP_SUB = 2;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    std::vector<cAnimRequest> requests_SetIdle(bool first) const override;
    std::vector<cAnimRequest> requests_SetActive(bool first) const override;
    std::vector<cAnimRequest> requests_DoAction() const override;
    std::vector<cAnimRequest> requests_SyncMinigame(const cRecipeActivity* r) const override;
    const char* craftKey() const override { return "ALCHEMY"; }
};

// The five tool stations play one pattern: a piece (a background glow, a gem, an anvil) loops on its track, the
// tool loops idle or at work on its own track and, where it has one, plays its stroke at each press, and the
// superglow answers on a third. A station names its tracks and animations; the requests are built once here.
struct cCraftingToolAnims {
    int mPieceTrack = 0;
    // No piece loop where none is named.
    const char* mPieceIdle = nullptr;
    const char* mPieceActive = nullptr;
    int mToolTrack = 1;
    const char* mToolIdle = nullptr;
    const char* mToolActive = nullptr;
    // No stroke where none is named: the press only flicks the superglow.
    const char* mToolAction = nullptr;
    int mSuperglowTrack = 3;
};

class cWindow_CraftingModule_ToolBase : public cWindow_CraftingModule {
protected:
    static std::vector<cAnimRequest> toolRequests_SetIdle(const cCraftingToolAnims& a, bool first);
    static std::vector<cAnimRequest> toolRequests_SetActive(const cCraftingToolAnims& a, bool first);
    static std::vector<cAnimRequest> toolRequests_DoAction(const cCraftingToolAnims& a);
};

// A tool station: Station gives ANIMS (its cCraftingToolAnims) and CRAFT_KEY.
template <class Station> class cWindow_CraftingModule_Tool : public cWindow_CraftingModule_ToolBase {
public:
    std::vector<cAnimRequest> requests_SetIdle(bool first) const override {
        return toolRequests_SetIdle(Station::ANIMS, first);
    }
    std::vector<cAnimRequest> requests_SetActive(bool first) const override {
        return toolRequests_SetActive(Station::ANIMS, first);
    }
    std::vector<cAnimRequest> requests_DoAction() const override { return toolRequests_DoAction(Station::ANIMS); }
    const char* craftKey() const override { return Station::CRAFT_KEY; }
};

class cWindow_CraftingModule_ArmourSmith : public cWindow_CraftingModule_Tool<cWindow_CraftingModule_ArmourSmith> {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_HAMMER = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    static constexpr const char* CRAFT_KEY = "ARMOURSMITH";
    static constexpr cCraftingToolAnims ANIMS{SPINETRACK_BKG, nullptr,         nullptr,         SPINETRACK_HAMMER,
                                              "hammer_Idle",  "hammer_Active", "hammer_Action", SPINETRACK_SUPERGLOW};
};

class cWindow_CraftingModule_Cooking : public cWindow_CraftingModule {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_PAN = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 2;
    static constexpr const char* SPINEANIM_PAN_IDLE = "pan_Idle";
    static constexpr const char* SPINEANIM_PAN_ACTIVE = "pan_Active";
    static constexpr const char* SPINEANIM_PAN_ACTION = "pan_Flick";
    std::vector<cAnimRequest> requests_SetIdle(bool first) const override;
    std::vector<cAnimRequest> requests_SetActive(bool first) const override;
    std::vector<cAnimRequest> requests_DoAction() const override;
    const char* craftKey() const override { return "COOKING"; }
};

class cWindow_CraftingModule_JewelCraft : public cWindow_CraftingModule_Tool<cWindow_CraftingModule_JewelCraft> {
public:
    static constexpr int SPINETRACK_GEM = 0;
    static constexpr int SPINETRACK_TONGUES = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    static constexpr const char* CRAFT_KEY = "JEWELCRAFT";
    static constexpr cCraftingToolAnims ANIMS{SPINETRACK_GEM, "gem_Idle",       "gem_Active",     SPINETRACK_TONGUES,
                                              "tongues_Idle", "tongues_Active", "tongues_Action", SPINETRACK_SUPERGLOW};
};

class cWindow_CraftingModule_MagicWeaving : public cWindow_CraftingModule_Tool<cWindow_CraftingModule_MagicWeaving> {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_LOOM = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    static constexpr const char* CRAFT_KEY = "MAGICWEAVING";
    static constexpr cCraftingToolAnims ANIMS{SPINETRACK_BKG, nullptr,       nullptr, SPINETRACK_LOOM,
                                              "loom_Idle",    "loom_Active", nullptr, SPINETRACK_SUPERGLOW};
    // The loom's pace follows the cursor's band.
    std::vector<cAnimRequest> requests_SyncMinigame(const cRecipeActivity* r) const override;
};

class cWindow_CraftingModule_Smelting : public cWindow_CraftingModule_Tool<cWindow_CraftingModule_Smelting> {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_BELLOWS = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    static constexpr const char* CRAFT_KEY = "SMELTING";
    static constexpr cCraftingToolAnims ANIMS{SPINETRACK_BKG,     SPINEANIM_BKG_IDLE,  SPINEANIM_BKG_ACTIVE,
                                              SPINETRACK_BELLOWS, "bellow_Idle",       "bellow_Active",
                                              "bellow_Blow",      SPINETRACK_SUPERGLOW};
};

class cWindow_CraftingModule_WeaponSmith : public cWindow_CraftingModule_Tool<cWindow_CraftingModule_WeaponSmith> {
public:
    static constexpr int SPINETRACK_BKG = 0;
    static constexpr int SPINETRACK_HAMMER = 1;
    static constexpr int SPINETRACK_SUPERGLOW = 3;
    static constexpr const char* CRAFT_KEY = "WEAPONSMITH";
    // The anvil stands still whether the hammer rests or works.
    static constexpr cCraftingToolAnims ANIMS{SPINETRACK_BKG, "anvil_Idle",    "anvil_Idle",    SPINETRACK_HAMMER,
                                              "hammer_Idle",  "hammer_Active", "hammer_Action", SPINETRACK_SUPERGLOW};
};
