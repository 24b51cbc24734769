// Which entities carry a name label, with which text, colour and size, on the real label and bar pools; and
// that the label sits on the health bar, fades in the physics step and goes back to the pool with its entity.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EntityFixture.h"
#include "combat/DBFaction.h"
#include "combat/cFactionData.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "platform/RichText.h"
#include "platform/TextRenderer.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "world/cMapHPBar.h"
#include "world/cMapText_EntityName.h"
#include "world/cWorldTemplates.h"

namespace {

// Makes entities live in different situations and reads the text, colour and scale of the label
// each one holds in mEntityName. What decides the label is set on the placeholder, the creature
// party or the player data; the death rules and the player sync then change it on a living entity.
// Deactivating the entity must clear its pointer and free the label. The fixture replaces the
// static player faction and summon text with its own, so tear-down has to put the old values back.
class EntityNameLabelTest : public EntityTest {
protected:
    // The prefab names must match the templates registered just before them. Both pools are
    // emptied so that no label or bar from an earlier test is handed out.
    void SetUp() override {
        EntityTest::SetUp();
        cWorldTemplates::registerAll();
        cSpawnManager::mPrefab_MapText_EntityName =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT_ENTITYNAME);
        cSpawnManager::mPrefab_GUI_MapHPBar =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
        cMapText_EntityName::resetAllForTest();
        cMapHPBar::resetAllForTest();
        savedSummonText = cLanguage::SUMMON_ENTITYNAME;
        // A fixed text keeps the summon cases independent of whichever language is loaded.
        cLanguage::SUMMON_ENTITYNAME = "Summoned";
        playerFaction = faction(0);
        otherFaction = faction(1);
        savedPlayerFaction = DBFaction::mFactionData_Player;
        DBFaction::mFactionData_Player = playerFaction.get();
    }
    // The static faction pointer is restored first, while the faction it points to is still owned
    // by the fixture. The pools are emptied before the base class shuts the app down.
    void TearDown() override {
        DBFaction::mFactionData_Player = savedPlayerFaction;
        cLanguage::SUMMON_ENTITYNAME = savedSummonText;
        cMapText_EntityName::resetAllForTest();
        cMapHPBar::resetAllForTest();
        cSpawnManager::mPrefab_MapText_EntityName.clear();
        cSpawnManager::mPrefab_GUI_MapHPBar.clear();
        EntityTest::TearDown();
        // The labels opened the fonts; close them so the process ends with nothing left open.
        pf::RichText::reset();
    }
    // Builds a faction that is hostile to the other one and itself to itself: id 0 gives {SELF,
    // HOSTILE}, id 1 gives {HOSTILE, SELF}. The lists hold two entries, so the id must be 0 or 1;
    // a third faction needs longer lists in both.
    static std::unique_ptr<cFactionData> faction(int id) {
        auto f = std::make_unique<cFactionData>();
        f->mIndexInDatabase = id;
        f->mRelationshipWithOtherFaction_Current.assign(2, cFactionData::RELATIONSHIP_HOSTILE);
        f->mRelationshipWithOtherFaction_NewGameDefault.assign(2, cFactionData::RELATIONSHIP_HOSTILE);
        f->mRelationshipWithOtherFaction_Current[static_cast<size_t>(id)] = cFactionData::RELATIONSHIP_SELF;
        return f;
    }
    // Compares exactly, without tolerance, so it suits colours taken over unchanged but not one
    // halfway through a fade.
    static bool sameColour(const cColor& a, const cColor& b) {
        return a.r() == b.r() && a.g() == b.g() && a.b() == b.b() && a.a() == b.a();
    }

    std::unique_ptr<cFactionData> playerFaction, otherFaction;
    cFactionData* savedPlayerFaction = nullptr;
    std::string savedSummonText;
};

// Each kind stands for the placeholder fields that the switch in the first test sets before the
// spawn.
enum class Kind { Plain, Named, NamedDead, FriendlySummon, EnemySummon, MiniBoss };

// The colour may be null only where hasLabel is false, because the check follows the pointer for
// every row that expects a label.
struct LabelCase {
    const char* what;
    Kind kind;
    bool hasLabel;
    std::string text; // empty: the body's own name
    const cColor* colour;
    float scale;
};

} // namespace

TEST_F(EntityNameLabelTest, EachKindOfEntityComesAliveWithItsOwnLabel) {
    const std::vector<LabelCase> cases = {
        {"an ordinary enemy has none", Kind::Plain, false, "", nullptr, 1.0f},
        {"a named character shows its name in white", Kind::Named, true, "Bram", &cColor::mColor_White, 1.0f},
        {"a revivable dead character reads Dead under it", Kind::NamedDead, true, "Bram\nDead", &cColor::mColor_White,
         1.0f},
        {"a friendly summon is green", Kind::FriendlySummon, true, "Summoned", &cColor::mColor_Text_Green, 0.8f},
        {"an enemy summon is red", Kind::EnemySummon, true, "Summoned", &cColor::mColor_Text_Red, 0.8f},
        {"a mini-boss shows its body's name in red", Kind::MiniBoss, true, "", &cColor::mColor_Text_Red, 0.8f},
    };
    // Declared outside the loop because several cases point to it and their placeholders stay in
    // the container after each pass.
    cCharacterData bram("Bram");
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh placeholder for each row keeps one kind's fields from leaking into the next.
        cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40);
        switch (c.kind) {
        case Kind::Plain:
            break;
        case Kind::Named:
            p->mCharacterData = &bram;
            break;
        case Kind::NamedDead:
            p->mCharacterData = &bram;
            // The word under the name comes from this state at spawn; no death is played out here.
            p->mCurrentState = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
            break;
        case Kind::FriendlySummon:
            p->mSummon_IsASummon = true;
            // Friend or enemy is decided by faction alone: this one is installed as the player's,
            // the other is hostile to it. The two summon rows differ in nothing else.
            p->mCurrentFaction = playerFaction.get();
            break;
        case Kind::EnemySummon:
            p->mSummon_IsASummon = true;
            p->mCurrentFaction = otherFaction.get();
            break;
        case Kind::MiniBoss:
            p->mIsRandomMiniBoss = true;
            break;
        }
        cEntity* e = spawnFor(p);
        // Kept in a local because the entity forgets its label when deactivated, and the label
        // must still be examined after that.
        cMapText_EntityName* label = e->mEntityName;
        if (!c.hasLabel) {
            EXPECT_EQ(label, nullptr);
        } else {
            ASSERT_NE(label, nullptr);
            ASSERT_NE(label->mRichText, nullptr);
            EXPECT_TRUE(label->mIsActive);
            EXPECT_EQ(label->mLinked_Entity, e);
            EXPECT_EQ(label->mRichText->text(), c.text.empty() ? e->mEntityData->mName : c.text);
            EXPECT_TRUE(sameColour(label->mColor, *c.colour));
            EXPECT_FLOAT_EQ(label->mManualScale, c.scale);
        }
        e->setActive(false);
        EXPECT_EQ(e->mEntityName, nullptr);
        if (label) {
            EXPECT_FALSE(label->mIsActive) << "the label went back to the pool with its entity";
        }
    }
}

// A character who can be revived lies dead with a label that says so, through the death rules; its revival sets
// the label back to the name alone.
TEST_F(EntityNameLabelTest, ARevivableCharactersLabelReadsDeadUntilTheRevival) {
    cCharacterData bram("Bram");
    bram.mDeath_CanBeRevived = true;
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40);
    p->mCharacterData = &bram;
    // The links run both ways. The respawn below is handed only the character, yet this same
    // entity has to come back to life.
    bram.mLinkedPlaceholder = p;
    cEntity* e = spawnFor(p);
    ASSERT_NE(e->mEntityName, nullptr);
    ASSERT_EQ(e->mEntityName->mRichText->text(), "Bram");

    cGameChanger::death_HandleDeath(e, nullptr, true);
    // The state is checked on the character itself, where it is recorded apart from the entity's
    // own mIsDead.
    ASSERT_EQ(bram.mEntityState_Current, cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED);
    ASSERT_NE(e->mEntityName, nullptr) << "a revivable character keeps its label";
    EXPECT_TRUE(e->mEntityName->mIsActive);
    EXPECT_EQ(e->mEntityName->mRichText->text(), "Bram\nDead");

    cGameChanger::death_RespawnCharacter(&bram, 1.0f);
    EXPECT_FALSE(e->mIsDead);
    ASSERT_NE(e->mEntityName, nullptr);
    EXPECT_TRUE(e->mEntityName->mIsActive);
    EXPECT_EQ(e->mEntityName->mRichText->text(), "Bram");

    // The entity is deactivated first and the links are cut after. The character is a local, while
    // the placeholder stays in the container until tear-down and must not keep pointing to it.
    e->setActive(false);
    bram.mLinkedPlaceholder = nullptr;
    p->mCharacterData = nullptr;
}

TEST_F(EntityNameLabelTest, ACreatureMemberShowsItsOwnNameSmallerInTheCreatureColour) {
    cEntity* e = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
    cCreatureParty party(e);
    party.mName = "Nibbles";
    // The party is attached before the entity is made live, so its name is there when the label is
    // chosen; "Nibbles" must win over the body's own name.
    e->setAsCreatureParty(DBEntityBH::de_Rat_S, nullptr, &party);
    e->initFromNewData(nullptr, true, true);
    ASSERT_NE(e->mEntityName, nullptr);
    EXPECT_EQ(e->mEntityName->mRichText->text(), "Nibbles");
    EXPECT_TRUE(sameColour(e->mEntityName->mColor, cColor::mColor_CreatureName));
    EXPECT_FLOAT_EQ(e->mEntityName->mManualScale, 0.8f);
    e->setActive(false);
}

TEST_F(EntityNameLabelTest, TheLabelSitsOnTheHealthBarAndFadesInThePhysicsStep) {
    cCharacterData bram("Bram");
    cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 40);
    p->mCharacterData = &bram;
    cEntity* e = spawnFor(p);
    cMapText_EntityName* label = e->mEntityName;
    ASSERT_NE(label, nullptr);
    // Measured before any bar exists, so the later size can be checked as this height times
    // ON_HPBAR_SCALE.
    const pf::Vec2 before = label->object()->localScale();

    cMapHPBar* bar = e->mapHPBar_Get(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(label->object()->localScale().y, before.y * cMapText_EntityName::ON_HPBAR_SCALE, 1e-5f)
        << "showing the bar lifts the label onto it";

    label->fadeOut();
    cCore::mAppState_QuickBool_IsInGame = true;
    pf::App::runFrames(150);
    EXPECT_FLOAT_EQ(label->mColor.a(), 0.0f) << "the entity's step drives the fade";
    // Fading out is not a release: at zero alpha the label is still in use and linked, and only
    // deactivating the entity below frees it.
    EXPECT_TRUE(label->mIsActive) << "a faded label stays with its entity";
    EXPECT_EQ(e->mEntityName, label);

    // Asking again shows the same label, opaque.
    EXPECT_EQ(e->entityName_Get(false), label);
    e->setActive(false);
    EXPECT_FALSE(label->mIsActive);
}

// A player character's label: the companion and both seats in two-player mode show the player's
// name; a seat's own character in one-player mode shows none. The map health bar goes in every case.
TEST_F(EntityNameLabelTest, PlayerCharactersShowTheirNameUnlessASeatSteersThemAlone) {
    struct Case {
        const char* what;
        bool seated;
        bool twoPlayers;
        bool hasLabel;
    };
    // A label is missing only when a seat steers the character and two-player mode is off. The
    // companion row shows that without a seat the mode need not be on.
    const Case cases[] = {{"a companion without a seat", false, false, true},
                          {"a seat's character in one-player mode", true, false, false},
                          {"a seat's character in two-player mode", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEntity* e = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
        e->initFromNewData(nullptr, true, true);
        // Comes before the name is set because the name is stored in the player data, which the
        // entity needs to have by then.
        e->setAsPlayer();
        e->mPlayerData->mPlayerName = "Ysolde";
        cPlayer* seat = c.seated ? cPlayer::staticContainer_CreateNewPlayer() : nullptr;
        if (seat) seat->setCurrentlyControllingEntity(e, false);
        cPlayer::m2PlayerModeActive = c.twoPlayers;
        // A bar is forced into being so that its absence after the sync proves a removal, not that
        // there never was one.
        ASSERT_NE(e->mapHPBar_Get(true), nullptr);
        // A stale label from an earlier state must go when the rule says none.
        e->entityName_Get(true);

        // One call settles both: it drops the bar in every row, and either refreshes the label or
        // removes the one just forced.
        e->syncPlayer_EntityNameAndHPBarFromChange();
        EXPECT_EQ(e->mMapHPBar, nullptr) << "the statistics panel shows a player's health, not a map bar";
        if (c.hasLabel) {
            ASSERT_NE(e->mEntityName, nullptr);
            EXPECT_EQ(e->mEntityName->mRichText->text(), "Ysolde");
            EXPECT_TRUE(sameColour(e->mEntityName->mColor, cColor::mColor_White));
            EXPECT_FLOAT_EQ(e->mEntityName->mManualScale, 1.0f);
        } else {
            EXPECT_EQ(e->mEntityName, nullptr);
        }
        // The mode flag is static, so it is cleared before the next row or test.
        cPlayer::m2PlayerModeActive = false;
        e->setActive(false);
        // Empties the seats after each row, so the next one starts without a player left over from
        // this one.
        cPlayer::staticContainer_Clear();
    }
}
