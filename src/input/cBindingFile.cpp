/*
 * Moves binding files between disk and memory and leaves their content to callbacks. read loads
 * all the bytes before the content reader runs, and write collects all the bytes before the file
 * is touched. read does not catch exceptions, so a content reader should do its work inside parse,
 * which turns those thrown by readCount into a log line and false.
 */
#include "input/cBindingFile.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"

std::string cBindingFile::folder() {
    return pf::Files::dataDir() + "/";
}

bool cBindingFile::isKept() {
    return cUtil::isPC() || cUtil::isAndroid();
}

bool cBindingFile::read(const char* fileNameIn, bool& triedInOut, std::string_view readFailedPrefix,
                        const std::function<bool(pf::BinaryReader&)>& contentReader) {
    if (triedInOut) return false;
    // Set before the other checks, so a missing or unreadable file also uses up the single try.
    triedInOut = true;
    if (cUtil::isNvidiaShield()) return false;
    if (!isKept()) return false;
    const std::string path = folder() + fileNameIn;
    // A missing file is no error and is not logged, unlike one that exists but cannot be read.
    if (!pf::Files::exists(path)) return false;
    std::vector<uint8_t> bytes;
    if (!pf::Files::readAllBytes(path, bytes)) {
        cUtil::log(std::string(readFailedPrefix) + "the file could not be read");
        return false;
    }
    pf::BinaryReader r(bytes);
    return contentReader(r);
}

bool cBindingFile::write(const char* fileNameIn, std::string_view writeFailedPrefix,
                         const std::function<void(pf::BinaryWriter&)>& contentWriter) {
    if (!isKept()) return false;
    pf::BinaryWriter w;
    // If the content writer throws, nothing has been written yet and the old file is untouched.
    contentWriter(w);
    if (!pf::Files::writeAllBytesAtomic(folder() + fileNameIn, w.bytes())) {
        cUtil::log(std::string(writeFailedPrefix) + "the file could not be written");
        return false;
    }
    return true;
}

// A false from the body itself is passed on without a log line. Only exceptions derived from
// std::exception are caught.
bool cBindingFile::parse(std::string_view failurePrefix, const std::function<bool()>& body) {
    try {
        return body();
    } catch (const std::exception& ex) {
        cUtil::log(std::string(failurePrefix) + ex.what());
        return false;
    }
}

int32_t cBindingFile::readCount(pf::BinaryReader& r, int32_t maxIn, std::string_view what) {
    const int32_t count = r.readInt32();
    // Both limits are tested before the caller can loop or allocate by the count. With maxIn 10,
    // the counts 0 and 10 pass, while -1 and 11 throw.
    if (count < 0 || count > maxIn) throw std::runtime_error(fmt::format("bad {} count {}", what, count));
    return count;
}
