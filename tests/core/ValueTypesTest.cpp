/*
 * Pins the arithmetic of the small value types: changers that move a number, angle or colour
 * towards a target, rectangles, the record container, and the palette with its text tags. A
 * changer is given a target and then updated; its return value tells whether it was still under
 * way in that call. The container tests follow a slot index through the out parameter, the count
 * and the record's own field.
 */
#include <gtest/gtest.h>

#include "core/cColor.h"
#include "core/cColorChanger.h"
#include "core/cData.h"
#include "core/cDataContainer.h"
#include "core/cDynamicRect.h"
#include "core/cPercChanger.h"
#include "core/cPercChanger_Rotation.h"
#include "core/cRect.h"
#include "core/cTextCol.h"

TEST(PercChanger, LinearCompletesInTheFirstUpdateThatFindsItOnTarget) {
    cPercChanger p(0, 2, 0);
    p.setTarget(1);
    // 2 per second for 0.6 s would give 1.2; the value stops at 1 and the call still returns true.
    // Loops that run while the update returns true thus see the final value.
    EXPECT_TRUE(p.updateLinear(0.6f));
    EXPECT_FLOAT_EQ(p.mCurrent, 1.0f);
    EXPECT_FALSE(p.updateLinear(0.6f));
}

TEST(PercChanger, LerpAfterResetDoesNotMoveTheFirstTime) {
    cPercChanger p(0, 1, 0);
    p.setTarget_AndResetDampeningTime(1);
    // The first call after the reset uses the elapsed time before its delta is added, so the value
    // stays at 0; the second uses 0.5.
    EXPECT_TRUE(p.updateLerp(0.5f));
    EXPECT_FLOAT_EQ(p.mCurrent, 0.0f);
    EXPECT_TRUE(p.updateLerp(0.5f));
    EXPECT_FLOAT_EQ(p.mCurrent, 0.5f);
}

TEST(PercChanger, DampedVariants) {
    cPercChanger rising(0.2f, 0, 0.3f);
    rising.setTarget(0.8f);
    EXPECT_TRUE(rising.updateDampening_InstantIfCurrentIsLessThanTarget());
    EXPECT_FLOAT_EQ(rising.mCurrent, 0.8f);
    // A velocity left by the constructor is the spring's start velocity.
    cPercChanger withVelocity(0, 5, 0.3f);
    withVelocity.setTarget(-1);
    // The second constructor argument is the speed in the linear test and the start velocity here:
    // 5 upwards outweighs the target of -1 for the first 0.01 s.
    withVelocity.updateDampening_WithDelta(0.3f, 0.01f);
    EXPECT_GT(withVelocity.mCurrent, 0.0f);
    // The spring never overshoots and ends on the target.
    cPercChanger d(0, 0, 0.2f);
    d.setTarget(1);
    for (int i = 0; i < 600 && d.updateDampening_WithDelta(0.2f, 1.0f / 60); i++)
        EXPECT_LE(d.mCurrent, 1.0f);
    EXPECT_FLOAT_EQ(d.mCurrent, 1.0f);
}

TEST(PercChangerRotation, TurnsTheShortWay) {
    struct Case {
        float from, to, dir;
    };
    // 350 to 10 is 20 degrees forward through 0, not 340 back. At exactly 180 apart a higher
    // target turns -1, a lower one +1. At 90 degrees per second a step of 0.05 s covers 4.5, so
    // the longest turn takes about 40 of the 100 steps allowed.
    for (auto c : {Case{350, 10, 1}, Case{10, 350, -1}, Case{0, 180, -1}, Case{180, 0, 1}}) {
        cPercChanger_Rotation r(c.from, 90, 0);
        r.setTarget(c.to);
        EXPECT_EQ(r.mDirection, c.dir) << c.from << "->" << c.to;
        for (int i = 0; i < 100 && r.updateLinear(0.05f); i++) {
        }
        EXPECT_FLOAT_EQ(r.mCurrent, c.to);
    }
    cPercChanger_Rotation n(0, 1, 0);
    n.setTarget(-90);
    EXPECT_FLOAT_EQ(n.mTarget, 270);
    n.setTarget(725);
    EXPECT_FLOAT_EQ(n.mTarget, 5);
}

TEST(Rect, CollisionsAndTruncation) {
    cRect r(0, 0, 10, 10);
    // Left and top edges belong to the rectangle, right and bottom edges do not, so rectangles
    // that merely touch at x = 10 do not collide.
    EXPECT_TRUE(r.collision_Point(0, 0));
    EXPECT_TRUE(r.collision_Point(9.99f, 9.99f));
    EXPECT_FALSE(r.collision_Point(10, 5));
    EXPECT_FALSE(r.collision_Point(5, 10));
    EXPECT_FALSE(r.collision_Rect(cRect(10, 0, 5, 5)));
    EXPECT_TRUE(r.collision_Rect(cRect(9, 0, 5, 5)));
    cRect f;
    f.setFloats(3.7f, -2.5f, 10.9f, 4.2f);
    EXPECT_EQ(f.getXInt(), 3);
    EXPECT_EQ(f.getYInt(), -2);
    EXPECT_EQ(f.getWInt(), 10);
    EXPECT_EQ(f.getHInt(), 4);
}

TEST(Rect, DynamicRectOnAScreen) {
    cDynamicRect d;
    d.mSizeComparedToScreen = 0.5f;
    d.mIsSizeCalculatedFromWidth = true;
    d.mSizeAspectRatio = 0.5f;
    d.mPositionAnchorX = d.mPositionAnchorY = 0.5f;
    d.mPositionOnScreenX = d.mPositionOnScreenY = 0.5f;
    d.mOriginalWindowSize = 400;
    cRect out;
    float scale = 0;
    // Width 0.5 * 1000 = 500, height 500 * 0.5 = 250. The centre sits at 500, 300, so the corner
    // is at 250, 175. The scale is 500 / 400 = 1.25.
    d.setToRect(out, 1000, 600, scale, 0, 0, false);
    EXPECT_EQ(out.getXInt(), 250);
    EXPECT_EQ(out.getYInt(), 175);
    EXPECT_EQ(out.getWInt(), 500);
    EXPECT_EQ(out.getHInt(), 250);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    d.mPositionAnchorX = d.mPositionOnScreenX = 1;
    // Right-aligned: 1000 - 500 = 500, and the last argument moves it one pixel further.
    d.setToRect(out, 1000, 600, scale, 0, 0, true);
    EXPECT_EQ(out.getXInt(), 1000 - 500 + 1);
}

namespace {
struct Rec : cData {};
} // namespace

TEST(DataContainer, AddDeleteAndTheCount) {
    Rec a, b, c, d;
    cDataContainer k(2);
    int at = -1;
    EXPECT_TRUE(k.add(&a, at, false, 0));
    EXPECT_TRUE(k.add(&b, at, false, 0));
    EXPECT_FALSE(k.add(&c, at, false, 0));
    EXPECT_TRUE(k.add(&c, at, true, 50));
    EXPECT_EQ(at, 2);
    EXPECT_EQ(k.getCapacity(), 52);
    // Keeping the gap: the count stays and the next add fills the hole.
    k.deleteAtIndex(0, false, true);
    EXPECT_EQ(k.getTotal(), 3);
    EXPECT_TRUE(k.add(&d, at, false, 0));
    EXPECT_EQ(at, 0);
    // A record that already has an index keeps it.
    EXPECT_EQ(d.mIndexInContainer, 0);
    Rec seven;
    seven.mIndexInContainer = 7;
    cDataContainer k2(3);
    k2.add(&seven, at, false, 0);
    EXPECT_EQ(seven.mIndexInContainer, 7);
    EXPECT_EQ(k.getSafe(-1), nullptr);
    EXPECT_EQ(k.getSafe(k.getTotal()), nullptr);
}

TEST(DataContainer, DeletingTheTopSlotOrClosingTheGap) {
    Rec a, b, c, d;
    cDataContainer k(4);
    k.addAtIndex(&a, 0);
    k.addAtIndex(&c, 2);
    // The count is the highest used slot plus one, with the empty slot 1 included. Deleting slot 2
    // therefore drops it past the gap to 1.
    EXPECT_EQ(k.getTotal(), 3);
    k.deleteAtIndex(2, false, true);
    EXPECT_EQ(k.getTotal(), 1);

    cDataContainer m(4);
    for (Rec* r : {&a, &b, &c, &d}) {
        // -1 marks a record without an index; add then fills the field in, and would keep a number
        // left from the first container.
        r->mIndexInContainer = -1;
        m.add(r, 0);
    }
    m.deleteAtIndex(1, true, true);
    EXPECT_EQ(m.getTotal(), 3);
    EXPECT_EQ(m.get(1), &c);
    EXPECT_EQ(m.get(2), &d);
    EXPECT_EQ(c.mIndexInContainer, 1);
    EXPECT_EQ(d.mIndexInContainer, 2);
}

TEST(DataContainer, InsertIntoAFullContainerGrowsAndShrinkingClampsTheCount) {
    Rec a, b, x;
    cDataContainer k(2);
    k.add(&a, 0);
    k.add(&b, 0);
    EXPECT_FALSE(k.insertAtIndex(&x, 0, false, 0));
    EXPECT_EQ(k.getTotal(), 2);
    // Even with a growth of 0 the container makes room for the one record; a and b move up, b to
    // slot 2.
    EXPECT_TRUE(k.insertAtIndex(&x, 0, true, 0));
    EXPECT_EQ(k.getTotal(), 3);
    EXPECT_EQ(k.get(0), &x);
    EXPECT_EQ(k.get(2), &b);
    EXPECT_EQ(b.mIndexInContainer, 2);
    k.resize(1, false);
    EXPECT_EQ(k.getCapacity(), 1);
    EXPECT_EQ(k.getTotal(), 1);
    EXPECT_EQ(k.getSafe(1), nullptr);
    int at = -1;
    EXPECT_TRUE(k.add(&a, at, true, 5));
    EXPECT_EQ(at, 1);
}

TEST(Color, PaletteIsAValueAndTheMixes) {
    cColor taken = cColor::mColor_White;
    taken.setA(0);
    EXPECT_FLOAT_EQ(cColor::mColor_White.a(), 1.0f);
    // With true the four numbers are bytes: 128 / 255 = 0.50196.
    cColor c(true, 255, 0, 128, 255);
    EXPECT_NEAR(c.b(), 0.50196f, 1e-5f);
    c.setSafeClamp(1.5f, -0.2f, 0.5f, 2);
    EXPECT_EQ(c, cColor(1, 0, 0.5f, 1));
    cColor l;
    l.special_SetFromColor_AverageBetweenDarknessValueIn_ForLighting(&cColor::mColor_White, 0.5f);
    EXPECT_EQ(l, cColor(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(cColor::mColor_SkinColor_Array.size(), 16u);
    EXPECT_EQ(cColor::mColor_SkinColor_Array[15], cColor::mColor_SkinColor_DarkRolls);
}

TEST(Color, FlickerAndChanger) {
    float lowest = 1;
    for (int i = 0; i < 300; i++) {
        cColor::static_UpdateManualWithDelta(1.0f / 60);
        lowest = std::min(lowest, cColor::mFlickerColor_ItemGlow.a());
    }
    EXPECT_GE(lowest, 0.4f);
    cColorChanger ch(1);
    ch.setImmediate(cColor(0, 0, 0, 1));
    ch.setR(0.7f); // changed directly while standing on target
    // Having reached its target, the changer is at rest: the update returns false and does not
    // pull red back to 0.
    EXPECT_FALSE(ch.updateManual(0.1f));
    EXPECT_FLOAT_EQ(ch.r(), 0.7f);
}

TEST(Color, Tags) {
    EXPECT_EQ(cTextCol::gold(""), "<color=#f7de3cff></color>");
    EXPECT_EQ(cTextCol::skillName("x"), "<color=#e2b68a>x</color>");
    EXPECT_EQ(cTextCol::underline_Gold("x"), "<u color=#f7de3cff>x</u>");
    EXPECT_EQ(cTextCol::size_Header1("x"), "<size=\"4.5\">x</size>");
    EXPECT_EQ(cTextCol::size_Custom("x", 2.5f), "<size=\"2.5\">x</size>");
}
