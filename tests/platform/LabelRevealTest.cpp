// A label that shows only its first letters: what it draws is the line's beginning, tags taken as written and
// never counted, and a wrapped line keeps every word on the line it will end on while it is typed out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/RenderTestUtil.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"

using namespace pf;

namespace {

constexpr int W = 200, H = 80;
constexpr const char* FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class LabelReveal : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(FONT)) GTEST_SKIP() << "font package missing";
        App::initHeadlessForTest();
        RichText::reset();
        RichText::setFont(FONT);
        target = std::make_unique<SoftwareTarget>(W, H, true);
        Renderer::resize(W, H);
        Object* root = Object::create("Canvas");
        root->addComponent<Canvas>();
        Object* o = Object::create("label", root);
        auto* rt = o->addComponent<RectTransform>();
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setSizeDelta({W, H});
        label = o->addComponent<Label>("");
        label->setFontSize(20);
    }
    void TearDown() override {
        target.reset();
        RichText::reset();
        App::shutdownForTest();
        Renderer::resize(1280, 720);
    }
    std::vector<uint32_t> pixels(int rowsFrom = 0, int rowsTo = H) {
        Renderer::renderFrame();
        SDL_RenderFlush(target->sdl);
        const auto* px = static_cast<const uint32_t*>(target->surface->pixels);
        return std::vector<uint32_t>(px + rowsFrom * W, px + rowsTo * W);
    }
    std::vector<uint32_t> drawn(const std::string& text, int limit, int rowsFrom = 0, int rowsTo = H) {
        label->setText(text);
        label->setMaxVisibleCharacters(limit);
        return pixels(rowsFrom, rowsTo);
    }
    std::unique_ptr<SoftwareTarget> target;
    Label* label = nullptr;
};

TEST_F(LabelReveal, ALimitDrawsTheLinesFirstLettersAsTheirOwnTextWould) {
    struct Case {
        const char* text;
        int limit;
        const char* same; // a text drawn whole that shows the same
    };
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 0, ""},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 40, "abcdef"},
        {"abcdef", -1, "abcdef"},
        {"<b>ab</b>cd", 3, "<b>ab</b>c"}, // tags are no letters
        {"<color=#FF0000>red</color> blue", 5, "<color=#FF0000>red</color> b"},
        {"ab\ncd", 4, "ab\nc"}, // a line break counts as one letter
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> limited = drawn(c.text, c.limit);
        EXPECT_EQ(limited, drawn(c.same, -1)) << c.text << " limited to " << c.limit;
    }
    EXPECT_NE(drawn("abcdef", 3), drawn("abcdef", -1));
}

TEST_F(LabelReveal, AWrappedWordIsTypedOnTheLineItEndsOn) {
    label->wrap = true;
    // The second word does not fit beside the first: it wraps, and its first letter is typed on line two.
    const std::string text = "wwwwwwww wwwwwwww";
    const int lineH = static_cast<int>(RichText::lineHeight(20));
    const std::vector<uint32_t> firstLineWhole = drawn(text, -1, 0, lineH);
    const std::vector<uint32_t> blankSecondLine = drawn("", -1, lineH, 2 * lineH);
    EXPECT_EQ(drawn(text, 10, 0, lineH), firstLineWhole) << "the first line, all of it, nothing more";
    EXPECT_NE(drawn(text, 10, lineH, 2 * lineH), blankSecondLine) << "the second word's first letter";
    EXPECT_EQ(drawn(text, 8, lineH, 2 * lineH), blankSecondLine);
}

} // namespace
