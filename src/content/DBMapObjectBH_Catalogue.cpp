/*
 * Builds the map object entries behind the r-prefixed fields of DBMapObjectBH by passing a long
 * table of rows to crU in a fixed order. Each row starts as a temporary Row made by MO, whose
 * constructor derives default strings from the field name; chained setters then replace the
 * columns that differ, and a braced Kind adds four numeric ones. The row lambda resolves the
 * template through preOnce, calls crU and returns the object's pointer, so a statement can go on
 * to set audio, collider, colour or projectile data. Sounds used by several rows are made first by
 * the shared lambda and stay owned by mOwnedAudio. Clip groups and the arrow trap item are read
 * while the table runs, so they must be in place before buildCatalogue is called.
 */
#include <string>
#include <string_view>

#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"

namespace {

// One catalogue row: the builder's columns that differ from the rule. The user-visible name is the field name
// without its leading "r", the sprite name "dm_" followed by it; everything else is 0 or none.
struct Row {
    // Bound to the DBMapObjectBH pointer itself and not to a copy of its value, so the row lambda
    // can hand crU the field. A reference member cannot be bound again, which is why every row
    // builds its own Row.
    cMapObjectData*& ref;
    // A view of the string literal made by MO, which lives as long as the program, so no copy is
    // needed. The setters never change it, and that is what lets skinFromField give the right
    // result after name has replaced userName.
    std::string_view field;
    // Declaration order matters: members are initialised in the order they are declared, and the
    // constructor builds spriteName from userName. If spriteName were declared first, it would
    // read userName before that string existed.
    std::string userName;
    // Owned rather than viewed, because the default is put together at run time. It may be empty:
    // the floor switches and the invisible types pass no sprite name.
    std::string spriteName;
    // Holds a view and not a copy, so the argument given to prefab has to outlive the Row; the
    // rows pass string literals. Empty means no template, and the row lambda tests for exactly
    // that.
    std::string_view prefabName;
    // Empty unless skin or skinFromField is called. Both overwrite the whole string, so the later
    // call would win if a row used the two together.
    std::string skinName;
    // Rows that do not call block leave this at 0. That zero carries meaning among the doors,
    // where it is what separates the windowed rows from the solid ones.
    int32_t visibleBlock = 0;
    // Independent of placeX and placeY. z and placement write to different columns, so using one
    // never fills the other.
    float zOffset = 0.0f;
    float placeX = 0.0f;
    float placeY = 0.0f;
    // Set by the rows with BASETYPE_SPAWN or BASETYPE_TRAP and left at 0 elsewhere. One base type
    // covers several variants, and this number tells them apart.
    int32_t subType = 0;
    // Has no initialiser here, so a row that does not call anim passes on whatever the default
    // initialisation of the type gives.
    DBMapObjectBH::SpineAnimOnInit animOnInit;

    // Drops the first character without looking at it, so the rule depends on how the fields are
    // named: rBarrel_S gives the user name Barrel_S and the sprite dm_Barrel_S. An empty field
    // name would make substr throw std::out_of_range.
    Row(cMapObjectData*& refIn, std::string_view fieldIn)
        : ref(refIn), field(fieldIn), userName(fieldIn.substr(1)), spriteName("dm_" + userName) {}
    // The trailing && restricts the setters to rvalues such as the temporary from MO, and
    // returning the same object as an rvalue keeps the chain going without copying its strings.
    // That temporary lives until the end of the full statement, so the returned reference holds
    // through the row(...) call but must not be kept after it.
    Row&& name(std::string_view v) && {
        // Leaves spriteName alone, because the constructor has already built it from the old user
        // name. A row that calls name without sprite therefore keeps the sprite that belongs to
        // its field.
        userName = v;
        return std::move(*this);
    }
    Row&& sprite(std::string_view v) && {
        // Takes the complete sprite name with dm_ written out, since nothing is put in front of
        // it. An empty argument ends in the same state as noSprite.
        spriteName = v;
        return std::move(*this);
    }
    Row&& noSprite() && {
        // Has to be an explicit step because the constructor has already filled spriteName. A row
        // that merely avoided calling sprite would still pass its derived dm_ name to crU.
        spriteName.clear();
        return std::move(*this);
    }
    Row&& prefab(std::string_view v) && {
        // Stores the name without loading anything. The template is asked for later, when the row
        // lambda passes this view to preOnce.
        prefabName = v;
        return std::move(*this);
    }
    Row&& skin(std::string_view v) && {
        skinName = v;
        return std::move(*this);
    }
    // The doors', gates', chests' and eggs' skins follow the field name, whatever the row is shown as.
    Row&& skinFromField() && {
        // Reads field and not userName, so its place in the chain does not matter: rChest_Iron is
        // shown under a different name but still gets the skin dm_Chest_Iron. The view is turned
        // into a std::string first because there is no operator+ for a string literal and a
        // string_view.
        skinName = "dm_" + std::string(field.substr(1));
        return std::move(*this);
    }
    Row&& block(int32_t v) && {
        visibleBlock = v;
        return std::move(*this);
    }
    Row&& z(float v) && {
        zOffset = v;
        return std::move(*this);
    }
    Row&& placement(float x, float y) && {
        // Both coordinates are set in one call, so a row that needs just the y value passes 0.0f
        // for x to keep the default.
        placeX = x;
        placeY = y;
        return std::move(*this);
    }
    Row&& sub(int32_t v) && {
        subType = v;
        return std::move(*this);
    }
    Row&& anim(std::string_view n, int32_t track) && {
        // Sets the name and track together with a third member, true, which no other setter
        // touches. It is thus the mark of a row that asked for an animation at start.
        animOnInit = {n, track, true};
        return std::move(*this);
    }
};

// Flip type, base type, render type and collision type: the four columns every row gives.
struct Kind {
    // Kind is filled by position, so the order of its members is the order inside the braces of
    // every row: {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc} means flip, base, render,
    // collision. Moving a member could change the meaning of the whole table without an error.
    // Braces reject a constant that does not fit a uint8_t, but a base and a render value swapped
    // by mistake would still compile.
    uint8_t flip;
    int32_t base;
    int32_t render;
    uint8_t collision;
};

// Uses its argument twice: once as the name of the pointer and once, through #field, as text.
// MO(rBarrel_S) becomes a Row for DBMapObjectBH::rBarrel_S with the string rBarrel_S, so pointer
// and name cannot drift apart. The other side of this is that renaming a field also changes its
// default user name and sprite name.
#define MO(field) Row(DBMapObjectBH::field, #field)

} // namespace

// Runs straight through with no branch or early exit, so the order of the statements is the order
// in which crU sees the rows; the trailing numbers count them from 0 to 670. A row inserted in the
// middle puts all later numbers out of step. The shared collections come first because rows use
// their pointers. A second call would repeat everything, adding ten more collections to
// mOwnedAudio and passing each field to crU anew.
void DBMapObjectBH::buildCatalogue() {
    // Typed as uint8_t to match the flip member of Kind, so they fit into its braces without
    // narrowing. FLIPPED serves a single row, the last one.
    constexpr uint8_t ORIG = FLIPTYPE_ORIGINAL_ONLY;
    constexpr uint8_t RAND = FLIPTYPE_RANDOM;
    constexpr uint8_t FILE = FLIPTYPE_LOAD_FROM_FILE;
    constexpr uint8_t FLIPPED = FLIPTYPE_FLIPPED;
    using S = cAudioSFXBH;

    // Each template is loaded once, when the first row names it.
    auto row = [](Row&& r, Kind k) -> cMapObjectData* {
        // A row without a template skips preOnce and passes an empty view. For the others, crU
        // receives what preOnce returns and not r.prefabName itself. The lambda captures nothing,
        // so preOnce and crU have to stay static members; an instance member would need a captured
        // this.
        const std::string_view prefab = r.prefabName.empty() ? std::string_view() : preOnce(r.prefabName);
        // The arguments follow crU's order and not that of Row's members: the four Kind values sit
        // in the middle, and visibleBlock comes before template and skin. The Row and its strings
        // die at the end of the calling statement, so whatever is to last has to be copied by
        // then. Many rows go on with -> straight away, which relies on crU returning a usable
        // object.
        return crU(r.ref, r.userName, r.spriteName, k.flip, k.base, k.render, k.collision, r.visibleBlock, prefab,
                   r.skinName, r.zOffset, r.placeX, r.placeY, r.subType, r.animOnInit);
    };
    // One collection per line of rows that sound alike.
    auto shared = [](cAudioClipGroup* useIn, cAudioClipGroup* breakIn) {
        // mOwnedAudio takes ownership and the lambda hands out a raw pointer. That pointer
        // survives growth of the container, because the unique_ptr may be moved but the collection
        // it points to is not. Removing the entry would end the collection, so mOwnedAudio has to
        // outlive everything that still uses these pointers.
        mOwnedAudio.push_back(std::make_unique<cAudioCollection_MapObject>(useIn, breakIn, nullptr));
        return mOwnedAudio.back().get();
    };
    // The clip group pointer is copied as it stands at this moment; giving S::sMO_Ladder_Wood
    // another value afterwards would not reach the collection. Ladders and the floor switch have
    // one sound each, so their second slot is nullptr.
    cAudioCollection_MapObject* const ladderWood = shared(S::sMO_Ladder_Wood, nullptr);
    cAudioCollection_MapObject* const ladderMetal = shared(S::sMO_Ladder_Metal, nullptr);
    cAudioCollection_MapObject* const ladderStone = shared(S::sMO_Ladder_stone, nullptr);
    cAudioCollection_MapObject* const floorSwitch = shared(S::sMO_Switch, nullptr);
    // Doors, gates and chests put the opening sound in the first slot and the closing sound in the
    // second. The second parameter of the lambda is named breakIn, but for these collections it
    // carries the close sound.
    cAudioCollection_MapObject* const doorWood = shared(S::sMO_DoorWood_Open, S::sMO_DoorWood_Close);
    cAudioCollection_MapObject* const doorMetal = shared(S::sMO_DoorMetal_Open, S::sMO_DoorMetal_Close);
    cAudioCollection_MapObject* const doorCell = shared(S::sMO_DoorCell_Open, S::sMO_DoorCell_Close);
    cAudioCollection_MapObject* const gate = shared(S::sMO_Gate_Open, S::sMO_Gate_Close);
    // One clip group fills both slots, so the stone gate has the same sound in the second slot as
    // in the first. A nullptr there would leave the second slot empty. Row 630 is its user.
    cAudioCollection_MapObject* const gateStone = shared(S::sMO_DoorStone, S::sMO_DoorStone);
    // Goes to rows 631 to 637, which use the chest template. rChest_Bankers in row 335 is a plain
    // generic object and does not take it.
    cAudioCollection_MapObject* const chest = shared(S::sMO_Chest, S::sMO_Chest_Close);

    // Barrels and crates
    row(MO(rBarrel_S), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 0
    // The multiplier repeats the percentage of the collision type: mColl_50Perc goes with 0.5f,
    // mColl_70Perc with 0.7f and mColl_90Perc with 0.9f. It is set through the returned pointer
    // because Row has no column for it. The two values are typed separately, so a change to one
    // calls for the same change to the other.
    row(MO(rBarrel_M), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f); // 1
    row(MO(rBarrel_L), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_90Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.9f);                                              // 2
    // The lying barrel and the iron and gold ones are BASETYPE_GENERIC while whole, but their
    // broken forms in rows 10 to 12 are BASETYPE_BREAKABLE. The base type is not worked out from
    // the name, so it has to be checked row by row.
    row(MO(rBarrel_Laydown), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                 // 3
    row(MO(rBarrel_Laydown_UpperMiddleJoin), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 4
    row(MO(rBarrelIron_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                   // 5
    row(MO(rBarrelGold_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                   // 6
    // The broken small, medium and large barrels repeat the collision type and multiplier of the
    // whole ones, for example mColl_50Perc with 0.5f, so both states of a barrel have the same
    // figures.
    row(MO(rBarrel_S_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 7
    row(MO(rBarrel_M_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f); // 8
    row(MO(rBarrel_L_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_90Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.9f);                                       // 9
    // Being breakable does not bring a multiplier with it. Rows 10 to 12 never call the setter, so
    // these objects keep the value they had when crU returned them.
    row(MO(rBarrel_Laydown_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_90Perc}); // 10
    row(MO(rBarrelIron_1_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc});   // 11
    row(MO(rBarrelGold_1_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc});   // 12
    row(MO(rCrate_S), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 13
    row(MO(rCrate_M), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f);                       // 14
    // The large crate leaves the pattern of the smaller two: it is BASETYPE_GENERIC with the
    // original flip and has no multiplier. Its broken form in row 18 is generic as well, but takes
    // the random flip.
    row(MO(rCrate_L), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 15
    row(MO(rCrate_S_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 16
    row(MO(rCrate_M_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f);                              // 17
    row(MO(rCrate_L_Broken), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 18
    // Tables
    row(MO(rTable_S_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 19
    row(MO(rTable_S_2), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 20
    // The medium tables use a _BOX collision type, while the small ones before them use the plain
    // one. The flip changes with them, from random for the small tables to original for these two.
    row(MO(rTable_M_1), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 21
    row(MO(rTable_M_2), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 22
    // The large tables leave the _BOX types and pair a template with the plain mColl_90Perc. The
    // broken large table in row 30 names the same template, so the three large rows stay alike.
    row(MO(rTable_L_1).prefab("prefab_MapObject_WideCollisionL"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 23
    row(MO(rTable_L_2).prefab("prefab_MapObject_WideCollisionL"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                            // 24
    row(MO(rTable_Round_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});        // 25
    // Random flip here, but the broken version in row 32 uses the original flip with the same 70
    // percent box type. Each flip value is typed in its own row, so a whole object and its broken
    // form may differ.
    row(MO(rTable_Round_M), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX});    // 26
    row(MO(rTable_TreeStump), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});      // 27
    row(MO(rTable_S_Broken_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 28
    row(MO(rTable_M_Broken_1), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 29
    row(MO(rTable_L_Broken_1).prefab("prefab_MapObject_WideCollisionL"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                // 30
    row(MO(rTable_Round_Broken_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 31
    row(MO(rTable_Round_Broken_M), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 32
    // Chairs, stools and benches
    row(MO(rChair_U_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 33
    // The wooden and stone chairs, rows 33 to 44, share the offset -0.01f and have no collision
    // type. The U, D, L and R variants are rows of their own with the original flip, so each has
    // its own field and sprite name instead of being a mirrored copy of another.
    row(MO(rChair_D_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 34
    row(MO(rChair_L_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 35
    row(MO(rChair_R_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 36
    row(MO(rChair_U_2).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 37
    row(MO(rChair_D_2).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 38
    row(MO(rChair_L_2).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 39
    row(MO(rChair_R_2).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 40
    row(MO(rChair_Stone_U_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 41
    row(MO(rChair_Stone_D_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 42
    row(MO(rChair_Stone_L_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 43
    row(MO(rChair_Stone_R_1).z(-0.01f), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 44
    // The gold chairs leave out the small offset of the wooden and stone ones and stay at 0. The
    // rest of their Kind is identical.
    row(MO(rChair_Gold_U_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});            // 45
    row(MO(rChair_Gold_D_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});            // 46
    row(MO(rChair_Gold_L_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});            // 47
    row(MO(rChair_Gold_R_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});            // 48
    // Unlike the chairs above, the gothic ones have a collision type, 50 percent for the small and
    // 70 percent for the large.
    row(MO(rChair_Gothic_S), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});         // 49
    row(MO(rChair_Gothic_L), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});         // 50
    // Stools use -0.1f and benches -0.02f, with coll_NONE for both. The broken stools and benches
    // in rows 65 to 68 repeat these offsets but change the render type to rend_Floor, so an offset
    // has to be edited in two places to stay in step.
    row(MO(rStool).z(-0.1f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});            // 51
    row(MO(rStool_Tall).z(-0.1f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});       // 52
    row(MO(rStool_TreeStump).z(-0.1f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});  // 53
    row(MO(rBench_S).z(-0.02f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});         // 54
    row(MO(rBench_L).z(-0.02f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});         // 55
    // The broken chairs have no z call, so their offset is 0 while the whole ones have -0.01f.
    // They also keep rend_Normal, where the broken stools and benches go to rend_Floor.
    row(MO(rChair_U_Broken_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 56
    row(MO(rChair_D_Broken_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 57
    row(MO(rChair_L_Broken_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 58
    row(MO(rChair_R_Broken_1), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 59
    row(MO(rChair_U_Broken_2), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 60
    row(MO(rChair_D_Broken_2), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 61
    row(MO(rChair_L_Broken_2), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 62
    row(MO(rChair_R_Broken_2), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 63
    // Broken, this chair takes the random flip, while the whole rChair_Gothic_S uses the original
    // one. The 50 percent collision type is kept.
    row(MO(rChair_Gothic_Broken_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});  // 64
    row(MO(rStool_Broken).z(-0.1f), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});      // 65
    row(MO(rStool_Tall_Broken).z(-0.1f), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE}); // 66
    row(MO(rBench_S_Broken).z(-0.02f), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});   // 67
    row(MO(rBench_L_Broken).z(-0.02f), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});   // 68
    // Baskets, jugs, pots, hay, sacks, wheelbarrows, wheels, potted plants and ropes
    row(MO(rBasket_1), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 69
    // The four baskets and four jugs share one Kind and the multiplier 0.5f that matches
    // mColl_50Perc. They differ just in the strings derived from their fields.
    row(MO(rBasket_2), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 70
    row(MO(rBasket_3), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 71
    row(MO(rBasket_4), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 72
    row(MO(rJug_1), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 73
    row(MO(rJug_2), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 74
    row(MO(rJug_3), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 75
    row(MO(rJug_4), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f);                            // 76
    // Breakable, yet with coll_NONE, so there is no percentage to repeat and the multiplier is not
    // set. The similar rPots, two rows further on, is BASETYPE_GENERIC, so the two fields are easy
    // to mix up and not interchangeable.
    row(MO(rPot).z(-0.35f), {RAND, BASETYPE_BREAKABLE, rend_Normal, coll_NONE}); // 77
    // The first row to use placement. It fills placeY with -0.33 and leaves zOffset at 0, whereas
    // the rows around it that have an offset use z. The broken version in row 88 uses -0.13 but
    // keeps the type, the collision and the multiplier 0.7f.
    row(MO(rJugsAndPots).placement(0.0f, -0.33f), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f);                             // 78
    row(MO(rPots).z(-0.5f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});    // 79
    row(MO(rHayBail_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});     // 80
    row(MO(rHayBail_2), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 81
    // Loose hay is drawn with rend_Floor and has no collision type, while the two bales above are
    // rend_Normal with one. The same split returns further down for rugs, debris and small plants.
    row(MO(rHayFloor_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});        // 82
    row(MO(rHayFloor_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});        // 83
    row(MO(rSacks_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});       // 84
    row(MO(rSacks_2), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});       // 85
    // The third sack row swaps the collision type of the first two for coll_NONE and gains an
    // offset of -0.4f.
    row(MO(rSacks_3).z(-0.4f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 86
    row(MO(rBasket_Broken), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.5f); // 87
    row(MO(rJugs_Broken).placement(0.0f, -0.13f), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_70Perc})
        ->setCollider_SpecialUseSizeMultiplier(0.7f);                                    // 88
    row(MO(rPots_Broken).z(-0.5f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});    // 89
    row(MO(rHay_Bloody), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});               // 90
    row(MO(rSacks_Split), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});          // 91
    row(MO(rWheelbarrow), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});          // 92
    row(MO(rWheelbarrow_Broken), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 93
    row(MO(rWheel_Wood), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});               // 94
    row(MO(rWheel_Wood_Broken), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});        // 95
    // The small plant has an offset and no collision type; the medium and large ones have a
    // collision type and no offset. This is a habit of the table and not a rule in the code, since
    // z and the collision column are independent: rLog_L in row 215 sets both.
    row(MO(rPottedPlant_S).z(-0.45f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 96
    row(MO(rPottedPlant_M), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});        // 97
    row(MO(rPottedPlant_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 98
    row(MO(rRope_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});               // 99
    row(MO(rRope_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});               // 100
    row(MO(rRope_Scrags), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});              // 101
    // Pillars, shelves and wine racks
    row(MO(rPillar_Stone_1).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 102
    // The eight pillar rows, whole and broken, share one template and one Kind, so they differ
    // only in field, name and sprite. A change of collision meant for all pillars has to be made
    // in each of rows 102 to 109.
    row(MO(rPillar_Stone_2).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                                     // 103
    row(MO(rPillar_Wood).prefab("prefab_MapObject_Pillar"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 104
    row(MO(rPillar_Gold).prefab("prefab_MapObject_Pillar"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 105
    row(MO(rPillar_Stone_Broken_1).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 106
    row(MO(rPillar_Stone_Broken_2).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 107
    row(MO(rPillar_Wood_Broken).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 108
    row(MO(rPillar_Gold_Broken).prefab("prefab_MapObject_Pillar"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                                  // 109
    // The y value falls as the shelves grow: -0.4, -0.41 and -0.47 go with the 50, 70 and 90
    // percent box types. The broken shelves in rows 113 to 115 repeat the same three pairs, so a
    // correction to one size belongs in two rows.
    row(MO(rShelves_Wood_S).placement(0.0f, -0.4f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc_BOX});  // 110
    row(MO(rShelves_Wood_M).placement(0.0f, -0.41f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 111
    row(MO(rShelves_Wood_L).placement(0.0f, -0.47f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX}); // 112
    row(MO(rShelves_Wood_Broken_S).placement(0.0f, -0.4f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc_BOX}); // 113
    row(MO(rShelves_Wood_Broken_M).placement(0.0f, -0.41f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 114
    row(MO(rShelves_Wood_Broken_L).placement(0.0f, -0.47f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX});                   // 115
    row(MO(rWineRack_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});      // 116
    row(MO(rWineRack_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});      // 117
    row(MO(rWineRack_Broken), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 118
    // Wells, food stalls and racks, cauldrons, stocks and guillotine
    row(MO(rWell_S), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                     // 119
    // Size decides the form: the large well has its own template and mColl_100Perc, while the
    // small and the crude well have no template and 90 percent. The broken wells follow the whole
    // ones of their size.
    row(MO(rWell_L).prefab("prefab_MapObject_BigWell"), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc}); // 120
    row(MO(rWell_Crude), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                 // 121
    row(MO(rWell_Broken_S), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                              // 122
    row(MO(rWell_Broken_L).prefab("prefab_MapObject_BigWell"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc}); // 123
    // The wide-collision M template with an offset of -0.28f is a pairing that comes back for the
    // fishery, metalwork, alchemy and bakery benches. The collision type is not tied to it: 90
    // percent for this stall, 50 for the metalwork station.
    row(MO(rFoodStall_1).prefab("prefab_MapObject_WideCollisionM").z(-0.28f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                       // 124
    row(MO(rFoodStall_2), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 125
    row(MO(rFoodRack_Meat), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 126
    row(MO(rFoodRack_Veg), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});    // 127
    row(MO(rFoodRack_Fish), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 128
    // The base type comes from the row and not from the template: rAlchemy_EquipmentCosmetic names
    // the same light template and is BASETYPE_GENERIC. The broken cauldron in row 131 gives up
    // both the cooker type and the template.
    row(MO(rCauldron_S).prefab("prefab_MapObject_GenericLightS"),
        {RAND, BASETYPE_COOKER, rend_Normal, mColl_50Perc}); // 129
    row(MO(rCauldron_M).prefab("prefab_MapObject_GenericLightS"),
        {RAND, BASETYPE_COOKER, rend_Normal, mColl_50Perc});                                           // 130
    row(MO(rCauldron_Broken_M), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                  // 131
    row(MO(rStocks), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                             // 132
    // Uses placement to set y to -0.13, while the stocks before and after it have the same Kind
    // and no shift.
    row(MO(rGuillotine).placement(0.0f, -0.13f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 133
    row(MO(rStocks_Broken), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                      // 134
    // Signposts
    row(MO(rSignpost_Wood_1), {RAND, BASETYPE_SIGN, rend_Normal, mColl_50Perc});             // 135
    // The wooden signposts take the random flip; the stone post and all shop signs use the
    // original one. What makes them signs is BASETYPE_SIGN, which the two book stands in rows 289
    // and 460 carry as well.
    row(MO(rSignpost_Wood_2), {RAND, BASETYPE_SIGN, rend_Normal, mColl_50Perc});             // 136
    row(MO(rSignpost_Wood_Broken_1), {RAND, BASETYPE_SIGN, rend_Normal, mColl_50Perc});      // 137
    row(MO(rSignpost_Wood_Broken_2), {RAND, BASETYPE_SIGN, rend_Normal, mColl_50Perc});      // 138
    row(MO(rSignpost_Stone), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});              // 139
    // The shop signs share one Kind, so a new shop needs just a field and a row with the same
    // braces. Its sprite must then be named dm_ plus the field name without the r, unless the row
    // calls sprite.
    row(MO(rSignpost_Shop_Kitchen), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});       // 140
    row(MO(rSignpost_Shop_Fishery), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});       // 141
    row(MO(rSignpost_Shop_MetalWork), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});     // 142
    row(MO(rSignpost_Shop_Weapons), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});       // 143
    row(MO(rSignpost_Shop_Armour), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});        // 144
    row(MO(rSignpost_Shop_Jewelery), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});      // 145
    row(MO(rSignpost_Shop_CreatureShop), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});  // 146
    row(MO(rSignpost_Shop_Alchemy), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});       // 147
    row(MO(rSignpost_Shop_Spellcrafting), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc}); // 148
    row(MO(rSignpost_Shop_MagicWeaving), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});  // 149
    row(MO(rSignpost_Shop_Carpenter), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});     // 150
    row(MO(rSignpost_Shop_Bakery), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});        // 151
    row(MO(rSignpost_Shop_Farm), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});          // 152
    row(MO(rSignpost_Shop_Bookmakers), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});    // 153
    // Shown as a locksmith although the field says banker. Both overrides are needed: name alone
    // would leave the sprite at dm_Signpost_Shop_Banker, which the constructor built from the
    // field. Code that refers to this object still uses the banker field.
    row(MO(rSignpost_Shop_Banker).name("Signpost_Shop_Locksmith").sprite("dm_Signpost_Shop_Locksmith"),
        {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});                             // 154
    row(MO(rSignpost_Shop_Pub), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});     // 155
    row(MO(rSignpost_Shop_Inn), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc});     // 156
    row(MO(rSignpost_Shop_Butcher), {ORIG, BASETYPE_SIGN, rend_Normal, mColl_50Perc}); // 157
    // Campfires and kitchen
    row(MO(rCampfire_S).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_COOKER, rend_Normal, mColl_50Perc}); // 158
    // The small and medium campfires share a template and the large one has its own. The same
    // campfire template serves torches and a fireplace further down as BASETYPE_GENERIC, so
    // template and base type are separate choices.
    row(MO(rCampfire_M).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_COOKER, rend_Normal, mColl_50Perc}); // 159
    row(MO(rCampfire_L).prefab("prefab_MapObject_CampfireL"),
        {RAND, BASETYPE_COOKER, rend_Normal, mColl_50Perc}); // 160
    // Calls name without sprite, so the shown name becomes Fry-Fire while the sprite stays
    // dm_Kitchen_FryFire.
    row(MO(rKitchen_FryFire).prefab("prefab_MapObject_Campfire").name("Fry-Fire"),
        {ORIG, BASETYPE_COOKER, rend_Normal, mColl_50Perc}); // 161
    row(MO(rKitchen_Stove).prefab("prefab_MapObject_Campfire").placement(0.0f, -0.25f),
        {RAND, BASETYPE_COOKER, rend_Normal, mColl_90Perc}); // 162
    // The spelling of the field goes into both derived strings, Kitchen_Cauldren and
    // dm_Kitchen_Cauldren. If the field were respelled, the row would need name and sprite calls
    // to keep those strings as they are.
    row(MO(rKitchen_Cauldren).prefab("prefab_MapObject_Campfire"),
        {ORIG, BASETYPE_COOKER, rend_Normal, mColl_90Perc});                                                // 163
    row(MO(rKitchen_Sink).placement(0.0f, -0.3f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 164
    // Trade furniture
    row(MO(rFishery_Net), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                 // 165
    row(MO(rFishery_RodDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});      // 166
    row(MO(rFishery_FishDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc_BOX}); // 167
    row(MO(rFishery_FishTank), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});        // 168
    // Follows the food stall: M template, offset -0.28f, original flip and 90 percent collision
    // type.
    row(MO(rFishery_Workbench).prefab("prefab_MapObject_WideCollisionM").z(-0.28f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                // 169
    row(MO(rFishery_Scales), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});           // 170
    row(MO(rMetalwork_PickaxeDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 171
    row(MO(rMetalwork_OreBarrels), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 172
    // The only row whose x placement is not 0: it sets x to -0.1 and y to -0.11. Other rows that
    // call placement pass 0.0f first.
    row(MO(rMetalwork_Bellows).placement(-0.1f, -0.11f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX}); // 173
    // The furnace template and BASETYPE_SMELTING are two separate choices. rBakery_Oven in row 226
    // uses the same template and collision type, but is BASETYPE_GENERIC and has a y of -0.3
    // instead of -0.25.
    row(MO(rMetalwork_Furnace).prefab("prefab_MapObject_Furnace").placement(0.0f, -0.25f),
        {ORIG, BASETYPE_SMELTING, rend_Normal, mColl_90Perc_BOX});                          // 174
    row(MO(rMetalwork_GrindingWheel), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 175
    // The working stations each have a base type of their own: weaponsmith here, armoursmith in
    // the next row, then jewelcraft, alchemy bench and magic weaving further down. The displays
    // and racks around them are BASETYPE_GENERIC, so copying one of those rows for a new station
    // would lose the type.
    row(MO(rMetalwork_Anvil), {RAND, BASETYPE_WEAPONSMITH, rend_Normal, mColl_50Perc});     // 176
    // Keeps the usual bench template and offset but differs from the fishery bench in flip, which
    // is random here, and in collision type, which is 50 percent.
    row(MO(rMetalwork_CraftingStation).prefab("prefab_MapObject_WideCollisionM").z(-0.28f),
        {RAND, BASETYPE_ARMOURSMITH, rend_Normal, mColl_50Perc});                  // 177
    row(MO(rWeaponRack_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 178
    row(MO(rWeaponRack_2), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 179
    row(MO(rBowRack), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});        // 180
    row(MO(rArrowPile), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});          // 181
    row(MO(rBarrelOfArrows), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 182
    row(MO(rArmourRack_1), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 183
    row(MO(rArmourRack_2), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});   // 184
    row(MO(rShield_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});       // 185
    row(MO(rShield_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});       // 186
    // Takes the L version of the wide-collision template with the offset -0.28f of the smaller
    // benches. The large tables use the same template with no offset.
    row(MO(rJeweler_CraftTable).prefab("prefab_MapObject_WideCollisionL").z(-0.28f),
        {ORIG, BASETYPE_JEWELCRAFT, rend_Normal, mColl_90Perc});                           // 187
    row(MO(rJeweleryDisplay_S), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});      // 188
    row(MO(rJeweleryDisplay_L), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 189
    // The upright display needs a template where the small and large ones need none, and its
    // mColl_100Perc is the plain type and not the _BOX one of rJeweleryDisplay_L. The vertical
    // tomb and coffin in rows 363 and 368 use the same template and collision type.
    row(MO(rJeweleryDisplay_V).prefab("prefab_MapObject_Vertical"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc});                                // 190
    row(MO(rCreatureShop_MainCage), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});     // 191
    row(MO(rCreatureShop_CageDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 192
    row(MO(rCreatureShop_CharmDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 193
    row(MO(rBirdcage), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                  // 194
    // This light template is shared by many otherwise unrelated rows, among them the barrels,
    // scrolls, ink, potions and both mirrors. An edit to it would reach all of them.
    row(MO(rAlchemy_CrateOfVials_M).prefab("prefab_MapObject_LightMagical"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 195
    row(MO(rAlchemy_CrateOfVials_L).prefab("prefab_MapObject_LightMagical").z(-0.3f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 196
    row(MO(rAlchemy_EquipmentCosmetic).prefab("prefab_MapObject_GenericLightS"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 197
    // BASETYPE_ALCHEMYBENCH is what sets this bench apart from the alchemy crates and barrels,
    // which are generic objects with a light template.
    row(MO(rAlchemy_Workbench).prefab("prefab_MapObject_WideCollisionM").z(-0.28f),
        {RAND, BASETYPE_ALCHEMYBENCH, rend_Normal, mColl_90Perc}); // 198
    row(MO(rAlchemy_MagicBarrels).prefab("prefab_MapObject_LightMagical"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 199
    row(MO(rAlchemy_GlassBarrels).prefab("prefab_MapObject_LightMagical"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 200
    // The four rEnchanting rows, 201 to 204, are shown as Spellcrafting. As name does not touch
    // the sprite, each of them gives the new prefix twice, once in name and once with dm_ in
    // sprite. Leaving out the second call would send dm_Enchanting_ScholarBench to crU.
    row(MO(rEnchanting_ScholarBench)
            .prefab("prefab_MapObject_WideCollisionL")
            .name("Spellcrafting_ScholarBench")
            .sprite("dm_Spellcrafting_ScholarBench"),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc}); // 201
    row(MO(rEnchanting_AncientScrolls)
            .prefab("prefab_MapObject_LightMagical")
            .name("Spellcrafting_AncientScrolls")
            .sprite("dm_Spellcrafting_AncientScrolls"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 202
    row(MO(rEnchanting_InkDisplay)
            .prefab("prefab_MapObject_LightMagical")
            .name("Spellcrafting_InkDisplay")
            .sprite("dm_Spellcrafting_InkDisplay"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 203
    // The last of the renamed rows has a smoke template of its own, whereas the scrolls and the
    // ink above use the shared magical light.
    row(MO(rEnchanting_MagicSmoke)
            .prefab("prefab_MapObject_MagicSmoke")
            .name("Spellcrafting_MagicSmoke")
            .sprite("dm_Spellcrafting_MagicSmoke"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                                           // 204
    // Keeps a collision type although it is drawn with rend_Floor, so the render type must not be
    // read as a sign that an object has no collision. rBakery_Logs, rFarming_Bucket and
    // rDungeon_CursedLair_SpiritVoid do the same.
    row(MO(rMagicWeaving_Linens_S).z(-0.05f), {RAND, BASETYPE_GENERIC, rend_Floor, mColl_50Perc});      // 205
    row(MO(rMagicWeaving_Linens_L).z(-0.12f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc_BOX}); // 206
    // A plain generic mirror. Row 670 uses this object's sprite and template again for a mirror
    // with a different base type, so the two look up the same sprite name.
    row(MO(rMagicWeaving_Mirror).prefab("prefab_MapObject_LightMagical"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 207
    // The offset is positive, 0.23f, while the other benches use -0.28f. Take care not to give it
    // the benches' sign when lining up the rows.
    row(MO(rMagicWeaving_MagicLoom).prefab("prefab_MapObject_MagicLoom").z(0.23f),
        {RAND, BASETYPE_MAGICWEAVING, rend_Normal, mColl_90Perc}); // 208
    row(MO(rMagicWeaving_Potions).prefab("prefab_MapObject_LightMagical"),
        {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE}); // 209
    // Logs, carpentry, bakery, farming, pub, inn, butcher and rugs
    row(MO(rLogPile_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                          // 210
    row(MO(rLogPile_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                          // 211
    row(MO(rLogPile_Chopped), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                    // 212
    // The small and medium logs use -0.5f with coll_NONE. The large one in row 215 changes both,
    // to -0.45f and mColl_50Perc.
    row(MO(rLog_S).z(-0.5f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 213
    row(MO(rLog_M).z(-0.5f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 214
    row(MO(rLog_L).z(-0.45f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                    // 215
    row(MO(rLogSaw), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 216
    row(MO(rCarpentry_Planks_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                     // 217
    // -0.64f is a value used by this row alone. The small planks before it need no offset because
    // they are floor objects with the default 0.
    row(MO(rCarpentry_Planks_L).z(-0.64f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});          // 218
    // A bench without the wide-collision template: it keeps the offset -0.28f but relies on
    // mColl_100Perc_BOX. The butcher's bench in row 250 does the same with the 90 percent box type
    // and the original flip.
    row(MO(rCarpentry_Workbench).z(-0.28f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 219
    row(MO(rCarpentry_Saw), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                          // 220
    row(MO(rCarpentry_InProgressProject), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});        // 221
    row(MO(rCarpentry_Paints).z(-0.55f), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});         // 222
    row(MO(rCarpentry_Tools), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 223
    row(MO(rBakery_WheatBags_S).z(-0.5f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});           // 224
    row(MO(rBakery_WheatBags_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                 // 225
    // Borrows the furnace template but not the smelting type, so it is registered as a generic
    // object. Its y of -0.3 is a little lower in value than the furnace's -0.25.
    row(MO(rBakery_Oven).prefab("prefab_MapObject_Furnace").placement(0.0f, -0.3f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX});                                 // 226
    row(MO(rBakery_Display_BreadBunsCakes), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 227
    row(MO(rBakery_Workbench).prefab("prefab_MapObject_WideCollisionM").z(-0.28f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                                  // 228
    row(MO(rBakery_Jugs), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                // 229
    // Another floor-drawn object with a collision type; rFarming_Bucket four rows later is built
    // the same way.
    row(MO(rBakery_Logs), {RAND, BASETYPE_GENERIC, rend_Floor, mColl_50Perc});                 // 230
    row(MO(rBakery_WaterBarrel), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});         // 231
    row(MO(rBakery_Tools), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                   // 232
    row(MO(rFarming_Plough), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                 // 233
    row(MO(rFarming_Bucket), {RAND, BASETYPE_GENERIC, rend_Floor, mColl_50Perc});              // 234
    // The five crop rows, 235 to 239, are plain floor decoration in this table: generic type, no
    // collision type and no template.
    row(MO(rFarming_Crop_Leaves_1), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});          // 235
    row(MO(rFarming_Crop_Carrots), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});           // 236
    row(MO(rFarming_Crop_Potatos), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});           // 237
    row(MO(rFarming_Crop_Cabbage), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});           // 238
    row(MO(rFarming_Crop_Onions), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});            // 239
    row(MO(rFarming_WaterTrough), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 240
    row(MO(rFarming_StableFence), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 241
    row(MO(rFarming_StableTools), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});            // 242
    row(MO(rPub_AleBarrel), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});              // 243
    // Takes an offset of -0.4f, not the -0.1f of the standing stools, and keeps rend_Normal where
    // the broken stools use rend_Floor.
    row(MO(rPub_KnockedOverStool).z(-0.4f), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 244
    row(MO(rPub_Bottles), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                    // 245
    row(MO(rPub_Spillage), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                   // 246
    row(MO(rPub_Plates), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                     // 247
    row(MO(rPub_ThrowsGame), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                 // 248
    // Combines the L wide-collision template with the offset of the benches, as the jeweller's
    // table does, but stays BASETYPE_GENERIC.
    row(MO(rInn_ReceptionDesk).prefab("prefab_MapObject_WideCollisionL").z(-0.28f),
        {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                       // 249
    row(MO(rButcher_Workbench).z(-0.28f), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX}); // 250
    row(MO(rButcher_MeatPile_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                  // 251
    row(MO(rButcher_MeatPile_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});              // 252
    row(MO(rButcher_MeatHungLarge), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});           // 253
    row(MO(rButcher_Grate), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                       // 254
    row(MO(rButcher_Tools), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                       // 255
    row(MO(rRug_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 256
    row(MO(rRug_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 257
    // Fences
    row(MO(rFence_Wood_H), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX});      // 258
    // The left and right ends are rows of their own and use the original flip, as does the middle
    // piece, so no end relies on mirroring. The wooden and iron sets have the same Kind, and all
    // six need the same edit if the 100 percent box type changes.
    row(MO(rFence_Wood_H_ENDL), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 259
    row(MO(rFence_Wood_H_ENDR), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 260
    row(MO(rFence_Iron_H), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX});      // 261
    row(MO(rFence_Iron_H_ENDL), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 262
    row(MO(rFence_Iron_H_ENDR), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_100Perc_BOX}); // 263
    // The small barbed fence has a plain 50 percent type, while the large one goes to a 90 percent
    // box. Neither reaches the 100 percent box of the wood and iron fences.
    row(MO(rBarbedFenceS), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});           // 264
    row(MO(rBarbedFenceL), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc_BOX});       // 265
    // Torches, candles and fireplace
    row(MO(rFloorTorch_1).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 266
    // The seven torch rows, 266 to 272, add the fire loop through setAudioAmbient, each with 1.2f.
    // The fireplace and the campfires share the template but make no such call, so the loop comes
    // from the row. Floor torches 2, 4 and the mossy one also set y to -0.16; 1 and 3 do not.
    row(MO(rFloorTorch_2).prefab("prefab_MapObject_Campfire").placement(0.0f, -0.16f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 267
    row(MO(rFloorTorch_3).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 268
    row(MO(rFloorTorch_4).prefab("prefab_MapObject_Campfire").placement(0.0f, -0.16f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 269
    row(MO(rFloorTorch_Mossy).prefab("prefab_MapObject_Campfire").placement(0.0f, -0.16f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 270
    // Wall torches differ from the floor torches in having coll_NONE; template, ambient loop and
    // 1.2f are unchanged.
    row(MO(rWallTorch_1).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 271
    row(MO(rWallTorch_2).prefab("prefab_MapObject_Campfire"), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE})
        ->setAudioAmbient(cAudioAmbienceManager::AMBIENCE_FIRELOOP, 1.2f); // 272
    // The small and tall candlesticks have separate templates, and both tall variants share the L
    // one. The broken forms in rows 276 to 278 name no template and become floor objects without a
    // collision type.
    row(MO(rCandleStick_S).prefab("prefab_MapObject_CandleStickS"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 273
    row(MO(rCandleStick_Tall_1).prefab("prefab_MapObject_CandleStickL"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc}); // 274
    row(MO(rCandleStick_Tall_2).prefab("prefab_MapObject_CandleStickL"),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});                                                    // 275
    row(MO(rCandleStick_S_Broken), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 276
    row(MO(rCandleStick_Tall_1_Broken), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 277
    row(MO(rCandleStick_Tall_2_Broken), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 278
    // The loose candles keep a template of their own although they are drawn on the floor with no
    // collision type, so a floor object can still have one.
    row(MO(rCandle_Single).prefab("prefab_MapObject_CandleS"), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE}); // 279
    row(MO(rCandle_Pile).prefab("prefab_MapObject_CandleL"), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});   // 280
    // Uses the campfire template as a generic object and not as a cooker, and adds no ambient
    // loop. Its y of -0.36 is its own.
    row(MO(rFireplace_1).prefab("prefab_MapObject_Campfire").placement(0.0f, -0.36f),
        {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 281
    // Boats, spirit spawns, book stand, hunt board and wall crack
    row(MO(rBoat_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 282
    row(MO(rBoat_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 283
    row(MO(rBoat_Broken_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 284
    row(MO(rBoat_Broken_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 285
    // The three spawns share template, sprite rule and Kind and are told apart by two columns that
    // must agree: skin 0 with the normal subtype, 1 with gold, 2 with dark. The skins are plain
    // digits and not dm_ names. The spin animation goes on track 1, while the portal and the
    // caravan put theirs on track 0.
    row(MO(rSpiritSpawn).prefab("prefab_MapObject_Spawn").skin("0").sub(SUBTYPE_SPAWN_NORMAL).anim("track_1_spin", 1),
        {ORIG, BASETYPE_SPAWN, rend_Floor, coll_NONE}); // 286
    row(MO(rSpiritSpawn_Gold)
            .prefab("prefab_MapObject_Spawn")
            .skin("1")
            .sub(SUBTYPE_SPAWN_GOLD)
            .anim("track_1_spin", 1),
        {ORIG, BASETYPE_SPAWN, rend_Floor, coll_NONE}); // 287
    row(MO(rSpiritSpawn_Dark)
            .prefab("prefab_MapObject_Spawn")
            .skin("2")
            .sub(SUBTYPE_SPAWN_DARK)
            .anim("track_1_spin", 1),
        {ORIG, BASETYPE_SPAWN, rend_Floor, coll_NONE});                        // 288
    // Not a signpost by name, but BASETYPE_SIGN puts it in the same group as the signposts. The
    // hunt board in the next row is generic in spite of being a board.
    row(MO(rBookStand), {RAND, BASETYPE_SIGN, rend_Normal, mColl_70Perc});     // 289
    row(MO(rHuntBoard), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 290
    // The one row with BASETYPE_WALLCRACK. It has coll_NONE, so it brings no collision type of its
    // own.
    row(MO(rWallCrack_S), {RAND, BASETYPE_WALLCRACK, rend_Normal, coll_NONE}); // 291
    // Beds, sleeping places and tents
    row(MO(rBed_1).prefab("prefab_MapObject_Bed"), {FILE, BASETYPE_BED, rend_Normal, mColl_70Perc});        // 292
    // Beds use FLIPTYPE_LOAD_FROM_FILE, so the table fixes neither the original nor a random
    // direction for them. The bloody beds repeat the same template and Kind.
    row(MO(rBed_2).prefab("prefab_MapObject_Bed"), {FILE, BASETYPE_BED, rend_Normal, mColl_70Perc});        // 293
    row(MO(rBed_Bloody_1).prefab("prefab_MapObject_Bed"), {FILE, BASETYPE_BED, rend_Normal, mColl_70Perc}); // 294
    row(MO(rBed_Bloody_2).prefab("prefab_MapObject_Bed"), {FILE, BASETYPE_BED, rend_Normal, mColl_70Perc}); // 295
    // Sleeping bags and slabs are beds by base type but not in form: drawn on the floor, no
    // collision type, no bed template and the original flip. Tents are BASETYPE_BED as well, with
    // the 70 percent collision type.
    row(MO(rSleepingBag), {ORIG, BASETYPE_BED, rend_Floor, coll_NONE});                                     // 296
    row(MO(rSleepingSlab), {ORIG, BASETYPE_BED, rend_Floor, coll_NONE});                                    // 297
    row(MO(rSleepingBag_Bloody), {ORIG, BASETYPE_BED, rend_Floor, coll_NONE});                              // 298
    row(MO(rSleepingSlab_Bloody), {ORIG, BASETYPE_BED, rend_Floor, coll_NONE});                             // 299
    row(MO(rTent), {ORIG, BASETYPE_BED, rend_Normal, mColl_70Perc});                                        // 300
    row(MO(rTent_Broken), {ORIG, BASETYPE_BED, rend_Normal, mColl_70Perc});                                 // 301
    // Ladders, stairs, cave entrances and the fast-travel banner
    row(MO(rLadder_Wood_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})->setAudio(ladderWood); // 302
    // Up and down ladders have the same Kind and sound, so the direction shows in nothing but the
    // field and the strings derived from it. Both wooden ladders are given the same ladderWood
    // pointer.
    row(MO(rLadder_Wood_U), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})->setAudio(ladderWood); // 303
    row(MO(rLadder_Iron_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderMetal); // 304
    row(MO(rLadder_Iron_U), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderMetal); // 305
    // The gold ladders take the metal collection; there is no gold one. The material in a field
    // name is therefore no guide to its sound.
    row(MO(rLadder_Gold_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderMetal); // 306
    row(MO(rLadder_Gold_U), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderMetal);                                                                                 // 307
    // Stairs going down are drawn with rend_Floor and those going up with rend_Normal, for wood
    // and iron alike. Only the wooden stairs up add an offset, -0.34f.
    row(MO(rStairs_Wood_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Floor, coll_NONE})->setAudio(ladderWood); // 308
    row(MO(rStairs_Wood_U).z(-0.34f), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderWood);                                                                                   // 309
    // The iron stairs take the stone sound and not the metal one of the iron ladders. The cave
    // entrances below use the same stone collection.
    row(MO(rStairs_Iron_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Floor, coll_NONE})->setAudio(ladderStone); // 310
    row(MO(rStairs_Iron_U), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderStone); // 311
    row(MO(rCaveEntrance_D), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderStone); // 312
    row(MO(rCaveEntrance_U), {ORIG, BASETYPE_LADDER_FLAG_MAPBASED, rend_Normal, coll_NONE})
        ->setAudio(ladderStone);                                                      // 313
    // A generic object in spite of its field name. BASETYPE_FASTTRAVEL belongs to the caravan in
    // row 592.
    row(MO(rFastTravel_Banner), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 314
    // Mining veins, windows and the banker's chest
    row(MO(rMiningVein_NormalMountain), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 315
    // The eight veins, rows 315 to 322, share one Kind with no collision type and no
    // mining-specific base type, so this table tells them apart by field and strings alone.
    row(MO(rMiningVein_Lucky), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                 // 316
    row(MO(rMiningVein_Ice), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                   // 317
    row(MO(rMiningVein_Desert), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                // 318
    row(MO(rMiningVein_Dark), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                  // 319
    row(MO(rMiningVein_Crystal), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                               // 320
    row(MO(rMiningVein_Blood), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                 // 321
    row(MO(rMiningVein_Lava), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                  // 322
    // Windows state their nature twice, as BASETYPE_WINDOW and as VISIBLEBLOCKTYPE_WINDOW. The two
    // go into different columns, so a new window row needs both; without block the second one
    // would stay 0.
    row(MO(rWindow_1).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});           // 323
    row(MO(rWindow_2).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});           // 324
    row(MO(rWindow_3).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});           // 325
    row(MO(rWindow_4).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});           // 326
    row(MO(rWindow_Wood).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});        // 327
    row(MO(rWindow_Ornate).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});      // 328
    row(MO(rWindow_Gothic).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});      // 329
    row(MO(rWindow_Gold).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});        // 330
    row(MO(rWindow_MonsterMade).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE}); // 331
    row(MO(rWindow_Slit).block(VISIBLEBLOCKTYPE_WINDOW), {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});        // 332
    // Variant 3 comes before variant 2, so the digit in the field does not give the position in
    // the table. Sorting these two rows would swap their places in the order crU sees.
    row(MO(rWindow_BrokenManMade_3).block(VISIBLEBLOCKTYPE_WINDOW),
        {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE}); // 333
    row(MO(rWindow_BrokenManMade_2).block(VISIBLEBLOCKTYPE_WINDOW),
        {ORIG, BASETYPE_WINDOW, rend_Normal, coll_NONE});                         // 334
    // A chest in looks alone as far as this table goes: generic type, random flip, no chest
    // template and no open or close sound.
    row(MO(rChest_Bankers), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 335
    // Remains and dungeon dressing
    row(MO(rBlood_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 336
    row(MO(rBlood_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 337
    row(MO(rBlood_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 338
    // The stain on a wall uses rend_Normal while the floor stains before it use rend_Floor. The
    // same holds for rChainsWall against rChains.
    row(MO(rBlood_Wall), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                       // 339
    row(MO(rSkeletalRemains_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 340
    row(MO(rSkeletalRemains_Human_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                           // 341
    row(MO(rSkeletalRemains_Human_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                           // 342
    row(MO(rSkeletalRemains_Monster_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                         // 343
    row(MO(rSkeletalRemains_Monster_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                         // 344
    // The large skeleton is the one among the remains here that has rend_Normal and a collision
    // type; the others lie on the floor with coll_NONE.
    row(MO(rSkeletalRemains_Colossal), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                      // 345
    row(MO(rSkull_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 346
    row(MO(rSkull_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 347
    row(MO(rSkullPile_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 348
    row(MO(rSkullPile_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 349
    row(MO(rGorePile_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 350
    row(MO(rGorePile_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 351
    row(MO(rGorePile_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 352
    row(MO(rShellFragments), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 353
    row(MO(rShellNest_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 354
    row(MO(rShellNest_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 355
    row(MO(rShellNest_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 356
    row(MO(rChains), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                            // 357
    row(MO(rChainsWall), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                       // 358
    // These two are breakable objects and not traps. The trap is rFloorSpike in row 644, which has
    // a subtype, a template and a sound. No multiplier is set for either, although their collision
    // type is 50 percent.
    row(MO(rFloorSpike_S), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc});                                // 359
    row(MO(rFloorSpike_L), {RAND, BASETYPE_BREAKABLE, rend_Normal, mColl_50Perc});                                // 360
    row(MO(rBrokenWoodBeams), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                   // 361
    row(MO(rTomb_H), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                        // 362
    // The vertical tomb goes with the vertical template, mColl_100Perc and the random flip; the
    // horizontal one has no template, 90 percent and the original flip. The coffins in rows 367
    // and 368 follow the same division but are random in both forms.
    row(MO(rTomb_V).prefab("prefab_MapObject_Vertical"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_100Perc});   // 363
    row(MO(rAltar), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                         // 364
    row(MO(rUrn_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                             // 365
    row(MO(rUrn_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                         // 366
    row(MO(rCoffin_H), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                      // 367
    row(MO(rCoffin_V).prefab("prefab_MapObject_Vertical"), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_100Perc}); // 368
    row(MO(rGravestone_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 369
    row(MO(rGravestone_M), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                  // 370
    row(MO(rGravestone_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                  // 371
    row(MO(rGrave), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                             // 372
    row(MO(rGraveFenced), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                   // 373
    // These two carts are mounts and use the moving template. The next two, rMinecart_D and
    // rMinecart_Toppled, have no template and are of the type BASETYPE_BREAKABLE_MINECARTONLY, so
    // the similar names cover two different kinds of object.
    row(MO(rMinecart_V).prefab("prefab_MapObject_Moving"),
        {RAND, BASETYPE_MINECARTMOUNT, rend_Normal, mColl_90Perc}); // 374
    row(MO(rMinecart_H).prefab("prefab_MapObject_Moving"),
        {RAND, BASETYPE_MINECARTMOUNT, rend_Normal, mColl_90Perc});                                         // 375
    row(MO(rMinecart_D), {RAND, BASETYPE_BREAKABLE_MINECARTONLY, rend_Normal, mColl_70Perc});               // 376
    row(MO(rMinecart_Toppled), {RAND, BASETYPE_BREAKABLE_MINECARTONLY, rend_Normal, mColl_70Perc});         // 377
    row(MO(rMinetools_Scattered), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                         // 378
    row(MO(rMinetOresAbandoned), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                          // 379
    row(MO(rMineTracks_H), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 380
    // The vertical track has an offset of -1.0f and the horizontal one has none. Both take the
    // random flip, which the corners below do not.
    row(MO(rMineTracks_V).z(-1.0f), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                       // 381
    // Corner tracks use the flip from the file and not a random one, and their offset is positive,
    // 0.5f, against -1.0f for the vertical track.
    row(MO(rMineTracks_CornerT).z(0.5f), {FILE, BASETYPE_GENERIC, rend_Floor, coll_NONE});                  // 382
    row(MO(rMineTracks_CornerB).z(0.5f), {FILE, BASETYPE_GENERIC, rend_Floor, coll_NONE});                  // 383
    row(MO(rSnakeSkins), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                  // 384
    row(MO(rSnakeSkeleton_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 385
    row(MO(rSnakeSkeleton_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 386
    row(MO(rSnakeOrnateStatue), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                       // 387
    // Eggs in rows 388 to 390 are scenery. The eggs that act as traps are rHatchingEgg_1 and
    // rHatchingEgg_2 near the end of the table.
    row(MO(rEggs_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 388
    row(MO(rEggs_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 389
    row(MO(rEggs_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 390
    row(MO(rEggGoo_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 391
    row(MO(rEggGoo_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 392
    row(MO(rEggDebris_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 393
    row(MO(rEggDebris_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 394
    row(MO(rEggDebris_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 395
    row(MO(rBeetleCarcass), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 396
    row(MO(rCrystals_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                  // 397
    // The crystals go through three steps with size: small is a floor object, medium moves to
    // rend_Normal but still has coll_NONE, and large adds mColl_70Perc. Render type and collision
    // type thus change at different sizes.
    row(MO(rCrystals_M), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                 // 398
    row(MO(rCrystals_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                              // 399
    row(MO(rCrystals_Wall_H), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                         // 400
    row(MO(rCrystals_Corner), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                         // 401
    row(MO(rCrystalPlants_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 402
    row(MO(rCrystalPlants_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 403
    row(MO(rFrozenBody), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                  // 404
    row(MO(rIcecles_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                   // 405
    // The large icicles move to rend_Normal and gain a 70 percent collision type, which the small
    // ones lack.
    row(MO(rIcecles_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                               // 406
    row(MO(rSinrock_KingStatue), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                      // 407
    row(MO(rSinrock_KingStatue_Broken), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});               // 408
    row(MO(rSinrock_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                             // 409
    row(MO(rSinrock_BannerTorn), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                         // 410
    row(MO(rSinrock_ShieldBroken), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 411
    row(MO(rSinrock_WeaponDebris), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 412
    row(MO(rSewer_Grate_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 413
    row(MO(rSewer_Grate_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 414
    row(MO(rSewer_Stain_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 415
    row(MO(rSewer_Stain_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                               // 416
    row(MO(rSewer_Debris), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 417
    row(MO(rSewer_Pipes), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                // 418
    // Drawn with rend_Normal although the field speaks of the floor, and without a collision type,
    // like the pipes in the row before.
    row(MO(rSewer_PipeBrokenOnFloor), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                    // 419
    row(MO(rLavaSpeckles_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                              // 420
    row(MO(rLavaSpeckles_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                              // 421
    row(MO(rLava_ScorchedBody), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                           // 422
    row(MO(rLava_ScorchedBones_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                        // 423
    row(MO(rMadBookkeeper_BurntBook), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                     // 424
    row(MO(rMadBookkeeper_BurntBooks), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                    // 425
    row(MO(rMadBookkeeper_PaparPile), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                     // 426
    row(MO(rMadBookkeeper_BloodyBooks), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                   // 427
    row(MO(rMadBookkeeper_BrokenBookshelf_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});         // 428
    row(MO(rMadBookkeeper_BrokenBookshelf_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});         // 429
    row(MO(rDungeon_CursedLair_BlackFloorCrystals_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});     // 430
    // The large black crystals follow the ordinary crystals: rend_Normal with 70 percent, where
    // the small ones are floor objects.
    row(MO(rDungeon_CursedLair_BlackFloorCrystals_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 431
    // Town and faction dressing
    row(MO(rTown_Elmson_FishPile_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});         // 432
    row(MO(rTown_Elmson_FishPile_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});         // 433
    row(MO(rTown_Elmson_Rods), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});               // 434
    row(MO(rTown_Rhunden_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 435
    // Neither lantern row names a light template or sets an ambient sound, unlike the torches. In
    // this table they are plain generic scenery.
    row(MO(rTown_Rhunden_LanternPost), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});   // 436
    row(MO(rTown_Rhunden_FloorLanterns), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});     // 437
    row(MO(rTown_Rhunden_ElderStatue), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});   // 438
    row(MO(rVazi_OrnateTable), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});           // 439
    row(MO(rVazi_BrewingStation), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});        // 440
    row(MO(rVazi_Barrel), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                // 441
    row(MO(rVazi_Crate), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                 // 442
    row(MO(rVazi_Rug), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                       // 443
    row(MO(rTown_Raderer_CamelPost), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});     // 444
    row(MO(rTown_Raderer_SandHeap_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});        // 445
    row(MO(rTown_Raderer_SandHeap_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});        // 446
    row(MO(rTown_Raderer_Fountain), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});      // 447
    row(MO(rTown_Raderer_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});           // 448
    row(MO(rTown_Lorwick_Banner_Wall), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});      // 449
    // The two banners of this town differ by where they stand: the floor one has mColl_70Perc and
    // the wall one coll_NONE.
    row(MO(rTown_Lorwick_Banner_Floor), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 450
    row(MO(rTown_Lorwick_CoatOfArms), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});    // 451
    row(MO(rTown_Lorwick_RoyalFlowers), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 452
    row(MO(rTown_Lorwick_Throne), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});        // 453
    row(MO(rTown_Lorwick_KnightStatue), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 454
    row(MO(rTown_Coulstell_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});         // 455
    row(MO(rTown_Coulstell_Snowman), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_50Perc});     // 456
    // A generic object with no template: it is given neither the cooker type nor the campfire
    // template that the campfires have.
    row(MO(rTown_Coulstell_HeatPit), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});     // 457
    row(MO(rClanMage_BlueSkullOrnament), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 458
    row(MO(rClanMage_WandDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});       // 459
    // The second book stand with BASETYPE_SIGN. The wand display just before it has the same
    // render and collision types but is generic.
    row(MO(rClanMage_BookStand), {RAND, BASETYPE_SIGN, rend_Normal, mColl_70Perc});            // 460
    row(MO(rClanMage_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});               // 461
    row(MO(rHuntersGuild_SkullDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 462
    row(MO(rHuntersGuild_ArcheryTarget), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 463
    row(MO(rHuntersGuild_KnifeDisplay), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});  // 464
    row(MO(rHuntersGuild_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});           // 465
    row(MO(rClanHagus_Banner), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});              // 466
    row(MO(rClanHagus_WorshipTable), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});     // 467
    row(MO(rClanHagus_DemonAltar), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});       // 468
    // Generic floor scenery despite the word spawn in its field; BASETYPE_SPAWN is used by the
    // spirit spawns in rows 286 to 288.
    row(MO(rClanHagus_DemonSpawnPoint), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});      // 469
    // Nature
    row(MO(rSpiderweb_CornerT), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 470
    // All eight web rows, plain and blue, share one Kind, so a corner web differs from the others
    // by its sprite name alone. Unlike the track corners, these take the random flip.
    row(MO(rSpiderweb_CornerB), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 471
    row(MO(rSpiderweb_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 472
    row(MO(rSpiderweb_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 473
    row(MO(rSpiderweb_BlueBlood_CornerT), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                      // 474
    row(MO(rSpiderweb_BlueBlood_CornerB), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                      // 475
    row(MO(rSpiderweb_BlueBlood_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                            // 476
    row(MO(rSpiderweb_BlueBlood_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                            // 477
    row(MO(rFoliage_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 478
    row(MO(rFoliage_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 479
    row(MO(rFoliage_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 480
    row(MO(rTwig_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 481
    row(MO(rTwig_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 482
    row(MO(rBush_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 483
    // Large and dead bushes use rend_Normal but still have no collision type. The large fern and
    // the two exotic plants are set up the same way, while the small bush and the small fern are
    // floor objects.
    row(MO(rBush_L), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                          // 484
    row(MO(rBush_Dead), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                       // 485
    row(MO(rFern_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 486
    row(MO(rFern_L), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                          // 487
    row(MO(rExoticPlant_1), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                   // 488
    row(MO(rExoticPlant_2), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                                   // 489
    row(MO(rLeaves_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                         // 490
    row(MO(rLeaves_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                         // 491
    row(MO(rLeaves_Autumn), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 492
    row(MO(rFlowers_1), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 493
    row(MO(rFlowers_2), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 494
    row(MO(rFlowers_3), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 495
    row(MO(rFlowers_4), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 496
    row(MO(rFlowers_5), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 497
    row(MO(rFlowers_Ice), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 498
    row(MO(rFlowers_Desert), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                   // 499
    row(MO(rFlowers_PoisonMarsh), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                              // 500
    row(MO(rFlowers_Spring), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                   // 501
    row(MO(rFlowersHell), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 502
    row(MO(rRoots), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                            // 503
    // Oak, elm and generic trees are BASETYPE_TREE with a template chosen by size, TreeS or TreeL.
    // Both sizes have the same 70 percent collision type, so the difference in size is left to
    // template and sprite.
    row(MO(rTree_Oak_S).prefab("prefab_MapObject_TreeS"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc});     // 504
    row(MO(rTree_Oak_L).prefab("prefab_MapObject_TreeL"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc});     // 505
    row(MO(rTree_Elm_S).prefab("prefab_MapObject_TreeS"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc});     // 506
    row(MO(rTree_Elm_L).prefab("prefab_MapObject_TreeL"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc});     // 507
    row(MO(rTree_Generic_S).prefab("prefab_MapObject_TreeS"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc}); // 508
    row(MO(rTree_Generic_L).prefab("prefab_MapObject_TreeL"), {RAND, BASETYPE_TREE, rend_Normal, mColl_70Perc}); // 509
    // From here to row 513 the trees are BASETYPE_GENERIC with no template, although they are
    // named like the ones above. Code that asks for BASETYPE_TREE will not match them.
    row(MO(rTree_Dead_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                  // 510
    row(MO(rTree_Dead_M), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                  // 511
    row(MO(rTree_Frost_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                 // 512
    row(MO(rTree_Desert_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                // 513
    row(MO(rCactus_S), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                     // 514
    row(MO(rCactus_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                     // 515
    row(MO(rRock_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 516
    // Rocks follow size: small and medium are floor objects without a collision type, large ones
    // use rend_Normal with 90 percent. The mossy, dark and bloody sets repeat this.
    row(MO(rRock_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 517
    row(MO(rRock_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                       // 518
    row(MO(rRock_Tall), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                    // 519
    // The one rock with the original flip; its 90 percent collision type is the plain one and not
    // a box.
    row(MO(rRock_Wide), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                    // 520
    row(MO(rRock_Mossy_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 521
    row(MO(rRock_Mossy_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 522
    row(MO(rRock_Mossy_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                 // 523
    row(MO(rRock_Water_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 524
    row(MO(rRock_Water_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 525
    row(MO(rPebbles), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                          // 526
    row(MO(rPebblesPink), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 527
    row(MO(rPebblesBlue), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 528
    row(MO(rRockPink_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 529
    row(MO(rRockPink_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 530
    row(MO(rRockBlue_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 531
    row(MO(rRockBlue_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 532
    row(MO(rRock_Dark_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 533
    row(MO(rRock_Dark_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 534
    row(MO(rRock_Dark_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                  // 535
    row(MO(rRock_Bloody_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 536
    row(MO(rRock_Bloody_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 537
    row(MO(rRock_Bloody_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_90Perc});                                // 538
    // The three stalegs sets, plain, pink and dark, share one scheme: small and medium on the
    // floor, large with rend_Normal and 70 percent. That is 20 percent less than the large rocks.
    row(MO(rStalegs_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 539
    row(MO(rStalegs_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 540
    row(MO(rStalegs_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                    // 541
    row(MO(rStalegsPink_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 542
    row(MO(rStalegsPink_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 543
    row(MO(rStalegsPink_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                // 544
    row(MO(rStalegsDark_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 545
    row(MO(rStalegsDark_M), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                    // 546
    row(MO(rStalegsDark_L), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                                // 547
    // Mushrooms, herbs, vegetables and the rows up to 562 are plain floor objects: no base type or
    // subtype marks them as something to gather.
    row(MO(rMushroom_1), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 548
    row(MO(rMushroom_2), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 549
    row(MO(rMushroom_3), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 550
    row(MO(rMushroom_4), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 551
    row(MO(rMushroom_5), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 552
    row(MO(rMushroom_BigJohnSpecial), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                          // 553
    row(MO(rMushroom_Poison), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                  // 554
    row(MO(rHerb_1), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 555
    row(MO(rHerb_2), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 556
    row(MO(rHerb_3), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 557
    row(MO(rHerb_4), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                           // 558
    row(MO(rMagicVeg_1), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 559
    row(MO(rMagicVeg_2), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 560
    row(MO(rGroundNut), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                        // 561
    row(MO(rCrystalDew), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 562
    row(MO(rVlak_GiantTreeRoots), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                              // 563
    // Among the giant plants the collision type is set for the stump alone. The mushrooms and the
    // flowers are rend_Normal with coll_NONE, and the roots are a floor object.
    row(MO(rVlak_GiantMushrooms), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                             // 564
    row(MO(rVlak_GiantTreeStump), {RAND, BASETYPE_GENERIC, rend_Normal, mColl_70Perc});                          // 565
    row(MO(rVlak_GiantExoticFlower_1), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 566
    row(MO(rVlak_GiantExoticFlower_2), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 567
    row(MO(rVlak_GiantExoticFlower_3), {RAND, BASETYPE_GENERIC, rend_Normal, coll_NONE});                        // 568
    row(MO(rLucentSpring_WaterFlowers_S), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                      // 569
    row(MO(rLucentSpring_WaterFlowers_L), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                      // 570
    row(MO(rLucentSpring_FloatingLeaves), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                      // 571
    row(MO(rLucentSpring_SpringCrystal), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                       // 572
    row(MO(rPoisonMarsh_Gloop), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 573
    row(MO(rPoisonMarsh_DeadThing), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                            // 574
    row(MO(rPoisonMarsh_Flora), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 575
    // The nine decor rows, 576 to 584, share one Kind with random flip, rend_Floor and coll_NONE,
    // so a further decor sprite can copy the row before it and change just the field.
    row(MO(rDecor_Debris), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 576
    row(MO(rDecor_GrassWeeds), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 577
    row(MO(rDecor_GenericTexture), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                             // 578
    row(MO(rDecor_Stones), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                     // 579
    row(MO(rDecor_FloorCracks), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                // 580
    row(MO(rDecor_ClayPieces), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                 // 581
    row(MO(rDecor_Moss), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                       // 582
    row(MO(rDecor_Blood), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                                      // 583
    row(MO(rDecor_ShinyCrystals), {RAND, BASETYPE_GENERIC, rend_Floor, coll_NONE});                              // 584
    // Switches, portals, fast travel and orbs
    row(MO(rSwitch_Floor_Wood).prefab("prefab_MapObject_Switch_Floor_Wood").sprite(""),
        {ORIG, BASETYPE_SWITCH, rend_Normal, mColl_70Perc})
        ->setAudio(floorSwitch); // 585
    // sprite gets an empty string, which leaves spriteName empty exactly as noSprite does, and
    // each switch names its own template instead. All five floor switches are given the one
    // floorSwitch collection, so their sound is changed in a single place.
    row(MO(rSwitch_Floor_Iron).prefab("prefab_MapObject_Switch_Floor_Iron").sprite(""),
        {ORIG, BASETYPE_SWITCH, rend_Normal, mColl_70Perc})
        ->setAudio(floorSwitch); // 586
    row(MO(rSwitch_Floor_Gold).prefab("prefab_MapObject_Switch_Floor_Gold").sprite(""),
        {ORIG, BASETYPE_SWITCH, rend_Normal, mColl_70Perc})
        ->setAudio(floorSwitch); // 587
    row(MO(rSwitch_Floor_Ornate).prefab("prefab_MapObject_Switch_Floor_Ornate").sprite(""),
        {ORIG, BASETYPE_SWITCH, rend_Normal, mColl_70Perc})
        ->setAudio(floorSwitch); // 588
    // The pressure switch has a base type of its own and, unlike the four before it, is drawn with
    // rend_Floor and has coll_NONE.
    row(MO(rSwitch_Floor).prefab("prefab_MapObject_Switch_Floor").sprite(""),
        {ORIG, BASETYPE_SWITCH_PRESSURE, rend_Floor, coll_NONE})
        ->setAudio(floorSwitch); // 589
    // sprite replaces just the picture, so the user name stays Portal while the sprite becomes
    // dm_Portal_Frame and not the derived dm_Portal.
    row(MO(rPortal).prefab("prefab_MapObject_Portal").sprite("dm_Portal_Frame"),
        {ORIG, BASETYPE_PORTAL, rend_Normal, mColl_70Perc}); // 590
    // Has a separate base type, template and frame sprite, and differs from rPortal in coll_NONE
    // and in starting the idle animation on track 0.
    row(MO(rPortal_Personal)
            .prefab("prefab_MapObject_Portal_Personal")
            .sprite("dm_Portal_Personal_Frame")
            .anim("idle", 0),
        {ORIG, BASETYPE_PORTAL_PERSONAL, rend_Normal, coll_NONE}); // 591
    // This row has BASETYPE_FASTTRAVEL. Its sprite names the base picture,
    // dm_FastTravel_Caravan_Base, and the idle animation is asked for on track 0.
    row(MO(rFastTravel_Caravan)
            .prefab("prefab_MapObject_FastTravel_Caravan")
            .sprite("dm_FastTravel_Caravan_Base")
            .anim("idle", 0),
        {ORIG, BASETYPE_FASTTRAVEL, rend_Normal, mColl_90Perc}); // 592
    // The four orbs share template, sprite and Kind, and the skin is what separates them. It is a
    // bare word such as Attribute, so skinFromField would not fit: it would give dm_Orb_Attribute.
    // Their names stay derived, as Orb_Attribute and so on.
    row(MO(rOrb_Attribute).prefab("prefab_MapObject_Orb").sprite("dm_Orb_Base").skin("Attribute"),
        {ORIG, BASETYPE_ORB, rend_Normal, mColl_70Perc})
        ->setAudio(S::sMO_Orb_Attribute, nullptr); // 593
    // The experience, skill and buff orbs all use the attribute orb's clip group. The two-argument
    // setAudio takes clip groups directly, so no collection is made through the shared lambda for
    // them.
    row(MO(rOrb_Exp).prefab("prefab_MapObject_Orb").sprite("dm_Orb_Base").skin("Exp"),
        {ORIG, BASETYPE_ORB, rend_Normal, mColl_70Perc})
        ->setAudio(S::sMO_Orb_Attribute, nullptr); // 594
    row(MO(rOrb_Skill).prefab("prefab_MapObject_Orb").sprite("dm_Orb_Base").skin("Skill"),
        {ORIG, BASETYPE_ORB, rend_Normal, mColl_70Perc})
        ->setAudio(S::sMO_Orb_Attribute, nullptr); // 595
    row(MO(rOrb_Buff).prefab("prefab_MapObject_Orb").sprite("dm_Orb_Base").skin("Buff"),
        {ORIG, BASETYPE_ORB, rend_Normal, mColl_70Perc})
        ->setAudio(S::sMO_Orb_Attribute, nullptr); // 596
    // Doors, gates and chests
    row(MO(rDoorWooden_1)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 597
    // Solid wooden doors pass the switch-based blocking type for state 0, so their blocking is
    // tied to the door's state and not fixed. FILE leaves the flip to the loaded data. With
    // skinFromField, rDoorWooden_2 ends up with DoorWooden_2 as its name and dm_DoorWooden_2 as
    // both sprite and skin.
    row(MO(rDoorWooden_2)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 598
    row(MO(rDoorWooden_3)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 599
    row(MO(rDoorWooden_4)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 600
    // Windowed doors differ from the solid ones by having no block call, so visibleBlock is 0.
    // Everything else, down to the sound and the 100 percent collision type, is the same; adding
    // block to such a row would turn it into a solid door for this column.
    row(MO(rDoorWoodenWindowed_1).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 601
    row(MO(rDoorWoodenWindowed_2).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 602
    row(MO(rDoorWoodenWindowed_3).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 603
    row(MO(rDoorWoodenWindowed_4).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 604
    // The broken solid doors keep the blocking type, the template and the sound of the whole ones,
    // so breaking changes nothing but the field and its strings.
    row(MO(rDoorWooden_1_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 605
    row(MO(rDoorWooden_2_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 606
    row(MO(rDoorWooden_3_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 607
    row(MO(rDoorWooden_4_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 608
    // The sprite is spelled out because its picture is called dm_DoorWoodenWindowed_broken_1, with
    // the number last, while the field would give dm_DoorWoodenWindowed_1_Broken. The skin still
    // follows the field and takes that second form, so sprite and skin differ in these four rows.
    row(MO(rDoorWoodenWindowed_1_Broken)
            .prefab("prefab_MapObject_Door")
            .sprite("dm_DoorWoodenWindowed_broken_1")
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 609
    row(MO(rDoorWoodenWindowed_2_Broken)
            .prefab("prefab_MapObject_Door")
            .sprite("dm_DoorWoodenWindowed_broken_2")
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 610
    row(MO(rDoorWoodenWindowed_3_Broken)
            .prefab("prefab_MapObject_Door")
            .sprite("dm_DoorWoodenWindowed_broken_3")
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 611
    row(MO(rDoorWoodenWindowed_4_Broken)
            .prefab("prefab_MapObject_Door")
            .sprite("dm_DoorWoodenWindowed_broken_4")
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorWood); // 612
    row(MO(rDoorIron_1)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 613
    // The iron doors have variants 1 and 3 and no 2, both solid and windowed, so the digit must
    // not be used to count them. They share doorMetal and otherwise follow the wooden scheme.
    row(MO(rDoorIron_3)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 614
    // As with wood, the windowed iron doors leave out block and so have visibleBlock 0.
    row(MO(rDoorIronWindowed_1).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 615
    row(MO(rDoorIronWindowed_3).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 616
    row(MO(rDoorIron_1_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 617
    row(MO(rDoorIron_3_Broken)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 618
    // No sprite call here, unlike the broken windowed wooden doors: the derived
    // dm_DoorIronWindowed_1_Broken serves as both sprite and skin.
    row(MO(rDoorIronWindowed_1_Broken).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 619
    row(MO(rDoorIronWindowed_3_Broken).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 620
    // The two cell doors have their own sound, doorCell, and leave visibleBlock at 0 as the
    // windowed doors do.
    row(MO(rDoorJailCell).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorCell); // 621
    row(MO(rDoorJailCellBroken).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorCell); // 622
    // A solid door again, with the blocking type. It and both vampire doors take the metal sound,
    // which their names do not tell.
    row(MO(rDoorCult)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 623
    row(MO(rDoorVampire)
            .prefab("prefab_MapObject_Door")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 624
    // The same pattern as elsewhere: the windowed variant drops block and keeps the template, Kind
    // and sound of rDoorVampire.
    row(MO(rDoorVampire_Windowed).prefab("prefab_MapObject_Door").skinFromField(),
        {FILE, BASETYPE_AUTODOOR, rend_Normal, mColl_100Perc})
        ->setAudio(doorMetal); // 625
    // Gates use their own base type and template, and the first four leave visibleBlock at 0. The
    // wooden gate is given the same gate collection as the iron and gold ones.
    row(MO(rGate_Wood).prefab("prefab_MapObject_Gate").skinFromField(),
        {FILE, BASETYPE_GATE, rend_Normal, mColl_100Perc})
        ->setAudio(gate); // 626
    row(MO(rGate_Iron).prefab("prefab_MapObject_Gate").skinFromField(),
        {FILE, BASETYPE_GATE, rend_Normal, mColl_100Perc})
        ->setAudio(gate); // 627
    row(MO(rGate_IronMossy).prefab("prefab_MapObject_Gate").skinFromField(),
        {FILE, BASETYPE_GATE, rend_Normal, mColl_100Perc})
        ->setAudio(gate); // 628
    row(MO(rGate_Gold).prefab("prefab_MapObject_Gate").skinFromField(),
        {FILE, BASETYPE_GATE, rend_Normal, mColl_100Perc})
        ->setAudio(gate); // 629
    // The exception among the gates: it blocks by state like a solid door and uses gateStone,
    // whose two slots hold the same clip group.
    row(MO(rGate_SecretForest)
            .prefab("prefab_MapObject_Gate")
            .block(VISIBLEBLOCKTYPE_SWITCHBASED_BLOCKWHEN_STATE_0)
            .skinFromField(),
        {FILE, BASETYPE_GATE, rend_Normal, mColl_100Perc})
        ->setAudio(gateStone); // 630
    // Three strings go their own way here: the shown name is a translated literal, the sprite has
    // Base in the middle, and the skin is dm_Chest_Wooden_1 from the field. The three wooden
    // chests share one shown name, so it cannot serve as a unique key.
    row(MO(rChest_Wooden_1)
            .prefab("prefab_MapObject_Chest")
            .name("木箱子")
            .sprite("dm_Chest_Base_Wooden_1")
            .skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 631
    row(MO(rChest_Wooden_2)
            .prefab("prefab_MapObject_Chest")
            .name("木箱子")
            .sprite("dm_Chest_Base_Wooden_2")
            .skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 632
    row(MO(rChest_Wooden_3)
            .prefab("prefab_MapObject_Chest")
            .name("木箱子")
            .sprite("dm_Chest_Base_Wooden_3")
            .skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 633
    // The skin becomes dm_Chest_Iron although name ran earlier in the chain, because skinFromField
    // never reads the shown name. The sprite differs from it by the word Base.
    row(MO(rChest_Iron).prefab("prefab_MapObject_Chest").name("铁箱子").sprite("dm_Chest_Base_Iron").skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 634
    row(MO(rChest_Gold).prefab("prefab_MapObject_Chest").name("黄金宝箱").sprite("dm_Chest_Base_Gold").skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 635
    // The broken chests are full chests by type, template and sound; they have BASETYPE_CHEST like
    // the whole ones. Both are shown under one name and differ in sprite and skin.
    row(MO(rChest_Broken_1)
            .prefab("prefab_MapObject_Chest")
            .name("破箱子")
            .sprite("dm_Chest_Base_Broken_1")
            .skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 636
    row(MO(rChest_Broken_2)
            .prefab("prefab_MapObject_Chest")
            .name("破箱子")
            .sprite("dm_Chest_Base_Broken_2")
            .skinFromField(),
        {FILE, BASETYPE_CHEST, rend_Normal, mColl_70Perc})
        ->setAudio(chest); // 637
    // Traps
    row(MO(rWallSlammer)
            .prefab("prefab_MapObject_WallSlammer")
            .sprite("dm_WallSlammer_Block")
            .sub(SUBTYPE_TRAP_WALLSLAMMER),
        {ORIG, BASETYPE_TRAP, rend_Normal, coll_NONE})
        ->setAudio(S::sMapObjectTrap_WallSlammer_Move, S::sMapObjectTrap_WallSlammer); // 638
    // The one trap of this subtype. Its sprite is written out in full, since the rule would give
    // dm_CielingAxe, and its sound fills the first slot with nullptr in the second.
    row(MO(rCielingAxe)
            .prefab("prefab_MapObject_CielingAxe")
            .sprite("dm_CielingAxe_Axe")
            .z(-0.4f)
            .sub(SUBTYPE_TRAP_CIELINGAXE),
        {ORIG, BASETYPE_TRAP, rend_Normal, coll_NONE})
        ->setAudio(S::sMapObjectTrap_CeilingAxe, nullptr); // 639
    // The four arrow traps differ in the subtype, whose last letter matches the field: D, U, L or
    // R. The projectile is assigned through the returned pointer because Row has no column for it.
    // DBItemBH::rArrowTrap is read when this line runs, so the items must be set up before the map
    // objects for the trap to receive it.
    row(MO(rArrowTrap_ShootD).sub(SUBTYPE_TRAP_SHOOTVIACODE_D), {ORIG, BASETYPE_TRAP, rend_Normal, mColl_70Perc})
        ->mCombat_ProjectileItemData = DBItemBH::rArrowTrap; // 640
    row(MO(rArrowTrap_ShootU).sub(SUBTYPE_TRAP_SHOOTVIACODE_U), {ORIG, BASETYPE_TRAP, rend_Normal, mColl_70Perc})
        ->mCombat_ProjectileItemData = DBItemBH::rArrowTrap; // 641
    row(MO(rArrowTrap_ShootL).sub(SUBTYPE_TRAP_SHOOTVIACODE_L), {ORIG, BASETYPE_TRAP, rend_Normal, mColl_70Perc})
        ->mCombat_ProjectileItemData = DBItemBH::rArrowTrap; // 642
    row(MO(rArrowTrap_ShootR).sub(SUBTYPE_TRAP_SHOOTVIACODE_R), {ORIG, BASETYPE_TRAP, rend_Normal, mColl_70Perc})
        ->mCombat_ProjectileItemData = DBItemBH::rArrowTrap; // 643
    // The spike trap, with an offset of -0.8f and its base picture as sprite. Breakable floor
    // spikes are the separate rows 359 and 360.
    row(MO(rFloorSpike)
            .prefab("prefab_MapObject_FloorSpike")
            .sprite("dm_FloorSpike_Base")
            .z(-0.8f)
            .sub(SUBTYPE_TRAP_SPIKES),
        {ORIG, BASETYPE_TRAP, rend_Normal, coll_NONE})
        ->setAudio(S::sMapObjectTrap_Spikes, nullptr); // 644
    // Shares the spike subtype and sound with the floor spikes but has its own template and no
    // offset. One sprite, dm_WallSpike_L, is named for it.
    row(MO(rWallSpike).prefab("prefab_MapObject_WallSpike").sprite("dm_WallSpike_L").sub(SUBTYPE_TRAP_SPIKES),
        {ORIG, BASETYPE_TRAP, rend_Normal, coll_NONE})
        ->setAudio(S::sMapObjectTrap_Spikes, nullptr);                        // 645
    // Stands among the traps but is BASETYPE_GENERIC, with no subtype, template or sound, so code
    // that looks for BASETYPE_TRAP will not match it.
    row(MO(rFireBurst), {ORIG, BASETYPE_GENERIC, rend_Normal, mColl_70Perc}); // 646
    // The first of the traps, rows 647 to 655, that share the subtype for casting a projectile
    // when an entity collides. The subtype is common, so the objects are told apart by their
    // template, sprite and sound. The sprite ends in Core here and in Base for some others, which
    // is why each row spells it out.
    row(MO(rPoisonFlourish)
            .prefab("prefab_MapObject_PoisonFlourish")
            .sprite("dm_PoisonFlourish_Core")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_PoisonFlourish, nullptr); // 647
    // The healing flower is set up exactly like the harmful-sounding traps around it, with the
    // same base type and subtype; nothing in these columns marks it as helpful.
    row(MO(rHealingFlower)
            .prefab("prefab_MapObject_HealingFlower")
            .sprite("dm_HealingFlower_Core")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_HealingFlower, nullptr); // 648
    row(MO(rVineTrap)
            .prefab("prefab_MapObject_VineTrap")
            .sprite("dm_VineTrap_Core")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_VineTrap, nullptr); // 649
    row(MO(rCrystalBurst)
            .prefab("prefab_MapObject_CrystalBrust")
            .sprite("dm_CrystalBurst_Core")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_CrystalBurst, nullptr); // 650
    row(MO(rGraveTrap)
            .prefab("prefab_MapObject_GraveTrap")
            .sprite("dm_GraveTrap_Base")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_GraveTrap, nullptr); // 651
    // Both eggs share one template and one sound, so the skin carries the difference:
    // dm_HatchingEgg_1 and dm_HatchingEgg_2 from the field. The sprites end in Core and are given
    // separately.
    row(MO(rHatchingEgg_1)
            .prefab("prefab_MapObject_HatchingEgg")
            .sprite("dm_HatchingEgg_1_Core")
            .skinFromField()
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_HatchingEgg, nullptr); // 652
    row(MO(rHatchingEgg_2)
            .prefab("prefab_MapObject_HatchingEgg")
            .sprite("dm_HatchingEgg_2_Core")
            .skinFromField()
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_HatchingEgg, nullptr); // 653
    // The one trap of this group with a collision type, 70 percent, although it is drawn with
    // rend_Floor. rDungeon_CursedLair_CursedBody after it has coll_NONE like the others.
    row(MO(rDungeon_CursedLair_SpiritVoid)
            .prefab("prefab_MapObject_SpiritVoid")
            .sprite("dm_Dungeon_CursedLair_SpiritVoid_Base")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, mColl_70Perc})
        ->setAudio(S::sMapObjectTrap_SpiritVoid, nullptr); // 654
    row(MO(rDungeon_CursedLair_CursedBody)
            .prefab("prefab_MapObject_CursedBody")
            .sprite("dm_Dungeon_CursedLair_CursedBody_Base")
            .sub(SUBTYPE_TRAP_CASTPROJECTILEONCOLLIDEWITHENTITY),
        {ORIG, BASETYPE_TRAP, rend_Floor, coll_NONE})
        ->setAudio(S::sMapObjectTrap_CursedBody, nullptr);                      // 655
    // Has coll_NONE, no template and the generic type, so nothing in this row makes the statue
    // moveable or solid.
    row(MO(rMoveableStatue), {ORIG, BASETYPE_GENERIC, rend_Normal, coll_NONE}); // 656
    // Special and invisible types
    row(MO(rAbilityCoin).prefab("prefab_MapObject_AbilityCoin").name("Ability Coin").sprite("dm_AbilityCoin_Base"),
        {ORIG, BASETYPE_ABILITYCOIN, rend_Normal, mColl_70Perc})
        ->setAudio(S::sMO_Orb_Ability, nullptr); // 657
    // noSprite is needed because the constructor would otherwise leave dm_POIDiscoveryInvisible as
    // the sprite name. The same step appears in the light and event rows, which are invisible
    // types too.
    row(MO(rPOIDiscoveryInvisible).prefab("prefab_MapObject_POIDiscover").name("poi").noSprite(),
        {ORIG, BASETYPE_POIDISCOVER_INVISIBLE, rend_Normal, coll_NONE}); // 658
    // The eight light rows, 659 to 666, share template, name, base type and empty sprite name.
    // Their one difference is the colour, set after crU returns because Row has no column for it.
    // All eight are called light, so a lookup by user name could not tell them apart; use the
    // field.
    row(MO(rColorLight_0).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 213, 66, 66, 255); // 659
    row(MO(rColorLight_1).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 207, 146, 59, 255); // 660
    row(MO(rColorLight_2).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 205, 185, 18, 255); // 661
    row(MO(rColorLight_3).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 62, 176, 47, 255); // 662
    row(MO(rColorLight_4).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 51, 178, 144, 255); // 663
    row(MO(rColorLight_5).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 50, 132, 184, 255); // 664
    row(MO(rColorLight_6).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 157, 63, 201, 255); // 665
    row(MO(rColorLight_7).prefab("prefab_MapObject_LightCol").name("light").noSprite(),
        {ORIG, BASETYPE_COLOREDLIGHT_SPECIAL, rend_Normal, coll_NONE})
        ->mColor_SpecialUse = cColor(true, 205, 49, 174, 255); // 666
    // Takes the event trigger template and, like the lights, a short lower-case name and no sprite
    // name. The base type is its own.
    row(MO(rEventInvisible).prefab("prefab_MapObject_EventTrigger").name("event").noSprite(),
        {ORIG, BASETYPE_EVENT_TRIGGER, rend_Normal, coll_NONE}); // 667
    // The only row that sets mContainsFlagInfo. Its sprite is shorter than the field: the rule
    // would give dm_MinecartSwitchBasedPermanentStoredObstruction, so the override is required.
    // The base type is the one used by the two unridden carts in rows 376 and 377.
    row(MO(rMinecartSwitchBasedPermanentStoredObstruction)
            .name("Obstruction")
            .sprite("dm_MinecartSwitchBasedObstruction"),
        {RAND, BASETYPE_BREAKABLE_MINECARTONLY, rend_Normal, mColl_90Perc})
        ->mContainsFlagInfo = true; // 668
    // A portal that takes the look of a ladder: name and sprite are exactly those that row 304
    // derives for rLadder_Iron_D, although this field says U. The type is BASETYPE_PORTAL, and no
    // ladder sound is set.
    row(MO(rLadder_Iron_U_ASPORTAL).name("Ladder_Iron_D").sprite("dm_Ladder_Iron_D"),
        {ORIG, BASETYPE_PORTAL, rend_Normal, coll_NONE}); // 669
    // Uses the picture and template of rMagicWeaving_Mirror from row 207, but with
    // BASETYPE_APPEARANCECHANGE, its own shown name and the fixed FLIPPED value where that row has
    // the random flip.
    row(MO(rMirrorSpecial)
            .prefab("prefab_MapObject_LightMagical")
            .name("Magic Mirror")
            .sprite("dm_MagicWeaving_Mirror"),
        {FLIPPED, BASETYPE_APPEARANCECHANGE, rend_Normal, mColl_50Perc}); // 670
}

#undef MO
