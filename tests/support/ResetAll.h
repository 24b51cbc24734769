#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Every table's and manager's test reset, in one list, so a new static state is reset by adding one line
// here instead of in each fixture.
void resetAll();

// Runs resetAll before and after every test, so no test sees what the one before it left behind.
class ResetAllListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { resetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { resetAll(); }
};

} // namespace testsupport
