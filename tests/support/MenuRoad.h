#pragma once

#include <sstream>
#include <string>

namespace testsupport {

// The player's road through the main menu into a new game, as input script lines from frame 150: press start,
// the first (empty) slot, the name prompt ("Ash" typed and Return), submit, and enter, which fades into the game.
// The game scene is ready MENU_ROAD_SHIFT frames later than a single press at 150 once made it.
inline constexpr int MENU_ROAD_SHIFT = 170;
// The frame of the first game-state frame at the end of the road (GameRunTest pins it).
inline constexpr int MENU_ROAD_FIRST_GAME_FRAME = 328;

inline std::string menuRoad_NewGame() {
    return "150 key down Return\n152 key up Return\n"
           "170 mouse move 438 316\n172 mouse down left\n174 mouse up left\n"
           "190 mouse move 530 295\n192 mouse down left\n194 mouse up left\n"
           "205 text Ash\n210 key down Return\n212 key up Return\n"
           "225 mouse move 640 605\n227 mouse down left\n229 mouse up left\n"
           "265 mouse down left\n267 mouse up left\n";
}

// From the press-start screen, the first slot's saved game continued: press start, the slot, enter.
inline std::string menuRoad_ContinueFirstSlot() {
    return "150 key down Return\n152 key up Return\n"
           "170 mouse move 438 316\n172 mouse down left\n174 mouse up left\n"
           "195 mouse move 640 605\n197 mouse down left\n199 mouse up left\n";
}

// Script lines with their frame numbers moved on by shiftIn, after the given head.
inline std::string shiftedLines(const std::string& headIn, const std::string& linesIn, int shiftIn) {
    std::istringstream in(linesIn);
    std::string out = headIn, line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (line.empty() || space == std::string::npos) continue;
        out += std::to_string(std::stoi(line.substr(0, space)) + shiftIn) + line.substr(space) + "\n";
    }
    return out;
}

// The road, then the given in-game lines with their frame numbers moved on by MENU_ROAD_SHIFT.
inline std::string menuRoad_ThenInGame(const std::string& inGameLinesIn) {
    return shiftedLines(menuRoad_NewGame(), inGameLinesIn, MENU_ROAD_SHIFT);
}

} // namespace testsupport
