// Feeds arbitrary bytes to the two binding file readers. The first byte chooses the reader (even:
// the key binding file, odd: the controller mapping file). Whatever the rest, a read must end in a
// clean success or a logged failure: no crash, no read past the data, no undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/BinaryReader.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    pf::BinaryReader r(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        cWindow_KeyboardRemap::loadRemap_BinaryContent(r);
    } else {
        bool isUserSetting = false;
        cWindow_GamepadRemap::loadRemap_BinaryContent(r, isUserSetting);
    }
    return 0;
}
