// The node settings page without widgets: the rows of the chosen kind, the
// cells that open, the picture choice over a tiny node settings database, the
// restore of one kind; and the picture dialog's current variant.
#include "Forms/Settings/kvldNodeSettingPage.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "support/NodeSettingsDatabase.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SettingsChangeOwner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using F = TNodeField;

// Chooses the variant at Position of what the dialog would show, or cancels.
struct TChooser : kvld::INodePictureChooser {
    // Drives the real picture dialog in place of a user. The number and variant count are noted
    // before the cancel check, so a test can inspect them even when nothing is chosen; on cancel
    // Chosen is left untouched.
    bool Choose(const kvld::TNodeVariants& Variants, int Number, kvld::TChosenNode& Chosen) override
    {
        ++FCalls;
        FNumber = Number;
        FCount = static_cast<int>(Variants.size());
        kvld::TSelNodePicture dialog;
        dialog.ShowPictures(Variants, Number);
        if (FPosition < 0)
            return false;
        dialog.Click(FPosition);
        Chosen = dialog.GetChosenNode();
        return true;
    }
    // Counts from 0, so the default picks the second variant; a negative value cancels.
    int FPosition = 1;
    int FCalls = 0;
    int FNumber = 0;
    int FCount = 0;
};

// Sets up a page over four settings, two of kind QZ and two of kind KJL, with a database that has
// variants for 柱顶节点 alone. This gives one node with pictures, one without, and one that is
// disabled. The page starts on QZ, so row numbers in the tests refer to that kind until
// SetKindCode is called.
class NodeSettingPage : public ::testing::Test {
protected:
    // FNotifier is declared before FOld and therefore already constructed when its address is
    // installed here; swapping the two members would break that.
    NodeSettingPage() : FOld(kvld::SetNotifier(&FNotifier))
    {
        const fs::path file = FDatabase.Path() / "NodeSettings.FDB";
        // The 7 in both Detail rows ties them to the Master row. The second formula holds a
        // carriage return and line feed, and its two flags are -1, which must be read as yes.
        kvld::test::CreateNodeSettingsDatabase(file, R"(
            INSERT INTO "Master" VALUES (7, '柱顶节点');
            INSERT INTO "Detail" VALUES (1, 7, '弯锚', '弯折12d', 'a=1{1}', 0, 0, '1021', NULL);
            INSERT INTO "Detail" VALUES (2, 7, '直锚', '直锚Lae', 'a=2{2}' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b=3', -1, -1, '1011', NULL);
        )");
        GetNodeSettingsDBReader().OpenDatabase(file);
        FList->SetOwner(&FOwner);
        Add("柱顶节点", "1", "弯锚", "QZ");
        Add("柱插筋节点", "", "", "QZ");
        Add("梁端节点", "", "默认", "KJL");
        Add("梁固定节点", "", "固定", "KJL", "F");
        FPage.BindList(FFolder.Path() / "节点设置.xml", FList.get());
        FPage.SetKindCode("QZ");
        // Forgets the changes made by the setup, so that FKinds holds what the test itself causes.
        FOwner.FKinds.clear();
    }
    // The reader and the notifier are shared by the whole program and outlive the fixture. Both
    // are switched back before the members go, since the database folder and FNotifier are
    // destroyed right after this body.
    ~NodeSettingPage() override
    {
        GetNodeSettingsDBReader().OpenDatabase(fs::path());
        kvld::SetNotifier(FOld);
    }
    void Add(const char* Node, const char* Picture, const char* DispName, const char* Kind,
             const char* Enable = "T")
    {
        // DispName is passed twice, as the shown and as the default value, so a fresh row does not
        // count as changed.
        FList->AddNode({Node, Picture, DispName, DispName, "", Kind, "否", "否", "", Enable});
    }
    std::string Text(int Row, const char* Field)
    {
        std::string text;
        FPage.Provider().GetText(Row, Field, text);
        return text;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    kvld::test::TFbTestFolder FDatabase;
    kvld::test::TTempFolder FFolder;
    // Declared before FList, and FList before FPage, so the page is destroyed first, then the
    // list, then the owner it reports to.
    kvld::test::TChangeOwner FOwner;
    std::unique_ptr<TCaNodeSettingList> FList = kvld::MakeObject<TCaNodeSettingList>();
    kvld::TNodeSettingPage FPage;
};

} // namespace

TEST_F(NodeSettingPage, OnlyTheChosenKindsNodesShowNumberedFromOne)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(FPage.View().GetRowCount(), 2);
    EXPECT_EQ(Text(0, "Node"), "柱顶节点");
    // Index counts within the kind, from 1: the third setting of the list shows as 1 once KJL is
    // chosen.
    EXPECT_EQ(Text(1, "Index"), "2");
    FPage.SetKindCode("KJL");
    ASSERT_EQ(FPage.View().GetRowCount(), 2);
    EXPECT_EQ(Text(0, "Node"), "梁端节点");
    EXPECT_EQ(Text(0, "Index"), "1");
    FPage.SetKindCode("XX");
    EXPECT_EQ(FPage.View().GetRowCount(), 0) << "a code outside the kind table shows nothing";
}

TEST_F(NodeSettingPage, OnlyThePictureCellOfANodeThatMayChangeOpens)
{
    ASSERT_FALSE(HasFatalFailure());
    FPage.SetKindCode("KJL");
    EXPECT_TRUE(FPage.CanEdit(0, "DispName"));
    EXPECT_FALSE(FPage.CanEdit(0, "Node"));
    EXPECT_FALSE(FPage.IsDisabled(0));
    // Row 1 of KJL is 梁固定节点, added with Enable F.
    EXPECT_TRUE(FPage.IsDisabled(1));
    EXPECT_FALSE(FPage.CanEdit(1, "DispName"));
    TChooser chooser;
    // A disabled node is turned down silently, before the chooser is asked; an enabled node
    // without variants shows a message instead.
    EXPECT_FALSE(FPage.ChooseNodePicture(1, chooser));
    EXPECT_EQ(chooser.FCalls, 0);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(NodeSettingPage, ANodeWithoutVariantsSaysSoAndChangesNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    TChooser chooser;
    // Row 1 of QZ is 柱插筋节点, which has no Master row in the database.
    EXPECT_FALSE(FPage.ChooseNodePicture(1, chooser));
    EXPECT_EQ(chooser.FCalls, 0);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "抱歉，暂无节点图！");
    EXPECT_TRUE(FOwner.FKinds.empty());
}

TEST_F(NodeSettingPage, AChosenVariantIsWrittenIntoTheSettingAndShowsChanged)
{
    ASSERT_FALSE(HasFatalFailure());
    TChooser chooser;
    chooser.FPosition = -1;
    EXPECT_FALSE(FPage.ChooseNodePicture(0, chooser)) << "cancelled";
    EXPECT_EQ(chooser.FNumber, 1) << "the setting's picture number is current";
    EXPECT_EQ(chooser.FCount, 2);
    EXPECT_FALSE(FPage.IsChanged(0));
    // "确定" while the current number is no variant's keeps the setting whole.
    chooser.FPosition = 5;
    // The chooser returns true this time, so the refusal comes from the page finding no variant at
    // position 5, not from a cancel.
    EXPECT_FALSE(FPage.ChooseNodePicture(0, chooser));
    EXPECT_EQ(FPage.GetRowSetting(0)->GetField(F::DispName), "弯锚");
    EXPECT_EQ(FPage.GetRowSetting(0)->GetField(F::NodePicture), "1");
    EXPECT_TRUE(FOwner.FKinds.empty());

    chooser.FPosition = 1;
    ASSERT_TRUE(FPage.ChooseNodePicture(0, chooser));
    const TCaNodeSettingParam& row = *FPage.GetRowSetting(0);
    EXPECT_EQ(row.GetField(F::DispName), "直锚");
    // The line break from the database arrives as a single line feed.
    EXPECT_EQ(row.GetField(F::NodeFormula), "a=2{2}\nb=3");
    EXPECT_EQ(row.GetField(F::NodePicture), "2");
    EXPECT_EQ(row.GetField(F::IsAnchor), "是");
    EXPECT_EQ(row.GetField(F::IsBlended), "是");
    EXPECT_EQ(row.GetField(F::PicNo), "1011");
    EXPECT_EQ(Text(0, "DispName"), "直锚");
    // The shown 直锚 now differs from the default 弯锚.
    EXPECT_TRUE(FPage.IsChanged(0));
    EXPECT_FALSE(FOwner.FKinds.empty());
    EXPECT_EQ(FOwner.FKinds.back(), skNodeSetting);
}

TEST_F(NodeSettingPage, RestoringAKindReplacesOnlyThatKindsRows)
{
    ASSERT_FALSE(HasFatalFailure());
    TChooser chooser;
    // Changes the row first, so that the restore has something to undo.
    ASSERT_TRUE(FPage.ChooseNodePicture(0, chooser));
    // Lists one QZ node instead of two, and gives the KJL node a new name that must not be taken
    // over while QZ is chosen.
    const fs::path defaults = FFolder.Write("默认节点设置.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NodeSettingList>"
        "<NodeSetting Node=\"柱顶节点\" NodePicture=\"1\" DispName=\"弯锚\" DefValue=\"弯锚\" NodeType=\"QZ\" IsEnable=\"T\"/>"
        "<NodeSetting Node=\"梁端节点\" NodePicture=\"1\" DispName=\"新\" DefValue=\"新\" NodeType=\"KJL\" IsEnable=\"T\"/>"
        "</NodeSettingList>");
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FPage.RestoreDefaults(defaults));
    EXPECT_TRUE(FPage.IsChanged(0));
    FNotifier.FAnswer = true;
    // The result is true because the question was answered yes, although no row changes.
    EXPECT_TRUE(FPage.RestoreDefaults(FFolder.Path() / "没有.xml"));
    EXPECT_EQ(FList->GetCount(), 4) << "a missing default file changes nothing";
    ASSERT_TRUE(FPage.RestoreDefaults(defaults));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定恢复当前构件类型的默认值吗？");
    ASSERT_EQ(FPage.View().GetRowCount(), 1);
    EXPECT_EQ(Text(0, "DispName"), "弯锚");
    EXPECT_FALSE(FPage.IsChanged(0));
    // Four settings less the two of QZ, plus the one from the defaults.
    ASSERT_EQ(FList->GetCount(), 3);
    EXPECT_EQ(FList->FindByNode("梁端节点")->GetField(F::DispName), "默认") << "the other kind is untouched";
    // A node of the restored kind that the defaults do not list is removed.
    EXPECT_EQ(FList->FindByNode("柱插筋节点"), nullptr);
}

TEST(SelNodePicture, TheCurrentVariantFollowsTheNumberAndTheClicks)
{
    kvld::TNodeVariants variants;
    for (const char* index : {"1", "2"}) {
        auto variant = kvld::MakeObject<TCaNodeDataItem>();
        variant->SetNodeIndex(index);
        variant->SetNodeName(std::string("节点") + index);
        variant->SetNodeDescribe(std::string("说明") + index);
        variant->SetNodeFormula("x=1\r\ny=2");
        variant->SetIsAnchor(true);
        variants.push_back(std::move(variant));
    }
    kvld::TSelNodePicture dialog;
    dialog.ShowPictures(variants, 2);
    ASSERT_EQ(dialog.Pictures().size(), 2u);
    // The dialog holds pointers to the variants' own pictures, so the variants must outlive their
    // use in it.
    EXPECT_EQ(dialog.Pictures()[1], &variants[1]->NodePicture());
    // ShowPictures takes the node number and Click the position from 0: number 2 is found at
    // position 1.
    EXPECT_EQ(dialog.SelectedPosition(), 1);
    EXPECT_EQ(dialog.Description(), "说明2");
    dialog.Click(0);
    const kvld::TChosenNode chosen = dialog.GetChosenNode();
    EXPECT_EQ(chosen.FNodeIndex, "1");
    EXPECT_EQ(chosen.FNodeName, "节点1");
    EXPECT_EQ(chosen.FNodeFormula, "x=1\ny=2");
    EXPECT_EQ(chosen.FIsAnchor, "是");
    EXPECT_EQ(chosen.FIsBlended, "否");
    // No variant has number 5, so the earlier click no longer counts and nothing is selected.
    // FFound tells this apart from a variant whose texts are empty.
    dialog.ShowPictures(variants, 5);
    EXPECT_EQ(dialog.Description(), "");
    EXPECT_EQ(dialog.GetChosenNode().FNodeFormula, "");
    EXPECT_EQ(dialog.GetChosenNode().FNodeName, "");
    EXPECT_FALSE(dialog.GetChosenNode().FFound);
}
