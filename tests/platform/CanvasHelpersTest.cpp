#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/RichText.h"
#include "platform/Sprite.h"

using namespace pf;

namespace {
struct CanvasHelpers : ::testing::Test {
    void TearDown() override { Object::destroyAllNow(); }
};
} // namespace

TEST_F(CanvasHelpers, AnObjectMovedFirstKeepsTheOthersInOrder) {
    Object* parent = Object::create("parent");
    Object* a = Object::create("a", parent);
    Object* b = Object::create("b", parent);
    Object* c = Object::create("c", parent);
    c->setAsFirstSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{c, a, b}));
    EXPECT_EQ(a->siblingIndex(), 1);
    a->setAsFirstSibling();
    EXPECT_EQ(parent->children(), (std::vector<Object*>{a, c, b}));
    // Without a parent there is no order to change.
    parent->setAsFirstSibling();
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
    img->setSprite(nullptr);
    img->setNativeSize();
    EXPECT_EQ(rt->size(), Vec2(37, 12));
}

TEST_F(CanvasHelpers, AnInactiveLabelIsMeasuredLikeAnActiveOne) {
    RichText::reset();
    RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    Object* o = Object::create("label");
    o->addComponent<RectTransform>();
    auto* label = o->addComponent<Label>("Inventory");
    const float active = label->preferredWidth();
    o->setActive(false);
    EXPECT_GT(active, 0.0f);
    EXPECT_EQ(label->preferredWidth(), active);
    RichText::reset();
}
