/*
 * Checks the slider, toggle, cooldown overlay, inventory slot, save slot and map marker against
 * real objects built under a test window. Widgets are either constructed directly on a small
 * hand-built track or made through the window's button_CreateFromUIImageTransform calls, then
 * driven by their setters and judged by scale, colour, text and links. Several of them read or
 * write static state: the player timer multiplier, the sound effects volume and the map markers'
 * shared scale flag. That state outlives a test, so the fixture or the test itself puts it back.
 * Many tests drive one widget through several steps, where a later check relies on what an earlier
 * step left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GUIFixture.h"
#include "core/cGameTimer.h"
#include "entities/cPlayerData.h"
#include "items/ItemsFixture.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "rules/cAction.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "story/cPOIData.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cGUI_ItemGlow.h"

namespace {

// Gives each test its own "Options" window as the owner of its widgets, and keeps the static timer
// multiplier and volume from leaking between tests.
class Widgets : public GUIFixture {
protected:
    TestWindow* mOwner = nullptr;
    void SetUp() override {
        GUIFixture::SetUp();
        // The cooldown tests count on a multiplier of 1 unless they set their own, so it is set
        // before the test as well as after it.
        cGameTimer::mTimerMult_Player = 1.0f;
        mOwner = window("Options");
        mOwner->setActive(true, false);
    }
    void TearDown() override {
        cGameTimer::mTimerMult_Player = 1.0f;
        // Linked sliders write straight into this static setting. GoogleTest runs TearDown even
        // after a failed ASSERT, so the value is put back in that case too.
        cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
        GUIFixture::TearDown();
    }
    // A track of the given width with its knob at the left end.
    pf::Object* track(float width) {
        // The widgets find their parts by child name: "switch" is the knob, "left" and "right" are
        // the end pictures. Renaming one here leaves the matching image pointer of the widget
        // without its object.
        pf::Object* o = pf::Object::create("slider", mOwner->object());
        o->addComponent<pf::RectTransform>()->setSizeDelta({width, 40});
        pf::Object* knob = pf::Object::create("switch", o);
        // Anchored positions count from the middle of the track, so the left end is minus half the
        // width: a 400 wide track has its knob run from -200 to 200. The toggle also takes its
        // travel from this starting place.
        knob->addComponent<pf::RectTransform>()->setAnchoredPosition({-width / 2, 0});
        knob->addComponent<pf::Image>();
        for (const char* side : {"left", "right"})
            pf::Object::create(side, o)->addComponent<pf::Image>();
        return o;
    }
    // Reads the knob's place in the track's own units, not in screen pixels, so the expected
    // values follow from the width given to track().
    static float knobX(const pf::Image* knob) {
        return knob->object()->getComponent<pf::RectTransform>()->anchoredPosition().x;
    }
};

} // namespace

// A point beyond either end gives 0 or 100 percent; 0.555 reads 55 percent; the linked setting follows.
TEST_F(Widgets, TheSliderTakesItsValueFromAScreenPoint) {
    pf::Object* o = track(400);
    pf::Label* label = pf::Object::create("percent", o)->addComponent<pf::Label>("");
    cGUIButton_Slider slider(mOwner, o, label);
    slider.mLinkedValueType = cGUIButton_Slider::LINKEDVALUETPYE_SFXVOL;
    // Fills mPixelSizeHalf, which is read just below to place the test points; it has to run
    // before that read.
    slider.recalcPixelSize();
    const pf::Vec2 centre = slider.screenPosition();
    const float half = slider.mPixelSizeHalf.x;
    struct Case {
        float dx;
        float want;
        const char* text;
    };
    // The offsets are in half widths from the centre, so the share is (1 + dx / half) / 2. For
    // 0.11 that is 1.11 / 2 = 0.555, which puts the knob at -200 + 400 * 0.555 = 22. The label
    // cuts 55.5 down to 55 rather than rounding it up. The case of 0.555 must stay last, because
    // the check after the loop expects the setting to still hold it.
    for (const Case& c : {Case{-3 * half, 0.0f, "0%"}, Case{3 * half, 1.0f, "100%"}, Case{0, 0.5f, "50%"},
                          Case{half * 0.11f, 0.555f, "55%"}}) {
        slider.setValueFromNewScreenPosition({centre.x + c.dx, centre.y});
        EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, c.want, 1e-3f) << c.text;
        EXPECT_NEAR(knobX(slider.mImage_Switch), -200.0f + 400.0f * c.want, 0.5f) << c.text;
        EXPECT_EQ(label->text(), c.text);
    }
    // Type 0 is linked to no setting: the label and the slider's own value still move to 20
    // percent, while the volume keeps 0.555 from the last case.
    slider.mLinkedValueType = 0;
    slider.setValue(0.2f);
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.555f, 1e-3f) << "another type changes no setting";
    EXPECT_EQ(label->text(), "20%");
}

TEST_F(Widgets, TheToggleMovesItsKnobAndGreysTheOtherSide) {
    pf::Object* o = track(100);
    cGUIButton_Toggle toggle(mOwner, o, nullptr, nullptr);
    // Left being false means right is true: the knob goes from its built place at -50 to the
    // mirrored 50, and the side that is off drops from 255 to 128.
    toggle.set_LeftIsTrue(false);
    EXPECT_FLOAT_EQ(knobX(toggle.mImage_Switch), 50.0f);
    EXPECT_EQ(toggle.mImage_Left->color().r, 128);
    EXPECT_EQ(toggle.mImage_Right->color().r, 255);
    // Right being false is the same state as left being true, so the knob returns and the two
    // colours swap.
    toggle.set_RightIsTrue(false);
    EXPECT_FLOAT_EQ(knobX(toggle.mImage_Switch), -50.0f);
    EXPECT_EQ(toggle.mImage_Left->color().r, 255);
    EXPECT_EQ(toggle.mImage_Right->color().r, 128);
}

// The window makes its switches, sliders and save slots itself and registers them with their sound and action;
// no transform, no button.
TEST_F(Widgets, TheWindowMakesAndRegistersItsSwitchesSlidersAndSaveSlots) {
    EXPECT_EQ(mOwner->button_CreateFromUIImageTransform_AsToggle(nullptr, nullptr, nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(mOwner->button_CreateFromUIImageTransform_AsSlider(nullptr, 2, nullptr, nullptr, 1), nullptr);
    EXPECT_EQ(mOwner->button_CreateFromUIImageTransform_AsGameSaveSlot(nullptr, 0, nullptr, nullptr, 1), nullptr);
    // Counted after the three calls without a transform, so the later sum covers just the toggle,
    // the slider and the save slot.
    const size_t before = mOwner->mContainer_Buttons.size();
    auto act = std::make_shared<cAction>(9000, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    // This picture lies outside the track, which has a "left" child of its own. The toggle must
    // therefore choose the override over the child, while the null given for the right side makes
    // it fall back to the "right" child.
    pf::Object* elsewhere = pf::Object::create("leftElsewhere", mOwner->object());
    pf::Image* elsewhereImage = elsewhere->addComponent<pf::Image>();
    pf::Object* t = track(100);
    cGUIButton_Toggle* toggle =
        mOwner->button_CreateFromUIImageTransform_AsToggle(t, act, elsewhere, nullptr, cWindow::AUDIOTYPE_CONFIRM);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->mImage_Left, elsewhereImage) << "the override stands in for the left child";
    EXPECT_EQ(toggle->mImage_Right, t->findChild("right")->getComponent<pf::Image>());
    EXPECT_EQ(toggle->mSFX_AudioType, cWindow::AUDIOTYPE_CONFIRM);
    EXPECT_EQ(toggle->mAction_OnPressed, act);
    pf::Label* percent = pf::Object::create("percent", mOwner->object())->addComponent<pf::Label>("");
    cGUIButton_Slider* slider = mOwner->button_CreateFromUIImageTransform_AsSlider(
        track(200), cGUIButton_Slider::LINKEDVALUETPYE_SFXVOL, nullptr, percent, cWindow::AUDIOTYPE_PAGETURN);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->mLinkedValueType, cGUIButton_Slider::LINKEDVALUETPYE_SFXVOL);
    EXPECT_EQ(slider->mSFX_AudioType, cWindow::AUDIOTYPE_PAGETURN);
    slider->setValue(0.5f);
    EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.5f);
    EXPECT_EQ(percent->text(), "50%");
    pf::Object* card = pf::Object::create("buttonSlot2", mOwner->object());
    card->addComponent<pf::RectTransform>();
    cGUIButton_GameSaveSlot* save =
        mOwner->button_CreateFromUIImageTransform_AsGameSaveSlot(card, 2, act, nullptr, cWindow::AUDIOTYPE_CONFIRM);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->mSlotIndex, 2);
    EXPECT_EQ(save->mAction_OnPressed, act);
    // An ASSERT, since the lines below index up to before + 2. New buttons are appended in the
    // order they were made. The container holds them through smart pointers, so the pointers
    // returned above are not the caller's to delete.
    ASSERT_EQ(mOwner->mContainer_Buttons.size(), before + 3);
    EXPECT_EQ(mOwner->mContainer_Buttons[before].get(), toggle);
    EXPECT_EQ(mOwner->mContainer_Buttons[before + 1].get(), slider);
    EXPECT_EQ(mOwner->mContainer_Buttons[before + 2].get(), save);
}

// 2 s of 4 halves a vertical overlay; under the players' timer multiplier of 0.5 it empties in 4 s.
TEST_F(Widgets, TheCooldownShrinksUnderThePlayersTimerMultiplier) {
    pf::Object* o = pf::Object::create("imageCooldown", mOwner->object());
    // The full size of this overlay is a height of 2, not 1. With 2 of 4 seconds left the height
    // is 2 * 2 / 4 = 1, and the width stays as it was.
    o->setLocalScale({1, 2});
    auto* cd = o->addComponent<cGUIItemCooldown>();
    cd->set(2, 4);
    EXPECT_FLOAT_EQ(o->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(o->localScale().x, 1.0f);
    cGameTimer::mTimerMult_Player = 0.5f;
    int frames = 0;
    // Each step takes 1/60 * 0.5 = 1/120 s off the 2 s left, which makes 240 steps; one step
    // either way allows for float rounding. The overlay switches its object off when it runs out,
    // and the cap of 1000 ends the loop should that not happen.
    while (o->activeSelf() && frames < 1000) {
        cd->updateManual(1.0f / 60.0f);
        frames++;
    }
    EXPECT_NEAR(frames, 240, 1);
    // Starts again from an overlay that has run out: 3 of 3 brings back the full height of 2, and
    // with mIgnoreUpdate set a whole second takes nothing off.
    cd->set(3, 3);
    cd->mIgnoreUpdate = true;
    cd->updateManual(1.0f);
    EXPECT_FLOAT_EQ(o->localScale().y, 2.0f) << "a frozen overlay stays full";
    // No time left hides the overlay at once, inside set() itself, even though updates are still
    // being ignored.
    cd->set(0, 5);
    EXPECT_FALSE(o->activeSelf());
}

// Needs no window, because quantityText is static. The cases sit on both sides of each limit: a
// rich label still writes 9999 and gives up at 10000, a plain one writes 999999 and gives up at
// 1000000. A negative count is written as it is.
TEST(SlotQuantity, PlainAndRichLabelsGiveUpAtTheirLimits) {
    struct Case {
        int64_t quantity;
        bool rich;
        std::string want;
    };
    for (const Case& c : {Case{9999, true, "9999"}, Case{10000, true, ">9,999"}, Case{10000, false, "10000"},
                          Case{999999, false, "999999"}, Case{1000000, false, ">999999"}, Case{-3, false, "-3"}})
        EXPECT_EQ(cGUIButton_InvSlot::quantityText(c.quantity, c.rich), c.want) << c.quantity;
}

// A slot shows what its item is: quantity from its inventory, the equipped mark, the type's glow;
// an empty slot shows nothing.
TEST_F(Widgets, ASlotShowsItsItem) {
    pf::Object* o = cGUIButton_InvSlot::buildTemplate(mOwner->object(), "slot", {0, 0}, 80);
    cGUIButton_InvSlot* slot = mOwner->button_CreateFromUIImageTransform_AsInvSlot(o, nullptr, 1);
    // Declared before the bag, so they are destroyed after it and the items in the bag never
    // outlive their types.
    cItemData plain, glowing;
    plain.mDoesStack = true;
    glowing.mColorGlow = cColor(0, 1, 0, 1);
    cInventory bag(nullptr, false, 10);
    cItem* a = bag.addItem(&plain, 12, true, false);
    cItem* b = bag.addItem(&glowing, 1, true, false);
    b->mEquippedToSlot = 3;

    // Without player data the count still shows, because this item belongs to an inventory. An
    // item outside every inventory would be blank here.
    slot->setFromItem(a, nullptr, false);
    EXPECT_EQ(slot->mText_Quantity->text(), "12");
    EXPECT_FALSE(slot->mImage_Equipped->object()->activeSelf());
    EXPECT_FALSE(slot->mItemGlow->mIsActive);
    slot->setFromItem(b, nullptr, false);
    EXPECT_TRUE(slot->mImage_Equipped->object()->activeSelf());
    EXPECT_TRUE(slot->mItemGlow->mIsActive);
    EXPECT_EQ(slot->mItemGlow->mImage->color().g, 255);
    // Turns the overlay on so that the empty fill below has something to hide. By then the slot
    // also shows the mark and glow of the second item, so each check after it proves that old
    // state was cleared.
    slot->setCooldown_AsFull_DontUpdate();
    EXPECT_TRUE(slot->mCooldown->object()->activeSelf());
    slot->setFromItem(nullptr, nullptr, false);
    EXPECT_EQ(slot->mText_Quantity->text(), "");
    EXPECT_FALSE(slot->mImage_Equipped->object()->activeSelf());
    EXPECT_FALSE(slot->mItemGlow->mIsActive);
    EXPECT_FALSE(slot->mCooldown->object()->activeSelf());
}

// Every marker scales from the first marker's template scale, whatever its own; reset forgets what
// it marked.
TEST_F(Widgets, MapCursorsScaleFromTheFirstMarkersTemplateScale) {
    TestWindow* w = window("map");
    const auto marker = [&](const char* name, pf::Vec2 scale) {
        pf::Object* o = pf::Object::create(name, w->object());
        o->addComponent<pf::RectTransform>()->setSizeDelta({20, 20});
        o->addComponent<pf::Image>(nullptr);
        pf::Object* label = pf::Object::create("label", o);
        label->addComponent<pf::RectTransform>();
        label->addComponent<pf::Label>("");
        // The scale has to be in place before the button is made, since the first marker's scale
        // is taken over as the shared one.
        o->setLocalScale(scale);
        return w->button_CreateFromUIImageTransform_AsMapCursor(o, nullptr, 0, cWindow::AUDIOTYPE_NORMALCLICK);
    };
    // The shared scale is taken once per run; start this case from a clean one.
    cGUIButton_MapCursor::mInitialScaleBeenSetYet = false;
    cGUIButton_MapCursor* first = marker("first", {0.5f, 0.5f});
    cGUIButton_MapCursor* second = marker("second", {3.0f, 3.0f});
    EXPECT_EQ(w->mContainer_Buttons.back().get(), second);
    EXPECT_EQ(second->mChildImage, second->mImage);
    EXPECT_NE(second->mTMP, nullptr);
    // The shared scale is the first marker's 0.5, so this gives 0.5 * 2 = 1; from the second
    // marker's own scale of 3 it would be 6.
    second->setScale(2.0f);
    EXPECT_FLOAT_EQ(second->mGameObject->localScale().x, 1.0f);
    first->setScale(1.0f);
    EXPECT_FLOAT_EQ(first->mGameObject->localScale().y, 0.5f);
    cPOIData place;
    cFishingAreaData pond;
    second->mLinkedPOIData = &place;
    second->mLinkedFishingArea = &pond;
    // The marker belongs to the window and lives on past this test, while place and pond are
    // locals. Dropping both links here keeps it from pointing at objects that are gone.
    second->reset();
    EXPECT_EQ(second->mLinkedPOIData, nullptr);
    EXPECT_EQ(second->mLinkedFishingArea, nullptr);
    // Without an animation player a named animation changes nothing.
    second->setAnimation("pulse");
    // Clears the static flag again, so the next marker made in this run sets the scale anew
    // instead of inheriting 0.5.
    cGUIButton_MapCursor::mInitialScaleBeenSetYet = false;
}

// What each way of filling a slot shows and which links it leaves: the carried total for an item outside every
// inventory, a red count for an ingredient the player lacks, a rank in gold, the enchanting and bar forms' links.
TEST_F(Widgets, EachWayOfFillingASlotShowsItsCountAndKeepsItsLinks) {
    itemsfixture::ItemWorld world;
    pf::Object* o = cGUIButton_InvSlot::buildTemplate(mOwner->object(), "slot", {0, 0}, 80);
    cGUIButton_InvSlot* slot = mOwner->button_CreateFromUIImageTransform_AsInvSlot(o, nullptr, 1);
    cItemData* berry = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Berry");
    // Two gifts of the same kind, 4 and 3, make the carried total of 7. It differs from the loose
    // item's own 2, so the cases can tell which of the two counts was shown.
    world.give(berry, 4);
    world.give(berry, 3);
    // The null inventory is what puts this item outside every inventory.
    cItem loose(nullptr, 0);
    loose.mItemData = berry;
    loose.mQuantity = 2;
    const pf::Color32 white = cGameSettings::COLOR_ITEM_QUANTITY.toColor32();
    const pf::Color32 red = cColor::mColor_Text_Red.mColor.toColor32();
    const pf::Color32 gold = cColor::mOrmetColor_Text_Gold.toColor32();
    // wantColour is left empty where the text is blank, as there is no visible count whose colour
    // matters.
    struct Case {
        const char* what;
        std::function<void()> fill;
        std::string wantText;
        std::optional<pf::Color32> wantColour;
    };
    // The lambdas hold references to the slot, the item and the world, and run in this order on
    // the same slot. For a crafting fill the third argument blanks the count and the fourth
    // chooses white or red. A rank counts from zero, so rank 2 reads "+3".
    const std::vector<Case> cases = {
        {"outside every inventory, the carried total", [&] { slot->setFromItem(&loose, world.data(), false); }, "7",
         white},
        {"outside every inventory and forced, its own", [&] { slot->setFromItem(&loose, world.data(), true); }, "2",
         white},
        {"outside every inventory without a player, blank", [&] { slot->setFromItem(&loose, nullptr, false); }, "",
         std::nullopt},
        {"an ingredient the player lacks", [&] { slot->setFromItemData_Crafting(berry, 9, false, false); }, "9", red},
        {"an ingredient the player has", [&] { slot->setFromItemData_Crafting(berry, 2, false, true); }, "2", white},
        {"an ingredient shown blank", [&] { slot->setFromItemData_Crafting(berry, 2, true, true); }, "", std::nullopt},
        {"a rank", [&] { slot->setQuantity_AsRank(2); }, "+3", gold},
        {"an enchanting item", [&] { slot->setFromItem_Enchanting(&loose); }, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a fill that forgot to touch the text could pass on what the case before it
        // had written.
        slot->mText_Quantity->setText("stale");
        c.fill();
        EXPECT_EQ(slot->mText_Quantity->text(), c.wantText);
        if (c.wantColour) {
            EXPECT_EQ(slot->mText_Quantity->color().r, c.wantColour->r);
            EXPECT_EQ(slot->mText_Quantity->color().g, c.wantColour->g);
            EXPECT_EQ(slot->mText_Quantity->color().b, c.wantColour->b);
        }
    }
    // The four fills from here on share one slot and their order matters: crafting links the kind
    // only, enchanting links the item only, and the bar form then sets the kind but keeps the item
    // link left by enchanting.
    slot->setFromItemData_Crafting(berry, 1, false, true);
    EXPECT_EQ(slot->mLinkedItem, nullptr);
    EXPECT_EQ(slot->mLinkedItemData, berry);
    slot->setFromItem_Enchanting(&loose);
    EXPECT_EQ(slot->mLinkedItem, &loose);
    EXPECT_EQ(slot->mLinkedItemData, nullptr);
    slot->setFromItemData_Hotbar(berry, world.data(), 5, true, true);
    EXPECT_EQ(slot->mLinkedItem, &loose) << "the bar form leaves the item link to its window";
    EXPECT_EQ(slot->mLinkedItemData, berry);
    EXPECT_TRUE(slot->mImage_Equipped->object()->activeSelf());
    EXPECT_EQ(slot->mText_Quantity->text(), "5");
    slot->setFromItem(&loose, nullptr, false);
    EXPECT_EQ(slot->mLinkedItemData, nullptr);
    // The player's time left on the kind, out of the kind's own cooldown.
    berry->mCooldown_DelayMS = 4;
    // A reference, so the time is written into the player's own list, which is indexed by the
    // kind's place in the database. The list grows only when it is too short, and added entries
    // start at 0, meaning no cooldown.
    auto& left = world.data()->mCooldown_TimeLeft;
    if (left.size() <= static_cast<size_t>(berry->mIndexInDatabase))
        left.resize(static_cast<size_t>(berry->mIndexInDatabase) + 1, 0.0f);
    left[static_cast<size_t>(berry->mIndexInDatabase)] = 2;
    // The overlay shows the time left as a share of the kind's delay, 2 of 4, so it stands at half
    // its original height.
    slot->setFromItem(&loose, world.data(), false);
    ASSERT_TRUE(slot->mCooldown->object()->activeSelf());
    EXPECT_FLOAT_EQ(slot->mCooldown->object()->localScale().y, slot->mCooldown->mOriginalScale.y * 0.5f);
    slot->setFromItem(&loose, nullptr, false);
    EXPECT_FALSE(slot->mCooldown->object()->activeSelf()) << "without a player, no cooldown";
    // A slot built without its cooldown, picture or count children fills without them.
    pf::Object* bare = pf::Object::create("bareSlot", mOwner->object());
    bare->addComponent<pf::RectTransform>()->setSizeDelta({40, 40});
    // The bare object has no children at all, so the part pointers stay null, and each fill below
    // has to check for them before use.
    cGUIButton_InvSlot* plain = mOwner->button_CreateFromUIImageTransform_AsInvSlot(bare, nullptr, 1);
    EXPECT_EQ(plain->mCooldown, nullptr);
    plain->setFromItem(&loose, world.data(), true);
    plain->setCooldown_AsFull_DontUpdate();
    plain->setQuantity_AsRank(1);
    EXPECT_EQ(plain->mIndexInGUISlot, -1);
}

// A toggle's end pictures colour the images directly under them too; a sideways overlay shrinks across; a marker
// takes the picture it is given.
TEST_F(Widgets, ToggleChildrenTakeTheirSidesColourAndASidewaysCooldownShrinksAcross) {
    pf::Object* o = track(100);
    pf::Image* leftChild = pf::Object::create("tick", o->findChild("left"))->addComponent<pf::Image>();
    pf::Image* rightChild = pf::Object::create("tick", o->findChild("right"))->addComponent<pf::Image>();
    cGUIButton_Toggle toggle(mOwner, o, nullptr, nullptr);
    // Both setters are run with both values. With left true, set_LeftIsTrue lights the left tick
    // (255) and greys the right one (128); set_RightIsTrue(true) then lights the right one and
    // moves the knob to 50. The second round does the reverse and ends at -50.
    for (bool left : {true, false}) {
        toggle.set_LeftIsTrue(left);
        EXPECT_EQ(leftChild->color().r, left ? 255 : 128);
        EXPECT_EQ(rightChild->color().r, left ? 128 : 255);
        toggle.set_RightIsTrue(left);
        EXPECT_EQ(rightChild->color().r, left ? 255 : 128);
        EXPECT_FLOAT_EQ(knobX(toggle.mImage_Switch), left ? 50.0f : -50.0f);
    }
    // Without end pictures the knob still moves.
    pf::Object* bare = pf::Object::create("bareToggle", mOwner->object());
    bare->addComponent<pf::RectTransform>()->setSizeDelta({100, 40});
    pf::Object* knob = pf::Object::create("switch", bare);
    // The track is 100 wide but the knob starts at -30. It ends at 30, not 50, which shows that
    // the travel mirrors the knob's starting place and does not follow the track's width.
    knob->addComponent<pf::RectTransform>()->setAnchoredPosition({-30, 0});
    knob->addComponent<pf::Image>();
    cGUIButton_Toggle lone(mOwner, bare, nullptr, nullptr);
    EXPECT_EQ(lone.mImage_Left, nullptr);
    lone.set_LeftIsTrue(false);
    EXPECT_FLOAT_EQ(knobX(lone.mImage_Switch), 30.0f);

    pf::Object* c = pf::Object::create("imageCooldown", mOwner->object());
    c->setLocalScale({2, 1});
    auto* cd = c->addComponent<cGUIItemCooldown>();
    // Set before set(), which applies the scale at once. The full width is 2, so 1 of 4 gives 0.5
    // across and leaves the height at 1.
    cd->mIsHorizontal = true;
    cd->set(1, 4);
    EXPECT_FLOAT_EQ(c->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(c->localScale().y, 1.0f);
    EXPECT_TRUE(cd->enabled());
    // The fixture's multiplier is 1 here, so half a second is taken off in full: 0.5 of 4 is left,
    // and 2 * 0.125 = 0.25.
    cd->updateManual(0.5f);
    EXPECT_FLOAT_EQ(c->localScale().x, 0.25f);

    TestWindow* map = window("map");
    pf::Object* m = pf::Object::create("marker", map->object());
    m->addComponent<pf::RectTransform>()->setSizeDelta({20, 20});
    m->addComponent<pf::Image>(nullptr);
    // The -1 stands where the earlier marker test passes 0 to get its label.
    cGUIButton_MapCursor* marker = map->button_CreateFromUIImageTransform_AsMapCursor(m, nullptr, -1, 1);
    EXPECT_EQ(marker->mTMP, nullptr) << "no label asked for, none made";
    pf::Sprite sprite;
    marker->setSprite(&sprite);
    EXPECT_EQ(marker->mChildImage->sprite(), &sprite);
}
