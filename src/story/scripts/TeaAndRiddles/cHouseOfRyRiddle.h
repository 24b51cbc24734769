#pragma once

#include <string_view>
#include <vector>

class cDia;

// The number riddle both ghosts of the House of Ry tell as a tree of choices: each question echoes the digits
// picked so far, each answer is one digit, and after the last digit the ghost repeats the path and either opens its
// door (the one right path processes the door's switch) or turns the player away. A wrong path changes nothing, so
// the player may talk again and try another.
class cHouseOfRyRiddle {
public:
    cHouseOfRyRiddle() = delete;

    // The digits offered after a path (the start has the empty path), in the order shown.
    struct Step {
        std::vector<int> after;
        std::vector<int> options;
    };
    struct Riddle {
        // The ghost's line prefix: "<prefix>.Ask.First", ".Ask.Then", ".Repeat.1-3", ".Yes.1-2", ".Open", ".No.1-2".
        std::string_view prefix;
        int depth = 0;
        std::vector<Step> steps;
        std::vector<int> answer;
        int doorSwitch = -1;
    };

    static void build(cDia& d, const Riddle& riddleIn);
    // "9, 1, 3": the path as the ghost echoes it.
    static std::string digits(const std::vector<int>& pathIn);
};
