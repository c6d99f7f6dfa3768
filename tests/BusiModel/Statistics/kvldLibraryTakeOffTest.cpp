// A first take-off of a 2013 project with the shipped system data alone: the
// kinds are taken from the shipped library and drawn on the board, and ONE
// recalculation leaves every secondary summary with its bill item, filled by
// itself from the bill items the library gives the kind, named and measured
// by the shipped bill database.
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/kvldSectionParamRepeats.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Project/kvldStandardVersionFile.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"
#include "BusiModel/Commands/SlabSteel/SlabSteelScene.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByLineCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeBoardBearingSteelByAutoCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByMultiBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySameNameBoardCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardSteelCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByUserCommand.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "support/ProgramDataScope.h"
#include "BusiModel/ComponentSets/LibraryDefinition.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "support/BillLibrary.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "ShippedRules.h"
#include "Library/Database/FbTestDatabase.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelHoopFormula.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The SQL scripts the build makes the bill database from, in the build's order.
std::string ShippedBillScripts()
{
    std::vector<fs::path> scripts;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(KVLD_RESOURCES) / "sql"))
        if (entry.path().extension() == ".sql")
            scripts.push_back(entry.path());
    std::ranges::sort(scripts);
    std::string text;
    for (const fs::path& script : scripts) {
        std::ifstream in(script, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        text += '\n';
    }
    return text;
}

class LibraryTakeOff : public kvld::test::SlabCommandScene {
protected:
    void SetUp() override
    {
        FProject->GetPrjSurvey()->SetQDYear("2013");
        FProject->SetQDLibName("LIB");
        FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
        // What the program reads at its start (the options table that switches
        // automatic bill filling on) and on opening a 2013 project (the year's
        // library and secondary summaries), from the shipped folder.
        const fs::path data = fs::path(KVLD_RESOURCES) / "系统数据";
        kvld::LoadProgramOptionsFile(data / "RUMBOX2009.stb");
        FProject->GetPrecisionList()->LoadFromFile(data / "Precision.prs");
        // The year's bill rules, which the new-project wizard copies in.
        auto* billRules = dynamic_cast<kvld::ISettingsFile*>(FProject->GetResvLenQDRuleList());
        ASSERT_NE(billRules, nullptr);
        billRules->LoadSettings(data / "清单规则" / "13清单" / "清单规则.rul");
        ASSERT_TRUE(kvld::AutoFillQDOption());
        TCaComponentStore& library = kvld::SystemComponentStore();
        library.SetStoreFolder(data / "构件库" / "系统构件库");
        TObject* store = &library;
        LoadStandardVersionFile(2, library.GetFileFolder().string() + "/", store);
        ASSERT_EQ(library.GetStorageFileName(), "构件库13.xml");
        const std::string far = (data / "二次汇总").string() + "/";
        TObject* rules = &kvld::FarSummaryRuleList();
        TObject* params = &kvld::FarSummaryParamList();
        LoadStandardVersionFile(3, far, rules);
        LoadStandardVersionFile(4, far, params);
    }

    // A definition of the library's set of the sub-class for the sheet's
    // floor, made current, as the placement commands make one from the library.
    TCaComponentSet* FromLibrary(std::string_view SubClass)
    {
        TCaComponentSet* added = kvld::test::AddLibraryDefinition(*FProject, *FSheet, SubClass);
        if (added)
            FProject->GetComponentSetList()->SetCurrentComponentSet(added);
        return added;
    }
    // Pillars and beams are placed with a section, as the board offers them
    // only with one: here the rectangle b x h of the kind.
    static void GiveRectangle(TCaComponentSet& Definition, const char* ShapeClass, const char* B, const char* H)
    {
        auto section = kvld::test::NewShape<TCaListParameterizeShape>(ShapeClass);
        ASSERT_NE(section, nullptr);
        section->GetShapeParamList()->SetParamExprByCode("b", B);
        section->GetShapeParamList()->SetParamExprByCode("h", H);
        section->GetShapeParamList()->SetParamExprByCode("D", B);
        section->Calculate();
        Definition.SetParameterizeShape(std::move(section));
        Definition.CalcIfNeeded();
    }
    // One instance of the library's kind drawn through the points; a pillar
    // gets the rectangle 500 x 500, a hidden pillar 400 x 200, an end pillar
    // 400 x 400, a beam 300 x 600 (a secondary beam 250 x 500, a ring beam
    // 240 x 240, a foundation beam 300 x 600, a coupling beam 200 x 600), a
    // door 900 x 2100, a door with a window
    // 1500 x 2100 (its door 900 wide, the window's sill 900 up), a
    // window 1500 x 1500 and a hole the window's rectangle 1000 x 1000
    // (FHoleSection; a round hole takes B as its diameter) unless B and H
    // say. Doors, windows and holes hang in what the click finds, as the
    // board hangs them: nullptr when nothing holds them. So do the kinds of
    // FClicked, clicked point by point on the board.
    TCaDigitizerShape* Draw(std::string_view SubClass, const std::vector<GPointF>& Points, const char* B = nullptr,
                            const char* H = nullptr)
    {
        struct TSection {
            std::string_view FSubClass;
            const char* FShapeClass;
            const char* FB;
            const char* FH;
        };
        static constexpr TSection kSections[] = {{"砼柱", "TCaRectangleParameterizeShape", "500", "500"},
                                                 {"框架梁", "TCaRectangleGirderParameterizeShape", "300", "600"},
                                                 {"非框架梁", "TCaRectangleGirderParameterizeShape", "250", "500"},
                                                 {"圈梁", "TCaRectQuanGirderParameterizeShape", "240", "240"},
                                                 {"基础梁", "TCaRectangleGirderParameterizeShape", "300", "600"},
                                                 {"连梁", "TCaRectCouplingBeamParameterizeShape", "200", "600"},
                                                 {"门", "TCaRectangleDoorParameterizeShape", "900", "2100"},
                                                 {"窗", "TCaRectangleWindowParameterizeShape", "1500", "1500"},
                                                 {"连窗门", "TCaWLWinDoorParameterizeShape", "1500", "2100"},
                                                 {"洞", nullptr, "1000", "1000"},
                                                 {"暗柱", "TCaRectangleParameterizeShape", "400", "200"},
                                                 {"端柱", "TCaRectangleParameterizeShape", "400", "400"},
                                                 {"构造柱", "TCaRectangleParameterizeShape", "240", "240"}};
        TCaComponentSet* definition = FromLibrary(SubClass);
        // A concrete wall with bars carries the wall shape "墙钢筋", which
        // holds its three notations.
        if (definition && SubClass == "砼墙" && FNotations.contains("砼墙"))
            if (auto wallShape = kvld::test::NewShape<TCaListParameterizeShape>("TCaWallCompParameterizeShape")) {
                wallShape->Calculate();
                definition->SetParameterizeShape(std::move(wallShape));
                definition->CalcIfNeeded();
            }
        // A footing carries its section of FFootingShapes and FFootingSizes
        // (the board offers footings only with one), which gives its sizes
        // and quantities and holds its notations; so does another kind given
        // one there instead of its rectangle.
        for (const auto& [kind, shapeClass] : FFootingShapes)
            if (definition && SubClass == kind)
                if (auto section = kvld::test::NewShape<TCaListParameterizeShape>(shapeClass)) {
                    for (const auto& [code, size] : FFootingSizes[kind])
                        section->GetShapeParamList()->SetParamExprByCode(code, size);
                    section->Calculate();
                    definition->SetParameterizeShape(std::move(section));
                    definition->CalcIfNeeded();
                }
        // A construct pillar takes a section only to carry its bars.
        for (const TSection& s : kSections)
            if (definition && SubClass == s.FSubClass && (SubClass != "构造柱" || FNotations.contains("构造柱"))
                && !FFootingShapes.contains(std::string(SubClass)))
                GiveRectangle(*definition, s.FShapeClass ? s.FShapeClass : FHoleSection, B ? B : s.FB, H ? H : s.FH);
        if (auto* section = definition ? dynamic_cast<TCaListParameterizeShape*>(definition->GetParameterizeShape()) : nullptr)
            for (const auto& [code, notation] : FNotations[std::string(SubClass)])
                section->GetSteelParamList()->SetParamExprByCode(code, notation);
        if (!definition || !FMediator.StartDrawComponent()) {
            ADD_FAILURE() << SubClass;
            return nullptr;
        }
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        const bool hung = SubClass == "门" || SubClass == "窗" || SubClass == "洞" || SubClass == "构造柱"
                          || SubClass == "连窗门" || SubClass == "飘窗" || SubClass == "圆形门"
                          || FClicked.contains(std::string(SubClass));
        bool placed = true;
        for (const GPointF& p : Points)
            if (hung)
                placed = FMediator.AddPointToShape(0, 1, p.X, p.Y, shape, 0) && placed;
            else
                shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
        FMediator.EndDrawMode(false);
        return placed ? shape : nullptr;
    }
    // A sheet of the storey numbered No (0 the foundation storey), linked to
    // the axis net at the scale of the sheet of storey 1.
    TCaBluePrint* StoreySheet(int No)
    {
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, std::to_string(No).c_str());
        sheet->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(No));
        kvld::test::LinkToAnAxisNet(*FProject, *sheet);
        sheet->SetHorzScale(1.0);
        return sheet;
    }
    // While it lives, shapes are drawn and bars laid on a new sheet of the
    // foundation storey; the board's own sheet comes back when it goes.
    class TOnFoundations {
    public:
        explicit TOnFoundations(LibraryTakeOff& Scene) :
            FScene(Scene), FOwn(std::exchange(Scene.FSheet, Scene.StoreySheet(0)))
        {
            FScene.FMediator.SetBluePrint(FScene.FSheet);
        }
        ~TOnFoundations()
        {
            FScene.FSheet = FOwn;
            FScene.FMediator.SetBluePrint(FOwn);
        }
        TOnFoundations(const TOnFoundations&) = delete;
        TOnFoundations& operator=(const TOnFoundations&) = delete;

    private:
        LibraryTakeOff& FScene;
        TCaBluePrint* FOwn;
    };
    // Draw as above, on another sheet.
    TCaDigitizerShape* DrawOn(TCaBluePrint& Sheet, std::string_view SubClass, const std::vector<GPointF>& Points,
                              const char* B = nullptr, const char* H = nullptr)
    {
        TCaBluePrint* own = std::exchange(FSheet, &Sheet);
        FMediator.SetBluePrint(&Sheet);
        TCaDigitizerShape* shape = Draw(SubClass, Points, B, H);
        FSheet = own;
        FMediator.SetBluePrint(own);
        return shape;
    }
    // Four outer library brick walls drawn round a 6000 x 6000 square, each
    // from corner to corner along its centre line, with a library 砼柱 500 x
    // 500 centred on each corner; empty when one could not be drawn.
    std::vector<TCaDigitizerShape*> DrawOuterRing()
    {
        const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
        std::vector<TCaDigitizerShape*> ring;
        for (std::size_t i = 0; i < 4; ++i)
            if (TCaDigitizerShape* wall = Draw("砖墙", {corners[i], corners[(i + 1) % 4]})) {
                Instance(*wall).SetParamExpr("墙位置", "外墙");
                ring.push_back(wall);
            }
        for (const GPointF& corner : corners)
            if (!Draw("砼柱", {corner}))
                return {};
        return ring.size() == 4 ? ring : std::vector<TCaDigitizerShape*>{};
    }
    // A library 构造柱 240 x 240 with 全部纵筋 4C12, 箍筋 A6@200 and 肢数 2*2
    // in the middle of a 砖墙 (0, Y)..(6000, Y) (and, when Above names a kind,
    // under one of it drawn along the wall), recalculated once with its
    // steel; none when a shape could not be drawn.
    TCaDigitizerShape* DrawConstructPillarInAWall(const char* Above = nullptr, double Y = 0)
    {
        if (!Draw("砖墙", {{0, Y}, {6000, Y}}) || (Above && !Draw(Above, {{0, Y}, {6000, Y}})))
            return nullptr;
        FNotations["构造柱"] = {{"全部纵筋", "4C12"}, {"箍筋", "A6@200"}, {"肢数", "2*2"}};
        TCaDigitizerShape* pillar = Draw("构造柱", {{3000, Y}});
        if (pillar && FProject->RecalculateAll() != 0)
            ADD_FAILURE() << "RecalculateAll";
        FProject->GetComponentList()->RefreshSteel();
        return pillar;
    }
    // A library 桩承台 of the two-pile cap "矩形(二桩)" 2000 x 800 (b 400, d
    // 400, e 600) and 1000 high, with the steel notations, drawn at the origin
    // of the foundation storey and recalculated once with its steel; none when
    // it could not be drawn.
    TCaDigitizerShape* DrawTwoPileCap(std::vector<std::pair<std::string, std::string>> Notations)
    {
        TCaDigitizerShape* cap = DrawPileCap("TCaRectTwoPegStageParameterizeShape",
                                             {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1000"}}, std::move(Notations));
        RecalculateWithSteel();
        return cap;
    }
    // A library 桩承台 of the section class with the sizes and notations,
    // drawn at the point of the foundation storey.
    TCaDigitizerShape* DrawPileCap(const char* ShapeClass, std::vector<std::pair<std::string, std::string>> Sizes,
                                   std::vector<std::pair<std::string, std::string>> Notations, GPointF At = {0, 0})
    {
        FFootingShapes["桩承台"] = ShapeClass;
        FFootingSizes["桩承台"] = std::move(Sizes);
        FNotations["桩承台"] = std::move(Notations);
        return DrawOnTheFoundationStorey("桩承台", {At});
    }
    // Library 砼柱 at the points, and the notations of the frame beams drawn
    // next: 上部通长筋 2C20, 下部通长筋 3C22, 箍筋 A8@200(2); false when a pillar
    // could not be drawn.
    bool FrameBeamNotationsAndPillars(const std::vector<GPointF>& Pillars)
    {
        FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
        return std::ranges::all_of(Pillars, [this](const GPointF& At) { return Draw("砼柱", {At}) != nullptr; });
    }
    // "自动生成吊筋" on the board's sheet with the project's notations of
    // hanging bars and additional hoops; whether it placed any.
    bool HangingBarsGenerated(const char* Hanging, const char* Additional)
    {
        FProject->SetHangSteelInfo(Hanging);
        FProject->SetAdditionalHoopSteelCount(Additional);
        TCaGirderHangSteelDisposeCommand command;
        command.SetProject(FProject);
        command.GetSheets() = {FSheet};
        command.Execute();
        return command.GetGenerated();
    }
    // One "重新计算" with the steel, its bars refreshed.
    void RecalculateWithSteel()
    {
        if (FProject->RecalculateAll() != 0)
            ADD_FAILURE() << "RecalculateAll";
        FProject->GetComponentList()->RefreshSteel();
    }
    // A lone 砼柱 of storey 1 (no beam at its top) drawn 10 m apart for each
    // case, with 角筋 4C25, the case's middle bars, A8@100/200 over its legs
    // and layouts; after one "重新计算" each has the case's hoops, Count of each.
    struct THoopCase {
        const char* Limbs;
        const char* BLayout;
        const char* HLayout;
        const char* B;
        const char* H;
        const char* BMiddle; // the middle bars of one B side
        const char* HMiddle;
        int Count;
        std::vector<std::pair<const char*, int>> Hoops; // "length weight", how many
    };
    void ExpectLonePillarHoops(std::span<const THoopCase> Cases);
    // Storey 2, 3000 high, over storey 1.
    void AddSecondStorey() { AddStorey(2); }
    // A 砼墙 6000 long along y = Y on storey 1 with the vertical bars Below and
    // one over it on storey 2 with Above, both with (2)C10@200 and A6@600*600.
    std::pair<TCaDigitizerShape*, TCaDigitizerShape*> DrawWallOverWall(const char* Below, const char* Above, double Y)
    {
        const std::vector<GPointF> line{{0, Y}, {6000, Y}};
        FNotations["砼墙"] = {{"垂直分布钢筋", Below}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
        TCaDigitizerShape* lower = Draw("砼墙", line);
        FNotations["砼墙"] = {{"垂直分布钢筋", Above}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
        return {lower, DrawOn(*StoreySheet(2), "砼墙", line)};
    }
    // Storey No, 3000 high, over the others.
    void AddStorey(int No)
    {
        TCaBuildingFloorList& storeys = *FProject->GetBuildingFloorList();
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo(std::to_string(No));
        storey->SetName(std::to_string(No) + "层");
        storey->SetHeight(3000);
        storeys.Add(storey.release());
        TCaCommFloorMediator::SyncFloors(FProject);
    }
    // One instance drawn as Draw does on a sheet of the foundation storey,
    // where footings lie; the board's sheet stays that of storey 1.
    TCaDigitizerShape* DrawOnTheFoundationStorey(std::string_view SubClass, const std::vector<GPointF>& Points)
    {
        return DrawOn(*StoreySheet(0), SubClass, Points);
    }
    // A lone 砼条基 drawn 6000 long on the foundation storey with 受力筋
    // C12@200 and 分布筋 C8@250, and the project calculated with its steel.
    TCaDigitizerShape* LoneStripCalculated()
    {
        FNotations["砼条基"] = {{"受力筋", "C12@200"}, {"分布筋", "C8@250"}};
        TCaDigitizerShape* strip = DrawOnTheFoundationStorey("砼条基", {{0, 0}, {6000, 0}});
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        return strip;
    }
    // A 砼墙 drawn 6000 long, its definition, and a 门 at 1500 and a 窗 at
    // 4000 hung in it.
    std::tuple<TCaDigitizerShape*, TCaComponentSet*, TCaDigitizerShape*, TCaDigitizerShape*> ConcreteWallWithADoorAndAWindow()
    {
        TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
        TCaComponentSet* walls = FProject->GetComponentSetList()->GetCurrentComponentSet();
        TCaDigitizerShape* door = Draw("门", {{1500, 0}});
        return {wall, walls, door, Draw("窗", {{4000, 0}})};
    }
    // The floor instance of the drawn shape's component.
    static TCaComponent& Instance(TCaDigitizerShape& Shape)
    {
        return *kvld::ComponentOf(&Shape)->GetFloorComponent(0);
    }

    // The lowest and highest Y of the one polygon a shape drawn along the X
    // axis has on storey 1: how far its outline reaches to each side of its
    // line; empty when it has not exactly one.
    static std::optional<std::pair<double, double>> AcrossTheLine(TCaDigitizerShape& Shape)
    {
        TCaMultiPolygonList* polygons = Shape.GetFloorMultiPolygonList()->GetFloorPolygonsOf("1");
        TArrayGPointF outline;
        if (!polygons || polygons->GetCount() != 1 ||
            !polygons->GetPolygonPointsByID(polygons->GetPolygon(0)->GetID(), outline) || outline.empty())
            return std::nullopt;
        const auto [low, high] = std::ranges::minmax(outline, {}, &GPointF::Y);
        return std::pair{low.Y, high.Y};
    }

    // The project's bill item of the code, nullptr when none.
    TCaListing* Bill(std::string_view Code) const
    {
        TCaQDDEItemList* items = FProject->GetQDDEItemList();
        const int index = items->IndexOfCode(Code);
        return index < 0 ? nullptr : dynamic_cast<TCaListing*>(items->GetItem(index));
    }

    // The quantities of every bill item of the code, summed (the kinds billed
    // under one code may make several items of it).
    double Billed(std::string_view Code) const
    {
        double billed = 0;
        TCaQDDEItemList* items = FProject->GetQDDEItemList();
        for (int i = 0; i < items->GetCount(); ++i)
            if (auto* bill = dynamic_cast<TCaListing*>(items->GetItem(i)); bill && bill->GetCode() == Code)
                billed += bill->GetQty();
        return billed;
    }

    // "重新计算": the beam's labels follow its spans, the collective label
    // first, filled from its section's notations, then one per span.
    TCaGirderLableList& RecalculatedLables(TCaComponent& Beam)
    {
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        return *Beam.GetGirderLableList();
    }

    // Seven library 框架梁 300 x 600 on the axes round two bays 0..6000 and
    // 6000..12000 x 0..4000, and a library 现浇板 120 over each bay drawn after
    // the beams (so it lies on top of them), with its outline built; with
    // OneSlabDefinition the right slab is drawn of the left one's definition.
    void DrawTwoBays(bool OneSlabDefinition = false)
    {
        const std::pair<GPointF, GPointF> beams[] = {{{0, 0}, {6000, 0}},       {{6000, 0}, {12000, 0}},
                                                     {{0, 4000}, {6000, 4000}}, {{6000, 4000}, {12000, 4000}},
                                                     {{0, 0}, {0, 4000}},       {{6000, 0}, {6000, 4000}},
                                                     {{12000, 0}, {12000, 4000}}};
        for (const auto& [from, to] : beams)
            ASSERT_NE(Draw("框架梁", {from, to}), nullptr);
        for (double x : {0.0, 6000.0}) {
            const std::vector<GPointF> corners{{x, 0}, {x + 6000, 0}, {x + 6000, 4000}, {x, 4000}};
            TCaDigitizerShape* slab = nullptr;
            if (x > 0 && OneSlabDefinition) {
                ASSERT_TRUE(FMediator.StartDrawComponent());
                slab = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
                ASSERT_NE(slab, nullptr);
                for (const GPointF& p : corners)
                    slab->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
                FMediator.EndDrawMode(false);
            } else {
                slab = Draw("现浇板", corners);
            }
            ASSERT_NE(slab, nullptr);
            slab->RebuildPolygons();
        }
    }

    // Four library 框架梁 300 x 600 on the axes round the bay 0..6000 x
    // 0..4000 and a library 现浇板 over it drawn after them, with the outline
    // the board's outline-drawn message builds.
    void DrawBayOnFourBeams(TCaDigitizerShape*& Slab)
    {
        const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(Draw("框架梁", {corners[i], corners[(i + 1) % 4]}), nullptr);
        Slab = Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
        ASSERT_NE(Slab, nullptr);
        Slab->RebuildPolygons();
    }

    // The two bays drawn and recalculated once, as the slab bars find them.
    void DrawTwoBaysRecalculated()
    {
        ASSERT_NO_FATAL_FAILURE(DrawTwoBays());
        EXPECT_EQ(FProject->RecalculateAll(), 0);
    }

    // Bars of the current definition laid along X ("水平") by "单板布置" with a
    // click at the model point; the placed shapes of the sub-class after it.
    std::vector<TCaDigitizerShape*> LayAlongXOverTheSlabAt(const GPointF& At, std::string_view SubClass)
    {
        return LayOverTheSlabAt(At, SubClass, 0);
    }
    // The same in the direction Mode answers "询问" with (0 "水平", 1 "垂直").
    std::vector<TCaDigitizerShape*> LayOverTheSlabAt(const GPointF& At, std::string_view SubClass, std::uint8_t Mode)
    {
        auto view = std::make_shared<kvld::test::TBoardSteelView>();
        FMediator.SetImageForm(view);
        auto& command = Cached<TCaDisposeSupportSteelBySingleBoardCommand>();
        command.SetProxy(&FProxy);
        StartOnMediator<TCaDisposeSupportSteelBySingleBoardCommand>();
        command.SetImageForm(view);
        view->Chosen = Mode;
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(At.X, At.Y));
        command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(At.X, At.Y));
        FMediator.SetCurrentCommand(nullptr);
        return PlacedOf(SubClass);
    }

    // Bars of the current definition laid by "按梁布置": a click on the beam at
    // Beam, then one on the side of the left label at Side.
    void LayOnTheBeam(const GPointF& Beam, const GPointF& Side)
    {
        TCaBaseCommand* command = StartAsking(&LibraryTakeOff::StartCommand<TCaDisposeByGirderCommand>,
                                              std::make_shared<kvld::test::TBoardSteelView>());
        for (const GPointF& p : {Beam, Side})
            if (command) {
                command->MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(p.X, p.Y));
                command->MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(p.X, p.Y));
            }
        FMediator.SetCurrentCommand(nullptr);
    }

public:
    // A placement command of class T started on the mediator; its class name.
    template <class T> static std::string StartCommand(LibraryTakeOff& Scene)
    {
        Scene.StartOnMediator<T>();
        return T::StaticClassInfo().FName;
    }

protected:
    // The command Start starts, asking View; nullptr (and a failure) when
    // the mediator runs another.
    TCaBaseCommand* StartAsking(std::string (*Start)(LibraryTakeOff&), const std::shared_ptr<kvld::test::TBoardSteelView>& View)
    {
        FMediator.SetImageForm(View);
        const std::string started = Start(*this);
        TCaBaseCommand* command = FMediator.GetCurrentCommand();
        if (!command || command->ClassInfo().FName != started) {
            ADD_FAILURE() << started;
            return nullptr;
        }
        command->SetImageForm(View);
        return command;
    }
    // The placed shapes of the sub-class on the board's sheet, in drawing order.
    std::vector<TCaDigitizerShape*> PlacedOf(std::string_view SubClass) const
    {
        std::vector<TCaDigitizerShape*> bars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetCompSubClass() == SubClass)
                bars.push_back(shape);
        return bars;
    }

    // The bay of the pillar test below with its two top bars, along X and
    // along Y.
    void LayTopBarsBothWaysOverABayDugByPillars(std::vector<TCaDigitizerShape*>& Bars);
    // A bottom bar "水平" and then a top bar "垂直" of the sub-class and
    // notation laid by "单板布置" with a click at (1000, 1000); the placed bars
    // of the sub-class after them.
    std::vector<TCaDigitizerShape*> LayBottomAndTopBars(std::string_view SubClass, const char* Notation);
    // The library 筏板 0..6000 x 0..4000 on the foundation storey with library
    // 砼柱 500 x 500 standing at Pillars, and its bottom bar "水平" and top
    // bar "垂直" C12@200 by "单板布置": the bars of a lone raft (worked by hand
    // below) whatever the pillars.
    // The lone raft's bars along X and Y ("kind grade length weight") and the
    // summary's weight, as 筏板端部节点's construction 节点1 gives them.
    struct TLoneRaftBars {
        const char* FAlongX = "底筋 C12 6208 5.51";
        const char* FAlongY = "面筋 C12 4208 3.74";
        const char* FWeight = "231.65";
    };
    void ExpectTheLoneRaftsMainBars(const std::vector<GPointF>& Pillars, const char* Construction,
                                    const TLoneRaftBars& Bars);

    // The project's steel summary: each grade's total weight by its name.
    static std::map<std::string, std::string> SteelWeights(TCaProject& Project)
    {
        std::map<std::string, std::string> weights;
        TCaSteelSummaryList& summary = *Project.GetSteelSummaryList();
        for (int i = 0; i < summary.GetCount(); ++i)
            weights[summary.GetSummary(i)->GetDisplayName()] = summary.GetSummary(i)->GetTotalWeight();
        return weights;
    }

    // The bars of a placed slab bar as "kind grade length weight picture"
    // with their counts.
    static std::map<std::string, std::size_t> SlabBarRows(TCaDigitizerShape& Shape)
    {
        std::map<std::string, std::size_t> rows;
        auto* steel = dynamic_cast<TCaSteel*>(Instance(Shape).GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
        for (int k = 0; list && k < list->GetCount(); ++k) {
            TCaBaseCompSteel& bar = *list->Items(k);
            ++rows[bar.GetCompSteelType() + " " + bar.GetSteelLevel() + bar.GetSteelDiameter() + " " +
                   kvld::FloatToStr(bar.GetSteelLength()) + " " + kvld::FloatToStr(bar.GetSteelWeight()) + " " +
                   bar.GetSteelPicNum()];
        }
        return rows;
    }

    // The bars of each placed slab bar of the sub-class in the project's list
    // order, "kind grade length weight picture" with their counts; each bar
    // is a single one.
    static std::vector<std::map<std::string, std::size_t>> PlacedBarRows(TCaProject& Project,
                                                                        std::string_view SubClass)
    {
        std::vector<std::map<std::string, std::size_t>> all;
        auto* placed = dynamic_cast<IList*>(Project.GetBluePrintComponentList());
        for (int i = 0; placed && i < placed->GetCount(); ++i) {
            auto* component = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i));
            if (!component || component->GetCompSubClass() != SubClass)
                continue;
            auto* steel = dynamic_cast<TCaSteel*>(component->GetFloorComponent(0)->GetCaSteel()->GetSteelItem());
            TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
            std::map<std::string, std::size_t>& rows = all.emplace_back();
            for (int k = 0; list && k < list->GetCount(); ++k) {
                TCaBaseCompSteel& bar = *list->Items(k);
                EXPECT_EQ(bar.GetSteelRadical(), "1");
                ++rows[bar.GetCompSteelType() + " " + bar.GetSteelLevel() + bar.GetSteelDiameter() + " " +
                       kvld::FloatToStr(bar.GetSteelLength()) + " " + kvld::FloatToStr(bar.GetSteelWeight()) + " " +
                       bar.GetSteelPicNum()];
            }
        }
        return all;
    }

    // The project's bars of each placed slab bar of the sub-class (as
    // PlacedBarRows), recalculated, equal Hand; so they do once the project is
    // saved and opened again.
    void ExpectBarRowsKeptThroughReopening(std::string_view SubClass,
                                           const std::vector<std::map<std::string, std::size_t>>& Hand)
    {
        const auto rowsOf = [SubClass](TCaProject& Project) {
            EXPECT_EQ(Project.RecalculateAll(), 0);
            Project.GetComponentList()->RefreshSteel();
            return PlacedBarRows(Project, SubClass);
        };
        EXPECT_EQ(rowsOf(*FProject), Hand);
        const kvld::test::TTempFolder folder;
        TCaDocument reopened;
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
        reopened.RunAfterOpenSteps();
        EXPECT_EQ(rowsOf(*reopened.GetProject()), Hand);
    }

    // The project saved into Folder and opened again as Reopened.
    void SaveAndReopen(const kvld::test::TTempFolder& Folder, TCaDocument& Reopened)
    {
        TCaDocument& document = *kvld::AppContext()->GetDocument();
        document.SetFolder(Folder.Path().string());
        // The bill rules the project saves are its own copy, as the new-project
        // wizard makes it, never the shipped file.
        const fs::path billRules = FProject->GetProjectDir() / "清单规则" / "清单规则.rul";
        fs::create_directories(billRules.parent_path());
        fs::copy_file(fs::path(KVLD_RESOURCES) / "系统数据" / "清单规则" / "13清单" / "清单规则.rul", billRules);
        dynamic_cast<kvld::ISettingsFile&>(*FProject->GetResvLenQDRuleList()).LoadSettings(billRules);
        int result = -1;
        document.Save(result);
        ASSERT_EQ(result, 0);
        Reopened.LoadFromFile(document.GetMainFilePath(), result);
        ASSERT_EQ(result, 0);
    }

    // The further kinds Draw clicks on the board point by point, as a user
    // draws them, instead of adding their points to the shape.
    std::set<std::string> FClicked;
    // The section a hole is drawn with.
    const char* FHoleSection = "TCaRectangleWindowParameterizeShape";
    // The section a footing is drawn with, by sub-class: the cuboid "长方体"
    // or the strip's rectangle "矩形条基" unless a test says.
    std::map<std::string, std::string> FFootingShapes{{"独立基础", "TCaCubeParameterizeShape"},
                                                      {"砼条基", "TCaRectangleBaseParameterizeShape"}};
    // Its sizes: the cuboid's a (its "长"), b ("宽") and h; the strip's width
    // a and depth b.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> FFootingSizes{
        {"独立基础", {{"a", "1500"}, {"b", "1500"}, {"h", "500"}}}, {"砼条基", {{"a", "800"}, {"b", "300"}}}};
    // The bar notations a kind's section is drawn with, by sub-class.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> FNotations;
    kvld::test::TBillLibrary FBills{ShippedBillScripts()};
    const kvld::test::TShippedRules FRules{fs::path(KVLD_RESOURCES) / "系统数据"};
};

// Hand working (storey 1, 3000 high; the library's defaults):
// - 砼柱, two pillars of the rectangle 500 x 500, one click each, the
//   storey's height: [参数图!断面面积] x [层高] = 0.5 x 0.5 x 3 = 0.75 m3
//   each, 1.5 m3; a rectangular concrete pillar is 010502001 矩形柱.
// - 框架梁 of the rectangle 300 x 600, its sizes read from its section,
//   drawn 6000 long on its own: 6 x 0.3 x 0.6 = 1.08 m3; a single
//   rectangular beam is 010503002 矩形梁.
// - 砖墙, 240 thick drawn 5000 long, the storey's height: 5 x 0.24 x 3 =
//   3.6 m3, less the door and the window hung in it (below), each taken out
//   as its opening times the wall's thickness and kept to two decimals: the
//   door 1.89 x 0.24 = 0.4536 -> 0.45, the window 2.25 x 0.24 = 0.54; 3.6 -
//   0.45 - 0.54 = 2.61 m3, 010401003 实心砖墙.
// - 现浇板, 120 thick over 4000 x 5000 on its own: 20 x 0.12 = 2.4 m3; the
//   library's slab goes with beams, 010505001 有梁板.
// - 砼墙, 200 thick drawn 4000 long, the storey's height: 4 x 0.2 x 3 =
//   2.4 m3, 010504001 直形墙.
// - 门 of the door rectangle 900 x 2100, clicked on the brick wall: its
//   opening follows its section, 0.9 x 2.1 = 1.89 m2, 010801001 木质门; 窗
//   of the window rectangle 1500 x 1500, also in the brick wall: 2.25 m2,
//   010807001 金属（塑钢、断桥）窗.
// - 砼条基, 800 wide and 300 thick drawn 5000 long: 5 x 0.8 x 0.3 = 1.2 m3,
//   010501002 带形基础; 独立基础, 1500 x 1500 x 500: 1.125 m3, kept to two
//   decimals 1.13, 010501003 独立基础.
// Each other kind stands apart from the others, so nothing cuts it.
// Beside its volume each concrete kind bills its formwork, measured by the
// library's formula for the quantity its GUID item names:
// - 砼柱 清单模板, section perimeter x storey height: 2 x (0.5 + 0.5) x 3 =
//   6 m2 each, 12 m2, 011702002 矩形柱.
// - 框架梁 清单模板, 梁长 x (b + 2h): 6 x (0.3 + 2 x 0.6) = 9 m2, 011702006
//   矩形梁.
// - 现浇板 清单模板, its plan: 4 x 5 = 20 m2, 011702014 有梁板.
// - 砼墙 清单模板, both faces: 2 x 4 x (3 - 0) = 24 m2, 011702011 直形墙.
// - 砼条基 2 x 5 x 0.3 = 3 m2 and 独立基础 2 x (1.5 + 1.5) x 0.5 = 3 m2,
//   each its own bill item 011702001 基础 (their conditions differ).
TEST_F(LibraryTakeOff, OneRecalculationFillsEveryKindsBillFromTheLibrary)
{
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    Draw("砼柱", {{3000, 0}});
    TCaDigitizerShape* beam = Draw("框架梁", {{0, -10000}, {6000, -10000}});
    Draw("砖墙", {{0, -20000}, {5000, -20000}});
    TCaDigitizerShape* slab = Draw("现浇板", {{20000, 0}, {24000, 0}, {24000, -5000}, {20000, -5000}});
    TCaDigitizerShape* wall = Draw("砼墙", {{0, -30000}, {4000, -30000}});
    EXPECT_NE(Draw("门", {{1000, -20000}}), nullptr);
    EXPECT_NE(Draw("窗", {{3500, -20000}}), nullptr);
    TCaDigitizerShape* strip = Draw("砼条基", {{0, -40000}, {5000, -40000}});
    TCaDigitizerShape* footing = Draw("独立基础", {{10000, -40000}});
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    // Every concrete kind names its bill formwork 清单模板, the quantity the
    // bill rules deduct from; none keeps a second name for it.
    for (auto [shape, hand] : {std::pair{pillar, 6.0}, {beam, 9.0}, {slab, 20.0}, {wall, 24.0}, {strip, 3.0},
                               {footing, 3.0}}) {
        ASSERT_NE(shape, nullptr);
        TCaComponent& instance = Instance(*shape);
        SCOPED_TRACE(instance.GetCompSubClass());
        EXPECT_NEAR(instance.GetParamValue("清单模板"), hand, 1e-9);
        EXPECT_FALSE(instance.HasParam("模板面积"));
    }

    struct TBillCase {
        const char* FCode;
        const char* FName;
        const char* FUnits;
        double FHand;
    };
    for (const TBillCase& c : {TBillCase{"010502001", "矩形柱", "m3", 1.5}, TBillCase{"010503002", "矩形梁", "m3", 1.08},
                               TBillCase{"010401003", "实心砖墙", "m3", 2.61}, TBillCase{"010505001", "有梁板", "m3", 2.4},
                               TBillCase{"010504001", "直形墙", "m3", 2.4}, TBillCase{"010801001", "木质门", "m2", 1.89},
                               TBillCase{"010807001", "金属（塑钢、断桥）窗", "m2", 2.25},
                               TBillCase{"010501002", "带形基础", "m3", 1.2},
                               TBillCase{"010501003", "独立基础", "m3", 1.13},
                               TBillCase{"011702002", "矩形柱", "m2", 12}, TBillCase{"011702006", "矩形梁", "m2", 9},
                               TBillCase{"011702014", "有梁板", "m2", 20}, TBillCase{"011702011", "直形墙", "m2", 24},
                               TBillCase{"011702001", "基础", "m2", 3}}) {
        SCOPED_TRACE(c.FCode);
        TCaListing* bill = Bill(c.FCode);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->GetName(), c.FName);
        EXPECT_EQ(bill->GetUnits(), c.FUnits);
        EXPECT_NEAR(bill->GetQty(), c.FHand, 1e-6);
    }
}

// Hand working (storey 1, 0..3000, the library's sets under the shipped
// break rules):
// - 砖墙 drawn 3000 long, 240 thick, 3 m high: 3 x 0.24 x 3 = 2.16 m3; a
//   400 x 400 pillar centred 200 from its start covers its first 400 and
//   breaks it, taking 0.4 x 0.24 x 3 = 0.288 m3: 墙净长 2.6 m and 2.6 x 0.24
//   x 3 = 1.872 m3 are left, 1.87 to two decimals; its plan keeps 2.6 x 0.24
//   = 0.624 m2.
// - The same wall between two such pillars centred on its ends, with a
//   框架梁 300 x 600 over it (its top at the storey's top, its bottom 600
//   lower): each pillar takes 200 off the wall and the beam, 墙净长 and 梁长
//   3 - 0.4 = 2.6 m; the beam keeps 2.6 x 0.3 x 0.6 = 0.468 m3, 0.47, and
//   takes its 600 off the wall's height (墙高扣减值), 2.6 x 0.24 x (3 - 0.6)
//   = 1.4976 m3, 1.5.
// The bill of brick walls sums both, 1.87 + 1.5 = 3.37 m3.
TEST_F(LibraryTakeOff, ALibraryWallIsCutByThePillarAtItsEndAndLoweredByTheBeamOverIt)
{
    Draw("砼柱", {{200, 0}}, "400", "400");
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {3000, 0}});
    Draw("砼柱", {{0, -10000}}, "400", "400");
    Draw("砼柱", {{3000, -10000}}, "400", "400");
    TCaDigitizerShape* lowered = Draw("砖墙", {{0, -10000}, {3000, -10000}});
    TCaDigitizerShape* beam = Draw("框架梁", {{0, -10000}, {3000, -10000}});
    ASSERT_TRUE(wall && lowered && beam);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_NEAR(wall->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, 0.624, 1e-6);
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙净长"), 2.6, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙高扣减值"), 0, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), 1.87, 1e-9);
    EXPECT_NEAR(Instance(*lowered).GetParamValue("墙净长"), 2.6, 1e-9);
    EXPECT_NEAR(Instance(*lowered).GetParamValue("墙高扣减值"), 600, 1e-9);
    EXPECT_NEAR(Instance(*lowered).GetParamValue("砖墙清单实体"), 1.5, 1e-9);
    EXPECT_NEAR(Instance(*beam).GetParamValue("梁高"), 600, 1e-9);
    EXPECT_NEAR(Instance(*beam).GetParamValue("梁长"), 2.6, 1e-9);
    EXPECT_NEAR(Instance(*beam).GetParamValue("清单实体"), 0.47, 1e-9);
    TCaListing* walls = Bill("010401003");
    ASSERT_NE(walls, nullptr);
    EXPECT_NEAR(walls->GetQty(), 1.87 + 1.5, 1e-6);
}

// Hand working (storey 1, 0..3000): a 砖墙 240 thick drawn 6000 long under a
// 框架梁 300 x 600 along it, with nothing under the beam; apart, the same
// between two 砼柱 400 x 400 centred on its ends. Each beam takes its 600 off
// its wall's height (墙高扣减值), at every recalculation alike:
// - on its own, 6 x 0.24 x (3 - 0.6) = 3.456 -> 3.46 m3;
// - between the pillars, 5.6 x 0.24 x 2.4 = 3.2256 -> 3.23 m3.
TEST_F(LibraryTakeOff, ABeamOverALibraryWallLowersItAtEveryRecalculation)
{
    struct TCase {
        double FY;
        bool FPillars;
        double FWall;
        TCaDigitizerShape* FWallShape = nullptr;
    };
    TCase cases[] = {{0, false, 3.46}, {-10000, true, 3.23}};
    for (TCase& c : cases) {
        if (c.FPillars) {
            Draw("砼柱", {{0, c.FY}}, "400", "400");
            Draw("砼柱", {{6000, c.FY}}, "400", "400");
        }
        c.FWallShape = Draw("砖墙", {{0, c.FY}, {6000, c.FY}});
        ASSERT_NE(Draw("框架梁", {{0, c.FY}, {6000, c.FY}}), nullptr);
        ASSERT_NE(c.FWallShape, nullptr);
    }
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        for (const TCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "run " << run << ", pillars " << c.FPillars);
            EXPECT_NEAR(Instance(*c.FWallShape).GetParamValue("墙高扣减值"), 600, 1e-9);
            EXPECT_NEAR(Instance(*c.FWallShape).GetParamValue("砖墙清单实体"), c.FWall, 1e-9);
        }
    }
}

// The library's walls and pillars stand on their storey: with the first
// storey's floor raised to +1.5 m (its height 3000) they reach from 1500 to
// 4500 mm, and the pillar still breaks the wall, 3 - 0.4 = 2.6 m.
TEST_F(LibraryTakeOff, ALibraryKindsElevationsAreItsStoreys)
{
    FProject->GetBuildingFloorList()->GetFirstStorey()->SetBotElevation(1.5);
    TCaCommFloorMediator::SyncFloors(FProject);
    ASSERT_DOUBLE_EQ(FProject->GetFloorList()->FloorAt(1)->GetBotElevation(), 1500);
    TCaDigitizerShape* pillar = Draw("砼柱", {{200, 0}}, "400", "400");
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {3000, 0}});
    ASSERT_TRUE(pillar && wall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (TCaDigitizerShape* shape : {pillar, wall}) {
        EXPECT_NEAR(Instance(*shape).GetParamValue("底标高"), 1500, 1e-9);
        EXPECT_NEAR(Instance(*shape).GetParamValue("顶标高"), 4500, 1e-9);
    }
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙净长"), 2.6, 1e-9);
}

// A library pillar's section sizes follow the section it is drawn with, as
// the frame beam's do: a 400 x 600 rectangle gives 截面宽度 400 and 截面高度
// 600, and its volume over the storey's 3 m is 0.4 x 0.6 x 3 = 0.72 m3.
TEST_F(LibraryTakeOff, ALibraryPillarsSectionSizesAreItsSections)
{
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}}, "400", "600");
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_NEAR(Instance(*pillar).GetParamValue("截面宽度"), 400, 1e-9);
    EXPECT_NEAR(Instance(*pillar).GetParamValue("截面高度"), 600, 1e-9);
    EXPECT_NEAR(Instance(*pillar).GetParamValue("清单实体"), 0.72, 1e-9);
}

// The bill codes the library gives its kinds are items of the shipped bill
// database, under the name and unit the library records for them: none of
// them becomes a supplementary item.
TEST_F(LibraryTakeOff, EveryBillCodeOfTheLibraryIsInTheShippedBillDatabase)
{
    const std::optional<fs::path> database = kvld::BillDatabaseFile("LIB");
    ASSERT_TRUE(database.has_value());
    TCaSysCompSummaryList& summaries = kvld::SystemComponentStore().GetSummaryList();
    int codes = 0;
    for (int i = 0; i < summaries.GetCount(); ++i) {
        TCaGuidItemList& items = summaries.EntryAt(i)->GetGuidItemList();
        for (int k = 0; k < items.GetCount(); ++k) {
            TCaGuidItem* item = items.GetGuidItem(k);
            SCOPED_TRACE(summaries.EntryAt(i)->GetName() + " " + item->GetListCode());
            std::unique_ptr<TCaGuidItem> found(kvld::NewObject<TCaGuidItem>());
            EXPECT_TRUE(found->LoadFromDatabase(database->string(), item->GetListCode()));
            EXPECT_EQ(found->GetName(), item->GetName());
            EXPECT_EQ(found->GetUnits(), item->GetUnits());
            ++codes;
        }
    }
    EXPECT_GE(codes, 20);
}

// The earthwork and the stair by the calculation rules of GB 50854-2013 as
// the library's kinds state them, each drawn alone on storey 1 (the site
// level 场地标高 is the project's natural ground level, 0):
// - 平整场地 over 10 x 8 m: 80 m2, 010101001.
// - 挖土方 over a 2 x 3 m base, widened by the working face of 300 each side
//   to 2.6 x 3.6 = 9.36 m2 (perimeter 12.4 m), 010101004 挖基坑土方: its
//   bottom at -1000 is 1 m deep, above where the slope starts (1.5 m), 9.36
//   m3; at -2000, 2 m deep and sloped at 0.33, the frustum from 2.6 x 3.6 to
//   3.92 x 4.92: 2/6 x (9.36 + 4 x 3.26 x 4.26 + 3.92 x 4.92) = 28.0656,
//   28.07 m3.
// - 土方回填 over the same base, bottom at -1000, 2.5 m3 buried: 9.36 - 2.5 =
//   6.86 m3, 010103001 回填方.
// - 楼梯 over 2.6 x 5 m: 13 m2 (010506001 直形楼梯, and its formwork
//   011702024 楼梯); a stair well of 400 x 3000 is not deducted, one of 600
//   x 3000 is: 13 - 1.8 = 11.2 m2.
TEST_F(LibraryTakeOff, TheEarthworkAndTheStairTakeTheirQuantitiesByTheBillRules)
{
    const std::vector<GPointF> base{{0, -50000}, {2000, -50000}, {2000, -53000}, {0, -53000}};
    const auto at = [](const std::vector<GPointF>& Outline, double X) {
        std::vector<GPointF> moved;
        for (const GPointF& point : Outline)
            moved.push_back({point.X + X, point.Y});
        return moved;
    };
    const std::vector<GPointF> stair{{0, -60000}, {2600, -60000}, {2600, -65000}, {0, -65000}};
    struct TCase {
        const char* FSubClass;
        std::vector<GPointF> FOutline;
        std::vector<std::pair<const char*, const char*>> FTyped;
        double FHand;
    };
    const TCase cases[] = {
        {"平整场地", {{0, 0}, {10000, 0}, {10000, -8000}, {0, -8000}}, {}, 80},
        {"挖土方", base, {{"坑底标高", "-1000"}}, 9.36},
        {"挖土方", at(base, 10000), {{"坑底标高", "-2000"}}, 28.07},
        {"土方回填", at(base, 20000), {{"坑底标高", "-1000"}, {"埋设体积", "2.5"}}, 6.86},
        {"楼梯", stair, {{"楼梯井宽度", "400"}, {"楼梯井长度", "3000"}}, 13},
        {"楼梯", at(stair, 10000), {{"楼梯井宽度", "600"}, {"楼梯井长度", "3000"}}, 11.2},
    };
    std::vector<TCaDigitizerShape*> drawn;
    for (const TCase& c : cases) {
        TCaDigitizerShape* shape = Draw(c.FSubClass, c.FOutline);
        ASSERT_NE(shape, nullptr) << c.FSubClass;
        for (const auto& [code, value] : c.FTyped)
            Instance(*shape).SetParamExpr(code, value);
        drawn.push_back(shape);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        TCaComponent& instance = Instance(*drawn[i]);
        SCOPED_TRACE(instance.GetCompSubClass() + " " + std::to_string(cases[i].FHand));
        EXPECT_NEAR(instance.GetParamValue("清单实体"), cases[i].FHand, 1e-9);
        if (instance.GetCompSubClass() == "楼梯") {
            EXPECT_NEAR(instance.GetParamValue("清单模板"), cases[i].FHand, 1e-9);
        }
    }
    for (const auto& [code, hand] : {std::pair{"010101001", 80.0}, {"010101004", 9.36 + 28.07}, {"010103001", 6.86},
                                     {"010506001", 13 + 11.2}, {"011702024", 13 + 11.2}}) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(Billed(code), hand, 1e-6);
    }
}

// Hand working (storey 1, 0..3000): a 砖墙 240 thick drawn 6000 long holds
// a 门 900 x 2100 centred 1500 from its start and a 窗 1500 x 1500 centred
// 4000 from it. The door stands on the floor, 0..2100 mm; the window 900
// (离地高度) above it, 900..2400. The wall, 6 x 0.24 x 3 = 4.32 m3, loses
// each opening times its thickness (the shipped 2013 bill rule takes an
// opening over 0.3 m2 out of a brick wall's entity), each line kept to two
// decimals: the door 1.89 x 0.24 = 0.4536 -> 0.45, the window 2.25 x 0.24 =
// 0.54; 4.32 - 0.45 - 0.54 = 3.33 m3. A door clicked where no wall is
// finds nothing to hang in and is not placed.
TEST_F(LibraryTakeOff, ADoorAndAWindowInALibraryWallTakeTheirOpeningsOutOfIt)
{
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* door = Draw("门", {{1500, 0}});
    TCaDigitizerShape* window = Draw("窗", {{4000, 0}});
    ASSERT_TRUE(wall && door && window);
    EXPECT_EQ(door->GetHostShape(), wall);
    EXPECT_EQ(window->GetHostShape(), wall);
    EXPECT_EQ(Draw("门", {{1500, -5000}}), nullptr) << "no wall there";
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    struct TOpening {
        TCaDigitizerShape* FShape;
        const char* FArea;
        double FOpening;
        double FBottom;
        double FTop;
    };
    for (const TOpening& o : {TOpening{door, "清单门面积", 1.89, 0, 2100}, TOpening{window, "清单窗面积", 2.25, 900, 2400}}) {
        SCOPED_TRACE(o.FArea);
        EXPECT_NEAR(Instance(*o.FShape).GetParamValue("洞口面积"), o.FOpening, 1e-9);
        EXPECT_NEAR(Instance(*o.FShape).GetParamValue(o.FArea), o.FOpening, 1e-9);
        EXPECT_NEAR(Instance(*o.FShape).GetParamValue("底标高"), o.FBottom, 1e-9);
        EXPECT_NEAR(Instance(*o.FShape).GetParamValue("顶标高"), o.FTop, 1e-9);
    }
    EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), 3.33, 1e-9);
    TCaListing* walls = Bill("010401003");
    ASSERT_NE(walls, nullptr);
    EXPECT_NEAR(walls->GetQty(), 3.33, 1e-6);
}

// Hand working (storey 1, 0..3000): a 砼墙 200 thick drawn 6000 long holds
// the same 门 900 x 2100 and 窗 1500 x 1500 as the brick wall above. Each
// opening is over 1.0 m2, so the shipped 2013 bill rules take it out of the
// wall's 清单实体 and 清单模板.
// - 清单实体, 6 x 0.2 x 3 = 3.6 m3, loses each opening times the wall's
//   清单墙厚 (its 墙体厚度, 200): the door 1.89 x 0.2 = 0.378, the window
//   2.25 x 0.2 = 0.45; 3.6 - 0.828 = 2.772 -> 2.77 m3, 010504001 直形墙.
// - 清单模板, both faces 2 x 6 x 3 = 36 m2, loses the opening on both faces
//   and gains its side formwork (洞侧壁模板, the opening's sides times the
//   thickness of the wall it hangs in: a door's two jambs and head, a
//   window's four sides): the door -1.89 x 2 + (0.9 + 2 x 2.1) x 0.2 =
//   -3.78 + 1.02 = -2.76, the window -2.25 x 2 + 2 x (1.5 + 1.5) x 0.2 =
//   -4.5 + 1.2 = -3.3; 36 - 6.06 = 29.94 m2.
TEST_F(LibraryTakeOff, ADoorAndAWindowInALibraryConcreteWallTakeTheirOpeningsOutOfItsVolumeAndFormwork)
{
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* door = Draw("门", {{1500, 0}});
    TCaDigitizerShape* window = Draw("窗", {{4000, 0}});
    ASSERT_TRUE(wall && door && window);
    EXPECT_EQ(door->GetHostShape(), wall);
    EXPECT_EQ(window->GetHostShape(), wall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_NEAR(Instance(*door).GetParamValue("洞侧壁模板"), 1.02, 1e-9);
    EXPECT_NEAR(Instance(*window).GetParamValue("洞侧壁模板"), 1.2, 1e-9);
    TCaComponent& walls = Instance(*wall);
    EXPECT_NEAR(walls.GetParamValue("墙净长"), 6, 1e-9);
    EXPECT_NEAR(walls.GetRuleDeductTotal(false, "清单实体"), -0.378 - 0.45, 1e-9);
    EXPECT_NEAR(walls.GetRuleDeductTotal(false, "清单模板"), -2.76 - 3.3, 1e-9);
    EXPECT_NEAR(walls.GetParamValue("清单实体"), 2.77, 1e-9);
    EXPECT_NEAR(walls.GetParamValue("清单模板"), 29.94, 1e-9);
    TCaListing* walled = Bill("010504001");
    ASSERT_NE(walled, nullptr);
    EXPECT_NEAR(walled->GetQty(), 2.77, 1e-6);
    TCaListing* formwork = Bill("011702011");
    ASSERT_NE(formwork, nullptr);
    EXPECT_NEAR(formwork->GetQty(), 29.94, 1e-6);
}

// Hand working (storey 1, 0..3000): the library's 连窗门 of the shipped
// section "连窗门(窗在左)", 1500 wide over all and 2100 high, its door 900
// wide and its window's sill 900 up, and the library's 飘窗, 1800 x 1500
// with its sill 600 up and 600 deep, and the library's 圆形门 of diameter
// 1500 standing on the floor, hang in a wall drawn 8000 long.
// - 连窗门: the section's area 0.9 x 2.1 + 0.6 x (2.1 - 0.9) = 1.89 + 0.72
//   = 2.61 m2, its 清单门面积 and its bill 010801003 木质连窗门; its sides
//   the door's jamb and the window's, the head, the sill and the door's
//   jamb under the sill, 2.1 + 1.2 + 1.5 + 0.6 + 0.9 = 6.3 m, times the
//   wall: 1.26 m2 in a 砼墙 200 thick; 0..2100.
// - 飘窗: its opening 1.8 x 1.5 = 2.7 m2; its bill 清单窗面积 the frame
//   unfolded, (1.8 + 2 x 0.6) x 1.5 = 4.5 m2, 010807007; its sides 2 x (1.8
//   + 1.5) x 0.2 = 1.32 m2; 600..2100.
// - 圆形门: its opening pi x 0.75^2 = 1.76715 -> 1.77 m2 (its figures kept to
//   two decimals), its 清单门面积 and 010801001 木质门; its side the
//   circumference times the wall, pi x 1.5 x 0.24 = 1.131 -> 1.13 in the
//   brick wall, x 0.2 = 0.94248 -> 0.94 in the concrete one; 0..1500. The
//   shipped 2013 bill rules take it out of a wall whatever its size; a brick
//   wall loses its 清单实体, the opening times the wall, 1.77 x 0.24 =
//   0.4248 -> 0.42.
// - In a 砖墙 240 thick, 8 x 0.24 x 3 = 5.76 m3, each opening over 1.0 m2
//   goes out times the thickness: 2.61 x 0.24 = 0.6264 -> 0.63 and 2.7 x
//   0.24 = 0.648 -> 0.65, and the round door's 0.42: 5.76 - 0.63 - 0.65 -
//   0.42 = 4.06 m3.
// - In a 砼墙 200 thick, 8 x 0.2 x 3 = 4.8 m3 and 2 x 8 x 3 = 48 m2: 清单实体
//   4.8 - 2.61 x 0.2 - 2.7 x 0.2 - 1.77 x 0.2 = 4.8 - 0.522 - 0.54 - 0.354 =
//   3.384 -> 3.38 m3; 清单模板 48 - 2 x 2.61 + 1.26 - 2 x 2.7 + 1.32 - 2 x
//   1.77 + 0.94 = 37.36 m2.
TEST_F(LibraryTakeOff, ADoorWithAWindowABayWindowAndARoundDoorHangInALibraryWallAndTakeTheirOpeningsOutOfIt)
{
    struct TCase {
        std::string_view FWall;
        double FY;
        const char* FQuantity;
        double FWallQuantity;
        double FRoundSide;
    };
    const TCase cases[] = {{"砖墙", 0, "砖墙清单实体", 4.06, 1.13}, {"砼墙", -10000, "清单实体", 3.38, 0.94}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FWall);
        TCaDigitizerShape* wall = Draw(c.FWall, {{0, c.FY}, {8000, c.FY}});
        TCaDigitizerShape* door = Draw("连窗门", {{2000, c.FY}});
        TCaDigitizerShape* bay = Draw("飘窗", {{6000, c.FY}});
        TCaDigitizerShape* round = Draw("圆形门", {{4000, c.FY}});
        ASSERT_TRUE(wall && door && bay && round);
        EXPECT_EQ(round->GetHostShape(), wall);
        EXPECT_EQ(door->GetHostShape(), wall);
        EXPECT_EQ(bay->GetHostShape(), wall);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        TCaComponent& doors = Instance(*door);
        TCaComponent& bays = Instance(*bay);
        EXPECT_NEAR(doors.GetParamValue("洞口面积"), 2.61, 1e-9);
        EXPECT_NEAR(doors.GetParamValue("清单门面积"), 2.61, 1e-9);
        EXPECT_NEAR(doors.GetParamValue("底标高"), 0, 1e-9);
        EXPECT_NEAR(doors.GetParamValue("顶标高"), 2100, 1e-9);
        EXPECT_NEAR(bays.GetParamValue("洞口面积"), 2.7, 1e-9);
        EXPECT_NEAR(bays.GetParamValue("清单窗面积"), 4.5, 1e-9);
        EXPECT_NEAR(bays.GetParamValue("底标高"), 600, 1e-9);
        EXPECT_NEAR(bays.GetParamValue("顶标高"), 2100, 1e-9);
        TCaComponent& rounds = Instance(*round);
        EXPECT_NEAR(rounds.GetParamValue("清单门面积"), 1.77, 1e-9);
        EXPECT_NEAR(rounds.GetParamValue("洞侧壁模板"), c.FRoundSide, 1e-9);
        EXPECT_NEAR(rounds.GetParamValue("顶标高"), 1500, 1e-9);
        EXPECT_NEAR(Instance(*wall).GetParamValue(c.FQuantity), c.FWallQuantity, 1e-9);
        if (c.FWall == "砼墙") {
            EXPECT_NEAR(doors.GetParamValue("洞侧壁模板"), 1.26, 1e-9);
            EXPECT_NEAR(bays.GetParamValue("洞侧壁模板"), 1.32, 1e-9);
            EXPECT_NEAR(Instance(*wall).GetParamValue("清单模板"), 37.36, 1e-9);
        }
    }
    for (auto [code, hand] : {std::pair{"010801003", 2 * 2.61}, {"010807007", 2 * 4.5}, {"010801001", 2 * 1.77}}) {
        TCaListing* bill = Bill(code);
        ASSERT_NE(bill, nullptr) << code;
        EXPECT_NEAR(bill->GetQty(), hand, 1e-6) << code;
    }
}

// Hand working (storey 1, 0..3000): a hole of the library hangs in a wall
// drawn 6000 long, its bottom 900 (离地高度) above the floor; its opening is
// its section's area and its side formwork the section's perimeter times
// the thickness of its wall; a brick wall loses its 清单墙洞面积, the
// opening, times the wall's thickness. The shipped 2013 bill rules take a hole over
// 0.3 m2 out of a wall's entity and one over 1.0 m2 out of its formwork.
// - A 1000 x 1000 hole in a 砖墙 240 thick, 6 x 0.24 x 3 = 4.32 m3: 1 m2,
//   900..1900, side formwork 4 x 0.24 = 0.96; 4.32 - 1 x 0.24 = 4.08 m3.
// - A round hole of diameter 800 in such a wall: pi x 0.4^2 = 0.50265 ->
//   0.5 m2 (its figures kept to two decimals), its 洞口高 its diameter (its
//   section's "高"), its top a diameter above its bottom, 1700, side
//   formwork pi x 0.8 x 0.24 = 0.60319 -> 0.6; 0.5 x 0.24 = 0.12 off: 4.2 m3.
// Each hole's top above its floor, as the wall's steel and the lintel rule
// read it (GetWinDoorHeight), is its sill and its section's height: 1.9 m,
// 1.7 m for the round one (0.9 m, the sill alone, before).
// - A 1200 x 1000 hole in a 砼墙 200 thick, 6 x 0.2 x 3 = 3.6 m3 and 2 x 6
//   x 3 = 36 m2: 1.2 m2, side formwork 2 x 2.2 x 0.2 = 0.88; 清单实体 3.6 -
//   1.2 x 0.2 = 3.36 m3; 清单模板 36 - 2 x 1.2 + 0.88 = 34.48 m2.
// - A 1000 x 800 hole in such a wall, 0.8 m2: its entity loses 0.8 x 0.2 =
//   0.16, 3.44 m3; its formwork keeps 36 m2; side formwork 2 x 1.8 x 0.2 =
//   0.72.
TEST_F(LibraryTakeOff, AHoleInALibraryWallTakesItsSectionOutOfTheWall)
{
    struct THoleCase {
        const char* FWall;
        const char* FSection;
        const char* FB;
        const char* FH;
        double FOpening;
        double FSides;
        double FTop;
        const char* FEntity;
        double FEntityLeft;
        double FFormworkLeft; // < 0: no formwork quantity
    };
    const THoleCase cases[] = {
        {"砖墙", "TCaRectangleWindowParameterizeShape", "1000", "1000", 1, 0.96, 1900, "砖墙清单实体", 4.08, -1},
        {"砖墙", "TCaRoundHoleParameterizeShape", "800", nullptr, 0.5, 0.6, 1700, "砖墙清单实体", 4.2, -1},
        {"砼墙", "TCaRectangleWindowParameterizeShape", "1200", "1000", 1.2, 0.88, 1900, "清单实体", 3.36, 34.48},
        {"砼墙", "TCaRectangleWindowParameterizeShape", "1000", "800", 0.8, 0.72, 1700, "清单实体", 3.44, 36}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> drawn;
    double y = 0;
    for (const THoleCase& c : cases) {
        TCaDigitizerShape* wall = Draw(c.FWall, {{0, y}, {6000, y}});
        FHoleSection = c.FSection;
        TCaDigitizerShape* hole = Draw("洞", {{3000, y}}, c.FB, c.FH);
        ASSERT_TRUE(wall && hole) << c.FWall << " " << c.FSection;
        EXPECT_EQ(hole->GetHostShape(), wall);
        drawn.emplace_back(wall, hole);
        y -= 10000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const THoleCase& c = cases[i];
        SCOPED_TRACE(std::string(c.FWall) + " " + c.FSection + " " + c.FB);
        TCaComponent& hole = Instance(*drawn[i].second);
        TCaComponent& wall = Instance(*drawn[i].first);
        EXPECT_NEAR(hole.GetParamValue("洞口面积"), c.FOpening, 1e-6);
        EXPECT_NEAR(hole.GetParamValue("洞侧壁模板"), c.FSides, 1e-6);
        EXPECT_NEAR(hole.GetParamValue("底标高"), 900, 1e-9);
        EXPECT_NEAR(hole.GetParamValue("洞口高"), c.FTop - 900, 1e-9);
        EXPECT_NEAR(hole.GetParamValue("顶标高"), c.FTop, 1e-9);
        EXPECT_NEAR(hole.GetWinDoorHeight(), c.FTop / 1000, 1e-9);
        EXPECT_NEAR(wall.GetParamValue(c.FEntity), c.FEntityLeft, 1e-9);
        if (c.FFormworkLeft >= 0) {
            EXPECT_NEAR(wall.GetParamValue("清单模板"), c.FFormworkLeft, 1e-9);
        }
    }
}

// Hand working: the concrete wall above made 300 thick in its definition
// after the door and the window were hung in it. The next recalculation
// works every figure that reads the wall's thickness out again, the hung
// openings' side formwork included:
// - 洞侧壁模板: the door (0.9 + 2 x 2.1) x 0.3 = 1.53, the window 2 x (1.5 +
//   1.5) x 0.3 = 1.8.
// - 清单实体, 6 x 0.3 x 3 = 5.4 m3, less 1.89 x 0.3 = 0.567 and 2.25 x 0.3 =
//   0.675: 5.4 - 1.242 = 4.158 -> 4.16 m3.
// - 清单模板, 36 m2 less the door's 3.78 - 1.53 = 2.25 and the window's 4.5 -
//   1.8 = 2.7: 36 - 4.95 = 31.05 m2.
TEST_F(LibraryTakeOff, AWallMadeThickerGivesTheOpeningsInItTheirNewSideFormworkAtTheNextRecalculation)
{
    const auto [wall, walls, door, window] = ConcreteWallWithADoorAndAWindow();
    ASSERT_TRUE(wall && walls && door && window);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_NEAR(Instance(*door).GetParamValue("洞侧壁模板"), 1.02, 1e-9);

    walls->GetCurrentTemplate()->GetParamList()->SetParamExprByCode("墙体厚度", "300");
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_NEAR(Instance(*wall).GetParamValue("墙体厚度"), 300, 1e-9);
    EXPECT_NEAR(Instance(*door).GetParamValue("洞侧壁模板"), 1.53, 1e-9);
    EXPECT_NEAR(Instance(*window).GetParamValue("洞侧壁模板"), 1.8, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("清单实体"), 4.16, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("清单模板"), 31.05, 1e-9);
    TCaListing* formwork = Bill("011702011");
    ASSERT_NE(formwork, nullptr);
    EXPECT_NEAR(formwork->GetQty(), 31.05, 1e-6);
}

// Hand working (storey 1, 0..3000; axes 0 and 6000 each way): four 砼柱
// 400 x 400 centred on the crossings, four 框架梁 300 x 600 drawn axis to
// axis (2400..3000), a 现浇板 over the bay through the crossings (120
// thick, so 2880..3000: its top is the storey's top) and a 砖墙 240 thick
// drawn from 1000 to 5000 across the middle of the bay, clear of the beams.
// - The shipped dig-hole rules let pillars and beams dig into the slab: each
//   pillar takes its quarter inside the bay, 0.2 x 0.2 = 0.04 m2; each beam,
//   broken by the pillars to 6 - 0.4 = 5.6 m, the half of its width inside,
//   5.6 x 0.15 = 0.84 m2: 36 - 4 x 0.04 - 4 x 0.84 = 32.48 m2 of plan. The
//   slab's 清单实体 reads its plan, 32.48 x 0.12 = 3.8976, and the 2013 bill
//   rule keeps a pillar of 0.3 m2 or less (0.16 here) in the slab: what the
//   slab lost to the pillar comes back, not what the beams took of the
//   quarter, so each pillar's corner standing out of the beams, 0.05 x 0.05
//   = 0.0025: 4 x 0.0025 x 0.12 = 0.0012, 3.8988 -> 3.9 m3; its 清单模板 is
//   the plan, 32.48 m2.
// - The slab over the wall takes its thickness off the wall's height
//   (墙高扣减值 120): 4 x 0.24 x (3 - 0.12) = 2.7648 -> 2.76 m3.
// - The formwork bills: the slab's 32.48 m2, 011702014 有梁板; each beam
//   梁长 x (b + 2h), 5.6 x (0.3 + 2 x 0.6) = 8.4 m2, less the strip of its
//   inner face the slab's edge covers (the shipped 2013 formwork rule takes
//   a slab's contact off a beam), 5.6 x 0.12 = 0.672: 7.728 -> 7.73 m2,
//   30.92 m2, 011702006 矩形梁.
// - Each pillar's 清单模板 is its section perimeter x the storey height, 2 x
//   (0.4 + 0.4) x 3 = 4.8 m2, less what the shipped 2013 formwork rule takes
//   off a pillar where beams and slabs meet it. Beams and slabs do not dig
//   pillars, so the pillar keeps its outline and each face it shares is
//   measured: at the pillar on 0/0 (the others alike), the beam along y = 0
//   (y -150..150, 2400..3000) ends on the face x = 200 over its width, 0.3 x
//   0.6 = 0.18; the beam along x = 0 the same on the face y = -200, 0.18;
//   the slab (2880..3000) lies in the beams' height where the beams are, so
//   it meets the pillar only beside them, 50 on each of the two faces, 0.1 x
//   0.12 = 0.012. 4.8 - 0.18 - 0.18 - 0.012 = 4.428 -> 4.43 m2 each, four
//   pillars 17.72 m2, 011702002 矩形柱.
TEST_F(LibraryTakeOff, ALibrarySlabOnBeamsAndPillarsIsDugByThemAndLowersTheWallUnderIt)
{
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
    std::vector<TCaDigitizerShape*> pillars;
    for (const GPointF& c : corners)
        pillars.push_back(Draw("砼柱", {c}, "400", "400"));
    for (int i = 0; i < 4; ++i)
        Draw("框架梁", {corners[i], corners[(i + 1) % 4]});
    TCaDigitizerShape* slab = Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
    TCaDigitizerShape* wall = Draw("砖墙", {{1000, -3000}, {5000, -3000}});
    ASSERT_TRUE(slab && wall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    TCaComponent& slabs = Instance(*slab);
    EXPECT_NEAR(slabs.GetParamValue("顶标高"), 3000, 1e-9);
    EXPECT_NEAR(slabs.GetParamValue("底标高"), 2880, 1e-9);
    EXPECT_NEAR(slab->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, 32.48, 1e-6);
    EXPECT_NEAR(slabs.GetParamValue("清单实体"), 3.9, 1e-9);
    EXPECT_NEAR(slabs.GetParamValue("清单模板"), 32.48, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙高扣减值"), 120, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), 2.76, 1e-9);
    for (TCaDigitizerShape* pillar : pillars) {
        ASSERT_NE(pillar, nullptr);
        TCaComponent& pillars = Instance(*pillar);
        EXPECT_NEAR(pillars.GetRuleDeductTotal(false, "清单模板"), -0.372, 1e-9);
        EXPECT_NEAR(pillars.GetParamValue("清单模板"), 4.43, 1e-9);
        EXPECT_NEAR(pillars.GetParamValue("清单实体"), 0.48, 1e-9);
    }
    for (auto [code, hand] : {std::pair{"011702014", 32.48}, {"011702006", 30.92}, {"011702002", 17.72}}) {
        TCaListing* formwork = Bill(code);
        ASSERT_NE(formwork, nullptr) << code;
        EXPECT_NEAR(formwork->GetQty(), hand, 1e-6) << code;
    }
}

// Hand working (storey 1, 0..3000): the bay on four library 框架梁 300 x 600
// round 0..6000 x 0..4000 and the library 现浇板 120 over it, its edges on the
// beams' inner halves, 5.7 x 3.7 = 21.09 m2 of plan, less an opening about
// (3000, 2000) cut from it as "矩形板洞" cuts one, so that the slab's area is
// net of it. The shipped 2013 formwork rule takes an opening over 1.0 m2 out
// of a slab (it is out of the plan already, nothing is taken off again) and
// adds its side faces, the perimeter times the thickness, a line of its own to
// two decimals. The slab's formwork support height (模板支撑高度) is its
// bottom over the storey's floor, 3000 - 120 = 2880.
//   2000 x 1500: 21.09 - 3 = 18.09 m2, 18.09 x 0.12 = 2.1708 -> 2.17 m3;
//     sides 2 x (2 + 1.5) x 0.12 = 0.84: 18.09 + 0.84 = 18.93 m2;
//   1000 x 1000, not over 1.0 m2: 20.09 m2, 2.4108 -> 2.41 m3, no sides.
// A definition made from the library before it had the formwork's heights
// (模板支撑高度, 超高模板起算高度) keeps what it gave then: the plan alone,
// 18.09 m2, and its volume.
TEST_F(LibraryTakeOff, ASlabsOpeningAddsItsSideFacesToTheSlabsFormworkAndIsTakenOffOnce)
{
    struct TCase {
        const char* FName;
        double FLength;
        double FWidth;
        bool FOldDefinition;
        double FVolume;
        double FFormwork;
    };
    const TCase cases[] = {{"2000 x 1500", 2000, 1500, false, 2.17, 18.93},
                           {"1000 x 1000", 1000, 1000, false, 2.41, 20.09},
                           {"old definition", 2000, 1500, true, 2.17, 18.09}};
    // Each bay 10000 to the right of the one before, its slab a definition of
    // its own.
    std::vector<TCaDigitizerShape*> slabs;
    for (const TCase& c : cases) {
        const double left = 10000.0 * static_cast<double>(slabs.size());
        const GPointF corners[] = {{left, 0}, {left + 6000, 0}, {left + 6000, 4000}, {left, 4000}};
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(Draw("框架梁", {corners[i], corners[(i + 1) % 4]}), nullptr);
        TCaDigitizerShape* slab = Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
        ASSERT_NE(slab, nullptr);
        slab->RebuildPolygons();
        if (c.FOldDefinition)
            for (const char* code : {"模板支撑高度", "超高模板起算高度"}) {
                FProject->GetComponentSetList()->GetCurrentComponentSet()->GetCurrentTemplate()->GetParamList()->RemoveParamOfCode(code);
                Instance(*slab).GetParamList()->RemoveParamOfCode(code);
            }
        FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(slab));
        const double x = left + 3000;
        const double dx = c.FLength / 2;
        const double dy = c.FWidth / 2;
        ASSERT_NE(kvld::PlaceSlabOpening(FMediator, {{x - dx, 2000 - dy}, {x - dx, 2000 + dy}, {x + dx, 2000 + dy}, {x + dx, 2000 - dy}}, false, 0),
                  nullptr);
        slabs.push_back(slab);
    }
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        for (std::size_t i = 0; i < slabs.size(); ++i) {
            const TCase& c = cases[i];
            SCOPED_TRACE(std::string(c.FName) + (run ? ", calculated again" : ""));
            TCaComponent& slab = Instance(*slabs[i]);
            EXPECT_EQ(slab.HasParam("模板支撑高度"), !c.FOldDefinition);
            if (!c.FOldDefinition) {
                EXPECT_NEAR(slab.GetParamValue("模板支撑高度"), 2880, 1e-9);
            }
            EXPECT_NEAR(slab.GetParamValue("清单实体"), c.FVolume, 1e-9);
            EXPECT_NEAR(slab.GetParamValue("清单模板"), c.FFormwork, 1e-9);
        }
    }
}

// Hand working (storey 1, 0..3000): four 现浇板 120 thick, 6000 x 6000 each,
// 4000 apart, and in the middle of each, clear of its edges, a 砼柱 or a
// library 端柱 whose 柱断面面积 is its section. A pillar digs its whole
// section out of its slab, and the slab's bill entity reads that plan; the
// 2013 bill rule takes only a pillar of more than 0.3 m2 out of a slab, an
// end pillar as a concrete one, so a smaller one comes back as a line of its
// own.
//   600 x 600: 0.36 m2 > 0.3, 36 - 0.36 = 35.64 m2, 35.64 x 0.12 = 4.2768
//     -> 4.28 m3, nothing added back;
//   500 x 500: 0.25 m2, 36 - 0.25 = 35.75 m2, 35.75 x 0.12 = 4.29, and the
//     line "(0.3m2以内)" adds 0.25 x 0.12 = 0.03: 4.32 m3.
// Bill 010505001: 2 x (4.28 + 4.32) = 17.2 m3.
TEST_F(LibraryTakeOff, OnlyAPillarOfMoreThanThreeTenthsOfASquareMetreStaysOutOfTheSlabsBillEntity)
{
    struct TCase {
        const char* FKind;
        const char* FSide;
        double FSection;
        double FPlan;
        double FAddedBack;
        double FEntity;
    };
    const TCase cases[] = {{"砼柱", "600", 0.36, 35.64, 0, 4.28},
                           {"砼柱", "500", 0.25, 35.75, 0.03, 4.32},
                           {"端柱", "600", 0.36, 35.64, 0, 4.28},
                           {"端柱", "500", 0.25, 35.75, 0.03, 4.32}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> drawn;
    double l = 0;
    for (const TCase& c : cases) {
        drawn.emplace_back(Draw(c.FKind, {{l + 3000, -3000}}, c.FSide, c.FSide),
                           Draw("现浇板", {{l, 0}, {l + 6000, 0}, {l + 6000, -6000}, {l, -6000}}));
        ASSERT_TRUE(drawn.back().first && drawn.back().second);
        l += 10000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(std::string(c.FKind) + c.FSide);
        auto [pillar, slab] = drawn[i];
        EXPECT_NEAR(Instance(*pillar).GetParamValue("柱断面面积"), c.FSection, 1e-9);
        EXPECT_NEAR(slab->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, c.FPlan, 1e-6);
        EXPECT_NEAR(Instance(*slab).GetRuleDeductTotal(false, "清单实体"), c.FAddedBack, 1e-9);
        EXPECT_NEAR(Instance(*slab).GetParamValue("清单实体"), c.FEntity, 1e-9);
    }
    TCaListing* bill = Bill("010505001");
    ASSERT_NE(bill, nullptr);
    EXPECT_NEAR(bill->GetQty(), 17.2, 1e-6);
}

// Hand working (storey 1, 0..3000): a 砖墙 240 thick drawn 6000 long and a
// library 构造柱 clicked on it at its middle, in which it hangs; and the
// same again, apart, under a 框架梁 300 x 600 along the wall.
// - The pillar is as thick as its wall, 截面宽度 [宿主!墙体厚度] = 240, and
//   240 along it; 柱净高 is the storey less the wall's height deduction,
//   3000, or 3000 - 600 = 2400 under the beam (墙高扣减值 600).
// - 马牙槎清单体积 (and 马牙槎定额体积): two toothed sides, each 60 wide and
//   so half of that on average, through the wall's thickness and the
//   pillar's height: 2 x 0.03 x 0.24 x 3 = 0.0432 -> 0.04 m3; under the
//   beam x 2.4, 0.03456 -> 0.03.
// - 清单实体, the body and the toothing, (0.24 + 2 x 0.03) x 0.24 x 3 = 0.216
//   -> 0.22 m3; under the beam 0.1728 -> 0.17; 010502002 构造柱.
// - 清单模板, its two faces, each as wide as the side along the wall and the
//   teeth on it: 2 x (0.24 + 2 x 0.06) x 3 = 2.16 m2; under the beam 1.728
//   -> 1.73; 011702003 构造柱.
// - The shipped 2013 bill rule takes a construct pillar out of a brick wall:
//   6 x 0.24 x 3 = 4.32 - 0.22 = 4.1 m3; under the beam 6 x 0.24 x 2.4 -
//   0.17 = 3.286 -> 3.29; 010401003 实心砖墙.
TEST_F(LibraryTakeOff, ALibraryConstructPillarInABrickWallBillsItsBodyAndToothingAndIsTakenOutOfTheWall)
{
    struct TCase {
        double FY; // the wall's line; the beam's too when FBeam
        bool FBeam;
        double FHeight, FToothing, FEntity, FFormwork, FWall;
        TCaDigitizerShape* FWallShape = nullptr;
        TCaDigitizerShape* FPillarShape = nullptr;
    };
    TCase cases[] = {{0, false, 3000, 0.04, 0.22, 2.16, 4.1}, {-10000, true, 2400, 0.03, 0.17, 1.73, 3.29}};
    for (TCase& c : cases) {
        c.FWallShape = Draw("砖墙", {{0, c.FY}, {6000, c.FY}});
        if (c.FBeam)
            Draw("框架梁", {{0, c.FY}, {6000, c.FY}});
        c.FPillarShape = Draw("构造柱", {{3000, c.FY}});
        ASSERT_TRUE(c.FWallShape && c.FPillarShape);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FBeam);
        TCaComponent& pillars = Instance(*c.FPillarShape);
        EXPECT_EQ(pillars.GetHostComponent(), &Instance(*c.FWallShape));
        for (auto [name, hand] : {std::pair{"截面宽度", 240.0}, {"柱净高", c.FHeight}, {"马牙槎清单体积", c.FToothing},
                                  {"马牙槎定额体积", c.FToothing}, {"清单实体", c.FEntity}, {"清单模板", c.FFormwork}})
            EXPECT_NEAR(pillars.GetParamValue(name), hand, 1e-9) << name;
        EXPECT_NEAR(Instance(*c.FWallShape).GetParamValue("砖墙清单实体"), c.FWall, 1e-9);
    }
    // The bills sum both: 0.22 + 0.17, 2.16 + 1.73 and 4.1 + 3.29.
    for (auto [code, hand] : {std::pair{"010502002", 0.39}, {"011702003", 3.89}, {"010401003", 7.39}}) {
        TCaListing* bill = Bill(code);
        ASSERT_NE(bill, nullptr) << code;
        EXPECT_EQ(bill->GetName(), code == std::string_view("010401003") ? "实心砖墙" : "构造柱");
        EXPECT_NEAR(bill->GetQty(), hand, 1e-6) << code;
    }
}

// Hand working (storey 1, 0..3000): a 砼墙 200 thick drawn 4000 long from a
// library 暗柱 400 x 200 clicked on its start, under a 框架梁 300 x 600 along
// the wall; apart, the same wall from a 端柱 400 x 400 under a 现浇板 120
// thick over both.
// - Each wall pillar breaks its wall (the shipped break rule), which keeps
//   4 - 0.2 = 3.8 m.
// - The hidden pillar runs up to the beam, which it takes off its height
//   (柱高扣减值 = 梁高 600): 0.4 x 0.2 x (3 - 0.6) = 0.192 -> 0.19 m3; the
//   beam lowers the wall too: 3.8 x 0.2 x 2.4 = 1.824 -> 1.82 m3.
// - The end pillar runs up to the slab (柱高扣减值 = 板厚 120): 0.4 x 0.4 x
//   2.88 = 0.4608 -> 0.46 m3; the wall 3.8 x 0.2 x 2.88 = 2.1888 -> 2.19 m3.
// - Both are measured with the walls they stand in, 010504001 直形墙:
//   1.82 + 0.19 + 2.19 + 0.46 = 4.66 m3 over the bill items of the code.
TEST_F(LibraryTakeOff, LibraryWallPillarsBreakTheirWallsAndRunUpToTheBeamOrSlabOverThem)
{
    TCaDigitizerShape* hidden = Draw("暗柱", {{0, 0}});
    TCaDigitizerShape* hiddenWall = Draw("砼墙", {{0, 0}, {4000, 0}});
    Draw("框架梁", {{0, 0}, {4000, 0}});
    TCaDigitizerShape* end = Draw("端柱", {{0, -10000}});
    TCaDigitizerShape* endWall = Draw("砼墙", {{0, -10000}, {4000, -10000}});
    Draw("现浇板", {{-1000, -9000}, {5000, -9000}, {5000, -11000}, {-1000, -11000}});
    ASSERT_TRUE(hidden && hiddenWall && end && endWall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    struct TCase {
        TCaDigitizerShape* FPillar;
        TCaDigitizerShape* FWall;
        double FDeduction, FPillarVolume, FWallVolume;
    };
    for (const TCase& c : {TCase{hidden, hiddenWall, 600, 0.19, 1.82}, TCase{end, endWall, 120, 0.46, 2.19}}) {
        SCOPED_TRACE(c.FDeduction);
        EXPECT_NEAR(Instance(*c.FPillar).GetParamValue("柱高扣减值"), c.FDeduction, 1e-9);
        EXPECT_NEAR(Instance(*c.FPillar).GetParamValue("清单实体"), c.FPillarVolume, 1e-9);
        EXPECT_NEAR(Instance(*c.FWall).GetParamValue("墙净长"), 3.8, 1e-9);
        EXPECT_NEAR(Instance(*c.FWall).GetParamValue("清单实体"), c.FWallVolume, 1e-9);
    }
    EXPECT_NEAR(Billed("010504001"), 4.66, 1e-6);
}

// Hand working (storey 1, 0..3000, nothing over them): a library 端柱 400 x
// 400 clicked on the start of a 砼墙 200 thick drawn 4000 long; a second such
// wall stands alone.
// - The end pillar is formed all round, its section's perimeter times its
//   height, less the wall's end where the wall meets it (the shipped 2013
//   formwork rule takes a concrete wall's face off an end pillar), 0.2 x 3 =
//   0.6: 2 x (0.4 + 0.4) x 3 - 0.6 = 4.2 m2.
// - The wall broken by it keeps 4 - 0.2 = 3.8 m, 2 x 3.8 x 3 = 22.8 m2, and
//   is formed as "墙柱模板" (模板类型); the alone one 2 x 4 x 3 = 24 m2, as
//   "砼墙模板".
// - The end pillar goes with the walls, 011702011 直形墙: 22.8 + 24 + 4.2 =
//   51 m2.
TEST_F(LibraryTakeOff, ALibraryEndPillarIsFormedWhereItsWallLeavesItBare)
{
    TCaDigitizerShape* end = Draw("端柱", {{0, 0}});
    TCaDigitizerShape* endWall = Draw("砼墙", {{0, 0}, {4000, 0}});
    TCaDigitizerShape* plainWall = Draw("砼墙", {{0, -10000}, {4000, -10000}});
    ASSERT_TRUE(end && endWall && plainWall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_NEAR(Instance(*end).GetRuleDeductTotal(false, "清单模板"), -0.6, 1e-9);
    EXPECT_NEAR(Instance(*end).GetParamValue("清单模板"), 4.2, 1e-9);
    struct TWall {
        TCaDigitizerShape* FShape;
        double FFormwork;
        const char* FType;
    };
    for (const TWall& w : {TWall{endWall, 22.8, "墙柱模板"}, TWall{plainWall, 24, "砼墙模板"}}) {
        SCOPED_TRACE(w.FType);
        EXPECT_NEAR(Instance(*w.FShape).GetParamValue("清单模板"), w.FFormwork, 1e-9);
        TCaCompParam* type = Instance(*w.FShape).GetParamList()->FindParamByCode("模板类型");
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetParamExpr(), w.FType);
    }
    EXPECT_NEAR(Billed("011702011"), 51, 1e-6);
}

// A beam's plan outline is as wide as its section, centred on the drawn
// line: a 400 x 400 beam drawn 3000 long between two 400 x 400 pillars
// centred on its ends keeps 3000 - 2 x 200 = 2600 between them and its whole
// 400 width there, 2.6 x 0.4 = 1.04 m2 reaching 200 to each side of the
// line, 梁长 [面积]/[线宽] = 2.6 m.
TEST_F(LibraryTakeOff, ALibraryBeamsOutlineIsAsWideAsItsSection)
{
    Draw("砼柱", {{0, 0}}, "400", "400");
    Draw("砼柱", {{3000, 0}}, "400", "400");
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {3000, 0}}, "400", "400");
    ASSERT_NE(beam, nullptr);
    EXPECT_DOUBLE_EQ(FProject->GetComponentSetList()->GetCurrentComponentSet()->GetPX(), 200);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_NEAR(beam->GetLineWidth(), 400, 1e-9);
    EXPECT_NEAR(beam->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, 1.04, 1e-6);
    const std::optional<std::pair<double, double>> across = AcrossTheLine(*beam);
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->first, -200, 1e-6);
    EXPECT_NEAR(across->second, 200, 1e-6);
    EXPECT_NEAR(Instance(*beam).GetParamValue("梁长"), 2.6, 1e-9);
    EXPECT_NEAR(Instance(*beam).GetParamValue("清单实体"), 2.6 * 0.4 * 0.4, 0.005);
}

// A beam whose section is changed after it was drawn takes the new width at
// the next recalculation: a 框架梁 drawn 6000 long on nothing, 300 x 600,
// then its definition's section made 400 x 400. Its outline, 线宽 [参数图!宽]
// wide, goes from 6 x 0.3 = 1.8 to 6 x 0.4 = 2.4 m2. The drawn line keeps
// its offset from the band's second-side edge, half the width it was drawn
// with (150), so the band grows on the first side: from -150..150 across
// the line to -150..250. 梁长 [面积]/[线宽] stays 6 m; 清单实体 6 x 0.3 x 0.6 =
// 1.08 becomes 6 x 0.4 x 0.4 = 0.96 m3, and 清单模板 [梁长]*([截面宽度]+
// 2*[截面高度]) 6 x (0.3 + 1.2) = 9 becomes 6 x (0.4 + 0.8) = 7.2 m2.
TEST_F(LibraryTakeOff, ABeamsOutlineFollowsItsSectionChangedAfterItWasDrawn)
{
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_NE(beam, nullptr);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(
        FProject->GetComponentSetList()->GetCurrentComponentSet()->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    struct TCase {
        const char* FB;
        const char* FH;
        double FWidth;
        double FArea;
        double FVolume;
        double FFormwork;
    };
    for (const TCase& c : {TCase{"300", "600", 300, 1.8, 1.08, 9}, TCase{"400", "400", 400, 2.4, 0.96, 7.2}}) {
        SCOPED_TRACE(c.FB);
        section->GetShapeParamList()->SetParamExprByCode("b", c.FB);
        section->GetShapeParamList()->SetParamExprByCode("h", c.FH);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        EXPECT_NEAR(beam->GetLineWidth(), c.FWidth, 1e-9);
        EXPECT_NEAR(Instance(*beam).GetParamValue("线宽"), c.FWidth, 1e-9);
        EXPECT_NEAR(beam->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, c.FArea, 1e-6);
        const std::optional<std::pair<double, double>> across = AcrossTheLine(*beam);
        ASSERT_TRUE(across);
        EXPECT_NEAR(across->first, -150, 1e-6);
        EXPECT_NEAR(across->second, c.FWidth - 150, 1e-6);
        EXPECT_NEAR(Instance(*beam).GetParamValue("梁长"), 6, 1e-9);
        EXPECT_NEAR(Instance(*beam).GetParamValue("清单实体"), c.FVolume, 0.005);
        EXPECT_NEAR(Instance(*beam).GetParamValue("清单模板"), c.FFormwork, 1e-6);
    }
}

// What a steel take-off needs: the steel calculated with the model, the
// program's tables of this test apart from the others', and the shipped
// steel rules and settings; the drawing setting is given back at the end.
struct TShippedSteelTakeOff {
    explicit TShippedSteelTakeOff(TCaProject& Project) : FSettings{Project, fs::path(KVLD_RESOURCES) / "系统数据"} {}
    ~TShippedSteelTakeOff() { GetDrawSetting().CalcSteel = FCalcSteel; }
    TShippedSteelTakeOff(const TShippedSteelTakeOff&) = delete;
    TShippedSteelTakeOff& operator=(const TShippedSteelTakeOff&) = delete;

    bool FCalcSteel = std::exchange(GetDrawSetting().CalcSteel, true);
    kvld::test::TProgramSeparator FSeparator;
    kvld::test::TShippedSteelRules FRules{fs::path(KVLD_RESOURCES) / "系统数据"};
    kvld::test::TShippedSteelSettings FSettings;
};

// The constructions the shipped node settings database offers for Node, in
// their order there.
std::vector<std::unique_ptr<TCaNodeDataItem>> ShippedConstructions(const char* Node)
{
    std::vector<std::unique_ptr<TCaNodeDataItem>> found;
    std::ifstream in(fs::path(KVLD_RESOURCES) / "nodesettings" / "NodeSettings.sql", std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    kvld::test::TFbTestFolder folder;
    kvld::test::CreateDatabase(folder.Path() / TCaNodeSettingsDBReader::kDatabaseFile, script);
    TCaNodeSettingsDBReader reader;
    if (!reader.OpenDatabase(folder.Path() / TCaNodeSettingsDBReader::kDatabaseFile))
        return found;
    auto item = kvld::MakeObject<TCaNodeDataItem>();
    for (bool more = reader.FindFirst(Node, *item); more; more = reader.FindNext(*item)) {
        found.push_back(std::move(item));
        item = kvld::MakeObject<TCaNodeDataItem>();
    }
    std::ranges::sort(found, [](const auto& A, const auto& B) { return A->GetNodeIndex() < B->GetNodeIndex(); });
    return found;
}

// "节点设置" choosing the shipped construction named Name for the project's
// node Node, as the page's picture choice writes it; false when the database
// or the project has no such node or construction.
bool ChooseShippedConstruction(const char* Node, std::string_view Name)
{
    TCaNodeSettingParam* setting = GetCurNodeSettingList()->FindByNode(Node);
    for (const auto& construction : ShippedConstructions(Node)) {
        if (!setting || construction->GetNodeName() != Name)
            continue;
        std::string formula = construction->GetNodeFormula();
        std::erase(formula, '\r');
        setting->Set<TNodeField::DispName>(construction->GetNodeName());
        setting->Set<TNodeField::NodeFormula>(formula);
        setting->Set<TNodeField::NodePicture>(construction->GetNodeIndex());
        setting->Set<TNodeField::IsAnchor>(construction->GetIsAnchor() ? "是" : "否");
        setting->Set<TNodeField::IsBlended>(construction->GetIsBlended() ? "是" : "否");
        setting->Set<TNodeField::PicNo>(construction->GetPicNo());
        return true;
    }
    return false;
}

// The "length count weight" of a wall's 30 low and 30 high vertical bars (or
// dowels), the same for both when High is not given; Rows gives the 60 rows
// with the code and kind in front.
struct TLowHigh {
    const char* FLow;
    const char* FHigh = nullptr;
    std::vector<std::string> Rows(const std::string& Front) const
    {
        std::vector<std::string> rows(30, Front + FLow);
        rows.insert(rows.end(), 30, Front + (FHigh ? FHigh : FLow));
        return rows;
    }
};

// Count copies of each row, Front before it, sorted as BarRows gives them.
std::vector<std::string> CountedRows(const std::vector<std::pair<const char*, int>>& Counted,
                                     const std::string& Front = std::string())
{
    std::vector<std::string> rows;
    for (const auto& [row, count] : Counted)
        rows.insert(rows.end(), count, Front + row);
    std::ranges::sort(rows);
    return rows;
}

// "code kind length count weight" of each bar of a drawn component after its
// steel was calculated, sorted.
std::vector<std::string> BarRows(TCaComponent& Component)
{
    std::vector<std::string> rows;
    auto* steel = dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TCaBaseCompSteel& bar = *list->Items(i);
        rows.push_back(bar.GetCode() + " " + bar.GetCompSteelType() + " " + kvld::FloatToStr(bar.GetSteelLength()) + " " +
                       bar.GetSteelRadical() + " " + kvld::FloatToStr(bar.GetSteelWeight()));
    }
    std::ranges::sort(rows);
    return rows;
}

// The rows of BarRows whose code starts with Code.
std::vector<std::string> BarRowsOf(TCaComponent& Component, std::string_view Code)
{
    std::vector<std::string> rows;
    for (const std::string& row : BarRows(Component))
        if (row.starts_with(Code))
            rows.push_back(row);
    return rows;
}

void LibraryTakeOff::ExpectLonePillarHoops(std::span<const THoopCase> Cases)
{
    std::vector<TCaDigitizerShape*> pillars;
    for (const THoopCase& c : Cases) {
        FNotations["砼柱"] = {{"角筋", "4C25"}, {"B边一侧中部筋", c.BMiddle}, {"H边一侧中部筋", c.HMiddle},
                              {"箍筋", "A8@100/200"}, {"肢数", c.Limbs}, {"B", c.BLayout}, {"H", c.HLayout}};
        pillars.push_back(Draw("砼柱", {{10000.0 * static_cast<double>(pillars.size()), 0}}, c.B, c.H));
        ASSERT_NE(pillars.back(), nullptr) << c.Limbs;
    }

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (std::size_t i = 0; i < pillars.size(); ++i) {
        const THoopCase& c = Cases[i];
        std::vector<std::string> wanted;
        for (const auto& [hoop, copies] : c.Hoops) {
            const std::string row(hoop);
            const std::size_t blank = row.find(' ');
            wanted.insert(wanted.end(), copies,
                          "箍筋 箍筋 " + row.substr(0, blank) + " " + std::to_string(c.Count) + row.substr(blank));
        }
        std::ranges::sort(wanted);
        EXPECT_EQ(BarRowsOf(Instance(*pillars[i]), "箍筋 箍筋 "), wanted) << c.Limbs << " " << c.BLayout << "/" << c.HLayout;
    }
}

// The rows of BarRows for the 构造柱 4C12 of DrawConstructPillarInAWall with
// "下部预留钢筋，上部预留埋件": four lower reserved bars of 707 mm, the hoops
// and the four corner bars, each row given as "length count weight".
std::vector<std::string> EmbeddedTopPillarRows(const std::string& Hoops, const std::string& Corner)
{
    std::vector<std::string> rows(4, "构造柱预留筋 构造柱预留筋 707 1 0.63");
    rows.push_back("箍筋 箍筋 " + Hoops);
    rows.insert(rows.end(), 4, "角筋 角筋 " + Corner);
    return rows;
}

// The rows of BarRows for the long bars of a 12C25 pillar, four corner,
// four B-side and four H-side bars, each main bar ending in Main ("length
// count weight") and each of its dowels in Dowel; of each four, the two
// joined a stagger higher end in MainHigh and DowelHigh. Not sorted.
std::vector<std::string> LongBarRows(const std::string& Main, const std::string& Dowel, const std::string& MainHigh,
                                     const std::string& DowelHigh)
{
    std::vector<std::string> rows;
    for (const auto& [main, dowel, kind] : {std::tuple{"角筋", "角部插筋", "角筋"},
                                            std::tuple{"B边纵筋", "B边插筋", "B边一侧中部筋"},
                                            std::tuple{"H边纵筋", "H边插筋", "H边一侧中部筋"}})
        for (int i = 0; i < 4; ++i) {
            rows.push_back(std::string(main) + " " + kind + " " + (i < 2 ? Main : MainHigh));
            rows.push_back(std::string(dowel) + " " + kind + " " + (i < 2 ? Dowel : DowelHigh));
        }
    return rows;
}

// The sorted rows of BarRows for a 6C14 hidden or end pillar: four corners
// and two B-side bars, half of each joined high, main bars Low or High and
// dowels Dowel or DowelHigh ("length count weight"); then the hoops.
std::vector<std::string> EdgePillarBarRows(const std::string& Low, const std::string& High, const std::string& Dowel,
                                           const std::string& DowelHigh, std::initializer_list<std::string> Hoops)
{
    std::vector<std::string> bars(Hoops);
    for (const auto& [main, dowel, kind, count] :
         {std::tuple{"角筋", "角部插筋", "角筋", 4}, std::tuple{"B边纵筋", "B边插筋", "B边一侧中部筋", 2}})
        for (int i = 0; i < count; ++i) {
            const bool low = i < count / 2;
            bars.push_back(std::string(main) + " " + kind + " " + (low ? Low : High));
            bars.push_back(std::string(dowel) + " " + kind + " " + (low ? Dowel : DowelHigh));
        }
    std::ranges::sort(bars);
    return bars;
}

// The sorted rows of BarRows for a lone 12C25 pillar of storey 1 (no beam at
// its top) on a foundation: main bars 2280 and 1405 mm, the dowels Dowel and
// DowelHigh ("length count weight"), 24 hoops, no core-zone hoop and
// ZoneHoops hoops in the foundation.
std::vector<std::string> LonePillarOnAFoundationRows(const std::string& Dowel, const std::string& DowelHigh,
                                                     const std::string& ZoneHoops)
{
    std::vector<std::string> bars = LongBarRows("2280 1 8.78", Dowel, "1405 1 5.41", DowelHigh);
    bars.push_back("箍筋 箍筋 2030.4 24 0.8");
    bars.push_back("箍筋 核芯区箍筋 2030.4 0 0.8");
    bars.push_back("箍筋 基础插筋锚固区箍筋 2030.4 " + ZoneHoops + " 0.8");
    std::ranges::sort(bars);
    return bars;
}

// Hand working (storey 1, 0..3000; the shipped steel data: unit weights
// 钢筋比重.xml, covers of the library kinds 20 mm as 混凝土保护层.xml gives
// for environment 一, hooks 弯钩设置.xml, the shipped formula rules and hoop
// formulas). Two 砼柱 500 x 500 at 0 and 6000 with 全部纵筋 12C25 and
// 箍筋 A8@100/200 over 肢数 2*2; a 框架梁 300 x 600 between them whose
// section's notations read 2C20 on top, 3C22 below and A8@100/200(2), which
// the recalculation gives its collective label.
// - Pillar main bars (4 corners, 2 x 2 on each pair of sides): a top storey
//   bar starts above the exposed length, the bottom non-connection zone of
//   抗震柱纵筋露出长度 (the storey is the embedded one, 嵌固部位:
//   _Max(Hn/3,HC(D),500) over the clear height 3000 - 600 = 2400:
//   max(800, 500, 500) = 800), runs up to the top less the cover and bends
//   12d into the beam: 3000 - 800 - 20 + 12 x 25 = 2480 mm,
//   2.48 m x 3.85 kg/m = 9.548 -> 9.55 kg each. The shipped
//   柱/墙柱纵筋搭接接头错开百分率 50% staggers the joints: of each four bars
//   (corners, B sides, H sides) two are joined a stagger higher, max(35d,
//   500) for a welded C25 (电渣压力焊, 搭接设置.xml) = 875, so they start
//   there: 2480 - 875 = 1605 mm, 1.605 x 3.85 = 6.179 -> 6.18 kg.
// - Their anchorage: the pillar kind's grade 二级抗震 (抗震等级设置.xml; the
//   project names none) on the shipped table's basic multiple for HRB400 in
//   C30, lab = 35, labE = 35 x 1.15 = 40.25 -> 40, times d = 25: laE = la =
//   1000 mm.
// - Their dowels: nothing stands below the pillar to anchor in, so the
//   calculator lays no dowel length: 0 mm, 0 kg.
// - Pillar hoop, the closed outer hoop of 2*2: the B and H legs inside the
//   cover, 2 x ((500 - 2 x 20) + (500 - 2 x 20)) = 1840, and two 135° hooks of
//   the bend's 1.9d and the straight 10d each (弯钩设置 箍筋135°, seismic:
//   11.9): 1840 + 2 x 11.9 x 8 = 2030.4 mm, 2.0304 m x 0.395 = 0.802 -> 0.8
//   kg. Its count over the clear height 2400, densified
//   at 100 over the bottom zone 800 (from 50 above the floor) and the top
//   zone _Max(Hn/6,HC(D),500) = max(400, 500, 500) = 500, at 200 between:
//   ceil(750 / 100) + ceil(500 / 100) + ceil(1100 / 200) = 8 + 5 + 6 = 19
//   spaces, so 20 hoops (the hoop where two zones meet counted once).
// - The core-zone hoop of the same layout has the same length; it runs
//   through the depth of the beam met at the pillar's top (600, as the
//   neighbour search keeps it) at the densified spacing, rounded up without
//   the "+1": ceil(600 / 100) = 6.
// - Beam through bars: the net span 6000 - 2 x 250 = 5500 plus, at each end
//   pillar, the bar taken to the pillar's far face less the cover and bent
//   down 15d (hc - c + 15d, the bend an estimator takes where hc - c falls
//   short of laE): top 2C20, 500 - 20 + 300 = 780 each end, 5500 + 2 x 780
//   = 7060 mm, 7.06 x 2.47 = 17.438 -> 17.44 kg; bottom 3C22, 500 - 20 + 330
//   = 810 each end, 7120 mm, 7.12 x 2.98 = 21.218 -> 21.22 kg.
// - Beam stirrup: 2 x ((300 - 40) + (600 - 40)) + 2 x 11.9 x 8 = 1830.4 mm,
//   1.8304 x 0.395 = 0.723 -> 0.72 kg. Densified at both ends over max(1.5h,
//   500) = 900 (箍筋加密长度 of a grade 2 to 4 beam), the first 50 from the
//   support, counted as 框架梁箍筋、拉筋根数计算方式 says (rounded up, +1):
//   2 x ceil(850 / 100) + ceil((5500 - 1800) / 200) = 2 x 9 + 19 = 37 spaces
//   and the first hoop: 38.
// The summary lines: HRB400 above 20, 12 x 9.55 + 12 x 6.18 + 3 x 21.22 =
// 114.6 + 74.16 + 63.66 = 252.42 kg;
// HRB400 up to 20, 2 x 17.44 = 34.88 kg; HPB300, 2 x (20 + 6) x 0.8 + 38 x
// 0.72 = 41.6 + 27.36 = 68.96 kg.
TEST_F(LibraryTakeOff, TheShippedSteelRulesGiveTheBarsOfALibraryPillarAndFrameBeamTheirLengthsAndWeights)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* left = Draw("砼柱", {{0, 0}});
    TCaDigitizerShape* right = Draw("砼柱", {{6000, 0}});
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(left && right && beam);

    // "重新计算": the whole project, then the steel of every component. The
    // beam drawn between the pillars is one span: its collective label reads
    // the notations typed in its section, and its span label follows.
    TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
    FProject->GetComponentList()->RefreshSteel();
    ASSERT_EQ(lables.GetCount(), 2);
    const TCaGirderLable& collective = *lables.GetLable(0);
    EXPECT_FALSE(collective.GetIsIn_SituLabel());
    EXPECT_EQ(collective.GetDisplayName(), "集中");
    EXPECT_EQ(collective.GetTopSteel() + " " + collective.GetDownSteel() + " " + collective.GetHoopSteel() + " " +
                  collective.GetSteelLimbs(),
              "2C20 3C22 A8@100/200(2) 2");
    EXPECT_TRUE(lables.GetLable(1)->GetIsIn_SituLabel());
    EXPECT_EQ(lables.GetLable(1)->GetSpanNo(), "1");
    EXPECT_EQ(lables.GetLable(1)->GetDisplayName(), "第1跨");

    // Each bar kind of 12C25, its main bars and its dowels, four of each.
    std::vector<std::string> pillar = LongBarRows("2480 1 9.55", "0 1 0", "1605 1 6.18", "0 1 0");
    pillar.push_back("箍筋 箍筋 2030.4 20 0.8");
    pillar.push_back("箍筋 核芯区箍筋 2030.4 6 0.8");
    std::ranges::sort(pillar);
    // The corner bar anchors by the shipped table for the pillar's own grade.
    auto* steel = dynamic_cast<TCaSteel*>(Instance(*left).GetCaSteel()->GetSteelItem());
    ASSERT_TRUE(steel && steel->GetCompSteelList()->GetCount() > 0);
    TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(0);
    EXPECT_DOUBLE_EQ(bar.GetAnchorLengthE(bar.GetFloorNumStr(), false), 1000);
    EXPECT_DOUBLE_EQ(bar.GetAnchorLength(bar.GetFloorNumStr(), false), 1000);
    EXPECT_EQ(BarRows(Instance(*left)), pillar);
    EXPECT_EQ(BarRows(Instance(*right)), pillar);
    std::vector<std::string> beamBars{"第1跨.底筋 底筋 7120 1 21.22", "第1跨.底筋 底筋 7120 1 21.22",
                                      "第1跨.底筋 底筋 7120 1 21.22", "第1跨.箍筋 箍筋 1830.4 38 0.72",
                                      "第1跨.面筋 面筋 7060 1 17.44", "第1跨.面筋 面筋 7060 1 17.44"};
    std::ranges::sort(beamBars);
    EXPECT_EQ(BarRows(Instance(*beam)), beamBars);

    const std::map<std::string, std::string> weights = SteelWeights(*FProject);
    EXPECT_EQ(weights, (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "68.96"},
                                                           {"HRB400(C)(20以内)", "34.88"},
                                                           {"HRB400(C)(20以外)", "252.42"}}));
}

// Hand working (the shipped steel data as above). A 独立基础 1500 x 1500 x
// 500 drawn on the foundation storey, and over it on storey 1 (0..3000) a
// 砼柱 500 x 500 with 12C25, A8@100/200 over 2*2 and no beam at its top.
// - The footing gives the thickness its kind reads, 基础高度 = [基础厚] /
//   1000 = 0.5 m, read as 500 mm, and the cover of a foundation, 40
//   (混凝土保护层.xml, BaseCompThick).
// - Exposed length at the embedded storey, with no beam or slab at the top:
//   Hn = 3000, max(3000 / 3, 500, 500) = 1000.
// - Dowel on the lowest storey: the exposed length, down through the
//   footing less its cover and bent on its floor; the footing, 500 deep, is
//   shallower than laE = 40 x 25 = 1000 (HRB400 in C30, grade two: lab 35,
//   35 x 1.15 = 40.25 -> 40), so the bend is 15d, not max(6d, 150): 1000 +
//   500 - 40 + 15 x 25 = 1835 mm, 1.835 x 3.85 = 7.065 -> 7.06 kg each.
// - Main bar: 3000 - 1000 - 20 + 12 x 25 = 2280 mm, 2.28 x 3.85 = 8.778 ->
//   8.78 kg.
// - Staggered joints (柱/墙柱纵筋搭接接头错开百分率 50%): two of each four bars
//   are joined max(35d, 500) = 875 higher, so their dowel is 875 longer and
//   their main bar 875 shorter: 2280 - 875 = 1405 mm, 1.405 x 3.85 = 5.409 ->
//   5.41 kg; the dowel on the 500 footing 1835 + 875 = 2710 mm, 2.71 x 3.85 =
//   10.4335 -> 10.43 kg.
// - Hoops over Hn 3000: ceil(950 / 100) + ceil(500 / 100) + ceil(1500 /
//   200) = 10 + 5 + 8 = 23 spaces, 24 hoops; no beam meets the pillar's top, so the
//   core-zone hoop has no depth to run through: 0.
// - Hoops in the footing around the dowels (柱/墙柱在基础插筋锚固区内的箍筋数量
//   间距500, 矩形柱基础锚固区箍筋形式 非复合): the one outer hoop, 2030.4 mm,
//   spaced at 500 through the footing less its cover and 100, at least two:
//   max(ceil((500 - 40 - 100) / 500), 2) = 2.
// A second such pair 10 m away stands on a footing 1000 deep, exactly laE,
// which is not deeper than laE: its dowels still bend 15d, 1000 + 1000 - 40 +
// 375 = 2335 mm, 2.335 x 3.85 = 8.98975 -> 8.99 kg (the high ones 3210 mm,
// 3.21 x 3.85 = 12.3585 -> 12.36 kg); its anchorage-zone hoops
// max(ceil((1000 - 40 - 100) / 500), 2) = 2. A third pair 20 m away stands
// on a footing 1200 deep, deeper than laE, so its dowels bend max(6d, 150) =
// 150: 1000 + 1200 - 40 + 150 = 2310 mm, 2.31 x 3.85 = 8.8935 -> 8.89 kg (the
// high ones 3185 mm, 3.185 x 3.85 = 12.26225 -> 12.26 kg); its
// anchorage-zone hoops ceil((1200 - 40 - 100) / 500) = ceil(2.12) = 3.
TEST_F(LibraryTakeOff, ALibraryPillarOnALibraryFootingAnchorsItsDowelsInIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* footing = DrawOnTheFoundationStorey("独立基础", {{0, 0}});
    FFootingSizes["独立基础"] = {{"a", "1500"}, {"b", "1500"}, {"h", "1000"}};
    TCaDigitizerShape* laEFooting = DrawOnTheFoundationStorey("独立基础", {{10000, 0}});
    FFootingSizes["独立基础"] = {{"a", "1500"}, {"b", "1500"}, {"h", "1200"}};
    TCaDigitizerShape* deepFooting = DrawOnTheFoundationStorey("独立基础", {{20000, 0}});
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    TCaDigitizerShape* laEPillar = Draw("砼柱", {{10000, 0}});
    TCaDigitizerShape* deepPillar = Draw("砼柱", {{20000, 0}});
    ASSERT_TRUE(footing && pillar && laEFooting && laEPillar && deepFooting && deepPillar);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const auto& [shape, dowel, highDowel, zoneHoops] :
         {std::tuple{pillar, "1835 1 7.06", "2710 1 10.43", "2"}, std::tuple{laEPillar, "2335 1 8.99", "3210 1 12.36", "2"},
          std::tuple{deepPillar, "2310 1 8.89", "3185 1 12.26", "3"}}) {
        EXPECT_EQ(BarRows(Instance(*shape)), LonePillarOnAFoundationRows(dowel, highDowel, zoneHoops)) << dowel;
    }
}

// Hand working (the shipped data as above; storeys 1 and 2, each 3000 high):
// two 砼柱 500 x 500, 12C25, A8@100/200, 2*2 at 0 and 6000 on storey 1, each
// on a 独立基础 1500 x 1500 x 500, and two more over them on storey 2; a 框架梁
// 300 x 600 from 0 to 6000 at the top of each storey; on storey 2 a fifth
// 砼柱 at 3000 stands on the storey-1 beam. Staggered joints (50 %): of each
// four bars two are joined max(35d, 500) = 875 higher.
// - Storey 1 (embedded, Hn 3000 - 600 = 2400): exposed Hn / 3 = 800. The
//   main bars run through the floor into storey 2 by its exposed length,
//   max(2400 / 6, 500, 500) = 500: 3000 - 800 + 500 = 2700 mm, 2.7 x 3.85 =
//   10.395 -> 10.4 kg, high or low alike (both ends shift by the stagger).
//   Dowels into the 500 footing (shallower than laE 1000, so 15d): 800 + 500
//   - 40 + 375 = 1635 mm, 6.29 kg; the high ones 2510 mm, 9.66 kg. Hoops
//   ceil(750 / 100) + ceil(500 / 100) + ceil(1100 / 200) = 8 + 5 + 6 = 19
//   spaces, 20; core zone 600 / 100 = 6; in the footing 2 (as above).
// - Storey 2 over a pillar (the top, a beam over it): exposed 500; main bars
//   to the top less the cover, bent 12d: 3000 - 500 - 20 + 300 = 2780 mm,
//   10.703 -> 10.7 kg, the high ones 875 shorter, 1905 mm, 7.334 -> 7.33 kg.
//   The bars of the pillar below run up 500 into this storey, so the
//   pillar's dowels have no length of their own (0). Hoops: ceil(450 / 100)
//   + ceil(500 / 100) + ceil(1400 / 200) = 5 + 5 + 7 = 17 spaces, 18; core
//   6.
// - Storey 2 on the beam (22G101-1, 梁上起框架柱): its main bars as over a
//   pillar; its dowels go down through the beam to its bottom bars and bend
//   15d: 500 + 600 - 20 + 375 = 1455 mm, 1.455 x 3.85 = 5.602 -> 5.6 kg, and
//   the high ones the stagger longer, 2330 mm, 8.9705 -> 8.97 kg (they meet
//   the short high main bars). Hoops 18 and core 6 as over a pillar, and in
//   the beam around the dowels max(ceil((600 - 20 - 100) / 500), 2) = 2.
// Drawn once on a sheet of storeys 1-2, a pillar is one instance on each
// storey on the same outline: the same bars, the storey-1 ones running
// through the floor and the storey-2 ones anchored at the top.
TEST_F(LibraryTakeOff, APillarAboveTheBottomStoreyTakesItsDowelsFromWhatItStandsOnAStaggerApart)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    // The same frame drawn storey by storey on two sheets, and 20 m away once
    // on a sheet of storeys 1-2 (a standard storey: each pillar and the beam
    // drawn there is one instance on each storey, the storey-2 pillar over
    // the storey-1 one on the same outline); the pillar on the beam is drawn
    // on the storey-2 sheet in both.
    TCaBluePrint* standard = kvld::test::AddFloorSheet(*FProject, "1-2");
    for (const int storey : {1, 2})
        standard->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(storey));
    kvld::test::LinkToAnAxisNet(*FProject, *standard);
    standard->SetHorzScale(1.0);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    std::vector<TCaComponent*> lower;
    std::vector<TCaComponent*> upper;
    std::vector<TCaDigitizerShape*> onBeam;
    for (const double y : {0.0, -20000.0}) {
        const bool both = y != 0;
        for (const double x : {0.0, 6000.0}) {
            ASSERT_NE(DrawOnTheFoundationStorey("独立基础", {{x, y}}), nullptr);
            TCaDigitizerShape* pillar = both ? DrawOn(*standard, "砼柱", {{x, y}}) : Draw("砼柱", {{x, y}});
            TCaDigitizerShape* over = both ? pillar : DrawOn(*second, "砼柱", {{x, y}});
            ASSERT_TRUE(pillar && over);
            lower.push_back(kvld::ComponentOf(pillar)->GetFloorComponent(0));
            upper.push_back(kvld::ComponentOf(over)->GetFloorComponent(both ? 1 : 0));
        }
        if (both) {
            ASSERT_NE(DrawOn(*standard, "框架梁", {{0, y}, {6000, y}}), nullptr);
        } else {
            ASSERT_NE(Draw("框架梁", {{0, y}, {6000, y}}), nullptr);
            ASSERT_NE(DrawOn(*second, "框架梁", {{0, y}, {6000, y}}), nullptr);
        }
        onBeam.push_back(DrawOn(*second, "砼柱", {{3000, y}}));
        ASSERT_NE(onBeam.back(), nullptr);
    }
    ASSERT_EQ(std::ranges::count(lower, nullptr) + std::ranges::count(upper, nullptr), 0);
    EXPECT_EQ(upper[2]->GetFloorNo(), "2");
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    const auto rows = [](std::vector<std::string> Bars, std::initializer_list<const char*> Hoops) {
        Bars.insert(Bars.end(), Hoops.begin(), Hoops.end());
        std::ranges::sort(Bars);
        return Bars;
    };
    const std::vector<std::string> below =
        rows(LongBarRows("2700 1 10.4", "1635 1 6.29", "2700 1 10.4", "2510 1 9.66"),
             {"箍筋 箍筋 2030.4 20 0.8", "箍筋 核芯区箍筋 2030.4 6 0.8", "箍筋 基础插筋锚固区箍筋 2030.4 2 0.8"});
    const std::vector<std::string> over = rows(LongBarRows("2780 1 10.7", "0 1 0", "1905 1 7.33", "0 1 0"),
                                               {"箍筋 箍筋 2030.4 18 0.8", "箍筋 核芯区箍筋 2030.4 6 0.8"});
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(BarRows(*lower[i]), below) << i;
        EXPECT_EQ(BarRows(*upper[i]), over) << i;
    }
    for (TCaDigitizerShape* pillar : onBeam)
        EXPECT_EQ(BarRows(Instance(*pillar)),
                  rows(LongBarRows("2780 1 10.7", "1455 1 5.6", "1905 1 7.33", "2330 1 8.97"),
                       {"箍筋 箍筋 2030.4 18 0.8", "箍筋 核芯区箍筋 2030.4 6 0.8", "箍筋 梁板插筋锚固区箍筋 2030.4 2 0.8"}));
}

// Hand working (the shipped data as above; storeys 1 and 2, each 3000 high;
// 12C25, A8@100/200, 2*2 throughout, HRB400 in C30, grade two: laE = 40d =
// 1000; no footing, so the storey-1 dowels have no length). Four 砼柱 600 x
// 600 on storey 1 under four smaller ones on storey 2 (22G101-1,
// 柱变截面位置纵向钢筋构造); the first three stand where two 框架梁 300 x 600
// cross at the top of each storey, the fourth has nothing at the top of
// storey 1. Of each four bars of a kind two are joined 875 higher.
// - The change Δ of a bar is how far the upper outline lies in from the
//   lower one at that bar; hb the beam's depth, 600. Δ/hb ≤ 1/6 bends the
//   bars through the joint; past it the lower bars stop at the top less the
//   cover, bent 12d, and the upper pillar's bars anchor 1.2laE down into the
//   lower one. A bar standing on a face both pillars share runs through.
// - Storey 1 under beams (Hn 2400, embedded): exposed Hn / 3 = 800. A bar
//   through: 3000 - 800 + 500 (the upper storey's exposed max(2400 / 6, hc,
//   500) = 500) = 2700 mm, 2.7 x 3.85 = 10.395 -> 10.4 kg, high or low
//   alike. A bar stopped: 3000 - 800 - 20 + 12 x 25 = 2480 mm, 9.548 ->
//   9.55 kg; high 2480 - 875 = 1605 mm, 6.179 -> 6.18 kg.
// - Storey 2 (the top, beams over it): main bars 3000 - 500 - 20 + 300 =
//   2780 mm, 10.703 -> 10.7 kg, high 1905 mm, 7.334 -> 7.33 kg. A dowel
//   under a bar through has no length (0); a dowel anchored: 500 + 1.2 x
//   1000 = 1700 mm, 6.545 -> 6.55 kg, high 2575 mm, 9.91375 -> 9.91 kg.
// 1. Upper 400 x 400 centred: Δ = 100, 100 / 600 = 1/6: every bar through.
// 2. Upper 300 x 300 centred: Δ = 150 > 100: every lower bar stops, every
//    upper bar is anchored.
// 3. Upper 400 x 400 set 100 right and 100 up, flush with the lower pillar's
//    right and top faces: the bars of those faces run through; Δ = 200 at
//    the left and bottom faces. Lower: the two bottom B-side bars and the
//    two left H-side bars stop (the high pair of each kind), the top and
//    right ones run through (the low pair); of the corners only the
//    top-right one runs through (low), the others stop (two high, one low).
//    Upper: the dowels of the bars standing over stopped ones, the high pair
//    of each side kind and three corners (two high, one low), are anchored;
//    the top-right corner's is 0.
// 4. No beam or slab over storey 1, upper 500 x 500 centred: without a beam
//    the change is weighed against half the bar, Δ = 50 > 12.5 (the node
//    变截面处无节点构造): Hn 3000, exposed 3000 / 3 = 1000; stopped 3000 -
//    1000 - 20 + 300 = 2280 mm, 8.778 -> 8.78 kg, high 1405 mm, 5.40925 ->
//    5.41 kg; the upper dowels anchored as above.
// Hoops: the closed 2*2 hoop of 600 x 600 is 2 x 2 x (600 - 40) + 2 x 11.9 x
// 8 = 2430.4 mm, 2.4304 x 0.395 = 0.96 kg; under beams ceil(750 / 100) +
// ceil(600 / 100) + ceil(1000 / 200) = 8 + 6 + 5 = 19 spaces, 20 hoops (the
// top zone max(400, hc 600, 500) = 600), core zone 600 / 100 = 6; without a
// beam ceil(950 / 100) + ceil(600 / 100) + ceil(1400 / 200) = 10 + 6 + 7 =
// 23, 24 hoops, core zone 0. On storey 2: 400 x 400 1630.4 mm, 0.644 -> 0.64
// kg; 300 x 300 1230.4 mm, 0.486 -> 0.49 kg; 500 x 500 2030.4 mm, 0.8 kg; each
// ceil(450 / 100) + ceil(500 / 100) + ceil(1400 / 200) = 5 + 5 + 7 = 17, 18
// hoops, core zone 6.
TEST_F(LibraryTakeOff, APillarUnderASmallerOneStopsAndBendsItsBarsWhereTheChangeExceedsASixthOfTheBeam)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    struct TCase {
        double FX;
        const char* FUpper;
        double FOffset;
        bool FBeamsBelow;
    };
    constexpr TCase kCases[] = {{0, "400", 0, true}, {10000, "300", 0, true}, {20000, "400", 100, true}, {30000, "500", 0, false}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> pillars;
    for (const TCase& c : kCases) {
        pillars.emplace_back(Draw("砼柱", {{c.FX, 0}}, "600", "600"),
                             DrawOn(*second, "砼柱", {{c.FX + c.FOffset, c.FOffset}}, c.FUpper, c.FUpper));
        ASSERT_TRUE(pillars.back().first && pillars.back().second) << c.FX;
        for (TCaBluePrint* sheet : {FSheet, second})
            if (sheet == second || c.FBeamsBelow) {
                ASSERT_NE(DrawOn(*sheet, "框架梁", {{c.FX - 3000, 0}, {c.FX + 3000, 0}}), nullptr);
                ASSERT_NE(DrawOn(*sheet, "框架梁", {{c.FX, -3000}, {c.FX, 3000}}), nullptr);
            }
    }
    RecalculateWithSteel();

    using TRows = std::vector<std::pair<const char*, int>>;
    // The rows of one pillar: per kind the main bars and the dowels, each
    // "length count weight" with how many; then its hoops.
    const auto rows = [](const TRows& Corner, const TRows& BSide, const TRows& HSide, const TRows& CornerDowels,
                         const TRows& BDowels, const TRows& HDowels, std::initializer_list<const char*> Hoops) {
        std::vector<std::string> bars;
        for (const auto& [front, kind] :
             {std::pair{"角筋 角筋 ", &Corner}, std::pair{"B边纵筋 B边一侧中部筋 ", &BSide},
              std::pair{"H边纵筋 H边一侧中部筋 ", &HSide}, std::pair{"角部插筋 角筋 ", &CornerDowels},
              std::pair{"B边插筋 B边一侧中部筋 ", &BDowels}, std::pair{"H边插筋 H边一侧中部筋 ", &HDowels}})
            for (const std::string& row : CountedRows(*kind, front))
                bars.push_back(row);
        for (const char* hoop : Hoops)
            bars.push_back(std::string("箍筋 ") + hoop);
        std::ranges::sort(bars);
        return bars;
    };
    constexpr const char* kThrough = "2700 1 10.4";
    constexpr const char* kStopped = "2480 1 9.55";
    constexpr const char* kStoppedHigh = "1605 1 6.18";
    constexpr const char* kNone = "0 1 0";
    constexpr const char* kAnchored = "1700 1 6.55";
    constexpr const char* kAnchoredHigh = "2575 1 9.91";
    const TRows through = {{kThrough, 4}};
    const TRows stopped = {{kStopped, 2}, {kStoppedHigh, 2}};
    const TRows none = {{kNone, 4}};
    const TRows anchored = {{kAnchored, 2}, {kAnchoredHigh, 2}};
    const TRows topMain = {{"2780 1 10.7", 2}, {"1905 1 7.33", 2}};
    const std::initializer_list<const char*> lowerHoops = {"箍筋 2430.4 20 0.96", "核芯区箍筋 2430.4 6 0.96"};
    const std::vector<std::string> wanted[][2] = {
        {rows(through, through, through, none, none, none, lowerHoops),
         rows(topMain, topMain, topMain, none, none, none, {"箍筋 1630.4 18 0.64", "核芯区箍筋 1630.4 6 0.64"})},
        {rows(stopped, stopped, stopped, none, none, none, lowerHoops),
         rows(topMain, topMain, topMain, anchored, anchored, anchored, {"箍筋 1230.4 18 0.49", "核芯区箍筋 1230.4 6 0.49"})},
        {rows({{kThrough, 1}, {kStopped, 1}, {kStoppedHigh, 2}}, {{kThrough, 2}, {kStoppedHigh, 2}},
              {{kThrough, 2}, {kStoppedHigh, 2}}, none, none, none, lowerHoops),
         rows(topMain, topMain, topMain, {{kNone, 1}, {kAnchored, 1}, {kAnchoredHigh, 2}}, {{kNone, 2}, {kAnchoredHigh, 2}},
              {{kNone, 2}, {kAnchoredHigh, 2}}, {"箍筋 1630.4 18 0.64", "核芯区箍筋 1630.4 6 0.64"})},
        {rows({{"2280 1 8.78", 2}, {"1405 1 5.41", 2}}, {{"2280 1 8.78", 2}, {"1405 1 5.41", 2}},
              {{"2280 1 8.78", 2}, {"1405 1 5.41", 2}}, none, none, none, {"箍筋 2430.4 24 0.96", "核芯区箍筋 2430.4 0 0.96"}),
         rows(topMain, topMain, topMain, anchored, anchored, anchored, {"箍筋 2030.4 18 0.8", "核芯区箍筋 2030.4 6 0.8"})},
    };
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        EXPECT_EQ(BarRows(Instance(*pillars[i].first)), wanted[i][0]) << "below, case " << i + 1;
        EXPECT_EQ(BarRows(Instance(*pillars[i].second)), wanted[i][1]) << "above, case " << i + 1;
    }
}

// Hand working (the shipped data as above; storeys 1 and 2, each 3000 high;
// 砼柱 500 x 500, 12C25, A8@100/200, 2*2; laE = 40d = 1000; of each four
// bars two are joined 875 higher). Two 砼柱 of storey 2, the top, with no
// beam at their top:
// - One stands on a 砼墙 of storey 1 (22G101-1, 剪力墙上柱QZ纵筋构造, the bars
//   anchored at the wall's top): its dowels run 1.2laE down into the wall
//   from the floor, 500 (max(3000 / 6, 500, 500), storey 2 not embedded) +
//   1.2 x 1000 = 1700 mm, 1.7 x 3.85 = 6.545 -> 6.55 kg, the high ones 2575
//   mm, 9.91375 -> 9.91 kg; nothing stands over it, so its main bars run to
//   the top less the cover and bend 12d, 3000 - 500 - 20 + 300 = 2780 mm,
//   10.703 -> 10.7 kg, the high ones 1905 mm, 7.334 -> 7.33 kg.
// - One stands under a library 现浇板 120 thick only (22G101-1,
//   中柱柱顶纵向钢筋构造: the slab, 120 - 20 deep, holds no laE, so the bars
//   run to the top and bend 12d): 2780 and 1905 mm as above; nothing under
//   it, so its dowels have no length (0). Its clear height is the storey's
//   less the slab, 2880, its exposed length still 500.
// - Hoops 2030.4 mm, 0.8 kg: on the wall over Hn 3000, ceil(450 / 100) +
//   ceil(500 / 100) + ceil(2000 / 200) = 5 + 5 + 10 = 20 spaces, 21 hoops;
//   under the slab over Hn 2880, 5 + 5 + ceil(1880 / 200) = 20, 21 hoops;
//   no beam at either top, so no core-zone hoops.
TEST_F(LibraryTakeOff, APillarOnAShearWallAnchorsItsDowelsInTheWallAndOneUnderASlabBendsItsBarsAtTheTop)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    ASSERT_NE(Draw("砼墙", {{0, 0}, {6000, 0}}), nullptr);
    TCaDigitizerShape* onWall = DrawOn(*second, "砼柱", {{3000, 0}});
    ASSERT_NE(DrawOn(*second, "现浇板", {{-1000, -20000}, {7000, -20000}, {7000, -18000}, {-1000, -18000}}), nullptr);
    TCaDigitizerShape* underSlab = DrawOn(*second, "砼柱", {{3000, -19000}});
    ASSERT_TRUE(onWall && underSlab);
    RecalculateWithSteel();

    ASSERT_NE(Instance(*onWall).GetSupportBelow(), nullptr);
    EXPECT_EQ(Instance(*onWall).GetSupportBelow()->GetCompSubClass(), "砼墙");
    EXPECT_DOUBLE_EQ(Instance(*underSlab).GetPillarClearHeight(), 2880);
    for (const auto& [shape, dowel, highDowel] :
         {std::tuple{onWall, "1700 1 6.55", "2575 1 9.91"}, std::tuple{underSlab, "0 1 0", "0 1 0"}}) {
        std::vector<std::string> bars = LongBarRows("2780 1 10.7", dowel, "1905 1 7.33", highDowel);
        bars.push_back("箍筋 箍筋 2030.4 21 0.8");
        bars.push_back("箍筋 核芯区箍筋 2030.4 0 0.8");
        std::ranges::sort(bars);
        EXPECT_EQ(BarRows(Instance(*shape)), bars) << dowel;
    }
}

// Hand working (storeys 1 and 2, each 3000 high; the shipped steel data as in
// the test of wall pillars above: 6C14, A8@150, 2*2, cover 20, C14 1.21 and
// A8 0.395 kg/m, joints staggered 500, 抗震暗柱/端柱纵筋露出长度
// _Max(Hn/3,HC(D),500) on the lowest storey, _Max(Hn/6,HC(D),500) above).
// A 暗柱 400 x 200 and, apart, an 端柱 400 x 400, each at the start of a 砼墙
// 200 thick on both storeys, the storey-1 one on a 独立基础 1500 x 1500 x
// 500, the storey-2 one under a 框架梁 300 x 600 along the wall, the top.
// - Storey 1, nothing over it but the wall pillar above (Hn 3000): exposed
//   max(1000, 400, 500) = 1000. Its bars run through the floor by the upper
//   one's exposed length, max(2400 / 6, 400, 500) = 500: 3000 - 1000 + 500 =
//   2500 mm, 2.5 x 1.21 = 3.025 -> 3.03 kg, high or low alike. Its dowels go
//   down through the footing less its cover and bend 15d, the footing
//   shallower than laE (22G101-3, the edge members' bars in a foundation):
//   1000 + 500 - 40 + 210 = 1670 mm, 2.0207 -> 2.02 kg; high 2170 mm, 2.6257
//   -> 2.63 kg; in the footing max(ceil((500 - 40 - 100) / 500), 2) = 2
//   hoops.
// - Storey 2 under the beam (22G101-1, the top of a wall's edge member: to the
//   top less the cover, bent 12d, 暗柱/端柱封顶按框架柱计算 否): the beam takes
//   600 off the hidden pillar's concrete (柱高扣减值), not off its bars, which
//   run to the storey's top: 3000 - 500 - 20 + 168 = 2648 mm, 3.20408 -> 3.2
//   kg; high 2148 mm, 2.59908 -> 2.6 kg. The bars below reach up to meet
//   them, so its dowels have no length (0). Before, the hidden pillar's
//   height read the 600 mm deduction as metres, -597 m, and it had no bars.
// - Hoops, with two 135° hooks of the bend's 1.9d and the straight 10d, 2 x
//   11.9 x 8 = 190.4: the hidden pillar's 2 x (360 + 160) + 190.4 = 1230.4
//   mm, 0.486 -> 0.49 kg; the end pillar's 2 x (360 + 360) + 190.4 = 1630.4
//   mm, 0.644 -> 0.64 kg. Storey 1, Hn 3000: ceil(2950 / 150) = 20 spaces, 21 hoops, no
//   core-zone hoop; storey 2, Hn 3000 - 600 = 2400: ceil(2350 / 150) = 16,
//   17 hoops, and in the beam's depth ceil(600 / 150) = 4 core-zone hoops.
TEST_F(LibraryTakeOff, HiddenAndEndPillarsTakeTheirBarsFromTheFootingUnderThemAndTheBeamOverThem)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    struct TCase {
        const char* FKind;
        const char* FHoop; // its length
        const char* FHoopWeight;
        TCaDigitizerShape* FLower = nullptr;
        TCaDigitizerShape* FUpper = nullptr;
    };
    TCase cases[] = {{"暗柱", "1230.4", "0.49"}, {"端柱", "1630.4", "0.64"}};
    double y = 0;
    for (TCase& c : cases) {
        FNotations[c.FKind] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
        ASSERT_NE(DrawOnTheFoundationStorey("独立基础", {{0, y}}), nullptr);
        c.FLower = Draw(c.FKind, {{0, y}});
        c.FUpper = DrawOn(*second, c.FKind, {{0, y}});
        ASSERT_TRUE(c.FLower && c.FUpper) << c.FKind;
        ASSERT_NE(Draw("砼墙", {{0, y}, {4000, y}}), nullptr);
        ASSERT_NE(DrawOn(*second, "砼墙", {{0, y}, {4000, y}}), nullptr);
        ASSERT_NE(DrawOn(*second, "框架梁", {{-3000, y}, {4000, y}}), nullptr);
        y -= 10000;
    }
    RecalculateWithSteel();

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FKind);
        const std::string hoop = std::string(c.FHoop) + " ";
        const std::string weight = c.FHoopWeight;
        EXPECT_EQ(BarRows(Instance(*c.FLower)),
                  EdgePillarBarRows("2500 1 3.03", "2500 1 3.03", "1670 1 2.02", "2170 1 2.63",
                       {"箍筋 箍筋 " + hoop + "21 " + weight, "箍筋 核芯区箍筋 " + hoop + "0 " + weight,
                        "箍筋 基础插筋锚固区箍筋 " + hoop + "2 " + weight}));
        EXPECT_EQ(BarRows(Instance(*c.FUpper)),
                  EdgePillarBarRows("2648 1 3.2", "2148 1 2.6", "0 1 0", "0 1 0",
                       {"箍筋 箍筋 " + hoop + "17 " + weight, "箍筋 核芯区箍筋 " + hoop + "4 " + weight}));
    }
}

// Hand working (storeys 1 and 2, each 3000 high; the shipped steel data and
// the pillars of the test above: 6C14, A8@150, 2*2, cover 20, C14 1.21 and
// A8 0.395 kg/m, joints staggered 500). A 砼墙 200 thick on storey 1 with no
// wall pillar in it; on storey 2 a 暗柱 400 x 200 and, apart, an 端柱 400 x
// 400 over it, each at the start of the storey's own 砼墙 under a 框架梁 300
// x 600, the top.
// - Main bars as the storey-2 pillars above: 3000 - 500 - 20 + 168 = 2648 mm,
//   3.2 kg; high 2148 mm, 2.6 kg.
// - Dowels (22G101-1, the edge member's bars on the storey above a wall with
//   no edge member under it): the exposed length max(2400 / 6, 400, 500) =
//   500 and 1.2laE down into the wall, laE 40d = 560 (C30, HRB400, grade 2):
//   500 + 672 = 1172 mm, 1.41812 -> 1.42 kg; high 500 more, 1672 mm, 2.02312
//   -> 2.02 kg. Before, the wall was not looked for under a hidden or end
//   pillar and its dowels had no length (0).
// - Hoops as above: 17 and 4 core-zone hoops, 1230.4 mm (0.49 kg) for the
//   hidden pillar, 1630.4 mm (0.64 kg) for the end pillar.
TEST_F(LibraryTakeOff, HiddenAndEndPillarsOnAWallWithoutAWallPillarUnderThemAnchorTheirDowelsInTheWall)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    std::vector<TCaDigitizerShape*> pillars;
    double y = 0;
    for (const char* kind : {"暗柱", "端柱"}) {
        FNotations[kind] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
        ASSERT_NE(Draw("砼墙", {{-2000, y}, {4000, y}}), nullptr);
        pillars.push_back(DrawOn(*second, kind, {{0, y}}));
        ASSERT_NE(pillars.back(), nullptr);
        ASSERT_NE(DrawOn(*second, "砼墙", {{0, y}, {4000, y}}), nullptr);
        ASSERT_NE(DrawOn(*second, "框架梁", {{-3000, y}, {4000, y}}), nullptr);
        y -= 10000;
    }
    RecalculateWithSteel();
    for (const auto& [pillar, hoop] : {std::pair{pillars[0], "1230.4 "}, std::pair{pillars[1], "1630.4 "}}) {
        ASSERT_NE(Instance(*pillar).GetSupportBelow(), nullptr);
        EXPECT_EQ(Instance(*pillar).GetSupportBelow()->GetCompSubClass(), "砼墙");
        const std::string weight = pillar == pillars[0] ? "0.49" : "0.64";
        EXPECT_EQ(BarRows(Instance(*pillar)),
                  EdgePillarBarRows("2648 1 3.2", "2148 1 2.6", "1172 1 1.42", "1672 1 2.02",
                                    {"箍筋 箍筋 " + std::string(hoop) + "17 " + weight,
                                     "箍筋 核芯区箍筋 " + std::string(hoop) + "4 " + weight}))
            << Instance(*pillar).GetCompSubClass();
    }
}

// A project whose node settings were saved before the section-change nodes
// shipped (here renamed away) has no construction for them: the pillar 600 x
// 600 under one 300 x 300 of the test above lays its stopped bars and the
// upper pillar's dowels with no length, and the calculation's messages say
// why, once for each pillar, instead of passing over it.
TEST_F(LibraryTakeOff, ASectionChangeNodeMissingFromTheProjectsNodeSettingsIsNamedInTheCalculationsMessages)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaNodeSettingParam* node = GetCurNodeSettingList()->FindByNode("楼层变截面一侧有梁锚固");
    ASSERT_NE(node, nullptr);
    node->Set<TNodeField::Node>("旧节点");
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* lower = Draw("砼柱", {{0, 0}}, "600", "600");
    TCaDigitizerShape* upper = DrawOn(*second, "砼柱", {{0, 0}}, "300", "300");
    ASSERT_TRUE(lower && upper);
    for (TCaBluePrint* sheet : {FSheet, second}) {
        ASSERT_NE(DrawOn(*sheet, "框架梁", {{-3000, 0}, {3000, 0}}), nullptr);
        ASSERT_NE(DrawOn(*sheet, "框架梁", {{0, -3000}, {0, 3000}}), nullptr);
    }
    RecalculateWithSteel();

    std::set<std::string> warnings;
    for (const kvld::TCalcWarning& warning : kvld::CalcWarnings().Items())
        if (warning.FStep.starts_with("节点设置"))
            warnings.insert(warning.Text());
    // The messages name each pillar once (both are named after their kind here).
    std::set<std::string> wanted;
    for (TCaDigitizerShape* shape : {lower, upper})
        wanted.insert("构件[" + Instance(*shape).GetName() + "]：节点设置中没有“楼层变截面一侧有梁锚固”的节点构造，该钢筋未计算");
    EXPECT_EQ(warnings, wanted);
    EXPECT_EQ(BarRowsOf(Instance(*lower), "角筋 ").front(), "角筋 角筋 0 1 0");
}

// Hand working (the shipped data of the first steel test: storey 1 is the
// top, 0..3000; 砼柱 500 x 500, 12C25, A8@100/200, 2*2, no footing, so their
// dowels have no length; HRB400 in C30, grade two: laE = labE = 40d = 1000).
// Four pillars 6000 apart under one 框架梁 300 x 600, of 柱类型 中柱, 边柱-B,
// 边柱-H and 角柱. Exposed Hn / 3 = (3000 - 600) / 3 = 800; of each four bars
// of a kind two are joined 875 higher and end that much shorter.
// - A bar of the inner face (a middle pillar's every bar) anchors as in a
//   middle pillar (22G101-1, 中柱柱顶纵向钢筋构造): the beam, 600 - 20 = 580
//   deep, is shallower than laE, so it runs to the top and bends 12d: 3000 -
//   800 - 20 + 300 = 2480 mm, 2.48 x 3.85 = 9.548 -> 9.55 kg; high 1605 mm,
//   6.179 -> 6.18 kg.
// - A bar of the outer face of an edge or corner pillar (22G101-1, KZ边柱和
//   角柱柱顶纵向钢筋构造): at least 65 % of them run into the beam 1.5labE
//   from its bottom, not less than to the top and 15d: 3000 - 800 - 600 +
//   max(1500, 580 + 375) = 3100 mm, 3.1 x 3.85 = 11.935 -> 11.94 kg; high
//   2225 mm, 8.566 -> 8.57 kg. The rest run to the top, across it to the
//   inner face and bend down 8d: 3000 - 800 - 20 + (500 - 40) + 200 = 2840
//   mm, 2.84 x 3.85 = 10.934 -> 10.93 kg.
// - Which bars face out: 边柱-B the two corner bars and the two B-side bars
//   of one B face (边柱-H: of one H face); 角柱 three corner bars and one face's
//   B-side and H-side bars. Of each kind's outer bars the first ceil(0.65 n)
//   go into the beam: 边柱 2 of 2 corners and 2 of 2 side bars (all four);
//   角柱 2 of 3 corners (the third, a low one, bends at the top, 2840), 2 of 2
//   B-side and 2 of 2 H-side bars: six of seven, over 65 %.
// - Each pillar's outer corner bars are the two low ones (3100), its outer
//   side bars the two high ones (2225); on the corner pillar the two outer
//   corner bars into the beam are the high ones (2225).
// - Hoops 20 and core-zone hoops 6, 2030.4 mm, 0.8 kg (the first steel test).
TEST_F(LibraryTakeOff, TopStoreyEdgeAndCornerPillarsAnchorTheirOuterBarsIntoTheBeam)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const char* const types[] = {"中柱", "边柱-B", "边柱-H", "角柱"};
    std::vector<TCaDigitizerShape*> pillars;
    for (const char* type : types) {
        FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}, {"柱类型", type}};
        pillars.push_back(Draw("砼柱", {{6000.0 * static_cast<double>(pillars.size()), 0}}));
        ASSERT_NE(pillars.back(), nullptr) << type;
    }
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    ASSERT_NE(Draw("框架梁", {{0, 0}, {18000, 0}}), nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    constexpr const char* kInnerLow = "2480 1 9.55";
    constexpr const char* kInnerHigh = "1605 1 6.18";
    constexpr const char* kBeamLow = "3100 1 11.94";
    constexpr const char* kBeamHigh = "2225 1 8.57";
    constexpr const char* kTopLow = "2840 1 10.93";
    // The rows of one kind: how many of each "length count weight".
    using TKindRows = std::vector<std::pair<const char*, int>>;
    const auto rows = [](const TKindRows& Corner, const TKindRows& BSide, const TKindRows& HSide) {
        std::vector<std::pair<std::string, int>> all;
        for (const auto& [row, count] : Corner)
            all.emplace_back(std::string("角筋 角筋 ") + row, count);
        for (const auto& [row, count] : BSide)
            all.emplace_back(std::string("B边纵筋 B边一侧中部筋 ") + row, count);
        for (const auto& [row, count] : HSide)
            all.emplace_back(std::string("H边纵筋 H边一侧中部筋 ") + row, count);
        std::vector<std::string> bars;
        for (const auto& [row, count] : all)
            bars.insert(bars.end(), count, row);
        for (const char* dowel : {"角部插筋 角筋 0 1 0", "B边插筋 B边一侧中部筋 0 1 0", "H边插筋 H边一侧中部筋 0 1 0"})
            bars.insert(bars.end(), 4, dowel);
        bars.push_back("箍筋 箍筋 2030.4 20 0.8");
        bars.push_back("箍筋 核芯区箍筋 2030.4 6 0.8");
        std::ranges::sort(bars);
        return bars;
    };
    const TKindRows inner = {{kInnerLow, 2}, {kInnerHigh, 2}};
    const TKindRows edgeCorners = {{kBeamLow, 2}, {kInnerHigh, 2}};
    const TKindRows outerSide = {{kBeamHigh, 2}, {kInnerLow, 2}};
    const std::vector<std::string> wanted[] = {
        rows(inner, inner, inner),
        rows(edgeCorners, outerSide, inner),
        rows(edgeCorners, inner, outerSide),
        rows({{kBeamHigh, 2}, {kTopLow, 1}, {kInnerLow, 1}}, outerSide, outerSide),
    };
    for (std::size_t i = 0; i < pillars.size(); ++i)
        EXPECT_EQ(BarRows(Instance(*pillars[i])), wanted[i]) << types[i];

    // "节点设置" chooses the construction 顶层边柱C for the outer bars: all of
    // them run into the beam, cut in two batches 20d apart, the bars of the
    // second half 500 longer: 3100 + 500 = 3600 mm, 13.86 kg; 2225 + 500 =
    // 2725 mm, 10.491 -> 10.49 kg. The first half is the first ceil(n / 2) of
    // each kind's outer bars: of the edge pillar's two outer corners and two
    // outer side bars one each; of the corner pillar's three outer corners two.
    TCaNodeSettingParam* node = GetCurNodeSettingList()->FindByNode("顶层边角柱外侧纵筋");
    ASSERT_NE(node, nullptr);
    const std::string intoBeam = "[构件!柱高]-[本层单筋!本层露出长度]-[单筋!高位错开长度]-[本层钢筋!梁高]+_MAX(1.5*[单筋!labE],"
                                 "[本层钢筋!梁高]-[构件!保护层]+15*[单筋!d])";
    node->Set<TNodeField::DispName>("顶层边柱C");
    node->Set<TNodeField::NodeFormula>("纵筋-50%=" + intoBeam + "{1001}\n纵筋-余50%=" + intoBeam + "+20*[单筋!d]{1001}");
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    EXPECT_EQ(BarRows(Instance(*pillars[1])),
              rows({{kBeamLow, 1}, {"3600 1 13.86", 1}, {kInnerHigh, 2}}, {{kBeamHigh, 1}, {"2725 1 10.49", 1}, {kInnerLow, 2}},
                   inner));
    const TKindRows cornerSide = {{kBeamHigh, 1}, {"2725 1 10.49", 1}, {kInnerLow, 2}};
    EXPECT_EQ(BarRows(Instance(*pillars[3])),
              rows({{kBeamHigh, 2}, {"3600 1 13.86", 1}, {kInnerLow, 1}}, cornerSide, cornerSide));
}

// Hand working (the shipped steel data of the test above; a 中柱 12C25 on
// storey 1, 0..3000, under a 框架梁 300 x 1200; laE 1000, the stagger 875).
// The pillar rule sends a middle pillar's top bars under a beam to the node
// 柱顶纵筋节点 (顶层中柱); "节点设置" chooses each shipped construction in turn.
// - Clear height 3000 - 1200 = 1800, the embedded storey's exposed length
//   max(1800 / 3, 500, 500) = 600; the beam's depth less the cover, 1180,
//   holds laE.
// - 顶层中柱节点1 (22G101-1 KZ中柱柱顶纵向钢筋构造, 弯锚): to the top less the
//   cover and bent 12d: 3000 - 600 - 20 + 300 = 2680 mm, 10.318 -> 10.32 kg;
//   joined high 875 shorter, 1805 mm, 6.94925 -> 6.95 kg.
// - 顶层中柱节点2 (直锚 where the beam holds laE): 2380 mm, 9.163 -> 9.16 kg,
//   and 1505 mm, 5.79425 -> 5.79 kg.
// - 顶层中柱节点5 (加锚头): as straight, with an anchor head on each bar.
// Six bars of each kind's four are low or high: six of each length.
TEST_F(LibraryTakeOff, AMiddlePillarsTopBarsAnchorInTheBeamAsTheConstructionChosenForItsNode)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}, {"柱类型", "中柱"}};
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    ASSERT_TRUE(pillar && Draw("砼柱", {{6000, 0}}));
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    ASSERT_NE(Draw("框架梁", {{0, 0}, {6000, 0}}, "300", "1200"), nullptr);
    const struct {
        const char* FConstruction;
        const char* FLow;
        const char* FHigh;
        int FAnchors;
    } cases[] = {
        {"顶层中柱节点1", "2680 1 10.32", "1805 1 6.95", 0},
        {"顶层中柱节点2", "2380 1 9.16", "1505 1 5.79", 0},
        {"顶层中柱节点5", "2380 1 9.16", "1505 1 5.79", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FConstruction);
        ASSERT_TRUE(ChooseShippedConstruction("柱顶纵筋节点", c.FConstruction));
        RecalculateWithSteel();
        std::vector<std::string> main;
        auto* steel = dynamic_cast<TCaSteel*>(Instance(*pillar).GetCaSteel()->GetSteelItem());
        ASSERT_NE(steel, nullptr);
        for (int i = 0; i < steel->GetCompSteelList()->GetCount(); ++i) {
            TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(i);
            if (bar.GetCode().ends_with("纵筋") || bar.GetCode() == "角筋") {
                main.push_back(kvld::FloatToStr(bar.GetSteelLength()) + " " + bar.GetSteelRadical() + " " +
                               kvld::FloatToStr(bar.GetSteelWeight()));
                EXPECT_EQ(bar.GetSteelAnchorCount(), c.FAnchors);
            }
        }
        std::ranges::sort(main);
        EXPECT_EQ(main, CountedRows({{c.FLow, 6}, {c.FHigh, 6}}));
    }
}

// Hand working (the pillar of the test above, 12C25 on storey 1 with no beam
// at its top): its dowels anchor in a raft or a pile cap as in an isolated
// footing (22G101-3, 柱纵向钢筋在基础中构造), down to the foundation's floor
// less its cover 40 and bent by its depth hj against laE = 1000.
// - On the library 筏板, 500 thick (hj ≤ laE, 15d): 1000 + 500 - 40 + 375 =
//   1835 mm, 7.06 kg; the high ones 2710 mm, 10.43 kg; hoops in the raft
//   max(ceil((500 - 40 - 100) / 500), 2) = 2.
// - On a two-pile 桩承台 1200 deep (hj > laE, max(6d, 150) = 150): 1000 + 1200
//   - 40 + 150 = 2310 mm, 8.89 kg; the high ones 3185 mm, 12.26 kg; hoops in
//   the cap ceil((1200 - 40 - 100) / 500) = 3.
// - Main bars 2280 and 1405 mm, 24 hoops and no core-zone hoop, as above.
TEST_F(LibraryTakeOff, APillarOnARaftOrAPileCapAnchorsItsDowelsByTheirDepth)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_NE(DrawOnTheFoundationStorey("筏板", {{-3000, -2000}, {3000, -2000}, {3000, 2000}, {-3000, 2000}}), nullptr);
    ASSERT_NE(DrawPileCap("TCaRectTwoPegStageParameterizeShape", {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1200"}},
                          {}, {10000, 0}),
              nullptr);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    TCaDigitizerShape* onRaft = Draw("砼柱", {{0, 0}});
    TCaDigitizerShape* onCap = Draw("砼柱", {{10000, 0}});
    ASSERT_TRUE(onRaft && onCap);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const auto& [shape, dowel, highDowel, zoneHoops] :
         {std::tuple{onRaft, "1835 1 7.06", "2710 1 10.43", "2"}, std::tuple{onCap, "2310 1 8.89", "3185 1 12.26", "3"}}) {
        EXPECT_EQ(BarRows(Instance(*shape)), LonePillarOnAFoundationRows(dowel, highDowel, zoneHoops)) << dowel;
    }
}

// Hand working (the frame of the test above, hooks from the shipped
// 弯钩设置.xml): with 箍筋弯勾角度 of frame beams (KJL) and 柱/墙柱箍筋弯勾角度 set
// to 90°, each hoop takes two 90° hooks of the bend's 0.5d (measured on the
// outer dimensions round a mandrel of 2.5d: 0.25 x pi x 3.5d - 2.25d) and the
// seismic straight 10d, 10.5d each (no 75 minimum: that is the 135° hook's):
// - pillar hoop 1840 + 2 x 10.5 x 8 = 2008 mm, 2.008 x 0.395 = 0.79316 ->
//   0.79 kg (under 135°: 2030.4 mm, 0.8 kg), picture 8001;
// - beam stirrup 1640 + 168 = 1808 mm, 1.808 x 0.395 = 0.71416 -> 0.71 kg
//   (under 135°: 1830.4 mm, 0.72 kg); the counts as before, 20 + 6 and 38.
TEST_F(LibraryTakeOff, HoopsBentAt90DegreesTakeTheShippedHookOfTheBendAndTheStraightPart)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    for (const auto& [code, type] : {std::pair{"箍筋弯勾角度", "KJL"}, std::pair{"柱/墙柱箍筋弯勾角度", "QZ"}}) {
        TCaSteelCalcSettingParam* angle = settings->FindByCodeAndCalcType(code, type);
        ASSERT_NE(angle, nullptr) << code;
        angle->SetValue("90°");
    }
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    ASSERT_TRUE(pillar && Draw("砼柱", {{6000, 0}}));
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    const auto hoops = [](TCaComponent& Component) {
        std::vector<std::string> rows;
        auto* steel = dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem());
        for (int i = 0; steel && i < steel->GetCompSteelList()->GetCount(); ++i)
            if (TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(i); bar.GetCompSteelType().ends_with("箍筋"))
                rows.push_back(bar.GetCompSteelType() + " " + kvld::FloatToStr(bar.GetSteelLength()) + " " + bar.GetSteelRadical() +
                               " " + kvld::FloatToStr(bar.GetSteelWeight()) + " " + bar.GetSteelPicNum());
        std::ranges::sort(rows);
        return rows;
    };
    EXPECT_EQ(hoops(Instance(*pillar)), (std::vector<std::string>{"核芯区箍筋 2008 6 0.79 8001", "箍筋 2008 20 0.79 8001"}));
    EXPECT_EQ(hoops(Instance(*beam)), (std::vector<std::string>{"箍筋 1808 38 0.71 8001"}));
}

// Hand working (the pillar on the 500 footing of the test above): with
// 柱/墙柱纵筋搭接接头错开百分率 set to 100% every bar is joined in one section,
// so none stands a stagger higher: all twelve dowels 1835 mm (7.06 kg) and
// all twelve main bars 2280 mm (8.78 kg), as the bars were before the stagger.
TEST_F(LibraryTakeOff, APillarsBarsJoinedAllInOneSectionAreNotStaggered)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    settings->FindByCode("柱/墙柱纵筋搭接接头错开百分率")->SetValue("100%");
    ASSERT_NE(DrawOnTheFoundationStorey("独立基础", {{0, 0}}), nullptr);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    std::vector<std::string> bars = LongBarRows("2280 1 8.78", "1835 1 7.06", "2280 1 8.78", "1835 1 7.06");
    for (const char* hoops : {"箍筋 箍筋 2030.4 24 0.8", "箍筋 核芯区箍筋 2030.4 0 0.8", "箍筋 基础插筋锚固区箍筋 2030.4 2 0.8"})
        bars.push_back(hoops);
    std::ranges::sort(bars);
    EXPECT_EQ(BarRows(Instance(*pillar)), bars);
}

// Hand working (the shipped steel data: 计算设置.xml's 独立基础 rows,
// 独基受力筋长度计算设定值 2500 with 0.9*边长 at or above it, bends of 10*d at
// both layers' ends, counts 向上取整+1, the first bar min(75,s/2) from the
// edge; the library footing's cover 40; unit weights C10 0.617, C12 0.888,
// C14 1.21 kg/m). Two 独立基础 of the cuboid "长方体" on the foundation
// storey, each with 横向受力筋 C12@150/C10@200 (bottom / top), 纵向受力筋
// C14@150 and 短向加强筋 C12@100; the 横向 bars run along "长" (a), spread
// over "宽" (b), the 纵向 bars the other way. Each item: two edge bars and
// the inner bars counted over the spread less the first bar at each edge.
// Footing 1, 3000 x 2000 x 500:
// - 横向 bottom C12@150: 3000 >= 2500, 0.9 x 3000 + 2 x 10 x 12 = 2940 mm,
//   2.94 x 0.888 = 2.61072 -> 2.61 kg; ceil((2000 - 2 x 75) / 150) + 1 = 14,
//   the edge bars 2, the inner 12 (13 and 11 when the count lacked its +1).
// - 横向 top C10@200: 2700 + 2 x 10 x 10 = 2900 mm, 2.9 x 0.617 = 1.7893 ->
//   1.79 kg; ceil((2000 - 150) / 200) + 1 = 11: 2 and 9 (was 10: 2 and 8).
// - 纵向 C14@150 runs along the short side, so beside the short-direction
//   bars it lies only in the two end zones of (3000 - 2000) / 2 = 500: four
//   boundary bars and 2 x (ceil((500 - 75) / 150) + 1) - 4 = 4 (was 2), so
//   4 bars 3 spaces apart in each zone; 2000 < 2500, so
//   2000 - 2 x 40 + 2 x 10 x 14 = 2200 mm, 2.2 x 1.21 = 2.662 -> 2.66 kg.
// - 短向加强筋 C12@100 over the smaller side 2000: ceil(2000 / 100) + 1 = 21
//   (was 20) bars of 2000 - 80 + 240 = 2160 mm, 2.16 x 0.888 = 1.91808 -> 1.92
//   kg.
// Footing 2, 2500 x 2500 x 500 (square, its sides at the threshold):
// - 横向 bottom: 0.9 x 2500 + 240 = 2490 mm, 2.49 x 0.888 = 2.21112 -> 2.21
//   kg; ceil((2500 - 150) / 150) + 1 = 17: 2 and 15 (was 16). Top: 2250 +
//   200 = 2450 mm, 2.45 x 0.617 = 1.51165 -> 1.51 kg; ceil(2350 / 200) + 1 =
//   13: 2 and 11 (was 12).
// - 纵向 bottom: none, the short-direction bars take its place.
// - 短向加强筋: two edge bars and ceil(2500 / 100) + 1 - 2 = 24 (was 23),
//   each 2490 mm, 2.21 kg.
// The summary, all HRB400 up to 20: 14 x 2.61 + 11 x 1.79 + 8 x 2.66 + 21 x
// 1.92 + 17 x 2.21 + 13 x 1.51 + 26 x 2.21 = 117.83 + 114.66 = 232.49 kg
// (214.92 when the counts lacked their +1).
TEST_F(LibraryTakeOff, TheShippedSteelSettingsGiveALibraryFootingItsBarsBothWaysAndItsShortDirectionBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["独立基础"] = {{"横向受力筋", "C12@150/C10@200"}, {"纵向受力筋", "C14@150"}, {"短向加强筋", "C12@100"}};
    FFootingSizes["独立基础"] = {{"a", "3000"}, {"b", "2000"}, {"h", "500"}};
    TCaDigitizerShape* oblong = DrawOnTheFoundationStorey("独立基础", {{0, 0}});
    FFootingSizes["独立基础"] = {{"a", "2500"}, {"b", "2500"}, {"h", "500"}};
    TCaDigitizerShape* square = DrawOnTheFoundationStorey("独立基础", {{10000, 0}});
    ASSERT_TRUE(oblong && square);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    EXPECT_EQ(BarRows(Instance(*oblong)),
              (std::vector<std::string>{"横向底筋 横向受力筋 2940 12 2.61", "横向底筋 横向受力筋 2940 2 2.61",
                                        "横向面筋 横向受力筋 2900 2 1.79", "横向面筋 横向受力筋 2900 9 1.79",
                                        "短向加强筋 短向加强筋 2160 21 1.92", "纵向底筋 纵向受力筋 2200 4 2.66",
                                        "纵向底筋 纵向受力筋 2200 4 2.66"}));
    EXPECT_EQ(BarRows(Instance(*square)),
              (std::vector<std::string>{"横向底筋 横向受力筋 2490 15 2.21", "横向底筋 横向受力筋 2490 2 2.21",
                                        "横向面筋 横向受力筋 2450 11 1.51", "横向面筋 横向受力筋 2450 2 1.51",
                                        "短向加强筋 短向加强筋 2490 2 2.21", "短向加强筋 短向加强筋 2490 24 2.21"}));
    TCaSteelSummaryList& summary = *FProject->GetSteelSummaryList();
    ASSERT_EQ(summary.GetCount(), 1);
    EXPECT_EQ(summary.GetSummary(0)->GetDisplayName(), "HRB400(C)(20以内)");
    EXPECT_EQ(summary.GetSummary(0)->GetTotalWeight(), "232.49");
}

// Hand working (the shipped steel data: 计算设置.xml's 条形基础 rows,
// 条形基础受力筋长度计算设定值 2500, counts 向上取整+1, the first bar
// min(75,s/2) from the edge, 非贯通条基受力筋伸入贯通条基内的长度 ha/4; the
// shipped formula rule 条基分布筋; the library strip's cover 40 and plan
// width 800; unit weights C8 0.395, C12 0.888 kg/m). A 砼条基 of the
// rectangle 800 wide and 300 deep, drawn 6000 long on the foundation storey
// on its own (two free ends, no joint), with 受力筋 C12@200 and 分布筋
// C8@250.
// - Main bars across the strip: 800 < 2500, so 800 - 2 x 40 = 720 mm, 0.72 x
//   0.888 = 0.63936 -> 0.64 kg; spaced along its 6000 with nothing joined
//   (ha = 0, no extension): ceil((6000 - 2 x 75) / 200) + 1 = 31.
// - The main bars of the two free ends: 800 - 40 = 760 mm, 0.76 x 0.888 =
//   0.67488 -> 0.67 kg; at each end ceil((800 - 2 x 75) / 200) + 1 = 5, 10.
// - Distribution bars along the strip, across the width at 250:
//   ceil((800 - 150) / 250) + 1 = 4 bars, each the strip's length less the
//   cover at each free end: 6000 - 40 - 40 = 5920 mm, 5.92 x 0.395 = 2.3384
//   -> 2.34 kg.
// The summary, all HRB400 up to 20: 31 x 0.64 + 10 x 0.67 + 4 x 2.34 =
// 19.84 + 6.7 + 9.36 = 35.9 kg.
TEST_F(LibraryTakeOff, TheShippedSteelDataGiveALibraryStripFootingItsMainAndDistributionBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* strip = LoneStripCalculated();
    ASSERT_NE(strip, nullptr);

    std::vector<std::string> bars(4, "底部分布筋 分布筋 5920 1 2.34");
    bars.push_back("底部受力筋 底部受力筋 720 31 0.64");
    bars.push_back("底部受力筋 底部受力筋 760 10 0.67");
    EXPECT_EQ(BarRows(Instance(*strip)), bars);
    TCaSteelSummaryList& summary = *FProject->GetSteelSummaryList();
    ASSERT_EQ(summary.GetCount(), 1);
    EXPECT_EQ(summary.GetSummary(0)->GetTotalWeight(), "35.9");
}

// Hand working, with the data of the test above: the same strip 3000 wide,
// at least 条形基础受力筋长度计算设定值 2500, so its main bars across take
// the shipped 条形基础宽度≥设定值时，受力筋的长度为 "0.9*宽度": 0.9 x 3000 =
// 2700 mm, 2.7 x 0.888 = 2.3976 -> 2.4 kg, 31 of them along the 6000 as
// before. The free ends' bars 3000 - 40 = 2960 mm, 2.628 -> 2.63 kg, at each
// end ceil((3000 - 150) / 200) + 1 = 16, 32; distribution bars ceil((3000 -
// 150) / 250) + 1 = 13 x 5920 mm. Before, the shipped "0.9*b" named no width:
// the 31 main bars were 0 mm and weighed nothing.
TEST_F(LibraryTakeOff, AStripFootingAtLeastTheSetWidthTakesItsMainBarsAtNineTenthsOfIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FFootingSizes["砼条基"] = {{"a", "3000"}, {"b", "300"}};
    TCaDigitizerShape* strip = LoneStripCalculated();
    ASSERT_NE(strip, nullptr);

    std::vector<std::string> bars{"底部受力筋 底部受力筋 2700 31 2.4", "底部受力筋 底部受力筋 2960 32 2.63"};
    bars.insert(bars.begin(), 13, "底部分布筋 分布筋 5920 1 2.34");
    EXPECT_EQ(BarRows(Instance(*strip)), bars) << "main bars across at 0.9 of the width";
}

// Hand working, with the data of the test above and the formula rule
// 条基分布筋 for a strip met at each kind of joint (through: on to the other
// strip's far face less the cover; not through: to its near face and
// 非贯通条基分布筋伸入贯通条基内的长度, 150, into it). Two library 砼条基 800
// x 300 on the foundation storey, 受力筋 C12@200, 分布筋 C8@250, so 4
// distribution bars in each run, as across a strip alone. With the shipped
// 相同类别条形基础相交时，受力筋的布置范围 "全部贯通布置" no crossing
// interrupts a strip and only T joints break main bars; with the shipped
// L形相交时条基分布钢筋是否均不贯通 "否" distribution bars run on through
// an L.
// - L, A (0,0)-(6000,0) and B (6000,0)-(6000,4000) meeting at their ends:
//   each has one free end and an L end; its main bars run on to the far
//   face of the other strip (the L adds half its width, 400): A over 6400,
//   ceil((6400 - 2 x 75) / 200) + 1 = 33 x 720 mm, B over 4400, ceil(4250 /
//   200) + 1 = 23 x 720 mm; one free end each, 5 x 760 mm. Distribution
//   bars run through the corner: A -40 + (6000 + 400) - 40 = 6320 mm, 6.32
//   x 0.395 = 2.4964 -> 2.5 kg, B -40 + 4400 - 40 = 4320 mm, 1.7064 -> 1.71
//   kg.
// - The same L with 均不贯通 "是": main bars as before; distribution bars
//   stop at the other's face and reach 150 into it: A -40 + (6000 - 400) +
//   150 = 5710 mm, 2.25545 -> 2.26 kg, B -40 + 3600 + 150 = 3710 mm,
//   1.46545 -> 1.47 kg.
// - T, A (0,0)-(6000,0) through and the stem B (3000,0)-(3000,4000) ending
//   on its axis: A is as alone (31 x 720, 10 x 760, 4 x 5920 mm); B's main
//   bars stop at A's face, 4000 - 400 = 3600, and reach ha/4 = 800 / 4 =
//   200 into A once: ceil((3600 + 200 - 75) / 200) + 1 = 20 x 720 mm, one
//   free end 5 x 760 mm; B's distribution bars: -40 + 3600 + 150 = 3710 mm.
// - The same T with "\"L\"形,\"T\"字形,\"十\"字形全部贯通布置": B's bars run
//   through A: main bars over 4400, 23 x 720 mm; distribution bars -40 +
//   4400 - 40 = 4320 mm.
// - Cross, A (0,0)-(6000,0) and B (3000,-3000)-(3000,3000) crossing in
//   their middles: neither interrupts the other, both are as alone.
// - The same cross with "十字形相交,纵向贯通,横向不贯通;": B runs at 90°, A at
//   0°, so B is the 纵向 one and is interrupted. Its main bars: 6000 less
//   the crossing 800 = 5200, with ha/4 = 200 on each side of it, counted
//   _Ceil((5200 + 2 x 200 - 2 x 75) / 200)+1, then +1 x 1 for the "+1" and
//   +1 for 向上取整 per crossing as the count rule gives: 28 + 1 + 1 + 1 =
//   31 x 720 mm; two free ends 10 x 760 mm. Its distribution bars: two runs
//   of 3000 to the crossing, each stopping at A's face, 2600, and reaching
//   150 into it: -40 + 2600 + 150 = 2710 mm, 1.07045 -> 1.07 kg, 2 x 4
//   bars. A runs through as alone.
struct TStripJointCase {
    const char* FName;
    const char* FCrossSetting;
    const char* FAllOpenAtL;
    std::pair<GPointF, GPointF> FA;
    std::pair<GPointF, GPointF> FB;
    std::vector<std::string> FBarsA;
    std::vector<std::string> FBarsB;
};

// Runs (of 4 distribution bars each) of the length, count and weight given,
// and the main bars across and at the ends.
std::vector<std::string> StripRows(std::vector<const char*> Runs, int Across, int Ends)
{
    std::vector<std::string> rows;
    for (const char* run : Runs)
        rows.insert(rows.end(), 4, std::string("底部分布筋 分布筋 ") + run);
    rows.push_back("底部受力筋 底部受力筋 720 " + std::to_string(Across) + " 0.64");
    rows.push_back("底部受力筋 底部受力筋 760 " + std::to_string(Ends) + " 0.67");
    std::ranges::sort(rows);
    return rows;
}

TEST_F(LibraryTakeOff, StripFootingsMeetingAtAnLATOrACrossTakeTheirBarsIntoOrThroughEachOther)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼条基"] = {{"受力筋", "C12@200"}, {"分布筋", "C8@250"}};
    constexpr const char* kShipped = "只布置在交接面外";
    const std::pair<GPointF, GPointF> along{{0, 0}, {6000, 0}};
    const std::pair<GPointF, GPointF> corner{{6000, 0}, {6000, 4000}};
    const std::pair<GPointF, GPointF> stem{{3000, 0}, {3000, 4000}};
    const std::pair<GPointF, GPointF> across{{3000, -3000}, {3000, 3000}};
    const auto alone = StripRows({"5920 1 2.34"}, 31, 10);
    const TStripJointCase cases[] = {
        {"L", kShipped, "否", along, corner, StripRows({"6320 1 2.5"}, 33, 5), StripRows({"4320 1 1.71"}, 23, 5)},
        {"L all open", kShipped, "是", along, corner, StripRows({"5710 1 2.26"}, 33, 5),
         StripRows({"3710 1 1.47"}, 23, 5)},
        {"T", kShipped, "否", along, stem, alone, StripRows({"3710 1 1.47"}, 20, 5)},
        {"T all through", "\"L\"形,\"T\"字形,\"十\"字形全部贯通布置", "否", along, stem, alone,
         StripRows({"4320 1 1.71"}, 23, 5)},
        {"cross", kShipped, "否", along, across, alone, alone},
        {"cross long through", "十字形相交,纵向贯通,横向不贯通;", "否", along, across, alone,
         StripRows({"2710 1 1.07", "2710 1 1.07"}, 31, 10)},
        {"cross long through, B drawn down", "十字形相交,纵向贯通,横向不贯通;", "否", along,
         {across.second, across.first}, alone, StripRows({"2710 1 1.07", "2710 1 1.07"}, 31, 10)}};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    // Each pair 20 m right of the one before on one sheet, recalculated under
    // its settings.
    TCaBluePrint& foundations = *StoreySheet(0);
    double shift = 0;
    for (const TStripJointCase& c : cases) {
        SCOPED_TRACE(c.FName);
        settings->FindByCode("相同类别条形基础相交时，受力筋的布置范围")->SetValue(c.FCrossSetting);
        settings->FindByCode("L形相交时条基分布钢筋是否均不贯通")->SetValue(c.FAllOpenAtL);
        const auto shifted = [shift](const std::pair<GPointF, GPointF>& Axis) {
            return std::vector<GPointF>{{Axis.first.X + shift, Axis.first.Y}, {Axis.second.X + shift, Axis.second.Y}};
        };
        TCaDigitizerShape* a = DrawOn(foundations, "砼条基", shifted(c.FA));
        TCaDigitizerShape* b = DrawOn(foundations, "砼条基", shifted(c.FB));
        ASSERT_TRUE(a && b);
        shift += 20000;
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        EXPECT_EQ(BarRows(Instance(*a)), c.FBarsA);
        EXPECT_EQ(BarRows(Instance(*b)), c.FBarsB);
    }
}

// Hand working (the strips of the test above, 800 x 300, 受力筋 C12@200 and
// 分布筋 C8@250, and library 基础梁 300 x 600, on the foundation storey with
// the shipped settings: 非贯通条基受力筋伸入贯通条基内的长度 ha/4,
// 非贯通条基分布筋伸入贯通条基内的长度 150, 相同类别条形基础相交时，受力筋的布置范围
// "全部贯通布置"). A strip A (0,0)-(6000,0) ending on a foundation beam meets it
// as 22G101-3's T joint of strip footings (条形基础底板配筋构造, 丁字交接) with
// the beam for the member running through, whatever the setting, as no bar
// of the strip runs on through a beam:
// - T, the beam (6000,-3000)-(6000,3000) across A's end: A's main bars stop
//   at the beam's face, 6000 - 150 = 5850, and reach ha/4 = 300 / 4 = 75
//   into it: ceil((5850 + 75 - 75) / 200) + 1 = 31 x 720 mm; one free end, 5
//   x 760 mm; its distribution bars stop at the face and reach 150 into the
//   beam: -40 + 5850 + 150 = 5960 mm, 5.96 x 0.395 = 2.3542 -> 2.35 kg, 4 of
//   them.
// - L, the beam (6000,0)-(6000,4000) starting at A's end: the same bars.
// - The beam (3000,-3000)-(3000,3000) crossing A's middle: A runs on under it,
//   as alone (31 x 720, 10 x 760, 4 x 5920 mm).
// - A beam drawn along A, over it, and a strip B (3000,0)-(3000,4000) ending
//   on A: the beam is A's own; B meets A as the T of strips, running through
//   it by the setting: main bars over 4400, 23 x 720 mm; distribution bars
//   -40 + 4400 - 40 = 4320 mm, 1.7064 -> 1.71 kg.
// Before, a strip saw no beam: A as alone in every case.
TEST_F(LibraryTakeOff, AStripFootingEndingOnAFoundationBeamStopsItsBarsInIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼条基"] = {{"受力筋", "C12@200"}, {"分布筋", "C8@250"}};
    using TAxis = std::pair<GPointF, GPointF>;
    const struct {
        const char* FName;
        TAxis FBeam;
        std::vector<std::string> FBarsA;
    } cases[] = {
        {"T", {{6000, -3000}, {6000, 3000}}, StripRows({"5960 1 2.35"}, 31, 5)},
        {"L", {{6000, 0}, {6000, 4000}}, StripRows({"5960 1 2.35"}, 31, 5)},
        {"cross", {{3000, -3000}, {3000, 3000}}, StripRows({"5920 1 2.34"}, 31, 10)},
        {"over", {{0, 0}, {6000, 0}}, StripRows({"5920 1 2.34"}, 31, 10)}};
    TCaBluePrint& foundations = *StoreySheet(0);
    std::vector<TCaDigitizerShape*> strips;
    TCaDigitizerShape* stem = nullptr;
    double shift = 0;
    for (const auto& c : cases) {
        const auto shifted = [shift](const TAxis& Axis) {
            return std::vector<GPointF>{{Axis.first.X + shift, Axis.first.Y}, {Axis.second.X + shift, Axis.second.Y}};
        };
        ASSERT_NE(DrawOn(foundations, "基础梁", shifted(c.FBeam)), nullptr) << c.FName;
        strips.push_back(DrawOn(foundations, "砼条基", shifted({{0, 0}, {6000, 0}})));
        ASSERT_NE(strips.back(), nullptr) << c.FName;
        if (std::string_view(c.FName) == "over")
            stem = DrawOn(foundations, "砼条基", shifted({{3000, 0}, {3000, 4000}}));
        shift += 20000;
    }
    ASSERT_NE(stem, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(BarRows(Instance(*strips[i])), cases[i].FBarsA) << cases[i].FName;
    EXPECT_EQ(BarRows(Instance(*stem)), StripRows({"4320 1 1.71"}, 23, 5));
}

// Hand working (storey 1, 0..3000; the shipped steel data: 构造柱 非抗震 in
// 抗震等级设置.xml, so 135° hooks of 1.9d + 5d = 6.9d (弯钩设置.xml); 构造柱纵筋露出长度
// 绑扎 0; 构造柱箍筋根数计算方式 向上取整, the first hoop 50 above the floor;
// the library kind's cover 20, as the library pillar's; unit weights A6
// 0.222, C12 0.888 kg/m). A 构造柱 of the rectangle 240 x 240 in the middle
// of a 砖墙 240 thick and 6000 long, nothing above or below it, with 全部纵筋
// 4C12, 箍筋 A6@200 and 肢数 2*2.
// - 填充墙构造柱做法 "下部预留钢筋，上部预留埋件": the corner bars end in
//   the embedded part at the top with the bend 使用预埋件时构造柱端部纵筋弯折长度
//   10*d = 120: 3000 less no node, no exposed length and no footing, plus
//   120, 3120 mm, 3.12 x 0.888 = 2.77056 -> 2.77 kg each; and each has a
//   lower reserved bar (node 2 on the lowest storey): no exposed length, the
//   lap, 12 x 12 = 144 and no footing, less 25. The lap is la times 1.4
//   (构造柱纵筋搭接接头错开百分率 50%), la of HRB400 in the kind's C30 being
//   lab = 35d (非抗震): ceil(1.4 x 35) = 49, 49 x 12 = 588; 0 + 588 + 144 - 25
//   = 707 mm, 0.707 x 0.888 = 0.627816 -> 0.63 kg.
// - Hoop: 2 x ((240 - 2 x 20) + (240 - 2 x 20)) and two 135° hooks of the
//   bend's 1.9d and the straight 5d, 2 x 6.9 x 6 = 82.8: 882.8 mm, 0.8828 x
//   0.222 = 0.19598 -> 0.2 kg; one spacing over the height from 50 up,
//   ceil((3000 - 50) / 200) = 15.
// The summary: HRB400 4 x 2.77 + 4 x 0.63 = 13.6 kg, HPB300 15 x 0.2 = 3 kg
// (the hoop was 0 mm long without the kind's cover).
TEST_F(LibraryTakeOff, TheShippedSteelDataGiveALibraryConstructPillarItsBarsAndHoops)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* pillar = DrawConstructPillarInAWall();
    ASSERT_NE(pillar, nullptr);

    std::vector<std::string> bars(4, "构造柱预留筋 构造柱预留筋 707 1 0.63");
    bars.push_back("箍筋 箍筋 882.8 15 0.2");
    bars.insert(bars.end(), 4, "角筋 角筋 3120 1 2.77");
    EXPECT_EQ(BarRows(Instance(*pillar)), bars);
    const std::map<std::string, std::string> weights = SteelWeights(*FProject);
    EXPECT_EQ(weights,
              (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "3"}, {"HRB400(C)(20以内)", "13.6"}}));
}

// Hand working (the data of the test above): the lap of a tied bar is ζl x
// la in whole diameters, ζl 1.2, 1.4 and 1.6 for 25, 50 and 100 per cent of
// the bars joined in one section (构造柱纵筋搭接接头错开百分率), la of the C12
// HRB400 bar in C30 without seismic grade 35d: ceil(1.2 x 35) = 42, 504 mm;
// 1.4 x 35 = 49, 588 mm; 1.6 x 35 = 56, 672 mm. The lower reserved bar is its
// lap, 12d = 144 and no footing, less 25: 623 mm, 0.623 x 0.888 = 0.553 ->
// 0.55 kg; 707 mm, 0.63 kg; 791 mm, 0.791 x 0.888 = 0.702 -> 0.7 kg.
TEST_F(LibraryTakeOff, AConstructPillarsLapIsItsAnchorageTimesTheStaggerFactorOfTheJointShare)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    TCaDigitizerShape* pillar = DrawConstructPillarInAWall();
    ASSERT_NE(pillar, nullptr);
    for (const auto& [share, reserved] : {std::pair{"≤25%", "623 1 0.55"}, std::pair{"50%", "707 1 0.63"},
                                          std::pair{"100%", "791 1 0.7"}}) {
        settings->FindByCode("构造柱纵筋搭接接头错开百分率")->SetValue(share);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        EXPECT_EQ(BarRowsOf(Instance(*pillar), "构造柱预留筋"),
                  std::vector<std::string>(4, std::string("构造柱预留筋 构造柱预留筋 ") + reserved))
            << share;
    }
}

// Hand working (the data of the test above): the same 构造柱 in the same
// wall under a library 框架梁 300 x 600 drawn along the wall's axis.
// - The beam is the node at the pillar's top. With 填充墙构造柱做法
//   "下部预留钢筋，上部预留埋件" the corner bars end 600 lower in the
//   embedded part, 3000 - 600 + 120 = 2520 mm, 2.52 x 0.888 = 2.23776 ->
//   2.24 kg; the lower reserved bars stay 707 mm.
// - With "下部预留钢筋，上部植筋" the corner bars stop at the beam, 3000 -
//   600 - 2 x 0 = 2400 mm, 2.4 x 0.888 = 2.1312 -> 2.13 kg, and each gets a
//   bar planted into the beam: no exposed length, the lap 588 and 植筋锚固深度
//   10*d = 120, 708 mm, 0.708 x 0.888 = 0.628704 -> 0.63 kg; the lower reserved
//   bars as before.
// - The hoops fill the clear height under the beam: ceil((3000 - 600 - 50) /
//   200) = ceil(11.75) = 12 of 882.8 mm.
// Before, the construct pillar's steel read no beam height (it was kept only
// by the concrete pillar's steel): 3120 mm (3000 with planted bars) and 15
// hoops, as with nothing above.
TEST_F(LibraryTakeOff, AConstructPillarUnderABeamEndsItsBarsAndHoopsAtTheBeam)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"下部预留钢筋，上部预留埋件", "角筋 角筋 2520 1 2.24", nullptr},
        {"下部预留钢筋，上部植筋", "角筋 角筋 2400 1 2.13", "构造柱植筋 构造柱植筋 708 1 0.63"}};
    double y = 0;
    for (const auto& [practice, corner, planted] : cases) {
        SCOPED_TRACE(practice);
        settings->FindByCode("填充墙构造柱做法")->SetValue(practice);
        TCaDigitizerShape* pillar = DrawConstructPillarInAWall("框架梁", y);
        ASSERT_NE(pillar, nullptr);
        y += 10000;
        std::vector<std::string> bars(4, "构造柱预留筋 构造柱预留筋 707 1 0.63");
        if (planted)
            bars.insert(bars.end(), 4, planted);
        bars.push_back("箍筋 箍筋 882.8 12 0.2");
        bars.insert(bars.end(), 4, corner);
        std::ranges::sort(bars);
        EXPECT_EQ(BarRows(Instance(*pillar)), bars);
    }
}

// Hand working (the data of the tests above): the 构造柱 in the 砖墙 under a
// library 圈梁 of the rectangle 240 x 240 drawn along the wall's axis, 0..6000.
// - The pillar's section 240 x 240 is its outline (the library's 构造柱 is
//   drawn as an area), and the shipped break rule lets a pillar break a ring
//   beam: the ring beam, a band as wide as its section, keeps two pieces of
//   2.88 m, 梁长 5.76 m, each kept to two decimals: 清单实体 2.88 x 0.24 x 0.24
//   = 0.165888 -> 0.17, 0.34 m3, 010503004 圈梁; 清单模板 its two sides, 2 x
//   2.88 x 0.24 = 1.3824 -> 1.38, 2.76 m2, 011702008 圈梁. Before, the
//   pillar was a point with no outline and cut nothing: 6 m, 0.35 m3 and
//   2.88 m2.
// - The hung pillar does not break the brick wall (the break rule lets only
//   砼柱, 砖柱 and 石柱 break it): the bill rule takes it out once, 6 x 0.24
//   x 3 = 4.32 - 0.22 = 4.1 m3 (with a break as well, 5.76 x 0.24 x 3 -
//   0.22 = 3.93).
// - A pillar's top beam passes over ring beams, so the ring beam is no node
//   at the pillar's top: the bars are those of the pillar with nothing above
//   it, corner bars 3120 mm, reserved bars 707 mm and ceil((3000 - 50) / 200)
//   = 15 hoops.
TEST_F(LibraryTakeOff, AConstructPillarUnderALibraryRingBeamRunsItsBarsThroughIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* pillar = DrawConstructPillarInAWall("圈梁");
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(BarRows(Instance(*pillar)), EmbeddedTopPillarRows("882.8 15 0.2", "3120 1 2.77"));
    EXPECT_NEAR(Billed("010401003"), 4.1, 1e-9);
    for (auto [code, hand] : {std::pair{"010503004", 0.34}, {"011702008", 2.76}}) {
        TCaListing* bill = Bill(code);
        ASSERT_NE(bill, nullptr) << code;
        EXPECT_EQ(bill->GetName(), "圈梁");
        EXPECT_NEAR(bill->GetQty(), hand, 1e-6) << code;
    }
}

// Hand working (storey 1, 0..3000): a library 砖墙 240 thick drawn 0..6000,
// and a library 圈梁 of the rectangle 240 x 240 clicked on the board at both
// ends of the wall, so that it hangs in the wall and follows its thickness
// (b = [宿主!墙体厚度] = 240).
// - The ring beam: 梁长 6 m, 清单实体 6 x 0.24 x 0.24 = 0.3456 -> 0.35 m3,
//   010503004 圈梁; its bottom 3000 - 240 = 2760 lies above the storey's
//   floor, so the whole of it lies in the wall.
// - The wall: 6 x 0.24 x 3 = 4.32 m3 less the ring beam hung in it, which the
//   shipped 2013 bill rule takes out of a wall, as wide as the wall: 4.32 -
//   0.35 = 3.97 m3, 010401003 实心砖墙. Before, the rule had no 圈梁 row and
//   the library's ring beam hung in nothing: the wall kept 4.32; and a ring
//   beam hung in a wall read the thickness from the wall's sheet component,
//   which holds none, so it had no width and no volume.
// - A ring beam drawn the same way where no wall lies is refused.
TEST_F(LibraryTakeOff, ARingBeamClickedAlongALibraryBrickWallHangsInItAndIsTakenOutOfItsVolume)
{
    FClicked.insert("圈梁");
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* ring = Draw("圈梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(wall && ring);
    EXPECT_EQ(ring->GetHostShape(), wall);
    EXPECT_EQ(Draw("圈梁", {{0, -5000}, {6000, -5000}}), nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    TCaComponent& beam = Instance(*ring);
    EXPECT_NEAR(beam.GetParamValue("截面宽度"), 240, 1e-9);
    EXPECT_NEAR(beam.GetParamValue("清单实体"), 0.35, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), 3.97, 1e-9);
    for (auto [code, hand] : {std::pair{"010503004", 0.35}, {"010401003", 3.97}})
        EXPECT_NEAR(Billed(code), hand, 1e-9) << code;
}

// Hand working (the data of the test above): a library 构造柱 of the
// rectangle 240 x 240 clicked in the middle of the wall, under the ring beam.
// - The pillar hangs in the wall as an area of its section and breaks the
//   ring beam into two pieces of 2.88 m: 0.17 + 0.17 = 0.34 m3.
// - The pillar runs the storey's height (the ring beam does not lower it):
//   清单实体 (0.24 + 2 x 0.06 / 2) x 0.24 x 3 = 0.216 -> 0.22 m3, 010502002
//   构造柱.
// - The wall loses each once by the bill rule, nothing by a break: 4.32 -
//   0.34 - 0.22 = 3.76 m3.
TEST_F(LibraryTakeOff, AConstructPillarClickedUnderAHungRingBeamBreaksItAndBothLeaveTheWallOnce)
{
    FClicked.insert("圈梁");
    FNotations["构造柱"] = {{"全部纵筋", "4C12"}};
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* ring = Draw("圈梁", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* pillar = Draw("构造柱", {{3000, 0}});
    ASSERT_TRUE(wall && ring && pillar);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_EQ(ring->GetHostShape(), wall);
    EXPECT_NEAR(Instance(*ring).GetParamValue("梁长"), 5.76, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙净长"), 6, 1e-9);
    for (auto [code, hand] : {std::pair{"010503004", 0.34}, {"010502002", 0.22}, {"010401003", 3.76}})
        EXPECT_NEAR(Billed(code), hand, 1e-9) << code;
}

// Hand working (the data of the clicked ring beam above): "自动生成圈梁" run,
// after the walls were worked out, on the current sheet with the form's defaults (a top ring beam on a wall
// over 2 m) and the ring beam 240 x 240, its width following the wall.
// - The brick wall, 3 m high, gets one top ring beam "QL 240*240" along its
//   centre line, 6 m; it hangs in the wall as one clicked along it: 6 x
//   0.24 x 0.24 = 0.3456 -> 0.35 m3, and the wall 4.32 - 0.35 = 3.97 m3.
//   Before, it was only linked to the wall and the wall kept 4.32.
// - The library 砼墙, 200 thick, cannot host a ring beam: its top ring beam
//   "QL 200*240" lies loose, linked to it, as the generation draws one.
//   Making that size copied the definition "QL 240*240" with its instances,
//   and resizing the copy narrowed the brick wall's ring beam to 200 too
//   (6 x 0.2 x 0.24 = 0.29 m3); the copy now starts without instances.
TEST_F(LibraryTakeOff, RingBeamsGeneratedOnWallsHangInABrickWallAndLieLooseOnAConcreteWall)
{
    TCaDigitizerShape* brick = Draw("砖墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* concrete = Draw("砼墙", {{0, -5000}, {6000, -5000}});
    TCaComponentSet* girder = FromLibrary("圈梁");
    ASSERT_TRUE(brick && concrete && girder);
    GiveRectangle(*girder, "TCaRectQuanGirderParameterizeShape", "240", "240");
    // The generation reads the walls' figures as they were last worked out.
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    using TGeneration = TCaDisposeRingGirderByWallCommand;
    TGeneration::SetParamDialog([](TGeneration&, const TGeneration::TDialogView&) { return true; });
    StartThroughManager("TCaDisposeRingGirderByWallCommand");
    TGeneration::SetParamDialog(nullptr);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"生成墙顶圈梁 2个，墙中圈梁 0个"}));

    TCaDigitizerShape* hung = nullptr;
    TCaDigitizerShape* loose = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
        if (TCaBluePrintComponent* component = kvld::ComponentOf(shape);
            component && component->GetCompSubClass() == "圈梁")
            (shape->GetHostShape() ? hung : loose) = shape;
    ASSERT_TRUE(hung && loose);
    EXPECT_EQ(hung->GetHostShape(), brick);
    EXPECT_TRUE(kvld::ComponentOf(hung)->GetIsParasitic());
    EXPECT_FALSE(kvld::ComponentOf(loose)->GetIsParasitic());
    EXPECT_EQ(kvld::ComponentOf(loose)->GetFloorComponent(0)->GetRelatedCompList(),
              std::vector<std::string>{Instance(*concrete).GetIDPath()});
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_NEAR(Instance(*hung).GetParamValue("梁长"), 6, 1e-9);
    EXPECT_NEAR(Instance(*hung).GetParamValue("截面宽度"), 240, 1e-9);
    EXPECT_NEAR(Instance(*loose).GetParamValue("截面宽度"), 200, 1e-9);
    EXPECT_NEAR(Instance(*hung).GetParamValue("清单实体"), 0.35, 1e-9);
    EXPECT_NEAR(Instance(*brick).GetParamValue("砖墙清单实体"), 3.97, 1e-9);
    EXPECT_NEAR(Billed("010401003"), 3.97, 1e-9);
}

// Hand working (the data of the test above: the same 构造柱 under the 框架梁
// 300 x 600, "节点高" 600, no exposed length, lap 588 for C12, 10*d = 120 for
// 使用预埋件时构造柱端部纵筋弯折长度 and 植筋锚固深度; each of the four bars of
// 全部纵筋 4C12 gets its own practice bars; 12 hoops of 882.8 mm as above):
// - "上下部均预留钢筋": corner bars 3000 - 600 - 2 x 0 = 2400 mm (2.13 kg);
//   a lower reserved bar 0 + 588 + 12 x 12 + 0 (no footing) - 25 = 707 mm
//   (0.63 kg) and an upper one into the beam, 0 + 588 + 144 + 600 - 25 =
//   1307 mm, 1.307 x 0.888 = 1.160616 -> 1.16 kg, each four.
// - "上下部均预留埋件": corner bars end in the embedded part at the top, 3000
//   - 0 - 600 + 120 = 2520 mm (2.24 kg); each lapped at the bottom with a
//   dowel of the reserved piece, 0 + 588 + 120 = 708 mm (0.63 kg).
// - "上下部均采用植筋": corner bars 2400 mm; two planted bars each, 0 + 588 +
//   120 = 708 mm, eight in all.
TEST_F(LibraryTakeOff, TheOtherInfillWallPracticesGiveAConstructPillarUnderABeamItsReservedPlantedOrPieceBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    struct TCase {
        const char* FPractice;
        const char* FCorner;
        std::vector<std::pair<const char*, std::size_t>> FExtra;
    };
    const TCase cases[] = {
        {"上下部均预留钢筋", "角筋 角筋 2400 1 2.13",
         {{"构造柱预留筋 构造柱预留筋 707 1 0.63", 4}, {"构造柱预留筋 构造柱预留筋 1307 1 1.16", 4}}},
        {"上下部均预留埋件", "角筋 角筋 2520 1 2.24", {{"构造柱预留件插筋 构造柱预留件插筋 708 1 0.63", 4}}},
        {"上下部均采用植筋", "角筋 角筋 2400 1 2.13", {{"构造柱植筋 构造柱植筋 708 1 0.63", 8}}}};
    double y = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FPractice);
        settings->FindByCode("填充墙构造柱做法")->SetValue(c.FPractice);
        TCaDigitizerShape* pillar = DrawConstructPillarInAWall("框架梁", y);
        ASSERT_NE(pillar, nullptr);
        y -= 10000;
        std::vector<std::string> bars(4, c.FCorner);
        bars.push_back("箍筋 箍筋 882.8 12 0.2");
        for (const auto& [row, count] : c.FExtra)
            bars.insert(bars.end(), count, row);
        std::ranges::sort(bars);
        EXPECT_EQ(BarRows(Instance(*pillar)), bars);
    }
}

// The pillar of the test above, calculated with "下部预留钢筋，上部预留埋件"
// (corner bars 2520 mm), then 填充墙构造柱做法 changed to "下部预留钢筋，上部植筋"
// in the project's steel settings: "重新计算" gives the bars of the new
// practice, corner bars 2400 mm and four planted bars of 708 mm. Before, the
// steel counted as calculated and kept the corner bars of 2520 mm.
TEST_F(LibraryTakeOff, AConstructPillarsPracticeChangedAfterACalculationGivesItsBarsAtTheNextRecalculation)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    settings->FindByCode("填充墙构造柱做法")->SetValue("下部预留钢筋，上部预留埋件");
    TCaDigitizerShape* pillar = DrawConstructPillarInAWall("框架梁");
    ASSERT_NE(pillar, nullptr);
    std::vector<std::string> bars = EmbeddedTopPillarRows("882.8 12 0.2", "2520 1 2.24");
    EXPECT_EQ(BarRows(Instance(*pillar)), bars);

    settings->FindByCode("填充墙构造柱做法")->SetValue("下部预留钢筋，上部植筋");
    EXPECT_TRUE(FProject->GetProjectSettingsMngrs()->HasSteelSettingChanged());
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    // The recalculation has taken up the change.
    EXPECT_FALSE(FProject->GetProjectSettingsMngrs()->HasSteelSettingChanged());
    FProject->GetComponentList()->RefreshSteel();
    bars.resize(5);
    bars.insert(bars.end(), 4, "构造柱植筋 构造柱植筋 708 1 0.63");
    bars.insert(bars.end(), 4, "角筋 角筋 2400 1 2.13");
    std::ranges::sort(bars);
    EXPECT_EQ(BarRows(Instance(*pillar)), bars);
}

// Hand working (storey 1, 0..3000, the lowest storey; the shipped steel
// data: wall pillars seismic, 135° hooks of 11.9d; 抗震暗柱/端柱纵筋露出长度 at
// the lowest storey _Max(Hn/3,HC(D),500); the library kinds' cover 20, as
// the library pillar's; unit weights A8 0.395, C14 1.21 kg/m). A 暗柱 of
// the rectangle 400 x 200 and an 端柱 of 400 x 400, each at the start of a
// 砼墙 200 thick and 4000 long, nothing above or below them, with 全部纵筋
// 6C14 (four corners, one bar on each B side), 箍筋 A8@150 and 肢数 2*2.
// - Exposed length over the clear height 3000 (no beam or slab on top):
//   max(1000, 400, 500) = 1000.
// - Main bars, up to the top less the cover and bent 12d: 3000 - 1000 - 20 +
//   12 x 14 = 2148 mm, 2.148 x 1.21 = 2.59908 -> 2.6 kg; their dowels find
//   nothing below: 0. The joints are staggered (50%): two corners and one B
//   side bar start max(35 x 14, 500) = 500 higher, 2148 - 500 = 1648 mm,
//   1.648 x 1.21 = 1.994 -> 1.99 kg.
// - Hoop of the hidden pillar: 2 x ((400 - 2 x 20) + (200 - 2 x 20)) and two
//   hooks of the bend's 1.9d and the straight 10d, 2 x 11.9 x 8 = 190.4: 1230.4
//   mm, 1.2304 x 0.395 = 0.486 -> 0.49 kg; of the end pillar: 2 x (360 + 360) +
//   190.4 = 1630.4 mm, 1.6304 x 0.395 = 0.644 -> 0.64 kg; one spacing from
//   50 up, ceil((3000 - 50) / 150) = 20 spaces, 21 hoops; no beam on top, so
//   no core-zone hoops.
// Every length was 0 without the kinds' cover.
TEST_F(LibraryTakeOff, TheShippedSteelDataGiveLibraryHiddenAndEndPillarsTheirBarsAndHoops)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        const char* FKind;
        double FY;
        const char* FHoop; // "length count weight"
        const char* FCoreHoop;
        TCaDigitizerShape* FShape = nullptr;
    };
    TCase cases[] = {{"暗柱", 0, "1230.4 21 0.49", "1230.4 0 0.49"}, {"端柱", -10000, "1630.4 21 0.64", "1630.4 0 0.64"}};
    for (TCase& c : cases) {
        FNotations[c.FKind] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
        c.FShape = Draw(c.FKind, {{0, c.FY}});
        ASSERT_NE(Draw("砼墙", {{0, c.FY}, {4000, c.FY}}), nullptr);
        ASSERT_NE(c.FShape, nullptr);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FKind);
        std::vector<std::string> bars{std::string("箍筋 核芯区箍筋 ") + c.FCoreHoop, std::string("箍筋 箍筋 ") + c.FHoop};
        for (const auto& [main, dowel, kind, count] :
             {std::tuple{"角筋", "角部插筋", "角筋", 4}, std::tuple{"B边纵筋", "B边插筋", "B边一侧中部筋", 2}})
            for (int i = 0; i < count; ++i) {
                bars.push_back(std::string(main) + " " + kind + (i < count / 2 ? " 2148 1 2.6" : " 1648 1 1.99"));
                bars.push_back(std::string(dowel) + " " + kind + " 0 1 0");
            }
        std::ranges::sort(bars);
        EXPECT_EQ(BarRows(Instance(*c.FShape)), bars);
    }
}

// Hand working (the shipped steel data as above): three 砼柱 500 x 500 at 0,
// 6000 and 12000 and a 框架梁 300 x 600 over them, two spans. Its collective
// label reads 2C20 on top and A8@100/200(2); span 1 has 3C22 below, span 2
// 3C25; 4C20 stand over the first pillar (span 1's left support), the middle
// one (span 1's right) and the last (span 2's right), two of them the
// through bars, so each support keeps two bars of its own.
// - Each net span 6000 - 2 x 250 = 5500; the through bars' 净长 12000 - 2 x
//   250 = 11500, the middle pillar included.
// - Top through bars: bent into each end pillar, 500 - 20 + 15 x 20 = 780:
//   780 + 11500 + 780 = 13060 mm, 13.06 x 2.47 = 32.2582 -> 32.26 kg.
// - The end supports' bars: bent into their pillar as the through bar, 780,
//   and reaching a third of the span's net length into it, ceil(5500 / 3) =
//   1834: 2614 mm, 2.614 x 2.47 = 6.45658 -> 6.46 kg.
// - The middle support's bars: a third of the longer span on each side and
//   the pillar between, no end bent: ceil(5500 / 3 + 500 + 5500 / 3) = 4167
//   mm, 4.167 x 2.47 = 10.29249 -> 10.29 kg.
// - Bottom bars end in the middle pillar straight, max(laE, 0.5 hc + 5d),
//   laE = 40d as for the pillar above (lab 35 x 1.15 = 40.25 -> 40). Span 1
//   (3C22): 500 - 20 + 15 x 22 = 810 into the first pillar, 5500, max(40 x
//   22, 250 + 110) = 880: 7190 mm, 7.19 x 2.98 = 21.4262 -> 21.43 kg. Span 2
//   (3C25): max(40 x 25, 250 + 125) = 1000, 5500, 500 - 20 + 15 x 25 = 855
//   into the last pillar: 7355 mm, 7.355 x 3.85 = 28.31675 -> 28.32 kg.
// - The stirrups of each span as the one-span beam's: 1830.4 mm, 38 of them.
TEST_F(LibraryTakeOff, TheShippedSteelRulesGiveABeamOfTwoSpansItsSupportBarsAndItsBottomBarsInTheMiddleSupport)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    for (const double x : {0, 6000, 12000})
        Draw("砼柱", {{x, 0}});
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {12000, 0}});
    ASSERT_NE(beam, nullptr);
    // The middle pillar breaks the beam into two spans, whose labels are
    // typed after the recalculation made them.
    TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
    ASSERT_EQ(lables.GetCount(), 3);
    lables.GetLable(1)->SetDownSteel("3C22");
    lables.GetLable(2)->SetDownSteel("3C25");
    lables.GetLable(1)->SetLeftBearingSteel("4C20");
    lables.GetLable(1)->SetRightBearingSteel("4C20");
    lables.GetLable(2)->SetRightBearingSteel("4C20");

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    // Each bar by its count: two through bars, two bars a support, three
    // bottom bars a span.
    std::vector<std::string> bars{"第1跨.箍筋 箍筋 1830.4 38 0.72", "第2跨.箍筋 箍筋 1830.4 38 0.72"};
    for (const auto& [row, count] : {std::pair{"第1跨.面筋 面筋 13060 1 32.26", 2}, {"第1跨.左支座筋 负筋 2614 1 6.46", 2},
                                     {"第1跨.右支座筋 负筋 4167 1 10.29", 2}, {"第2跨.右支座筋 负筋 2614 1 6.46", 2},
                                     {"第1跨.底筋 底筋 7190 1 21.43", 3}, {"第2跨.底筋 底筋 7355 1 28.32", 3}})
        bars.insert(bars.end(), count, row);
    std::ranges::sort(bars);
    EXPECT_EQ(BarRows(Instance(*beam)), bars);
}

// Hand working (the shipped steel data as above; hoops of more than two legs
// take the rows of 箍筋公式.xml for their leg count). The bay of the first
// steel test with 肢数 4*4 in both pillars and a beam of 4C20 on top, 4C22
// below and A8@100/200(4).
// - A pillar's 4*4 is the outer hoop and, across each side, one inner hoop
//   around the bars of the middle third. The outer hoop as before, 2030.4 mm.
//   12C25 puts four bars on each side (two corners and two of the four
//   B-side bars), three spaces between the bar centres, which lie inside the
//   cover, the hoop and half a bar: (500 - 2 x 20 - 2 x 8 - 25) / 3 = 139.67.
//   The inner hoop holds one space and the bar and hoop around it: 139.67 +
//   25 + 2 x 8 = 180.67 wide, 500 - 2 x 20 = 460 deep, and the two hooks of
//   the outer hoop, 2 x 11.9 x 8 = 190.4: 2 x (180.67 + 460) + 190.4 = 1471.73
//   mm, 1.47173 x 0.395 = 0.581 -> 0.58 kg. One on the B side, one on the H side, each
//   counted as the outer hoop (20, and 6 in the core zone).
// - The beam's 4 legs are the outer stirrup, 1830.4 mm, and an inner one over
//   its four top bars, the largest bar of the span (22) standing for d:
//   (300 - 40 - 16 - 22) / 3 + 22 + 16 = 112 wide, 560 deep: 2 x (112 + 560)
//   + 190.4 = 1534.4 mm, 1.5344 x 0.395 = 0.606 -> 0.61 kg, 38 of each.
// - Lone pillars (no beam at the top: 24 hoops over Hn 3000) of other
//   layouts: 3*3 with 8C25, the outer hoop and a tie across the middle bar
//   of each side, 460 + 190.4 = 650.4 mm, 0.6504 x 0.395 = 0.257 -> 0.26 kg;
//   5*5 with 16C25, five bars a side, an inner hoop over the middle three
//   (two of four spaces, (419 / 4) x 2 + 41 = 250.5 wide: 2 x (250.5 + 460)
//   + 190.4 = 1611.4 mm, 0.64 kg) and a tie on the middle bar; 6*6 with 20C25,
//   six bars a side and two inner hoops a side, each around two neighbouring
//   bars (419 / 5 + 41 = 124.8 wide: 2 x (124.8 + 460) + 190.4 = 1360 mm,
//   1.36 x 0.395 = 0.5372 -> 0.54 kg).
// - Over six legs every inner hoop holds two neighbouring bars, one space of
//   the n - 1 between the n bars a side, and an odd count keeps its middle
//   bar for a tie (650.4 mm as above): 7*7 with 24C25 (seven bars a side, two
//   inner hoops and a tie a side): 419 / 6 + 41 = 110.83 wide, 2 x (110.83 +
//   460) + 190.4 = 1332.07 mm, 0.526 -> 0.53 kg; 8*8 with 28C25 (three a
//   side): 419 / 7 + 41 = 100.86, 1312.11 mm, 0.518 -> 0.52 kg; 9*9 with
//   32C25 (three a side and a tie): 419 / 8 + 41 = 93.375, 1297.15 mm, 0.512
//   -> 0.51 kg; 10*10 with 36C25 (four a side): 419 / 9 + 41 = 87.56,
//   1285.51 mm, 0.508 -> 0.51 kg.
TEST_F(LibraryTakeOff, TheShippedHoopFormulasGiveHoopsOfMoreThanTwoLegsTheirInnerHoopsAndTies)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "4*4"}};
    TCaDigitizerShape* left = Draw("砼柱", {{0, 0}});
    TCaDigitizerShape* right = Draw("砼柱", {{6000, 0}});
    FNotations["框架梁"] = {{"上部通长筋", "4C20"}, {"下部通长筋", "4C22"}, {"箍筋", "A8@100/200(4)"}, {"肢数", "4"}};
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(left && right && beam);
    const std::tuple<const char*, const char*, std::vector<std::string>> lone[] = {
        {"3*3", "8C25", {"箍筋 箍筋 2030.4 24 0.8", "箍筋 箍筋 650.4 24 0.26", "箍筋 箍筋 650.4 24 0.26"}},
        {"5*5", "16C25",
         {"箍筋 箍筋 1611.4 24 0.64", "箍筋 箍筋 1611.4 24 0.64", "箍筋 箍筋 2030.4 24 0.8", "箍筋 箍筋 650.4 24 0.26",
          "箍筋 箍筋 650.4 24 0.26"}},
        {"6*6", "20C25",
         {"箍筋 箍筋 1360 24 0.54", "箍筋 箍筋 1360 24 0.54", "箍筋 箍筋 1360 24 0.54",
          "箍筋 箍筋 1360 24 0.54", "箍筋 箍筋 2030.4 24 0.8"}},
        {"7*7", "24C25",
         {"箍筋 箍筋 1332.07 24 0.53", "箍筋 箍筋 1332.07 24 0.53", "箍筋 箍筋 1332.07 24 0.53", "箍筋 箍筋 1332.07 24 0.53",
          "箍筋 箍筋 2030.4 24 0.8", "箍筋 箍筋 650.4 24 0.26", "箍筋 箍筋 650.4 24 0.26"}},
        {"8*8", "28C25",
         {"箍筋 箍筋 1312.11 24 0.52", "箍筋 箍筋 1312.11 24 0.52", "箍筋 箍筋 1312.11 24 0.52", "箍筋 箍筋 1312.11 24 0.52",
          "箍筋 箍筋 1312.11 24 0.52", "箍筋 箍筋 1312.11 24 0.52", "箍筋 箍筋 2030.4 24 0.8"}},
        {"9*9", "32C25",
         {"箍筋 箍筋 1297.15 24 0.51", "箍筋 箍筋 1297.15 24 0.51", "箍筋 箍筋 1297.15 24 0.51", "箍筋 箍筋 1297.15 24 0.51",
          "箍筋 箍筋 1297.15 24 0.51", "箍筋 箍筋 1297.15 24 0.51", "箍筋 箍筋 2030.4 24 0.8", "箍筋 箍筋 650.4 24 0.26",
          "箍筋 箍筋 650.4 24 0.26"}},
        {"10*10", "36C25",
         {"箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51",
          "箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51", "箍筋 箍筋 1285.51 24 0.51",
          "箍筋 箍筋 2030.4 24 0.8"}}};
    std::vector<TCaDigitizerShape*> lonePillars;
    for (const auto& [limbs, bars, hoops] : lone) {
        FNotations["砼柱"] = {{"全部纵筋", bars}, {"箍筋", "A8@100/200"}, {"肢数", limbs}};
        lonePillars.push_back(Draw("砼柱", {{20000.0 + 10000.0 * static_cast<double>(lonePillars.size()), 20000}}));
        ASSERT_NE(lonePillars.back(), nullptr) << limbs;
    }

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    std::vector<std::string> pillar = LongBarRows("2480 1 9.55", "0 1 0", "1605 1 6.18", "0 1 0");
    for (const char* row : {"箍筋 箍筋 2030.4 20 0.8", "箍筋 箍筋 1471.73 20 0.58", "箍筋 箍筋 1471.73 20 0.58",
                            "箍筋 核芯区箍筋 2030.4 6 0.8", "箍筋 核芯区箍筋 1471.73 6 0.58",
                            "箍筋 核芯区箍筋 1471.73 6 0.58"})
        pillar.push_back(row);
    std::ranges::sort(pillar);
    EXPECT_EQ(BarRows(Instance(*left)), pillar);
    EXPECT_EQ(BarRows(Instance(*right)), pillar);
    std::vector<std::string> beamBars{"第1跨.箍筋 箍筋 1534.4 38 0.61", "第1跨.箍筋 箍筋 1830.4 38 0.72"};
    beamBars.insert(beamBars.end(), 4, "第1跨.面筋 面筋 7060 1 17.44");
    beamBars.insert(beamBars.end(), 4, "第1跨.底筋 底筋 7120 1 21.22");
    std::ranges::sort(beamBars);
    EXPECT_EQ(BarRows(Instance(*beam)), beamBars);

    for (std::size_t i = 0; i < lonePillars.size(); ++i) {
        std::vector<std::string> hoops;
        for (const std::string& row : BarRows(Instance(*lonePillars[i])))
            if (row.starts_with("箍筋 箍筋 "))
                hoops.push_back(row);
        EXPECT_EQ(hoops, std::get<2>(lone[i])) << std::get<0>(lone[i]);
    }
}

// Hand working (the shipped steel data as above: cover 20, A8 hoops of 0.395
// kg/m, each closed hoop and tie with two seismic 135° hooks of the bend's
// 1.9d and the straight max(10d, 75) = 80, 2 x 95.2 = 190.4, C25 bars). Lone 砼柱 (no beam at the top, Hn 3000) of sections b x h
// with 角筋 4C25 and n - 2 middle bars on each B and H side, so a side of n
// legs holds n bars; A8@100/200. The composite layouts of 22G101-1
// (柱横截面复合箍筋排布构造) across each side, the bar centres lying
// (S - 2 x 20 - 2 x 8 - 25) / (n - 1) apart on a side S (the "space"): an
// outer hoop 2 x (b + h) - 8 x 20 + 190.4; an inner hoop over k spaces of the
// side S is k spaces + 25 + 16 wide and the other side less the covers deep,
// 2 x (width + other - 40) + 190.4; a tie crosses the other side, other - 40 +
// 190.4. The B side's hoops span b, the H side's h.
// - 2*3, 500 x 600: the outer hoop 2 x 1100 - 160 + 190.4 = 2230.4 mm, 2.2304 x
//   0.395 = 0.881 -> 0.88 kg; the H side's tie across b: 460 + 190.4 = 650.4 mm,
//   0.2569 -> 0.26 kg. 3*2, 600 x 500, the same with the tie on the B side
//   across h, 650.4 mm.
// - 4*3, 600 x 500 (layout 1 on B): outer 2230.4; the B side's inner hoop over
//   the middle one of three spaces, (600 - 81) / 3 + 41 = 214 wide, 460 deep:
//   2 x 674 + 190.4 = 1538.4 mm, 0.6077 -> 0.61 kg; the H side's tie across b, 560
//   + 190.4 = 750.4 mm, 0.2964 -> 0.3 kg.
// - 4*4 with layout 2 both ways (B = H = 2), 600 x 600: no outer hoop; on
//   each side two equal hoops, each over two of the three spaces: 519 / 3 x 2
//   + 41 = 387 wide, 560 deep, 2 x 947 + 190.4 = 2084.4 mm, 0.8233 -> 0.82 kg,
//   four of them.
// - 4*6 with layout 2 on B only (B = 2, H = 1), 600 x 700, five bars on each
//   B side: the B side's two hoops make the perimeter, so neither side has an
//   outer hoop; each over three of four spaces, 519 / 4 x 3 + 41 = 430.25 wide,
//   660 deep: 2 x 1090.25 + 190.4 = 2370.9 mm, 0.9365 -> 0.94 kg, two; the H
//   side's six legs, two inner hoops over one of five spaces each, 619 / 5 +
//   41 = 164.8 wide, 560 deep: 2 x 724.8 + 190.4 = 1640 mm, 0.6478 -> 0.65 kg.
// - 5*6, 700 x 800: outer 2 x 1500 - 160 + 190.4 = 3030.4 mm, 1.197 -> 1.2 kg; B
//   side an inner hoop over the middle two of four spaces, 619 / 4 x 2 + 41 =
//   350.5 wide, 760 deep: 2411.4 mm, 0.9525 -> 0.95 kg, and a tie across h, 760
//   + 190.4 = 950.4 mm, 0.3754 -> 0.38 kg; H side two hoops over one of five
//   spaces, 719 / 5 + 41 = 184.8 wide, 660 deep: 1880 mm, 0.7426 -> 0.74 kg.
// - 7*5, 800 x 700: outer 3030.4; B side two hoops over one of six spaces, 719
//   / 6 + 41 = 160.83 wide, 660 deep: 1832.07 mm, 0.7237 -> 0.72 kg, and a
//   tie across h, 660 + 190.4 = 850.4 mm, 0.3359 -> 0.34 kg; H side as the B
//   side of 5*6 turned: 2411.4 mm and a tie across b, 950.4 mm.
// - 6*7 with layout 3 on B (B = 3), 800 x 900: outer 2 x 1700 + 30.4 = 3430.4 mm,
//   1.355 -> 1.36 kg; B side a large inner hoop over the middle three of five
//   spaces, 719 / 5 x 3 + 41 = 472.4 wide, 860 deep: 2855.2 mm, 1.1278 -> 1.13 kg, and a small one
//   inside it over the middle space, 184.8 wide: 2280 mm, 0.9006 -> 0.9 kg; H side (seven legs) two hoops over one of
//   six spaces, 819 / 6 + 41 = 177.5 wide, 760 deep: 2065.4 mm, 0.8158 -> 0.82
//   kg, and a tie across b, 760 + 190.4 = 950.4 mm.
// - 5*8, 700 x 900: outer 3230.4 mm, 1.276 -> 1.28 kg; B side 619 / 4 x 2 + 41 =
//   350.5 wide, 860 deep: 2611.4 mm, 1.0315 -> 1.03 kg, a tie across h 1050.4 mm,
//   0.4149 -> 0.41 kg; H side three hoops over one of seven spaces, 819 / 7 +
//   41 = 158 wide, 660 deep: 1826.4 mm, 0.7214 -> 0.72 kg.
// - 8*7, 900 x 800: outer 3430.4; B side three hoops, 819 / 7 + 41 = 158 wide,
//   760 deep: 2026.4 mm, 0.8004 -> 0.8 kg; H side two hoops, 719 / 6 + 41 =
//   160.83 wide, 860 deep: 2232.07 mm, 0.8817 -> 0.88 kg, a tie across b,
//   860 + 190.4 = 1050.4 mm.
// - 9*10, 1000 x 1100: outer 2 x 2100 + 30.4 = 4230.4 mm, 1.671 -> 1.67 kg; B side
//   three hoops over one of eight spaces, 919 / 8 + 41 = 155.875 wide, 1060
//   deep: 2622.15 mm, 1.0357 -> 1.04 kg, and a tie across h, 1060 + 190.4 =
//   1250.4 mm, 0.4939 -> 0.49 kg; H side four hoops over one of nine spaces,
//   1019 / 9 + 41 = 154.22 wide, 960 deep: 2418.84 mm, 0.9554 -> 0.96 kg.
//   10*9, 1100 x 1000, the same turned.
// - The counts over Hn 3000: the embedded storey's bottom zone Hn / 3 =
//   1000, its top zone max(Hn / 6, hc, 500) with hc the longer side, the
//   sparse zone between: ceil(950 / 100) + ceil(hc / 100) + ceil((2000 - hc)
//   / 200) spaces and one hoop more. hc 600: 10 + 6 + 7 = 23, 24 hoops; hc
//   700: 10 + 7 + 7 = 24, 25; hc 800: 10 + 8 + 6 = 24, 25; hc 900: 10 + 9 + 6
//   = 25, 26; hc 1100: 10 + 11 + 5 = 26, 27.
TEST_F(LibraryTakeOff, TheShippedHoopFormulasGiveEveryLayoutFromTwoToTenLegsBothWaysItsHoops)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const THoopCase cases[] = {
        {"2*3", "1", "1", "500", "600", "", "1C25", 24, {{"2230.4 0.88", 1}, {"650.4 0.26", 1}}},
        {"3*2", "1", "1", "600", "500", "1C25", "", 24, {{"2230.4 0.88", 1}, {"650.4 0.26", 1}}},
        {"4*3", "1", "1", "600", "500", "2C25", "1C25", 24, {{"2230.4 0.88", 1}, {"1538.4 0.61", 1}, {"750.4 0.3", 1}}},
        {"4*4", "2", "2", "600", "600", "2C25", "2C25", 24, {{"2084.4 0.82", 4}}},
        {"4*6", "2", "1", "600", "700", "3C25", "4C25", 25, {{"2370.9 0.94", 2}, {"1640 0.65", 2}}},
        {"5*6", "1", "1", "700", "800", "3C25", "4C25", 25,
         {{"3030.4 1.2", 1}, {"2411.4 0.95", 1}, {"950.4 0.38", 1}, {"1880 0.74", 2}}},
        {"7*5", "1", "1", "800", "700", "5C25", "3C25", 25,
         {{"3030.4 1.2", 1}, {"1832.07 0.72", 2}, {"850.4 0.34", 1}, {"2411.4 0.95", 1}, {"950.4 0.38", 1}}},
        {"6*7", "3", "1", "800", "900", "4C25", "5C25", 26,
         {{"3430.4 1.36", 1}, {"2855.2 1.13", 1}, {"2280 0.9", 1}, {"2065.4 0.82", 2}, {"950.4 0.38", 1}}},
        {"5*8", "1", "1", "700", "900", "3C25", "6C25", 26,
         {{"3230.4 1.28", 1}, {"2611.4 1.03", 1}, {"1050.4 0.41", 1}, {"1826.4 0.72", 3}}},
        {"8*7", "1", "1", "900", "800", "6C25", "5C25", 26,
         {{"3430.4 1.36", 1}, {"2026.4 0.8", 3}, {"2232.07 0.88", 2}, {"1050.4 0.41", 1}}},
        {"9*10", "1", "1", "1000", "1100", "7C25", "8C25", 27,
         {{"4230.4 1.67", 1}, {"2622.15 1.04", 3}, {"1250.4 0.49", 1}, {"2418.84 0.96", 4}}},
        {"10*9", "1", "1", "1100", "1000", "8C25", "7C25", 27,
         {{"4230.4 1.67", 1}, {"2418.84 0.96", 4}, {"2622.15 1.04", 3}, {"1250.4 0.49", 1}}},
    };
    ExpectLonePillarHoops(cases);
}

// Hand working (as above: cover 20, A8 hoops, C25 bars, seismic hooks of
// 1.9d + 10d, 2 x 95.2 = 190.4). Layouts of five to ten legs on sides of more bars than legs keep
// what each inner hoop holds, on the side's own spacing (S - 81) / (n - 1)
// for n bars on a side S; before, such a side took the row of as many bars
// as legs, that is the spacing of fewer bars.
// - 5*5, 700 x 700, six bars a side both ways: outer 2 x 1400 + 30.4 = 2830.4 mm,
//   1.118 -> 1.12 kg; on each side an inner hoop over two of five spaces,
//   619 / 5 x 2 + 41 = 288.6 wide, 660 deep: 2 x 948.6 + 190.4 = 2087.6 mm,
//   0.8246 -> 0.82 kg (the five-bar row made it 619 / 4 x 2 + 41 = 350.5
//   wide, 2211.4 mm), and a tie, 660 + 190.4 = 850.4 mm, 0.3359 -> 0.34 kg.
// - 6*8, 800 x 1000, eight bars on B, ten on H: outer 3630.4 mm, 1.434 -> 1.43
//   kg; B two hoops over one of seven spaces, 719 / 7 + 41 = 143.71 wide,
//   960 deep: 2 x 1103.71 + 190.4 = 2397.83 mm, 0.9471 -> 0.95 kg; H three
//   hoops over one of nine spaces, 919 / 9 + 41 = 143.11 wide, 760 deep:
//   2 x 903.11 + 190.4 = 1996.62 mm, 0.7887 -> 0.79 kg.
// - 6*6 with layout 3 on B, 800 x 800, seven bars on B, six on H: outer 3230.4
//   mm, 1.276 -> 1.28 kg; B the large hoop over three of six spaces, 719 / 6
//   x 3 + 41 = 400.5 wide, 760 deep: 2511.4 mm, 0.992 -> 0.99 kg, the small
//   one over one, 160.83 wide: 2032.07 mm, 0.8027 -> 0.8 kg; H (as many
//   bars as legs) two hoops over one of five spaces, 184.8 wide: 2080 mm,
//   0.8216 -> 0.82 kg.
// - 10*7, 1100 x 800, twelve bars on B, eight on H: outer 3830.4 mm, 1.513 -> 1.51
//   kg; B four hoops over one of eleven spaces, 1019 / 11 + 41 = 133.64 wide,
//   760 deep: 1977.67 mm, 0.7812 -> 0.78 kg; H two hoops over one of seven
//   spaces, 719 / 7 + 41 = 143.71 wide, 1060 deep: 2597.83 mm, 1.0261
//   -> 1.03 kg, and a tie across b, 1060 + 190.4 = 1250.4 mm, 0.4939 -> 0.49 kg.
// - Counts over Hn 3000 as above: hc 700 gives 25, 800 25, 1000 26, 1100 27.
TEST_F(LibraryTakeOff, HoopLayoutsOfFiveToTenLegsOnSidesOfMoreBarsThanLegsTakeTheSidesOwnSpacing)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const THoopCase cases[] = {
        {"5*5", "1", "1", "700", "700", "4C25", "4C25", 25, {{"2830.4 1.12", 1}, {"2087.6 0.82", 2}, {"850.4 0.34", 2}}},
        {"6*8", "1", "1", "800", "1000", "6C25", "8C25", 26, {{"3630.4 1.43", 1}, {"2397.83 0.95", 2}, {"1996.62 0.79", 3}}},
        {"6*6", "3", "1", "800", "800", "5C25", "4C25", 25,
         {{"3230.4 1.28", 1}, {"2511.4 0.99", 1}, {"2032.07 0.8", 1}, {"2080 0.82", 2}}},
        {"10*7", "1", "1", "1100", "800", "10C25", "6C25", 27,
         {{"3830.4 1.51", 1}, {"1977.67 0.78", 4}, {"2597.83 1.03", 2}, {"1250.4 0.49", 1}}},
    };
    ExpectLonePillarHoops(cases);
}

// Hand working (as above: cover 20, A8 hoops, C25 bars, seismic hooks of
// 1.9d + 10d, 2 x 95.2 = 190.4). Sides of more bars than the hoop formula
// table's rows hold (four legs to 8 bars, more legs to 12) keep the largest
// row's hoops on the side's own spacing (S - 81) / (n - 1); before, they took
// the largest row whole, the spacing of 8 or 12 bars.
// - 4*4 layout 1, 1000 x 1000, fourteen bars a side: outer 2 x (2000 - 80) +
//   190.4 = 4030.4 mm, 1.592 -> 1.59 kg; on each side the inner hoop with its
//   legs spread in thirds, round(13 / 3) = 4 spaces from each corner, over
//   13 - 8 = 5 spaces: 919 / 13 x 5 + 41 = 394.46 wide, 960 deep, 2 x
//   1354.46 + 190.4 = 2899.32 mm, 1.1452 -> 1.15 kg (the 8-bar row made it
//   919 / 7 x 3 + 41 = 434.86 wide).
// - 4*4 layout 2 both ways, 1200 x 1200, sixteen bars a side: no outer hoop;
//   on each side two equal hoops, each over 15 - round(15 / 3) = 10 of 15
//   spaces: 1119 / 15 x 10 + 41 = 787 wide, 1160 deep, 2 x 1947 + 190.4 =
//   4084.4 mm, 1.6133 -> 1.61 kg, four of them.
// - 6*5, 1200 x 1000, sixteen bars on B, fourteen on H: outer 2 x (2200 -
//   80) + 190.4 = 4430.4 mm, 1.75 kg; B two hoops over one of fifteen
//   spaces, 1119 / 15 + 41 = 115.6 wide, 960 deep: 2 x 1075.6 + 190.4 =
//   2341.6 mm, 0.9249 -> 0.92 kg; H the inner hoop over two of thirteen
//   spaces, 919 / 13 x 2 + 41 = 182.38 wide, 1160 deep: 2 x 1342.38 + 190.4
//   = 2875.17 mm, 1.1357 -> 1.14 kg, and a tie across b, 1160 + 190.4 =
//   1350.4 mm, 0.5334 -> 0.53 kg.
// - Counts over Hn 3000 as above: hc 1000 gives 26; hc 1200 exceeds Hn / 3,
//   so the bottom zone is max(Hn / 3, hc, 500) = 1200 as well: ceil(1150 /
//   100) + 12 + ceil(600 / 200) = 27 spaces, 28 hoops.
TEST_F(LibraryTakeOff, HoopLayoutsOnSidesOfMoreBarsThanTheFormulaTableHoldsTakeTheSidesOwnSpacing)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const THoopCase cases[] = {
        {"4*4", "1", "1", "1000", "1000", "12C25", "12C25", 26, {{"4030.4 1.59", 1}, {"2899.32 1.15", 2}}},
        {"4*4", "2", "2", "1200", "1200", "14C25", "14C25", 28, {{"4084.4 1.61", 4}}},
        {"6*5", "1", "1", "1200", "1000", "14C25", "12C25", 28,
         {{"4430.4 1.75", 1}, {"2341.6 0.92", 2}, {"2875.17 1.14", 1}, {"1350.4 0.53", 1}}},
    };
    ExpectLonePillarHoops(cases);
}

// A project whose hoop formula table has lost the rows of a layout (here the
// second four-leg layout's "1#", deleted as a user may on "箍筋公式") lays
// those hoops with no length, and the calculation's messages name each once
// (the lone pillar's dowels, with no footing, are named there too).
TEST_F(LibraryTakeOff, AHoopLayoutTheHoopFormulaTableHasNoRowForIsNamedInTheCalculationsMessages)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaSteelHoopFormulaList* table = GetCurSteelHoopFormulaList();
    ASSERT_NE(table, nullptr);
    while (TCaSteelHoopFormula* row = table->FindFormula("4", "2", "1#", "4"))
        table->Remove(row);
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "4*4"}, {"B", "2"}, {"H", "1"}};
    TCaDigitizerShape* pillar = Draw("砼柱", {{0, 0}});
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    // The H side's inner hoop keeps its row: (500 - 81) / 3 + 41 = 180.67
    // wide, 460 deep, 1471.73 mm as in the 4*4 test above.
    EXPECT_EQ(BarRowsOf(Instance(*pillar), "箍筋 箍筋 "),
              (std::vector<std::string>{"箍筋 箍筋 0 24 0", "箍筋 箍筋 0 24 0", "箍筋 箍筋 1471.73 24 0.58"}));
    std::vector<std::string> warnings;
    for (const kvld::TCalcWarning& warning : kvld::CalcWarnings().Items())
        if (warning.FStep.starts_with("箍筋公式"))
            warnings.push_back(warning.Text());
    EXPECT_EQ(warnings, std::vector<std::string>{"构件[" + Instance(*pillar).GetName() +
                                                 "]：箍筋公式中没有4肢箍筋第2种“1#”的公式，该箍筋未计算"});
}

// Hand working (the shipped steel data as above). Two bays of the first steel
// test, 6000 apart: each a 框架梁 300 x 600 between two 砼柱, 2C20 on top and
// A8@100/200(2); the first with 3C22 below and G4C12 on its sides, the second
// with 4C22 below, N4C16 on its sides, 4C20 over both its supports and 2C12
// erection bars between them (its collective label's "2C20+(2C12)").
// - Construction side bars G: the net span and, at each end, the anchorage
//   of 侧面构造筋的锚固长度 (15*d): 5500 + 2 x 15 x 12 = 5860 mm, 5.86 x
//   0.888 = 5.204 -> 5.2 kg, four of them.
// - Their ties (拉筋配置 按规范计算: a beam up to 350 wide takes A6 at twice
//   the stirrups' spacing, 400): across the width inside the cover with two
//   seismic 135° hooks of the bend's 1.9d and the straight max(10d, 75) = 75
//   (10d = 60 falls short of 75): 260 + 2 x (75 + 11.4) = 432.8 mm, 0.4328 x
//   0.222 = 0.096 -> 0.1 kg; each of the two rows
//   (four bars, two a side) ceil((5500 - 2 x 50) / 400) + 1 = 15: 30.
// - Torsion side bars N anchor like the bottom bars: bent into each end
//   pillar, 500 - 20 + 15 x 16 = 720: 5500 + 2 x 720 = 6940 mm, 6.94 x 1.58
//   = 10.965 -> 10.97 kg, four of them; their ties as the G bars'.
// - The support bars as in the two-span test: 780 + ceil(5500 / 3) = 2614 mm.
// - Erection bars fill the span between the support bars (5500 - 2 x 5500 /
//   3 = 1833.33) and lap 150 with each (上部非通长筋与架立钢筋的搭接长度):
//   2133.33, rounded up as every length: 2134 mm, 2.134 x 0.888 = 1.895 ->
//   1.89 kg.
TEST_F(LibraryTakeOff, TheShippedSteelRulesAnchorABeamsSideBarsAndLapItsErectionBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    for (const double y : {0, 6000})
        for (const double x : {0, 6000})
            Draw("砼柱", {{x, y}});
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"},
                            {"肢数", "2"}, {"侧面纵筋", "G4C12"}};
    TCaDigitizerShape* construction = Draw("框架梁", {{0, 0}, {6000, 0}});
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "4C22"}, {"箍筋", "A8@100/200(2)"},
                            {"肢数", "2"}, {"侧面纵筋", "N4C16"}};
    TCaDigitizerShape* torsion = Draw("框架梁", {{0, 6000}, {6000, 6000}});
    ASSERT_TRUE(construction && torsion);
    TCaGirderLableList& lables = RecalculatedLables(Instance(*torsion));
    ASSERT_EQ(lables.GetCount(), 2);
    lables.GetLable(0)->SetErectionSteel("2C20+(2C12)");
    lables.GetLable(1)->SetLeftBearingSteel("4C20");
    lables.GetLable(1)->SetRightBearingSteel("4C20");

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    EXPECT_EQ(BarRows(Instance(*construction)),
              CountedRows({{"第1跨.面筋 面筋 7060 1 17.44", 2}, {"第1跨.底筋 底筋 7120 1 21.22", 3},
                    {"第1跨.箍筋 箍筋 1830.4 38 0.72", 1}, {"第1跨.侧面构造筋 侧面构造筋 5860 1 5.2", 4},
                    {"第1跨.拉筋 拉筋 432.8 30 0.1", 1}}));
    EXPECT_EQ(BarRows(Instance(*torsion)),
              CountedRows({{"第1跨.面筋 面筋 7060 1 17.44", 2}, {"第1跨.左支座筋 负筋 2614 1 6.46", 2},
                    {"第1跨.右支座筋 负筋 2614 1 6.46", 2}, {"第1跨.架立筋 架立筋 2134 1 1.89", 2},
                    {"第1跨.底筋 底筋 7120 1 21.22", 4}, {"第1跨.箍筋 箍筋 1830.4 38 0.72", 1},
                    {"第1跨.侧面受扭筋 侧面受扭筋 6940 1 10.97", 4}, {"第1跨.拉筋 拉筋 432.8 30 0.1", 1}}));
}

// Hand working (the shipped steel data as above): the beam with the
// construction side bars G4C12 of the test above drawn 12000 long between
// two 砼柱 500 x 500 at its ends, one span. Each side bar runs the net span
// and anchors 15d at each end: 11500 + 2 x 180 = 11860 mm, more than the
// stock length 9000 (其余钢筋定尺长度), so it is tied once (a C12 beam bar,
// 搭接设置.xml) with the lap 侧面构造筋的搭接长度 15d = 180: ceil((11860 - 180)
// / (9000 - 180)) - 1 = ceil(1.32) - 1 = 1. The bar list gives the length
// with the lap its weight counts, 11860 + 180 = 12040 mm, 12.04 x 0.888 =
// 10.692 -> 10.69 kg, four of them. Before, the list gave 11860 mm beside
// the weight of 12040.
TEST_F(LibraryTakeOff, ABeamsSideBarLongerThanTheStockLengthListsItsLengthWithTheLapItWeighs)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    for (const double x : {0, 12000})
        Draw("砼柱", {{x, 0}});
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"},
                            {"肢数", "2"}, {"侧面纵筋", "G4C12"}};
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {12000, 0}});
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    EXPECT_EQ(BarRowsOf(Instance(*beam), "第1跨.侧面构造筋"),
              std::vector<std::string>(4, "第1跨.侧面构造筋 侧面构造筋 12040 1 10.69"));
}

// Hand working (the shipped steel data as above): two 砼柱 500 x 500 6000
// apart and a 框架梁 300 x 600 over them running 2000 past the centre of one
// of them, so that the beam is one span and a cantilever 2000 - 250 = 1750
// long (净长) at its right, or, drawn the other way, at its left. The
// collective label reads 2C20 on top and A8@100/200(2); the span has 3C22
// below, the cantilever 2C16 below, and 6C20 4/2 stand over the
// cantilever's support, two of the first row's four the through bars. The
// details are those of 22G101-1 (纯悬挑梁XL及各类梁的悬挑端配筋构造; 楼层框架梁KL纵向
// 钢筋构造).
// - Top through bars: bent into the end pillar, 500 - 20 + 15 x 20 = 780, the
//   net length of span, pillar and cantilever, 8000 - 250 = 7750, and at the
//   cantilever's tip down 12d less the cover, 12 x 20 - 20 = 220: 8750 mm,
//   8.75 x 2.47 = 21.6125 -> 21.61 kg.
// - The two support bars of the first row: a third of the span's net length,
//   ceil(5500 / 3) = 1834, the pillar, 500, the cantilever, 1750, and the
//   tip's 12d less the cover, 220: 4304 mm, 4.304 x 2.47 = 10.63088 -> 10.63
//   kg (before, the tip had no rule: 4084 mm, without bend or cover).
// - The two support bars of the second row: a quarter of the span's net
//   length, 5500 / 4 = 1375, the pillar, 500, and 0.75 of the cantilever,
//   0.75 x 1750 = 1312.5, straight: 3187.5 mm, 3.1875 x 2.47 = 7.873 -> 7.87
//   kg (before, they stopped at the pillar's face: 1875 mm).
// - The span's bottom bars as in the two-span test: 810 into the end pillar,
//   5500, max(laE, 0.5 hc + 5d) = 880 into the middle one: 7190 mm, 21.43 kg.
// - The cantilever's bottom bars: 15d into the support, 15 x 16 = 240, the
//   1750 and the cover off at the tip: 1970 mm, 1.97 x 1.58 = 3.1126 -> 3.11
//   kg (before, the span's max(laE, 0.5 hc + 5d) = 640: 2370 mm).
// - Stirrups 1830.4 mm: 38 in the span; in the cantilever the densified zone
//   max(1.5 x 600, 500) = 900 from the support and the rest to the tip's
//   cover, ceil((900 - 50) / 100) + ceil((1750 - 900 - 20) / 200) + 1 = 9 + 5
//   + 1 = 15.
TEST_F(LibraryTakeOff, ACantileverBendsItsTopBarsDownAtTheTipAndAnchorsItsBottomBars15dInTheSupport)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        const char* FSide;
        GPointF FFrom;
        GPointF FTo;
        int FSpan;                   // the label of the span
        int FCantilever;             // the label of the cantilever
        bool FRightSupportBar;       // the support bars are typed as the span's right ones
        const char* FThroughCode;    // the code of the through bars
        const char* FSupportBarCode; // the code of the support bars
    };
    const TCase cases[] = {{"右悬挑", {0, 0}, {8000, 0}, 1, 2, true, "第1跨.面筋", "第1跨.右支座筋"},
                           {"左悬挑", {-2000, 10000}, {6000, 10000}, 2, 1, false, "左悬挑.面筋", "左悬挑.右支座筋"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FSide);
        for (const double x : {0, 6000})
            ASSERT_NE(Draw("砼柱", {{x, c.FFrom.Y}}), nullptr);
        FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
        TCaDigitizerShape* beam = Draw("框架梁", {c.FFrom, c.FTo});
        ASSERT_NE(beam, nullptr);
        TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
        ASSERT_EQ(lables.GetCount(), 3);
        ASSERT_EQ(lables.GetLable(c.FCantilever)->GetDisplayName(), c.FSide);
        lables.GetLable(c.FSpan)->SetDownSteel("3C22");
        lables.GetLable(c.FCantilever)->SetDownSteel("2C16");
        if (c.FRightSupportBar)
            lables.GetLable(c.FSpan)->SetRightBearingSteel("6C20 4/2");
        else
            lables.GetLable(c.FSpan)->SetLeftBearingSteel("6C20 4/2");
        RecalculateWithSteel();

        const std::string tip = c.FSide;
        const std::string through = std::string(c.FThroughCode) + " 面筋 8750 1 21.61";
        const std::string support = std::string(c.FSupportBarCode) + " 负筋 4304 1 10.63";
        const std::string second = std::string(c.FSupportBarCode) + " 负筋 3187.5 1 7.87";
        const std::string bottom = tip + ".底筋 底筋 1970 1 3.11";
        const std::string hoops = tip + ".箍筋 箍筋 1830.4 15 0.72";
        EXPECT_EQ(BarRows(Instance(*beam)),
                  CountedRows({{through.c_str(), 2}, {support.c_str(), 2}, {second.c_str(), 2},
                               {"第1跨.底筋 底筋 7190 1 21.43", 3},
                               {bottom.c_str(), 2}, {"第1跨.箍筋 箍筋 1830.4 38 0.72", 1}, {hoops.c_str(), 1}}));
    }
}

// Hand working (the shipped steel data as above; 22G101-1 纯悬挑梁XL及各类梁的悬挑端
// 配筋构造): a 框架梁 300 x 600 drawn 0..2000 from a lone 砼柱 500 x 500 at 0, a
// pure cantilever of net 1750, with 上部通长筋 2C20, 下部通长筋 2C16 and
// A8@100(2).
// - Top bars: bent into the pillar as at an end support, 500 - 20 + 15 x 20
//   = 780, the 1750, the tip's 12d less the cover, 220: 2750 mm, 2.75 x 2.47
//   = 6.7925 -> 6.79 kg.
// - Bottom bars: 15d into the support, 240, the 1750, the cover off at the
//   tip: 1970 mm, 3.11 kg (before, bent into the pillar as a span's, 500 -
//   20 + 15 x 16 = 720: 2450 mm, 3.87 kg).
// - Stirrups 1830.4 mm, one spacing from 50 off the pillar to the tip's cover:
//   ceil((1750 - 50 - 20) / 100) + 1 = 18.
TEST_F(LibraryTakeOff, APureCantileverAnchorsItsBottomBars15dInItsSupport)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_NE(Draw("砼柱", {{0, 0}}), nullptr);
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "2C16"}, {"箍筋", "A8@100(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {2000, 0}});
    ASSERT_NE(beam, nullptr);
    RecalculateWithSteel();
    EXPECT_EQ(BarRows(Instance(*beam)), CountedRows({{"纯悬挑.面筋 面筋 2750 1 6.79", 2}, {"纯悬挑.底筋 底筋 1970 1 3.11", 2},
                                                     {"纯悬挑.箍筋 箍筋 1830.4 18 0.72", 1}}));
}

// A 砼墙 drawn 6000 long between two 砼柱 500 x 500 at its ends: one
// recalculation leaves it the points where the pillars' faces cross its
// line, 250 and 5750, each tagged with its pillar, and the free stretch
// between them, 6000 - 2 x 250 = 5500, along which its vertical bars are
// laid (before, the shape's calculation never built them: no points, no
// vertical bars).
TEST_F(LibraryTakeOff, ALibraryConcreteWallBetweenTwoPillarsKnowsWhereTheyMeetItAfterOneRecalculation)
{
    TCaDigitizerShape* left = Draw("砼柱", {{0, 0}});
    TCaDigitizerShape* right = Draw("砼柱", {{6000, 0}});
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(left && right && wall);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    TCaIntersectPointInfoList& points = *wall->GetIntersectPoints();
    ASSERT_EQ(points.GetCount(), 2);
    EXPECT_DOUBLE_EQ(points.GetPoint(0)->GetGPointF().X, 250);
    EXPECT_EQ(points.KeyAt(0), left->GetIDPath());
    EXPECT_DOUBLE_EQ(points.GetPoint(1)->GetGPointF().X, 5750);
    EXPECT_EQ(points.KeyAt(1), right->GetIDPath());
    TStringList free;
    wall->GetFreeLengthTexts(true, &free);
    ASSERT_EQ(free.Count(), 1);
    EXPECT_EQ(free.Get(0), "5500");
}

// Hand working (storey 1, 0..3000; the shipped steel data as above). Two 砼墙
// of the library, 200 thick ([墙体厚度]) and drawn 6000 long on nothing,
// carry the wall shape "墙钢筋" with 垂直分布钢筋 (2)C12@200, 水平分布钢筋
// (2)C10@200 and 墙身拉筋 A6@600*600; the first stands alone, the second
// between two 砼柱 500 x 500 centred on its ends, which cut it to 墙净长 5.5 m.
// The library gives a wall the cover of walls in environment 一, 15
// (混凝土保护层.xml), and its clear height 墙净高 = 3 - 0 = 3 m.
// - Vertical bars, each up the clear height less the cover and bent 12d at
//   the top: 3000 - 15 + 12 x 12 = 3129 mm, 3.129 x 0.888 = 2.778 -> 2.78 kg;
//   counted over their stretch rounded up (垂直钢筋根数计算方式 向上取整), on
//   two rows. Alone, the stretch is the whole wall and the first bar stands
//   at twice the cover: ceil((6000 - 30) / 200) = ceil(29.85) = 30 positions,
//   60 bars. Between the pillars the stretch is 5500 and ends at a component
//   at each end, so the first bar stands twice the start distance from the
//   pillar, 2 x S/2 = 200 (起始竖直分布钢筋距暗柱边的距离): ceil((5500 - 200)
//   / 200) = ceil(26.5) = 27 positions, 54 bars. Nothing stands below
//   either wall, so the rules give no dowels.
// - Horizontal bars: the first level 50 above the floor
//   (起始水平分布钢筋距楼面的距离), then every 200 up the clear height:
//   ceil((3000 - 50) / 200) = ceil(14.75) = 15 levels on two faces, 30 bars.
//   Alone, each runs the wall's length and at each free end stops at the
//   cover and bends 10d: 6000 - 15 + 10 x 10 - 15 + 10 x 10 = 6170 mm, 6.17 x
//   0.617 = 3.807 -> 3.81 kg. Between the pillars, each runs from face to
//   face, 5500, and into each pillar straight by labE (the node
//   "水平钢筋端部端柱节点": the pillar holds laE 40d = 400 (HRB400 in the
//   library wall's C30 at 二级抗震, lab 35 x 1.15 = 40.25 -> 40), 500 - 15 -
//   400 >= 0; the shipped 端柱满足直锚时，水平筋伸入端柱内的长度 labe, 40d =
//   400): 5500 + 2 x 400 = 6300 mm, 6.3 x 0.617 = 3.8871 -> 3.89 kg (bent 15d
//   at the far face, as the row gave before the node, 6770 mm).
// - Ties: the thickness less two covers and two 135° hooks of a seismic
//   wall, each the bend's 1.9d and the straight max(10d, 75) = 75 as 10d = 60
//   falls short of 75: 200 - 2 x 15 + 2 x (75 + 11.4) = 342.8 mm, 0.3428 x
//   0.222 = 0.076 -> 0.08 kg; one per
//   600 x 600 of the wall's clear face, rounded up (墙体拉筋根数计算方式):
//   alone ceil(6000 x 3000 / 360000) = 50, between the pillars ceil(5500 x
//   3000 / 360000) = ceil(45.83) = 46.
// Before, neither wall had vertical bars (no stretches: their polygon lines
// were never built), hence no ties, and their horizontal bars had no length
// (no end points, no rules, no clear height); nor were any of their bars
// calculated, as every new calculation left the wall's steel data marked
// calculated. A second "重新计算" gives the same bars.
TEST_F(LibraryTakeOff, TheShippedSteelRulesGiveLibraryConcreteWallsTheirBarsAndTies)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* alone = Draw("砼墙", {{0, -10000}, {6000, -10000}});
    ASSERT_TRUE(Draw("砼柱", {{0, 0}}) && Draw("砼柱", {{6000, 0}}));
    TCaDigitizerShape* between = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(alone && between);

    struct TCase {
        TCaDigitizerShape* FWall;
        std::size_t FVertical;
        const char* FHorizontal;
        const char* FTies;
    };
    for (int pass = 1; pass <= 2; ++pass) {
        // "重新计算": the whole project, then the steel of every component.
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        for (const TCase& c : {TCase{alone, 60, "6170 1 3.81", "342.8 50 0.08"},
                               TCase{between, 54, "6300 1 3.89", "342.8 46 0.08"}}) {
            std::vector<std::string> bars(c.FVertical, "垂直分布钢筋 垂直分布钢筋 3129 1 2.78");
            bars.insert(bars.end(), 30, std::string("水平分布钢筋 水平分布钢筋 ") + c.FHorizontal);
            bars.push_back(std::string("墙身拉筋 墙身拉筋 ") + c.FTies);
            std::ranges::sort(bars);
            EXPECT_EQ(BarRows(Instance(*c.FWall)), bars) << "pass " << pass << ", " << c.FVertical;
        }
    }
}

// The lone wall of the test above, its bars as worked there: 60 vertical bars
// 3129 mm, 30 horizontal bars 6170 mm and 50 ties 342.8 mm. A recalculation
// with the steel switched off ("计算钢筋" of the drawing settings) clears the
// calculated bars; switched on again, the next "重新计算" makes them again.
// A project saved by an earlier program holds the wall's steel marked
// calculated with no bar at all; reopened, its next recalculation makes the
// same bars. Before, both kept the steel calculated and empty: neither
// recalculation made a bar; and once the reopened steel was made again, the
// wall had no vertical bars and no ties, as the points they are laid between
// are not stored and a reopened wall needing no new calculation built none.
TEST_F(LibraryTakeOff, AWallsSteelLeftCalculatedButEmptyIsMadeAgainByTheNextRecalculation)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    ASSERT_NE(Draw("砼墙", {{0, 0}, {6000, 0}}), nullptr);
    std::vector<std::string> hand(60, "垂直分布钢筋 垂直分布钢筋 3129 1 2.78");
    hand.insert(hand.end(), 30, "水平分布钢筋 水平分布钢筋 6170 1 3.81");
    hand.push_back("墙身拉筋 墙身拉筋 342.8 50 0.08");
    std::ranges::sort(hand);

    // "重新计算": the whole project, then the steel of every component.
    const auto recalculated = [](TCaProject& Project) {
        EXPECT_EQ(Project.RecalculateAll(), 0);
        Project.GetComponentList()->RefreshSteel();
        auto* placed = dynamic_cast<IList*>(Project.GetBluePrintComponentList());
        for (int i = 0; placed && i < placed->GetCount(); ++i)
            if (auto* wall = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i));
                wall && wall->GetCompSubClass() == "砼墙")
                return BarRows(*wall->GetFloorComponent(0));
        return std::vector<std::string>{"no wall"};
    };
    EXPECT_EQ(recalculated(*FProject), hand);
    GetDrawSetting().CalcSteel = false;
    EXPECT_EQ(recalculated(*FProject), std::vector<std::string>{});
    GetDrawSetting().CalcSteel = true;
    EXPECT_EQ(recalculated(*FProject), hand) << "switched on again";

    // As the earlier program saved it: the bars gone, the steel calculated.
    auto* placed = dynamic_cast<IList*>(FProject->GetBluePrintComponentList());
    ASSERT_TRUE(placed && placed->GetCount() > 0);
    for (int i = 0; i < placed->GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i)))
            if (auto* steel = dynamic_cast<TCaSteel*>(component->GetFloorComponent(0)->GetCaSteel()->GetSteelItem())) {
                steel->GetCompSteelData()->ClearCalculated();
                steel->SetIsCalculated(true);
            }
    const kvld::test::TTempFolder folder;
    TCaDocument reopened;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
    EXPECT_EQ(recalculated(*reopened.GetProject()), hand) << "reopened";
}

// Hand working (the shipped steel data as above; laE of an HRB400 bar in the
// library wall's C30 at its kind's grade 二级抗震 (抗震等级设置.xml): lab 35,
// 35 x 1.15 = 40.25 -> 40d, 480 mm for C12, 640 mm for C16). A 砼条基 of the
// library, 800 wide and 300 thick with its cover 40, drawn 6000 long on the
// foundation storey (its top at 0), and over it the wall of the test above,
// 200 x 6000, on storey 1 (0..3000) and again on storey 2 (3000..6000), each
// on a sheet of its own storey; a second such stack 10 m away has vertical
// bars (2)C16@200.
// - Storey 1: its vertical bars find the wall above ("是否找到墙构件" 是).
//   Tied (the shipped connection of a C12 wall bar, 搭接设置.xml), each runs
//   the storey's height and laps into the wall above by 1.2 laE: 3000 + 1.2
//   x 480 = 3576 mm, 3.576 x 0.888 = 3.175 -> 3.18 kg. Welded (C16,
//   电渣压力焊), each runs the storey's height from joint to joint, each joint
//   500 above its floor (剪力墙纵筋露出长度, 焊接或机械连接 500; 绑扎 0):
//   3000 mm, 3 x 1.58 = 4.74 kg.
// - Storey 1 stands on the strip ("和墙相交构件" 基础构件), so each vertical
//   bar has a dowel down through the strip less its cover, bent on its
//   bottom; the strip, 300 deep, is not deeper than laE (480, 640), so the
//   bend is 15d (剪力墙基础插筋弯折长度 "hj≤LaE"), 180 and 240. Tied, it laps
//   1.2 laE with the bar above the strip's top: C12 576 + 300 - 40 + 180 =
//   1016 mm, 1.016 x 0.888 = 0.902 -> 0.9 kg. The library wall's grade
//   二级抗震 staggers these tied laps at the base: every second dowel, the
//   high ones, laps a stagger of 500 (错开长度 of a tied bar) above the low
//   one's lap and then laps 1.2 laE: 1016 + 500 + 576 = 2092 mm, 2.092 x
//   0.888 = 1.858 -> 1.86 kg, and its bar starts there, 576 + 500 higher:
//   3576 - 1076 = 2500 mm, 2.5 x 0.888 = 2.22 kg (not staggered, every dowel
//   1016 and every bar 3576 mm). Welded, it stops at the joint 500 above the
//   strip: C16 500 + 260 + 240 = 1000 mm, 1 x 1.58 = 1.58 kg; every second
//   one, the high ones, joins a stagger higher (错开长度 of a welded bar, 35d
//   = 560 above 500): 1000 + 560 = 1560 mm, 1.56 x 1.58 = 2.465 -> 2.46 kg.
//   Counts as the lone wall's: 60 vertical bars, 60 dowels.
// - Storey 2, the top storey, stands on the wall below: its vertical bars
//   run up its clear height from their joint and bend 12d at the top, 3000 -
//   15 + 144 = 3129 mm as the lone wall's (C16 from 500 up: 3000 - 500 - 15 +
//   192 = 2677 mm, 2.677 x 1.58 = 4.230 -> 4.23 kg; the high ones from 1060
//   up, 2117 mm, 2.117 x 1.58 = 3.345 -> 3.34 kg), and it has no dowels (the
//   bars below lap into it). Storey 1's welded bars run joint to joint, 3000
//   mm, low or high. 30 low and 30 high of each welded kind.
// - Horizontal bars and ties of each storey as the lone wall's: 30 x 6170
//   mm, 50 ties. Storey 1 also has its horizontal bars in the strip's depth
//   (the test of the foundation zone below): 2 on each face, 6170 mm, and
//   20 ties 342.8 mm.
// Before, no wall found the strip or the other wall (a line shape never
// overlapped another line), so storey 1 had no dowels and every wall bent its
// vertical bars at its own top; and then welded dowels lapped 1.2 laE they do
// not have (1120.4 mm) and the top storey's welded bars started at its floor
// (3177 mm).
TEST_F(LibraryTakeOff, AWallOnAStripFootingUnderAWallLapsItsBarsIntoTheWallAboveAndAnchorsItsDowelsInTheStrip)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* foundations = StoreySheet(0);
    TCaBluePrint* second = StoreySheet(2);
    // The strip and the two storeys' walls along y = Y, with vertical bars Bars.
    const auto stack = [&](double Y, const char* Bars) {
        FNotations["砼墙"] = {{"垂直分布钢筋", Bars}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
        const std::vector<GPointF> line{{0, Y}, {6000, Y}};
        return std::tuple{DrawOn(*foundations, "砼条基", line), Draw("砼墙", line), DrawOn(*second, "砼墙", line)};
    };
    const auto [strip12, lower12, upper12] = stack(0, "(2)C12@200");
    const auto [strip16, lower16, upper16] = stack(-10000, "(2)C16@200");
    ASSERT_TRUE(strip12 && lower12 && upper12 && strip16 && lower16 && upper16);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    // The low bars' figures, then the high ones'.
    struct TCase {
        TCaDigitizerShape* FWall;
        TLowHigh FVertical;
        std::optional<TLowHigh> FDowel;
    };
    for (const TCase& c : {TCase{lower12, {"3576 1 3.18", "2500 1 2.22"}, TLowHigh{"1016 1 0.9", "2092 1 1.86"}},
                           TCase{upper12, {"3129 1 2.78"}, {}},
                           TCase{lower16, {"3000 1 4.74"}, TLowHigh{"1000 1 1.58", "1560 1 2.46"}},
                           TCase{upper16, {"2677 1 4.23", "2117 1 3.34"}, {}}}) {
        std::vector<std::string> bars = c.FVertical.Rows("垂直分布钢筋 垂直分布钢筋 ");
        if (c.FDowel)
            std::ranges::copy(c.FDowel->Rows("垂直插筋 垂直分布钢筋 "), std::back_inserter(bars));
        bars.insert(bars.end(), 30, "水平分布钢筋 水平分布钢筋 6170 1 3.81");
        bars.push_back("墙身拉筋 墙身拉筋 342.8 50 0.08");
        if (c.FDowel) {
            for (const char* face : {"墙在基础左侧水平筋", "墙在基础右侧水平筋"})
                bars.insert(bars.end(), 2, std::string(face) + " 水平分布钢筋 6170 1 3.81");
            bars.push_back("墙在基础拉筋 墙身拉筋 342.8 20 0.08");
        }
        std::ranges::sort(bars);
        EXPECT_EQ(BarRows(Instance(*c.FWall)), bars) << c.FVertical.FLow;
    }
}

// Hand working (the data of the strip test above, 二级抗震: C12 HRB400 laE
// 40d = 480, 1.2 laE = 576, tied; 错开长度 of a tied bar 500): the stack of
// that test, a strip on the foundation storey, the wall (2)C12@200 on
// storey 1 (0..3000) and again on storey 2 (3000..6000). Grades one and two
// stagger their tied laps in the bottom strengthening zone
// ("剪力墙底部加强部位"):
// - "按规范计算": the building is 6 m, no taller than 24 m, so the zone is
//   storey 1: only the laps at the strip are staggered, as in the strip
//   test: storey 1 bars 3576 mm (3.18 kg) and, the high ones, 2500 mm (2.22
//   kg); dowels 1016 and 2092 mm; storey 2 bars 60 x 3129 mm (2.78 kg).
// - "2": storeys 1 and 2; the laps at storey 2's floor are staggered too.
//   Storey 1's high bars start 576 + 500 up and now also lap a stagger
//   higher into storey 2, 576 + 500 more: 2500 + 1076 = 3576 mm, 3.18 kg,
//   like the low ones, 60 bars. Storey 2's high bars start there, 1076
//   above its floor: 3129 - 1076 = 2053 mm, 2.053 x 0.888 = 1.823 -> 1.82
//   kg; its low bars 3129 mm. The dowels as before.
// - "1": as "按规范计算".
// - "按规范计算" again once storeys 3 to 9 of 3000 each are added over them
//   (nothing drawn on them): the building is 27 m, taller than 24 m, so the
//   zone is the larger of the two bottom storeys, 6000, and a tenth of 27
//   m: storeys 1 and 2, as "2".
// Before, no lap above the foundation storey was staggered whatever the
// zone.
TEST_F(LibraryTakeOff, TiedWallLapsAreStaggeredUpTheBottomStrengtheningZone)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    const std::vector<GPointF> line{{0, 0}, {6000, 0}};
    ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", line), nullptr);
    TCaDigitizerShape* lower = Draw("砼墙", line);
    TCaDigitizerShape* upper = DrawOn(*StoreySheet(2), "砼墙", line);
    ASSERT_TRUE(lower && upper);
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    TCaSteelCalcSettingParam* zone = settings->FindByCode("剪力墙底部加强部位");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetValue(), "按规范计算");
    const struct {
        const char* FZone;
        TLowHigh FLower;
        TLowHigh FUpper;
        int FStoreys;
    } cases[] = {{"按规范计算", {"3576 1 3.18", "2500 1 2.22"}, {"3129 1 2.78"}, 2},
                 {"2", {"3576 1 3.18"}, {"3129 1 2.78", "2053 1 1.82"}, 2},
                 {"1", {"3576 1 3.18", "2500 1 2.22"}, {"3129 1 2.78"}, 2},
                 {"按规范计算", {"3576 1 3.18"}, {"3129 1 2.78", "2053 1 1.82"}, 9}};
    int highest = 2;
    for (const auto& c : cases) {
        while (highest < c.FStoreys)
            AddStorey(++highest);
        zone->SetValue(c.FZone);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        std::vector<std::string> bars = c.FLower.Rows("垂直分布钢筋 垂直分布钢筋 ");
        std::ranges::copy(TLowHigh{"1016 1 0.9", "2092 1 1.86"}.Rows("垂直插筋 垂直分布钢筋 "), std::back_inserter(bars));
        std::ranges::sort(bars);
        EXPECT_EQ(BarRowsOf(Instance(*lower), "垂直"), bars) << c.FZone;
        std::vector<std::string> above = c.FUpper.Rows("垂直分布钢筋 垂直分布钢筋 ");
        std::ranges::sort(above);
        EXPECT_EQ(BarRowsOf(Instance(*upper), "垂直"), above) << c.FZone;
    }
}

// Hand working (the data of the staggered-lap test above: 二级抗震, C12 tied,
// laE 40d = 480, 1.2 laE = 576, 错开长度 500; C16 welded, its non-connection
// zone 500 and its stagger 35d = 560, as in the strip test; cover 15, 12d
// bends): "剪力墙底部加强部位" 2, so the laps at storey 2's floor are
// staggered; the walls of storey 1 stand on nothing, those of storey 2 are
// the top. Where a "*" wall's bars stop, the stagger lands on the bars that
// make the lap:
// - Below "*(2)C12@200", above "(2)C12@200": the bars below stop at their top,
//   3000 - 15 + 144 = 3129 mm, 2.78 kg, 60. Above, each bar laps on its own
//   dowel, anchored 1.2 laE in the wall below and lapping 1.2 laE over the
//   floor, the high ones a stagger higher (22G101-1, the vertical
//   distribution bars' staggered tied laps): low 576 + 576 = 1152 mm, 1.02
//   kg; high 576 + 500 + 576 + 576 = 2228 mm, 2.228 x 0.888 = 1.978 -> 1.98
//   kg. The bars above start over the laps: low 3129 mm; high 1076 higher,
//   2053 mm, 1.82 kg. Before, the high dowels were 1152 mm as well, leaving
//   the high bars 1076 short of them.
// - Below "(2)C12@200", above "*(2)C12@200": the bars below lap into the wall
//   above, low 3000 + 576 = 3576 mm, 3.18 kg; high a stagger higher, 3576 +
//   576 + 500 = 4652 mm, 4.652 x 0.888 = 4.131 -> 4.13 kg. The "*" bars above
//   stop at their top and start over those laps: low 3129 mm; high 3129 -
//   1076 = 2053 mm, 1.82 kg. Before, every "*" bar started at its floor,
//   3129 mm, lapping the high bars below twice over.
// - Below "(2)C16@200", above "*(2)C16@200": welded bars join at the zone
//   above each floor, the high ones a stagger higher: below 3000 mm, 4.74 kg;
//   the "*" bars above from there to their top: low 3000 - 500 - 15 + 192 =
//   2677 mm, 2.677 x 1.58 = 4.23 kg; high 560 higher, 2117 mm, 3.34 kg.
//   Before, 3177 mm from the floor, overlapping the welded bars below.
TEST_F(LibraryTakeOff, AStarredWallsStaggeredLapsLandOnTheBarsThatMakeThem)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    TCaSteelCalcSettingParam* zone = settings->FindByCode("剪力墙底部加强部位");
    ASSERT_NE(zone, nullptr);
    zone->SetValue("2");
    struct TCase {
        const char* FBelow;
        const char* FAbove;
        TLowHigh FLower;
        TLowHigh FUpper;
        std::optional<TLowHigh> FDowel; // of the wall above
        TCaDigitizerShape* FLowerWall = nullptr;
        TCaDigitizerShape* FUpperWall = nullptr;
    };
    TCase cases[] = {
        {"*(2)C12@200", "(2)C12@200", {"3129 1 2.78"}, {"3129 1 2.78", "2053 1 1.82"}, TLowHigh{"1152 1 1.02", "2228 1 1.98"}},
        {"(2)C12@200", "*(2)C12@200", {"3576 1 3.18", "4652 1 4.13"}, {"3129 1 2.78", "2053 1 1.82"}, {}},
        {"(2)C16@200", "*(2)C16@200", {"3000 1 4.74"}, {"2677 1 4.23", "2117 1 3.34"}, {}},
    };
    double y = 0;
    for (TCase& c : cases) {
        std::tie(c.FLowerWall, c.FUpperWall) = DrawWallOverWall(c.FBelow, c.FAbove, y);
        ASSERT_TRUE(c.FLowerWall && c.FUpperWall) << c.FBelow;
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const TCase& c : cases) {
        std::vector<std::string> lower = c.FLower.Rows("垂直分布钢筋 垂直分布钢筋 ");
        std::ranges::sort(lower);
        EXPECT_EQ(BarRowsOf(Instance(*c.FLowerWall), "垂直"), lower) << c.FBelow << " below";
        std::vector<std::string> upper = c.FUpper.Rows("垂直分布钢筋 垂直分布钢筋 ");
        if (c.FDowel)
            std::ranges::copy(c.FDowel->Rows("垂直插筋 垂直分布钢筋 "), std::back_inserter(upper));
        std::ranges::sort(upper);
        EXPECT_EQ(BarRowsOf(Instance(*c.FUpperWall), "垂直"), upper) << c.FAbove << " above";
    }
}

// Hand working (the shipped steel data as above): the wall of the lone-wall
// test, 200 x 6000 from (0, 0), and a second one 3000 long from its middle,
// (3000, 0) to (3000, -3000), which meets it in a T.
// - The stem's horizontal bars ("丁字", "无柱" at its start) run from the
//   face of the through wall, 3000 - 100 = 2900, across it to its far face
//   less the cover and bend 15d there: 200 - 15 + 15 x 10 = 335; at the free
//   end they stop at the cover and bend 10d: -15 + 100 = 85. 2900 + 335 + 85
//   = 3320 mm, 3.32 x 0.617 = 2.048 -> 2.05 kg; 15 levels on two faces, 30.
// - The through wall's horizontal bars run on past the T, free at both ends:
//   6170 mm as the lone wall's.
// - The same whichever way the two walls are drawn (the stem ending at the T).
// Before, the through wall measured 0 wide along the stem's bars (its drawn
// line, not its band, was cut with their line) and no rule served a T: the
// stem's bars stopped at its face, 2900 + 85 = 2985 mm.
TEST_F(LibraryTakeOff, AWallMeetingAnotherInATTakesItsHorizontalBarsAcrossItAndBendsThem)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* through = Draw("砼墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* stem = Draw("砼墙", {{3000, 0}, {3000, -3000}});
    // The same T 20 m away, both walls drawn the other way: the stem ends at the T.
    TCaDigitizerShape* throughBack = Draw("砼墙", {{6000, -20000}, {0, -20000}});
    TCaDigitizerShape* stemInto = Draw("砼墙", {{3000, -23000}, {3000, -20000}});
    ASSERT_TRUE(through && stem && throughBack && stemInto);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const auto& [wall, horizontal] : {std::pair{through, "6170 1 3.81"}, std::pair{stem, "3320 1 2.05"},
                                           std::pair{throughBack, "6170 1 3.81"}, std::pair{stemInto, "3320 1 2.05"}}) {
        std::vector<std::string> rows;
        for (const std::string& row : BarRows(Instance(*wall)))
            if (row.starts_with("水平分布钢筋"))
                rows.push_back(row);
        EXPECT_EQ(rows, std::vector<std::string>(30, std::string("水平分布钢筋 水平分布钢筋 ") + horizontal)) << horizontal;
    }
}

// Hand working (the shipped steel data as above; walls 200 thick, cover 15,
// horizontal bars (2)C10@200, 15 levels on two faces; C10 0.617 kg/m). Two
// 6000 walls meet at a corner, with nothing, a 暗柱 400 x 200 or an 端柱 400 x
// 400 centred where their lines meet; or a stem 6000 long leaves a through wall
// (-3000 .. 3000) at such a pillar. Every free end stops at the cover and
// bends 10d: -15 + 100 = 85.
// - Corner without a pillar: the bar's end point is where the centre lines
//   meet (the mitre of the two bands passes through it), less half the other
//   wall's width, which the bar crosses whole along its line (200, not the
//   100 of the mitred half): 6000 - 100 = 5900 to the other wall's inner
//   face. The outer face's bars run on round the corner (同墙外侧水平筋,
//   the shipped 拐角墙中间层水平筋计算方式): across the other wall to its outer
//   face less the cover, 200 - 15 = 185, where the other wall's outer bars go
//   on: 5900 + 185 + 85 = 6170 mm, 6.17 x 0.617 = 3.807 -> 3.81 kg. The inner
//   face's bars cross the other wall to the outer bars and bend 15d there:
//   185 + 150 = 335, 5900 + 335 + 85 = 6320 mm, 6.32 x 0.617 = 3.899 -> 3.9
//   kg. The same whichever way the walls are drawn.
// - Corner at a 暗柱: the outer end point moves out by half the other wall's
//   width, 6000 + 100 = 6100, the inner one in, 5900: outer 6100 - 15 + 85 =
//   6170 mm, inner 5900 + 335 + 85 = 6320 mm, as without the pillar (the
//   hidden pillar lies inside the walls' faces).
// - Corner or T at an 端柱: both faces stop at the pillar's face, 6000 - 200
//   = 5800. At a corner the outer face runs to its far face less the wall's
//   cover, bent 15d: 400 - 15 + 150 = 535, 5800 + 535 + 85 = 6420 mm, 6.42 x
//   0.617 = 3.961 -> 3.96 kg. The inner face at a corner, and both faces of
//   the T's stem, go to their nodes ("水平钢筋拐角端柱内侧节点", "水平钢筋丁字端柱节点",
//   construction 1): the pillar does not hold laE = 40d = 400 (HRB400 in
//   C30 at 二级抗震, 35 x 1.15 = 40.25 -> 40; 400 - 15 - 400 < 0), so they
//   run to its far face less the cover and bend 15d there as the outer face:
//   5800 + 535 + 85 = 6420 mm, 3.96 kg.
// - T at a 暗柱: the stem's end is fitted to the pillar's near face, 5900;
//   its bars run across the whole support, 200 - 15, and bend 15d: 5900 + 185
//   + 150 + 85 = 6320 mm.
// - The through walls of the T's run past the pillar, free at both ends: 6000
//   + 2 x 85 = 6170 mm, as a lone wall's.
// Before, no row served a corner, nor a T at a pillar: those bars stopped at
// the other wall's or the pillar's face, 5985 mm at a bare corner, 5885 at an
// end pillar; and at the T at a 暗柱 the stem's end point was found on an edge
// joining the two pieces of the through wall (6118 mm).
TEST_F(LibraryTakeOff, WallsMeetingAtCornersAndJunctionsTakeTheirHorizontalBarsRoundOrIntoEachOther)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    for (const char* kind : {"暗柱", "端柱"})
        FNotations[kind] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
    constexpr const char* kOuter = "6170 1 3.81";
    constexpr const char* kInner = "6320 1 3.9";
    constexpr const char* kEndPillar = "6420 1 3.96";
    constexpr const char* kIntoEndPillar = kEndPillar;
    constexpr const char* kThrough = kOuter;
    struct TCase {
        const char* FName;
        const char* FPillar; // nullptr: none
        GPointF FFirstFrom, FFirstTo;
        std::vector<const char*> FFirstBars, FSecondBars; // 15 bars of each
        TCaDigitizerShape* FFirst = nullptr;
        TCaDigitizerShape* FSecond = nullptr;
    };
    TCase cases[] = {
        {"corner", nullptr, {0, 0}, {6000, 0}, {kOuter, kInner}, {kOuter, kInner}},
        {"corner drawn into it", nullptr, {6000, 0}, {0, 0}, {kOuter, kInner}, {kOuter, kInner}},
        {"corner at a hidden pillar", "暗柱", {0, 0}, {6000, 0}, {kOuter, kInner}, {kOuter, kInner}},
        {"corner at an end pillar", "端柱", {0, 0}, {6000, 0}, {kEndPillar, kIntoEndPillar}, {kEndPillar, kIntoEndPillar}},
        {"T at a hidden pillar", "暗柱", {-3000, 0}, {3000, 0}, {kThrough, kThrough}, {kInner, kInner}},
        {"T at an end pillar", "端柱", {-3000, 0}, {3000, 0}, {kThrough, kThrough}, {kIntoEndPillar, kIntoEndPillar}}};
    double y = 0;
    for (TCase& c : cases) {
        // Each case 20 m below the one before; the second wall leaves (0, y) downwards.
        const GPointF shift{0, y};
        const auto at = [&](GPointF P) { return GPointF{P.X + shift.X, P.Y + shift.Y}; };
        if (c.FPillar) {
            ASSERT_NE(Draw(c.FPillar, {at({0, 0})}), nullptr) << c.FName;
        }
        c.FFirst = Draw("砼墙", {at(c.FFirstFrom), at(c.FFirstTo)});
        c.FSecond = Draw("砼墙", {at({0, 0}), at({0, -6000})});
        ASSERT_TRUE(c.FFirst && c.FSecond) << c.FName;
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    const auto horizontal = [](TCaDigitizerShape& Wall) {
        std::vector<std::string> rows;
        for (const std::string& row : BarRows(Instance(Wall)))
            if (row.starts_with("水平分布钢筋"))
                rows.push_back(row);
        return rows;
    };
    const auto expected = [](const std::vector<const char*>& Faces) {
        std::vector<std::string> rows;
        for (const char* face : Faces)
            rows.insert(rows.end(), 15, std::string("水平分布钢筋 水平分布钢筋 ") + face);
        std::ranges::sort(rows);
        return rows;
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(horizontal(*c.FFirst), expected(c.FFirstBars)) << c.FName << ", first";
        EXPECT_EQ(horizontal(*c.FSecond), expected(c.FSecondBars)) << c.FName << ", second";
    }
}

// Hand working (the shipped steel data as above): the lone wall, 200 x 6000,
// holds the library 门 900 x 2100 centred 1500 from its start, 1050..1950
// along it and 0..2100 up. The horizontal bar levels 50, 250, .., 2850 (15 on
// each face) under the door's head, 50 .. 2050, are 11 levels; each of their
// bars breaks at the door into a piece from the wall's start to the left jamb,
// 1050 long, and one from the right jamb to the wall's end, 4050. The shipped
// node "水平钢筋遇洞口或端部无节点构造" (its construction 2, the bar bent at
// the edge) gives an end at the opening what a free end gets: the cover off
// and a 10d bend, -15 + 100 = 85. So 22 pieces 1050 + 85 + 85 = 1220 mm,
// 1.22 x 0.617 = 0.753 -> 0.75 kg, and 22 pieces 4050 + 170 = 4220 mm, 4.22 x
// 0.617 = 2.604 -> 2.6 kg; the 4 levels over the door, 8 bars, run the
// wall's length as the lone wall's, 6170 mm, 3.81 kg.
// Before, a piece measured the wall's whole length between the wall points
// it copies, and, with no node formula row and no node setting for the node,
// its end at the door got no length: 1135 and 4135 mm with the first mended
// alone, 6170 mm for every bar with the second alone.
TEST_F(LibraryTakeOff, AWallsHorizontalBarsStopAtADoorAndBendThereAsAtAFreeEnd)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(Draw("门", {{1500, 0}}), nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    std::vector<std::string> rows;
    for (const std::string& row : BarRows(Instance(*wall)))
        if (row.starts_with("水平分布钢筋"))
            rows.push_back(row);
    std::vector<std::string> hand;
    for (const auto& [bar, count] : {std::pair{"1220 1 0.75", 22}, std::pair{"4220 1 2.6", 22}, std::pair{"6170 1 3.81", 8}})
        hand.insert(hand.end(), count, std::string("水平分布钢筋 水平分布钢筋 ") + bar);
    std::ranges::sort(hand);
    EXPECT_EQ(rows, hand);
}

// Hand working (the shipped steel data as above; laE 40d, 480 mm for C12):
// the wall of the lone-wall test, 200 x 6000, on storey 2 (3000..6000), over
// a library 框架梁 300 x 600 along its line or over a library 现浇板 120 thick
// under it, both on storey 1 with their tops at 3000; its vertical bars C12
// tied or C16 welded (电渣压力焊).
// - Each vertical bar has a dowel ("和墙相交构件" 梁、板) down through the
//   beam or slab to its bottom less the wall's cover (the library slab has
//   none of its own), bent 15d there. Tied, it laps 1.2 laE with the bar
//   above the top, 1.2 x 480 = 576: on the beam 576 + 600 - 15 + 180 = 1341
//   mm, 1.341 x 0.888 = 1.1908 -> 1.19 kg; on the slab 576 + 120 - 15 + 180 =
//   861 mm, 0.861 x 0.888 = 0.7646 -> 0.76 kg. Welded, it stops at the joint 500
//   above the top (剪力墙纵筋露出长度): on the beam 500 + 600 - 15 + 240 =
//   1325 mm, 1.325 x 1.58 = 2.094 -> 2.09 kg; on the slab 500 + 120 - 15 +
//   240 = 845 mm, 0.845 x 1.58 = 1.335 -> 1.34 kg; the high half a stagger
//   of 35d = 560 longer: 1885 mm, 2.98 kg and 1405 mm, 2.22 kg.
// - Over a library 连梁 200 x 600 along its line, its top at 3000, the wall
//   starts as on a wall below: each dowel ("和墙相交构件" 连梁) anchors 1.2
//   laE down into the beam, straight (C16: laE 640, 1.2 laE = 768). Tied, it
//   laps 1.2 laE with the bar above the top: 576 + 576 = 1152 mm, 1.152 x
//   0.888 = 1.023 -> 1.02 kg. Welded, it reaches the joint 500 above the
//   top: 768 + 500 = 1268 mm, 1.268 x 1.58 = 2.003 -> 2 kg; the high half
//   560 higher, 1828 mm, 1.828 x 1.58 = 2.888 -> 2.89 kg.
// - The vertical bars of the top storey: tied 3129 mm as the lone wall's;
//   welded from the joint up, 3000 - 500 - 15 + 192 = 2677 mm, 4.23 kg, the
//   high half 2117 mm, 3.34 kg. 60 of each kind.
// Before, no row served a dowel on a beam or slab: the wall had none. Nor
// on a coupling beam, whose library kind had no height or elevations either,
// so that nothing was found under the wall.
TEST_F(LibraryTakeOff, AWallOnABeamASlabOrACouplingBeamAnchorsItsDowelsInIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    struct TCase {
        const char* FUnder;
        const char* FBars;
        TLowHigh FVertical;
        TLowHigh FDowel;
        TCaDigitizerShape* FWall = nullptr;
    };
    const TLowHigh welded{"2677 1 4.23", "2117 1 3.34"};
    TCase cases[] = {{"框架梁", "(2)C12@200", {"3129 1 2.78"}, {"1341 1 1.19"}},
                     {"框架梁", "(2)C16@200", welded, {"1325 1 2.09", "1885 1 2.98"}},
                     {"现浇板", "(2)C12@200", {"3129 1 2.78"}, {"861 1 0.76"}},
                     {"现浇板", "(2)C16@200", welded, {"845 1 1.34", "1405 1 2.22"}},
                     {"连梁", "(2)C12@200", {"3129 1 2.78"}, {"1152 1 1.02"}},
                     {"连梁", "(2)C16@200", welded, {"1268 1 2", "1828 1 2.89"}}};
    double y = 0;
    for (TCase& c : cases) {
        const bool beam = c.FUnder != std::string_view("现浇板");
        const std::vector<GPointF> under =
            beam ? std::vector<GPointF>{{0, y}, {6000, y}}
                 : std::vector<GPointF>{{-1000, y - 1000}, {7000, y - 1000}, {7000, y + 1000}, {-1000, y + 1000}};
        ASSERT_NE(Draw(c.FUnder, under), nullptr) << c.FUnder;
        FNotations["砼墙"] = {{"垂直分布钢筋", c.FBars}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
        c.FWall = DrawOn(*second, "砼墙", {{0, y}, {6000, y}});
        ASSERT_NE(c.FWall, nullptr);
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const TCase& c : cases) {
        std::vector<std::string> rows;
        for (const std::string& row : BarRows(Instance(*c.FWall)))
            if (row.starts_with("垂直"))
                rows.push_back(row);
        std::vector<std::string> bars = c.FDowel.Rows("垂直插筋 垂直分布钢筋 ");
        std::ranges::copy(c.FVertical.Rows("垂直分布钢筋 垂直分布钢筋 "), std::back_inserter(bars));
        std::ranges::sort(bars);
        EXPECT_EQ(rows, bars) << c.FUnder << " " << c.FBars;
    }
}

// Hand working (the shipped steel data as above): the lone wall, 200 x 6000,
// (2)C10@200 horizontal bars and ties A6@600*600, on library strips 800 wide
// and 300 or 1300 deep (cover 40) on the foundation storey. The dowels
// anchor in the strip's depth less its cover, 260 or 1260 mm, and the wall's
// horizontal bars and ties are laid there too: the shipped
// "墙在基础锚固区内左侧水平分布钢筋排数" and "…右侧…" read "间距500", at
// least two (spacing at most 500, no fewer than two horizontal bars and
// ties in the foundation):
// - 300 deep: ceil(260 / 500) = 1, so 2 levels; 1300 deep: ceil(1260 / 500)
//   = ceil(2.52) = 3 levels.
// - Each level has one bar on each face ("墙在基础左侧水平筋",
//   "墙在基础右侧水平筋"), as long as the wall's horizontal bars, free at
//   both ends, 6000 - 2 x 15 + 2 x 10 x 10 = 6170 mm, 6.17 x 0.617 = 3.807 ->
//   3.81 kg.
// - Each level is tied along the wall at the ties' first spacing, rounded
//   up ("墙体拉筋根数计算方式"): ceil(6000 / 600) = 10, so 20 or 30 ties
//   ("墙在基础拉筋") as long as the wall's own: 200 - 2 x 15 + 2 x (75 + 11.4) =
//   342.8 mm (135° hooks of 1.9d and max(10d, 75)), 0.3428 x 0.222 = 0.076 ->
//   0.08 kg.
// - The wall's own 30 horizontal bars and 50 ties are unchanged; the wall of
//   storey 1 with nothing under it has no zone bars or ties.
// Before, a strip's depth ("基础高度") was not read, so its zone was 0 - 40
// deep and no zone bar was laid; one level was laid where the depth was
// under 500; and the zone had no ties.
TEST_F(LibraryTakeOff, AWallsHorizontalBarsAndTiesAreLaidInTheDepthOfTheStripItsDowelsAnchorIn)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    const struct {
        const char* FDepth;
        int FLevels;
    } cases[] = {{"300", 2}, {"1300", 3}, {nullptr, 0}};
    std::vector<TCaDigitizerShape*> walls;
    double y = 0;
    for (const auto& c : cases) {
        const std::vector<GPointF> line{{0, y}, {6000, y}};
        if (c.FDepth) {
            FFootingSizes["砼条基"] = {{"a", "800"}, {"b", c.FDepth}};
            ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", line), nullptr) << c.FDepth;
        }
        walls.push_back(Draw("砼墙", line));
        ASSERT_NE(walls.back(), nullptr);
        y -= 10000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int levels = cases[i].FLevels;
        std::vector<std::string> hand;
        for (const char* face : {"墙在基础左侧水平筋", "墙在基础右侧水平筋"})
            hand.insert(hand.end(), static_cast<std::size_t>(levels), std::string(face) + " 水平分布钢筋 6170 1 3.81");
        if (levels > 0)
            hand.push_back("墙在基础拉筋 墙身拉筋 342.8 " + std::to_string(levels * 10) + " 0.08");
        std::ranges::sort(hand);
        EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "墙在基础"), hand) << levels;
        EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "墙身拉筋"), std::vector<std::string>{"墙身拉筋 墙身拉筋 342.8 50 0.08"});
        EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "水平分布钢筋").size(), 30u);
    }
}

// Hand working (as the test above: the lone wall on a strip 800 x 300, two
// zone levels, ties 342.8 mm, 0.08 kg): ties given by a count, as many over
// the wall's net area 6000 x 3000 = 18,000,000 mm², tie the zone's levels
// at the square spacing that lays that count, sqrt(18,000,000 / n), along
// the wall, rounded up ("墙体拉筋根数计算方式"):
// - "50A6": sqrt(360,000) = 600, ceil(6000 / 600) = 10 a level, 20 ties, as
//   A6@600*600 gives;
// - "72A6": 500, 12 a level, 24 ties;
// - "30A6": sqrt(600,000) = 774.6, ceil(7.746) = 8 a level, 16 ties.
// The wall keeps its own n ties, and a second calculation the same figures.
// Before, a count gave the zone no ties.
TEST_F(LibraryTakeOff, TiesGivenByACountTieTheFoundationZoneAtTheSpacingThatLaysThatCount)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const struct {
        const char* FTies;
        const char* FZone;
    } cases[] = {{"50A6", "20"}, {"72A6", "24"}, {"30A6", "16"}};
    std::vector<TCaDigitizerShape*> walls;
    double y = 0;
    FFootingSizes["砼条基"] = {{"a", "800"}, {"b", "300"}};
    for (const auto& c : cases) {
        const std::vector<GPointF> line{{0, y}, {6000, y}};
        ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", line), nullptr);
        FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", c.FTies}};
        walls.push_back(Draw("砼墙", line));
        ASSERT_NE(walls.back(), nullptr);
        y -= 10000;
    }
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const std::string own(cases[i].FTies, std::string_view(cases[i].FTies).find('A'));
            EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "墙在基础拉筋"),
                      std::vector<std::string>{"墙在基础拉筋 墙身拉筋 342.8 " + std::string(cases[i].FZone) + " 0.08"})
                << cases[i].FTies << " pass " << pass;
            EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "墙身拉筋"),
                      std::vector<std::string>{"墙身拉筋 墙身拉筋 342.8 " + own + " 0.08"})
                << cases[i].FTies;
        }
    }
}

// Hand working (the shipped steel data as above; laE of C10 HRB400 in the
// library wall's C30 at 二级抗震 40d = 400, 35 x 1.15 = 40.25 -> 40; stock
// length 9000, C10 tied, 搭接设置.xml): the lone wall drawn 12000 long. Its
// horizontal bars run the wall and bend 10d at both free ends: 12000 + 2 x 85
// = 12170 mm. The shipped "墙身钢筋搭接长度" "按平法图集计算" laps them 1.2
// laE in whole diameters: ceil(1.2 x 400 / 10) x 10 = 48 x 10 = 480 (lle the
// same, ceil(1.2 x 40) x d). One joint: ceil((12170 - 480) / (9000 - 480)) -
// 1 = ceil(1.372) - 1 = 1. The bar's length counts the lap as its weight
// does: 12170 + 480 = 12650 mm, 12.65 x 0.617 = 7.805 -> 7.81 kg; 30 bars (15
// levels, two faces). Before, the list gave 12170 mm with the weight of 12650.
// Before, the setting shipped as "1.2*lae", which names no lap method, so
// every wall lap was its floor of 300: 12.47 x 0.617 = 7.69 kg.
TEST_F(LibraryTakeOff, AWallLongerThanTheStockLengthLapsItsHorizontalBarsByTheDrawingsLap)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {12000, 0}});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    EXPECT_EQ(BarRowsOf(Instance(*wall), "水平分布钢筋"),
              std::vector<std::string>(30, "水平分布钢筋 水平分布钢筋 12650 1 7.81"));
}

// Hand working (the shipped steel data as above): the walls of the corner
// test, 200 thick, meeting at a bare corner, (0, 0) to (6000, 0) and (0, 0) to
// (0, -6000), with three rows of bars, (3)C12@200 and (3)C10@200. Each of the
// 15 levels has a bar in each row; the rows 1 and 3 are the faces, as the
// two rows of the corner test: outer 6170 mm, 3.81 kg, and inner 6320 mm,
// 3.9 kg. The middle row at the corner takes the shipped
// "拐角墙中间层水平筋计算方式" "同墙外侧水平筋": the outer face's length, 6170
// mm. So each wall has 30 bars 6170 and 15 of 6320. The lone wall of the
// lone-wall test with three rows: 45 horizontal bars 6170 mm, and at each of
// its 30 positions 3 vertical bars 3129 mm, 2.78 kg.
TEST_F(LibraryTakeOff, AWallWithThreeRowsOfBarsLaysEachRowAndTheMiddleRowGoesRoundACornerAsTheOuterFace)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(3)C12@200"}, {"水平分布钢筋", "(3)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* first = Draw("砼墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* second = Draw("砼墙", {{0, 0}, {0, -6000}});
    TCaDigitizerShape* lone = Draw("砼墙", {{0, -20000}, {6000, -20000}});
    ASSERT_TRUE(first && second && lone);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    const std::vector<std::string> atCorner =
        CountedRows({{"水平分布钢筋 水平分布钢筋 6170 1 3.81", 30}, {"水平分布钢筋 水平分布钢筋 6320 1 3.9", 15}});
    EXPECT_EQ(BarRowsOf(Instance(*first), "水平分布钢筋"), atCorner);
    EXPECT_EQ(BarRowsOf(Instance(*second), "水平分布钢筋"), atCorner);
    EXPECT_EQ(BarRowsOf(Instance(*lone), "水平分布钢筋"), CountedRows({{"水平分布钢筋 水平分布钢筋 6170 1 3.81", 45}}));
    EXPECT_EQ(BarRowsOf(Instance(*lone), "垂直"), CountedRows({{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 90}}));
}

// Hand working (the shipped steel data as above): the corner of the corner
// test, (0, 0) to (6000, 0) and (0, 0) to (0, -6000), 200 thick, at a 暗柱 of
// the section "L-a形" centred on the corner: the square a x d = 200 x 200 of
// the walls' meeting and a leg of b = c = 300 along each wall, so it holds
// each wall's line from the corner to 100 + 300 = 400.
// - The horizontal bars run through the hidden pillar as at the rectangular
//   one: outer 6170 mm, 3.81 kg, inner 6320 mm, 3.9 kg, 15 of each.
// - The vertical bars stand on each wall's stretch beside the pillar, 6000 -
//   400 = 5600, which ends at the pillar at one end: the first bar S/2 + the
//   cover from the pillar, 100 + 15 = 115, ceil((5600 - 115) / 200) =
//   ceil(27.43) = 28 positions on two rows, 56 bars 3129 mm, 2.78 kg.
TEST_F(LibraryTakeOff, AnLShapedHiddenPillarAtACornerHoldsBothWallsUpToTheEndsOfItsLegs)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    FFootingShapes["暗柱"] = "TCaLFormParameterizeShape";
    FFootingSizes["暗柱"] = {{"a", "200"}, {"b", "300"}, {"c", "300"}, {"d", "200"}};
    ASSERT_NE(Draw("暗柱", {{0, 0}}), nullptr);
    TCaDigitizerShape* first = Draw("砼墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* second = Draw("砼墙", {{0, 0}, {0, -6000}});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (TCaDigitizerShape* wall : {first, second}) {
        EXPECT_EQ(BarRowsOf(Instance(*wall), "水平分布钢筋"),
                  CountedRows({{"6170 1 3.81", 15}, {"6320 1 3.9", 15}}, "水平分布钢筋 水平分布钢筋 "));
        EXPECT_EQ(BarRowsOf(Instance(*wall), "垂直"), CountedRows({{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 56}}));
    }
}

// Hand working (the shipped steel data as above; laE of C12 40d = 480, 1.2
// laE = 576, tied): the wall of the lone-wall test on storey 1 (0..3000) on
// nothing, and over it the same wall on storey 2 (3000..6000), with notations
// that differ.
// - Below "*(2)C12@200", above "(2)C12@200": the "*" bars stop in their own
//   storey and bend 12d at its top, 3000 - 15 + 144 = 3129 mm, 2.78 kg, 60 of
//   them. So each bar above has a dowel anchored 1.2 laE down into the wall
//   below and lapping 1.2 laE with it: 576 + 576 = 1152 mm, 1.152 x 0.888 =
//   1.023 -> 1.02 kg, 60 dowels; the bars above bend at the top
//   storey's top, 3129 mm.
// - Below "(2)C12@200", above "(3)C12@200": the bars below lap up into the
//   wall above, 3000 + 576 = 3576 mm, 3.576 x 0.888 = 3.175 -> 3.18 kg, 60; above, 90 bars 3129
//   mm, and only the third row, which has no bar below to lap with, has
//   dowels: 30 of 1152 mm.
// - Below "(3)C12@200", above "(2)C12@200": rows 1 and 2 below lap up into
//   the rows of the wall above, 3576 mm, 60 bars; the third row has no bar
//   above to lap with, so it stops in its own storey and bends 12d at its
//   top as under nothing: 30 bars 3129 mm. Above, 60 bars 3129 mm and no
//   dowels (the wall below has both rows).
// Before, no row served a dowel on a wall (a "*" wall below, or a row the
// wall below lacks), and a "*" bar had no formula: 0 mm; and the third row
// below lapped up too, 90 bars 3576 mm.
TEST_F(LibraryTakeOff, AWallOverAWallOfOtherRowsOrOfStarredBarsGetsTheDowelsItsBarsLack)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    struct TCase {
        const char* FBelow;
        const char* FAbove;
        std::vector<std::pair<const char*, int>> FLower;
        std::vector<std::pair<const char*, int>> FUpper;
        TCaDigitizerShape* FLowerWall = nullptr;
        TCaDigitizerShape* FUpperWall = nullptr;
    };
    TCase cases[] = {
        {"*(2)C12@200", "(2)C12@200", {{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 60}},
         {{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 60}, {"垂直插筋 垂直分布钢筋 1152 1 1.02", 60}}},
        {"(2)C12@200", "(3)C12@200", {{"垂直分布钢筋 垂直分布钢筋 3576 1 3.18", 60}},
         {{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 90}, {"垂直插筋 垂直分布钢筋 1152 1 1.02", 30}}},
        {"(3)C12@200", "(2)C12@200",
         {{"垂直分布钢筋 垂直分布钢筋 3576 1 3.18", 60}, {"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 30}},
         {{"垂直分布钢筋 垂直分布钢筋 3129 1 2.78", 60}}},
    };
    double y = 0;
    for (TCase& c : cases) {
        std::tie(c.FLowerWall, c.FUpperWall) = DrawWallOverWall(c.FBelow, c.FAbove, y);
        ASSERT_TRUE(c.FLowerWall && c.FUpperWall) << c.FBelow;
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const TCase& c : cases) {
        EXPECT_EQ(BarRowsOf(Instance(*c.FLowerWall), "垂直"), CountedRows(c.FLower)) << c.FBelow << " below";
        EXPECT_EQ(BarRowsOf(Instance(*c.FUpperWall), "垂直"), CountedRows(c.FUpper)) << c.FAbove << " above";
    }
}

// Hand working (the shipped steel data as above; lle of C10 480 as in the
// lap test above): the opening node "水平钢筋遇洞口或端部无节点构造" switched to its
// construction 1, as the node settings offer it: U bars, the horizontal
// bars stopping at the cover ("-[单筋!保护层]") where a U bar laps them.
// Each U bar runs across the wall between the covers and laps lle into both
// faces: 200 - 2 x 15 + 2 x 480 = 1130 mm, 1.13 x 0.617 = 0.697 -> 0.7 kg.
// - The lone wall, 6000, both ends free: one U bar per level at each end,
//   15 x 2 = 30. A free end takes the node's construction as an opening
//   does, so the bars stop at the cover there too: 6000 - 2 x 15 = 5970 mm,
//   5.97 x 0.617 = 3.683 -> 3.68 kg, 30 of them.
// - The wall with the door of the door test (1050..1950, 2100 high): the 11
//   levels under the head break into 22 pieces 1050 long and 22 of 4050,
//   each with one U bar at the door; each ends at the door and at the free
//   end at the cover: 1050 - 30 = 1020 mm, 1.02 x 0.617 = 0.629 -> 0.63 kg,
//   and 4050 - 30 = 4020 mm, 4.02 x 0.617 = 2.480 -> 2.48 kg; 8 bars over the
//   door 5970 mm; U bars 30 + 44 = 74.
// Before, the free ends kept the rule's -15 + 10d = 85 whatever construction
// was picked: 6170, 1120 and 4120 mm.
TEST_F(LibraryTakeOff, WithUBarsAtOpeningsAndFreeEndsAWallGetsAUBarLappingEachEndOfItsHorizontalBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaNodeSettingParam* node = FProject->GetProjectSettingsMngrs()->GetNodeSettingList()->FindByNode("水平钢筋遇洞口或端部无节点构造");
    ASSERT_NE(node, nullptr);
    node->Set<TNodeField::DispName>("水平钢筋遇洞口或端部无节点构造1");
    node->Set<TNodeField::NodeFormula>("-[单筋!保护层]{}");
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* lone = Draw("砼墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* withDoor = Draw("砼墙", {{0, -20000}, {6000, -20000}});
    ASSERT_TRUE(lone && withDoor);
    ASSERT_NE(Draw("门", {{1500, -20000}}), nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    const auto hand = [](std::initializer_list<std::pair<const char*, int>> Bars) {
        std::vector<std::string> rows;
        for (const auto& [bar, count] : Bars)
            rows.insert(rows.end(), count, std::string("水平分布钢筋 水平分布钢筋 ") + bar);
        std::ranges::sort(rows);
        return rows;
    };
    EXPECT_EQ(BarRowsOf(Instance(*lone), "水平分布钢筋"), hand({{"5970 1 3.68", 30}, {"1130 1 0.7", 30}}));
    EXPECT_EQ(BarRowsOf(Instance(*withDoor), "水平分布钢筋"),
              hand({{"1020 1 0.63", 22}, {"4020 1 2.48", 22}, {"5970 1 3.68", 8}, {"1130 1 0.7", 74}}));
}

// The shipped seismic grade of the concrete walls set to Grade while a test
// runs.
class TWallSeismicGrade {
public:
    explicit TWallSeismicGrade(std::string_view Grade)
    {
        TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
        for (int i = 0; grades && i < grades->GetCount(); ++i)
            if (TCaAntiEarthquakeGradeParam* row = grades->GetRow(i); row && row->GetCompSet() == "砼墙") {
                FKept.emplace_back(row, row->GetGrade());
                row->SetGrade(Grade);
            }
    }
    ~TWallSeismicGrade()
    {
        for (const auto& [row, grade] : FKept)
            row->SetGrade(grade);
    }
    TWallSeismicGrade(const TWallSeismicGrade&) = delete;
    TWallSeismicGrade& operator=(const TWallSeismicGrade&) = delete;
    bool Found() const { return !FKept.empty(); }

private:
    std::vector<std::pair<TCaAntiEarthquakeGradeParam*, std::string>> FKept;
};

// Hand working (the shipped steel data as above; HRB400 in C30, lab 35d): the
// wall of the lone-wall test, (2)C12@200 tied, on the library 砼条基 of the
// strip test (300 thick, cover 40) and nothing over it.
// - At the library wall's grade 二级抗震 (laE 35 x 1.15 = 40.25 -> 40d =
//   480, 1.2 laE = 576) the laps at the strip's top are staggered: the low
//   dowels lap 1.2 laE and bend 15d = 180 in the strip, which is not deeper
//   than laE: 576 + 260 + 180 = 1016 mm, 1.016 x 0.888 = 0.902 -> 0.9 kg, and
//   their bars run from the floor to the top, bent 12d: 3000 - 15 + 144 =
//   3129 mm, 2.78 kg; the high dowels lap a stagger of 500 higher, 1016 + 500
//   + 576 = 2092 mm, 2.092 x 0.888 = 1.858 -> 1.86 kg, and their bars start
//   there: 3129 - 1076 = 2053 mm, 2.053 x 0.888 = 1.823 -> 1.82 kg. 30 of each.
// - At 三级抗震 (laE 35 x 1.05 = 36.75 -> 37d = 444, 1.2 laE = 532.8) all
//   lap at the top: 60 dowels 532.8 + 260 + 180 = 972.8 mm, 0.9728 x 0.888 =
//   0.864 -> 0.86 kg, 60 bars 3129 mm.
TEST_F(LibraryTakeOff, TiedWallBarsOfSeismicGradesOneAndTwoStaggerTheirLapsAtTheFoundation)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        const char* FGrade;
        TLowHigh FVertical;
        TLowHigh FDowel;
    };
    const TCase cases[] = {{"二级抗震", {"3129 1 2.78", "2053 1 1.82"}, {"1016 1 0.9", "2092 1 1.86"}},
                           {"三级抗震", {"3129 1 2.78"}, {"972.8 1 0.86"}}};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    const std::vector<GPointF> line{{0, 0}, {6000, 0}};
    ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", line), nullptr);
    TCaDigitizerShape* wall = Draw("砼墙", line);
    ASSERT_NE(wall, nullptr);
    for (const TCase& c : cases) {
        const TWallSeismicGrade grade(c.FGrade);
        ASSERT_TRUE(grade.Found());
        FProject->GetComponentList()->MarkSteelNotCalculated();
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        std::vector<std::string> bars = c.FVertical.Rows("垂直分布钢筋 垂直分布钢筋 ");
        std::ranges::copy(c.FDowel.Rows("垂直插筋 垂直分布钢筋 "), std::back_inserter(bars));
        std::ranges::sort(bars);
        EXPECT_EQ(BarRowsOf(Instance(*wall), "垂直"), bars) << c.FGrade;
    }
}

// Hand working (the data of the test above, 二级抗震: C12 HRB400 laE 40d =
// 480, 1.2 laE = 576; the strip's cover 40): the lone wall (2)C12@200 tied on
// library strips 800 wide and 300, 480 and 600 deep. A dowel bends on the
// strip's floor 15d = 180 where the strip is not deeper than laE and max(6d,
// 150) = 150 where it is (剪力墙基础插筋弯折长度, "hj>LaE" / "hj≤LaE"), as a
// pillar's dowel does:
// - 300 deep: low 576 + 260 + 180 = 1016 mm, 0.9 kg; high 1016 + 500 + 576 =
//   2092 mm, 1.86 kg (the test above);
// - 480 deep, exactly laE, so still 15d: 576 + 440 + 180 = 1196 mm, 1.196 x
//   0.888 = 1.062 -> 1.06 kg; high 1196 + 1076 = 2272 mm, 2.272 x 0.888 =
//   2.018 -> 2.02 kg;
// - 600 deep: 576 + 560 + 150 = 1286 mm, 1.286 x 0.888 = 1.142 -> 1.14 kg;
//   high 1286 + 1076 = 2362 mm, 2.362 x 0.888 = 2.097 -> 2.1 kg.
// The bars above them as in the test above, 30 of 3129 mm and 30 of 2053 mm.
// Before, every wall dowel bent max(6d, 150) whatever the depth: 986 mm on
// the 300 strip.
TEST_F(LibraryTakeOff, AWallsDowelsBendByTheDepthOfTheStripTheyStandIn)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    const struct {
        const char* FDepth;
        TLowHigh FDowel;
    } cases[] = {{"300", {"1016 1 0.9", "2092 1 1.86"}},
                 {"480", {"1196 1 1.06", "2272 1 2.02"}},
                 {"600", {"1286 1 1.14", "2362 1 2.1"}}};
    std::vector<TCaDigitizerShape*> walls;
    double y = 0;
    for (const auto& c : cases) {
        FFootingSizes["砼条基"] = {{"a", "800"}, {"b", c.FDepth}};
        const std::vector<GPointF> line{{0, y}, {6000, y}};
        ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", line), nullptr) << c.FDepth;
        walls.push_back(Draw("砼墙", line));
        ASSERT_NE(walls.back(), nullptr) << c.FDepth;
        y -= 10000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::string> bars = TLowHigh{"3129 1 2.78", "2053 1 1.82"}.Rows("垂直分布钢筋 垂直分布钢筋 ");
        std::ranges::copy(cases[i].FDowel.Rows("垂直插筋 垂直分布钢筋 "), std::back_inserter(bars));
        std::ranges::sort(bars);
        EXPECT_EQ(BarRowsOf(Instance(*walls[i]), "垂直"), bars) << cases[i].FDepth;
    }
}

// Hand working (the data of the two tests above: C12 HRB400 laE 40d = 480,
// C16 40d = 640; the wall's cover 15): two lone walls 200 x 6000 on storey 1
// (0..3000), each under a library 框架梁 300 x 600 along it that lowers it to
// 墙净高 2400; "顶层墙身垂直筋锚固计算起点" "从梁底开始计算", so the beam's
// 600 is the anchorage start. The wall rule sends the top storey's vertical
// bars to the node 墙身竖向钢筋顶部节点, whose constructions start each bar
// at its lower end (本层底端高度): a tied bar at the base, the high half of
// the bars lapped staggered at a foundation 1.2 laE and a stagger 500 above
// it, 576 + 500 = 1076; a welded bar at its joint 500 above the floor
// (剪力墙纵筋露出长度), the high half a stagger 35d = 560 higher, 1060.
// - Tied (2)C12@200 on a library strip 800 x 300 (二级抗震, staggered):
//   节点1 (22G101-1 剪力墙竖向钢筋顶部构造, to the beam's top less the cover,
//   bent 12d): 2400 + 600 - 15 + 144 = 3129 mm, 2.778 -> 2.78 kg; high
//   3129 - 1076 = 2053 mm, 1.823 -> 1.82 kg. 节点2 (straight laE where the
//   beam holds it, 600 - 15 >= 480): 2400 + 480 = 2880 mm, 2.557 -> 2.56 kg;
//   high 1804 mm, 1.602 -> 1.6 kg.
// - Welded (2)C16@200 on nothing: 节点1 2400 + 600 - 500 - 15 + 192 = 2677
//   mm, 4.23 kg; high 2117 mm, 3.34 kg. 节点2: 600 - 15 < 640, so bent as
//   节点1.
// Before, the node governed no bar: every bar stopped under the beam less
// the cover, bent 12d, 2400 - 15 + 144 = 2529 mm whichever was chosen.
TEST_F(LibraryTakeOff, AWallsTopBarsAnchorInTheBeamOverItAsTheConstructionChosenForItsNode)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    settings->FindByCode("顶层墙身垂直筋锚固计算起点")->SetValue("从梁底开始计算");
    FFootingSizes["砼条基"] = {{"a", "800"}, {"b", "300"}};
    ASSERT_NE(DrawOn(*StoreySheet(0), "砼条基", {{0, 0}, {6000, 0}}), nullptr);
    std::vector<TCaDigitizerShape*> walls;
    double y = 0;
    for (const char* bars : {"(2)C12@200", "(2)C16@200"}) {
        FNotations["砼墙"] = {{"垂直分布钢筋", bars}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
        walls.push_back(Draw("砼墙", {{0, y}, {6000, y}}));
        ASSERT_TRUE(walls.back() && Draw("框架梁", {{0, y}, {6000, y}}, "300", "600")) << bars;
        y -= 10000;
    }
    const struct {
        const char* FConstruction;
        TLowHigh FTied;
        TLowHigh FWelded;
    } cases[] = {
        {"节点1", {"3129 1 2.78", "2053 1 1.82"}, {"2677 1 4.23", "2117 1 3.34"}},
        {"节点2", {"2880 1 2.56", "1804 1 1.6"}, {"2677 1 4.23", "2117 1 3.34"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FConstruction);
        ASSERT_TRUE(ChooseShippedConstruction("墙身竖向钢筋顶部节点", c.FConstruction));
        RecalculateWithSteel();
        for (const auto& [wall, bars] : {std::pair{walls[0], c.FTied}, std::pair{walls[1], c.FWelded}}) {
            std::vector<std::string> hand = bars.Rows("垂直分布钢筋 垂直分布钢筋 ");
            std::ranges::sort(hand);
            EXPECT_EQ(BarRowsOf(Instance(*wall), "垂直分布"), hand) << bars.FLow;
        }
    }
}

// Hand working (the shipped steel data as above): the wall with the door of
// the door test, the opening node switched to its constructions 3 and 4 as
// the node settings offer them. An end at the door has no support, so its
// support width is the wall's thickness, 200, and the bar bends across the
// wall to the other face's bars: -15 + 200 - 2 x 15 = 155; construction 4
// bends on 10d along that face, 155 + 100 = 255. The wall's free ends have no
// support either and take the same construction, so every piece has it at
// both ends, and so have the 8 bars over the door, which run the wall.
// - Construction 3: 1050 + 2 x 155 = 1360 mm, 1.36 x 0.617 = 0.839 -> 0.84
//   kg; 4050 + 310 = 4360 mm, 4.36 x 0.617 = 2.690 -> 2.69 kg; over the door
//   6310 mm, 6.31 x 0.617 = 3.893 -> 3.89 kg.
// - Construction 4: 1050 + 2 x 255 = 1560 mm, 1.56 x 0.617 = 0.963 -> 0.96
//   kg; 4560 mm, 4.56 x 0.617 = 2.814 -> 2.81 kg; 6510 mm, 6.51 x 0.617 =
//   4.017 -> 4.02 kg.
// No U bars with either. Before, the free ends kept the rule's 85: 1290,
// 4290 and 6170 mm with construction 3.
TEST_F(LibraryTakeOff, AtADoorTheOpeningConstructionsThreeAndFourBendTheBarsAcrossTheWall)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        const char* FConstruction;
        const char* FFormula;
        const char* FShort;
        const char* FLong;
        const char* FWhole;
    };
    const TCase cases[] = {
        {"水平钢筋遇洞口或端部无节点构造3", "-[单筋!保护层]+[单筋!支座宽]-2*[单筋!保护层]{}", "1360 1 0.84", "4360 1 2.69",
         "6310 1 3.89"},
        {"水平钢筋遇洞口或端部无节点构造4", "-[单筋!保护层]+[单筋!支座宽]-2*[单筋!保护层]+10*[单筋!d]{}", "1560 1 0.96",
         "4560 1 2.81", "6510 1 4.02"},
    };
    TCaNodeSettingParam* node = FProject->GetProjectSettingsMngrs()->GetNodeSettingList()->FindByNode("水平钢筋遇洞口或端部无节点构造");
    ASSERT_NE(node, nullptr);
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(Draw("门", {{1500, 0}}), nullptr);
    for (const TCase& c : cases) {
        node->Set<TNodeField::DispName>(c.FConstruction);
        node->Set<TNodeField::NodeFormula>(c.FFormula);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        EXPECT_EQ(BarRowsOf(Instance(*wall), "水平分布钢筋"),
                  CountedRows({{c.FShort, 22}, {c.FLong, 22}, {c.FWhole, 8}}, "水平分布钢筋 水平分布钢筋 "))
            << c.FConstruction;
    }
}

// Hand working (the shipped steel data as above; construction 2 at the door,
// 85 there and at a free end): a wall 200 x 6000 from (0, 0) holds the door of
// the door test 1050..1950 from that end, which ends at a 砼柱 500 x 500 or at
// a bare corner with a second wall going down from it; the other end free.
// Each of the 11 levels under the door's head breaks into a piece at the
// pillar or corner, 1050 along the axis, and one at the free end, 1950..6000,
// 4050 + 85 + 85 = 4220 mm, 2.6 kg; the 4 levels over the door run whole.
// - At the pillar the piece starts at its face, 250 in, and runs straight
//   into it by labE 40d = 400 (the pillar holds laE, 500 - 15 - 400 >= 0, as
//   in the pillar test above): 800 + 400 + 85 = 1285 mm, 1.285 x 0.617 = 0.793
//   -> 0.79 kg, both faces; whole, 5750 + 400 + 85 = 6235 mm, 6.235 x 0.617 =
//   3.847 -> 3.85 kg.
// - At the corner the piece runs to the other wall's inner face, 1050 - 100 =
//   950; the outer face on round the corner, 185, the inner across and bent
//   15d, 335 (the corner test above): 950 + 185 + 85 = 1220 mm, 0.75 kg, and
//   950 + 335 + 85 = 1370 mm, 0.845 -> 0.85 kg; whole 6170 and 6320 mm.
// Each the same drawn from either end. Before, a wall drawn towards its
// pillar or corner gave that end's piece the free end's length and the free
// end's piece the pillar's or corner's: 1220 and 4255 mm at the pillar.
TEST_F(LibraryTakeOff, AWallsPiecesBesideADoorEndInThePillarOrAtTheCornerTheWallEndsAt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    struct TCase {
        const char* FName;
        bool FPillar;
        bool FTowardsIt;
        std::vector<std::pair<const char*, int>> FBars;
        TCaDigitizerShape* FWall = nullptr;
    };
    const std::vector<std::pair<const char*, int>> atPillar{{"1285 1 0.79", 22}, {"4220 1 2.6", 22}, {"6235 1 3.85", 8}};
    const std::vector<std::pair<const char*, int>> atCorner{
        {"1220 1 0.75", 11}, {"1370 1 0.85", 11}, {"4220 1 2.6", 22}, {"6170 1 3.81", 4}, {"6320 1 3.9", 4}};
    TCase cases[] = {{"pillar", true, false, atPillar},
                     {"pillar, drawn towards it", true, true, atPillar},
                     {"corner", false, false, atCorner},
                     {"corner, drawn towards it", false, true, atCorner}};
    double y = 0;
    for (TCase& c : cases) {
        if (c.FPillar) {
            ASSERT_NE(Draw("砼柱", {{0, y}}), nullptr) << c.FName;
        } else {
            ASSERT_NE(Draw("砼墙", {{0, y}, {0, y - 6000}}), nullptr) << c.FName;
        }
        c.FWall = c.FTowardsIt ? Draw("砼墙", {{6000, y}, {0, y}}) : Draw("砼墙", {{0, y}, {6000, y}});
        ASSERT_NE(c.FWall, nullptr) << c.FName;
        ASSERT_NE(Draw("门", {{1500, y}}), nullptr) << c.FName;
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    for (const TCase& c : cases)
        EXPECT_EQ(BarRowsOf(Instance(*c.FWall), "水平分布钢筋"), CountedRows(c.FBars, "水平分布钢筋 水平分布钢筋 "))
            << c.FName;
}

// Hand working (the shipped steel data as above; walls 200 thick, cover 15,
// two faces, s = 200 - 2 x 15 = 170 between them; C10 0.617 kg/m). The walls
// meet at the angle of a 3-4-5 triangle: the bar's line and the other wall's
// make 0.93 rad (53.13 degrees rounded to two digits: sin 0.8016, tan of its
// half 0.5020) or, across a T, 2.21 rad (sin 0.8021, cot -0.7434). The
// shipped rows send both oblique ends to their nodes ("水平钢筋斜交转角墙节点",
// "水平钢筋斜交丁字墙节点", construction "水平钢筋斜交节点1"), whose lines are
// keyed by the face: face 1 "水平筋-外侧", face 2 "水平筋-内侧". Free ends -15
// + 100 = 85.
// - Oblique corner: (6000, 0) to (0, 0) and on to (-3600, -4800). Each bar
//   runs to the corner of the centre lines, 6000, and on to the mitre of its
//   face: tan(0.465) x (100 - 15) = 42.67 -> +43 on face 1, -43 on face 2.
//   Face 1 runs on round the corner (the other wall's face 1 goes on from
//   the mitre): slant 0 ((200 - 15) - 15 - 170 = 0), 6043 + 85 = 6128 mm,
//   6.128 x 0.617 = 3.781 -> 3.78 kg. Face 2 crosses the other wall to its
//   far face's bars along its own line, 170 / 0.8016 = 212.07 -> 212, and
//   bends 15d: 5957 + 212 + 150 + 85 = 6404 mm, 3.951 -> 3.95 kg.
// - Oblique T: a stem 6000 long from (0, -20000), the middle of a through
//   wall 6000 long, to (3600, -24800). The stem's centre line meets the
//   through wall's face 100 / 0.8 = 125 from the T: 5875; face 1 meets it
//   |cot| x 85 = 63.19 -> 63 further, face 2 63 nearer: 5938 and 5812. Both
//   cross the through wall along their line to its far face less the cover,
//   (200 - 15) / 0.8021 = 230.65 -> 231, and bend 15d: 5938 + 231 + 150 + 85
//   = 6404 mm, 3.95 kg; 5812 + 466 = 6278 mm, 6.278 x 0.617 = 3.874 -> 3.87
//   kg. The through wall runs past the T as a lone wall, 6170 mm.
// Before, no row served an oblique end: it had no length of its own, 6128
// and 6042 mm at the corner, 6023 and 5897 mm at the T.
TEST_F(LibraryTakeOff, WallsMeetingAtAnObliqueCornerOrTCrossEachOtherAlongTheirBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    TCaDigitizerShape* into = Draw("砼墙", {{6000, 0}, {0, 0}});
    TCaDigitizerShape* outOf = Draw("砼墙", {{0, 0}, {-3600, -4800}});
    TCaDigitizerShape* through = Draw("砼墙", {{-3000, -20000}, {3000, -20000}});
    TCaDigitizerShape* stem = Draw("砼墙", {{0, -20000}, {3600, -24800}});
    ASSERT_TRUE(into && outOf && through && stem);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    const auto faces = [](const char* First, const char* Second) {
        std::vector<std::string> rows(15, std::string("水平分布钢筋 水平分布钢筋 ") + First);
        rows.insert(rows.end(), 15, std::string("水平分布钢筋 水平分布钢筋 ") + Second);
        std::ranges::sort(rows);
        return rows;
    };
    const std::pair<TCaDigitizerShape*, std::vector<std::string>> cases[] = {
        {into, faces("6128 1 3.78", "6404 1 3.95")},
        {outOf, faces("6128 1 3.78", "6404 1 3.95")},
        {through, faces("6170 1 3.81", "6170 1 3.81")},
        {stem, faces("6404 1 3.95", "6278 1 3.87")}};
    for (const auto& [wall, bars] : cases)
        EXPECT_EQ(BarRowsOf(Instance(*wall), "水平分布钢筋"), bars) << bars.front();
}

// A wall's horizontal bars into the end pillar at its end, by the setting
// "端柱满足直锚时，水平筋伸入端柱内的长度", and their "length count weight".
struct TEndPillarCase {
    const char* FSetting;
    std::vector<std::pair<const char*, int>> FBars;
    bool FDoor = false;
    const char* FPillarSide = nullptr; // a square custom 端柱; the library's 400 when null
};
class EndPillarTakeOff : public LibraryTakeOff, public ::testing::WithParamInterface<TEndPillarCase> {};

// Hand working (the shipped steel data as above; laE and labE of C10 HRB400
// in the library wall's C30 at 二级抗震 both 40d = 400, 35 x 1.15 = 40.25 ->
// 40): a custom 端柱 500 x 500 centred at (0, 0) and the lone wall from it,
// (0, 0) to (6000, 0). The bars start at the pillar's face, 6000 - 250 =
// 5750, and bend 10d at the free end, +85. Into the pillar the shipped row
// sends them to the node "水平钢筋端部端柱节点" (construction "端部端柱节点1"):
// straight, as the pillar holds laE (500 - 15 - 400 = 85 >= 0), by the
// setting: "labe" (shipped) labE 400, 5750 + 400 + 85 = 6235 mm, 6.235 x
// 0.617 = 3.847 -> 3.85 kg; "lae" laE, the same; "伸至对边" to the far face
// less the cover, 500 - 15 = 485: 6320 mm, 6.32 x 0.617 = 3.899 -> 3.9 kg.
// 30 bars (15 levels, two faces).
// Before, the row bent every bar 15d at the far face whatever the setting:
// 5750 + 485 + 150 + 85 = 6470 mm.
// With a door: the wall from its 端柱 (the pillar's face at 250) holds the
// library 门 900 x 2100 centred 1500 from the wall's start, 1050..1950 along
// it, as in the door test. The 11 levels under the head break at the door:
// the piece from the wall's start runs from the pillar's face to the left
// jamb, 1050 - 250 = 800, into the pillar straight by labE 400 (as a whole
// bar there), and bends 10d at the door (the opening node, construction 2: -15 + 100 = 85):
// 800 + 400 + 85 = 1285 mm, 1.285 x 0.617 = 0.793 -> 0.79 kg, 22 of them;
// the piece from the right jamb to the free end, 4050 + 2 x 85 = 4220 mm,
// 2.6 kg, 22; the 4 levels over the door run the wall, 5750 + 400 + 85 =
// 6235 mm, 3.85 kg, 8.
// The library's 端柱 400 x 400 cannot hold laE (400 - 15 - 400 = -15 < 0),
// so the node takes its bent line "水平筋-弯" whatever the setting: from the
// pillar's face, 6000 - 200 = 5800, across the pillar to its far face less
// the cover, 400 - 15 = 385, and bend 15d, 150: 5800 + 385 + 150 + 85 = 6420
// mm, 6.42 x 0.617 = 3.961 -> 3.96 kg, 30 bars; a narrow custom one 300 x 300
// the same way, 5850 + 285 + 150 + 85 = 6370 mm, 6.37 x 0.617 = 3.930 -> 3.93
// kg.
TEST_P(EndPillarTakeOff, AWallEndingAtAnEndPillarAnchorsItsHorizontalBarsStraightByTheSetting)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    settings->FindByCode("端柱满足直锚时，水平筋伸入端柱内的长度")->SetValue(GetParam().FSetting);
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    FNotations["端柱"] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
    ASSERT_NE(Draw("端柱", {{0, 0}}, GetParam().FPillarSide, GetParam().FPillarSide), nullptr);
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_NE(wall, nullptr);
    if (GetParam().FDoor) {
        ASSERT_NE(Draw("门", {{1500, 0}}), nullptr);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    std::vector<std::string> hand;
    for (const auto& [bar, count] : GetParam().FBars)
        hand.insert(hand.end(), count, std::string("水平分布钢筋 水平分布钢筋 ") + bar);
    std::ranges::sort(hand);
    EXPECT_EQ(BarRowsOf(Instance(*wall), "水平分布钢筋"), hand);
}

INSTANTIATE_TEST_SUITE_P(AnchorSettings, EndPillarTakeOff,
                         ::testing::Values(TEndPillarCase{"labe", {{"6235 1 3.85", 30}}, false, "500"},
                                           TEndPillarCase{"lae", {{"6235 1 3.85", 30}}, false, "500"},
                                           TEndPillarCase{"伸至对边", {{"6320 1 3.9", 30}}, false, "500"},
                                           TEndPillarCase{"labe", {{"1285 1 0.79", 22}, {"4220 1 2.6", 22}, {"6235 1 3.85", 8}}, true, "500"},
                                           TEndPillarCase{"labe", {{"6420 1 3.96", 30}}},
                                           TEndPillarCase{"labe", {{"6370 1 3.93", 30}}, false, "300"}));

// The same wall at its custom 端柱 500 x 500 calculated with the shipped
// "labe" (6235 mm), then the setting changed to "伸至对边" as its page writes
// it, and "重新计算" again: the bars are made again by the new setting, 6320
// mm. Before, the steel calculated under the old setting was kept: 6235 mm.
TEST_F(LibraryTakeOff, ASteelSettingChangedAfterACalculationReachesTheBarsAtTheNextRecalculation)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼墙"] = {{"垂直分布钢筋", "(2)C12@200"}, {"水平分布钢筋", "(2)C10@200"}, {"墙身拉筋", "A6@600*600"}};
    FNotations["端柱"] = {{"全部纵筋", "6C14"}, {"箍筋", "A8@150"}, {"肢数", "2*2"}};
    ASSERT_NE(Draw("端柱", {{0, 0}}, "500", "500"), nullptr);
    TCaDigitizerShape* wall = Draw("砼墙", {{0, 0}, {6000, 0}});
    ASSERT_NE(wall, nullptr);
    const auto recalculated = [&] {
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        return BarRowsOf(Instance(*wall), "水平分布钢筋");
    };
    const auto bars = [](const char* Bar) { return std::vector<std::string>(30, std::string("水平分布钢筋 水平分布钢筋 ") + Bar); };
    EXPECT_EQ(recalculated(), bars("6235 1 3.85"));

    TCaProjectSettingsMngrs* managers = FProject->GetProjectSettingsMngrs();
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(managers->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    settings->FindByCode("端柱满足直锚时，水平筋伸入端柱内的长度")->SetValue("伸至对边");
    EXPECT_TRUE(managers->HasChangedKind(2));
    EXPECT_EQ(recalculated(), bars("6320 1 3.9"));
    EXPECT_FALSE(managers->HasChangedKind(2)) << "calculated now";
    EXPECT_EQ(recalculated(), bars("6320 1 3.9")) << "and kept";
}

} // namespace

// The wall made thicker above, with automatic calculation on: the project's
// calculation after the edit (what "构件参数" runs) takes the openings' new
// side formwork and the new thickness into the wall's lines for them, as a
// whole recalculation does (the wall kept 4.57 m3 and 29.94 m2 before).
TEST_F(LibraryTakeOff, WithAutomaticCalculationAWallMadeThickerFillsItsLinesForTheOpeningsAgain)
{
    const auto [wall, walls, door, window] = ConcreteWallWithADoorAndAWindow();
    ASSERT_TRUE(wall && walls && door && window);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_NEAR(Instance(*door).GetParamValue("洞侧壁模板"), 1.02, 1e-9);
    struct TAutoCalc {
        TAutoCalc() { kvld::SetAutoCalcEnabled(true); }
        ~TAutoCalc() { kvld::SetAutoCalcEnabled(false); }
    } const autoCalc;
    walls->GetCurrentTemplate()->GetParamList()->SetParamExprByCode("墙体厚度", "300");
    walls->ApplyShapeToTemplates();
    FProject->DoCalculate();

    EXPECT_NEAR(Instance(*door).GetParamValue("洞侧壁模板"), 1.53, 1e-9);
    EXPECT_NEAR(Instance(*window).GetParamValue("洞侧壁模板"), 1.8, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("清单实体"), 4.16, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("清单模板"), 31.05, 1e-9);
}

// The library's footings lie at the top of their storey, under the pillars
// and walls of the storey above (as the foundation storey holds them): with
// the first storey raised to +1.5 m (3000 high), a 独立基础 1500 x 1500 x
// 500 reaches from 4500 - 500 = 4000 up to 4500 mm, a 砼条基 800 wide and
// 300 thick from 4200 to 4500.
TEST_F(LibraryTakeOff, ALibraryFootingReachesDownByItsThicknessFromItsStoreysTop)
{
    FProject->GetBuildingFloorList()->GetFirstStorey()->SetBotElevation(1.5);
    TCaCommFloorMediator::SyncFloors(FProject);
    struct TCase {
        std::string_view FKind;
        std::vector<GPointF> FPoints;
        double FBottom;
    };
    const TCase cases[] = {{"独立基础", {{0, 0}}, 4000}, {"砼条基", {{0, -5000}, {5000, -5000}}, 4200}};
    std::vector<TCaDigitizerShape*> drawn;
    for (const TCase& c : cases)
        drawn.push_back(Draw(c.FKind, c.FPoints));
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(cases[i].FKind);
        ASSERT_NE(drawn[i], nullptr);
        EXPECT_NEAR(Instance(*drawn[i]).GetParamValue("底标高"), cases[i].FBottom, 1e-9);
        EXPECT_NEAR(Instance(*drawn[i]).GetParamValue("顶标高"), 4500, 1e-9);
    }
}

// Hand working (the library's footings on the foundation storey, whose top
// is 0; quantities kept to two decimals): each footing's sizes, volume and
// formwork are its section's, whatever sizes the kind itself lists.
// - 独立基础 of the cuboid "长方体" 3000 x 2000 x 500: 3 x 2 x 0.5 = 3 m3,
//   sides 2 x (3 + 2) x 0.5 = 5 m2, down to -500 (the kind's own 1500 x 1500
//   x 500 gave 1.13 m3 and 3 m2).
// - 独立基础 of the three steps "独立基础三台", a x b 1500 x 1500, a1 x b1
//   1200 x 1200, a2 x b2 900 x 900, each step 300 high: (2.25 + 1.44 + 0.81)
//   x 0.3 = 1.35 m3; sides 2 x (3 + 2.4 + 1.8) x 0.3 = 4.32 m2; 900 high, to
//   -900.
// - 独立基础 of the sloped "四棱椎台型独立基础", base a x b 2000 x 2000 and h
//   300, top a1 x b1 500 x 500 and slope h1 400: 2 x 2 x 0.3 + 0.4 x (4 +
//   2.5 x 2.5 + 0.25) / 6 = 1.2 + 0.7 = 1.9 m3; sides 2 x 4 x 0.3 + 2 x (2 +
//   0.5) x sqrt(0.4^2 + 1.5^2 / 4) = 2.4 + 5 x 0.85 = 6.65 m2; 700 high, to
//   -700.
// - 砼条基 of the rectangle "矩形条基" 1000 wide, 400 deep, drawn 6000 long:
//   its plan is as wide as its section, 6 x 1 = 6 m2, so 基础长度 6 m; 6 x 1 x
//   0.4 = 2.4 m3, both sides 2 x 6 x 0.4 = 4.8 m2, to -400 (the kind's own
//   width 800 made it 6 x 0.8 wide in plan).
// - 砼条基 of the stepped "砼条基-A", bottom B 1000 x H3 200, slope H2 200 up
//   to the top A 700 x H1 300, 6000 long and 1000 wide in plan: section (0.7
//   x 0.3 + 0.5 x (0.7 + 1) x 0.2 + 1 x 0.2) = 0.58 m2, 6 x 0.58 = 3.48 m3;
//   each side 300 + sqrt(150^2 + 200^2) + 200 = 750 mm, 2 x 6 x 0.75 = 9 m2;
//   700 high, to -700.
// - 桩承台 of the two-pile cap "矩形(二桩)", b 400 (pile row to edge), d 400
//   (pile to end), e 600 (centre to pile), h 1000: 2 x (400 + 600) = 2000
//   long and 2 x 400 = 800 wide, 2 x 0.8 x 1 = 1.6 m3, sides 2 x (2 + 0.8) x
//   1 = 5.6 m2, to -1000.
// - 桩承台 of the four-pile cap "矩形(四桩)", b 300, c 600, d 300, e 600, h
//   800: 1800 x 1800, 1.8 x 1.8 x 0.8 = 2.592 -> 2.59 m3, sides 4 x 1.8 x
//   0.8 = 5.76 m2, to -800.
TEST_F(LibraryTakeOff, ALibraryFootingTakesItsSizesVolumeAndFormworkFromItsSection)
{
    struct TCase {
        const char* FKind;
        const char* FShape;
        std::vector<std::pair<std::string, std::string>> FSizes;
        std::vector<GPointF> FPoints;
        double FVolume, FFormwork, FWidth, FBottom;
    };
    const std::vector<TCase> cases{
        {"独立基础", "TCaCubeParameterizeShape", {{"a", "3000"}, {"b", "2000"}, {"h", "500"}}, {{0, 0}}, 3, 5, 2000, -500},
        {"独立基础", "TCaIndependenceBaseThreeShape",
         {{"a", "1500"}, {"b", "1500"}, {"a1", "1200"}, {"b1", "1200"}, {"a2", "900"}, {"b2", "900"},
          {"h1", "300"}, {"h2", "300"}, {"h3", "300"}},
         {{10000, 0}}, 1.35, 4.32, 1500, -900},
        {"独立基础", "TCaFourPyramidParameterizeShape",
         {{"a", "2000"}, {"b", "2000"}, {"a1", "500"}, {"b1", "500"}, {"h", "300"}, {"h1", "400"}},
         {{20000, 0}}, 1.9, 6.65, 2000, -700},
        {"砼条基", "TCaRectangleBaseParameterizeShape", {{"a", "1000"}, {"b", "400"}}, {{0, -10000}, {6000, -10000}},
         2.4, 4.8, 1000, -400},
        {"砼条基", "TCaConcreteBaseAParameterizeShape",
         {{"A", "700"}, {"B", "1000"}, {"H1", "300"}, {"H2", "200"}, {"H3", "200"}}, {{0, -20000}, {6000, -20000}},
         3.48, 9, 1000, -700},
        {"桩承台", "TCaRectTwoPegStageParameterizeShape", {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1000"}},
         {{30000, 0}}, 1.6, 5.6, 800, -1000},
        {"桩承台", "TCaRectFourPegStageParameterizeShape",
         {{"b", "300"}, {"c", "600"}, {"d", "300"}, {"e", "600"}, {"h", "800"}}, {{40000, 0}}, 2.59, 5.76, 1800, -800}};
    std::vector<TCaDigitizerShape*> drawn;
    for (const TCase& c : cases) {
        FFootingShapes[c.FKind] = c.FShape;
        FFootingSizes[c.FKind] = c.FSizes;
        drawn.push_back(DrawOnTheFoundationStorey(c.FKind, c.FPoints));
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(cases[i].FShape);
        ASSERT_NE(drawn[i], nullptr);
        TCaComponent& footing = Instance(*drawn[i]);
        EXPECT_NEAR(footing.GetParamValue("清单实体"), cases[i].FVolume, 1e-9);
        EXPECT_NEAR(footing.GetParamValue("清单模板"), cases[i].FFormwork, 1e-9);
        EXPECT_NEAR(footing.GetParamValue("基础宽"), cases[i].FWidth, 1e-9);
        EXPECT_NEAR(footing.GetParamValue("顶标高"), 0, 1e-9);
        EXPECT_NEAR(footing.GetParamValue("底标高"), cases[i].FBottom, 1e-9);
    }
    // The strips' plans are as wide as their sections.
    EXPECT_NEAR(Instance(*drawn[3]).GetParamValue("线宽"), 1000, 1e-9);
    EXPECT_NEAR(Instance(*drawn[3]).GetParamValue("基础长度"), 6, 1e-9);
    EXPECT_NEAR(Instance(*drawn[4]).GetParamValue("基础长度"), 6, 1e-9);
    // The bills of the three kinds: 3 + 1.35 + 1.9, 2.4 + 3.48 and 1.6 + 2.59.
    EXPECT_NEAR(Billed("010501003"), 6.25, 1e-9);
    EXPECT_NEAR(Billed("010501002"), 5.88, 1e-9);
    EXPECT_NEAR(Billed("010501005"), 4.19, 1e-9);
}

// Hand working (storey 1, 0..3000), the take-off of a small frame: four
// 砼柱 400 x 400 on the corners of a 6000 x 6000 net, four 框架梁 400 x 400
// between them, a 砖墙 240 thick on axis A (y = 0) and one on axis 1 (x =
// 0), each from pillar centre to pillar centre, a 门 900 x 2100 at the middle
// of the first, a 窗 1500 x 1500 at the middle of the second, a 现浇板 over
// the net.
// - Each pillar takes 200 off each end of the walls and beams: 墙净长 and
//   梁长 6 - 0.4 = 5.6 m.
// - A beam keeps 5.6 x 0.4 x 0.4 = 0.896 m3, kept to the quantity's two
//   decimals 0.9 m3 as each component is; the summary adds the kept figures,
//   4 x 0.9 = 3.6 m3, not 4 x 0.896 = 3.584 (the shown formula is one
//   beam's). The same for the bill. Its formwork, 5.6 x (0.4 + 2 x 0.4) =
//   6.72 m2, less the strip of its inner face the slab's edge covers, 5.6 x
//   0.12 = 0.672: 6.048 -> 6.05 m2, 4 x 6.05 = 24.2 m2.
// - A wall is lowered by the beam over it, 墙高扣减值 400 (the slab's 120
//   lies within the beam's height): 5.6 x 0.24 x 2.6 = 3.4944 m3; the door
//   takes 0.9 x 2.1 x 0.24 = 0.4536 -> 0.45: 3.0444 -> 3.04 m3; the window
//   1.5 x 1.5 x 0.24 = 0.54: 2.9544 -> 2.95 m3. The brick walls' summary
//   "砖墙(MU10 , 240mm)" holds their volume under the system's name for it,
//   砖墙清单实体, 3.04 + 2.95 = 5.99 m3; a subtotal showing "清单实体" (the
//   bill entity the concrete kinds name their volume by) lists no figure for
//   it. Beside it their scaffolding, 清单脚手架: inner walls, 墙脚手架长 their
//   net length, times 墙净高 3 - 0.4 = 2.6 m, 2 x 5.6 x 2.6 = 29.12 m2.
TEST_F(LibraryTakeOff, AFrameOfPillarsBeamsWallsAndASlabSumsItsKeptFiguresInItsSummaries)
{
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
    for (const GPointF& c : corners)
        Draw("砼柱", {c}, "400", "400");
    std::vector<TCaDigitizerShape*> beams;
    for (int i = 0; i < 4; ++i)
        beams.push_back(Draw("框架梁", {corners[i], corners[(i + 1) % 4]}, "400", "400"));
    TCaDigitizerShape* wallA = Draw("砖墙", {corners[0], corners[1]});
    TCaDigitizerShape* wall1 = Draw("砖墙", {corners[0], corners[3]});
    ASSERT_NE(Draw("门", {{3000, 0}}), nullptr);
    ASSERT_NE(Draw("窗", {{0, -3000}}), nullptr);
    Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
    ASSERT_TRUE(wallA && wall1);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (TCaDigitizerShape* beam : beams) {
        ASSERT_NE(beam, nullptr);
        EXPECT_NEAR(Instance(*beam).GetParamValue("梁长"), 5.6, 1e-9);
        EXPECT_NEAR(Instance(*beam).GetParamValue("清单实体"), 0.9, 1e-9);
    }
    for (auto [wall, hand] : {std::pair{wallA, 3.04}, {wall1, 2.95}}) {
        EXPECT_NEAR(Instance(*wall).GetParamValue("墙净长"), 5.6, 1e-9);
        EXPECT_NEAR(Instance(*wall).GetParamValue("墙高扣减值"), 400, 1e-9);
        EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), hand, 1e-9);
    }
    std::map<std::string, std::map<std::string, double>> summaries;
    TCaCompSummaryList& list = *FProject->GetCompSummaryList();
    for (int i = 0; i < list.GetCount(); ++i) {
        TCaCompSummary& summary = *list.EntryAt(i);
        std::vector<std::string> names;
        summary.CollectQtyNames(names, true);
        for (const std::string& name : names)
            summaries[summary.GetDisplayName()][name] = summary.GetCondQtyValue(name);
    }
    const std::map<std::string, double> beamsHand{{"清单实体", 3.6}, {"清单模板", 24.2}};
    EXPECT_EQ(summaries["框架梁(C30 , 400mm X 400mm)"], beamsHand);
    const std::map<std::string, double> wallsHand{{"砖墙清单实体", 5.99}, {"清单脚手架", 29.12}};
    EXPECT_EQ(summaries["砖墙(MU10 , 240mm)"], wallsHand);
    TCaListing* bill = Bill("010401003");
    ASSERT_NE(bill, nullptr);
    EXPECT_NEAR(bill->GetQty(), 5.99, 1e-6);
}

// A definition made with the store's section for its kind: the brick wall's
// section "墙" brings "墙体厚度" 250, the slab's "现浇板" brings "板厚度"
// 120, while the library's 砖墙 carries 墙体厚度 240 and its 现浇板 板厚 120
// (the same quantity by the name the rules read first). The definition keeps
// the kind's and lists each once; its formulas read the kind's: a 砖墙 drawn
// 5000 long, 5 x 0.24 x 3 = 3.6 m3; a 现浇板 4000 x 5000, 20 x 0.12 = 2.4 m3.
TEST_F(LibraryTakeOff, ADefinitionWithTheStoresSectionListsItsThicknessOnce)
{
    struct TCase {
        const char* FSubClass;
        const char* FShapeClass;
        const char* FSectionCode;
        const char* FKindCode;
        std::vector<GPointF> FPoints;
        const char* FQty;
        double FHand;
        const char* FSectionText;
    };
    for (const TCase& c :
         {TCase{"砖墙", "TCaBrickWallCompParameterizeShape", "墙体厚度", "墙体厚度", {{0, 0}, {5000, 0}}, "砖墙清单实体", 3.6, "240"},
          TCase{"现浇板", "TCaBoardParameterizeShape", "板厚度", "板厚", {{0, -9000}, {4000, -9000}, {4000, -14000}, {0, -14000}},
                "清单实体", 2.4, ""}}) {
        SCOPED_TRACE(c.FSubClass);
        TCaComponentSet* set = FromLibrary(c.FSubClass);
        ASSERT_NE(set, nullptr);
        auto section = kvld::test::NewShape<TCaListParameterizeShape>(c.FShapeClass);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(section->GetDigShapeParamList()->FindParamByCode(c.FSectionCode), nullptr);
        set->SetParameterizeShape(std::move(section));
        kvld::DropSectionParamsTheKindHas(*set);
        auto* kept = dynamic_cast<TCaListParameterizeShape*>(set->GetParameterizeShape());
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetDigShapeParamList()->FindParamByCode(c.FSectionCode), nullptr);
        TCaCompParamList& own = *set->GetCurrentTemplate()->GetParamList();
        EXPECT_EQ(own.FindParamByCode(c.FKindCode), own.FindParamByCodeExact(c.FKindCode));
        ASSERT_TRUE(FMediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        for (const GPointF& p : c.FPoints)
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
        FMediator.EndDrawMode(false);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        EXPECT_NEAR(Instance(*shape).GetParamValue(c.FQty), c.FHand, 1e-9);
        // What reads the section's thickness (the break rules' 截面尺寸 of
        // walls) reads the kind's.
        EXPECT_EQ(kvld::ComponentOf(shape)->GetDigShapeParamText(c.FSectionCode), c.FSectionText);
    }
}

namespace {

// A "板受力筋" definition of the library drawn with the bar section of the
// shipped shapes, of the layer and notation given, current as "新建" leaves it.
TCaComponentSet* SlabBarDefinition(TCaComponentSet* Definition, const char* Layer, const char* Notation)
{
    if (!Definition)
        return nullptr;
    kvld::AttachBarSection(*Definition);
    kvld::SetSetSteelText(*Definition, "类别", Layer);
    kvld::SetSetSteelText(*Definition, "钢筋信息", Notation);
    if (Definition->GetParameterizeShape())
        Definition->GetParameterizeShape()->Calculate();
    return Definition;
}

} // namespace

// Hand working (storey 1; the shipped steel data: 计算设置.xml with
// 起始受力钢筋、负筋距支座边距离 s/2, 受力筋根数计算方式 向上取整+1,
// 板底钢筋伸入支座的长度 _Max(ha/2,5*d), 面筋(单标注跨板受力筋)伸入支座的锚固长度
// 能直锚就直锚，否则按公式计算：ha-bhc+15*d, no average lengths; the anchorage
// table's lab 35d for HRB400 in C30 without seismic grade; unit weights A8/C8
// 0.395, C10 0.617, C12 0.888 kg/m). Four library 框架梁 300 x 600 on the axes
// round the bay 0..6000 x 0..4000, a library 现浇板 over the bay, and four
// 板受力筋 laid by "单板布置" with a click in the slab, the bars along X
// ("水平") or along Y ("垂直"); the bars' 左弯折 and 右弯折 stay 0 and their
// 钢筋锚固 "0" (the project's anchorage).
// - The bars lie in the slab less the beams: x 150..5850, y 150..3850, so a
//   bar along X is 5700 inside the slab and one along Y 3700, ending at the
//   inner faces of the beams, each its support of width ha = 300.
// - Count over the width across, first bar s/2 from each support: along X
//   at 200, (3700 - 200) / 200 = 17.5, up 18, +1 = 19; along Y at 200,
//   (5700 - 200) / 200 = 27.5 -> 29; at 150, (5700 - 150) / 150 = 37 -> 38.
// - Bottom bar C10@200: _Max(ha/2, 5d) = max(150, 50) = 150 into each beam,
//   5700 + 2 x 150 = 6000 mm, 6 x 0.617 = 3.702 -> 3.7 kg; straight ends
//   (150 is not beyond ha/2), picture 0001.
// - Bottom bar A8@200: the same 150, and a plain bar's 6.25d hook at each
//   end, 5700 + 2 x (150 + 50) = 6100 mm, 6.1 x 0.395 = 2.4095 -> 2.41 kg;
//   picture 0201 (a hook at each end).
// - Top bar C8@200: la = 35 x 8 = 280 fits in ha - 20 = 280 (just), so it
//   anchors straight: 3700 + 2 x 280 = 4260 mm, 4.26 x 0.395 = 1.6827 -> 1.68
//   kg, picture 0001.
// - Top bar C12@150: la = 420 does not fit, so it runs to the beam's far
//   face less the beam's cover (20) and bends 15d: 300 - 20 + 180 = 460 each
//   end, 3700 + 920 = 4620 mm, 4.62 x 0.888 = 4.10256 -> 4.1 kg; picture
//   2001 (a bend at each end).
// The summary: HPB300 19 x 2.41 = 45.79 kg; HRB400 19 x 3.7 + 29 x 1.68 + 38
// x 4.1 = 70.3 + 48.72 + 155.8 = 274.82 kg.
TEST_F(LibraryTakeOff, SlabBarsLaidOverASlabAnchorInTheBeamsRoundItAtTheirCountAndHooks)
{
    const bool calcSteel = std::exchange(GetDrawSetting().CalcSteel, true);
    const kvld::test::TProgramSeparator separator;
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    const kvld::test::TShippedSteelRules steelRules{fs::path(KVLD_RESOURCES) / "系统数据"};
    const kvld::test::TShippedSteelSettings steelSettings{*FProject, fs::path(KVLD_RESOURCES) / "系统数据"};
    TCaDigitizerShape* slab = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawBayOnFourBeams(slab));

    struct TCase {
        const char* Layer;
        const char* Notation;
        std::uint8_t Mode; // 0 along X, 1 along Y
        std::string Row;   // "length count weight picture" of each bar
        std::size_t Count;
    };
    const TCase cases[] = {{"底筋", "C10@200", 0, "6000 1 3.7 0001", 19},
                           {"面筋", "C8@200", 1, "4260 1 1.68 0001", 29},
                           {"面筋", "C12@150", 1, "4620 1 4.1 2001", 38},
                           {"底筋", "A8@200", 0, "6100 1 2.41 0201", 19}};
    auto view = std::make_shared<kvld::test::TBoardSteelView>();
    FMediator.SetImageForm(view);
    auto& command = Cached<TCaDisposeSupportSteelBySingleBoardCommand>();
    command.SetProxy(&FProxy);
    for (const TCase& c : cases) {
        ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), c.Layer, c.Notation), nullptr);
        StartOnMediator<TCaDisposeSupportSteelBySingleBoardCommand>();
        command.SetImageForm(view);
        view->Chosen = c.Mode;
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(2000, 1500));
        command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(2000, 1500));
        FMediator.SetCurrentCommand(nullptr);
    }
    std::vector<TCaDigitizerShape*> bars;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
        if (shape->GetCompSubClass() == "板受力筋")
            bars.push_back(shape);
    ASSERT_EQ(bars.size(), std::size(cases));

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(cases[i].Notation);
        auto* steel = dynamic_cast<TCaSteel*>(Instance(*bars[i]).GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
        ASSERT_NE(list, nullptr);
        std::vector<std::string> rows;
        for (int k = 0; k < list->GetCount(); ++k) {
            TCaBaseCompSteel& bar = *list->Items(k);
            EXPECT_EQ(bar.GetCompSteelType(), cases[i].Layer);
            rows.push_back(kvld::FloatToStr(bar.GetSteelLength()) + " " + bar.GetSteelRadical() + " " +
                           kvld::FloatToStr(bar.GetSteelWeight()) + " " + bar.GetSteelPicNum());
        }
        EXPECT_EQ(rows, std::vector<std::string>(cases[i].Count, cases[i].Row));
    }
    const std::map<std::string, std::string> weights = SteelWeights(*FProject);
    EXPECT_EQ(weights, (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "45.79"},
                                                           {"HRB400(C)(20以内)", "274.82"}}));
    GetDrawSetting().CalcSteel = calcSteel;
}


// Hand working (the shipped steel data as above; the library 现浇板 carries
// the slab cover of environment 一, 15 in 混凝土保护层.xml): beams round the
// bay 0..6000 x 0..4000 on three sides, none at x = 6000, so the slab's edge
// there is free. One 板受力筋 底筋 C10@200 along X by "单板布置".
// - Across: y 150..3850 between the beams, 19 bars as above.
// - At x = 150 the beam: _Max(ha/2, 5d) = 150; the bar runs to the free edge
//   x = 6000, 5850 inside the slab, and stops at the cover there: (-bhc) =
//   -15. 150 + 5850 - 15 = 5985 mm, 5.985 x 0.617 = 3.69 kg; straight ends,
//   picture 0001 (before, the slab had no cover: 6000 mm, 3.7 kg).
TEST_F(LibraryTakeOff, ASlabBarEndingAtAFreeSlabEdgeStopsAtTheLibrarySlabsCover)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (const auto& [from, to] : {std::pair{corners[0], corners[1]}, std::pair{corners[2], corners[3]},
                                   std::pair{corners[3], corners[0]}})
        ASSERT_NE(Draw("框架梁", {from, to}), nullptr);
    TCaDigitizerShape* slab = Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
    ASSERT_NE(slab, nullptr);
    slab->RebuildPolygons();
    EXPECT_EQ(Instance(*slab).GetParamValue("保护层厚度"), 15);
    ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "底筋", "C10@200"), nullptr);
    const std::vector<TCaDigitizerShape*> bars = LayAlongXOverTheSlabAt({2000, 1500}, "板受力筋");
    ASSERT_EQ(bars.size(), 1u);

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    EXPECT_EQ(SlabBarRows(*bars[0]), (std::map<std::string, std::size_t>{{"底筋 C10 5985 3.69 0001", 19}}));
}

// Hand working: a test building of one storey, its steel summed by grade
// and diameter over the summary's bars; each part is far from the others and
// worked by hand in the tests above.
// - The frame of TheShippedSteelRulesGiveTheBarsOfALibraryPillarAndFrameBeam...:
//   two 砼柱 500 x 500 at 0 and 6000 (12C25, A8@100/200 over 2*2) and a
//   框架梁 300 x 600 between them (2C20, 3C22, A8@100/200(2)). Per pillar 6
//   main bars of 9.55 and 6 of 6.18 kg (C25), dowels of 0, 20 hoops and 6
//   core-zone hoops of 0.8 kg (A8); the beam 2 x 17.44 (C20), 3 x 21.22
//   (C22), 38 x 0.72 (A8).
// - The footing 1 of TheShippedSteelSettingsGiveALibraryFooting...: a
//   独立基础 3000 x 2000 x 500 on the foundation storey at (30000, 0), nothing
//   on it, with 横向受力筋 C12@150/C10@200, 纵向受力筋 C14@150 and 短向加强筋
//   C12@100: 14 x 2.61 (C12), 11 x 1.79 (C10), 8 x 2.66 (C14), 21 x 1.92
//   (C12).
// - A 现浇板 0..6000 x 20000..24000 with nothing round it and one 板受力筋
//   底筋 C10@200 along X: each end free, stopping at the slab's cover 15, 6000
//   - 30 = 5970 mm, 5.97 x 0.617 = 3.68349 -> 3.68 kg; across it no support,
//   the first bar s/2 = 100 from each edge, (4000 - 200) / 200 = 19, + 1 =
//   20 bars.
// By grade and diameter: A8 2 x 26 x 0.8 + 38 x 0.72 = 41.6 + 27.36 =
// 68.96; C10 11 x 1.79 + 20 x 3.68 = 19.69 + 73.6 = 93.29; C12 14 x 2.61 + 21
// x 1.92 = 36.54 + 40.32 = 76.86; C14 21.28; C20 34.88; C22 63.66; C25 12 x
// 9.55 + 12 x 6.18 = 114.6 + 74.16 = 188.76 kg. "钢筋汇总": HPB300 up to 10
// 68.96; HRB400 up to 20 93.29 + 76.86 + 21.28 + 34.88 = 226.31; above 20
// 63.66 + 188.76 = 252.42 kg.
TEST_F(LibraryTakeOff, ATestBuildingsSteelSummaryIsTheSumOfItsHandFiguresByGradeAndDiameter)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    FNotations["砼柱"] = {{"全部纵筋", "12C25"}, {"箍筋", "A8@100/200"}, {"肢数", "2*2"}};
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    FNotations["独立基础"] = {{"横向受力筋", "C12@150/C10@200"}, {"纵向受力筋", "C14@150"}, {"短向加强筋", "C12@100"}};
    FFootingSizes["独立基础"] = {{"a", "3000"}, {"b", "2000"}, {"h", "500"}};
    ASSERT_TRUE(Draw("砼柱", {{0, 0}}) && Draw("砼柱", {{6000, 0}}) && Draw("框架梁", {{0, 0}, {6000, 0}}));
    ASSERT_NE(DrawOnTheFoundationStorey("独立基础", {{30000, 0}}), nullptr);
    TCaDigitizerShape* slab = Draw("现浇板", {{0, 20000}, {6000, 20000}, {6000, 24000}, {0, 24000}});
    ASSERT_NE(slab, nullptr);
    slab->RebuildPolygons();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "底筋", "C10@200"), nullptr);
    const std::vector<TCaDigitizerShape*> bars = LayAlongXOverTheSlabAt({2000, 21500}, "板受力筋");
    ASSERT_EQ(bars.size(), 1u);
    RecalculateWithSteel();
    EXPECT_EQ(SlabBarRows(*bars[0]), (std::map<std::string, std::size_t>{{"底筋 C10 5970 3.68 0001", 20}}));

    // Every bar of the summary once, its weight by grade and diameter.
    std::map<std::string, double> kg;
    TCaSteelSummaryList& summary = *FProject->GetSteelSummaryList();
    for (int i = 0; i < summary.GetCount(); ++i) {
        std::vector<ICaSteelSummaryItem*> items;
        summary.GetSummary(i)->GetSteelItems(items);
        for (const ICaSteelSummaryItem* bar : items)
            kg[bar->GetSteelLevel() + bar->GetSteelDiameter()] +=
                bar->GetSteelWeight() * kvld::StrToIntDef(bar->GetSteelRadical(), 0);
    }
    std::map<std::string, std::string> shown;
    for (const auto& [size, weight] : kg)
        shown[size] = kvld::FloatToStr(std::round(weight * 100) / 100);
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"A8", "68.96"},
                                                         {"C10", "93.29"},
                                                         {"C12", "76.86"},
                                                         {"C14", "21.28"},
                                                         {"C20", "34.88"},
                                                         {"C22", "63.66"},
                                                         {"C25", "188.76"}}));
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "68.96"},
                                                                           {"HRB400(C)(20以内)", "226.31"},
                                                                           {"HRB400(C)(20以外)", "252.42"}}));
}

namespace {

// A "板负筋" definition of the library with the shipped bar section of the
// kind (or of the section class given) and the notation and labels given,
// current as "新建" leaves it.
TCaComponentSet* NegativeBarDefinition(TCaComponentSet* Definition, const char* Notation, const char* Left,
                                       const char* Right,
                                       const char* sectionClass = "TCaBoardCompBearingSteelParameterizeShape")
{
    std::unique_ptr<TCaBaseParameterizeShape> section = kvld::CreateParameterizeShape(sectionClass);
    TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(sectionClass);
    if (!Definition || !section || !stored)
        return nullptr;
    section->Assign(stored);
    Definition->SetParameterizeShape(std::move(section));
    kvld::SetSetSteelText(*Definition, "钢筋信息", Notation);
    kvld::SetSetSteelText(*Definition, "左标注", Left);
    kvld::SetSetSteelText(*Definition, "右标注", Right);
    Definition->GetParameterizeShape()->Calculate();
    return Definition;
}

} // namespace

// Hand working (storey 1; the shipped steel data: 计算设置.xml with
// 单边标注支座负筋标注长度位置 支座中心线, 板中间支座负筋标注是否含支座 是,
// 负筋根数计算方式 向上取整+1, 分布钢筋根数计算方式 向下取整+1, 起始受力钢筋、负筋距支座边距离
// s/2, 单标注负筋锚入支座的长度 能直锚就直锚，否则按公式计算：ha-bhc+15*d, 分布钢筋配置
// 同一板厚的分布筋相同 with A8@250 for 101~150, 分布钢筋长度计算 和负筋(跨板受力筋)搭接计算,
// 分布钢筋与负筋(跨板受力筋)的搭接长度 150; lab 35d for HRB400 in C30; unit weights A8
// 0.395, C10 0.617 kg/m). Seven library 框架梁 300 x 600 on the axes round two
// bays 0..6000 and 6000..12000 x 0..4000, a library 现浇板 120 over each bay
// drawn after the beams (so it lies on top of them), recalculated once; then
// two 板负筋 C10@200 laid by "按梁布置", a click on the beam and one on the
// left label's side. Their labels, their positions and their distribution
// bars are left to the project's settings, as a new definition has them.
// - Edge bar on the beam of axis y = 0 (span 0..6000), labels 1000 / 0: a
//   one-sided label is measured from the support's centre line, so its range
//   is y 0..1000; across it the bars lie between the side beams' faces, x
//   150..5850, counted (5700 - 2 x 100) / 200 = 27.5 -> 28 + 1 = 29. Each
//   runs from the beam's face to the label's end, 1000 - 150 = 850 inside
//   the slab, and into the beam: la = 350 does not fit in 300 - 20, so
//   300 - 20 + 15 x 10 = 430. The free end at y = 1000 lies in the slab and
//   in no beam, so it bends down by 负筋/跨板受力筋在板内的弯折长度 板厚-保护层 (the
//   definition leaves its bends alone): 120 - 15 = 105; the end in the beam
//   gets none (0 - 15 is below 0). 430 + 850 + 105 = 1385 mm, 1.385 x 0.617
//   = 0.854545 -> 0.85 kg; bends at both ends, picture 2001.
// - Its distribution bars: the slabs are 120 thick, so A8@250. The range
//   less the beams is x 150..5850, y 150..1000, 850 across: (850 - 125) /
//   250 = 2.9 -> 2 + 1 = 3 bars along X, each 5700 between the beams; at x
//   5850 it meets the middle bar's range (lap 150), at x 150 nothing (less
//   the start 125): 5725 mm, 2.26 kg.
// - Middle bar on the beam of axis x = 6000, labels 1000 / 1000: two labels
//   include the support, so the range is x 5000..7000; bars along X over y
//   150..3850, (3700 - 200) / 200 = 17.5 -> 19, each 2000 mm over the beam
//   and both free ends bent down 105 in their slabs: 2000 + 2 x 105 = 2210
//   mm, 2.21 x 0.617 = 1.36357 -> 1.36 kg, picture 2001.
// - Its distribution bars along Y on each side of the beam, x 5000..5850
//   and 6150..7000 (3 bars each, as above), 3700 between the beams: on the
//   left side they start in the edge bar's range, 3700 + 150 - 125 = 3725 mm
//   (1.47 kg); on the right side neither end, 3700 - 2 x 125 = 3450 mm (1.36
//   kg).
// The summary: HPB300 3 x (2.26 + 1.47 + 1.36) = 15.27 kg; HRB400 29 x 0.85 +
// 19 x 1.36 = 24.65 + 25.84 = 50.49 kg (46.28 before the bends).
TEST_F(LibraryTakeOff, NegativeBarsLaidOnTheBeamsOfTwoSlabsTakeTheirLabelsAndDistributionBarsFromTheSettings)
{
    const bool calcSteel = std::exchange(GetDrawSetting().CalcSteel, true);
    const kvld::test::TProgramSeparator separator;
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    const kvld::test::TShippedSteelRules steelRules{fs::path(KVLD_RESOURCES) / "系统数据"};
    const kvld::test::TShippedSteelSettings steelSettings{*FProject, fs::path(KVLD_RESOURCES) / "系统数据"};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBays());
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    struct TCase {
        const char* Left;
        const char* Right;
        GPointF Beam, Side;
        std::vector<std::pair<std::string, std::size_t>> Rows; // "kind grade length weight picture", count
    };
    const TCase cases[] = {{"1000", "0", {3000, 50}, {3000, 1000},
                            {{"负筋 C10 1385 0.85 2001", 29}, {"分布钢筋 A8 5725 2.26 0001", 3}}},
                           {"1000", "1000", {6050, 2000}, {5000, 2000},
                            {{"负筋 C10 2210 1.36 2001", 19},
                             {"分布钢筋 A8 3450 1.36 0001", 3},
                             {"分布钢筋 A8 3725 1.47 0001", 3}}}};
    auto view = std::make_shared<kvld::test::TBoardSteelView>();
    FMediator.SetImageForm(view);
    auto& command = Cached<TCaDisposeByGirderCommand>();
    command.SetProxy(&FProxy);
    for (const TCase& c : cases) {
        ASSERT_NE(NegativeBarDefinition(FromLibrary("板负筋"), "C10@200", c.Left, c.Right), nullptr);
        StartOnMediator<TCaDisposeByGirderCommand>();
        command.SetImageForm(view);
        for (const GPointF& p : {c.Beam, c.Side}) {
            command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(p.X, p.Y));
            command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(p.X, p.Y));
        }
        FMediator.SetCurrentCommand(nullptr);
    }
    std::vector<TCaDigitizerShape*> bars;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
        if (shape->GetCompSubClass() == "板负筋")
            bars.push_back(shape);
    ASSERT_EQ(bars.size(), std::size(cases));

    // The bars of each placed negative bar in the project's list order,
    // "kind grade length weight picture" with their counts.
    using TRows = std::map<std::string, std::size_t>;
    const auto barsOf = [](TCaProject& Project) {
        EXPECT_EQ(Project.RecalculateAll(), 0);
        Project.GetComponentList()->RefreshSteel();
        std::vector<TRows> all = PlacedBarRows(Project, "板负筋");
        const std::map<std::string, std::string> weights = SteelWeights(Project);
        EXPECT_EQ(weights, (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "15.27"},
                                                               {"HRB400(C)(20以内)", "50.49"}}));
        return all;
    };
    std::vector<TRows> hand;
    for (const TCase& c : cases)
        hand.emplace_back(c.Rows.begin(), c.Rows.end());
    EXPECT_EQ(barsOf(*FProject), hand);

    // Saved, reopened and recalculated: the same bars.
    const kvld::test::TTempFolder folder;
    TCaDocument reopened;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
    EXPECT_EQ(barsOf(*reopened.GetProject()), hand);
    GetDrawSetting().CalcSteel = calcSteel;
}

// Hand working as for the middle bar above: a 板负筋 C10@200 with the labels
// 1000 / 1000 laid by "按梁布置" on the beam of axis x = 6000 between the two
// bays, 19 bars of 2000 over the beam and both free ends bent down by
// 负筋/跨板受力筋在板内的弯折长度 板厚-保护层, 120 - 15 = 105: 2210 mm, 1.36 kg,
// picture 2001; its distribution bars A8@250, three on each side of the beam,
// each 3700 - 2 x 125 = 3450 mm, 1.36 kg. A project saved while the shipped
// bar sections marked every bend as chosen holds that mark on its
// definition's and its bar's bends "0"; opened again, those bends are
// nobody's choice and the bars still bend 105. Before, the reopened bars
// took the marked "0": 2000 mm, 1.23 kg, straight, picture 0001.
TEST_F(LibraryTakeOff, BendsMarkedByOldSectionsInASavedProjectGoBackToTheBendSetting)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBaysRecalculated());
    TCaComponentSet* definition = NegativeBarDefinition(FromLibrary("板负筋"), "C10@200", "1000", "1000");
    ASSERT_NE(definition, nullptr);
    LayOnTheBeam({6000, 2000}, {5000, 2000});
    const std::vector<TCaDigitizerShape*> bars = PlacedOf("板负筋");
    ASSERT_EQ(bars.size(), 1u);
    // The marks an older project stored on each copy of the bar's section.
    for (TCaBaseParameterizeShape* section : {definition->GetParameterizeShape(),
                                              kvld::ComponentOf(bars[0])->GetParameterizeShape(),
                                              Instance(*bars[0]).GetParameterizeShape()}) {
        auto* list = dynamic_cast<TCaListParameterizeShape*>(section);
        for (const char* code : {"左弯折", "右弯折"})
            if (TCaCompSteelParam* bend = list ? list->GetSteelParamList()->FindParamByCode(code) : nullptr)
                bend->SetIsCompParamChanged(true);
    }
    const kvld::test::TTempFolder folder;
    TCaDocument reopened;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
    reopened.RunAfterOpenSteps();
    TCaProject& project = *reopened.GetProject();
    EXPECT_EQ(project.RecalculateAll(), 0);
    project.GetComponentList()->RefreshSteel();
    const std::vector<std::map<std::string, std::size_t>> rows = PlacedBarRows(project, "板负筋");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::map<std::string, std::size_t>{{"负筋 C10 2210 1.36 2001", 19},
                                                           {"分布钢筋 A8 3450 1.36 0001", 6}}));
}

struct TNegativeBarLabelCase {
    const char* Place; // "单边标注位置" chosen on the placed bar; empty: untouched
    std::vector<std::pair<std::string, std::size_t>> Rows; // "kind grade length weight picture", count
};

class NegativeBarLabelTakeOff : public LibraryTakeOff, public ::testing::WithParamInterface<TNegativeBarLabelCase> {};

// Hand working as for the edge bar of the negative-bar test above: a 板负筋
// C10@200 with the labels 1000 / 0 laid by "按梁布置" on the beam of axis
// y = 0, alone; 单边标注支座负筋标注长度位置 支座中心线 as shipped. 29 bars,
// each 430 in the beam and its free end bent down 105.
// - Left to the setting, the label counts from the centre line: 1000 - 150 =
//   850 in the slab, 430 + 850 + 105 = 1385 mm, 0.85 kg, picture 2001; the
//   distribution bars A8@250 over y 150..1000, (850 - 125) / 250 = 2.9 -> 3,
//   each 5700 between the beams less the start 125 at both ends (no other
//   bar beside): 5450 mm, 5.45 x 0.395 = 2.15275 -> 2.15 kg.
// - "单边标注位置" chosen 支座内边线 on the placed bar, the very text its
//   section declares: the choice governs and the label counts from the
//   beam's face, 1000 in the slab, 430 + 1000 + 105 = 1535 mm, 1.535 x 0.617
//   = 0.947095 -> 0.95 kg; distribution bars over y 150..1150, (1000 - 125) /
//   250 = 3.5 -> 4, 5450 mm. Before, the equal text was taken for nobody's
//   choice and the bars were those of the setting.
// Saved, reopened and recalculated, the choice stands.
TEST_P(NegativeBarLabelTakeOff, ANegativeBarsLabelPlaceChosenEqualToItsSectionsTextGovernsOverTheSetting)
{
    const TNegativeBarLabelCase& c = GetParam();
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBaysRecalculated());
    TCaComponentSet* definition = NegativeBarDefinition(FromLibrary("板负筋"), "C10@200", "1000", "0");
    ASSERT_NE(definition, nullptr);
    LayOnTheBeam({3000, 50}, {3000, 1000});
    const std::vector<TCaDigitizerShape*> bars = PlacedOf("板负筋");
    ASSERT_EQ(bars.size(), 1u);
    if (*c.Place) {
        auto* section = dynamic_cast<TCaListParameterizeShape*>(kvld::ComponentOf(bars[0])->GetParameterizeShape());
        ASSERT_NE(section, nullptr);
        TCaCompSteelParam* place = section->GetSteelParamList()->FindParamByCode("单边标注位置");
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->GetParamExpr(), c.Place);
        place->SetParamExpr(c.Place);
    }
    ExpectBarRowsKeptThroughReopening("板负筋", {{c.Rows.begin(), c.Rows.end()}});
}

INSTANTIATE_TEST_SUITE_P(
    LabelPlaces, NegativeBarLabelTakeOff,
    ::testing::Values(
        TNegativeBarLabelCase{"", {{"负筋 C10 1385 0.85 2001", 29}, {"分布钢筋 A8 5450 2.15 0001", 3}}},
        TNegativeBarLabelCase{"支座内边线", {{"负筋 C10 1535 0.95 2001", 29}, {"分布钢筋 A8 5450 2.15 0001", 4}}}));


// A span-slab bar laid over the left of two bays, where its labelled length is
// measured from: untouched, the project's steel setting (支座中心线 as shipped,
// or 支座内边线 chosen there), or the definition's own choice (支座外边线; its
// placed bar copies the text, which differs from the section's declared
// 支座内边线, so it stands); and the bends left to the project's setting or
// chosen in the definition.
struct TSpanBarCase {
    const char* Place; // "标注长度位置" chosen; empty: untouched
    bool InSettings;   // chosen in the project's steel settings, else in the definition
    const char* Bend;  // "左弯折" and "右弯折" chosen in the definition; empty: untouched
    std::vector<std::pair<std::string, std::size_t>> Rows; // "kind grade length weight picture", count
};

class SpanBarTakeOff : public LibraryTakeOff, public ::testing::WithParamInterface<TSpanBarCase> {};

// Hand working (storey 1; the shipped steel data as for the negative bars
// above, and 跨板受力筋标注长度位置 支座中心线, 面筋(单标注跨板受力筋)伸入支座的锚固长度
// 能直锚就直锚，否则按公式计算：ha-bhc+15*d, 负筋根数计算方式 向上取整+1). The two bays
// of the negative-bar test, recalculated once; one 跨板受力筋 C10@200, labels
// 0 / 1000, laid by "单板布置" with a click in the left slab, "水平".
// - The bar lies over the left slab less the beams, x 150..5850, y 150..3850,
//   and meets the beams at their faces; each support counts from its centre
//   line as on an outline drawn there: the range line crosses the outline at
//   x = 150 and x = 5850, each crossing taken 150 on to the centre line (x 0
//   and 6000), and reaches the right label beyond the last. The bar's area is
//   the slab, the beams up to their centre lines, and over the support at
//   x = 6000 (300 wide; the sides measured from the face at x = 5850 are 0
//   and 300) a rectangle reaching Right' beyond the face: 支座中心线 300 +
//   1000 - 150 = 1150 (x 7000), 支座外边线 300 + 1000 = 1300 (x 7150),
//   支座内边线 300 + 1000 - 300 = 1000 (x 6850); at x = 150 the left label 0
//   reaches no further than the beam's centre line.
// - Less the beams the bars run along X from the face at x = 150 to the far
//   end, over y 150..3850: (3700 - 2 x 100) / 200 = 17.5 -> 18 + 1 = 19 bars.
//   At x = 150 the support: la = 320 does not fit in 300 - 20, so 300 - 20 +
//   15 x 10 = 430; the far end lies inside the right slab, free and on no
//   slab edge, in no beam: it bends down by 负筋/跨板受力筋在板内的弯折长度
//   板厚-保护层, 120 - 15 = 105 (the end at x = 0 lies in the beam: 0 - 15,
//   so none). 支座中心线 6850 + 430 + 105 = 7385 mm, 7.385 x 0.617 = 4.556545
//   -> 4.56 kg; 外边线 7000 + 430 + 105 = 7535 mm, 4.649 -> 4.65 kg; 内边线
//   6700 + 430 + 105 = 7235 mm, 4.464 -> 4.46 kg; bends at both ends, picture
//   2001. With both bends chosen 50 in the definition the choice stands at
//   each end: the free end bends 50, and at the beam the given bend replaces
//   the 15d, ha - bhc + 50 = 300 - 20 + 50 = 330; 6850 + 330 + 50 = 7230 mm,
//   7.23 x 0.617 = 4.46091 -> 4.46 kg, picture 2001. Chosen "0*d", a bend of
//   none that differs from the section's own text "0" (which, typed again,
//   leaves the bend unchosen), the free end takes no bend and the beam's end
//   its 15d: 6850 + 430 = 7280 mm, 7.28 x 0.617 = 4.49176 -> 4.49 kg, picture
//   1001; kept through saving and reopening.
// - Distribution bars A8@250 (120 thick), along Y between the beams at y =
//   150 and 3850, meeting no other negative or span bar: 3700 - 2 x 125 =
//   3450 mm, 3.45 x 0.395 = 1.36 kg; in the left slab x 150..5850: (5700 -
//   125) / 250 = 22.3 -> 22 + 1 = 23; beyond the beam from x 6150 to the far
//   end: 850 (中心线) (850 - 125) / 250 = 2.9 -> 3, 1000 (外边线) 3.5 -> 4, 700
//   (内边线) 2.3 -> 3.
// Saved, reopened and recalculated, the project gives the same bars.
TEST_P(SpanBarTakeOff, ASpanSlabBarReachesItsLabelIntoTheNextSlabFromWhereTheLabelIsMeasured)
{
    const TSpanBarCase& c = GetParam();
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBays());
    if (c.InSettings) {
        auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
            FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
        ASSERT_NE(settings, nullptr);
        settings->FindByCode("跨板受力筋标注长度位置")->SetValue(c.Place);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    TCaComponentSet* definition = NegativeBarDefinition(FromLibrary("跨板受力筋"), "C10@200", "0", "1000",
                                                        "TCaSpanBoardCompSteelParameterizeShape");
    ASSERT_NE(definition, nullptr);
    if (*c.Place && !c.InSettings)
        kvld::SetSetSteelText(*definition, "标注长度位置", c.Place);
    if (*c.Bend)
        for (const char* code : {"左弯折", "右弯折"})
            kvld::SetSetSteelText(*definition, code, c.Bend);
    const std::vector<TCaDigitizerShape*> bars = LayAlongXOverTheSlabAt({3000, 2000}, "跨板受力筋");
    ASSERT_EQ(bars.size(), 1u);
    ExpectBarRowsKeptThroughReopening("跨板受力筋", {{c.Rows.begin(), c.Rows.end()}});
}

INSTANTIATE_TEST_SUITE_P(
    LabelPlaces, SpanBarTakeOff,
    ::testing::Values(
        TSpanBarCase{"", false, "", {{"跨板受力筋 C10 7385 4.56 2001", 19}, {"分布钢筋 A8 3450 1.36 0001", 26}}},
        TSpanBarCase{"支座外边线", false, "", {{"跨板受力筋 C10 7535 4.65 2001", 19}, {"分布钢筋 A8 3450 1.36 0001", 27}}},
        TSpanBarCase{"支座内边线", true, "", {{"跨板受力筋 C10 7235 4.46 2001", 19}, {"分布钢筋 A8 3450 1.36 0001", 26}}},
        TSpanBarCase{"", false, "50", {{"跨板受力筋 C10 7230 4.46 2001", 19}, {"分布钢筋 A8 3450 1.36 0001", 26}}},
        TSpanBarCase{"", false, "0*d", {{"跨板受力筋 C10 7280 4.49 1001", 19}, {"分布钢筋 A8 3450 1.36 0001", 26}}}));


// The two bays with the shipped steel data and section shapes, drawn and
// recalculated once before each test, as the slab bar commands find them.
class TwoBaySlabSteel : public LibraryTakeOff {
protected:
    void SetUp() override
    {
        LibraryTakeOff::SetUp();
        FSteel.emplace(*FProject);
        FShapes.emplace(KVLD_RESOURCES);
        ASSERT_NO_FATAL_FAILURE(DrawTwoBaysRecalculated());
    }
    void TearDown() override
    {
        FShapes.reset();
        FSteel.reset();
        LibraryTakeOff::TearDown();
    }

private:
    std::optional<TShippedSteelTakeOff> FSteel;
    std::optional<kvld::test::TProgramDataScope> FShapes;
};

// One edge negative bar laid by a placement command: its caption, the start of
// its class and its clicks (model points; the last one, the label's side, off
// every snap point).
struct TNegativeBarLaying {
    const char* Caption;
    std::string (*Start)(LibraryTakeOff&);
    std::vector<GPointF> Clicks;
};

class NegativeBarLaying : public TwoBaySlabSteel, public ::testing::WithParamInterface<TNegativeBarLaying> {};

// Hand working (storey 1; the shipped steel data as for the negative bars
// above): the two bays recalculated once, one 板负筋 C10@200, labels 1000 /
// 0, laid on the edge y = 0 of the left bay with the left label inwards, by
// "按梁布置" (a click on the beam, one on the label's side), "按板布置" (a click
// in the slab near the edge, one on the label's side) or "按线布置" (the
// support's two ends, one on the label's side); each gives the same bar.
// - The one-sided label from the support's centre line: range y 0..1000;
//   29 bars (5700 - 200) / 200 = 27.5 -> 28 + 1 across x 150..5850, each
//   850 inside the slab, 300 - 20 + 15 x 10 = 430 into the beam and bent
//   down 120 - 15 = 105 at the free end: 1385 mm, 0.85 kg, picture 2001.
// - Distribution bars A8@250 over y 150..1000, (850 - 125) / 250 = 2.9 -> 3,
//   between the side beams 5700 and meeting no other negative bar: 5700 - 2
//   x 125 = 5450 mm, 5.45 x 0.395 = 2.15275 -> 2.15 kg.
TEST_P(NegativeBarLaying, AnEdgeNegativeBarLaidByAnyPlacementCommandGetsTheSameBars)
{
    const TNegativeBarLaying& c = GetParam();
    ASSERT_NE(NegativeBarDefinition(FromLibrary("板负筋"), "C10@200", "1000", "0"), nullptr);
    auto view = std::make_shared<kvld::test::TBoardSteelView>();
    TCaBaseCommand* command = StartAsking(c.Start, view);
    ASSERT_NE(command, nullptr);
    for (std::size_t i = 0; i < c.Clicks.size(); ++i) {
        // The direction click lies off every snap point.
        FMediator.Snaps = i + 1 < c.Clicks.size();
        const TCaImagePoint at = ImageOf(c.Clicks[i].X, c.Clicks[i].Y);
        command->MouseDown(TCaMouseButton::Left, 0, 0, 0, at);
        command->MouseUp(TCaMouseButton::Left, 0, 0, 0, at);
    }
    FMediator.Snaps = true;
    FMediator.SetCurrentCommand(nullptr);
    const std::vector<TCaDigitizerShape*> bars = PlacedOf("板负筋");
    ASSERT_EQ(bars.size(), 1u) << c.Caption;

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    const std::map<std::string, std::size_t> rows = SlabBarRows(*bars[0]);
    EXPECT_EQ(rows, (std::map<std::string, std::size_t>{{"负筋 C10 1385 0.85 2001", 29},
                                                        {"分布钢筋 A8 5450 2.15 0001", 3}}));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NegativeBarLaying,
    ::testing::Values(
        TNegativeBarLaying{"按梁布置", &LibraryTakeOff::StartCommand<TCaDisposeByGirderCommand>, {{3000, 50}, {3000, 1000}}},
        TNegativeBarLaying{"按板布置", &LibraryTakeOff::StartCommand<TCaDisposeByBoardCommand>, {{3000, 100}, {3000, 1000}}},
        TNegativeBarLaying{"按线布置", &LibraryTakeOff::StartCommand<TCaDisposeByLineCommand>,
                           {{0, 0}, {6000, 0}, {3000, 1000}}}),
    [](const ::testing::TestParamInfo<TNegativeBarLaying>& Info) { return std::to_string(Info.index); });

// Hand working (storey 1, 0..3000, the library's walls: 砖墙 240 thick, 砼墙
// 200 thick, both faces formed for the concrete one), each wall drawn 6000
// along its centre line from the point where it meets the other:
// - L corner: the two outlines are fitted to each other at their ends, the
//   joint mitred from the outer corner (-w/2, w/2) to the inner one (w/2,
//   -w/2), so each wall keeps 6 x w of plan and neither overlaps the other:
//   墙净长 6 m each; brick 6 x 0.24 x 3 = 4.32 m3 each; concrete 6 x 0.2 x 3 =
//   3.6 m3 each, and formwork along its outer face 6 + 0.1 and its inner face
//   6 - 0.1, (6.1 + 5.9) x 3 = 36 m2 each, the mitred joint covering no face.
// - T junction: the stem's centre line ends on the through wall's; the walls
//   rank alike (same kind and position), so the fill-up rule stops the stem
//   at the through wall's near face whichever is drawn first, and the
//   junction square stays in the through wall: brick stem 6 - 0.12 = 5.88 m,
//   5.88 x 0.24 x 3 = 4.2336 -> 4.23 m3, the through wall 6 m and 4.32;
//   concrete stem 6 - 0.1 = 5.9 m, 3.54 m3 and 2 x 5.9 x 3 = 35.4 m2; the
//   through wall keeps 6 m and 3.6 m3, and its face behind the stem's end,
//   0.2 x 3 = 0.6 m2, comes off its formwork: 36 - 0.6 = 35.4 m2. Drawn in
//   either order, each wall keeps the same figures.
// - Two concrete walls 3000 long end to end along one line: each keeps 3 m,
//   1.8 m3 and 2 x 3 x 3 = 18 m2; the end they share is no face of either.
// Bills: brick 010401003 2 x 4.32 + 2 x (4.32 + 4.23) = 25.74 m3; concrete
// 010504001 2 x 3.6 + 2 x (3.6 + 3.54) + 2 x 1.8 = 25.08 m3, 011702011 2 x
// 36 + 4 x 35.4 + 2 x 18 = 249.6 m2.
TEST_F(LibraryTakeOff, WallsMeetingAtACornerOrAJunctionCountTheirMeetingOnce)
{
    struct TWall {
        GPointF FFrom, FTo;
        double FLength, FVolume, FFormwork;
    };
    struct TCase {
        const char* FName;
        const char* FKind;
        TWall FFirst, FSecond;
    };
    const TCase cases[] = {
        {"brick L", "砖墙", {{0, 0}, {6000, 0}, 6, 4.32, 0}, {{0, 0}, {0, -6000}, 6, 4.32, 0}},
        {"brick T", "砖墙", {{0, -20000}, {6000, -20000}, 6, 4.32, 0}, {{3000, -20000}, {3000, -26000}, 5.88, 4.23, 0}},
        {"brick T, stem first", "砖墙", {{3000, -40000}, {3000, -46000}, 5.88, 4.23, 0},
         {{0, -40000}, {6000, -40000}, 6, 4.32, 0}},
        {"concrete L", "砼墙", {{20000, 0}, {26000, 0}, 6, 3.6, 36}, {{20000, 0}, {20000, -6000}, 6, 3.6, 36}},
        {"concrete T", "砼墙", {{20000, -20000}, {26000, -20000}, 6, 3.6, 35.4},
         {{23000, -20000}, {23000, -26000}, 5.9, 3.54, 35.4}},
        {"concrete T, stem first", "砼墙", {{23000, -40000}, {23000, -46000}, 5.9, 3.54, 35.4},
         {{20000, -40000}, {26000, -40000}, 6, 3.6, 35.4}},
        {"concrete end to end", "砼墙", {{20000, -60000}, {23000, -60000}, 3, 1.8, 18},
         {{23000, -60000}, {26000, -60000}, 3, 1.8, 18}}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> drawn;
    for (const TCase& c : cases) {
        // One after the other: the order drawn is the walls' order.
        TCaDigitizerShape* first = Draw(c.FKind, {c.FFirst.FFrom, c.FFirst.FTo});
        drawn.emplace_back(first, Draw(c.FKind, {c.FSecond.FFrom, c.FSecond.FTo}));
        ASSERT_TRUE(drawn.back().first && drawn.back().second) << c.FName;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const TCase& c = cases[i];
        const bool brick = c.FKind == std::string_view("砖墙");
        for (auto [shape, hand] : {std::pair{drawn[i].first, c.FFirst}, {drawn[i].second, c.FSecond}}) {
            SCOPED_TRACE(std::string(c.FName) + (shape == drawn[i].first ? ", first" : ", second"));
            TCaComponent& wall = Instance(*shape);
            EXPECT_NEAR(wall.GetParamValue("墙净长"), hand.FLength, 1e-9);
            EXPECT_NEAR(wall.GetParamValue(brick ? "砖墙清单实体" : "清单实体"), hand.FVolume, 1e-9);
            if (!brick) {
                EXPECT_NEAR(wall.GetParamValue("清单模板"), hand.FFormwork, 1e-9);
            }
        }
    }
    // The L corner's outline reaches the outer corner and stops at the inner one.
    TCaMultiPolygonList* corner = drawn[0].first->GetFloorMultiPolygonList()->GetFloorPolygonsOf("1");
    ASSERT_TRUE(corner && corner->GetCount() == 1);
    TArrayGPointF outline;
    ASSERT_TRUE(corner->GetPolygonPointsByID(corner->GetPolygon(0)->GetID(), outline));
    const auto at = [&](double X, double Y) {
        return std::ranges::any_of(outline, [&](const GPointF& p) { return std::hypot(p.X - X, p.Y - Y) < 1e-6; });
    };
    EXPECT_TRUE(at(-120, 120));
    EXPECT_TRUE(at(120, -120));

    for (auto [code, hand] : {std::pair{"010401003", 25.74}, {"010504001", 25.08}, {"011702011", 249.6}})
        EXPECT_NEAR(Billed(code), hand, 1e-6) << code;
}


// Hand working (the shipped steel data as above; the footing's kind 基础 is
// 非抗震 in 抗震等级设置.xml and the project keeps no foundation material row,
// so its bars anchor by the table's default: HRB400 in C30 lab 35d; unit weights
// A8 0.395, C16 1.578 kg/m). A 独立基础 of the cuboid 3000 x 2000 x 500
// clicked at (0, 0) on the foundation storey, with 顶部柱间钢筋
// 10C16@100/A8@200, and on storey 1 two 砼柱 500 x 500 clicked at (-900, 0)
// and (900, 0), inside the footing's section though not at its point.
// - Clear spacing between the pillars, along X (the line of their centres
//   is level): 650 - (-650) = 1300 mm.
// - 柱间纵向受力钢筋: 10 bars, 1300 + 2 x la = 1300 + 2 x 35 x 16 = 2420 mm,
//   2.42 x 1.578 = 3.819 -> 3.82 kg.
// - 柱间分布钢筋 A8@200 across them, over the band of the main bars (10 - 1)
//   x 100 = 900 plus the start length 50 at each side and the hooks of a
//   plain bar 12.5 x 8 = 100: 1100 mm, 1.1 x 0.395 = 0.4345 -> 0.43 kg;
//   spread over the main bar less the first bar at each end, min(75, 200 /
//   2) = 75: ceil((2420 - 150) / 200) + 1 = ceil(11.35) + 1 = 13 (独立基础钢筋根数计算方式
//   向上取整+1; 12 without the +1).
// - 横向受力筋 C12@150 along the 3000 side: 0.9 x 3000 + 2 x 10 x 12 = 2940
//   mm, ceil((2000 - 150) / 150) + 1 = 14 (2 edge bars, 12 inner; was 13);
//   纵向受力筋 C12@150 along the 2000 side: 2000 - 80 + 240 = 2160 mm,
//   ceil((3000 - 150) / 150) + 1 = 20 (2 and 18; was 19).
// One recalculation links the footing with the pillars of the storey over
// it (before, the footing's single point met neither pillar, and a second
// recalculation was needed for anything to be linked at all).
TEST_F(LibraryTakeOff, TwoPillarsOnALibraryFootingGetTheTopBarsBetweenThem)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["独立基础"] = {{"横向受力筋", "C12@150"}, {"纵向受力筋", "C12@150"}, {"顶部柱间钢筋", "10C16@100/A8@200"}};
    FFootingSizes["独立基础"] = {{"a", "3000"}, {"b", "2000"}, {"h", "500"}};
    TCaDigitizerShape* footing = DrawOnTheFoundationStorey("独立基础", {{0, 0}});
    TCaDigitizerShape* left = Draw("砼柱", {{-900, 0}});
    TCaDigitizerShape* right = Draw("砼柱", {{900, 0}});
    ASSERT_TRUE(footing && left && right);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    EXPECT_NEAR(Instance(*footing).GetPillarClearSpacing(), 1300, 1e-9);
    EXPECT_EQ(BarRows(Instance(*footing)),
              (std::vector<std::string>{"柱间分布钢筋 顶部柱间钢筋 1100 13 0.43", "柱间纵向受力钢筋 顶部柱间钢筋 2420 10 3.82",
                                        "横向底筋 横向受力筋 2940 12 2.61", "横向底筋 横向受力筋 2940 2 2.61",
                                        "纵向底筋 纵向受力筋 2160 18 1.92", "纵向底筋 纵向受力筋 2160 2 1.92"}));
}

// Hand working (storey 1, 0..3000; 砖墙 240 thick, 砼墙 200 thick, both
// faces of the concrete one formed), each wall drawn 6000 along its centre
// line from the point where it meets the other. A wall ranks by its kind and
// position, concrete over brick and an outer wall over an inner one of its
// kind (the library gives its walls "内墙"): the higher one runs through to
// the other's far face, the lower one stops at its near face, so the corner
// square is held once, by the higher wall.
// - Brick (along x) and concrete (along -y) at an L: the concrete wall runs
//   on to the brick's outer face, 6 + 0.12 = 6.12 m, 6.12 x 0.2 x 3 = 3.672
//   -> 3.67 m3, formwork on both faces 2 x 6.12 x 3 = 36.72 m2 (a brick wall
//   takes no concrete face off); the brick stops at the concrete's inner
//   face, 6 - 0.1 = 5.9 m, 5.9 x 0.24 x 3 = 4.248 -> 4.25 m3. Together 0.2 x
//   6.12 + 0.24 x 5.9 = 2.64 m2 of plan, the L's two bands whole.
// - A concrete stem on a brick wall (T): the stem runs through it, 6.12 m,
//   3.67 m3, 36.72 m2; the brick wall loses the stem's 0.2 x 0.24 and is cut
//   in two, 6 - 0.2 = 5.8 m, 5.8 x 0.24 x 3 = 4.176 -> 4.18 m3.
// - A brick stem on a concrete wall (T): the stem stops at the near face,
//   5.9 m, 4.25 m3; the concrete wall keeps 6 m, 3.6 m3 and 36 m2.
// - Two brick walls at an L, the one along x 外墙, the other 内墙: the outer
//   wall runs on to the inner one's far face, 6.12 m, 6.12 x 0.24 x 3 =
//   4.4064 -> 4.41 m3; the inner one stops at its near face, 5.88 m, 4.23 m3
//   (together 8.64 = 2 x 4.32 m3).
// Bills: 010401003 4.25 + 4.18 + 4.25 + 4.41 + 4.23 = 21.32 m3; 010504001
// 3.67 + 3.67 + 3.6 = 10.94 m3.
TEST_F(LibraryTakeOff, AWallOfHigherRankHoldsTheCornerSquareOfWallsOfOtherKindsOrPositions)
{
    struct TWall {
        const char* FKind;
        const char* FPosition;
        GPointF FFrom, FTo;
        double FLength, FVolume, FFormwork;
    };
    struct TCase {
        const char* FName;
        TWall FFirst, FSecond;
    };
    const TCase cases[] = {
        {"brick and concrete L", {"砖墙", "", {0, 0}, {6000, 0}, 5.9, 4.25, 0},
         {"砼墙", "", {0, 0}, {0, -6000}, 6.12, 3.67, 36.72}},
        {"concrete stem on brick", {"砖墙", "", {0, -20000}, {6000, -20000}, 5.8, 4.18, 0},
         {"砼墙", "", {3000, -20000}, {3000, -26000}, 6.12, 3.67, 36.72}},
        {"brick stem on concrete", {"砖墙", "", {3000, -40000}, {3000, -46000}, 5.9, 4.25, 0},
         {"砼墙", "", {0, -40000}, {6000, -40000}, 6, 3.6, 36}},
        {"outer and inner brick L", {"砖墙", "外墙", {20000, 0}, {26000, 0}, 6.12, 4.41, 0},
         {"砖墙", "内墙", {20000, 0}, {20000, -6000}, 5.88, 4.23, 0}}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> drawn;
    const auto draw = [&](const TWall& Wall) {
        TCaDigitizerShape* shape = Draw(Wall.FKind, {Wall.FFrom, Wall.FTo});
        // The position a user gives the wall.
        if (shape && *Wall.FPosition)
            Instance(*shape).SetParamExpr("墙位置", Wall.FPosition);
        return shape;
    };
    for (const TCase& c : cases) {
        TCaDigitizerShape* first = draw(c.FFirst);
        drawn.emplace_back(first, draw(c.FSecond));
        ASSERT_TRUE(drawn.back().first && drawn.back().second) << c.FName;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (auto [shape, hand] : {std::pair{drawn[i].first, cases[i].FFirst}, {drawn[i].second, cases[i].FSecond}}) {
            SCOPED_TRACE(std::string(cases[i].FName) + ", " + hand.FKind);
            const bool brick = hand.FKind == std::string_view("砖墙");
            TCaComponent& wall = Instance(*shape);
            EXPECT_NEAR(wall.GetParamValue("墙净长"), hand.FLength, 1e-9);
            EXPECT_NEAR(wall.GetParamValue(brick ? "砖墙清单实体" : "清单实体"), hand.FVolume, 1e-9);
            if (!brick) {
                EXPECT_NEAR(wall.GetParamValue("清单模板"), hand.FFormwork, 1e-9);
            }
        }
    for (auto [code, hand] : {std::pair{"010401003", 21.32}, {"010504001", 10.94}})
        EXPECT_NEAR(Billed(code), hand, 1e-6) << code;
}

// Hand working (storey 1, 0..3000; 砖墙 240 thick, whose 墙位置 the library
// gives as "内墙" until the user makes it "外墙"; 砼柱 500 x 500): four outer
// brick walls drawn round a 6000 x 6000 square, each 6000 along its centre
// line from corner to corner, with a pillar centred on each corner; apart, an
// outer and an inner wall drawn 6000 long on their own.
// - Each pillar breaks the two walls that meet in it: 250 off each end of
//   each wall, 墙净长 6 - 2 x 0.25 = 5.5 m, 5.5 x 0.24 x 3 = 3.96 m3.
// - An outer wall's scaffolding (墙脚手架长) is its net length less half its
//   width for every corner of its line that lies on it, in a concrete pillar,
//   where another wall turns away: both ends, 5.5 - 0.24 / 2 x 2 = 5.26 m.
// - The outer wall on its own has no corner, 6 m; the inner one keeps the
//   library's 墙脚手架长, its net length, 6 m; each 6 x 0.24 x 3 = 4.32 m3.
// Bill 010401003: 4 x 3.96 + 2 x 4.32 = 24.48 m3.
TEST_F(LibraryTakeOff, AnOuterWallsScaffoldingLosesHalfItsWidthAtEachPillarCornerOfItsLine)
{
    const std::vector<TCaDigitizerShape*> ring = DrawOuterRing();
    TCaDigitizerShape* outer = Draw("砖墙", {{0, -20000}, {6000, -20000}});
    TCaDigitizerShape* inner = Draw("砖墙", {{0, -30000}, {6000, -30000}});
    ASSERT_TRUE(!ring.empty() && outer && inner);
    EXPECT_EQ(Instance(*inner).GetParamText("墙位置"), "内墙");
    Instance(*outer).SetParamExpr("墙位置", "外墙");
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    struct TCase {
        const char* FName;
        TCaDigitizerShape* FWall;
        double FLength, FScaffold, FVolume;
    };
    std::vector<TCase> cases{{"outer alone", outer, 6, 6, 4.32}, {"inner", inner, 6, 6, 4.32}};
    for (TCaDigitizerShape* wall : ring)
        cases.push_back({"ring", wall, 5.5, 5.26, 3.96});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        TCaComponent& wall = Instance(*c.FWall);
        EXPECT_NEAR(wall.GetParamValue("墙净长"), c.FLength, 1e-9);
        EXPECT_NEAR(wall.GetParamValue("墙脚手架长"), c.FScaffold, 1e-9);
        EXPECT_NEAR(wall.GetParamValue("砖墙清单实体"), c.FVolume, 1e-9);
    }
    EXPECT_NEAR(Billed("010401003"), 24.48, 1e-6);
}

// Hand working (storey 1, 0..3000; 砖墙 240 and 砼墙 200, the slab 现浇板
// 120; no calculation settings, so scaffolding starts at 0 m): a wall's
// scaffolding is its 墙脚手架长 times a height, and runs on in front of the
// pillars that cut an outer wall. The bill's
// 清单脚手架 and the inner quota scaffolding 定额脚手架 take the net height
// 墙净高 (the storey less 墙高扣减值), the outer quota scaffolding
// 定额外脚手架 the storey's whole height; an outer wall has no inner quota
// scaffolding and an inner wall no outer one. The bill item follows the
// wall's position: 外脚手架 for an outer wall, 里脚手架 for an inner one.
// - The ring of four outer brick walls round 砼柱 500 corners (as above):
//   5.26 m each, 5.26 x 3 = 15.78 m2, and in front of the two corner
//   pillars 2 x 0.25 x 3 = 1.5 m2: 17.28 m2 of 清单脚手架 and of 定额外脚手架.
// - An inner brick wall alone: 6 x 3 = 18 m2 of 清单脚手架 and 定额脚手架.
// - An outer and an inner 砼墙 alone, each under a slab 8000 x 4000 round
//   it, stopping at the slab's bottom (墙高扣减值 120, 墙净高 2.88): 清单脚手架
//   6 x 2.88 = 17.28 m2 each; the outer one 定额外脚手架 6 x 3 = 18 m2, the
//   inner one 定额脚手架 17.28 m2.
// Bills: 011701002 4 x 17.28 + 17.28 = 86.4 m2, 011701003 18 + 17.28 =
// 35.28 m2.
TEST_F(LibraryTakeOff, AWallsScaffoldingIsItsScaffoldingLengthTimesItsHeightBilledByItsPosition)
{
    const std::vector<TCaDigitizerShape*> ring = DrawOuterRing();
    TCaDigitizerShape* inner = Draw("砖墙", {{0, -30000}, {6000, -30000}});
    const auto concreteUnderSlab = [this](double X, const char* Position) {
        TCaDigitizerShape* wall = Draw("砼墙", {{X, 0}, {X + 6000, 0}});
        if (wall)
            Instance(*wall).SetParamExpr("墙位置", Position);
        TCaDigitizerShape* slab = Draw("现浇板", {{X - 1000, -2000}, {X + 7000, -2000}, {X + 7000, 2000}, {X - 1000, 2000}});
        if (slab)
            slab->RebuildPolygons();
        return slab ? wall : nullptr;
    };
    TCaDigitizerShape* outerConcrete = concreteUnderSlab(30000, "外墙");
    TCaDigitizerShape* innerConcrete = concreteUnderSlab(50000, "内墙");
    ASSERT_TRUE(!ring.empty() && inner && outerConcrete && innerConcrete);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    // Each wall with its 清单脚手架, 定额脚手架 and 定额外脚手架.
    struct TCase {
        TCaDigitizerShape* FWall;
        double FBill, FInnerQuota, FOuterQuota;
        const char* FName;
    };
    std::vector<TCase> cases{{inner, 18, 18, 0, "inner brick"},
                             {outerConcrete, 17.28, 0, 18, "outer concrete"},
                             {innerConcrete, 17.28, 17.28, 0, "inner concrete"}};
    for (TCaDigitizerShape* wall : ring)
        cases.push_back({wall, 17.28, 0, 17.28, "ring"});
    for (const TCase& c : cases)
        for (auto [quantity, hand] : {std::pair{"清单脚手架", c.FBill}, {"定额脚手架", c.FInnerQuota}, {"定额外脚手架", c.FOuterQuota}})
            EXPECT_NEAR(Instance(*c.FWall).GetParamValue(quantity), hand, 1e-9) << c.FName << ": " << quantity;
    for (auto [code, hand] : {std::pair{"011701002", 86.4}, {"011701003", 35.28}})
        EXPECT_NEAR(Billed(code), hand, 1e-6) << code;
}

// Hand working (storey 1, 0..3000): the library 非框架梁 is drawn as a band
// of its section's width, as the 框架梁 is, with the same quantities (梁长 its
// plan area over its width; 清单实体 梁长 x b x h, 清单模板 梁长 x (b + 2h),
// both kept to two decimals) and bill items. Two 框架梁 300 x 600 along x,
// 6000 long, at y = 0 and y = 4000, and a 非框架梁 250 x 500 between their
// middles: its ends run on to the far faces (y = -150 and 4150) and the
// frame beams, which it does not cut, cut it back to their near faces, 4 -
// 0.3 = 3.7 m: 3.7 x 0.25 x 0.5 = 0.4625 -> 0.46 m3, 3.7 x 1.25 = 4.625 ->
// 4.63 m2. The frame beams keep 6 m, 1.08 m3 and 9 m2 each. Bills 010503002
// 2 x 1.08 + 0.46 = 2.62 m3, 011702006 2 x 9 + 4.63 = 22.63 m2.
TEST_F(LibraryTakeOff, ALibrarySecondaryBeamIsABandWithTheQuantitiesAndBillsOfABeam)
{
    TCaDigitizerShape* first = Draw("框架梁", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* second = Draw("框架梁", {{0, 4000}, {6000, 4000}});
    TCaDigitizerShape* secondary = Draw("非框架梁", {{3000, 0}, {3000, 4000}});
    ASSERT_TRUE(first && second && secondary);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_NEAR(Instance(*secondary).GetLineWidth(), 250, 1e-9);
    struct TCase {
        TCaDigitizerShape* FBeam;
        double FLength, FVolume, FFormwork;
    };
    for (const TCase& c : {TCase{first, 6, 1.08, 9}, TCase{second, 6, 1.08, 9}, TCase{secondary, 3.7, 0.46, 4.63}}) {
        SCOPED_TRACE(c.FLength);
        EXPECT_NEAR(Instance(*c.FBeam).GetParamValue("梁长"), c.FLength, 1e-9);
        EXPECT_NEAR(Instance(*c.FBeam).GetParamValue("清单实体"), c.FVolume, 1e-9);
        EXPECT_NEAR(Instance(*c.FBeam).GetParamValue("清单模板"), c.FFormwork, 1e-9);
    }
    EXPECT_NEAR(Billed("010503002"), 2.62, 1e-6);
    EXPECT_NEAR(Billed("011702006"), 22.63, 1e-6);
}

// What the calculation keeps beside the saved model (fill-up points, the
// touching and intersecting shapes, cut outlines, scaffolding lengths, the
// message list) is not saved: the reopened project's first recalculation
// builds it again and gives every quantity of the saved one, component by
// component, and every bill. The building: the outer ring of brick walls round
// 砼柱 corners, a 框架梁 on one wall, a 砼墙 with a door and a window, and a
// slab over the ring.
TEST_F(LibraryTakeOff, AReopenedProjectsFirstRecalculationGivesTheQuantitiesOfTheSavedOne)
{
    ASSERT_EQ(DrawOuterRing().size(), 4u);
    ASSERT_NE(Draw("框架梁", {{0, 0}, {6000, 0}}), nullptr);
    auto [wall, walls, door, window] = ConcreteWallWithADoorAndAWindow();
    ASSERT_TRUE(wall && door && window);
    wall->MoveBy(0, 20000);
    TCaDigitizerShape* slab = Draw("现浇板", {{0, -6000}, {6000, -6000}, {6000, 0}, {0, 0}});
    ASSERT_NE(slab, nullptr);
    slab->RebuildPolygons();
    // Every quantity of every placed instance by its place in the list, and
    // every bill by its code.
    using TFigures = std::map<std::string, double>;
    const auto figuresOf = [](TCaProject& Project) {
        EXPECT_EQ(Project.RecalculateAll(), 0);
        TFigures figures;
        auto* placed = dynamic_cast<IList*>(Project.GetBluePrintComponentList());
        for (int i = 0; placed && i < placed->GetCount(); ++i) {
            auto* component = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i));
            TCaComponent* instance = component ? component->GetFloorComponent(0) : nullptr;
            TCaCompParamList* params = instance ? instance->GetParamList() : nullptr;
            for (int k = 0; params && k < params->Count(); ++k)
                if (TCaCompParam* param = params->Items(k); param->IsQuantityParam())
                    figures[std::to_string(i) + " " + component->GetName() + " " + param->GetCode()]
                        = instance->GetParamValue(param->GetCode());
        }
        TCaQDDEItemList* bills = Project.GetQDDEItemList();
        for (int i = 0; i < bills->GetCount(); ++i)
            if (auto* bill = dynamic_cast<TCaListing*>(bills->GetItem(i)))
                figures["bill " + bill->GetCode()] += bill->GetQty();
        return figures;
    };
    const TFigures saved = figuresOf(*FProject);
    ASSERT_GT(saved.size(), 40u);
    EXPECT_GT(saved.at("bill 010401003"), 0);
    const kvld::test::TTempFolder folder;
    TCaDocument reopened;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
    EXPECT_EQ(figuresOf(*reopened.GetProject()), saved);
}

// The shipped calculation settings start scaffolding at 3.6 m
// (脚手架起算高度, 计算设置.xml), which the library walls read as
// [项目!脚手架起算高度]. Hand working, the outer ring of DrawOuterRing and an
// inner 砖墙 6000 long apart:
// - Storey 1 3000 high: 墙净高 and 墙高 3 m are not above 3.6 m, so no wall
//   is scaffolded, and the pillar cuts make no lines: every scaffolding
//   quantity 0, the bills 011701002 and 011701003 none.
// - Raised to 4500: the inner wall 6 x 4.5 = 27 m2 (清单脚手架, 定额脚手架).
//   A ring wall's scaffolding length is 5.26 m (5.5 net less half its 240
//   width at each pillar corner) and the scaffolding runs on in front of the
//   pillars: each corner pillar covers the wall's last 250 (the pillar's half
//   width from its centre, where the wall's line ends), a line of 0.25 x 4.5
//   = 1.125 at each end. 清单脚手架 and 定额外脚手架 (墙高 4.5 m): 5.26 x 4.5 +
//   2 x 1.125 = 23.67 + 2.25 = 25.92 m2 each; an outer wall has no
//   定额脚手架, in front of its pillars neither. Bills: 011701002 4 x 25.92 =
//   103.68, 011701003 27.
// - 土建汇总 at 4.5 m, the outer walls' group and row: 砖墙清单实体 4 x 5.5 x
//   0.24 x 4.5 = 23.76 m3, 清单脚手架 and 定额外脚手架 103.68 m2, no
//   定额脚手架; the inner wall's: 6 x 0.24 x 4.5 = 6.48 m3, 清单脚手架 and
//   定额脚手架 27 m2, no 定额外脚手架.
TEST_F(LibraryTakeOff, AWallIsScaffoldedOnlyAboveTheStartHeightAndOnInFrontOfItsPillars)
{
    // As the new-project wizard takes them into the project.
    TCaCalcSettingList* settings = GetCurCalcSettingList();
    ASSERT_NE(settings, nullptr);
    settings->LoadFromFile(fs::path(KVLD_RESOURCES) / "系统数据" / "计算设置" / "计算设置.xml");
    ASSERT_DOUBLE_EQ(settings->GetBaseParamSettingList()->GetValueByName("脚手架起算高度"), 3.6);
    const std::vector<TCaDigitizerShape*> ring = DrawOuterRing();
    TCaDigitizerShape* inner = Draw("砖墙", {{0, -30000}, {6000, -30000}});
    ASSERT_TRUE(ring.size() == 4 && inner);

    struct TCase {
        const char* FStep;
        double FHeight, FRing, FInner;
    };
    for (const TCase& c : {TCase{"3 m", 3000, 0, 0}, TCase{"4.5 m", 4500, 25.92, 27}}) {
        SCOPED_TRACE(c.FStep);
        FProject->GetBuildingFloorList()->GetFirstStorey()->SetHeight(c.FHeight);
        TCaCommFloorMediator::SyncFloors(FProject);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        for (TCaDigitizerShape* wall : ring)
            for (auto [quantity, hand] : {std::pair{"清单脚手架", c.FRing}, {"定额脚手架", 0.0}, {"定额外脚手架", c.FRing}})
                EXPECT_NEAR(Instance(*wall).GetParamValue(quantity), hand, 1e-9) << "ring: " << quantity;
        for (auto [quantity, hand] : {std::pair{"清单脚手架", c.FInner}, {"定额脚手架", c.FInner}, {"定额外脚手架", 0.0}})
            EXPECT_NEAR(Instance(*inner).GetParamValue(quantity), hand, 1e-9) << "inner: " << quantity;
        EXPECT_NEAR(Billed("011701002"), 4 * c.FRing, 1e-6);
        EXPECT_NEAR(Billed("011701003"), c.FInner, 1e-6);
    }
    // The civil summary lists of each wall the scaffolding of its position:
    // neither the outer walls' rows an inner quota scaffolding nor the inner
    // wall's rows an outer one.
    TCaFarCompSummaryView view;
    view.SetOwnerObject(FProject->GetFarCompSummaryList());
    view.BuildTree();
    ASSERT_EQ(view.DataBind(), 0);
    std::vector<std::string> walls;
    for (int i = 0; i < view.GetRowCount(); ++i)
        if (const std::string quantities = view.RowItem(i)->GetFilterQty(); quantities.find("脚手架") != std::string::npos)
            walls.push_back(quantities);
    EXPECT_EQ(walls, (std::vector<std::string>{
                         "砖墙清单实体:23.76m3 / 清单脚手架:103.68m2 / 定额外脚手架:103.68m2",
                         "砖墙清单实体:23.76m3 / 清单脚手架:103.68m2 / 定额外脚手架:103.68m2",
                         "砖墙清单实体:6.48m3 / 清单脚手架:27m2 / 定额脚手架:27m2",
                         "砖墙清单实体:6.48m3 / 清单脚手架:27m2 / 定额脚手架:27m2"}));
}

// Hand working (storey 1, 0..3000; 砖墙 240, 砼柱 500 x 500 centred at (0,
// -3000)): a wall drawn 6000 along x from (0, 0) meets nothing, 6 m and 6 x
// 0.24 x 3 = 4.32 m3. Turned a quarter about its start it runs down through
// the pillar, which breaks 250 off either side of its centre: 6 - 0.5 = 5.5
// m, 5.5 x 0.24 x 3 = 3.96 m3. Mirrored about the line y = 0 it runs up, away
// from the pillar again: 6 m, 4.32 m3. Each figure after one recalculation.
TEST_F(LibraryTakeOff, AWallTurnedOrMirroredIsCutWhereItLiesNow)
{
    TCaDigitizerShape* wall = Draw("砖墙", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(wall && Draw("砼柱", {{0, -3000}}));
    const auto recalculated = [&](const char* Step, double Length, double Volume) {
        SCOPED_TRACE(Step);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        EXPECT_NEAR(Instance(*wall).GetParamValue("墙净长"), Length, 1e-9);
        EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), Volume, 1e-9);
    };
    // Between a turn or a mirror and the next recalculation the storey's
    // outline already lies where the wall lies now, whole (the cuts come with
    // the recalculation): its lowest and highest Y, and its area.
    const auto outlineIsOnTheWall = [&](const char* Step, double Low, double High) {
        SCOPED_TRACE(Step);
        TCaMultiPolygonList* polygons = wall->GetFloorMultiPolygonList()->GetFloorPolygonsOf("1");
        ASSERT_NE(polygons, nullptr);
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        polygons->GetBoundsF(minX, minY, maxX, maxY);
        EXPECT_NEAR(minY, Low, 1e-3);
        EXPECT_NEAR(maxY, High, 1e-3);
        EXPECT_NEAR(polygons->GetArea(), 6000 * 240, 1e-3);
    };
    recalculated("drawn", 6, 4.32);
    wall->RotateAndOffset(0, 0, -std::numbers::pi / 2, 0, 0);
    outlineIsOnTheWall("turned", -6000, 0);
    recalculated("turned", 5.5, 3.96);
    ASSERT_TRUE(wall->MirrorAboutY(0));
    outlineIsOnTheWall("mirrored", 0, 6000);
    recalculated("mirrored", 6, 4.32);
}

// A brick stem (240 thick, 6000 long) on a brick wall stops at the wall's near
// face, 6 - 0.12 = 5.88 m and 4.23 m3; the wall moved 5000 away from it and
// the project recalculated, the stem meets nothing and gets its drawn 6 m
// back, 6 x 0.24 x 3 = 4.32 m3: its end is fitted afresh from its drawn point.
TEST_F(LibraryTakeOff, AStemGetsItsDrawnLengthBackOnceTheWallItMetIsMovedAway)
{
    TCaDigitizerShape* through = Draw("砖墙", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* stem = Draw("砖墙", {{3000, 0}, {3000, -6000}});
    ASSERT_TRUE(through && stem);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_NEAR(Instance(*stem).GetParamValue("墙净长"), 5.88, 1e-9);
    EXPECT_NEAR(Instance(*stem).GetParamValue("砖墙清单实体"), 4.23, 1e-9);

    ASSERT_TRUE(through->MoveBy(0, 5000));
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_NEAR(Instance(*stem).GetParamValue("墙净长"), 6, 1e-9);
    EXPECT_NEAR(Instance(*stem).GetParamValue("砖墙清单实体"), 4.32, 1e-9);
    EXPECT_NEAR(Instance(*through).GetParamValue("砖墙清单实体"), 4.32, 1e-9);
}

// Hand working (storey 1, 0..3000; library 框架梁 300 x 600: 梁长 its plan
// area over its width, 清单实体 梁长 x 0.3 x 0.6, 清单模板 梁长 x (0.3 + 2 x
// 0.6), both kept to two decimals). A beam's end drawn on another beam's
// centre line lies within half a width (150) of that beam's far face and is
// moved there along its own path; of two beams of one section the one drawn
// later is cut by the other, so their meeting is counted once, in the beam
// drawn first.
// - T, the through beam drawn first (6000 along x, the stem 4000 down from
//   its middle): the stem runs on to the far face, y = 150, and is cut back
//   to the near face: 4.15 - 0.3 = 3.85 m, 3.85 x 0.18 = 0.693 -> 0.69 m3,
//   3.85 x 1.5 = 5.775 -> 5.78 m2; the through beam keeps 6 m, 1.08 m3, 9 m2.
// - T, the stem drawn first: the stem keeps its 4.15 m, 0.747 -> 0.75 m3,
//   6.225 -> 6.23 m2; the through beam loses the 0.3 x 0.3 square and is cut
//   in two pieces of 2.85 m, 5.7 m, each kept to two decimals: 2.85 x 0.18
//   = 0.513 -> 0.51 m3 and 2.85 x 1.5 = 4.275 -> 4.28 m2, so 1.02 m3 and
//   8.56 m2.
// - L without a pillar (6000 along x first, then 4000 down from its start):
//   both ends reach the outer corner, (-150, 0) and (0, 150); the second is
//   cut by the first: 6.15 m, 1.107 -> 1.11 m3, 9.225 -> 9.23 m2 and 3.85 m,
//   0.69 m3, 5.78 m2, 0.3 x (6.15 + 3.85) = 3 m2 of plan, the L's outer size
//   6.15 x 4.15 whole (before, both stopped at the centre lines: the outer
//   corner square was in neither, 9.925 m together).
// Bills: 010503002 1.08 + 0.69 + 0.75 + 1.02 + 1.11 + 0.69 = 5.34 m3,
// 011702006 9 + 5.78 + 6.23 + 8.56 + 9.23 + 5.78 = 44.58 m2.
TEST_F(LibraryTakeOff, ABeamEndingOnAnotherBeamRunsToItsFarFaceAndTheirMeetingIsCountedOnce)
{
    struct TBeam {
        GPointF FFrom, FTo;
        // The end moved, where it moves to; FTo when none moves.
        GPointF FEnd;
        double FLength, FVolume, FFormwork;
    };
    struct TCase {
        const char* FName;
        TBeam FFirst, FSecond;
    };
    const TCase cases[] = {
        {"T, through beam first", {{0, 0}, {6000, 0}, {6000, 0}, 6, 1.08, 9},
         {{3000, -4000}, {3000, 0}, {3000, 150}, 3.85, 0.69, 5.78}},
        {"T, stem first", {{23000, -4000}, {23000, 0}, {23000, 150}, 4.15, 0.75, 6.23},
         {{20000, 0}, {26000, 0}, {26000, 0}, 5.7, 1.02, 8.56}},
        {"L", {{46000, 0}, {40000, 0}, {39850, 0}, 6.15, 1.11, 9.23},
         {{40000, -4000}, {40000, 0}, {40000, 150}, 3.85, 0.69, 5.78}}};
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> drawn;
    for (const TCase& c : cases) {
        TCaDigitizerShape* first = Draw("框架梁", {c.FFirst.FFrom, c.FFirst.FTo});
        drawn.emplace_back(first, Draw("框架梁", {c.FSecond.FFrom, c.FSecond.FTo}));
        ASSERT_TRUE(drawn.back().first && drawn.back().second) << c.FName;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (auto [shape, hand] : {std::pair{drawn[i].first, cases[i].FFirst}, {drawn[i].second, cases[i].FSecond}}) {
            SCOPED_TRACE(std::string(cases[i].FName) + (shape == drawn[i].first ? ", first" : ", second"));
            TCaPointList* ends = shape->GetFillUpPointList();
            ASSERT_TRUE(ends && ends->GetCount() == 2);
            EXPECT_NEAR(ends->GetFirst()->GetX(), hand.FFrom.X, 1e-6);
            EXPECT_NEAR(ends->GetFirst()->GetY(), hand.FFrom.Y, 1e-6);
            EXPECT_NEAR(ends->GetLast()->GetX(), hand.FEnd.X, 1e-6);
            EXPECT_NEAR(ends->GetLast()->GetY(), hand.FEnd.Y, 1e-6);
            TCaComponent& beam = Instance(*shape);
            EXPECT_NEAR(beam.GetParamValue("梁长"), hand.FLength, 1e-9);
            EXPECT_NEAR(beam.GetParamValue("清单实体"), hand.FVolume, 1e-9);
            EXPECT_NEAR(beam.GetParamValue("清单模板"), hand.FFormwork, 1e-9);
        }
    for (auto [code, hand] : {std::pair{"010503002", 5.34}, {"011702006", 44.58}})
        EXPECT_NEAR(Billed(code), hand, 1e-6) << code;
}

// Hand working (storey 1, 0..3000; the shipped steel data): library 砼柱
// 500 x 500 at (0, 0) and (6000, 0); a library 框架梁 300 x 600, the stem, drawn
// first from (3000, -4000) up to the through beam's line, and then the
// through 框架梁 from pillar to pillar with 上部通长筋 2C20 and 下部通长筋 2C20.
// - As in the T above, the stem runs on to the far face and keeps its 4.15
//   m; the through beam, drawn later, is broken by it and by the pillars:
//   two pieces of 2.6 m, 梁长 5.2 m, 2 x (2.6 x 0.18 = 0.468 -> 0.47) = 0.94
//   m3, 2 x (2.6 x 1.5 = 3.9) = 7.8 m2; its spans end at the stem, two spans
//   (the collective label and one a span).
// - Each through bar runs from pillar to pillar across the stem: 左支座宽 500
//   - 20 cover + 15 x 20 = 780 at each end, and 净长 2600 + 300 (the stem's
//   width across the beam's line, its support width) + 2600 = 5500: 780 +
//   5500 + 780 = 7060 mm, 7.06 x 2.47 = 17.4382 -> 17.44 kg. Before, a beam
//   met as a support was crossed along the line it was drawn on, its width
//   read 0, and each bar was 6760 mm.
TEST_F(LibraryTakeOff, AThroughBeamBrokenByAStemDrawnBeforeItRunsItsThroughBarsAcrossTheStem)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    for (const double x : {0, 6000})
        Draw("砼柱", {{x, 0}});
    TCaDigitizerShape* stem = Draw("框架梁", {{3000, -4000}, {3000, 0}});
    FNotations["框架梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "2C20"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* through = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(stem && through);
    EXPECT_EQ(RecalculatedLables(Instance(*through)).GetCount(), 3);
    FProject->GetComponentList()->RefreshSteel();

    TCaComponent& beam = Instance(*through);
    for (auto [name, hand] : {std::pair{"梁长", 5.2}, {"清单实体", 0.94}, {"清单模板", 7.8}})
        EXPECT_NEAR(beam.GetParamValue(name), hand, 1e-9) << name;
    EXPECT_NEAR(Instance(*stem).GetParamValue("梁长"), 4.15, 1e-9);
    EXPECT_NEAR(beam.GetSpanEndSupportWidth(1), 300, 1e-9);
    std::vector<std::string> throughBars;
    for (const std::string& row : BarRows(beam))
        if (row.find("箍筋") == std::string::npos)
            throughBars.push_back(row);
    EXPECT_EQ(throughBars, (std::vector<std::string>{"第1跨.底筋 底筋 7060 1 17.44", "第1跨.底筋 底筋 7060 1 17.44",
                                                      "第1跨.面筋 面筋 7060 1 17.44", "第1跨.面筋 面筋 7060 1 17.44"}));
}

// Hand working (storey 1, 0..3000): a library 砼墙 200 thick drawn 6000
// long, alone or with a library 暗柱 400 x 200 clicked in its middle, under
// a library 现浇板 120 thick over 8000 x 4000 round it. The slab rests on
// the wall, so the wall stops at the slab's bottom (墙高扣减值 120); the slab
// is dug by the wall for its formwork and, as the bill rule takes the wall
// out of the slab's plan only, gets the layer over the wall back as a line:
// the volume over the wall is counted once, in the slab.
// - Slab: formwork its plan less the wall's band, 32 - 6 x 0.2 = 30.8 m2;
//   清单实体 30.8 x 0.12 = 3.696 -> 3.7 m3, and the line for the band 1.2 x
//   0.12 = 0.144: 3.84 m3, the slab's whole 32 x 0.12 (before, 3.7: the
//   layer over the wall was in neither).
// - Wall alone: 6 m, 6 x 0.2 x 2.88 = 3.456 -> 3.46 m3, both faces 2 x 6 x
//   2.88 = 34.56 m2. Slab and wall 3.84 + 3.456 = 32 x 0.12 + 6 x 0.2 x
//   2.88, nothing twice.
// - Wall with the 暗柱: two pieces of 2.8 m, each 2.8 x 0.2 x 2.88 = 1.6128
//   -> 1.61 m3, 3.22 m3 and 5.6 m; the 暗柱 under the slab too (柱高扣减值
//   120), 0.4 x 0.2 x 2.88 = 0.2304 -> 0.23 m3. The wall's formwork: each
//   piece both faces, 2 x 2.8 x 2.88 = 16.128 -> 16.13, and the line for the
//   暗柱's faces in them (与暗柱相交部分), 2 x 0.4 wide, formed up to the
//   slab's bottom as the wall is, 0.8 x 2.88 = 2.304: 2 x 16.13 + 2.304 =
//   34.564 -> 34.56 m2, as much as the wall alone (before, the line ran to
//   the storey's top, 0.8 x 3 = 2.4, and 34.66).
// Bills: 010505001 2 x 3.84 = 7.68 m3; 010504001 (walls and the 暗柱) 3.46 +
// 3.22 + 0.23 = 6.91 m3; 011702011 2 x 34.56 = 69.12 m2.
TEST_F(LibraryTakeOff, ASlabOverAConcreteWallHoldsTheLayerOverItOnceAndTheWallStopsUnderIt)
{
    struct TCase {
        bool FHiddenPillar;
        double FWallLength, FWallVolume;
    };
    const TCase cases[] = {{false, 6, 3.46}, {true, 5.6, 3.22}};
    struct TDrawn {
        TCaDigitizerShape *FWall, *FPillar, *FSlab;
    };
    std::vector<TDrawn> drawn;
    for (const TCase& c : cases) {
        const double x = c.FHiddenPillar ? 30000 : 0;
        TCaDigitizerShape* wall = Draw("砼墙", {{x, 0}, {x + 6000, 0}});
        TCaDigitizerShape* pillar = c.FHiddenPillar ? Draw("暗柱", {{x + 3000, 0}}) : nullptr;
        TCaDigitizerShape* slab = Draw("现浇板", {{x - 1000, -2000}, {x + 7000, -2000}, {x + 7000, 2000}, {x - 1000, 2000}});
        ASSERT_TRUE(wall && slab && (pillar || !c.FHiddenPillar));
        slab->RebuildPolygons();
        drawn.push_back({wall, pillar, slab});
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(cases[i].FHiddenPillar ? "with a hidden pillar" : "wall alone");
        TCaComponent& slab = Instance(*drawn[i].FSlab);
        EXPECT_NEAR(slab.GetParamValue("清单模板"), 30.8, 1e-9);
        EXPECT_NEAR(slab.GetParamValue("清单实体"), 3.84, 1e-9);
        TCaComponent& wall = Instance(*drawn[i].FWall);
        EXPECT_NEAR(wall.GetParamValue("墙净长"), cases[i].FWallLength, 1e-9);
        EXPECT_NEAR(wall.GetParamValue("清单实体"), cases[i].FWallVolume, 1e-9);
        EXPECT_NEAR(wall.GetParamValue("清单模板"), 34.56, 1e-9);
        if (!cases[i].FHiddenPillar) {
            EXPECT_NEAR(wall.GetParamValue("墙高扣减值"), 120, 1e-9);
        } else {
            TCaComponent& pillar = Instance(*drawn[i].FPillar);
            EXPECT_NEAR(pillar.GetParamValue("柱高扣减值"), 120, 1e-9);
            EXPECT_NEAR(pillar.GetParamValue("清单实体"), 0.23, 1e-9);
        }
    }
    for (auto [code, hand] : {std::pair{"010505001", 7.68}, {"010504001", 6.91}, {"011702011", 69.12}})
        EXPECT_NEAR(Billed(code), hand, 1e-6) << code;
}

// A 砼条基 takes its plan width from its section (线宽 := [参数图!宽]);
// without one the band has no width, no plan and quantities of 0. The
// recalculation says so in its message list, naming the strip; a strip with
// its section stays out of the list.
TEST_F(LibraryTakeOff, AStripFootingWithoutASectionIsNamedInTheCalculationsMessages)
{
    TCaDigitizerShape* sectioned = DrawOnTheFoundationStorey("砼条基", {{0, -5000}, {6000, -5000}});
    FFootingShapes.erase("砼条基");
    TCaDigitizerShape* bare = DrawOnTheFoundationStorey("砼条基", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(sectioned && bare);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_EQ(Instance(*bare).GetParamValue("线宽"), 0);
    EXPECT_EQ(Instance(*bare).GetParamValue("清单实体"), 0);
    EXPECT_NEAR(Instance(*sectioned).GetParamValue("清单实体"), 6 * 0.8 * 0.3, 1e-9);
    std::vector<std::string> warnings;
    for (const kvld::TCalcWarning& warning : kvld::CalcWarnings().Items())
        warnings.push_back(warning.Text());
    EXPECT_EQ(warnings, std::vector<std::string>{"构件[" + Instance(*bare).GetName() +
                                                 "]：线宽为0，平面图形没有面积，工程量为0，请给构件截面或线宽"});
}

// Hand working, with the data of the strip tests above: a 砼条基 800 x 300,
// A (0,0)-(6000,0), ending in a library 独立基础 1500 x 1500 centred on its
// end. Its main bars take no joint from an isolated footing (31 x 720, 10 x
// 760 mm, as alone); its distribution bars stop at the footing's face, 6000
// - 1500 / 2 = 5250, and reach 150 into it: -40 + 5250 + 150 = 5360 mm,
// 5.36 x 0.395 = 2.1172 -> 2.12 kg (5210 mm without the rule's leaf).
TEST_F(LibraryTakeOff, AStripFootingEndingInAnIsolatedFootingTakesItsDistributionBarsIntoIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["砼条基"] = {{"受力筋", "C12@200"}, {"分布筋", "C8@250"}};
    TCaBluePrint& foundations = *StoreySheet(0);
    TCaDigitizerShape* strip = DrawOn(foundations, "砼条基", {{0, 0}, {6000, 0}});
    ASSERT_NE(DrawOn(foundations, "独立基础", {{6000, 0}}), nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();

    EXPECT_EQ(BarRows(Instance(*strip)), StripRows({"5360 1 2.12"}, 31, 10));
}


// Hand working (the shipped steel data as above; the library 现浇板 carries
// the cover 15): four library 框架梁 300 x 600 round the bay 0..6000 x
// 0..6000, two library 砼柱 500 x 500, one on the corner (0, 0) and one in the
// middle of the edge y = 0 at (3000, 0), and the slab, recalculated, so that
// it is dug by them; then two 板受力筋 面筋 C10@150 by "单板布置", along X
// ("水平") and along Y ("垂直").
// - The bars lie over the slab less the beams and pillars: x 150..5850 and y
//   150..5850, less the corner pillar up to (250, 250) and the edge pillar's
//   x 2750..3250 up to y 250. Across each direction (5700 - 150) / 150 = 37
//   -> 38 bars, s/2 = 75 from the supports: from the low side at 225, 375,
//   ..., 2925 (19 bars), from the high side at 5775, ..., 3075 (19 bars).
// - At a beam's face: la = 35 x 10 = 350 does not fit in 300 - 20, so
//   ha - bhc + 15d = 300 - 15 + 150 = 435; a bar between two beams is 5700 +
//   2 x 435 = 6570 mm, 6.57 x 0.617 = 4.05369 -> 4.05 kg, picture 2001.
// - At a pillar's face the pillar is the support, 500 deep along the bar:
//   350 fits in 500 - 20, so the bar anchors straight, 350. Along X the bar
//   at y 225 starts at the corner pillar, x 250; along Y the bars at x 225
//   (corner pillar) and 2775, 2925, 3075, 3225 (edge pillar) start at its
//   face, y 250: 5600 + 350 + 435 = 6385 mm, 6.385 x 0.617 = 3.939545 ->
//   3.94 kg, picture 1001 (the bend at the beam only). The bar along X at y
//   225 passes the edge pillar: a bar runs from its first to its last cut
//   with the slab.
// Before, the bars lay over the slab as drawn and ran over the pillars into
// the beams: 38 bars of 6570 mm each way.
std::vector<TCaDigitizerShape*> LibraryTakeOff::LayBottomAndTopBars(std::string_view SubClass, const char* Notation)
{
    std::vector<TCaDigitizerShape*> bars;
    for (const auto& [layer, mode] : {std::pair{"底筋", 0}, std::pair{"面筋", 1}}) {
        if (!SlabBarDefinition(FromLibrary(SubClass), layer, Notation)) {
            ADD_FAILURE() << SubClass;
            return {};
        }
        bars = LayOverTheSlabAt({1000, 1000}, SubClass, static_cast<std::uint8_t>(mode));
    }
    return bars;
}

void LibraryTakeOff::LayTopBarsBothWaysOverABayDugByPillars(std::vector<TCaDigitizerShape*>& Bars)
{
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Draw("框架梁", {corners[i], corners[(i + 1) % 4]}), nullptr);
    for (const GPointF& at : {GPointF{0, 0}, GPointF{3000, 0}})
        ASSERT_NE(Draw("砼柱", {at}), nullptr);
    TCaDigitizerShape* slab = Draw("现浇板", {corners[0], corners[1], corners[2], corners[3]});
    ASSERT_NE(slab, nullptr);
    slab->RebuildPolygons();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (const std::uint8_t mode : {0, 1}) {
        ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "面筋", "C10@150"), nullptr);
        Bars = LayOverTheSlabAt({2000, 1500}, "板受力筋", mode);
    }
    ASSERT_EQ(Bars.size(), 2u);
}

TEST_F(LibraryTakeOff, SlabBarsLaidOverASlabDugByPillarsAnchorInThePillarsTheyStopAt)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::vector<TCaDigitizerShape*> bars;
    ASSERT_NO_FATAL_FAILURE(LayTopBarsBothWaysOverABayDugByPillars(bars));

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(SlabBarRows(*bars[0]), (TRows{{"面筋 C10 6570 4.05 2001", 37}, {"面筋 C10 6385 3.94 1001", 1}}));
    EXPECT_EQ(SlabBarRows(*bars[1]), (TRows{{"面筋 C10 6570 4.05 2001", 33}, {"面筋 C10 6385 3.94 1001", 5}}));
}


// Slab main bars laid by a command that takes its region from more than one
// slab, from a drawn region or from a bar already laid: its caption, the
// start of its class, its clicks (model points and buttons), the bar asked
// for ("类别", notation, 0 "水平" or 1 "垂直") and whether a bottom bar along X
// is laid over the left bay by "单板布置" first.
struct TRegionLaying {
    const char* Caption;
    std::string (*Start)(LibraryTakeOff&);
    std::vector<std::pair<GPointF, TCaMouseButton>> Clicks;
    const char* Layer;
    const char* Notation;
    std::uint8_t Mode;
    bool OverABar;
    std::map<std::string, std::size_t> Rows; // "kind grade length weight picture", count
};

class RegionLaying : public TwoBaySlabSteel, public ::testing::WithParamInterface<TRegionLaying> {};

// Hand working (storey 1; the shipped steel data as for the bars laid over
// one slab above: s/2 from each side, 向上取整+1, 板底钢筋伸入支座的长度
// _Max(ha/2,5*d), top bars straight when la = 35d fits in ha - 20; C8 0.395,
// C10 0.617 kg/m; 其他钢筋定尺长度 9000, tied laps of slab bars at 50%
// staggered, 1.4 x 35 = 49d). The two bays, recalculated once.
// - "多板布置", both slabs picked and a right click in the left one, "水平":
//   the two slabs merge into one outline 0..12000 x 0..4000 and one bar
//   component lies over it; less the beams its bars run along X from the
//   face x = 150 to the face x = 11850 over the middle beam, a bar running
//   from its first to its last cut with its region: 11700 in the slabs and
//   the middle beam, 150 into each end beam, 12000 mm; across y 150..3850,
//   (3700 - 200) / 200 = 17.5 -> 19 bars. 12000 exceeds the 9000 stock
//   length: one tied lap of 49 x 10 = 490 is part of the bar, 12490 mm,
//   12.49 x 0.617 = 7.70633 -> 7.71 kg; straight ends, picture 0001.
// - "自定义布置", the region (0, 0) (3000, 0) (3000, 4000) (0, 4000) closed by
//   a right click and the bar placed at (1500, 2000), "垂直": the region is
//   the left slab's part x 0..3000, less the beam x 150..3000; bars along Y
//   counted over its width, (2850 - 200) / 200 = 13.25 -> 15, each between
//   the beams at y = 150 and 3850: 3700 + 2 x 280 (la fits) = 4260 mm, 1.68
//   kg, picture 0001.
// - "按受力筋区域布置", the bottom bar laid over the left slab picked on its
//   range line, "垂直": the bars take that bar's region, the slab less the
//   beams, as "单板布置" over the slab gives them: (5700 - 200) / 200 = 27.5
//   -> 29 bars of 4260 mm, 1.68 kg.
TEST_P(RegionLaying, BarsLaidOverTheRegionOfTheCommandTakeTheirLengthsAndCountsFromIt)
{
    const TRegionLaying& c = GetParam();
    if (c.OverABar) {
        ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "底筋", "C10@200"), nullptr);
        ASSERT_EQ(LayAlongXOverTheSlabAt({2000, 1500}, "板受力筋").size(), 1u);
    }
    ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), c.Layer, c.Notation), nullptr);
    auto view = std::make_shared<kvld::test::TBoardSteelView>();
    TCaBaseCommand* command = StartAsking(c.Start, view);
    ASSERT_NE(command, nullptr);
    view->Chosen = c.Mode;
    for (const auto& [at, button] : c.Clicks) {
        command->MouseDown(button, 0, 0, 0, ImageOf(at.X, at.Y));
        command->MouseUp(button, 0, 0, 0, ImageOf(at.X, at.Y));
    }
    FMediator.SetCurrentCommand(nullptr);
    const std::vector<TCaDigitizerShape*> bars = PlacedOf("板受力筋");
    ASSERT_EQ(bars.size(), c.OverABar ? 2u : 1u) << c.Caption;

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    EXPECT_EQ(SlabBarRows(*bars.back()), c.Rows) << c.Caption;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RegionLaying,
    ::testing::Values(
        TRegionLaying{"多板布置",
                      &LibraryTakeOff::StartCommand<TCaDisposeSupportSteelByMultiBoardCommand>,
                      {{{3000, 2000}, TCaMouseButton::Left},
                       {{9000, 2000}, TCaMouseButton::Left},
                       {{3000, 2000}, TCaMouseButton::Right}},
                      "底筋", "C10@200", 0, false, {{"底筋 C10 12490 7.71 0001", 19}}},
        TRegionLaying{"自定义布置",
                      &LibraryTakeOff::StartCommand<TCaDisposeSupportSteelByUserCommand>,
                      {{{0, 0}, TCaMouseButton::Left},
                       {{3000, 0}, TCaMouseButton::Left},
                       {{3000, 4000}, TCaMouseButton::Left},
                       {{0, 4000}, TCaMouseButton::Left},
                       {{100, 100}, TCaMouseButton::Right},
                       {{1500, 2000}, TCaMouseButton::Left}},
                      "面筋", "C8@200", 1, false, {{"面筋 C8 4260 1.68 0001", 15}}},
        TRegionLaying{"按受力筋区域布置",
                      &LibraryTakeOff::StartCommand<TCaDisposeSupportSteelBySingleBoardSteelCommand>,
                      {{{3000, 1500}, TCaMouseButton::Left}},
                      "面筋", "C8@200", 1, true, {{"面筋 C8 4260 1.68 0001", 29}}}),
    [](const ::testing::TestParamInfo<TRegionLaying>& Info) { return std::to_string(Info.index); });

// Hand working (the shipped steel data as above): the beams of the two bays,
// the left slab drawn from the library and the right one of the same
// definition (both named "现浇板"), recalculated once; over the left slab by
// "单板布置" a bottom bar C10@200 "水平" through (2000, 1500) and a top bar
// C8@200 "垂直" through (3000, 1500). Both lie over the slab less the beams,
// 150..5850 x 150..3850, so "应用同名板" with the left slab picked measures
// each range line in that box: the bottom bar's crosses the box's left edge
// at y 1500, 1350 from its nearer end, r = 1350 / 3700; the top bar's the
// box's upper edge at x 3000, r = 2850 / 5700 = 0.5. The right slab's box,
// 6000..12000 x 0..4000, places the bottom bar at 4000 x 1350 / 3700 =
// 1459.46 above its lower edge and the top bar at 6000 x 0.5 = 3000 from its
// left edge (x 9000). Over the right slab less the beams, 6150..11850 x
// 150..3850, the bars are those of the left slab: 19 of 6000 mm (3.7 kg)
// and 29 of 4260 mm (1.68 kg). Before, each box started at the origin: the
// bottom bar landed at 1558.44 and the top bar's line at x 5846.15 missed
// the right slab, which got no top bar.
TEST_F(LibraryTakeOff, BarsAppliedToTheSlabOfTheSameNameGetTheSourceSlabsFigures)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBays(true));
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    const std::vector<TCaDigitizerShape*> slabs = PlacedOf("现浇板");
    ASSERT_EQ(slabs.size(), 2u);
    ASSERT_EQ(kvld::ComponentOf(slabs[1])->GetName(), kvld::ComponentOf(slabs[0])->GetName());

    ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "底筋", "C10@200"), nullptr);
    ASSERT_EQ(LayOverTheSlabAt({2000, 1500}, "板受力筋", 0).size(), 1u);
    ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "面筋", "C8@200"), nullptr);
    ASSERT_EQ(LayOverTheSlabAt({3000, 1500}, "板受力筋", 1).size(), 2u);
    FProject->Calculate();

    TCaBaseCommand* command = StartAsking(&LibraryTakeOff::StartCommand<TCaDisposeSupportSteelBySameNameBoardCommand>,
                                          std::make_shared<kvld::test::TBoardSteelView>());
    ASSERT_NE(command, nullptr);
    for (const TCaMouseButton button : {TCaMouseButton::Left, TCaMouseButton::Right}) {
        command->MouseDown(button, 0, 0, 0, ImageOf(2000, 2000));
        command->MouseUp(button, 0, 0, 0, ImageOf(2000, 2000));
    }
    FMediator.SetCurrentCommand(nullptr);
    EXPECT_EQ(MessageTexts().back(), "当前有1块板受力筋应用成功");

    // Each bar laid on the right slab by its range line's middle.
    std::map<std::pair<long, long>, TCaDigitizerShape*> copies;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
        if (auto* line = dynamic_cast<TCaShapeSteelLine*>(shape->GetShapeGraphic());
            line && shape->GetCompSubClass() == "板受力筋" && line->GetBarPoints()->GetCount() == 2) {
            TCaDigitizerPointList& range = *line->GetBarPoints();
            const double x = (range.GetPoint(0)->GetX() + range.GetPoint(1)->GetX()) / 2;
            const double y = (range.GetPoint(0)->GetY() + range.GetPoint(1)->GetY()) / 2;
            if (x > 6000)
                copies[{std::lround(x), std::lround(y * 100)}] = shape;
        }
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies.contains({9000, 145946}));
    ASSERT_TRUE(copies.contains({9000, 200000}));

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(SlabBarRows(*copies[{9000, 145946}]), (TRows{{"底筋 C10 6000 3.7 0001", 19}}));
    EXPECT_EQ(SlabBarRows(*copies[{9000, 200000}]), (TRows{{"面筋 C8 4260 1.68 0001", 29}}));
}

// "自动布置" of negative bars on the current sheet, by the beams' spans, by the
// slabs' edges or by both.
struct TAutoNegativeCase {
    bool ByGirder;
    bool ByBoard;
};

class AutoNegativeBars : public TwoBaySlabSteel, public ::testing::WithParamInterface<TAutoNegativeCase> {};

// Hand working (the shipped steel data as for the negative bars above: a
// label measured from the support's centre line, both labels including the
// support, 负筋根数计算方式 向上取整+1, 分布钢筋根数计算方式 向下取整+1, A8@250 for
// 120 slabs lapping 150 with a crossing negative bar, la = 320 not fitting
// in 300 - 20, the bend 120 - 15 = 105 at a free end in the slab). The two
// bays, recalculated once; a 板负筋 C10@200 with both labels 1000. Each of the
// seven beam spans is a slab edge, and each gets one bar at its middle; with
// both boxes ticked the edges find the beams' bars already there. The
// labels run 1000 to each side of the support's line, and an edge bar's
// outer label reaches past its edge beam, where no slab holds it: its bars
// cover the slab only, from the beam's face to the inner label.
// - Edge bars along X (y 0 and y 4000, each bay): across x 150..5850 between
//   the side beams, (5700 - 200) / 200 = 27.5 -> 29 bars, each 1000 - 150 =
//   850 in the slab, 300 - 20 + 15 x 10 = 430 into the beam and bent 105 at
//   the free end: 1385 mm, 0.85 kg, picture 2001. Distribution bars over
//   the 850 in the slab, (850 - 125) / 250 = 2.9 -> 3, along X between the
//   side beams, 5700, their ends in the ranges of the bars on the side
//   beams, lapping 150 each: 6000 mm, 2.37 kg.
// - Edge bars along Y (x 0 and x 12000): across y 150..3850, (3700 - 200) /
//   200 = 17.5 -> 19 bars of 1385 mm; 3 distribution bars of 3700 + 2 x 150
//   = 4000 mm, 1.58 kg.
// - The middle bar (x 6000): 5000..7000 over the beam, 19 bars of 2000 + 2 x
//   105 = 2210 mm, 1.36 kg; 3 distribution bars each side of 4000 mm.
// Summary: HRB400 4 x 29 x 0.85 + 2 x 19 x 0.85 + 19 x 1.36 = 98.6 + 32.3 +
// 25.84 = 156.74 kg; HPB300 4 x 3 x 2.37 + 2 x 3 x 1.58 + 6 x 1.58 = 28.44 +
// 9.48 + 9.48 = 47.4 kg. Before, an edge bar's bars ran on into the air past
// the beam: along X 28 of 2105 mm (2000 + 105) and 2 of 1685 mm, along Y 18
// and 2. And with both boxes ticked the beam spans along X, fitted to the
// far faces of the beams they meet (-150..6150), were taken for other
// supports than the slab edges on them, so each of those edges took a second
// bar: HRB400 255.34 kg, HPB300 75.84 kg.
TEST_P(AutoNegativeBars, NegativeBarsLaidOnTheSpansOrEdgesCoverTheSlabsOnly)
{
    const TAutoNegativeCase& c = GetParam();
    ASSERT_NE(NegativeBarDefinition(FromLibrary("板负筋"), "C10@200", "1000", "1000"), nullptr);
    kvld::SetAutoBoardBearingSteelDialog([&c](kvld::TAutoBoardBearingSteelSettings& Settings) {
        Settings.ByGirder = c.ByGirder;
        Settings.ByBoard = c.ByBoard;
        Settings.CurBluePrint = true;
        return true;
    });
    auto& command = Cached<TCaDisposeBoardBearingSteelByAutoCommand>();
    command.SetProxy(&FProxy);
    StartOnMediator<TCaDisposeBoardBearingSteelByAutoCommand>();
    FMediator.SetCurrentCommand(nullptr);
    kvld::SetAutoBoardBearingSteelDialog({});

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    // The bars of each bar by the middle of its support, "x y" (a beam's span
    // runs on to the far faces of the beams it meets, a slab's edge not).
    std::multimap<std::string, TRows> bars;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
        if (TCaPointList* ends = shape->GetPointList(); shape->GetCompSubClass() == "板负筋" && ends->GetCount() == 2)
            bars.emplace(kvld::FloatToStr((ends->GetPoint(0)->GetX() + ends->GetPoint(1)->GetX()) / 2) + " " +
                             kvld::FloatToStr((ends->GetPoint(0)->GetY() + ends->GetPoint(1)->GetY()) / 2),
                         SlabBarRows(*shape));
    const TRows alongX{{"负筋 C10 1385 0.85 2001", 29}, {"分布钢筋 A8 6000 2.37 0001", 3}};
    const TRows alongY{{"负筋 C10 1385 0.85 2001", 19}, {"分布钢筋 A8 4000 1.58 0001", 3}};
    EXPECT_EQ(bars, (std::multimap<std::string, TRows>{
                        {"3000 0", alongX},
                        {"9000 0", alongX},
                        {"3000 4000", alongX},
                        {"9000 4000", alongX},
                        {"0 2000", alongY},
                        {"12000 2000", alongY},
                        {"6000 2000", {{"负筋 C10 2210 1.36 2001", 19}, {"分布钢筋 A8 4000 1.58 0001", 6}}}}));
    const std::map<std::string, std::string> weights = SteelWeights(*FProject);
    EXPECT_EQ(weights, (std::map<std::string, std::string>{{"HPB300(A)(10以内)", "47.4"},
                                                           {"HRB400(C)(20以内)", "156.74"}}));
}

INSTANTIATE_TEST_SUITE_P(Placements, AutoNegativeBars,
                         ::testing::Values(TAutoNegativeCase{true, false}, TAutoNegativeCase{false, true},
                                           TAutoNegativeCase{true, true}),
                         [](const ::testing::TestParamInfo<TAutoNegativeCase>& Info) {
                             return std::string(Info.param.ByGirder ? "Beams" : "") +
                                    (Info.param.ByBoard ? "Edges" : "");
                         });

// Hand working (the shipped steel data as for the span-slab bar above): the
// two bays, recalculated once; one 跨板受力筋 C10@200, labels 1000 / 0, laid by
// "单板布置" over the right slab "垂直". Its range line runs along Y from the
// slab's upper edge, where the left label starts, so the label reaches 1000
// past the edge beam at y = 4000, where no slab lies: the bars cover the
// slab only, y 150..3850 between the beams' faces, 3700, and anchor in both
// beams, la = 320 not fitting in 300 - 20: 300 - 20 + 15 x 10 = 430 each,
// 3700 + 860 = 4560 mm, 4.56 x 0.617 = 2.81352 -> 2.81 kg, picture 2001;
// across x 6150..11850, (5700 - 200) / 200 = 27.5 -> 29 bars. Distribution
// bars A8@250 along X over y 150..3850, (3700 - 125) / 250 = 14.3 -> 15, each
// 5700 - 2 x 125 = 5450 mm, 2.15 kg. Before, the bars ran on through the
// edge beam into the air, 4550 + 430 = 4980 mm, 3.07 kg, bent at one end.
TEST_F(LibraryTakeOff, ASpanSlabBarWhoseLabelRunsPastAnEdgeBeamAnchorsInTheBeam)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    ASSERT_NO_FATAL_FAILURE(DrawTwoBaysRecalculated());
    ASSERT_NE(NegativeBarDefinition(FromLibrary("跨板受力筋"), "C10@200", "1000", "0",
                                    "TCaSpanBoardCompSteelParameterizeShape"),
              nullptr);
    const std::vector<TCaDigitizerShape*> bars = LayOverTheSlabAt({9000, 2000}, "跨板受力筋", 1);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    EXPECT_EQ(SlabBarRows(*bars[0]), (std::map<std::string, std::size_t>{{"跨板受力筋 C10 4560 2.81 2001", 29},
                                                                         {"分布钢筋 A8 5450 2.15 0001", 15}}));
}

// Hand working (the bay dug by two pillars and its two top bars C10@150 of
// the test above, with the steel setting 板受力筋/板带钢筋按平均长度计算 "是"): the
// bars of each component, of one grade and diameter, merge into one bar of
// their average length in whole millimetres and their summed count, its
// formula "[钢筋平均长度]":
// - along X, 37 of 6570 mm and 1 of 6385 mm: (37 x 6570 + 6385) / 38 =
//   249475 / 38 = 6565.1 -> 6565 mm, 38 bars, 6.565 x 0.617 = 4.05 kg each;
// - along Y, 33 of 6570 and 5 of 6385: (216810 + 31925) / 38 = 248735 / 38 =
//   6545.7 -> 6546 mm, 38 bars, 6.546 x 0.617 = 4.04 kg each.
// Summary HRB400 38 x 4.05 + 38 x 4.04 = 307.42 kg.
TEST_F(LibraryTakeOff, WithAverageLengthsASlabBarsBarsOfOneSizeMergeIntoOneOfTheirMeanLength)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->FindByCode("板受力筋/板带钢筋按平均长度计算"), nullptr);
    settings->FindByCode("板受力筋/板带钢筋按平均长度计算")->SetValue("是");
    std::vector<TCaDigitizerShape*> bars;
    ASSERT_NO_FATAL_FAILURE(LayTopBarsBothWaysOverABayDugByPillars(bars));

    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    const auto merged = [](TCaDigitizerShape& Bar) {
        std::vector<std::string> rows;
        auto* steel = dynamic_cast<TCaSteel*>(Instance(Bar).GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
        for (int k = 0; list && k < list->GetCount(); ++k) {
            TCaBaseCompSteel& one = *list->Items(k);
            rows.push_back(one.GetSteelLevel() + one.GetSteelDiameter() + " " + kvld::FloatToStr(one.GetSteelLength()) +
                           " " + one.GetSteelRadical() + " " + kvld::FloatToStr(one.GetSteelWeight()) + " " +
                           one.GetSteelFormula());
        }
        return rows;
    };
    EXPECT_EQ(merged(*bars[0]), std::vector<std::string>{"C10 6565 38 4.05 [钢筋平均长度]"});
    EXPECT_EQ(merged(*bars[1]), std::vector<std::string>{"C10 6546 38 4.04 [钢筋平均长度]"});
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "307.42"}}));
}

// Hand working (the library 现浇板 120): a slab 0..6000 x 0..4000 with a
// recess 1000 x 1000 and 50 deep about (3000, 2000), as the IFC import leaves
// one: cut through the slab, and a 现浇板 70 thick, the slab left under it,
// in its outline. The slab less the cut, 24 - 1 = 23 m2, 23 x 0.12 = 2.76 m3,
// and the rest 1 x 0.07 = 0.07 m3: 2.83 m3, the slab's 2.88 less the recess's
// 1 x 0.05. The formwork under them is the slab's whole 24 m2.
TEST_F(LibraryTakeOff, ARecessCutThroughWithTheSlabLeftUnderItTakesOnlyItsDepthOutOfTheSlab)
{
    TCaDigitizerShape* slab = Draw("现浇板", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    ASSERT_NE(slab, nullptr);
    slab->RebuildPolygons();
    FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(slab));
    const std::vector<GPointF> recess = {{2500, 1500}, {3500, 1500}, {3500, 2500}, {2500, 2500}};
    ASSERT_NE(kvld::PlaceSlabOpening(FMediator, recess, false, 0), nullptr);
    TCaDigitizerShape* rest = Draw("现浇板", recess);
    ASSERT_NE(rest, nullptr);
    rest->RebuildPolygons();
    Instance(*rest).GetParamList()->SetParamExprByCode("板厚", "70");
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_DOUBLE_EQ(Instance(*slab).GetParamValue("清单实体"), 2.76);
    EXPECT_DOUBLE_EQ(Instance(*rest).GetParamValue("清单实体"), 0.07);
    EXPECT_DOUBLE_EQ(Instance(*slab).GetParamValue("清单模板") + Instance(*rest).GetParamValue("清单模板"), 24);
}

// Hand working (the shipped steel data as for the bars over one slab above;
// the library 现浇板 120 with the cover 15): four library 框架梁 300 x 600
// round the bay 0..6000 x 0..4000, the slab, and an opening 1000 x 1000 about
// (3000, 2000) cut from it as "矩形板洞" cuts one (x 2500..3500, y
// 1500..2500); recalculated: the slab less the beams and the opening, 5.7 x
// 3.7 - 1 = 20.09 m2, 20.09 x 0.12 = 2.4108 -> 2.41 m3. Then two 板受力筋
// C10@200 by "单板布置": a bottom bar "水平" and a top bar "垂直".
// - Bottom bars: 19 lines across y 150..3850 at 250, 450, ..., 1850 and 3750,
//   3550, ..., 1950; the five at 1650, 1850, 1950, 2150 and 2350 cross the
//   opening and stop at its edges, each side its own bar. A full bar: 150 +
//   5700 + 150 = 6000 mm, 3.7 kg; a piece from the beam to the opening,
//   2350 in the slab and 150 into the beam, at the opening the cover less
//   and bent across the slab to its top, 120 - 2 x 15 = 90 (22G101-1 洞边被切断
//   钢筋端部构造): 150 + 2350 - 15 + 90 = 2575 mm, 2.575 x 0.617 = 1.5888 ->
//   1.59 kg, picture 1001 (bent at the opening). 14 full bars and 10 pieces.
// - Top bars: 29 lines across x 150..5850, five (2650, 2850, 2950, 3150,
//   3350) crossing the opening. A full bar: la = 320 does not fit in 300 -
//   20, so 300 - 15 + 15 x 10 = 435 into each beam, 3700 + 870 = 4570 mm,
//   2.82 kg, picture 2001; a piece: 435 + 1350 - 15 + 90 = 1860 mm, 1.86 x
//   0.617 = 1.1476 -> 1.15 kg, bent at both ends, picture 2001. 24 and 10.
// - Added bars (洞口补强筋, 22G101-1 板开洞BD与洞边加强钢筋构造, none given):
//   the opening's side is over 300 and not over 1000, so on each side two
//   bars of the cut bars' grade whose area is half the five cut C10 bars'
//   at least: 2 x 12^2 = 288 >= 5 x 10^2 / 2 = 250, C12. Each the opening's
//   1000 and la = 35d = 420 (HRB400 in C30) past either side, within the
//   slab: 1840 mm, 1.84 x 0.888 = 1.63392 -> 1.63 kg; four with each layer.
// Summary HRB400 14 x 3.7 + 10 x 1.59 + 24 x 2.82 + 10 x 1.15 + 8 x 1.63 =
// 51.8 + 15.9 + 67.68 + 11.5 + 13.04 = 159.92 kg. Before, every bar ran on
// over the opening (19 x 6000 and 29 x 4570, 152.08 kg); and a bar along Y
// whose one end was free took its support at that end; then the cut bars
// stopped straight at the opening, with no added bars (145.68 kg).
TEST_F(LibraryTakeOff, SlabBarsStopAtAnOpeningOfTheSlabAsAtAFreeEdge)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    TCaDigitizerShape* slab = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawBayOnFourBeams(slab));
    FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(slab));
    ASSERT_NE(kvld::PlaceSlabOpening(FMediator, {{2500, 1500}, {2500, 2500}, {3500, 2500}, {3500, 1500}}, false, 0),
              nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_DOUBLE_EQ(Instance(*slab).GetParamValue("清单实体"), 2.41);

    const std::vector<TCaDigitizerShape*> bars = LayBottomAndTopBars("板受力筋", "C10@200");
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(SlabBarRows(*bars[0]), (TRows{{"底筋 C10 6000 3.7 0001", 14},
                                            {"底筋 C10 2575 1.59 1001", 10},
                                            {"洞口补强筋 C12 1840 1.63 0001", 4}}));
    EXPECT_EQ(SlabBarRows(*bars[1]), (TRows{{"面筋 C10 4570 2.82 2001", 24},
                                            {"面筋 C10 1860 1.15 2001", 10},
                                            {"洞口补强筋 C12 1840 1.63 0001", 4}}));
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "159.92"}}));
}

// Hand working (the bay on four beams and the shipped data of the test above;
// the library 现浇板 120 with the cover 15): an opening cut about (3000,
// 2000) as "矩形板洞" cuts one into the slab laid with two 板受力筋 bottom bars
// C10@150 by "单板布置", "水平" and "垂直"; recalculated. 22G101-1 板开洞BD与洞边加强钢筋构造
// (洞边无集中荷载):
// - Lines: along X across y 150..3850, (3700 - 150) / 150 = 23.7 -> 24 + 1 =
//   25 at 225, 375, ..., 1875 and 3775, 3625, ..., 1975; along Y across x
//   150..5850, (5700 - 150) / 150 = 37 + 1 = 38 at 225, ..., 2925 and 5775,
//   ..., 3075. A full bar anchors max(ha/2, 5d) = 150 in each beam: along X
//   6000 mm, 3.7 kg; along Y 4000 mm, 4 x 0.617 = 2.468 -> 2.47 kg.
// - A piece stops at the opening the cover short and is bent up across the
//   slab, 120 - 2 x 15 = 90 (洞边被切断钢筋端部构造), picture 1001.
// - Added bars beside an opening over 300 and not over 1000: on each side
//   two of the cut bars' grade, of the least diameter of 12 or more whose
//   area is half the cut bars' at least, each the opening's side and la =
//   35d (HRB400 in C30) past either side.
// Cases:
// - 300 x 300 (x 2850..3150, y 1850..2150): the bars pass round it, none is
//   cut and none added: 25 x 3.7 + 38 x 2.47 = 92.5 + 93.86 = 186.36 kg.
// - 1000 x 800 (x 2500..3500, y 1600..2400): along X five lines cut (1725,
//   1875, 1975, 2125, 2275), pieces 150 + 2350 - 15 + 90 = 2575 mm, 1.5888 ->
//   1.59 kg; 2 x 12^2 = 288 >= 5 x 100 / 2 = 250: C12, 1000 + 2 x 420 =
//   1840 mm, 1.84 x 0.888 = 1.63392 -> 1.63 kg. Along Y six (2625, 2775,
//   2925, 3075, 3225, 3375), pieces 150 + 1450 - 15 + 90 = 1675 mm, 1.0335 ->
//   1.03 kg; 288 < 6 x 100 / 2 = 300, 2 x 14^2 = 392: C14, 800 + 2 x 490 =
//   1780 mm, 1.78 x 1.208 = 2.15024 -> 2.15 kg. Summary 20 x 3.7 + 10 x 1.59
//   + 4 x 1.63 + 32 x 2.47 + 12 x 1.03 + 4 x 2.15 = 74 + 15.9 + 6.52 + 79.04
//   + 12.36 + 8.6 = 196.42 kg.
// - 1200 x 1200 (x 2400..3600, y 1400..2600): over 1000 the design gives its
//   edge members, so no bars are added; along X nine lines cut, pieces 150 +
//   2250 - 15 + 90 = 2475 mm, 1.527 -> 1.53 kg; along Y eight, pieces 150 +
//   1250 - 15 + 90 = 1475 mm, 0.91 kg. Summary 16 x 3.7 + 18 x 1.53 + 30 x
//   2.47 + 16 x 0.91 = 59.2 + 27.54 + 74.1 + 14.56 = 175.4 kg.
// An opening's length along X and width along Y, and the bars each way
// ("kind grade length weight picture" with their counts) and the summary.
struct TSlabOpeningCase {
    double FLength;
    double FWidth;
    std::map<std::string, std::size_t> FAlongX;
    std::map<std::string, std::size_t> FAlongY;
    const char* FWeight;
};

void PrintTo(const TSlabOpeningCase& Case, std::ostream* Out) { *Out << Case.FLength << " x " << Case.FWidth; }

// The cases worked by hand above, in that order.
std::vector<TSlabOpeningCase> SlabOpeningCases()
{
    return {
        TSlabOpeningCase{300, 300, {{"底筋 C10 6000 3.7 0001", 25}}, {{"底筋 C10 4000 2.47 0001", 38}}, "186.36"},
        TSlabOpeningCase{
            1000, 800,
            {{"底筋 C10 6000 3.7 0001", 20}, {"底筋 C10 2575 1.59 1001", 10}, {"洞口补强筋 C12 1840 1.63 0001", 4}},
            {{"底筋 C10 4000 2.47 0001", 32}, {"底筋 C10 1675 1.03 1001", 12}, {"洞口补强筋 C14 1780 2.15 0001", 4}},
            "196.42"},
        TSlabOpeningCase{1200, 1200, {{"底筋 C10 6000 3.7 0001", 16}, {"底筋 C10 2475 1.53 1001", 18}},
                         {{"底筋 C10 4000 2.47 0001", 30}, {"底筋 C10 1475 0.91 1001", 16}}, "175.4"},
    };
}

class SlabOpeningBars : public LibraryTakeOff, public ::testing::WithParamInterface<TSlabOpeningCase> {
protected:
    // The bay on four beams with its two bottom bars C10@150 laid and
    // calculated; the placed bars along X and along Y.
    void LayBarsBothWays(TCaDigitizerShape*& Slab, std::vector<TCaDigitizerShape*>& Bars)
    {
        ASSERT_NO_FATAL_FAILURE(DrawBayOnFourBeams(Slab));
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        for (const std::uint8_t mode : {0, 1}) {
            ASSERT_NE(SlabBarDefinition(FromLibrary("板受力筋"), "底筋", "C10@150"), nullptr);
            Bars = LayOverTheSlabAt({1000, 1000}, "板受力筋", mode);
        }
        ASSERT_EQ(Bars.size(), 2u);
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
    }
    // The case's opening about (3000, 2000) as "矩形板洞" cuts one.
    void CutOpening(TCaDigitizerShape& Slab, const TSlabOpeningCase& Case)
    {
        FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(&Slab));
        const double x0 = 3000 - Case.FLength / 2;
        const double x1 = 3000 + Case.FLength / 2;
        const double y0 = 2000 - Case.FWidth / 2;
        const double y1 = 2000 + Case.FWidth / 2;
        ASSERT_NE(kvld::PlaceSlabOpening(FMediator, {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, false, 0), nullptr);
    }
    void ExpectTheCasesBars(const std::vector<TCaDigitizerShape*>& Bars, const TSlabOpeningCase& Case)
    {
        EXPECT_EQ(SlabBarRows(*Bars[0]), Case.FAlongX);
        EXPECT_EQ(SlabBarRows(*Bars[1]), Case.FAlongY);
        EXPECT_EQ(SteelWeights(*FProject),
                  (std::map<std::string, std::string>{{"HRB400(C)(20以内)", Case.FWeight}}));
    }
};

TEST_P(SlabOpeningBars, AnOpeningOverThreeHundredCutsTheSlabBarsAndUpToOneThousandTakesAddedBarsBesideIt)
{
    const TSlabOpeningCase& c = GetParam();
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    TCaDigitizerShape* slab = nullptr;
    std::vector<TCaDigitizerShape*> bars;
    ASSERT_NO_FATAL_FAILURE(LayBarsBothWays(slab, bars));
    // The opening is added to the slab its bars were laid over already.
    ASSERT_NO_FATAL_FAILURE(CutOpening(*slab, c));
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    ExpectTheCasesBars(bars, c);

    // Saved and opened again, the bars are read back as they were stored.
    const kvld::test::TTempFolder folder;
    TCaDocument reopened;
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(folder, reopened));
    EXPECT_EQ(PlacedBarRows(*reopened.GetProject(), "板受力筋"),
              (std::vector<std::map<std::string, std::size_t>>{c.FAlongX, c.FAlongY}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SlabOpeningBars, ::testing::ValuesIn(SlabOpeningCases()));

// The 1000 x 800 opening of the cases above taken away again: at the next
// "重新计算" the bars run whole over the slab, as the 300 x 300 one leaves
// them (nothing tells the bars that their slab lost an opening).
TEST_F(SlabOpeningBars, BarsCutByAnOpeningTakenAwayRunWholeAtTheNextRecalculation)
{
    const std::vector<TSlabOpeningCase> cases = SlabOpeningCases();
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    TCaDigitizerShape* slab = nullptr;
    std::vector<TCaDigitizerShape*> bars;
    ASSERT_NO_FATAL_FAILURE(LayBarsBothWays(slab, bars));
    ASSERT_NO_FATAL_FAILURE(CutOpening(*slab, cases[1]));
    TCaDigitizerShape* opening = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    ExpectTheCasesBars(bars, cases[1]);

    kvld::RemovePlacedShapes(FProject, *FSheet, {opening});
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    ExpectTheCasesBars(bars, cases[0]);
}

// Hand working (the foundation storey; the shipped steel data:
// 筏形基础边缘第一根钢筋距基础边/梁边的距离 min(75,s/2), 筏基受力筋根数计算方式 向上取整+1;
// the library 筏板 with the foundation cover 40 of 混凝土保护层.xml, environment
// 一; C12 0.888 kg/m): a library 筏板 0..6000 x 0..4000 with nothing round it,
// and two 筏板主筋 C12@200 by "单板布置": a bottom bar "水平" and a top bar
// "垂直".
// - The first bar lies min(75, 200 / 2) = 75 from each edge: along X across
//   y 0..4000, (4000 - 150) / 200 = 19.25 -> 20 + 1 = 21 bars; along Y
//   across x 0..6000, (6000 - 150) / 200 = 29.25 -> 31.
// - Each end meets nothing past the raft's edge (相交构件 无): the free edge
//   of a raft takes the node 筏板端部节点, whose shipped 节点1 (22G101-3 板边缘
//   侧面封边构造, U形筋构造封边) takes the bar the cover short of the edge and
//   bends it 12d = 144: along X 6000 - 2 x 40 + 2 x 144 = 6208 mm, 6.208 x
//   0.888 = 5.5127 -> 5.51 kg; along Y 4000 - 80 + 288 = 4208 mm, 3.7367 ->
//   3.74 kg.
// Summary HRB400 21 x 5.51 + 31 x 3.74 = 115.71 + 115.94 = 231.65 kg.
// Before, every raft main bar was 0 long and weighed nothing (no end rules,
// and a formula that began with "+"); and the raft had no cover, and each
// bar's far end looked for what it met from the origin.
void LibraryTakeOff::ExpectTheLoneRaftsMainBars(const std::vector<GPointF>& Pillars, const char* Construction,
                                                 const TLoneRaftBars& Bars)
{
    const TShippedSteelTakeOff steel{*FProject};
    ASSERT_TRUE(ChooseShippedConstruction("筏板端部节点", Construction));
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    for (const GPointF& at : Pillars)
        ASSERT_NE(Draw("砼柱", {at}), nullptr);
    TCaDigitizerShape* raft = Draw("筏板", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    ASSERT_NE(raft, nullptr);
    raft->RebuildPolygons();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    EXPECT_EQ(Instance(*raft).GetParamValue("保护层厚度"), 40);
    const std::vector<TCaDigitizerShape*> bars = LayBottomAndTopBars("筏板主筋", "C12@200");
    foundations.reset();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    // "kind grade length weight" of each bar, with their counts.
    const auto rows = [](TCaDigitizerShape& Bar) {
        std::map<std::string, std::size_t> counted;
        for (const auto& [row, count] : SlabBarRows(Bar))
            counted[row.substr(0, row.rfind(' '))] += count;
        return counted;
    };
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(rows(*bars[0]), (TRows{{Bars.FAlongX, 21}}));
    EXPECT_EQ(rows(*bars[1]), (TRows{{Bars.FAlongY, 31}}));
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", Bars.FWeight}}));
}

TEST_F(LibraryTakeOff, RaftMainBarsLaidOverARaftBendTheCoverShortOfItsFreeEdges)
{
    ExpectTheLoneRaftsMainBars({}, "节点1", {});
}

// Hand working (the lone raft above, 500 thick): "节点设置" choosing
// 筏板端部节点's construction 节点2 (22G101-3 板边缘侧面封边构造, 纵筋弯钩交错封边)
// bends the top and bottom bars at a free edge so that their hooks overlap
// 150: each (500 - 2 x 40 + 150) / 2 = 285 long. Along X 5920 + 2 x 285 =
// 6490 mm, 5.76312 -> 5.76 kg; along Y 3920 + 570 = 4490 mm, 3.98712 -> 3.99
// kg. Summary 21 x 5.76 + 31 x 3.99 = 120.96 + 123.69 = 244.65 kg.
TEST_F(LibraryTakeOff, ARaftsFreeEdgeBendsItsBarsAsTheConstructionChosenForItsNode)
{
    ExpectTheLoneRaftsMainBars({}, "节点2", {"底筋 C12 6490 5.76", "面筋 C12 4490 3.99", "244.65"});
}

// Hand working (the foundation storey and the shipped steel data as above;
// laE 35d, the anchorage table's lab of HRB400 in the raft's C30 (the
// foundation is 非抗震): C12 420, C14 490;
// C14 1.21 kg/m; the shipped node settings: "筏形基础端部无外伸下部钢筋遇梁构造1"
// and the three like it, 0.5 x 支座宽 - cover + 12d, picture 6021; "筏形基础钢筋
// 遇承台/独基/承台梁/基础联系梁/条基构造" 节点2, laE straight, picture 0001).
// Each raft is drawn with its edges on the centre lines of what is round it,
// so a bar's end lies half the support's width inside it.
// - Four library 基础梁 300 x 600 on the edges of a raft 0..6000 x 0..4000,
//   C12@200. The beams across the bars are left out of the laying region (a
//   beam is along the bars or across them by its centre line); the bottom
//   bars along X keep the beams along them, the top bars (the raft top bars
//   keep every support) do not. So along X the region spans 0..4000:
//   (4000 - 150) / 200 = 19.25 -> 21, each bar over 150..5850; along Y it
//   spans 150..5850: (5700 - 150) / 200 = 27.75 -> 29, each over 150..3850.
//   Each end meets a 基础梁: 0.5 x 300 - 40 + 12 x 12 = 254, so 5700 + 508 =
//   6208 mm, 5.513 -> 5.51 kg, and 3700 + 508 = 4208 mm, 3.737 -> 3.74 kg,
//   picture 6021 from the node.
// - Four library 砼墙 200 thick on the edges: the walls stay in the region, 21
//   and 31 bars as on a lone raft; each end 0.5 x 200 - 40 + 144 = 204: 6408
//   mm, 5.690 -> 5.69 kg, and 4408 mm, 3.914 -> 3.91 kg.
// - Two library two-pile caps 2000 x 800, one centred on the left edge (0, 0)
//   of a raft 0..6000 x -2000..2000, one on its lower edge at (3000, -2000);
//   C12@200 "水平" and C14@200 "垂直". The five bars along X at y -325, -125,
//   -75, 125 and 325 end in the first cap, 2000 long, which holds 2 laE = 840:
//   laE straight, and at their free right end the cover short of the edge and
//   bent 12d (筏板端部节点 节点1): 420 + 6000 - 40 + 144 = 6524 mm, 5.7933 ->
//   5.79 kg; the other 16, free at both ends, are 6208 mm, 5.51 kg. The 11
//   bars along Y over x 2000..4000 (2075..2875 and 2925..3925) end in the
//   second cap, 800 across them, less than 2 x 490: they run through it (half
//   its width more) to its far face, a free face, which bends them 12d = 168
//   as the raft's own free edge does: 4000 + 400 - 80 + 2 x 168 = 4656 mm,
//   5.6338 -> 5.63 kg; the other 20 are 3920 + 336 = 4256 mm, 5.1498 -> 5.15
//   kg. A bar bent by the free-edge node takes its picture 6021.
// - A second raft 6000..12000 beside a raft 0..6000 x 0..4000, C12@200 over
//   the first: the 21 bars along X meet the neighbour at their right end
//   ("筏形基础钢筋锚入相邻筏板构造1", laE straight) and nothing at their left:
//   144 + 6000 - 40 + 420 = 6524 mm, 5.79 kg, picture 0001 of the right end's
//   node; the 31 along Y meet nothing, 4208 mm, 3.74 kg.
// Summary HRB400 (21 x 5.51 + 29 x 3.74) + (21 x 5.69 + 31 x 3.91) + (16 x
// 5.51 + 5 x 5.79 + 20 x 5.15 + 11 x 5.63) + (21 x 5.79 + 31 x 3.74) = 224.17 +
// 240.7 + 282.04 + 237.53 = 984.44 kg.
// Before, every raft bar ending at a beam, wall or cap stopped the cover
// short of the raft's edge (no rule for what it met), a beam's width read 0,
// and the bars into the narrow cap were 3920 mm, as they carried no code.
TEST_F(LibraryTakeOff, RaftMainBarsEndingAtFoundationBeamsWallsPileCapsOrRaftsTakeTheirNodes)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    FFootingShapes["桩承台"] = "TCaRectTwoPegStageParameterizeShape";
    FFootingSizes["桩承台"] = {{"b", "400"}, {"d", "400"}, {"e", "600"}, {"h", "1000"}};
    using TRows = std::map<std::string, std::size_t>;
    struct TCase {
        const char* FRound;
        double FX;
        const char* FAcross;
        TRows FAlongX, FAlongY;
    };
    const TCase cases[] = {
        {"基础梁", 0, "C12@200", {{"底筋 C12 6208 5.51 6021", 21}}, {{"面筋 C12 4208 3.74 6021", 29}}},
        {"砼墙", 20000, "C12@200", {{"底筋 C12 6408 5.69 6021", 21}}, {{"面筋 C12 4408 3.91 6021", 31}}},
        {"桩承台", 40000, "C14@200",
         {{"底筋 C12 6208 5.51 6021", 16}, {"底筋 C12 6524 5.79 6021", 5}},
         {{"面筋 C14 4256 5.15 6021", 20}, {"面筋 C14 4656 5.63 6021", 11}}},
        {"筏板", 60000, "C12@200", {{"底筋 C12 6524 5.79 0001", 21}}, {{"面筋 C12 4208 3.74 6021", 31}}},
    };
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> laid;
    for (const TCase& c : cases) {
        const double x = c.FX;
        const bool caps = std::string_view(c.FRound) == "桩承台";
        const double low = caps ? -2000 : 0;
        const GPointF corners[] = {{x, low}, {x + 6000, low}, {x + 6000, low + 4000}, {x, low + 4000}};
        if (caps) {
            ASSERT_NE(Draw("桩承台", {{x, 0}}), nullptr);
            ASSERT_NE(Draw("桩承台", {{x + 3000, -2000}}), nullptr);
        } else if (std::string_view(c.FRound) == "筏板") {
            TCaDigitizerShape* next = Draw("筏板", {{x + 6000, 0}, {x + 12000, 0}, {x + 12000, 4000}, {x + 6000, 4000}});
            ASSERT_NE(next, nullptr);
            next->RebuildPolygons();
        } else {
            for (int i = 0; i < 4; ++i)
                ASSERT_NE(Draw(c.FRound, {corners[i], corners[(i + 1) % 4]}), nullptr);
        }
        TCaDigitizerShape* raft = Draw("筏板", {corners[0], corners[1], corners[2], corners[3]});
        ASSERT_NE(raft, nullptr);
        raft->RebuildPolygons();
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (const TCase& c : cases) {
        ASSERT_NE(SlabBarDefinition(FromLibrary("筏板主筋"), "底筋", "C12@200"), nullptr);
        TCaDigitizerShape* alongX = LayOverTheSlabAt({c.FX + 1000, 1000}, "筏板主筋", 0).back();
        ASSERT_NE(SlabBarDefinition(FromLibrary("筏板主筋"), "面筋", c.FAcross), nullptr);
        laid.emplace_back(alongX, LayOverTheSlabAt({c.FX + 1000, 1000}, "筏板主筋", 1).back());
    }
    foundations.reset();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FRound);
        EXPECT_EQ(SlabBarRows(*laid[i].first), cases[i].FAlongX);
        EXPECT_EQ(SlabBarRows(*laid[i].second), cases[i].FAlongY);
    }
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "984.44"}}));
}

// Hand working (the foundation storey and the shipped steel data of the test
// above: la = laE 35d = 420 for C12 in the 非抗震 foundation, cover 40, C12
// 0.888 kg/m; the node settings' 节点1 of the three step nodes). Two library
// 筏板 side by side, A 0..6000 and B 6000..12000 x 0..4000, A 500 thick at the
// storey's level; B set lower by its 顶标高 and 板厚度. C12@200 bottom and top
// bars laid along X over each raft: 21 a layer, each over its raft's 6000,
// its free end the cover short and bent 12d (筏板端部节点 节点1, 104, picture
// 6021). The layer whose level steps at the rafts' shared edge follows
// 22G101-3's constructions of a raft's section change (平板式筏基变截面部位钢筋构造),
// measured straight:
// - high side (its top, or its bottom, above the neighbour's): a top bar runs
//   the cover short of the edge, bends down the step and anchors la into the
//   low raft, -40 + 300 + 420 = 680; a bottom bar runs la straight into the
//   low raft, 420.
// - low side: a top bar runs la straight into the high raft, 420; a bottom
//   bar bends up the step and anchors la in the high raft, 680.
// A layer without a step anchors la into the neighbour as before (筏形基础
// 钢筋锚入相邻筏板构造1, 420, picture 0001). So a bar is 104 + 6000 + 420 =
// 6524 mm, 5.793 -> 5.79 kg, or 104 + 6000 + 680 = 6784 mm, 6.024 -> 6.02 kg;
// its picture is its right end's: A's the step node's (1001 bent, 0001
// straight), B's the free end's 6021.
// - 板顶有高差: B's top 300 lower, 200 thick (bottoms level): A's top bars
//   6784 (1001), its bottom bars 6524 (0001); B's top 6524, bottom 6524.
// - 板底有高差: B 800 thick, tops level, its bottom 300 lower: A's top 6524
//   (0001), bottom 6524 (0001); B's top 6524, bottom 6784.
// - 板顶板底均有高差: B 500 thick, 300 lower: A's top 6784 (1001), bottom 6524
//   (0001); B's top 6524, bottom 6784.
// With a library 基础梁 300 x 600 on the shared edge (x = 6000) every bar
// stops at the beam's face, 6000 - 150 = 5850 of its raft, and the step is
// found past the beam:
// - 板顶有高差 (梁板式筏形基础顶部高差节点, the beam named at the step): both
//   sides' top bars la straight into the beam, 104 + 5850 + 420 = 6374 mm,
//   5.66 kg (0001 for A); the bottom bars, level, la as before, 6374.
// - 板底有高差: A's bottom bars (high) la straight, 6374 (0001); B's (low)
//   -40 + 300 + 420 = 680 bent up the step: 104 + 5850 + 680 = 6634 mm,
//   5.891 -> 5.89 kg; the top bars, level, meet the beam as any raft top bar
//   ending at one (筏形基础端部无外伸上部钢筋遇梁构造1, 0.5 x 300 - 40 + 144 =
//   254): 104 + 5850 + 254 = 6208 mm, 5.513 -> 5.51 kg, 6021.
// Before, "是否变截面" was always "否": every bar at the edge 6524 mm, and at
// the beam B's bottom bars 6374.
TEST_F(LibraryTakeOff, RaftsOfDifferentLevelsStepTheirBarsAtTheirSharedEdge)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    using TRows = std::map<std::string, std::size_t>;
    struct TCase {
        const char* FName;
        double FDrop, FThickness;
        bool FBeam;
        const char *FTopA, *FBottomA, *FTopB, *FBottomB;
    };
    const TCase cases[] = {
        {"板顶有高差", 300, 200, false, "6784 6.02 1001", "6524 5.79 0001", "6524 5.79 6021", "6524 5.79 6021"},
        {"板底有高差", 0, 800, false, "6524 5.79 0001", "6524 5.79 0001", "6524 5.79 6021", "6784 6.02 6021"},
        {"板顶板底均有高差", 300, 500, false, "6784 6.02 1001", "6524 5.79 0001", "6524 5.79 6021", "6784 6.02 6021"},
        {"梁板式 板顶有高差", 300, 200, true, "6374 5.66 0001", "6374 5.66 0001", "6374 5.66 6021", "6374 5.66 6021"},
        {"基础梁处板底有高差", 0, 800, true, "6208 5.51 6021", "6374 5.66 0001", "6208 5.51 6021", "6634 5.89 6021"},
    };
    std::vector<std::pair<TCaDigitizerShape*, TCaDigitizerShape*>> rafts;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double y = 10000.0 * static_cast<double>(i);
        std::pair<TCaDigitizerShape*, TCaDigitizerShape*> pair;
        for (TCaDigitizerShape** raft : {&pair.first, &pair.second}) {
            const double x = raft == &pair.first ? 0 : 6000;
            *raft = Draw("筏板", {{x, y}, {x + 6000, y}, {x + 6000, y + 4000}, {x, y + 4000}});
            ASSERT_NE(*raft, nullptr);
            (*raft)->RebuildPolygons();
        }
        rafts.push_back(pair);
        if (cases[i].FBeam) {
            ASSERT_NE(Draw("基础梁", {{6000, y}, {6000, y + 4000}}), nullptr);
        }
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double top = Instance(*rafts[i].first).GetParamValue("顶标高");
        Instance(*rafts[i].second).SetParamExpr("顶标高", kvld::FloatToStr(top - cases[i].FDrop));
        Instance(*rafts[i].second).SetParamExpr("板厚度", kvld::FloatToStr(cases[i].FThickness));
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    std::vector<std::array<TCaDigitizerShape*, 4>> laid;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double y = 10000.0 * static_cast<double>(i) + 1000;
        std::array<TCaDigitizerShape*, 4> bars{};
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_NE(SlabBarDefinition(FromLibrary("筏板主筋"), k % 2 == 0 ? "面筋" : "底筋", "C12@200"), nullptr);
            bars[k] = LayOverTheSlabAt({k < 2 ? 1000.0 : 7000.0, y}, "筏板主筋", 0).back();
        }
        laid.push_back(bars);
    }
    foundations.reset();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FName);
        const TCase& c = cases[i];
        const char* rows[] = {c.FTopA, c.FBottomA, c.FTopB, c.FBottomB};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(SlabBarRows(*laid[i][k]),
                      (TRows{{std::string(k % 2 == 0 ? "面筋" : "底筋") + " C12 " + rows[k], 21}}))
                << k;
    }
}

// Hand working (the foundation storey; the shipped steel data: 筏基负筋根数计算方式
// and 筏基受力筋根数计算方式 向上取整+1, 筏形基础边缘第一根钢筋距基础边/梁边的距离
// min(75,s/2); C12 0.888 kg/m). Two library 筏板 0..6000 and 6000..12000 x
// 0..4000 and a library 基础梁 300 x 600 on the edge they share, x = 6000.
// - A 筏板负筋 C12@200 with the labels 900 and 1200 (the section's
//   "非单边标注含支座" 是) laid by "按梁布置" on the beam, its left label on the
//   left: each bar runs from 900 left of the beam's axis to 1200 right of it,
//   neither end at a support, so its length is its labels, 900 + 1200 = 2100
//   mm, 1.8648 -> 1.86 kg, straight, picture 0001. Nothing lies along the
//   bars, so they spread over 0..4000: (4000 - 150) / 200 = 19.25 -> 21.
// - A 跨筏板主筋 C12@200 with the labels 0 and 1200 laid by "单板布置" "水平"
//   over the left raft: each bar runs over the raft and its right label, x
//   0..7200. The beam it crosses is no end support of a spanning raft bar
//   (pile caps, footings, strips and 承台梁 are) and no beam lies along it,
//   so it has no supports: 左标注 + 左弯折长 + 板内净长 + 右标注 + 右弯折长, with
//   板内净长 7200 - 0 - 1200 = 6000: 7200 mm, 6.3936 -> 6.39 kg, picture 0001;
//   21 bars, the first two s/2 from the edges (100 and 3900), then 275, 3725
//   and on.
// Summary HRB400 21 x 1.86 + 21 x 6.39 = 39.06 + 134.19 = 173.25 kg.
TEST_F(LibraryTakeOff, RaftNegativeAndSpanningBarsLaidOnADrawnRaftTakeTheirLabels)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    ASSERT_NE(Draw("基础梁", {{6000, 0}, {6000, 4000}}), nullptr);
    for (double x : {0.0, 6000.0}) {
        TCaDigitizerShape* raft = Draw("筏板", {{x, 0}, {x + 6000, 0}, {x + 6000, 4000}, {x, 4000}});
        ASSERT_NE(raft, nullptr);
        raft->RebuildPolygons();
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_NE(NegativeBarDefinition(FromLibrary("筏板负筋"), "C12@200", "900", "1200",
                                    "TCaRaftBoardCompBearingSteelParameterizeShape"),
              nullptr);
    LayOnTheBeam({6050, 2000}, {5000, 2000});
    ASSERT_NE(NegativeBarDefinition(FromLibrary("跨筏板主筋"), "C12@200", "0", "1200",
                                    "TCaSpanRaftBoardCompSteelParameterizeShape"),
              nullptr);
    const std::vector<TCaDigitizerShape*> spanning = LayOverTheSlabAt({3000, 1000}, "跨筏板主筋", 0);
    const std::vector<TCaDigitizerShape*> negative = PlacedOf("筏板负筋");
    foundations.reset();
    ASSERT_EQ(negative.size(), 1u);
    ASSERT_EQ(spanning.size(), 1u);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(SlabBarRows(*negative[0]), (TRows{{"负筋 C12 2100 1.86 0001", 21}}));
    EXPECT_EQ(SlabBarRows(*spanning[0]), (TRows{{"跨筏板主筋 C12 7200 6.39 0001", 21}}));
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "173.25"}}));
}

// The library's 筏板 is 500 thick ("板厚度", the raft's thickness in every
// rule that reads one) with C30 concrete. Hand working for a raft 6000 x
// 4000 drawn on the foundation storey with nothing round it:
// - 清单实体, plan times thickness: 6 x 4 x 0.5 = 12 m3, 010501004 满堂基础;
// - 清单模板, the side faces: perimeter 2 x (6 + 4) = 20 m times 0.5 = 10 m2,
//   011702001 基础;
// - its bottom lies its thickness below its top: 顶标高 - 底标高 = 500.
TEST_F(LibraryTakeOff, ALibraryRaftBillsItsVolumeAndSideFormworkByItsThickness)
{
    TCaDigitizerShape* raft = DrawOnTheFoundationStorey("筏板", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    ASSERT_NE(raft, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    TCaComponent& instance = Instance(*raft);
    EXPECT_EQ(instance.GetParamValue("板厚度"), 500);
    EXPECT_NEAR(instance.GetParamValue("清单实体"), 12, 1e-9);
    EXPECT_NEAR(instance.GetParamValue("清单模板"), 10, 1e-9);
    EXPECT_NEAR(instance.GetParamValue("顶标高") - instance.GetParamValue("底标高"), 500, 1e-9);
    for (auto [code, name, units, hand] : {std::tuple{"010501004", "满堂基础", "m3", 12.0}, {"011702001", "基础", "m2", 10.0}}) {
        SCOPED_TRACE(code);
        TCaListing* bill = Bill(code);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->GetName(), name);
        EXPECT_EQ(bill->GetUnits(), units);
        EXPECT_NEAR(bill->GetQty(), hand, 1e-6);
    }
}

// Hand working (the shipped steel data: 计算设置.xml's 桩承台 rows,
// 桩承台纵筋根数计算方式 向上取整+1, 桩承台基础边缘第一根钢筋距基础边的距离
// min(75,s/2), 承台下部钢筋弯折长度 and 承台上部钢筋弯折长度 10*d; the library
// cap's cover 40; unit weights C12 0.888, C14 1.21, C16 1.58 kg/m). A 桩承台
// of the two-pile cap "矩形(二桩)" 2000 long and 800 wide (b 400, d 400, e
// 600) and 1000 high, on the foundation storey on its own, plate style, with
// 横向受力筋 C16@150/C14@200 (bottom/top) and 纵向受力筋 C12@200 (bottom).
// - 横向 along the 2000, spread over the 800: the first bar min(75, 75) = 75
//   from each edge, ceil((800 - 150) / 150) + 1 = 5 + 1 = 6 bars; each the
//   chord less the cover at both ends, bent down 10 x 16 = 160 at each:
//   2000 - 80 + 320 = 2240 mm, 2.24 x 1.58 = 3.5392 -> 3.54 kg. The top
//   layer at 200: min(75, 100) = 75, ceil((800 - 150) / 200) + 1 = 5 bars,
//   bent up 10 x 14 = 140 at each end: 2000 - 80 + 280 = 2200 mm, 2.2 x 1.21
//   = 2.662 -> 2.66 kg.
// - 纵向 along the 800, spread over the 2000: min(75, 100) = 75,
//   ceil((2000 - 150) / 200) + 1 = 10 + 1 = 11 bars of 800 - 80 + 2 x 120 =
//   960 mm, 0.96 x 0.888 = 0.85248 -> 0.85 kg.
// The summary, all HRB400 up to 20: 6 x 3.54 + 5 x 2.66 + 11 x 0.85 = 43.89
// kg.
TEST_F(LibraryTakeOff, TheShippedSteelDataGiveALibraryPileCapItsBarsBothWaysAcrossItsOutline)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* cap = DrawTwoPileCap({{"横向受力筋", "C16@150/C14@200"}, {"纵向受力筋", "C12@200"}});
    ASSERT_NE(cap, nullptr);

    std::vector<std::string> bars(6, "横向底筋 横向受力筋 2240 1 3.54");
    bars.insert(bars.end(), 5, "横向面筋 横向受力筋 2200 1 2.66");
    bars.insert(bars.end(), 11, "纵向底筋 纵向受力筋 960 1 0.85");
    EXPECT_EQ(BarRows(Instance(*cap)), bars);
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "43.89"}}));
}


// Hand working (storey 1, 0..3000; library 砖墙 240 thick, each drawn along
// its axis; a library 构造柱 240 x 240 clicked on the walls' meeting point,
// where it hangs in the wall drawn last, B, with 马牙槎边数 set by the user
// to the number of its toothed sides, as no rule counts them).
// - The pillar bills its body and n toothed sides of 60 (30 on average)
//   through the wall's thickness: (0.24 + n x 0.03) x 0.24 x 3 = 0.216 ->
//   0.22 (L, n = 2), 0.2376 -> 0.24 (T, 3), 0.2592 -> 0.26 (cross, 4) m3.
// - It is taken whole out of the wall it hangs in (the brick wall's rule
//   takes the components hung in it), none out of the other:
//   - L, A (0,0)-(6000,0) and B (0,0)-(0,-6000), each 6 m: A 6 x 0.24 x 3 =
//     4.32, B 4.32 - 0.22 = 4.1 m3.
//   - T, A through (-6000..6000) and B the stem, which stops at A's face:
//     A 12 x 0.72 = 8.64; B 5.88 x 0.72 = 4.2336, 4.2336 - 0.24 = 3.9936 ->
//     3.99.
//   - Cross, A through and B in two pieces of 5.88, each kept 4.23: A 8.64;
//     B 2 x 4.23 - 0.26 = 8.2.
// - So the pillar's share lands in its host, but each junction's bricks sum
//   to the walls less the pillar once: at the T 8.64 + 4.2336 - 0.1728 body
//   - 3 x 0.0216 teeth = 12.636, billed 8.64 + 3.99 = 12.63.
TEST_F(LibraryTakeOff, AConstructPillarAtACornerATOrACrossIsTakenOnceOutOfTheWallItHangsIn)
{
    struct TCase {
        std::vector<std::pair<GPointF, GPointF>> FWalls;
        GPointF FAt;
        const char* FSides;
        double FEntity, FWallA, FWallB;
    };
    const TCase cases[] = {
        {{{{0, 0}, {6000, 0}}, {{0, 0}, {0, -6000}}}, {0, 0}, "2", 0.22, 4.32, 4.1},
        {{{{-6000, -20000}, {6000, -20000}}, {{0, -20000}, {0, -26000}}}, {0, -20000}, "3", 0.24, 8.64, 3.99},
        {{{{-6000, -40000}, {6000, -40000}}, {{0, -34000}, {0, -46000}}}, {0, -40000}, "4", 0.26, 8.64, 8.2}};
    std::vector<std::vector<TCaDigitizerShape*>> walls;
    std::vector<TCaDigitizerShape*> pillars;
    for (const TCase& c : cases) {
        walls.emplace_back();
        for (const auto& [from, to] : c.FWalls)
            walls.back().push_back(Draw("砖墙", {from, to}));
        pillars.push_back(Draw("构造柱", {c.FAt}));
        ASSERT_TRUE(walls.back()[0] && walls.back()[1] && pillars.back());
        Instance(*pillars.back()).SetParamExpr("马牙槎边数", c.FSides);
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FSides);
        TCaComponent& pillar = Instance(*pillars[i]);
        EXPECT_EQ(pillar.GetHostComponent(), &Instance(*walls[i][1]));
        EXPECT_NEAR(pillar.GetParamValue("清单实体"), cases[i].FEntity, 1e-9);
        EXPECT_NEAR(Instance(*walls[i][0]).GetParamValue("砖墙清单实体"), cases[i].FWallA, 1e-9);
        EXPECT_NEAR(Instance(*walls[i][1]).GetParamValue("砖墙清单实体"), cases[i].FWallB, 1e-9);
    }
    // 0.22 + 0.24 + 0.26, and the six walls.
    EXPECT_NEAR(Billed("010502002"), 0.72, 1e-9);
    EXPECT_NEAR(Billed("010401003"), 4.32 + 4.1 + 8.64 + 3.99 + 8.64 + 8.2, 1e-9);
}

// Hand working (the shipped steel data: 构造柱箍筋根数计算方式 向上取整, the first
// hoop 50 up, 构造柱箍筋加密长度 by its two zone expressions _max(CG/6,500), CG
// the pillar's height): the 构造柱 of the tests above with 箍筋 A6@100/200, in
// its wall under a library 圈梁 240 x 240. Its height 3000 (the ring beam is no
// node, no footing below); each zone max(3000 / 6, 500) = 500.
// - 构造柱遇圈梁时是否加密 "否": the lower zone ceil((500 - 50) / 100) = 5, the
//   upper zone ceil(500 / 100) = 5, the rest 3000 - 1000 = 2000 at 200,
//   ceil(2000 / 200) - 1 = 9: 19 hoops.
// - "是": the ring beam's height 240 leaves 2760 for the zones and the rest:
//   5 + 5, the ring beam ceil(240 / 100) = 3, and ceil((2760 - 1000) / 200) -
//   1 = 8: 21 hoops.
// Before, both gave 14: the shipped zones "max(Hn/6,500)" (a code the
// setting does not offer) evaluated to nothing, and a ring beam's height was
// read as a section parameter "a" that a beam section does not have.
TEST_F(LibraryTakeOff, AConstructPillarsHoopsAreDensifiedAtItsEndsAndAtTheRingBeamOverIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    double y = 0;
    for (auto [densify, hoops] : {std::pair{"否", "19"}, {"是", "21"}}) {
        SCOPED_TRACE(densify);
        settings->FindByCode("构造柱遇圈梁时是否加密")->SetValue(densify);
        ASSERT_TRUE(Draw("砖墙", {{0, y}, {6000, y}}) && Draw("圈梁", {{0, y}, {6000, y}}));
        FNotations["构造柱"] = {{"全部纵筋", "4C12"}, {"箍筋", "A6@100/200"}, {"肢数", "2*2"}};
        TCaDigitizerShape* pillar = Draw("构造柱", {{3000, y}});
        ASSERT_NE(pillar, nullptr);
        y -= 10000;
        EXPECT_EQ(FProject->RecalculateAll(), 0);
        FProject->GetComponentList()->RefreshSteel();
        const std::vector<std::string> rows = BarRows(Instance(*pillar));
        EXPECT_NE(std::ranges::find(rows, std::string("箍筋 箍筋 882.8 ") + hoops + " 0.2"), rows.end()) << rows.size();
    }
}


// Hand working (the data of the tests above, "下部预留钢筋，上部预留埋件"): the
// 构造柱 in a 砖墙 on storey 2 (3000 high, not the lowest), once over a 框架梁
// 300 x 600 of storey 1 along the wall and once over a 现浇板 of storey 1.
// What stands below is no node of the pillar (its node is the beam over it,
// none here) and no footing is taken off above the lowest storey:
// - corner bars 3000 - 0 - 0 + 120 = 3120 mm (2.77 kg); each lower reserved
//   bar anchors its 12d into what is below, 0 + 588 + 144 + 0 (no node above)
//   - 25 = 707 mm (0.63 kg); ceil((3000 - 50) / 200) = 15 hoops;
// - 柱净高 3000, 清单实体 (0.24 + 0.06) x 0.24 x 3 = 0.216 -> 0.22 m3.
TEST_F(LibraryTakeOff, AConstructPillarOnABeamOrASlabBelowKeepsTheBarsOfItsOwnStorey)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    std::vector<TCaDigitizerShape*> pillars;
    double y = 0;
    for (const std::string_view under : {"框架梁", "现浇板"}) {
        SCOPED_TRACE(under);
        const std::vector<GPointF> below =
            under == "框架梁" ? std::vector<GPointF>{{0, y}, {6000, y}}
                             : std::vector<GPointF>{{-1000, y - 1000}, {7000, y - 1000}, {7000, y + 1000}, {-1000, y + 1000}};
        ASSERT_NE(Draw(under, below), nullptr);
        ASSERT_NE(DrawOn(*second, "砖墙", {{0, y}, {6000, y}}), nullptr);
        FNotations["构造柱"] = {{"全部纵筋", "4C12"}, {"箍筋", "A6@200"}, {"肢数", "2*2"}};
        pillars.push_back(DrawOn(*second, "构造柱", {{3000, y}}));
        ASSERT_NE(pillars.back(), nullptr);
        y -= 20000;
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (TCaDigitizerShape* pillar : pillars) {
        EXPECT_EQ(BarRows(Instance(*pillar)), EmbeddedTopPillarRows("882.8 15 0.2", "3120 1 2.77"));
        EXPECT_NEAR(Instance(*pillar).GetParamValue("柱净高"), 3000, 1e-9);
        EXPECT_NEAR(Instance(*pillar).GetParamValue("清单实体"), 0.22, 1e-9);
    }
}

// Hand working (storey 1, 0..3000; library 砼柱 500 x 500, 框架梁 300 x 600,
// 砖墙 240): no rule moves a beam's end to a pillar or a wall it stops short
// of (only a beam it nearly meets), so each beam keeps its drawn length.
// - A beam drawn 400..5600 between pillars centred on 0 and 6000, whose faces
//   are at 250 and 5750: 梁长 5.2 m, 5.2 x 0.3 x 0.6 = 0.936 -> 0.94 m3, 5.2
//   x (0.3 + 2 x 0.6) = 7.8 m2; it meets no support, so it has no spans.
// - A beam drawn 300..5700 along a wall 0..6000: 梁长 5.4 m, 0.972 -> 0.97 m3,
//   8.1 m2; it lowers the wall by its height over the part it covers, 600 x
//   5.4 / 6 = 540 (墙高扣减值), 6 x 0.24 x (3 - 0.54) = 3.5424 -> 3.54 m3:
//   under the beam 5.4 x 0.24 x 2.4 = 3.1104 and the full height at the ends
//   0.6 x 0.24 x 3 = 0.432.
TEST_F(LibraryTakeOff, ABeamDrawnShortOfAPillarOrAWallEndKeepsItsDrawnLength)
{
    Draw("砼柱", {{0, 0}});
    Draw("砼柱", {{6000, 0}});
    TCaDigitizerShape* between = Draw("框架梁", {{400, 0}, {5600, 0}});
    TCaDigitizerShape* wall = Draw("砖墙", {{0, -10000}, {6000, -10000}});
    TCaDigitizerShape* over = Draw("框架梁", {{300, -10000}, {5700, -10000}});
    ASSERT_TRUE(between && wall && over);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    struct TCase {
        TCaDigitizerShape* FBeam;
        double FLength, FEntity, FFormwork;
    };
    for (const TCase& c : {TCase{between, 5.2, 0.94, 7.8}, TCase{over, 5.4, 0.97, 8.1}}) {
        TCaComponent& beam = Instance(*c.FBeam);
        EXPECT_NEAR(beam.GetParamValue("梁长"), c.FLength, 1e-9);
        EXPECT_NEAR(beam.GetParamValue("清单实体"), c.FEntity, 1e-9);
        EXPECT_NEAR(beam.GetParamValue("清单模板"), c.FFormwork, 1e-9);
    }
    EXPECT_EQ(Instance(*between).GetChildCount(), 0);
    EXPECT_NEAR(Instance(*wall).GetParamValue("墙高扣减值"), 540, 1e-9);
    EXPECT_NEAR(Instance(*wall).GetParamValue("砖墙清单实体"), 3.54, 1e-9);
}


// Hand working (the data of the test above; unit weights C10 0.617, C12
// 0.888 kg/m; 环式弯钩 10d, at least 75): the same two-pile cap 2000 x 800 x
// 1000 reinforced "环式配筋", with 环式横向受力筋 C12@200, 环式纵向受力筋
// C10@200 and a 横向受力筋 C16@150 that the loop form does not lay.
// - A loop runs round the cap's length and height less the covers, with two
//   loop hooks: along the 2000, 2 x (2000 - 80 + 1000 - 80) + 2 x (120 + 1.9
//   x 12) = 5680 + 285.6 = 5965.6 mm, 5.9656 x 0.888 = 5.297 -> 5.3 kg; over
//   the 800, ceil((800 - 150) / 200) + 1 = 5 of them.
// - Along the 800: 2 x (800 - 80 + 920) + 2 x (100 + 19) = 3518 mm, 3.518 x
//   0.617 = 2.171 -> 2.17 kg; over the 2000, ceil((2000 - 150) / 200) + 1 = 11.
// The summary: 5 x 5.3 + 11 x 2.17 = 50.37 kg. Before, the cap's height
// ("桩承台高") read 0, and the loops were 2000 mm shorter: 3965.6 and 1518 mm.
TEST_F(LibraryTakeOff, ALoopStylePileCapsLoopsRunRoundItsLengthAndHeight)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* cap = DrawTwoPileCap(
        {{"配筋形式", "环式配筋"}, {"环式横向受力筋", "C12@200"}, {"环式纵向受力筋", "C10@200"}, {"横向受力筋", "C16@150"}});
    ASSERT_NE(cap, nullptr);

    std::vector<std::string> bars(5, "横向受力筋 环式横向受力筋 5965.6 1 5.3");
    bars.insert(bars.end(), 11, "纵向受力筋 环式纵向受力筋 3518 1 2.17");
    EXPECT_EQ(BarRows(Instance(*cap)), bars);
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "50.37"}}));
}

// Hand working (the foundation storey, whose top is 0): a library 基础梁 of
// the rectangle 300 x 600 drawn 6000 long on its own.
// - A band as wide as its section: 梁长 6 m; 清单实体 6 x 0.3 x 0.6 = 1.08
//   m3, 010503001 基础梁; 清单模板 its two sides (it stands on its cushion), 2
//   x 6 x 0.6 = 7.2 m2, 011702005 基础梁.
// - Its height as bar formulas read it, 基础梁高 600, and its bottom 600 below
//   its top.
// Before, the library kind was a bare line with no section: 0 everywhere.
TEST_F(LibraryTakeOff, ALibraryFoundationBeamBillsItsVolumeAndItsTwoSides)
{
    TCaDigitizerShape* beam = DrawOnTheFoundationStorey("基础梁", {{0, 0}, {6000, 0}});
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    TCaComponent& instance = Instance(*beam);
    EXPECT_NEAR(instance.GetParamValue("梁长"), 6, 1e-9);
    EXPECT_NEAR(instance.GetParamValue("顶标高") - instance.GetParamValue("底标高"), 600, 1e-9);
    double height = 0;
    std::string unit = "mm";
    EXPECT_TRUE(instance.GetVariableValue("基础梁高", height, unit));
    EXPECT_NEAR(height, 600, 1e-9);
    for (auto [code, hand] : {std::pair{"010503001", 1.08}, {"011702005", 7.2}}) {
        TCaListing* bill = Bill(code);
        ASSERT_NE(bill, nullptr) << code;
        EXPECT_EQ(bill->GetName(), "基础梁");
        EXPECT_NEAR(bill->GetQty(), hand, 1e-6) << code;
    }
}

// Hand working (the foundation storey, its top at 0; the footings of the
// tests above, the cuboid 1500 x 1500 x 500): library 独立基础 clicked at (0,
// 0) and (6000, 0) and a library 基础梁 300 x 600 drawn between them.
// - A footing is drawn as an area of its section (its outline 1500 x 1500),
//   and keeps 1.125 -> 1.13 m3 and 2 x (1.5 + 1.5) x 0.5 = 3 m2 each.
// - The shipped break rule lets a footing break a foundation beam: the beam
//   keeps 6 - 0.75 - 0.75 = 4.5 m between them, 4.5 x 0.3 x 0.6 = 0.81 m3,
//   and, as the beam reaches 100 below a footing, the line 独立基础位置工程量
//   of its part there, 0.75 x 0.3 x 0.1 = 0.0225 under each: 0.855 -> 0.86
//   m3, 010503001 基础梁; its sides 4.5 x 2 x 0.6 = 5.4 m2. Before, a footing
//   was a point with no outline and the rule named the category "基础", which
//   no kind has: the beam kept 6 m, 1.08 m3 and 7.2 m2.
TEST_F(LibraryTakeOff, ALibraryFootingIsAnAreaOfItsSectionAndBreaksAFoundationBeamRunningIntoIt)
{
    TCaBluePrint* sheet = StoreySheet(0);
    TCaDigitizerShape* left = DrawOn(*sheet, "独立基础", {{0, 0}});
    TCaDigitizerShape* right = DrawOn(*sheet, "独立基础", {{6000, 0}});
    TCaDigitizerShape* beam = DrawOn(*sheet, "基础梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(left && right && beam);
    EXPECT_EQ(FProject->RecalculateAll(), 0);

    EXPECT_EQ(left->GetPointCount(), 4);
    TCaComponent& footing = *kvld::ComponentOf(left)->GetFloorComponent(0);
    EXPECT_NEAR(footing.GetParamValue("清单实体"), 1.13, 1e-9);
    EXPECT_NEAR(footing.GetParamValue("清单模板"), 3, 1e-9);
    TCaComponent& foundationBeam = *kvld::ComponentOf(beam)->GetFloorComponent(0);
    for (auto [name, hand] : {std::pair{"梁长", 4.5}, {"清单实体", 0.86}, {"清单模板", 5.4}})
        EXPECT_NEAR(foundationBeam.GetParamValue(name), hand, 1e-9) << name;
}

// Hand working (the shipped steel data as in the tests above; 箍筋弯勾角度 of
// 基础主梁 135°, whose hook is the bend's 1.9d and a straight 5d, 6.9d, on a
// non-seismic cap (弯钩设置.xml); unit
// weights A6 0.222, A10 0.617, C12 0.888, C16 1.58, C20 2.47, C22 2.98
// kg/m): the two-pile cap 2000 x 800 x 1000 reinforced "梁式配筋", with
// 上部受力筋 4C16, 下部受力筋 2C20+2C22, 箍筋 A10@200(2), 拉筋 A6@400,
// 侧面受力筋 C12@200 and a 横向受力筋 C16@150 that the beam form does not lay.
// - Top and bottom bars run the cap's 长 less the covers, bent at both ends:
//   4 x (2000 - 80 + 2 x 160) = 2240 mm, 3.5392 -> 3.54 kg; the bottom's
//   largest first, 2 x (1920 + 2 x 220) = 2360 mm, 7.0328 -> 7.03 kg and 2 x
//   (1920 + 2 x 200) = 2320 mm, 5.7304 -> 5.73 kg.
// - Side bars on both faces, the larger of 长 and 宽 less the covers: 1920
//   mm, 1.70496 -> 1.7 kg; 2 x (ceil((1000 - 80 - 400) / 200) + 1) = 8.
// - The hoop closes round the shorter side 宽 and the height: 2 x (800 - 80
//   + 1000 - 80) + 2 x 6.9 x 10 = 3418 mm, 2.108906 -> 2.11 kg, along the 长:
//   ceil((2000 - 80) / 200) + 1 = 11.
// - The tie spans the 宽: 800 - 80 + 2 x 6.9 x 6 = 802.8 mm, 0.178222 -> 0.18
//   kg; ceil((2000 - 80) / 400) + 1 = 6 rows of floor(8 / 2) = 4: 24.
// Before, the hoop was laid as an outer hoop, which the hoop formulas give
// no length (0 mm, 0 kg), and the tie read the shipped formula's "[构件!B]"
// as the cap's pile distance b: 400 - 80 + 60 = 380 mm.
TEST_F(LibraryTakeOff, ABeamStylePileCapIsReinforcedLikeABeamRoundItsShorterSide)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* cap = DrawTwoPileCap({{"配筋形式", "梁式配筋"},
                                             {"上部受力筋", "4C16"},
                                             {"下部受力筋", "2C20+2C22"},
                                             {"箍筋", "A10@200(2)"},
                                             {"拉筋", "A6@400"},
                                             {"侧面受力筋", "C12@200"},
                                             {"横向受力筋", "C16@150"}});
    ASSERT_NE(cap, nullptr);

    std::vector<std::string> bars(4, "上部受力筋 上部受力筋 2240 1 3.54");
    bars.insert(bars.end(), 2, "下部受力筋 下部受力筋 2320 1 5.73");
    bars.insert(bars.end(), 2, "下部受力筋 下部受力筋 2360 1 7.03");
    bars.insert(bars.end(), {"侧面受力筋 侧面受力筋 1920 8 1.7", "拉筋 拉筋 802.8 24 0.18", "箍筋 箍筋 3418 11 2.11"});
    EXPECT_EQ(BarRows(Instance(*cap)), bars);
}

// Hand working (the data of the tests above): the plate-style two-pile cap
// 2000 x 800 x 1000 with 横向受力筋 C16@150/C14@200, 纵向受力筋 C12@200 and
// 侧面受力筋 C12@200. The side bar rings the rectangle less the covers and
// laps once, lle = ceil(1.2 x 35) x 12 = 504 ("按平法图集计算" on the bar's
// la 35d = 420): (2000 + 800) x 2 - 8 x 40 + 504 = 5784 mm, 5.136 -> 5.14 kg. The
// main bars bend 10 x 14 = 140 up (the top's last part) and 10 x 16 = 160
// down (the larger bottom diameter), which leave 1000 - 80 > 300 between
// them, so side bars lie on the two bent legs alone: ceil((140 - 200) / 200)
// + 1 = 1 and ceil((160 - 200) / 200) + 1 = 1, two bars.
TEST_F(LibraryTakeOff, APlateStylePileCapsSideBarsRingItOnTheBentLegsOfItsMainBars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* cap = DrawTwoPileCap(
        {{"横向受力筋", "C16@150/C14@200"}, {"纵向受力筋", "C12@200"}, {"侧面受力筋", "C12@200"}});
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(BarRowsOf(Instance(*cap), "侧面受力筋"), std::vector<std::string>{"侧面受力筋 侧面受力筋 5784 2 5.14"});
}

// Hand working (the data of the tests above; the library cap's cover 40; C12
// 0.888 kg/m): caps drawn on the foundation storey with 横向受力筋 C12@200 (and
// 纵向受力筋 C12@200 on the hexagon), each bar the chord its line cuts from the
// plan outline, rounded to the mm, less 2 x 40 and bent 2 x 120; the first
// bar min(75, 100) = 75 in from each extreme, the bars laid alternately from
// both ends inwards.
// - "三角形" B 1600, C 1200 (apex at -600): ceil((1200 - 150) / 200) + 1 = 7
//   lines at y = 525, -525, 325, -325, 125, -125, -75; chord 1600 x (y +
//   600) / 1200 = 1500, 100, 1233.3, 366.7, 966.7, 633.3, 700, so bars of
//   1660, 260, 1393, 527, 1127, 793 and 860 mm. 侧面受力筋 4C12 rings the
//   outline shrunk by the cover: perimeter P = 1600 + 2 x 1442.22 = 4484.44,
//   area A = 960000, P - 40 x P^2 / (2A) = 4065.48 -> 4065, + lle 504 =
//   4569 mm, 4.057 -> 4.06 kg, four of them.
// - "正六边形" a 800 (corners at x = +-800, flat sides at y = +-692.82):
//   along X, ceil((1385.64 - 150) / 200) + 1 = 8 lines at y = +-617.82,
//   +-417.82, +-217.82, +-17.82, chords 2 x (800 - |y| / tan 60) = 886.6,
//   1117.5, 1348.5, 1579.4 -> 887, 1118, 1348, 1579: two each of 1047,
//   1278, 1508 and 1739 mm. Along Y, ceil((1600 - 150) / 200) + 1 = 9 lines
//   at x = +-725, +-525, +-325, +-125 and -75 (the ninth from the right end);
//   chords 2 x 75 x tan 60 = 259.8 and 2 x 275 x tan 60 = 952.6 beyond the
//   flat sides, 1385.64 within: two of 420, two of 1113, five of 1546 mm.
// - "圆形" D 1500, its outline 144 points round the circle: ceil((1500 - 150)
//   / 200) + 1 = 8 lines at y = +-675, +-475, +-275, +-75; at 675 the line
//   cuts the edge from 62.5 to 65 degrees at x = 326.54, chord 653.1 -> 653
//   (the true circle's 653.8), then 1160, 1395, 1492: two each of 813, 1320,
//   1555 and 1652 mm.
TEST_F(LibraryTakeOff, PileCapsOfAnyOutlineGetTheirMainBarsAcrossItAndSideBarsRoundIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        const char* FShape;
        std::vector<std::pair<std::string, std::string>> FSizes, FNotations;
        std::vector<std::pair<const char*, int>> FRows;
    };
    const TCase cases[] = {
        {"TCaTrianglePegStageParameterizeShape",
         {{"B", "1600"}, {"C", "1200"}, {"H", "800"}},
         {{"横向受力筋", "C12@200"}, {"侧面受力筋", "4C12"}},
         {{"侧面受力筋 侧面受力筋 4569 4 4.06", 1},
          {"横向底筋 横向受力筋 1127 1 1", 1},
          {"横向底筋 横向受力筋 1393 1 1.24", 1},
          {"横向底筋 横向受力筋 1660 1 1.47", 1},
          {"横向底筋 横向受力筋 260 1 0.23", 1},
          {"横向底筋 横向受力筋 527 1 0.47", 1},
          {"横向底筋 横向受力筋 793 1 0.7", 1},
          {"横向底筋 横向受力筋 860 1 0.76", 1}}},
        {"TCaHexagonPegStageParameterizeShape",
         {{"a", "800"}, {"h", "800"}},
         {{"横向受力筋", "C12@200"}, {"纵向受力筋", "C12@200"}},
         {{"横向底筋 横向受力筋 1047 1 0.93", 2},
          {"横向底筋 横向受力筋 1278 1 1.13", 2},
          {"横向底筋 横向受力筋 1508 1 1.34", 2},
          {"横向底筋 横向受力筋 1739 1 1.54", 2},
          {"纵向底筋 纵向受力筋 1113 1 0.99", 2},
          {"纵向底筋 纵向受力筋 1546 1 1.37", 5},
          {"纵向底筋 纵向受力筋 420 1 0.37", 2}}},
        {"TCaRoundPegStageParameterizeShape",
         {{"D", "1500"}, {"H", "800"}},
         {{"横向受力筋", "C12@200"}},
         {{"横向底筋 横向受力筋 1320 1 1.17", 2},
          {"横向底筋 横向受力筋 1555 1 1.38", 2},
          {"横向底筋 横向受力筋 1652 1 1.47", 2},
          {"横向底筋 横向受力筋 813 1 0.72", 2}}}};
    std::vector<TCaDigitizerShape*> caps;
    double x = 0;
    for (const TCase& c : cases) {
        caps.push_back(DrawPileCap(c.FShape, c.FSizes, c.FNotations, {x, 0}));
        ASSERT_NE(caps.back(), nullptr) << c.FShape;
        x += 10000;
    }
    RecalculateWithSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FShape);
        std::vector<std::string> rows;
        for (const auto& [row, count] : cases[i].FRows)
            rows.insert(rows.end(), static_cast<std::size_t>(count), row);
        EXPECT_EQ(BarRows(Instance(*caps[i])), rows);
    }
}

// Hand working (the data of the tests above; the library cap's cover 40;
// C12 0.888, C14 1.21 kg/m): a three-pile cap "等腰直角六边形(三桩)" (22G101-3's
// three-pile cap, its bars laid by the cap's own rows 横向受力筋, 纵向受力筋 and
// 侧面受力筋 across and round its outline) with a 600, b 300, c 500, d 400, e
// 600, h 800, drawn on the foundation storey at (0, 0): its outline (-600,
// -800) (-1000, 0) (-1000, 600) (1000, 600) (1000, 0) (600, -800), the piles
// at (0, -500) and (+-600, 300). Below y = 0 the slanted sides give the
// chord along X 2000 + y; across X the sides meet the bar at y = -800 + 2 x
// (|x| - 600).
// - 横向受力筋 C12@200/C14@200, along X, spread over y -800..600: the first
//   bar min(75, 100) = 75 in, ceil((1400 - 150) / 200) + 1 = 8 lines, laid
//   alternately from both ends at y = 525, -725, 325, -525, 125, -325, -75,
//   -125; chords 2000 (three), 1275, 1475, 1675, 1925, 1875.
//   Bottom, less 2 x 40 and bent 10 x 12 = 120 down at each end: chord + 160,
//   2160 (1.918 -> 1.92 kg), 1435 (1.27), 1635 (1.45), 1835 (1.63), 2085
//   (1.85), 2035 (1.81). Top, bent 10 x 14 = 140 up: chord + 200, 2200 (2.662
//   -> 2.66), 1475 (1.78475 -> 1.78), 1675 (2.03), 1875 (2.27), 2125 (2.57),
//   2075 (2.51).
// - 纵向受力筋 C12@200 along Y, spread over x -1000..1000: ceil((2000 - 150) /
//   200) + 1 = 11 lines at x = 925, -925, 725, -725, ..., 125, -125, -75:
//   at |x| 925 the chord runs from y -150 to 600, 750; at 725, 1150; within
//   |x| <= 600 (seven lines) 1400: two of 910 (0.81), two of 1310 (1.16),
//   seven of 1560 mm (1.38528 -> 1.39 kg).
// - 侧面受力筋 4C12 rings the outline moved 40 inwards: its corners
//   (+-575.28, -760), (+-960, 9.44), (+-960, 560); the ring is 5892.2 -> 5892
//   mm, with the lap lle 504: 6396 mm, 5.679648 -> 5.68 kg, four of them.
// The summary, all HRB400 up to 20: 13.77 + 19.14 + 13.67 + 22.72 = 69.3 kg.
TEST_F(LibraryTakeOff, AThreePileCapGetsItsBottomAndTopBarsBothWaysAcrossItsHexagonAndSideBarsRoundIt)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaDigitizerShape* cap = DrawPileCap(
        "TCaDyzjHexagonThreePegStageParameterizeShape",
        {{"a", "600"}, {"b", "300"}, {"c", "500"}, {"d", "400"}, {"e", "600"}, {"h", "800"}},
        {{"横向受力筋", "C12@200/C14@200"}, {"纵向受力筋", "C12@200"}, {"侧面受力筋", "4C12"}});
    ASSERT_NE(cap, nullptr);
    RecalculateWithSteel();
    const std::vector<std::pair<const char*, int>> hand = {
        {"侧面受力筋 侧面受力筋 6396 4 5.68", 1},
        {"横向底筋 横向受力筋 1435 1 1.27", 1},
        {"横向底筋 横向受力筋 1635 1 1.45", 1},
        {"横向底筋 横向受力筋 1835 1 1.63", 1},
        {"横向底筋 横向受力筋 2035 1 1.81", 1},
        {"横向底筋 横向受力筋 2085 1 1.85", 1},
        {"横向底筋 横向受力筋 2160 1 1.92", 3},
        {"横向面筋 横向受力筋 1475 1 1.78", 1},
        {"横向面筋 横向受力筋 1675 1 2.03", 1},
        {"横向面筋 横向受力筋 1875 1 2.27", 1},
        {"横向面筋 横向受力筋 2075 1 2.51", 1},
        {"横向面筋 横向受力筋 2125 1 2.57", 1},
        {"横向面筋 横向受力筋 2200 1 2.66", 3},
        {"纵向底筋 纵向受力筋 1310 1 1.16", 2},
        {"纵向底筋 纵向受力筋 1560 1 1.39", 7},
        {"纵向底筋 纵向受力筋 910 1 0.81", 2}};
    std::vector<std::string> rows;
    for (const auto& [row, count] : hand)
        rows.insert(rows.end(), static_cast<std::size_t>(count), row);
    EXPECT_EQ(BarRows(Instance(*cap)), rows);
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "69.3"}}));
}

// Hand working (the data of the tests above): the plate-style two-pile cap
// 2000 x 800 x 1000 with 侧面受力筋 4C12, in a project whose foundation table
// lists "基础梁" (C30, every cell 40) above "基础" (C30, every cell 35). A cap
// anchors by the row of its material kind "基础": lle = ceil(1.2 x 35) x 12 =
// 504, (2000 + 800) x 2 - 8 x 40 + 504 = 5784 mm, 5.136 -> 5.14 kg. Before,
// the first row whose kind contains "基础" answered, the beam's: ceil(1.2 x
// 40) x 12 = 576, 5856 mm, 5.2 kg.
TEST_F(LibraryTakeOff, APileCapAnchorsByTheFoundationTablesRowOfItsOwnKind)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaBaseFloorMaterialList& table = FProject->GetCompTypeList().GetBaseFloorMaterialList();
    for (auto [kind, cell] : {std::pair{"基础梁", "40"}, {"基础", "35"}}) {
        auto row = kvld::MakeObject<TCaBaseFloorMaterial>();
        row->SetOwner(&table);
        row->SetCompType(kind);
        row->SetConcreteLevel("C30");
        for (int group = 0; group < 4; ++group)
            row->SetSteelGrade(group, cell);
        table.Add(row.release());
    }
    TCaDigitizerShape* cap = DrawTwoPileCap({{"侧面受力筋", "4C12"}});
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(BarRows(Instance(*cap)), std::vector<std::string>{"侧面受力筋 侧面受力筋 5784 4 5.14"});
}

// Hand working (the shipped steel data; 钢筋公式规则.rul's "基础梁筋" rule, our
// own: the middle part the net span, each end at an end support "hc - c +
// 15d"; hoops of 基础主梁 by 箍筋/拉筋根数计算方式 "向上取整", the first 50 from a
// support face, hook 135°, 1.9d + 5d = 6.9d on a non-seismic beam; the library 基础梁's
// cover 40; unit weights A8 0.395, C20 2.47, C22 2.98 kg/m): two library
// 基础梁 300 x 600 with 上部通长筋 2C20, 下部通长筋 3C22 and 箍筋 A8@200(2), drawn
// 6000 long on the foundation storey, one on its own and one between two
// library 砼柱 500 x 500 centred on its ends.
// - On its own it is one span of net length 6000 with no support: both ends
//   are free, as an overhanging end (22G101-3, 端部等截面外伸), and each bar
//   runs to the end less the cover and bends 12d there: top 6000 - 2 x 40 +
//   2 x 12 x 20 = 6400 mm, 6.4 x 2.47 = 15.808 -> 15.81 kg; bottom 5920 + 2
//   x 12 x 22 = 6448 mm, 19.21504 -> 19.22 kg. Hoops 2 x (300 - 80 + 600 -
//   80) + 2 x 6.9 x 8 = 1590.4 mm, 0.628208 -> 0.63 kg, ceil((6000 - 2 x 50) /
//   200) = 30 spaces, 31 hoops.
// - Between the pillars the net span is 5500 and each bar runs into both
//   end supports to the far face less the cover and bends: top 5500 + 2 x
//   (500 - 40 + 300) = 7020 mm, 17.3394 -> 17.34 kg; bottom 5500 + 2 x (460
//   + 330) = 7080 mm, 21.0984 -> 21.1 kg. Hoops: the span's spaces ceil(5400
//   / 200) = 27 and through each end pillar ceil((500 + 50 - 40) / 200) = 3,
//   33 spaces from end to end: 34 hoops.
// Before, the shipped rules had no rule for foundation-beam bars: every long
// bar was 0 mm and 0 kg; later the free ends bent 15d as at a support of no
// width (6520 and 6580 mm), and the hoops were the spaces alone (30, 33).
TEST_F(LibraryTakeOff, AFoundationBeamsBarsRunItsSpanAndBendAtItsEndSupports)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["基础梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    TCaBluePrint* sheet = StoreySheet(0);
    TCaDigitizerShape* lone = DrawOn(*sheet, "基础梁", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* left = DrawOn(*sheet, "砼柱", {{0, -10000}});
    TCaDigitizerShape* right = DrawOn(*sheet, "砼柱", {{6000, -10000}});
    TCaDigitizerShape* between = DrawOn(*sheet, "基础梁", {{0, -10000}, {6000, -10000}});
    ASSERT_TRUE(lone && left && right && between);
    RecalculateWithSteel();

    const auto rows = [](const char* Top, const char* Bottom, const char* Hoops) {
        std::vector<std::string> bars(2, std::string("第1跨.上部钢筋 面筋 ") + Top);
        bars.insert(bars.end(), 3, std::string("第1跨.下部通长筋 底筋 ") + Bottom);
        bars.push_back(std::string("第1跨.箍筋 箍筋 ") + Hoops);
        return bars;
    };
    EXPECT_EQ(BarRows(Instance(*lone)), rows("6400 1 15.81", "6448 1 19.22", "1590.4 31 0.63"));
    EXPECT_EQ(BarRows(Instance(*between)), rows("7020 1 17.34", "7080 1 21.1", "1590.4 34 0.63"));
}



// Hand working (the shipped steel data; library 砼柱 500 x 500, 框架梁 300 x
// 600 with cover 20, 非框架梁 250 x 500; 吊筋锚固长度 of 框架梁 20*d, 吊筋弯折角度
// 45° for a beam up to 800 high; C16 1.58 kg/m): two frame beams 6000 long
// between pillars at y = 0 and -4000 and a secondary beam resting on both at
// x = 3000. The user types into the upper beam's span label 吊筋 2C16 and
// 次梁宽度 250. Each hanging bar runs under the secondary beam with 50 to each
// side, up both slopes (600 - 2 x 20) / sin 45° = 791.96 and anchors 20d at
// each end: 250 + 2 x 50 + 2 x 791.96 + 2 x 320 = 2573.9 -> 2574 mm, 4.0668
// -> 4.07 kg, one bar each.
TEST_F(LibraryTakeOff, HangingBarsTypedIntoASpanLabelHangUnderTheSecondaryBeam)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({{0, 0}, {6000, 0}, {0, -4000}, {6000, -4000}}));
    TCaDigitizerShape* beam = Draw("框架梁", {{0, 0}, {6000, 0}});
    ASSERT_TRUE(beam && Draw("框架梁", {{0, -4000}, {6000, -4000}}) && Draw("非框架梁", {{3000, 0}, {3000, -4000}}));
    TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
    ASSERT_EQ(lables.GetCount(), 2);
    lables.GetLable(1)->SetHangingSteel("2C16");
    lables.GetLable(1)->SetBeamWidth("250");
    RecalculateWithSteel();
    EXPECT_EQ(BarRowsOf(Instance(*beam), "第1跨.吊筋"), std::vector<std::string>(2, "第1跨.吊筋 吊筋 2574 1 4.07"));
}

// Hand working (the data of the test above; A10 0.617 kg/m; 22G101-1,
// 附加箍筋范围 and 附加吊筋构造): the frame beams and the secondary beam of the
// hanging-bar test, "自动生成吊筋" run with the project's notations 吊筋 2C16
// and 附加箍筋 6A10(2); a third frame beam of the same kind, between pillars
// at y = -20000 and crossed by nothing, gets 附加箍筋 6 typed into its span
// label, a count alone, which takes the span's own stirrup A8 of two legs.
// - Each frame beam: through bars 7060 mm (2C20, 17.44 kg) and 7120 mm (3C22,
//   21.22 kg) as in the one-bay test; stirrups A8@200 over one span,
//   ceil((5500 - 2 x 50) / 200) + 1 = 28 of 1830.4 mm, 0.72 kg; the hanging
//   bars 2 x 2574 mm, 4.07 kg, as in the test above.
// - Additional hoops are closed hoops of the main beam's section with two
//   135° hooks of the bend's 1.9d and max(10d, 75): 6A10(2) 2 x (260 + 560) +
//   2 x 11.9 x 10 = 1878 mm, 1.878 x 0.617 = 1.15873 -> 1.16 kg, 6 of them (three on each
//   side of the secondary beam, as the notation counts them), on both frame
//   beams the secondary beam rests on; 6 alone, 6 of the stirrup's 1830.4 mm,
//   0.72 kg, on the third beam, with neither hanging bars nor the others'
//   hoops.
// Before, an additional hoop was made with no side to lay it across and so
// had no formula: 0 mm and 0 kg.
TEST_F(LibraryTakeOff, AdditionalHoopsAtASecondaryBeamAreHoopsOfTheMainBeamsSection)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({{0, 0}, {6000, 0}, {0, -4000}, {6000, -4000}, {0, -20000}, {6000, -20000}}));
    TCaDigitizerShape* upper = Draw("框架梁", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* lower = Draw("框架梁", {{0, -4000}, {6000, -4000}});
    TCaDigitizerShape* typed = Draw("框架梁", {{0, -20000}, {6000, -20000}});
    ASSERT_TRUE(upper && lower && typed && Draw("非框架梁", {{3000, 0}, {3000, -4000}}));
    TCaGirderLableList& lables = RecalculatedLables(Instance(*typed));
    ASSERT_EQ(lables.GetCount(), 2);
    ASSERT_TRUE(HangingBarsGenerated("2C16", "6A10(2)"));
    lables.GetLable(1)->SetAdditionalHoopSteel("6");
    RecalculateWithSteel();

    const std::vector<std::pair<const char*, int>> through{
        {"第1跨.面筋 面筋 7060 1 17.44", 2}, {"第1跨.底筋 底筋 7120 1 21.22", 3}, {"第1跨.箍筋 箍筋 1830.4 28 0.72", 1}};
    const auto with = [&through](std::vector<std::pair<const char*, int>> Rows) {
        Rows.insert(Rows.end(), through.begin(), through.end());
        return CountedRows(Rows);
    };
    for (TCaDigitizerShape* beam : {upper, lower})
        EXPECT_EQ(BarRows(Instance(*beam)),
                  with({{"第1跨.吊筋 吊筋 2574 1 4.07", 2}, {"第1跨.附加箍筋 附加箍筋 1878 6 1.16", 1}}));
    // A count alone keeps the stirrup's code.
    EXPECT_EQ(BarRows(Instance(*typed)), with({{"第1跨.箍筋 附加箍筋 1830.4 6 0.72", 1}}));
}

// Hand working (the data of the test above; the project's hanging-bar
// notation 2C16 and no additional hoops): a frame beam 0..12000 over pillars
// at 0, 6000 and 12000 (two spans), another 0..6000 at y = -4000, and two
// library 非框架梁 250 wide resting on the first, one in each span (x = 3000,
// running to the second frame beam, and x = 9000). "自动生成吊筋" writes one
// entry per crossing into the span the secondary beam rests on, with its
// width: 2C16 and 250 in 第1跨 and 第2跨 of the first beam and in 第1跨 of the
// second; each entry then gives two bars of 2574 mm, 4.07 kg, as above.
// Before, a secondary beam drawn without span components gave the crossing
// no width and a one-span main beam no span (-1): the first beam's entries
// read "2C16 0" (its bars 250 short, 2324 mm) and the second beam's label
// took none, while the command drew its symbols and reported
// "自动生成吊筋（附加箍筋）成功！".
TEST_F(LibraryTakeOff, AutomaticHangingBarsGoIntoTheSpanEachSecondaryBeamRestsOn)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({{0, 0}, {6000, 0}, {12000, 0}, {0, -4000}, {6000, -4000}}));
    TCaDigitizerShape* first = Draw("框架梁", {{0, 0}, {12000, 0}});
    TCaDigitizerShape* second = Draw("框架梁", {{0, -4000}, {6000, -4000}});
    ASSERT_TRUE(first && second && Draw("非框架梁", {{3000, 0}, {3000, -4000}}) &&
                Draw("非框架梁", {{9000, 0}, {9000, -3000}}));
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    ASSERT_TRUE(HangingBarsGenerated("2C16", ""));

    const auto entries = [](TCaDigitizerShape& Beam) {
        std::vector<std::string> texts;
        TCaGirderLableList& lables = *Instance(Beam).GetGirderLableList();
        for (int i = 1; i < lables.GetCount(); ++i)
            texts.push_back(lables.GetLable(i)->GetHangingSteel() + " " + lables.GetLable(i)->GetBeamWidth());
        return texts;
    };
    EXPECT_EQ(entries(*first), (std::vector<std::string>{"2C16 250", "2C16 250"}));
    EXPECT_EQ(entries(*second), std::vector<std::string>{"2C16 250"});
    RecalculateWithSteel();
    for (const char* span : {"第1跨.吊筋", "第2跨.吊筋"})
        EXPECT_EQ(BarRowsOf(Instance(*first), span), std::vector<std::string>(2, std::string(span) + " 吊筋 2574 1 4.07"));
    EXPECT_EQ(BarRowsOf(Instance(*second), "第1跨.吊筋"), std::vector<std::string>(2, "第1跨.吊筋 吊筋 2574 1 4.07"));
}

// Hand working (the data of the frame-beam tests above; the library 框架梁's
// cover 20; 钢筋公式规则.rul's "梁筋" rule at a cantilever end, our own: a top
// bar runs to the tip less the cover and bends down 12d, a bottom bar stops
// the cover short of it): library 框架梁 300 x 600 with 上部通长筋 2C20 and
// 下部通长筋 3C22 over pillars 500 x 500 at 0 and 6000.
// - Drawn 0..7500, its right end a cantilever 6250..7500: the through bars
//   of 第1跨 run from the left pillar's far face (500 - 20 + 15d) over the net
//   7250 to the tip: top 480 + 300 + 7250 - 20 + 12 x 20 = 8250 mm, 8.25 x
//   2.47 = 20.3775 -> 20.38 kg; bottom 480 + 330 + 7250 - 20 = 8040 mm,
//   23.9592 -> 23.96 kg.
// - Drawn -1500..7500, a cantilever at each end: the bars run the whole 9000
//   from tip to tip, top -20 + 240 + 9000 - 20 + 240 = 9440 mm, 23.3168 ->
//   23.32 kg; bottom 9000 - 40 = 8960 mm, 26.7008 -> 26.7 kg.
// Before, the rules had no part for a cantilever end (where the bars read
// as "面筋" and "底筋、腰筋"): the bars ended at the tip with no cover and no
// bend, 8030 and 8060 mm, and 9000 and 9000 mm with two cantilevers.
TEST_F(LibraryTakeOff, AFrameBeamsThroughBarsRunToItsCantileverTipsLessTheCoverTheTopBarsBentDown)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({{0, 0}, {6000, 0}, {0, -10000}, {6000, -10000}}));
    TCaDigitizerShape* oneEnd = Draw("框架梁", {{0, 0}, {7500, 0}});
    TCaDigitizerShape* bothEnds = Draw("框架梁", {{-1500, -10000}, {7500, -10000}});
    ASSERT_TRUE(oneEnd && bothEnds);
    RecalculateWithSteel();

    struct TCase {
        TCaDigitizerShape* FBeam;
        std::string FSpan;
        const char *FTop, *FBottom;
    };
    for (const TCase& c : {TCase{oneEnd, "第1跨", "8250 1 20.38", "8040 1 23.96"},
                           TCase{bothEnds, "左悬挑", "9440 1 23.32", "8960 1 26.7"}}) {
        SCOPED_TRACE(c.FSpan);
        EXPECT_EQ(BarRowsOf(Instance(*c.FBeam), c.FSpan + ".面筋"), std::vector<std::string>(2, c.FSpan + ".面筋 面筋 " + c.FTop));
        EXPECT_EQ(BarRowsOf(Instance(*c.FBeam), c.FSpan + ".底筋"),
                  std::vector<std::string>(3, c.FSpan + ".底筋 底筋 " + c.FBottom));
    }
}

// Hand working (the foundation storey and the shipped steel data of the lone
// raft above): a library 筏板 0..6000 x 0..4000 with a library 砼柱 500 x 500
// standing on it centred on its left edge, at (0, 2000), and one inside it at
// (3000, 2000); C12@200 bottom "水平" and top "垂直".
// A pillar stands on the raft and ends none of its bars: they lie and count
// as on the lone raft, 21 x 6208 mm and 31 x 4208 mm, 231.65 kg.
// Before, the bar's area left the edge pillar out: the three bars along X
// through it began at its face and anchored la into their own raft (384 +
// 5750 - 40 = 6094 mm), a fourth bar was laid beside them, and the bar along
// Y at x 75 broke into two 1670 mm pieces at the pillar.
TEST_F(LibraryTakeOff, PillarsStandingOnARaftEndNoneOfItsMainBars)
{
    ExpectTheLoneRaftsMainBars({{0, 2000}, {3000, 2000}}, "节点1", {});
}

// Hand working (the foundation storey and the shipped steel data of the lone
// raft above; C12 0.888 kg/m): a library 筏板 with a notch, the L (0, 0)
// (6000, 0) (6000, 2000) (3000, 2000) (3000, 4000) (0, 4000), nothing round
// it, C12@200 bottom "水平" and top "垂直" by "单板布置" (22G101-3's raft
// through bars, stopping the cover short of an edge with nothing beyond and
// bent 12d = 144 there by 筏板端部节点 节点1).
// - Along X over y 0..4000 as on the lone raft, 21 lines laid alternately
//   from both edges inwards: 75, 275, ..., 1875 (ten) and 3925, 3725, ...,
//   1925 (eleven). The eleven below y 2000 (the ten at 75..1875 and the one
//   at 1925) run the raft's full width, 6000 - 80 + 288 = 6208 mm, 5.51 kg;
//   the ten above it end at the notch's edge x = 3000, beyond which lies
//   nothing: 3000 - 80 + 288 = 3208 mm, 2.8487 -> 2.85 kg.
// - Along Y over x 0..6000, 31 lines: 75..2875 (fifteen) and 5925..2925
//   (sixteen); the sixteen left of x 3000 run 4000 - 80 + 288 = 4208 mm, 3.74
//   kg, the fifteen right of it end at the notch's edge y = 2000: 2208 mm,
//   1.9607 -> 1.96 kg.
// Every end meets nothing (相交构件 无): the free-edge node's picture 6021.
// Summary HRB400 11 x 5.51 + 10 x 2.85 + 16 x 3.74 + 15 x 1.96 = 60.61 + 28.5
// + 59.84 + 29.4 = 178.35 kg.
// Before, the raft end test took the point 30 beyond the notch's edge for
// the raft itself (its outline tested as if convex): the ten bars above the
// notch anchored laE 420 into it as into a neighbouring raft, 3380 mm, 3.0 kg.
TEST_F(LibraryTakeOff, ANotchedRaftsMainBarsBendTheCoverShortOfTheNotch)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    TCaDigitizerShape* raft =
        Draw("筏板", {{0, 0}, {6000, 0}, {6000, 2000}, {3000, 2000}, {3000, 4000}, {0, 4000}});
    ASSERT_NE(raft, nullptr);
    raft->RebuildPolygons();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    const std::vector<TCaDigitizerShape*> bars = LayBottomAndTopBars("筏板主筋", "C12@200");
    foundations.reset();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    using TRows = std::map<std::string, std::size_t>;
    EXPECT_EQ(SlabBarRows(*bars[0]), (TRows{{"底筋 C12 6208 5.51 6021", 11}, {"底筋 C12 3208 2.85 6021", 10}}));
    EXPECT_EQ(SlabBarRows(*bars[1]), (TRows{{"面筋 C12 4208 3.74 6021", 16}, {"面筋 C12 2208 1.96 6021", 15}}));
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "178.35"}}));
}

// Hand working (the foundation storey and the shipped steel data of the
// drawn raft bars above; C12 0.888 kg/m): a 跨筏板主筋 C12@200 with the labels
// 900 and 1200 laid by "单板布置" "水平" over a library 筏板 6000 x 4000, its
// labels running 900 past the left edge and 1200 past the right one.
// - Four library 基础梁 300 x 600 on the raft's edges: the two beams across
//   the bars (by their centre lines) are supports and leave the laying region,
//   so the bars lie over 150..5850, 5700 mm, 5.0616 -> 5.06 kg; the beams
//   along them stay in the region: 21 bars as before.
// - Nothing round the raft: the bar ends at the raft's edges, 6000 - 2100 +
//   2100 = 6000 mm, 5.328 -> 5.33 kg.
// Summary HRB400 21 x 5.06 + 21 x 5.33 = 106.26 + 111.93 = 218.19 kg.
// Before, both labels ran on into the air: 8100 mm from x -900.
TEST_F(LibraryTakeOff, SpanningRaftBarsEndAtTheRaftEdgeOrTheInnerFacesOfTheEdgeBeamsAcrossThem)
{
    const TShippedSteelTakeOff steel{*FProject};
    const kvld::test::TProgramDataScope shapes{KVLD_RESOURCES};
    std::optional<TOnFoundations> foundations(std::in_place, *this);
    struct TCase {
        double FX;
        bool FBeams;
        const char* FRow;
    };
    const TCase cases[] = {{0, true, "跨筏板主筋 C12 5700 5.06 0001"}, {20000, false, "跨筏板主筋 C12 6000 5.33 0001"}};
    for (const TCase& c : cases) {
        const GPointF corners[] = {{c.FX, 0}, {c.FX + 6000, 0}, {c.FX + 6000, 4000}, {c.FX, 4000}};
        for (int i = 0; c.FBeams && i < 4; ++i)
            ASSERT_NE(Draw("基础梁", {corners[i], corners[(i + 1) % 4]}), nullptr);
        TCaDigitizerShape* raft = Draw("筏板", {corners[0], corners[1], corners[2], corners[3]});
        ASSERT_NE(raft, nullptr);
        raft->RebuildPolygons();
    }
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    std::vector<TCaDigitizerShape*> laid;
    for (const TCase& c : cases) {
        ASSERT_NE(NegativeBarDefinition(FromLibrary("跨筏板主筋"), "C12@200", "900", "1200",
                                        "TCaSpanRaftBoardCompSteelParameterizeShape"),
                  nullptr);
        laid.push_back(LayOverTheSlabAt({c.FX + 3000, 1000}, "跨筏板主筋", 0).back());
    }
    foundations.reset();
    EXPECT_EQ(FProject->RecalculateAll(), 0);
    FProject->GetComponentList()->RefreshSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FX);
        EXPECT_EQ(SlabBarRows(*laid[i]), (std::map<std::string, std::size_t>{{cases[i].FRow, 21}}));
    }
    EXPECT_EQ(SteelWeights(*FProject), (std::map<std::string, std::string>{{"HRB400(C)(20以内)", "218.19"}}));
}

// Hand working (the data of the foundation-beam tests above; the details of
// 22G101-3: 基础梁JL端部与外伸部位钢筋构造, 基础梁侧面构造纵筋和拉筋, 基础梁JL纵向钢筋与
// 箍筋构造; C12 0.888, C16 1.58, A6 0.222 kg/m): library 基础梁 300 x 600 with
// 上部通长筋 2C20, 下部通长筋 3C22 and 箍筋 A8@200(2) on the foundation storey
// over library 砼柱 500 x 500.
// - Overhanging: drawn -1500..7500 over pillars at 0 and 6000, G2C12 on its
//   sides; a span of net 5500 and an overhang of net 1250 at each end. The
//   through bars run the whole 9000 to both ends less the cover and bend
//   12d there: top 9000 - 80 + 2 x 240 = 9400 mm, 9.4 x 2.47 = 23.218 ->
//   23.22 kg; bottom 8920 + 2 x 264 = 9448 mm, 28.15504 -> 28.16 kg. The
//   construction side bars run to both ends less the cover: 8920 mm, 8.92 x
//   0.888 = 7.92096 -> 7.92 kg. Hoops 1590.4 mm: in an overhang from 50 off
//   the pillar to the end's cover, ceil((1250 - 50 - 40) / 200) = 6 spaces;
//   in the span 27; through each pillar, from the last hoop of one side to
//   the first of the other, ceil((500 + 2 x 50) / 200) = 3, counted with
//   the part after the pillar: 6 + 1 (the first hoop), 27 + 3, 6 + 3: 7, 30,
//   9. Ties (拉筋配置 按规范计算: A6 at twice the stirrups' spacing, 400; one
//   row for two side bars): 300 - 80 + 2 x 6.9 x 6 = 302.8 mm, 0.067222 ->
//   0.07 kg, ceil((1250 - 50 - 40) / 400) + 1 = 4 in an overhang, ceil((5500 -
//   100) / 400) + 1 = 15 in the span.
// - Two spans: drawn 0..12000 over pillars at 0, 6000 and 12000, N2C16 on
//   its sides. The through bars as in the test above (13020 and 13080 mm);
//   the torsion side bars anchor as the top bars, 500 - 40 + 15 x 16 = 700
//   in each end pillar: 11500 + 1400 = 12900 mm, 12.9 x 1.58 = 20.382 ->
//   20.38 kg. Hoops: span 1 27 + 3 through the end pillar + 1, span 2 27 + 3
//   through the middle pillar + 3 through its end pillar: 31 and 33, 64 in
//   all over 63 spaces. Ties 15 a span.
// - One span: drawn 0..6000 between pillars, G2C12: the construction side
//   bars anchor 15d past each pillar face, 5500 + 2 x 180 = 5860 mm, 5.86 x
//   0.888 = 5.20368 -> 5.2 kg. Hoops 34 as in the test above, ties 15.
// Before, the free ends bent 15d as at a support of no width (9520 and 9580
//   mm), side bars had no end rule (9000, 11500 and 5500 mm) and the pillar
//   between an overhang and the span was counted by both (hoops 9, 30, 9 and
//   30, 33).
TEST_F(LibraryTakeOff, AFoundationBeamsBarsBendAtItsOverhangsItsSideBarsAnchorAndItsHoopsRunThroughThePillars)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    struct TCase {
        double FFrom, FTo, FY;
        std::vector<double> FPillars;
        const char* FSide;
        std::vector<std::pair<const char*, int>> FRows;
    };
    const TCase cases[] = {
        {-1500, 7500, 0, {0, 6000}, "G2C12",
         {{"左悬挑.上部钢筋 面筋 9400 1 23.22", 2}, {"左悬挑.下部通长筋 底筋 9448 1 28.16", 3},
          {"左悬挑.侧面构造筋 侧面构造筋 8920 1 7.92", 2}, {"左悬挑.箍筋 箍筋 1590.4 7 0.63", 1},
          {"第1跨.箍筋 箍筋 1590.4 30 0.63", 1}, {"右悬挑.箍筋 箍筋 1590.4 9 0.63", 1}, {"左悬挑.拉筋 拉筋 302.8 4 0.07", 1},
          {"第1跨.拉筋 拉筋 302.8 15 0.07", 1}, {"右悬挑.拉筋 拉筋 302.8 4 0.07", 1}}},
        {0, 12000, 10000, {0, 6000, 12000}, "N2C16",
         {{"第1跨.上部钢筋 面筋 13020 1 32.16", 2}, {"第1跨.下部通长筋 底筋 13080 1 38.98", 3},
          {"第1跨.侧面受扭筋 侧面受扭筋 12900 1 20.38", 2}, {"第1跨.箍筋 箍筋 1590.4 31 0.63", 1},
          {"第2跨.箍筋 箍筋 1590.4 33 0.63", 1}, {"第1跨.拉筋 拉筋 302.8 15 0.07", 1}, {"第2跨.拉筋 拉筋 302.8 15 0.07", 1}}},
        {0, 6000, 20000, {0, 6000}, "G2C12",
         {{"第1跨.上部钢筋 面筋 7020 1 17.34", 2}, {"第1跨.下部通长筋 底筋 7080 1 21.1", 3},
          {"第1跨.侧面构造筋 侧面构造筋 5860 1 5.2", 2}, {"第1跨.箍筋 箍筋 1590.4 34 0.63", 1},
          {"第1跨.拉筋 拉筋 302.8 15 0.07", 1}}}};
    TCaBluePrint* sheet = StoreySheet(0);
    std::vector<TCaDigitizerShape*> beams;
    for (const TCase& c : cases) {
        for (const double x : c.FPillars)
            ASSERT_NE(DrawOn(*sheet, "砼柱", {{x, c.FY}}), nullptr);
        FNotations["基础梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"},
                                {"侧面纵筋", c.FSide}};
        beams.push_back(DrawOn(*sheet, "基础梁", {{c.FFrom, c.FY}, {c.FTo, c.FY}}));
        ASSERT_NE(beams.back(), nullptr);
    }
    RecalculateWithSteel();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].FY);
        EXPECT_EQ(BarRows(Instance(*beams[i])), CountedRows(cases[i].FRows));
    }
}

// Hand working (the shipped steel data of the foundation-beam tests above; la
// of HRB400 in C30, the foundation 非抗震, 35d: C22 770; cover 40; C20 2.47,
// C22 2.98 kg/m). The "基础梁筋" rule sends the overhanging ends of a 基础主梁
// to the node 基础主梁端部节点 and the ends of a 基础次梁 at an end support to
// 基础次梁端部节点; "节点设置" chooses each shipped construction in turn. Each
// beam 2C20 on top and 3C22 below, on the foundation storey.
// - A 基础主梁 drawn -400..6400 over library 砼柱 500 x 500 at x 0 and 6000:
//   overhangs of 150 past the pillars' faces, 500 + 150 = 650 short of la.
//   节点1 (22G101-3 基础梁JL端部与外伸部位钢筋构造, 端部等截面外伸): every bar
//   to the end less the cover, bent 12d: top 6800 - 80 + 2 x 240 = 7200 mm,
//   17.784 -> 17.78 kg; bottom 6720 + 2 x 264 = 7248 mm, 21.599 -> 21.6 kg.
//   节点2: where the overhang from the pillar's inner face falls short of a
//   straight anchorage, the bottom first row bends 15d: 6720 + 2 x 330 = 7380
//   mm, 21.9924 -> 21.99 kg; the top bars as 节点1.
// - A 基础次梁 drawn 0..6000 between 砼柱 1000 x 1000: net 5000, hc - c = 960.
//   节点1 (22G101-3 基础次梁JCL纵向钢筋与箍筋构造): top max(12d, 0.5bb) =
//   max(240, 500) = 500 into each support, 6000 mm, 14.82 kg; bottom bent 15d
//   at the far face less the cover, 5000 + 2 x (960 + 330) = 7580 mm, 22.5884
//   -> 22.59 kg.
//   节点2 (bottom straight where hc - 20 holds max(la, 5d + 0.5hc) = 770):
//   5000 + 2 x 770 = 6540 mm, 19.4892 -> 19.49 kg; the top bars as 节点1.
// - The same 基础次梁 between 砼柱 500 x 500: net 5500; top max(240, 250) =
//   250, 6000 mm; 节点2 bends its bottom bars, 770 not fitting in 480: 5500 +
//   2 x (460 + 330) = 7080 mm, 21.0984 -> 21.1 kg.
TEST_F(LibraryTakeOff, AFoundationBeamsEndsTakeTheConstructionChosenForTheirNodes)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    TCaBluePrint* sheet = StoreySheet(0);
    FNotations["基础梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    const auto beam = [&](double Y, double From, double To, const char* Pillar, const char* Kind) -> TCaDigitizerShape* {
        for (const double x : {0.0, 6000.0})
            if (!DrawOn(*sheet, "砼柱", {{x, Y}}, Pillar, Pillar))
                return nullptr;
        TCaDigitizerShape* drawn = DrawOn(*sheet, "基础梁", {{From, Y}, {To, Y}});
        if (drawn)
            kvld::test::AddParam(Instance(*drawn), "类别", Kind);
        return drawn;
    };
    TCaDigitizerShape* overhanging = beam(0, -400, 6400, "500", "基础主梁");
    TCaDigitizerShape* wide = beam(10000, 0, 6000, "1000", "基础次梁");
    TCaDigitizerShape* narrow = beam(20000, 0, 6000, "500", "基础次梁");
    ASSERT_TRUE(overhanging && wide && narrow);

    const struct {
        const char* FNode;
        const char* FConstruction;
        TCaDigitizerShape* FBeam;
        const char* FSpan;
        const char* FTop;
        const char* FBottom;
    } cases[] = {
        {"基础主梁端部节点", "节点1", overhanging, "左悬挑", "7200 1 17.78", "7248 1 21.6"},
        {"基础主梁端部节点", "节点2", overhanging, "左悬挑", "7200 1 17.78", "7380 1 21.99"},
        {"基础次梁端部节点", "节点1", wide, "第1跨", "6000 1 14.82", "7580 1 22.59"},
        {"基础次梁端部节点", "节点2", wide, "第1跨", "6000 1 14.82", "6540 1 19.49"},
        {"基础次梁端部节点", "节点2", narrow, "第1跨", "6000 1 14.82", "7080 1 21.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FNode) + " " + c.FConstruction + " " + c.FBottom);
        ASSERT_TRUE(ChooseShippedConstruction(c.FNode, c.FConstruction));
        RecalculateWithSteel();
        const std::string top = c.FSpan + std::string(".上部钢筋");
        const std::string bottom = c.FSpan + std::string(".下部通长筋");
        EXPECT_EQ(BarRowsOf(Instance(*c.FBeam), top), std::vector<std::string>(2, top + " 面筋 " + c.FTop));
        EXPECT_EQ(BarRowsOf(Instance(*c.FBeam), bottom), std::vector<std::string>(3, bottom + " 底筋 " + c.FBottom));
    }
}

// Hand working (the shipped steel data; 钢筋公式规则.rul's "梁筋" rule sends
// each end of a 非框架梁 at an end support to 直形非框架梁端节点, whose shipped
// 非框架梁端支座节点 节点1 (22G101-1 非框架梁L配筋构造) bends the top bars 15d
// at the support's far face less the cover and takes the bottom bars 12d into
// it; the library 非框架梁 250 x 500 with cover 20; C16 1.58, C18 2.0 kg/m):
// frame beams 300 x 600 along x at y = 0 and y = -4000 between library 砼柱,
// and a 非框架梁 with 上部通长筋 2C16 and 下部通长筋 3C18 resting on both at x =
// 3000. Its supports are the frame beams, each 300 wide across its line: net
// 4000 - 300 = 3700; top 3700 + 2 x (300 - 20 + 240) = 4740 mm, 7.4892 ->
// 7.49 kg; bottom 3700 + 2 x 12 x 18 = 4132 mm, 8.264 -> 8.26 kg. Before, a
// frame beam read 0 wide as a support (its drawn line met the secondary
// beam's once): 4140 and 4200 mm, short of anchoring; and the bottom bars
// were bent into the support as a frame beam's, 4800 mm.
TEST_F(LibraryTakeOff, ASecondaryBeamsBarsAnchorAcrossTheFrameBeamsItRestsOn)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({{0, 0}, {6000, 0}, {0, -4000}, {6000, -4000}}));
    FNotations["非框架梁"] = {{"上部通长筋", "2C16"}, {"下部通长筋", "3C18"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* secondary = Draw("非框架梁", {{3000, 0}, {3000, -4000}});
    ASSERT_TRUE(Draw("框架梁", {{0, 0}, {6000, 0}}) && Draw("框架梁", {{0, -4000}, {6000, -4000}}) && secondary);
    RecalculateWithSteel();
    EXPECT_EQ(BarRowsOf(Instance(*secondary), "第1跨.面筋"), std::vector<std::string>(2, "第1跨.面筋 面筋 4740 1 7.49"));
    EXPECT_EQ(BarRowsOf(Instance(*secondary), "第1跨.底筋"), std::vector<std::string>(3, "第1跨.底筋 底筋 4132 1 8.26"));
}

// Hand working (the shipped steel data; laE of HRB400 in C30 for the beams'
// grade two, labE 40d: C20 800, C22 880; la of a 非框架梁 35d, C16 560; the
// beams' cover 20; C16 1.58, C20 2.47, C22 2.98 kg/m). The "梁筋" rule sends
// the top and bottom bars of a frame beam at an end pillar to the node
// 框架梁端支座节点 and those of a non-frame beam at an end support to
// 非框架梁端支座节点; "节点设置" chooses each shipped construction in turn.
// - Frame beam 2C20/3C22 between library 砼柱 500 x 500 at x 0 and 6000: net
//   5500, hc - c = 480.
//   节点1 (22G101-1 端支座弯锚, hc - c + 15d): top 5500 + 2 x (480 + 300) =
//   7060 mm, 17.4382 -> 17.44 kg; bottom 5500 + 2 x (480 + 330) = 7120 mm,
//   21.2176 -> 21.22 kg.
//   节点2 (直锚 where hc - 20 holds max(laE, 0.5hc + 5d), else 弯锚): max(800,
//   350) = 800 > 480 and max(880, 360) > 480, so bent as 节点1.
//   节点5 (加锚头, hc - c and an anchor head at each end): 5500 + 960 = 6460
//   mm, top 15.9562 -> 15.96 kg, bottom 19.2508 -> 19.25 kg, 2 anchors each.
// - The same beam between pillars 1000 x 1000: net 5000, hc - c = 980.
//   节点1: top 5000 + 2 x (980 + 300) = 7560 mm, 18.6732 -> 18.67 kg; bottom
//   5000 + 2 x (980 + 330) = 7620 mm, 22.7076 -> 22.71 kg.
//   节点2: 800 and 880 fit in 980, straight max(laE, 0.5 x 1000 + 5d): top
//   5000 + 2 x 800 = 6600 mm, 16.302 -> 16.3 kg; bottom 5000 + 2 x 880 =
//   6760 mm, 20.1448 -> 20.14 kg.
//   节点5: 5000 + 1960 = 6960 mm, 17.1912 -> 17.19 kg and 20.7408 -> 20.74 kg.
// - A 非框架梁 2C16/3C18 between pillars 1000 x 1000 at x 0 and 6000: net
//   5000, hc - c = 980.
//   节点1 (22G101-1 非框架梁L配筋构造): top bent 15d at the far face less the
//   cover, 5000 + 2 x (980 + 240) = 7440 mm, 11.7552 -> 11.76 kg; bottom 12d
//   into each support, 5000 + 2 x 216 = 5432 mm, 10.864 -> 10.86 kg.
//   节点2 (top straight la where hc - 20 holds max(la, 5d + 0.5hc) = 580):
//   5000 + 2 x 560 = 6120 mm, 9.6696 -> 9.67 kg; bottom as 节点1.
//   (On the frame beams 300 wide of the test above 节点2 bends as 节点1.)
TEST_F(LibraryTakeOff, ABeamsBarsAtAnEndSupportAnchorAsTheConstructionChosenForItsNode)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    ASSERT_TRUE(FrameBeamNotationsAndPillars({}));
    for (const double y : {0.0, 10000.0, 20000.0}) {
        const char* size = y == 0 ? "500" : "1000";
        ASSERT_TRUE(Draw("砼柱", {{0, y}}, size, size) && Draw("砼柱", {{6000, y}}, size, size));
    }
    TCaDigitizerShape* narrow = Draw("框架梁", {{0, 0}, {6000, 0}});
    TCaDigitizerShape* wide = Draw("框架梁", {{0, 10000}, {6000, 10000}});
    FNotations["非框架梁"] = {{"上部通长筋", "2C16"}, {"下部通长筋", "3C18"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    TCaDigitizerShape* secondary = Draw("非框架梁", {{0, 20000}, {6000, 20000}});
    ASSERT_TRUE(narrow && wide && secondary);

    const auto rows = [](TCaDigitizerShape& Beam, const char* Top, const char* Bottom) {
        return std::pair{BarRowsOf(Instance(Beam), "第1跨.面筋") == std::vector<std::string>(2, std::string("第1跨.面筋 面筋 ") + Top),
                         BarRowsOf(Instance(Beam), "第1跨.底筋") == std::vector<std::string>(3, std::string("第1跨.底筋 底筋 ") + Bottom)};
    };
    const struct {
        const char* FNode;
        const char* FConstruction;
        TCaDigitizerShape* FBeam;
        const char* FTop;
        const char* FBottom;
        int FAnchors;
    } cases[] = {
        {"框架梁端支座节点", "节点1", narrow, "7060 1 17.44", "7120 1 21.22", 0},
        {"框架梁端支座节点", "节点1", wide, "7560 1 18.67", "7620 1 22.71", 0},
        {"框架梁端支座节点", "节点2", narrow, "7060 1 17.44", "7120 1 21.22", 0},
        {"框架梁端支座节点", "节点2", wide, "6600 1 16.3", "6760 1 20.14", 0},
        {"框架梁端支座节点", "节点5", narrow, "6460 1 15.96", "6460 1 19.25", 2},
        {"框架梁端支座节点", "节点5", wide, "6960 1 17.19", "6960 1 20.74", 2},
        {"非框架梁端支座节点", "节点1", secondary, "7440 1 11.76", "5432 1 10.86", 0},
        {"非框架梁端支座节点", "节点2", secondary, "6120 1 9.67", "5432 1 10.86", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FNode) + " " + c.FConstruction + " " + c.FTop);
        ASSERT_TRUE(ChooseShippedConstruction(c.FNode, c.FConstruction));
        RecalculateWithSteel();
        EXPECT_EQ(rows(*c.FBeam, c.FTop, c.FBottom), std::pair(true, true))
            << ::testing::PrintToString(BarRowsOf(Instance(*c.FBeam), "第1跨."));
        auto* steel = dynamic_cast<TCaSteel*>(Instance(*c.FBeam).GetCaSteel()->GetSteelItem());
        ASSERT_TRUE(steel && steel->GetCompSteelList()->GetCount() > 0);
        for (int i = 0; i < steel->GetCompSteelList()->GetCount(); ++i) {
            if (TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(i); bar.GetCompSteelType() == "面筋") {
                EXPECT_EQ(bar.GetSteelAnchorCount(), c.FAnchors);
            }
        }
    }
}

// Hand working (the data of the foundation-beam test above; the setting
// 基础主梁非外伸端下部非通长筋伸入跨内的长度 ln/3, ln the longer net span beside the
// support; "基础梁筋"'s middle part of a left or right support bar its reach
// into the span): a library 基础梁 300 x 600, 上部通长筋 2C20 and 下部通长筋 3C22,
// drawn 0..12000 over three library 砼柱 500 x 500 at x = 0, 6000 and 12000.
// Its two spans' labels get the support bars 5C22 at span 1's left and right
// and span 2's right: each support keeps two bars besides the three through.
// - Each net span 5500. A through bar crosses the middle pillar and ends in
//   the end pillars: top 5500 + 500 + 5500 + 2 x (500 - 40 + 15 x 20) =
//   13020 mm, 32.1594 -> 32.16 kg; bottom 11500 + 2 x (460 + 330) = 13080
//   mm, 38.9784 -> 38.98 kg.
// - An end support's bar bends into its pillar as the bottom bar, 790, and
//   reaches ceil(5500 / 3) = 1834 into its span: 2624 mm, 2.624 x 2.98 =
//   7.81952 -> 7.82 kg. Before, the rule had no middle part for it: 790 mm.
// - The middle support's bar: ceil(5500 / 3 + 500 + 5500 / 3) = 4167 mm,
//   4.167 x 2.98 = 12.41766 -> 12.42 kg.
TEST_F(LibraryTakeOff, AFoundationBeamsThroughBarsCrossItsMiddlePillarAndItsSupportBarsReachIntoItsSpans)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["基础梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    TCaBluePrint* sheet = StoreySheet(0);
    for (double x : {0.0, 6000.0, 12000.0})
        ASSERT_NE(DrawOn(*sheet, "砼柱", {{x, 0}}), nullptr) << x;
    TCaDigitizerShape* beam = DrawOn(*sheet, "基础梁", {{0, 0}, {12000, 0}});
    ASSERT_NE(beam, nullptr);
    TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
    ASSERT_EQ(lables.GetCount(), 3);
    lables.GetLable(1)->SetLeftBearingSteel("5C22");
    lables.GetLable(1)->SetRightBearingSteel("5C22");
    lables.GetLable(2)->SetRightBearingSteel("5C22");
    RecalculateWithSteel();
    for (const auto& [code, row, count] :
         {std::tuple{"第1跨.上部钢筋", "面筋 13020 1 32.16", 2}, {"第1跨.下部通长筋", "底筋 13080 1 38.98", 3},
          {"第1跨.左支座筋", "负筋 2624 1 7.82", 2}, {"第1跨.右支座筋", "负筋 4167 1 12.42", 2},
          {"第2跨.右支座筋", "负筋 2624 1 7.82", 2}})
        EXPECT_EQ(BarRowsOf(Instance(*beam), code),
                  std::vector<std::string>(static_cast<std::size_t>(count), std::string(code) + " " + row))
            << code;
}

// Hand working (the data of the foundation-beam tests above; C12 0.888 kg/m):
// a library 基础梁 300 x 600 drawn 0..6000 between two library 砼柱 500 x 500,
// its collective label's "2C20+(2C12)" giving two erection bars C12. The
// support bars of the span (基础主梁非外伸端下部非通长筋伸入跨内的长度 and, for a
// 基础次梁, 非外伸端下部非通长筋伸入跨内的长度, both ln/3) reach 5500 / 3 into it
// from each pillar, so the erection bars fill 5500 - 2 x 5500 / 3 = 1833.33
// and lap with the support bars at each end (22G101-3's foundation-beam bar
// detail, 150 as in 22G101-1), rounded up as every length:
// - 基础主梁, the shipped 非通长筋与架立钢筋的搭接长度 150 (JCZL): 1833.33 + 300
//   = 2134 mm, 2.134 x 0.888 = 1.895 -> 1.89 kg.
// - 基础次梁 whose JCCL setting the project sets to 15*d: 1833.33 + 2 x 180 =
//   2194 mm, 1.948 -> 1.95 kg.
// - 基础主梁 in a project saved before the setting existed (its rows taken out
//   of the project's settings): the shipped 150, 2134 mm.
// Before, the erection bars had no end rule: 1834 mm.
TEST_F(LibraryTakeOff, AFoundationBeamsErectionBarsLapTheSupportBarsAtBothEnds)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    auto* settings = dynamic_cast<TCaSteelCalcSettingParamList*>(
        FProject->GetProjectSettingsMngrs()->GetSettingsList(TSettingsListKind::SteelCalcSettingParam));
    ASSERT_NE(settings, nullptr);
    const struct {
        const char* FKind;
        const char* FType;
        const char* FLap;
        const char* FRow;
    } cases[] = {{"基础主梁", "JCZL", "150", "架立筋 2134 1 1.89"},
                 {"基础次梁", "JCCL", "15*d", "架立筋 2194 1 1.95"},
                 {"基础主梁", "JCZL", nullptr, "架立筋 2134 1 1.89"}};
    FNotations["基础梁"] = {{"上部通长筋", "2C20"}, {"下部通长筋", "3C22"}, {"箍筋", "A8@200(2)"}, {"肢数", "2"}};
    TCaBluePrint* sheet = StoreySheet(0);
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FKind) + " " + (c.FLap ? c.FLap : "none"));
        TCaSteelCalcSettingParam* lap = settings->FindByCodeAndCalcType("非通长筋与架立钢筋的搭接长度", c.FType);
        ASSERT_NE(lap, nullptr);
        EXPECT_EQ(lap->GetValue(), "150");
        if (c.FLap)
            lap->SetValue(c.FLap);
        else
            for (const char* type : {"JCZL", "JCCL"})
                settings->Remove(settings->FindByCodeAndCalcType("非通长筋与架立钢筋的搭接长度", type));
        y += 10000;
        for (const double x : {0.0, 6000.0})
            ASSERT_NE(DrawOn(*sheet, "砼柱", {{x, y}}), nullptr);
        TCaDigitizerShape* beam = DrawOn(*sheet, "基础梁", {{0, y}, {6000, y}});
        ASSERT_NE(beam, nullptr);
        kvld::test::AddParam(Instance(*beam), "类别", c.FKind);
        TCaGirderLableList& lables = RecalculatedLables(Instance(*beam));
        ASSERT_EQ(lables.GetCount(), 2);
        lables.GetLable(0)->SetErectionSteel("2C20+(2C12)");
        RecalculateWithSteel();
        EXPECT_EQ(BarRowsOf(Instance(*beam), "第1跨.架立筋"), std::vector<std::string>(2, "第1跨.架立筋 " + std::string(c.FRow)));
    }
}

// Hand working (the shipped steel data, C30, grade two, cover 20). Four
// 砼柱 400 x 400 at the corners of a 6000 x 6000 bay and four 框架梁 400 x 400
// round it with 2C16 over and under, A8@100/200(2), drawn clockwise: the
// lower beam, drawn leftwards, and the left one, drawn upwards, run against
// the order their spans are numbered in (left to right, top to bottom), and
// each of the four takes the same bars.
// - Net span 6000 - 2 x 200 = 5600; laE = 40 x 16 = 640 is more than the
//   pillar's 400, so both bars bend into it: 400 - 20 + 15 x 16 = 620 at
//   each end, 5600 + 2 x 620 = 6840 mm, 6.84 x 1.58 = 10.807 -> 10.81 kg.
// - Hoop 2 x (360 + 360) + 2 x 11.9 x 8 = 1630.4 mm, 1.6304 x 0.395 = 0.644
//   -> 0.64 kg; dense zones max(1.5 x 400, 500) = 600 at each end:
//   ceil((600 - 50) / 100) = 6 spaces each, the middle (5600 - 1200) / 200 =
//   22, 6 + 6 + 22 + 1 = 35 hoops.
TEST_F(LibraryTakeOff, ABeamDrawnEitherWayBetweenItsPillarsTakesItsSupportsOffItsSpan)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    FNotations["框架梁"] = {{"上部通长筋", "2C16"}, {"下部通长筋", "2C16"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}};
    const std::vector<GPointF> corners{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
    for (const GPointF& p : corners)
        ASSERT_NE(Draw("砼柱", {p}, "400", "400"), nullptr);
    std::vector<TCaDigitizerShape*> beams;
    for (std::size_t i = 0; i < corners.size(); ++i)
        beams.push_back(Draw("框架梁", {corners[i], corners[(i + 1) % corners.size()]}, "400", "400"));
    ASSERT_EQ(std::ranges::count(beams, nullptr), 0);
    RecalculateWithSteel();
    const std::vector<std::string> bars = CountedRows(
        {{"第1跨.底筋 底筋 6840 1 10.81", 2}, {"第1跨.面筋 面筋 6840 1 10.81", 2}, {"第1跨.箍筋 箍筋 1630.4 35 0.64", 1}});
    for (std::size_t i = 0; i < beams.size(); ++i) {
        EXPECT_EQ(BarRows(Instance(*beams[i])), bars) << "beam " << i;
        double net = 0;
        std::string unit;
        EXPECT_TRUE(Instance(*beams[i]).GetSpanNetLength("1", net, unit));
        EXPECT_DOUBLE_EQ(net, 5600) << "beam " << i;
    }
}


// A 砼柱 with no bars typed, on a 独立基础 on storey 1 and on a 框架梁 on
// storey 2 (no bars either): without vertical bars there are no dowels, so
// neither the footing's nor the beam's anchorage zone gets hoops (the
// pillar's default A10 would make two of 2 x (460 + 460) + 2 x 11.9 x 10 =
// 2078 mm in each); the pillar has no bars at all.
TEST_F(LibraryTakeOff, APillarWithoutBarsGetsNoHoopsInTheFootingOrTheBeamItStandsOn)
{
    const TShippedSteelTakeOff takeOff{*FProject};
    AddSecondStorey();
    TCaBluePrint* second = StoreySheet(2);
    ASSERT_NE(DrawOnTheFoundationStorey("独立基础", {{0, 0}}), nullptr);
    TCaDigitizerShape* onFooting = Draw("砼柱", {{0, 0}});
    ASSERT_NE(Draw("框架梁", {{0, 0}, {6000, 0}}), nullptr);
    TCaDigitizerShape* onBeam = DrawOn(*second, "砼柱", {{3000, 0}});
    ASSERT_TRUE(onFooting && onBeam);
    RecalculateWithSteel();
    ASSERT_NE(Instance(*onFooting).FindBelowCompByCategory("基础工程"), nullptr);
    ASSERT_NE(Instance(*onBeam).GetSupportBelow(), nullptr);
    EXPECT_EQ(BarRows(Instance(*onFooting)), std::vector<std::string>{});
    EXPECT_EQ(BarRows(Instance(*onBeam)), std::vector<std::string>{});
}
