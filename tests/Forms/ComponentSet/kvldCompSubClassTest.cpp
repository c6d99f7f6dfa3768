// The host sub-class chooser: the tree of the catalogue narrowed by a filter,
// the recorded hosts ticked (complete triples only), and "确定" writing the
// ticked sub-classes back; the widget offscreen.
#include "Forms/ComponentSet/fmCompSubClass.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TCompSubClassTest : ::testing::Test {
    TCaNonUndoableScope FEditing;
    std::unique_ptr<TCaSimpleCompBusiType> FKinds = kvld::MakeObject<TCaSimpleCompBusiType>();
    std::unique_ptr<TCaSysComponent> FComponent = kvld::MakeObject<TCaSysComponent>();

    TCompSubClassTest()
    {
        for (const auto& [spec, category, subClass] :
             {std::tuple{"建筑工程", "梁", "框架梁"}, std::tuple{"建筑工程", "梁", "连梁"},
              std::tuple{"建筑工程", "墙", "砖墙"}, std::tuple{"建筑工程", "墙", "圈梁墙"},
              std::tuple{"装饰装修工程", "墙面", "墙裙"}})
            FKinds->AddCompSubClass(spec, category, subClass);
    }
    // Each node as its level's indent and text, in tree order; ticked ones marked.
    static Texts Outline(const std::vector<kvld::TCompSubClass::TNode>& Nodes, std::string Indent = "")
    {
        Texts lines;
        for (const auto& node : Nodes) {
            lines.push_back(Indent + node.Text + (node.Checked ? " √" : ""));
            const Texts below = Outline(node.Children, Indent + " ");
            lines.insert(lines.end(), below.begin(), below.end());
        }
        return lines;
    }
};

TEST_F(TCompSubClassTest, AFilterKeepsMatchingSubClassesAndCategoriesAndOnlyWholeTriplesAreTicked)
{
    FComponent->SetHostSubClassTexts({"建筑工程", "墙", "砖墙", "建筑工程", "梁"});
    kvld::TCompSubClass chooser;
    ASSERT_TRUE(chooser.Setup(FComponent.get(), FKinds.get()));
    // The catalogue keeps a sub-class "其它" in every category.
    EXPECT_EQ(Outline(chooser.Tree()), (Texts{"建筑工程", " 梁", "  框架梁", "  连梁", "  其它", " 墙", "  砖墙 √", "  圈梁墙",
                                              "  其它", "装饰装修工程", " 墙面", "  墙裙", "  其它"}));
    chooser.Build(" 梁 ");
    EXPECT_EQ(Outline(chooser.Tree()), (Texts{"建筑工程", " 梁", "  框架梁", "  连梁", "  其它", " 墙", "  圈梁墙"}));

    chooser.Tree()[0].Children[0].Children[1].Checked = true;
    chooser.Ok();
    EXPECT_EQ(FComponent->GetHostSubClassTexts(), (Texts{"建筑工程", "梁", "连梁"}));
}

TEST_F(TCompSubClassTest, AnEmptyCatalogueOrNoComponentShowsNothing)
{
    kvld::TCompSubClass chooser;
    auto empty = kvld::MakeObject<TCaSimpleCompBusiType>();
    EXPECT_FALSE(chooser.Setup(FComponent.get(), empty.get()));
    EXPECT_FALSE(chooser.Setup(nullptr, FKinds.get()));
}

TEST_F(TCompSubClassTest, TheDialogWritesTheTickedSubClassesOnOk)
{
    TfrmCompSubClass dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择宿主构件小类");
    ASSERT_TRUE(dialog.Setup(FComponent.get(), FKinds.get()));
    dialog.edtSearch->setText("墙裙");
    ASSERT_EQ(dialog.tvSubClass->topLevelItemCount(), 1);
    QTreeWidgetItem* wainscot = dialog.tvSubClass->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(wainscot->text(0).toStdString(), "墙裙");
    wainscot->setCheckState(0, Qt::Checked);
    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FComponent->GetHostSubClassTexts(), (Texts{"装饰装修工程", "墙面", "墙裙"}));
}

} // namespace
