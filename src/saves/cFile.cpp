/*
 * Reads and writes text as lines through one static set of state, so a successful open closes
 * whatever was open before it. Text resources are split into mReadStrings and walked by an index,
 * while disk files are loaded whole into a string stream. Written lines gather in memory and reach
 * the disk in closeFile. The parse calls take their fields from mWorkingString, which the two
 * "AsCurrent" reads fill. The xml helpers keep no state and search one line as plain text.
 */
#include "saves/cFile.h"

#include <stdexcept>

#include "core/cUtil.h"
#include "platform/Files.h"
#include "platform/Resources.h"

void cFile::path_EnsureExists(const std::string& pathIn) {
    if (!pf::Files::isFolder(pathIn)) pf::Files::createFolder(pathIn);
}

// Answers for files only: a folder at the path gives false, which also keeps path_Raname from
// moving folders.
bool cFile::path_DoesPathExist(const std::string& pathIn) {
    return pf::Files::exists(pathIn) && !pf::Files::isFolder(pathIn);
}

bool cFile::path_Raname(const std::string& pathIn, const std::string& newPathIn) {
    if (!path_DoesPathExist(pathIn)) return false;
    return pf::Files::move(pathIn, newPathIn);
}

std::optional<std::vector<uint8_t>> cFile::readAllFileByteData(const std::string& pathIn) {
    std::vector<uint8_t> bytes;
    if (!path_DoesPathExist(pathIn) || !pf::Files::readAllBytes(pathIn, bytes)) return std::nullopt;
    return bytes;
}

void cFile::closeFile() {
    mStreamReader.reset();
    if (mStreamWriter) {
        // Taking the writer out first leaves mStreamWriter null even when the write below throws,
        // so a later closeFile does not try the same text again.
        const std::unique_ptr<std::string> text = std::move(mStreamWriter);
        if (!pf::Files::writeTextAtomic(mStreamWriterPath, *text))
            throw std::runtime_error("could not write " + mStreamWriterPath);
    }
    mReadStringsActive = false;
}

// "a\nb" gives two lines, and an empty text gives one empty line. Setting the flag makes
// read_GetLineFromDisk serve these lines instead of a stream.
void cFile::splitIntoReadStrings(const std::string& textIn) {
    // Every "\n" ends a line, so a text ending in one gives a last, empty line.
    mReadStrings.clear();
    size_t start = 0;
    for (size_t nl = textIn.find('\n'); nl != std::string::npos; nl = textIn.find('\n', start)) {
        mReadStrings.push_back(textIn.substr(start, nl - start));
        start = nl + 1;
    }
    mReadStrings.push_back(textIn.substr(start));
    mReadStringsCurrentLineIndex = 0;
    mReadStringsActive = true;
}

bool cFile::openFile_Read_FromResourceFolder(const std::string& pathIn) {
    std::string text;
    if (!pf::Resources::loadText(pathIn, text)) {
        cUtil::log("Resource file not loaded! path=" + pathIn);
        return false;
    }
    // Closing waits until the load has succeeded, so a missing resource leaves the open reader,
    // writer and lines as they were.
    closeFile();
    splitIntoReadStrings(text);
    return true;
}

bool cFile::openFile_Read_FromResourceFolder(const std::string* textAssetIn) {
    cUtil::log("LOADING TEXTASSET");
    if (!textAssetIn) {
        cUtil::log("Resource file not loaded!");
        return false;
    }
    closeFile();
    splitIntoReadStrings(*textAssetIn);
    cUtil::log("Lines read: " + std::to_string(mReadStrings.size()));
    return true;
}

bool cFile::openFile_Read_FromStreamingAssets(const std::string& pathIn, const std::string&) {
    closeFile();
    std::string text;
    const bool loaded = pf::Resources::loadText(pathIn, text);
    // The null pointer hands a failed load to the overload that logs it and answers false. By then
    // the earlier reader and writer are already closed.
    return openFile_Read_FromResourceFolder(loaded ? &text : nullptr);
}

bool cFile::openFile_Read_FromDisk(const std::string& pathIn) {
    // Closing first commits a pending writer, so a file just written can be read back with its new
    // lines. It also leaves resource-lines mode, so read_GetLineFromDisk turns to the stream.
    closeFile();
    std::string text;
    if (!path_DoesPathExist(pathIn) || !pf::Files::readText(pathIn, text)) return false;
    mStreamReader = std::make_unique<std::istringstream>(std::move(text));
    return true;
}

bool cFile::openFile_Write(const std::string& pathIn, bool appendIn) {
    closeFile();
    // The text becomes the writer only once the old content is in it: if that read fails, the
    // throw leaves no writer open that could replace the file with less. Appending to a missing
    // file starts empty.
    auto text = std::make_unique<std::string>();
    if (appendIn && path_DoesPathExist(pathIn) && !pf::Files::readText(pathIn, *text))
        throw std::runtime_error("could not read " + pathIn + " to append to it");
    mStreamWriterPath = pathIn;
    mStreamWriter = std::move(text);
    return true;
}

// At the end this gives false and leaves mWorkingString with its earlier text.
bool cFile::read_GetLineAsCurrent() {
    if (mReadStringsCurrentLineIndex >= static_cast<int>(mReadStrings.size())) return false;
    mWorkingString = mReadStrings[mReadStringsCurrentLineIndex++];
    return true;
}

std::optional<std::string> cFile::read_GetLine() {
    if (mReadStringsCurrentLineIndex >= static_cast<int>(mReadStrings.size())) return std::nullopt;
    return mReadStrings[mReadStringsCurrentLineIndex++];
}

bool cFile::read_GetLine(std::string& stringIn) {
    std::optional<std::string> line = read_GetLine();
    if (!line) return false;
    stringIn = std::move(*line);
    return true;
}

// The result differs between the two modes. With resource lines, false marks the end. With a disk
// stream the end gives true and an empty optional, and false means that no reader is open, so a
// loop over a disk file must test stringIn.
bool cFile::read_GetLineFromDisk(std::optional<std::string>& stringIn) {
    if (mReadStringsActive) {
        stringIn = read_GetLine();
        return stringIn.has_value();
    }
    stringIn.reset();
    if (!mStreamReader) return false;
    std::string line;
    if (std::getline(*mStreamReader, line)) {
        // getline drops only the "\n", so a line ending in "\r\n" would otherwise carry the "\r"
        // into its last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        stringIn = std::move(line);
    }
    return true;
}

// Reads the disk stream only, not the resource lines. At the end, or with no reader, the current
// line becomes empty and looks the same as a blank line.
void cFile::read_GetLineFromDisk_AsCurrent() {
    std::string line;
    if (mStreamReader && std::getline(*mStreamReader, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        mWorkingString = std::move(line);
    } else {
        mWorkingString.clear();
    }
}

void cFile::write_WriteLine(const std::string& stringIn) {
    if (!mStreamWriter) throw std::logic_error("cFile::write_WriteLine - no writer is open");
    *mStreamWriter += stringIn;
    *mStreamWriter += '\n';
}

std::string cFile::parseSub() {
    return cUtil::parseSub(mWorkingString, cUtil::SEPARATOR);
}

int32_t cFile::parseInt() {
    return cUtil::parseSubInt(mWorkingString, cUtil::SEPARATOR);
}

int64_t cFile::parseLong() {
    return cUtil::parseSubLong(mWorkingString, cUtil::SEPARATOR);
}

float cFile::parseFloat() {
    return cUtil::parseSubFloat(mWorkingString, cUtil::SEPARATOR);
}

bool cFile::parseBool() {
    return cUtil::parseSubBool(mWorkingString, cUtil::SEPARATOR);
}

std::string cFile::parseFirstChar() {
    return cUtil::parseFirstChar(mWorkingString);
}

bool cFile::parseFirstCharAsBool() {
    return cUtil::parseFirstChar(mWorkingString) == "1";
}

// A match at the very first character does not count: "item" is found in "<item>" at 1, but a line
// that begins with the name gives false.
bool cFile::xml_DoesElementExist(const std::string& lineIn, const std::string& elementNameIn) {
    const size_t at = lineIn.find(elementNameIn);
    return at != std::string::npos && at > 0;
}

std::string cFile::xml_GetValue(const std::string& lineIn, const std::string& valNameIn) {
    const size_t at = lineIn.find(valNameIn + "=");
    if (at == std::string::npos) return "";
    // For id in <a id="7"> the match is at 3, so the value starts at 3 + 2 + 2 = 7 and ends before
    // the quote at 8. The min keeps substr from throwing when the line stops right after "=".
    const size_t start = std::min(lineIn.size(), at + valNameIn.size() + 2); // the name, "=" and the quote
    const size_t end = lineIn.find('"', start);
    return lineIn.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int32_t cFile::xml_GetValueInt(const std::string& lineIn, const std::string& valNameIn) {
    // A missing attribute gives 0 without a conversion; one that is present goes to the conversion
    // even when its text is empty.
    if (lineIn.find(valNameIn + "=") == std::string::npos) return 0;
    return cUtil::parseIntInvariant(xml_GetValue(lineIn, valNameIn));
}

std::string cFile::xml_GetTagContent(const std::string& lineIn, const std::string& tagIn) {
    const size_t at = lineIn.find(tagIn);
    if (at == std::string::npos) return "";
    // For lv in <lv>12</lv> the match is at 1, so the content starts at 1 + 2 + 1 = 4 and runs to
    // the "</" at 6. Without a "</" it runs to the end of the line.
    const size_t start = std::min(lineIn.size(), at + tagIn.size() + 1); // the tag and its closing ">"
    const size_t end = lineIn.find("</", start);
    return lineIn.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int32_t cFile::xml_GetTagContentInt(const std::string& lineIn, const std::string& tagIn) {
    if (lineIn.find(tagIn) == std::string::npos) return 0;
    return cUtil::parseIntInvariant(xml_GetTagContent(lineIn, tagIn));
}

void cFile::resetAllForTest() {
    mStreamReader.reset();
    // The collected lines are dropped unwritten here, unlike in closeFile.
    mStreamWriter.reset();
    mStreamWriterPath.clear();
    mReadStrings.clear();
    mReadStringsActive = false;
    mReadStringsCurrentLineIndex = 0;
    mWorkingString.clear();
}
