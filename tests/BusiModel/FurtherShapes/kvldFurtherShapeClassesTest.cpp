// The further shapes exist for the program only through their registrations:
// each is made by its class name, serves the first class registered under it,
// and is stored under its own file in a shape folder.
#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/FurtherShapes/unCaObstructParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

namespace {

struct TRow {
    const char* ClassName;
    const char* Name;
    const char* FileName;
    // A category and sub-class the shape admits.
    const char* Category;
    const char* SubClass;
};

// The shapes in the order the program registers them.
constexpr TRow kRows[] = {
    {"TCaEquipmentBaseScdpShape", "设备基础双层带坡", "设备基础双层带坡.xml", "基础工程", "设备基础"},
    {"TCaRoundPegStageParameterizeShape", "圆形", "圆形桩承台.xml", "基础工程", "桩承台"},
    {"TCaOctagonPegStageParameterizeShape", "正八边形", "正八边形桩承台.xml", "基础工程", "桩承台"},
    {"TCaOctagonPillarParameterizeShape", "正八边形", "正八边形柱.xml", "柱", "框架柱"},
    {"TCaPentagonPegStageParameterizeShape", "正五边形", "正五边形桩承台.xml", "基础工程", "桩承台"},
    {"TCaPentagonPillarParameterizeShape", "正五边形", "正五边形柱.xml", "柱", "框架柱"},
    {"TCaTrianglePegStageParameterizeShape", "三角形", "三角形桩承台.xml", "基础工程", "桩承台"},
    {"TCaHexagonPegStageParameterizeShape", "正六边形", "正六边形桩承台.xml", "基础工程", "桩承台"},
    {"TCaHexagonPillarParameterizeShape", "正六边形", "正六边形柱.xml", "柱", "框架柱"},
    {"TCaDyPentagonPillarParameterizeShape", "等腰五边形", "等腰五边形柱.xml", "柱", "框架柱"},
    {"TCaDyHexagonPegStageParameterizeShape", "等腰六边形", "等腰六边形桩承台.xml", "基础工程", "桩承台"},
    {"TCaDyHexagonPillarParameterizeShape", "等腰六边形", "等腰六边形柱.xml", "柱", "框架柱"},
    {"TCaDyPentagonPegStageParameterizeShape", "等腰五边形", "等腰五边形桩承台.xml", "基础工程", "桩承台"},
    {"TCaWaterPitAParameterizeShape", "集水坑(单井)", "集水坑(单井).xml", "基础工程", "集水井"},
    {"TCaBaseWellPitParameterizeShape", "基础井坑", "基础井坑.xml", "基础工程", "井坑"},
    {"TCaRectQuanGirderParameterizeShape", "矩形", "矩形圈梁.xml", "梁", "圈梁"},
    {"TCaDyzjHexagonPillarParameterizeShape", "等腰直角六边形", "等腰直角六边形柱.xml", "柱", "框架柱"},
    {"TCaDyzjHexagonPegStageParameterizeShape", "等腰直角六边形", "等腰直角六边形桩承台.xml", "基础工程", "设备基础"},
    {"TCaDyzjHexagonThreePegStageParameterizeShape", "等腰直角六边形(三桩)", "等腰直角六边形三桩桩承台.xml", "基础工程",
     "桩承台"},
    {"TCaRectangleWallCapParameterizeShape", "矩形", "矩形压顶.xml", "零星构件", "压顶"},
    {"TCaHelixStairwayParameterizeShape", "螺旋楼梯", "螺旋楼梯.xml", "楼梯", "螺旋楼梯"},
    {"TCaRectangleAwningParameterizeShape", "矩形", "矩形雨篷.xml", "零星构件", "雨篷"},
    {"TCaRectHiddenBeamParameterizeShape", "矩形", "矩形暗梁.xml", "墙", "暗梁"},
    {"TCaRectCouplingBeamParameterizeShape", "矩形", "矩形连梁.xml", "梁", "连梁"},
    {"TCaLbFormParameterizeShape", "L-b形", "L-b形柱.xml", "柱", "框架柱"},
    {"TCaLdFormParameterizeShape", "L-d形", "L-d形柱.xml", "柱", "框架柱"},
    {"TCaObstructParameterizeShape", "隔断", "隔断.xml", "墙、柱面工程", "隔断"},
    {"TCaBalustradeParameterizeShape", "栏板", "栏板.xml", "零星构件", "栏板"},
    {"TCaPostCastStripParameterizeShape", "后浇带", "后浇带.xml", "零星构件", "后浇带"},
    {"TCaDigChannelEarthworkParameterizeShape", "挖沟槽土方", "挖沟槽土方.xml", "土(石)方工程", "挖沟槽土方"},
    {"TCaAllTangBaseParameterizeShape", "满堂基础", "满堂基础.xml", "基础工程", "满堂基础"},
    {"TCaRaftBoardParameterizeShape", "筏板", "筏板.xml", "基础工程", "筏板"},
    {"TCaBrickWallCompParameterizeShape", "墙", "砖墙.xml", "墙", "砖墙"},
    {"TCaProserwaterParameterizeShape", "散水", "散水.xml", "零星构件", "散水"},
    {"TCaBoardParameterizeShape", "现浇板", "现浇板.xml", "板", "现浇板"},
};

const TRow& RowOf(std::string_view ClassName)
{
    for (const TRow& row : kRows)
        if (ClassName == row.ClassName)
            return row;
    ADD_FAILURE() << ClassName << " has no row";
    return kRows[0];
}

} // namespace

TEST(FurtherShapeClasses, EveryRowIsMadeByItsClassNameInRegistrationOrder)
{
    const std::span<const kvld::TClassInfo* const> classes = kvld::FurtherShapeClasses();
    ASSERT_EQ(classes.size(), std::size(kRows));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const TRow& row = kRows[i];
        EXPECT_STREQ(classes[i]->FName, row.ClassName) << "row " << i + 1;
        auto shape = kvld::test::NewShape(row.ClassName);
        ASSERT_TRUE(shape) << row.ClassName;
        EXPECT_EQ(&shape->ClassInfo(), classes[i]);
        EXPECT_EQ(shape->GetName(), row.Name) << row.ClassName;
        EXPECT_EQ(shape->GetStorageFileName(), row.FileName) << row.ClassName;
        EXPECT_TRUE(shape->MatchesCategory(row.Category, row.SubClass)) << row.ClassName;
    }

    // One display name, two shapes told apart by file and category.
    auto pillar = kvld::test::NewShape("TCaDyzjHexagonPillarParameterizeShape");
    auto cap = kvld::test::NewShape("TCaDyzjHexagonPegStageParameterizeShape");
    ASSERT_TRUE(pillar && cap);
    EXPECT_EQ(pillar->GetName(), cap->GetName());
    EXPECT_NE(pillar->GetStorageFileName(), cap->GetStorageFileName());
    EXPECT_FALSE(pillar->MatchesCategory("基础工程", "设备基础"));
    EXPECT_FALSE(cap->MatchesCategory("柱", "框架柱"));
}

TEST(FurtherShapeClasses, TheFactoryKeepsNamesInOrdinalOrderAndTheFirstClassOfAName)
{
    kvld::RegisterFurtherShapeClasses(); // a second time: nothing changes
    const TCaParameterizeShapeFactory& factory = GetParameterizeShapeFactory();
    for (int i = 1; i < factory.Count(); ++i)
        EXPECT_LT(std::string(factory.GetClass(i - 1)->FName), std::string(factory.GetClass(i)->FName))
            << "capitals before small letters, each name once";
    EXPECT_LT(factory.IndexOf("TCaLFormParameterizeShape"), factory.IndexOf("TCaLbFormParameterizeShape"))
        << "letter case counts: F before b";
    EXPECT_EQ(factory.IndexOf("tcaobstructparameterizeshape"), -1);

    // Another class under a registered name is refused; the first one serves it.
    static const kvld::TClassInfo kImpostor{"TCaObstructParameterizeShape", &TCaListParameterizeShape::StaticClassInfo(),
                                            kvld::NewParameterizeShape<TCaListParameterizeShape>, {}};
    const int before = factory.Count();
    EXPECT_EQ(GetParameterizeShapeFactory().Register(kImpostor), -1);
    EXPECT_EQ(factory.Count(), before);
    EXPECT_EQ(factory.FindClass("TCaObstructParameterizeShape"), &TCaObstructParameterizeShape::StaticClassInfo());
    auto shape = kvld::test::NewShape<TCaObstructParameterizeShape>("TCaObstructParameterizeShape");
    EXPECT_TRUE(shape);
}

TEST(FurtherShapeClasses, TheShapeEditorsCommandsAreMadeByName)
{
    RegisterCommandClasses(); // as the program does at start-up
    for (const char* name : {"TCaCustomDrawLineCommand", "TCaCustomClearPolygonCommand", "TCaCustomSetBasePointCommand",
                             "TCaCustomInsertPointCommand", "TCaCustomDrawDimensionCommand",
                             "TCaBackGroundMoveCommand"}) {
        auto command = GetCommandFactory().CreateCommand(name);
        ASSERT_TRUE(command) << name;
        EXPECT_STREQ(command->ClassInfo().FName, name);
    }
    UnregisterCommandClasses();
}

TEST(FurtherShapeClasses, AFolderOfTheShapesHoldsEachFileAndTheirList)
{
    kvld::test::TTempFolder folder;
    TCaSystemParameterizeShapeList list;
    for (const TRow& row : kRows)
        list.Add(kvld::test::NewShape(row.ClassName).release());
    ASSERT_EQ(list.SaveToFolder(folder.Path()), 0);

    std::string expected = "<PSPLIST>";
    for (const TRow& row : kRows) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / row.FileName)) << row.FileName;
        expected += std::string("<PMSP FN=\"") + row.FileName + "\" PSTP=\"" + row.ClassName + "\"/>";
    }
    expected += "</PSPLIST>";
    EXPECT_EQ(kvld::test::TTempFolder::Read(folder.Path() / "参数化图形.xml"), expected);

    TCaSystemParameterizeShapeList read;
    ASSERT_EQ(read.LoadFromFile(folder.Path() / "参数化图形.xml"), 0);
    ASSERT_EQ(read.Count(), static_cast<int>(std::size(kRows)));
    for (int i = 0; i < read.Count(); ++i) {
        const TRow& row = RowOf(read.Items(i)->ClassInfo().FName);
        EXPECT_EQ(read.Items(i)->GetName(), row.Name);
        EXPECT_EQ(read.Items(i)->GetStorageFileName(), row.FileName);
    }
}
