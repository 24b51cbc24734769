// Name labels over entities: where they sit, what they say, the plate behind them and their fade.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "PresenterSetUp.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"
#include "world/cMapHPBar.h"
#include "world/cMapText_EntityName.h"
#include "world/cWorldTemplates.h"

namespace {

// An entity that stays where the test puts it, without the entity's own per-frame work.
class StillEntity : public cEntity {
public:
    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}
};

// The label and health-bar pools are static, so each test starts by emptying them; without that, a
// label left in use by one test would change which one the next test is handed.
class MapNameLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        cMapText_EntityName::resetAllForTest();
        cMapHPBar::resetAllForTest();
        startPresenterForTest();
        // Set afresh for every test because the path is static and the missing-template test
        // overwrites it.
        cSpawnManager::mPrefab_MapText_EntityName =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT_ENTITYNAME);
    }
    void TearDown() override {
        // This flag is static and would outlast the test, so it is cleared along with the
        // platform.
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::App::shutdownForTest();
    }
    // A body with a sorting group on a child, and optionally a marked health-bar point scaled as given.
    static StillEntity* entity(bool withHPBarLocation, pf::Vec2 locationScale = {1, 1}) {
        // The body and the optional health-bar point are both children of the entity's root. A
        // label hangs under one or the other, so its local position and scale are measured from
        // that parent.
        pf::Object* o = pf::Object::create("entity");
        auto* e = o->addComponent<StillEntity>();
        e->mIsActive = true;
        pf::Object* body = pf::Object::create("body", o);
        e->mSortingGroup = body->addComponent<pf::SortingGroup>();
        if (withHPBarLocation) {
            e->mHPBarLocation = pf::Object::create("hpBarLocation", o);
            e->mHPBarLocation->setLocalScale(locationScale);
        }
        return e;
    }
    static pf::Vec2 plateScale(const cMapText_EntityName* l) {
        return l->mBackBlur_SpriteRenderer->object()->localScale();
    }
};

} // namespace

// Each case spawns a label, places it with syncPosition, then compares its parent, local position
// and local scale with the wanted values.
TEST_F(MapNameLabelTest, ALabelSitsAboveItsEntityOrOnItsHealthBar) {
    struct Case {
        const char* what;
        bool location;
        pf::Vec2 locationScale;
        bool hasBar;
        bool force;
        pf::Vec2 wantPosition;
        pf::Vec2 wantScale; // as a factor of the template's own scale
    };
    const pf::Vec2 onBar = cGameSettings::ENTITY_NAME_HPBARLOCOFFSET;
    // The wanted scale cancels the parent's stretch, then shrinks to 0.9 when a bar counts as
    // shown. For a point scaled {2, 1} with a bar, x is 0.9 / 2 = 0.45 and y is 0.9 / 1 = 0.9, so
    // the label still appears 0.9 wide and high.
    const Case cases[] = {
        {"no marked point: over the body",
         false,
         {1, 1},
         false,
         false,
         {0, cGameSettings::GUI_MAPHPBAR_OFFSETY},
         {1, 1}},
        {"marked point, no bar", true, {1, 1}, false, false, {0, 0}, {1, 1}},
        {"marked point stretched 2:1", true, {2, 1}, false, false, {0, 0}, {0.5f, 1}},
        {"marked point with a bar", true, {1, 1}, true, false, onBar, {0.9f, 0.9f}},
        {"bar shown, asked by the bar", true, {1, 1}, false, true, onBar, {0.9f, 0.9f}},
        {"stretched point with a bar", true, {2, 1}, true, false, onBar, {0.45f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillEntity* e = entity(c.location, c.locationScale);
        if (c.hasBar) e->mMapHPBar = pf::Object::create("bar")->addComponent<cMapHPBar>();
        cMapText_EntityName* l = cMapText_EntityName::container_SpawnNew(e);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->mIsActive);
        EXPECT_EQ(l->mLinked_Entity, e);
        // Passing true places the label as if a bar were there, even though the entity has none
        // linked.
        l->syncPosition(c.force);
        pf::Object* wantParent = c.location ? e->mHPBarLocation : e->mSortingGroup->object();
        EXPECT_EQ(l->object()->parent(), wantParent);
        EXPECT_FLOAT_EQ(l->object()->localPosition().x, c.wantPosition.x);
        EXPECT_FLOAT_EQ(l->object()->localPosition().y, c.wantPosition.y);
        EXPECT_FLOAT_EQ(l->object()->localScale().x, l->mOriginalScale.x * c.wantScale.x);
        EXPECT_FLOAT_EQ(l->object()->localScale().y, l->mOriginalScale.y * c.wantScale.y);
        // This frees the label, so the next case can be handed the same one. Wanted scales are
        // factors of mOriginalScale, not of the current scale, so they do not build up from case
        // to case.
        l->setActive(false);
        e->mMapHPBar = nullptr;
    }
}

TEST_F(MapNameLabelTest, TheTextSaysWhoAndWhetherDeadOnAPlateSizedToIt) {
    StillEntity* e = entity(false);
    cMapText_EntityName* l = cMapText_EntityName::container_SpawnNew(e);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->mRichText, nullptr);
    ASSERT_NE(l->mBackBlur_SpriteRenderer, nullptr);
    // Green is 0.8 here and 1.0 in white, so checking that one channel tells the given colour from
    // the default.
    const cColor gold(1.0f, 0.8f, 0.2f, 1.0f);
    l->setText("Bram", e, &gold, 1.0f);
    EXPECT_EQ(l->mRichText->text(), "Bram");
    EXPECT_FLOAT_EQ(l->mColor.g(), 0.8f);
    const pf::TextBounds oneLine = l->mRichText->bounds();
    // The size checks run only when the text measures wider than zero; otherwise there is no width
    // to compare the plate with.
    if (oneLine.width > 0) {
        EXPECT_GT(plateScale(l).x, oneLine.width * l->object()->localScale().x); // reaches past the text
        EXPECT_GT(plateScale(l).y, 0.0f);
    }
    // setText reads the death flag from the entity and adds the second line itself; the caller
    // passes the same name as before.
    e->mIsDead = true;
    l->setText("Bram", e, nullptr, 1.0f);
    EXPECT_EQ(l->mRichText->text(), "Bram\nDead");
    EXPECT_FLOAT_EQ(l->mColor.g(), 1.0f); // no colour: white
    if (oneLine.height > 0) {
        EXPECT_GT(l->mRichText->bounds().height, oneLine.height);
    }
    // The entity is still dead here, yet an empty name shrinks the plate to nothing.
    l->setText("", e, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(plateScale(l).x, 0.0f);
    EXPECT_FLOAT_EQ(plateScale(l).y, 0.0f);
    // A new size moves the label at once.
    l->setText("Bram", e, nullptr, 2.0f);
    // With no marked point the placement factor is 1, so only the size argument scales the
    // template: 1 * 2.0.
    EXPECT_FLOAT_EQ(l->object()->localScale().x, l->mOriginalScale.x * 2.0f);
}

TEST_F(MapNameLabelTest, AFadedLabelStaysAttachedUntilShownAgain) {
    StillEntity* e = entity(true);
    cMapText_EntityName* l = cMapText_EntityName::container_SpawnNew(e);
    ASSERT_NE(l, nullptr);
    l->setText("Bram", e, nullptr, 1.0f);
    // fadeOut only starts the fade; the updateManual calls below carry it forward, one physics
    // step each.
    l->fadeOut();
    // One second of physics steps.
    const int steps = static_cast<int>(1.0f / pf::Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < steps / 2; ++i)
        l->updateManual();
    EXPECT_NEAR(l->mColor.a(), 0.5f, 0.03f);
    // Two steps beyond the full second absorb rounding and show that alpha stops at 0 instead of
    // going negative.
    for (int i = steps / 2; i < steps + 2; ++i)
        l->updateManual();
    EXPECT_FLOAT_EQ(l->mColor.a(), 0.0f);
    EXPECT_TRUE(l->mIsActive);
    EXPECT_EQ(l->mLinked_Entity, e);
    // Named again (a character that can be revived): opaque at once.
    l->setText("Bram", e, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(l->mColor.a(), 1.0f);
    // The label's own colour runs from 0 to 1 and the text renderer's from 0 to 255; both must be
    // restored for the name to be seen.
    EXPECT_EQ(l->mRichText->color().a, 255);
}

TEST_F(MapNameLabelTest, HiddenLabelsStayInUseAndAGivenBackOneIsReused) {
    StillEntity* rider = entity(false);
    StillEntity* other = entity(false);
    cMapText_EntityName* a = cMapText_EntityName::container_SpawnNew(rider);
    cMapText_EntityName* b = cMapText_EntityName::container_SpawnNew(other);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Hiding switches off the two renderers but leaves mIsActive set, and that is what keeps the
    // label from being handed out again.
    a->setHidden(true);
    EXPECT_FALSE(a->mRichText->enabled());
    EXPECT_FALSE(a->mBackBlur_SpriteRenderer->enabled());
    EXPECT_TRUE(a->mIsActive);
    // This call also takes a third label, so once a is given back below it is the one known to be
    // free.
    EXPECT_NE(cMapText_EntityName::container_SpawnNew(other), a); // hidden is not free
    a->setHidden(false);
    EXPECT_TRUE(a->mRichText->enabled());
    a->setActive(false);
    EXPECT_EQ(cMapText_EntityName::container_SpawnNew(rider), a);
}

TEST_F(MapNameLabelTest, AMissingTemplateGivesNoLabel) {
    cSpawnManager::mPrefab_MapText_EntityName = "Prefab/VM3/MapMisc/_AB_noSuchLabel";
    EXPECT_EQ(cMapText_EntityName::container_SpawnNew(entity(false)), nullptr);
    // A failed spawn must not leave an entry in the pool; the count was zero after SetUp and stays
    // there.
    EXPECT_EQ(cMapText_EntityName::mStaticArrayTotal, 0);
}
