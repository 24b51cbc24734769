#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The boundary the two binding files share (the keyboard's "defaultKeyboard.txt" and the controller mapping
// "defaultControllerMapping.txt"): each is tried once per run, only where the platform keeps such files, read
// whole from the data folder and handed to its owner's content reader; it is written whole beside the old file
// and renamed over it, so a failed write keeps what the player had. The owners keep their formats and log lines.
class cBindingFile {
public:
    cBindingFile() = delete;

    // The persistent data folder plus "/".
    static std::string folder();
    // Desktops and Android keep binding files; other platforms neither read nor write them.
    static bool isKept();

    // False without reading when this run has tried the file already (triedInOut says so and is set by the first
    // try), on an NVIDIA Shield, where binding files are not kept, or when the file does not exist. Bytes that
    // cannot be read log readFailedPrefix + the reason and give false; otherwise the content reader's answer.
    static bool read(const char* fileNameIn, bool& triedInOut, std::string_view readFailedPrefix,
                     const std::function<bool(pf::BinaryReader&)>& contentReader);
    // False where binding files are not kept; a file that cannot be written logs writeFailedPrefix + the reason
    // and gives false, the old file left as it was.
    static bool write(const char* fileNameIn, std::string_view writeFailedPrefix,
                      const std::function<void(pf::BinaryWriter&)>& contentWriter);

    // A content reader's parse: damage (the bytes end early, an impossible count) logs failurePrefix + its message
    // and gives false; what was read before the damage stays read.
    static bool parse(std::string_view failurePrefix, const std::function<bool()>& body);
    // An entry count: one below 0 or above maxIn is no writer's of ours, so the bytes are no binding file and the
    // parse fails with "bad <what> count <n>".
    static int32_t readCount(pf::BinaryReader& r, int32_t maxIn, std::string_view what);
};
