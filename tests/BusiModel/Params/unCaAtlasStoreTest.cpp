/*
 * Tests the store of atlas entries: saving it to an XML file and reading it back, adding and
 * removing entries, and backing up its file. Entries are built in memory by a helper, written,
 * read into a second store and compared with the originals. Loading clears a store before it fills
 * it, so a load that fails leaves it empty.
 */
#include "BusiModel/Params/unCaAtlasStore.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// An entry with its attributes and one atlas parameter.
TCaBaseAtlas* AddAtlas(TCaAtlasStore& Store, const char* Name, const char* CG, const char* ParamName)
{
    auto atlas = kvld::MakeObject<TCaBaseAtlas>();
    atlas->SetName(Name);
    atlas->SetCG(CG);
    atlas->SetCADFileName(std::string(Name) + ".dxf");
    atlas->SetAC("TCaStairBaseSteelAnalysis");
    auto param = kvld::MakeObject<TCaAtlasParam>();
    param->SetOwner(&atlas->GetAtlasParamList());
    param->SetName(ParamName);
    param->SetCode("b");
    param->SetValueText("260");
    atlas->GetAtlasParamList().Add(param.release());
    // The entry is added while the local pointer still holds it, and released only after that.
    // From then on the store has it, and the returned pointer is for looking at only.
    EXPECT_GE(Store.Add(atlas.get()), 0);
    return atlas.release();
}

// Records that it was told it leaves its list.
class TWatchedAtlas : public TCaBaseAtlas {
public:
    // Keeps a reference, so the bool must outlive the entry. It is only ever set to true, which
    // means the caller has to start it at false.
    explicit TWatchedAtlas(bool& Told) : FTold(Told) {}
    void BeforeRemove(TObject* Sender) override
    {
        TCaBaseAtlas::BeforeRemove(Sender);
        FTold = true;
    }

private:
    bool& FTold;
};

} // namespace

TEST(AtlasStore, WrittenAndReadBackKeepsEveryEntryWithItsAttributesAndLists)
{
    kvld::RegisterAtlasClasses();
    TTempFolder dir;
    auto store = kvld::MakeObject<TCaAtlasStore>();
    TCaBaseAtlas* at = AddAtlas(*store, "AT型楼梯", "楼梯", "踏步宽");
    TCaBaseAtlas* bt = AddAtlas(*store, "BT型楼梯", "楼梯", "踏步高");
    // The test does not create the subfolder 图集, so saving has to make it. In spite of its name,
    // SaveToFolder is given the full path of the file.
    const fs::path file = dir.Path() / "图集" / "图集.xml";
    ASSERT_EQ(store->SaveToFolder(file), 0);
    const std::string text = TTempFolder::Read(file);
    EXPECT_NE(text.find("<AtlasStore><SData"), std::string::npos);
    // The entries are written in the order in which they were added.
    EXPECT_LT(text.find("NM=\"AT型楼梯\""), text.find("NM=\"BT型楼梯\""));

    auto read = kvld::MakeObject<TCaAtlasStore>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(read->GetFolder(), dir.Path() / "图集");
    ASSERT_EQ(read->GetCount(), 2);
    for (const TCaBaseAtlas* written : {at, bt}) {
        TCaBaseAtlas* entry = read->FindAtlas(written->GetName());
        ASSERT_NE(entry, nullptr) << written->GetName();
        EXPECT_EQ(entry->GetOwner(), read.get());
        EXPECT_EQ(entry->GetCADFileName(), written->GetCADFileName());
        EXPECT_TRUE(entry->Equals(const_cast<TCaBaseAtlas*>(written)));
    }
    EXPECT_EQ(read->GetAtlas(1)->GetAtlasParamList().GetParamValueText("踏步高"), "260");
    // Filling the store from a file does not count as a change to it.
    EXPECT_FALSE(read->GetModified());

    // Reading again replaces the entries; a missing file leaves the store empty.
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->LoadFromFile(dir.Path() / "无.xml"), -1);
    EXPECT_EQ(read->GetCount(), 0);
    // The text breaks off inside the first entry. The store was already empty after the missing
    // file, so a count of 0 shows that the half-read entry is not kept.
    dir.Write("坏.xml", "<AtlasStore><Atlas NM=\"A\">");
    EXPECT_EQ(read->LoadFromFile(dir.Path() / "坏.xml"), -1);
    EXPECT_EQ(read->GetCount(), 0);
}

TEST(AtlasStore, TakesOnlyAtlasEntriesAndTellsThemWhenTheyLeave)
{
    auto store = kvld::MakeObject<TCaAtlasStore>();
    auto other = kvld::MakeObject<TCaAtlasParam>();
    // Add reports the refusal of a foreign object with -1, while Insert returns nothing and just
    // leaves the list alone. The object stays with the local pointer.
    EXPECT_EQ(store->Add(other.get()), -1);
    store->Insert(0, other.get());
    EXPECT_EQ(store->GetCount(), 0);

    bool deleted = false, removed = false;
    // Both go in at index 0, so the second pushes the first to index 1. Delete(1) therefore
    // reaches the entry tied to "deleted".
    store->Insert(0, kvld::NewObject<TWatchedAtlas>(deleted));
    store->Insert(0, kvld::NewObject<TWatchedAtlas>(removed));
    ASSERT_EQ(store->GetCount(), 2);
    store->Delete(1);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(removed);
    // Remove answers the index the entry had, here 0, or -1 for an object that is not in the list.
    // Like Delete, it calls BeforeRemove on the entry.
    EXPECT_EQ(store->Remove(store->GetItem(0)), 0);
    EXPECT_TRUE(removed);
    EXPECT_EQ(store->Remove(other.get()), -1);
    EXPECT_EQ(store->GetCount(), 0);
}

TEST(AtlasStore, BackupAndRestoreOfItsFile)
{
    kvld::RegisterAtlasClasses();
    TTempFolder dir;
    auto store = kvld::MakeObject<TCaAtlasStore>();
    AddAtlas(*store, "AT型楼梯", "楼梯", "踏步宽");
    const fs::path file = dir.Path() / "图集.xml";
    ASSERT_EQ(store->SaveToFolder(file), 0);
    const std::string saved = TTempFolder::Read(file);
    store->BackupFiles(file);
    EXPECT_EQ(TTempFolder::Read(dir.Path() / "图集.xml.bak"), saved);
    // Overwrites the file with an empty store, so that the last check can only hold if the restore
    // really brings the saved text back.
    dir.Write("图集.xml", "<AtlasStore/>");
    store->RestoreBackupFiles(file);
    EXPECT_EQ(TTempFolder::Read(file), saved);
}
