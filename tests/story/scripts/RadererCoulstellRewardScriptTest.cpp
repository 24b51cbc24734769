// What Raderer's and Coulstell's hand-ins cost and pay, played through the real runner over the quest table's own
// stages: the talk only moves the quest on, and the stage it reaches takes what the asker keeps, leaves what the
// player keeps, and gives the reward. A talk that stops short of the hand-over changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "support/ScriptWalk.h"

namespace {
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;
using namespace testsupport::schedule;
using Held = std::vector<std::pair<cItemData**, int64_t>>;

struct HandIn {
    const char* who;
    cCharacterData** row;
    cDia** script;
    cQuestData** quest;
    int stage;            // where the quest stands before the talk
    bool merchant;        // at his counter: the quest option first
    std::vector<std::string> answers;
    Held before, after;   // the bag before the talk and after it ends
    int stageAfter;       // the stage reached (a completing stage completes the quest)
};

// The bag as each case states it, every other item of the cases emptied first.
void fill(testsupport::ScriptWorld& w, const std::vector<HandIn>& all, const Held& held) {
    for (const HandIn& k : all)
        for (const Held* h : {&k.before, &k.after})
            for (const auto& [item, n] : *h)
                w.items(*item, 0);
    for (const auto& [item, n] : held)
        w.items(*item, n);
}

TEST(RadererCoulstellRewards, EachHandInTakesWhatTheAskerKeepsLeavesTheRestAndPays) {
    testsupport::ScriptWorld w;
    const std::vector<HandIn> cases = {
        {"Crossi", &C::rRaderer_Crossi, &D::rRaderer_Crossi, &Q::rRaderer_Crossi, 0, false,
         {"Crossi.Check.HandOver"}, {{&I::rCactusSap, 16}},
         {{&I::rCactusSap, 1}, {&DBItem::mCurrencyItemData, 3000}, {&I::rAlchemy_Catalyst_M, 10}}, 1},
        {"Wunfeid", &C::rRaderer_Wunfeid, &D::rRaderer_Wunfeid, &Q::rRaderer_Wunfeid, 0, false,
         {"Wunfeid.Check.HandOver"}, {{&I::rLichSkull, 25}},
         {{&I::rLichSkull, 0}, {&I::rDragonWing, 2}, {&DBItem::mCurrencyItemData, 5000}}, 1},
        {"Domyu", &C::rRaderer_Domyu, &D::rRaderer_Domyu, &Q::rRaderer_Domyu, 0, true, {"Domyu.Check.Found"},
         {{&I::rQuestItem_LostArmourTrinket, 1}},
         {{&I::rQuestItem_LostArmourTrinket, 0}, {&I::rSteel_Helm, 1}, {&DBItem::mCurrencyItemData, 2500}}, 1},
        // The alchemist's sale is paid by the stage it reaches: the price goes, the box comes.
        {"Cradley", &C::rRaderer_Cradley, &D::rRaderer_Cradley, &Q::rRaderer_Blossun_And_Cradley, 0, false,
         {"{box}", "Cradley.Box.Deal"}, {{&DBItem::mCurrencyItemData, 25100}},
         {{&DBItem::mCurrencyItemData, 100}, {&I::rQuestItem_AlchemistsGiftBox, 1}}, 1},
        {"Blossun", &C::rRaderer_Blossun, &D::rRaderer_Blossun, &Q::rRaderer_Blossun_And_Cradley, 1, true,
         {"Blossun.Check.Bought"}, {{&I::rQuestItem_AlchemistsGiftBox, 1}},
         {{&I::rQuestItem_AlchemistsGiftBox, 0}, {&DBItem::mCurrencyItemData, 30000}}, 2},
        // Shows of skill and strength leave the proof with the player.
        {"Dhortu", &C::rCoulstell_Dhortu, &D::rCoulstell_Dhortu, &Q::rCoulstell_Dhortu, 0, true,
         {"Dhortu.Check.HandOver"}, {{&I::rSmithing_Ore_Frost_M, 25}},
         {{&I::rSmithing_Ore_Frost_M, 25}, {&I::rSmithing_Ore_Frost_L, 10}, {&I::rSmithing_Ingot_Frost_M, 5}}, 1},
        {"Quunb", &C::rCoulstell_Quunb, &D::rCoulstell_Quunb, &Q::rCoulstell_Quunb, 0, false,
         {"Quunb.Check.HandOver"}, {{&I::rDragonHorn, 15}},
         {{&I::rDragonHorn, 15}, {&DBItem::mCurrencyItemData, 10000}, {&I::rDragonWing, 3}}, 1},
        // The cook eats the three feasts of each kind, and a fourth of one kind stays.
        {"Ressem", &C::rCoulstell_Ressem, &D::rCoulstell_Ressem, &Q::rCoulstell_Ressem, 0, true, {},
         {{&I::rCooking_FeastOfFish, 4}, {&I::rCooking_FeastOfMeat, 3}, {&I::rCooking_FeastOfVeg, 3}},
         {{&I::rCooking_FeastOfFish, 1}, {&I::rCooking_FeastOfMeat, 0}, {&I::rCooking_FeastOfVeg, 0},
          {&DBItem::mCurrencyItemData, 8000}},
         1},
        // The fisher keeps one salmon of each kind as proof, then the five carps.
        {"Wetfish salmon", &C::rCoulstell_Wetfish, &D::rCoulstell_Wetfish, &Q::rCoulstell_Wetfish, 0, true,
         {"Wetfish.Salmon.Yes"}, {{&I::rFish_SalmonBlue, 2}, {&I::rFish_SalmonRed, 1}, {&I::rFish_KingCarp, 5}},
         {{&I::rFish_SalmonBlue, 1}, {&I::rFish_SalmonRed, 0}, {&I::rFish_KingCarp, 5}}, 1},
        {"Wetfish carp", &C::rCoulstell_Wetfish, &D::rCoulstell_Wetfish, &Q::rCoulstell_Wetfish, 1, true,
         {"Wetfish.Carp.Yes"}, {{&I::rFish_KingCarp, 6}},
         {{&I::rFish_KingCarp, 1}, {&I::rFishingRod_OfGiantPower, 1}, {&I::rFishingBait_StickyMagic, 20}}, 2},
    };
    for (const HandIn& k : cases) {
        cCharacterData* c = w.character(*k.row, k.who, *k.script);
        w.schedule(c, WORK);
        cQuestData* q = *k.quest;
        w.quest(q, k.stage);
        fill(w, cases, k.before);
        std::vector<std::string> answers = k.answers;
        if (k.merchant) answers.insert(answers.begin(), q->getNameForDialogueChoice());
        // The box's option is labelled with its name.
        for (std::string& a : answers)
            if (a == "{box}") a = I::rQuestItem_AlchemistsGiftBox->getName();
        const testsupport::Walk walk = w.talk(c, answers);
        EXPECT_EQ(walk.missingAnswer, "") << k.who;
        EXPECT_TRUE(w.questAt(q, k.stageAfter)) << k.who;
        for (const auto& [item, n] : k.after)
            EXPECT_EQ(w.held(*item), n) << k.who << ": " << (*item)->getName_NoQuotes_NoColor();
    }
}

TEST(RadererCoulstellRewards, TheCooksFeastsTeachTheGodsPlateAndNotBefore) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Ressem, "Ressem", D::rCoulstell_Ressem);
    w.schedule(c, WORK);
    cQuestData* q = Q::rCoulstell_Ressem;
    cRecipeData* plate = DBRecipeBH::rPlateOfTheVellmoorGods;
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->isLocked());
    // Two kinds only: the not-done lines, nothing taken, nothing taught.
    for (int64_t veg : {0, 3}) {
        w.quest(q, 0);
        w.items(I::rCooking_FeastOfFish, 3);
        w.items(I::rCooking_FeastOfMeat, 3);
        w.items(I::rCooking_FeastOfVeg, veg);
        w.talk(c, {q->getNameForDialogueChoice()});
        EXPECT_EQ(q->mState == 2, veg == 3) << veg;
        EXPECT_EQ(!plate->isLocked(), veg == 3) << veg;
        EXPECT_EQ(w.held(I::rCooking_FeastOfFish), veg == 3 ? 0 : 3) << veg;
    }
}

TEST(RadererCoulstellRewards, TheWolfFollowingItsToyTakesTheToyBackFromTheBag) {
    testsupport::ScriptWorld w;
    cCharacterData* harry = w.character(C::rPet_Wolf_Harry, "Harry", D::rPet_Wolf_Harry);
    cQuestData* q = Q::rCoulstell_Flundy;
    for (int stage : {0, 1}) {
        w.quest(q, stage);
        w.items(I::rQuestItem_WolfToy, 1);
        w.talk(harry);
        // Only the first follow takes it: a wolf already following leaves the bag alone.
        EXPECT_TRUE(w.questAt(q, 1)) << stage;
        EXPECT_EQ(w.held(I::rQuestItem_WolfToy), stage == 0 ? 0 : 1) << stage;
    }
}

} // namespace
