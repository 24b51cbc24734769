// The light overlay: the darkness colour over the view, lights cut into it by their sprite's alpha, colour and
// offset scale, the texture rewritten only on change, a light without a sprite; and particles written back.
#include <gtest/gtest.h>

#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Texture32.h"
#include "support/LogCapture.h"

namespace {

struct LightsFixture : ::testing::Test {
    std::shared_ptr<pf::Texture32> tex = pf::Texture32::create(8, 8, {255, 255, 255, 255});
    pf::Sprite* sprite = tex->createSprite(pf::Vec2{0.5f, 0.5f}, 8); // one world unit square, fully opaque
    pf::RenderContext ctx;
    pf::LightOverlay* overlay = nullptr;
    void SetUp() override {
        ctx.viewport = {0, 0, 64, 32};
        ctx.cameraPosition = {0, 0};
        ctx.pixelsPerUnit = 8;
        overlay = pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
    }
    void TearDown() override { pf::Object::destroyAllNow(); }
    pf::Light2D* light(pf::Vec2 atIn, pf::ColorF colourIn) {
        pf::Object* o = pf::Object::create("light");
        o->setPosition(atIn);
        auto* l = o->addComponent<pf::Light2D>();
        l->sprite = sprite;
        l->color = colourIn;
        return l;
    }
};

TEST_F(LightsFixture, NoDarknessDrawsNothing) {
    EXPECT_EQ(pf::LightOverlay::instance(), overlay);
    EXPECT_FALSE(overlay->compose(ctx));
}

TEST_F(LightsFixture, LightsCutIntoTheDarkness) {
    overlay->setDarkness({0, 0, 0.2f, 0.8f});
    pf::Light2D* l = light({0, 0}, {1, 0.5f, 0, 0.5f});
    ASSERT_TRUE(overlay->compose(ctx));
    EXPECT_EQ(overlay->lightsCut(), 1);
    const pf::Color32 far = overlay->pixelAt(2, 2);
    EXPECT_EQ(far.a, 204);
    EXPECT_EQ(far.b, 51);
    // The centre of the view: half the darkness eaten, the tint half way to the light's colour.
    const pf::Color32 lit = overlay->pixelAt(32, 16);
    EXPECT_EQ(lit.a, 102);
    EXPECT_EQ(lit.r, 128);
    // Twice the offset scale covers twice the pixels.
    EXPECT_EQ(overlay->pixelAt(38, 16).a, 204);
    l->offsetScale = {2, 2};
    overlay->compose(ctx);
    EXPECT_EQ(overlay->pixelAt(38, 16).a, 102);
    // Outside the view it cuts nothing.
    l->object()->setPosition({100, 0});
    overlay->compose(ctx);
    EXPECT_EQ(overlay->lightsCut(), 0);
}

TEST_F(LightsFixture, TheTextureIsRewrittenOnlyOnChange) {
    overlay->setDarkness({0, 0, 0, 0.7f});
    pf::Light2D* l = light({1, 0}, {1, 1, 1, 1});
    overlay->compose(ctx);
    overlay->compose(ctx);
    EXPECT_EQ(overlay->writes(), 1u);
    l->color.a = 0.9f;
    overlay->compose(ctx);
    EXPECT_EQ(overlay->writes(), 2u);
    ctx.cameraPosition = {0.5f, 0};
    overlay->compose(ctx);
    EXPECT_EQ(overlay->writes(), 3u);
}

TEST_F(LightsFixture, ALightWithoutASpriteLightsNothingWithOneLine) {
    testsupport::LogCapture log;
    overlay->setDarkness({0, 0, 0, 0.7f});
    pf::Light2D* l = light({0, 0}, {1, 1, 1, 1});
    l->sprite = nullptr;
    overlay->compose(ctx);
    l->color.a = 0.5f;
    overlay->compose(ctx);
    EXPECT_EQ(overlay->lightsCut(), 0);
    EXPECT_EQ(overlay->pixelAt(32, 16).a, 179);
    EXPECT_EQ(log.countHolding("has no sprite"), 1u);
}

TEST(ParticleWriteBack, LivePositionsGoBackIntoTheSystem) {
    pf::Object* o = pf::Object::create("ps");
    auto* ps = o->addComponent<pf::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 10;
    ps->emit(3);
    std::vector<pf::ParticleSystem::Particle> buffer;
    ASSERT_EQ(ps->getParticles(buffer), 3);
    buffer[1].position = {5, -2};
    ps->setParticles(buffer, 3);
    EXPECT_FLOAT_EQ(ps->particles()[1].position.x, 5);
    EXPECT_FLOAT_EQ(ps->particles()[1].position.y, -2);
    // A larger buffer keeps its size; only the live count is written back.
    buffer.resize(10);
    EXPECT_EQ(ps->getParticles(buffer), 3);
    EXPECT_EQ(buffer.size(), 10u);
    ps->setParticles(buffer, 2);
    EXPECT_EQ(ps->particleCount(), 2);
    pf::Object::destroyAllNow();
}

} // namespace
