// The deduction calculation parameter table: which entry answers a kind (first
// admitting entry, excepted sub-classes, the default entry), the code sets, the
// cache, the file written and read back, and the shipped table at start-up.
#include "BusiModel/Params/unCaDeductionCalcParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "CompParamEvalSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the list, so comparing the result with a fixed vector checks the sorting too.
std::vector<std::string> Codes(const TCaParamCodeList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.Count(); ++i)
        codes.push_back(List.Code(i));
    return codes;
}

const std::vector<std::string> kDefaults{"底标高", "线宽", "顶标高"}; // sorted

struct DeductionCalcParams : ::testing::Test {
    // Adds one entry to the table and returns a reference to it; the table keeps the object. With
    // a null Category the category list stays empty, which makes the entry admit every kind.
    TCaComponentDeductionCalcParam& Entry(const char* Category, std::initializer_list<const char*> Except,
                                          const char* Code)
    {
        TCaComponentDeductionCalcParam& entry = *FTable->AddItem();
        if (Category) {
            TCaParameterizeCategory* category = entry.GetCategoryList()->FindOrAddCategory(Category);
            for (const char* subClass : Except)
                category->FindOrAddExceptSubClass(subClass);
        }
        entry.AddParamCode(Code);
        return entry;
    }
    kvld::test::TTempFolder FFolder;
    std::unique_ptr<TCaComponentDeductionCalcParamList> FTable = kvld::MakeObject<TCaComponentDeductionCalcParamList>();
};

} // namespace

TEST_F(DeductionCalcParams, WithoutTheFileEveryKindAnswersTheThreeDefaultCodes)
{
    // A missing file is reported as -1 and not raised, unlike a file that cannot be parsed.
    EXPECT_EQ(FTable->LoadFromFile(FFolder.Path() / FTable->GetFileName()), -1);
    EXPECT_EQ(FTable->Count(), 0);
    EXPECT_EQ(Codes(FTable->GetParamCodes("柱", "框架柱")), kDefaults);
    EXPECT_EQ(Codes(FTable->GetParamCodes("", "")), kDefaults);
}

TEST_F(DeductionCalcParams, TheFirstAdmittingEntryAnswersAndExceptedSubClassesAreNotAdmitted)
{
    // The order of these calls is the order of the search, so moving one changes the answers
    // below.
    Entry("柱", {"暗柱"}, "截面宽");
    Entry("柱", {}, "截面高");
    Entry(nullptr, {}, "厚度"); // admits every kind
    Entry("梁", {}, "梁高");    // never reached
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FCode;
    };
    // 框架柱 stops at the first entry. 暗柱 is excepted there and falls to the second. The beam passes
    // both column entries and meets the open third one, so its own fourth entry stays unused.
    for (const TCase& c : {TCase{"柱", "框架柱", "截面宽"}, TCase{"柱", "暗柱", "截面高"}, TCase{"梁", "框架梁", "厚度"}}) {
        const TCaParamCodeList& codes = FTable->GetParamCodes(c.FCategory, c.FSubClass);
        EXPECT_GE(codes.IndexOf(c.FCode), 0) << c.FCategory << c.FSubClass;
        EXPECT_EQ(codes.Count(), 4) << "the three defaults besides";
    }
    // The answer is the entry's own list and not a copy, so the addresses must agree.
    EXPECT_EQ(&FTable->GetParamCodes("柱", "框架柱"), FTable->GetItem(0)->GetParamList()) << "the same object twice";
}

TEST_F(DeductionCalcParams, KindsWhoseTextsRunTogetherKeepTheirOwnAnswers)
{
    Entry("AB", {}, "x");
    Entry("A", {}, "y");
    // Both pairs join to "ABC". A cache keyed by the joined text alone would give the second kind
    // the answer stored for the first.
    EXPECT_GE(FTable->GetParamCodes("AB", "C").IndexOf("x"), 0);
    EXPECT_GE(FTable->GetParamCodes("A", "BC").IndexOf("y"), 0);
}

TEST_F(DeductionCalcParams, ACodeSetIsSortedAndHoldsEachCodeOnce)
{
    TCaParamCodeList codes;
    for (const char* code : {"b", "A", "c", "B", "a"})
        codes.Add(code);
    // Codes are compared without regard to case and the first spelling stays: B is dropped because
    // of b, and a because of A.
    EXPECT_EQ(Codes(codes), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(codes.IndexOf("C"), 2);
    EXPECT_EQ(codes.IndexOf("d"), -1);
}

TEST_F(DeductionCalcParams, AWrittenTableReadsBackEqual)
{
    // A fourth code in the default entry makes it possible to tell the entry read from the file
    // from the built-in defaults.
    FTable->GetDefaultItem()->AddParamCode("面积");
    Entry("柱", {"暗柱"}, "a&<\"b");
    TCaComponentDeductionCalcParam& beam = Entry("梁", {}, "梁高");
    beam.GetCategoryList()->FindOrAddCategory("梁")->FindOrAddSubClass("框架梁");
    beam.AddParamCode("线宽"); // held already
    ASSERT_EQ(FTable->SaveToFolder(FFolder.Path()), 0);
    const std::string text = kvld::test::TTempFolder::Read(FFolder.Path() / "扣减计算相关参数.xml");
    // rfind with position 0 matches only at the very start, so this checks that the file begins
    // with the default entry and its first sorted code.
    EXPECT_EQ(text.rfind("<DeductionCalcParamList><DefaultItem><CategoryList></CategoryList><ParamList>"
                         "<Param Code=\"底标高\"/>", 0), 0u) << text;
    EXPECT_NE(text.find("<Param Code=\"a&amp;&lt;&quot;b\"/>"), std::string::npos) << text;

    auto read = kvld::MakeObject<TCaComponentDeductionCalcParamList>();
    ASSERT_EQ(read->LoadFromFile(FFolder.Path() / "扣减计算相关参数.xml"), 0);
    // The default entry is not counted; the two are the column and the beam.
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(Codes(*read->GetDefaultItem()->GetParamList()), Codes(*FTable->GetDefaultItem()->GetParamList()));
    EXPECT_EQ(Codes(*read->GetItem(1)->GetParamList()), Codes(*beam.GetParamList()));
    EXPECT_GE(read->GetParamCodes("柱", "暗柱").IndexOf("面积"), 0) << "excepted: the default entry";
    // Writing what was read must give the same text again, so nothing is lost or reordered on the
    // way.
    ASSERT_EQ(read->SaveToFolder(FFolder.Path() / "again"), 0);
    EXPECT_EQ(kvld::test::TTempFolder::Read(FFolder.Path() / "again" / "扣减计算相关参数.xml"), text);

    read->BackupInFolder(FFolder.Path());
    // Overwrites the file after the backup, so the check below can succeed only if the restore put
    // the old text back.
    FFolder.Write("扣减计算相关参数.xml", "<DeductionCalcParamList></DeductionCalcParamList>");
    read->RestoreInFolder(FFolder.Path());
    EXPECT_EQ(kvld::test::TTempFolder::Read(FFolder.Path() / "扣减计算相关参数.xml"), text);
}

TEST_F(DeductionCalcParams, ABrokenFileRaisesAndLeavesTheDefaultsOnly)
{
    Entry("柱", {}, "截面宽");
    EXPECT_THROW(FTable->LoadFromFile(FFolder.Write("t.xml", "<DeductionCalcParamList><Item>")), kvld::EReadError);
    // The entry added before the failed load is gone as well: neither old entries nor half-read
    // ones remain.
    EXPECT_EQ(FTable->Count(), 0);
    EXPECT_EQ(Codes(FTable->GetParamCodes("柱", "框架柱")), kDefaults);
}

TEST(DeductionCalcParamTable, StartUpReadsTheShippedTableSoAListedCodeCountsForTheDeduction)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TEvalRoot root;
    kvld::test::TEvalComponent component;
    component.Category = "墙";
    component.SubClass = "砼墙";
    // The list finds the kind through its owners, so the component must be linked before the
    // questions below.
    component.SetOwner(&root);
    TCaCompParamList list;
    list.SetOwner(&component);
    const auto add = [&](const char* Code) {
        auto param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&list);
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        // The parameter is added first and released afterwards; from then on the list is in charge
        // of it and the returned pointer is only borrowed.
        list.Add(param.get());
        return param.release();
    };
    TCaCompParam* thickness = add("墙厚");
    TCaCompParam* bottom = add("底标高");
    TCaCompParam* name = add("构件名称");
    EXPECT_TRUE(list.IsDeductionCalcParam(thickness));
    EXPECT_TRUE(list.IsDeductionCalcParam(bottom)); // every entry lists the elevations and the line width
    EXPECT_FALSE(list.IsDeductionCalcParam(name));
    // The same parameter gives another answer once the component becomes a column, so the kind is
    // looked up at each call and not remembered with the parameter.
    component.Category = "柱";
    EXPECT_FALSE(list.IsDeductionCalcParam(thickness));
}
