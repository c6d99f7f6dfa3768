#include "Forms/Merge/fmMergeProjectGuide.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "Forms/Merge/MergeGuideStub.h"
#include "support/SuiteContext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Storeys of (floor text, height, type, bottom elevation).
using TStorey = std::tuple<const char*, double, const char*, double>;

struct MergeProjectGuide : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Target = Context.NewDocument().GetProject();
    TCaDocument SourceDocument;
    TCaProject* Source = SourceDocument.GetProject();
    kvld::TRecordingNotifier Notifier;
    kvld::INotifier* Previous = kvld::SetNotifier(&Notifier);

    ~MergeProjectGuide() override { kvld::SetNotifier(Previous); }

    static void Storeys(TCaProject& Project, std::initializer_list<TStorey> Rows)
    {
        TCaBuildingFloorList* list = Project.GetBuildingFloorList();
        while (list->GetCount() > 0)
            list->Delete(0);
        for (const auto& [no, height, type, bottom] : Rows) {
            auto* storey = kvld::NewObject<TCaBuildingFloor>();
            storey->SetOwner(list);
            storey->SetFloorNo(no);
            storey->SetName(std::string(no) + "层");
            storey->SetHeight(height);
            storey->SetFloorType(type);
            storey->SetBotElevation(bottom);
            list->Add(storey);
        }
    }

    static void Sheet(TCaProject& Project, const std::string& Name, const std::string& Floor, int ImageKind = 1)
    {
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(Project.GetBluePrintList());
        sheet->SetName(Name);
        sheet->SetFloorName(Floor);
        sheet->SetImageKind(ImageKind);
        Project.GetBluePrintList()->Add(sheet.release());
    }

    static std::vector<std::string> Column(const QTableWidget& Grid, int Column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Grid.rowCount(); ++row)
            texts.push_back(Grid.item(row, Column)->text().toStdString());
        return texts;
    }

    std::vector<std::string> Shown() const { return kvld::test::ShownTexts(Notifier); }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(MergeProjectGuide, LoadingShowsBothProjectsAndTheFloorPageHoldsMissingFloors)
{
    Storeys(*Target, {{"1", 3000, "首层", 0}, {"2", 3000, "", 3}, {"4", 3000, "", 9}});
    Storeys(*Source, {{"1", 3000, "首层", 0}, {"3", 3000, "", 6}});
    Target->Options().EavesHeight = 12.5;
    Sheet(*Target, "一层平面", "1");
    Sheet(*Source, "一层平面", "1");
    Sheet(*Source, "整图", "", 3);

    TfrmMergeProjectGuide guide;
    EXPECT_EQ(guide.windowTitle().toStdString(), "合并工程向导");
    guide.LoadProjects(Target, nullptr);
    EXPECT_EQ(guide.thgMainFloor->rowCount(), 0);
    guide.LoadProjects(Target, Source);
    EXPECT_EQ(guide.edtyg->text().toStdString(), "12.5");
    EXPECT_EQ(Column(*guide.thgMainFloor, 1), (Texts{"1", "2", "4"}));
    EXPECT_EQ(Column(*guide.thgViceFloor, 1), (Texts{"1", "3"}));
    EXPECT_EQ(Column(*guide.thgViceBluePrints, 1), Texts{"一层平面"}) << "whole CAD drawings are left out";
    EXPECT_FALSE(guide.actDelFloor->isEnabled()) << "the first storey cannot be deleted";
    EXPECT_EQ(guide.GetConflictChoice(), 0);
    EXPECT_FALSE(guide.GetMergeManualInput());

    guide.btnNext->click();
    EXPECT_EQ(Shown(), Texts{"请在当前工程中添加下列楼层信息：3"});
    EXPECT_EQ(guide.jvwzrdGuide->currentIndex(), 0);

    // "增加楼层" fills the gap: storey 3, named "3层", 3000 high.
    guide.actAddFloor->trigger();
    EXPECT_EQ(Column(*guide.thgMainFloor, 1), (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(guide.thgMainFloor->currentRow(), 2);
    EXPECT_EQ(Column(*guide.thgMainFloor, 2)[2], "3000");
    EXPECT_TRUE(guide.actDelFloor->isEnabled());
    EXPECT_TRUE(guide.Logic().GetModified());
    Notifier.FMessages.clear();
    guide.btnNext->click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(guide.jvwzrdGuide->currentIndex(), 1);

    // Finishing writes the changed floors into the open project.
    guide.btnFinish->click();
    EXPECT_EQ(guide.result(), QDialog::Accepted);
    EXPECT_EQ(Target->GetBuildingFloorList()->GetCount(), 4);
    EXPECT_EQ(guide.GetSourceItems().size(), 1u);
}

TEST_F(MergeProjectGuide, FloorEditsAreCheckedAndABoxOutOfRangeKeepsThePage)
{
    Storeys(*Target, {{"0", 1000, "基础层", -1}, {"1", 3000, "首层", 0}, {"2", 3000, "", 3}});
    Storeys(*Source, {{"1", 3000, "首层", 0}});
    TfrmMergeProjectGuide guide;
    guide.LoadProjects(Target, Source);
    ASSERT_EQ(Column(*guide.thgMainFloor, 1), (Texts{"0", "1", "2"}));
    EXPECT_FALSE(guide.thgMainFloor->item(0, 1)->flags() & Qt::ItemIsEditable) << "floor 0 keeps its number";
    EXPECT_TRUE(guide.thgMainFloor->item(1, 4)->flags() & Qt::ItemIsEditable) << "only the first storey's elevation";
    EXPECT_FALSE(guide.thgMainFloor->item(2, 4)->flags() & Qt::ItemIsEditable);

    guide.thgMainFloor->item(2, 1)->setText("b2");
    EXPECT_EQ(Column(*guide.thgMainFloor, 1), (Texts{"0", "B2", "1"})) << "stored as B2 and sorted";
    guide.thgMainFloor->item(2, 1)->setText("1,3");
    EXPECT_EQ(Shown(), Texts{"楼层不合法！"});
    guide.thgMainFloor->item(1, 2)->setText("-5");
    EXPECT_EQ(Shown().back(), "层高不能为负数！");
    EXPECT_EQ(Column(*guide.thgMainFloor, 2)[1], "3000");

    guide.thgMainFloor->setCurrentCell(0, 1);
    EXPECT_FALSE(guide.actDelFloor->isEnabled());
    guide.actDelFloorExecute();
    EXPECT_EQ(Notifier.FMessages.back().FText, "0层不能删除");
    EXPECT_EQ(Notifier.FMessages.back().FKind, kvld::TMessageKind::Warning);

    Notifier.FMessages.clear();
    guide.edtyg->setText("20000");
    guide.Logic().SetBox(kvld::TMergeElevationBox::EavesHeight, "20000");
    guide.btnNext->click();
    EXPECT_EQ(Shown(), Texts{"檐高输入有误，请输入[0, 10000]之间的实数！"});
    EXPECT_EQ(guide.jvwzrdGuide->currentIndex(), 0);
}

TEST_F(MergeProjectGuide, SourceSheetsAreRelatedByNameOrByChoiceAndAWrongRelationStopsTheFinish)
{
    Storeys(*Target, {{"1", 3000, "首层", 0}, {"3", 3000, "", 3}, {"4", 3000, "", 6}});
    Storeys(*Source, {{"1", 3000, "首层", 0}});
    Sheet(*Target, "平面", "3");
    Sheet(*Target, "四层", "4");
    Sheet(*Source, "平面", "3");
    Sheet(*Source, "其它", "4");
    TfrmMergeProjectGuide guide;
    guide.LoadProjects(Target, Source);
    guide.btnNext->click();
    ASSERT_EQ(guide.jvwzrdGuide->currentIndex(), 1);
    guide.btnRight->click();
    EXPECT_EQ(Column(*guide.thgViceBluePrints, 3), (Texts{"平面", ""}));
    auto* choices = qobject_cast<QComboBox*>(guide.thgViceBluePrints->cellWidget(1, 3));
    ASSERT_NE(choices, nullptr);
    ASSERT_EQ(choices->count(), 2) << "only the open sheet of the same floors";
    EXPECT_EQ(choices->itemText(1).toStdString(), "四层");

    guide.ChooseRelatedSheet(1, "平面");
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(*guide.thgViceBluePrints, 3), (Texts{"", "平面"})) << "the open sheet keeps one partner";
    guide.btnFinish->click();
    EXPECT_EQ(Shown(), Texts{"待合并工程部分关联图纸有误(红色单元格)，请重新设置！"});
    EXPECT_NE(guide.result(), QDialog::Accepted);

    guide.btnLeft->click();
    EXPECT_EQ(Column(*guide.thgViceBluePrints, 3), (Texts{"", ""}));
    guide.btnAllNot->click();
    EXPECT_EQ(guide.thgViceBluePrints->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(guide.thgViceBluePrints->cellWidget(0, 3), nullptr);
    guide.btnFinish->click();
    EXPECT_EQ(guide.result(), QDialog::Accepted);
}
