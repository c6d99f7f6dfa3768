// The captions the table commands offer, proposed from the header texts that
// schedules are drawn with, by the confirm grid with the shipped word database:
// the grid reads a header in capitals with "X" as "*", so every case goes the
// way a drawn header goes.
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/Commands/CadTables/unCaCADGirderSheetDistinguishCommands.h"
#include "BusiModel/Commands/CadTables/unCaCADPillarSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaCADWallSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaWinDoorSheetDistinguishCommand.h"
#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using TCases = std::vector<std::pair<std::string, std::string>>;

// A footing picture's captions, as the independent footing table offers them.
std::vector<std::string> FootingCaptions(TCaParameterizeShapeStore& Store, const char* Name)
{
    std::vector<std::string> captions{"空", "编号"};
    TCaListParameterizeShape* shape = Store.FindShape("基础工程", "独立基础", Name);
    if (!shape)
        return captions;
    for (int i = 0; i < shape->GetShapeParamList()->GetCount(); ++i)
        captions.push_back(shape->GetShapeParamList()->Items(i)->GetCode());
    for (int i = 0; i < shape->GetSteelParamList()->GetCount(); ++i)
        captions.push_back(shape->GetSteelParamList()->Items(i)->GetCode());
    return captions;
}

class TableCaptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(FSeg.LoadWordsDB(kvld::FindWordsDB({KVLD_BUILD_RESOURCES}), false), "");
    }

    // The caption a one-column table proposes for its header cells (one or
    // two lines).
    std::string Proposed(const std::vector<std::string>& Captions, const std::string& Header,
                         const std::string& SecondLine = {})
    {
        TCaCADSheetData sheet;
        sheet.SetRowCount(SecondLine.empty() ? 2 : 3);
        sheet.SetColCount(1);
        sheet.AddCell(Header);
        if (!SecondLine.empty())
            sheet.AddCell(SecondLine);
        sheet.AddCell("1");
        kvld::TCadSheetConfirm confirm;
        confirm.SetWordsDict(&FSeg.GetWordsDict());
        confirm.OnGetColumnCaptions = [&](std::vector<std::string>& List) { List = Captions; };
        confirm.Init(4, false, &sheet);
        return confirm.CaptionOf(confirm.Cols().ColAt(0)->GetPropName());
    }

    void ExpectProposals(const std::vector<std::string>& Captions, TCases Cases)
    {
        ASSERT_GT(Captions.size(), 2u);
        // A header written as the caption itself finds it.
        for (const std::string& caption : Captions)
            if (caption != "空")
                Cases.emplace_back(caption, caption);
        for (const auto& [header, caption] : Cases)
            EXPECT_EQ(Proposed(Captions, header), caption) << header << " in a table of " << Captions.front();
    }

    TCaChsWordSeg FSeg;
};

template <class TCommand> std::vector<std::string> CaptionsOf()
{
    TCommand command;
    std::vector<std::string> captions;
    command.GetColumnCaptions(captions);
    return captions;
}

// The pillar table of 22G101-1 and the program's own pillar grids.
TEST_F(TableCaptions, PillarTables)
{
    ExpectProposals(CaptionsOf<TCaCADPillarSheetDistinguishCommand>(),
                    {{"柱编号", "柱号"},
                     {"标高", "标高(m)"},
                     {"柱标高", "标高(m)"},
                     {"名称/标高(m)", "标高(m)"},
                     {"b×h(圆柱直径D)", "b*h(mm)/直径(mm)"},
                     {"bxh", "b*h(mm)/直径(mm)"},
                     {"截面尺寸", "b*h(mm)/直径(mm)"},
                     {"截面尺寸(mm)", "b*h(mm)/直径(mm)"},
                     {"截面", "b*h(mm)/直径(mm)"},
                     {"纵筋", "全部纵筋"},
                     {"纵向钢筋", "全部纵筋"},
                     {"B边一侧中部筋", "b边一侧中部筋"},
                     {"箍筋类型号", "肢数"},
                     {"箍筋肢数", "肢数"},
                     {"说明", "备注"},
                     {"楼层编号", "空"}});
}

// The wall body table of 22G101-1.
TEST_F(TableCaptions, ShearWallTables)
{
    ExpectProposals(CaptionsOf<TCaCADWallSheetDistinguishCommand>(),
                    {{"墙号", "编号"},
                     {"编码", "编号"},
                     {"墙厚", "墙厚(mm)"},
                     {"墙身厚度", "墙厚(mm)"},
                     {"墙体厚度", "墙厚(mm)"},
                     {"水平分布筋", "水平分布钢筋"},
                     {"水平筋", "水平分布钢筋"},
                     {"垂直分布筋", "垂直分布钢筋"},
                     {"竖向分布筋", "垂直分布钢筋"},
                     {"竖向筋", "垂直分布钢筋"},
                     {"拉筋", "墙身拉筋"},
                     {"拉筋(梅花)", "墙身拉筋"},
                     {"拉筋(矩形)", "墙身拉筋"}});
}

// The wall beam tables of 22G101-1 (连梁表, 暗梁表).
TEST_F(TableCaptions, WallBeamTables)
{
    const TCases beams{{"梁编号", "编号"},   {"梁号", "编号"},           {"梁宽", "截面宽度(mm)"},
                       {"梁高", "截面高度(mm)"}, {"梁截面b×h", "截面宽度(mm)"}, {"截面尺寸", "截面宽度(mm)"},
                       {"腰筋", "侧面纵筋"},   {"侧面构造筋", "侧面纵筋"},   {"梁箍筋", "箍筋"}};
    ExpectProposals(CaptionsOf<TCaCADLGirderSheetDistinguishCommand>(), beams);
    ExpectProposals(CaptionsOf<TCaCADAGirderSheetDistinguishCommand>(), beams);
}

// Door and window schedules of architectural drawings.
TEST_F(TableCaptions, DoorAndWindowSchedules)
{
    ExpectProposals(CaptionsOf<TCaWinDoorSheetDistinguishCommand>(),
                    {{"设计编号", "门窗编号"},
                     {"编号", "门窗编号"},
                     {"类型", "门窗类型"},
                     {"类别", "门窗类型"},
                     {"洞口宽度", "洞口宽(mm)"},
                     {"宽", "洞口宽(mm)"},
                     {"宽(mm)", "洞口宽(mm)"},
                     {"洞口高度", "洞口高(mm)"},
                     {"高", "洞口高(mm)"},
                     {"高(mm)", "洞口高(mm)"},
                     {"说明", "备注"}});
}

// The independent footing table of 22G101-3 over each footing picture: the
// sizes by the picture's letters, the bottom bars by their direction.
TEST_F(TableCaptions, IndependentFootingTables)
{
    TCaParameterizeShapeStore store(std::filesystem::path(KVLD_RESOURCES) / "系统数据");
    store.LoadAll();
    const TCases footing{{"基础编号", "编号"}, {"基础编号/截面号", "编号"}, {"X向", "横向受力筋"}, {"Y向", "纵向受力筋"}};
    for (const char* picture : {"长方体", "四棱椎台型独立基础", "独立基础三台", "独立基础双层带坡"}) {
        const std::vector<std::string> captions = FootingCaptions(store, picture);
        ExpectProposals(captions, footing);
        // The bottom bars' header over both bar columns leaves each to the line below.
        EXPECT_EQ(Proposed(captions, "底部配筋(B)", "X向"), "横向受力筋") << picture;
        EXPECT_EQ(Proposed(captions, "底部配筋(B)", "Y向"), "纵向受力筋") << picture;
    }
}

} // namespace
