// The interaction label built from its layout on a real GUI root: its lines, key icons, backdrops and
// placement for one and two players.
#include "GUIFixture.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_InteractionDescription.h"

namespace {

// Each test gets a label built under the GUI fixture's window parent and linked to seat 1. The
// tests reach it through w, a plain pointer that the fixture does not delete.
class InteractionLabel : public GUIFixture {
protected:
    cWindow_InteractionDescription* w = nullptr;
    pf::Sprite key;

    void SetUp() override {
        GUIFixture::SetUp();
        w = cWindow_InteractionDescription::createInScene(false, cGUITemplates::windowParent());
        w->mLinkedPlayer = mSeat1.get();
    }
    void TearDown() override {
        // The mode flag is static and outlives the fixture. The two-player test ends with it set,
        // so without this line the next test would start in two-player mode.
        cPlayer::m2PlayerModeActive = false;
        GUIFixture::TearDown();
    }
    int backdropShown() const {
        // Gives the highest enabled backdrop index, or -1 when none is enabled. Two lines
        // therefore expect index 1, and a label without lines expects -1.
        int shown = -1;
        for (size_t k = 0; k < w->mBackground.size(); k++)
            if (w->mBackground[k]->enabled()) shown = int(k);
        return shown;
    }
};

TEST_F(InteractionLabel, LinesTakeTheNonEmptyTextsThenTheToggleAndTheBackdropMatches) {
    struct Case {
        std::vector<std::string> texts;
        bool toggle;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {{"Talk", ""}, false, {"Talk"}},
        {{"Talk", "Trade"}, true, {"Talk", "Trade", cLanguage::INTERACTION_TOGGLE}},
        {{"", "Trade"}, true, {"Trade", cLanguage::INTERACTION_TOGGLE}},
        {{"", ""}, false, {}},
    };
    for (const auto& c : cases) {
        w->sync(c.texts, {&key, &key}, c.toggle);
        ASSERT_EQ(w->linesShown(), int(c.want.size()));
        for (size_t i = 0; i < c.want.size(); i++)
            EXPECT_EQ(w->mText[i]->text(), c.want[i]);
        // The count is cast to int before the subtraction, because an unsigned 0 minus 1 would
        // wrap instead of giving the -1 for no backdrop.
        EXPECT_EQ(backdropShown(), int(c.want.size()) - 1) << c.want.size() << " lines";
    }
}

TEST_F(InteractionLabel, AKeyWithoutASpriteShowsItsLineWithoutAnIcon) {
    w->sync({"Open", "Kick"}, {&key, nullptr}, false);
    EXPECT_TRUE(w->mKeyIcon[0]->enabled());
    EXPECT_FALSE(w->mKeyIcon[1]->enabled());
    EXPECT_TRUE(w->mText[1]->enabled());
    // The icon sits left of the centred text.
    EXPECT_LT(w->mKeyIcon[0]->object()->getComponent<pf::RectTransform>()->anchoredPosition().x, 0.0f);
}

TEST_F(InteractionLabel, TheKeyIconEndsBeforeTheFirstCharacterOfItsText) {
    for (const char* text : {"Talk", "打开宝箱", "Open the iron strongbox of the counting house"}) {
        w->sync({text}, {&key}, false);
        const auto* rt = w->mKeyIcon[0]->object()->getComponent<pf::RectTransform>();
        // The anchored position counts as the icon's centre. sizeDelta ignores the object's scale,
        // so half the width is multiplied by it to reach the right edge.
        const float iconRight =
            rt->anchoredPosition().x + rt->sizeDelta().x * w->mKeyIcon[0]->object()->localScale().x * 0.5f;
        // The text is centred on x = 0, so a text 200 wide starts at -100 and the icon has to end
        // there or further left.
        EXPECT_LE(iconRight, -w->mText[0]->bounds().width * 0.5f) << text;
    }
}

TEST_F(InteractionLabel, TwoPlayersSplitTheLabelsAndASingleOneIsCentred) {
    struct Case {
        bool twoPlayers, main;
        float want;
    };
    // The first two rows differ only in the static flag, so it must be set before the call that
    // reads it.
    for (auto [two, main, want] : std::vector<Case>{{false, true, 0.5f}, {true, true, 0.3f}, {true, false, 0.7f}}) {
        cPlayer::m2PlayerModeActive = two;
        w->syncFor2PlayerModeChange(main);
        EXPECT_FLOAT_EQ(w->mPositionAnchorX, want) << two << main;
    }
}

TEST_F(InteractionLabel, ShowingOpensThePassiveLabelWhichNeverClaimsAClick) {
    w->setCurrentText("Talk", "", false);
    EXPECT_TRUE(w->mIsActive);
    EXPECT_EQ(w->linesShown(), 1);
    EXPECT_FALSE(w->button_HandleClick(nullptr, nullptr));
    EXPECT_EQ(w->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
}

} // namespace
