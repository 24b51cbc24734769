// Rhunden's quest givers and guards, played through the real runner and box over the game's content: Blinmo's
// creature kinds by body identity, the reward programme's skill gate, Freeis's gold families and his challenge,
// Loppeni's made-up price, Saussy's horns, Sizeable John's mushrooms, toy trail and card gate, and the guards.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cActionManager.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using E = DBEntityBH;
using I = DBItemBH;
using Q = DBQuestBH;
using namespace testsupport::schedule;

// A party member of that body, without an object in the scene.
struct Creature {
    // Held by value, so the party lists below point into this object with &x.e. A Creature
    // therefore has to outlive every talk that reads a list holding its address.
    cEntity e;
    // The defaults make an active, living creature, and a test then spoils one property at a time:
    // Creature(body, true, true) is active but dead, Creature(body, false) is alive but inactive.
    Creature(cEntityData* bodyIn, bool activeIn = true, bool deadIn = false) {
        e.mEntityData = bodyIn;
        e.mIsActive = activeIn;
        e.mIsDead = deadIn;
    }
};

// Blinmo's quest has two stages: stage 0 asks for a Curfian, stage 1 for a Felworm, and a passed
// second check sets mState to 2. Each case sets the stage and the party afresh, so the cases don't
// depend on the one before.
TEST(RhundenBlinmoScript, OnlyAPresentActiveLivingPartyMemberOfTheNamedBodiesCountsAndItStays) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Blinmo, "Blinmo", D::rRhunden_Blinmo);
    cQuestData* q = Q::rRhunden_Blinmo;
    ASSERT_NE(E::de_Curfian_Rogue, nullptr);
    // With a null row the crypt Felworm further down would be built exactly like the bodiless
    // creature, so the test stops here instead of failing later with a misleading message.
    ASSERT_NE(E::de_Crypt_Felworm, nullptr);
    testsupport::PartyScope party(w.hero->mPlayerData);

    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c);
    // Asking names for hide and wait puts those steps into the list as <hide> and <wait>, which
    // pins their place: after the fifth offer line and before the sixth.
    EXPECT_EQ(offer.names({"hide", "wait"}),
              walk_Join({walk_Run("Blinmo.Offer", 1, 5), {"<hide>", "<wait>"}, walk_Run("Blinmo.Offer", 6, 7)}));
    EXPECT_TRUE(w.questAt(q, 0));

    const Names missing = walk_Join(
        {walk_Run("Blinmo.NoCurfian", 1, 2), {"Blinmo.NoCurfian.Player"}, walk_Run("Blinmo.NoCurfian", 3, 6)});
    const Names shown = walk_Join({{"Blinmo.Curfian.1", "Blinmo.Curfian.Player.1"},
                                   walk_Run("Blinmo.Curfian", 2, 8),
                                   {"Blinmo.Curfian.Player.2"},
                                   walk_Run("Blinmo.Curfian", 9, 11)});
    // The first three are Curfians that are living, dead and inactive. The Felworm has the wrong
    // kind of body, and the bodiless one has no entity data at all, so the check also has to get
    // past a null body.
    Creature live(E::de_Curfian_RangeLord), dead(E::de_Curfian_Archer, true, true);
    Creature inactive(E::de_Curfian_Summoner, false), other(E::de_Felworm);
    Creature bodiless(nullptr);
    struct Case {
        const char* what;
        std::vector<cEntity*> entries;
        // The party's own count, kept apart from the length of entries because the two may differ.
        // With {other, live} and a total of 1, the living Curfian sits at index 1, beyond the
        // count, and must not be found.
        int total;
        bool counts;
    };
    // The two passing cases show that the search goes on past an entry that doesn't count:
    // {nullptr, live} with a total of 2 has to skip the empty slot, and {dead, live} has to skip
    // the dead one.
    const Case cases[] = {
        {"an empty party", {}, 0, false},
        {"a dead Curfian", {&dead.e}, 1, false},
        {"an inactive Curfian", {&inactive.e}, 1, false},
        {"another kind", {&other.e, &bodiless.e}, 2, false},
        {"a Curfian outside the party's count", {&other.e, &live.e}, 1, false},
        {"a live Curfian past an empty slot", {nullptr, &live.e}, 2, true},
        {"a live Curfian among the dead", {&dead.e, &live.e}, 2, true},
    };
    for (const Case& k : cases) {
        // A passing case moves the quest to stage 1 and hands out 20 bait, so both are put back
        // before each talk. Otherwise the next case would start at the Felworm stage with the bait
        // still in the bag.
        w.quest(q, 0);
        w.items(I::rCreature_Bait_M, 0);
        party.set(k.entries, k.total);
        EXPECT_EQ(w.talk(c).names(), k.counts ? shown : missing) << k.what;
        // Stage 1's reward is the quest table's.
        EXPECT_EQ(w.held(I::rCreature_Bait_M), k.counts ? 20 : 0) << k.what;
        EXPECT_EQ(w.questAt(q, 1), k.counts) << k.what;
        // Compares the list pointer by pointer, so a removed creature, a closed-up empty slot or a
        // changed order would each fail.
        EXPECT_EQ(w.hero->mPlayerData->mCreatureParty_EntityList, k.entries) << k.what << ": nothing is taken";
    }

    const Names noFelworm = walk_Run("Blinmo.NoFelworm", 1, 4);
    const Names felworm = walk_Join({walk_Run("Blinmo.Felworm", 1, 5), walk_Run("Blinmo.Felworm", 6, 8)});
    Creature crypt(E::de_Crypt_Felworm), deadWorm(E::de_Felworm_Horned, true, true);
    // The living Curfian that passed stage 0 fails here when alone, and in the last case it stands
    // in front of the crypt Felworm. The passing case has to stay last, because the talk after the
    // loop needs the finished quest it leaves behind.
    for (const Case& k :
         {Case{"a Curfian is not a Felworm", {&live.e}, 1, false}, Case{"a dead Felworm", {&deadWorm.e}, 1, false},
          Case{"a crypt Felworm", {&live.e, &crypt.e}, 2, true}}) {
        w.quest(q, 1);
        party.set(k.entries, k.total);
        EXPECT_EQ(w.talk(c).names(), k.counts ? felworm : noFelworm) << k.what;
        EXPECT_EQ(q->mState == 2, k.counts) << k.what;
    }
    EXPECT_EQ(w.talk(c).names(), walk_Run("Blinmo.Done", 1, 4));
}

TEST(RhundenBlinmoScript, TheCheckReadsThePartyOnceAsTheTalkStarts) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Blinmo, "Blinmo", D::rRhunden_Blinmo);
    cQuestData* q = Q::rRhunden_Blinmo;
    testsupport::PartyScope party(w.hero->mPlayerData);
    Creature live(E::de_Curfian_Rogue);
    // One living Curfian in a party of one: the stage 0 check passes only if it reads the party
    // before the callback below marks the creature dead.
    party.set({&live.e}, 1);
    w.quest(q, 0);
    // The creature dies while he talks: it was there when the talk began, so it still counts.
    w.onNode = [&](const testsupport::WalkNode&) { live.e.mIsDead = true; };
    w.talk(c);
    // The callback holds live by reference, and live is destroyed before w because it was declared
    // later. Clearing it keeps the world from holding a reference to a dead object.
    w.onNode = nullptr;
    EXPECT_TRUE(w.questAt(q, 1));
}

// One row per quest giver of the programme. All fields except the name are addresses of content
// pointers, and the loop reads through them when a row's turn comes. A new giver needs only a new
// row, provided his script names follow the same Offer, Check, Pass, Fail, Done and Revived
// pattern.
struct Programme {
    const char* who;
    cCharacterData** row;
    cDia** script;
    cQuestData** quest;
    cSkillData** skill;
    cItemData** reward;
};

TEST(RhundenProgrammeScripts, TwentyNineIsRefusedThirtyCompletesAndTheRewardIsTheQuestTables) {
    testsupport::ScriptWorld w;
    for (const Programme& p : {Programme{"Cadty", &C::rRhunden_Cadty, &D::rRhunden_Cadty, &Q::rRhunden_Cadty,
                                         &DBSkillBH::rMelee, &I::rGold_Flail},
                               Programme{"Quiss", &C::rRhunden_Quiss, &D::rRhunden_Quiss, &Q::rRhunden_Quiss,
                                         &DBSkillBH::rMagicDestruction, &I::rDimlit_Crown}}) {
        const std::string who = p.who;
        cCharacterData* c = w.character(*p.row, who, *p.script);
        cQuestData* q = *p.quest;
        w.quest(q, -1);
        w.skill(*p.skill, 30);
        // The offer starts the quest even for a player who would already pass.
        EXPECT_EQ(w.talk(c).names(), walk_Run(who + ".Offer", 1, 4)) << who;
        EXPECT_TRUE(w.questAt(q, 0)) << who;
        // The two sides of the gate, with the failing level first. Level 30 has to come last,
        // since the Done talk after the loop relies on the quest it completes.
        for (int level : {29, 30}) {
            w.quest(q, 0);
            w.skill(*p.skill, level);
            w.items(*p.reward, 0);
            const bool passes = level >= 30;
            // Both outcomes open with Check.1 and differ only in this tail. At 29 the talk is
            // Check.1, Fail.1, Fail.2; at 30 it is Check.1, Pass.1, Pass.2, Pass.Player, then
            // Pass.3 to Pass.5.
            const Names tail =
                passes
                    ? walk_Join({walk_Run(who + ".Pass", 1, 2), {who + ".Pass.Player"}, walk_Run(who + ".Pass", 3, 5)})
                    : walk_Run(who + ".Fail", 1, 2);
            EXPECT_EQ(w.talk(c).names(), walk_Join({{who + ".Check.1"}, tail})) << who << " " << level;
            EXPECT_EQ(q->mState == 2, passes) << who << " " << level;
            EXPECT_EQ(w.held(*p.reward), passes ? 1 : 0) << who << " " << level;
        }
        EXPECT_EQ(w.talk(c).names(), walk_Run(who + ".Done", 1, 2)) << who;
        // The quest is still complete here, so this shows that the revived line goes before the
        // Done talk. The value is set back to 0 afterwards so that he doesn't stay revived.
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), Names{who + ".Revived.1"}) << who;
        w.revived(c, 0);
    }
}

// The shiny row of a family is the third of its three rows.
void shinyFamilies(testsupport::ScriptWorld& w, int familiesIn, int copiesOfFirstIn) {
    // A reference, so the writes below change the hero's own card counts. Indexing isn't
    // range-checked: the list must hold at least 3 * familiesIn entries, which is 45 for fifteen
    // families.
    std::vector<int32_t>& q = w.hero->mPlayerData->mCardInventory->mCardQuantities;
    // Clears what the previous case left. Without this, a run with fewer families would still
    // count the shiny cards of an earlier, larger one.
    std::fill(q.begin(), q.end(), 0);
    // Family f owns rows 3f to 3f + 2, so family 0 gets its shiny card at index 2 and family 14 at
    // index 44. Only the first family receives copiesOfFirstIn; the others get one card each.
    for (int f = 0; f < familiesIn; f++)
        q[static_cast<size_t>(3 * f + 2)] = f == 0 ? copiesOfFirstIn : 1;
}

TEST(RhundenFreeisScript, FifteenShinyFamiliesEarnTheRewardTwoCopiesOfOneCountOnce) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Freeis, "Freeis", D::rRhunden_Freeis);
    cQuestData* q = Q::rRhunden_Freeis;
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Freeis.Offer", 1, 6));
    EXPECT_TRUE(w.questAt(q, 0));
    struct Case {
        int families, copies;
        bool enough;
    };
    const Names check = walk_Run("Freeis.Check", 1, 2);
    // The middle case separates counting cards from counting families: 14 families with two copies
    // of the first make 15 shiny cards, yet still only 14 families, so the reward must not come.
    for (const Case k : {Case{14, 1, false}, Case{14, 2, false}, Case{15, 1, true}}) {
        w.quest(q, 0);
        shinyFamilies(w, k.families, k.copies);
        w.items(I::rScroll_Wis, 0);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names({"hide", "wait"}),
                  walk_Join({check,
                             {"<hide>", "<wait>"},
                             k.enough ? walk_Run("Freeis.Won", 1, 6) : walk_Run("Freeis.NotYet", 1, 3)}))
            << k.families << " families, " << k.copies << " copies";
        EXPECT_EQ(q->mState == 2, k.enough) << k.families;
        EXPECT_EQ(w.held(I::rScroll_Wis), k.enough ? 1 : 0) << k.families;
    }
    EXPECT_EQ(w.talk(c).names(), walk_Run("Freeis.Done", 1, 3));
}

TEST(RhundenFreeisScript, ChallengedBeforeHisQuestIsDoneHeTalksQuestAndAfterwardsTheGenericChallengePlays) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Freeis, "Freeis", D::rRhunden_Freeis);
    cQuestData* q = Q::rRhunden_Freeis;
    // Twenty cards are well above the nine that Sizeable John asks for in his own test, so a small
    // collection doesn't explain why the first challenge starts no game.
    w.cards(20);
    w.quest(q, -1);
    const testsupport::Walk first = w.challenge(c);
    EXPECT_EQ(first.names(), walk_Run("Freeis.Offer", 1, 6));
    EXPECT_TRUE(first.events().empty());
    EXPECT_TRUE(w.questAt(q, 0));
    // Freeis has a single stage, numbered 0, so setting stage 1 finishes his quest. The assertion
    // below confirms that mState really is 2 before the second challenge is judged.
    w.quest(q, 1);
    ASSERT_EQ(q->mState, 2);
    const testsupport::Walk later = w.challenge(c);
    ASSERT_FALSE(later.names().empty());
    // rfind with position 0 can match only at the very start, so the result is 0 when the name
    // begins with the prefix and npos otherwise. The assertion above makes front() valid.
    EXPECT_EQ(later.names().front().rfind("CardGeneric.", 0), 0u) << later.names().front();
}

// The price a question names: the number after the "x" of its quantity.
int64_t priceIn(const std::string& textIn) {
    // Writing the bound as i + 1 < size avoids the wrap-around that size() - 1 would give on empty
    // text, and it leaves a character after i to look at. Empty text goes straight to the -1 at
    // the end.
    for (size_t i = 0; i + 1 < textIn.size(); i++) {
        // An x inside a word is passed over because a digit must follow it. The cast matters:
        // bytes of non-ASCII text may be negative as plain char, and isdigit is undefined for such
        // values.
        if (textIn[i] != 'x' || !std::isdigit(static_cast<unsigned char>(textIn[i + 1]))) continue;
        int64_t v = 0;
        for (size_t j = i + 1; j < textIn.size(); j++) {
            // Thousands separators are skipped, not treated as the end: "x12,500 " reads as 1, 12,
            // 125, 1250, 12500 and stops at the space.
            if (textIn[j] == ',') continue;
            if (!std::isdigit(static_cast<unsigned char>(textIn[j]))) break;
            v = v * 10 + (textIn[j] - '0');
        }
        return v;
    }
    // No quantity was found. The value lies below the lowest price of 5000, so the range check in
    // the price loop fails and prints the question's text.
    return -1;
}

TEST(RhundenLoppeniScript, ThePriceIsDrawnEachBuildThePayOptionNeedsThatPriceAndThatPriceIsTaken) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Loppeni, "Loppeni", D::rRhunden_Loppeni);
    cQuestData* q = Q::rRhunden_Loppeni;
    ASSERT_NE(DBItem::mCurrencyItemData, nullptr);
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names(), walk_Join({walk_Run("Loppeni.Offer", 1, 3),
                                            {"Loppeni.Offer.Player.1"},
                                            walk_Run("Loppeni.Offer", 4, 10),
                                            {"Loppeni.Offer.Player.2"},
                                            walk_Run("Loppeni.Offer", 11, 13)}));
    EXPECT_TRUE(w.questAt(q, 0));

    // With a purse in the middle of the range, the pay option shows exactly when the price drawn fits in it.
    const int64_t purse = 27500;
    std::set<int64_t> prices;
    bool sawPay = false, sawNoPay = false;
    // If the draw is even, about half of the prices fit in the purse, so 24 rounds landing all on
    // one side would be roughly a one in eight million chance. Fewer rounds would make the sawPay
    // and sawNoPay check fail by luck more often.
    for (int i = 0; i < 24; i++) {
        w.items(DBItem::mCurrencyItemData, purse);
        // Refusing leaves the quest at stage 0 and the purse untouched, so the next round meets
        // the same question with a new price and the quest needs no reset.
        const testsupport::Walk walk = w.talk(c, {"Loppeni.Price.Refuse"});
        ASSERT_NE(walk.question(), nullptr);
        const int64_t price = priceIn(walk.question()->text);
        ASSERT_GE(price, 5000) << walk.question()->text;
        ASSERT_LT(price, 50000);
        prices.insert(price);
        // A price equal to the purse can be paid, so at exactly 27500 the pay answer has to be
        // shown.
        const bool canPay = price <= purse;
        (canPay ? sawPay : sawNoPay) = true;
        EXPECT_EQ(walk.question()->answers,
                  (canPay ? Names{"Loppeni.Price.Pay", "Loppeni.Price.Refuse"} : Names{"Loppeni.Price.Refuse"}))
            << price;
        EXPECT_EQ(walk.names(),
                  walk_Join({walk_Run("Loppeni.Price", 1, 3), {"Loppeni.Price.Question", "Loppeni.Refused.1"}}));
        EXPECT_EQ(w.held(DBItem::mCurrencyItemData), purse);
        EXPECT_TRUE(w.questAt(q, 0));
    }
    EXPECT_GT(prices.size(), 1u) << "the price is drawn anew for each offer";
    EXPECT_TRUE(sawPay && sawNoPay);

    // Paying takes the price that was shown, and the quest table gives the bean.
    w.items(DBItem::mCurrencyItemData, 60000);
    w.items(I::rCrystalBean, 0);
    // The purse of 60000 exceeds the highest possible price of 49999, so the pay answer is there
    // whatever is drawn.
    const testsupport::Walk paid = w.talk(c, {"Loppeni.Price.Pay"});
    ASSERT_NE(paid.question(), nullptr);
    const int64_t price = priceIn(paid.question()->text);
    EXPECT_EQ(paid.names(),
              walk_Join({walk_Run("Loppeni.Price", 1, 3), {"Loppeni.Price.Question"}, walk_Run("Loppeni.Paid", 1, 2)}));
    // Ties the gold taken to the price read from this talk's own question: a question naming
    // x12,000 must leave 48000. A second draw at payment would break the match.
    EXPECT_EQ(w.held(DBItem::mCurrencyItemData), 60000 - price);
    EXPECT_EQ(q->mState, 2);
    EXPECT_EQ(w.held(I::rCrystalBean), 1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Loppeni.Done", 1, 4));
}

TEST(RhundenSaussyScript, FifteenHornsAtTheStartAreTakenFewerRepeatTheThreat) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_Saussy, "Saussy", D::rRhunden_Saussy);
    cQuestData* q = Q::rRhunden_Saussy;
    const Names threat = walk_Run("Saussy.Threat", 1, 3);
    w.quest(q, -1);
    // He already carries enough horns before the quest has begun. The first talk must still give
    // the offer and the threat and stop at stage 0, not complete the quest at once.
    w.items(I::rRhagdolosHorn, 15);
    EXPECT_EQ(w.talk(c).names(), walk_Join({walk_Run("Saussy.Offer", 1, 2), threat}));
    EXPECT_TRUE(w.questAt(q, 0));
    // One below, exactly at and one above the need. With 16, one horn must remain, which shows
    // that 15 are taken and not the whole stack.
    for (int64_t horns : {14, 15, 16}) {
        w.quest(q, 0);
        w.items(I::rRhagdolosHorn, horns);
        w.items(I::rScroll_Exp, 0);
        const bool enough = horns >= 15;
        EXPECT_EQ(w.talk(c).names(), enough ? walk_Run("Saussy.Done", 1, 3) : threat) << horns;
        EXPECT_EQ(q->mState == 2, enough) << horns;
        EXPECT_EQ(w.held(I::rRhagdolosHorn), enough ? horns - 15 : horns) << horns;
        EXPECT_EQ(w.held(I::rScroll_Exp), enough ? 1 : 0) << horns;
    }
    EXPECT_EQ(w.talk(c).names(), walk_Run("Saussy.Farewell", 1, 2));
}

TEST(RhundenSizeableJohnScript, TheToyOptionOnlyWhileTheToyQuestStandsAtOneAndItsTopicMovesItOn) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_SizeableJohn, "SizeableJohn", D::rRhunden_SizeableJohn);
    cQuestData* own = Q::rRhunden_SizeableJohn;
    cQuestData* toy = Q::rElmson_Deeslthin;
    ASSERT_NE(I::rQuestItem_StuffedToy, nullptr);
    // These two answers carry texts taken from the content, the toy's item name and the quest's
    // own choice name, so the test asks for them there instead of naming a script line.
    const std::string toyLabel = I::rQuestItem_StuffedToy->getName();
    const std::string questLabel = own->getNameForDialogueChoice();
    const Names pub = {"SizeableJohn.Pub.1", "SizeableJohn.Pub.2", "SizeableJohn.Pub.Question"};
    struct Case {
        int ownStage, toyStage;
        Names answers;
    };
    // His own quest's answer shows at stages -1 and 0 and is gone at 1. The toy answer shows at
    // toy stage 1 alone, not at 0, 2 or 5. Where all three show, as in 0/1, the order is quest,
    // toy, goodbye.
    const Case cases[] = {
        {-1, -1, {questLabel, "SizeableJohn.Pub.Goodbye"}},
        {-1, 0, {questLabel, "SizeableJohn.Pub.Goodbye"}},
        {0, 1, {questLabel, toyLabel, "SizeableJohn.Pub.Goodbye"}},
        {1, 1, {toyLabel, "SizeableJohn.Pub.Goodbye"}},
        {1, 2, {"SizeableJohn.Pub.Goodbye"}},
        {1, 5, {"SizeableJohn.Pub.Goodbye"}},
    };
    for (const Case& k : cases) {
        w.quest(own, k.ownStage);
        w.quest(toy, k.toyStage);
        const testsupport::Walk walk = w.talk(c, {"SizeableJohn.Pub.Goodbye"});
        ASSERT_NE(walk.question(), nullptr);
        EXPECT_EQ(walk.question()->answers, k.answers) << k.ownStage << "/" << k.toyStage;
        EXPECT_EQ(walk.names(), walk_Join({pub, {"SizeableJohn.Pub.Farewell"}}));
    }
    w.quest(own, 1);
    w.quest(toy, 1);
    const testsupport::Walk told = w.talk(c, {toyLabel});
    EXPECT_EQ(told.names(), walk_Join({pub,
                                       walk_Run("SizeableJohn.Toy", 1, 3),
                                       {"SizeableJohn.Toy.Player.1"},
                                       walk_Run("SizeableJohn.Toy", 4, 6),
                                       {"SizeableJohn.Toy.Player.2"},
                                       walk_Run("SizeableJohn.Toy", 7, 10)}));
    EXPECT_TRUE(w.questAt(toy, 2));
    const testsupport::Walk after = w.talk(c, {"SizeableJohn.Pub.Goodbye"});
    ASSERT_NE(after.question(), nullptr);
    EXPECT_EQ(after.question()->answers, Names{"SizeableJohn.Pub.Goodbye"});
    // The toy quest also decides which answers the pub question offers in other tests, so it is
    // put back to not started.
    w.quest(toy, -1);
}

TEST(RhundenSizeableJohnScript, ThreeMushroomsAreTakenForTheRewardTwoAreNot) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_SizeableJohn, "SizeableJohn", D::rRhunden_SizeableJohn);
    cQuestData* q = Q::rRhunden_SizeableJohn;
    w.quest(Q::rElmson_Deeslthin, -1);
    const Names pub = {"SizeableJohn.Pub.1", "SizeableJohn.Pub.2", "SizeableJohn.Pub.Question"};
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c, {"(Quest)"}).names(), walk_Join({pub,
                                                         walk_Run("SizeableJohn.Offer", 1, 4),
                                                         {"SizeableJohn.Offer.Player"},
                                                         walk_Run("SizeableJohn.Offer", 5, 9)}));
    EXPECT_TRUE(w.questAt(q, 0));
    for (int64_t mushrooms : {2, 3}) {
        w.quest(q, 0);
        w.items(I::rLegendaryMushroom, mushrooms);
        w.items(I::rRingOfCulinaryWellness, 0);
        const bool enough = mushrooms >= 3;
        // The answers are used in the order the questions come: the first picks the quest at the
        // pub question, the second replies to the mushroom question. That one is question(1),
        // since the index starts at 0.
        const testsupport::Walk walk =
            w.talk(c, {"(Quest)", enough ? "SizeableJohn.Check.HandOver" : "SizeableJohn.Check.NotYet"});
        ASSERT_NE(walk.question(1), nullptr);
        EXPECT_EQ(walk.question(1)->answers, (enough ? Names{"SizeableJohn.Check.HandOver", "SizeableJohn.Check.NotYet"}
                                                     : Names{"SizeableJohn.Check.NotYet"}));
        EXPECT_EQ(walk.names(),
                  walk_Join({pub,
                             {"SizeableJohn.Check.1", "SizeableJohn.Check.Question"},
                             enough ? walk_Run("SizeableJohn.Done", 1, 5) : walk_Run("SizeableJohn.NotYet", 1, 2)}))
            << mushrooms;
        EXPECT_EQ(q->mState == 2, enough);
        EXPECT_EQ(w.held(I::rLegendaryMushroom), enough ? 0 : mushrooms);
        EXPECT_EQ(w.held(I::rRingOfCulinaryWellness), enough ? 1 : 0);
    }
}

TEST(RhundenSizeableJohnScript, HePlaysOnlyOnceHotJohnIsBeatenADrawDoesNotCountAndNineCardsAreNeeded) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRhunden_SizeableJohn, "SizeableJohn", D::rRhunden_SizeableJohn);
    cCharacterData* hot = C::rRaderer_HotJohn;
    ASSERT_NE(hot, nullptr);
    ASSERT_NE(hot->mCardInventory, nullptr);
    // The flag sits on Hot John's content row, which outlives this test, so its value is kept here
    // and written back at the end.
    const bool beatenBefore = hot->mCardInventory->mHasBeenBeaten;
    const Names refused = walk_Run("SizeableJohn.Cards.Refuse", 1, 5);
    // A drawn match leaves Hot John unbeaten: the gate reads only a win.
    hot->mCardInventory->mHasBeenBeaten = false;
    w.cards(20);
    const testsupport::Walk gate = w.challenge(c);
    EXPECT_EQ(gate.names(), refused);
    EXPECT_TRUE(gate.events().empty());

    hot->mCardInventory->mHasBeenBeaten = true;
    // One card short of the nine needed. Hot John now counts as beaten, so the refusal is gone and
    // the card count alone stops the match; the last line he says must contain the 9.
    w.cards(8);
    const testsupport::Walk few = w.challenge(c);
    EXPECT_EQ(few.names(), walk_Join({walk_Run("SizeableJohn.Cards", 1, 2), {"SizeableJohn.Cards.Short"}}));
    EXPECT_TRUE(few.events().empty());
    EXPECT_NE(few.nodes.back().text.find('9'), std::string::npos) << few.nodes.back().text;

    w.cards(9);
    const testsupport::Walk play = w.challenge(c, {}, 600);
    Names said = play.names();
    // resize would pad a shorter list with empty names, so the length is checked first. Only the
    // three opening lines are compared; what is said after them is left open.
    ASSERT_GE(said.size(), 3u);
    said.resize(3);
    EXPECT_EQ(said, walk_Join({walk_Run("SizeableJohn.Cards", 1, 2), {"SizeableJohn.Cards.Play"}}));
    EXPECT_EQ(play.events(), Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME});
    hot->mCardInventory->mHasBeenBeaten = beatenBefore;
}

TEST(RhundenGuardScripts, TheGuardsSpeakTheirWatchInEveryStateAndTheRevivedLineWhenRevived) {
    testsupport::ScriptWorld w;
    struct Guard {
        const char* who;
        cCharacterData** row;
        cDia** script;
        int lines;
    };
    for (const Guard& g : {Guard{"Gubble", &C::rRhunden_Gubble, &D::rRhunden_Gubble, 3},
                           Guard{"Mlonten", &C::rRhunden_Mlonten, &D::rRhunden_Mlonten, 2},
                           Guard{"Oril", &C::rRhunden_Oril, &D::rRhunden_Oril, 3}}) {
        cCharacterData* c = w.character(*g.row, g.who, *g.script);
        // The expected lines don't depend on the state, so even a sleeping guard speaks his watch.
        // The revived check after this loop runs with the last state, GENERIC_ROUTE, still set.
        for (int state : {NORMAL, ASLEEP, WORK, GENERIC_ROUTE}) {
            w.schedule(c, state);
            EXPECT_EQ(w.talk(c).names(), walk_Run(std::string(g.who) + ".Watch", 1, g.lines)) << g.who << state;
        }
        w.revived(c, 5.0f);
        EXPECT_EQ(w.talk(c).names(), Names{std::string(g.who) + ".Revived.1"}) << g.who;
        w.revived(c, 0);
    }
}

TEST(RhundenTownsfolkScripts, UnboundScriptsGiveTheirUnboundFormWithoutACrash) {
    testsupport::ScriptWorld w;
    struct Unbound {
        const char* who;
        cCharacterData** row;
        cDia** script;
        Names names;
    };
    for (const Unbound& u :
         {Unbound{"Blinmo", &C::rRhunden_Blinmo, &D::rRhunden_Blinmo, walk_Run("Blinmo.Done", 1, 4)},
          Unbound{"Cadty", &C::rRhunden_Cadty, &D::rRhunden_Cadty, walk_Run("Cadty.Done", 1, 2)},
          Unbound{"Saussy", &C::rRhunden_Saussy, &D::rRhunden_Saussy, walk_Run("Saussy.Farewell", 1, 2)},
          Unbound{"Loppeni", &C::rRhunden_Loppeni, &D::rRhunden_Loppeni, walk_Run("Loppeni.Done", 1, 4)}}) {
        cDia* s = *u.script;
        cCharacterData* c = w.character(*u.row, u.who, s);
        cQuestData* quest = s->mQuestRelated;
        // The script is shared content, so the quest link is only taken out for one talk and put
        // back at the end of the round. The checks in between are EXPECTs, which don't leave the
        // function, so a failed one still reaches the restore.
        s->mQuestRelated = nullptr;
        const testsupport::Walk walk = w.talk(c);
        EXPECT_TRUE(walk.ended) << u.who;
        EXPECT_EQ(walk.names(), u.names) << u.who;
        // Without a quest the talk falls through to its closing lines, and no action may run, as
        // there is no quest to start or advance.
        EXPECT_TRUE(walk.actionsRun.empty()) << u.who;
        s->mQuestRelated = quest;
    }
    cDia* john = D::rRhunden_SizeableJohn;
    cCharacterData* c = w.character(C::rRhunden_SizeableJohn, "SizeableJohn", john);
    cQuestData* quest = john->mQuestRelated;
    john->mQuestRelated = nullptr;
    // The toy quest is set to not started so that its answer is hidden too. With his own quest
    // unlinked as well, Goodbye is the one answer left.
    w.quest(Q::rElmson_Deeslthin, -1);
    const testsupport::Walk walk = w.talk(c, {"SizeableJohn.Pub.Goodbye"});
    ASSERT_NE(walk.question(), nullptr);
    EXPECT_EQ(walk.question()->answers, Names{"SizeableJohn.Pub.Goodbye"});
    john->mQuestRelated = quest;
}
} // namespace
