// "构件库导入导出" without widgets: the check trees, the export with its
// messages and the declined overwrite, the open of an archive, the import by
// each same-name choice, and the unpack folders going with the window.
#include "Forms/ComponentSet/kvldCompStoreExImport.h"

#include "StoreSets.h"
#include "support/TempFolder.h"

#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using kvld::TCompStoreExImport;
using kvld::test::AddStoreSet;
using kvld::test::TTempFolder;

namespace {

std::vector<std::string> SetNames(const TCaComponentStore& Store)
{
    std::vector<std::string> names;
    for (int i = 0; i < Store.GetCount(); ++i)
        names.push_back(Store.GetSet(i)->GetName());
    return names;
}

std::vector<std::string> NodeTexts(const kvld::TCheckNode& Node)
{
    std::vector<std::string> texts;
    for (const kvld::TCheckNode& child : Node.Children) {
        texts.push_back(std::string(static_cast<std::size_t>(child.Level) * 2, ' ') + child.Text);
        for (const std::string& text : NodeTexts(child))
            texts.push_back(text);
    }
    return texts;
}

struct TCompStoreExImportTest : ::testing::Test {
    TCompStoreExImportTest()
    {
        FOld = kvld::SetNotifier(&FNotifier);
        FStore->SetStoreFolder(FDir.Path() / "store");
        FStore->SetStorageFileName("构件库.xml");
        fs::create_directories(FStore->GetFileFolder());
    }
    ~TCompStoreExImportTest() override { kvld::SetNotifier(FOld); }

    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    // An archive of the sets X and Y.
    fs::path MakeArchive()
    {
        auto source = kvld::MakeObject<TCaComponentStore>();
        AddStoreSet(*source, "X", "建筑工程", "墙", "砖墙");
        AddStoreSet(*source, "Y", "建筑工程", "板", "现浇板");
        auto staging = kvld::MakeObject<TCaComponentStore>();
        const fs::path archive = FDir.Path() / "in.TJGJK";
        kvld::WriteStoreArchive(archive, {source->GetSet(0), source->GetSet(1)}, *source, *staging);
        return archive;
    }

    TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
};

} // namespace

TEST_F(TCompStoreExImportTest, TheTreeGroupsSetsUnderTheFirstNodeOfTheirSpecialty)
{
    AddStoreSet(*FStore, "墙1", "建筑工程", "墙", "砖墙");
    AddStoreSet(*FStore, "板1", "建筑工程", "板", "现浇板");
    AddStoreSet(*FStore, "墙2", "建筑工程", "墙", "砖墙");
    // A specialty spelt like an existing category lands below that node; one
    // spelt like a set makes a node of its own.
    AddStoreSet(*FStore, "特", "墙", "其它", "其它");
    AddStoreSet(*FStore, "新", "板1", "板", "板");
    kvld::TComponentStoreTree tree;
    tree.Fill(FStore.get());
    EXPECT_EQ(NodeTexts(tree.Root()), (std::vector<std::string>{"建筑工程", "  墙", "    砖墙", "      墙1", "      墙2",
                                                                "    其它", "      其它", "        特", "  板",
                                                                "    现浇板", "      板1", "板1", "  板", "    板",
                                                                "      新"}));
    EXPECT_FALSE(tree.AnyChecked());
    tree.CheckAll(true);
    EXPECT_EQ(tree.CheckedSets().size(), 5u);
    tree.CheckAll(false);
    tree.Root().Children[0].Children[1].Children[0].Children[0].Checked = true;
    ASSERT_EQ(tree.CheckedSets().size(), 1u);
    EXPECT_EQ(tree.CheckedSets()[0]->GetName(), "板1");
}

TEST_F(TCompStoreExImportTest, ExportAsksForAFileAndAgainAfterADeclinedOverwrite)
{
    AddStoreSet(*FStore, "墙1", "建筑工程", "墙", "砖墙");
    TCompStoreExImport form;
    form.Setup(FStore.get());
    int asked = 0;
    form.OnAskExportFile = [&] { return ++asked < 3 ? FDir.Path() / "out.TJGJK" : fs::path(); };
    EXPECT_FALSE(form.Export());
    EXPECT_EQ(LastMessage(), "没有选择构件,请选择要导出的数据");
    EXPECT_EQ(asked, 0);

    form.StoreTree().CheckAll(true);
    EXPECT_TRUE(form.Export());
    EXPECT_EQ(LastMessage(), "构件库导出成功！");
    EXPECT_TRUE(fs::is_regular_file(FDir.Path() / "out.TJGJK"));
    // A name without the extension gets it.
    form.OnAskExportFile = [&] { return FDir.Path() / "无扩展名"; };
    EXPECT_TRUE(form.Export());
    EXPECT_TRUE(fs::is_regular_file(FDir.Path() / "无扩展名.TJGJK"));

    // Declined: asked again; cancelled then.
    form.OnAskExportFile = [&] { return ++asked < 3 ? FDir.Path() / "out.TJGJK" : fs::path(); };
    asked = 1;
    FNotifier.FAnswer = false;
    FNotifier.FMessages.clear();
    EXPECT_FALSE(form.Export());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(LastMessage(), "已存在该文件，是否覆盖？");
    // A folder in the archive's place cannot take it.
    FNotifier.FAnswer = true;
    fs::create_directories(FDir.Path() / "目录.TJGJK");
    form.OnAskExportFile = [&] { return FDir.Path() / "目录.TJGJK"; };
    EXPECT_FALSE(form.Export());
    EXPECT_EQ(LastMessage(), "导出构件库异常错误，终止导出！");
}

TEST_F(TCompStoreExImportTest, ImportFollowsTheSameNameChoice)
{
    struct TCase {
        TCompStoreExImport::TRenameMode Mode;
        std::vector<std::string> First;
        std::vector<std::string> Second;
    };
    const TCase cases[] = {
        {TCompStoreExImport::rmRename, {"X", "X[1]", "Y"}, {"X", "X[1]", "Y", "X[1][1]", "Y[1]"}},
        {TCompStoreExImport::rmOverwrite, {"X", "Y"}, {"X", "Y"}},
        {TCompStoreExImport::rmIgnore, {"X", "Y"}, {"X", "Y"}},
    };
    const fs::path archive = MakeArchive();
    for (const TCase& c : cases) {
        auto store = kvld::MakeObject<TCaComponentStore>();
        store->SetStoreFolder(FDir.Path() / "s");
        store->SetStorageFileName("构件库.xml");
        fs::create_directories(store->GetFileFolder());
        AddStoreSet(*store, "X", "建筑工程", "墙", "砖墙", true, ctCustomStore);
        TCompStoreExImport form;
        form.Setup(store.get());
        form.SetRenameMode(c.Mode);
        FNotifier.FMessages.clear();
        EXPECT_EQ(form.Import(), 0);
        EXPECT_EQ(LastMessage(), "没有选择构件,请选择要导入的构件！");
        ASSERT_TRUE(form.OpenArchive(archive));
        EXPECT_EQ(LastMessage(), "解压构件库完毕！");
        form.Import();
        EXPECT_EQ(SetNames(*store), c.First);
        form.Import();
        EXPECT_EQ(SetNames(*store), c.Second);
        // The store's own X (no components) stays unless it was overwritten.
        EXPECT_EQ(store->GetSet(store->IndexOfSetName("X"))->GetCount(),
                  c.Mode == TCompStoreExImport::rmOverwrite ? 1 : 0);
        EXPECT_TRUE(fs::is_regular_file(FDir.Path() / "s" / "文件" / "构件库.xml"));
        // The left tree shows what the store now holds.
        form.StoreTree().CheckAll(true);
        EXPECT_EQ(form.StoreTree().CheckedSets().size(), c.Second.size());
    }
}

TEST_F(TCompStoreExImportTest, ABrokenArchiveStopsAndTheUnpackFoldersGoWithTheWindow)
{
    const fs::path archive = MakeArchive();
    std::vector<fs::path> folders;
    {
        TCompStoreExImport form;
        form.Setup(FStore.get());
        ASSERT_TRUE(form.OpenArchive(archive));
        EXPECT_EQ(form.ArchiveTree().CheckedSets().size(), 2u);
        const fs::path broken = FDir.Write("坏.TJGJK", "PK not really");
        EXPECT_FALSE(form.OpenArchive(broken));
        EXPECT_EQ(LastMessage(), "解压错误，请确认是ZIP压缩包！");
        EXPECT_TRUE(form.ArchiveTree().Root().Children.empty());
        EXPECT_EQ(form.Import(), 0);
        ASSERT_TRUE(form.OpenArchive(archive));
        folders = form.UnpackFolders();
        EXPECT_EQ(folders.size(), 3u);
        // A locked store takes nothing in.
        FStore->SetLocked(true);
        EXPECT_EQ(form.Import(), 0);
        FStore->SetLocked(false);
    }
    for (const fs::path& folder : folders)
        EXPECT_FALSE(fs::exists(folder)) << folder;
    EXPECT_EQ(FStore->GetCount(), 0);
}
