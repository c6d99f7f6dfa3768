/*
 * Points the program data folder at a temporary directory and checks which options file is chosen
 * for reading and which for editing, before and after a user copy exists.
 */
#include "BusiModel/Statistics/kvldStatisticsState.h"

#include "Platform/Core/kvldAppFolders.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reads bytes unconverted, so comparisons are exact; a file that cannot be opened yields an empty
// string and so fails a comparison with real content.
std::string ReadText(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The options dialog edits the user's copy of the options table: the shipped
// file beside the program is never written, and once the copy exists the run
// reads it.
TEST(ProgramOptionsFile, TheUsersCopyIsEditedAndReadAndTheShippedFileStays)
{
    kvld::test::TTempFolder folder;
    kvld::test::TProgramDataScope data(folder.Path() / "program");
    const fs::path shipped = folder.Write("program/系统数据/RUMBOX2009.stb", "<RUMBOX2009/>");
    // Were the two folders the same, the editable path would be the shipped file itself and the
    // write below would change it, so the test stops here.
    ASSERT_NE(kvld::UserProgramFolder(), kvld::ProgramDataFolder());
    EXPECT_EQ(kvld::ProgramOptionsFilePath(), shipped);

    const fs::path editable = kvld::EditableProgramOptionsFilePath();
    EXPECT_EQ(editable, kvld::UserProgramFolder() / "系统数据" / "RUMBOX2009.stb");
    EXPECT_EQ(ReadText(editable), "<RUMBOX2009/>");
    // The stream is a temporary that closes at the end of this statement, so the new text is on
    // disk before the checks below read it.
    std::ofstream(editable, std::ios::binary | std::ios::trunc) << "<RUMBOX2009><SYSDEF/></RUMBOX2009>";

    EXPECT_EQ(kvld::ProgramOptionsFilePath(), editable);
    EXPECT_EQ(kvld::EditableProgramOptionsFilePath(), editable) << "an existing copy is kept, not copied over";
    EXPECT_EQ(ReadText(editable), "<RUMBOX2009><SYSDEF/></RUMBOX2009>");
    EXPECT_EQ(ReadText(shipped), "<RUMBOX2009/>");
}

TEST(ProgramOptionsFile, WithoutAShippedFileThereIsNothingToCopy)
{
    kvld::test::TTempFolder folder;
    kvld::test::TProgramDataScope data(folder.Path() / "program");
    // The path is only composed, no file is written; the call is expected to fall back to this
    // path.
    const fs::path shipped = folder.Path() / "program" / "系统数据" / "RUMBOX2009.stb";
    EXPECT_EQ(kvld::EditableProgramOptionsFilePath(), shipped);
    EXPECT_FALSE(fs::exists(kvld::UserProgramFolder() / "系统数据" / "RUMBOX2009.stb"));
}
