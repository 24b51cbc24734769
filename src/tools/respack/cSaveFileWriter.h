#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cEntity;
class cItem;
namespace pf {
class BinaryWriter;
}

namespace respack {

// Writes the loaded game as a save file of any version from 7 to 18, for tests, the fuzz corpus, the kill
// harness and the benchmarks. Version 18 is the game's own writer; older layouts leave out what their
// version did not have (cloud name before 9, mana and stamina before 10, the speed run before 11, the
// reserved flag before 12, the journals' drop flags before 13, the crafts' present flags before 14, deck
// presets before 15, soul-binding before 16, the modes before 17, the roguelike block before 18).
class cSaveFileWriter {
public:
    // Where the file ends: in full, right after the roguelike block, or right after the recipes block.
    enum class End { Full, AfterRogue, AfterRecipes };

    static std::vector<uint8_t> write(int32_t versionIn, End endIn = End::Full);

    // Loads the whole game as the splash does (headless, every table, the seats and the four slots) with
    // its persistent data in dataDirIn, and builds a new game in slot 0: what the fuzz target, the kill
    // harness and the benchmarks start from.
    static void loadGameForTools(const std::string& resourcesDirIn, const std::string& dataDirIn);
    // The new game made a late one: moved, levelled, a full inventory and bank, pending rewards, played time;
    // with rogueFloorsIn > 0 a roguelike run with that many floors seen.
    static void makeLateGame(int rogueFloorsIn);

    // One record of the chests' block as a fixture gives it: the save kind and, read only for kind 3, the
    // entries in container order (none is a record that says "not present"); cutEntryAt >= 0 ends that entry's
    // record after its first byte, as a file cut short in the middle of an item would.
    struct ChestRecord {
        uint8_t kind = 1;
        std::vector<const cItem*> entries{};
        int cutEntryAt = -1;
    };
    // The chests' block in the game's layout: the record count, then the records. A fixture may hold fewer or
    // more records than the chest table and kinds the game never writes.
    static std::vector<uint8_t> writeChestBlock(const std::vector<ChestRecord>& recordsIn);
    // Recipe progress on every row and two crafts at stations, one finished and one with an empty middle slot.
    static void makeLateCrafts();

private:
    // The recipe block; before version 14 its item records carry no present flag.
    static void writeRecipes(pf::BinaryWriter& w, int32_t versionIn);
    static void writePlayerRest(pf::BinaryWriter& w, cEntity* e, int32_t versionIn);
    static void writeJournals(pf::BinaryWriter& w, int32_t versionIn);
};

} // namespace respack
