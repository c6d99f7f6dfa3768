// "选择便签构件" offscreen over a small note library: it opens on the
// building specialty with its categories collapsed, a category opens at its
// expander box only, a double click on a component closes with it, and the
// categories named "其它" never show.
#include "Forms/Properties/fmSelNoteComp.h"

#include "Forms/Properties/unCaNotePartsTreeView.h"

#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TSelNoteCompTest : ::testing::Test {
    TCaNonUndoableScope FBuilding;
    TCaNoteComponentStore FStore;
    TfrmSelNoteComp FDialog;

    TSelNoteCompTest()
    {
        auto& kinds = dynamic_cast<TCaSimpleCompBusiType&>(*FStore.GetKindTree());
        kinds.AddCompSubClass("建筑工程", "土方", "挖沟槽土方");
        kinds.AddCompSubClass("建筑工程", "其它", "其它");
        kinds.AddCompSubClass("装饰装修工程", "楼地面", "地面");
        Add("挖沟槽", "建筑工程", "土方", "挖沟槽土方");
        Add("A&B", "建筑工程", "土方", "挖沟槽土方");
        Add("杂项", "建筑工程", "其它", "其它");
        Add("地面1", "装饰装修工程", "楼地面", "地面");
        FDialog.LoadStore(&FStore);
    }
    TCaSysNoteComponent* Add(const char* Name, const char* Spec, const char* Category, const char* SubClass)
    {
        auto entry = kvld::MakeObject<TCaSysNoteComponent>();
        entry->SetName(Name);
        entry->SetCompSpec(Spec);
        entry->SetCompCategory(Category);
        entry->SetCompSubClass(SubClass);
        TCaSysNoteComponent* added = entry.get();
        FStore.Add(entry.release());
        return added;
    }
    Texts Listed() const
    {
        Texts names;
        for (int i = 0; i < FDialog.lst1->count(); ++i)
            names.push_back(FDialog.lst1->item(i)->text().toStdString());
        return names;
    }
    QPoint RowPoint(int Row, int X) const { return {X, Row * 18 + 9}; }
    // A double click as the list gets it: a click, then the second press
    // delivered as the double click.
    void DoubleClick(QPoint At)
    {
        QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, At);
        QTest::mouseDClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, At);
    }
};

TEST_F(TSelNoteCompTest, OpensOnTheBuildingCategoriesCollapsedWithOkOff)
{
    EXPECT_TRUE(FDialog.rbBuilding->isChecked());
    EXPECT_EQ(Listed(), (Texts{"土方"}));
    EXPECT_FALSE(FDialog.btnOk->isEnabled());
    // The category's name neither opens it nor enables OK.
    QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, RowPoint(0, 60));
    EXPECT_EQ(Listed(), (Texts{"土方"}));
    EXPECT_FALSE(FDialog.btnOk->isEnabled());
    // Its expander box does: the sub-class, then the components, "&" kept.
    QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, RowPoint(0, 12));
    EXPECT_EQ(Listed(), (Texts{"土方", "挖沟槽土方", "挖沟槽", "A&B"}));
    QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, RowPoint(2, 60));
    ASSERT_NE(FDialog.SelectedComponent(), nullptr);
    EXPECT_EQ(FDialog.SelectedComponent()->GetName(), "挖沟槽");
    EXPECT_TRUE(FDialog.btnOk->isEnabled());
    // Another specialty keeps the choice.
    FDialog.rbDecoration->click();
    EXPECT_EQ(Listed(), (Texts{"楼地面"}));
    EXPECT_TRUE(FDialog.btnOk->isEnabled());
}

TEST_F(TSelNoteCompTest, ADoubleClickOnAComponentClosesWithItAndOnAnExpanderChangesNothing)
{
    FDialog.show();
    DoubleClick(RowPoint(0, 12));
    EXPECT_EQ(Listed(), (Texts{"土方"}));
    EXPECT_TRUE(FDialog.isVisible());
    QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, RowPoint(0, 12));
    ASSERT_EQ(Listed().size(), 4u);
    DoubleClick(RowPoint(3, 60));
    EXPECT_EQ(FDialog.result(), QDialog::Accepted);
    ASSERT_NE(FDialog.SelectedComponent(), nullptr);
    EXPECT_EQ(FDialog.SelectedComponent()->GetName(), "A&B");
}

TEST_F(TSelNoteCompTest, TheNextOpeningCollapsesTheCategoriesAgain)
{
    QTest::mouseClick(FDialog.lst1->viewport(), Qt::LeftButton, {}, RowPoint(0, 12));
    ASSERT_EQ(Listed().size(), 4u);
    TfrmSelNoteComp next;
    next.LoadStore(&FStore);
    EXPECT_EQ(next.lst1->count(), 1);
    EXPECT_EQ(next.View().GetRowCount(), 1);
}

// The shipped library's kind tree lists its types: the building specialty
// offers the stair, whose sub-class holds the type "楼梯".
TEST(SelNoteCompShipped, TheShippedLibraryOffersTheStair)
{
    TCaNonUndoableScope building;
    TCaNoteComponentStore store;
    ASSERT_EQ(store.LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "便签构件库" / "文件" /
                                 "便签构件库.xml"),
              0);
    TfrmSelNoteComp dialog;
    dialog.LoadStore(&store);
    ASSERT_GE(dialog.lst1->count(), 1);
    EXPECT_EQ(dialog.lst1->item(0)->text().toStdString(), "楼梯");
    QTest::mouseClick(dialog.lst1->viewport(), Qt::LeftButton, {}, QPoint(12, 9));
    Texts listed;
    for (int i = 0; i < dialog.lst1->count(); ++i)
        listed.push_back(dialog.lst1->item(i)->text().toStdString());
    EXPECT_EQ(listed, (Texts{"楼梯", "楼梯", "楼梯"}));
}

} // namespace
