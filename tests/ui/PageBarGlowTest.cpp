/*
 * Steps a page counter, a progress bar and a pulsing item glow by hand, without a running frame
 * loop. The fixture builds a list window whose page controls the page system looks up itself, and
 * counts refresh callbacks in synced. Bars and glows are made on bare objects in the tests and
 * advance by explicit time steps, so expected values follow from speed times time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIFixture.h"
#include "core/cColor.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "text/cLanguage.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cGUI_ItemGlow.h"

namespace {

class PageBarGlow : public GUIFixture {
protected:
    // A list window with the page controls of the layout and a page label.
    TestWindow* list = nullptr;
    cGUIPageSystem pages;
    int synced = 0;

    void SetUp() override {
        GUIFixture::SetUp();
        // The pulse is static state, so a phase left by an earlier test would shift the alpha read
        // here.
        cColor::resetAllForTest();
        list = window("List");
        addButton(list, "buttonPageNext", {150, -120}, {60, 60}, 0);
        addButton(list, "buttonPagePrev", {-150, -120}, {60, 60}, 0);
        pf::Object* middle = pf::Object::create("buttonPageMiddle", list->object());
        pf::Object::create("text", middle)->addComponent<pf::Label>("");
        // Wrap the page buttons fresh: the layout children, not the test's own buttons.
        pages.initFromWindowFullyInit(list, nullptr, nullptr, [this] { synced++; });
    }
    void TearDown() override {
        GUIFixture::TearDown();
        cColor::resetAllForTest();
    }
    std::string label() const { return pages.mText_Page->text(); }

    // A bar object with its fill as the first child.
    cGUIProgressBar* bar(bool horizontal, float speed, bool damped) {
        pf::Object* o = pf::Object::create("bar");
        pf::Object* fill = pf::Object::create("fill", o);
        // An uneven scale shows that a full bar returns to its layout scale and that the other
        // axis keeps its own.
        fill->setLocalScale({2.0f, 3.0f});
        auto* b = o->addComponent<cGUIProgressBar>();
        b->mIsHorizontal = horizontal;
        b->mTransitionSpeed = speed;
        b->mUseDampening = damped;
        return b;
    }
    static pf::Vec2 fillScale(const cGUIProgressBar* b) { return b->mChildBar_Optional->localScale(); }
};

} // namespace

TEST_F(PageBarGlow, PageCountsFromListsAndTheLabel) {
    struct Case {
        int entries, perPage, pages;
        std::string label;
    };
    // The page count is entries over page size, rounded up: 11 at 5 give 3. No entries give 0
    // pages while the label still starts at 1, and a page size of 0 counts as 1.
    for (const Case& c : {Case{11, 5, 3, "1/3"}, Case{10, 5, 2, "1/2"}, Case{0, 5, 0, "1/0"}, Case{7, 0, 7, "1/7"},
                          Case{1, 40, 1, "1/1"}}) {
        pages.setMaxPages(c.entries, c.perPage);
        EXPECT_EQ(pages.getMaxPage(), c.pages) << c.entries << "/" << c.perPage;
        EXPECT_EQ(pages.getCurrentPage(), 0);
        pages.setText();
        EXPECT_EQ(label(), cLanguage::GUI_PAGE + c.label);
    }
    // With one argument the number is the page count itself. Pages count from 0 inside and from 1
    // in the label, so 3 reads 4/5.
    pages.setMaxPages(5);
    pages.setCurrentPage(3, false);
    pages.setText("Bag", true);
    EXPECT_EQ(label(), "Bag 4/5");
    pages.setText("Bag", false);
    EXPECT_EQ(label(), "Bag");
}

// A turn wraps at both ends; a page set from outside is clamped, and so is a shrinking count.
TEST_F(PageBarGlow, TurnsWrapAndSetPagesClamp) {
    pages.setMaxPages(3);
    pages.setCurrentPage(2, false);
    // Index 2 is the last of three pages. The setCurrentPage above must not refresh the window, or
    // synced would end at 3.
    EXPECT_TRUE(pages.button_HandleClick(pages.mButton_PageNext));
    EXPECT_EQ(pages.getCurrentPage(), 0);
    EXPECT_TRUE(pages.button_HandleClick(pages.mButton_PagePrev));
    EXPECT_EQ(pages.getCurrentPage(), 2);
    EXPECT_EQ(synced, 2) << "each turn refreshes the window";
    EXPECT_FALSE(pages.button_HandleClick(list->mButton_Backdrop));

    for (auto [set, want] : std::vector<std::pair<int, int>>{{-4, 0}, {1, 1}, {9, 2}}) {
        pages.setCurrentPage(set, false);
        EXPECT_EQ(pages.getCurrentPage(), want) << set;
    }
    pages.setMaxPages(2);
    EXPECT_EQ(pages.getCurrentPage(), 1) << "the new last page";
    pages.setMaxPages(0);
    EXPECT_EQ(pages.getCurrentPage(), 0);
    // With no pages there is nothing to wrap to, so a turn must leave the index at 0.
    pages.page_Change(1, true);
    EXPECT_EQ(pages.getCurrentPage(), 0);
    cGUIPageSystem loose;
    EXPECT_FALSE(loose.button_HandleClick(pages.mButton_PageNext)) << "no window: no click";
}

TEST_F(PageBarGlow, LinearBarsTakeOneSecondAtSpeedOneAndSetImmediateStopsThem) {
    cGUIProgressBar* h = bar(true, 1.0f, false);
    cGUIProgressBar* v = bar(false, 1.0f, false);
    for (cGUIProgressBar* b : {h, v}) {
        b->setImmediate(0, 10);
        b->set(10, 10);
    }
    int frames = 0;
    // The cap of 200 frames makes a stuck bar fail the count below instead of hanging. One frame
    // of slack allows for rounding in the summed float steps.
    while (h->getShownValue() < 1.0f && frames < 200) {
        h->updateManual(1.0f / 60.0f);
        v->updateManual(1.0f / 60.0f);
        frames++;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_FLOAT_EQ(fillScale(h).x, 2.0f);
    EXPECT_FLOAT_EQ(fillScale(h).y, 3.0f);
    EXPECT_FLOAT_EQ(fillScale(v).x, 2.0f);
    EXPECT_FLOAT_EQ(fillScale(v).y, 3.0f);

    // Leaves a run towards 0 unfinished at 0.75. If setImmediate(3, 4) kept that target, the next
    // quarter second would show 0.5. The fill is 0.75 of its layout width 2, hence 1.5.
    h->set(0, 1);
    h->updateManual(0.25f);
    h->setImmediate(3, 4);
    EXPECT_FLOAT_EQ(fillScale(h).x, 1.5f);
    h->updateManual(0.25f);
    EXPECT_FLOAT_EQ(h->getShownValue(), 0.75f) << "no animation left";
    h->setImmediate(5, 0);
    EXPECT_FLOAT_EQ(fillScale(h).x, 0.0f) << "no maximum shows empty";
    h->set(7, 2);
    EXPECT_FLOAT_EQ(h->mPercChanger.mTarget, 1.0f);
}

TEST_F(PageBarGlow, DampedBarsSettleOnTheirTarget) {
    cGUIProgressBar* b = bar(true, 1.0f, true);
    b->setImmediate(0, 1);
    b->set(1, 2);
    float last = 0;
    for (int i = 0; i < 120; i++) {
        b->updateManual(1.0f / 60.0f);
        // The value may not drop in any frame and ends on 0.5, so it cannot have passed the target
        // on the way.
        EXPECT_GE(b->getShownValue(), last) << "no overshoot back";
        last = b->getShownValue();
    }
    EXPECT_FLOAT_EQ(b->getShownValue(), 0.5f);
    EXPECT_LT(b->getShownValue() - 0.0f, 0.51f);
}

// Level up: from 0.8 the bar runs to full at 2 per second, jumps to empty, then grows to the new value.
TEST_F(PageBarGlow, RunToFullThenGrowsFromEmpty) {
    cGUIProgressBar* b = bar(true, 1.0f, false);
    b->setImmediate(8, 10);
    b->set_Override_GoToMaxThenBackToZero();
    // This value waits for the override: two steps of 0.05 s take 0.8 to 1.0, and the third clears
    // the flag and empties the bar. Growing to 0.3 at speed 1 then needs about 18 frames.
    b->set(3, 10);
    b->updateManual(0.05f);
    EXPECT_NEAR(b->getShownValue(), 0.9f, 1e-5f) << "2 per second";
    b->updateManual(0.05f);
    EXPECT_NEAR(b->getShownValue(), 1.0f, 1e-5f);
    b->updateManual(0.05f);
    EXPECT_FALSE(b->mOverrideGoToFullAndBackToZeroBeforeContinuing);
    EXPECT_FLOAT_EQ(b->getShownValue(), 0.0f);
    for (int i = 0; i < 60; i++)
        b->updateManual(1.0f / 60.0f);
    EXPECT_NEAR(b->getShownValue(), 0.3f, 1e-5f);

    b->set_Override_GoToMaxThenBackToZero();
    b->cancel_Override_GoToMaxThenBackToZero(true);
    EXPECT_FLOAT_EQ(b->getShownValue(), 0.0f) << "cancelled back to empty at once";
    b->cancel_Override_GoToMaxThenBackToZero(true);
    b->setImmediate(1, 2);
    b->set_Override_GoToMaxThenBackToZero();
    b->updateManual(0.1f);
    b->cancel_Override_GoToMaxThenBackToZero(false);
    EXPECT_NEAR(b->getShownValue(), 0.7f, 1e-5f) << "keeps where the run had got to";
}

// Glows switched on at different moments pulse with the one shared alpha.
TEST_F(PageBarGlow, GlowsShareOnePulse) {
    auto glow = [](const char* name) {
        pf::Object* o = pf::Object::create(name);
        o->addComponent<pf::Image>();
        return o->addComponent<cGUI_ItemGlow>();
    };
    cGUI_ItemGlow* a = glow("a");
    cGUI_ItemGlow* b = glow("b");
    EXPECT_FALSE(a->object()->activeSelf()) << "off after creation";
    const cColor red(1, 0, 0, 1), blue(0, 0, 1, 1);
    a->setActive(&red);
    // The pulse runs 20 frames before the second glow starts, so a glow timing itself from its own
    // activation would show a different alpha.
    for (int i = 0; i < 20; i++)
        cColor::static_UpdateManualWithDelta(1.0f / 60.0f);
    b->setActive(&blue);
    for (int i = 0; i < 17; i++) {
        // The shared colour moves before the glows update, so both images carry this frame's alpha
        // when compared with shared.
        cColor::static_UpdateManualWithDelta(1.0f / 60.0f);
        a->update();
        b->update();
    }
    const float shared = cColor::mFlickerColor_ItemGlow.a();
    EXPECT_LT(shared, 1.0f);
    EXPECT_GE(shared, 0.4f);
    EXPECT_EQ(a->mImage->color().a, b->mImage->color().a);
    EXPECT_EQ(a->mImage->color().r, 255);
    EXPECT_EQ(b->mImage->color().b, 255);
    EXPECT_FLOAT_EQ(a->mColor.a(), shared);
    b->setActive(nullptr);
    EXPECT_FALSE(b->mIsActive);
    EXPECT_FALSE(b->object()->activeSelf());
}
