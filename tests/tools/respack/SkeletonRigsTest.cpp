// The stand-in rigs of the pack: every file reads, and every clip the game asks for is there with its events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SkeletonData.h"
#include "tools/respack/PackSkeletons.h"
#include "tools/respack/StandInMaps.h"
#include "world/DBMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectTemplates.h"

namespace {

// Lists a clip's events as time and name, in the order the clip stores them. A key holds an index
// into the skeleton's event names, which is resolved here. A missing clip gives an empty list,
// just like a clip without events, so a test that wants an empty list must check separately that
// the clip exists.
std::vector<std::pair<float, std::string>> eventsOf(const pf::SkeletonData& d, const char* clip) {
    std::vector<std::pair<float, std::string>> out;
    if (const pf::Animation* a = d.findAnimation(clip))
        for (const pf::EventKey& k : a->events)
            out.emplace_back(k.time, d.events[size_t(k.event)]);
    return out;
}

// Runs once for each rig in the table, so a newly added rig is held to these rules without a
// change here.
class RigTest : public ::testing::TestWithParam<respack::RigFile> {};

TEST_P(RigTest, ReadsAndCarriesTheClipsTheGameNames) {
    std::string error;
    auto d = pf::SkeletonData::fromJson("Skeletons/" + GetParam().name, GetParam().json, error);
    ASSERT_TRUE(d) << error;
    const bool human = GetParam().name == "human";
    // The clips that every rig must carry, birds included.
    std::vector<const char*> clips = {"idle", "walk", "run", "die", "dieNoFade", "leap", "com_Melee1", "com_Spell"};
    // The creature rigs carry every clip the creatures' attack rows and start-up tracks name.
    const bool bird = GetParam().name == "birdGarden" || GetParam().name == "raven";
    if (!human && !bird)
        for (const char* c : {"hit1", "hit2", "hitRanged", "hitRanged2", "hitArcher", "com_Spell1", "com_Spell2",
                              "track1_wings", "track1_glow", "track2_wings", "track2_particles"})
            clips.push_back(c);
    if (human)
        for (const char* c : {"com_Spell1", "com_Spell2", "portal", "mount_enter", "mount_idle", "mount_run",
                              "mount_ridingMapObject", "mount_exit", "mount_CastSpell", "faceBlink", "faceDead"})
            clips.push_back(c);
    for (const char* c : clips)
        EXPECT_NE(d->findAnimation(c), nullptr) << GetParam().name << " lacks " << c;

    // Footfalls at a quarter and three quarters of the walk and the run (birds flap in flight).
    for (const char* c : {"walk", "run"}) {
        // The event times are checked against the clip's own length, so a rig may walk at its own
        // pace: a clip of 0.8 seconds needs its footfalls at 0.2 and 0.6.
        const float dur = d->findAnimation(c)->duration;
        auto ev = eventsOf(*d, c);
        ASSERT_EQ(ev.size(), 2u) << c;
        EXPECT_NEAR(ev[0].first, dur / 4, 1e-4f);
        EXPECT_NEAR(ev[1].first, dur * 3 / 4, 1e-4f);
        EXPECT_TRUE(ev[0].second == "fs" || ev[0].second == "fsFly");
    }
    auto death = eventsOf(*d, "die");
    ASSERT_EQ(death.size(), 1u);
    EXPECT_EQ(death[0].second, "deathFinished");
    // The death is reported on the last instant of the clip, so whatever waits for the event sees
    // the fall played to its end.
    EXPECT_FLOAT_EQ(death[0].first, d->findAnimation("die")->duration);
    // This variant must not report a finished death. An absent clip would also give an empty list,
    // but the clip list above already requires it.
    EXPECT_TRUE(eventsOf(*d, "dieNoFade").empty());
    // An attack has exactly two events, the blow and then the end, and the blow must come strictly
    // earlier.
    std::vector<const char*> attacks = {"com_Melee1", "com_Spell"};
    // com_Ranged1 isn't in the clip lists above, but its absence would still be caught, as a
    // missing clip yields no events and fails the count of two.
    if (human) attacks.insert(attacks.end(), {"com_Spell1", "com_Spell2", "mount_CastSpell", "com_Ranged1"});
    for (const char* c : attacks) {
        auto ev = eventsOf(*d, c);
        ASSERT_EQ(ev.size(), 2u) << c;
        EXPECT_EQ(ev[0].second, "hit") << c;
        EXPECT_EQ(ev[1].second, "hitFinished") << c;
        EXPECT_LT(ev[0].first, ev[1].first);
    }
    // The roll frees its track at its end.
    auto leap = eventsOf(*d, "leap");
    ASSERT_FALSE(leap.empty());
    // The roll may carry other events before this one, so the check is on the last event and not
    // on the count.
    EXPECT_EQ(leap.back().second, "hitFinished");
}

// The rig's name becomes part of the test's name. GoogleTest accepts letters, digits and
// underscores there and wants the names unique, so the rig names are bound by the same rule.
INSTANTIATE_TEST_SUITE_P(Pack, RigTest, ::testing::ValuesIn(respack::rigTable()),
                         [](const auto& info) { return info.param.name; });

TEST(HumanRigTest, TheNineDressingSlotsAndNoBlankAttachment) {
    std::string error;
    // Relies on the human rig being the first entry of the table. Another rig put in front of it
    // would be read here under the human's name and fail on the slots.
    auto d = pf::SkeletonData::fromJson("Skeletons/human", respack::rigTable()[0].json, error);
    ASSERT_TRUE(d) << error;
    for (const char* s : {"de_Human_body", "hair", "weapb", "weapf", "de_Human_hips", "de_Human_legbu",
                          "de_Human_legbl", "de_Human_legfu", "de_Human_legfl"}) {
        const int slot = d->findSlot(s);
        // A missing slot comes back as a negative index, so the test stops before that is used to
        // look up an attachment.
        ASSERT_GE(slot, 0) << s;
        EXPECT_EQ(d->defaultSkin()->find(slot, "AAA_BLANK"), nullptr) << s;
    }
    for (const char* a : {"de_Human_shirt1", "de_Human_clothes_hips", "de_Human_trou_legbu", "de_Human_trou_legfl"})
        EXPECT_TRUE(std::any_of(d->defaultSkin()->attachments.begin(), d->defaultSkin()->attachments.end(),
                                [a](const auto& kv) { return kv.first.second == a; }))
            << a;
}

} // namespace

// The map-object rigs carry the clips their kinds play, and the events that finish a breakable and open a chest.
TEST(MapObjectRigs, EveryKindReadsWithItsClipsAndEvents) {
    // For each kind, the clips it has to offer. Kinds differ widely: a switch needs no idle clip,
    // while a trap needs ten clips.
    const std::vector<std::pair<const char*, std::vector<const char*>>> kinds = {
        {"door", {"idle", "open", "close", "lock_Close", "lock_Open", "lock_Waggle"}},
        {"gate", {"idle", "open", "close"}},
        {"chest", {"idle", "open", "close"}},
        {"breakable", {"idle", "wobble", "wobble2", "delete"}},
        {"trap",
         {"idle", "open", "idleActive", "idleInactive", "goAway", "comeOut", "rotateCW", "rotateCCW", "switchOn",
          "switchOff"}},
        {"switch", {"open", "close"}},
        {"orb", {"idle", "used"}},
        {"spawn", {"idle", "track_1_spin"}},
        {"portal", {"idle", "justCreatedManually"}},
        {"idle", {"idle"}},
    };
    // A kind added to the rig table without a line here fails at once, instead of going untested.
    ASSERT_EQ(kinds.size(), std::size(respack::MAPOBJECT_RIG_KINDS));
    for (const auto& [kind, clips] : kinds) {
        // The rig is built with the skins of its kind, so this also shows that the file still
        // reads with them in it.
        const respack::RigFile rig = respack::mapObjectRig(kind, respack::mapObjectRigSkins(kind));
        std::string error;
        auto d = pf::SkeletonData::fromJson("Skeletons/" + rig.name, rig.json, error);
        ASSERT_TRUE(d) << kind << ": " << error;
        for (const char* c : clips)
            EXPECT_NE(d->findAnimation(c), nullptr) << kind << " lacks " << c;
    }
    std::string error;
    auto breakable = pf::SkeletonData::fromJson("b", respack::mapObjectRig("breakable").json, error);
    const auto del = eventsOf(*breakable, "delete");
    ASSERT_EQ(del.size(), 2u);
    EXPECT_EQ(del.front().second, "sfxBreak");
    EXPECT_EQ(del.back().second, "requestDelete");
    // Removal is requested at the very end of the clip. An earlier request could take the object
    // away while it is still breaking.
    EXPECT_FLOAT_EQ(del.back().first, breakable->findAnimation("delete")->duration);
    auto chest = pf::SkeletonData::fromJson("c", respack::mapObjectRig("chest").json, error);
    ASSERT_EQ(eventsOf(*chest, "open").size(), 1u);
    EXPECT_EQ(eventsOf(*chest, "open")[0].second, "sfxUse");
}

// A skeleton template's types have no sprites, so the rig of their kind carries every skin the catalogue gives
// them, each showing its type's own picture.
TEST(MapObjectRigs, EverySkinTheCatalogueGivesIsInItsKindsRigWithItsTypesPicture) {
    respack::loadWorldTablesForTools();
    // Rigs are built and parsed once per kind and kept, since many rows share a kind. The skin
    // list is kept beside the rig because the picture names are checked against the list and not
    // against the parsed skeleton.
    std::map<std::string, std::unique_ptr<pf::SkeletonData>> rigs;
    std::map<std::string, std::vector<respack::MapObjectRigSkin>> skins;
    int skinned = 0;
    for (int i = 0; i < DBMapObject::mTotal; ++i) {
        const cMapObjectData* row = DBMapObject::getSafe(i);
        // Rows without a skin name don't take part in this test.
        if (row->mSpineSkinName.empty()) continue;
        ++skinned;
        const std::string kind(cMapObjectTemplates::rigKind(row->mUniquePrefabName));
        // An empty kind means that no rig belongs to the row's prefab, so its skin would have
        // nowhere to live.
        ASSERT_FALSE(kind.empty()) << i;
        if (!rigs.count(kind)) {
            skins[kind] = respack::mapObjectRigSkins(kind);
            std::string error;
            // The rig is built from the very list stored above, so the skins found in the skeleton
            // and the pictures found in the list belong together.
            rigs[kind] = pf::SkeletonData::fromJson("r", respack::mapObjectRig(kind, skins[kind]).json, error);
            ASSERT_TRUE(rigs[kind]) << error;
        }
        const pf::Skin* skin = rigs[kind]->findSkin(row->mSpineSkinName);
        ASSERT_NE(skin, nullptr) << i << " " << row->mSpineSkinName;
        // A skin puts its picture under the same slot and the same name, body, so changing the
        // skin is enough to change the picture.
        EXPECT_NE(skin->find(rigs[kind]->findSlot("body"), "body"), nullptr) << i;
        const auto& list = skins[kind];
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const respack::MapObjectRigSkin& s) { return s.skin == row->mSpineSkinName; });
        ASSERT_NE(it, list.end());
        // The picture is the type's sprite file name with _000 added: a type whose file is called
        // crate would need crate_000.
        EXPECT_EQ(it->picture, row->mSpriteFileName + "_000") << i;
    }
    // Spawns 3, orbs 4, doors, gates and chests 41, hatching eggs 2.
    EXPECT_EQ(skinned, 50);
}
