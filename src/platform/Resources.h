#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The resource pack folder and loading by the paths the game names ("SpriteAtlas/terrain", "Map_Files/bc0").
//
// A path maps to a file by trying, in this order, the path as given and then the path with each known extension
// appended: .png .json .wav .ogg .bytes .txt .ttc. The first regular file found wins. So "Sound/hit" finds
// "Sound/hit.wav" and "SpriteAtlas/terrain.json" is found as given.
//
// Paths come from content tables and saves, so they are checked before they touch the disk: an empty path, an
// absolute path, a ".." component or a NUL byte is refused with one log line and loads nothing.
// The root is setRoot (the App passes --resources), else "resources" next to the executable.
// A missing resource returns false without a log line: the caller logs it with its own context.
class Resources {
public:
    Resources() = delete;

    static void setRoot(const std::string& dir);
    static const std::string& root();

    static bool exists(std::string_view path);
    static bool loadBytes(std::string_view path, std::vector<uint8_t>& out);
    static bool loadText(std::string_view path, std::string& out);
    // The file a path maps to, or "" when there is none (or the path is refused).
    static std::string resolve(std::string_view path);
    // Whether the path may be looked up at all (logs nothing).
    static bool isSafePath(std::string_view path);

    static constexpr const char* Extensions[] = {".png", ".json", ".wav", ".ogg", ".bytes", ".txt", ".ttc"};

private:
    inline static std::string sRoot;
};

} // namespace pf
