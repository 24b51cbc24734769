// The tribes, naiads, undead, spirits and demons. The six spirits stay one unbroken run of ids: their
// special drop is told by it.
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
// Rows in this table pass this one value as their behaviour type, so changing it changes every row
// below except the skeleton archer, which overwrites its type right after it is created. It is a
// plain int because the type travels through crEntity as a number, as the int ai field in the
// table of the people shows.
constexpr int AI_GENERIC = cAIManager::AITYPE_ENEMY_GENERIC;
} // namespace

// Builds ninety-one rows in a fixed pattern: set the hit sounds for a group, create a row with
// crEntity, then refine it with the short helper calls that follow. crEntity is given no id, and
// the number after each call counts the calls in order, so a row added, removed or moved shifts
// the ids of those behind it. The method does not assign mCurrentFaction itself, unlike the other
// loaders of this class, so a faction it should run under has to be in place before it is called.
void DBEntityBH::loadDatabase_TribesAndUndead() {
    // Empty until the naiads, and filled a second time for the spirits. Rows of other groups pass
    // nullptr outright instead of this variable, so a value left over from an earlier group cannot
    // slip into them.
    Anim anim;

    // Rhagdolos, ids 115-121.
    mCurrentAudioCollection = mAudio_hit_L;
    // The first row of a group names its body prefab, and the rows after it say "same". That makes
    // the order inside a group matter: a row with another prefab placed in the middle would change
    // what "same" refers to for the rows behind it. The number after the skeleton name is the
    // level, here 68, as in the loaders for casters and people.
    mCurrentEntity =
        crEntity(de_Rhagdolos_Grunt, "rhagdolos", "Rhagdolos Grunt", 0.85f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Rhagdolos-0", 68, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 115
    // The helper takes no entity, so only its place after the crEntity call ties it to the grunt.
    // Moved above that call it would run while mCurrentEntity is still the row before. Items come
    // in pairs, each followed by its own number.
    itemDrop(I::rRhagdolosHair, 0.1f);
    // This number is set by hand for each row and cannot be worked out from the level. It tends to
    // rise with it, but two rows of level 72, the Rhagdolos shield basher and the Skinrit
    // skirmisher, get 49 and 50. When a level changes, this value does not follow by itself.
    rogue(45);
    mCurrentEntity =
        crEntity(de_Rhagdolos_ShieldBasher, "same", "Rhagdolos Shield Basher", 0.9f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Rhagdolos-1", 72, 0.4f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 116
    itemDrop(I::rRhagdolosHair, 0.13f);
    rogue(49);
    mCurrentEntity =
        crEntity(de_Rhagdolos_Aggressive, "same", "Rhagdolos Aggressive", 0.94f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Rhagdolos-2", 75, 0.3f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 117
    itemDrop(I::rRhagdolosHair, 0.15f);
    rogue(54);
    mCurrentEntity =
        crEntity(de_Rhagdolos_Knight, "same", "Rhagdolos Knight", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Rhagdolos-3",
                 78, 0.2f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 118
    itemDrop(I::rRhagdolosHair, 0.2f, I::rRhagdolosHorn, 0.114f);
    rogue(56);
    // Rows are ordered by skeleton number and id, not by strength: this one is level 71 after a
    // knight of level 78, and the commander behind it is 77. Sorting the group by level would
    // change the ids.
    mCurrentEntity =
        crEntity(de_Rhagdolos_Armoured, "same", "Rhagdolos Armoured", 0.94f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Rhagdolos-4", 71, 0.1f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 119
    itemDrop(I::rRhagdolosBrain, 0.1f, I::rRhagdolosHorn, 0.2f);
    rogue(48);
    // The combat data is handed over as the address of a static member of DBProjectileBH, so rows
    // that name the same one point at the same object. This default is used here, by several
    // Skinrit, minotaurs and Trollkyn, and by all four souls; a change to it reaches all of them.
    mCurrentEntity = crEntity(de_Rhagdolos_Commander, "same", "Rhagdolos Commander", 1, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Rhagdolos-5", 77, 0.1f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 120
    itemDrop(I::rRhagdolosBrain, 0.2f, I::rRhagdolosHorn, 0.3f);
    rogue(55);
    // The number after the spell list is 1 in nearly all rows. Only this champion, with 0.4, and
    // the Skinrit tormentor, with 0.5, differ, so take care when copying either row as a pattern
    // for a new one.
    mCurrentEntity =
        crEntity(de_Rhagdolos_Champion, "same", "Rhagdolos Champion", 1.18f, true, P::SPELLS_GENERIC_HIGHLEVEL, 0.4f,
                 "skeleton_de_Rhagdolos-6", 81, 0.05f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 121
    // The element is a separate call and not part of crEntity. The six Rhagdolos before this one
    // have no such call, so nothing here gives them an element; only the champion is set to light.
    elem(E::rLight, 0.5f);
    itemDrop(I::rRhagdolosBrain, 0.3f, I::rRhagdolosHide, 0.1f);
    rogue(61);

    // Skinrit, ids 122-128.
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(de_Skinrit, "skinrit", "Skinrit", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Skinrit-0", 70,
                              0.65f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 122
    itemDrop(I::rSkinritBone, 0.1f);
    rogue(48);
    mCurrentEntity =
        crEntity(de_Skinrit_Skirmisher, "same", "Skinrit Skirmisher", 1.1f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Skinrit-1", 72, 0.55f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 123
    itemDrop(I::rSkinritBone, 0.124f);
    rogue(50);
    // The healing list is chosen by the spell argument alone. The combat data beside it is the
    // general default that the Rhagdolos commander also uses although he has no spells, so the two
    // arguments have to be picked separately.
    mCurrentEntity =
        crEntity(de_Skinrit_Shaman, "same", "Skinrit Shaman", 0.9f, true, P::SPELLS_HEALING, 1, "skeleton_de_Skinrit-2",
                 75, 0.45f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 124
    itemDrop(I::rSkinritBone, 0.16f);
    rogue(54);
    mCurrentEntity =
        crEntity(de_Skinrit_SpearMaster, "same", "Skinrit Spear Master", 1, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Skinrit-3", 78, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 125
    itemDrop(I::rSkinritBone, 0.2f, I::rSkinritFin, 0.1f);
    rogue(57);
    mCurrentEntity =
        crEntity(de_Skinrit_Butcher, "same", "Skinrit Butcher", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Skinrit-4",
                 81, 0.25f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 126
    itemDrop(I::rSkinritScale, 0.14f, I::rSkinritFin, 0.2f);
    rogue(61);
    mCurrentEntity =
        crEntity(de_Skinrit_Magi, "same", "Skinrit Magi", 0.97f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Skinrit-5", 84,
                 0.25f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 127
    // A spell list does not bring its element along: the light spells are passed to crEntity and
    // the light element needs its own call. The tormentor below shows the other case, with blood
    // spells and no element call.
    elem(E::rLight, 0.5f);
    itemDrop(I::rSkinritScale, 0.2f, I::rSkinritFin, 0.3f);
    rogue(63);
    mCurrentEntity =
        crEntity(de_Skinrit_Tormentor, "same", "Skinrit Tormentor", 1.25f, true, P::SPELLS_BLOOD, 0.5f,
                 "skeleton_de_Skinrit-6", 88, 0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 128
    // Drops move through the group like a sliding window. The bone climbs from 0.1 to 0.2 over the
    // first four rows, the fin starts at 0.1 where the bone ends and climbs to 0.3, and the scale
    // takes over from the bone. The last row adds the skull at 0.1, which no other Skinrit has.
    itemDrop(I::rSkinritScale, 0.3f, I::rSkinritSkull, 0.1f);
    rogue(69);

    // Minotaurs, ids 129-135.
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity =
        crEntity(de_Minotaur, "minotaur", "Minotaur", 0.84f, true, P::SPELLS_NONE, 1, "skeleton_de_Minotaur-0", 77,
                 0.45f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 129
    itemDrop(I::rMinotaurHorn, 0.1f);
    rogue(55);
    mCurrentEntity =
        crEntity(de_Minotaur_Fighter, "same", "Minotaur Fighter", 0.9f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Minotaur-1", 80, 0.4f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 130
    itemDrop(I::rMinotaurHorn, 0.14f);
    rogue(58);
    // Spells without combat data are a valid mix: this row has the dark list and nullptr. The
    // marauder below has the reverse, combat data and no spells. Neither argument can be used to
    // tell whether the other is set.
    mCurrentEntity =
        crEntity(de_Minotaur_CursedWarrior, "same", "Minotaur Cursed Warrior", 0.95f, true, P::SPELLS_DARK, 1,
                 "skeleton_de_Minotaur-2", 83, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 131
    itemDrop(I::rMinotaurHorn, 0.16f);
    rogue(63);
    mCurrentEntity = crEntity(de_Minotaur_Healer, "same", "Minotaur Healer", 0.8f, true, P::SPELLS_HEALING, 1,
                              "skeleton_de_Minotaur-3", 85, 0.3f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 132
    itemDrop(I::rMinotaurHorn, 0.2f, I::rMinotaurHoof, 0.1f);
    rogue(65);
    mCurrentEntity = crEntity(de_Minotaur_Marauder, "same", "Minotaur Marauder", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Minotaur-4", 87, 0.25f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 133
    itemDrop(I::rMinotaurFur, 0.1f, I::rMinotaurHoof, 0.2f);
    rogue(68);
    mCurrentEntity =
        crEntity(de_Minotaur_Beast, "same", "Minotaur Beast", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Minotaur-5",
                 89, 0.21f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 134
    // The same hand-over as with the Skinrit: hoof goes 0.1, 0.2, 0.3 from the healer to the beast
    // while fur starts one row later, and the king then ends fur at 0.3 and brings in the skull. A
    // row put in the middle needs numbers that fit between its neighbours.
    itemDrop(I::rMinotaurFur, 0.2f, I::rMinotaurHoof, 0.3f);
    rogue(70);
    mCurrentEntity = crEntity(de_Minotaur_King, "same", "Minotaur King", 1.2f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                              "skeleton_de_Minotaur-6", 91, 0.13f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 135
    elem(E::rEarth, 0.5f);
    itemDrop(I::rMinotaurFur, 0.3f, I::rMinotaurSkull, 0.1f);
    rogue(75);

    // Trollkyn, ids 136-142.
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity =
        crEntity(de_Trollkyn_Peasant, "trollkyn", "Trollkyn Peasant", 0.85f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Trollkyn-0", 84, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 136
    itemDrop(I::rTrollkynSkull, 0.1f);
    rogue(64);
    mCurrentEntity =
        crEntity(de_Trollkyn_Watcher, "same", "Trollkyn Watcher", 0.9f, true, P::SPELLS_HEALING, 1,
                 "skeleton_de_Trollkyn-1", 87, 0.45f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 137
    itemDrop(I::rTrollkynSkull, 0.15f);
    rogue(69);
    mCurrentEntity =
        crEntity(de_Trollkyn_Brute, "same", "Trollkyn Brute", 0.96f, true, P::SPELLS_NONE, 1, "skeleton_de_Trollkyn-2",
                 90, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 138
    itemDrop(I::rTrollkynSkull, 0.2f);
    rogue(71);
    mCurrentEntity = crEntity(de_Trollkyn_Hammerlord, "same", "Trollkyn Hammerlord", 0.92f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Trollkyn-3", 93, 0.35f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 139
    itemDrop(I::rTrollkynSkull, 0.3f, I::rTrollkynHand, 0.1f);
    rogue(76);
    // The list names do not follow the level. This shaman is level 96 and gets the mid-level list,
    // while the Rhagdolos champion gets the high-level one at 81. The list has to be chosen per
    // row and not from the level number.
    mCurrentEntity = crEntity(de_Trollkyn_Shaman, "same", "Trollkyn Shaman", 0.8f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_Trollkyn-4", 96, 0.25f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 140
    // The shaman is the only Trollkyn with an element. The champion two rows further is stronger,
    // at level 100, and still has no such call, so an element does not come with rank.
    elem(E::rEarth, 0.5f);
    itemDrop(I::rTrollkynEye, 0.1f, I::rTrollkynHand, 0.2f);
    rogue(80);
    mCurrentEntity =
        crEntity(de_Trollkyn_WarSmith, "same", "Trollkyn War Smith", 1, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Trollkyn-5", 98, 0.21f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 141
    itemDrop(I::rTrollkynEye, 0.2f, I::rTrollkynHand, 0.3f);
    rogue(81);
    mCurrentEntity = crEntity(de_Trollkyn_Champion, "same", "Trollkyn Champion", 1.1f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Trollkyn-6", 100, 0.17f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 142
    itemDrop(I::rTrollkynEye, 0.3f, I::rTrollkynTooth, 0.1f);
    rogue(82);

    // Naiads, ids 143-147.
    mCurrentAudioCollection = mAudio_hit_S;
    // Builds the glow animation for track 1 once and passes the same pointer to all five naiads.
    // In both containers made here the last number matches the digit in the track's name, so the
    // two should be changed together.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_glow", true, 1);
    // Hangs the wings on track 2 behind the glow, so one pointer given to crEntity carries both
    // animations. The link has to be made before the first naiad is created, so that the row
    // receives the complete chain.
    anim->mLinkedSpineHelper = std::make_shared<cSpineHelper_TrackAnimContainer>("track2_wings", true, 2);
    // For the first four naiads the kind shows in three places that must agree: the spell list,
    // the combat data and the element call below. For this one all three are fire. Changing only
    // one would leave a naiad of mixed kind, as nothing here compares them.
    mCurrentEntity =
        crEntity(de_Naiad_Fire, "naiad", "Naiad Fire", 1, true, P::SPELLS_FIRE, 1, "skeleton_de_Naiad-0", 60, 0.25f,
                 &P::mCombatData_Naiad_Fire, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 143
    elem(E::rFire, 0.5f);
    // Four pairs is the largest number of drops a row in this table has.
    itemDrop(I::rLegendaryMushroom, 0.01f, I::rNaiadWing, 0.16f, I::rNaiadBlessing, 0.17f, I::rNaiadSpirit, 0.15f);
    fs(S::fs_FlyS, nullptr);
    rogue(38);
    mCurrentEntity =
        crEntity(de_Naiad_Ice, "same", "Naiad Ice", 1.1f, true, P::SPELLS_ICE, 1, "skeleton_de_Naiad-1", 60, 0.25f,
                 &P::mCombatData_Naiad_Ice, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 144
    elem(E::rIce, 0.5f);
    // From here three naiads share the numbers 0.1, 0.2 and 0.3 in turn: ice favours the blessing,
    // earth the wing and light the spirit. The mushroom climbs beside them by 0.01 per row, from
    // 0.01 for fire to 0.04 for light.
    itemDrop(I::rLegendaryMushroom, 0.02f, I::rNaiadWing, 0.2f, I::rNaiadBlessing, 0.3f, I::rNaiadSpirit, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(38);
    mCurrentEntity =
        crEntity(de_Naiad_Earth, "same", "Naiad Earth", 0.96f, true, P::SPELLS_EARTH, 1, "skeleton_de_Naiad-2", 60,
                 0.25f, &P::mCombatData_Naiad_Earth, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 145
    elem(E::rEarth, 0.5f);
    itemDrop(I::rLegendaryMushroom, 0.03f, I::rNaiadWing, 0.3f, I::rNaiadBlessing, 0.1f, I::rNaiadSpirit, 0.2f);
    fs(S::fs_FlyS, nullptr);
    rogue(39);
    mCurrentEntity =
        crEntity(de_Naiad_Light, "same", "Naiad Light", 1.1f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Naiad-3", 60,
                 0.25f, &P::mCombatData_Naiad_Light, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 146
    elem(E::rLight, 0.5f);
    itemDrop(I::rLegendaryMushroom, 0.04f, I::rNaiadWing, 0.1f, I::rNaiadBlessing, 0.2f, I::rNaiadSpirit, 0.3f);
    fs(S::fs_FlyS, nullptr);
    rogue(39);
    // The queen leaves the pattern of the other four. Her list is the mega one, her element is
    // dark, and she is level 67 where they are all 60, yet she still shares their glow and wings.
    mCurrentEntity =
        crEntity(de_Naiad_Queen, "same", "Naiad Queen", 1.4f, true, P::SPELLS_MEGA, 1, "skeleton_de_Naiad-4", 67, 0.1f,
                 &P::mCombatData_Naiad_Queen, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 147
    elem(E::rDark, 0.5f);
    // The skull stands in for the wing and the blessing here, so a wing or blessing can only be
    // got from the four lesser naiads among these rows.
    itemDrop(I::rLegendaryMushroom, 0.07f, I::rNaiadSkull, 0.12f, I::rNaiadSpirit, 0.4f);
    fs(S::fs_FlyS, nullptr);
    rogue(44);

    // Undead crawlers, ids 148-150.
    mCurrentAudioCollection = mAudio_hit_S;
    // The three crawlers have no itemDrop call, the only group here without one. Their dark
    // element grows by 0.1 per row, from 0.2 to 0.4, where most later groups keep one strength
    // throughout.
    mCurrentEntity = crEntity(de_UndeadCrawler, "undeadCrawler", "Undead Crawler", 0.6f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_UndeadCrawler-0", 28, 0.7f, nullptr, 0.4f, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 148
    elem(E::rDark, 0.2f);
    rogue(15);
    mCurrentEntity = crEntity(de_UndeadCrawler_Fast, "same", "Undead Crawler Fast", 0.7f, true, P::SPELLS_POISON, 1,
                              "skeleton_de_UndeadCrawler-1", 33, 0.65f, &P::mCombatData_SkeleBone_Small, 0.6f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 149
    elem(E::rDark, 0.3f);
    rogue(18);
    mCurrentEntity = crEntity(de_UndeadCrawler_Plagued, "same", "Undead Crawler Plagued", 0.8f, true, P::SPELLS_PLAGUE,
                              1, "skeleton_de_UndeadCrawler-2", 37, 0.3f, &P::mCombatData_SkeleBone_Small_Plagued, 0.8f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 150
    elem(E::rDark, 0.4f);
    rogue(21);

    // Skeletons, ids 151-159.
    mCurrentAudioCollection = mAudio_hit_Skele;
    // The two weakest skeletons carry no combat data; the stronger ones do. The next three share
    // one set of bones, and the magi and the knight share the enchanted one, so a change to the
    // enchanted set touches ids 156 and 159 together.
    mCurrentEntity =
        crEntity(de_Skeleton, "skeleton", "Skeleton", 0.94f, true, P::SPELLS_NONE, 1, "skeleton_de_Skeleton-0", 33,
                 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 151
    // All nine skeletons get dark at 0.5, whatever spells they have. The priest heals and is dark
    // all the same, so the element marks the group and not the spell list.
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.1f);
    rogue(18);
    mCurrentEntity =
        crEntity(de_Skeleton_Fighter, "same", "Skeleton Fighter", 0.9f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Skeleton-1", 35, 0.45f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 152
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.12f);
    rogue(20);
    mCurrentEntity = crEntity(de_Skeleton_Unrested, "same", "Skeleton Unrested", 1, true, P::SPELLS_PLAGUE, 1,
                              "skeleton_de_Skeleton-2", 39, 0.4f, &P::mCombatData_SkeleBone, 1, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 153
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.13f);
    rogue(22);
    mCurrentEntity = crEntity(de_Skeleton_Relentless, "same", "Skeleton Relentless", 0.95f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Skeleton-3", 43, 0.35f, &P::mCombatData_SkeleBone, 1, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 154
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.15f);
    rogue(25);
    mCurrentEntity =
        crEntity(de_Skeleton_Warlord, "same", "Skeleton Warlord", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Skeleton-4",
                 46, 0.35f, &P::mCombatData_SkeleBone, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 155
    elem(E::rDark, 0.5f);
    // The bewitched bone enters here at 0.1 and climbs to 0.3 at the priest while the plain bone
    // stays at 0.2. The archer and the knight then fall back to 0.1 for the bone and drop the
    // skull instead.
    itemDrop(I::rBone, 0.2f, I::rBoneBewitched, 0.1f);
    rogue(27);
    mCurrentEntity = crEntity(de_Skeleton_Magi, "same", "Skeleton Magi", 1.1f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_Skeleton-5", 50, 0.3f, &P::mCombatData_SkeleBone_Enchanted, 1, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 156
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.2f, I::rBoneBewitched, 0.2f);
    rogue(31);
    mCurrentEntity = crEntity(de_Skeleton_Priest, "same", "Skeleton Priest", 1.2f, true, P::SPELLS_HEALING, 1,
                              "skeleton_de_Skeleton-6", 53, 0.2f, &P::mCombatData_SkeleBone_Enchanted_Other, 1,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 157
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.2f, I::rBoneBewitched, 0.3f);
    rogue(32);
    mCurrentEntity =
        crEntity(de_Skeleton_Archer, "same", "Skeleton Archer", 1.4f, true, P::SPELLS_NONE, 1, "skeleton_de_Skeleton-7",
                 57, 0.2f, &P::mCombatData_SkeleBone_Arrow, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 158
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.1f, I::rSkull, 0.16f);
    // The row was created with the generic enemy type, like its neighbours, and is turned into a
    // ranged enemy here. The assignment has to come after crEntity, which sets mCurrentEntity to
    // the archer; one step earlier it would change the priest. No other row in this table
    // overrides its type.
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    rogue(36);
    mCurrentEntity =
        crEntity(de_Skeleton_Knight, "same", "Skeleton Knight", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Skeleton-8",
                 63, 0.15f, &P::mCombatData_SkeleBone_Enchanted, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 159
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.1f, I::rSkull, 0.26f);
    rogue(40);

    // Large undead, ids 160-164.
    mCurrentAudioCollection = mAudio_hit_Skele;
    // The prefab and the skeleton name are two separate strings and need not look alike: the body
    // is "skeletonL" while the skeleton files say SkeletonLarge. Renaming one does not rename the
    // other.
    mCurrentEntity = crEntity(de_Undead_TowerKnight, "skeletonL", "Undead Tower Knight", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_SkeletonLarge-0", 59, 0.25f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 160
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneBewitched, 0.2f, I::rSkull, 0.16f);
    rogue(37);
    // This combat data serves the remaining four rows of the group and also the hammer knight
    // after them, so a change meant for one of them reaches all five.
    mCurrentEntity = crEntity(de_Undead_HollowSoldier, "same", "Undead Hollow Soldier", 0.9f, true,
                              P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_SkeletonLarge-1", 64, 0.2f,
                              &P::mCombatData_SkeleBone_Large, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 161
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneBewitched, 0.3f, I::rSkull, 0.24f);
    rogue(40);
    mCurrentEntity = crEntity(de_Undead_Champion, "same", "Undead Champion", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_SkeletonLarge-2", 68, 0.15f, &P::mCombatData_SkeleBone_Large, 1, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 162
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneBewitched, 0.35f, I::rSkullDying, 0.1f);
    rogue(45);
    mCurrentEntity = crEntity(de_Undead_GrandMage, "same", "Undead Grand Mage", 0.9f, true, P::SPELLS_LIGHT, 1,
                              "skeleton_de_SkeletonLarge-3", 71, 0.1f, &P::mCombatData_SkeleBone_Large, 1, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 163
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneBewitched, 0.44f, I::rSkullDying, 0.2f);
    rogue(49);
    mCurrentEntity = crEntity(de_Undead_Summoner, "same", "Undead Summoner", 0.9f, true, P::SPELLS_SUMMONER, 1,
                              "skeleton_de_SkeletonLarge-4", 74, 0.05f, &P::mCombatData_SkeleBone_Large, 1, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 164
    elem(E::rDark, 0.6f);
    // The summoner swaps both of the group's usual drops for rarer kinds: the cursed bone in place
    // of the bewitched one and the fragile skull in place of the dying one. The hammer knight
    // continues both, at 0.2 and 0.14.
    itemDrop(I::rBoneCursed, 0.12f, I::rSkullFragile, 0.1f);
    rogue(51);

    // Hammer knight, id 165.
    mCurrentAudioCollection = mAudio_hit_Skele;
    // A body of its own, which is why this single row forms a group: "same" would give it the
    // one-handed large skeleton of the rows above. Its skeleton name also lacks the closing number
    // the other names have.
    mCurrentEntity = crEntity(de_Undead_HammerKnight, "skeletonL2H", "Undead Hammer Knight", 0.9f, true, P::SPELLS_NONE,
                              1, "skeleton_de_SkeletonLarge_2H", 78, 0.05f, &P::mCombatData_SkeleBone_Large, 1,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 165
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneCursed, 0.2f, I::rSkullFragile, 0.14f);
    rogue(57);

    // Spirits, ids 166-171.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // Makes a new container instead of reusing the one of the naiads, because that one has the
    // wings linked to it. Unlinking the wings from the old object would also change it for anyone
    // still holding the pointer; assigning a new one only lets go of this method's own reference.
    anim = std::make_shared<cSpineHelper_TrackAnimContainer>("track1_glow", true, 1);
    // The run starts at 166 because fifty-one rows come before it, counted from 115. A row added
    // in front moves all six together, while a row added between them would fall inside the run
    // and be taken for a spirit by anything that tests the range.
    mCurrentEntity =
        crEntity(de_Spirit_Fire, "spirit", "Spirit Fire", 1, true, P::SPELLS_FIRE, 1, "skeleton_de_Spirit-0", 74, 0.25f,
                 &P::mCombatData_Spirit_Fire, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 166
    // All six spirits are dark at 0.65, even fire, ice, earth and light. The kind in the name
    // shows only in the spell list, the combat data and the salts, so the element cannot be used
    // to tell the spirits apart.
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsFire, 0.3f);
    fs(S::fs_Ghost, nullptr);
    rogue(51);
    mCurrentEntity =
        crEntity(de_Spirit_Ice, "same", "Spirit Ice", 0.97f, true, P::SPELLS_ICE, 1, "skeleton_de_Spirit-1", 74, 0.25f,
                 &P::mCombatData_Spirit_Ice, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 167
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsIce, 0.3f);
    fs(S::fs_Ghost, nullptr);
    rogue(52);
    mCurrentEntity =
        crEntity(de_Spirit_Earth, "same", "Spirit Earth", 1, true, P::SPELLS_EARTH, 1, "skeleton_de_Spirit-2", 74,
                 0.25f, &P::mCombatData_Spirit_Earth, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 168
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsEarth, 0.3f);
    fs(S::fs_Ghost, nullptr);
    rogue(52);
    mCurrentEntity =
        crEntity(de_Spirit_Dark, "same", "Spirit Dark", 1.2f, true, P::SPELLS_DARK, 1, "skeleton_de_Spirit-3", 74,
                 0.25f, &P::mCombatData_Spirit_Dark, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 169
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsDark, 0.34f);
    fs(S::fs_Ghost, nullptr);
    rogue(52);
    mCurrentEntity =
        crEntity(de_Spirit_Light, "same", "Spirit Light", 1.3f, true, P::SPELLS_LIGHT, 1, "skeleton_de_Spirit-4", 74,
                 0.25f, &P::mCombatData_Spirit_Light, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 170
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsLight, 0.35f);
    fs(S::fs_Ghost, nullptr);
    rogue(53);
    // The lord ends the run at 171. He differs by his level of 81 against 74 for the others, by
    // the mega list and by the glowing salts, which no other spirit has.
    mCurrentEntity =
        crEntity(de_Spirit_Lord, "same", "Spirit Lord", 1.5f, true, P::SPELLS_MEGA, 1, "skeleton_de_Spirit-5", 81,
                 0.05f, &P::mCombatData_Spirit_Lord, 0.8f, AI_GENERIC, anim, 1, {}, true, -1, false); // 171
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsGlowing, 0.35f);
    fs(S::fs_Ghost, nullptr);
    rogue(62);

    // Demonspawn, ids 172-173.
    mCurrentAudioCollection = mAudio_hit_L;
    // Fire spells but a dark element below, unlike the fire naiad, where both are fire. The three
    // prefab families named after spell schools and this one therefore need their element read
    // from the elem call.
    mCurrentEntity =
        crEntity(de_Demonspawn, "demon", "Demonspawn", 1.1f, true, P::SPELLS_FIRE, 1, "skeleton_de_Demonspawn-0", 85,
                 0.1f, &P::mCombatData_DemonSpawn, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 172
    elem(E::rDark, 0.7f);
    itemDrop(I::rDemonWing, 0.14f, I::rDemonHorn, 0.2f);
    fs(S::fs_FlyL, nullptr);
    rogue(65);
    mCurrentEntity = crEntity(de_Demonspawn_Emperor, "same", "Demonspawn Emperor", 1.4f, true, P::SPELLS_DARK, 1,
                              "skeleton_de_Demonspawn-1", 90, 0.08f, &P::mCombatData_DemonSpawn_Emperor, 0.97f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 173
    elem(E::rDark, 0.7f);
    // The emperor drops black versions of both items instead of a higher share of the ordinary
    // ones, so the two demons have no drop in common.
    itemDrop(I::rDemonWingBlack, 0.2f, I::rDemonHornBlack, 0.1f);
    fs(S::fs_FlyL, nullptr);
    rogue(72);

    // Hellhounds, ids 174-175.
    mCurrentAudioCollection = mAudio_hit_M;
    // The number after the combat data is not always 1 when that pointer is null: the two
    // hellhounds use 0.6 and 0.8, and the first crawler 0.4. Keep it when copying one of these
    // rows.
    mCurrentEntity =
        crEntity(de_Hellhound, "hellhound", "Hellhound", 1.3f, true, P::SPELLS_NONE, 1, "skeleton_de_Hellhound-0", 85,
                 0.12f, nullptr, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 174
    elem(E::rDark, 0.65f);
    itemDrop(I::rHellhoundBreath, 0.1f);
    rogue(65);
    mCurrentEntity = crEntity(de_HellhoundCursed, "same", "Hellhound Cursed", 1.54f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Hellhound-1", 95, 0.08f, nullptr, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1,
                              false); // 175
    elem(E::rDark, 0.65f);
    itemDrop(I::rHellhoundBreath, 0.25f);
    rogue(78);

    // Souls, ids 176-179.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // The four souls share one default set of combat data and differ in their spell lists: low
    // level for the first two, mid level for the third and blood for the last.
    mCurrentEntity = crEntity(de_Soul_Forgotten, "soul", "Soul Forgotten", 0.7f, true, P::SPELLS_GENERIC_LOWLEVEL, 1,
                              "skeleton_de_Soul-0", 40, 0.45f, &P::mCombatData_Default_SpiderL, 0.4f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 176
    // At 0.9 the souls have the strongest element value in this table.
    elem(E::rDark, 0.9f);
    itemDrop(I::rGhostSoul, 0.1f);
    fs(S::fs_Ghost, nullptr);
    rogue(24);
    mCurrentEntity =
        crEntity(de_Soul_Crypt, "same", "Soul Crypt", 0.78f, true, P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_Soul-1",
                 45, 0.45f, &P::mCombatData_Default_SpiderL, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 177
    elem(E::rDark, 0.9f);
    itemDrop(I::rGhostSoul, 0.2f, I::rGhostBlood, 0.1f);
    fs(S::fs_Ghost, nullptr);
    rogue(27);
    mCurrentEntity =
        crEntity(de_Soul_Dying, "same", "Soul Dying", 0.9f, true, P::SPELLS_GENERIC_MIDLEVEL, 1, "skeleton_de_Soul-2",
                 48, 0.4f, &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 178
    elem(E::rDark, 0.9f);
    itemDrop(I::rGhostSoul, 0.3f, I::rGhostBlood, 0.2f);
    fs(S::fs_Ghost, nullptr);
    rogue(28);
    mCurrentEntity =
        crEntity(de_Soul_Ancient, "same", "Soul Ancient", 1, true, P::SPELLS_BLOOD, 1, "skeleton_de_Soul-3", 55, 0.3f,
                 &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 179
    elem(E::rDark, 0.9f);
    itemDrop(I::rGhostBone, 0.1f, I::rGhostBlood, 0.3f);
    fs(S::fs_Ghost, nullptr);
    rogue(34);

    // Wraiths, ids 180-182.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // Each wraith has combat data of its own, unlike the souls before them, so one can be tuned
    // without touching the other two.
    mCurrentEntity =
        crEntity(de_Wraith, "wraith", "Wraith", 0.9f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Wraith-0", 80, 0.35f,
                 &P::mCombatData_Wraith, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 180
    elem(E::rDark, 0.8f);
    itemDrop(I::rWraithGem, 0.1f);
    fs(S::fs_Ghost, nullptr);
    rogue(58);
    mCurrentEntity =
        crEntity(de_Wraith_Shadowed, "same", "Wraith Shadowed", 1, true, P::SPELLS_DARK, 1, "skeleton_de_Wraith-1", 95,
                 0.25f, &P::mCombatData_Wraith_Shadowed, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 181
    elem(E::rDark, 0.8f);
    itemDrop(I::rWraithGem, 0.2f);
    fs(S::fs_Ghost, nullptr);
    rogue(78);
    mCurrentEntity =
        crEntity(de_Wraith_King, "same", "Wraith King", 1.4f, true, P::SPELLS_DARK, 1, "skeleton_de_Wraith-2", 110,
                 0.15f, &P::mCombatData_Wraith_King, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 182
    elem(E::rDark, 0.8f);
    itemDrop(I::rWraithGem, 0.3f, I::rWraithSoul, 0.12f);
    fs(S::fs_Ghost, nullptr);
    rogue(89);

    // Spirit walkers, ids 183-185.
    mCurrentAudioCollection = mAudio_hit_L;
    // Despite the name these are not part of the run of six spirits. They have their own body, the
    // large hit sounds instead of the ghost ones, and ids from 183 on, so a test for spirits must
    // go by the ids and not by the word in the name.
    mCurrentEntity = crEntity(de_SpiritWalker, "spiritWalker", "Spirit Walker", 1.1f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_SpiritWalker-0", 80, 0.15f, &P::mCombatData_SpiritWalker, 0.6f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 183
    elem(E::rDark, 0.6f);
    itemDrop(I::rSpiritWalkerHeart, 0.1f);
    rogue(59);
    mCurrentEntity = crEntity(de_SpiritWalker_Blooded, "same", "Spirit Walker Blooded", 1.4f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_SpiritWalker-1", 85, 0.1f, &P::mCombatData_SpiritWalker, 0.78f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 184
    elem(E::rDark, 0.6f);
    itemDrop(I::rSpiritWalkerHeart, 0.16f);
    rogue(66);
    // The holy walker differs from the other two in combat data and in its drop, the heart of
    // light. Its spells are light, but the element stays dark at 0.6 as for the whole group.
    mCurrentEntity = crEntity(de_SpiritWalker_Holy, "same", "Spirit Walker Holy", 1.6f, true, P::SPELLS_LIGHT, 1,
                              "skeleton_de_SpiritWalker-2", 89, 0.05f, &P::mCombatData_SpiritWalker_Holy, 0.9f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 185
    elem(E::rDark, 0.6f);
    itemDrop(I::rSpiritWalkerHeartLight, 0.1f);
    rogue(71);

    // Deadknights, ids 186-188.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // The three knights use one set of combat data. What separates them in this table is the
    // level, from 93 to 103, the drops, and the dark spells that only the conqueror has.
    mCurrentEntity = crEntity(de_DeadKnight_Ruined, "deadknight", "Dead Knight Ruined", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_DeadKnight-0", 93, 0.15f, &P::mCombatData_Deadknight, 0.6f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 186
    elem(E::rDark, 0.75f);
    itemDrop(I::rDeadknightShard, 0.1f, I::rDeadknightSkull, 0.16f);
    fs(S::fs_Ghost, nullptr);
    rogue(76);
    mCurrentEntity = crEntity(de_DeadKnight_Warlord, "same", "Dead Knight Warlord", 1.1f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_DeadKnight-1", 96, 0.1f, &P::mCombatData_Deadknight, 0.7f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 187
    elem(E::rDark, 0.75f);
    // The warlord is where the drops overlap: he still has the shard and the skull of the ruined
    // knight and already the soul of the conqueror. The conqueror keeps only the soul and adds the
    // heart.
    itemDrop(I::rDeadknightShard, 0.23f, I::rDeadknightSkull, 0.2f, I::rDeadknightSoul, 0.1f);
    fs(S::fs_Ghost, nullptr);
    rogue(80);
    mCurrentEntity = crEntity(de_DeadKnight_Conqueror, "same", "Dead Knight Conqueror", 1.4f, true, P::SPELLS_DARK, 1,
                              "skeleton_de_DeadKnight-2", 103, 0.05f, &P::mCombatData_Deadknight, 0.9f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 188
    elem(E::rDark, 0.75f);
    itemDrop(I::rDeadknightSoul, 0.17f, I::rDeadknightHeart, 0.1f);
    fs(S::fs_Ghost, nullptr);
    rogue(86);

    // Felworms, ids 189-191.
    mCurrentAudioCollection = mAudio_hit_L;
    // The first two felworms share their combat data, and the crypt one has its own.
    mCurrentEntity = crEntity(de_Felworm, "felworm", "Felworm", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Felworm-0", 95,
                              0.15f, &P::mCombatData_Felworm, 0.5f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 189
    elem(E::rDark, 0.65f);
    itemDrop(I::rFelwormHide, 0.19f, I::rFelwormScale, 0.16f);
    rogue(78);
    mCurrentEntity =
        crEntity(de_Felworm_Horned, "same", "Felworm Horned", 1.2f, true, P::SPELLS_POISON, 1, "skeleton_de_Felworm-1",
                 114, 0.15f, &P::mCombatData_Felworm, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 190
    elem(E::rDark, 0.65f);
    // Each felworm drops its own colour of hide and scale, plain, gold or dark, so no item is
    // shared between the rows and a change to one drop leaves the others alone. The horn comes
    // only with the gold and dark kinds.
    itemDrop(I::rFelwormHideGold, 0.19f, I::rFelwormScaleGold, 0.16f, I::rFelwormHornGold, 0.12f);
    rogue(90);
    // At level 125 this is the highest row of the table, although many more groups follow. The end
    // of the table is not its strongest part.
    mCurrentEntity =
        crEntity(de_Crypt_Felworm, "same", "Crypt Felworm", 1.4f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Felworm-2",
                 125, 0.15f, &P::mCombatData_Felworm_Crypt, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 191
    elem(E::rDark, 0.65f);
    itemDrop(I::rFelwormHideDark, 0.12f, I::rFelwormScaleDark, 0.13f, I::rFelwormHornDark, 0.1f);
    rogue(92);

    // Horscremmers, ids 192-194.
    mCurrentAudioCollection = mAudio_hit_L;
    // All three horscremmers use the plague list. The first two also share combat data, so the
    // foul one is the only one that can be tuned there by itself.
    mCurrentEntity = crEntity(de_HorScremmer, "horScremmer", "Hor Scremmer", 0.9f, true, P::SPELLS_PLAGUE, 1,
                              "skeleton_de_HorScremmer-0", 88, 0.05f, &P::mCombatData_Horscremmer, 0.6f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 192
    elem(E::rDark, 0.85f);
    itemDrop(I::rHorScremmerBone, 0.12f);
    fs(nullptr, S::fs_FlyL);
    rogue(70);
    mCurrentEntity = crEntity(de_HorScremmer_Spitten, "same", "Hor Scremmer Spitten", 1.2f, true, P::SPELLS_PLAGUE, 1,
                              "skeleton_de_HorScremmer-1", 93, 0.035f, &P::mCombatData_Horscremmer, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 193
    elem(E::rDark, 0.85f);
    itemDrop(I::rHorScremmerBone, 0.19f, I::rHorScremmerDarkHeart, 0.13f);
    fs(nullptr, S::fs_FlyL);
    rogue(77);
    mCurrentEntity = crEntity(de_HorScremmer_Foul, "same", "Hor Scremmer Foul", 1.4f, true, P::SPELLS_PLAGUE, 1,
                              "skeleton_de_HorScremmer-2", 100, 0.02f, &P::mCombatData_Horscremmer_Foul, 0.9f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 194
    elem(E::rDark, 0.85f);
    itemDrop(I::rHorScremmerDarkHeart, 0.23f, I::rHorScremmerTusk, 0.1f);
    fs(nullptr, S::fs_FlyL);
    rogue(82);

    // Liches, ids 195-198.
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity = crEntity(de_Lich, "lich", "Lich", 1, true, P::SPELLS_POISON, 1, "skeleton_de_Lich-0", 95, 0.5f,
                              &P::mCombatData_Lich, 0.05f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 195
    elem(E::rDark, 0.5f);
    itemDrop(I::rLichFang, 0.2f);
    fs(S::fs_FlyL, nullptr);
    rogue(79);
    // The liches share one set of combat data and grow apart through their spell lists: poison
    // here as for the first, then dark for the abyssal and mega for the warlock. Levels rise by
    // five per row, from 95 to 110.
    mCurrentEntity =
        crEntity(de_Lich_Scholar, "same", "Lich Scholar", 1.12f, true, P::SPELLS_POISON, 1, "skeleton_de_Lich-1", 100,
                 0.05f, &P::mCombatData_Lich, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 196
    elem(E::rDark, 0.5f);
    itemDrop(I::rLichFang, 0.12f, I::rLichBlood, 0.12f);
    fs(S::fs_FlyL, nullptr);
    rogue(82);
    mCurrentEntity =
        crEntity(de_Lich_Abyssal, "same", "Lich Abyssal", 1.34f, true, P::SPELLS_DARK, 1, "skeleton_de_Lich-2", 105,
                 0.05f, &P::mCombatData_Lich, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 197
    elem(E::rDark, 0.5f);
    itemDrop(I::rLichBlood, 0.13f, I::rLichSkull, 0.1f);
    fs(S::fs_FlyL, nullptr);
    rogue(87);
    mCurrentEntity =
        crEntity(de_Lich_Warlock, "same", "Lich Warlock", 1.56f, true, P::SPELLS_MEGA, 1, "skeleton_de_Lich-3", 110,
                 0.05f, &P::mCombatData_Lich, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 198
    elem(E::rDark, 0.5f);
    // The warlock is the only lich with three drops: blood and skull carried on from the abyssal,
    // and the spirit added as his own. The fang ends with the scholar.
    itemDrop(I::rLichBlood, 0.16f, I::rLichSkull, 0.15f, I::rLichSpirit, 0.1f);
    fs(S::fs_FlyL, nullptr);
    rogue(89);

    // Vampires, ids 199-205.
    mCurrentAudioCollection = mAudio_hit_M;
    // All seven vampires point at this one set of combat data, the king and queen included. Making
    // one of them fight differently needs a new set for that row; editing this one changes ids 199
    // to 205 at once.
    mCurrentEntity = crEntity(de_Vampire_Scavenger, "vampire", "Vampire Scavenger", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Vampire-0", 69, 0.35f, &P::mCombatData_Vampire, 0.6f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 199
    elem(E::rDark, 0.5f);
    itemDrop(I::rVampireBlood, 0.1f);
    rogue(46);
    mCurrentEntity =
        crEntity(de_Vampire_Fierce, "same", "Vampire Fierce", 1, true, P::SPELLS_BLOOD, 1, "skeleton_de_Vampire-1", 73,
                 0.35f, &P::mCombatData_Vampire, 0.67f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 200
    elem(E::rDark, 0.5f);
    // Blood is in the drops of every vampire and rises with each row, from 0.1 to 0.32. From the
    // priest on the bone joins it and rises as well, from 0.1 to 0.25. A new row should keep to
    // both climbs.
    itemDrop(I::rVampireBlood, 0.134f);
    rogue(50);
    mCurrentEntity = crEntity(de_Vampire_Loyalist, "same", "Vampire Loyalist", 1.2f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_Vampire-2", 77, 0.35f, &P::mCombatData_Vampire, 0.74f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 201
    elem(E::rDark, 0.6f);
    itemDrop(I::rVampireBlood, 0.15f);
    rogue(56);
    mCurrentEntity =
        crEntity(de_Vampire_Priest, "same", "Vampire Priest", 1.1f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Vampire-3",
                 80, 0.35f, &P::mCombatData_Vampire, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 202
    elem(E::rDark, 0.65f);
    itemDrop(I::rVampireBlood, 0.18f, I::rVampireBone, 0.1f);
    rogue(59);
    mCurrentEntity = crEntity(de_Vampire_BladeMaster, "same", "Vampire Blade Master", 1.4f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_Vampire-4", 84, 0.35f, &P::mCombatData_Vampire, 0.8f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 203
    elem(E::rDark, 0.75f);
    itemDrop(I::rVampireBlood, 0.2f, I::rVampireBone, 0.14f);
    rogue(64);
    mCurrentEntity =
        crEntity(de_Vampire_King, "same", "Vampire King", 1.78f, true, P::SPELLS_DARK, 1, "skeleton_de_Vampire-5", 88,
                 0.25f, &P::mCombatData_Vampire, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 204
    elem(E::rDark, 0.7f);
    itemDrop(I::rVampireBlood, 0.25f, I::rVampireBone, 0.2f);
    rogue(70);
    mCurrentEntity =
        crEntity(de_Vampire_Queen, "same", "Vampire Queen", 1.8f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Vampire-6", 90,
                 0.25f, &P::mCombatData_Vampire, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 205
    elem(E::rDark, 0.85f);
    itemDrop(I::rVampireBlood, 0.32f, I::rVampireBone, 0.25f);
    // Nothing is reset after this call. On return mCurrentAudioCollection is still the medium one
    // and mCurrentEntity was last assigned the vampire queen, so a loader that runs next has to
    // set its own sounds and create its own row before it uses the helpers.
    rogue(72);
}
