/*
 * Checks the small operations that canvas code leans on: reordering siblings, sizing an image to
 * its sprite, measuring a label and copying a UI subtree. Each test builds its own little object
 * tree and compares child order, sizes or component values after the call. The tree is left for
 * the fixture to destroy, so the tests do not delete their objects themselves.
 */
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Sprite.h"
#include "platform/UiCopy.h"

using namespace pf;

namespace {
struct CanvasHelpers : ::testing::Test {
    // GoogleTest runs this after a failed ASSERT as well, so a test that stops early leaves no
    // objects for the next.
    void TearDown() override { Object::destroyAllNow(); }
};
} // namespace

TEST_F(CanvasHelpers, AnObjectMovedFirstOrLastKeepsTheOthersInOrder) {
    Object* parent = Object::create("parent");
    Object* a = Object::create("a", parent);
    Object* b = Object::create("b", parent);
    Object* c = Object::create("c", parent);
    // From a, b, c to c, a, b: the moved child leaves its slot and the others close up, which puts
    // a at index 1.
    c->setAsFirstSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{c, a, b}));
    EXPECT_EQ(a->siblingIndex(), 1);
    a->setAsFirstSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{a, c, b}));
    // Last: drawn over the others; already last changes nothing.
    a->setAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{c, b, a}));
    EXPECT_EQ(a->siblingIndex(), 2);
    a->setAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{c, b, a}));
    c->setAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{b, a, c}));
    // Without a parent there is no order to change.
    parent->setAsFirstSibling();
    parent->setAsLastSibling();
    // -1 stands for having no parent, and neither call above changes that.
    EXPECT_EQ(parent->siblingIndex(), -1);
}

TEST_F(CanvasHelpers, AnImageTakesItsSpritesPixelSize) {
    Sprite s;
    s.w = 37;
    s.h = 12;
    Object* o = Object::create("img");
    auto* rt = o->addComponent<RectTransform>();
    auto* img = o->addComponent<Image>(&s);
    img->setNativeSize();
    EXPECT_EQ(rt->size(), Vec2(37, 12));
    // With no sprite there is no size to take, so the rect keeps 37 by 12 and does not shrink to
    // zero.
    img->setSprite(nullptr);
    img->setNativeSize();
    EXPECT_EQ(rt->size(), Vec2(37, 12));
}

TEST_F(CanvasHelpers, AnInactiveLabelIsMeasuredLikeAnActiveOne) {
    // The font is state shared through RichText, so it is reset before and after to keep other
    // tests' settings out and this one's in.
    RichText::reset();
    RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    Object* o = Object::create("label");
    o->addComponent<RectTransform>();
    auto* label = o->addComponent<Label>("Inventory");
    const float active = label->preferredWidth();
    o->setActive(false);
    // Without this, a font that yields no width would let the comparison below pass as 0 == 0.
    EXPECT_GT(active, 0.0f);
    EXPECT_EQ(label->preferredWidth(), active);
    RichText::reset();
}

namespace {
// A component the copy does not know.
struct Marker : Component {};

std::vector<std::string> names(const Object* o) {
    std::vector<std::string> out;
    for (const Object* c : o->children())
        out.push_back(c->name());
    return out;
}
} // namespace

TEST_F(CanvasHelpers, ACopiedSubtreeKeepsItsComponentsAndChildOrderBesideTheSource) {
    Object* list = Object::create("list");
    list->addComponent<RectTransform>();
    Object* slot = Object::create("slot", list);
    auto* rt = slot->addComponent<RectTransform>();
    rt->setSizeDelta({64, 48});
    rt->setPivot({0, 1});
    rt->setAnchoredPosition({10, -20});
    slot->setLocalScale({-1, 2});
    slot->addComponent<Image>(nullptr)->setColor({10, 20, 30, 200});
    slot->addComponent<Marker>();
    for (const char* child : {"icon", "count", "glow"}) {
        Object* c = Object::create(child, slot);
        c->addComponent<RectTransform>();
    }
    auto* count = slot->findChild("count")->addComponent<Label>("x12");
    count->setFontSize(20);
    slot->findChild("glow")->setActive(false);
    // A sibling behind the source shows where the copy goes: slot is 0, this one 1, and the copy
    // comes in at 2, at the end of the list and not right after its source.
    Object::create("after", list);

    std::vector<std::string> skipped;
    Object* copy = copyUiSubtree(slot, &skipped);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), list);
    EXPECT_EQ(copy->siblingIndex(), 2);
    EXPECT_EQ(names(copy), (std::vector<std::string>{"icon", "count", "glow"}));
    auto* crt = copy->getComponent<RectTransform>();
    EXPECT_EQ(crt->sizeDelta(), Vec2(64, 48));
    EXPECT_EQ(crt->pivot(), Vec2(0, 1));
    // Same parent and same layout values, so the copy lies exactly over its source.
    EXPECT_EQ(crt->worldRect().x, rt->worldRect().x);
    EXPECT_EQ(copy->localScale(), Vec2(-1, 2));
    EXPECT_EQ(copy->getComponent<Image>()->color(), (Color32{10, 20, 30, 200}));
    EXPECT_EQ(copy->findChild("count")->getComponent<Label>()->text(), "x12");
    EXPECT_EQ(copy->findChild("count")->getComponent<Label>()->fontSize(), 20.0f);
    // A child that is switched off is copied too, and stays off.
    EXPECT_FALSE(copy->findChild("glow")->activeSelf());
    EXPECT_EQ(copy->getComponent<Marker>(), nullptr);
    // The one entry is for Marker: a component that cannot be copied is left out and reported, and
    // the copy still succeeds.
    EXPECT_EQ(skipped.size(), 1u);
    // The source is untouched.
    EXPECT_EQ(names(slot), (std::vector<std::string>{"icon", "count", "glow"}));
    // A null source gives null, and the list of skipped components may be left out.
    EXPECT_EQ(copyUiSubtree(nullptr), nullptr);
}
