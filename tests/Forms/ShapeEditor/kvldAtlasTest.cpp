// The atlas chooser: the atlases of the component's sub-class under one node,
// the picture of the atlas clicked, and the chosen atlas copied on OK.
#include "Forms/ShapeEditor/kvldAtlas.h"

#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Forms/MessageRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TAtlasChooser;

// Each test starts from a temporary program data folder, a component of sub-class 直形楼梯 and a store
// of three atlases, two of that sub-class and one spiral stair that the chooser must leave out.
// LoadAtlases builds the nodes, Click chooses one by its index, and Confirm copies the choice into
// the component.
class AtlasChooser : public ::testing::Test {
protected:
    AtlasChooser()
    {
        // The folder setting outlives the fixture, so the old value is read before it is replaced
        // and the destructor puts it back.
        FPreviousData = kvld::ProgramDataFolder();
        kvld::SetProgramDataFolder(FFolder.Path());
        FComponent->SetCompCategory("楼梯");
        FComponent->SetCompSubClass("直形楼梯");
        Add("AT型楼梯", "直形楼梯", "AT.dwg");
        Add("螺旋楼梯", "螺旋楼梯", "LX.dwg");
        Add("BT型楼梯", "直形楼梯", "");
    }
    ~AtlasChooser() override
    {
        kvld::SetProgramDataFolder(FPreviousData);
    }
    void Add(const char* Name, const char* Category, const char* File)
    {
        auto atlas = kvld::MakeObject<TCaBaseAtlas>();
        atlas->SetName(Name);
        atlas->SetCG(Category);
        atlas->SetCADFileName(File);
        // A failed ASSERT returns from Add, so release runs only after the store has accepted the
        // atlas; until then the smart pointer still owns it.
        ASSERT_GE(FStore->Add(atlas.get()), 0);
        atlas.release();
    }
    std::vector<std::string> Messages() { return FMessages.Take(); }

    kvld::test::TTempFolder FFolder;
    kvld::test::TMessageRecorder FMessages;
    std::filesystem::path FPreviousData;
    std::unique_ptr<TCaAtlasStore> FStore = kvld::MakeObject<TCaAtlasStore>();
    std::unique_ptr<TCaManualInputComp> FComponent = kvld::MakeObject<TCaManualInputComp>();
    // The nodes point at atlases of the store, so the chooser is declared last and destroyed
    // first.
    TAtlasChooser FChooser;
};

TEST_F(AtlasChooser, ListsTheSubClassAtlasesInStoreOrder)
{
    FChooser.LoadAtlases(FComponent.get(), FStore.get());
    // Node 0 is the sub-class with parent -1 and no atlas; nodes 1 and 2 are its two atlases.
    ASSERT_EQ(FChooser.Nodes().size(), 3u);
    EXPECT_EQ(FChooser.Children(-1), std::vector<int>{0});
    EXPECT_EQ(FChooser.Nodes()[0].FText, "直形楼梯");
    EXPECT_EQ(FChooser.Nodes()[0].FAtlas, nullptr);
    EXPECT_EQ(FChooser.Nodes()[1].FText, "AT型楼梯");
    EXPECT_EQ(FChooser.Nodes()[2].FText, "BT型楼梯");
    EXPECT_EQ(FChooser.FindNode("BT型楼梯"), 2);
    EXPECT_EQ(FChooser.FindNode("螺旋楼梯"), -1);

    // No atlas has this sub-class, so the parent node is left out too.
    FComponent->SetCompSubClass("板式楼梯");
    FChooser.LoadAtlases(FComponent.get(), FStore.get());
    EXPECT_TRUE(FChooser.Nodes().empty());
    FChooser.LoadAtlases(FComponent.get(), nullptr);
    EXPECT_TRUE(FChooser.Nodes().empty());
}

TEST_F(AtlasChooser, AClickShowsThePictureOrReportsItMissing)
{
    FChooser.LoadAtlases(FComponent.get(), FStore.get());
    // A DWG name is read as the DXF shipped beside it.
    const auto picture = FFolder.Write("系统数据/图集/图形文件/AT.dxf", "0");
    EXPECT_EQ(FChooser.Click(1), picture);
    EXPECT_EQ(FChooser.GetChosenAtlas(), FChooser.Nodes()[1].FAtlas);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    EXPECT_EQ(FChooser.Click(2), std::filesystem::path());
    EXPECT_EQ(Messages(), std::vector<std::string>{"图形文件丢失"}) << "an atlas without picture file";
    EXPECT_EQ(FChooser.GetChosenAtlas(), FChooser.Nodes()[2].FAtlas) << "it stays chosen";

    FChooser.Click(0);
    EXPECT_EQ(FChooser.GetChosenAtlas(), nullptr);
    // An atlas is chosen again first, so that the null below comes from the click on -1.
    FChooser.Click(2);
    FChooser.Click(-1);
    EXPECT_EQ(FChooser.GetChosenAtlas(), nullptr);
}

TEST_F(AtlasChooser, OkCopiesTheChosenAtlasOnly)
{
    FChooser.LoadAtlases(FComponent.get(), FStore.get());
    FChooser.Confirm();
    EXPECT_EQ(FComponent->GetAtlas()->GetName(), "") << "nothing chosen: unchanged";
    FChooser.Click(1);
    // AT.dxf is not written in this test, so a message about the picture is of no interest here.
    Messages();
    FChooser.Confirm();
    EXPECT_EQ(FComponent->GetAtlas()->GetName(), "AT型楼梯");
    EXPECT_EQ(FComponent->GetAtlas()->GetCADFileName(), "AT.dwg");
    // The component keeps an atlas object of its own, not a pointer into the store.
    EXPECT_NE(FComponent->GetAtlas(), FChooser.GetChosenAtlas());
}

} // namespace
