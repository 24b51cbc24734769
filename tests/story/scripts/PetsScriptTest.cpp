// The pets and the lost brother: the cats that only make their sounds, Max and Harry who follow the player once,
// at their owner's first stage, as the event plays, and the brother's ghost who tells his story and vanishes
// during the talk while Esrell's quest moves on only at its end.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "entities/cAIManager.h"
#include "rules/cActionManager.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

TEST(PetScripts, TheHouseCatsMakeTheirSoundsWhateverTheWorldStands) {
    testsupport::ScriptWorld w;
    struct Case {
        // The address of the table's pointer, followed only when the character is requested, so
        // w.character receives the table member itself just as in the direct call for Pimsel
        // below. The script, by contrast, is read when the cases are built, so the world has to be
        // created first.
        cCharacterData** row;
        cDia* script;
        const char* name;
        Names names;
    };
    for (const Case& k : {
             Case{&C::rPet_Cat_Dango, D::rPet_Cat_Dango, "Dango", walk_Run("Pet.Dango", 1, 3)},
             Case{&C::rPet_Cat_Pimsel, D::rPet_Cat_Pimsel, "Pimsel",
                  walk_Join({walk_Run("Pet.Pimsel", 1, 4), {"Pet.Pimsel.Player"}})},
             Case{&C::rPet_Cat_Paddy, D::rPet_Cat_Paddy, "Paddy",
                  walk_Join({walk_Run("Pet.Paddy", 1, 2), {"<hide>", "Pet.Paddy.3"}})},
         }) {
        cCharacterData* c = w.character(*k.row, k.name, k.script);
        // Both passes expect the same names: being revived must make no difference to these cats,
        // unlike the main quest's characters.
        for (bool revived : {false, true}) {
            w.revived(c, revived ? 30.0f : 0.0f);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_TRUE(walk.ended) << k.name;
            // Pauses are included for all three cats, so the check also proves that Dango and
            // Pimsel have none, while Paddy's comes before the third line.
            EXPECT_EQ(walk.names({"hide"}), k.names) << k.name;
            // No action and no event means that the talk says its lines and asks nothing further
            // of the game.
            EXPECT_TRUE(walk.actionsRun.empty()) << k.name;
            EXPECT_TRUE(walk.events().empty()) << k.name;
        }
        // The second pass left the cat revived. Clearing it keeps that state from reaching later
        // talks, such as the one with Pimsel below.
        w.revived(c, 0);
    }
    // Pimsel's reply is the player's.
    cCharacterData* pimsel = w.character(C::rPet_Cat_Pimsel, "Pimsel", D::rPet_Cat_Pimsel);
    EXPECT_EQ(w.talk(pimsel).nodes.back().speaker, "player");
}

// One pet with the owner's quest that governs it. The found lines are expected at that quest's
// stage 0, the other lines at the remaining stages tried.
struct Follower {
    const char* name;
    cCharacterData** row;
    cDia* script;
    cQuestData* quest;
    const std::string& event;
    Names found;
    Names otherwise;
};

TEST(PetScripts, MaxAndHarryFollowOnlyAtTheirOwnersFirstStageAndOnlyOnceAsTheEventPlays) {
    testsupport::ScriptWorld w;
    const Follower followers[] = {
        {"Max", &C::rPet_Cat_Max, D::rPet_Cat_Max, Q::rLorwyck_Steeph,
         DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW,
         walk_Join({walk_Run("Pet.Max.Found", 1, 3),
                    {"Pet.Max.Found.Player.1", "Pet.Max.Found.4", "Pet.Max.Found.Player.2"}}),
         walk_Run("Pet.Max", 1, 2)},
        {"Harry", &C::rPet_Wolf_Harry, D::rPet_Wolf_Harry, Q::rCoulstell_Flundy,
         DBCutsceneBH::CUTSCENE_EVENT___COULSTELL_WOLF_FOLLOW,
         walk_Join({walk_Run("Pet.Harry.Found", 1, 2),
                    {"Pet.Harry.Found.Player.1", "Pet.Harry.Found.3", "Pet.Harry.Found.Player.2", "Pet.Harry.Found.4",
                     "Pet.Harry.Found.Player.3"}}),
         walk_Run("Pet.Harry", 1, 2)},
    };
    for (const Follower& f : followers) {
        cCharacterData* c = w.character(*f.row, f.name, f.script);
        // Before the owner asks, and once the pet is already on its way or home: only its sounds.
        for (int stage : {-1, 1, 2}) {
            w.quest(f.quest, stage);
            const testsupport::Walk walk = w.talk(c);
            EXPECT_EQ(walk.names(), f.otherwise) << f.name << " at stage " << stage;
            EXPECT_TRUE(walk.events().empty()) << f.name << " at stage " << stage;
            // The plain sounds must leave the owner's quest where it was, including not starting
            // it from -1.
            EXPECT_TRUE(w.questAt(f.quest, stage)) << f.name << " at stage " << stage;
        }
        // At stage 0 it follows, and the owner's quest is at stage 1 as soon as the event has played: this pet has no
        // live entity here, so the event takes its out-of-scope branch.
        w.quest(f.quest, 0);
        const int aiBefore = c->mResolvedAIType;
        // Any type other than the following one would do, and the same is used for the wolf. It
        // guarantees that a following type seen at the event was set during this talk and not left
        // from before.
        c->mResolvedAIType = cAIManager::AITYPE_WILDLIFE_CAT;
        // Both start false, so a talk that never reaches its event fails the checks.
        bool atOneAtEvent = false, aiAtEvent = false;
        w.onNode = [&](const testsupport::WalkNode& n) {
            if (n.kind != "event") return;
            atOneAtEvent = w.questAt(f.quest, 1);
            aiAtEvent = c->mResolvedAIType == cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS;
        };
        const testsupport::Walk found = w.talk(c);
        // The hook refers to flags that live only for this pass, and the next pet's first talks
        // run before a new hook is installed, so it must be removed here.
        w.onNode = nullptr;
        EXPECT_TRUE(found.ended) << f.name;
        // With events included, the event has to come last, after every found line, and no other
        // event may appear.
        EXPECT_EQ(found.names({"event"}), walk_Join({f.found, {"event:" + f.event}})) << f.name;
        EXPECT_TRUE(atOneAtEvent) << f.name << " follows when the event plays, not at the end";
        EXPECT_TRUE(aiAtEvent) << f.name;
        // The quest reached stage 1 without any action being run by the talk, so the event itself
        // moves it. The lost brother's talk below works the other way, through an action.
        EXPECT_TRUE(found.actionsRun.empty()) << f.name;
        EXPECT_TRUE(w.questAt(f.quest, 1)) << f.name;
        // Only once.
        const testsupport::Walk again = w.talk(c);
        // Stage 1 was already tried above by setting it; here it was reached through the event,
        // and the pet must fall back to its sounds just the same.
        EXPECT_EQ(again.names(), f.otherwise) << f.name;
        EXPECT_TRUE(again.events().empty()) << f.name;
        // The character data outlives this test, so the type found at the start is put back.
        c->mResolvedAIType = aiBefore;
    }
}

TEST(PetScripts, AnUnboundPetOnlyMakesItsSounds) {
    testsupport::ScriptWorld w;
    cCharacterData* max = w.character(C::rPet_Cat_Max, "Max", D::rPet_Cat_Max);
    // Stage 0 is the one at which a bound Max would be found and follow, so plain sounds here can
    // only come from the missing quest.
    w.quest(Q::rLorwyck_Steeph, 0);
    cQuestData* bound = D::rPet_Cat_Max->mQuestRelated;
    D::rPet_Cat_Max->mQuestRelated = nullptr;
    const testsupport::Walk walk = w.talk(max);
    // The binding is restored right after the talk and ahead of the checks, because the script is
    // shared with the other tests, which need its quest.
    D::rPet_Cat_Max->mQuestRelated = bound;
    EXPECT_EQ(walk.names(), walk_Run("Pet.Max", 1, 2));
    EXPECT_TRUE(w.questAt(Q::rLorwyck_Steeph, 0));
}

TEST(LostBrotherScript, HeMurmursBeforeTheQuestTellsHisStoryAtStageZeroAndIsSilentAfter) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLostBrother, "LostBrother", D::rLostBrother);
    cQuestData* q = Q::rElmson_Esrell;
    const Names story = walk_Join({walk_Run("LostBrother.Tell", 1, 2),
                                   {"LostBrother.Tell.Player.1"},
                                   walk_Run("LostBrother.Tell", 3, 4),
                                   {"LostBrother.Tell.Player.2"},
                                   walk_Run("LostBrother.Tell", 5, 14),
                                   {"event:" + DBCutsceneBH::CUTSCENE_EVENT___LOSTBROTHER_LEAVE}});
    w.quest(q, -1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("LostBrother.Murmur", 1, 2));
    EXPECT_TRUE(w.questAt(q, -1));

    w.quest(q, 0);
    // Cleared because the murmuring talk above may already have set the flag; the check below is
    // about the story alone.
    w.spokenTo(c, false);
    // Starts true, so the check fails if the event never plays and the hook never writes to it.
    bool oneAtEvent = true;
    w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "event") oneAtEvent = w.questAt(q, 1);
    };
    const testsupport::Walk told = w.talk(c);
    w.onNode = nullptr;
    EXPECT_TRUE(told.ended);
    EXPECT_EQ(told.names({"event"}), story);
    EXPECT_FALSE(oneAtEvent) << "the quest moves on when the talk ends, after he has gone";
    EXPECT_TRUE(w.questAt(q, 1));
    // Exactly one action, the one that sets the quest. As the quest was not yet at stage 1 when
    // the event played, this is what moves it afterwards.
    EXPECT_EQ(told.actionsRun, (std::vector<int>{cActionManager::GAME_QUEST_SET}));
    EXPECT_TRUE(c->mHasSpokenTo_Once) << "sent away by his own event, he still counts as spoken to";

    for (int stage : {1, 2, 3}) {
        w.quest(q, stage);
        const testsupport::Walk walk = w.talk(c);
        // Silence is not enough: the talk must also come to its end, or the player would be left
        // in an empty dialogue.
        EXPECT_TRUE(walk.ended) << stage;
        EXPECT_FALSE(walk.saidAny()) << stage;
    }
    // Unbound, he has no quest to tell: nothing.
    w.quest(q, 0);
    cQuestData* bound = D::rLostBrother->mQuestRelated;
    // The quest stands at 0, where he would normally tell his story. Without his quest he says
    // nothing at all, while Max in the same position still makes his sounds. The binding is put
    // back before anything is checked.
    D::rLostBrother->mQuestRelated = nullptr;
    const testsupport::Walk unbound = w.talk(c);
    D::rLostBrother->mQuestRelated = bound;
    EXPECT_TRUE(unbound.ended);
    EXPECT_FALSE(unbound.saidAny());
    EXPECT_TRUE(w.questAt(q, 0));
}

} // namespace
