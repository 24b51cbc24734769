// The enemy attack sets, the non-player spell schools and composed arrays and the trap rows, as the table builds
// them: ids, members, defaults and the values the game depends on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ambience/cAudioSFXBH.h"
#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "combat/cProjectileTemplates.h"
#include "combat/cStatusData.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "platform/Templates.h"
#include "rules/cAction.h"
#include "support/LogCapture.h"

namespace {
using P = DBProjectileBH;

// Gives a row's place in the whole projectile table, so expected values can be written as plain
// numbers. A null row gives -1, which lets a set without a melee or ranged default be compared in
// the same way as one that has it.
int id(const cProjectileData* r) {
    return r ? r->mIndexInContainer : -1;
}
// Lists the rows of a set as table ids in slot order. The order is part of the result: {2, 3} and
// {3, 2} compare as different, and a null slot would show up as -1 instead of being skipped.
std::vector<int> ids(const cProjectileData_Container& set) {
    std::vector<int> out;
    for (const cProjectileData* r : set.mData)
        out.push_back(id(r));
    return out;
}
// The status an on-hit action gives, by its row id; -1 for none.
int status(const cProjectileData* r) {
    // Both the row and its on-hit action may be null, and either case ends in -1. The status id is
    // read from the action's mCustomInt1, so this makes sense only for rows whose action gives a
    // status.
    return r && r->mProcess_Action_OnHitEntity ? r->mProcess_Action_OnHitEntity->mCustomInt1 : -1;
}
// Gives the id a status row is expected to have. Null gives -2 here, while status() gives -1 for a
// missing action, so a status row that was never loaded cannot match a projectile without an
// action and pass by accident.
int row(const cStatusData* s) {
    return s ? s->mIndexInDatabase : -2;
}
// Compares the four channels exactly. A row without a tint holds an empty optional and gives false
// for any wanted colour, so a missing tint fails the check just as a wrong one does.
bool sameColour(const std::optional<cColor>& got, const cColor& want) {
    return got && got->r() == want.r() && got->g() == want.g() && got->b() == want.b() && got->a() == want.a();
}

// Every test starts from reset tables (the test main resets them after each), so each loads its own.
class AttackContent : public ::testing::Test {
protected:
    // The element and status tables are members of the fixture, so they live until the end of each
    // test. The tests read their static rows, such as St::rMovementSpeed_Frozen, after SetUp has
    // returned.
    DBElementBH elements;
    DBStatusBH statuses;
    // Holds log lines as pairs, whose second part is the text. The census reads them through the
    // pointer below.
    testsupport::LogCapture capture;
    testsupport::LogCapture* log = &capture;
    void SetUp() override {
        // The templates are reset and registered again, and the projectile table emptied, before
        // anything loads. Ids are positions in the table, so rows left from an earlier load would
        // shift every number the tests expect.
        pf::Templates::reset();
        cProjectileTemplates::registerAll();
        DBProjectile::resetAllForTest();
        // Elements and statuses load before the projectiles because projectile rows refer to both:
        // a trap row, for example, holds an element and the id of a status.
        elements.loadDatabase();
        statuses.loadDatabase();
        // Drops whatever the earlier loads logged. The census then sees lines from the projectile
        // load alone and can expect its total in the last one.
        capture.lines.clear();
        // This object is destroyed when SetUp returns. The tests reach the rows through the
        // statics of DBProjectile and DBProjectileBH, so the rows must not depend on the loading
        // object staying alive.
        DBProjectileBH table;
        table.loadDatabase();
    }
};
} // namespace

// Counts the table as a whole and then pins the ids at the borders of its stretches. The counts
// catch a changed row anywhere, and the borders show where a row was added or lost, since each
// insertion moves all later ids by one.
TEST_F(AttackContent, CensusOfTheWholeTable) {
    EXPECT_EQ(DBProjectile::mTotal, 387);
    // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.back().second, "Database projectile BH loaded! Total=387");
    for (const auto& l : log->lines)
        EXPECT_EQ(l.second.find("prefab is null"), std::string::npos) << l.second;

    // Rows per mBase_Type. The expected counts 1, 29, 350, 1, 4 and 2 add up to 387, so no row has
    // a type outside the map.
    std::map<int, int> byType;
    std::set<const cUniquePrefabData*> templates;
    int spells = 0, tinted = 0, skinned = 0, randomised = 0, withHit = 0;
    for (int i = 0; i < DBProjectile::mTotal; ++i) {
        // Position and stored id must agree. Other tests rely on this when they fetch a row by
        // number, such as get(370 + k) for the summons.
        const cProjectileData* r = DBProjectile::get(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->mIndexInContainer, i);
        ++byType[r->mBase_Type];
        // Gathers template records by address, so rows that share one record count once: the 387
        // rows use 100 different records.
        templates.insert(r->mUniquePrefabData);
        // Each condition adds 0 or 1. A level requirement of 0 or more marks a row as a non-player
        // spell, and a negative one marks any other row.
        spells += r->mNPCSpell_LevelRequirement >= 0;
        tinted += r->mAppearance_SpriteColorOverride.has_value();
        skinned += !r->mAppearance_Spine_SkinName_CanBeNull.empty();
        randomised += r->mBehaviour_Rotation_OverTime_RandomiseDir;
        withHit += r->mCombat_HitData != nullptr;
    }
    EXPECT_EQ(byType, (std::map<int, int>{{1, 1}, {3, 29}, {4, 350}, {5, 1}, {6, 4}, {7, 2}}));
    // Equals the length of the spell stretch checked below: ids 237 to 378 are 378 - 237 + 1 = 142
    // rows.
    EXPECT_EQ(spells, 142);
    EXPECT_EQ(templates.size(), 100u);
    // How many rows the tables tint, skin, spin at random and give their own hit: a mistyped row changes these.
    EXPECT_EQ(tinted, 166);
    EXPECT_EQ(skinned, 136);
    EXPECT_EQ(randomised, 145);
    EXPECT_EQ(withHit, 159);

    // The first and last row of each stretch.
    struct Named {
        // A row reached by its name or by its position in a set, next to the id it must have in
        // the table.
        const cProjectileData* row;
        int id;
    };
    // resolve(k) takes a position in the set, not a table id. The spider set holds {2, 103}, so
    // position 1 is row 103; the vampire set holds {2, 3, 164}, so position 2 is row 164. When
    // several of these fail, the lowest failing id is the nearest to the change.
    for (const Named& n :
         {Named{P::mCombatData_Default_SpiderL.resolve(1), 103}, Named{P::mCombatData_Vampire.resolve(2), 164},
          Named{P::mCombatData_Bane_Fire.resolve(1), 165}, Named{P::mCombatData_IceDemon.resolve(2), 221},
          Named{P::de_Wyvern1.resolve(1), 222}, Named{P::de_SireOfDeath.resolve(1), 236},
          Named{P::de_NPCSpells_Fire[0].resolve(0), 237}, Named{P::de_NPCSpells_Light[2].resolve(6), 309},
          Named{P::de_NPCSpells_Blood[0].resolve(0), 310}, Named{P::de_NPCSpells_Healing[2].resolve(7), 369},
          Named{P::de_NPCSpells_Summoner[0].resolve(2), 370}, Named{P::de_NPCSpells_Summoner[2].resolve(8), 378},
          Named{P::mProjectileData_MapObjectTrap_PoisonFlourish, 379},
          Named{P::mProjectileData_MapObjectTrap_CursedBody, 386}})
        EXPECT_EQ(id(n.row), n.id) << n.id;
}

// Every enemy set holds exactly its members in slot order; its defaults are the likeliest row of each kind.
TEST_F(AttackContent, EveryEnemySetHoldsItsMembersAndDefaults) {
    // One enemy set with its rows by id and the ids of its two defaults, where -1 means that the
    // set has no default of that kind.
    struct Case {
        const char* name;
        const cProjectileData_Container* set;
        std::vector<int> members;
        int melee, ranged;
    };
    // Rows 2 and 3 are shared by many of these sets, so a change to either reaches all of them.
    // The default ranged row need not come first among a set's own rows: Naiad_Fire holds {2, 116,
    // 117} and defaults to 117, while Curfian_Archer holds {2, 3, 114, 115} and defaults to 114.
    const Case cases[] = {
        {"Default", &P::mCombatData_Default, {2, 3}, 2, -1},
        {"Default_Just1Attack", &P::mCombatData_Default_Just1Attack, {2}, 2, -1},
        {"Default_SpiderL", &P::mCombatData_Default_SpiderL, {2, 103}, 2, 103},
        {"Slime_G", &P::mCombatData_Slime_G, {2, 3, 104}, 2, 104},
        {"Slime_B", &P::mCombatData_Slime_B, {2, 3, 105}, 2, 105},
        {"Slime_Y", &P::mCombatData_Slime_Y, {2, 3, 106}, 2, 106},
        {"Slime_R", &P::mCombatData_Slime_R, {2, 3, 107}, 2, 107},
        {"Slime_T", &P::mCombatData_Slime_T, {2, 3, 108}, 2, 108},
        {"WaterGern", &P::mCombatData_WaterGern, {109, 110}, -1, 109},
        {"WaterGern_Fierce", &P::mCombatData_WaterGern_Fierce, {111, 112}, -1, 111},
        {"Kobold_Archer", &P::mCombatData_Kobold_Archer, {2, 113}, 2, 113},
        {"Curfian_Archer", &P::mCombatData_Curfian_Archer, {2, 3, 114, 115}, 2, 114},
        {"Naiad_Fire", &P::mCombatData_Naiad_Fire, {2, 116, 117}, 2, 117},
        {"Naiad_Ice", &P::mCombatData_Naiad_Ice, {2, 118, 119}, 2, 119},
        {"Naiad_Earth", &P::mCombatData_Naiad_Earth, {2, 120, 121}, 2, 121},
        {"Naiad_Light", &P::mCombatData_Naiad_Light, {2, 122, 123}, 2, 123},
        {"Naiad_Queen", &P::mCombatData_Naiad_Queen, {2, 124, 125}, 2, 125},
        {"Grintel", &P::mCombatData_Grintel, {126, 127}, -1, 126},
        {"SkeleBone_Small", &P::mCombatData_SkeleBone_Small, {2, 3, 128}, 2, 128},
        {"SkeleBone_Small_Plagued", &P::mCombatData_SkeleBone_Small_Plagued, {2, 3, 129}, 2, 129},
        {"SkeleBone", &P::mCombatData_SkeleBone, {2, 3, 130}, 2, 130},
        {"SkeleBone_Enchanted", &P::mCombatData_SkeleBone_Enchanted, {2, 3, 131}, 2, 131},
        {"SkeleBone_Enchanted_Other", &P::mCombatData_SkeleBone_Enchanted_Other, {2, 3, 132}, 2, 132},
        {"SkeleBone_Arrow", &P::mCombatData_SkeleBone_Arrow, {2, 3, 133, 134}, 2, 133},
        {"SkeleBone_Large", &P::mCombatData_SkeleBone_Large, {2, 3, 135}, 2, 135},
        {"Spirit_Fire", &P::mCombatData_Spirit_Fire, {2, 136, 137}, 2, 136},
        {"Spirit_Ice", &P::mCombatData_Spirit_Ice, {2, 138, 139}, 2, 138},
        {"Spirit_Earth", &P::mCombatData_Spirit_Earth, {2, 140, 141}, 2, 140},
        {"Spirit_Dark", &P::mCombatData_Spirit_Dark, {2, 142, 143}, 2, 142},
        {"Spirit_Light", &P::mCombatData_Spirit_Light, {2, 144, 145}, 2, 144},
        {"Spirit_Lord", &P::mCombatData_Spirit_Lord, {2, 146, 147}, 2, 146},
        {"DemonSpawn", &P::mCombatData_DemonSpawn, {2, 3, 148}, 2, 148},
        {"DemonSpawn_Emperor", &P::mCombatData_DemonSpawn_Emperor, {2, 3, 149}, 2, 149},
        {"Wraith", &P::mCombatData_Wraith, {2, 150, 151}, 2, 150},
        {"Wraith_Shadowed", &P::mCombatData_Wraith_Shadowed, {2, 152, 153}, 2, 152},
        {"Wraith_King", &P::mCombatData_Wraith_King, {2, 154, 155}, 2, 154},
        {"SpiritWalker", &P::mCombatData_SpiritWalker, {2, 3, 156}, 2, 156},
        {"SpiritWalker_Holy", &P::mCombatData_SpiritWalker_Holy, {2, 3, 157}, 2, 157},
        {"Deadknight", &P::mCombatData_Deadknight, {2, 3, 158}, 2, 158},
        {"Felworm", &P::mCombatData_Felworm, {2, 159}, 2, 159},
        {"Felworm_Crypt", &P::mCombatData_Felworm_Crypt, {2, 160}, 2, 160},
        {"Horscremmer", &P::mCombatData_Horscremmer, {2, 161}, 2, 161},
        {"Horscremmer_Foul", &P::mCombatData_Horscremmer_Foul, {2, 162}, 2, 162},
        {"Lich", &P::mCombatData_Lich, {2, 163}, 2, 163},
        {"Vampire", &P::mCombatData_Vampire, {2, 3, 164}, 2, 164},
        {"Bane_Fire", &P::mCombatData_Bane_Fire, {2, 165}, 2, 165},
        {"Bane_Ice", &P::mCombatData_Bane_Ice, {2, 166}, 2, 166},
        {"Bane_Earth", &P::mCombatData_Bane_Earth, {2, 167}, 2, 167},
        {"Bane_Dark", &P::mCombatData_Bane_Dark, {2, 168}, 2, 168},
        {"Bane_Light", &P::mCombatData_Bane_Light, {2, 169}, 2, 169},
        {"Bane_Mega", &P::mCombatData_Bane_Mega, {2, 170}, 2, 170},
        {"Pincake", &P::mCombatData_Pincake, {2, 171}, 2, 171},
        {"Lync", &P::mCombatData_Lync, {172, 173}, -1, 172},
        {"EyeOfApion", &P::mCombatData_EyeOfApion, {174, 175}, -1, 174},
        {"Serphini", &P::mCombatData_Serphini, {2, 176}, 2, 176},
        {"Serphini_Fire", &P::mCombatData_Serphini_Fire, {2, 177}, 2, 177},
        {"Serphini_Ice", &P::mCombatData_Serphini_Ice, {2, 178}, 2, 178},
        {"Serphini_Dark", &P::mCombatData_Serphini_Dark, {2, 179}, 2, 179},
        {"Serphini_Light", &P::mCombatData_Serphini_Light, {2, 180}, 2, 180},
        {"Thalope", &P::mCombatData_Thalope, {2, 181}, 2, 181},
        {"Thalope_Earth", &P::mCombatData_Thalope_Earth, {2, 182}, 2, 182},
        {"Toisen", &P::mCombatData_Toisen, {2, 183}, 2, 183},
        {"Hirn", &P::mCombatData_Hirn, {2, 184}, 2, 184},
        {"Hirn_Earth", &P::mCombatData_Hirn_Earth, {2, 185}, 2, 185},
        {"Orijaw", &P::mCombatData_Orijaw, {2, 3, 186}, 2, 186},
        {"Orijaw_Dark", &P::mCombatData_Orijaw_Dark, {2, 3, 187}, 2, 187},
        {"Balhound", &P::mCombatData_Balhound, {2, 188}, 2, 188},
        {"Balhound_Dark", &P::mCombatData_Balhound_Dark, {2, 189}, 2, 189},
        {"Unigriff_Light", &P::mCombatData_Unigriff_Light, {2, 190}, 2, 190},
        {"Manticore_Dark", &P::mCombatData_Manticore_Dark, {2, 191}, 2, 191},
        {"Honoriut", &P::mCombatData_Honoriut, {2, 3, 192}, 2, 192},
        {"KlhonBard", &P::mCombatData_KlhonBard, {2, 193}, 2, 193},
        {"Sattaricus", &P::mCombatData_Sattaricus, {2, 194}, 2, 194},
        {"Pulpyt", &P::mCombatData_Pulpyt, {2, 195}, 2, 195},
        {"Pulpyt_Dark", &P::mCombatData_Pulpyt_Dark, {2, 196}, 2, 196},
        {"Florun_Fire", &P::mCombatData_Florun_Fire, {197, 198}, -1, 197},
        {"Florun_Ice", &P::mCombatData_Florun_Ice, {199, 200}, -1, 199},
        {"Florun_Earth", &P::mCombatData_Florun_Earth, {201, 202}, -1, 201},
        {"TreeFox", &P::mCombatData_TreeFox, {2, 3, 203}, 2, 203},
        {"Mutant", &P::mCombatData_Mutant, {2, 3, 204}, 2, 204},
        {"Mutant_Dark", &P::mCombatData_Mutant_Dark, {2, 3, 205}, 2, 205},
        {"Winewolf", &P::mCombatData_Winewolf, {2, 3, 206}, 2, 206},
        {"SandCrawler", &P::mCombatData_SandCrawler, {2, 207}, 2, 207},
        {"DesertWorm", &P::mCombatData_DesertWorm, {2, 208}, 2, 208},
        {"SandCreeper", &P::mCombatData_SandCreeper, {2, 209}, 2, 209},
        {"SandCreeper_Fire", &P::mCombatData_SandCreeper_Fire, {2, 210}, 2, 210},
        {"SandCreeper_Dark", &P::mCombatData_SandCreeper_Dark, {2, 211}, 2, 211},
        {"Camel", &P::mCombatData_Camel, {2, 212}, 2, 212},
        {"Camel_Dark", &P::mCombatData_Camel_Dark, {2, 213}, 2, 213},
        {"Cactus", &P::mCombatData_Cactus, {2, 214}, 2, 214},
        {"SandHopper", &P::mCombatData_SandHopper, {2, 215}, 2, 215},
        {"Snowman", &P::mCombatData_Snowman, {2, 216}, 2, 216},
        {"IceShard", &P::mCombatData_IceShard, {2, 217}, 2, 217},
        {"SnowTrawler", &P::mCombatData_SnowTrawler, {218, 219}, -1, 218},
        {"FrostSpawn", &P::mCombatData_FrostSpawn, {2, 220}, 2, 220},
        {"IceDemon", &P::mCombatData_IceDemon, {2, 3, 221}, 2, 221},
        {"de_Wyvern1", &P::de_Wyvern1, {2, 222}, 2, 222},
        {"de_Wyvern2", &P::de_Wyvern2, {2, 223}, 2, 223},
        {"de_Wyvern3", &P::de_Wyvern3, {2, 224}, 2, 224},
        {"de_Wyvern4", &P::de_Wyvern4, {2, 225}, 2, 225},
        {"de_Hypocron", &P::de_Hypocron, {2, 226}, 2, 226},
        {"de_Hypocron_Dark", &P::de_Hypocron_Dark, {2, 227}, 2, 227},
        {"de_Dragon_Fire", &P::de_Dragon_Fire, {2, 228}, 2, 228},
        {"de_Dragon_Ice", &P::de_Dragon_Ice, {2, 229}, 2, 229},
        {"de_Dragon_Earth", &P::de_Dragon_Earth, {2, 230}, 2, 230},
        {"de_Dragon_Dark", &P::de_Dragon_Dark, {2, 231}, 2, 231},
        {"de_Dragon_Light", &P::de_Dragon_Light, {2, 232}, 2, 232},
        {"de_Dragon_Golden", &P::de_Dragon_Golden, {2, 233}, 2, 233},
        {"de_Dragon_Valchist", &P::de_Dragon_Valchist, {2, 234}, 2, 234},
        {"de_Dragon_Valchist_King", &P::de_Dragon_Valchist_King, {2, 235}, 2, 235},
        {"de_SireOfDeath", &P::de_SireOfDeath, {2, 236}, 2, 236},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot order is checked as well as membership, because other checks pick rows by position:
        // swapping two members would make resolve(1) return a different attack.
        EXPECT_EQ(ids(*c.set), c.members);
        EXPECT_EQ(id(c.set->mDefaut_Melee), c.melee);
        EXPECT_EQ(id(c.set->mDefault_Ranged), c.ranged);
        // The flag has to agree with the default. A set with a default ranged row reports ranged
        // attacks, and one without, such as Default with {2, 3}, reports none.
        EXPECT_EQ(c.set->mContainsRanged, c.ranged >= 0);
    }
    // The default slime is the green slime itself.
    EXPECT_EQ(&P::mCombatData_Default_Slime, &P::mCombatData_Slime_G);
    // A melee request on a set without melee rows gives no attack.
    cProjectileData* got = nullptr;
    // The set holds rows 109 and 110, neither of them melee. With the second flag off the call
    // finds nothing and returns false; with both flags on, the same set gives an attack, so the
    // refusal comes from the request and not from an empty set.
    EXPECT_FALSE(P::mCombatData_WaterGern.resolve(got, true, false, nullptr));
    EXPECT_TRUE(P::mCombatData_WaterGern.resolve(got, true, true, nullptr));
}

// Values of single rows the game depends on, some of them surprising.
TEST_F(AttackContent, RowsKeepTheirOddities) {
    using St = DBStatusBH;
    // All five elemental spirits shoot fire-tinted shots, both kinds.
    for (const cProjectileData_Container* s :
         {&P::mCombatData_Spirit_Fire, &P::mCombatData_Spirit_Ice, &P::mCombatData_Spirit_Earth,
          &P::mCombatData_Spirit_Dark, &P::mCombatData_Spirit_Light})
        for (int k : {1, 2})
            EXPECT_TRUE(sameColour(s->resolve(k)->mAppearance_SpriteColorOverride, P::mColor_Fire))
                << id(s->resolve(k));
    // The light naiad's row 122 gives a dark status, while the queen's row 124 gives a light one.
    // Bringing the first into line with its set's name would change what the player suffers.
    EXPECT_EQ(status(P::mCombatData_Naiad_Light.resolve(1)), row(St::rDeplete_HP_Element_Dark_ToPlayer));
    EXPECT_EQ(status(P::mCombatData_Naiad_Queen.resolve(1)), row(St::rDeplete_HP_Element_Light_ToPlayer));
    // Row 141 looks like the first row of the revive ability. The prefab is compared here and not
    // the template record, so the two rows may still keep separate records.
    EXPECT_EQ(P::mCombatData_Spirit_Earth.resolve(2)->mUniquePrefabData->mPrefab,
              P::mAbility_Revive.resolve(0)->mUniquePrefabData->mPrefab);
    // Row 188 burns with the fire status but wears the ice tint. Tint and status are separate
    // fields, and neither follows from the other.
    EXPECT_EQ(status(P::mCombatData_Balhound.resolve(1)), row(St::rDeplete_HP_Element_Fire_ToPlayer));
    EXPECT_TRUE(sameColour(P::mCombatData_Balhound.resolve(1)->mAppearance_SpriteColorOverride, P::mColor_Ice));
    for (const cProjectileData_Container* s : {&P::mCombatData_Orijaw, &P::mCombatData_Orijaw_Dark})
        EXPECT_EQ(s->resolve(2)->mAudioSFX_Create, cAudioSFXBH::sProjectileHonoriut);
    // Row 110 belongs to the water gern but is created with the slime sound, just as both orijaw
    // shots above borrow the honoriut sound.
    EXPECT_EQ(P::mCombatData_WaterGern.resolve(1)->mAudioSFX_Create, cAudioSFXBH::sProjectileSlime);
    // The kobold and the guard archers share one record: one template, one sound.
    EXPECT_EQ(P::mCombatData_Kobold_Archer.resolve(1)->mUniquePrefabData,
              P::mCombatData_Guard_Archer.resolve(0)->mUniquePrefabData);
    EXPECT_EQ(P::mCombatData_Kobold_Archer.resolve(1)->mAudioSFX_Create,
              P::mCombatData_Guard_Archer.resolve(0)->mAudioSFX_Create);
    // Row 158 has the interval 2 and row 170 the interval 1, so the value belongs to the single
    // row and is not one shared setting.
    EXPECT_FLOAT_EQ(P::mCombatData_Deadknight.resolve(2)->mBehaviour_ReEnableCollisionEveryMS, 2);
    EXPECT_FLOAT_EQ(P::mCombatData_Bane_Mega.resolve(1)->mBehaviour_ReEnableCollisionEveryMS, 1);
    EXPECT_TRUE(P::mCombatData_Bane_Mega.resolve(1)->mBehaviour_Rotation_OverTime_RandomiseDir);
    EXPECT_FLOAT_EQ(P::mCombatData_Snowman.resolve(1)->mBase_Probability, 1);
    // Row 104 scales its damage by 0.7. The first fire bolt, checked further down, keeps the
    // neutral factor 1.
    EXPECT_FLOAT_EQ(P::mCombatData_Slime_G.resolve(2)->mCombat_DamageMult, 0.7f);
    // The shot turns at speed 1 but without a random direction, unlike Bane_Mega's row 170. Spin
    // and random direction are set apart, so a row that spins does not have the flag by itself.
    EXPECT_FALSE(P::de_SireOfDeath.resolve(1)->mBehaviour_Rotation_OverTime_RandomiseDir);
    EXPECT_FLOAT_EQ(P::de_SireOfDeath.resolve(1)->mBehaviour_Rotation_OverTime_0IfNone, 1);
    // Ice bolts 256, 261 and 262 wear the earth, dark and light tints; 256 and 262 freeze.
    const P::SpellSchool& ice = P::de_NPCSpells_Ice;
    // Tier 0 of ice is 252 to 254, so tier 1 starts at 255 and its position 1 is row 256. Tier 2
    // starts at 259, which makes positions 2 and 3 rows 261 and 262.
    EXPECT_TRUE(sameColour(ice[1].resolve(1)->mAppearance_SpriteColorOverride, P::mColor_Earth));
    EXPECT_TRUE(sameColour(ice[2].resolve(2)->mAppearance_SpriteColorOverride, P::mColor_Dark));
    EXPECT_TRUE(sameColour(ice[2].resolve(3)->mAppearance_SpriteColorOverride, P::mColor_Light));
    EXPECT_EQ(status(ice[1].resolve(1)), row(St::rMovementSpeed_Frozen));
    EXPECT_EQ(status(ice[2].resolve(3)), row(St::rMovementSpeed_Frozen));
    // Row 261 lies between the two freezing rows in this group but drains health with the ice
    // status instead. The odd tint therefore does not tell which status a bolt gives.
    EXPECT_EQ(status(ice[2].resolve(2)), row(St::rDeplete_HP_Element_Ice_ToPlayer));
    // Plague tier 1 is rows 343 to 346. All four use a status with the ToEnemy suffix, although
    // these are enemy spells and ice row 261 uses a ToPlayer one.
    for (const cProjectileData* r : P::de_NPCSpells_Plague[1].mData)
        EXPECT_EQ(status(r), row(St::rDeplete_HP_And_MP_Disease_ToEnemy));
    // The last earth area: three stones near the target 0.3 s apart, each one of the enemies' stone pictures.
    const cProjectileData* quake = P::de_NPCSpells_Earth[2].resolve(7);
    // Earth starts at 267 and its first two tiers take 3 and 4 rows, so position 7 of tier 2 is
    // 267 + 7 + 7 = 281, the last row before dark. The test stops if the id differs, since the
    // checks below would then describe another spell.
    ASSERT_EQ(id(quake), 281);
    EXPECT_EQ(quake->mNPCSpell_LevelRequirement, 120);
    EXPECT_EQ(quake->mNPCSpell_ScriptedAttack_Conclusion, P::SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_NEAR_TARGET);
    EXPECT_EQ(quake->mNPCSpell_NumberOfProjectiles, 3);
    EXPECT_FLOAT_EQ(quake->mNPCSpell_DelayPerProjectileIteration, 0.3f);
    // The slot is compared by address, so the row must point at the one shared slot object. The
    // names below are compared by content.
    EXPECT_EQ(quake->mNPCSpell_SpineAttachmentNames_Special_EfficientSlot,
              &P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone);
    EXPECT_EQ(quake->mNPCSpell_SpineAttachmentNames_Special,
              P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names_NPCEnemy);
    // The first fire bolt in full: fire 50 (and 40 magical), no damage multiplier, the shared shimmer.
    const cProjectileData* bolt = P::de_NPCSpells_Fire[0].resolve(0);
    // Has to hold before the next lines, which read through the hit data.
    ASSERT_TRUE(bolt->mCombat_HitData);
    // mStat is indexed by the element's row in the element table, so the order in which elements
    // load decides which number means fire.
    EXPECT_FLOAT_EQ(bolt->mCombat_HitData->mElementStats_Attack.mStat[2], 50);
    EXPECT_FLOAT_EQ(bolt->mCombat_HitData->mElementStats_Attack.mStat[1], 40);
    EXPECT_FLOAT_EQ(bolt->mCombat_DamageMult, 1);
    // The bolt must carry the same extra animation as the fire ball ability, so a change made to
    // just one of them fails here.
    EXPECT_EQ(bolt->mAppearance_Spine_ExtraAnimation,
              P::mAbility_FireBall.resolve(0)->mAppearance_Spine_ExtraAnimation);
    EXPECT_TRUE(bolt->mAppearance_LinkedEntityAnimationName.empty());
    // Healing rows carry no hit of their own; their areas heal at once without showing the number.
    for (int t = 0; t < P::MAX_NPC_SPELL_TIERS; ++t)
        for (const cProjectileData* r : P::de_NPCSpells_Healing[static_cast<size_t>(t)].mData) {
            // Covers rows 355 to 369, the 3, 4 and 8 rows of the three tiers. The id is printed on
            // failure because the loop has no trace of its own.
            EXPECT_FALSE(r->mCombat_HitData) << id(r);
            EXPECT_EQ(r->mNPCSpell_ScriptedAttack_Conclusion, P::SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY)
                << id(r);
        }
    // Healing tier 2 starts at 355 + 3 + 4 = 362, so this is row 367, which the third summoner
    // tier also holds. It releases a single projectile, where the earth area above releases three.
    EXPECT_EQ(P::de_NPCSpells_Healing[2].resolve(5)->mNPCSpell_NumberOfProjectiles, 1);
    // A plague bolt is silent when cast and sounds while it flies.
    EXPECT_EQ(P::de_NPCSpells_Plague[0].resolve(0)->mAudioSFX_Create, nullptr);
    // The flying sound sits in the idle field. Filling the create field as well would add a second
    // sound at the cast.
    EXPECT_EQ(P::de_NPCSpells_Plague[0].resolve(0)->mAudioSFX_Idle, cAudioSFXBH::sProj_Spell_PlagueBall);
    // Blood areas are the only affliction rows with a slot of spikes.
    EXPECT_EQ(P::de_NPCSpells_Blood[0].resolve(2)->mNPCSpell_SpineAttachmentNames_Special,
              P::mSpell_NPC_BloodAOE_SpineSkinEfficientSlot_Names);
    // Row 327 has the same place in its school as the blood row 312 above, tier 0 and position 2,
    // but holds no attachment names.
    EXPECT_TRUE(P::de_NPCSpells_Poison[0].resolve(2)->mNPCSpell_SpineAttachmentNames_Special.empty());
}

// Checks the nine schools as unbroken runs of ids, then the arrays put together from their rows,
// and last the nine summon rows. The composed arrays hold the same row objects as the schools, so
// a change to one spell shows up wherever it is listed.
TEST_F(AttackContent, SchoolTiersAndComposedArraysByReference) {
    struct School {
        const char* name;
        const P::SpellSchool* school;
        // Id of the school's first row. Each school starts where the one before it ends: fire has
        // 3 + 4 + 8 = 15 rows from 237, so ice starts at 252. Dark and light have 14 rows each,
        // which leads from 282 to 296 and on to 310.
        int first;
        std::vector<size_t> sizes;
    };
    for (const School& s :
         {School{"fire", &P::de_NPCSpells_Fire, 237, {3, 4, 8}}, School{"ice", &P::de_NPCSpells_Ice, 252, {3, 4, 8}},
          School{"earth", &P::de_NPCSpells_Earth, 267, {3, 4, 8}},
          School{"dark", &P::de_NPCSpells_Dark, 282, {3, 4, 7}},
          School{"light", &P::de_NPCSpells_Light, 296, {3, 4, 7}},
          School{"blood", &P::de_NPCSpells_Blood, 310, {3, 4, 8}},
          School{"poison", &P::de_NPCSpells_Poison, 325, {3, 4, 8}},
          School{"plague", &P::de_NPCSpells_Plague, 340, {3, 4, 8}},
          School{"healing", &P::de_NPCSpells_Healing, 355, {3, 4, 8}}}) {
        SCOPED_TRACE(s.name);
        // Runs on through all three tiers without being set back, so a gap or a swap between tiers
        // fails as well as one inside a tier.
        int next = s.first;
        for (size_t t = 0; t < 3; ++t) {
            const cProjectileData_Container& tier = (*s.school)[t];
            // The size must be right before front() is used below, which needs at least one row.
            ASSERT_EQ(tier.mData.size(), s.sizes[t]);
            for (const cProjectileData* r : tier.mData)
                EXPECT_EQ(id(r), next++);
            // Every row is a shot, so the first row of probability 1 (position 0) is the default and none is melee.
            EXPECT_EQ(tier.mDefault_Ranged, tier.mData.front());
            // Null, so a melee request finds no default in a school tier.
            EXPECT_EQ(tier.mDefaut_Melee, nullptr);
        }
    }
    // One tier of a composed array with its rows by table id, in the order in which the array
    // lists them.
    struct Tier {
        const char* name;
        const cProjectileData_Container* tier;
        std::vector<int> rows;
    };
    // The ids are not sorted: the first low level tier runs 252, 355, 327, 311. The champion
    // arrays take whole school tiers with exceptions. None of them has healing, tier 0 has no
    // blood, and tier 2 leaves out the last row of each school with eight rows there (251, 266,
    // 281, 324, 339 and 354), while dark and light, with seven, are complete.
    const Tier tiers[] = {
        {"Generic low level 0", &P::de_NPCSpells_Generic_LowLevel[0], {252, 355, 327, 311}},
        {"Generic low level 1", &P::de_NPCSpells_Generic_LowLevel[1], {255, 270, 358, 330, 314}},
        {"Generic low level 2", &P::de_NPCSpells_Generic_LowLevel[2], {259, 274, 362, 334, 318}},
        {"Generic middle level 0", &P::de_NPCSpells_Generic_MidLevel[0], {237, 252, 355, 297}},
        {"Generic middle level 1", &P::de_NPCSpells_Generic_MidLevel[1], {240, 255, 358, 345, 300}},
        {"Generic middle level 2", &P::de_NPCSpells_Generic_MidLevel[2], {244, 259, 275, 362, 332, 349, 304}},
        {"Generic high level 0", &P::de_NPCSpells_Generic_HighLevel[0], {237, 252, 267, 355, 342, 326, 297}},
        {"Generic high level 1", &P::de_NPCSpells_Generic_HighLevel[1], {240, 242, 255, 257, 270, 358, 345, 329, 300}},
        {"Generic high level 2",
         &P::de_NPCSpells_Generic_HighLevel[2],
         {244, 246, 249, 259, 261, 264, 274, 362, 349, 333, 303, 289}},
        {"Summoner 0", &P::de_NPCSpells_Summoner[0], {267, 355, 370}},
        {"Summoner 1", &P::de_NPCSpells_Summoner[1], {240, 270, 358, 360, 371, 372, 373}},
        {"Summoner 2", &P::de_NPCSpells_Summoner[2], {244, 274, 362, 367, 374, 375, 376, 377, 378}},
        {"Mega 0", &P::de_NPCSpells_Mega[0], {237, 238, 252, 253, 267, 342, 326, 297, 282}},
        {"Mega 1", &P::de_NPCSpells_Mega[1], {240, 241, 242, 255, 256, 257, 270, 271, 272, 345, 329, 300, 286}},
        {"Mega 2", &P::de_NPCSpells_Mega[2], {244, 245, 246, 249, 250, 259, 260, 261, 264, 265, 274, 275, 276,
                                              279, 280, 349, 333, 304, 305, 306, 308, 309, 290, 291, 292}},
        {"Champion 0", &P::de_NPCSpells_Champion[0], {237, 238, 239, 252, 253, 254, 267, 268, 269, 340, 341,
                                                      342, 325, 326, 327, 296, 297, 298, 282, 283, 284}},
        {"Champion 1", &P::de_NPCSpells_Champion[1], {240, 241, 242, 243, 255, 256, 257, 258, 270, 271, 272,
                                                      273, 343, 344, 345, 346, 328, 329, 330, 331, 313, 314,
                                                      315, 316, 299, 300, 301, 302, 285, 286, 287, 288}},
        {"Champion 2",
         &P::de_NPCSpells_Champion[2],
         {244, 245, 246, 247, 248, 249, 250, 259, 260, 261, 262, 263, 264, 265, 274, 275, 276, 277, 278,
          279, 280, 347, 348, 349, 350, 351, 352, 353, 332, 333, 334, 335, 336, 337, 338, 317, 318, 319,
          320, 321, 322, 323, 303, 304, 305, 306, 307, 308, 309, 289, 290, 291, 292, 293, 294, 295}},
    };
    for (const Tier& t : tiers) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(ids(*t.tier), t.rows);
        // The default ranged row is the first one listed, even when it comes from another school.
        // Summoner 0 lists {267, 355, 370} and so defaults to the earth row 267 and not to its
        // summon 370.
        EXPECT_EQ(t.tier->mDefault_Ranged, t.tier->mData.front());
    }
    // One row object in many arrays: ice 0.0 sits in five composed arrays besides its school.
    const cProjectileData* ice00 = P::de_NPCSpells_Ice[0].resolve(0);
    // Counts by address in tier 0 of the six composed arrays, so a copy with equal values would
    // not count. Low, middle and high level, mega and champion hold the row; the summoner tier
    // {267, 355, 370} does not, which gives 5.
    int holders = 0;
    for (const P::SpellSchool* a :
         {&P::de_NPCSpells_Generic_LowLevel, &P::de_NPCSpells_Generic_MidLevel, &P::de_NPCSpells_Generic_HighLevel,
          &P::de_NPCSpells_Summoner, &P::de_NPCSpells_Mega, &P::de_NPCSpells_Champion})
        for (const cProjectileData* r : (*a)[0].mData)
            holders += r == ice00;
    EXPECT_EQ(holders, 5);
    // The summons carry only their lifetime multipliers.
    const float mults[] = {0.76f, 0.9f, 1, 1.3f, 1, 1.2f, 1.4f, 1.8f, 2};
    // Rows 370 to 378 belong to the summoner tiers as 1, 3 and 5 rows. The multipliers rise inside
    // a tier but start lower again in the next: row 373 ends tier 1 at 1.3, and row 374 opens tier
    // 2 at 1.
    for (int k = 0; k < 9; ++k) {
        const cProjectileData* s = DBProjectile::get(370 + k);
        EXPECT_EQ(s->mNPCSpell_ScriptedAttack_Conclusion, P::SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON);
        EXPECT_FLOAT_EQ(s->mNPCSpell_Summon_DurationMult, mults[k]);
        // All nine summons share the first template record and have no hit, so the multiplier is
        // what sets them apart here.
        EXPECT_EQ(s->mUniquePrefabData, DBProjectile::mUniquePrefabData[0].get());
        EXPECT_FALSE(s->mCombat_HitData);
    }
}

// Checks the eight trap rows that close the table, ids 379 to 386, field by field against one line
// each.
TEST_F(AttackContent, TrapRows) {
    using St = DBStatusBH;
    using El = DBElementBH;
    // One trap row with its expected values. The name is the last part of the prefab path,
    // destroys stands for three flags at once, and a null element means that the trap has no hit
    // of its own, in which case amount is not used.
    struct Case {
        const cProjectileData* row;
        int id;
        const char* name;
        float life, speed, scale, growth, spin;
        bool destroys;
        const cStatusData* status;
        float strength;
        const cElementData* element;
        float amount;
    };
    // SpiritVoid is the exception among the traps: it moves at speed 1, is smaller at 0.35,
    // neither grows nor spins, and ends on impact. CursedBody has its own row but uses the prefab
    // of HatchingEgg, so the repeated name is expected.
    const Case cases[] = {
        {P::mProjectileData_MapObjectTrap_PoisonFlourish, 379, "projectileTrap_PoisonFlourish", 1.5f, 0, 0.55f, 0.1f, 1,
         false, St::rDeplete_HP_Poison_ToEnemy, 0.6f, nullptr, 0},
        {P::mProjectileData_MapObjectTrap_HealingFlower, 380, "projectileTrap_HealingFlower", 2, 0, 0.55f, 0.1f, 1,
         false, St::rRegen_HP_Magical, 0.8f, nullptr, 0},
        {P::mProjectileData_MapObjectTrap_VineTrap, 381, "projectileTrap_VineTrap", 2, 0, 0.55f, 0.1f, 1, false,
         St::rDeplete_HP_Bleeding_ToEnemy, 0.8f, El::rPhysical, 100},
        {P::mProjectileData_MapObjectTrap_CrystalBurst, 382, "projectileTrap_CrystalBurst", 2, 0, 0.55f, 0.1f, 1, false,
         St::rDeplete_HP_Element_Light_ToEnemy, 0.5f, El::rLight, 200},
        {P::mProjectileData_MapObjectTrap_GraveTrap, 383, "projectileTrap_GraveTrap", 2, 0, 0.55f, 0.1f, 1, false,
         St::rDeplete_HP_And_MP_Disease_ToEnemy, 0.8f, El::rDark, 400},
        {P::mProjectileData_MapObjectTrap_HatchingEgg, 384, "projectileTrap_HatchingEgg", 1.5f, 0, 0.55f, 0.1f, 1,
         false, St::rDeplete_HP_And_MP_Disease_ToEnemy, 0.5f, nullptr, 0},
        {P::mProjectileData_MapObjectTrap_SpiritVoid, 385, "projectileTrap_SpiritVoid", 2, 1, 0.35f, 0, 0, true,
         St::rDeplete_HP_Element_Dark_ToEnemy, 1, El::rDark, 500},
        {P::mProjectileData_MapObjectTrap_CursedBody, 386, "projectileTrap_HatchingEgg", 1.5f, 0, 0.55f, 0.1f, 1, false,
         St::rDeplete_HP_Element_Dark_ToEnemy, 1.5f, El::rDark, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Stops before the null row would be read below.
        ASSERT_NE(c.row, nullptr);
        EXPECT_EQ(id(c.row), c.id);
        EXPECT_EQ(c.row->mUniquePrefabData->mPrefab, std::string("Prefab/VM3/projectile/") + c.name);
        EXPECT_FLOAT_EQ(c.row->mBehaviour_Lifespan, c.life);
        EXPECT_FLOAT_EQ(c.row->mBehaviour_Velocity_0IfStatic, c.speed);
        EXPECT_FLOAT_EQ(c.row->mBehaviour_Scale, c.scale);
        EXPECT_FLOAT_EQ(c.row->mBehaviour_Scaling_OverTime_0IfNone, c.growth);
        EXPECT_FLOAT_EQ(c.row->mBehaviour_Rotation_OverTime_0IfNone, c.spin);
        // The same expected value serves this flag and the two after it. For SpiritVoid all three
        // are on: it ends on map objects and on terrain and turns towards its direction. For the
        // seven traps that stay in place all three are off.
        EXPECT_EQ(c.row->mDestroy_OnMapObjectHit, c.destroys);
        EXPECT_EQ(c.row->mDestroy_OnTerrainHit, c.destroys);
        EXPECT_EQ(c.row->mAppearance_SetRotationToDirection, c.destroys);
        EXPECT_EQ(c.row->mAudioSFX_Create, nullptr);
        // Needed before the strength and probability are read through the action. It also makes
        // sure that the status comparison below works on a real action.
        ASSERT_TRUE(c.row->mProcess_Action_OnHitEntity);
        EXPECT_EQ(status(c.row), row(c.status));
        // The strength of the status travels in mCustomFloat1, next to its id in mCustomInt1. Dark
        // status traps differ in it: SpiritVoid has 1 and CursedBody 1.5.
        EXPECT_FLOAT_EQ(c.row->mProcess_Action_OnHitEntity->mCustomFloat1, c.strength);
        EXPECT_FLOAT_EQ(c.row->mProcess_Action_OnHitEntity->mProbability_, 1);
        // With an element, the row must name it and also carry the amount at that element's index
        // in the attack stats. CrystalBurst, for example, has 200 at the index of rLight. The two
        // are separate fields, so changing the element alone would leave the damage under the old
        // one.
        if (c.element) {
            ASSERT_TRUE(c.row->mCombat_HitData);
            EXPECT_EQ(c.row->mCombat_Element, c.element);
            EXPECT_FLOAT_EQ(c.row->mCombat_HitData->mElementStats_Attack.mStat[c.element->mIndexInDatabase], c.amount);
        } else {
            // Reached by PoisonFlourish, HealingFlower and HatchingEgg, which act through their
            // status alone.
            EXPECT_FALSE(c.row->mCombat_HitData);
        }
    }
}
