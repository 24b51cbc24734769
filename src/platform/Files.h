#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// The persistent data folder and the file operations saves, settings and bindings go through.
//
// The data folder is, first match wins: setDataDir (the App passes --data-dir), $LORWYCK_DATA_DIR,
// $XDG_DATA_HOME/lorwyck, ~/.local/share/lorwyck. It is made absolute when chosen and created on first write.
//
// Every path argument below is used as given when absolute; a relative path is taken inside the data folder,
// so game code can say "Saves/slot0.bytes" and never writes into whatever the working directory happens to be.
// Failures return false with one log line naming the operation; nothing throws.
class Files {
public:
    Files() = delete;

    static std::string dataDir();
    // An empty path goes back to the environment's choice.
    static void setDataDir(const std::string& path);
    // dataDir() + "/" + relative (or the path itself when absolute).
    static std::string dataPath(std::string_view path);

    static bool exists(const std::string& path);
    static bool isFolder(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    static bool createFolder(const std::string& path);
    // Renames a file or folder, replacing a file at the target.
    static bool move(const std::string& from, const std::string& to);
    // Removes a file, or a folder with everything in it. A path that does not exist counts as removed.
    static bool remove(const std::string& path);
    // Names (not paths) of the entries of a folder, sorted; empty when the folder is missing.
    static std::vector<std::string> list(const std::string& folder);

    // A missing file returns false without a log line (callers decide whether that is an error).
    static bool readAllBytes(const std::string& path, std::vector<uint8_t>& out);
    static bool readText(const std::string& path, std::string& out);

    // Writes a temporary file in the target's folder, flushes it to disk, then renames it over the target, so a
    // crash or a full disk leaves either the old file or the new one, never half of one. Creates the folder.
    // On failure the old file is untouched, the temporary file is gone, and false is returned with one log line.
    // The folder's own flush, which makes the rename itself survive a power cut, runs on a background flusher:
    // until it lands a power cut can only bring back the previous whole file.
    static bool writeAllBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool writeAllBytesAtomic(const std::string& path, const uint8_t* data, size_t size);
    static bool writeTextAtomic(const std::string& path, std::string_view text);
    // The same write handed to the background writer, so the calling frame never waits for the disk: the bytes
    // are written, flushed and renamed into place off the calling thread, one write at a time in the order
    // asked. A newer write of a target still waiting for its turn replaces the older one (only the newest bytes
    // matter, and a game saving faster than the disk can take it never piles up copies). Reading, listing,
    // moving or removing a target (or its folder) while its write is queued or running waits for the write, so
    // every reader sees the newest bytes. A failure keeps the old file as above; its one log line is written by
    // the next call below on the caller's thread.
    using WriteTicket = uint64_t;
    enum class WriteState { Pending, Written, Failed };
    static WriteTicket writeAllBytesAtomicLater(const std::string& path, std::vector<uint8_t> bytes);
    // The same, with the bytes made on the writer's thread just before they are written (a record built from a
    // copy its frame took). A build that throws fails the write the same way, the old file kept.
    using BytesBuilder = std::function<std::vector<uint8_t>()>;
    static WriteTicket buildAndWriteAllBytesAtomicLater(const std::string& path, BytesBuilder build);
    static WriteState writeState(WriteTicket ticket);
    static WriteState waitForWrite(WriteTicket ticket);
    // Waits until every write handed over so far has landed or failed (quitting, tests).
    static void waitForWrites();

    // Removes the temporary files an interrupted atomic write of a file in that folder whose name starts with
    // targetPrefix left behind (only a crash mid-write leaves one); the number removed.
    static int removeAtomicWriteLeftovers(const std::string& folder, const std::string& targetPrefix);
    // Waits until every write handed over and every folder flush asked for so far has reached the disk
    // (quitting, tests).
    static void waitForFolderFlushes();
    // Tests: every atomic write larger than this many bytes fails as on a full disk (ENOSPC, the old file kept);
    // below 0, the disk's own room again.
    static void setRoomOnDiskForTest(int64_t bytesIn);

private:
    inline static std::string sDataDirOverride;
};

// A file's bytes for reading, mapped from the file where the system allows it: its pages come in as they are
// read and the system may drop them again, so a big file of which a little is read (a font of many scripts) costs
// only that little memory. Where it cannot be mapped, the file is read whole. The path is used as given.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { close(); }

    // False, holding nothing, when the file is missing, empty or unreadable (logs nothing).
    bool open(const std::string& path);
    void close();
    const uint8_t* data() const { return mMapped ? static_cast<const uint8_t*>(mMapped) : mBytes.data(); }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    bool mapped() const { return mMapped != nullptr; }

private:
    void* mMapped = nullptr;
    size_t mSize = 0;
    std::vector<uint8_t> mBytes;
};

} // namespace pf
