#include "platform/Files.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pf {

namespace {

std::string absolutePath(const std::string& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(p), ec);
    return ec ? p : abs.lexically_normal().string();
}

std::string stripTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Unique within the process and across processes sharing the folder.
std::string tempPathFor(const fs::path& target) {
    static std::atomic<uint64_t> counter{0};
    std::string name = "." + target.filename().string() + ".tmp" + std::to_string(getpid()) + "_" +
                       std::to_string(counter.fetch_add(1));
    return (target.parent_path() / name).string();
}

bool writeFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

void flushFolderNow(const std::string& folder) {
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Flushes folders after renames, off the writer's path: the file's own flush already holds the new bytes, and
// the folder's flush is a second disk commit that would double the cost of every save. One worker, started on
// first use and never torn down (the frame loop waits for it when the program quits); a folder asked for twice
// before its turn is flushed once. A forked child has no worker and flushes in place.
class FolderFlusher {
public:
    static FolderFlusher& get() {
        static FolderFlusher* f = new FolderFlusher;
        return *f;
    }
    void request(const std::string& folder) {
        const pid_t owner = mWorkerPid.load();
        if (owner != 0 && owner != ::getpid()) {
            flushFolderNow(folder);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (std::find(mQueue.begin(), mQueue.end(), folder) == mQueue.end()) mQueue.push_back(folder);
            if (mWorkerPid.load() == 0) {
                mWorkerPid = ::getpid();
                std::thread([this] { run(); }).detach();
            }
        }
        mWake.notify_one();
    }
    void waitIdle() {
        if (mWorkerPid.load() != ::getpid()) return;
        std::unique_lock<std::mutex> lock(mMutex);
        mIdle.wait(lock, [this] { return mQueue.empty() && !mBusy; });
    }

private:
    FolderFlusher() = default;
    void run() {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return !mQueue.empty(); });
            std::string folder = std::move(mQueue.front());
            mQueue.erase(mQueue.begin());
            mBusy = true;
            lock.unlock();
            flushFolderNow(folder);
            lock.lock();
            mBusy = false;
            if (mQueue.empty()) mIdle.notify_all();
        }
    }
    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    std::vector<std::string> mQueue;
    bool mBusy = false;
    std::atomic<pid_t> mWorkerPid{0};
};

} // namespace

void Files::waitForFolderFlushes() {
    FolderFlusher::get().waitIdle();
}

std::string Files::dataDir() {
    if (!sDataDirOverride.empty()) return sDataDirOverride;
    std::string dir = envOrEmpty("LORWYCK_DATA_DIR");
    if (dir.empty()) {
        std::string xdg = envOrEmpty("XDG_DATA_HOME");
        if (!xdg.empty()) dir = xdg + "/lorwyck";
    }
    if (dir.empty()) {
        std::string home = envOrEmpty("HOME");
        dir = (home.empty() ? std::string(".") : home) + "/.local/share/lorwyck";
    }
    return stripTrailingSlash(absolutePath(dir));
}

void Files::setDataDir(const std::string& path) {
    sDataDirOverride = path.empty() ? std::string() : stripTrailingSlash(absolutePath(path));
}

std::string Files::dataPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    if (path.empty()) return dataDir();
    return dataDir() + "/" + std::string(path);
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(dataPath(path)), ec);
}

bool Files::isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(dataPath(path)), ec);
}

bool Files::createFolder(const std::string& path) {
    std::string p = dataPath(path);
    std::error_code ec;
    fs::create_directories(fs::path(p), ec);
    // The error-code form throughout: a folder that cannot be stat'ed (a parent without search permission, a
    // path past PATH_MAX) is a refused save, not an exception out of the frame loop.
    std::error_code statEc;
    if (fs::is_directory(fs::path(p), statEc)) return true;
    if (!ec) ec = statEc;
    logError(fmt::format("Files: cannot create the folder \"{}\": {}", p, ec ? ec.message() : "not a folder"));
    return false;
}

bool Files::move(const std::string& from, const std::string& to) {
    std::string a = dataPath(from), b = dataPath(to);
    std::error_code ec;
    fs::rename(fs::path(a), fs::path(b), ec);
    if (!ec) return true;
    logError(fmt::format("Files: cannot move \"{}\" to \"{}\": {}", a, b, ec.message()));
    return false;
}

bool Files::remove(const std::string& path) {
    std::string p = dataPath(path);
    std::error_code ec;
    fs::remove_all(fs::path(p), ec);
    if (!ec) return true;
    logError(fmt::format("Files: cannot remove \"{}\": {}", p, ec.message()));
    return false;
}

std::vector<std::string> Files::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dataPath(folder)), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::readAllBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::string p = dataPath(path);
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(p), ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        logError(fmt::format("Files: cannot open \"{}\" for reading", p));
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    if (!in) {
        logError(fmt::format("Files: error reading \"{}\"", p));
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool Files::readText(const std::string& path, std::string& out) {
    std::vector<uint8_t> bytes;
    if (!readAllBytes(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool Files::writeAllBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAllBytesAtomic(path, bytes.data(), bytes.size());
}

bool Files::writeAllBytesAtomic(const std::string& path, const uint8_t* data, size_t size) {
    fs::path target(dataPath(path));
    if (target.filename().empty()) {
        logError(fmt::format("Files: cannot write \"{}\": no file name", target.string()));
        return false;
    }
    std::error_code ec;
    if (!target.parent_path().empty()) fs::create_directories(target.parent_path(), ec);

    std::string temp = tempPathFor(target);
    auto fail = [&](const char* what, int err) {
        ::unlink(temp.c_str());
        logError(fmt::format("Files: cannot write \"{}\" ({}: {}); the old file is kept", target.string(), what,
                             std::strerror(err)));
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        logError(fmt::format("Files: cannot write \"{}\" (temporary file: {}); the old file is kept", target.string(),
                             std::strerror(err)));
        return false;
    }
    if (!writeFully(fd, data, size)) {
        int err = errno;
        ::close(fd);
        return fail("write", err);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("fsync", err);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno);
    // The rename itself reaches the disk with the folder's own flush.
    FolderFlusher::get().request(target.parent_path().empty() ? std::string(".") : target.parent_path().string());
    return true;
}

bool Files::writeTextAtomic(const std::string& path, std::string_view text) {
    return writeAllBytesAtomic(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

int Files::removeAtomicWriteLeftovers(const std::string& folder, const std::string& targetPrefix) {
    int removed = 0;
    const std::string lead = "." + targetPrefix;
    for (const std::string& name : list(folder)) {
        // Temporary names are "." + target name + ".tmp" + process + "_" + counter.
        if (name.rfind(lead, 0) != 0 || name.find(".tmp") == std::string::npos) continue;
        if (remove((fs::path(dataPath(folder)) / name).string())) ++removed;
    }
    return removed;
}

} // namespace pf
