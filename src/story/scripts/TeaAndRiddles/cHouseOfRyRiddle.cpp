/*
 * Builds a riddle's whole choice tree up front, before the player picks a digit. build starts from
 * an empty path and branch recurses through the offered digits, adding a question while digits are
 * due and the verdict lines once the path is full. One path vector is shared by all levels, so
 * each level must leave it as it found it.
 */
#include "story/scripts/TeaAndRiddles/cHouseOfRyRiddle.h"

#include <fmt/format.h>

#include <string>

#include "core/cUtil.h"
#include "story/cDia.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

std::string lineName(std::string_view prefixIn, std::string_view caseIn) {
    return fmt::format("{}.{}", prefixIn, caseIn);
}

// The match is exact and ordered, and the first step listed wins, so a second step with the same
// path is never used.
const cHouseOfRyRiddle::Step* stepAfter(const cHouseOfRyRiddle::Riddle& r, const std::vector<int>& pathIn) {
    for (const auto& s : r.steps)
        if (s.after == pathIn) return &s;
    return nullptr;
}

void branch(cDia& d, const cHouseOfRyRiddle::Riddle& r, std::vector<int>& path) {
    // Tested before the lookup, so a step listed after a full path is never reached.
    if (static_cast<int>(path.size()) == r.depth) {
        const std::string said = cHouseOfRyRiddle::digits(path);
        P::say(d, lineName(r.prefix, "Repeat.1"), arg("digits", said));
        P::say(d, lineName(r.prefix, "Repeat.2"));
        P::say(d, lineName(r.prefix, "Repeat.3"));
        if (path == r.answer) {
            P::say(d, lineName(r.prefix, "Yes.1"));
            P::say(d, lineName(r.prefix, "Yes.2"));
            P::say(d, lineName(r.prefix, "Open"))->action_Set(cAction::crSwitchProcess(r.doorSwitch, nullptr));
        } else {
            P::say(d, lineName(r.prefix, "No.1"));
            P::say(d, lineName(r.prefix, "No.2"));
        }
        return;
    }
    const cHouseOfRyRiddle::Step* step = stepAfter(r, path);
    // Runs while the tree is built, so a gap in the table is logged even if the player never picks
    // that way.
    if (!step) {
        cUtil::log("Dialogue - the riddle " + std::string(r.prefix) + " has no digits after " +
                   cHouseOfRyRiddle::digits(path) + "; that branch ends there");
        return;
    }
    cDiaNode* question = nullptr;
    if (path.empty())
        d.choice_Setup(question, P::line(lineName(r.prefix, "Ask.First")), false, nullptr);
    else
        d.choice_Setup(question, P::line(lineName(r.prefix, "Ask.Then"), arg("digits", cHouseOfRyRiddle::digits(path))),
                       false, nullptr);
    for (int digit : step->options) {
        d.addChoice(question, P::line(fmt::format("HouseOfRy.Digit.{}", digit)));
        path.push_back(digit);
        branch(d, r, path);
        // Without this, options 1 and 3 after 9 would build the second branch as 9, 1, 3 instead
        // of 9, 3.
        path.pop_back();
    }
}
} // namespace

std::string cHouseOfRyRiddle::digits(const std::vector<int>& pathIn) {
    std::string out;
    // The separator goes before each digit but the first; an empty path gives an empty string.
    for (size_t i = 0; i < pathIn.size(); i++)
        out += (i ? ", " : "") + std::to_string(pathIn[i]);
    return out;
}

void cHouseOfRyRiddle::build(cDia& d, const Riddle& riddleIn) {
    std::vector<int> path;
    path.reserve(static_cast<size_t>(riddleIn.depth));
    branch(d, riddleIn, path);
}
