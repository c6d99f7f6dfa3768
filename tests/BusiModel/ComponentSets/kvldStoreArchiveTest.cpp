// Component store archives: a written archive reads back as the exported
// sets, copies with GUIDs of their own; the store file is found at the root,
// one folder deeper and under a year's name; hostile archives (entries that
// leave the folder, entries past the bounds, no ZIP at all) are refused and
// nothing lands outside the unpack folder; staging folders do not stay.
#include "BusiModel/ComponentSets/kvldStoreArchive.h"

#include "../../Forms/ComponentSet/StoreSets.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::AddStoreSet;
using kvld::test::TTempFolder;

namespace {

// TMPDIR pointed at a folder of the test, so that what the archive work
// leaves in the temporary folder can be seen.
struct TTempDirScope {
    explicit TTempDirScope(const fs::path& Folder)
    {
        if (const char* old = std::getenv("TMPDIR"))
            FOld = old;
        fs::create_directories(Folder);
        ::setenv("TMPDIR", Folder.c_str(), 1);
    }
    ~TTempDirScope()
    {
        if (FOld.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", FOld.c_str(), 1);
    }
    std::string FOld;
};

std::vector<std::string> SetNames(const TCaComponentStore& Store)
{
    std::vector<std::string> names;
    for (int i = 0; i < Store.GetCount(); ++i)
        names.push_back(Store.GetSet(i)->GetName());
    return names;
}

void WriteZip(const fs::path& Path, const std::vector<std::pair<std::string, std::string>>& Entries)
{
    int code = 0;
    zip_t* zip = zip_open(Path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : Entries) {
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(zip), 0);
}

struct TStoreArchiveTest : ::testing::Test {
    TTempFolder FDir;
    TTempDirScope FTemp{FDir.Path() / "tmp"};
    std::unique_ptr<TCaComponentStore> FSource = kvld::MakeObject<TCaComponentStore>();
    std::unique_ptr<TCaComponentStore> FStaging = kvld::MakeObject<TCaComponentStore>();
    std::unique_ptr<TCaComponentStore> FRead = kvld::MakeObject<TCaComponentStore>();

    // The store file text an export writes for the sets 墙 and 板.
    std::string ExportedStoreFile()
    {
        const fs::path archive = FDir.Path() / "a.TJGJK";
        kvld::WriteStoreArchive(archive, {FSource->GetSet(0), FSource->GetSet(1)}, *FSource, *FStaging);
        EXPECT_EQ(kvld::ReadStoreArchive(archive, FDir.Path() / "first", *FRead), kvld::TStoreArchiveRead::Opened);
        return kvld::test::FileBytes(FDir.Path() / "first" / "文件" / kvld::kStoreArchiveFile);
    }
};

} // namespace

TEST_F(TStoreArchiveTest, AnExportedArchiveReadsBackAsCopiesOfTheSets)
{
    TCaSysComponentSet* wall = AddStoreSet(*FSource, "墙", "建筑工程", "墙", "砖墙");
    AddStoreSet(*FSource, "柱", "建筑工程", "柱", "矩形柱");
    TCaSysComponentSet* slab = AddStoreSet(*FSource, "板", "建筑工程", "板", "现浇板");
    const fs::path archive = FDir.Path() / "out" / "导出.TJGJK";
    fs::create_directories(archive.parent_path());
    kvld::WriteStoreArchive(archive, {slab, wall}, *FSource, *FStaging);
    EXPECT_TRUE(fs::is_regular_file(archive));
    // Nothing stays in the temporary folder, nothing beside the archive.
    EXPECT_TRUE(fs::is_empty(FDir.Path() / "tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(archive.parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(FStaging->GetCount(), 0);

    const fs::path folder = FDir.Path() / "open" / "导出";
    ASSERT_EQ(kvld::ReadStoreArchive(archive, folder, *FRead), kvld::TStoreArchiveRead::Opened);
    EXPECT_TRUE(fs::is_regular_file(folder / "文件" / "构件库.xml"));
    EXPECT_EQ(SetNames(*FRead), (std::vector<std::string>{"板", "墙"}));
    const TCaSysComponentSet* copy = FRead->GetSet(1);
    EXPECT_EQ(copy->GetCompSubClass(), "砖墙");
    EXPECT_EQ(copy->GetCount(), 1);
    EXPECT_NE(copy->GetGUID(), wall->GetGUID());
    EXPECT_EQ(SetNames(*FSource), (std::vector<std::string>{"墙", "柱", "板"}));
}

// A set's picture travels with it: into the archive under the copy's GUID,
// and from the opened archive into the store that imports it.
TEST_F(TStoreArchiveTest, ASetsPictureGoesIntoTheArchiveAndOnIntoTheImportingStore)
{
    FSource->SetStoreFolder(FDir.Path() / "source");
    TCaSysComponentSet* wall = AddStoreSet(*FSource, "墙", "建筑工程", "墙", "砖墙");
    FDir.Write(fs::path("source") / "图片" / (wall->GetGUID() + ".png"), "png bytes");
    const fs::path archive = FDir.Path() / "图.TJGJK";
    kvld::WriteStoreArchive(archive, {wall}, *FSource, *FStaging);
    const fs::path folder = FDir.Path() / "open" / "图";
    ASSERT_EQ(kvld::ReadStoreArchive(archive, folder, *FRead), kvld::TStoreArchiveRead::Opened);
    ASSERT_EQ(FRead->GetCount(), 1);
    TCaSysComponentSet* read = FRead->GetSet(0);
    EXPECT_EQ(kvld::test::FileBytes(folder / "图片" / (read->GetGUID() + ".png")), "png bytes");

    auto target = kvld::MakeObject<TCaComponentStore>();
    target->SetStoreFolder(FDir.Path() / "target");
    target->SetStorageFileName(kvld::kStoreArchiveFile);
    fs::create_directories(target->GetFileFolder());
    TCaSysComponentSet* imported = kvld::AddSetCopy(*read, *target, *FRead);
    ASSERT_NE(imported, nullptr);
    ASSERT_EQ(target->Save(), 0);
    EXPECT_EQ(kvld::test::FileBytes(FDir.Path() / "target" / "图片" / (imported->GetGUID() + ".png")), "png bytes");
}

TEST_F(TStoreArchiveTest, TheStoreFileIsFoundAtTheRootOneFolderDeeperOrUnderAYearsName)
{
    AddStoreSet(*FSource, "墙", "建筑工程", "墙", "砖墙");
    AddStoreSet(*FSource, "板", "建筑工程", "板", "现浇板");
    const std::string file = ExportedStoreFile();
    ASSERT_FALSE(file.empty());
    for (const char* entry : {"文件/构件库.xml", "库/文件/构件库.xml", "文件/构件库13.xml", "库/文件/构件库08.xml"}) {
        const fs::path archive = FDir.Path() / "库.TJGJK";
        WriteZip(archive, {{entry, file}});
        const fs::path folder = FDir.Path() / ("u" + std::to_string(std::hash<std::string>{}(entry)));
        ASSERT_EQ(kvld::ReadStoreArchive(archive, folder, *FRead), kvld::TStoreArchiveRead::Opened) << entry;
        EXPECT_EQ(SetNames(*FRead), (std::vector<std::string>{"墙", "板"})) << entry;
    }
    // An archive without a store file opens empty.
    WriteZip(FDir.Path() / "库.TJGJK", {{"其它.txt", "x"}});
    EXPECT_EQ(kvld::ReadStoreArchive(FDir.Path() / "库.TJGJK", FDir.Path() / "none", *FRead),
              kvld::TStoreArchiveRead::Opened);
    EXPECT_EQ(FRead->GetCount(), 0);
}

TEST_F(TStoreArchiveTest, HostileArchivesAreRefusedAndWriteNothingOutside)
{
    AddStoreSet(*FSource, "墙", "建筑工程", "墙", "砖墙");
    AddStoreSet(*FSource, "板", "建筑工程", "板", "现浇板");
    const std::string file = ExportedStoreFile();
    const std::string oversized((64u << 20) + 1, 'x');
    struct TCase {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Entries;
    };
    const TCase cases[] = {
        {"leaves the folder", {{"文件/构件库.xml", file}, {"../../evil.xml", "x"}, {"文件/../../evil2.xml", "x"}}},
        {"absolute", {{"文件/构件库.xml", file}, {"/tmp/evil.xml", "x"}}},
        {"oversized", {{"文件/构件库.xml", file}, {"文件/大.bin", oversized}}},
    };
    for (const TCase& c : cases) {
        TTempFolder dir;
        const fs::path archive = dir.Path() / "a" / "b" / "库.TJGJK";
        fs::create_directories(archive.parent_path());
        WriteZip(archive, c.Entries);
        const fs::path folder = dir.Path() / "a" / "b" / "u" / "库";
        EXPECT_EQ(kvld::ReadStoreArchive(archive, folder, *FRead), kvld::TStoreArchiveRead::UnpackFailed) << c.Name;
        EXPECT_EQ(FRead->GetCount(), 0) << c.Name;
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
            EXPECT_TRUE(entry.path() == archive || entry.path().string().rfind(folder.string(), 0) == 0
                        || fs::is_directory(entry.path()))
                << c.Name << ": " << entry.path();
        EXPECT_FALSE(fs::exists(folder / "文件" / "大.bin")) << c.Name;
    }
    // No ZIP file at all, and no file.
    TTempFolder dir;
    dir.Write("坏.TJGJK", "not a zip");
    EXPECT_EQ(kvld::ReadStoreArchive(dir.Path() / "坏.TJGJK", dir.Path() / "u", *FRead),
              kvld::TStoreArchiveRead::UnpackFailed);
    EXPECT_EQ(kvld::ReadStoreArchive(dir.Path() / "无.TJGJK", dir.Path() / "v", *FRead),
              kvld::TStoreArchiveRead::UnpackFailed);
}

TEST_F(TStoreArchiveTest, ACopyTakesTheSourceSummaryWhereBothStoresHaveOne)
{
    TCaSysComponentSet* wall = AddStoreSet(*FSource, "墙", "建筑工程", "墙", "砖墙");
    TCaSysCompSummary* from = FSource->GetSummaryList().AddFor(wall->GetFirstComponent());
    ASSERT_NE(from, nullptr);
    auto* guide = kvld::NewObject<TCaGuidItem>();
    guide->SetListCode("010401003");
    from->GetGuidItemList().Add(guide);

    // The receiving store files the copied component in an entry of its own,
    // which takes the guide and keeps its own GUID.
    for (TCaComponentStore* receiving : {FStaging.get(), FRead.get()}) {
        AddStoreSet(*FRead, "墙", "建筑工程", "墙", "砖墙");
        TCaSysComponentSet* copy = kvld::AddSetCopy(*wall, *receiving, *FSource, true);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetName(), receiving == FRead.get() ? "墙[1]" : "墙");
        EXPECT_NE(copy->GetGUID(), wall->GetGUID());
        EXPECT_EQ(copy->GetStorageData().GetParentID(), wall->GetGUID());
        TCaSysCompSummary* to = receiving->GetSummaryList().FindFor(copy->GetFirstComponent());
        ASSERT_NE(to, nullptr);
        EXPECT_TRUE(to->HasGuidItemCode("010401003"));
        EXPECT_NE(to->GetGUID(), from->GetGUID());
    }
    // The source keeps its set and its guide.
    EXPECT_EQ(SetNames(*FSource), (std::vector<std::string>{"墙"}));
    EXPECT_TRUE(from->HasGuidItemCode("010401003"));
}
