// The real game, headless and in process: one creature of every body template stands around the hero, each on its
// own rig in its row's skin, the naiads with their glow and wings tracks running, the people dressed by their skins.
// The run keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "platform/AnimationState.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "support/GameRun.h"
#include "world/cMapPresenter.h"

namespace {

constexpr float START_X = 220.5f, START_Y = 160.5f;

// The first row of every template run after the player bodies, and the second skin of the small rats.
std::vector<cEntityData*> oneOfEachTemplate() {
    std::vector<cEntityData*> rows;
    std::vector<const cUniquePrefabData*> seen;
    for (int id = 8; id < DBEntity::mTotal; ++id) {
        cEntityData* row = DBEntity::getSafe(id);
        if (!row || !row->mUniquePrefabData) continue;
        if (std::find(seen.begin(), seen.end(), row->mUniquePrefabData) != seen.end()) continue;
        seen.push_back(row->mUniquePrefabData);
        rows.push_back(row);
    }
    rows.push_back(DBEntityBH::de_Rat_S_Dark);
    rows.push_back(DBEntityBH::de_Naiad_Queen);
    return rows;
}

std::string rigOf(const cEntityData* row) {
    std::string name = row->mUniquePrefab.substr(row->mUniquePrefab.rfind('/') + 1);
    return "Skeletons/" + (name == "humanNPC" ? std::string("human") : name);
}

TEST(BodyFamiliesRun, EveryTemplateStandsOnItsRigInItsRowsSkin) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("body_families.png");
    std::filesystem::remove(shot);
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    constexpr int LOOK = PLACE + 12;
    const testsupport::GameRun game{data.path, "", LOOK + 2, shot, LOOK, START_X, START_Y};
    std::vector<cEntityData*> rows;
    std::vector<cEntityPlaceholder*> placed;
    struct Seen {
        cEntityData* row;
        bool spawned = false;
        std::string rig{}, skin{}, track1{}, track2{};
        bool placeholderRig = false;
    };
    std::vector<Seen> seen;
    bool deadPicture = false;
    int missingPictures = 0;
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == PLACE) {
            rows = oneOfEachTemplate();
            // Rows of thirteen, a tile apart, around the hero (who keeps the middle of the first row free).
            for (size_t i = 0; i < rows.size(); ++i) {
                cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
                if (!p) break;
                const float x = START_X - 6.0f + static_cast<float>(i % 13);
                const float y = START_Y - 4.0f + static_cast<float>(i / 13) + (i / 13 >= 4 ? 1.0f : 0.0f);
                p->setEntityData(rows[i]);
                p->mMapPosition.set(x, y, 0);
                p->mMapPosition_FromMapLoad.set(p->mMapPosition);
                p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(rows[i]));
                placed.push_back(p);
            }
            // As a map load does for the placeholders it reads: the ones in the camera's tiles come alive.
            cMapPresenter::entity_SpawnAllNearby();
        }
        if (frame != LOOK) return;
        // The loaded game found every row's menu picture and the dead creature's.
        deadPicture = DBEntity::mSprite_CreatureGUIOnly_Dead != nullptr;
        for (int id = 0; id < DBEntity::mTotal; ++id)
            if (const cEntityData* row = DBEntity::getSafe(id);
                !row->mSpriteNameGUIOnly.empty() && !row->mSprite_GUIOnly)
                ++missingPictures;
        for (cEntityPlaceholder* p : placed) {
            Seen s{p->mEntityData};
            cEntity* e = p->mLinkedEntity;
            const cSpineHelper* h = e ? e->mSpineHelper_Current_Ref : nullptr;
            if (h && h->mSkeleton_Animation && h->mSkeleton) {
                s.spawned = true;
                const pf::SkeletonData* d = h->mSkeleton_Animation->skeletonData();
                s.rig = d ? d->path : "";
                s.placeholderRig = d && d->placeholder;
                s.skin = h->mSkeleton->skin() ? h->mSkeleton->skin()->name : "";
                if (const pf::TrackEntry* t = h->current(1)) s.track1 = t->name();
                if (const pf::TrackEntry* t = h->current(2)) s.track2 = t->name();
            }
            seen.push_back(s);
        }
    });
    ASSERT_GE(rows.size(), 95u) << "every template after the players, and two second looks";
    ASSERT_EQ(seen.size(), rows.size());
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.row->mIndexInContainer);
        ASSERT_TRUE(s.spawned);
        EXPECT_EQ(s.rig, rigOf(s.row));
        EXPECT_FALSE(s.placeholderRig);
        if (!s.row->mSpineSkinName_Base.empty()) {
            EXPECT_EQ(s.skin, s.row->mSpineSkinName_Base);
        }
    }
    // The two small rats show their two skins; the naiads run the glow with the wings linked on track 2.
    auto find = [&](const cEntityData* row) {
        for (const Seen& s : seen)
            if (s.row == row) return s;
        return Seen{nullptr};
    };
    EXPECT_EQ(find(DBEntityBH::de_Rat_S).skin, "0");
    EXPECT_EQ(find(DBEntityBH::de_Rat_S_Dark).skin, "1");
    for (const cEntityData* naiad : {DBEntityBH::de_Naiad_Fire, DBEntityBH::de_Naiad_Queen}) {
        const Seen s = find(naiad);
        EXPECT_EQ(s.track1, "track1_glow");
        EXPECT_EQ(s.track2, "track2_wings");
    }
    EXPECT_TRUE(deadPicture);
    EXPECT_EQ(missingPictures, 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
