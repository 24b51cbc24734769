// binding_files_corpus DIR: writes the binding file readers' seed corpus with the game's own writers,
// each file behind the byte that chooses its reader.
#include <filesystem>
#include <string>
#include <vector>

#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"

namespace {

// Puts the reader byte in front of the file's bytes. The fuzz target takes it off again: an even
// value leads to the key binding reader, an odd one to the controller mapping reader.
bool write(const std::string& path, uint8_t reader, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out{reader};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return pf::Files::writeAllBytesAtomic(path, out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = std::filesystem::absolute(argv[1]).string();
    pf::Files::createFolder(dir);
    bool ok = true;

    pf::BinaryWriter keyboard;
    cWindow_KeyboardRemap::saveDefaultControllerMapping_BinaryContent(keyboard);
    // The write stands left of && ok, so one failed file never skips the later ones but still
    // makes the exit code 1.
    ok = write(dir + "/keyboard_defaults", 0, keyboard.bytes()) && ok;

    cWindow_GamepadRemap::fullyInit();
    pf::BinaryWriter unassigned;
    cWindow_GamepadRemap::saveDefaultControllerMapping_BinaryContent(unassigned);
    ok = write(dir + "/controller_unassigned", 1, unassigned.bytes()) && ok;

    // The controller data is static, so order matters: the unassigned seed had to be written
    // before this fills P1.
    cWindow_GamepadRemap::presetFill(*cWindow_GamepadRemap::mData_P1,
                                     cWindow_GamepadRemap::presetTable(cWindow_GamepadRemap::Preset::PS4,
                                                                       cWindow_GamepadRemap::PresetPlatform::Linux),
                                     1);
    // One P2 entry is set empty before the second save.
    cWindow_GamepadRemap::mData_P2->mHighlight_Select_GRS.setAsEmpty();
    pf::BinaryWriter preset;
    cWindow_GamepadRemap::saveDefaultControllerMapping_BinaryContent(preset);
    ok = write(dir + "/controller_ps4", 1, preset.bytes()) && ok;
    return ok ? 0 : 1;
}
