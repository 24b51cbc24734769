// The banes, the wild, desert and frost creatures, the flying beasts, the dragons and the valchists. The
// banes, the dragons and the valchists each stay one unbroken run of ids: their special drop is told by it.
#include "content/DBEntityBH.h"

#include <memory>

#include "ambience/cAudioSFXBH.h"
#include "content/DBElementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "entities/cAIManager.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"

namespace {
using E = DBElementBH;
using I = DBItemBH;
using P = DBProjectileBH;
using S = cAudioSFXBH;
// Every crEntity call below passes this constant, so changing it changes the AI type of all 92
// entities at once. As a constexpr it needs a compile-time value that converts to int, and the
// unnamed namespace keeps the short name private to this source file.
constexpr int AI_GENERIC = cAIManager::AITYPE_ENEMY_GENERIC;
} // namespace

// Works through the creatures family by family: choose the audio collection, build a track
// animation if the family has one, store the result of crEntity in mCurrentEntity, then add
// element, drops, sounds and rogue value. Those later helpers are given no entity, so they depend
// on mCurrentEntity; finish all calls for one creature before the next crEntity, or they land on
// the wrong one. The numbers in the trailing comments run from 206 to 297 without a gap, which
// makes 297 - 206 + 1 = 92 entities, so keep the order of the calls.
void DBEntityBH::loadDatabase_WildAndDragons() {
    // One variable serves all families with extra animation tracks. Each such family assigns a new
    // container instead of editing the old one, so entities created earlier are not affected. A
    // family without tracks has to pass nullptr itself, because this variable still holds the
    // container of an earlier family.
    Anim anim;

    // Banes, ids 206-211.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // The audio collection is not an argument of crEntity; it is handed over through the member
    // set just above and stays in force until the next assignment. All six banes therefore use the
    // ghost hit sounds without setting them again.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_glow", true, 1);
    // A container describes a single track, so a second one is chained to the first through
    // mLinkedSpineHelper: glow on track 1, particles on track 2. The link has to be set before the
    // container is passed to crEntity, so that the first bane already gets both tracks.
    anim->mLinkedSpineHelper = std::make_shared<cSpineHelper_TrackAnimContainer>("track2_particles", true, 2);
    // Start of the bane run, 206 to 211, six entities. Since the special drop is told by that run,
    // a bane added or removed here means that the code testing the range has to change with it.
    mCurrentEntity =
        crEntity(de_Bane_Fire, "bane", "Bane Fire", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Bane-0", 100, 0.15f,
                 &P::mCombatData_Bane_Fire, 0.6f, AI_GENERIC, anim, 1, {}, true, -1, false); // 206
    // Takes an element and a fraction; the fractions in this function lie between 0.2 and 0.9. The
    // element is set apart from the spell list passed to crEntity, so the two have to be kept in
    // step by hand where they are meant to match.
    elem(E::rFire, 0.5f);
    // Items come in pairs with a number, and one call here carries one, two or three such pairs.
    // Each number belongs to the item directly before it, so move or delete them together.
    itemDrop(I::rBaneShard, 0.1f);
    // Two sound slots, of which each call in this function fills one and passes nullptr for the
    // other. The banes use the first slot; the Grintels, dragons and valchists use the second.
    fs(S::fs_Bane, nullptr);
    // The rogue value follows the integer given after the skeleton name in crEntity. Across this
    // function a higher integer never comes with a lower rogue value: 27 goes with 14, 100 with 83
    // to 85, and 240 with 100. Check this order when you change either number.
    rogue(83);
    // "same" stands where the first bane gave "bane": later members of a family pass it in place
    // of a name of their own. The first member therefore has to stay first, and moving a "same"
    // entry behind another family would put it in the wrong group.
    mCurrentEntity =
        crEntity(de_Bane_Frost, "same", "Bane Frost", 0.9f, true, P::SPELLS_ICE, 1, "skeleton_de_Bane-1", 100, 0.15f,
                 &P::mCombatData_Bane_Ice, 0.6f, AI_GENERIC, anim, 1, {}, true, -1, false); // 207
    elem(E::rIce, 0.67f);
    itemDrop(I::rBaneShard, 0.15f, I::rBaneCrystal, 0.1f);
    fs(S::fs_Bane, nullptr);
    rogue(83);
    // All banes receive the same anim pointer, not one container each. A change made through that
    // pointer after this point would be seen by each holder of it, so a bane with different tracks
    // needs its own container.
    mCurrentEntity =
        crEntity(de_Bane_Earth, "same", "Bane Earth", 1.1f, true, P::SPELLS_EARTH, 1, "skeleton_de_Bane-2", 100, 0.15f,
                 &P::mCombatData_Bane_Earth, 0.7f, AI_GENERIC, anim, 1, {}, true, -1, false); // 208
    elem(E::rEarth, 0.75f);
    itemDrop(I::rBaneShard, 0.2f, I::rBaneCrystal, 0.2f);
    fs(S::fs_Bane, nullptr);
    rogue(84);
    // Skeleton names end in an index that counts from 0 within the family, here 3 for the fourth
    // bane. The index follows the order of the calls, which makes a skipped or doubled skeleton
    // easy to spot.
    mCurrentEntity = crEntity(de_Bane_Dark, "same", "Bane Dark", 1, true, P::SPELLS_DARK, 1, "skeleton_de_Bane-3", 100,
                              0.15f, &P::mCombatData_Bane_Dark, 0.7f, AI_GENERIC, anim, 1, {}, true, -1, false); // 209
    elem(E::rDark, 0.65f);
    itemDrop(I::rBaneShard, 0.3f, I::rBaneCrystal, 0.24f);
    fs(S::fs_Bane, nullptr);
    rogue(84);
    mCurrentEntity =
        crEntity(de_Bane_Light, "same", "Bane Light", 1.2f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Bane-4", 100, 0.15f,
                 &P::mCombatData_Bane_Light, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 210
    elem(E::rLight, 0.75f);
    // Both numbers climb with each bane: the shard goes 0.1, 0.15, 0.2, 0.3, 0.34 up to this one,
    // and the crystal, which starts at the second bane, goes 0.1, 0.2, 0.24, 0.3.
    itemDrop(I::rBaneShard, 0.34f, I::rBaneCrystal, 0.3f);
    fs(S::fs_Bane, nullptr);
    rogue(84);
    // Last id of the bane run, 211. This bane has no elem call, so nothing in this function ties
    // it to a single element, which fits its mixed SPELLS_MEGA list.
    mCurrentEntity =
        crEntity(de_Bane_Mega, "same", "Bane Mega", 1.3f, true, P::SPELLS_MEGA, 1, "skeleton_de_Bane-5", 110, 0.05f,
                 &P::mCombatData_Bane_Mega, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 211
    // The longest form of the call, with three pairs. The bane rock is dropped by this bane alone
    // among the six.
    itemDrop(I::rBaneShard, 0.4f, I::rBaneCrystal, 0.34f, I::rBaneRock, 0.25f);
    fs(S::fs_Bane, nullptr);
    rogue(90);

    // Pincakes, ids 212-213.
    mCurrentAudioCollection = mAudio_hit_S;
    // A new container with the glow track only. Building it anew matters: passing on the bane
    // container would also bring along the particle track linked to it, while clearing that link
    // would alter the container the banes were given.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_glow", true, 1);
    mCurrentEntity =
        crEntity(de_Pincake, "pincake", "Pincake", 0.8f, true, P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_Pincake-0",
                 27, 0.25f, &P::mCombatData_Pincake, 0.5f, AI_GENERIC, anim, 1, {}, true, -1, false); // 212
    elem(E::rEarth, 0.5f);
    itemDrop(I::rPincakeMushroom, 0.14f);
    rogue(14);
    // Both Pincakes point at the same combat data, so an edit to that table reaches both. What
    // sets them apart is passed here: the spell list, the skeleton and the plain numbers, such as
    // 0.6 after the table instead of 0.5.
    mCurrentEntity = crEntity(de_Pincake_Golden, "same", "Pincake Golden", 0.85f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Pincake-1", 35, 0.1f, &P::mCombatData_Pincake, 0.6f, AI_GENERIC, anim, 1, {},
                              true, -1, false); // 213
    elem(E::rEarth, 0.56f);
    itemDrop(I::rPincakeMushroom, 0.23f);
    rogue(20);

    // Grintels, ids 214-215.
    mCurrentAudioCollection = mAudio_hit_S;
    // Passes nullptr for the animation on purpose, since anim still holds the Pincake glow track
    // at this point. Leaving anim in this place would give the Grintels a track that was set up
    // for another skeleton.
    mCurrentEntity =
        crEntity(de_Grintel, "grintel", "Grintel", 0.94f, true, P::SPELLS_GENERIC_MIDLEVEL, 1, "skeleton_de_Grintel-0",
                 70, 0.35f, &P::mCombatData_Grintel, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 214
    elem(E::rLight, 0.35f);
    itemDrop(I::rGrintelHeart, 0.15f);
    // The flying sound goes into the second slot here, while the Lyncs below put theirs into the
    // first. The slots are told apart by position only, so swapping the arguments compiles without
    // a warning and changes the sound's role.
    fs(nullptr, S::fs_FlyS);
    rogue(48);
    mCurrentEntity = crEntity(de_Grintel_Mystic, "same", "Grintel Mystic", 1.1f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Grintel-1", 82, 0.25f, &P::mCombatData_Grintel, 0.94f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 215
    elem(E::rLight, 0.45f);
    itemDrop(I::rGrintelHeart, 0.2f, I::rGrintelMysticBone, 0.12f);
    fs(nullptr, S::fs_FlyS);
    rogue(62);

    // Lyncs, ids 216-217.
    mCurrentAudioCollection = mAudio_hit_M;
    // Wings run on track 1 of their own, apart from the glow container used before. The track name
    // has to exist in both Lync skeletons, because the two entities share this container.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1);
    mCurrentEntity = crEntity(de_Lync, "lync", "Lync", 1.2f, true, P::SPELLS_HEALING, 1, "skeleton_de_Lync-0", 109,
                              0.25f, &P::mCombatData_Lync, 0.84f, AI_GENERIC, anim, 1, {}, true, -1, false); // 216
    elem(E::rEarth, 0.45f);
    itemDrop(I::rLyncSkull, 0.13f);
    fs(S::fs_FlyL, nullptr);
    rogue(88);
    // The feral Lync keeps the healing spells and the combat data of the first one, and differs in
    // its numbers, skeleton and drops. To give it attacks of its own, point it at another table;
    // editing the shared one changes both.
    mCurrentEntity =
        crEntity(de_Lync_Feral, "same", "Lync Feral", 1.35f, true, P::SPELLS_HEALING, 1, "skeleton_de_Lync-1", 127,
                 0.15f, &P::mCombatData_Lync, 0.9f, AI_GENERIC, anim, 1, {}, true, -1, false); // 217
    elem(E::rLight, 0.4f);
    itemDrop(I::rLyncSkull, 0.25f, I::rLyncWing, 0.15f);
    fs(S::fs_FlyL, nullptr);
    rogue(93);

    // Eye of Apion, id 218.
    mCurrentAudioCollection = mAudio_hit_M;
    // A family of one, so it brings its own name and its skeleton has no index at the end. It also
    // passes 0.8 after the spell list, where most entities here pass 1.
    mCurrentEntity = crEntity(de_EyeOfApion, "eyeOfApion", "Eye Of Apion", 1.4f, true, P::SPELLS_HEALING, 0.8f,
                              "skeleton_de_EyeOfApion", 125, 0.1f, &P::mCombatData_EyeOfApion, 0.85f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 218
    elem(E::rLight, 0.5f);
    itemDrop(I::rEyeOfApion, 0.14f, I::rApionTentacle, 0.11f);
    fs(S::fs_FlyL, nullptr);
    rogue(93);

    // Serphini, ids 219-223.
    mCurrentAudioCollection = mAudio_hit_M;
    // The plain Serphini has SPELLS_NONE but still gets a combat data table. The spell list and
    // the combat data are separate arguments, so an empty choice for one says nothing about the
    // other.
    mCurrentEntity =
        crEntity(de_Serphini, "serphini", "Serphini", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Serphini-0", 50,
                 0.45f, &P::mCombatData_Serphini, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 219
    elem(E::rEarth, 0.5f);
    itemDrop(I::rSerphiniScale, 0.15f);
    fs(S::fs_Snake, nullptr);
    rogue(31);
    // From here on each Serphini has its own element, spell list, combat data and scale item.
    // These four choices belong together: a new kind needs all of them, or it would mix the traits
    // of two kinds.
    mCurrentEntity =
        crEntity(de_Serphini_Fire, "same", "Serphini Fire", 1.2f, true, P::SPELLS_FIRE, 1, "skeleton_de_Serphini-1", 65,
                 0.2f, &P::mCombatData_Serphini_Fire, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 220
    elem(E::rFire, 0.5f);
    itemDrop(I::rSerphiniScaleFire, 0.15f);
    fs(S::fs_Snake, nullptr);
    rogue(42);
    mCurrentEntity =
        crEntity(de_Serphini_Frost, "same", "Serphini Frost", 1.3f, true, P::SPELLS_ICE, 1, "skeleton_de_Serphini-2",
                 90, 0.2f, &P::mCombatData_Serphini_Ice, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 221
    elem(E::rIce, 0.5f);
    itemDrop(I::rSerphiniScaleIce, 0.15f);
    fs(S::fs_Snake, nullptr);
    rogue(72);
    mCurrentEntity =
        crEntity(de_Serphini_Dark, "same", "Serphini Dark", 1, true, P::SPELLS_DARK, 1, "skeleton_de_Serphini-3", 95,
                 0.2f, &P::mCombatData_Serphini_Dark, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 222
    elem(E::rDark, 0.5f);
    // The dark and light scales use 0.135, a little below the 0.15 of the other three, although
    // both creatures come later in the family. The numbers are set by hand and follow no formula,
    // so do not try to derive them from the position.
    itemDrop(I::rSerphiniScaleDark, 0.135f);
    fs(S::fs_Snake, nullptr);
    rogue(79);
    mCurrentEntity =
        crEntity(de_Serphini_Light, "same", "Serphini Light", 1.5f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Serphini-4",
                 120, 0.2f, &P::mCombatData_Serphini_Light, 0.85f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 223
    elem(E::rLight, 0.5f);
    itemDrop(I::rSerphiniScaleLight, 0.135f);
    fs(S::fs_Snake, nullptr);
    rogue(91);

    // Thalopes, ids 224-226.
    mCurrentAudioCollection = mAudio_hit_M;
    // No Thalope has an fs call, so this function hands them no sounds of that kind. They do not
    // take over the snake sound of the family above, as long as crEntity has moved mCurrentEntity
    // on to the new creature.
    mCurrentEntity =
        crEntity(de_Thalope, "thalope", "Thalope", 0.86f, true, P::SPELLS_HEALING, 1, "skeleton_de_Thalope-0", 55,
                 0.15f, &P::mCombatData_Thalope, 0.65f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 224
    elem(E::rEarth, 0.5f);
    itemDrop(I::rThalopeHorn, 0.15f);
    rogue(34);
    mCurrentEntity =
        crEntity(de_EarthThalope, "same", "Earth Thalope", 0.95f, true, P::SPELLS_EARTH, 1, "skeleton_de_Thalope-1", 66,
                 0.15f, &P::mCombatData_Thalope_Earth, 0.75f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 225
    elem(E::rEarth, 0.6f);
    itemDrop(I::rThalopeHorn, 0.2f);
    rogue(43);
    // The third Thalope goes back to the general combat data of the first, while the second uses
    // an earth version. An edit to mCombatData_Thalope therefore reaches entities 224 and 226 but
    // not 225.
    mCurrentEntity = crEntity(de_SilverThalope, "same", "Silver Thalope", 1.3f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Thalope-2", 69, 0.15f, &P::mCombatData_Thalope, 0.85f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 226
    elem(E::rLight, 0.7f);
    itemDrop(I::rThalopeHorn, 0.34f);
    rogue(47);

    // Toisen, ids 227-229.
    mCurrentAudioCollection = mAudio_hit_L;
    // The plain Toisen is given no element; the two variants after it get earth. Add an elem call
    // after this creation, not before it, if it should have one, as an earlier call would still
    // refer to the last Thalope.
    mCurrentEntity =
        crEntity(de_Toisen, "toisen", "Toisen", 0.78f, true, P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_Toisen-0", 40,
                 0.2f, &P::mCombatData_Toisen, 0.5f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 227
    itemDrop(I::rToisenShell, 0.15f);
    rogue(24);
    mCurrentEntity = crEntity(de_Toisen_Agitator, "same", "Toisen Agitator", 0.84f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_Toisen-1", 68, 0.15f, &P::mCombatData_Toisen, 0.65f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 228
    elem(E::rEarth, 0.65f);
    itemDrop(I::rToisenShell, 0.15f);
    rogue(45);
    mCurrentEntity = crEntity(de_Toisen_Horned, "same", "Toisen Horned", 0.93f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Toisen-2", 86, 0.15f, &P::mCombatData_Toisen, 0.85f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 229
    elem(E::rEarth, 0.75f);
    // The shell keeps 0.15 in all three Toisen entries; only the horned one adds a second item.
    // Where the other families raise the number for stronger variants, this one rewards the last
    // variant with the extra item.
    itemDrop(I::rToisenShell, 0.15f, I::rToisenHorn, 0.17f);
    rogue(68);

    // Hirn, ids 230-232.
    mCurrentAudioCollection = mAudio_hit_M;
    // No spell list for this Hirn or the horned one, and both share a combat data table. The third
    // Hirn gets earth spells and an earth table together.
    mCurrentEntity = crEntity(de_Hirn, "hirn", "Hirn", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Hirn-0", 56, 0.25f,
                              &P::mCombatData_Hirn, 0.65f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 230
    elem(E::rEarth, 0.75f);
    itemDrop(I::rHirnScale, 0.325f);
    rogue(35);
    mCurrentEntity =
        crEntity(de_Hirn_Horned, "same", "Hirn Horned", 1.2f, true, P::SPELLS_NONE, 1, "skeleton_de_Hirn-1", 60, 0.2f,
                 &P::mCombatData_Hirn, 0.75f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 231
    elem(E::rEarth, 0.75f);
    // Three pairs again, but here the plain scale of the first Hirn comes last, after the dull
    // scale and the horn. Match each number to the item before it, not to its place: the plain
    // scale has 0.3, compared with 0.325 on the first Hirn.
    itemDrop(I::rHirnScaleDull, 0.145f, I::rHirnHorn, 0.23f, I::rHirnScale, 0.3f);
    rogue(40);
    mCurrentEntity = crEntity(de_Hirn_NatureBlessed, "same", "Hirn Nature Blessed", 1.4f, true, P::SPELLS_EARTH, 1,
                              "skeleton_de_Hirn-2", 68, 0.15f, &P::mCombatData_Hirn_Earth, 0.95f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 232
    // Light is set here although the spell list and the combat data of this Hirn are both earth.
    // The element is a separate setting, so changing the spells does not change it.
    elem(E::rLight, 0.75f);
    itemDrop(I::rHirnScaleTropical, 0.165f);
    rogue(46);

    // Orijaws, ids 233-235.
    mCurrentAudioCollection = mAudio_hit_L;
    // No elem call follows, unlike for the other two Orijaws. The first variant gets earth and the
    // second dark, so the element cannot be read from the family; look at each entry.
    mCurrentEntity = crEntity(de_Orijaw, "orijaw", "Orijaw", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Orijaw-0", 85,
                              0.2f, &P::mCombatData_Orijaw, 0.2f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 233
    itemDrop(I::rOrijawTooth, 0.1f);
    rogue(66);
    mCurrentEntity =
        crEntity(de_Orijaw_Snapper, "same", "Orijaw Snapper", 1.2f, true, P::SPELLS_NONE, 1, "skeleton_de_Orijaw-1", 90,
                 0.15f, &P::mCombatData_Orijaw, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 234
    elem(E::rEarth, 0.75f);
    itemDrop(I::rOrijawTooth, 0.15f, I::rOrijawTongue, 0.1f);
    rogue(73);
    // The dark Orijaw swaps the spell list and the combat data together, and its element is dark
    // as well. The first two share mCombatData_Orijaw and cast nothing from a spell list.
    mCurrentEntity =
        crEntity(de_Orijaw_Dark, "same", "Orijaw Dark", 1.5f, true, P::SPELLS_DARK, 1, "skeleton_de_Orijaw-2", 103,
                 0.1f, &P::mCombatData_Orijaw_Dark, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 235
    elem(E::rDark, 0.75f);
    itemDrop(I::rOrijawTooth, 0.2f, I::rOrijawTongue, 0.167f);
    rogue(86);

    // Balhounds, ids 236-238.
    mCurrentAudioCollection = mAudio_hit_L;
    // Fire spells, but no elem call: the fire shows in the spell list only. The two later
    // Balhounds do get an element, dark with 0.75 each.
    mCurrentEntity =
        crEntity(de_Balhound, "balhound", "Balhound", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Balhound-0", 90,
                 0.25f, &P::mCombatData_Balhound, 0.65f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 236
    itemDrop(I::rBalhoundHorn, 0.1f);
    rogue(73);
    mCurrentEntity = crEntity(de_Balhound_Hollow, "same", "Balhound Hollow", 1.1f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_Balhound-1", 140, 0.15f, &P::mCombatData_Balhound, 0.75f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 237
    elem(E::rDark, 0.75f);
    itemDrop(I::rBalhoundHorn, 0.16f, I::rBalhoundHeart, 0.1f);
    rogue(94);
    // Only this Balhound uses the dark combat data table. The first two share the general one, so
    // tuning that table leaves entity 238 unchanged.
    mCurrentEntity =
        crEntity(de_Balhound_Death, "same", "Balhound Death", 1.5f, true, P::SPELLS_DARK, 1, "skeleton_de_Balhound-2",
                 160, 0.1f, &P::mCombatData_Balhound_Dark, 0.95f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 238
    elem(E::rDark, 0.75f);
    itemDrop(I::rBalhoundHorn, 0.2f, I::rBalhoundHeart, 0.17f);
    rogue(96);

    // Unigriff and manticore, ids 239-240.
    mCurrentAudioCollection = mAudio_hit_M;
    // One wing container for both creatures in this block. They are grouped because the second
    // uses skeleton index 1 of the same Unigriff set, so both skeletons have to offer the track
    // name given here.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1);
    mCurrentEntity =
        crEntity(de_Unigriff, "unigriff", "Unigriff", 1.23f, true, P::SPELLS_HEALING, 1, "skeleton_de_Unigriff-0", 115,
                 0.1f, &P::mCombatData_Unigriff_Light, 0.75f, AI_GENERIC, anim, 1, {}, true, -1, false); // 239
    elem(E::rLight, 0.75f);
    itemDrop(I::rUnigriffWing, 0.16f, I::rUnigriffHorn, 0.1f);
    fs(S::fs_FlyL, nullptr);
    rogue(90);
    // The Manticore is entered as "same" and uses a Unigriff skeleton, so it counts as part of the
    // Unigriff family despite its own name. Its combat data, spells, element and drop are its own,
    // and none of them come from the entry above.
    mCurrentEntity =
        crEntity(de_Manticore, "same", "Manticore", 1.4f, true, P::SPELLS_MEGA, 1, "skeleton_de_Unigriff-1", 120, 0.05f,
                 &P::mCombatData_Manticore_Dark, 0.85f, AI_GENERIC, anim, 1, {}, true, -1, false); // 240
    elem(E::rEarth, 0.75f);
    itemDrop(I::rManticoreHorn, 0.12f);
    fs(S::fs_FlyL, nullptr);
    rogue(91);

    // Honoriuts, ids 241-242.
    mCurrentAudioCollection = mAudio_hit_M;
    // The animation is nullptr again, because anim still holds the wings of the block above. The
    // Honoriuts also have no fs call, so no flying sound is set for them.
    mCurrentEntity =
        crEntity(de_Honoriut, "honoriut", "Honoriut", 0.8f, true, P::SPELLS_NONE, 1, "skeleton_de_Honoriut-0", 105,
                 0.25f, &P::mCombatData_Honoriut, 0.75f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 241
    elem(E::rDark, 0.75f);
    itemDrop(I::rHonoriutTooth, 0.2f);
    rogue(87);
    mCurrentEntity =
        crEntity(de_Honoriut_Horned, "same", "Honoriut Horned", 1.2f, true, P::SPELLS_NONE, 1, "skeleton_de_Honoriut-1",
                 120, 0.2f, &P::mCombatData_Honoriut, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 242
    elem(E::rDark, 0.75f);
    itemDrop(I::rHonoriutTooth, 0.3f, I::rHonoriutHorn, 0.2f);
    rogue(92);

    // Klhon bards, ids 243-245.
    mCurrentAudioCollection = mAudio_hit_S;
    // The bards pass 1.7, 1.8 and 1.7 after the spell list, where most entities pass 1. The value
    // is given anew in each call, so a further bard entered with the usual 1 would differ from its
    // family.
    mCurrentEntity = crEntity(de_KlhonBard, "klhonBard", "Klhon Bard", 1.1f, true, P::SPELLS_GENERIC_LOWLEVEL, 1.7f,
                              "skeleton_de_KlhonBard-0", 64, 0.25f, &P::mCombatData_KlhonBard, 0.54f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 243
    elem(E::rEarth, 0.75f);
    itemDrop(I::rKlhonBard_Pipe, 0.16f);
    rogue(41);
    mCurrentEntity = crEntity(de_KlhonBard_Skilled, "same", "Klhon Bard Skilled", 1.4f, true,
                              P::SPELLS_GENERIC_MIDLEVEL, 1.8f, "skeleton_de_KlhonBard-1", 76, 0.15f,
                              &P::mCombatData_KlhonBard, 0.75f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 244
    elem(E::rEarth, 0.75f);
    itemDrop(I::rKlhonBard_Pipe, 0.2f, I::rKlhonBard_Jaw, 0.12f);
    rogue(55);
    // All three bards share one combat data table, and their spell lists step from low to middle
    // to high level. The step in strength comes from the list and the numbers, not from the table.
    mCurrentEntity = crEntity(de_KlhonBard_Sinister, "same", "Klhon Bard Sinister", 1.5f, true,
                              P::SPELLS_GENERIC_HIGHLEVEL, 1.7f, "skeleton_de_KlhonBard-2", 85, 0.1f,
                              &P::mCombatData_KlhonBard, 0.85f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 245
    elem(E::rDark, 0.75f);
    itemDrop(I::rKlhonBard_Pipe, 0.28f, I::rKlhonBard_Jaw, 0.24f);
    rogue(67);

    // Sattaricus, ids 246-247.
    mCurrentAudioCollection = mAudio_hit_S;
    // Neither Sattaricus gets an element or an fs call, so these two entries are complete with
    // drops and rogue value alone.
    mCurrentEntity =
        crEntity(de_Sattaricus, "sattaricus", "Sattaricus", 0.85f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Sattaricus-0",
                 65, 0.2f, &P::mCombatData_Sattaricus, 0.84f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 246
    itemDrop(I::rSattaricusBlade, 0.16f);
    rogue(42);
    mCurrentEntity = crEntity(de_Bladed_Sattaricus, "same", "Bladed Sattaricus", 1, true, P::SPELLS_GENERIC_HIGHLEVEL,
                              1, "skeleton_de_Sattaricus-1", 85, 0.15f, &P::mCombatData_Sattaricus, 0.91f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 247
    itemDrop(I::rSattaricusBlade, 0.3f, I::rSattaricusGel, 0.16f);
    rogue(67);

    // Pulpyts, ids 248-250.
    mCurrentAudioCollection = mAudio_hit_L;
    // The argument before the empty braces is 0 for the Pulpyts, the sand hopper and the snow
    // trawlers, and 1 for all other entities here. Keep it when you copy one of these entries,
    // since most other blocks show a 1 in that place.
    mCurrentEntity = crEntity(de_Pulpyt, "pulpyt", "Pulpyt", 0.3f, true, P::SPELLS_NONE, 1, "skeleton_de_Pulpyt-0", 75,
                              0, &P::mCombatData_Pulpyt, 0.7f, AI_GENERIC, nullptr, 0, {}, true, -1, false); // 248
    elem(E::rEarth, 0.75f);
    itemDrop(I::rPulpytSap, 0.15f, I::rPulpytTalon, 0.1f);
    rogue(54);
    mCurrentEntity =
        crEntity(de_Pulpyt_Bleeding, "same", "Pulpyt Bleeding", 0.5f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Pulpyt-1",
                 80, 0, &P::mCombatData_Pulpyt, 0.84f, AI_GENERIC, nullptr, 0, {}, true, -1, false); // 249
    elem(E::rEarth, 0.75f);
    itemDrop(I::rPulpytSap, 0.2f, I::rPulpytTalon, 0.16f);
    rogue(60);
    // The dead Pulpyt has dark spells and a dark combat table, yet its element stays earth like
    // that of the other two. Change the elem call as well if the creature is to move over to dark
    // entirely.
    mCurrentEntity =
        crEntity(de_Pulpyt_Dead, "same", "Pulpyt Dead", 0.6f, true, P::SPELLS_DARK, 1, "skeleton_de_Pulpyt-2", 85, 0,
                 &P::mCombatData_Pulpyt_Dark, 0.92f, AI_GENERIC, nullptr, 0, {}, true, -1, false); // 250
    elem(E::rEarth, 0.75f);
    itemDrop(I::rPulpytSap, 0.3f, I::rPulpytTalon, 0.2f);
    rogue(67);

    // Floruns, ids 251-253.
    mCurrentAudioCollection = mAudio_hit_S;
    // The floruns differ by element from the first entry on, so there is no plain one. Element,
    // spell list, petal and pollen change together from one to the next.
    mCurrentEntity =
        crEntity(de_Florun_Fire, "florun", "Florun Fire", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Florun-0", 80,
                 0.15f, &P::mCombatData_Florun_Fire, 0.76f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 251
    elem(E::rFire, 0.75f);
    itemDrop(I::rFlorunPetalFire, 0.23f, I::rFlorunFirePollen, 0.12f);
    fs(S::fs_FlyS, nullptr);
    rogue(60);
    // Points at the same combat data object as Dragon Ice, entity 291. Tuning that table for the
    // dragon also changes this much smaller creature; only the number after it, 0.96 here and 0.81
    // there, is separate.
    mCurrentEntity = crEntity(de_Florun_Ice, "same", "Florun Ice", 0.8f, true, P::SPELLS_ICE, 1, "skeleton_de_Florun-1",
                              80, 0.15f, &P::de_Dragon_Ice, 0.96f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 252
    elem(E::rIce, 0.75f);
    itemDrop(I::rFlorunPetalIce, 0.23f, I::rFlorunIcePollen, 0.12f);
    fs(S::fs_FlyS, nullptr);
    rogue(60);
    // Shares its combat data with Dragon Earth, entity 292, in the same way, with 0.86 here and
    // 0.81 there. Test both creatures after an edit to that table.
    mCurrentEntity =
        crEntity(de_Florun_Earth, "same", "Florun Earth", 1.3f, true, P::SPELLS_EARTH, 1, "skeleton_de_Florun-2", 90,
                 0.15f, &P::de_Dragon_Earth, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 253
    elem(E::rEarth, 0.75f);
    itemDrop(I::rFlorunPetalEarth, 0.23f, I::rFlorunEarthPollen, 0.12f);
    fs(S::fs_FlyS, nullptr);
    rogue(74);

    // Tree foxes, ids 254-255.
    mCurrentAudioCollection = mAudio_hit_S;
    // Passes nullptr in place of combat data, together with SPELLS_NONE, and a plain 1 after it.
    // Code that reads the combat data of an entity has to allow for a null pointer because of
    // entries like this.
    mCurrentEntity = crEntity(de_Treefox, "treeFox", "Treefox", 1.3f, true, P::SPELLS_NONE, 1, "skeleton_de_Treefox-0",
                              29, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 254
    elem(E::rEarth, 0.75f);
    itemDrop(I::rTreefoxEar, 0.23f, I::rTreefoxSkull, 0.12f);
    rogue(15);
    // Unlike the plain Treefox, this one has a combat data table and fire spells. Its element is
    // still earth, so the spell list and the element differ on purpose of nothing but these two
    // separate settings.
    mCurrentEntity =
        crEntity(de_Treefox_Coaled, "same", "Treefox Coaled", 1.5f, true, P::SPELLS_FIRE, 1, "skeleton_de_Treefox-1",
                 38, 0.25f, &P::mCombatData_TreeFox, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 255
    elem(E::rEarth, 0.75f);
    itemDrop(I::rTreefoxEar, 0.43f, I::rTreefoxSkull, 0.23f);
    rogue(22);

    // Mutants, ids 256-258.
    mCurrentAudioCollection = mAudio_hit_M;
    // The first Mutant has plague spells and no element, while the later two get dark with 0.5 and
    // 0.7. The first two share a combat table; the third has a dark one.
    mCurrentEntity =
        crEntity(de_Mutant, "mutant", "Mutant", 0.7f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Mutant-0", 34, 0.25f,
                 &P::mCombatData_Mutant, 0.5f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 256
    itemDrop(I::rMutantBone, 0.19f, I::rMutantGoo, 0.12f);
    rogue(19);
    mCurrentEntity =
        crEntity(de_Mutant_Bloodied, "same", "Mutant Bloodied", 0.8f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Mutant-1",
                 65, 0.15f, &P::mCombatData_Mutant, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 257
    elem(E::rDark, 0.5f);
    itemDrop(I::rMutantBone, 0.3f, I::rMutantGoo, 0.22f);
    rogue(43);
    mCurrentEntity =
        crEntity(de_Mutant_Dark, "same", "Mutant Dark", 1, true, P::SPELLS_DARK, 1, "skeleton_de_Mutant-2", 90, 0.1f,
                 &P::mCombatData_Mutant_Dark, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 258
    elem(E::rDark, 0.7f);
    // Both numbers rise through the family: the bone goes 0.19, 0.3, 0.43 and the goo 0.12, 0.22,
    // 0.32. Keep the rise in mind when you adjust a single entry.
    itemDrop(I::rMutantBone, 0.43f, I::rMutantGoo, 0.32f);
    rogue(74);

    // Winewolves, ids 259-261.
    mCurrentAudioCollection = mAudio_hit_M;
    // The whole family has no elem call, so none of the three wolves gets an element here. They
    // share one combat table, and the number after it grows from 0.3 through 0.5 to 0.9.
    mCurrentEntity = crEntity(de_WineWolf, "wineWolf", "Wine Wolf", 1.3f, true, P::SPELLS_GENERIC_LOWLEVEL, 1,
                              "skeleton_de_WineWolf-0", 73, 0, &P::mCombatData_Winewolf, 0.3f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 259
    itemDrop(I::rWineWolf_Fang, 0.1f);
    rogue(50);
    mCurrentEntity = crEntity(de_WineWolf_Bloodied, "same", "Wine Wolf Bloodied", 1.5f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_WineWolf-1", 79, 0, &P::mCombatData_Winewolf, 0.5f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 260
    itemDrop(I::rWineWolf_Fang, 0.16f);
    rogue(57);
    mCurrentEntity = crEntity(de_WineWolf_Golden, "same", "Wine Wolf Golden", 1.7f, true, P::SPELLS_MEGA, 1,
                              "skeleton_de_WineWolf-2", 85, 0, &P::mCombatData_Winewolf, 0.9f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 261
    itemDrop(I::rWineWolf_Fang, 0.2f);
    rogue(68);

    // Sand crawlers, ids 262-263.
    mCurrentAudioCollection = mAudio_hit_L;
    // Start of the desert creatures. Many of them use fire with the low fraction of 0.2, far below
    // the 0.5 and more that the fire creatures above have.
    mCurrentEntity =
        crEntity(de_SandCrawler, "sandCrawler", "Sand Crawler", 1, true, P::SPELLS_NONE, 1, "skeleton_de_SandCrawler-0",
                 47, 0.35f, &P::mCombatData_SandCrawler, 0.5f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 262
    elem(E::rFire, 0.2f);
    itemDrop(I::rSandcrawler_Scale, 0.19f, I::rSandcrawler_Horn, 0.12f);
    fs(S::fs_Snake, nullptr);
    rogue(28);
    // Earth spells, but fire as the element, the same 0.2 as the plain crawler. The family keeps
    // its element while the spells change.
    mCurrentEntity = crEntity(de_SandCrawler_Horned, "same", "Sand Crawler Horned", 1.25f, true, P::SPELLS_EARTH, 1,
                              "skeleton_de_SandCrawler-1", 55, 0.15f, &P::mCombatData_SandCrawler, 0.7f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 263
    elem(E::rFire, 0.2f);
    itemDrop(I::rSandcrawler_Scale, 0.29f, I::rSandcrawler_Horn, 0.32f);
    fs(S::fs_Snake, nullptr);
    rogue(35);

    // Desert worm, id 264.
    mCurrentAudioCollection = mAudio_hit_S;
    mCurrentEntity =
        crEntity(de_DesertWorm, "desertWorm", "Desert Worm", 1.3f, true, P::SPELLS_EARTH, 1, "skeleton_de_DesertWorm",
                 50, 0.15f, &P::mCombatData_DesertWorm, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 264
    elem(E::rFire, 0.2f);
    itemDrop(I::rDesertWorm_Guts, 0.45f);
    // Borrows the bane sound, although its hit sounds come from the small collection. The two are
    // set in different ways: the hit sounds through the member before crEntity, this one by a call
    // after it.
    fs(S::fs_Bane, nullptr);
    rogue(31);

    // Sand creepers, ids 265-267.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // The ghost collection is chosen for this family, so it has to be set again even though the
    // banes used it before; each block in between replaced it.
    mCurrentEntity =
        crEntity(de_SandCreeper, "sandCreeper", "Sand Creeper", 1, true, P::SPELLS_NONE, 1, "skeleton_de_SandCreeper-0",
                 53, 0.25f, &P::mCombatData_SandCreeper, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 265
    elem(E::rFire, 0.2f);
    itemDrop(I::rSandCreeper_Dust, 0.26f);
    rogue(32);
    mCurrentEntity = crEntity(de_SandCreeper_Fire, "same", "Sand Creeper Fire", 1.2f, true, P::SPELLS_FIRE, 1,
                              "skeleton_de_SandCreeper-1", 55, 0.25f, &P::mCombatData_SandCreeper_Fire, 0.75f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 266
    // The fire creeper has 0.9 where the plain one has 0.2 of the same element. The third creeper
    // leaves fire and gets dark with 0.6, so the element is not a trait of the family.
    elem(E::rFire, 0.9f);
    itemDrop(I::rSandCreeper_Dust, 0.37f);
    rogue(35);
    mCurrentEntity = crEntity(de_SandCreeper_Spirit, "same", "Sand Creeper Spirit", 1.3f, true, P::SPELLS_DARK, 1,
                              "skeleton_de_SandCreeper-2", 59, 0.25f, &P::mCombatData_SandCreeper_Dark, 0.86f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 267
    elem(E::rDark, 0.6f);
    itemDrop(I::rSandCreeper_Dust, 0.45f);
    rogue(37);

    // Camels, ids 268-269.
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(de_Camel, "camel", "Camel", 1.3f, true, P::SPELLS_NONE, 1, "skeleton_de_Camel-0", 64, 0,
                              &P::mCombatData_Camel, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 268
    elem(E::rFire, 0.2f);
    itemDrop(I::rCamelHoof, 0.19f, I::rCamelHump, 0.12f);
    rogue(41);
    // The hollow camel has its own dark combat table, dark spells and a dark element of 0.9. It
    // shares the 1.3 after its title and the 0.86 after the table with the plain camel.
    mCurrentEntity =
        crEntity(de_Hollow_Camel, "same", "Hollow Camel", 1.3f, true, P::SPELLS_DARK, 1, "skeleton_de_Camel-1", 90, 0,
                 &P::mCombatData_Camel_Dark, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 269
    elem(E::rDark, 0.9f);
    itemDrop(I::rCamelHoof, 0.44f, I::rCamelHump, 0.24f);
    rogue(74);

    // Living cacti, ids 270-271.
    mCurrentAudioCollection = mAudio_hit_S;
    mCurrentEntity = crEntity(de_LivingCactus, "livingCactus", "Living Cactus", 0.7f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_LivingCactus-0", 45, 0, &P::mCombatData_Cactus, 0.78f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 270
    elem(E::rEarth, 0.45f);
    itemDrop(I::rCactusSap, 0.35f, I::rCactusSpike, 0.35f);
    fs(S::fs_Snake, nullptr);
    rogue(27);
    mCurrentEntity = crEntity(de_LivingCactus_Flowered, "same", "Living Cactus Flowered", 1.4f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_LivingCactus-1", 50, 0, &P::mCombatData_Cactus, 0.86f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 271
    elem(E::rEarth, 0.5f);
    // The two numbers add up to 0.73 + 0.46 = 1.19, more than 1. They therefore cannot be read as
    // shares of one whole, and raising one does not call for lowering the other.
    itemDrop(I::rCactusSap, 0.73f, I::rCactusSpike, 0.46f);
    fs(S::fs_Snake, nullptr);
    rogue(32);

    // Sand hopper, id 272.
    mCurrentAudioCollection = mAudio_hit_S;
    // A family of one without an index in the skeleton name, and with 0 before the braces like the
    // Pulpyts. No fs call follows.
    mCurrentEntity =
        crEntity(de_SandHopper, "sandHopper", "Sand Hopper", 1.35f, true, P::SPELLS_NONE, 1, "skeleton_de_SandHopper",
                 42, 0.5f, &P::mCombatData_SandHopper, 0.66f, AI_GENERIC, nullptr, 0, {}, true, -1, false); // 272
    elem(E::rFire, 0.2f);
    itemDrop(I::rSandHopperTail, 0.46f);
    rogue(25);

    // Snowman, id 273.
    mCurrentAudioCollection = mAudio_hit_M;
    // Start of the frost creatures. From here to the ice demon each entry uses ice as its element,
    // while the spell lists vary between entries.
    mCurrentEntity =
        crEntity(de_Snowman, "snowman", "Snowman", 1.3f, true, P::SPELLS_ICE, 1, "skeleton_de_Snowman", 80, 0.15f,
                 &P::mCombatData_Snowman, 0.66f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 273
    elem(E::rIce, 0.7f);
    itemDrop(I::rSnowball, 0.28f);
    fs(S::fs_Snake, nullptr);
    rogue(61);

    // Yetis, ids 274-275.
    mCurrentAudioCollection = mAudio_hit_L;
    // Null combat data again, this time together with a real spell list, ice. A missing table
    // therefore does not mean that the creature has no spells.
    mCurrentEntity = crEntity(de_Yeti, "yeti", "Yeti", 1.1f, true, P::SPELLS_ICE, 1, "skeleton_de_Yeti-0", 90, 0.2f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 274
    elem(E::rIce, 0.7f);
    itemDrop(I::rYetiSkull, 0.15f, I::rYetiClaw, 0.1f);
    rogue(75);
    mCurrentEntity = crEntity(de_Yeti_Dark, "same", "Yeti Dark", 1.4f, true, P::SPELLS_ICE, 1, "skeleton_de_Yeti-1", 94,
                              0.12f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 275
    elem(E::rIce, 0.7f);
    // The gem is the third pair and appears on the dark Yeti only. The claw rises from 0.1 to 0.25
    // and overtakes the skull, which stands at 0.2.
    itemDrop(I::rYetiSkull, 0.2f, I::rYetiClaw, 0.25f, I::rYetiGem, 0.1f);
    rogue(77);

    // Ice shard, id 276.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // Uses the ghost hit sounds and, further down, the bane sound, but it is not part of the bane
    // run of ids. An ice shard is thus no bane for code that goes by the range 206 to 211.
    mCurrentEntity =
        crEntity(de_IceShard, "iceShard", "Ice Shard", 1.2f, true, P::SPELLS_ICE, 1, "skeleton_de_IceShard", 100, 0.1f,
                 &P::mCombatData_IceShard, 0.78f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 276
    elem(E::rIce, 0.7f);
    itemDrop(I::rIceShard, 0.23f);
    fs(S::fs_Bane, nullptr);
    rogue(85);

    // Snow trawlers, ids 277-279.
    mCurrentAudioCollection = mAudio_hit_L;
    // The trawlers pass 1.7 after the spell list, as two of the bards do, and 0 before the braces.
    // Both values differ from the usual 1 and have to be repeated in each of the three calls.
    mCurrentEntity = crEntity(de_SnowTrawler, "snowTrawler", "Snow Trawler", 1, true, P::SPELLS_GENERIC_MIDLEVEL, 1.7f,
                              "skeleton_de_SnowTrawler-0", 90, 0.25f, &P::mCombatData_SnowTrawler, 0.7f, AI_GENERIC,
                              nullptr, 0, {}, true, -1, false); // 277
    elem(E::rIce, 0.7f);
    itemDrop(I::rSnowTrawlerSkull, 0.15f, I::rSnowTrawlerHair, 0.1f);
    rogue(75);
    mCurrentEntity = crEntity(de_SnowTrawler_Mage, "same", "Snow Trawler Mage", 1.1f, true, P::SPELLS_HEALING, 1.7f,
                              "skeleton_de_SnowTrawler-1", 95, 0.2f, &P::mCombatData_SnowTrawler, 0.84f, AI_GENERIC,
                              nullptr, 0, {}, true, -1, false); // 278
    elem(E::rIce, 0.7f);
    itemDrop(I::rSnowTrawlerSkull, 0.2f, I::rSnowTrawlerHair, 0.156f);
    rogue(80);
    // Only the spell list sets the fighting style apart: middle level, healing and then summoner,
    // over one shared combat table. A change to the table reaches all three.
    mCurrentEntity = crEntity(de_SnowTrawler_Warlock, "same", "Snow Trawler Warlock", 1.2f, true, P::SPELLS_SUMMONER,
                              1.7f, "skeleton_de_SnowTrawler-2", 100, 0.15f, &P::mCombatData_SnowTrawler, 0.9f,
                              AI_GENERIC, nullptr, 0, {}, true, -1, false); // 279
    elem(E::rIce, 0.7f);
    itemDrop(I::rSnowTrawlerSkull, 0.34f, I::rSnowTrawlerHair, 0.2f);
    rogue(85);

    // Frost spawn, ids 280-281.
    mCurrentAudioCollection = mAudio_hit_M;
    // Same track name and number as for the Lyncs, but a new container, so the frost spawn does
    // not share an object with them or with the Unigriff.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1);
    mCurrentEntity =
        crEntity(de_FrostSpawn, "frostSpawn", "Frost Spawn", 1.4f, true, P::SPELLS_ICE, 1, "skeleton_de_FrostSpawn-0",
                 102, 0.1f, &P::mCombatData_FrostSpawn, 0.74f, AI_GENERIC, anim, 1, {}, true, -1, false); // 280
    elem(E::rIce, 0.9f);
    itemDrop(I::rFrostSpawn_Wing, 0.15f, I::rFrostSpawn_Heart, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(85);
    mCurrentEntity = crEntity(de_FrostSpawn_Bloodied, "same", "Frost Spawn Bloodied", 1.7f, true, P::SPELLS_MEGA, 1,
                              "skeleton_de_FrostSpawn-1", 109, 0.075f, &P::mCombatData_FrostSpawn, 0.85f, AI_GENERIC,
                              anim, 1, {}, true, -1, false); // 281
    elem(E::rIce, 0.9f);
    itemDrop(I::rFrostSpawn_Wing, 0.24f, I::rFrostSpawn_Heart, 0.24f);
    fs(S::fs_FlyS, nullptr);
    rogue(88);

    // Ice demon, id 282.
    mCurrentAudioCollection = mAudio_hit_L;
    // Passes nullptr although anim still holds the frost spawn wings. Its champion spell list is
    // otherwise used here only by the golden dragon and the valchist king.
    mCurrentEntity =
        crEntity(de_IceDemon, "iceDemon", "Ice Demon", 1.6f, true, P::SPELLS_CHAMPION, 1, "skeleton_de_IceDemon", 120,
                 0.02f, &P::mCombatData_IceDemon, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 282
    elem(E::rIce, 0.9f);
    itemDrop(I::rIceDemonJaw, 0.21f, I::rIceDemonClaw, 0.1f);
    rogue(92);

    // Wyverns, ids 283-286.
    mCurrentAudioCollection = mAudio_hit_M;
    // The four wyverns share this wing container, but each has its own combat table, element entry
    // and wing item. The tables are numbered 1 to 4 while the skeletons count from 0, so table 2
    // goes with skeleton 1.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1);
    mCurrentEntity = crEntity(de_Wyvern, "wyvern", "Wyvern", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Wyvern-0", 130,
                              0.15f, &P::de_Wyvern1, 0.64f, AI_GENERIC, anim, 1, {}, true, -1, false); // 283
    elem(E::rEarth, 0.6f);
    itemDrop(I::rWyvernWingGreen, 0.123f);
    fs(S::fs_FlyL, nullptr);
    rogue(94);
    mCurrentEntity = crEntity(de_Wyvern_Dire, "same", "Wyvern Dire", 1.23f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Wyvern-1", 135, 0.1f, &P::de_Wyvern2, 0.74f, AI_GENERIC, anim, 1, {}, true,
                              -1, false); // 284
    elem(E::rDark, 0.6f);
    itemDrop(I::rWyvernWingDark, 0.143f);
    fs(S::fs_FlyL, nullptr);
    // The integer rises from 130 to 135 between the first two wyverns, yet the rogue value stays
    // at 94. Near the top the values lie close together, and equal neighbours are normal.
    rogue(94);
    mCurrentEntity =
        crEntity(de_Wyvern_Silver, "same", "Wyvern Silver", 1.45f, true, P::SPELLS_MEGA, 1, "skeleton_de_Wyvern-2", 140,
                 0.075f, &P::de_Wyvern3, 0.84f, AI_GENERIC, anim, 1, {}, true, -1, false); // 285
    elem(E::rLight, 0.6f);
    itemDrop(I::rWyvernWingLight, 0.133f);
    fs(S::fs_FlyL, nullptr);
    rogue(95);
    mCurrentEntity =
        crEntity(de_Wyvern_Blooded, "same", "Wyvern Blooded", 1.6f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Wyvern-3",
                 152, 0.07f, &P::de_Wyvern4, 0.91f, AI_GENERIC, anim, 1, {}, true, -1, false); // 286
    elem(E::rDark, 0.6f);
    itemDrop(I::rWyvernWingBlood, 0.12f);
    fs(S::fs_FlyL, nullptr);
    rogue(95);

    // Hypocrons, ids 287-289.
    mCurrentAudioCollection = mAudio_hit_L;
    // Built again with the same arguments as for the wyverns, so that the two families hold
    // separate containers. A later change to the hypocron wings then leaves the wyverns alone.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1);
    mCurrentEntity =
        crEntity(de_Hypocron, "hypocron", "Hypocron", 1.2f, true, P::SPELLS_HEALING, 1, "skeleton_de_Hypocron-0", 140,
                 0.15f, &P::de_Hypocron, 0.71f, AI_GENERIC, anim, 1, {}, true, -1, false); // 287
    elem(E::rEarth, 0.6f);
    itemDrop(I::rHypocronBeak, 0.1f, I::rHypocronSting, 0.1f);
    fs(S::fs_FlyL, nullptr);
    rogue(95);
    mCurrentEntity = crEntity(de_Hypocron_Agile, "same", "Hypocron Agile", 1.45f, true, P::SPELLS_SUMMONER, 1,
                              "skeleton_de_Hypocron-1", 155, 0.15f, &P::de_Hypocron, 0.81f, AI_GENERIC, anim, 1, {},
                              true, -1, false); // 288
    elem(E::rLight, 0.6f);
    itemDrop(I::rHypocronBeak, 0.15f, I::rHypocronSting, 0.15f);
    fs(S::fs_FlyL, nullptr);
    rogue(96);
    // The first two hypocrons share a combat table; this one has the dark version. Element and
    // spell list are dark as well.
    mCurrentEntity = crEntity(de_Hypocron_Darkened, "same", "Hypocron Darkened", 1.56f, true, P::SPELLS_DARK, 1,
                              "skeleton_de_Hypocron-2", 160, 0.15f, &P::de_Hypocron_Dark, 0.91f, AI_GENERIC, anim, 1,
                              {}, true, -1, false); // 289
    elem(E::rDark, 0.6f);
    itemDrop(I::rHypocronBeak, 0.2f, I::rHypocronSting, 0.2f);
    fs(S::fs_FlyL, nullptr);
    rogue(97);

    // Dragons, ids 290-295.
    mCurrentAudioCollection = mAudio_hit_L;
    // Start of the dragon run, 290 to 295, six entities whose special drop is told by the range.
    // The wings are not passed as a track: the argument is nullptr, although anim still holds the
    // hypocron container.
    mCurrentEntity =
        crEntity(de_Dragon_Fire, "dragon", "Dragon Fire", 1.4f, true, P::SPELLS_FIRE, 1, "skeleton_de_Dragon-0", 165,
                 0.02f, &P::de_Dragon_Fire, 0.81f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 290
    elem(E::rFire, 0.84f);
    itemDrop(I::rDragonHorn, 0.1f, I::rDragonScaleFire, 0.12f);
    // The large flying sound is in the second slot for all dragons, while the wyverns and
    // hypocrons give the same sound in the first. Keep the slot when you copy an entry from one of
    // those families.
    fs(nullptr, S::fs_FlyL);
    rogue(97);
    // This combat table is also used by Florun Ice, entity 252. Give one of them a table of its
    // own before you tune it for the other.
    mCurrentEntity = crEntity(de_Dragon_Ice, "same", "Dragon Ice", 1.4f, true, P::SPELLS_ICE, 1, "skeleton_de_Dragon-1",
                              172, 0.02f, &P::de_Dragon_Ice, 0.81f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 291
    elem(E::rIce, 0.84f);
    itemDrop(I::rDragonHorn, 0.12f, I::rDragonScaleIce, 0.13f);
    fs(nullptr, S::fs_FlyL);
    rogue(97);
    mCurrentEntity =
        crEntity(de_Dragon_Earth, "same", "Dragon Earth", 1.45f, true, P::SPELLS_EARTH, 1, "skeleton_de_Dragon-2", 175,
                 0.02f, &P::de_Dragon_Earth, 0.81f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 292
    elem(E::rEarth, 0.84f);
    itemDrop(I::rDragonHorn, 0.14f, I::rDragonScaleEarth, 0.12f);
    fs(nullptr, S::fs_FlyL);
    rogue(98);
    mCurrentEntity =
        crEntity(de_Dragon_Dark, "same", "Dragon Dark", 1.67f, true, P::SPELLS_DARK, 1, "skeleton_de_Dragon-3", 180,
                 0.02f, &P::de_Dragon_Dark, 0.91f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 293
    elem(E::rDark, 0.84f);
    itemDrop(I::rDragonHorn, 0.15f, I::rDragonScaleDark, 0.114f);
    fs(nullptr, S::fs_FlyL);
    rogue(98);
    mCurrentEntity =
        crEntity(de_Dragon_Light, "same", "Dragon Light", 1.75f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Dragon-4", 190,
                 0.02f, &P::de_Dragon_Light, 0.91f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 294
    elem(E::rLight, 0.84f);
    itemDrop(I::rDragonHorn, 0.2f, I::rDragonScaleLight, 0.11f);
    fs(nullptr, S::fs_FlyL);
    rogue(98);
    // The last dragon, and the only one without an elem call. It closes the run at 295, directly
    // before the valchists, so a further dragon would also affect where their run begins.
    mCurrentEntity =
        crEntity(de_Dragon_Golden, "same", "Dragon Golden", 1.89f, true, P::SPELLS_CHAMPION, 1, "skeleton_de_Dragon-5",
                 200, 0.02f, &P::de_Dragon_Golden, 0.91f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 295
    // The horn falls back to 0.17 from the 0.2 of the light dragon, and the molten core is added
    // as a third item. A later entry in a family need not have the higher number for each item.
    itemDrop(I::rDragonHorn, 0.17f, I::rDragonScaleGold, 0.1f, I::rDragonMoltenCore, 0.25f);
    fs(nullptr, S::fs_FlyL);
    rogue(99);

    // Valchists, ids 296-297.
    mCurrentAudioCollection = mAudio_hit_L;
    // Start of the valchist run, just 296 and 297. Their combat tables carry the dragon prefix,
    // but by id they stand outside the dragon range and so do not count as dragons for the special
    // drop.
    mCurrentEntity =
        crEntity(de_Valchist, "valchist", "Valchist", 1.75f, true, P::SPELLS_MEGA, 1, "skeleton_de_Valchist-0", 220,
                 0.02f, &P::de_Dragon_Valchist, 0.83f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 296
    elem(E::rDark, 0.84f);
    itemDrop(I::rValchistHorn, 0.05f, I::rValchistHeart, 0.225f);
    fs(nullptr, S::fs_FlyL);
    rogue(99);
    mCurrentEntity =
        crEntity(de_Valchist_King, "same", "Valchist King", 2, true, P::SPELLS_CHAMPION, 1, "skeleton_de_Valchist-1",
                 240, 0.05f, &P::de_Dragon_Valchist_King, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 297
    elem(E::rDark, 0.84f);
    // Against the first valchist the horn goes up from 0.05 to 0.07, while the heart goes down
    // from 0.225 to 0.2.
    itemDrop(I::rValchistHorn, 0.07f, I::rValchistHeart, 0.2f);
    fs(nullptr, S::fs_FlyL);
    // The highest rogue value in this function, paired with the highest integer, 240. On return
    // mCurrentEntity still refers to this king and the audio collection is still the large one, so
    // code that goes on creating entities has to set both anew.
    rogue(100);
}
