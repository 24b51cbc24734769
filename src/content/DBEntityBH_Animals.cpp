// The first body rows: the player bodies, the tame animals and the hostile animals up to the curfians.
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
// The three AI constants are plain ints taken from cAIManager's enumerators, so a value renumbered
// there follows through here at the next build. This one goes to the player bodies as well as to
// most hostile rows, so passing it does not by itself mark a body as an enemy.
constexpr int AI_GENERIC = cAIManager::AITYPE_ENEMY_GENERIC;
} // namespace

namespace {
// Despite the name, this is shared by the dogs, cats and pibbles, ids 8 to 19. A change to how
// this AI type behaves therefore reaches twelve rows, not four.
constexpr int AI_DOG = cAIManager::AITYPE_WILDLIFE_DOG;
// Used by the five garden birds and the raven, ids 21 to 26.
constexpr int AI_BIRD = cAIManager::AITYPE_WILDLIFE_BIRD;
} // namespace

// Builds the rows for ids 0 to 114 in strict order. Each crEntity call leaves its result in
// mCurrentEntity, and the helper calls below it (elem, itemDrop, fs, rogue) name no entity, so
// their position after that row and before the next is what ties them to it. Faction and audio
// collection are not crEntity arguments either: they sit in shared members that have to be set
// ahead of the rows meant to use them, and they stay in force until reassigned. The ids noted
// beside the rows climb by one per call, so a row inserted midway puts the later ones out of step.
void DBEntityBH::loadDatabase_Animals() {
    // Player bodies, ids 0-7: one template run without skins, each with its own wings track.
    cEntityData** players[] = {&de_Player_0, &de_Player_1, &de_Player_2, &de_Player_3,
                               &de_Player_4, &de_Player_5, &de_Player_6, &de_Player_7};
    // The array holds addresses of the de_Player_ pointers, so *players[i] hands crEntity the
    // pointer member itself and not a copy of its value. The bound of 8 has to match the array
    // length, since a larger one would read past its end. The first pass gives the key
    // "entityPlayer" and the other seven give "same". make_shared runs once per pass, so no two
    // bodies share a track container. These rows are created before this method touches the
    // faction or the audio collection, so both still hold whatever they held on entry.
    for (int i = 0; i < 8; ++i)
        mCurrentEntity =
            crEntity(*players[i], i == 0 ? "entityPlayer" : "same", "", 1, false, P::SPELLS_NONE, 1, "", 1, 0, nullptr,
                     1, AI_GENERIC, std::make_shared<cSpineHelper_TrackAnimContainer>("track1_wings", true, 1), 0.2f,
                     {}, false, -1, true);

    // Tame animals, ids 8-26.
    mCurrentFaction = DBFactionBH::rAnimalsPassive;
    // Stays in force for the whole tame block, ids 8 to 26, together with the passive faction set
    // just above it.
    mCurrentAudioCollection = mAudio_hit_S;
    // The second argument is a key: the first row of a family spells it out and the following rows
    // pass "same". A "same" row carries no key of its own, so it has to stay behind its family's
    // first row. Moving de_Dog_2 below the cats would place it behind "cat" instead of "dog".
    mCurrentEntity = crEntity(de_Dog_1, "dog", "Dog", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Dog_1-0", 2, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 8
    // The skin string keeps the name of the family's first body and counts up from 0 after the
    // dash, so de_Dog_2 asks for "skeleton_de_Dog_1-1" and not for a string built from its own
    // name. A new variant needs the next free number.
    mCurrentEntity = crEntity(de_Dog_2, "same", "Dog", 0.8f, false, P::SPELLS_NONE, 1, "skeleton_de_Dog_1-1", 2, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 9
    mCurrentEntity = crEntity(de_Dog_3, "same", "Dog", 0.85f, false, P::SPELLS_NONE, 1, "skeleton_de_Dog_1-2", 2, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 10
    mCurrentEntity = crEntity(de_Dog_4, "same", "Dog", 0.92f, false, P::SPELLS_NONE, 1, "skeleton_de_Dog_1-3", 2, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 11
    // A new key starts a new family, and the skin counter goes back to 0 with it. The ninth
    // argument is 3 here against 2 for the dogs, while the AI type is the same.
    mCurrentEntity = crEntity(de_Cat_1, "cat", "Cat", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Cat_1-0", 3, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 12
    mCurrentEntity = crEntity(de_Cat_2, "same", "Cat", 0.85f, false, P::SPELLS_NONE, 1, "skeleton_de_Cat_1-1", 3, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 13
    mCurrentEntity = crEntity(de_Cat_3, "same", "Cat", 0.94f, false, P::SPELLS_NONE, 1, "skeleton_de_Cat_1-2", 3, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 14
    mCurrentEntity = crEntity(de_Cat_4, "same", "Cat", 0.89f, false, P::SPELLS_NONE, 1, "skeleton_de_Cat_1-3", 3, 0,
                              nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 15
    // The four pibble rows differ just in the pointer they fill, the key and the skin number. The
    // fourth argument, which varies among the dogs and the cats, is 0.9 for all four.
    mCurrentEntity = crEntity(de_Pibble_1, "pibble", "Pibble", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Pibble_1-0",
                              3, 0, nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 16
    mCurrentEntity = crEntity(de_Pibble_2, "same", "Pibble", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Pibble_1-1",
                              3, 0, nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 17
    mCurrentEntity = crEntity(de_Pibble_3, "same", "Pibble", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Pibble_1-2",
                              3, 0, nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 18
    mCurrentEntity = crEntity(de_Pibble_4, "same", "Pibble", 0.9f, false, P::SPELLS_NONE, 1, "skeleton_de_Pibble_1-3",
                              3, 0, nullptr, 1, AI_DOG, nullptr, 1, {}, true, -1, false); // 19
    // The one tame row with a spell set other than SPELLS_NONE and with the generic AI. Its
    // faction is replaced after creation by writing to the finished entity, which leaves
    // mCurrentFaction alone.
    mCurrentEntity =
        crEntity(de_Loviebun, "loviebun", "Loviebun", 0.9f, false, P::SPELLS_MEGA, 1, "skeleton_de_Loviebun", 5, 0,
                 nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 20
    // The card-playing loviebun is nobody's prey.
    mCurrentEntity->mFaction = DBFactionBH::rImmortalFaction;
    // The passive faction is still current here, because the loviebun's override wrote to that
    // entity and not to the shared member. The six bird rows pass the same string,
    // "ENTITYGUISPRITE", in place of a numbered skeleton name, so that argument cannot tell them
    // apart.
    mCurrentEntity = crEntity(de_Bird_Garden_1, "birdGarden", "Garden Bird", 2, false, P::SPELLS_NONE, 1,
                              "ENTITYGUISPRITE", 1, 0, nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 21
    mCurrentEntity = crEntity(de_Bird_Garden_2, "same", "Garden Bird", 2, false, P::SPELLS_NONE, 1, "ENTITYGUISPRITE",
                              1, 0, nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 22
    mCurrentEntity = crEntity(de_Bird_Garden_3, "same", "Garden Bird", 2, false, P::SPELLS_NONE, 1, "ENTITYGUISPRITE",
                              1, 0, nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 23
    mCurrentEntity = crEntity(de_Bird_Garden_4, "same", "Garden Bird", 2, false, P::SPELLS_NONE, 1, "ENTITYGUISPRITE",
                              1, 0, nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 24
    mCurrentEntity = crEntity(de_Bird_Garden_5, "same", "Garden Bird", 2, false, P::SPELLS_NONE, 1, "ENTITYGUISPRITE",
                              1, 0, nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 25
    // The raven has its own key instead of "same", which keeps it out of the garden bird family
    // although its numeric arguments match theirs.
    mCurrentEntity = crEntity(de_Bird_Raven, "raven", "Raven", 2, false, P::SPELLS_NONE, 1, "ENTITYGUISPRITE", 1, 0,
                              nullptr, 1, AI_BIRD, nullptr, 1, {}, true, -1, false); // 26

    // Hostile animals and beasts, ids 27-114, in the hunting journal from here on.
    mCurrentFaction = DBFactionBH::rAnimalsAggressive;

    // Small rats, ids 27-28.
    mCurrentAudioCollection = mAudio_hit_S;
    // From this row on the fifth argument is true, where the player and tame rows pass false. A
    // hostile row copied from a tame one needs that flag changed as well as its place below the
    // faction switch. The collection is assigned again although its value has not changed, so the
    // family does not lean on the block above for it.
    mCurrentEntity = crEntity(de_Rat_S, "rat", "Rat S", 0.7f, true, P::SPELLS_NONE, 1, "skeleton_de_Rat_S-0", 2, 0.98f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 27
    // Arguments come in pairs of an item and its figure, with one to three pairs per call. The
    // figure belongs to the item before it, so a pair has to be moved or removed as a whole.
    itemDrop(I::rRatTooth, 0.6f);
    // The number is a literal kept by hand next to the row. It tends to climb with crEntity's
    // ninth argument but is not computed from it: crabs 65 and 66 both pass 30 there, yet carry 15
    // and 16. Changing one of the two does not adjust the other.
    rogue(1);
    mCurrentEntity =
        crEntity(de_Rat_S_Dark, "same", "Rat S Dark", 0.75f, true, P::SPELLS_NONE, 1, "skeleton_de_Rat_S-1", 3, 0.95f,
                 nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 28
    itemDrop(I::rRatTooth, 0.8f, I::rRatTail, 0.5f);
    rogue(1);

    // Large rats, ids 29-31.
    mCurrentAudioCollection = mAudio_hit_S;
    mCurrentEntity = crEntity(de_Rat_L, "ratL", "Rat L", 0.8f, true, P::SPELLS_NONE, 1, "skeleton_de_Rat_L-0", 4, 0.95f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 29
    // The figures are not shares of one whole: here they come to 1 + 0.78 + 0.22 = 2. One of them
    // can be changed without rebalancing the others.
    itemDrop(I::rRatTooth, 1, I::rRatTail, 0.78f, I::rRatEye, 0.22f);
    rogue(1);
    mCurrentEntity =
        crEntity(de_Rat_Decayed, "same", "Rat Decayed", 0.83f, true, P::SPELLS_NONE, 1, "skeleton_de_Rat_L-1", 6, 0.95f,
                 nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 30
    itemDrop(I::rRatTooth, 1, I::rRatTail, 0.88f, I::rRatEye, 0.42f);
    rogue(5);
    // This rat goes from 6 to 13 in the ninth argument, more than double the row before it, and is
    // the first hostile row to receive a spell set.
    mCurrentEntity =
        crEntity(de_Rat_Golden, "same", "Rat Golden", 0.9f, true, P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_Rat_L-2",
                 13, 0.8f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 31
    // First use of elem. Rows that do not call it, such as the four rats above, get no element
    // from this method. The call takes one element and a figure, and no row here calls it twice.
    elem(E::rEarth, 0.3f);
    // The drop list is written out in full for each row and nothing carries over from the previous
    // one. This rat names the golden fur in place of the tooth that the other rats list, so the
    // tooth is absent from its list.
    itemDrop(I::rRatGoldenFur, 1, I::rRatTail, 0.78f, I::rRatEye, 0.52f);
    rogue(6);

    // Small spider (single), id 32.
    mCurrentAudioCollection = mAudio_hit_S;
    // Small and large spiders are separate families with separate keys. A family of one has no
    // number after its skin name, unlike the large spiders below, which start at -0.
    mCurrentEntity = crEntity(de_Spider_S, "spider", "Spider S", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Spider_S",
                              2, 0.95f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 32
    itemDrop(I::rSpiderLeg, 0.3f);
    rogue(1);

    // Large spiders, ids 33-34.
    mCurrentAudioCollection = mAudio_hit_S;
    // First row to pass combat data. The twelfth argument goes with it: it is 1 in the rows that
    // pass nullptr and is tuned per row where data is given, from 0.14 for the giant moth up to
    // 1.7 for the dark spider just below. Several later families pass the address of this same
    // object, among them the melters, fungi, crabs, moths and narics, so editing it for the
    // spiders changes those too.
    mCurrentEntity =
        crEntity(de_Spider_L, "spiderL", "Spider L", 0.89f, true, P::SPELLS_NONE, 1, "skeleton_de_Spider_L-0", 3, 0.95f,
                 &P::mCombatData_Default_SpiderL, 0.2f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 33
    itemDrop(I::rSpiderLeg, 0.5f, I::rSpiderWeb, 0.38f);
    rogue(2);
    // The seventh argument is 0.1 here. It is 1 in every other row except the Curfian Range Lord,
    // which has 0.51, so a row copied from this one would take an unusual value along with it.
    mCurrentEntity =
        crEntity(de_Spider_Dark, "same", "Spider Dark", 0.94f, true, P::SPELLS_DARK, 0.1f, "skeleton_de_Spider_L-1", 9,
                 0.85f, &P::mCombatData_Default_SpiderL, 1.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 34
    elem(E::rDark, 0.3f);
    itemDrop(I::rSpiderLeg, 0.8f, I::rSpiderWeb, 0.68f, I::rSpiderQueenSac, 0.22f);
    rogue(5);

    // Snakes, ids 35-39.
    mCurrentAudioCollection = mAudio_hit_S;
    // The skins of this family are numbered on the green snake's name, so the yellow, blood,
    // python and desert snakes all ask for a "skeleton_de_Snake_Green" string with their own
    // number.
    mCurrentEntity =
        crEntity(de_Snake_Green, "snake", "Snake Green", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Snake_Green-0", 3,
                 0.95f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 35
    itemDrop(I::rSnakeSkin_Green, 0.4f, I::rSnakeFang, 0.19f);
    // Unlike the audio collection, which is set once for a family, this call is repeated for each
    // row. A new snake without it would not pick it up from its neighbours. The second argument is
    // nullptr in all the calls of this method.
    fs(S::fs_Snake, nullptr);
    rogue(1);
    mCurrentEntity =
        crEntity(de_Snake_Yellow, "same", "Snake Yellow", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Snake_Green-1", 4,
                 0.95f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 36
    itemDrop(I::rSnakeSkin_Gold, 0.5f, I::rSnakeFang, 0.19f);
    fs(S::fs_Snake, nullptr);
    rogue(2);
    mCurrentEntity =
        crEntity(de_Snake_Blood, "same", "Snake Blood", 0.9f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Snake_Green-2", 7,
                 0.9f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 37
    elem(E::rDark, 0.4f);
    itemDrop(I::rSnakeSkin_Red, 0.5f, I::rSnakeFang, 0.23f);
    fs(S::fs_Snake, nullptr);
    rogue(3);
    mCurrentEntity =
        crEntity(de_Snake_Python, "same", "Snake Python", 0.9f, true, P::SPELLS_GENERIC_LOWLEVEL, 1,
                 "skeleton_de_Snake_Green-3", 10, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 38
    itemDrop(I::rSnakeSkin_Dessert, 0.5f, I::rSnakeFang, 0.35f);
    fs(S::fs_Snake, nullptr);
    rogue(5);
    // The family is not evenly spaced: the ninth argument runs 3, 4, 7, 10 and then jumps to 26,
    // and the rogue figure follows from 5 to 13. A variant placed between python and desert has
    // room in the numbers but would shift the ids after it.
    mCurrentEntity =
        crEntity(de_Snake_Desert, "same", "Snake Desert", 0.9f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                 "skeleton_de_Snake_Green-4", 26, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 39
    elem(E::rFire, 0.5f);
    itemDrop(I::rSnakeSkin_Rainbow, 0.3f, I::rSnakeFang, 0.55f);
    fs(S::fs_Snake, nullptr);
    rogue(13);

    // Serpents, ids 40-42.
    mCurrentAudioCollection = mAudio_hit_M;
    // Serpents use the same fs entry as the snakes but a different audio collection and their own
    // key, so the two families are linked by that one sound alone.
    mCurrentEntity = crEntity(de_Serpent_Poison, "serpent", "Serpent Poison", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Serpent_Poison-0", 23, 0.6f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 40
    itemDrop(I::rSerpentTongue, 0.1f);
    fs(S::fs_Snake, nullptr);
    rogue(11);
    mCurrentEntity = crEntity(de_Serpent_Black, "same", "Serpent Black", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Serpent_Poison-1", 33, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 41
    elem(E::rDark, 0.4f);
    itemDrop(I::rSerpentTongue, 0.12f);
    fs(S::fs_Snake, nullptr);
    rogue(17);
    mCurrentEntity =
        crEntity(de_Serpent_King, "same", "Serpent King", 0.9f, true, P::SPELLS_DARK, 1, "skeleton_de_Serpent_Poison-2",
                 38, 0.4f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 42
    // The element is independent of the spell set. This row passes SPELLS_DARK to crEntity and
    // still sets rEarth here, so changing one has no effect on the other.
    elem(E::rEarth, 0.5f);
    itemDrop(I::rSerpentTongue, 0.3f, I::rSerpentCrown, 0.08f);
    fs(S::fs_Snake, nullptr);
    rogue(21);

    // Small bat (single), id 43.
    mCurrentAudioCollection = mAudio_hit_S;
    // The bats are split like the rats and spiders: the small one is a family of its own, so the
    // large bat below opens a new key and a new skin count.
    mCurrentEntity = crEntity(de_Bat_S, "bat", "Bat S", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Bat_S", 7, 0.9f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 43
    itemDrop(I::rBatWing, 0.14f);
    // The same entry serves all the bats and, further down, the moths. Retuning it for one group
    // is heard in the other.
    fs(S::fs_FlyS, nullptr);
    rogue(4);

    // Large bats, ids 44-47.
    mCurrentAudioCollection = mAudio_hit_S;
    mCurrentEntity = crEntity(de_Bat_L, "batL", "Bat L", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Bat_L-0", 10,
                              0.85f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 44
    itemDrop(I::rBatWing, 0.2f, I::rBatFang, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(6);
    mCurrentEntity =
        crEntity(de_Bat_Undead, "same", "Bat Undead", 0.9f, true, P::SPELLS_GENERIC_LOWLEVEL, 1, "skeleton_de_Bat_L-1",
                 20, 0.8f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 45
    elem(E::rDark, 0.6f);
    itemDrop(I::rBatWing, 0.3f, I::rBatFang, 0.2f);
    fs(S::fs_FlyS, nullptr);
    rogue(9);
    mCurrentEntity = crEntity(de_Bat_Ice, "same", "Bat Ice", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Bat_L-2", 33,
                              0.7f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 46
    elem(E::rIce, 0.5f);
    itemDrop(I::rBatWing, 0.2f, I::rBatFang, 0.3f, I::rBatEar, 0.2f);
    fs(S::fs_FlyS, nullptr);
    rogue(17);
    // The ice and the fire bat share 33 as their ninth argument and list the same drops. They part
    // in the tenth argument, 0.7 against 0.6, and in the rogue figure, 17 against 18.
    mCurrentEntity = crEntity(de_Bat_Fire, "same", "Bat Fire", 0.9f, true, P::SPELLS_ICE, 1, "skeleton_de_Bat_L-3", 33,
                              0.6f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 47
    elem(E::rFire, 0.5f);
    itemDrop(I::rBatWing, 0.2f, I::rBatFang, 0.3f, I::rBatEar, 0.2f);
    fs(S::fs_FlyS, nullptr);
    rogue(18);

    // Slimes, ids 48-52.
    mCurrentAudioCollection = mAudio_hit_S;
    // Each of the five slimes has a combat data object of its own, so one slime can be tuned
    // without touching the rest. The twelfth argument rises along the family, 0.3, 0.4, 0.45, 0.5
    // and 0.8.
    mCurrentEntity = crEntity(de_Slime, "slime", "Slime", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Slime-0", 4,
                              0.95f, &P::mCombatData_Slime_G, 0.3f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 48
    elem(E::rEarth, 0.3f);
    itemDrop(I::rSlipperySlime, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(2);
    mCurrentEntity =
        crEntity(de_Slime_Fat, "same", "Slime Fat", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Slime-1", 9, 0.85f,
                 &P::mCombatData_Slime_B, 0.4f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 49
    elem(E::rEarth, 0.3f);
    itemDrop(I::rSlipperySlime, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(5);
    mCurrentEntity =
        crEntity(de_Slime_Plaugue, "same", "Slime Plaugue", 0.9f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Slime-2", 13,
                 0.75f, &P::mCombatData_Slime_Y, 0.45f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 50
    elem(E::rEarth, 0.3f);
    // A variant's own drop is added beside the family's common one and does not replace it. The
    // poison slime does the same with its own goo, also at 0.2.
    itemDrop(I::rSlipperySlime, 0.3f, I::rGooPlauged, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(7);
    mCurrentEntity =
        crEntity(de_Slime_Bloodied, "same", "Slime Bloodied", 0.9f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Slime-3", 18,
                 0.65f, &P::mCombatData_Slime_R, 0.5f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 51
    elem(E::rDark, 0.3f);
    itemDrop(I::rSlipperySlime, 0.4f);
    fs(S::fs_Slime, nullptr);
    rogue(8);
    mCurrentEntity =
        crEntity(de_Slime_Poison, "same", "Slime Poison", 0.9f, true, P::SPELLS_POISON, 1, "skeleton_de_Slime-4", 19,
                 0.45f, &P::mCombatData_Slime_T, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 52
    elem(E::rEarth, 0.5f);
    itemDrop(I::rSlipperySlime, 0.5f, I::rGooPoison, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(9);

    // Melters, ids 53-55.
    mCurrentAudioCollection = mAudio_hit_S;
    // Melters take the spider's combat data but the slimes' fs entry, so they depend on shared
    // objects from two other families.
    mCurrentEntity =
        crEntity(de_Metler_Fire, "melter", "Metler Fire", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Metler_Fire-0",
                 15, 0.75f, &P::mCombatData_Default_SpiderL, 0.3f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 53
    elem(E::rFire, 0.5f);
    itemDrop(I::rSaltsFire, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(7);
    mCurrentEntity = crEntity(de_Melter_Cursed, "same", "Melter Cursed", 0.9f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_Metler_Fire-1", 20, 0.65f, &P::mCombatData_Default_SpiderL, 0.5f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 54
    elem(E::rDark, 0.5f);
    // The figures fall along this family, 0.2, 0.15 and 0.1, while the ninth argument climbs from
    // 15 to 27. Here the later variants carry the smaller figure, the reverse of the slimes.
    itemDrop(I::rSaltsCursed, 0.15f);
    fs(S::fs_Slime, nullptr);
    rogue(10);
    mCurrentEntity = crEntity(de_Melter_Earthed, "same", "Melter Earthed", 0.9f, true, P::SPELLS_EARTH, 1,
                              "skeleton_de_Metler_Fire-2", 27, 0.5f, &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 55
    elem(E::rEarth, 0.5f);
    itemDrop(I::rSaltsEarthed, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(14);

    // Body morphs, ids 56-58.
    mCurrentAudioCollection = mAudio_hit_M;
    // Body morphs keep the slimes' fs entry but move to the M collection, which is why the
    // assignment above cannot be dropped. The fungi below have to set S again for the same reason.
    mCurrentEntity =
        crEntity(de_BodyMorph, "bodymorph", "Body Morph", 0.9f, true, P::SPELLS_POISON, 1, "skeleton_de_BodyMorph-0",
                 26, 0.75f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 56
    elem(E::rEarth, 0.5f);
    itemDrop(I::rFlexibleSkin, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(13);
    mCurrentEntity =
        crEntity(de_BodyMorph_Wilted, "same", "Body Morph Wilted", 0.9f, true, P::SPELLS_PLAGUE, 1,
                 "skeleton_de_BodyMorph-1", 45, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 57
    elem(E::rDark, 0.5f);
    itemDrop(I::rFlexibleSkin, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(25);
    mCurrentEntity =
        crEntity(de_BodyMorph_Cursed, "same", "Body Morph Cursed", 0.9f, true, P::SPELLS_PLAGUE, 1,
                 "skeleton_de_BodyMorph-2", 60, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 58
    elem(E::rDark, 0.5f);
    itemDrop(I::rFlexibleSkin, 0.1f, I::rLivingMuscle, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(37);

    // Fungi, ids 59-61.
    mCurrentAudioCollection = mAudio_hit_S;
    // The fungi share one combat data object and the same twelfth argument, 0.6, so they differ
    // through the spell set, the ninth and tenth arguments, the element and the drops.
    mCurrentEntity =
        crEntity(de_Fungus, "fungus", "Fungus", 0.9f, true, P::SPELLS_POISON, 1, "skeleton_de_Fungus-0", 13, 0.75f,
                 &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 59
    elem(E::rEarth, 0.5f);
    itemDrop(I::rFungus, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(7);
    mCurrentEntity =
        crEntity(de_Fungus_Horror, "same", "Fungus Horror", 0.9f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Fungus-1", 50,
                 0.65f, &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 60
    elem(E::rDark, 0.5f);
    itemDrop(I::rFungus, 0.2f, I::rFungusDecaying, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(29);
    // The widest spread within one family: the ninth argument goes from 13 to 50 to 90 and the
    // rogue figure from 7 to 29 to 71. Its element figure of 0.9 is the highest in this method.
    mCurrentEntity =
        crEntity(de_Fungus_Tempered, "same", "Fungus Tempered", 0.9f, true, P::SPELLS_BLOOD, 1, "skeleton_de_Fungus-2",
                 90, 0.45f, &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 61
    elem(E::rEarth, 0.9f);
    itemDrop(I::rFungus, 0.3f, I::rFungusDecaying, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(71);

    // Crabs, ids 62-66.
    mCurrentAudioCollection = mAudio_hit_S;
    // The crabs have no fs call, so this method sets no such sound for them. One combat data
    // object serves all five, scaled through the twelfth argument from 0.2 to 0.9.
    mCurrentEntity = crEntity(de_Crab, "crab", "Crab", 0.6f, true, P::SPELLS_NONE, 1, "skeleton_de_Crab-0", 8, 0.85f,
                              &P::mCombatData_Default_SpiderL, 0.2f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 62
    itemDrop(I::rCrabLeg, 0.1f);
    rogue(4);
    mCurrentEntity =
        crEntity(de_Crab_Horned, "same", "Crab Horned", 0.8f, true, P::SPELLS_NONE, 1, "skeleton_de_Crab-1", 15, 0.75f,
                 &P::mCombatData_Default_SpiderL, 0.3f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 63
    itemDrop(I::rCrabHorn, 0.3f, I::rCrabLeg, 0.1f);
    rogue(8);
    mCurrentEntity =
        crEntity(de_Crab_Desert, "same", "Crab Desert", 0.8f, true, P::SPELLS_HEALING, 1, "skeleton_de_Crab-2", 23,
                 0.5f, &P::mCombatData_Default_SpiderL, 0.4f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 64
    elem(E::rFire, 0.3f);
    // Figures are chosen per row and do not climb steadily: the crab leg goes 0.1, 0.1, 0.3, 0.2
    // and 0.2 through the family.
    itemDrop(I::rCrabLeg, 0.3f);
    rogue(12);
    mCurrentEntity =
        crEntity(de_Crab_Ice, "same", "Crab Ice", 0.9f, true, P::SPELLS_ICE, 1, "skeleton_de_Crab-3", 30, 0.35f,
                 &P::mCombatData_Default_SpiderL, 0.7f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 65
    elem(E::rIce, 0.6f);
    itemDrop(I::rCrabIceEye, 0.13f, I::rCrabLeg, 0.2f);
    rogue(15);
    mCurrentEntity =
        crEntity(de_Crab_Fire, "same", "Crab Fire", 0.94f, true, P::SPELLS_FIRE, 1, "skeleton_de_Crab-4", 30, 0.35f,
                 &P::mCombatData_Default_SpiderL, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 66
    elem(E::rFire, 0.6f);
    itemDrop(I::rCrabFireShell, 0.14f, I::rCrabLeg, 0.2f);
    rogue(16);

    // Wolf cub (single), id 67.
    mCurrentAudioCollection = mAudio_hit_S;
    mCurrentEntity = crEntity(de_Wolf_Cub, "wolfCub", "Wolf Cub", 0.7f, true, P::SPELLS_NONE, 1, "sksleton_de_Wolf_Cub",
                              8, 0.85f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 67
    // The cub has no drops, element or fs call, which leaves this as its one follow-up. It is kept
    // apart from the wolves because it uses the S collection and they use M.
    rogue(4);

    // Wolves, ids 68-71.
    mCurrentAudioCollection = mAudio_hit_M;
    // The wolves trade one number for another: as the ninth argument climbs through 20, 35, 40 and
    // 55, the tenth falls through 0.75, 0.5, 0.35 and 0.15. Most hostile families follow this
    // pattern, so a new variant fits best when both are moved together.
    mCurrentEntity = crEntity(de_Wolf, "wolf", "Wolf", 0.85f, true, P::SPELLS_NONE, 1, "skeleton_de_Wolf-0", 20, 0.75f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 68
    itemDrop(I::rWolfPelt, 0.13f);
    rogue(10);
    mCurrentEntity =
        crEntity(de_Wolf_Fierce, "same", "Wolf Fierce", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Wolf-1", 35, 0.5f,
                 nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 69
    elem(E::rEarth, 0.3f);
    itemDrop(I::rWolfPelt, 0.2f, I::rWolfTail, 0.1f);
    rogue(19);
    mCurrentEntity =
        crEntity(de_Wolf_Plagued, "same", "Wolf Plagued", 0.9f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Wolf-2", 40,
                 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 70
    elem(E::rDark, 0.5f);
    itemDrop(I::rWolfPelt, 0.2f, I::rWolfTail, 0.2f, I::rWolfFang, 0.1f);
    rogue(23);
    mCurrentEntity =
        crEntity(de_Wolf_Nightmare, "same", "Wolf Nightmare", 1, true, P::SPELLS_DARK, 1, "skeleton_de_Wolf-3", 55,
                 0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 71
    elem(E::rDark, 0.7f);
    // The heart stands in the place of the fang that the plagued wolf lists, and the pelt drops
    // back to 0.1. With at most three pairs used per row, a special drop here displaces a common
    // one.
    itemDrop(I::rWolfPelt, 0.1f, I::rWolfTail, 0.2f, I::rBlackWolfHeart, 0.1f);
    rogue(33);

    // Grubs, ids 72-74.
    mCurrentAudioCollection = mAudio_hit_S;
    // Grubs use the slimes' fs entry as well, which makes it shared by five families: slimes,
    // melters, body morphs, fungi and grubs.
    mCurrentEntity = crEntity(de_Grub, "grub", "Grub", 0.78f, true, P::SPELLS_NONE, 1, "skeleton_de_Grub-0", 6, 0.85f,
                              nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 72
    itemDrop(I::rGrubFat, 0.1f);
    fs(S::fs_Slime, nullptr);
    rogue(3);
    mCurrentEntity =
        crEntity(de_Grub_Horned, "same", "Grub Horned", 0.85f, true, P::SPELLS_HEALING, 1, "skeleton_de_Grub-1", 20,
                 0.75f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 73
    elem(E::rDark, 0.4f);
    itemDrop(I::rGrubFat, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(10);
    mCurrentEntity =
        crEntity(de_Grub_Blight, "same", "Grub Blight", 0.9f, true, P::SPELLS_PLAGUE, 1, "skeleton_de_Grub-2", 60,
                 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 74
    elem(E::rLight, 0.4f);
    itemDrop(I::rGrubFat, 0.3f, I::rGrubEgg, 0.2f);
    fs(S::fs_Slime, nullptr);
    rogue(38);

    // Moths, ids 75-78.
    mCurrentAudioCollection = mAudio_hit_S;
    // The giant moth has the lowest twelfth argument of the method, 0.14, and the death moth
    // reaches 0.74 on the same combat data object. The variants are told apart by that number and
    // not by separate data.
    mCurrentEntity =
        crEntity(de_Moth_Giant, "moth", "Moth Giant", 0.65f, true, P::SPELLS_NONE, 1, "skeleton_de_Moth_Giant-0", 15,
                 0.75f, &P::mCombatData_Default_SpiderL, 0.14f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 75
    elem(E::rEarth, 0.3f);
    itemDrop(I::rMothWing, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(8);
    mCurrentEntity =
        crEntity(de_Moth_Forge, "same", "Moth Forge", 0.9f, true, P::SPELLS_FIRE, 1, "skeleton_de_Moth_Giant-1", 50,
                 0.65f, &P::mCombatData_Default_SpiderL, 0.3f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 76
    elem(E::rFire, 0.5f);
    itemDrop(I::rMothWing, 0.3f);
    fs(S::fs_FlyS, nullptr);
    rogue(29);
    mCurrentEntity =
        crEntity(de_Moth_Ice, "same", "Moth Ice", 0.8f, true, P::SPELLS_ICE, 1, "skeleton_de_Moth_Giant-2", 50, 0.5f,
                 &P::mCombatData_Default_SpiderL, 0.45f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 77
    elem(E::rIce, 0.5f);
    itemDrop(I::rMothWing, 0.16f, I::rMothEyeIce, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(30);
    mCurrentEntity =
        crEntity(de_Moth_Death, "same", "Moth Death", 0.92f, true, P::SPELLS_DARK, 1, "skeleton_de_Moth_Giant-3", 65,
                 0.25f, &P::mCombatData_Default_SpiderL, 0.74f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 78
    elem(E::rDark, 0.5f);
    itemDrop(I::rMothWing, 0.15f, I::rMothDustDark, 0.1f);
    fs(S::fs_FlyS, nullptr);
    rogue(41);

    // Aligators, ids 79-81.
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity =
        crEntity(de_Aligator, "aligator", "Aligator", 0.7f, true, P::SPELLS_NONE, 1, "skeleton_de_Aligator-0", 40,
                 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 79
    itemDrop(I::rAligatorTooth, 0.1f, I::rAligatorSkin, 0.1f);
    rogue(23);
    mCurrentEntity =
        crEntity(de_Aligator_Red, "same", "Aligator Red", 0.84f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                 "skeleton_de_Aligator-1", 85, 0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 80
    elem(E::rDark, 0.5f);
    // The skin that the first aligator lists is absent here, while the tooth rises to 0.34.
    // Nothing is inherited from the first row, so this variant lists the tooth alone.
    itemDrop(I::rAligatorTooth, 0.34f);
    rogue(64);
    mCurrentEntity =
        crEntity(de_Aligator_Silver, "same", "Aligator Silver", 0.96f, true, P::SPELLS_GENERIC_HIGHLEVEL, 1,
                 "skeleton_de_Aligator-2", 100, 0.05f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 81
    elem(E::rLight, 0.5f);
    itemDrop(I::rAligatorTooth, 0.1f, I::rSilerAligatorSkin, 0.1f);
    rogue(81);

    // Water gerns, ids 82-83.
    mCurrentAudioCollection = mAudio_hit_M;
    // The water gerns receive their AI type directly as an argument, so no later override is
    // needed. They are also the two hostile rows whose tenth argument is 0, and the two that have
    // neither an itemDrop nor a rogue call. Each has its own combat data.
    mCurrentEntity = crEntity(de_WaterGern, "waterGern", "Water Gern", 1.2f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_WaterGern-0", 45, 0, &P::mCombatData_WaterGern, 0.8f,
                              cAIManager::AITYPE_ENEMY_WATERBASED, nullptr, 1, {}, true, -1, false); // 82
    elem(E::rIce, 0.5f);
    fs(S::sFootsteps_Water, nullptr);
    mCurrentEntity = crEntity(de_WaterGern_Fierce, "same", "Water Gern Fierce", 1.4f, true, P::SPELLS_ICE, 1,
                              "skeleton_de_WaterGern-1", 67, 0, &P::mCombatData_WaterGern_Fierce, 0.8f,
                              cAIManager::AITYPE_ENEMY_WATERBASED, nullptr, 1, {}, true, -1, false); // 83
    elem(E::rIce, 0.5f);
    fs(S::sFootsteps_Water, nullptr);

    // Naric cub (single), id 84.
    mCurrentAudioCollection = mAudio_hit_S;
    // Like the wolf cub, this body is a family of one because its audio collection differs from
    // that of its adults. It is also the one row to use mCombatData_Default_Just1Attack, with the
    // twelfth argument left at 1.
    mCurrentEntity =
        crEntity(de_Naric_Cub, "naricCub", "Naric Cub", 0.78f, true, P::SPELLS_NONE, 1, "skeleton_de_Naric_Cub", 55,
                 0.75f, &P::mCombatData_Default_Just1Attack, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 84
    elem(E::rEarth, 0.5f);
    itemDrop(I::rNaricScale, 0.1f);
    rogue(33);

    // Narics, ids 85-86.
    mCurrentAudioCollection = mAudio_hit_M;
    // The adults go back to the shared spider data, so the cub's attack setup does not carry over
    // to them.
    mCurrentEntity =
        crEntity(de_Naric, "naric", "Naric", 0.86f, true, P::SPELLS_NONE, 1, "skeleton_de_Naric-0", 75, 0.45f,
                 &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 85
    elem(E::rEarth, 0.5f);
    itemDrop(I::rNaricScale, 0.2f, I::rNaricHorn, 0.2f);
    rogue(53);
    mCurrentEntity =
        crEntity(de_Naric_Fire, "same", "Naric Fire", 0.95f, true, P::SPELLS_FIRE, 1, "skeleton_de_Naric-1", 82, 0.15f,
                 &P::mCombatData_Default_SpiderL, 0.6f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 86
    elem(E::rFire, 0.5f);
    itemDrop(I::rNaricScale, 0.3f, I::rNaricScaleFire, 0.11f);
    rogue(62);

    // Lutraks, ids 87-88.
    mCurrentAudioCollection = mAudio_hit_L;
    // The L collection is set for this family and has to be replaced before the falhorn, which
    // uses M.
    mCurrentEntity = crEntity(de_Lutrak, "lurtrak", "Lutrak", 1, true, P::SPELLS_NONE, 1, "skeleton_de_Lutrak-0", 100,
                              0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 87
    elem(E::rEarth, 0.8f);
    itemDrop(I::rLurtakBlubber, 0.2f, I::rLurtakTongue, 0.15f);
    rogue(81);
    mCurrentEntity =
        crEntity(de_Lutrak_Horned, "same", "Lutrak Horned", 1.1f, true, P::SPELLS_NONE, 1, "skeleton_de_Lutrak-1", 110,
                 0.05f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 88
    elem(E::rEarth, 0.8f);
    itemDrop(I::rLurtakBlubber, 0.4f, I::rLurtakTongue, 0.3f, I::rLurtakHorn, 0.16f);
    rogue(88);

    // Falhorn and rainbird, ids 89-90.
    mCurrentAudioCollection = mAudio_hit_M;
    // Falhorn and rainbird form one family in spite of their different names: the rainbird passes
    // "same" and takes number 1 of the falhorn's skins. Their drops have nothing in common, though
    // both pairs use 0.35 and 0.15.
    mCurrentEntity =
        crEntity(de_Falhorn, "falhorn", "Falhorn", 0.9f, true, P::SPELLS_HEALING, 1, "skeleton_de_Falhorn-0", 106,
                 0.25f, &P::mCombatData_Default_SpiderL, 0.4f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 89
    elem(E::rEarth, 0.65f);
    itemDrop(I::rFalhornFeather, 0.35f, I::rFalhornEgg, 0.15f);
    // These two flyers have their own fs entry, separate from the one that bats and moths share.
    fs(S::fs_FlyL, nullptr);
    rogue(87);
    mCurrentEntity =
        crEntity(de_Rainbird, "same", "Rainbird", 1.1f, true, P::SPELLS_MEGA, 1, "skeleton_de_Falhorn-1", 120, 0.05f,
                 &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 90
    elem(E::rEarth, 0.75f);
    itemDrop(I::rRainbirdFeather, 0.35f, I::rRainbirdEgg, 0.15f);
    fs(S::fs_FlyL, nullptr);
    rogue(91);

    // Kusmuti demon (single), id 91.
    mCurrentAudioCollection = mAudio_hit_L;
    // The tenth argument, 0.02, is the lowest above zero in this method. The ninth is 95, below
    // the 120 of the rainbird before it: that number is ordered within families and not across the
    // whole list.
    mCurrentEntity =
        crEntity(de_KusmutiDemon, "kusmuti", "Kusmuti Demon", 1.2f, true, P::SPELLS_FIRE, 1, "skeleton_de_KusmutiDemon",
                 95, 0.02f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 91
    elem(E::rDark, 0.8f);
    itemDrop(I::rKusmutiTongue, 0.25f, I::rKusmutiHeart, 0.13f);
    rogue(77);

    // Lamohttels, ids 92-93.
    mCurrentAudioCollection = mAudio_hit_M;
    // The fourth argument is 0.5 for this body and 0.9 for the blood variant, the largest gap
    // within a family here apart from none of the combat values, which stay at 0.8 for both.
    mCurrentEntity =
        crEntity(de_Lamohttel, "lamohttel", "Lamohttel", 0.5f, true, P::SPELLS_POISON, 1, "skeleton_de_Lamohttel-0", 70,
                 0.75f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 92
    elem(E::rEarth, 0.45f);
    itemDrop(I::rLamohttelWool, 0.35f);
    rogue(47);
    mCurrentEntity = crEntity(de_Lamohttel_Blood, "same", "Lamohttel Blood", 0.9f, true, P::SPELLS_PLAGUE, 1,
                              "skeleton_de_Lamohttel-1", 80, 0.55f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 93
    elem(E::rEarth, 0.45f);
    itemDrop(I::rLamohttelWool, 0.45f, I::rLamohttelFace, 0.15f);
    rogue(58);

    // Goblins, ids 94-100.
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity =
        crEntity(de_Goblin_Fawn, "goblin", "Goblin Fawn", 0.5f, true, P::SPELLS_NONE, 1, "skeleton_de_Golbin_Fawn-0",
                 21, 0.75f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 94
    // The goblins' first drop climbs through 0.1, 0.125, 0.16 and 0.2 over four rows before
    // another item takes over. Kobold noses and curfian skins use the same four steps, so the
    // three families are best kept in line when one is rebalanced.
    itemDrop(I::rGoblinEye, 0.1f, I::rGoblinBlood, 0.1f);
    rogue(11);
    mCurrentEntity =
        crEntity(de_Goblin_Scout, "same", "Goblin Scout", 0.9f, true, P::SPELLS_NONE, 1, "skeleton_de_Golbin_Fawn-1",
                 22, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 95
    itemDrop(I::rGoblinEye, 0.125f, I::rGoblinBlood, 0.1f);
    rogue(11);
    mCurrentEntity =
        crEntity(de_Goblin_Marauder, "same", "Goblin Marauder", 0.82f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Golbin_Fawn-2", 24, 0.45f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 96
    itemDrop(I::rGoblinEye, 0.16f, I::rGoblinBlood, 0.1f);
    rogue(12);
    mCurrentEntity =
        crEntity(de_Goblin_Warrior, "same", "Goblin Warrior", 0.85f, true, P::SPELLS_NONE, 1,
                 "skeleton_de_Golbin_Fawn-3", 25, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 97
    itemDrop(I::rGoblinEye, 0.2f, I::rGoblinEar, 0.15f, I::rGoblinBlood, 0.1f);
    rogue(12);
    // This goblin and the leader below it carry the spider combat data, while the elite returns to
    // nullptr with 1. The data does not build up along the family, so each row has to state its
    // own.
    mCurrentEntity = crEntity(de_Goblin_TrueBlood, "same", "Goblin True Blood", 0.9f, true, P::SPELLS_BLOOD, 1,
                              "skeleton_de_Golbin_Fawn-4", 28, 0.32f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 98
    elem(E::rDark, 0.2f);
    itemDrop(I::rGoblinEar, 0.2f, I::rGoblinBlood, 0.1f);
    rogue(14);
    mCurrentEntity = crEntity(de_Goblin_Leader, "same", "Goblin Leader", 0.91f, true, P::SPELLS_GENERIC_LOWLEVEL, 1,
                              "skeleton_de_Golbin_Fawn-5", 30, 0.25f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 99
    itemDrop(I::rGoblinEar, 0.3f, I::rGoblinBlood, 0.2f);
    rogue(16);
    mCurrentEntity =
        crEntity(de_Goblin_Elite, "same", "Goblin Elite", 0.96f, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                 "skeleton_de_Golbin_Fawn-6", 32, 0.1f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 100
    elem(E::rDark, 0.5f);
    // In the last row the ear gives way to the skin at 0.1, while the blood ends at 0.3. The
    // kobolds and curfians close in the same way, with a new item at 0.1 beside one at 0.3.
    itemDrop(I::rGoblinSkin, 0.1f, I::rGoblinBlood, 0.3f);
    rogue(17);

    // Kobolds, ids 101-107.
    mCurrentAudioCollection = mAudio_hit_M;
    // The rows continue upwards from the goblins: the elite ends at 32 in the ninth argument and
    // this family starts at 35, ending at 50, where the curfians begin.
    mCurrentEntity = crEntity(de_Kobold_Peasant, "kobold", "Kobold Peasant", 0.8f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Kobold_Peasant-0", 35, 0.75f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 101
    itemDrop(I::rKoboldNose, 0.1f);
    rogue(20);
    mCurrentEntity = crEntity(de_Kobold_Bandit, "same", "Kobold Bandit", 0.86f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Kobold_Peasant-1", 37, 0.5f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 102
    itemDrop(I::rKoboldNose, 0.125f);
    rogue(21);
    // The mystic is the one kobold with SPELLS_HEALING and the first of the family to pass combat
    // data. Its fourth argument, 0.74, is the family's lowest.
    mCurrentEntity = crEntity(de_Kobold_Mystic, "same", "Kobold Mystic", 0.74f, true, P::SPELLS_HEALING, 1,
                              "skeleton_de_Kobold_Peasant-2", 39, 0.35f, &P::mCombatData_Default_SpiderL, 0.8f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 103
    itemDrop(I::rKoboldNose, 0.16f);
    rogue(22);
    mCurrentEntity = crEntity(de_Kobold_Fighter, "same", "Kobold Fighter", 0.97f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Kobold_Peasant-3", 42, 0.35f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 104
    itemDrop(I::rKoboldNose, 0.2f, I::rKoboldTongue, 0.15f);
    rogue(24);
    mCurrentEntity = crEntity(de_Kobold_Archer, "same", "Kobold Archer", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Kobold_Peasant-4", 45, 0.25f, &P::mCombatData_Kobold_Archer, 0.8f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 105
    itemDrop(I::rKoboldTongue, 0.2f, I::rKoboldFoot, 0.1f);
    // crEntity was given AI_GENERIC, and this line replaces it on the finished entity. It has to
    // stand after this row's creation and before the next one, because by then mCurrentEntity
    // refers to the warlock. Passing the archer's combat data does not select this AI type by
    // itself.
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    rogue(26);
    mCurrentEntity = crEntity(de_Kobold_Warlock, "same", "Kobold Warlock", 1, true, P::SPELLS_GENERIC_MIDLEVEL, 1,
                              "skeleton_de_Kobold_Peasant-5", 48, 0.25f, &P::mCombatData_Default_SpiderL, 0.8f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 106
    elem(E::rEarth, 0.5f);
    itemDrop(I::rKoboldTongue, 0.3f, I::rKoboldFoot, 0.2f);
    rogue(28);
    mCurrentEntity = crEntity(de_Kobold_Crusader, "same", "Kobold Crusader", 1.2f, true, P::SPELLS_DARK, 1,
                              "skeleton_de_Kobold_Peasant-6", 50, 0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 107
    itemDrop(I::rKoboldSalts, 0.1f, I::rKoboldFoot, 0.3f);
    rogue(30);

    // Curfians, ids 108-114.
    mCurrentAudioCollection = mAudio_hit_M;
    // The tenth argument restarts at 0.65, above the 0.15 of the last kobold, although the ninth
    // stays at 50. Each family begins its own descent.
    mCurrentEntity = crEntity(de_Curfian_Rogue, "curfian", "Curfian Rogue", 0.94f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Curfian_Rogue-0", 50, 0.65f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 108
    itemDrop(I::rCurfianSkin, 0.1f);
    rogue(30);
    // This combat data object serves six of the seven curfians, all but the rogue. They are spread
    // by the twelfth argument, which rises from 0.4 to 0.95, so a change to the object moves the
    // whole group at once.
    mCurrentEntity = crEntity(de_Curfian_Archer, "same", "Curfian Archer", 0.8f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Curfian_Rogue-1", 55, 0.55f, &P::mCombatData_Curfian_Archer, 0.4f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 109
    itemDrop(I::rCurfianSkin, 0.125f);
    // The same override as for the kobold archer. In this family it applies to the archer, the
    // sharp shooter, the crossbower and the range lord.
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    rogue(34);
    // The soldier takes the archer's combat data but keeps the generic AI, since no override
    // follows it. Copying the archer's row here together with its follow-up lines would change
    // that.
    mCurrentEntity = crEntity(de_Curfian_Solider, "same", "Curfian Solider", 1, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Curfian_Rogue-2", 58, 0.35f, &P::mCombatData_Curfian_Archer, 0.5f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 110
    itemDrop(I::rCurfianSkin, 0.16f);
    rogue(36);
    mCurrentEntity = crEntity(de_Curfian_SharpShooter, "same", "Curfian Sharp Shooter", 0.84f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Curfian_Rogue-3", 65, 0.25f, &P::mCombatData_Curfian_Archer, 0.7f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 111
    itemDrop(I::rCurfianSkin, 0.2f, I::rCurfianSkull, 0.145f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    rogue(42);
    mCurrentEntity = crEntity(de_Curfian_Crossbower, "same", "Curfian Crossbower", 0.9f, true, P::SPELLS_NONE, 1,
                              "skeleton_de_Curfian_Rogue-4", 67, 0.15f, &P::mCombatData_Curfian_Archer, 0.8f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 112
    itemDrop(I::rCurfianSkull, 0.2f, I::rCurfianSoulFragment, 0.1f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    rogue(44);
    // The summoner also stays on the generic AI while using the archer data. It is the one row
    // with SPELLS_SUMMONER, and the one curfian with an element.
    mCurrentEntity = crEntity(de_Curfian_Summoner, "same", "Curfian Summoner", 0.94f, true, P::SPELLS_SUMMONER, 1,
                              "skeleton_de_Curfian_Rogue-5", 70, 0.1f, &P::mCombatData_Curfian_Archer, 0.9f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 113
    elem(E::rEarth, 0.5f);
    itemDrop(I::rCurfianSkull, 0.3f, I::rCurfianSoulFragment, 0.2f);
    rogue(47);
    // With SPELLS_LIGHT this row also lowers the seventh argument to 0.51, where the other
    // curfians pass 1.
    mCurrentEntity = crEntity(de_Curfian_RangeLord, "same", "Curfian Range Lord", 1.2f, true, P::SPELLS_LIGHT, 0.51f,
                              "skeleton_de_Curfian_Rogue-6", 74, 0.05f, &P::mCombatData_Curfian_Archer, 0.95f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 114
    itemDrop(I::rCurfianBone, 0.1f, I::rCurfianSoulFragment, 0.3f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_RANGED;
    // When the method returns, mCurrentEntity still refers to the range lord, the faction is still
    // the aggressive one and the collection is still M. Code that adds rows afterwards starts from
    // these values unless it sets its own.
    rogue(51);
}
