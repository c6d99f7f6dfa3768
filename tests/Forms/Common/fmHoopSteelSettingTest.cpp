// The other-hoop settings dialog "其他箍筋类型设置": the rows copied from a
// steel list, new rows with the standard figure "8002" and its variables,
// copying and deleting through the buttons, a figure chosen with "...", and
// the list changed only by "确定".
#include "Forms/Common/fmHoopSteelSetting.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Forms/Common/fmHoopSteelSettingFrame.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HoopSteelSetting : ::testing::Test {
    HoopSteelSetting()
    {
        auto figure = kvld::MakeObject<TCaSysStoreSteel>();
        figure->SetCode("8002");
        figure->SetName("8002");
        figure->SetFormula("2*(B+H)");
        for (const auto& [text, variable] : {std::pair{"B", true}, {"说明", false}, {"H", true}}) {
            auto note = TCaSteelStoreShapeNote::CreateVariable(variable);
            auto properties = kvld::MakeObject<TCaSteelPropertyParamList>();
            properties->InitDefaults();
            properties->FindParam("文本内容")->SetValue(text);
            note->SetSteelPropertyParamList(properties.get());
            TCaSteelStoreShapeNoteList* notes = figure->GetSteelCanvas()->GetSteelNoteShapeList();
            note->SetOwner(notes);
            notes->Add(note.release());
        }
        FStore.Add(figure.release());
    }
    // A row of the list with that code, owner and figure.
    void AddRow(const char* Code, TSteelOwner Owner, const char* Figure)
    {
        TCaCompSteel* row = FList.Items(FList.AddSteel(Code, Code, Owner));
        row->SetSteelPicNum(Figure);
    }
    std::vector<std::string> Codes(const TCaBaseSteelList& List) const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List.GetCount(); ++i)
            codes.push_back(List.EntryAt(i)->GetCode());
        return codes;
    }

    TCaSteelStore FStore;
    TCaCompSteelList FList;
};

} // namespace

TEST_F(HoopSteelSetting, NewRowsTakeTheStandardFigureAndItsVariablesAndCopiesKeepTheirCode)
{
    kvld::THoopSteelSetting logic(&FStore);
    EXPECT_EQ(logic.RowCount(), 0) << "without a steel list";
    EXPECT_EQ(logic.SelectedSteelIndex(), "");
    EXPECT_EQ(logic.AddNew(), 0);
    EXPECT_EQ(logic.AddNew(), 1);
    EXPECT_EQ(Codes(*logic.BaseSteelList()), (std::vector<std::string>{"其它箍筋", "其它箍筋[1]"}));
    EXPECT_EQ(logic.SelectedSteelIndex(), "8002,8002");
    const TCaBaseSteel& row = *logic.Row(1);
    EXPECT_EQ(row.GetName(), "其它箍筋[1]");
    EXPECT_EQ(row.GetOrgCode(), "其它箍筋");
    EXPECT_EQ(row.GetSteelOwner(), soOther);
    EXPECT_EQ(row.GetSteelType(), sstHoop);
    EXPECT_EQ(row.GetSteelBelong(), "箍筋");
    EXPECT_EQ(row.GetSteelFormula(), "2*(B+H)");
    EXPECT_EQ(row.GetSteelParamList().GetParamExpr("B"), "B") << "one parameter per variable note";
    EXPECT_EQ(row.GetSteelParamList().GetParamExpr("H"), "H");
    EXPECT_EQ(row.GetSteelParamList().IndexOfCode("说明"), -1);

    EXPECT_EQ(logic.Copy(0), 2);
    EXPECT_EQ(logic.Row(2)->GetCode(), "其它箍筋");
    EXPECT_EQ(logic.Copy(5), -1);
    logic.SetPicture(2, "8101", "L");
    EXPECT_EQ(logic.SelectedSteelIndex(), "8002,8002,8101");
    EXPECT_EQ(logic.Row(2)->GetSteelFormula(), "L");

    // The current row stays in place, or moves up from the last.
    EXPECT_EQ(logic.Delete(2), 1);
    EXPECT_EQ(logic.Delete(0), 0);
    EXPECT_EQ(logic.Row(0)->GetCode(), "其它箍筋[1]");
    EXPECT_EQ(logic.Delete(0), -1);
    EXPECT_EQ(logic.Delete(0), -1) << "nothing left";
}

TEST_F(HoopSteelSetting, TheOtherRowsOfTheListAreCopiedAndGoBackOnlyOnOK)
{
    AddRow("纵筋", soSystem, "0001");
    AddRow("其它箍筋", soOther, "8101");
    AddRow("箍筋", soSystem, "8002");
    TFrmHoopSteelSetting dialog(nullptr, &FStore);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "其他箍筋类型设置");
    dialog.SetSteelList(&FList);
    TCaBaseSteelList* working = dialog.OtherHoopSteelList();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->ClassInfo().FName, std::string("TCaCompSteelList"));
    EXPECT_EQ(Codes(*working), std::vector<std::string>{"其它箍筋"});
    EXPECT_EQ(dialog.SelectedSteelIndex(), "8101");

    TFrmHoopSteelSettingFrame& frame = *dialog.Frame;
    EXPECT_TRUE(frame.btnDelete->isEnabled());
    frame.btnNew->click();
    EXPECT_EQ(Codes(*working), (std::vector<std::string>{"其它箍筋", "其它箍筋[1]"}));
    EXPECT_EQ(FList.GetCount(), 3) << "the list waits for 确定";

    // "删除" asks; "No" keeps the row.
    std::vector<std::string> asked;
    bool yes = false;
    frame.AskDelete = [&](const QString& Question) {
        asked.push_back(Question.toStdString());
        return yes;
    };
    TThunderGrid& grid = *frame.thgHoopSteelSetting;
    grid.SetRow(grid.DataRowToGridRow(0));
    EXPECT_EQ(frame.CurrentRow(), 0);
    frame.btnDelete->click();
    EXPECT_EQ(asked, std::vector<std::string>{"是否删除该箍筋类型设置？"});
    EXPECT_EQ(working->GetCount(), 2);
    yes = true;
    frame.btnDelete->click();
    EXPECT_EQ(Codes(*working), std::vector<std::string>{"其它箍筋[1]"});
    EXPECT_EQ(frame.CurrentRow(), 0);

    // "..." of the figure number takes the chosen figure.
    frame.ChooseFigure = [](std::string& Name, std::string& Formula) {
        Name = "8201";
        Formula = "4*B";
        return true;
    };
    std::string value;
    bool changed = false;
    grid.OnEditButtonClick(&grid, 1, grid.DataRowToGridRow(0), "SteelPicNum", value, changed);
    EXPECT_EQ(value, "8201");
    EXPECT_TRUE(changed);
    EXPECT_EQ(dialog.SelectedSteelIndex(), "8201");
    std::string shown;
    grid.DataProvider()->GetText(0, "SteelPicNum", shown);
    EXPECT_EQ(shown, "8201");
    grid.DataProvider()->GetText(0, "Index", shown);
    EXPECT_EQ(shown, "1");
    grid.DataProvider()->SetEditText(0, "SteelInfo", "A8@200");
    EXPECT_EQ(working->EntryAt(0)->GetSteelInfo(), "A8@200");

    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Codes(FList), (std::vector<std::string>{"纵筋", "箍筋", "其它箍筋[1]"}));
    const TCaBaseSteel* taken = FList.FindSteelByCode("其它箍筋[1]");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSteelPicNum(), "8201");
    EXPECT_EQ(taken->GetSteelFormula(), "4*B");
}

TEST_F(HoopSteelSetting, CancelLeavesTheListAndAnEmptyListDisablesDeleteAndCopy)
{
    AddRow("其它箍筋", soOther, "8101");
    TFrmHoopSteelSetting dialog(nullptr, &FStore);
    dialog.SetSteelList(&FList);
    dialog.Frame->btnNew->click();
    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Codes(FList), std::vector<std::string>{"其它箍筋"});

    TFrmHoopSteelSetting fresh(nullptr, &FStore);
    EXPECT_FALSE(fresh.Frame->btnDelete->isEnabled());
    EXPECT_FALSE(fresh.Frame->btnCopy->isEnabled());
    EXPECT_FALSE(fresh.Frame->thgHoopSteelSetting->isEnabled());
    fresh.Frame->btnNew->click();
    EXPECT_TRUE(fresh.Frame->btnCopy->isEnabled());
    EXPECT_EQ(fresh.SelectedSteelIndex(), "8002");
}
