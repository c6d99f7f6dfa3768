/*
 * Drives TCaStorageOper with TStoredObject, a small XML object, against real files in a temporary
 * folder. A save goes through the operator, which has the object write itself to a stream; a load
 * parses the file and feeds its elements to StartElement. Failures are provoked from both sides:
 * the object raises while it writes, or TFileSizeLimit makes the system refuse further bytes. The
 * tests then look at the folder itself, at file contents and at the full list of entries, because
 * a return code alone would not show a damaged file, a stray temporary one or a lost backup.
 */
#include "BusiModel/Foundation/unCaStorageOper.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldSafeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace kvld::test {

// An object kept in a file of its own, named by the GUID of its storage data,
// as the project survey and the bookmarks are.
class TStoredObject : public TCaPersistentBaseItem, public ICaStorageItem {
    KVLD_CLASS(TStoredObject, TCaPersistentBaseItem)

public:
    // The member initializers have run by now, so FData exists when it is given its owner.
    TStoredObject() { FData->SetOwner(this); }

    std::unique_ptr<TCaStorageData> FData = kvld::MakeObject<TCaStorageData>();
    // Later calls on the operator pass only a path, so the object it writes and fills is fixed
    // here.
    TCaStorageOper FOper{this};
    std::string FNote;
    // StartElement compares this name with the root tag, and the operator asks for it through
    // GetElementName. Clearing it makes an object that has no element name.
    std::string FElement = "STORED";
    // When set, SaveToStream raises once the opening tag is out, so the error arrives with part of
    // the text already written.
    bool FFailAfterHead = false;

    // The flag lives in FData alone, so the object and its storage data cannot disagree about it.
    bool GetModified() override { return FData->GetIsModified(); }
    void SetModified(bool Value) override { FData->SetIsModified(Value); }
    // GuidFileName raises EConvertError for a text that is not a GUID. The methods below build
    // their path from this name first, so they raise before any file is touched.
    std::string GetFileName() override { return kvld::GuidFileName(FData->GetGUID()).string(); }
    std::string GetElementName() override { return FElement; }
    int SaveToFolder(const fs::path& Folder) override
    {
        const fs::path file = Folder / GetFileName();
        // The backup has to come before the save: once SaveToFile has replaced the file, the copy
        // would hold the new text. On the first save there is no file yet and no copy is made.
        FOper.BackupFile(file);
        return FOper.SaveToFile(file);
    }
    int LoadFromFile(const fs::path& FileName) override { return FOper.LoadFromFile(FileName); }
    void BackupFiles(const fs::path& Folder) override { FOper.BackupFile(Folder / GetFileName()); }
    // The name of the file matters little here, since the operator restores the files of the whole
    // folder the path lies in.
    void RestoreBackupFiles(const fs::path& Folder) override { FOper.RestoreBackupFiles(Folder / GetFileName()); }

    int SaveToStream(kvld::TStream* Stream) override
    {
        // The tag is left open until the attributes are appended; the closing bracket goes out
        // with the write.
        std::string head = "<" + GetXmlTag();
        AppendAttr(head, "NOTE", FNote);
        WriteText(Stream, head + ">");
        if (FFailAfterHead)
            throw kvld::EWriteError("写入中断");
        WriteChild(Stream, FData.get(), {});
        WriteText(Stream, "</" + GetXmlTag() + ">");
        return 0;
    }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name == FElement) {
            FNote = Attributes.GetValueFromName("NOTE");
        } else if (Name == "SData") {
            // FData reads the attributes of its own element in this call. The child it might
            // answer is not wanted, so it lands in a variable that is dropped; FData itself is
            // then handed back as the child.
            TObject* none = nullptr;
            FData->StartElement({}, Attributes, none);
            Child = FData.get();
        }
        // An element with another name is answered with 0 as well and changes nothing in the
        // object.
        return 0;
    }
};

KVLD_DEFINE_CLASS_INLINE(TStoredObject, TCaPersistentBaseItem, nullptr, {})

} // namespace kvld::test

using kvld::test::TStoredObject;

namespace {

std::string Read(const fs::path& Path)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, not as an error.
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry of the folder, hidden ones too: a temporary file left behind shows.
std::vector<std::string> Entries(const fs::path& Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order, so the names are sorted to compare with a fixed
    // list. Subfolders appear by name only; their contents are not listed.
    std::sort(names.begin(), names.end());
    return names;
}

// Limits the size of the files the process writes, so that writing fails part
// way as on a full disk.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        // By default the signal would end the process at the first write past the limit. Ignored,
        // it leaves the write to fail with an error the stream can report.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again.
        limit.rlim_cur = Bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        // The limit goes back first, so that the signal stays ignored for as long as a write could
        // still hit the low limit.
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int);
};

} // namespace

// Two saves give the file and one .bak with the text of the first save. A second object then loads
// the newer text and takes over the GUID, and with it the file name.
TEST(StorageOper, SavesAnObjectUnderItsGuidWithABackupAndLoadsItAgain)
{
    TTempFolder folder;
    TStoredObject stored;
    stored.FNote = "first";
    ASSERT_EQ(stored.SaveToFolder(folder.Path()), 0);
    const std::string name = stored.FData->GetGUID() + ".xml";
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{name}));
    const std::string first = Read(folder.Path() / name);
    EXPECT_EQ(first, "<STORED NOTE=\"first\"><SData GUID=\"" + stored.FData->GetGUID()
                         + "\" ParentID=\"\"></SData></STORED>");

    stored.FNote = "second";
    ASSERT_EQ(stored.SaveToFolder(folder.Path()), 0);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{name, name + ".bak"}));
    EXPECT_EQ(Read(folder.Path() / (name + ".bak")), first);

    TStoredObject loaded;
    // New objects get different GUIDs. Without this check the equality after the load would prove
    // nothing.
    ASSERT_NE(loaded.FData->GetGUID(), stored.FData->GetGUID());
    // The system's spelling of the path, with "\", is accepted.
    ASSERT_EQ(loaded.LoadFromFile(folder.Path().string() + "\\" + name), 0);
    EXPECT_EQ(loaded.FNote, "second");
    EXPECT_EQ(loaded.FData->GetGUID(), stored.FData->GetGUID());
    // Loading fills the fields but does not count as a modification.
    EXPECT_FALSE(loaded.GetModified());
    EXPECT_EQ(loaded.GetFileName(), name);
}

TEST(StorageOper, AGuidReadFromAFileMustBeAGuidBeforeItNamesAFile)
{
    TTempFolder folder;
    const fs::path file =
        folder.Write("in/stored.xml", "<STORED NOTE=\"x\"><SData GUID=\"..\\..\\victim\" ParentID=\"\"/></STORED>");
    TStoredObject loaded;
    ASSERT_EQ(loaded.LoadFromFile(file), 0);
    EXPECT_EQ(loaded.FData->GetGUID(), "..\\..\\victim");
    // The load keeps the text as it was read; the check comes when it is to become a file name.
    // Used unchecked, this one would lead two folders up.
    EXPECT_THROW(loaded.GetFileName(), kvld::EConvertError);
    EXPECT_THROW(loaded.SaveToFolder(folder.Path() / "in"), kvld::EConvertError);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"in"}));
    EXPECT_EQ(Entries(folder.Path() / "in"), (std::vector<std::string>{"stored.xml"}));
}

TEST(StorageOper, AFailedSaveLeavesTheOldFileAsItWas)
{
    TTempFolder folder;
    const fs::path file = folder.Write("old.xml", "<STORED NOTE=\"good\"></STORED>");
    TStoredObject stored;
    // More than a block, so that the stream passes bytes on while the object writes.
    stored.FNote = std::string(2 * kvld::TSafeFileStream::kBlockSize, 'n');

    // Writing fails part way (a full disk): the object records it and carries on.
    {
        // Bound to the inner block, so the limit is lifted before the later saves run.
        const TFileSizeLimit limit(4096);
        // A write the system refuses is answered with -1, whereas an exception raised by the
        // object itself, as tested next, passes through SaveToFile.
        EXPECT_EQ(stored.FOper.SaveToFile(file), -1);
    }
    EXPECT_EQ(Read(file), "<STORED NOTE=\"good\"></STORED>");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"old.xml"}));

    // The object raises while it writes: the error propagates.
    stored.FFailAfterHead = true;
    EXPECT_THROW(stored.FOper.SaveToFile(file), kvld::EWriteError);
    EXPECT_EQ(Read(file), "<STORED NOTE=\"good\"></STORED>");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"old.xml"}));

    // Without an element name nothing is written, and no empty file is made.
    stored.FFailAfterHead = false;
    stored.FElement.clear();
    EXPECT_EQ(stored.FOper.SaveToFile(file), -1);
    EXPECT_EQ(stored.FOper.SaveToFile(folder.Path() / "new.xml"), -1);
    EXPECT_EQ(Read(file), "<STORED NOTE=\"good\"></STORED>");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"old.xml"}));

    // An object without the storage interface has no element name either.
    auto plain = kvld::MakeObject<TCaPersistentBaseItem>();
    // TCaPersistentBaseItem by itself does not implement ICaStorageItem, so the operator finds no
    // interface and answers an empty element name.
    TCaStorageOper oper(plain.get());
    EXPECT_EQ(oper.GetStorageIntf(), nullptr);
    EXPECT_EQ(oper.GetElementName(), "");
    EXPECT_EQ(oper.SaveToFile(file), -1);
}

TEST(StorageOper, AReadOnlyFileIsReplacedAndBecomesWritable)
{
    TTempFolder folder;
    const fs::path file = folder.Write("deep/../ro.xml", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    TStoredObject stored;
    stored.FNote = "new";
    // The folder sub was not made by this test, yet the path is accepted and leads to the same
    // ro.xml.
    ASSERT_EQ(stored.FOper.SaveToFile(folder.Path() / "sub/../ro.xml"), 0);
    EXPECT_NE(Read(file).find("NOTE=\"new\""), std::string::npos);
    // The mode goes from 0440 to 0640: the owner gains the right to write and the group's right to
    // read is carried over.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A missing folder is made.
    ASSERT_EQ(stored.FOper.SaveToFile(folder.Path() / "a/b/c.xml"), 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "a/b/c.xml"));
}

TEST(StorageOper, LoadAnswersMinusOneForMissingFilesAndRaisesForBrokenOnes)
{
    TTempFolder folder;
    TStoredObject stored;
    EXPECT_EQ(stored.FOper.LoadFromFile(folder.Path() / "missing.xml"), -1);
    // A folder in place of a file counts as absent too.
    EXPECT_EQ(stored.FOper.LoadFromFile(folder.Path()), -1);
    const fs::path broken = folder.Write("broken.xml", "<STORED NOTE=\"x\"><SData>");
    EXPECT_THROW(stored.FOper.LoadFromFile(broken), kvld::EReadError);

    TObject plain;
    TCaStorageOper oper(&plain);
    // The file is well formed; it is the plain TObject, which has no storage interface to fill,
    // that leads to -1.
    EXPECT_EQ(oper.LoadFromFile(folder.Write("ok.xml", "<STORED NOTE=\"x\"/>")), -1);
}

TEST(StorageOper, BackupCopiesAnExistingFileOverItsOlderCopy)
{
    TTempFolder folder;
    TStoredObject stored;
    // With nothing to copy, the call still makes the folder and leaves it empty.
    stored.FOper.BackupFile(folder.Path() / "new/none.xml");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "new"));
    EXPECT_TRUE(Entries(folder.Path() / "new").empty());

    const fs::path file = folder.Write("a.xml", "current");
    folder.Write("a.xml.bak", "older copy");
    stored.FOper.BackupFile(file);
    EXPECT_EQ(Read(folder.Path() / "a.xml.bak"), "current");
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"a.xml", "a.xml.bak", "new"}));
}

TEST(StorageOper, RestoreTouchesOnlyXmlFilesWithABakCompanion)
{
    TTempFolder folder;
    for (const char* name : {"a.xml", "b.xml", "c.txt", ".h.xml", "sub/d.xml", "E.XML"})
        folder.Write(name, "current");
    // Each name stands for one rule: b.xml has no companion, c.txt has another extension, .h.xml
    // is hidden, sub/d.xml lies a level deeper, E.XML shows that case does not matter, and
    // f.xml.bak has no file to restore over.
    for (const char* name : {"a.xml.bak", "c.txt.bak", ".h.xml.bak", "sub/d.xml.bak", "E.XML.bak", "f.xml.bak"})
        folder.Write(name, "backup");
    // A folder that is named like an XML file and has a companion must not be replaced by it.
    fs::create_directory(folder.Path() / "g.xml");
    folder.Write("g.xml.bak", "backup");

    TStoredObject stored;
    // No whatever.xml exists; only the folder of the path is used.
    stored.FOper.RestoreBackupFiles(folder.Path() / "whatever.xml");
    const std::pair<const char*, const char*> expected[] = {
        {"a.xml", "backup"},  {"E.XML", "backup"},     {"b.xml", "current"}, {"c.txt", "current"},
        {".h.xml", "current"}, {"sub/d.xml", "current"}, {"f.xml.bak", "backup"},
    };
    for (const auto& [name, content] : expected)
        EXPECT_EQ(Read(folder.Path() / name), content) << name;
    EXPECT_FALSE(fs::exists(folder.Path() / "f.xml"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "g.xml"));
    // Eleven entries come from the two loops, with sub counted once and its files not at all;
    // g.xml and g.xml.bak make thirteen.
    EXPECT_EQ(Entries(folder.Path()).size(), 13u); // no temporary file left behind

    // A folder without companions is left as it is; a missing one is made.
    stored.FOper.RestoreBackupFiles(folder.Path() / "sub/../fresh/x.xml");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "fresh"));
}
