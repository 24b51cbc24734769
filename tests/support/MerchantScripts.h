#pragma once

// The shape every town's merchant tables share: a keeper's lines in each schedule state, and the check that walks
// them through the real runner (the unnamed states build nothing, revived comes before the schedule).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ScriptWalk.h"

namespace testsupport {

struct MerchantLines {
    const char* who;
    cCharacterData** row;
    cDia** script;
    // Lines before the question at work, and the lines of each other state (empty: nothing is built).
    std::vector<std::string> work;
    std::vector<std::string> revived, home, leisure, toHome, toWork, toLeisure;
};

// Each state away from work says its own lines and ends; normal, asleep and a generic route build nothing, yet the
// keeper counts as spoken to; revived comes before the schedule, even at work.
inline void expectScheduleStates(ScriptWorld& w, const MerchantLines& m) {
    using namespace schedule;
    cCharacterData* c = w.character(*m.row, m.who, *m.script);
    const std::pair<int, std::vector<std::string>> cases[] = {
        {HOME, m.home}, {LEISURE, m.leisure}, {TO_HOME, m.toHome}, {TO_WORK, m.toWork}, {TO_LEISURE, m.toLeisure},
        {NORMAL, {}},   {ASLEEP, {}},         {GENERIC_ROUTE, {}},
    };
    for (const auto& [state, names] : cases) {
        w.schedule(c, state);
        w.revived(c, 0);
        w.spokenTo(c, false);
        const Walk walk = w.talk(c);
        EXPECT_TRUE(walk.ended) << m.who << " state " << state;
        EXPECT_EQ(walk.names(), names) << m.who << " state " << state;
        EXPECT_TRUE(walk.actionsRun.empty()) << m.who << " state " << state;
        EXPECT_TRUE(c->mHasSpokenTo_Once) << m.who << " state " << state;
    }
    w.schedule(c, WORK);
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), m.revived) << m.who;
    w.revived(c, 0);
}

} // namespace testsupport
