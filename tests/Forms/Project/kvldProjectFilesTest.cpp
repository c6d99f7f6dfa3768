/*
 * Tests the helpers that judge or repair a project from its files alone, without loading it into a
 * document. Most tests write each text of a table into a temporary folder, run one helper on it
 * and name the failing case by its text. The helpers report missing or malformed input as an empty
 * text, zero or false instead of throwing. An empty version, which is what an unreadable header
 * gives, is then not refused but still marked for the parapet check.
 */
#include "Forms/Project/kvldProjectFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

// The version is the part of FILEVER after any backslash, so 系统\1.00.0015 gives 1.00.0015. The
// last case breaks off inside the header and gives nothing, although its version is already
// readable.
TEST(ProjectFiles, TheHeaderGivesTheFileVersionOfPlainMainFilesOnly)
{
    TTempFolder dir;
    const struct {
        const char* FText;
        const char* FVersion;
    } cases[] = {
        {R"(<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F"><P NM="a" FILEVER="1.00.0008"/></HEADER></CALCEXPRDOC>)", "1.00.0008"},
        {R"(<CALCEXPRDOC><HEADER><P NM="a" FILEVER="系统\1.00.0015"/></HEADER></CALCEXPRDOC>)", "1.00.0015"},
        {R"(<CALCEXPRDOC><HEADER><P NM="a"/></HEADER></CALCEXPRDOC>)", ""},
        // Stored compressed and enciphered: the version is inside the payload.
        {R"(<CALCEXPRDOC><HEADER ENCRYPT="T" COMPRESS="T"><THEDATA><![CDATA[xyz]]></THEDATA></HEADER></CALCEXPRDOC>)", ""},
        {R"(<CALCEXPRDOC><HEADER><P NM="a" FILEVER="1.00.0015")", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::ReadProjectHeader(dir.Write("main.ctf", c.FText)), c.FVersion) << c.FText;
    EXPECT_EQ(kvld::ReadProjectHeader(dir.Path() / "missing.ctf"), "");
}

// Both borders are tested: 0005 passes, 0006 to 0009 are refused and 0010 passes again. The check
// is a separate limit, applying to everything below 0015, so 0010 is accepted and still checked.
TEST(ProjectFiles, VersionsBetweenSixAndTenAreRefusedAndOlderOnesChecked)
{
    const struct {
        const char* FVersion;
        bool FRefused;
        bool FChecked;
    } cases[] = {
        {"", false, true},          {"1.00.0005", false, true}, {"1.00.0006", true, true},
        {"1.00.0008", true, true},  {"1.00.0009", true, true},  {"1.00.0010", false, true},
        {"1.00.0014", false, true}, {"1.00.0015", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvld::IsIncompatibleFileVersion(c.FVersion), c.FRefused) << c.FVersion;
        EXPECT_EQ(kvld::NeedsParapetCheck(c.FVersion), c.FChecked) << c.FVersion;
    }
}

// Only the last part of a CSC path counts, and it must match whole: 墙\栏板 is found, 栏板墙 is not, and
// neither is 栏板 in the NM attribute.
TEST(ProjectFiles, ParapetAndApronDefinitionsAreFoundByTheirSubClass)
{
    TTempFolder dir;
    const struct {
        const char* FText;
        bool FFound;
    } cases[] = {
        {R"(<L><S CSC="墙\栏板"/></L>)", true},
        {R"(<L><S CSC="梁"/><S CSC="散水"/></L>)", true},
        {R"(<L><S CSC="栏板墙"/><S NM="栏板"/></L>)", false},
        {R"(<L><S CSC="栏板")", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::HasParapetOrApronSets(dir.Write("构件分类库/a.xml", c.FText)), c.FFound) << c.FText;
    EXPECT_FALSE(kvld::HasParapetOrApronSets(dir.Path() / "missing.xml"));
    dir.Write("构件分类库/0.xml", "<L/>");
    // a.xml is still there from the loop, so this shows 0.xml being taken as the first by name.
    EXPECT_EQ(kvld::FirstDefinitionListFile(dir.Path()), dir.Path() / "构件分类库" / "0.xml");
    TTempFolder empty;
    EXPECT_EQ(kvld::FirstDefinitionListFile(empty.Path()), fs::path());
}

// The whole first line must be a number: "4x" gives 0, not 4, while a carriage return before the
// line end is ignored. A result of 0 can therefore mean a stored zero, an unreadable line or no
// file.
TEST(ProjectFiles, TheStateFileGivesItsFirstLineAsANumber)
{
    const struct {
        const char* FText;
        int FState;
    } cases[] = {{"4\n", 4}, {"4\r\n0\n", 4}, {"0\n", 0}, {"x\n", 0}, {"4x\n", 0}, {"", 0}};
    for (const auto& c : cases) {
        TTempFolder dir;
        dir.Write("TmpData/PrjStatus.mf", c.FText);
        EXPECT_EQ(kvld::ReadProjectStateFile(dir.Path()), c.FState) << c.FText;
    }
    TTempFolder none;
    EXPECT_EQ(kvld::ReadProjectStateFile(none.Path()), 0);
}

TEST(ProjectFiles, TheLastSaveComesBackFromTheBackupCopies)
{
    TTempFolder dir;
    const fs::path main = dir.Write("main.ctf", "broken");
    // Without a backup of the main file the restore reports failure and leaves the broken file
    // untouched.
    EXPECT_FALSE(kvld::RestoreLastSave(dir.Path(), main));
    EXPECT_EQ(TTempFolder::Read(main), "broken");
    dir.Write("main.ctf.bak", "good");
    // The definition files have backups of their own and must return together with the main file,
    // or the two would come from different saves.
    dir.Write("构件分类库/a.xml", "new");
    dir.Write("构件分类库/a.xml.bak", "old");
    EXPECT_TRUE(kvld::RestoreLastSave(dir.Path(), main));
    EXPECT_EQ(TTempFolder::Read(main), "good");
    EXPECT_EQ(TTempFolder::Read(dir.Path() / "构件分类库" / "a.xml"), "old");
}
