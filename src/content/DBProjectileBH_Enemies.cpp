// The enemy attack sets: the shots of beasts, tribes, undead, banes, wild and desert beasts, flying beasts and
// dragons, each set holding the generic melee hits it fights with before its own shots.
#include <optional>
#include <string>

#include "ambience/cAudioSFXBH.h"
#include "combat/cProjectile.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "content/cProjectileRecordsBH.h"
#include "rules/cAction.h"

namespace {
using P = DBProjectileBH;

// What a shot's map-object and terrain hits do to it.
enum Breaks { BOTH, TERRAIN, NONE };
// A shot's spin, and whether each shot turns its spin at random when made.
constexpr bool RND = true, FIXED = false;
// Pairs a turning rate with the choice to randomise it. The rate goes into the row as it is made,
// while the choice is acted on afterwards in finish. {0, FIXED} is a shot that does not turn, and
// {1, RND} is one that turns at rate 1 and is then randomised.
struct Spin {
    // A rate of 0 does not switch off the other field: the Bane rows use {0, RND}, and finish
    // still makes the randomising call for them.
    float perSecond;
    bool randomised;
};
// Readable names for the two neighbouring bool fields of Shot. They are plain bools, so the
// compiler would accept FACE in the homing slot; the position decides which field is set, and the
// order must stay homing first, then faces.
constexpr bool HOME = true, NO_HOME = false, FACE = true, NO_FACE = false;
// An empty optional, which makes finish skip setSpriteColor. That is not the same as passing
// cColor::mColor_White, which does call the setter and so puts a colour on the row.
const std::optional<cColor> NO_TINT{};

// The settings of one enemy shot that differ from row to row; every enemy shot is a ranged row of base type 4 that
// never ends on the entity it hits and does 0.7 of its attacker's damage.
struct Shot {
    // The row tables fill these by position. {0.5f, 1, 0.75f, 0.5f} means chance 0.5, life 1,
    // speed 0.75 and scale 0.5, and a swap of two numbers would compile without a word. Life times
    // speed is a handy rough figure for how far a straight shot carries, here 0.75.
    float chance, life, speed, scale;
    Spin spin;
    // One homing value feeds three arguments of crVM3, which the ability rows set separately. An
    // enemy shot is therefore homing in all three respects or in none, and a mixed case would need
    // a new field here.
    bool homing, faces;
    // Turned into two flags when the row is made. BOTH sets the map-object and the terrain flag,
    // TERRAIN sets the second alone, and NONE clears both. There is no value for a shot that ends
    // on map objects but passes through terrain.
    Breaks breaks;
    // Handed on to the row unchanged. In the sets with two shots the names differ, for example
    // "hitRanged" and "hitRanged2", so each shot keeps an animation of its own.
    const char* animation;
    // Null for a shot that adds no status to its hit. The helpers see the Shot as const, so the
    // pointer is shared with the row and is not moved out of the table entry.
    std::shared_ptr<cAction> onHit;
    // Held as an optional so that a row without a tint can be told apart from a row tinted white.
    std::optional<cColor> tint;
    // Placed last and given a default so that a row may leave it out. The Bane rows set 1 and the
    // Deadknight row sets 2; the other rows keep 0.
    float reCollide = 0;
};

// Takes the three channels on the 0 to 255 scale and fixes the fourth at 255, so a tint written
// this way cannot ask for transparency. It serves the few colours that have no named constant.
cColor rgb(int r, int g, int b) {
    return cColor(true, r, g, b, 255);
}

std::shared_ptr<cAction> give(const cStatusData* s, float strength, float chance) {
    return cAction::crStatusGive(s, strength, chance, false, nullptr);
}

// The last step for both shot overloads, where the settings that crVM3 and crVM3n do not take are
// put on the finished row. Anything that should hold for each enemy shot belongs here, as one edit
// then reaches all the sets below.
cProjectileData* finish(cProjectileData* r, const Shot& s) {
    // A row that could not be made stays null and is passed back. The set then holds a null in
    // that slot, which keeps the following attacks at their index, and the setters below are never
    // called on a null pointer.
    if (!r) return nullptr;
    // The same factor for every shot in this file: an attacker whose damage is 100 deals 70 with a
    // shot before other effects. The generic melee hits do not pass through here and keep their
    // own factor.
    r->crDamageMult(0.7f);
    if (s.tint) r->setSpriteColor(*s.tint);
    // Uses the same bounds, 0.7 and 1.3, as the spinning rows among the abilities. FIXED shots
    // skip the call and keep the rate they were made with.
    if (s.spin.randomised) r->setRotationRandomiseOnInit(true, 0.7f, 1.3f);
    return r;
}

// Builds a shot from a template name and a sound, then lets finish add the damage factor, the tint
// and the randomised spin. Rows that share a template differ through the Shot alone, so a new
// variant of a beast needs no new template.
cProjectileData* shot(const std::string& templateIn, cAudioClipGroup* sound, const Shot& s) {
    // The false after the chance keeps the shot alive when it strikes an entity, and the 0 after
    // the scale means no enemy shot grows in flight. Neither can be changed from a table row; the
    // fields of Shot would have to be extended first.
    return finish(P::crVM3(templateIn, sound, DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, s.chance, false,
                           s.breaks == BOTH, s.breaks != NONE, s.life, s.speed, s.scale, 0, s.spin.perSecond, false,
                           s.reCollide, s.homing, s.homing, s.homing, s.faces, s.animation, nullptr, s.onHit, false),
                  s);
}

// The same steps for a ready-made template record. There is no sound argument because the record
// is built with its sound already in it. The argument list must be kept in step with the overload
// above, or the same Shot would behave differently depending on how its template was given.
cProjectileData* shot(const cProjectile_GamePrefab& record, const Shot& s) {
    return finish(P::crVM3n(record, DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, s.chance, false,
                            s.breaks == BOTH, s.breaks != NONE, s.life, s.speed, s.scale, 0, s.spin.perSecond, false,
                            s.reCollide, s.homing, s.homing, s.homing, s.faces, s.animation, nullptr, s.onHit, false),
                  s);
}
} // namespace

// Rows 103 to 236, set by set in the order the sets are filled; a set's own shots are made in its slot order.
void DBProjectileBH::loadDatabase_Enemies(const cProjectileRecordsBH& rec) {
    using S = cAudioSFXBH;
    using St = DBStatusBH;
    // The generic hits must exist before this function runs. The pointers are read once here and
    // stored in the sets, so assigning the members later would not reach any set already filled.
    // The sets also share the very same rows, and a change made to one of these hits shows in each
    // set that lists it.
    cProjectileData* const hit1 = mEnemy_Generic_Hit1;
    // Listed only by the sets whose attacker has a second melee blow. It always follows hit1, so
    // in those sets the first shot sits at index 2 and not at index 1.
    cProjectileData* const hit2 = mEnemy_Generic_Hit2;
    // The Curfian arrows are wrapped in records here, with their bow and crossbow sounds, and so
    // go through the record overload of shot. Creating a record makes no row, which is why it can
    // stand ahead of row 103 without upsetting the numbering.
    const cProjectile_GamePrefab curfianArrow(pre("projectileCurfianArrow"), S::sProj_Bow, nullptr);
    const cProjectile_GamePrefab curfianSpecialArrow(pre("projectileCurfianSpecialArrow"), S::sProj_CrossBow, nullptr);
    const std::string tSpider = pre("projectileSpider");
    // The pattern that most sets follow: the melee hit at index 0, then the shot. The elements of
    // a braced list are evaluated from left to right, so the row numbers in the trailing comments
    // rise in slot order. A shot inserted here would put all the later numbers one out.
    mCombatData_Default_SpiderL.setData(
        {hit1, shot(tSpider, S::sProjectileSpider,
                    {0.5f, 1.5f, 1, 0.4f, {0, FIXED}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 103 */});
    // One template and one sound serve the five slime sets that follow. Their Shot values agree in
    // everything except the tint, so a change in balance has to be made five times to keep the
    // slimes alike.
    const std::string tSlime = pre("projectileSlime");
    // The shot sits at index 2 because both melee hits come first. This tint, 110, 235, 117, is
    // typed out again for the SpiritWalker, the Vampire and the Orijaw, so changing it here leaves
    // those three as they are.
    mCombatData_Slime_G.setData(
        {hit1, hit2,
         shot(tSlime, S::sProjectileSlime,
              {0.5f, 1, 1, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, rgb(110, 235, 117)}) /* 104 */});
    // Only the tint parts this row from the one before. It is still a row of its own, because
    // setSpriteColor changes the row it is called on; sharing one row would give all slimes the
    // colour set last.
    mCombatData_Slime_B.setData(
        {hit1, hit2,
         shot(tSlime, S::sProjectileSlime,
              {0.5f, 1, 1, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, rgb(157, 152, 255)}) /* 105 */});
    // Scale 0.5 and speed 1 for a life of 1 match the other slimes, so the colour says nothing
    // about how hard this one hits.
    mCombatData_Slime_Y.setData(
        {hit1, hit2,
         shot(tSlime, S::sProjectileSlime,
              {0.5f, 1, 1, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, rgb(255, 242, 102)}) /* 106 */});
    // No status goes with this tint: onHit is null for all five slimes, and the red one does not
    // burn.
    mCombatData_Slime_R.setData(
        {hit1, hit2,
         shot(tSlime, S::sProjectileSlime,
              {0.5f, 1, 1, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, rgb(255, 70, 70)}) /* 107 */});
    // The last of the five slime rows. Both a spin rate of 1 and RND are kept, so the blobs of one
    // volley need not turn alike.
    mCombatData_Slime_T.setData(
        {hit1, hit2,
         shot(tSlime, S::sProjectileSlime,
              {0.5f, 1, 1, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, rgb(70, 235, 255)}) /* 108 */});
    // mCombatData_Default_Slime names this very set (see the header), so it has no rows of its own to fill.
    const std::string tWaterGern = pre("projectileWaterGern");
    // The blob has its own template but borrows the slime's sound, so a change to that sound is
    // heard here as well.
    const std::string tWaterGern_Blob = pre("projectileWaterGern_Blob");
    // There is no generic hit in this set, so index 0 is already a shot. The first flies straight
    // and faces its way; the second homes in for a life of 5 at speed 0.85 and slows with strength
    // 0.4 at a 0.3 chance. Code that expects a melee hit at index 0 would be wrong for this set.
    mCombatData_WaterGern.setData(
        {shot(tWaterGern, S::sProjectileWaterGern,
              {0.5f, 1, 1, 1, {0, FIXED}, NO_HOME, FACE, BOTH, "hit1", nullptr, NO_TINT}) /* 109 */,
         shot(tWaterGern_Blob, S::sProjectileSlime,
              {0.5f,
               5,
               0.85f,
               1,
               {0.5f, RND},
               HOME,
               NO_FACE,
               BOTH,
               "hit2",
               give(St::rMovementSpeed_Slowed, 0.4f, 0.3f),
               rgb(220, 255, 170)}) /* 110 */});
    // The first shot repeats row 109 value for value but is a separate row, so either can be tuned
    // alone. The fierce form differs in its blob: the slow rises from 0.4 to 0.6 at the same
    // chance, and the tint changes.
    mCombatData_WaterGern_Fierce.setData(
        {shot(tWaterGern, S::sProjectileWaterGern,
              {0.5f, 1, 1, 1, {0, FIXED}, NO_HOME, FACE, BOTH, "hit1", nullptr, NO_TINT}) /* 111 */,
         shot(tWaterGern_Blob, S::sProjectileSlime,
              {0.5f,
               5,
               0.85f,
               1,
               {0.5f, RND},
               HOME,
               NO_FACE,
               BOTH,
               "hit2",
               give(St::rMovementSpeed_Slowed, 0.6f, 0.3f),
               rgb(229, 60, 60)}) /* 112 */});
    // The arrow's template comes from rec, so its sound comes along with the record and none is
    // named here. Life 1.6 at speed 0.9 gives about 1.44, a longer flight than the Curfian arrow's
    // 1, though it is loosed at the lower chance of 0.3.
    mCombatData_Kobold_Archer.setData({hit1, shot(rec.koboldArrow, {0.3f,
                                                                    1.6f,
                                                                    0.9f,
                                                                    1,
                                                                    {0, FIXED},
                                                                    NO_HOME,
                                                                    FACE,
                                                                    BOTH,
                                                                    "hitArcher",
                                                                    give(St::rDeplete_HP_Bleeding_ToPlayer, 0.2f, 0.3f),
                                                                    NO_TINT}) /* 113 */});
    // Four slots: two melee hits, a plain arrow and a special one. The special arrow homes in,
    // passes map objects and terrain, and has life 3 at speed 1.4, so a wall that stops the plain
    // arrow is no cover from it. Only the special arrow bleeds.
    mCombatData_Curfian_Archer.setData(
        {hit1, hit2,
         shot(curfianArrow, {0.4f, 1, 1, 1, {0, FIXED}, NO_HOME, FACE, BOTH, "hitArcher", nullptr, NO_TINT}) /* 114 */,
         shot(curfianSpecialArrow, {0.3f,
                                    3,
                                    1.4f,
                                    1,
                                    {0, FIXED},
                                    HOME,
                                    FACE,
                                    NONE,
                                    "hitRanged",
                                    give(St::rDeplete_HP_Bleeding_ToPlayer, 0.4f, 0.3f),
                                    NO_TINT}) /* 115 */});
    // Shared by the five Naiad sets for their straight shot; each set gives it a status and a tint
    // of its own.
    const std::string tNaiad = pre("projectileNaiad");
    // The homing partner of the template above. Its rows carry no status in any of the five sets,
    // so the element of a Naiad is felt through the straight shot alone.
    const std::string tNaiadSpecial = pre("projectileNaiadSpecial");
    // Fire sets the pattern for the elemental Naiads: a straight shot at chance 0.4 that gives a
    // status of strength 0.4 at 0.3, then a spinning homing shot at chance 0.5. The second does
    // not face its way, as its spin would turn it out of line in any case.
    mCombatData_Naiad_Fire.setData(
        {hit1,
         shot(tNaiad, S::sProjectileNaiad,
              {0.4f,
               1,
               1,
               0.75f,
               {0, FIXED},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged",
               give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.4f, 0.3f),
               P::mColor_Fire}) /* 116 */,
         shot(
             tNaiadSpecial, S::sProjectileNaiadSpecial,
             {0.5f, 1, 1, 0.75f, {0.75f, RND}, HOME, NO_FACE, BOTH, "hitRanged2", nullptr, P::mColor_Fire}) /* 117 */});
    // The numbers are those of the fire set, with the ice status and the ice tint in their place.
    // Both must be changed together when a variant is copied, since the tint is not derived from
    // the status.
    mCombatData_Naiad_Ice.setData(
        {hit1,
         shot(tNaiad, S::sProjectileNaiad,
              {0.4f,
               1,
               1,
               0.75f,
               {0, FIXED},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged",
               give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.4f, 0.3f),
               P::mColor_Ice}) /* 118 */,
         shot(tNaiadSpecial, S::sProjectileNaiadSpecial,
              {0.5f, 1, 1, 0.75f, {0.75f, RND}, HOME, NO_FACE, BOTH, "hitRanged2", nullptr, P::mColor_Ice}) /* 119 */});
    // Another copy of the same figures. A change to the life, speed or scale of the elemental
    // Naiads must be made in each of their sets, for nothing but the template names is shared
    // between them.
    mCombatData_Naiad_Earth.setData({hit1,
                                     shot(tNaiad, S::sProjectileNaiad,
                                          {0.4f,
                                           1,
                                           1,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.4f, 0.3f),
                                           P::mColor_Earth}) /* 120 */,
                                     shot(tNaiadSpecial, S::sProjectileNaiadSpecial,
                                          {0.5f,
                                           1,
                                           1,
                                           0.75f,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           BOTH,
                                           "hitRanged2",
                                           nullptr,
                                           P::mColor_Earth}) /* 121 */});
    // Both shots keep scale 0.75 and end on either kind of obstacle, as with the other elemental
    // Naiads, so homing does not carry the second one past a wall.
    mCombatData_Naiad_Light.setData({hit1,
                                     shot(tNaiad, S::sProjectileNaiad,
                                          {0.4f,
                                           1,
                                           1,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.4f, 0.3f),
                                           P::mColor_Light}) /* 122 */,
                                     shot(tNaiadSpecial, S::sProjectileNaiadSpecial,
                                          {0.5f,
                                           1,
                                           1,
                                           0.75f,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           BOTH,
                                           "hitRanged2",
                                           nullptr,
                                           P::mColor_Light}) /* 123 */});
    // The queen's shots have scale 1 where the other Naiads have 0.75, a third larger. Life, speed
    // and chances are unchanged, so she shoots no farther and no more often. Her tint is typed out
    // in both rows and must be changed in both.
    mCombatData_Naiad_Queen.setData(
        {hit1,
         shot(tNaiad, S::sProjectileNaiad,
              {0.4f,
               1,
               1,
               1,
               {0, FIXED},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged",
               give(St::rDeplete_HP_Element_Light_ToPlayer, 0.4f, 0.3f),
               rgb(255, 95, 238)}) /* 124 */,
         shot(tNaiadSpecial, S::sProjectileNaiadSpecial,
              {0.5f, 1, 1, 1, {0.75f, RND}, HOME, NO_FACE, BOTH, "hitRanged2", nullptr, rgb(255, 95, 238)}) /* 125 */});
    // Two templates with a sound each, because the two attacks of this set are told apart by look
    // as well as by flight.
    const std::string tGrintel = pre("projectileGrintel");
    const std::string tGrintel2 = pre("projectileGrintel2");
    // A set without a melee hit: the homing shot stands at index 0 with chance 0.7, the straight
    // one at index 1 with chance 0.5. The mana burn is tied to the straight shot, so the one that
    // is easier to dodge does the extra harm.
    mCombatData_Grintel.setData(
        {shot(tGrintel, S::sProjectileGrintel,
              {0.7f, 1, 1, 1, {0.6f, RND}, HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 126 */,
         shot(tGrintel2, S::sProjectileGrintel2,
              {0.5f,
               1,
               1,
               1,
               {0.3f, RND},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged2",
               give(St::rDeplete_MP_ManaBurn_ToPlayer, 0.4f, 0.3f),
               NO_TINT}) /* 127 */});
    // Used for the small, the plagued and the full-sized bone thrower, which differ in speed,
    // scale and status.
    const std::string tSkeletonBone = pre("projectileSkeletonBone");
    // Speed 0.75 over a life of 1 makes this the shortest throw of the three, and scale 0.5 the
    // smallest bone together with the plagued one.
    mCombatData_SkeleBone_Small.setData(
        {hit1, hit2,
         shot(tSkeletonBone, S::sProjectileSkeletonBone,
              {0.5f, 1, 0.75f, 0.5f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 128 */});
    // A little faster than the plain small bone, at 0.8 against 0.75, and the same size. What sets
    // it apart is the disease, strength 0.4 at a 0.3 chance. With no tint it looks the same as the
    // harmless bone until the status takes hold.
    mCombatData_SkeleBone_Small_Plagued.setData({hit1, hit2,
                                                 shot(tSkeletonBone, S::sProjectileSkeletonBone,
                                                      {0.5f,
                                                       1,
                                                       0.8f,
                                                       0.5f,
                                                       {1, RND},
                                                       NO_HOME,
                                                       FACE,
                                                       BOTH,
                                                       "hitRanged",
                                                       give(St::rDeplete_HP_And_MP_Disease_ToPlayer, 0.4f, 0.3f),
                                                       NO_TINT}) /* 129 */});
    // The full-sized throw reaches 1 where the small one reaches 0.75, and its scale of 0.9 is
    // nearly double.
    mCombatData_SkeleBone.setData(
        {hit1, hit2,
         shot(tSkeletonBone, S::sProjectileSkeletonBone,
              {0.5f, 1, 1, 0.9f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 130 */});
    // A separate template from the plain bone, shared by the two enchanted sets, which are kept
    // apart by tint.
    const std::string tSkeletonBone_Enchanted = pre("projectileSkeletonBone_Enchanted");
    // Slow but stubborn: life 4 at speed 0.6 makes 2.4, it homes in, and neither map objects nor
    // terrain end it. The white is passed as a real tint, so finish does call setSpriteColor here,
    // unlike in rows marked NO_TINT.
    mCombatData_SkeleBone_Enchanted.setData({hit1, hit2,
                                             shot(tSkeletonBone_Enchanted, S::sProjectileSkeletonBone_Enchanted,
                                                  {0.5f,
                                                   4,
                                                   0.6f,
                                                   0.9f,
                                                   {1, RND},
                                                   HOME,
                                                   FACE,
                                                   NONE,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_Poison_ToPlayer, 0.4f, 0.3f),
                                                   cColor::mColor_White}) /* 131 */});
    // Faster than its twin, with 4 times 0.8 making 3.2, and it burns mana where the other
    // poisons. Gold is what tells the player which of the two is coming, so the tint should follow
    // the status if the two are ever exchanged.
    mCombatData_SkeleBone_Enchanted_Other.setData({hit1, hit2,
                                                   shot(tSkeletonBone_Enchanted, S::sProjectileSkeletonBone_Enchanted,
                                                        {0.5f,
                                                         4,
                                                         0.8f,
                                                         0.9f,
                                                         {1, RND},
                                                         HOME,
                                                         FACE,
                                                         NONE,
                                                         "hitRanged",
                                                         give(St::rDeplete_MP_ManaBurn_ToPlayer, 0.4f, 0.3f),
                                                         cColor::mColor_Gold}) /* 132 */});
    const std::string tSkeletonArrow = pre("projectileSkeletonArrow");
    // The special arrow plays the sound of the enchanted bone, not that of a bow, so its sound and
    // its template are chosen independently.
    const std::string tSkeletonSpecialArrow = pre("projectileSkeletonSpecialArrow");
    // Built like the Curfian archer's set, with the plain arrow at index 2 and the homing one at
    // index 3. The plain arrow is a little slower at 0.9, and the special one has speed 1 in place
    // of 1.4 but scale 1.2 in place of 1. It keeps the same bleeding, 0.4 at 0.3.
    mCombatData_SkeleBone_Arrow.setData(
        {hit1, hit2,
         shot(tSkeletonArrow, S::sProj_Bow,
              {0.4f, 1, 0.9f, 1, {0, FIXED}, NO_HOME, FACE, BOTH, "hitArcher", nullptr, NO_TINT}) /* 133 */,
         shot(tSkeletonSpecialArrow, S::sProjectileSkeletonBone_Enchanted,
              {0.3f,
               3,
               1,
               1.2f,
               {0, FIXED},
               HOME,
               FACE,
               NONE,
               "hitRanged",
               give(St::rDeplete_HP_Bleeding_ToPlayer, 0.4f, 0.3f),
               NO_TINT}) /* 134 */});
    // Has its own template, while the row below plays the sound that the spirits use.
    const std::string tSkeletonBoneLarge = pre("projectileSkeletonBoneLarge");
    // NONE lets the large bone pass map objects and terrain, which the smaller bones do not. It
    // does not home, so within its life of 1 it can still be dodged, but not by stepping behind
    // something.
    mCombatData_SkeleBone_Large.setData(
        {hit1, hit2,
         shot(tSkeletonBoneLarge, S::sProjectileSpirit,
              {0.5f, 1, 1, 1.2f, {1, RND}, NO_HOME, FACE, NONE, "hitRanged", nullptr, NO_TINT}) /* 135 */});
    // Shared by all six Spirit sets for the straight shot at index 1.
    const std::string tSpirit = pre("projectileSpirit");
    // Used for the homing shot of the Spirit sets, apart from the earth one, which names another
    // template.
    const std::string tSpirit_Special = pre("projectileSpirit_Special");
    // Chances of 0.7 and 0.3 favour the straight shot. The rarer homing one hits harder with its
    // status, strength 0.5 at 0.5 against 0.3 at 0.3. TERRAIN lets it slip past map objects but
    // not through walls, so it has to be met differently from the first.
    mCombatData_Spirit_Fire.setData({hit1,
                                     shot(tSpirit, S::sProjectileSpirit,
                                          {0.7f,
                                           1,
                                           1,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.3f, 0.3f),
                                           P::mColor_Fire}) /* 136 */,
                                     shot(tSpirit_Special, S::sProjectileSpirit_Special,
                                          {0.3f,
                                           2,
                                           0.9f,
                                           1.2f,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           TERRAIN,
                                           "hitRanged2",
                                           give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.5f, 0.5f),
                                           P::mColor_Fire}) /* 137 */});
    // Built on the figures of the fire set: the homing shot lives for 2 at speed 0.9, making 1.8,
    // against 1 for the straight one. The status differs in element only, and it is named twice,
    // once for each shot.
    mCombatData_Spirit_Ice.setData({hit1,
                                    shot(tSpirit, S::sProjectileSpirit,
                                         {0.7f,
                                          1,
                                          1,
                                          0.75f,
                                          {0, FIXED},
                                          NO_HOME,
                                          FACE,
                                          BOTH,
                                          "hitRanged",
                                          give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.3f, 0.3f),
                                          P::mColor_Fire}) /* 138 */,
                                    shot(tSpirit_Special, S::sProjectileSpirit_Special,
                                         {0.3f,
                                          2,
                                          0.9f,
                                          1.2f,
                                          {0.75f, RND},
                                          HOME,
                                          NO_FACE,
                                          TERRAIN,
                                          "hitRanged2",
                                          give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.5f, 0.5f),
                                          P::mColor_Fire}) /* 139 */});
    // The name is the one the revive ability uses, but the template is all the two have in common.
    // The row below has no revive action and no leave to touch the dead, so it acts as an attack
    // and nothing else.
    const std::string tRevive_Homing = pre("projectileRevive_Homing");
    // The homing shot keeps the sound of the spirits' special shot although its template is
    // different. Its numbers match those of the other elemental spirits: life 2, speed 0.9, scale
    // 1.2 and a status of 0.5 at 0.5.
    mCombatData_Spirit_Earth.setData({hit1,
                                      shot(tSpirit, S::sProjectileSpirit,
                                           {0.7f,
                                            1,
                                            1,
                                            0.75f,
                                            {0, FIXED},
                                            NO_HOME,
                                            FACE,
                                            BOTH,
                                            "hitRanged",
                                            give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.3f, 0.3f),
                                            P::mColor_Fire}) /* 140 */,
                                      shot(tRevive_Homing, S::sProjectileSpirit_Special,
                                           {0.3f,
                                            2,
                                            0.9f,
                                            1.2f,
                                            {0.75f, RND},
                                            HOME,
                                            NO_FACE,
                                            TERRAIN,
                                            "hitRanged2",
                                            give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.5f, 0.5f),
                                            P::mColor_Fire}) /* 141 */});
    // Both shots give the same status, so one that strikes after the other brings the dark status
    // again, at the higher strength when it is the homing one.
    mCombatData_Spirit_Dark.setData({hit1,
                                     shot(tSpirit, S::sProjectileSpirit,
                                          {0.7f,
                                           1,
                                           1,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.3f, 0.3f),
                                           P::mColor_Fire}) /* 142 */,
                                     shot(tSpirit_Special, S::sProjectileSpirit_Special,
                                          {0.3f,
                                           2,
                                           0.9f,
                                           1.2f,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           TERRAIN,
                                           "hitRanged2",
                                           give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.5f, 0.5f),
                                           P::mColor_Fire}) /* 143 */});
    // The last of the elemental spirits. The five share their numbers by repetition, not through a
    // common table, so any change of balance has to be carried through ten rows.
    mCombatData_Spirit_Light.setData({hit1,
                                      shot(tSpirit, S::sProjectileSpirit,
                                           {0.7f,
                                            1,
                                            1,
                                            0.75f,
                                            {0, FIXED},
                                            NO_HOME,
                                            FACE,
                                            BOTH,
                                            "hitRanged",
                                            give(St::rDeplete_HP_Element_Light_ToPlayer, 0.3f, 0.3f),
                                            P::mColor_Fire}) /* 144 */,
                                      shot(tSpirit_Special, S::sProjectileSpirit_Special,
                                           {0.3f,
                                            2,
                                            0.9f,
                                            1.2f,
                                            {0.75f, RND},
                                            HOME,
                                            NO_FACE,
                                            TERRAIN,
                                            "hitRanged2",
                                            give(St::rDeplete_HP_Element_Light_ToPlayer, 0.5f, 0.5f),
                                            P::mColor_Fire}) /* 145 */});
    // The lord's straight shot is faster, at 1.4 against 1. His homing shot lives only half as
    // long as that of the elemental spirits, making 1.1 against 1.8, but NONE lets it through
    // walls as well as map objects. Bleeding takes the place of an element in both.
    mCombatData_Spirit_Lord.setData({hit1,
                                     shot(tSpirit, S::sProjectileSpirit,
                                          {0.7f,
                                           1,
                                           1.4f,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Bleeding_ToPlayer, 0.3f, 0.3f),
                                           cColor::mColor_White}) /* 146 */,
                                     shot(tSpirit_Special, S::sProjectileSpirit_Special,
                                          {0.3f,
                                           1,
                                           1.1f,
                                           1.2f,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           NONE,
                                           "hitRanged2",
                                           give(St::rDeplete_HP_Bleeding_ToPlayer, 0.5f, 0.5f),
                                           cColor::mColor_White}) /* 147 */});
    // One template for the spawn and its emperor, who are told apart by tint, size and status.
    const std::string tDemonSpawn = pre("projectileDemonSpawn");
    // The status weakens the target's physical attack instead of draining health, at strength 0.6
    // with a 0.3 chance. Speed 0.7 for a life of 1 keeps the shot short, so both melee hits ahead
    // of it matter more at close range.
    mCombatData_DemonSpawn.setData({hit1, hit2,
                                    shot(tDemonSpawn, S::sProjectileDemonSpawn,
                                         {0.7f,
                                          1,
                                          0.7f,
                                          0.6f,
                                          {0, FIXED},
                                          NO_HOME,
                                          FACE,
                                          BOTH,
                                          "hitRanged",
                                          give(St::rCombat_Physical_Attack_Weakness, 0.6f, 0.3f),
                                          P::mColor_Fire}) /* 148 */});
    // Scale 1 against 0.6, and NONE in place of BOTH, so the emperor's larger shot also ignores
    // cover. It lowers physical defence where the common spawn lowers attack; with both foes in
    // one fight, the target can suffer from each.
    mCombatData_DemonSpawn_Emperor.setData({hit1, hit2,
                                            shot(tDemonSpawn, S::sProjectileDemonSpawn,
                                                 {0.7f,
                                                  1,
                                                  0.8f,
                                                  1,
                                                  {0, FIXED},
                                                  NO_HOME,
                                                  FACE,
                                                  NONE,
                                                  "hitRanged",
                                                  give(St::rCombat_Physical_Defence_Weakness, 0.6f, 0.3f),
                                                  P::mColor_Dark}) /* 149 */});
    // Used by the three Wraith sets for the straight shot, with the homing partner named on the
    // next line.
    const std::string tWraith = pre("projectileWraith");
    // The homing rows made from this template have the same figures in all three sets and no
    // status; the tint is their one difference.
    const std::string tWraith_Special = pre("projectileWraith_Special");
    // The homing shot is rare, at 0.2 against 0.7, and slow: 4 times 0.45 makes 1.8. It still ends
    // on map objects and terrain, so cover works against both shots. The plain Wraith gives no
    // status with either.
    mCombatData_Wraith.setData(
        {hit1,
         shot(tWraith, S::sProjectileWraith,
              {0.7f, 1, 1.1f, 0.75f, {0, FIXED}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Ice}) /* 150 */,
         shot(tWraith_Special, S::sProjectileWraith_Special,
              {0.2f, 4, 0.45f, 1, {0.75f, RND}, HOME, NO_FACE, BOTH, "hitRanged2", nullptr, P::mColor_Ice}) /* 151 */});
    // Adds a dark status to the straight shot, strength 0.7 at 0.43, a higher chance than the 0.3
    // found in most rows. The flight figures are the plain Wraith's, so what was learnt about
    // dodging that one holds here too.
    mCombatData_Wraith_Shadowed.setData(
        {hit1,
         shot(tWraith, S::sProjectileWraith,
              {0.7f,
               1,
               1.1f,
               0.75f,
               {0, FIXED},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged",
               give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.7f, 0.43f),
               P::mColor_Dark}) /* 152 */,
         shot(
             tWraith_Special, S::sProjectileWraith_Special,
             {0.2f, 4, 0.45f, 1, {0.75f, RND}, HOME, NO_FACE, BOTH, "hitRanged2", nullptr, P::mColor_Dark}) /* 153 */});
    // The same strength and chance as the shadowed form, with the light status in place of the
    // dark one. The gold tint marks the rank, not the element, so it cannot be used to tell what
    // the shot does.
    mCombatData_Wraith_King.setData({hit1,
                                     shot(tWraith, S::sProjectileWraith,
                                          {0.7f,
                                           1,
                                           1.1f,
                                           0.75f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Light_ToPlayer, 0.7f, 0.43f),
                                           cColor::mColor_Gold}) /* 154 */,
                                     shot(tWraith_Special, S::sProjectileWraith_Special,
                                          {0.2f,
                                           4,
                                           0.45f,
                                           1,
                                           {0.75f, RND},
                                           HOME,
                                           NO_FACE,
                                           BOTH,
                                           "hitRanged2",
                                           nullptr,
                                           cColor::mColor_Gold}) /* 155 */});
    // Both SpiritWalker rows spin at rate 1 and do not face their way, so this one picture has to
    // look right from any angle.
    const std::string tSpiritWalker = pre("projectileSpiritWalker");
    // Burns mana with strength 0.6 at 0.3. The shot flies straight and ends on either kind of
    // obstacle, which makes it the milder of the two SpiritWalker shots.
    mCombatData_SpiritWalker.setData({hit1, hit2,
                                      shot(tSpiritWalker, S::sProjectileSpiritWalker,
                                           {0.5f,
                                            1,
                                            1,
                                            0.7f,
                                            {1, RND},
                                            NO_HOME,
                                            NO_FACE,
                                            BOTH,
                                            "hitRanged",
                                            give(St::rDeplete_MP_ManaBurn_ToPlayer, 0.6f, 0.3f),
                                            rgb(110, 235, 117)}) /* 156 */});
    // Chance falls to 0.34 while the shot gains homing, passage through obstacles and a scale of
    // 1.1 in place of 0.7. Life and speed stay at 1, so it follows its target for a short way
    // only.
    mCombatData_SpiritWalker_Holy.setData({hit1, hit2,
                                           shot(tSpiritWalker, S::sProjectileSpiritWalker,
                                                {0.34f,
                                                 1,
                                                 1,
                                                 1.1f,
                                                 {1, RND},
                                                 HOME,
                                                 NO_FACE,
                                                 NONE,
                                                 "hitRanged",
                                                 give(St::rDeplete_HP_Element_Light_ToPlayer, 0.7f, 0.3f),
                                                 P::mColor_Light}) /* 157 */});
    // Made into a single row, one that uses the optional last field of Shot.
    const std::string tDeadknight = pre("projectileDeadknight");
    // The trailing 2 fills reCollide. It can be given only because the tint before it is written
    // out as NO_TINT; leaving the tint out would put the 2 in the wrong field. Speed 1.5 makes the
    // throw quick for its life of 1.
    mCombatData_Deadknight.setData({hit1, hit2,
                                    shot(tDeadknight, S::sProjectileDeadknight,
                                         {0.5f,
                                          1,
                                          1.5f,
                                          1,
                                          {1, RND},
                                          NO_HOME,
                                          NO_FACE,
                                          BOTH,
                                          "hitRanged",
                                          give(St::rDeplete_HP_Bleeding_ToPlayer, 0.58f, 0.3f),
                                          NO_TINT,
                                          2}) /* 158 */});
    // Shared by two Felworm sets that differ in flight as well as in tint.
    const std::string tFelworm = pre("projectileFelworm");
    // Homes in at speed 1 for a life of 1.5, but still ends on obstacles, so the target can shake
    // it off by putting something in between. Spin is 0 and the shot faces its way, which keeps a
    // curved path readable.
    mCombatData_Felworm.setData(
        {hit1,
         shot(tFelworm, S::sProjectileFelworm,
              {0.5f, 1.5f, 1, 0.75f, {0, FIXED}, HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Grey}) /* 159 */});
    // Gives up homing for speed 1.4 and scale 1, and adds disease at 0.4 with a 0.3 chance. The
    // two forms ask for different answers: cover for the first, a side step for this one.
    mCombatData_Felworm_Crypt.setData({hit1, shot(tFelworm, S::sProjectileFelworm,
                                                  {0.5f,
                                                   1.5f,
                                                   1.4f,
                                                   1,
                                                   {0, FIXED},
                                                   NO_HOME,
                                                   FACE,
                                                   BOTH,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_And_MP_Disease_ToPlayer, 0.4f, 0.3f),
                                                   P::mColor_Fire}) /* 160 */});
    const std::string tHorscremmer = pre("projectileHorscremmer");
    // The status drains SP and not health, so its effect does not show in the damage dealt. Life
    // 1.5 at speed 1.3 makes 1.95, a fairly long straight flight.
    mCombatData_Horscremmer.setData({hit1, shot(tHorscremmer, S::sProjectileHorscremmer,
                                                {0.5f,
                                                 1.5f,
                                                 1.3f,
                                                 0.85f,
                                                 {0, FIXED},
                                                 NO_HOME,
                                                 FACE,
                                                 BOTH,
                                                 "hitRanged",
                                                 give(St::rDeplete_SP_Drain_ToPlayer, 0.4f, 0.3f),
                                                 P::mColor_Dark}) /* 161 */});
    // Life is three times as long but speed drops to 0.4, so 4.5 times 0.4 makes 1.8, close to the
    // plain form's 1.95. The danger lies in time, not reach: it homes in, nothing on the map ends
    // it, and it slows whoever it catches.
    mCombatData_Horscremmer_Foul.setData({hit1, shot(tHorscremmer, S::sProjectileHorscremmer,
                                                     {0.5f,
                                                      4.5f,
                                                      0.4f,
                                                      1.2f,
                                                      {0, FIXED},
                                                      HOME,
                                                      FACE,
                                                      NONE,
                                                      "hitRanged",
                                                      give(St::rMovementSpeed_Slowed, 0.4f, 0.3f),
                                                      cColor::mColor_Gold}) /* 162 */});
    const std::string tLich = pre("projectileLich");
    // Homing, speed 1.7 and NONE together make this hard to avoid, and life 1.5 gives 2.55. The
    // low chance of 0.3 is the counterweight. Its disease is strong as well, 0.8 at 0.39, so
    // raising that chance would weigh heavily.
    mCombatData_Lich.setData({hit1, shot(tLich, S::sProjectileLich,
                                         {0.3f,
                                          1.5f,
                                          1.7f,
                                          1,
                                          {0, FIXED},
                                          HOME,
                                          FACE,
                                          NONE,
                                          "hitRanged",
                                          give(St::rDeplete_HP_And_MP_Disease_ToPlayer, 0.8f, 0.39f),
                                          NO_TINT}) /* 163 */});
    const std::string tVampire = pre("projectileVampire");
    // The shot is rare at 0.2 and the set has both melee hits, so the vampire mostly fights at
    // close quarters. When the shot does land, its bleeding has twice the strength of the archers'
    // special arrows, 0.8 against 0.4.
    mCombatData_Vampire.setData({hit1, hit2,
                                 shot(tVampire, S::sProjectileVampire,
                                      {0.2f,
                                       1,
                                       1,
                                       0.85f,
                                       {1, RND},
                                       NO_HOME,
                                       FACE,
                                       BOTH,
                                       "hitRanged",
                                       give(St::rDeplete_HP_Bleeding_ToPlayer, 0.8f, 0.3f),
                                       rgb(110, 235, 117)}) /* 164 */});
    // One template and one sound for the six Bane sets, which makes the tint the player's sign of
    // what the shot carries.
    const std::string tBane = pre("projectileBane");
    // The trailing 1 sets reCollide, so with life 1.5 there is time for one more contact after the
    // first. {0, RND} means no turning rate, yet finish still makes the randomising call. Fire
    // lends its figures to the four other elemental sets.
    mCombatData_Bane_Fire.setData({hit1, shot(tBane, S::sProjectileBane,
                                              {0.5f,
                                               1.5f,
                                               1,
                                               0.86f,
                                               {0, RND},
                                               NO_HOME,
                                               FACE,
                                               BOTH,
                                               "hitRanged",
                                               give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.4f, 0.3f),
                                               P::mColor_Fire,
                                               1}) /* 165 */});
    // Because the shot does not end on the entity it hits, the repeat interval also matters for a
    // target that stays within it. Each new contact is another 0.3 chance for the ice status.
    mCombatData_Bane_Ice.setData({hit1, shot(tBane, S::sProjectileBane,
                                             {0.5f,
                                              1.5f,
                                              1,
                                              0.86f,
                                              {0, RND},
                                              NO_HOME,
                                              FACE,
                                              BOTH,
                                              "hitRanged",
                                              give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.4f, 0.3f),
                                              P::mColor_Ice,
                                              1}) /* 166 */});
    // Scale 0.86, speed 1 and life 1.5 are those of the other elemental Banes. A change to the
    // repeat interval has to be made in each set, as it is the last value of each row.
    mCombatData_Bane_Earth.setData({hit1, shot(tBane, S::sProjectileBane,
                                               {0.5f,
                                                1.5f,
                                                1,
                                                0.86f,
                                                {0, RND},
                                                NO_HOME,
                                                FACE,
                                                BOTH,
                                                "hitRanged",
                                                give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.4f, 0.3f),
                                                P::mColor_Earth,
                                                1}) /* 167 */});
    // BOTH still applies, so a wall or a map object ends the shot before its second contact can
    // come about.
    mCombatData_Bane_Dark.setData({hit1, shot(tBane, S::sProjectileBane,
                                              {0.5f,
                                               1.5f,
                                               1,
                                               0.86f,
                                               {0, RND},
                                               NO_HOME,
                                               FACE,
                                               BOTH,
                                               "hitRanged",
                                               give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.4f, 0.3f),
                                               P::mColor_Dark,
                                               1}) /* 168 */});
    // The last of the five elemental Banes, whose rows differ in status and tint and in nothing
    // else.
    mCombatData_Bane_Light.setData({hit1, shot(tBane, S::sProjectileBane,
                                               {0.5f,
                                                1.5f,
                                                1,
                                                0.86f,
                                                {0, RND},
                                                NO_HOME,
                                                FACE,
                                                BOTH,
                                                "hitRanged",
                                                give(St::rDeplete_HP_Element_Light_ToPlayer, 0.4f, 0.3f),
                                                P::mColor_Light,
                                                1}) /* 169 */});
    // The mega form gives up the status altogether and gains homing, passage through obstacles and
    // a scale of 1.1. With reCollide still at 1, a shot that keeps up with its target can strike
    // it a second time within its life of 1.5.
    mCombatData_Bane_Mega.setData({hit1, shot(tBane, S::sProjectileBane,
                                              {0.5f,
                                               1.5f,
                                               1,
                                               1.1f,
                                               {0, RND},
                                               HOME,
                                               FACE,
                                               NONE,
                                               "hitRanged",
                                               nullptr,
                                               cColor::mColor_Gold,
                                               1}) /* 170 */});
    const std::string tPincake = pre("projectilePincake");
    // Spins at 0.7 and does not face its way, as a round thing in flight would look wrong if it
    // did both. Speed 1.4 over a life of 1 sets its reach.
    mCombatData_Pincake.setData(
        {hit1, shot(tPincake, S::sProjectilePincake,
                    {0.5f, 1, 1.4f, 1, {0.7f, RND}, NO_HOME, NO_FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 171 */});
    // One template is used for both shots of the set below, so they are told apart by tint, speed
    // and animation.
    const std::string tLync = pre("projectileLync");
    // No melee hit here. Index 0 homes in slowly, 3 times 0.45 making 1.35, and index 1 flies
    // straight at 1.1 for a life of 1. The two are separate rows from one template, so the gold
    // set on the first does not spill over to the second.
    mCombatData_Lync.setData({shot(tLync, S::sProjectileLync,
                                   {0.7f,
                                    3,
                                    0.45f,
                                    0.84f,
                                    {0.6f, RND},
                                    HOME,
                                    FACE,
                                    BOTH,
                                    "hitRanged",
                                    nullptr,
                                    cColor::mColor_Gold}) /* 172 */,
                              shot(tLync, S::sProjectileLync,
                                   {0.5f,
                                    1,
                                    1.1f,
                                    1.1f,
                                    {0.3f, RND},
                                    NO_HOME,
                                    FACE,
                                    BOTH,
                                    "hitRanged2",
                                    nullptr,
                                    P::mColor_Fire}) /* 173 */});
    const std::string tEyeOfApion = pre("projectileEyeOfApion");
    // Both shots pass all obstacles and both slow their target. The straight one slows harder and
    // more often, 0.95 at 0.5 against 0.8 at 0.3. Lives of 0.59 and 0.78 at speed 1 keep them
    // short, so distance is the way to escape them, not cover.
    mCombatData_EyeOfApion.setData({shot(tEyeOfApion, S::sProjectileEyeOfApion,
                                         {0.7f,
                                          0.59f,
                                          1,
                                          1,
                                          {0.6f, RND},
                                          HOME,
                                          FACE,
                                          NONE,
                                          "hitRanged",
                                          give(St::rMovementSpeed_Slowed, 0.8f, 0.3f),
                                          P::mColor_Ice}) /* 174 */,
                                    shot(tEyeOfApion, S::sProjectileEyeOfApion,
                                         {0.5f,
                                          0.78f,
                                          1,
                                          1,
                                          {0.3f, RND},
                                          NO_HOME,
                                          FACE,
                                          NONE,
                                          "hitRanged2",
                                          give(St::rMovementSpeed_Slowed, 0.95f, 0.5f),
                                          P::mColor_Light}) /* 175 */});
    // Serves five sets: the plain Serphini below and its four elemental forms.
    const std::string tSerphini = pre("projectileSerphini");
    // The plain form, with grey tint and no status. Its flight figures, life 1.5, speed 1 and
    // scale 0.84, are repeated in the elemental forms, so it is the baseline to compare them with.
    mCombatData_Serphini.setData(
        {hit1,
         shot(
             tSerphini, S::sProjectileSerphini,
             {0.5f, 1.5f, 1, 0.84f, {0, FIXED}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Grey}) /* 176 */});
    // Adds to the plain shot a status of strength 0.56 at 0.3. At that chance about one hit in
    // three sets the target burning, so on most hits it feels like the plain Serphini.
    mCombatData_Serphini_Fire.setData({hit1, shot(tSerphini, S::sProjectileSerphini,
                                                  {0.5f,
                                                   1.5f,
                                                   1,
                                                   0.84f,
                                                   {0, FIXED},
                                                   NO_HOME,
                                                   FACE,
                                                   BOTH,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.56f, 0.3f),
                                                   P::mColor_Fire}) /* 177 */});
    // The same 0.56 at 0.3 with the ice status. Nothing here slows the target: this status drains
    // health, while slowing and freezing are separate statuses used by other sets.
    mCombatData_Serphini_Ice.setData({hit1, shot(tSerphini, S::sProjectileSerphini,
                                                 {0.5f,
                                                  1.5f,
                                                  1,
                                                  0.84f,
                                                  {0, FIXED},
                                                  NO_HOME,
                                                  FACE,
                                                  BOTH,
                                                  "hitRanged",
                                                  give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.56f, 0.3f),
                                                  P::mColor_Ice}) /* 178 */});
    // Strength and chance match the fire and ice forms, so no Serphini element is stronger than
    // another by its own figures.
    mCombatData_Serphini_Dark.setData({hit1, shot(tSerphini, S::sProjectileSerphini,
                                                  {0.5f,
                                                   1.5f,
                                                   1,
                                                   0.84f,
                                                   {0, FIXED},
                                                   NO_HOME,
                                                   FACE,
                                                   BOTH,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.56f, 0.3f),
                                                   P::mColor_Dark}) /* 179 */});
    // The fourth elemental form. As with the others, the status and the tint are two separate
    // values and have to be kept in agreement by hand.
    mCombatData_Serphini_Light.setData({hit1, shot(tSerphini, S::sProjectileSerphini,
                                                   {0.5f,
                                                    1.5f,
                                                    1,
                                                    0.84f,
                                                    {0, FIXED},
                                                    NO_HOME,
                                                    FACE,
                                                    BOTH,
                                                    "hitRanged",
                                                    give(St::rDeplete_HP_Element_Light_ToPlayer, 0.56f, 0.3f),
                                                    P::mColor_Light}) /* 180 */});
    const std::string tThalope = pre("projectileThalope");
    // Spinning and not facing its way, at speed 1.4 for a life of 1.5, which makes 2.1. Being
    // straight and stopped by obstacles, it relies on that reach.
    mCombatData_Thalope.setData(
        {hit1,
         shot(tThalope, S::sProjectileThalope,
              {0.5f, 1.5f, 1.4f, 0.8f, {1, RND}, NO_HOME, NO_FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 181 */});
    // Slower at 0.8 but with three times the life, so 3.6 against 2.1, and it homes in. It still
    // ends on obstacles, which is the way out for a target that cannot outlast a life of 4.5. The
    // scale also grows from 0.8 to 1.05.
    mCombatData_Thalope_Earth.setData({hit1, shot(tThalope, S::sProjectileThalope,
                                                  {0.5f,
                                                   4.5f,
                                                   0.8f,
                                                   1.05f,
                                                   {1, RND},
                                                   HOME,
                                                   NO_FACE,
                                                   BOTH,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.7f, 0.3f),
                                                   NO_TINT}) /* 182 */});
    const std::string tToisen = pre("projectileToisen");
    // Very slow at 0.4, but with a life of 5, homing, and no obstacle that ends it. It can be
    // walked away from more easily than waited out, and the slow it gives, 0.4 at 0.3, takes some
    // of that ease away.
    mCombatData_Toisen.setData({hit1, shot(tToisen, S::sProjectileToisen,
                                           {0.5f,
                                            5,
                                            0.4f,
                                            1,
                                            {0.7f, RND},
                                            HOME,
                                            NO_FACE,
                                            NONE,
                                            "hitRanged",
                                            give(St::rMovementSpeed_Slowed, 0.4f, 0.3f),
                                            NO_TINT}) /* 183 */});
    // Used by the plain and the earth form, which trade life against speed.
    const std::string tHirn = pre("projectileHirn");
    // Life 1.5 at speed 1 with no status. The gold tint is a colour only and gives the shot no
    // other property.
    mCombatData_Hirn.setData({hit1, shot(tHirn, S::sProjectileHirn,
                                         {0.5f,
                                          1.5f,
                                          1,
                                          0.75f,
                                          {0, FIXED},
                                          NO_HOME,
                                          FACE,
                                          BOTH,
                                          "hitRanged",
                                          nullptr,
                                          cColor::mColor_Gold}) /* 184 */});
    // Life drops to 1 and speed rises to 1.35, so the reach is slightly less, 1.35 against 1.5,
    // but there is less time to react. The earth status is strong at 0.8, with a chance of 0.35, a
    // little above the usual 0.3.
    mCombatData_Hirn_Earth.setData({hit1, shot(tHirn, S::sProjectileHirn,
                                               {0.5f,
                                                1,
                                                1.35f,
                                                1,
                                                {0, FIXED},
                                                NO_HOME,
                                                FACE,
                                                BOTH,
                                                "hitRanged",
                                                give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.8f, 0.35f),
                                                P::mColor_Earth}) /* 185 */});
    // The template is the Orijaw's own, while both of its rows play the Honoriut sound; replacing
    // that sound changes three sets at once.
    const std::string tOrijaw = pre("projectileOrijaw");
    // Bleeding of strength 0.65 at 0.3 on a straight, spinning shot. With two melee hits ahead of
    // it, the shot is at index 2.
    mCombatData_Orijaw.setData({hit1, hit2,
                                shot(tOrijaw, S::sProjectileHonoriut,
                                     {0.5f,
                                      1,
                                      1,
                                      0.75f,
                                      {1, RND},
                                      NO_HOME,
                                      FACE,
                                      BOTH,
                                      "hitRanged",
                                      give(St::rDeplete_HP_Bleeding_ToPlayer, 0.65f, 0.3f),
                                      rgb(110, 235, 117)}) /* 186 */});
    // Scale 1 in place of 0.75, and a dark status in place of the bleeding, slightly stronger at
    // 0.7. Reach and chance are the same as for the plain form.
    mCombatData_Orijaw_Dark.setData({hit1, hit2,
                                     shot(tOrijaw, S::sProjectileHonoriut,
                                          {0.5f,
                                           1,
                                           1,
                                           1,
                                           {1, RND},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.7f, 0.3f),
                                           P::mColor_Dark}) /* 187 */});
    const std::string tBalhound = pre("projectileBalhound");
    // {1.5f, FIXED} is the fastest spin in these sets, and it is left alone by finish, so each of
    // these shots turns at the same rate. Since it spins evenly, it does not face its way.
    mCombatData_Balhound.setData({hit1, shot(tBalhound, S::sProjectileBalhound,
                                             {0.5f,
                                              1.5f,
                                              1,
                                              0.7f,
                                              {1.5f, FIXED},
                                              NO_HOME,
                                              NO_FACE,
                                              BOTH,
                                              "hitRanged",
                                              give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.6f, 0.3f),
                                              P::mColor_Ice}) /* 188 */});
    // Keeps the even spin but becomes a slow hunter: 4.5 times 0.5 makes 2.25, it homes in, and no
    // obstacle ends it. The status has the plain form's strength and chance, 0.6 at 0.3.
    mCombatData_Balhound_Dark.setData({hit1, shot(tBalhound, S::sProjectileBalhound,
                                                  {0.5f,
                                                   4.5f,
                                                   0.5f,
                                                   1,
                                                   {1.5f, FIXED},
                                                   HOME,
                                                   NO_FACE,
                                                   NONE,
                                                   "hitRanged",
                                                   give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.6f, 0.3f),
                                                   P::mColor_Ice}) /* 189 */});
    // Shared by the light Unigriff and the dark Manticore, so a change to this template or its
    // sound reaches both.
    const std::string tUnigriff = pre("projectileUnigriff");
    // TERRAIN without homing: the shot flies over map objects but stops at walls, and speed 1.4
    // over a life of 1.5 gives 2.1. Standing behind an object is therefore no protection, while a
    // corner is.
    mCombatData_Unigriff_Light.setData({hit1, shot(tUnigriff, S::sProjectileUnigriff,
                                                   {0.5f,
                                                    1.5f,
                                                    1.4f,
                                                    1,
                                                    {0, FIXED},
                                                    NO_HOME,
                                                    FACE,
                                                    TERRAIN,
                                                    "hitRanged",
                                                    nullptr,
                                                    P::mColor_Light}) /* 190 */});
    // The same shot as the one above in all its figures, made a second time because the tint
    // belongs to the row. No status is set, so the dark tint does not stand for a dark effect.
    mCombatData_Manticore_Dark.setData({hit1, shot(tUnigriff, S::sProjectileUnigriff,
                                                   {0.5f,
                                                    1.5f,
                                                    1.4f,
                                                    1,
                                                    {0, FIXED},
                                                    NO_HOME,
                                                    FACE,
                                                    TERRAIN,
                                                    "hitRanged",
                                                    nullptr,
                                                    P::mColor_Dark}) /* 191 */});
    const std::string tHonoriut = pre("projectileHonoriut");
    // A slow turn of 0.5, randomised, on a shot that does not face its way. Both melee hits come
    // first, and there is no status to set it above them.
    mCombatData_Honoriut.setData(
        {hit1, hit2,
         shot(tHonoriut, S::sProjectileHonoriut,
              {0.5f, 1, 1, 1, {0.5f, RND}, NO_HOME, NO_FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 192 */});
    const std::string tKlhonBard = pre("projectileKlhonBard");
    // Homes in and passes all obstacles, with life 1.5 at speed 1. Unlike most homing shots
    // without limits here, it carries no status, so its strength is that it is hard to avoid and
    // not what it leaves behind.
    mCombatData_KlhonBard.setData(
        {hit1, shot(tKlhonBard, S::sProjectileKlhonBard,
                    {0.5f, 1.5f, 1, 1, {1, RND}, HOME, FACE, NONE, "hitRanged", nullptr, NO_TINT}) /* 193 */});
    const std::string tSattaricus = pre("projectileSattaricus");
    // Scale 0.4 matches the spider's shot, the smallest in these sets, but speed 1.5 for a life of
    // 1.5 gives 2.25. Small and quick, it is hard to see coming and simple to block.
    mCombatData_Sattaricus.setData(
        {hit1, shot(tSattaricus, S::sProjectileSattaricus,
                    {0.5f, 1.5f, 1.5f, 0.4f, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 194 */});
    const std::string tPulpyt = pre("projectilePulpyt");
    // Turns at 0.4 and still faces its way, so the facing sets where it points at first and the
    // spin moves it on from there. The fire tint comes without a burn, as onHit is null.
    mCombatData_Pulpyt.setData(
        {hit1,
         shot(
             tPulpyt, S::sProjectilePulpyt,
             {0.5f, 1.5f, 1, 0.8f, {0.4f, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Fire}) /* 195 */});
    // Larger at scale 1 against 0.8 and turning faster at 0.7; life, speed and chance are the
    // same. Here too the tint stands for the kind of beast and not for a status.
    mCombatData_Pulpyt_Dark.setData(
        {hit1,
         shot(tPulpyt, S::sProjectilePulpyt,
              {0.5f, 1.5f, 1, 1, {0.7f, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Dark}) /* 196 */});
    // The homing shot of the three Florun sets. It has no status in any of them.
    const std::string tFlorun = pre("projectileFlorun");
    // The straight shot, with a sound of its own, which carries the element.
    const std::string tFlorun2 = pre("projectileFlorun2");
    // A set of two shots and no melee hit. The homing one passes obstacles but lasts only 1 at
    // speed 0.6, so it threatens at short range. The straight one gives its status at a 0.6
    // chance, the highest among the enemy shots, with strength 0.65.
    mCombatData_Florun_Fire.setData(
        {shot(tFlorun, S::sProjectileFlorun,
              {0.7f, 1, 0.6f, 1, {1, RND}, HOME, FACE, NONE, "hitRanged", nullptr, P::mColor_Fire}) /* 197 */,
         shot(tFlorun2, S::sProjectileFlorun2,
              {0.4f,
               1,
               0.87f,
               1,
               {0.3f, RND},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged2",
               give(St::rDeplete_HP_Element_Fire_ToPlayer, 0.65f, 0.6f),
               P::mColor_Fire}) /* 198 */});
    // The ice form of the same pair. As in the fire form, index 0 is picked at 0.7 and index 1 at
    // 0.4, so the shot with the status is the less likely of the two.
    mCombatData_Florun_Ice.setData(
        {shot(tFlorun, S::sProjectileFlorun,
              {0.7f, 1, 0.6f, 1, {1, RND}, HOME, FACE, NONE, "hitRanged", nullptr, P::mColor_Ice}) /* 199 */,
         shot(tFlorun2, S::sProjectileFlorun2,
              {0.4f,
               1,
               0.87f,
               1,
               {0.3f, RND},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged2",
               give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.65f, 0.6f),
               P::mColor_Ice}) /* 200 */});
    // The earth form. The three sets agree in every number, so an edit to one should be repeated
    // in the others unless they are meant to drift apart.
    mCombatData_Florun_Earth.setData(
        {shot(tFlorun, S::sProjectileFlorun,
              {0.7f, 1, 0.6f, 1, {1, RND}, HOME, FACE, NONE, "hitRanged", nullptr, P::mColor_Earth}) /* 201 */,
         shot(tFlorun2, S::sProjectileFlorun2,
              {0.4f,
               1,
               0.87f,
               1,
               {0.3f, RND},
               NO_HOME,
               FACE,
               BOTH,
               "hitRanged2",
               give(St::rDeplete_HP_Element_Earth_ToPlayer, 0.65f, 0.6f),
               P::mColor_Earth}) /* 202 */});
    const std::string tTreefox = pre("projectileTreefox");
    // A plain shot with life, speed and scale all at 1, which makes it a useful measure for the
    // rest: other rows can be read as more or less than this one.
    mCombatData_TreeFox.setData(
        {hit1, hit2,
         shot(tTreefox, S::sProjectileTreefox,
              {0.5f, 1, 1, 1, {1, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 203 */});
    // Used for two Mutant sets whose rows differ in status and tint.
    const std::string tMutant = pre("projectileMutant");
    // Disease of strength 0.57 at 0.3 on a straight shot. This status drains both HP and MP, so it
    // also costs a caster the means to answer.
    mCombatData_Mutant.setData({hit1, hit2,
                                shot(tMutant, S::sProjectileMutant,
                                     {0.5f,
                                      1,
                                      1,
                                      0.8f,
                                      {0, FIXED},
                                      NO_HOME,
                                      FACE,
                                      BOTH,
                                      "hitRanged",
                                      give(St::rDeplete_HP_And_MP_Disease_ToPlayer, 0.57f, 0.3f),
                                      cColor::mColor_Gold}) /* 204 */});
    // Swaps the disease for the dark status and raises the strength to 0.65. Only health is
    // drained by this one, so the higher number does not by itself make it the worse of the two.
    mCombatData_Mutant_Dark.setData({hit1, hit2,
                                     shot(tMutant, S::sProjectileMutant,
                                          {0.5f,
                                           1,
                                           1,
                                           0.8f,
                                           {0, FIXED},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.65f, 0.3f),
                                           P::mColor_Dark}) /* 205 */});
    const std::string tWinewolf = pre("projectileWinewolf");
    // Poison of strength 0.8, twice that of the enchanted bone's 0.4, at the same 0.3 chance.
    // Speed 1.25 over a life of 1 gives it a slightly longer reach than most shots of that life.
    mCombatData_Winewolf.setData({hit1, hit2,
                                  shot(tWinewolf, S::sProjectileWinewolf,
                                       {0.5f,
                                        1,
                                        1.25f,
                                        0.75f,
                                        {0.4f, RND},
                                        NO_HOME,
                                        FACE,
                                        BOTH,
                                        "hitRanged",
                                        give(St::rDeplete_HP_Poison_ToPlayer, 0.8f, 0.3f),
                                        NO_TINT}) /* 206 */});
    const std::string tSandCrawler = pre("projectileSandCrawler");
    // Homes in yet ends on both kinds of obstacle, so it is best met by keeping something in
    // between. Life 1.5 at 0.9 makes 1.35, too little to follow a target for long.
    mCombatData_SandCrawler.setData(
        {hit1, shot(tSandCrawler, S::sProjectileSandCrawler,
                    {0.5f, 1.5f, 0.9f, 1, {0.75f, RND}, HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 207 */});
    const std::string tDesertWorm = pre("projectileDesertWorm");
    // Drains SP at strength 0.9, more than double the Horscremmer's 0.4. It homes in with life 2
    // at speed 1.25, making 2.5, so running straight away is a poor answer, but obstacles still
    // end it.
    mCombatData_DesertWorm.setData({hit1, shot(tDesertWorm, S::sProjectileDesertWorm,
                                               {0.5f,
                                                2,
                                                1.25f,
                                                1,
                                                {0.4f, RND},
                                                HOME,
                                                FACE,
                                                BOTH,
                                                "hitRanged",
                                                give(St::rDeplete_SP_Drain_ToPlayer, 0.9f, 0.3f),
                                                NO_TINT}) /* 208 */});
    // One template for three SandCreeper sets, which grow from a plain straight shot to larger
    // homing ones.
    const std::string tSandCreeper = pre("projectileSandCreeper");
    // The base form: straight, scale 0.7, life 1.5 at speed 1. None of the three forms gives a
    // status, so their difference is in size and flight.
    mCombatData_SandCreeper.setData(
        {hit1,
         shot(tSandCreeper, S::sProjectileSandCreeper,
              {0.5f, 1.5f, 1, 0.7f, {0.7f, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Ice}) /* 209 */});
    // Turns to homing with life 3.5 at speed 0.75, about 2.6 against the base form's 1.5, and
    // scale 0.9. The slower pace leaves time to put an obstacle in its way, which still ends it.
    mCombatData_SandCreeper_Fire.setData({hit1, shot(tSandCreeper, S::sProjectileSandCreeper,
                                                     {0.5f,
                                                      3.5f,
                                                      0.75f,
                                                      0.9f,
                                                      {0.7f, RND},
                                                      HOME,
                                                      FACE,
                                                      BOTH,
                                                      "hitRanged",
                                                      nullptr,
                                                      P::mColor_Fire}) /* 210 */});
    // Faster than the fire form at 0.9, so 3.15, and larger at 1.1. The three rows form a steady
    // climb, and a change to one should keep that order.
    mCombatData_SandCreeper_Dark.setData(
        {hit1,
         shot(
             tSandCreeper, S::sProjectileSandCreeper,
             {0.5f, 3.5f, 0.9f, 1.1f, {0.7f, RND}, HOME, FACE, BOTH, "hitRanged", nullptr, P::mColor_Dark}) /* 211 */});
    const std::string tCamel = pre("projectileCamel");
    // Gives confusion, and is the one set here that does. Life 4 at speed 0.7 makes 2.8, a long
    // straight path at a slow pace, and the spin of 0.15 is barely a drift.
    mCombatData_Camel.setData({hit1, shot(tCamel, S::sProjectileCamel,
                                          {0.5f,
                                           4,
                                           0.7f,
                                           1,
                                           {0.15f, RND},
                                           NO_HOME,
                                           FACE,
                                           BOTH,
                                           "hitRanged",
                                           give(St::rConfusion, 0.4f, 0.3f),
                                           cColor::mColor_White}) /* 212 */});
    // Speed 1.1 with the same life of 4 makes 4.4, and homing is added, so this shot can follow a
    // target far. BOTH is what keeps it in check; with NONE it would be close to unavoidable. The
    // confusion gives way to a dark status.
    mCombatData_Camel_Dark.setData({hit1, shot(tCamel, S::sProjectileCamel,
                                               {0.5f,
                                                4,
                                                1.1f,
                                                1,
                                                {0.15f, RND},
                                                HOME,
                                                FACE,
                                                BOTH,
                                                "hitRanged",
                                                give(St::rDeplete_HP_Element_Dark_ToPlayer, 0.5f, 0.3f),
                                                P::mColor_Grey}) /* 213 */});
    const std::string tCactus = pre("projectileCactus");
    // Standard figures, life 1.5 and speed and scale 1, with neither status nor tint. The slow,
    // randomised turn of 0.4 keeps repeated shots from looking the same.
    mCombatData_Cactus.setData(
        {hit1, shot(tCactus, S::sProjectileCactus,
                    {0.5f, 1.5f, 1, 1, {0.4f, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 214 */});
    const std::string tSandHopper = pre("projectileSandHopper");
    // The one difference in kind from the Cactus shot is speed: 1.4 against 1, for a reach of 2.1.
    // It does not spin, so it points where it flies.
    mCombatData_SandHopper.setData(
        {hit1,
         shot(tSandHopper, S::sProjectileSandHopper,
              {0.5f, 1.5f, 1.4f, 0.8f, {0, FIXED}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 215 */});
    const std::string tSnowman = pre("projectileSnowman");
    // The chance of 1 is the highest in these sets, where most shots have 0.5, so this attacker
    // leans on its snowball more than others do. The ice status is modest to match, 0.4 at 0.3.
    mCombatData_Snowman.setData({hit1, shot(tSnowman, S::sProjectileSnowman,
                                            {1,
                                             1.5f,
                                             1,
                                             0.8f,
                                             {1, RND},
                                             NO_HOME,
                                             FACE,
                                             BOTH,
                                             "hitRanged",
                                             give(St::rDeplete_HP_Element_Ice_ToPlayer, 0.4f, 0.3f),
                                             NO_TINT}) /* 216 */});
    const std::string tIceShard = pre("projectileIceShard");
    // Freezes instead of draining health, with strength 0.6 at 0.3. Speed 1.6 over a life of 1.5
    // makes 2.4, so there is little time to step aside, though any obstacle stops it.
    mCombatData_IceShard.setData({hit1, shot(tIceShard, S::sProjectileIceShard,
                                             {0.5f,
                                              1.5f,
                                              1.6f,
                                              1,
                                              {0, FIXED},
                                              NO_HOME,
                                              FACE,
                                              BOTH,
                                              "hitRanged",
                                              give(St::rMovementSpeed_Frozen, 0.6f, 0.3f),
                                              NO_TINT}) /* 217 */});
    // Both shots of the set below come from this template and have the same sound, so size and
    // speed are what the player sees change.
    const std::string tSnowTrawler = pre("projectileSnowTrawler");
    // Without a melee hit, index 0 is the common throw at chance 0.7. The second is faster at 1.4
    // and larger at scale 1, and TERRAIN takes it past map objects that would stop the first.
    mCombatData_SnowTrawler.setData(
        {shot(tSnowTrawler, S::sProjectileSnowTrawler,
              {0.7f, 1, 1, 0.8f, {0.6f, RND}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 218 */,
         shot(tSnowTrawler, S::sProjectileSnowTrawler,
              {0.5f, 1, 1.4f, 1, {0.3f, RND}, NO_HOME, FACE, TERRAIN, "hitRanged2", nullptr, NO_TINT}) /* 219 */});
    const std::string tFrostSpawn = pre("projectileFrostSpawn");
    // Like the ice shard but a step worse in each respect: speed 1.7, strength 0.7, and NONE, so
    // cover does not stop it. It still flies straight, which leaves the side step as the answer.
    mCombatData_FrostSpawn.setData({hit1, shot(tFrostSpawn, S::sProjectileFrostSpawn,
                                               {0.5f,
                                                1.5f,
                                                1.7f,
                                                1,
                                                {0, FIXED},
                                                NO_HOME,
                                                FACE,
                                                NONE,
                                                "hitRanged",
                                                give(St::rMovementSpeed_Frozen, 0.7f, 0.3f),
                                                NO_TINT}) /* 220 */});
    const std::string tIceDemon = pre("projectileIceDemon");
    // Strength 1 for the ice status, against 0.4 for the Snowman, at the same 0.3 chance. Both
    // melee hits come before it, so the shot sits at index 2.
    mCombatData_IceDemon.setData({hit1, hit2,
                                  shot(tIceDemon, S::sProjectileIceDemon,
                                       {0.5f,
                                        1,
                                        1.4f,
                                        1,
                                        {1, RND},
                                        NO_HOME,
                                        FACE,
                                        BOTH,
                                        "hitRanged",
                                        give(St::rDeplete_HP_Element_Ice_ToPlayer, 1, 0.3f),
                                        NO_TINT}) /* 221 */});
    // The four Wyvern sets share this template and climb in scale: 0.75, 0.81, 0.95 and 1.1.
    const std::string tWyvern = pre("projectileWyvern");
    // The first step: straight, life 1.5 at speed 1.4, stopped by obstacles. None of the four
    // gives a status, so their growth lies in size and, at the last step, in flight.
    de_Wyvern1.setData({hit1, shot(tWyvern, S::sProjectileWyvern,
                                   {0.5f,
                                    1.5f,
                                    1.4f,
                                    0.75f,
                                    {0.5f, RND},
                                    NO_HOME,
                                    FACE,
                                    BOTH,
                                    "hitRanged",
                                    nullptr,
                                    cColor::mColor_Gold}) /* 222 */});
    // Only the scale and the tint move from the first step. A larger shot is harder to slip past,
    // so the rise from 0.75 to 0.81 is a small gain even with equal damage factors.
    de_Wyvern2.setData({hit1, shot(tWyvern, S::sProjectileWyvern,
                                   {0.5f,
                                    1.5f,
                                    1.4f,
                                    0.81f,
                                    {0.5f, RND},
                                    NO_HOME,
                                    FACE,
                                    BOTH,
                                    "hitRanged",
                                    nullptr,
                                    P::mColor_Light}) /* 223 */});
    // Scale 0.95, the last step that can be dodged in the same way as the first two.
    de_Wyvern3.setData({hit1, shot(tWyvern, S::sProjectileWyvern,
                                   {0.5f,
                                    1.5f,
                                    1.4f,
                                    0.95f,
                                    {0.5f, RND},
                                    NO_HOME,
                                    FACE,
                                    BOTH,
                                    "hitRanged",
                                    nullptr,
                                    P::mColor_Grey}) /* 224 */});
    // The jump in the series: besides scale 1.1, the shot homes in and passes all obstacles. Its
    // reach of 2.1 is unchanged, so keeping away is what still works.
    de_Wyvern4.setData(
        {hit1,
         shot(
             tWyvern, S::sProjectileWyvern,
             {0.5f, 1.5f, 1.4f, 1.1f, {0.5f, RND}, HOME, FACE, NONE, "hitRanged", nullptr, P::mColor_Fire}) /* 225 */});
    // Two sets use this template at very different speeds.
    const std::string tHypocron = pre("projectileHypocron");
    // Speed 0.8 over a life of 1.5 makes 1.2, a short and slow shot without a status.
    de_Hypocron.setData({hit1, shot(tHypocron, S::sProjectileHypocron,
                                    {0.5f,
                                     1.5f,
                                     0.8f,
                                     0.7f,
                                     {0, FIXED},
                                     NO_HOME,
                                     FACE,
                                     BOTH,
                                     "hitRanged",
                                     nullptr,
                                     cColor::mColor_Gold}) /* 226 */});
    // Nearly twice as fast at 1.5, making 2.25, while scale, chance and life stay the same. The
    // lack of a status holds here too, in spite of the dark tint.
    de_Hypocron_Dark.setData({hit1, shot(tHypocron, S::sProjectileHypocron,
                                         {0.5f,
                                          1.5f,
                                          1.5f,
                                          0.7f,
                                          {0, FIXED},
                                          NO_HOME,
                                          FACE,
                                          BOTH,
                                          "hitRanged",
                                          nullptr,
                                          P::mColor_Dark}) /* 227 */});
    // Serves the five elemental dragons and the golden one.
    const std::string tDragon = pre("projectileDragon");
    // Homing with life 3.5 at speed 1.1 makes 3.85, and TERRAIN means that walls end it while map
    // objects do not. The burn has strength 1 at 0.3. These figures are repeated for the other
    // four elements.
    de_Dragon_Fire.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                       {0.5f,
                                        3.5f,
                                        1.1f,
                                        0.8f,
                                        {0.7f, RND},
                                        HOME,
                                        FACE,
                                        TERRAIN,
                                        "hitRanged",
                                        give(St::rDeplete_HP_Element_Fire_ToPlayer, 1, 0.3f),
                                        P::mColor_Fire}) /* 228 */});
    // The ice status at full strength 1. It drains health and does not freeze, so the target keeps
    // its power to run from the long homing flight.
    de_Dragon_Ice.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                      {0.5f,
                                       3.5f,
                                       1.1f,
                                       0.8f,
                                       {0.7f, RND},
                                       HOME,
                                       FACE,
                                       TERRAIN,
                                       "hitRanged",
                                       give(St::rDeplete_HP_Element_Ice_ToPlayer, 1, 0.3f),
                                       P::mColor_Ice}) /* 229 */});
    // Spin 0.7 together with FACE and RND, as for the other elements, so shots loosed one after
    // another do not look like copies.
    de_Dragon_Earth.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                        {0.5f,
                                         3.5f,
                                         1.1f,
                                         0.8f,
                                         {0.7f, RND},
                                         HOME,
                                         FACE,
                                         TERRAIN,
                                         "hitRanged",
                                         give(St::rDeplete_HP_Element_Earth_ToPlayer, 1, 0.3f),
                                         P::mColor_Earth}) /* 230 */});
    // The chance of 0.5 is the usual one for a set with a single melee hit; what makes dragons
    // dangerous is the flight and the status, not how often they shoot.
    de_Dragon_Dark.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                       {0.5f,
                                        3.5f,
                                        1.1f,
                                        0.8f,
                                        {0.7f, RND},
                                        HOME,
                                        FACE,
                                        TERRAIN,
                                        "hitRanged",
                                        give(St::rDeplete_HP_Element_Dark_ToPlayer, 1, 0.3f),
                                        P::mColor_Dark}) /* 231 */});
    // The last elemental dragon. A sixth element would need its own row with both its status and
    // its tint, placed with care, since the row numbers follow the order of creation.
    de_Dragon_Light.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                        {0.5f,
                                         3.5f,
                                         1.1f,
                                         0.8f,
                                         {0.7f, RND},
                                         HOME,
                                         FACE,
                                         TERRAIN,
                                         "hitRanged",
                                         give(St::rDeplete_HP_Element_Light_ToPlayer, 1, 0.3f),
                                         P::mColor_Light}) /* 232 */});
    // No status, but speed 1.4 makes 4.9 of the same life, the longest reach in these sets, and
    // NONE takes away the walls that stop the other dragons' shots. Scale 1.1 against 0.8
    // completes the step up.
    de_Dragon_Golden.setData({hit1, shot(tDragon, S::sProjectileDragon,
                                         {0.5f,
                                          3.5f,
                                          1.4f,
                                          1.1f,
                                          {0.7f, RND},
                                          HOME,
                                          FACE,
                                          NONE,
                                          "hitRanged",
                                          nullptr,
                                          cColor::mColor_Gold}) /* 233 */});
    // Shared by the Valchist and its king, with no tint for either, so size and flight are the
    // visible difference.
    const std::string tValchist = pre("projectileValchist");
    // Chance 0.8, well above the king's 0.5, on a straight shot that obstacles stop. At speed 1.5
    // for a life of 1.5 it makes 2.25.
    de_Dragon_Valchist.setData(
        {hit1,
         shot(tValchist, S::sProjectileValchist,
              {0.8f, 1.5f, 1.5f, 0.8f, {0, FIXED}, NO_HOME, FACE, BOTH, "hitRanged", nullptr, NO_TINT}) /* 234 */});
    // Less frequent than the common form but homing, at speed 2 and with a reach of 3. TERRAIN
    // lets it cross map objects, so only a wall is of use against it.
    de_Dragon_Valchist_King.setData(
        {hit1, shot(tValchist, S::sProjectileValchist,
                    {0.5f, 1.5f, 2, 1, {0, FIXED}, HOME, FACE, TERRAIN, "hitRanged", nullptr, NO_TINT}) /* 235 */});
    const std::string tSireOfDeath = pre("projectileSireOfDeath");
    // Scale 2 is the largest in these sets and speed 2 shares the top place with the Valchist
    // king. FIXED keeps the spin at 1 for each shot, and NO_FACE goes with that even turn. As row
    // 236 it closes the run of numbers that began with the spider's shot at 103.
    de_SireOfDeath.setData(
        {hit1,
         shot(tSireOfDeath, S::sProjectileSireOfDeath,
              {0.5f, 1.5f, 2, 2, {1, FIXED}, NO_HOME, NO_FACE, TERRAIN, "hitRanged", nullptr, NO_TINT}) /* 236 */});
}
