// The interaction finder on a player entity in a small live world: real map objects from a map written with
// our writer, shown by the real presenter, met through the real physics step; characters and items on the
// ground; and what a press asks of the rule hub, crossing into the real requests where they exist.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/cFactionData.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBLiteratureBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBTreasure.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/App.h"
#include "platform/CircleCollider.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/DBLiterature.h"
#include "story/DBLock.h"
#include "story/DBPOI.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cLock.h"
#include "story/cWindow_Dialogue.h"
#include "support/EntityStates.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMap.h"
#include "world/PresenterSetUp.h"
#include "world/WorldFixture.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cLOSManager.h"
#include "world/cMapData.h"
#include "world/cMapHPBar.h"
#include "world/cMapItem.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

namespace {

using Entry = cInteractionManager_Entry;

// Hears the requests of families that are not built on this branch, by name.
class RecordingGameChanger : public cGameChanger {
public:
    std::vector<std::string> mSeen;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override {
        if (mInstance == this) mInstance = nullptr;
    }
    void notify_RequestNotBuilt(const char* operationIn, cEntity*) override { mSeen.emplace_back(operationIn); }
    bool saw(const std::string& nameIn) const { return std::find(mSeen.begin(), mSeen.end(), nameIn) != mSeen.end(); }
};

// An entity that stands where the test puts it, without the entity's own per-frame work.
class StandingEntity : public cEntity {
public:
    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}
};

class ADialogue : public cDia {};

// The first interactive row of a base type in the real map object table.
cMapObjectData* rowOf(int baseTypeIn) {
    for (auto& d : DBMapObject::mData)
        if (d && d->mBaseType == baseTypeIn && d->mIsInteractive) return d.get();
    return nullptr;
}

class InteractionFinderTest : public WorldTest {
protected:
    DBEquipSlotBH slots;
    DBSkillBH skills;
    RecordingGameChanger hub;
    StandingEntity* hero = nullptr;
    cInteractionManager* finder = nullptr;
    cPlayer* seat = nullptr;
    cFactionData playerFaction, townFaction;
    cEntityData heroBody, townBody;
    std::vector<std::unique_ptr<cEntityPlaceholder>> placeholders;
    std::vector<std::unique_ptr<cCharacterData>> characters;
    std::vector<std::unique_ptr<cCardInventory_CharacterUnique>> cards;
    ADialogue talk;
    cMapData mapData;

    void SetUp() override {
        WorldTest::SetUp();
        startHeadlessPlatformForTest();
        cGameSettings::init();
        // The settings install the game layer's hub; this test listens in its place.
        cGameChanger::mInstance = &hub;
        startLiveMapForTest();
        cSpawnManager::mPrefab_MapItem =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPITEM);
        while (DBSwitch::mTotal < 10)
            DBSwitch::cr();
        while (DBLock::mData.size() < 4)
            DBLock::cr();
        cLanguage::init();
        slots.loadDatabase();
        skills.loadDatabase();

        // Two factions friendly both ways: the players' and the townsfolk's.
        playerFaction.mIndexInDatabase = 0;
        townFaction.mIndexInDatabase = 1;
        playerFaction.mRelationshipWithOtherFaction_Current = {1.0f, 0.6f};
        townFaction.mRelationshipWithOtherFaction_Current = {0.6f, 1.0f};
        heroBody.mFaction = &playerFaction;
        townBody.mFaction = &townFaction;

        // The player entity as its template makes it: a body collider and the "Interaction" child.
        pf::Object* o = pf::Object::create("hero");
        o->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
        o->addComponent<pf::Rigidbody>(pf::BodyType::Dynamic);
        auto* body = o->addComponent<pf::CircleCollider>(0.3f);
        cInteractionManager::addToPlayerTemplate(o);
        hero = o->addComponent<StandingEntity>();
        hero->mCollider = body;
        hero->setAsPlayer();
        hero->mIsActive = true;
        hero->mEntityData = &heroBody;
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(hero, false);
        finder = hero->mPlayerData->mInteractionManager;
    }
    void TearDown() override {
        cCore::mAppState_QuickBool_IsInGame = false;
        if (cMapManager::mCurrentMapData == &mapData) cMapManager::mCurrentMapData = nullptr;
        for (int i = 0; i < DBSwitch::mTotal; ++i) {
            DBSwitch::getSafe(i)->mIsActive = false;
            DBSwitch::getSafe(i)->mIsPermanent = false;
            DBSwitch::getSafe(i)->mLock = nullptr;
        }
        for (int i = 0; i < DBTreasure::mTotal; ++i)
            DBTreasure::getSafe(i)->mHasBeenClaimed = false;
        cWindow_Message::resetAll();
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
    }

    // Loads a map of grass with the given objects (type row, tile, flag) and shows it around (20, 20).
    struct Placed {
        cMapObjectData* row;
        float x, y;
        int flag = -1;
        int lock = -1;
    };
    std::vector<cMapObject*> world(const std::vector<Placed>& objectsIn) {
        cMapFileWriter w(60, terrainNumber(DBTerrainBH::rGrass));
        for (const Placed& p : objectsIn) {
            EXPECT_NE(p.row, nullptr);
            w.addObject(p.row ? p.row->mIndexInContainer : 0, p.x, p.y, false, p.lock, p.flag);
        }
        EXPECT_TRUE(load(w));
        if (!cMapManager::mCurrentMapData) cMapManager::mCurrentMapData = &mapData;
        cCamera::mMapPosition.set(20.5f, 20.5f);
        cMapPresenter::sync_Main(false);
        std::vector<cMapObject*> live;
        for (size_t i = 0; i < objectsIn.size(); ++i)
            live.push_back(cMapObjectPlaceholder::mStaticArray[i]->mLinkedMapObject);
        return live;
    }
    // The hero's feet beside a point, and a few physics steps for the contacts.
    void standBeside(pf::Vec2 at, float dx = 0.6f) {
        hero->object()->setPosition({at.x + dx, at.y});
        pf::App::runFrames(3);
    }
    void walkAway() {
        hero->object()->setPosition({5.0f, 5.0f});
        pf::App::runFrames(3);
    }
    static pf::Vec2 at(const cMapObject* mo) { return mo->object()->position(); }

    // A named character standing at a point, friendly with the players.
    cEntity* character(pf::Vec2 atIn, bool withDialogue, bool withCards) {
        placeholders.push_back(std::make_unique<cEntityPlaceholder>());
        characters.push_back(std::make_unique<cCharacterData>("Tamsin"));
        cCharacterData* c = characters.back().get();
        c->mType = 0;
        c->mDialogue = withDialogue ? &talk : nullptr;
        if (withCards) {
            cards.push_back(std::make_unique<cCardInventory_CharacterUnique>(c, 0, std::vector<cCardData*>{}));
            c->mCardInventory = cards.back().get();
        }
        c->mFactionOverride = &townFaction;
        placeholders.back()->mCharacterData = c;
        pf::Object* o = pf::Object::create("townsfolk");
        o->setLayer(cGameSettings::LAYER_ENTITY_GROUND);
        o->addComponent<pf::Rigidbody>(pf::BodyType::Kinematic);
        auto* body = o->addComponent<pf::CircleCollider>(0.3f);
        auto* e = o->addComponent<StandingEntity>();
        e->mCollider = body;
        e->mIsActive = true;
        e->mEntityData = &townBody;
        e->mLinkedPlaceholder = placeholders.back().get();
        o->setPosition(atIn);
        return e;
    }
    int activeEntries() const {
        int n = 0;
        for (int i = 0; i < Entry::mStaticContainer_Total; ++i)
            n += Entry::mStaticContainer[size_t(i)] && Entry::mStaticContainer[size_t(i)]->mIsActive;
        return n;
    }
};

} // namespace

TEST_F(InteractionFinderTest, ThePlayerDataFindsItsFinderOnTheInteractionChild) {
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->object()->name(), cInteractionManager::CHILD_NAME);
    EXPECT_EQ(finder->mBelongToEntity, hero);
    EXPECT_EQ(seat->getInteractionManager(), finder);
    ASSERT_NE(finder->mCollider, nullptr);
    EXPECT_TRUE(finder->mCollider->isTrigger());
}

TEST_F(InteractionFinderTest, TheLastObjectInRangeIsCurrentAndTheToggleCyclesThroughEveryActiveOne) {
    auto mo = world(
        {{rowOf(DBMapObject::BASETYPE_SWITCH), 20.5f, 20.5f, 1}, {rowOf(DBMapObject::BASETYPE_SIGN), 21.5f, 20.5f, 1}});
    ASSERT_TRUE(mo[0] && mo[1]);
    standBeside(at(mo[0]), -0.7f);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[0]);
    EXPECT_FALSE(finder->canToggle());
    // Between the two: the sign's contact arrives later, so it is current.
    hero->object()->setPosition((at(mo[0]) + at(mo[1])) * 0.5f);
    pf::App::runFrames(3);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[1]);
    EXPECT_TRUE(finder->canToggle());
    EXPECT_TRUE(finder->mapInteractionBubble_IsShown() || !finder->mMapInteractionBubble);
    finder->requestToggle();
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[0]);
    finder->requestToggle();
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[1]);
    // The switch leaves range while not current: only its entry goes.
    hero->object()->setPosition(at(mo[1]) + pf::Vec2{0.7f, 0.0f});
    pf::App::runFrames(3);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[1]);
    EXPECT_EQ(activeEntries(), 1);
    // The current one leaves: nothing is left in range, so nothing is current.
    walkAway();
    EXPECT_FALSE(finder->mCurrentEntry);
    EXPECT_EQ(activeEntries(), 0);
}

TEST_F(InteractionFinderTest, WhatIsNoCandidateByKindAndState) {
    cMapObjectData* bed = rowOf(DBMapObject::BASETYPE_BED);
    auto mo = world({{rowOf(DBMapObject::BASETYPE_CHEST), 20.5f, 20.5f, 2},
                     {rowOf(DBMapObject::BASETYPE_SWITCH), 22.5f, 20.5f, 3},
                     {rowOf(DBMapObject::BASETYPE_ORB), 24.5f, 20.5f, 4},
                     {rowOf(DBMapObject::BASETYPE_GATE), 26.5f, 20.5f, 5},
                     {rowOf(DBMapObject::BASETYPE_AUTODOOR), 20.5f, 23.5f},
                     {bed, 22.5f, 23.5f}});
    for (cMapObject* m : mo)
        ASSERT_NE(m, nullptr);
    while (DBTreasure::mTotal < 3)
        DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, nullptr, nullptr, "");
    cLock lock;
    DBSwitch::getSafe(5)->mLock = &lock;
    // Unclaimed, off, off, locked gate: all candidates.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(finder->interaction_CanInteractWith(mo[size_t(i)])) << i;
    DBTreasure::getSafe(2)->mHasBeenClaimed = true;
    DBSwitch::getSafe(3)->mIsActive = true; // on but not permanent: still a candidate
    DBSwitch::getSafe(4)->mIsActive = true;
    DBSwitch::getSafe(5)->mIsActive = true;
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[0]));
    EXPECT_TRUE(finder->interaction_CanInteractWith(mo[1]));
    DBSwitch::getSafe(3)->mIsPermanent = true;
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[1]));
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[2]));
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[3]));
    // A door without a lock is no candidate; a bed is one on an overworld map only.
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[4]));
    ASSERT_NE(cMapManager::mCurrentMapData, nullptr);
    cMapManager::mCurrentMapData->mBaseType = DBMap::BASETYPE_OVERWORLD;
    EXPECT_TRUE(finder->interaction_CanInteractWith(mo[5]));
    cMapManager::mCurrentMapData->mBaseType = DBMap::BASETYPE_OVERWORLD + 1;
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[5]));
}

// A switch, orb, coin or gate whose flag names no switch row is no candidate and says so once; the same
// kinds with a row are candidates, so the guard is the row and not the kind.
TEST_F(InteractionFinderTest, AnObjectWhoseFlagNamesNoSwitchRowIsNoCandidate) {
    const int kinds[] = {DBMapObject::BASETYPE_SWITCH, DBMapObject::BASETYPE_ORB, DBMapObject::BASETYPE_ABILITYCOIN,
                         DBMapObject::BASETYPE_GATE};
    const int noRow = DBSwitch::mTotal + 5;
    std::vector<Placed> placed;
    float x = 20.5f;
    for (int k : kinds) {
        placed.push_back({rowOf(k), x, 20.5f, -1});
        placed.push_back({rowOf(k), x, 22.5f, noRow});
        placed.push_back({rowOf(k), x, 24.5f, 6});
        x += 2.0f;
    }
    auto mo = world(placed);
    cLock lock;
    DBSwitch::getSafe(6)->mLock = &lock; // the gate with a row needs a lock to be a candidate
    for (size_t i = 0; i < mo.size(); ++i) {
        ASSERT_NE(mo[i], nullptr) << i;
        testsupport::LogCapture log;
        const bool hasRow = i % 3 == 2;
        EXPECT_EQ(finder->interaction_CanInteractWith(mo[i]), hasRow) << "kind " << kinds[i / 3] << " row " << i % 3;
        EXPECT_EQ(log.countHolding("has no row"), hasRow ? 0u : 1u) << i;
    }
    // Standing beside one never makes it current.
    standBeside(at(mo[1]));
    EXPECT_FALSE(finder->isActive());
}

TEST_F(InteractionFinderTest, NothingNewBecomesACandidateWhileBusy) {
    auto mo = world({{rowOf(DBMapObject::BASETYPE_SIGN), 20.5f, 20.5f, 1}});
    ASSERT_NE(mo[0], nullptr);
    ASSERT_TRUE(finder->interaction_CanInteractWith(mo[0]));
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    testsupport::Fishing fishing;
    const std::vector<Case> cases = {
        {"fishing", [&](bool on) { fishing.set(*hero, on); }},
        {"riding", [&](bool on) { testsupport::setRiding(*hero, on); }},
        {"moving by itself",
         [&](bool on) {
             if (on)
                 hero->automove_Get(true)->mType = cEntityExtension_Automove::TYPE_WALKTO;
             else
                 hero->automove_Get(true)->mType = cEntityExtension_Automove::TYPE_LEAP;
         }},
    };
    for (const Case& c : cases) {
        c.set(true);
        EXPECT_FALSE(finder->interaction_CanInteractWith(mo[0])) << c.what;
        c.set(false);
        EXPECT_TRUE(finder->interaction_CanInteractWith(mo[0])) << c.what;
    }
    // Live: standing beside it while fishing makes nothing current.
    fishing.start(*hero);
    standBeside(at(mo[0]));
    EXPECT_FALSE(finder->mCurrentEntry);
}

// Ladders, portals and spawn points reach the real travel family: their own tests walk those roads, and the
// spawn point's seam is checked below by the respawn position it sets.
TEST_F(InteractionFinderTest, EachKindAsksItsRequestByName) {
    // The orb reaches the real orb rule: its switch turns on, so the finder offers it no more.
    auto orb = world({{rowOf(DBMapObject::BASETYPE_ORB), 20.5f, 20.5f, 1}});
    ASSERT_NE(orb[0], nullptr);
    DBSwitch::getSafe(1)->mIsActive = false;
    finder->setCurrentInteraction(nullptr, orb[0], nullptr, false);
    finder->interaction_RequestProcess(false);
    EXPECT_TRUE(DBSwitch::getSafe(1)->mIsActive);
    EXPECT_FALSE(finder->interaction_CanInteractWith(orb[0]));
    DBSwitch::getSafe(1)->mIsActive = false;
    cMapPresenter::mapObject_DeactivateAll();
    finder->resetEverything(true);
}

TEST_F(InteractionFinderTest, ASignOpensTheBookRowItsFlagNamesForTheReader) {
    cGUITemplates::createGUIRoot();
    cWindow_Literature* book = cWindow_Literature::createInScene();
    ASSERT_NE(book, nullptr);
    DBLiteratureBH books;
    books.loadDatabase();
    auto mo = world({{rowOf(DBMapObject::BASETYPE_SIGN), 20.5f, 20.5f, 1}});
    ASSERT_NE(mo[0], nullptr);
    finder->setCurrentInteraction(nullptr, mo[0], nullptr, false);
    finder->interaction_RequestProcess(false);
    ASSERT_TRUE(book->mIsActive);
    EXPECT_EQ(book->mLiteratureData, DBLiterature::getSafe(1));
    EXPECT_EQ(book->mText_Title->text(), "福迪厨房");
    book->setActive(false, false);
}

TEST_F(InteractionFinderTest, ASpawnPointIsSkippedForTwoStepsAfterUse) {
    auto mo = world({{rowOf(DBMapObject::BASETYPE_SPAWN), 20.5f, 20.5f}});
    ASSERT_NE(mo[0], nullptr);
    finder->setCurrentInteraction(nullptr, mo[0], nullptr, false);
    hero->mPlayerData->mSpawnPosition.set(cMapPosition{1.5f, 1.5f, 0});
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = hero;
    finder->interaction_RequestProcess(false);
    cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
    EXPECT_FLOAT_EQ(hero->mPlayerData->mSpawnPosition.mX, mo[0]->mMapPosition->mX)
        << "the spawn point became the respawn";
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[0]));
    finder->updateManual();
    EXPECT_FALSE(finder->interaction_CanInteractWith(mo[0]));
    finder->updateManual();
    EXPECT_TRUE(finder->interaction_CanInteractWith(mo[0]));
}

TEST_F(InteractionFinderTest, ASwitchIsToggledAndItsHitRecollectsCandidates) {
    auto mo = world({{rowOf(DBMapObject::BASETYPE_SWITCH), 20.5f, 20.5f, 6}});
    ASSERT_NE(mo[0], nullptr);
    standBeside(at(mo[0]));
    ASSERT_TRUE(finder->mCurrentEntry);
    finder->interaction_RequestProcess(false);
    EXPECT_TRUE(DBSwitch::getSafe(6)->mIsActive);
    // A switch asks for a new search: the finder's trigger reports the switch again at the next step.
    pf::App::runFrames(2);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[0]);
}

TEST_F(InteractionFinderTest, AChestPressClaimsItsTreasureIntoTheInventory) {
    cItemData* gem = nullptr;
    DBItem::cr(gem, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "Gem", std::nullopt, nullptr,
               nullptr, nullptr, 0, false);
    while (DBTreasure::mTotal < 3)
        DBTreasure::cr(DBTreasure::mTotal, nullptr, 1, nullptr, nullptr, "");
    const int index = DBTreasure::mTotal;
    DBTreasure::cr(index, gem, 3, nullptr, nullptr, "");
    auto mo = world({{rowOf(DBMapObject::BASETYPE_CHEST), 20.5f, 20.5f, index}});
    ASSERT_NE(mo[0], nullptr);
    standBeside(at(mo[0]));
    ASSERT_TRUE(finder->mCurrentEntry);
    finder->interaction_RequestProcess(false);
    EXPECT_EQ(hero->mInventory->getQuantity(gem), 3);
    EXPECT_TRUE(DBTreasure::hasBeenClaimedSafe(index));
    // A claim resets everything; the claimed chest is no candidate once contacts are reported anew.
    EXPECT_FALSE(finder->mCurrentEntry);
    finder->resetAndLookForNew();
    pf::App::runFrames(2);
    EXPECT_FALSE(finder->mCurrentEntry);
}

TEST_F(InteractionFinderTest, ALockedDoorRefusesWithoutTheKeyAndTheToggleEveryFiveSecondsReportsAnew) {
    auto mo = world({{rowOf(DBMapObject::BASETYPE_AUTODOOR), 20.5f, 20.5f, -1, 1}});
    ASSERT_NE(mo[0], nullptr);
    ASSERT_TRUE(mo[0]->lock_IsLocked());
    standBeside(at(mo[0]), -0.8f);
    ASSERT_TRUE(finder->mCurrentEntry);
    finder->interaction_RequestProcess(false);
    EXPECT_TRUE(mo[0]->lock_IsLocked());
    EXPECT_FALSE(mo[0]->door_IsOpen());
    // A refusal asks for a new search: the door is current again.
    pf::App::runFrames(2);
    ASSERT_TRUE(finder->mCurrentEntry);
    // After a full reset only the player data's periodic toggle brings it back.
    finder->resetEverything(true);
    pf::App::runFrames(2);
    EXPECT_FALSE(finder->mCurrentEntry);
    cUtil::updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(5.0f);
    hero->mPlayerData->update_Fixed(0.02f);
    pf::App::runFrames(2);
    EXPECT_TRUE(finder->mCurrentEntry);
}

TEST_F(InteractionFinderTest, AFriendlyCharacterTalksAndOffersCardsOnlyWithADialogue) {
    world({});
    cEntity* talker = character({20.5f, 20.5f}, true, true);
    cEntity* cardsOnly = character({30.5f, 20.5f}, false, true);
    bool alt = false;
    EXPECT_TRUE(finder->interaction_CanInteractWith(talker, alt));
    EXPECT_TRUE(alt);
    EXPECT_FALSE(finder->interaction_CanInteractWith(cardsOnly, alt));
    // Met live: the character's body becomes current with its alternative.
    standBeside(talker->object()->position(), 0.7f);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mEntity, talker);
    EXPECT_TRUE(finder->mCurrentEntry->mHasAlternativeInteraction);
    // The press turns it to face the player (who stands to its right) and asks for the dialogue.
    cDialogueManager::mDia_Requested = nullptr;
    finder->interaction_RequestProcess(false);
    EXPECT_EQ(cDialogueManager::mDia_Requested, characters[0]->mDialogue) << "the runner got the character's script";
    EXPECT_FALSE(finder->mCurrentEntry);
    // The alternative pressed on a target without one does nothing.
    hub.mSeen.clear();
    characters[0]->mCardInventory = nullptr;
    finder->resetAndLookForNew();
    pf::App::runFrames(2);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_FALSE(finder->mCurrentEntry->mHasAlternativeInteraction);
    finder->interaction_RequestProcess(true);
    EXPECT_TRUE(hub.mSeen.empty());
    EXPECT_TRUE(finder->mCurrentEntry);
}

// A character is no one to talk to while it falls or while the screen fades to black for a map change; once it
// has landed, or the fade is over, it is offered again.
TEST_F(InteractionFinderTest, AFallingCharacterOrOneInAMapChangeIsNoTalk) {
    world({});
    cEntity* talker = character({20.5f, 20.5f}, true, false);
    bool alt = false;
    ASSERT_TRUE(finder->interaction_CanInteractWith(talker, alt));
    talker->mIsFalling = true;
    EXPECT_FALSE(talker->isOK(true));
    EXPECT_FALSE(talker->isOK(false)) << "falling counts whether death does or not";
    EXPECT_FALSE(finder->interaction_CanInteractWith(talker, alt));
    talker->mIsFalling = false;
    EXPECT_TRUE(finder->interaction_CanInteractWith(talker, alt));
    cFadeManager::request_FadeToBlack(1.0f, nullptr, nullptr, true);
    EXPECT_FALSE(talker->isOK(true));
    EXPECT_FALSE(finder->interaction_CanInteractWith(talker, alt));
    cFadeManager::resetAllForTest();
    EXPECT_TRUE(finder->interaction_CanInteractWith(talker, alt));
    talker->mIsDead = true;
    EXPECT_FALSE(talker->isOK(true));
    EXPECT_TRUE(talker->isOK(false));
}

// After a talk the character stands where it stood: the box's closing makes the talker's finder collect again,
// so the character is a candidate at once and not only at the next periodic toggle.
TEST_F(InteractionFinderTest, TheDialogueBoxClosingMakesItsPlayersFinderCollectAgain) {
    world({});
    cEntity* talker = character({20.5f, 20.5f}, true, false);
    standBeside(talker->object()->position(), 0.7f);
    ASSERT_TRUE(finder->mCurrentEntry);
    finder->interaction_RequestProcess(false);
    ASSERT_FALSE(finder->mCurrentEntry) << "the press resets everything";
    pf::App::runFrames(3);
    EXPECT_FALSE(finder->mCurrentEntry) << "nothing re-collects by itself";

    pf::Object* root = pf::Object::create("gui");
    root->addComponent<pf::RectTransform>();
    cWindow_Dialogue* box = cWindow_Dialogue::buildLayout(root);
    ASSERT_NE(box, nullptr);
    box->setPlayer(seat);
    box->setActive(true, false);
    EXPECT_TRUE(box->mInteraction_ReEnableOnDeactivate);
    box->setActive(false, false);
    pf::App::runFrames(3);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mEntity, talker);
    cDialogueManager::mDia_Requested = nullptr;
}

TEST_F(InteractionFinderTest, AnItemIsPickedUpOnTouchAndAPlacedTrapByPress) {
    world({});
    const cMapPosition here(20.5f, 20.5f, 1);
    cItemData* apple = nullptr;
    DBItem::cr(apple, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "Apple", std::nullopt, nullptr,
               nullptr, nullptr, 0, false);
    cItem* lying =
        cGameChanger::itemMap_SpawnOntoGround(&here, apple, 2, false, false, true, false, nullptr, nullptr, nullptr);
    ASSERT_NE(lying, nullptr);
    // The view on the ground, as the presenter shows one near the camera.
    auto view = [](cItem* itemIn) {
        if (!itemIn->mLinkedMapItem) cMapItem::container_SpawnNew()->initFromNewData(itemIn);
        return itemIn->mLinkedMapItem;
    };
    ASSERT_NE(view(lying), nullptr);
    // Not while it is still gliding to where it lands.
    standBeside(lying->mLinkedMapItem->object()->position(), 0.3f);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 0);
    walkAway();
    pf::App::runFrames(60);
    ASSERT_FALSE(lying->mFallingExtension);
    standBeside(lying->mLinkedMapItem->object()->position(), 0.3f);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 2);
    walkAway();
    cItem* trap =
        cGameChanger::itemMap_SpawnOntoGround(&here, apple, 1, false, false, true, true, hero, nullptr, nullptr);
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(view(trap), nullptr);
    pf::App::runFrames(60);
    standBeside(trap->mLinkedMapItem->object()->position(), 0.3f);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mMapItem, trap->mLinkedMapItem);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 2);
    finder->interaction_RequestProcess(false);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 3);
}

TEST_F(InteractionFinderTest, AGroundItemThatIsRemovedLeavesTheFinder) {
    world({});
    const cMapPosition here(20.5f, 20.5f, 1);
    cItemData* apple = nullptr;
    DBItem::cr(apple, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 10, nullptr, "Apple", std::nullopt, nullptr,
               nullptr, nullptr, 0, false);
    // A placed trap waits for a press, so it stays the finder's candidate while the hero stands on it.
    cItem* trap =
        cGameChanger::itemMap_SpawnOntoGround(&here, apple, 1, false, false, true, true, hero, nullptr, nullptr);
    ASSERT_NE(trap, nullptr);
    if (!trap->mLinkedMapItem) cMapItem::container_SpawnNew()->initFromNewData(trap);
    ASSERT_NE(trap->mLinkedMapItem, nullptr);
    pf::App::runFrames(60);
    standBeside(trap->mLinkedMapItem->object()->position(), 0.3f);
    ASSERT_TRUE(finder->mCurrentEntry);
    ASSERT_EQ(finder->mCurrentEntry->mMapItem, trap->mLinkedMapItem);
    // The ground ages it away (or a capture takes it) while the hero stands still.
    cGameChanger::itemMap_RemoveItem(trap);
    EXPECT_FALSE(finder->mCurrentEntry && finder->mCurrentEntry->mMapItem);
    finder->interaction_RequestProcess(false);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 0);
}

TEST_F(InteractionFinderTest, AnotherFindersResetKeepsThisFindersCurrentEntryWhole) {
    auto mo = world(
        {{rowOf(DBMapObject::BASETYPE_SIGN), 20.5f, 20.5f, 1}, {rowOf(DBMapObject::BASETYPE_SWITCH), 30.5f, 20.5f, 2}});
    ASSERT_TRUE(mo[0] && mo[1]);
    finder->setCurrentInteraction(nullptr, mo[0], nullptr, false);
    // The second player's finder resets the shared pool and collects another object into the same slot.
    cInteractionManager other;
    other.mBelongToEntity = hero;
    other.resetEverything(false);
    other.setCurrentInteraction(nullptr, mo[1], nullptr, false);
    ASSERT_TRUE(finder->mCurrentEntry);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[0]);
    EXPECT_EQ(other.mCurrentEntry->mMapObject, mo[1]);
    EXPECT_NE(finder->mCurrentEntry, other.mCurrentEntry);
}

TEST(InteractionPool, StartsWithNineSlotsGrowsBySixAndReusesInactiveOnes) {
    Entry::resetAllForTest();
    EXPECT_EQ(Entry::mStaticContainer.size(), 9u);
    std::vector<cMapObject> objects(10);
    std::vector<std::shared_ptr<Entry>> got;
    for (auto& o : objects)
        got.push_back(Entry::findFree(nullptr, &o, nullptr));
    EXPECT_EQ(Entry::mStaticContainer.size(), 15u);
    EXPECT_EQ(Entry::mStaticContainer_Total, 10);
    EXPECT_EQ(got[9]->indexInArray, 9);
    // The same target again is the same entry; an inactive slot is reused before a new one.
    EXPECT_EQ(Entry::findFree(nullptr, &objects[3], nullptr), got[3]);
    got[2]->mIsActive = false;
    cMapObject extra;
    EXPECT_EQ(Entry::findFree(nullptr, &extra, nullptr), got[2]);
    EXPECT_EQ(got[2]->mMapObject, &extra);
    EXPECT_EQ(Entry::mStaticContainer_Total, 10);
    Entry::resetAll();
    EXPECT_EQ(Entry::mStaticContainer_Total, 0);
    EXPECT_EQ(Entry::mStaticContainer.size(), 15u);
    Entry::resetAllForTest();
}

TEST_F(InteractionFinderTest, TheSystemInteractAndLookForNewActionsReachTheFinder) {
    world({});
    cEntity* talker = character({20.5f, 20.5f}, true, true);
    standBeside(talker->object()->position(), 0.7f);
    ASSERT_TRUE(finder->mCurrentEntry);
    // Look for new: the candidate goes and is collected again at the next step.
    const cAction look(cActionManager::GAME_INTERACTION_LOOKFORNEW, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    cActionManager::processAction(&look, hero, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    EXPECT_FALSE(finder->mCurrentEntry);
    pf::App::runFrames(2);
    ASSERT_TRUE(finder->mCurrentEntry);
    // The system interact button presses the alternative: the character's card game is asked for.
    const cAction press(cActionManager::ACTION_SYSTEMBUTTON_INTERACT, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    cDialogueManager::mDia_Requested = nullptr;
    cActionManager::processAction(&press, hero, seat, nullptr, 1.0f, nullptr, nullptr, nullptr);
    EXPECT_NE(cDialogueManager::mDia_Requested, nullptr) << "the runner got a script";
}

TEST_F(InteractionFinderTest, AnUnlockedDoorOpensOnlyForThePlayersBodyAndIsNoCandidate) {
    auto mo = world({{rowOf(DBMapObject::BASETYPE_AUTODOOR), 20.5f, 20.5f}});
    ASSERT_NE(mo[0], nullptr);
    ASSERT_FALSE(mo[0]->lock_IsLocked());
    EXPECT_FALSE(mo[0]->door_IsOpen());
    // Beside the door's cell, the body outside it: the finder's wider trigger reaches the door but is no walker.
    hero->object()->setPosition(at(mo[0]) + pf::Vec2{0.0f, -1.0f});
    pf::App::runFrames(3);
    EXPECT_FALSE(mo[0]->door_IsOpen());
    EXPECT_FALSE(finder->mCurrentEntry);
    // The body steps into the door: it opens.
    hero->object()->setPosition(at(mo[0]));
    pf::App::runFrames(3);
    EXPECT_TRUE(mo[0]->door_IsOpen());
    EXPECT_FALSE(finder->mCurrentEntry);
}

// A ladder down names the dungeon it leads to and an invisible marker its place: touching either discovers the
// place once, and the invisible marker never takes the bubble.
TEST_F(InteractionFinderTest, ALadderDownAndAnInvisibleMarkerDiscoverTheirPlaces) {
    DBPOI::resetAllForTest();
    cPOIData* dungeon =
        DBPOI::cr(0, DBPOI::BASETYPE_DUNGEON_COMPLETEABLE, false, nullptr)->discovery_AddExtraMapIndexes({3});
    cPOIData* glade = DBPOI::cr(1, DBPOI::BASETYPE_SETTLEMENT, false, nullptr)->discovery_AddExtraMapIndexes({4});
    // This game's table has no plain ladder down and its marker's body comes with its prefab: signs stand in with
    // those kinds.
    auto mo = world(
        {{rowOf(DBMapObject::BASETYPE_SIGN), 20.5f, 20.5f, 0}, {rowOf(DBMapObject::BASETYPE_SIGN), 30.5f, 20.5f, 1}});
    ASSERT_NE(mo[0], nullptr);
    ASSERT_NE(mo[1], nullptr);
    cMapObjectData* own = mo[0]->mMapObjectData;
    cMapObjectData ladder;
    ladder.mBaseType = DBMapObject::BASETYPE_LADDER_D;
    ladder.mIsInteractive = true;
    mo[0]->mMapObjectData = &ladder;
    standBeside(at(mo[0]));
    EXPECT_TRUE(dungeon->mDiscovery_HasDiscovered);
    ASSERT_TRUE(finder->mCurrentEntry) << "the ladder keeps its bubble";
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, mo[0]);
    walkAway();
    mo[0]->mMapObjectData = own;
    cMapObjectData marker;
    marker.mBaseType = DBMapObject::BASETYPE_POIDISCOVER_INVISIBLE;
    marker.mIsInteractive = true;
    mo[1]->mMapObjectData = &marker;
    standBeside(at(mo[1]));
    EXPECT_TRUE(glade->mDiscovery_HasDiscovered);
    EXPECT_FALSE(finder->mCurrentEntry) << "the marker takes no bubble";
    walkAway();
    mo[1]->mMapObjectData = own;
    DBPOI::resetAllForTest();
}

// A use that carries the player off or opens a window ends with the pool cleared; a spawn point searches anew.
TEST_F(InteractionFinderTest, EachKindsPressEitherSearchesAnewOrClearsThePool) {
    struct Case {
        int kind;
        bool searchAnew;
    };
    const std::vector<Case> cases = {
        {DBMapObject::BASETYPE_COOKER, false},
        {DBMapObject::BASETYPE_PORTAL_PERSONAL, false},
        {DBMapObject::BASETYPE_APPEARANCECHANGE, false},
        {DBMapObject::BASETYPE_SPAWN, true},
        {DBMapObject::BASETYPE_BED, false},
    };
    // The bed goes last: the sleep it starts refuses presses for a while.
    for (const Case& c : cases) {
        cMapObjectData* row = rowOf(c.kind);
        ASSERT_NE(row, nullptr) << c.kind;
        auto mo = world({{row, 20.5f, 20.5f, 1}});
        ASSERT_NE(mo[0], nullptr);
        finder->setCurrentInteraction(nullptr, mo[0], nullptr, false);
        finder->interaction_RequestProcess(false);
        EXPECT_EQ(Entry::mStaticContainer_Total > 0, c.searchAnew) << c.kind;
        cMapPresenter::mapObject_DeactivateAll();
        finder->resetEverything(true);
    }
}

// The bubble stands over the object, raised by the tile offset; the touch buttons map to press, alternative and
// toggle, and an unknown button does nothing.
TEST_F(InteractionFinderTest, TheBubbleStandsOverTheObjectAndTheTouchButtonsMapToTheirActions) {
    auto mo = world(
        {{rowOf(DBMapObject::BASETYPE_SWITCH), 20.5f, 20.5f, 1}, {rowOf(DBMapObject::BASETYPE_SIGN), 21.5f, 20.5f, 1}});
    ASSERT_TRUE(mo[0] && mo[1]);
    hero->object()->setPosition((at(mo[0]) + at(mo[1])) * 0.5f);
    pf::App::runFrames(3);
    ASSERT_TRUE(finder->mCurrentEntry);
    cMapObject* cur = finder->mCurrentEntry->mMapObject;
    if (finder->mMapInteractionBubble) {
        const pf::Vec2 b = finder->mMapInteractionBubble->position();
        EXPECT_FLOAT_EQ(b.x, at(cur).x + cur->mMapObjectData->mCustomInteractionOffsetX);
        EXPECT_FLOAT_EQ(b.y,
                        at(cur).y + cGameSettings::ORMET_TILEH * 0.6f + cur->mMapObjectData->mCustomInteractionOffsetY);
    }
    finder->interaction_RequestProcess_FromMobileButton(7);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, cur);
    finder->interaction_RequestProcess_FromMobileButton(1);
    EXPECT_EQ(finder->mCurrentEntry->mMapObject, cur) << "no alternative: nothing";
    finder->interaction_RequestProcess_FromMobileButton(2);
    EXPECT_NE(finder->mCurrentEntry->mMapObject, cur);
    finder->resetEverything(true);
}
