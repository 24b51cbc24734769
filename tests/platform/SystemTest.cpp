/*
 * Checks which addresses openUrl accepts and what the screen queries report, using the log and
 * lastOpenedUrl to see the outcome.
 */
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "support/LogCapture.h"

using namespace pf;

TEST(System, OnlyWebAddressesAreOpened) {
    App::initHeadlessForTest(); // headless: accepted addresses are logged, not opened
    const char* accepted[] = {"https://example.com/page?x=1", "http://example.com", "HTTPS://Example.com"};
    for (const char* url : accepted) {
        testsupport::LogCapture log;
        EXPECT_TRUE(openUrl(url)) << url;
        EXPECT_EQ(lastOpenedUrl(), url);
        EXPECT_EQ(log.count(LogLevel::Warning), 0u);
    }
    // Covers other schemes, a missing host, a space or line break inside the address, no scheme
    // and empty text; each refusal logs exactly one warning.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                             "https://",           "http:///local",       "https://a b",
                             "https://x\n-rf",     "example.com",         ""};
    for (const char* url : refused) {
        testsupport::LogCapture log;
        EXPECT_FALSE(openUrl(url)) << url;
        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << url;
    }
    // Refusals leave the last accepted address in place, with its capitals unchanged.
    EXPECT_EQ(lastOpenedUrl(), "HTTPS://Example.com");
    App::shutdownForTest();
}

TEST(System, SafeAreaIsTheWholeScreenOnThePc) {
    // Both queries must follow this size, with no margin taken off.
    Input::setScreenSize(800, 600);
    EXPECT_EQ(screenSize(), (Vec2i{800, 600}));
    EXPECT_EQ(screenSafeArea(), (Rectf{0, 0, 800, 600}));
}
