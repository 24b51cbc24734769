#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Paths and line-oriented text files. At most one text reader and one text writer are open at a time, and
// lines can come from a text resource instead of a disk file. The current line is consumed field by field,
// the fields separated by cUtil::SEPARATOR ("ï"). Paths are relative to the data folder unless absolute.
//
// The writer collects its lines and commits them with the platform's atomic write when the file is closed,
// so no half-written file can be left behind. A missing file or resource answers false or none; a malformed
// number in a field throws from cUtil's conversion, for the file boundary to catch and log.
class cFile {
public:
    cFile() = delete;

    inline static std::unique_ptr<std::istringstream> mStreamReader;
    // The lines written since the writer opened; committed to mStreamWriterPath at closeFile.
    inline static std::unique_ptr<std::string> mStreamWriter;
    inline static std::string mStreamWriterPath;
    inline static std::vector<std::string> mReadStrings;
    inline static bool mReadStringsActive = false;
    inline static int mReadStringsCurrentLineIndex = 0;
    inline static std::string mWorkingString;

    static void path_EnsureExists(const std::string& pathIn);
    static bool path_DoesPathExist(const std::string& pathIn);
    // Moves an existing file; false when there is none to move.
    static bool path_Raname(const std::string& pathIn, const std::string& newPathIn);
    static std::optional<std::vector<uint8_t>> readAllFileByteData(const std::string& pathIn);
    // Commits and drops the writer, drops the reader and leaves resource-lines mode; the resource lines and
    // their index stay as they are.
    static void closeFile();

    static bool openFile_Read_FromResourceFolder(const std::string& pathIn);
    // The same for a text resource already loaded; none when it could not be loaded.
    static bool openFile_Read_FromResourceFolder(const std::string* textAssetIn);
    static bool openFile_Read_FromStreamingAssets(const std::string& pathIn, const std::string& extensionIn);
    static bool openFile_Read_FromDisk(const std::string& pathIn);
    static bool openFile_Write(const std::string& pathIn, bool appendIn);

    static bool read_GetLineAsCurrent();
    static std::optional<std::string> read_GetLine();
    static bool read_GetLine(std::string& stringIn);
    static bool read_GetLineFromDisk(std::optional<std::string>& stringIn);
    static void read_GetLineFromDisk_AsCurrent();
    static void write_WriteLine(const std::string& stringIn);

    static std::string parseSub();
    static int32_t parseInt();
    static int64_t parseLong();
    static float parseFloat();
    static bool parseBool();
    static std::string parseFirstChar();
    static bool parseFirstCharAsBool();

    static bool xml_DoesElementExist(const std::string& lineIn, const std::string& elementNameIn);
    static std::string xml_GetValue(const std::string& lineIn, const std::string& valNameIn);
    static int32_t xml_GetValueInt(const std::string& lineIn, const std::string& valNameIn);
    static std::string xml_GetTagContent(const std::string& lineIn, const std::string& tagIn);
    static int32_t xml_GetTagContentInt(const std::string& lineIn, const std::string& tagIn);

    static void resetAllForTest();

private:
    static void splitIntoReadStrings(const std::string& textIn);
};
