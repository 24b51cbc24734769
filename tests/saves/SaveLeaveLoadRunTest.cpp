// The real game, headless and in process, played through the main menu with the mouse and keyboard: a hero raised
// to level 30 with trained attributes quick-saves, leaves to the main menu through the options window's exit and
// its yes, and comes back by continuing the slot. The hero entered again has the level, the maximum health and mana
// of before, the bow and quiver it wore resolved as its weapon and ammunition, and a recalculation changes none of
// them. A second pair of runs takes a party creature and the
// companion along: a companion told to wait and the creature show again after the return, and a seat that steered
// the companion comes back steering it. Each return keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cCombat_WeaponHitData.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"

namespace {

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

// Absolute frames of the road: the new game is entered by frame 330; trained at 380, quick-saved at 420; Escape,
// the options window's exit and its yes by 490; the press-start screen by 600, and the slot continued by 700.
constexpr int TRAIN = 380, SAVE = 420, BACK_IN = 900;

std::string script() {
    return testsupport::menuRoad_NewGame() + std::to_string(SAVE) + " key down F5\n" + std::to_string(SAVE + 4) +
           " key up F5\n"
           "470 key down Escape\n472 key up Escape\n"
           "480 mouse move 446 497\n482 mouse down left\n484 mouse up left\n"
           "486 mouse move 747 441\n488 mouse down left\n490 mouse up left\n"
           "640 key down Return\n642 key up Return\n"
           "660 mouse move 438 316\n662 mouse down left\n664 mouse up left\n"
           "685 mouse move 640 605\n687 mouse down left\n689 mouse up left\n";
}

TEST(SaveLeaveLoadRun, TheContinuedHeroHasTheLevelAndStatisticsHeSavedWithAndARecalculationKeepsThem) {
    TempFolder data;
    testsupport::LogCapture log;
    const std::string shot = testsupport::runShotPath("save_leave_load.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{data.path, script(), BACK_IN + 2, shot, BACK_IN, 386.5f, 620.5f};
    game.start = testsupport::GameStart::MenuRoad;
    float savedTHP = 0, savedTMP = 0, freshTHP = 0;
    float backTHP = 0, backTMP = 0, recalcTHP = 0, recalcTMP = 0;
    int backLevel = -1;
    int gamesEntered = 0;
    // What the hero fights with: the attack set, the weapon and the ammunition the hit data resolved.
    struct Armed {
        const void* set = nullptr;
        const cItemData* weapon = nullptr;
        const cItemData* ammo = nullptr;
        bool operator==(const Armed&) const = default;
    };
    const auto armed = [](const cEntity* e) {
        const cPlayerData* pd = e->mPlayerData;
        return Armed{pd->mCurrentWeapon_ResolvedProjectileDataContainer,
                     pd->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn,
                     pd->mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo};
    };
    Armed savedArms, backArms, recalcArms;
    bool worn = false;
    const cEntity* last = nullptr;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mPlayerData) return;
        if (e != last) {
            ++gamesEntered;
            last = e;
        }
        if (frame == TRAIN) {
            freshTHP = e->mStatTHP;
            e->mPlayerData->mLevel = 30;
            e->mPlayerData->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_END] = 60;
            e->mPlayerData->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_STR] = 40;
            cItem* bow = e->mInventory->addItem(DBItemBH::rCrudeWood_ShortBow, 1, true, true);
            cItem* quiver = e->mInventory->addItem(DBItemBH::rWoodenArrow, 20, false, true);
            worn = cGameChanger::equip_RequestEquipItem(bow, e, DBEquipSlotBH::ID_HAND_B, false, true, false, false) &&
                   cGameChanger::equip_RequestEquipItem(quiver, e, DBEquipSlotBH::ID_AMMO_ARROW, false, true, false,
                                                        false);
            e->recalc_Entity(false);
            savedArms = armed(e);
            savedTHP = e->mStatTHP;
            savedTMP = e->mPlayerData->mStatTMP;
        }
        if (frame == BACK_IN + 1) {
            backLevel = e->mPlayerData->mLevel;
            backTHP = e->mStatTHP;
            backTMP = e->mPlayerData->mStatTMP;
            backArms = armed(e);
            e->recalc_Entity(false);
            recalcTHP = e->mStatTHP;
            recalcTMP = e->mPlayerData->mStatTMP;
            recalcArms = armed(e);
        }
    });
    ASSERT_TRUE(worn) << "the bow and the quiver go on";
    EXPECT_EQ(savedArms.weapon, DBItemBH::rCrudeWood_ShortBow);
    EXPECT_EQ(savedArms.ammo, DBItemBH::rWoodenArrow);
    EXPECT_NE(savedArms.set, nullptr);
    EXPECT_TRUE(backArms == savedArms) << "the continued hero fights with what he saved with";
    EXPECT_TRUE(recalcArms == backArms) << "a recalculation after the load finds nothing stale";
    EXPECT_GT(log.countHolding("Game saved!"), 0u) << "the quick save wrote nothing";
    EXPECT_GT(savedTHP, freshTHP * 2) << "the level and attributes count";
    EXPECT_EQ(backLevel, 30) << "the game was not continued";
    EXPECT_FLOAT_EQ(backTHP, savedTHP);
    EXPECT_FLOAT_EQ(backTMP, savedTMP);
    EXPECT_FLOAT_EQ(backTHP, recalcTHP);
    EXPECT_FLOAT_EQ(backTMP, recalcTMP);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

cEntity* ofType(int32_t typeIn) {
    return cGameSaveManager::playerEntity_GetFromPlayerType(typeIn);
}

float gap(const cEntity* a, const cEntity* b) {
    return std::hypot(a->mMapPosition->mX - b->mMapPosition->mX, a->mMapPosition->mY - b->mMapPosition->mY);
}

// The hero starts beside the companion waiting to be met, unlocks it and takes a rat into its party before the
// quick save; then the companion either waits where it stands or takes the seat. Each case is a test of its own:
// the game's kept objects are reset between tests, not between runs.
struct PartyCase {
    const char* name;
    bool steerCompanion;
};

class SaveLeaveLoadPartyRun : public testing::TestWithParam<PartyCase> {};

TEST_P(SaveLeaveLoadPartyRun, ThePartyAndTheCompanionComeBackAsTheyWereSaved) {
    const PartyCase& c = GetParam();
    const cMapPosition at = cNewGameManagerBH::NEWGAME_COMPANION_STARTINGPOSITION;
    {
        TempFolder data;
        testsupport::LogCapture log;
        const std::string shot =
            testsupport::runShotPath(c.steerCompanion ? "save_leave_load_steer.png" : "save_leave_load_party.png");
        std::filesystem::remove(shot);
        testsupport::GameRun game{data.path, script(), BACK_IN + 2, shot, BACK_IN, at.mX - 2.0f, at.mY};
        game.start = testsupport::GameStart::MenuRoad;
        bool partyJoined = false, arranged = false;
        float waitedX = 0, waitedY = 0;
        bool creatureBack = false, companionShown = false;
        float creatureGap = 100, companionFromWait = 100;
        int32_t companionState = -1;
        bool steersCompanion = false, heroOnMap = false;
        testsupport::runGame(game, [&](int64_t frame) {
            cEntity* h = ofType(cPlayerData::TYPE_MAIN_PLAYER);
            cEntity* m = ofType(cPlayerData::TYPE_AI_COMPANION);
            if (!h || !m || !h->mPlayerData || !m->mPlayerData) return;
            if (frame == TRAIN) {
                cCommandManager::requestProcess(cPlayer::mMainPlayer, "ratty");
                const cEntity* r = h->mPlayerData->creatureParty_GetSafe(0);
                partyJoined = r && r->mIsActive;
                const bool unlocked = cGameChanger::companion_UnlockNext(cPlayer::mMainPlayer);
                if (c.steerCompanion)
                    arranged = unlocked &&
                               cGameChanger::companion_ToggleControlling(cPlayer::mMainPlayer, false, false, false);
                else {
                    cGameChanger::companion_SetInstructionForOther_Wait(cPlayer::mMainPlayer);
                    arranged = unlocked && m->mPlayerData->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP;
                }
            }
            if (frame == SAVE - 1) {
                waitedX = m->mMapPosition->mX;
                waitedY = m->mMapPosition->mY;
            }
            if (frame == BACK_IN + 1) {
                const cEntity* r = h->mPlayerData->creatureParty_GetSafe(0);
                creatureBack = r && r->mIsActive && !r->mIsDead && r->mStatHP_ > 0;
                if (r) creatureGap = gap(r, h);
                companionShown = m->mIsActive;
                companionState = m->mPlayerData->mPlayerState;
                companionFromWait = std::hypot(m->mMapPosition->mX - waitedX, m->mMapPosition->mY - waitedY);
                steersCompanion = cPlayer::mMainPlayer->mCurrentlyControllingEntity == m;
                heroOnMap = h->mIsActive;
            }
        });
        EXPECT_TRUE(partyJoined) << "the console's creature joined the party";
        EXPECT_TRUE(arranged);
        EXPECT_GT(log.countHolding("Game saved!"), 0u) << "the quick save wrote nothing";
        EXPECT_TRUE(creatureBack) << "the party creature shows after the load";
        EXPECT_LT(creatureGap, 4.0f) << "beside its leader";
        EXPECT_TRUE(companionShown);
        EXPECT_TRUE(heroOnMap);
        EXPECT_EQ(steersCompanion, c.steerCompanion);
        if (c.steerCompanion) {
            EXPECT_EQ(companionState, cPlayerData::STATE_ACTIVE_IN_PARTY);
        } else {
            EXPECT_EQ(companionState, cPlayerData::STATE_WAITING_ON_MAP);
            EXPECT_LT(companionFromWait, 1.0f) << "where it was told to wait";
        }
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
}

const PartyCase PARTY_CASES[] = {{"companion_waits", false}, {"seat_steers_companion", true}};

INSTANTIATE_TEST_SUITE_P(Cases, SaveLeaveLoadPartyRun, testing::ValuesIn(PARTY_CASES),
                         [](const testing::TestParamInfo<PartyCase>& i) { return std::string(i.param.name); });

} // namespace
