/*
 * Checks the steel report adapters through one fixture template that registers the adapter class
 * with the report factory and fetches the adapter from there. Adapters that fill a cross view are
 * tested through Cells, which binds the project and prints into a local cross view. Those that
 * print bar by bar are tested through the view, the data set fields and a small report whose
 * pictures the adapter fills before its band prints. Grade icons, report group lists and the bar
 * calculation hook are global, so the tests that set them up also put them back.
 */
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelSUMofJointReportView.h"
#include "BusiModel/Reports/unCaSteelSummaryReportView.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include "SteelReportScene.h"
#include "support/SteelStoreScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// TAdapter must offer StaticClassInfo, which is the key for registering, finding and unregistering
// it.
template <class TAdapter> class SteelAdapter : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        ShipDictionary();
        // Registration has to come first, since the lookup in the factory goes by the same class
        // info. The cast then gives access to members that the common adapter type may not have.
        GetReportDataAdapterFactory().RegisterClass(TAdapter::StaticClassInfo());
        FSteelAdapter = dynamic_cast<TAdapter*>(GetReportDataAdapterFactory().FindAdapter(TAdapter::StaticClassInfo()));
        ASSERT_NE(FSteelAdapter, nullptr);
    }
    void TearDown() override
    {
        // Undoes the registration of SetUp so that the factory, which is shared by all tests, does
        // not carry the class into the next one.
        GetReportDataAdapterFactory().UnregisterClass(TAdapter::StaticClassInfo());
        TSteelReportScene::TearDown();
    }
    // The cells the adapter gives its cross view, as "row values|column|value";
    // "hidden" when it hid the view.
    Texts Cells()
    {
        FSteelAdapter->Bind(FProject.get());
        kvld::TReportCrossView cross;
        FSteelAdapter->SetCrossTab(&cross);
        kvld::TReportComponent band;
        // The band goes through BeforePrint before the cross view does, and must leave the cells
        // empty.
        FSteelAdapter->BeforePrint(&band);
        EXPECT_TRUE(cross.GetCells().empty()) << "only the cross view given is filled";
        FSteelAdapter->BeforePrint(&cross);
        // The cross view is local to this function, so the adapter must let go of it before the
        // function returns.
        FSteelAdapter->SetCrossTab(nullptr);
        // Returning one marker text keeps a hidden view distinct from a visible one without cells,
        // which gives an empty list.
        if (!cross.GetVisible())
            return {"hidden"};
        Texts cells;
        for (const auto& cell : cross.GetCells()) {
            std::string text;
            for (const auto& value : cell.FRowValues)
                text += value.AsString() + "|";
            cells.push_back(text + cell.FColumnValue.AsString() + "|" + cell.FCellValue.AsString());
        }
        return cells;
    }
    // The bars of a pillar on the first storey: grade, count, single length in mm.
    std::vector<TCaBaseCompSteel*> PillarBars(std::initializer_list<std::tuple<const char*, const char*, double>> Bars)
    {
        TCaComponent& pillar = ListedOn("柱", 1);
        pillar.SetName("KZ1");
        std::vector<TCaBaseCompSteel*> bars;
        for (const auto& [level, count, length] : Bars) {
            TCaBaseCompSteel& bar = AddBar(pillar, "12");
            // Grade and count become part of the code, for instance "C" and "2" at its end, so
            // bars that differ in either also differ in code.
            bar.SetCode(std::string("纵筋") + level + count);
            bar.SetSteelLevel(level);
            bar.SetSteelRadical(count);
            bar.SetSteelLength(length);
            bars.push_back(&bar);
        }
        return bars;
    }
    // A report whose row band holds the grade picture and the figure picture
    // (20 by 5 mm), bound to the adapter and prepared; answers the picture
    // of that name.
    kvld::TReportPictureView& PreparedPicture(kvld::TReport& Report, const char* Name = "Pic_SteelLevel")
    {
        // The sizes matter to the tests: the band is 8 mm high, the grade picture 4 mm and the
        // figure picture 5 mm. Centring the first moves it, and stretching the second changes its
        // height.
        const auto file = FTemp.Write("pictures.xml", "<Report><Page Width=\"210\" Height=\"297\"><MasterData Name=\"MasterData1\" "
                                                      "DataSet=\"x\" Height=\"8\"><Picture Name=\"Pic_SteelLevel\" Left=\"0\" "
                                                      "Top=\"0\" Width=\"6\" Height=\"4\"/><Picture Name=\"Pic_SteelPic\" "
                                                      "Left=\"10\" Top=\"0\" Width=\"20\" Height=\"5\"/></MasterData></Page></Report>");
        EXPECT_TRUE(Report.LoadFromFile(file));
        FSteelAdapter->SetReport(&Report);
        auto* band = dynamic_cast<kvld::TReportMasterData*>(Report.FindObject("MasterData1"));
        auto* picture = dynamic_cast<kvld::TReportPictureView*>(Report.FindObject(Name));
        EXPECT_NE(band, nullptr);
        EXPECT_NE(picture, nullptr);
        // Printing the band is what makes the adapter fill the pictures inside it, so the report
        // has to be attached and the project bound before this.
        FSteelAdapter->BeforePrint(band);
        // The picture belongs to the caller's report, and the reference is good as long as that
        // report lives and is not loaded again.
        return *picture;
    }
    // How many pixels of the picture are painted.
    static int PaintedPixels(const kvld::TBitmap32& Picture)
    {
        int painted = 0;
        for (int y = 0; y < Picture.Height(); ++y)
            for (int x = 0; x < Picture.Width(); ++x)
                painted += (Picture.PixelS(x, y) >> 24) != 0;
        return painted;
    }
    // Obtained from the factory; the fixture does not delete it.
    TAdapter* FSteelAdapter = nullptr;
};

// The report grouping lists and the shipped grade icons for the bar lists.
struct TShippedIcons {
    TShippedIcons()
    {
        // The lists may exist already. They are created just when missing, and FMadeLists
        // remembers this so that the destructor frees nothing that someone else made.
        if (!kvld::ReportGroupLists()) {
            CreateReportGroupLists();
            FMadeLists = true;
        }
        SteelLevelIcons().Fill(std::filesystem::path(KVLD_RESOURCES) / "报表" / "打印模板库" / "钢筋工程");
    }
    // The icons are cleared in any case, so an instance has to stay in scope for as long as a
    // report's pictures refer to them.
    ~TShippedIcons()
    {
        SteelLevelIcons().Clear();
        if (FMadeLists)
            FreeReportGroupLists();
    }
    bool FMadeLists = false;
};

using SteelSummaryAdapter = SteelAdapter<TCaSteelSummaryAdapter>;
using SteelJointAdapter = SteelAdapter<TCaSteelSUMofJointAdapter>;
using PlantingBarAdapter = SteelAdapter<TCaPlantingBarAdapter>;
using SteelListAdapter = SteelAdapter<TCaSteelListAdapter>;
using SteelShapeStatListAdapter = SteelAdapter<TCaSteelShapeStatListAdapter>;
using EmbeddedPartsAdapter = SteelAdapter<TCaEmbeddedPartsAdapter>;

TEST_F(SteelSummaryAdapter, CellsPerRowAndDiameterAndTheProjectsFields)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋统计汇总表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSteelSummary");
    EXPECT_EQ(FSteelAdapter->GetView(), FSteelAdapter->GetSummaryView());
    FProject->SetName("教学楼");
    RoundValuesAt(-2);
    TCaComponent& pillar = ComponentOn("柱", 1);
    // The weights print divided by 1000: 2 × 500 gives 1 and 1 × 250 gives 0.25. Their sum, 1.25,
    // is a row value and so repeats in both cells of the row, and diameter 8 comes before 20
    // although it was added later.
    SummedBar(pillar, "C", "20", "2", 500);
    SummedBar(pillar, "C", "8", "1", 250);
    EXPECT_EQ(Cells(), (Texts{"柱|1.25|C|8|0.25", "柱|1.25|C|20|1", "合计|1.25|C|8|0.25", "合计|1.25|C|20|1"}));
    kvld::TVariant name;
    FSteelAdapter->GetFieldValue("ProjectName", name);
    EXPECT_EQ(name.AsString(), "教学楼");
    kvld::TVariant level;
    FSteelAdapter->GetFieldValue("SteelLevel", level);
    EXPECT_EQ(level.AsString(), "C");
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(SteelSummaryAdapter, AnEmptyViewHidesTheCrossView)
{
    EXPECT_EQ(Cells(), Texts{"hidden"});
}

TEST_F(SteelJointAdapter, RowsWithoutJointsAreLeftOut)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋接头汇总表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSumofJoint");
    TCaBaseCompSteel& welded = SummedBar(ComponentOn("柱", 1), "C", "20", "2");
    welded.SetSteelJoinType("电渣压力焊");
    // One joint on each of two bars makes the 2 in the expected cell. The beam's bars have a joint
    // type too, but a count of 0 gives them no row.
    welded.SetSteelJoinCount(1);
    TCaBaseCompSteel& none = SummedBar(ComponentOn("梁", 1), "C", "20", "2");
    none.SetSteelJoinType("直螺纹连接");
    none.SetSteelJoinCount(0);
    EXPECT_EQ(Cells(), (Texts{"电渣压力焊|第1层|柱|20|2"}));
    EXPECT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1);
}

TEST_F(SteelListAdapter, RowsLongerThanAMillimetrePrintWithTheirGradeIcon)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋明细表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSteelList");
    EXPECT_TRUE(FSteelAdapter->UsesPictures());
    TShippedIcons icons;
    // Lengths are in millimetres, so these bars lie on either side of the limit: 2 mm stays and 1
    // mm goes. The counts 2 and 4 tell which one was kept.
    PillarBars({{"C", "2", 2}, {"A", "4", 1}});
    FSteelAdapter->Bind(FProject.get());
    ASSERT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1) << "the 1 mm bar is left out";
    kvld::TVariant number;
    FSteelAdapter->GetFieldValue("TotalNum", number);
    EXPECT_EQ(number.AsString(), "2");
    kvld::TReport report;
    // The picture is compared with the stored bitmap itself, not by its pixels. The report is
    // loaded anew by each call, so the second check starts from the template's positions again.
    EXPECT_EQ(PreparedPicture(report).GetPicture(), SteelLevelIcons().FindBitmap("C"));
    EXPECT_EQ(PreparedPicture(report).Bounds().FTop, 0) << "not centred";
}

// A figure "L1" of the standard steel store, found in any case.
TEST_F(SteelListAdapter, DrawsEachBarsStoredFigureAndNothingForABarWithoutOne)
{
    TShippedIcons lists;
    kvld::test::TSteelStoreScope store;
    store.Figure("L1", "直筋", "无弯钩");
    TCaBaseCompSteel& bar = *PillarBars({{"C", "2", 3000}}).front();
    // The cases are the stored number in another case, a number that is not in the store, and no
    // number at all. The last two must leave the picture empty rather than keep or invent one.
    for (const auto& [code, drawn] : {std::pair{"l1", true}, std::pair{"L2", false}, std::pair{"", false}}) {
        FSteelAdapter->Reset();
        bar.SetSteelPicNum(code);
        FSteelAdapter->Bind(FProject.get());
        kvld::TReport report;
        kvld::TReportPictureView& picture = PreparedPicture(report, "Pic_SteelPic");
        if (!drawn) {
            EXPECT_EQ(picture.GetPicture(), nullptr) << code;
            continue;
        }
        ASSERT_NE(picture.GetPicture(), nullptr);
        // 20 mm is 20 / 25.4 × 96 = 75.6 pixels, rounded to 76; the height of 5 mm gives 18.9,
        // rounded to 19.
        EXPECT_EQ(picture.GetPicture()->Width(), 76) << "20 mm at 96 pixels to the inch";
        EXPECT_EQ(picture.GetPicture()->Height(), 19);
        EXPECT_GT(PaintedPixels(*picture.GetPicture()), 20) << "the figure is drawn";
        // The corner pixel has alpha 0, so the bitmap's background is transparent and not filled
        // with white.
        EXPECT_EQ(picture.GetPicture()->PixelS(0, 0) >> 24, 0u) << "outside the figure's rectangle";
    }
}

// The filter reads the exact length: 1.1 mm (kept by a precision of two
// decimals) reads 0.001 m rounded and still prints.
TEST_F(SteelListAdapter, ABarOfExactlyAMillimetreIsDroppedOneOfAMillimetreAndATenthPrinted)
{
    TShippedIcons lists;
    RoundValuesAt(-2);
    PillarBars({{"C", "2", 1.0}, {"C", "3", 1.1}});
    FSteelAdapter->Bind(FProject.get());
    ASSERT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1);
    // The count of 3 identifies the 1.1 mm bar as the one that stayed.
    for (const auto& [field, text] : {std::pair{"TotalNum", "3"}, std::pair{"SingleLength", "0.001"}}) {
        kvld::TVariant value;
        FSteelAdapter->GetFieldValue(field, value);
        EXPECT_EQ(value.AsString(), text) << field;
    }
}

TEST_F(SteelShapeStatListAdapter, ABarOfExactlyAMillimetreIsDroppedOneOfAMillimetreAndATenthPrinted)
{
    TShippedIcons lists;
    RoundValuesAt(-2);
    // The two bars have different grades, so reading the grade of the single remaining row shows
    // which of them passed the limit.
    PillarBars({{"C", "2", 1.0}, {"A", "3", 1.1}});
    FSteelAdapter->Bind(FProject.get());
    ASSERT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1);
    kvld::TVariant level;
    FSteelAdapter->GetFieldValue("Level", level);
    EXPECT_EQ(level.AsString(), "A");
}

TEST_F(SteelShapeStatListAdapter, CentresTheGradeIconAndAnswersTheProjectsName)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋形状统计明细表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSteelShapeStatList");
    TShippedIcons icons;
    FProject->SetName("教学楼");
    PillarBars({{"A", "4", 3000}});
    FSteelAdapter->Bind(FProject.get());
    ASSERT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1);
    kvld::TVariant name;
    FSteelAdapter->GetFieldValue("PrjName", name);
    EXPECT_EQ(name.AsString(), "教学楼");
    kvld::TReport report;
    kvld::TReportPictureView& picture = PreparedPicture(report);
    EXPECT_EQ(picture.GetPicture(), SteelLevelIcons().FindBitmap("A"));
    // The picture is 4 mm high in a band of 8 mm, so centring puts its top at (8 - 4) / 2 = 2. The
    // steel list leaves the same picture at 0.
    EXPECT_EQ(picture.Bounds().FTop, 2);
    ASSERT_NE(picture.GetPicture(), nullptr);
    EXPECT_GT(picture.GetPicture()->Width(), 0) << "the shipped icon";
}

TEST_F(SteelShapeStatListAdapter, TheFigurePictureTakesTheBandsHeight)
{
    TShippedIcons lists;
    kvld::test::TSteelStoreScope store;
    store.Figure("L1", "直筋", "无弯钩");
    PillarBars({{"A", "4", 3000}}).front()->SetSteelPicNum("L1");
    FSteelAdapter->Bind(FProject.get());
    kvld::TReport report;
    kvld::TReportPictureView& picture = PreparedPicture(report, "Pic_SteelPic");
    // The template gives the picture 5 mm; the adapter raises it to the 8 mm of the band.
    EXPECT_EQ(picture.Bounds().FHeight, 8);
    ASSERT_NE(picture.GetPicture(), nullptr);
    // 8 / 25.4 × 96 = 30.2, rounded to 30 pixels, so the figure is drawn for the new height and
    // not scaled from the old one.
    EXPECT_EQ(picture.GetPicture()->Height(), 30) << "8 mm";
}

TEST_F(PlantingBarAdapter, CellsPerRowGradeAndDiameter)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "植筋");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstPlantingBar");
    EXPECT_EQ(Cells(), Texts{"hidden"});
    FSteelAdapter->Reset();
    SummedBar(ComponentOn("柱", 1), "C", "12", "2").SetCode("植筋");
    // Floor and category are the row values, while grade and diameter together form the column.
    // The summary over all floors repeats the category with the same count, since there is one
    // floor with bars.
    EXPECT_EQ(Cells(), (Texts{"第1层|柱|HRB400(C) 12|2", "全部层汇总|柱|HRB400(C) 12|2"}));
}

TEST_F(EmbeddedPartsAdapter, OneCountCellPerRow)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "预埋件");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstEmbeddedparts");
    // The calculation hook is global. It is replaced by one that answers true, and the previous
    // one is kept to be put back at the end. The checks in between are EXPECT, not ASSERT, because
    // a failed ASSERT would leave the test before the hook is restored.
    const auto old = std::exchange(kvld::ComponentsState().FCalcSteel, [] { return true; });
    EXPECT_EQ(Cells(), Texts{"hidden"});
    FSteelAdapter->Reset();
    // The setting asks for embedded parts at both the top and the bottom, so one column gives 2.
    // No bars are added: the count comes from the component and this setting.
    AddSetting("填充墙构造柱做法", "上下部均预留埋件", {});
    ListedOn("构造柱", 1);
    EXPECT_EQ(Cells(), (Texts{"第1层|构造柱|个数|2", "全部层汇总|构造柱|个数|2"}));
    kvld::ComponentsState().FCalcSteel = old;
}

} // namespace
