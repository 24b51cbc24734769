/*
 * Queues one 64 x 64 atlas region for each portrait variation of the characters that have a name
 * and are not mounts. A name is upper-cased and wrapped once per row, and each region's callback
 * carries its own copy of the lines, so the drawing itself reads no character row. The row picks
 * the background colour, the variation picks the mouth and the label.
 */
#include "tools/respack/PackDialoguePortraits.h"

#include <string>
#include <vector>

#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "story/cWindow_Dialogue.h"
#include "tools/respack/PixelCanvas.h"
#include "tools/respack/StandInWaypoints.h"

namespace respack {

namespace {

constexpr int SIZE = 64;
// Indexed by the variation number, so the order must match drawPortrait's mouths: 1 turns the
// corners down, 2 is the short one with bubbles, 0 takes the last branch.
constexpr const char* VariationLabels[cWindow_Dialogue::PORTRAIT_VARIATIONS] = {"PLAIN", "SAD", "THINKING"};

// Changes ASCII letters only; other bytes, such as those of UTF-8 sequences, pass through
// untouched.
std::string upper(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The name in lines that fit the portrait, broken at spaces (a word longer than a line keeps its line).
std::vector<std::string> nameLines(const std::string& nameIn) {
    // Allows 4 pixels a character and 4 for the margins: (64 - 4) / 4 = 15 characters a line.
    const int perLine = (SIZE - 4) / 4;
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        // The 1 is the joining space: after 9 characters a word of 5 still fits (15), a word of 6
        // starts a new line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > perLine) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : upper(nameIn)) {
        if (c == ' ')
            flushWord();
        else
            word += c;
    }
    // The last word has no space after it to flush it.
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void drawPortrait(PixelCanvas& p, int rowIn, int variationIn, const std::vector<std::string>& nameIn) {
    // The modulo keeps the channels within a byte (at most 219) while neighbouring rows differ:
    // row 1 gives 107, 143, 201.
    const pf::Color32 back{uint8_t(60 + (rowIn * 47) % 150), uint8_t(60 + (rowIn * 83) % 150),
                           uint8_t(70 + (rowIn * 131) % 150), 255};
    const pf::Color32 ink{245, 240, 228, 255};
    const pf::Color32 skin{226, 184, 150, 255};
    const pf::Color32 dark{30, 24, 30, 255};
    p.fill(0, 0, SIZE, SIZE, back);
    p.border(0, 0, SIZE, SIZE, shade(back, 0.45f), 2);
    // Head and shoulders; the mouth tells the variation apart at a glance.
    p.fill(14, 50, 36, 14, shade(back, 0.6f));
    p.disc(32, 36, 11, skin);
    p.fill(27, 33, 3, 3, dark);
    p.fill(35, 33, 3, 3, dark);
    if (variationIn == 1) {
        p.fill(28, 42, 9, 1, dark);
        p.set(27, 43, dark);
        p.set(37, 43, dark);
    } else if (variationIn == 2) {
        p.fill(29, 42, 7, 1, dark);
        p.disc(44, 22, 2.5f, ink);
        p.disc(48, 17, 1.5f, ink);
    } else {
        p.fill(28, 42, 9, 1, dark);
        p.set(27, 41, dark);
        p.set(37, 41, dark);
    }
    int y = 3;
    for (const std::string& line : nameIn) {
        p.text((SIZE - PixelCanvas::textWidth(line)) / 2, y, line, ink);
        y += 6;
    }
    const std::string label = std::to_string(variationIn) + " " + VariationLabels[variationIn];
    p.fill(2, SIZE - 9, SIZE - 4, 7, shade(back, 0.4f));
    p.text((SIZE - PixelCanvas::textWidth(label)) / 2, SIZE - 8, label, ink);
}

} // namespace

void addDialoguePortraitRegions(AtlasSpec& a) {
    loadCharacterTablesForTools();
    for (int row = 0; row < DBCharacter::mTotal; ++row) {
        const cCharacterData* c = DBCharacter::getSafe(row);
        // Mounts never speak.
        if (!c || c->mName.empty() || c->isMount()) continue;
        // Captured by value below, since the callbacks outlive this loop's locals.
        const std::vector<std::string> name = nameLines(c->mName);
        for (int v = 0; v < cWindow_Dialogue::PORTRAIT_VARIATIONS; ++v)
            a.regions.push_back({cWindow_Dialogue::portrait_SpriteName(row, v),
                                 SIZE,
                                 SIZE,
                                 {0.5f, 0.5f},
                                 [row, v, name](PixelCanvas& p) { drawPortrait(p, row, v, name); }});
    }
}

} // namespace respack
