/*
 * Checks cFile, a static text reader and writer that works line by line and field by field. Lines
 * come either from a resource text split in memory or from a file on disk; the AsCurrent calls
 * place a line in mWorkingString, and the parse calls then eat fields from its front. All of this
 * is one shared static state, so a file is opened, used and closed before the next one, and the
 * fixture resets it around each test. The markup getters work on the line they are given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/cUtil.h"
#include "platform/Files.h"
#include "saves/cFile.h"
#include "support/LogCapture.h"

namespace {

// Held as a std::string so that the tests can join it to literals with +.
const std::string S(cUtil::SEPARATOR);

class FileTest : public ::testing::Test {
protected:
    std::filesystem::path mDir;
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("lorwyck-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        pf::Files::setDataDir(mDir.string());
        cFile::resetAllForTest();
    }
    void TearDown() override {
        cFile::resetAllForTest();
        pf::Files::setDataDir("");
        std::filesystem::remove_all(mDir);
    }
};

} // namespace

TEST_F(FileTest, ResourceLinesEndWithAnEmptyLineAfterAFinalLineFeed) {
    // Two line feeds split this into three lines: "first", "second" and an empty one.
    const std::string text = "first\nsecond\n";
    // The pointer overload takes the text itself, while the std::string overload takes a resource
    // path.
    ASSERT_TRUE(cFile::openFile_Read_FromResourceFolder(&text));
    EXPECT_TRUE(cFile::mReadStringsActive);
    EXPECT_EQ(cFile::read_GetLine(), std::optional<std::string>("first"));
    std::string line;
    EXPECT_TRUE(cFile::read_GetLine(line));
    EXPECT_EQ(line, "second");
    // The empty third line still counts as read. Only the call after it answers false, so an empty
    // working string does not mean the end.
    EXPECT_TRUE(cFile::read_GetLineAsCurrent());
    EXPECT_EQ(cFile::mWorkingString, "");
    EXPECT_FALSE(cFile::read_GetLineAsCurrent());
    EXPECT_EQ(cFile::read_GetLine(), std::nullopt);
    // Starts with a value so that the check below can see it being cleared.
    std::optional<std::string> fromDisk = "x";
    EXPECT_FALSE(cFile::read_GetLineFromDisk(fromDisk));
    EXPECT_EQ(fromDisk, std::nullopt);
    // Closing leaves the lines and their index but ends resource mode.
    cFile::closeFile();
    EXPECT_FALSE(cFile::mReadStringsActive);
    EXPECT_EQ(cFile::mReadStrings.size(), 3u);
    // The index stands one past the last of the three lines.
    EXPECT_EQ(cFile::mReadStringsCurrentLineIndex, 3);
}

TEST_F(FileTest, MissingResourcesAndFilesAnswerFalse) {
    testsupport::LogCapture log;
    EXPECT_FALSE(cFile::openFile_Read_FromResourceFolder(std::string("Text/none.txt")));
    // A null text is answered with false, just like a path that cannot be found.
    EXPECT_FALSE(cFile::openFile_Read_FromResourceFolder(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(cFile::openFile_Read_FromDisk("none.txt"));
    EXPECT_FALSE(cFile::path_DoesPathExist("none.txt"));
    EXPECT_FALSE(cFile::path_Raname("none.txt", "other.txt"));
    EXPECT_EQ(cFile::readAllFileByteData("none.txt"), std::nullopt);
    bool named = false;
    for (const auto& l : log.lines)
        named |= l.second == "Resource file not loaded! path=Text/none.txt";
    EXPECT_TRUE(named);
}

TEST_F(FileTest, WrittenLinesReadBackFromDiskAndAppend) {
    // The flag chooses between starting afresh and appending: the later open with true keeps the
    // two lines written here.
    ASSERT_TRUE(cFile::openFile_Write("notes.txt", false));
    cFile::write_WriteLine("12" + S + "7" + S);
    cFile::write_WriteLine("zweite Zeile");
    // Nothing is on disk until the writer is closed, and then all of it at once.
    EXPECT_FALSE(cFile::path_DoesPathExist("notes.txt"));
    cFile::closeFile();
    ASSERT_TRUE(cFile::openFile_Write("notes.txt", true));
    cFile::write_WriteLine("third");
    cFile::closeFile();

    ASSERT_TRUE(cFile::openFile_Read_FromDisk("notes.txt"));
    cFile::read_GetLineFromDisk_AsCurrent();
    // parseInt() takes "12" and the separator after it, which leaves the second field at the front
    // for the next call.
    EXPECT_EQ(cFile::parseInt(), 12);
    EXPECT_EQ(cFile::mWorkingString, "7" + S);
    std::optional<std::string> line;
    EXPECT_TRUE(cFile::read_GetLineFromDisk(line));
    EXPECT_EQ(line, std::optional<std::string>("zweite Zeile"));
    EXPECT_TRUE(cFile::read_GetLineFromDisk(line));
    EXPECT_EQ(line, std::optional<std::string>("third"));
    // Past the last line the answer is still true and the line is nullopt, so a loop has to test
    // the line. In the resource test, where no disk file was opened, the same call answers false.
    EXPECT_TRUE(cFile::read_GetLineFromDisk(line));
    EXPECT_EQ(line, std::nullopt);
    cFile::closeFile();

    ASSERT_TRUE(cFile::path_Raname("notes.txt", "moved.txt"));
    EXPECT_FALSE(cFile::path_DoesPathExist("notes.txt"));
    ASSERT_TRUE(cFile::readAllFileByteData("moved.txt").has_value());
    // The writer was closed above, so there is nothing to write to and the call throws instead of
    // dropping the line.
    EXPECT_THROW(cFile::write_WriteLine("no writer"), std::logic_error);
}

TEST_F(FileTest, FieldParsersConsumeOneFieldEach) {
    // The last field has no separator behind it, which the calls below need to show how the
    // parsers act at the end of a line.
    cFile::mWorkingString = "word" + S + "-12" + S + "9000000000" + S + "0.5" + S + "0" + S + "1rest";
    EXPECT_EQ(cFile::parseSub(), "word");
    EXPECT_EQ(cFile::parseInt(), -12);
    // Nine thousand million does not fit in 32 bits, so this needs the 64-bit parser.
    EXPECT_EQ(cFile::parseLong(), 9000000000LL);
    EXPECT_FLOAT_EQ(cFile::parseFloat(), 0.5f);
    EXPECT_FALSE(cFile::parseBool());
    // The first-character calls need no separator: they take "1" and then "r" from "1rest" and
    // leave "est".
    EXPECT_TRUE(cFile::parseFirstCharAsBool());
    EXPECT_EQ(cFile::parseFirstChar(), "r");
    // Without a separator left: the empty result, and the working string stays.
    EXPECT_EQ(cFile::parseInt(), 0);
    EXPECT_EQ(cFile::parseSub(), "");
    EXPECT_FALSE(cFile::parseBool());
    EXPECT_EQ(cFile::mWorkingString, "est");
    // A malformed number fails for the file boundary to catch.
    cFile::mWorkingString = "12x" + S;
    // The trailing letter makes the whole field invalid; it is not read as 12.
    EXPECT_ANY_THROW(cFile::parseInt());
}

TEST_F(FileTest, MarkupGetters) {
    const std::string line = "<item id=\"42\" name=\"Sword\"><count>7</count>";
    struct Case {
        std::string got, want;
    };
    // An attribute is asked for by its bare name, a tag by its opening bracket and name. What is
    // absent gives an empty string, or 0 from the Int forms below.
    const Case cases[] = {
        {cFile::xml_GetValue(line, "name"), "Sword"},
        {cFile::xml_GetValue(line, "missing"), ""},
        {cFile::xml_GetTagContent(line, "<count"), "7"},
        {cFile::xml_GetTagContent(line, "<none"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(cFile::xml_GetValueInt(line, "id"), 42);
    EXPECT_EQ(cFile::xml_GetValueInt(line, "missing"), 0);
    EXPECT_EQ(cFile::xml_GetTagContentInt(line, "<count"), 7);
    EXPECT_EQ(cFile::xml_GetTagContentInt(line, "<none"), 0);
    EXPECT_TRUE(cFile::xml_DoesElementExist(line, "count"));
    // An element name at the very start of the line does not count.
    EXPECT_FALSE(cFile::xml_DoesElementExist(line, "<item"));
    // A value that is present but not a number throws, so 0 stands only for a missing one or a
    // real zero.
    EXPECT_ANY_THROW(cFile::xml_GetValueInt(line, "name"));
}
