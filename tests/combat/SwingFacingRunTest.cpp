// The real game, headless and in process: a hero with a sword swings at the mouse, aimed east and then west, with
// the player's own mouse. Each blow turns the hero to the aim and the blade, at the blow's moment, points from the
// hero towards it; the east blow keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "platform/AnimationState.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Skeleton.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"

namespace {

// Where the worn blade points, as seen on screen: its picture stands upright from its grip, turned by the
// attachment and carried by its bone, and the body's mirror turns the whole. 0 without a blade in the hand.
float bladeScreenDirectionX(const cEntity* hero) {
    const cSpineHelper* h = hero ? hero->mSpineHelper_Current_Ref : nullptr;
    const pf::Skeleton* sk = h ? h->mSkeleton : nullptr;
    const pf::Object* spine = hero ? hero->spineObject() : nullptr;
    if (!sk || !spine) return 0;
    // Either hand may hold it.
    for (const char* name : {"weapf", "weapb"}) {
        const int index = sk->findSlotIndex(name);
        if (index < 0 || index >= static_cast<int>(sk->slots().size())) continue;
        const pf::Slot& slot = sk->slots()[static_cast<size_t>(index)];
        if (!slot.attachment || !slot.data || slot.attachment->name.rfind("equipSword_", 0) != 0) continue;
        const pf::Affine2& bone = sk->bones()[static_cast<size_t>(slot.data->bone)].world;
        const float r = slot.attachment->rotation * 3.14159265f / 180.0f;
        const float vx = -std::sin(r), vy = std::cos(r);
        return spine->localScale().x * (bone.a * vx + bone.c * vy);
    }
    return 0;
}

struct Blow {
    bool started = false;
    std::string clip;
    float facing = 0; // the body's mirror: 1 as drawn (facing west), -1 mirrored (facing east)
    float blade = 0;  // the blade's screen direction along x at the blow's moment
};

TEST(SwingFacingRun, TheSwordSwingsFromTheHeroTowardsTheMouse) {
    // Frames from the first game frame: the sword is worn, then the mouse holds left east of the hero and, once
    // that blow is over, west of him.
    constexpr int64_t WEAR = 5, EAST = 30, WEST = 120, BLOW_AT = 15;
    TempFolder data;
    const std::string shot = testsupport::runShotPath("sword_swing_east.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{data.path, "", 0, "", -1, 200.5f, 190.5f};
    game.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + WEST + 60);
    std::string error;
    bool worn = false;
    Blow east, west;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* pl = cPlayer::mMainPlayer;
        cEntity* hero = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!hero || !hero->mInventory) return;
        if (t == WEAR) {
            cItem* sword = hero->mInventory->addItem(DBItemBH::rIron_Sword, 1, true, true);
            worn =
                cGameChanger::equip_RequestEquipItem(sword, hero, DBEquipSlotBH::ID_HAND_B, false, true, false, false);
        }
        // The hero stands in the middle of the screen; the script's mouse counts rows from the top.
        const int midX = pf::Renderer::width() / 2, midY = pf::Renderer::height() / 2;
        for (const auto& [at, dx] : {std::pair{EAST, 160}, {WEST, -160}})
            if (t == at)
                pf::App::setInputScript(std::to_string(frame + 1) + " mouse move " + std::to_string(midX + dx) + " " +
                                            std::to_string(midY) + "\n" + std::to_string(frame + 3) +
                                            " mouse down left\n" + std::to_string(frame + 8) + " mouse up left\n",
                                        dx > 0 ? "east" : "west", error);
        for (auto [at, blow] : {std::pair{EAST, &east}, {WEST, &west}}) {
            if (t != at + BLOW_AT) continue;
            blow->started = hero->mAI_IsAttacking;
            const cSpineHelper* h = hero->mSpineHelper_Current_Ref;
            const pf::TrackEntry* e =
                h && h->state() ? h->state()->getCurrent(cEntity::SPINE_ANIMATIONTRACK_COMBAT) : nullptr;
            blow->clip = e ? e->name() : "";
            blow->facing = hero->mPercChanger_Flip.mCurrent;
            blow->blade = bladeScreenDirectionX(hero);
            if (blow == &east) pf::Renderer::saveScreenshot(shot);
        }
    });
    ASSERT_TRUE(worn);
    for (const auto& [name, blow, sign] : {std::tuple{"east", &east, 1.0f}, {"west", &west, -1.0f}}) {
        EXPECT_TRUE(blow->started) << name << ": the mouse's left button swings";
        EXPECT_FALSE(blow->clip.empty()) << name << ": a swing clip plays on the combat track";
        EXPECT_FLOAT_EQ(blow->facing, -sign) << name << ": the hero turns to the aim";
        EXPECT_GT(blow->blade * sign, 0.5f) << name << ": the blade points towards the aim at the blow " << blow->blade;
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
