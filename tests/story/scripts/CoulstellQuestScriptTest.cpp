// Coulstell's quest givers and card players, played through the real runner and box over the game's content:
// Berrshin's one thanks for the Elmson quest's outcome, Flundy's wolf brought home in the camera's view, Quunb's
// dragon horns, Small John's seven towns and the list of those left, and Vennbel's 110 shiny cards before his table.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "core/cTextCol.h"
#include "entities/DBCharacter.h"
#include "entities/cEntityPlaceholder.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "rules/cActionManager.h"
#include "story/cPOIData.h"
#include "story/scripts/cDiaPattern.h"
#include "support/LogCapture.h"
#include "support/ScriptWalk.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

// Each case gets a fresh ScriptWorld, sets the stages of both quests, talks, and compares the
// names of the nodes walked with an expected list. Elmson stages -1 and 0 lead to the plea for
// help and leave his own quest at -1. Stages 2 and 3 lead to thanks and put his own quest at 1 and
// 2, after which a second talk must take the short branch.
TEST(CoulstellBerrshinScript, HeThanksOnceByTheElmsonQuestsEndingAndAsksForHelpBeforeIt) {
    const Names mine = walk_Join({walk_Run("Berrshin.Mine", 1, 5)});
    const Names ask = walk_Run("Berrshin.Ask", 1, 7);
    const Names thanked = walk_Run("Berrshin.Thanked", 1, 3);
    struct Case {
        const char* what;
        int esrellStage;
        Names first;
        // His own quest's stage after the first talk. A value of -1 means the talk must leave the
        // quest unstarted and run no action; a positive value also means exactly one action is
        // expected.
        int ownStage;
    };
    // Both endings share the five opening lines and then part: the heroic version adds two lines,
    // seven in all, and the hard truth adds three, eight in all.
    for (const Case& k : {Case{"Elmson quest not started", -1, ask, -1}, Case{"Elmson quest waiting", 0, ask, -1},
                          Case{"the heroic version", 2, walk_Join({mine, walk_Run("Berrshin.Heroic", 1, 2)}), 1},
                          Case{"the hard truth", 3, walk_Join({mine, walk_Run("Berrshin.Truth", 1, 3)}), 2}}) {
        testsupport::ScriptWorld w;
        cCharacterData* c = w.character(C::rCoulstell_Berrshin, "Berrshin", D::rCoulstell_Berrshin);
        cQuestData* q = Q::rCoulstell_Berrshin;
        w.quest(q, -1);
        w.quest(Q::rElmson_Esrell, k.esrellStage);
        const testsupport::Walk first = w.talk(c);
        EXPECT_EQ(first.names(), k.first) << k.what;
        EXPECT_EQ(first.actionsRun.size(), k.ownStage > 0 ? 1u : 0u) << k.what;
        if (k.ownStage < 0) {
            EXPECT_TRUE(w.questAt(q, -1)) << k.what;
            continue;
        }
        // Either reward completes his hidden quest, and it is given once.
        EXPECT_TRUE(w.questAt(q, k.ownStage)) << k.what;
        EXPECT_EQ(q->mState, 2) << k.what;
        // The second talk runs in the same world with nothing reset, so it sees the state the
        // first one left. An empty action list here shows that the reward is not paid twice.
        const testsupport::Walk again = w.talk(c);
        EXPECT_EQ(again.names(), thanked) << k.what;
        EXPECT_TRUE(again.actionsRun.empty()) << k.what;
        EXPECT_NE(again.nodes[0].text.find(cDia::playerName()), std::string::npos);
    }
}

// The wolf's live entity, linked as the map links it; unlinked again when done.
struct Wolf {
    cCharacterData* row = C::rPet_Wolf_Harry;
    cEntityPlaceholder placeholder;
    cEntity entity;
    // Members are initialised in the order they are declared, so row is already set here, and the
    // old link is read before the constructor body replaces it.
    cEntityPlaceholder* before = row ? row->mLinkedPlaceholder : nullptr;
    Wolf() {
        placeholder.mLinkedEntity = &entity;
        // The entity holds a pointer to the placeholder's position, so a test that writes the
        // placeholder's coordinates moves the entity too.
        entity.mMapPosition = &placeholder.mMapPosition;
        entity.mIsActive = true;
        if (row) row->mLinkedPlaceholder = &placeholder;
    }
    // The row is shared table data that outlives this object. Without this the row would go on
    // pointing at a destroyed placeholder.
    ~Wolf() {
        if (row) row->mLinkedPlaceholder = before;
    }
    // A copy's entity would still point into the first object's placeholder, and both destructors
    // would write the row's link, so copying is ruled out.
    Wolf(const Wolf&) = delete;
    Wolf& operator=(const Wolf&) = delete;
};

// The quest is offered once, then each table row sets the stage, the wolf's place and state and
// the shadow, and talks again. The reunion needs stage 1, an active wolf, a place in range and a
// tile that is not dark; with one of these missing, the "not yet" lines play and the quest stays
// open.
TEST(CoulstellFlundyScript, TheWolfIsHandedBackOnlyFollowingAndInSightWithin4By3OfTheCamera) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Flundy, "Flundy", D::rCoulstell_Flundy);
    cQuestData* q = Q::rCoulstell_Flundy;
    ASSERT_NE(C::rPet_Wolf_Harry, nullptr);
    Wolf wolf;
    // The camera position and the line-of-sight switch are static, so their values are copied here
    // to be put back at the end.
    const cMapPosition cameraBefore = cCamera::mMapPosition;
    const bool losBefore = cMapManager::mLOSEnabledFinal;
    cCamera::mMapPosition.mX = 20.5f;
    cCamera::mMapPosition.mY = 20.5f;
    // This is the tile the wolf stands on at offset 3, 2 from the camera: 20.5 + 3 = 23.5 falls in
    // column 23 and 20.5 + 2 = 22.5 in row 22.
    cTile* shadow = cMapManager::getTileSafe(23, 22);
    ASSERT_NE(shadow, nullptr) << "the world holds a map grid";

    w.quest(q, -1);
    const testsupport::Walk offer = w.talk(c);
    // The node kinds passed to names() appear in the result as entries of their own, such as
    // <hide>, so their place among the spoken lines is checked too.
    EXPECT_EQ(offer.names({"hide"}), walk_Join({{"Flundy.Offer.1", "<hide>"},
                                                walk_Run("Flundy.Offer", 2, 5),
                                                {"Flundy.Offer.Player.1"},
                                                walk_Run("Flundy.Offer", 6, 10),
                                                {"Flundy.Offer.Player.2"},
                                                walk_Run("Flundy.Offer", 11, 13),
                                                {"Flundy.Offer.Player.3", "Flundy.Offer.14"}}));
    // The start action sits on the last node, so the quest begins at the end of the offer and then
    // stands at stage 0.
    EXPECT_EQ(offer.nodes.back().action, cActionManager::GAME_QUEST_START);
    EXPECT_TRUE(w.questAt(q, 0));

    const Names notYet = walk_Join({{"Flundy.Check.1"}, walk_Run("Flundy.NotYet", 1, 3), {"Flundy.NotYet.Player"}});
    const Names reunion = walk_Join({{"Flundy.Check.1"},
                                     walk_Run("Flundy.Reunion", 1, 3),
                                     {"<hide>", "<wait>"},
                                     walk_Run("Flundy.Reunion", 4, 5),
                                     {"Flundy.Reunion.Wolf.1", "Flundy.Reunion.6", "Flundy.Reunion.Wolf.2"},
                                     walk_Run("Flundy.Reunion", 7, 9),
                                     {"event:" + DBCutsceneBH::CUTSCENE_EVENT___COULSTELL_WOLF_STAY}});
    struct Case {
        const char* what;
        int stage;
        // The wolf's distance from the camera in tiles, added to 20.5 on each axis.
        float dx, dy;
        bool active, dark;
        bool home;
    };
    // The limits are inclusive and ignore the sign: -4, 3 lies on both and passes, while 5, 0 and
    // 0, 4 each go one tile over on one axis. The two rows at 3, 2 differ just in the dark flag.
    // The last row must be one that brings the wolf home, because the talk after the loop relies
    // on the completed quest.
    for (const Case& k :
         {Case{"stage 0, wolf beside the camera", 0, 0, 0, true, false, false},
          Case{"off screen, 5 across", 1, 5, 0, true, false, false},
          Case{"off screen, 4 down", 1, 0, 4, true, false, false}, Case{"inactive", 1, 0, 0, false, false, false},
          Case{"behind a line-of-sight shadow", 1, 3, 2, true, true, false},
          Case{"3 across and 2 down in the shadow's row, lit", 1, 3, 2, true, false, true},
          Case{"within 4 by 3", 1, -4, 3, true, false, true}}) {
        w.quest(q, k.stage);
        wolf.placeholder.mMapPosition.mX = 20.5f + k.dx;
        wolf.placeholder.mMapPosition.mY = 20.5f + k.dy;
        wolf.entity.mIsActive = k.active;
        // The switch is on in every row, so the lit row passes with line of sight in force and not
        // because it was turned off.
        cMapManager::mLOSEnabledFinal = true;
        shadow->mIsLOSBlack = k.dark;
        bool completedWhilePlaying = false;
        // The quest's state is sampled while the event node is being walked. Checking after the
        // talk could not tell completion by the event from completion at the talk's end.
        w.onNode = [&](const testsupport::WalkNode& n) {
            if (n.kind == "event") completedWhilePlaying = q->mState == 2;
        };
        const testsupport::Walk walk = w.talk(c);
        // The callback holds a reference to a variable of this loop pass, so it must be gone
        // before another talk can call it.
        w.onNode = nullptr;
        shadow->mIsLOSBlack = false;
        EXPECT_EQ(walk.names({"hide", "wait", "event"}), k.home ? reunion : notYet) << k.what;
        EXPECT_TRUE(walk.actionsRun.empty()) << k.what << ": the event does the work, no node action";
        EXPECT_EQ(q->mState == 2, k.home) << k.what;
        if (!k.home) continue;
        EXPECT_TRUE(completedWhilePlaying) << "the event completes the quest as it plays";
        // The lambda searches by node name, so the check does not depend on the line's index; it
        // returns an empty speaker if the line never played.
        EXPECT_EQ(
            [&] {
                for (const auto& n : walk.nodes)
                    if (n.name == "Flundy.Reunion.Wolf.1") return n.speaker;
                return std::string();
            }(),
            C::rPet_Wolf_Harry->mName)
            << "the whimper is the wolf's";
    }
    EXPECT_EQ(w.talk(c).names(), walk_Run("Flundy.Thanks", 1, 3));
    cCamera::mMapPosition = cameraBefore;
    cMapManager::mLOSEnabledFinal = losBefore;
}

// The horn count is tried on both sides of the limit. With 14 the hand-over answer is missing from
// the question, and with 15 it comes first and completes the quest. In both cases the bag must
// hold the same number afterwards.
TEST(CoulstellQuunbScript, FifteenHornsProveTheDragonsAndStayWithThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Quunb, "Quunb", D::rCoulstell_Quunb);
    cQuestData* q = Q::rCoulstell_Quunb;
    cItemData* horn = DBItemBH::rDragonHorn;
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names({"hide", "wait"}),
              walk_Join({walk_Run("Quunb.Offer", 1, 5), {"<hide>", "<wait>"}, walk_Run("Quunb.Offer", 6, 10)}));
    EXPECT_TRUE(w.questAt(q, 0));
    for (int64_t horns : {14, 15}) {
        w.quest(q, 0);
        w.items(horn, horns);
        const bool enough = horns >= 15;
        // The second argument is the answer to pick. With 14 horns the hand-over is not on offer,
        // so the walk has to take the other one.
        const testsupport::Walk walk = w.talk(c, {enough ? "Quunb.Check.HandOver" : "Quunb.Check.NotYet"});
        ASSERT_NE(walk.question(), nullptr);
        EXPECT_EQ(walk.question()->answers,
                  (enough ? Names{"Quunb.Check.HandOver", "Quunb.Check.NotYet"} : Names{"Quunb.Check.NotYet"}));
        const Names tail =
            enough ? walk_Join({walk_Run("Quunb.Done", 1, 4), {"<hide>", "<wait>"}, walk_Run("Quunb.Done", 5, 6)})
                   : walk_Run("Quunb.NotYet", 1, 5);
        EXPECT_EQ(walk.names({"hide", "wait"}), walk_Join({{"Quunb.Check.1", "Quunb.Check.Question"}, tail})) << horns;
        EXPECT_EQ(q->mState == 2, enough) << horns;
        EXPECT_EQ(w.held(horn), horns) << "the horns are kept";
    }
    // The loop's last pass used 15 horns and completed the quest, so this talk reads the finished
    // state.
    EXPECT_EQ(w.talk(c).names(), walk_Run("Quunb.Slayer", 1, 5));
}

// The walk's line names, with the lines shown in a colour named by their line and colour.
Names shown(const testsupport::Walk& walkIn) {
    Names out;
    for (const testsupport::WalkNode& n : walkIn.nodes) {
        // Nodes of other kinds, such as hides and events, are left out of the result.
        if (n.kind != "line") continue;
        std::string name = n.name;
        // The node's text is compared with every dialogue line wrapped in each of the two colours.
        // A match replaces the node's name with the line's key and the colour, as in
        // SmallJohn.Cards.Gold@blueIce; without a match the node keeps its own name. If two keys
        // share the same text, the later one in the table wins.
        for (const auto& [line, text] : cLanguageDia::all()) {
            if (n.text == cTextCol::blueIce(std::string(text))) name = std::string(line) + "@blueIce";
            if (n.text == cTextCol::goldOrange(std::string(text))) name = std::string(line) + "@goldOrange";
        }
        out.push_back(name);
    }
    return out;
}

// Every card player of the place but `except` beaten or not.
void beatRegion(const cPOIData* place, const cCharacterData* except, bool beatenIn) {
    // Characters without a deck or from another region are skipped. The excepted character keeps
    // the flag he had, and a null exception leaves nobody out.
    for (int i = 0; i < DBCharacter::mTotal; i++)
        if (cCharacterData* c = DBCharacter::getSafe(i);
            c && c != except && c->mCardInventory && c->mBelongsToRegion == place)
            c->mCardInventory->mHasBeenBeaten = beatenIn;
}

// A town and its John brother, who is null where the town has none, as in Firlun and Elmson.
struct Town {
    cPOIData* place;
    cCharacterData* john;
};

// The order matters, since the expected text for two towns left is built from it. The place
// pointers are copied at the time of the call, so a list taken earlier still holds a row that is
// set to null later.
std::vector<Town> towns() {
    return {{DBPOIBH::rSettlement_Ashwick, C::rAshwick_MediumJohn},
            {DBPOIBH::rSettlement_Firlun, nullptr},
            {DBPOIBH::rSettlement_Elmson, nullptr},
            {DBPOIBH::rSettlement_Rhunden, C::rRhunden_SizeableJohn},
            {DBPOIBH::rSettlement_Raderer, C::rRaderer_HotJohn},
            {DBPOIBH::rSettlement_LorwyckCastle, C::rLorwyck_RoyalJohn},
            {DBPOIBH::rSettlement_Coulstell, C::rCoulstell_SmallJohn}};
}

// A town with at least one card player beside its John brother.
bool hasPlayers(const Town& t) {
    for (int i = 0; i < DBCharacter::mTotal; i++)
        if (const cCharacterData* c = DBCharacter::getSafe(i);
            c && c != t.john && c->mCardInventory && c->mBelongsToRegion == t.place)
            return true;
    return false;
}

// First each town in turn is the one left undone, then two are, and the refusal's second line must
// name just those. With all towns done the challenge goes ahead, and its lines depend on the
// player's card count and on the deck's two totals.
TEST(CoulstellSmallJohnScript, HisListNamesTheTownsLeftInOrderAndNeverCountsAJohnBrother) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_SmallJohn, "SmallJohn", D::rCoulstell_SmallJohn);
    ASSERT_NE(c->mCardInventory, nullptr) << "Small John holds a deck";
    const std::vector<Town> all = towns();
    const Names refused = walk_Run("SmallJohn.Cards.Refuse", 1, 3);
    // Nine cards are enough for a game, as the table further down shows with 8 and 9, so a refusal
    // here comes from the towns and not from a lack of cards.
    w.cards(9);
    // Each town alone left undone: only its name is listed; the John brothers stay unbeaten throughout.
    for (size_t left = 0; left < all.size(); left++) {
        // With no card player beside the John brother, beatRegion would change nobody and the town
        // could not be left undone.
        if (!hasPlayers(all[left])) continue;
        for (size_t i = 0; i < all.size(); i++)
            beatRegion(all[i].place, all[i].john, i != left);
        // If the script counted a John brother, his town would appear in the list beside the one
        // left undone, and the text comparison would fail.
        for (const Town& t : all)
            if (t.john && t.john->mCardInventory) t.john->mCardInventory->mHasBeenBeaten = false;
        const testsupport::Walk walk = w.challenge(c);
        EXPECT_EQ(walk.names(), refused) << all[left].place->getNameForDialogue();
        EXPECT_TRUE(walk.events().empty());
        ASSERT_GE(walk.nodes.size(), 2u);
        EXPECT_EQ(walk.nodes[1].text, cDiaPattern::line("SmallJohn.Cards.Refuse.2",
                                                        fmt::arg("towns", all[left].place->getNameForDialogue())))
            << all[left].place->getNameForDialogue();
    }
    // Two towns left: named in the fixed order, comma-separated.
    std::vector<const Town*> withPlayers;
    for (const Town& t : all)
        if (hasPlayers(t)) withPlayers.push_back(&t);
    ASSERT_GE(withPlayers.size(), 2u);
    // The first and last towns with players are taken, so any between them are done and must not
    // show up in the text.
    const Town& early = *withPlayers.front();
    const Town& late = *withPlayers.back();
    // The towns are told apart by address. This works because t is a reference into the same
    // vector that early and late point into; a loop over copies would never match.
    for (const Town& t : all)
        beatRegion(t.place, t.john, &t != &early && &t != &late);
    const testsupport::Walk two = w.challenge(c);
    ASSERT_GE(two.nodes.size(), 2u);
    EXPECT_EQ(two.nodes[1].text,
              cDiaPattern::line("SmallJohn.Cards.Refuse.2", fmt::arg("towns", early.place->getNameForDialogue() + ", " +
                                                                                  late.place->getNameForDialogue())));

    // Every town done: the challenge, by cards and deck.
    for (const Town& t : all)
        beatRegion(t.place, t.john, true);
    // The John brothers, Small John among them, stay unbeaten here as well, and the challenge must
    // still open.
    for (const Town& t : all)
        if (t.john && t.john->mCardInventory) t.john->mCardInventory->mHasBeenBeaten = false;
    cCardInventory_CharacterUnique* deck = c->mCardInventory;
    struct Case {
        // The player's card count, then the deck's total and the number in it collected from the
        // player.
        int cards, own, won;
        Names names;
    };
    // The first row has 3 and 3 in the deck and still expects just the short-of-cards line, so too
    // few cards come before the deck's lines. With 9 cards, 4 in the deck adds the Gold line, and
    // 1 of them won from the player adds the Won line after it.
    for (const Case& k : {Case{8, 3, 3, {"SmallJohn.Cards.1", "SmallJohn.Cards.Short"}},
                          Case{9, 0, 0, {"SmallJohn.Cards.1", "SmallJohn.Cards.2"}},
                          Case{9, 4, 0, {"SmallJohn.Cards.1", "SmallJohn.Cards.2", "SmallJohn.Cards.Gold@blueIce"}},
                          Case{9,
                               4,
                               1,
                               {"SmallJohn.Cards.1", "SmallJohn.Cards.2", "SmallJohn.Cards.Gold@blueIce",
                                "SmallJohn.Cards.Won@goldOrange"}}}) {
        w.cards(k.cards);
        deck->mContainer_Card_Total = k.own;
        deck->mContainer_Card_CollectedFromPlayer_Total = k.won;
        const testsupport::Walk walk = w.challenge(c);
        EXPECT_EQ(shown(walk), k.names) << k.cards << " cards";
        EXPECT_EQ(walk.events(), (k.cards >= 9 ? Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME} : Names{}));
    }
    // The last row left 4 and 1 in these totals, so they are cleared before the plain greeting is
    // checked.
    deck->mContainer_Card_Total = 0;
    deck->mContainer_Card_CollectedFromPlayer_Total = 0;
    EXPECT_EQ(w.talk(c).names(), walk_Run("SmallJohn.Hello", 1, 3));
}

// The static pointer to one undone town's place is set to null during a single challenge. The walk
// must still reach its end, name the other undone town alone and log one message about the list.
TEST(CoulstellSmallJohnScript, ATownWithoutItsPlaceRowIsLeftOutOfTheListWithOneLogLine) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_SmallJohn, "SmallJohn", D::rCoulstell_SmallJohn);
    w.cards(9);
    // Taken before the pointer is cleared, so the expected name and the search for the slot still
    // work from the real places.
    const std::vector<Town> all = towns();
    // Two towns left undone; the first of them loses its row.
    std::vector<const Town*> undone;
    for (const Town& t : all)
        if (hasPlayers(t) && undone.size() < 2) undone.push_back(&t);
    ASSERT_EQ(undone.size(), 2u);
    for (const Town& t : all)
        beatRegion(t.place, t.john, &t != undone[0] && &t != undone[1]);
    // These are the addresses of the static pointers themselves, so that the test can clear the
    // one the script reads and not a copy of it.
    cPOIData** rows[] = {&DBPOIBH::rSettlement_Ashwick,  &DBPOIBH::rSettlement_Firlun,
                         &DBPOIBH::rSettlement_Elmson,   &DBPOIBH::rSettlement_Rhunden,
                         &DBPOIBH::rSettlement_Raderer,  &DBPOIBH::rSettlement_LorwyckCastle,
                         &DBPOIBH::rSettlement_Coulstell};
    cPOIData** lost = nullptr;
    for (cPOIData** r : rows)
        if (*r == undone[0]->place) lost = r;
    ASSERT_NE(lost, nullptr);
    // The pointer is put back straight after the walk. No assertion that could leave the test
    // stands between clearing and restoring it.
    cPOIData* const kept = *lost;
    *lost = nullptr;
    testsupport::LogCapture log;
    const testsupport::Walk walk = w.challenge(c);
    *lost = kept;
    EXPECT_TRUE(walk.ended);
    ASSERT_GE(walk.nodes.size(), 2u);
    EXPECT_EQ(walk.nodes[1].text,
              cDiaPattern::line("SmallJohn.Cards.Refuse.2", fmt::arg("towns", undone[1]->place->getNameForDialogue())));
    EXPECT_EQ(log.countHolding("Small John's town list"), 1u) << log.text();
}

// Exactly that many shiny rows owned (the third of every three card rows).
void shiny(testsupport::ScriptWorld& w, int countIn) {
    cCardInventory_Player* inv = w.hero->mPlayerData->mCardInventory.get();
    // The counts are cleared first, so cards from an earlier call or from other setup cannot add
    // to the number asked for.
    std::fill(inv->mCardQuantities.begin(), inv->mCardQuantities.end(), 0);
    int given = 0;
    // The indexes run 2, 5, 8 and so on. For 110 cards the last one is 2 + 3 * 109 = 329, so the
    // table needs at least 330 rows.
    for (int i = 2; i < DBCard::mTotal && given < countIn; i += 3, given++)
        inv->mCardQuantities[static_cast<size_t>(i)] = 1;
    // The loop also stops at the end of the card table; this check turns that shortage into a
    // failure. A fatal assertion needs a function that returns void and leaves this helper, not
    // the test that called it.
    ASSERT_EQ(given, countIn) << "the card table has that many families";
}

// The offer starts the quest, then 109 and 110 cards are tried from stage 0. The first must leave
// it open and tell the player the number found; the second must complete it.
TEST(CoulstellVennbelScript, ExactlyOneHundredTenShinyCardsOpenHisTableAndTheCountLineShowsTheFound) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Vennbel, "Vennbel", D::rCoulstell_Vennbel);
    cQuestData* q = Q::rCoulstell_Vennbel;
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Vennbel.Offer", 1, 6));
    EXPECT_TRUE(w.questAt(q, 0));
    const Names check = walk_Join({walk_Run("Vennbel.Check", 1, 3), {"<hide>", "<wait>"}});
    for (int found : {109, 110}) {
        w.quest(q, 0);
        shiny(w, found);
        const bool enough = found >= 110;
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names({"hide", "wait"}),
                  walk_Join({check, enough ? walk_Run("Vennbel.Done", 1, 5) : walk_Run("Vennbel.NotYet", 1, 4)}))
            << found;
        EXPECT_EQ(q->mState == 2, enough) << found;
        if (!enough) {
            // Index 6 is the second "not yet" line: three check lines, a hide and a wait take 0 to
            // 4, and the first "not yet" line takes 5.
            EXPECT_EQ(walk.nodes[6].text, cDiaPattern::line("Vennbel.NotYet.2", fmt::arg("found", found)));
        }
    }
    EXPECT_EQ(w.talk(c).names(), walk_Run("Vennbel.Done.Again", 1, 2));
}

// Three challenges run in one world without resetting the quest between them: the first starts it,
// the second completes it with 110 shiny cards, and the third must reach the generic card lines.
TEST(CoulstellVennbelScript, AChallengeBeforeHisQuestPlaysHisTalkAndAfterItTheGenericChallenge) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rCoulstell_Vennbel, "Vennbel", D::rCoulstell_Vennbel);
    cQuestData* q = Q::rCoulstell_Vennbel;
    w.cards(9);
    w.quest(q, -1);
    const testsupport::Walk before = w.challenge(c);
    EXPECT_EQ(before.names(), walk_Run("Vennbel.Offer", 1, 6));
    EXPECT_TRUE(before.events().empty()) << "no game before his quest is complete";
    EXPECT_TRUE(w.questAt(q, 0)) << "the challenge's talk starts his quest";
    // The card challenge's talk may also complete it.
    shiny(w, 110);
    const testsupport::Walk shown = w.challenge(c);
    // The talk that completes the quest does not go on to start a game; that takes another
    // challenge.
    EXPECT_TRUE(shown.events().empty());
    EXPECT_EQ(q->mState, 2);
    // Without a deck there is no card challenge to check. The expectations above have already run
    // by this point.
    if (!c->mCardInventory) GTEST_SKIP() << "Vennbel holds no deck in this character table";
    // The call to shiny() rewrote the player's card quantities, so the count is set to 9 again
    // before the last challenge.
    w.cards(9);
    const testsupport::Walk after = w.challenge(c);
    ASSERT_FALSE(after.names().empty());
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the name begins with the prefix.
    EXPECT_EQ(after.names().front().rfind("CardGeneric.", 0), 0u) << after.names().front();
}

} // namespace
