// The creature party on real pooled entities and the real body, faction, skill and status tables: its save
// block (versions 7 and 8, damaged blocks), moving creatures between party and storage, confirmations that name
// their creature, morph stones, attribute boosts, and hiding the second player's party.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/DBFaction.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cStatus.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cVisualLogManager.h"
#include "entities/EntityFixture.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "menus/cWindow_CreatureManage.h"
#include "menus/cWindow_CreatureParty.h"
#include "platform/Animator.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"

namespace {

// Exercises the creature rules of cGameChanger and cGameChangerBH on one hero with a seat, a party
// list and a storage list. A creature is a cCreatureParty record owned by its leader; while it is
// in the party the record is also linked to an entity on the map. Helpers build a stored record
// and move it into the party through the real rule, and tests then compare the lists by name and
// order. Rules that act on a chosen creature read it from the manage window, so tests set that
// window's pointers first. Prompts and notices are static, so TearDown resets the prompts, and the
// tables must load with factions first.
class CreaturePartyTest : public EntityTest {
protected:
    DBFactionBH factions;
    DBSkillBH skills;
    DBStatusBH statuses;
    cFormulaManagerBH formulas;
    testsupport::LogCapture log;
    cPlayer* seat = nullptr;
    cEntity* hero = nullptr;
    // The window set lent to the seat. The rules find the manage and party windows through it.
    cPlayerWindowCollection* set = nullptr;
    // Decides which creature counts as chosen. Tests fill its pointers through showInManageWindow
    // and close it by clearing mIsActive.
    cWindow_CreatureManage* manage = nullptr;

    void SetUp() override {
        EntityTest::SetUp();
        cLanguage::init();
        factions.loadDatabase();
        // The bodies take their factions from the faction table, which the game loads first: loaded before it, they
        // would keep no faction, or an earlier test's freed one.
        bodies->loadDatabase();
        skills.loadDatabase();
        statuses.loadDatabase();
        cVisualLogManager::init();
        // A fixed seed keeps capture rolls and random attributes the same from run to run.
        pf::Random::global().seed(11);
        seat = cPlayer::staticContainer_CreateNewPlayer();
        hero = makeHero(seat, cPlayerData::TYPE_MAIN_PLAYER, 20.5f, 20.5f);
        // The seat's window set with the two creature windows the rules look at.
        pf::Object* o = pf::Object::create("PlayerWindowCollection", nullptr);
        set = o->addComponent<cPlayerWindowCollection>();
        manage = pf::Object::create("CreatureManage", o)->addComponent<cWindow_CreatureManage>();
        // The windows are bare components, so the set's pointers to them are filled by hand.
        set->mWindow_CreatureManage = manage;
        set->mWindow_CreatureParty = pf::Object::create("CreatureParty", o)->addComponent<cWindow_CreatureParty>();
        seat->mPlayerWindow = set;
        cGUITemplates::createGUIRoot();
        cWindow_QuickMessage::createInScene();
    }
    void TearDown() override {
        // Prompts are kept statically, and several tests end with one still waiting for an answer.
        cWindow_Message::resetAll();
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        // The hard-mode switch is static, and the morph and capture tests turn it on.
        cGameSettings::MODE_HARDMODE = false;
        EntityTest::TearDown();
    }

    // Spawns a player entity, puts it in the party and files it in the first empty save slot. If
    // no slot is empty the entity is still returned, but stands in none.
    static cEntity* makeHero(cPlayer* p, int32_t type, float x, float y) {
        cEntity* e = cEntity::container_SpawnNew_AsPlayer(p);
        e->mIsActive = true;
        e->mPlayerData->mPlayerType = type;
        e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        e->mMapPosition->set(x, y, 0);
        // Taken by reference to the pointer, so that the assignment writes into the array itself.
        for (cEntity*& slot : cGameSaveManager::mPlayerEntitiesInGameSave)
            if (!slot) {
                slot = e;
                break;
            }
        return e;
    }
    // A stored creature of the leader, as a capture sent to storage would leave it.
    static cCreatureParty* stored(cEntity* leader, const std::string& name, float hp = 40.0f) {
        // Built with no entity: a stored creature is a record without a body on the map.
        auto c = std::make_unique<cCreatureParty>(nullptr);
        c->mEntityData = DBEntityBH::de_Rat_S;
        c->mFaction = DBFactionBH::rCreatureSameTeam;
        c->mName = name;
        c->mLevel = 3;
        // A stored creature's health is kept in the record, as there is no entity to hold it.
        c->mStatHP_Stored = hp;
        c->mCreatureParty_BelongToPartyLeader = leader;
        // The leader owns the record from here on. The returned pointer stays usable until the
        // leader drops the creature.
        cCreatureParty* kept = leader->mPlayerData->creatureParty_Adopt(std::move(c));
        // Owning the record and listing it are separate steps; without this one the creature would
        // not count as stored.
        leader->mPlayerData->creatureParty_Storage_Add(kept);
        return kept;
    }
    // A party member with its entity on the map.
    static cEntity* member(cEntity* leader, const std::string& name, float hp = 40.0f) {
        // Goes through storage and the real add rule, so members in these tests are linked the way
        // the game links them.
        cCreatureParty* c = stored(leader, name, hp);
        // The second argument switches the "joined" notice, and false keeps the helper quiet.
        EXPECT_TRUE(cGameChanger::creatureParty_RequestAddToParty(c, false));
        return c->mLinkedEntity;
    }
    // Names in list order, so one comparison covers which creatures are in the party, how many,
    // and their order.
    static std::vector<std::string> partyNames(const cPlayerData* p) {
        std::vector<std::string> out;
        for (int i = 0; i < p->mCreatureParty_EntityList_Total; ++i)
            out.push_back(p->creatureParty_GetSafe(i)->mCreaturePartyData->mName);
        return out;
    }
    static std::vector<std::string> storageNames(const cPlayerData* p) {
        std::vector<std::string> out;
        for (int i = 0; i < p->mCreatureParty_Storage_Total; ++i)
            out.push_back(p->creatureParty_Storage_GetSafe(i)->mName);
        return out;
    }
    // A party member is shown by its entity and a stored creature by its record. The callers pass
    // null for the other one.
    void showInManageWindow(cEntity* e, cCreatureParty* storedIn) {
        manage->mCurrentlySyncedEntity = e;
        manage->mCurrentlySyncedCreatureStorage = storedIn;
        manage->mIsActive = true;
    }
};

// ---- The save block ---------------------------------------------------------------------------------------

struct RecordFields {
    // Index into the body table. The damaged blocks use -1, which names no body.
    int32_t body;
    std::string name;
    // Index into the faction table, which the reader has to resolve to a faction.
    int32_t faction;
    int32_t level;
};

// One record as the writer lays it out, with the level part only for version 8 on.
void writeRecord(pf::BinaryWriter& w, const RecordFields& f, int version) {
    // Written field by field, apart from the game's own writer, so a change of layout there does
    // not pass unseen. The fields carry no tags, so one added or dropped here shifts everything
    // after it.
    w.writeInt32(f.body);
    w.writeString(f.name);
    w.writeInt32(f.faction);
    w.writeInt32(12);    // genetics
    w.writeFloat(0.25f); // loyalty
    w.writeInt32(cCreatureParty::STATE_ALIVE);
    w.writeInt32(2);    // morph generation
    w.writeBool(false); // not in game
    w.writeBool(false); // death message off
    w.writeInt32(cCreatureParty::NATURE_ENDBASED);
    w.writeFloat(33.0f); // stored HP
    // A version 7 record ends after the stored health. Anything written past this point would be
    // read as the start of what follows.
    if (version < 8) return;
    w.writeInt32(f.level);
    w.writeFloat(7.5f);
    // Five different values, 10 to 14, so a reader that is off by one attribute gives a wrong
    // number.
    for (int a = 0; a < 5; ++a)
        w.writeInt32(10 + a);
}

TEST_F(CreaturePartyTest, TheBlockRoundTripsPartyAndStorageInTheRecordLayout) {
    cEntity* a = member(hero, "Nibbles", 40.0f);
    cEntity* b = member(hero, "Squeak", 25.0f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A different value per attribute, so swapped ones would show after reading back.
    a->mCreaturePartyData->mAttribute_ManuallyAdded = {1, 2, 3, 4, 5};
    a->mCreaturePartyData->mLevel = 7;
    a->mCreaturePartyData->mEXP = 2.5f;
    // Differs from the 40 the record was made with, which shows whether the save takes the live
    // health or the older stored one.
    a->mStatHP_ = 17.0f;
    stored(hero, "Boxed", 9.0f);

    pf::BinaryWriter w;
    cGameChangerBH::toSaveString_Creatures(hero->mPlayerData, w);
    // Per record: body, name (one length byte), faction, genetics, loyalty, state, morph generation, two flags,
    // nature, stored HP, then level, experience and five attributes.
    auto recordSize = [](const std::string& name) { return 4 + 1 + name.size() + 4 * 5 + 2 + 4 + 4 + 4 + 4 + 20; };
    // Worked out: "Nibbles" takes 70 bytes, "Squeak" 69 and "Boxed" 68, because the records differ
    // only in the length of the name. With the two 4-byte counts the block comes to 215.
    EXPECT_EQ(w.bytes().size(), 4 + recordSize("Nibbles") + recordSize("Squeak") + 4 + recordSize("Boxed"));

    // Read into another leader, so the creatures found afterwards cannot be the ones that were
    // written.
    cPlayer* seat2 = cPlayer::staticContainer_CreateNewPlayer();
    cEntity* other = makeHero(seat2, cPlayerData::TYPE_PLAYER_2, 30.5f, 30.5f);
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(cGameChangerBH::parseFromSaveString_Creatures(other->mPlayerData, r, 8));
    // The reader must use up exactly what was written. Bytes left over would mean that the two
    // sides disagree on the layout.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(partyNames(other->mPlayerData), (std::vector<std::string>{"Nibbles", "Squeak"}));
    EXPECT_EQ(storageNames(other->mPlayerData), (std::vector<std::string>{"Boxed"}));
    cEntity* readA = other->mPlayerData->creatureParty_GetSafe(0);
    cCreatureParty* c = readA->mCreaturePartyData;
    EXPECT_EQ(c->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_EQ(c->mFaction, DBFactionBH::rCreatureSameTeam);
    EXPECT_EQ(c->mLevel, 7);
    EXPECT_FLOAT_EQ(c->mEXP, 2.5f);
    EXPECT_EQ(c->mAttribute_ManuallyAdded, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(c->mStatHP_Stored, 17.0f) << "the member's live HP is stored as it is written";
    EXPECT_FLOAT_EQ(readA->mStatHP_, 17.0f);
    // The leader is not part of the record, so the reader has to set it to whoever is loading.
    EXPECT_EQ(c->mCreatureParty_BelongToPartyLeader, other);
    EXPECT_EQ(readA->object()->localScale(), (pf::Vec2{0, 0})) << "members stay hidden until the map puts them out";
    EXPECT_EQ(other->mPlayerData->creatureParty_Storage_GetSafe(0)->mCreatureParty_BelongToPartyLeader, other);
}

TEST_F(CreaturePartyTest, VersionSevenRecordsHaveNoLevelExperienceOrAttributes) {
    // Looked up from the tables and not written as numbers, so the test holds when the tables are
    // reordered.
    const int32_t rat = DBEntityBH::de_Rat_S->mIndexInContainer;
    const int32_t team = DBFactionBH::rCreatureSameTeam->mIndexInDatabase;
    for (int version : {7, 8}) {
        SCOPED_TRACE(version);
        pf::BinaryWriter w;
        // The block is a party count with its records, followed by a storage count with its own.
        w.writeInt32(1);
        writeRecord(w, {rat, "Old", team, 44}, version);
        w.writeInt32(1);
        writeRecord(w, {rat, "Kept", team, 45}, version);
        // Emptied so that the new hero of this pass takes the first slot again.
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cEntity* h = makeHero(seat, cPlayerData::TYPE_MAIN_PLAYER, 5.5f, 5.5f);
        pf::BinaryReader r(w.bytes());
        // The version comes from the caller, as the creature block does not hold it.
        ASSERT_TRUE(cGameChangerBH::parseFromSaveString_Creatures(h->mPlayerData, r, version));
        // A wrong guess at the record length would show here even if the fields checked below
        // happened to fit.
        EXPECT_TRUE(r.atEnd());
        const cCreatureParty* c = h->mPlayerData->creatureParty_GetSafe(0)->mCreaturePartyData;
        const cCreatureParty* s = h->mPlayerData->creatureParty_Storage_GetSafe(0);
        // An old record carries no level, so the creature keeps the 0 it was created with.
        EXPECT_EQ(c->mLevel, version >= 8 ? 44 : 0);
        EXPECT_EQ(s->mLevel, version >= 8 ? 45 : 0);
        EXPECT_FLOAT_EQ(c->mEXP, version >= 8 ? 7.5f : 0.0f);
        // The last attribute: 10 + 4 gives 14. It is right only if the four before it were read
        // too.
        EXPECT_EQ(c->mAttribute_ManuallyAdded[4], version >= 8 ? 14 : 0);
        // This field and the two below lie before the version split and must read the same in
        // both.
        EXPECT_EQ(c->mCombatPower_FromGenetics, 12);
        EXPECT_EQ(c->mNature, cCreatureParty::NATURE_ENDBASED);
        EXPECT_EQ(c->mMorphGeneration, 2);
    }
}

TEST_F(CreaturePartyTest, AnEmptyBlockEmptiesTheParty) {
    // Gives the party something to lose, because loading replaces what is there and does not add
    // to it.
    member(hero, "Gone");
    pf::BinaryWriter w;
    // Two zero counts, party and storage, are the smallest valid block.
    w.writeInt32(0);
    w.writeInt32(0);
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(cGameChangerBH::parseFromSaveString_Creatures(hero->mPlayerData, r, 8));
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 0);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_Storage_Total, 0);
    EXPECT_EQ(log.countHolding("Loading creatures - total=0, saveVNumIn= 8"), 1u);
}

// The reader replaces the party only when the whole block is good. A row writes one kind of
// damage, and the party and storage made before the loop must come through all of them unchanged.
TEST_F(CreaturePartyTest, ADamagedBlockFailsAtOnceAndKeepsThePartyAsItWas) {
    const int32_t rat = DBEntityBH::de_Rat_S->mIndexInContainer;
    const int32_t team = DBFactionBH::rCreatureSameTeam->mIndexInDatabase;
    struct Case {
        const char* what;
        std::function<void(pf::BinaryWriter&)> write;
    };
    const std::vector<Case> cases = {
        {"a truncated record",
         [&](pf::BinaryWriter& w) {
             // Announces two records, but the second one stops after its name.
             w.writeInt32(2);
             writeRecord(w, {rat, "A", team, 1}, 8);
             w.writeInt32(rat);
             w.writeString("B");
         }},
        {"a faction id the table lacks",
         [&](pf::BinaryWriter& w) {
             w.writeInt32(1);
             // The record has its full length, so it is the unknown faction that must fail it.
             writeRecord(w, {rat, "A", 9999, 1}, 8);
             w.writeInt32(0);
         }},
        {"a body id the table lacks",
         [&](pf::BinaryWriter& w) {
             w.writeInt32(1);
             writeRecord(w, {-1, "A", team, 1}, 8);
             w.writeInt32(0);
         }},
        {"a bad stored record after a good party",
         [&](pf::BinaryWriter& w) {
             // The party part is good by itself. It must still not be applied, because the storage
             // part that follows names faction -5.
             w.writeInt32(1);
             writeRecord(w, {rat, "A", team, 1}, 8);
             w.writeInt32(1);
             writeRecord(w, {rat, "B", -5, 1}, 8);
         }},
        {"a party count of 101", [&](pf::BinaryWriter& w) { w.writeInt32(101); }},
        {"a negative party count", [&](pf::BinaryWriter& w) { w.writeInt32(-1); }},
        {"a storage count of 10001",
         [&](pf::BinaryWriter& w) {
             // The party count is valid here, so the refusal has to come from the storage count.
             w.writeInt32(0);
             w.writeInt32(10001);
         }},
        {"nothing at all", [&](pf::BinaryWriter&) {}},
    };
    // Made once before the loop, so damage done by one row would also show in the rows after it.
    cEntity* kept = member(hero, "Kept");
    stored(hero, "Boxed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per row, so the count of one below belongs to this row alone.
        log.clear();
        pf::BinaryWriter w;
        c.write(w);
        pf::BinaryReader r(w.bytes());
        EXPECT_FALSE(cGameChangerBH::parseFromSaveString_Creatures(hero->mPlayerData, r, 8));
        EXPECT_EQ(log.countExactly("EXCEPTION WITH CREATURE!"), 1u) << log.text();
        EXPECT_EQ(partyNames(hero->mPlayerData), (std::vector<std::string>{"Kept"}));
        EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"Boxed"}));
        // The link between record and entity is checked as well, since matching names alone would
        // not show a member that had been rebuilt.
        EXPECT_EQ(kept->mCreaturePartyData->mLinkedEntity, kept);
        EXPECT_TRUE(kept->mIsActive);
    }
}

// ---- Party and storage ------------------------------------------------------------------------------------

TEST_F(CreaturePartyTest, CreaturesMoveBetweenStorageAndPartyWithTheirHealth) {
    // Follows one record through storage, party, storage, party and storage again. The record
    // stays the same object throughout; it is the linked entity that comes and goes.
    cCreatureParty* c = stored(hero, "Nibbles", 30.0f);
    ASSERT_TRUE(cGameChanger::creatureParty_RequestAddToParty(c, false));
    cEntity* e = c->mLinkedEntity;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mCreaturePartyData, c);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_Storage_Total, 0);
    EXPECT_EQ(partyNames(hero->mPlayerData), (std::vector<std::string>{"Nibbles"}));
    // Health is capped at what the body allows: a stored 30 on a body with a lower maximum comes
    // back as that maximum.
    EXPECT_FLOAT_EQ(e->mStatHP_, std::min(30.0f, e->mStatTHP));
    EXPECT_EQ(e->mMapPosition->mX, hero->mMapPosition->mX);

    // Wounded on the map, so the removal has to copy 12 into the record and not keep the old 30.
    e->mStatHP_ = 12.0f;
    // Carries out the removal straight away, without the prompt that
    // creatureParty_RequestRemoveFromParty can put up.
    cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil(seat, e);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 0);
    EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"Nibbles"}));
    EXPECT_FLOAT_EQ(c->mStatHP_Stored, 12.0f);
    EXPECT_EQ(c->mLinkedEntity, nullptr);
    // The entity is pooled, so it can still be read after the creature has gone into storage.
    EXPECT_FALSE(e->mIsActive);

    // A dead member is stored with no health.
    ASSERT_TRUE(cGameChanger::creatureParty_RequestAddToParty(c, false));
    c->mLinkedEntity->mIsDead = true;
    // The dead flag decides here: whatever health the entity still holds, the record gets 0.
    cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil(seat, c->mLinkedEntity);
    EXPECT_FLOAT_EQ(c->mStatHP_Stored, 0.0f);
}

TEST_F(CreaturePartyTest, RemovingAMemberWithoutALeaderChangesNothing) {
    cEntity* e = member(hero, "Stray");
    cCreatureParty* c = e->mCreaturePartyData;
    // Without a leader there is no storage to move to, so the rule must leave the member as it is
    // and not take it off the map.
    c->mCreatureParty_BelongToPartyLeader = nullptr;
    cGameChanger::creatureParty_RequestRemoveFromParty_Fulfil(seat, e);
    EXPECT_EQ(e->mCreaturePartyData, c) << "the creature keeps its record";
    EXPECT_TRUE(e->mIsActive);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 1);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_Storage_Total, 0);
}

TEST_F(CreaturePartyTest, RemoveAllStoresEveryMemberInPartyOrder) {
    // First tried on an empty party, where it must do nothing.
    cGameChanger::creatureParty_RequestRemoveFromParty_All(hero);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_Storage_Total, 0);
    for (const char* n : {"A", "B", "C"})
        member(hero, n);
    cGameChanger::creatureParty_RequestRemoveFromParty_All(hero);
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 0);
    // The list shrinks while it is emptied. A loop with a rising index would take A, find C at
    // index 1 and skip B, and this check would show it.
    EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"A", "B", "C"}));
}

// A prompt can be answered long after it was put up, so its yes has to carry the creature's
// identity. The window is switched to another creature in between to prove it.
TEST_F(CreaturePartyTest, ARemoveConfirmationActsOnTheCreatureItAskedAbout) {
    cEntity* asked = member(hero, "Asked");
    cEntity* shownLater = member(hero, "ShownLater");
    // With true the rule asks first, so nothing has moved when it returns.
    cGameChanger::creatureParty_RequestRemoveFromParty(asked, true);
    const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->mActionOnYesPressed, nullptr);
    EXPECT_EQ(box->mActionOnYesPressed->mActionIndex, cActionManager::GAME_MOVECREATUREPARTY_FROMPARTY_TOSTORAGE);
    // By the time yes is pressed the window shows another creature.
    showInManageWindow(shownLater, nullptr);
    // Stands for pressing yes: the action stored in the prompt is run directly.
    cActionManager::processAction(box->mActionOnYesPressed.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr, nullptr);
    // "Asked" has gone, although the manage window shows the other creature.
    EXPECT_EQ(partyNames(hero->mPlayerData), (std::vector<std::string>{"ShownLater"}));
    EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"Asked"}));
    // The same yes again is stale: the creature is stored already.
    cActionManager::processAction(box->mActionOnYesPressed.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr, nullptr);
    EXPECT_EQ(partyNames(hero->mPlayerData), (std::vector<std::string>{"ShownLater"}));
}

// Deletion is stricter than removal. The yes works only while the manage window still shows the
// creature it was asked about.
TEST_F(CreaturePartyTest, PermanentDeletionDropsOnlyTheRecordItAskedAbout) {
    cCreatureParty* asked = stored(hero, "Asked");
    cCreatureParty* other = stored(hero, "Other");
    cGameChanger::creatureParty_RequestPermaDeleteFromStorage(asked, true);
    const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
    ASSERT_NE(box, nullptr);
    // A shared copy keeps the action alive after the prompt is gone, so that it can be run twice.
    std::shared_ptr<cAction> yes = box->mActionOnYesPressed;
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->mActionIndex, cActionManager::GAME_PERMADELETECREATUREPARTY);

    // The window now shows a different creature, so neither the shown one nor the asked one may be
    // deleted.
    showInManageWindow(nullptr, other);
    cActionManager::processAction(yes.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr, nullptr);
    EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"Asked", "Other"}))
        << "a yes for another creature deletes nothing";

    showInManageWindow(nullptr, asked);
    cActionManager::processAction(yes.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr, nullptr);
    EXPECT_EQ(storageNames(hero->mPlayerData), (std::vector<std::string>{"Other"}));
    // The record may be gone by now, so the test passes the old pointer on without reading through
    // it.
    EXPECT_FALSE(hero->mPlayerData->creatureParty_Owns(asked));
    EXPECT_FALSE(manage->mIsActive) << "the manage window closes";
}

// A stored health of 0 puts the creature on the map already dead, and the respawn must then bring
// both the entity flag and the record's state back together.
TEST_F(CreaturePartyTest, AMemberPutOnTheMapWithNoHealthLiesDeadQuietly) {
    cEntity* e = member(hero, "Limp", 0.0f);
    cCreatureParty* c = e->mCreaturePartyData;
    EXPECT_TRUE(e->mIsDead);
    EXPECT_EQ(c->mEntityState_Current, cCreatureParty::STATE_DEAD_BUTCANBEREVIVED);
    // This flag keeps the creature from announcing a death that did not happen just now.
    EXPECT_TRUE(c->mTemporariliyDisableDeathMessage);
    EXPECT_EQ(e->mapHPBar_Get(false), nullptr);

    // Revives the party directly, without the leader having died.
    cGameChanger::creatureParty_RespawnParty(hero->mPlayerData, true);
    EXPECT_FALSE(e->mIsDead);
    EXPECT_EQ(c->mEntityState_Current, cCreatureParty::STATE_ALIVE);
}

TEST_F(CreaturePartyTest, AnAttributeItemPointSurvivesTheSave) {
    cCreatureParty* c = stored(hero, "Strong");
    ASSERT_TRUE(
        cGameChanger::creatureParty_RequestItem_AttributeBoost_Fulfil(seat, c, cMoreIndepthData::ATTRIBUTE_END));
    // A point from an item goes into the manually added list, which the save block carries. The
    // separate found-by-map count must stay at 0.
    EXPECT_EQ(c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_END], 1);
    EXPECT_EQ(c->mAttribute_FoundByMap[cMoreIndepthData::ATTRIBUTE_END], 0);
    ASSERT_NE(cWindow_QuickMessage::mSpecificClassInstance, nullptr);
    // Filled in by the text function, which returns the message and writes the title here. The
    // test compares only the message.
    std::string title;
    EXPECT_EQ(cWindow_QuickMessage::mSpecificClassInstance->mText,
              cLanguage::creature_AddAttributePointFromItem(c, cMoreIndepthData::ATTRIBUTE_END, title))
        << "the point is told as a quick message";
    // There are five attributes, 0 to 4, so 5 is the first index that has to be refused. The next
    // line does the same for a missing creature.
    EXPECT_FALSE(cGameChanger::creatureParty_RequestItem_AttributeBoost_Fulfil(seat, c, 5));
    EXPECT_FALSE(cGameChanger::creatureParty_RequestItem_AttributeBoost_Fulfil(seat, nullptr, 0));

    pf::BinaryWriter w;
    cGameChangerBH::toSaveString_Creatures(hero->mPlayerData, w);
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(cGameChangerBH::parseFromSaveString_Creatures(hero->mPlayerData, r, 8));
    // Fetched again from storage and not read through c, because loading replaced the hero's
    // records.
    EXPECT_EQ(hero->mPlayerData->creatureParty_Storage_GetSafe(0)->mAttribute_ManuallyAdded[2], 1);

    // Without the manage window open the item is kept and the party window opens to choose a creature.
    manage->mIsActive = false;
    // False tells the caller that the item was not used up.
    EXPECT_FALSE(cGameChanger::creatureParty_RequestItem_AttributeBoost(hero, cMoreIndepthData::ATTRIBUTE_STR));
    ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
    EXPECT_EQ(cWindow_Message::getCurrent()->mDescription, cLanguage::CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN);
}

// A creature's notice that comes while another is still showing starts the notice's animation again, so it
// stays its full time instead of vanishing with the earlier one.
TEST_F(CreaturePartyTest, ACreaturesNoticeRestartsANoticeAlreadyShowing) {
    // An entry triggers its notice and returns the text that should then be on show, so the loop
    // can treat the two kinds alike.
    const std::vector<std::pair<const char*, std::function<std::string(cCreatureParty*)>>> notices = {
        {"joins the party",
         [this](cCreatureParty* c) {
             EXPECT_TRUE(cGameChanger::creatureParty_RequestAddToParty(c, true));
             std::string title;
             return cLanguage::creature_AddToPartyConfirmed(c, title);
         }},
        {"a point from an item",
         [this](cCreatureParty* c) {
             EXPECT_TRUE(cGameChanger::creatureParty_RequestItem_AttributeBoost_Fulfil(
                 seat, c, cMoreIndepthData::ATTRIBUTE_STR));
             std::string title;
             return cLanguage::creature_AddAttributePointFromItem(c, cMoreIndepthData::ATTRIBUTE_STR, title);
         }},
    };
    cWindow_QuickMessage* notice = cWindow_QuickMessage::mSpecificClassInstance;
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->mAnimator, nullptr);
    for (const auto& [name, show] : notices) {
        SCOPED_TRACE(name);
        cWindow_QuickMessage::request("Level up!", true);
        // Moves the animation on, so that a restart can be told from one that had not run at all.
        notice->mAnimator->advance(0.3f);
        // Without a time above zero here, the zero expected at the end would prove nothing.
        ASSERT_GT(notice->mAnimator->normalizedTime(0), 0.0f);
        // A new stored creature per pass, as the first entry moves its creature into the party.
        const std::string want = show(stored(hero, "Newcomer"));
        EXPECT_EQ(notice->mText, want);
        EXPECT_TRUE(notice->mIsActive);
        // Changing the text is not enough: the time must be back at 0, or the new notice would
        // vanish with the old one.
        EXPECT_FLOAT_EQ(notice->mAnimator->normalizedTime(0), 0.0f) << "the animation starts again";
    }
}

TEST_F(CreaturePartyTest, AMorphKeepsAShareOfTheCreatureAndTakesTheStone) {
    cItemData* stone = nullptr;
    // Creates the stone on the spot and sets the pointer, so the test does not need the item table
    // loaded.
    DBItem::cr(stone, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "Morph stone", std::nullopt,
               nullptr, nullptr, nullptr, 0, false);
    struct Case {
        // 89 and 90 lie on either side of the lowest level that can morph.
        int level;
        bool hard;
        bool morphed;
        // The product is cut down to a whole number: 37 x 0.7 is 25.9 and gives 25, and 37 x 0.42
        // is 15.54 and gives 15.
        int attribute;
    };
    // A potency of 100 clamps the keep factor to 0.7 (0.42 in hard mode): 37 keeps 25, or 15.
    const std::vector<Case> cases = {{89, false, false, 37}, {90, false, true, 25}, {90, true, true, 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        SCOPED_TRACE(k.hard);
        cGameSettings::MODE_HARDMODE = k.hard;
        cCreatureParty* c = stored(hero, "Morph");
        c->mLevel = k.level;
        c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR] = 37;
        hero->mInventory->addItem(stone, 1, false, false);
        // Clears the prompt of the previous pass, so that getCurrent returns this one.
        cWindow_Message::resetAll();
        showInManageWindow(nullptr, c);
        // False even when the morph is on offer, because the stone is taken on the yes and not
        // when it is used.
        EXPECT_FALSE(cGameChanger::creatureParty_RequestItem_MorphStone(hero, 100.0f, nullptr, stone));
        const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
        ASSERT_NE(box, nullptr);
        // At level 89 the message has no yes action and just tells the player. At 90 it is a real
        // question.
        if (box->mActionOnYesPressed)
            cActionManager::processAction(box->mActionOnYesPressed.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr,
                                          nullptr);
        EXPECT_EQ(c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR], k.attribute);
        // A morph starts the creature over at level 1 and raises its generation from 1 to 2. A
        // refusal leaves both alone.
        EXPECT_EQ(c->mLevel, k.morphed ? 1 : k.level);
        EXPECT_EQ(c->mMorphGeneration, k.morphed ? 2 : 1);
        EXPECT_EQ(hero->mInventory->getQuantity(stone), k.morphed ? 0 : 1);
        // The pending morph has to be cleared, or a later yes could still find a creature in it.
        EXPECT_EQ(cGameChanger::mCreature_MorphData->mCreature, nullptr);
        // Asks for far more than the hero holds, so a stone left by a refused morph does not count
        // in the next pass.
        hero->mInventory->removeQuantity(stone, 100, false, false);
    }
}

TEST_F(CreaturePartyTest, AStaleMorphConfirmationDoesNothing) {
    cItemData* stone = nullptr;
    DBItem::cr(stone, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "Morph stone", std::nullopt,
               nullptr, nullptr, nullptr, 0, false);
    // Two stones, so a wrongly accepted yes would show in the quantity as well as in the level.
    hero->mInventory->addItem(stone, 2, false, false);
    cCreatureParty* first = stored(hero, "First");
    cCreatureParty* second = stored(hero, "Second");
    first->mLevel = second->mLevel = 95;
    showInManageWindow(nullptr, first);
    cGameChanger::creatureParty_RequestItem_MorphStone(hero, 1.0f, nullptr, stone);
    // Kept before the second request is made, which puts up a prompt of its own.
    std::shared_ptr<cAction> firstYes = cWindow_Message::getCurrent()->mActionOnYesPressed;
    // A second request overwrites the pending use: the first prompt's yes no longer names it.
    showInManageWindow(nullptr, second);
    cGameChanger::creatureParty_RequestItem_MorphStone(hero, 1.0f, nullptr, stone);
    // The yes names the first creature while the pending use names the second. On a mismatch
    // neither is morphed and no stone is taken.
    cActionManager::processAction(firstYes.get(), hero, nullptr, nullptr, 1.0f, hero, nullptr, nullptr);
    EXPECT_EQ(first->mLevel, 95);
    EXPECT_EQ(second->mLevel, 95);
    EXPECT_EQ(hero->mInventory->getQuantity(stone), 2);

    // A creature deleted while its prompt waits is not morphed either.
    showInManageWindow(nullptr, second);
    cGameChanger::creatureParty_RequestItem_MorphStone(hero, 1.0f, nullptr, stone);
    // Takes the creature out of the storage list while the prompt still waits for its answer.
    hero->mPlayerData->creatureParty_Storage_RemoveAndBump_FromGameChangerOnly(second);
    // Called directly with the matching id, so the refusal must come from the creature no longer
    // being stored and not from a wrong id.
    cGameChanger::creatureParty_RequestItem_MorphStone_Fulfil(second->mConfirmId);
    EXPECT_EQ(second->mLevel, 95);
    EXPECT_EQ(hero->mInventory->getQuantity(stone), 2);
}

TEST_F(CreaturePartyTest, NamingTheShownCreatureStopsAtEighteenCharacters) {
    cEntity* e = member(hero, "Old");
    showInManageWindow(e, nullptr);
    cGameChanger::creatureParty_SetName_CurrentlyManaged(seat, "Sir Reginald Whiskerton the Third");
    // "Sir Reginald Whisk" is 18 characters, counting the two spaces.
    EXPECT_EQ(e->mCreaturePartyData->mName, "Sir Reginald Whisk");
    cCreatureParty* s = stored(hero, "Boxed");
    // The same call has to work for a stored creature, which the window shows by its record and
    // not by an entity.
    showInManageWindow(nullptr, s);
    cGameChanger::creatureParty_SetName_CurrentlyManaged(seat, "Box");
    EXPECT_EQ(s->mName, "Box");
    // The window's pointer still names the stored creature, but a closed window counts as nothing
    // chosen.
    manage->mIsActive = false;
    cGameChanger::creatureParty_SetName_CurrentlyManaged(seat, "Ignored");
    EXPECT_EQ(s->mName, "Box");
}

TEST_F(CreaturePartyTest, TheSecondPlayersPartyHidesAndComesBackBesideItsLeader) {
    cEntity* e = member(hero, "Follower", 35.0f);
    // Differs from the 35 it joined with, so hiding has to save the live value.
    e->mStatHP_ = 21.0f;
    // The rule works on the party of the seat it is given, so the test can use its one seat here.
    cGameChanger::creatureParty_DeactivateAllFromPlayer2LeftGame(seat);
    cCreatureParty* c = e->mCreaturePartyData;
    EXPECT_TRUE(c->mTemporariliyNotInGame);
    // A hidden creature is put into the same state as a dead one, and mTemporariliyNotInGame is
    // what tells the two apart.
    EXPECT_EQ(c->mEntityState_Current, cCreatureParty::STATE_DEAD_BUTCANBEREVIVED);
    EXPECT_TRUE(e->mIsDead);
    EXPECT_FLOAT_EQ(c->mStatHP_Stored, 21.0f);
    // A scale of zero is what makes it invisible.
    EXPECT_EQ(e->object()->localScale(), (pf::Vec2{0, 0}));
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 1) << "hidden, still in the list";

    // The leader moves while the party is hidden, so the creature has to appear at the new place:
    // 40.7, 12.2 gives tile 40, 12.
    hero->mMapPosition->set(40.7f, 12.2f, 0);
    cGameChanger::creatureParty_SpawnAllFromPlayer2JoinGame(seat);
    EXPECT_FALSE(c->mTemporariliyNotInGame);
    EXPECT_EQ(c->mEntityState_Current, cCreatureParty::STATE_ALIVE);
    EXPECT_FALSE(e->mIsDead);
    // Comes back with the health saved on leaving, not with full health, and no higher than its
    // maximum.
    EXPECT_FLOAT_EQ(e->mStatHP_, std::min(21.0f, e->mStatTHP));
    EXPECT_FLOAT_EQ(e->mMapPosition->mX, 40.0f);
    EXPECT_FLOAT_EQ(e->mMapPosition->mY, 12.0f);
    EXPECT_NE(e->object()->localScale(), (pf::Vec2{0, 0}));
}

TEST_F(CreaturePartyTest, TheLeadersDeathTakesEveryLivingMember) {
    cEntity* a = member(hero, "A");
    cEntity* b = member(hero, "B");
    hero->mStatHP_ = 5.0f;
    // Health of 5 less 50 kills the hero through the ordinary damage path, which is what has to
    // take the members along.
    ASSERT_TRUE(cGameChanger::modifyHP(hero, -50.0f, nullptr, false, false));
    ASSERT_TRUE(hero->mIsDead);
    EXPECT_TRUE(a->mIsDead);
    EXPECT_TRUE(b->mIsDead);
}

// The party falls with its leader and is back on its feet beside it after the respawn, at the spawn point, with
// full health; a member out of the game (its leader's seat left) stays down.
TEST_F(CreaturePartyTest, TheRespawnRevivesThePartyBesideItsLeader) {
    cEntity* a = member(hero, "A");
    cEntity* b = member(hero, "B");
    cEntity* away = member(hero, "Away");
    hero->mStatHP_ = 5.0f;
    ASSERT_TRUE(cGameChanger::modifyHP(hero, -50.0f, nullptr, false, false));
    ASSERT_TRUE(a->mIsDead && b->mIsDead && away->mIsDead);
    // Set after the deaths, so this member falls with the others and differs only when the party
    // is revived.
    away->mCreaturePartyData->mTemporariliyNotInGame = true;
    // Well away from where the hero died, so members left at the old spot would be noticed.
    hero->mPlayerData->mSpawnPosition.set(30.5f, 25.5f, cMapManager::mCurrentMapIndex);
    log.clear();

    cGameChanger::death_RespawnAllPlayerEntities(false, true, nullptr, false, false, false);
    EXPECT_FALSE(hero->mIsDead);
    for (cEntity* e : {a, b}) {
        SCOPED_TRACE(e->mCreaturePartyData->mName);
        EXPECT_FALSE(e->mIsDead);
        EXPECT_EQ(e->mCreaturePartyData->mEntityState_Current, cCreatureParty::STATE_ALIVE);
        // A respawn heals fully, unlike the return of a hidden party, which restores the saved
        // health.
        EXPECT_FLOAT_EQ(e->mStatHP_, e->mStatTHP);
        EXPECT_FLOAT_EQ(e->mMapPosition->mX, 30.0f) << "at the leader's tile";
        EXPECT_FLOAT_EQ(e->mMapPosition->mY, 25.0f);
    }
    EXPECT_TRUE(away->mIsDead);
}

// ---- Capture ----------------------------------------------------------------------------------------------

class CreatureCaptureTest : public CreaturePartyTest {
protected:
    // Owns the trap items. The map items point at them by plain pointer, so they have to last as
    // long as the test.
    std::vector<std::unique_ptr<cItem>> items;
    void SetUp() override {
        CreaturePartyTest::SetUp();
        // Creates the six trap kinds the capture rules compare against. The first entry spells out
        // std::pair, which gives the bare braces after it their type.
        for (auto [ref, name] : {std::pair{&DBItemBH::rCreature_Bait_S, "Bait S"},
                                 {&DBItemBH::rCreature_Bait_M, "Bait M"},
                                 {&DBItemBH::rCreature_Bait_L, "Bait L"},
                                 {&DBItemBH::rCreature_SnareTrap_S, "Snare S"},
                                 {&DBItemBH::rCreature_SnareTrap_M, "Snare M"},
                                 {&DBItemBH::rCreature_SnareTrap_L, "Snare L"}})
            DBItem::cr(*ref, "", cItemData::BASETYPE_ITEMTRAP, nullptr, 0.5f, 10, nullptr, name, std::nullopt, nullptr,
                       nullptr, nullptr, 0, false);
        // At skill 10 the limit is 15, so creatures up to level 45 can be baited unless a test
        // changes the skill.
        setSkill(10);
    }
    void setSkill(int levelIn) { hero->mPlayerData->skill_Get(DBSkillBH::rMonster_Capturing)->mLevel = levelIn; }
    // A trap item of a kind laid by the hero, on the map.
    cMapItem* trap(cItemData* kind) {
        // The quantity, the trap flag and the laying entity are what turn this plain item into a
        // laid trap. The entity matters because traps spare the friends of whoever laid them.
        items.push_back(std::make_unique<cItem>(nullptr, 0));
        cItem* it = items.back().get();
        it->mItemData = kind;
        it->mQuantity = 1;
        it->mPlacedAsTrap = true;
        it->mPlacedAsTrap_SourceEntity = hero;
        cMapItem* mi = pf::Object::create("Trap", nullptr)->addComponent<cMapItem>();
        mi->mLinkedItem = it;
        return mi;
    }
    // Writes the level and the capture defence into the shared rat row before spawning, so they
    // hold for later rats until the next call. A lower defence makes the creature harder to catch:
    // 0.001 is close to impossible.
    cEntity* wild(int levelIn, float defenceIn = 0.98f) {
        DBEntityBH::de_Rat_S->mLevel = levelIn;
        DBEntityBH::de_Rat_S->mCreature_CaptureDefence = defenceIn;
        return spawnFor(placeholder(DBEntityBH::de_Rat_S, 22.5f, 20.5f));
    }
    // Null covers both cases, an entity with no status part at all and one that has no charm.
    static cStatus* charm(cEntity* e) {
        return e->mExtension_Status ? e->mExtension_Status->getStatus(DBStatusBH::rCreature_Charm) : nullptr;
    }
    static bool pacified(cEntity* e) {
        return e->mExtension_Status && e->mExtension_Status->getStatus(DBStatusBH::rCreature_Pacified);
    }
    // Adds the charm directly, without bait, and then sets its affection, which the status keeps
    // in its general-purpose extra value. Returns null if the status was not taken on.
    static cStatus* charmWith(cEntity* e, float affectionIn) {
        bool wasNew = false;
        cStatus* s =
            cGameChanger::status_Add(e, DBStatusBH::rCreature_Charm, wasNew, 1.0f, false, nullptr, false, false);
        if (s) s->mExtraValue_ForMiscPurposes = affectionIn;
        return s;
    }
    // Lays a medium bait. The result says whether the trap item is used up, not whether the
    // creature was charmed.
    bool bait(cEntity* e) {
        return cGameChangerBH::creature_ProcessBaitFromTrap_ReturnTrueToDestroyTrapItem(
            e, trap(DBItemBH::rCreature_Bait_M), hero->mPlayerData);
    }
    // Uses the large snare unless told otherwise. True means the snare is spent, which also
    // happens when the creature breaks free.
    bool snare(cEntity* e, cItemData* kind = nullptr) {
        return cGameChangerBH::creature_ProcessCaptureFromTrap_ReturnTrueToDestroyTrapItem(
            e, trap(kind ? kind : DBItemBH::rCreature_SnareTrap_L), hero->mPlayerData);
    }
};

// The division keeps its fraction. At skill 0 the limit is 5: level 15 gives exactly 5 and passes,
// while 16 gives 5.33 and is refused. At skill 10 the limit is 15, so 45 passes and 48, giving 16,
// does not.
TEST_F(CreatureCaptureTest, BaitAndSnareRefuseCreaturesTooStrongForTheSkill) {
    struct Case {
        int level;
        int skill;
        bool accepted;
    };
    // Refused when level / 3 is above skill + 5; a snare never refuses a creature of level 15 or less.
    const std::vector<Case> cases = {{45, 10, true}, {48, 10, false}, {15, 0, true}, {16, 0, false}, {3, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setSkill(c.skill);
        cEntity* e = wild(c.level);
        EXPECT_EQ(bait(e), c.accepted);
        EXPECT_EQ(charm(e) != nullptr, c.accepted);
        // A second rat, charmed by hand, so that a refused snare is down to its strength and not
        // to a missing charm.
        cEntity* f = wild(c.level);
        charmWith(f, 19.0f);
        EXPECT_EQ(snare(f), c.accepted);
        // Both rats leave the map before the next pass spawns its own at the same spot.
        e->setActive(false);
        f->setActive(false);
    }
}

TEST_F(CreatureCaptureTest, BaitStopsAtTheAffectionLimitButStillCharms) {
    cEntity* e = wild(3);
    // Exactly at the limit, which already counts as full: the bait is not used up and adds
    // nothing.
    cStatus* s = charmWith(e, 20.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(bait(e)) << "the bait stays on the ground";
    EXPECT_FLOAT_EQ(s->mExtraValue_ForMiscPurposes, 20.0f);
    EXPECT_NE(charm(e), nullptr);

    // Just below the limit the bait is taken whole. Its gain is not cut off at 20.
    s->mExtraValue_ForMiscPurposes = 19.9f;
    EXPECT_TRUE(bait(e));
    EXPECT_GT(charm(e)->mExtraValue_ForMiscPurposes, 20.0f) << "below the limit the sum may pass it";
}

TEST_F(CreatureCaptureTest, ASnareNeedsTheCharmAndItsRollDecides) {
    cEntity* plain = wild(3);
    EXPECT_FALSE(snare(plain)) << "without the charm the snare stays";

    // A nearly uncatchable creature breaks free: the snare is spent and the affection cut to 40 %.
    struct Fail {
        // Cut to 40 %, an affection of 10 leaves 4 and the charm holds, while 0.2 leaves 0.08 and
        // the charm ends.
        float affection;
        bool charmStays;
    };
    for (const Fail& f : {Fail{10.0f, true}, Fail{0.2f, false}}) {
        SCOPED_TRACE(f.affection);
        // Level 20 is well within the limit for skill 10, so the failure comes from the roll and
        // not from a refusal.
        cEntity* e = wild(20, 0.001f);
        charmWith(e, f.affection);
        // True although the creature got away, because a sprung snare is gone either way.
        EXPECT_TRUE(snare(e, DBItemBH::rCreature_SnareTrap_S));
        EXPECT_EQ(charm(e) != nullptr, f.charmStays);
        if (f.charmStays) {
            EXPECT_FLOAT_EQ(charm(e)->mExtraValue_ForMiscPurposes, 4.0f);
        }
        EXPECT_FALSE(pacified(e));
        e->setActive(false);
    }

    // A large snare on a well-charmed rat with a strong capturing bonus always holds: charm gone, pacified and
    // standing still.
    hero->mPlayerData->mBuff_Ability_Creature_CapturingMult = 10.0f;
    cEntity* e = wild(3);
    // Affection at its limit, together with the large snare and the tenfold bonus, takes chance
    // out of the capture.
    charmWith(e, 20.0f);
    EXPECT_TRUE(snare(e));
    EXPECT_EQ(charm(e), nullptr);
    EXPECT_TRUE(pacified(e));
    EXPECT_FLOAT_EQ(e->mAnimation_MovingSpeed, 0.0f);
}

TEST_F(CreatureCaptureTest, HardModeCutsTheCaptureChance) {
    // Reads the last chance written to the log, or -1 if there is none. The chance itself is
    // compared, because the outcome of a single roll would tell nothing about it.
    auto loggedChance = [&]() {
        const std::string key = "Capture successRate = ";
        const std::string text = log.text();
        const size_t at = text.rfind(key);
        return at == std::string::npos ? -1.0f : std::stof(text.substr(at + key.size()));
    };
    cEntity* e = wild(20, 0.3f);
    charmWith(e, 5.0f);
    // The result is ignored, since the call is made for the line it logs.
    snare(e, DBItemBH::rCreature_SnareTrap_S);
    const float normal = loggedChance();
    cGameSettings::MODE_HARDMODE = true;
    // A second rat with the same level, defence and affection, so hard mode is the one difference
    // between the two chances.
    cEntity* f = wild(20, 0.3f);
    charmWith(f, 5.0f);
    snare(f, DBItemBH::rCreature_SnareTrap_S);
    // Rules out both a missing line, which gives -1, and a chance of 0, for which any factor would
    // fit.
    ASSERT_GT(normal, 0.0f);
    EXPECT_NEAR(loggedChance(), normal * 0.6f, 1e-4f);
}

TEST_F(CreatureCaptureTest, NamedCharactersAreNeverCharmedOrCaptured) {
    cCharacterData bram("Bram");
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 22.5f, 20.5f);
    // Set on the placeholder before spawning, so the creature comes into the world as a named
    // character.
    p->mCharacterData = &bram;
    cEntity* e = spawnFor(p);
    EXPECT_FALSE(bait(e));
    EXPECT_EQ(charm(e), nullptr);
    // Charmed by hand because the bait refused. The snare then has its charm and must still say no
    // because of the character.
    charmWith(e, 20.0f);
    EXPECT_FALSE(snare(e));
    e->setActive(false);
}

TEST_F(CreatureCaptureTest, TrapsIgnorePlayersAndFriends) {
    cEntity* e = wild(3);
    // The same trap is touched three times. The first two touches must leave it working for the
    // wild rat.
    cMapItem* t = trap(DBItemBH::rCreature_Bait_M);
    cGameChangerBH::trap_ProcessTrap_Item(hero, t);
    EXPECT_EQ(charm(hero), nullptr);
    // Touched by a friend of the trap's owner: nothing happens.
    cEntity* friendOfHero = member(hero, "Pal");
    cGameChangerBH::trap_ProcessTrap_Item(friendOfHero, t);
    EXPECT_EQ(charm(friendOfHero), nullptr);
    cGameChangerBH::trap_ProcessTrap_Item(e, t);
    EXPECT_NE(charm(e), nullptr);
}

TEST_F(CreatureCaptureTest, APacifiedCreatureJoinsThePartyOrItsStorageWhenFull) {
    // An empty party and one at its limit of 10, where the next capture must go to storage.
    for (int members : {0, 10}) {
        SCOPED_TRACE(members);
        // Drops the creature captured in the previous pass, so the counts below start from zero.
        hero->mPlayerData->creatureParty_ResetToEmpty_ForLoading();
        for (int i = 0; i < members; ++i)
            member(hero, "M" + std::to_string(i));
        cWindow_Message::resetAll();
        cEntity* e = wild(3);
        // Before the capture the creature offers nothing to interact with, so this hook and the
        // next have to decline.
        EXPECT_FALSE(cGameChangerBH::interaction_CanInteractWithEntity_Extra(e));
        EXPECT_FALSE(cGameChangerBH::interaction_ProcessEntity_Extra(e, hero));
        charmWith(e, 20.0f);
        hero->mPlayerData->mBuff_Ability_Creature_CapturingMult = 10.0f;
        ASSERT_TRUE(snare(e));
        ASSERT_TRUE(cGameChangerBH::interaction_CanInteractWithEntity_Extra(e));
        // Taken before the interaction, which removes the creature from the map.
        cEntityPlaceholder* p = e->mLinkedPlaceholder;
        EXPECT_TRUE(cGameChangerBH::interaction_ProcessEntity_Extra(e, hero));
        EXPECT_FALSE(e->mIsActive);
        EXPECT_EQ(p->mCurrentState, 0) << "the wild creature does not come back";
        const cCreatureParty* c = nullptr;
        if (members < 10) {
            ASSERT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 1);
            c = hero->mPlayerData->creatureParty_GetSafe(0)->mCreaturePartyData;
            // The new member starts with full health, whatever state the wild creature was in.
            EXPECT_FLOAT_EQ(c->mLinkedEntity->mStatHP_, c->mLinkedEntity->mStatTHP);
        } else {
            EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 10);
            ASSERT_EQ(hero->mPlayerData->mCreatureParty_Storage_Total, 1);
            c = hero->mPlayerData->creatureParty_Storage_GetSafe(0);
        }
        EXPECT_EQ(c->mName, "Pet " + DBEntityBH::de_Rat_S->mName);
        EXPECT_EQ(c->mLevel, 1) << "a new capture levels up once from 0";
        EXPECT_EQ(c->mMorphGeneration, 1);
        EXPECT_FLOAT_EQ(c->mLoyalty, 0.01f);
        // Checked as a lower bound and not as an exact number.
        EXPECT_GE(c->mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR], 5);
        ASSERT_NE(cWindow_Message::getCurrent(), nullptr);
        std::string title;
        // The last argument picks the wording for a creature that went to storage because the
        // party was full.
        EXPECT_EQ(cWindow_Message::getCurrent()->mDescription,
                  cLanguage::creature_CapturedFully_AndAddedToParty(e, title, members >= 10));
    }
}

// What the new member is made of comes from the entity and the party list, not from the capture rule: its leader,
// its team, its record linked both ways and a bag of its own.
TEST_F(CreatureCaptureTest, ACapturedCreatureArrivesLinkedToItsLeaderOnItsTeamWithItsOwnBag) {
    cEntity* e = wild(3);
    charmWith(e, 20.0f);
    hero->mPlayerData->mBuff_Ability_Creature_CapturingMult = 10.0f;
    ASSERT_TRUE(snare(e));
    ASSERT_TRUE(cGameChangerBH::interaction_ProcessEntity_Extra(e, hero));
    ASSERT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 1);
    // Taken from the party list, since the member is an entity of its own and not the wild one
    // that was caught.
    cEntity* pet = hero->mPlayerData->creatureParty_GetSafe(0);
    ASSERT_NE(pet, nullptr);
    cCreatureParty* c = pet->mCreaturePartyData;
    ASSERT_NE(c, nullptr);
    // Record and entity must point at each other, as the rules reach one from the other in both
    // directions.
    EXPECT_EQ(c->mLinkedEntity, pet);
    EXPECT_EQ(c->mCreatureParty_BelongToPartyLeader, hero);
    EXPECT_EQ(c->mFaction, DBFactionBH::rCreatureSameTeam);
    EXPECT_EQ(c->mEntityData, DBEntityBH::de_Rat_S);
    EXPECT_EQ(pet->getFaction(), DBFactionBH::rCreatureSameTeam);
    ASSERT_NE(pet->mInventory, nullptr);
    EXPECT_EQ(pet->mInventory->mItem.capacity(), 10u);
    // A bag still tied to another entity would have creatures sharing their items.
    EXPECT_EQ(pet->mInventory->mBelongTo_Entity, pet);
    EXPECT_FALSE(pet->mInventory->mIsBank);
}

// The finder's side of a capture: the player's own finder offers the pacified creature before any character
// rule, and its press takes the creature in through the real hooks instead of asking for a dialogue.
TEST_F(CreatureCaptureTest, ThePlayersFinderOffersAPacifiedCreatureAndItsPressTakesItIn) {
    cInteractionManager* finder = hero->mPlayerData->mInteractionManager;
    ASSERT_NE(finder, nullptr);
    cEntity* e = wild(3);
    EXPECT_FALSE(finder->interaction_CanInteractWith(e)) << "a wild creature without a character is no candidate";
    charmWith(e, 20.0f);
    hero->mPlayerData->mBuff_Ability_Creature_CapturingMult = 10.0f;
    ASSERT_TRUE(snare(e));
    // Starts as true, so the false read afterwards shows that the finder wrote it.
    bool alt = true;
    EXPECT_TRUE(finder->interaction_CanInteractWith(e, alt));
    EXPECT_FALSE(alt);
    // A pacified creature that died meanwhile is no candidate and its press takes nothing.
    e->mIsDead = true;
    EXPECT_FALSE(finder->interaction_CanInteractWith(e));
    // Returns true as the successful press below does, so the party count is what shows that
    // nothing was taken in.
    EXPECT_TRUE(finder->interaction_Process_ReturnTrueToSearchForNewInteraction(e, false));
    EXPECT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 0);
    e->mIsDead = false;
    // Cleared first, so the null found after the press means that no dialogue was asked for.
    cDialogueManager::mDia_Requested = nullptr;
    EXPECT_TRUE(finder->interaction_Process_ReturnTrueToSearchForNewInteraction(e, false));
    EXPECT_EQ(cDialogueManager::mDia_Requested, nullptr);
    ASSERT_EQ(hero->mPlayerData->mCreatureParty_EntityList_Total, 1);
    EXPECT_EQ(hero->mPlayerData->creatureParty_GetSafe(0)->mCreaturePartyData->mName,
              "Pet " + DBEntityBH::de_Rat_S->mName);
    EXPECT_FALSE(e->mIsActive);
}

} // namespace
