/*
 * Checks the stirrup layouts of column sections against a small formula table built by the
 * fixture. A layout gets its steel rows by matching that table; a horizontal and a vertical layout
 * combined by the factory yield one merged row list and one merged drawing list. Single layouts
 * made through the class record are used for the renaming of section sizes, file names, categories
 * and previews. The classes have to be registered before a layout is created, and a layout works
 * on the fixture's table rather than on one of its own.
 */
#include "BusiModel/SectionShapes/kvldHoopLayoutClasses.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class HoopLayouts : public ::testing::Test {
protected:
    // The drawing classes are registered ahead of the layouts, and TearDown undoes both in
    // reverse. The two rows of the outer hoop share their code and differ in limbs, 2 and 3, so a
    // lookup by code alone could not tell them apart.
    void SetUp() override
    {
        kvld::RegisterParamDrawingClasses();
        kvld::RegisterHoopLayoutClasses();
        AddFormula("外侧箍筋(1#)", "2", "", "");
        AddFormula("外侧箍筋(1#)", "3", "", "");
        AddFormula("单肢箍(2#)", "3", "", "");
        AddFormula("1#", "4", "2", "4");
    }
    void TearDown() override
    {
        kvld::UnregisterHoopLayoutClasses();
        kvld::UnregisterParamDrawingClasses();
    }

    // The row is given its owner before release() passes the raw pointer to the table. The
    // circumference formula is "C" plus the limbs, for example "C3", which lets a test see from a
    // layout's result which row was chosen.
    void AddFormula(const char* Code, const char* Limbs, const char* Type, const char* LineSteelNum)
    {
        auto row = kvld::MakeObject<TCaSteelHoopFormula>();
        row->SetCode(Code);
        row->Set<THoopFormulaField::Limbs>(Limbs);
        row->Set<THoopFormulaField::TypeNum>(Type);
        row->Set<THoopFormulaField::LineSteelNum>(LineSteelNum);
        row->Set<THoopFormulaField::BSideFormula>("[构件!B]-2*[构件!保护层]");
        row->Set<THoopFormulaField::HSideFormula>("[构件!H]-2*[构件!保护层]");
        row->Set<THoopFormulaField::CircumferenceFormula>(std::string("C") + Limbs);
        row->SetOwner(FTable.get());
        FTable->Add(row.release());
    }

    // Uses EXPECT and an explicit null return, because the fatal ASSERT macros only work in
    // functions returning void. Callers have to check the pointer. The layout's own steel list is
    // not filled here; a test calls InitSteels for that.
    std::unique_ptr<TCaBaseSteelParameterizeShape> Make(const std::string& ClassName)
    {
        const kvld::TClassInfo* info = GetSteelParameterizeShapeFactory().FindClass(ClassName);
        EXPECT_NE(info, nullptr) << ClassName;
        if (!info)
            return nullptr;
        std::unique_ptr<TCaBaseSteelParameterizeShape> shape(
            dynamic_cast<TCaBaseSteelParameterizeShape*>(info->FFactory()));
        shape->SetHoopFormulaListObj(FTable.get());
        return shape;
    }

    // Layouts receive this as a raw pointer. They are locals of a test body, so they are gone
    // before the fixture and its table are destroyed.
    std::unique_ptr<TCaSteelHoopFormulaList> FTable = kvld::MakeObject<TCaSteelHoopFormulaList>();
};

std::vector<std::string> CodesOf(const TCaParamShapeSteelList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes.push_back(List.Items(i)->GetCode());
    return codes;
}

} // namespace

// Each direction has an outer hoop and a tie of its own, yet the merged list holds three rows, not
// four: the outer hoop is kept once, in front, followed by the horizontal tie and then the
// vertical one.
TEST_F(HoopLayouts, ThreeLegsBothWaysKeepOneOuterHoopAndBothTies)
{
    auto shape = GetSteelParameterizeShapeFactory().CreateShape("TCaSteelHorParamShape0301",
                                                               "TCaSteelVerParamShape0301", FTable.get());
    ASSERT_TRUE(shape);
    const TCaParamShapeSteelList& rows = *shape->GetShapeSteelList();
    EXPECT_EQ(CodesOf(rows), (std::vector<std::string>{"外侧箍筋", "箍筋", "箍筋"}));
    EXPECT_TRUE(rows.GetHasOuterHoop());
    EXPECT_TRUE(rows.Items(0)->GetOutSteel());
    EXPECT_EQ(rows.Items(0)->GetSteelPicNum(), "8002");
    EXPECT_EQ(rows.Items(1)->GetSteelPicNum(), "2002");
    EXPECT_EQ(rows.Items(1)->GetSteelOwner(), soParamShape);
    EXPECT_EQ(rows.Items(1)->GetSteelType(), sstHoop);
    EXPECT_EQ(rows.Items(1)->GetSteelBelong(), "箍筋");
    // "C3" comes from the outer hoop's row with 3 limbs; "C2" here would mean the row for 2 limbs
    // was taken.
    EXPECT_EQ(rows.Items(0)->GetSteelFormula(), "C3");
    // The vertical tie reads the section's H as its first size.
    EXPECT_EQ(rows.Items(2)->GetHSideFormula(), "[构件!A]-2*[构件!保护层]");
    // Only the steel rows are merged, not the drawings: with the 16 primitives each of these
    // layouts has in the table further down, the sum is 32.
    EXPECT_EQ(shape->GetParamDrawingList()->Count(),
              shape->GetHorSteelParamShape()->GetParamDrawingList()->Count() +
                  shape->GetVerSteelParamShape()->GetParamDrawingList()->Count());
}

// Both directions give the same pair of codes, so a code is not unique within the merged list and
// cannot serve as a key to a row.
TEST_F(HoopLayouts, FourLegsOfTwoHoopsGiveFourRowsWithoutAnOuterHoop)
{
    auto shape = GetSteelParameterizeShapeFactory().CreateShape("TCaSteelHorParamShape0402",
                                                               "TCaSteelVerParamShape0402", FTable.get());
    ASSERT_TRUE(shape);
    EXPECT_EQ(CodesOf(*shape->GetShapeSteelList()),
              (std::vector<std::string>{"箍筋", "箍筋[1]", "箍筋", "箍筋[1]"}));
    EXPECT_FALSE(shape->GetShapeSteelList()->GetHasOuterHoop());
}

// With the flag set, the horizontal layout turns B into A and H into B. The results must not
// chain: renaming H to B first and then B to A would leave A in both formulas. Without the flag
// the horizontal layout keeps B and H, while the vertical one still turns H into A.
TEST_F(HoopLayouts, SectionSizesAreRenamedByDirectionAndFlag)
{
    struct TCase {
        const char* FClass;
        bool FEvaluate;
        const char* FB;
        const char* FH;
    } const cases[] = {
        {"TCaSteelHorParamShape0201", true, "[构件!A]-2*[构件!保护层]", "[构件!B]-2*[构件!保护层]"},
        {"TCaSteelHorParamShape0201", false, "[构件!B]-2*[构件!保护层]", "[构件!H]-2*[构件!保护层]"},
        {"TCaSteelVerParamShape0201", false, "[构件!B]-2*[构件!保护层]", "[构件!A]-2*[构件!保护层]"},
    };
    for (const TCase& c : cases) {
        auto shape = Make(c.FClass);
        ASSERT_TRUE(shape);
        shape->InitSteels(c.FEvaluate);
        ASSERT_EQ(shape->GetShapeSteelList()->GetCount(), 1) << c.FClass;
        EXPECT_EQ(shape->GetShapeSteelList()->Items(0)->GetBSideFormula(), c.FB) << c.FClass << c.FEvaluate;
        EXPECT_EQ(shape->GetShapeSteelList()->Items(0)->GetHSideFormula(), c.FH) << c.FClass << c.FEvaluate;
    }
}

TEST_F(HoopLayouts, NamesFilesCategoriesAndPreviews)
{
    // The counts follow from the parts: 10 + 1 = 11 for a single hoop, 2 * 10 + 1 = 21 for the two
    // hoops of 0402, and 16 for 0301, where the tie adds 5 to the 11. Both 0201 layouts name the
    // same file.
    struct TCase {
        const char* FClass;
        const char* FFile;
        int FDrawings; // a closed hoop is ten primitives, the note one
    } const cases[] = {
        {"TCaSteelHorParamShape0201", "2肢箍.xml", 11}, {"TCaSteelVerParamShape0201", "2肢箍.xml", 11},
        {"TCaSteelHorParamShape0301", "Hor0301.xml", 16}, {"TCaSteelVerParamShape0301", "Ver0301.xml", 16},
        {"TCaSteelHorParamShape0401", "Hor0401.xml", 21}, {"TCaSteelVerParamShape0401", "Ver0401.xml", 21},
        {"TCaSteelHorParamShape0402", "Hor0402.xml", 21}, {"TCaSteelVerParamShape0402", "Ver0402.xml", 21},
    };
    for (const TCase& c : cases) {
        auto shape = Make(c.FClass);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetStorageFileName(), c.FFile);
        EXPECT_EQ(shape->GetParamDrawingList()->Count(), c.FDrawings) << c.FClass;
        ASSERT_EQ(shape->GetCategoryList()->GetCount(), 1);
        EXPECT_EQ(shape->GetCategoryList()->GetCategory(0)->GetCode(), "柱");
    }
    // The table's only row with 4 limbs carries type "2", and this layout takes nothing from it. A
    // layout without a matching formula ends with an empty list, not with an error.
    auto empty = Make("TCaSteelHorParamShape0401");
    empty->InitSteels(true);
    EXPECT_EQ(empty->GetShapeSteelList()->GetCount(), 0);

    // The outer hoop's left side runs down x = 52 from y = 61 to 221.
    const kvld::TBitmap32 image = Make("TCaSteelHorParamShape0201")->GetExampleImage();
    ASSERT_EQ(image.Width(), 300);
    EXPECT_EQ(image.PixelS(5, 5), 0xFFFFFFFFu);
    EXPECT_NE(image.PixelS(52, 150), 0xFFFFFFFFu);
}
