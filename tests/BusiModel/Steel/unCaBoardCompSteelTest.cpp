// Slab bars: their classes by kind word, plan line, stored form, and the
// variables they take from the drawn slab steel that owns them.
#include "BusiModel/Steel/unCaBoardCompSteel.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A drawn slab steel whose surroundings the test sets.
class TTestBoardSteel : public TCaBoardSteelComponent {
public:
    double FCover = 0;
    bool FOnEdge = false;
    // Points left of X = 0 count as outside the slab: the cover is 0 and the answer false. The
    // others get the cover set by the test.
    bool GetCoverAtPoint(const GPointF& Point, double& Value, std::string&) override
    {
        Value = Point.X < 0 ? 0 : FCover;
        return Point.X >= 0;
    }
    bool IsPointOnBoardEdge(const GPointF&) override { return FOnEdge; }

    // Appends one support record. The list is replaced as a whole, so the present records are
    // copied out first and handed back with the new one. Number is not stored: it is the number
    // the list is expected to give the record by itself, which the check at the end confirms.
    void AddRecord(const char* Number, double Width, const char* Anchor)
    {
        std::vector<TBoardRelaCompRecord> records;
        for (const TBoardRelaCompRecord& record : GetRelaCompInfoList())
            records.push_back(record);
        TBoardRelaCompRecord record;
        record.FWidth = Width;
        record.FAnchor = Anchor;
        records.push_back(record);
        SetRelaCompInfo(std::move(records));
        EXPECT_EQ(GetRelaCompInfoList().back().FNumber, Number);
    }
    TCaCompParam* AddParam(std::string_view Code, std::string_view Expr)
    {
        // Keeps the added parameter out of the undo history for as long as this scope lives.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = GetParamList();
        return list->Items(list->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr));
    }
};

// The owner is passed as a plain pointer and stays with the test. The tests declare it before the
// bar, so it is destroyed after the bar.
template <class T> std::unique_ptr<T> NewBar(TObject* Owner = nullptr)
{
    auto bar = kvld::MakeObject<T>();
    bar->SetOwner(Owner);
    return bar;
}

void ReadInto(TCaBaseCompSteel& Bar, const std::string& Xml)
{
    kvld::test::TElementHolder holder(Bar, "CompSteel");
    // A fatal assertion leaves only this helper, so the calling test goes on with the checks after
    // it.
    ASSERT_TRUE(holder.Read(Xml)) << Xml;
}

double Variable(TCaBaseCompSteel& Bar, const char* Name)
{
    // A failed lookup is reported with the variable's name, and the caller's comparison still runs
    // on whatever value is left, -1 when nothing was written.
    double value = -1;
    std::string units;
    EXPECT_TRUE(Bar.GetVariableValue(Name, value, units)) << Name;
    return value;
}

// Puts the slab bar classes in place for each test and takes them out again afterwards, since the
// factories work from this shared registration.
class BoardCompSteel : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterBoardCompSteelClasses();
    }
    void TearDown() override { UnregisterBoardCompSteelClasses(); }
};

} // namespace

TEST_F(BoardCompSteel, TheFactoriesMakeEachKindWithItsDefaults)
{
    struct TCase {
        TCaBaseCompSteelFactory& FFactory;
        const char* FKind;
        const char* FClass;
        const char* FCategory;
        const char* FSubClass;
        const char* FPicNum;
        const char* FTypeChs;
    };
    TCaBaseCompSteelFactory& board = TCaBoardCompSteelFactory::GetInstance();
    TCaBaseCompSteelFactory& raft = TCaRaftBoardCompSteelFactory::GetInstance();
    // Layer bars start with picture 2002, negative and spanning bars with 1001. The two factories
    // share kind words such as 面筋 but make different classes for them. The spanning raft bar also
    // has a component subclass of its own, while the other raft bars use 筏板.
    const TCase cases[] = {
        {board, "面筋", "TCaBoardCompTopSteel", "板", "现浇板", "2002", "板筋"},
        {board, "底筋", "TCaBoardCompBottomSteel", "板", "现浇板", "2002", "板筋"},
        {board, "中间层筋", "TCaBoardCompMiddleSteel", "板", "现浇板", "2002", "板筋"},
        {board, "负筋", "TCaBoardCompBearingSteel", "板", "现浇板", "1001", "板筋"},
        {board, "跨板受力筋", "TCaSpanBoardCompSteel", "板", "现浇板", "1001", "板筋"},
        {raft, "面筋", "TCaRaftBoardCompTopSteel", "基础工程", "筏板", "2002", "筏板钢筋"},
        {raft, "底筋", "TCaRaftBoardCompBottomSteel", "基础工程", "筏板", "2002", "筏板钢筋"},
        {raft, "中间层筋", "TCaRaftBoardCompMiddleSteel", "基础工程", "筏板", "2002", "筏板钢筋"},
        {raft, "跨筏板主筋", "TCaSpanRaftBoardCompSteel", "基础工程", "跨筏板主筋", "1001", "筏板钢筋"},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TCaBaseCompSteel> bar = c.FFactory.CreateSteel(c.FKind);
        ASSERT_NE(bar, nullptr) << c.FKind;
        EXPECT_EQ(std::string(bar->ClassName()), c.FClass);
        EXPECT_EQ(bar->GetCompCategory(), c.FCategory) << c.FClass;
        EXPECT_EQ(bar->GetCompSubClass(), c.FSubClass) << c.FClass;
        EXPECT_EQ(bar->GetCompSteelType(), c.FKind) << c.FClass;
        EXPECT_EQ(bar->GetSteelPicNum(), c.FPicNum) << c.FClass;
        EXPECT_EQ(bar->GetSteelTypeChs(), c.FTypeChs) << c.FClass;
        EXPECT_EQ(bar->GetSteelBelong(), "直筋");
    }
    // A kind word without a registered class gives a null pointer, not a default bar.
    EXPECT_EQ(board.CreateSteel("箍筋"), nullptr);
    // The component words reach the two factories.
    RegisterCompSteelFactoryClasses();
    EXPECT_EQ(std::string(GetCompSteelFactoryFactory().CreateFactory("基础工程", "筏板")->ClassName()), "TCaRaftBoardCompSteelFactory");
    // The drawn negative bar is a component kind of its own, yet it is served by the same factory
    // as the slab.
    EXPECT_EQ(std::string(GetCompSteelFactoryFactory().CreateFactory("板", "板负筋")->ClassName()), "TCaBoardCompSteelFactory");
}

TEST_F(BoardCompSteel, ThePlanLineStartsAtTheSmallerXUnlessTheBarKeepsItsDirection)
{
    auto top = NewBar<TCaBoardCompTopSteel>();
    // Both ends have the same X, so the smaller Y becomes the start.
    top->SetSteelLine(5, 10, 5, 2);
    EXPECT_EQ(top->GetStartPoint(), (GPointF{5, 2}));
    EXPECT_EQ(top->GetEndPoint(), (GPointF{5, 10}));
    top->SetSteelLine(7, 0, 3, 0);
    EXPECT_EQ(top->GetStartPoint(), (GPointF{3, 0}));
    // A negative bar has different left and right ends, so its line stays as given: 7 remains the
    // start although 3 is smaller.
    auto negative = NewBar<TCaBoardCompBearingSteel>();
    negative->SetSteelLine(7, 0, 3, 0);
    EXPECT_EQ(negative->GetStartPoint(), (GPointF{7, 0}));
    // Spanning does not by itself keep the direction: the raft's spanning bar is ordered by X like
    // the top bar.
    auto spanningRaft = NewBar<TCaSpanRaftBoardCompSteel>();
    spanningRaft->SetSteelLine(7, 0, 3, 0);
    EXPECT_EQ(spanningRaft->GetStartPoint(), (GPointF{3, 0}));

    top->SetSteelLine(0, 0, 100, 0);
    // Turns the line a quarter turn about the origin and then shifts it by 10. The end goes from
    // (100, 0) to (0, 100) and on to (10, 100); shifting first would leave it at X = 0. The cosine
    // of the angle is not exactly zero, hence the tolerance in the checks.
    top->MoveSteelLine(0, 0, std::acos(-1.0) / 2, 10, 0);
    EXPECT_NEAR(top->GetSX(), 10, 1e-9);
    EXPECT_NEAR(top->GetEX(), 10, 1e-9);
    EXPECT_NEAR(top->GetEY(), 100, 1e-9);
}

TEST_F(BoardCompSteel, TheStoredFormKeepsLineAverageAndBarSet)
{
    auto bar = NewBar<TCaBoardCompBottomSteel>();
    bar->SetSteelLine(1.5, 2, 300, 2);
    bar->SetAVG(1250.5);
    bar->SetIFT(false);
    const std::string written = kvld::test::Written(*bar);
    // Only this stretch of the element is looked for, so the attributes of the base class around
    // it may change without breaking the test.
    EXPECT_NE(written.find(R"( SX="1.5" SY="2" EX="300" EY="2" AVG="1250.5" IFT="F")"), std::string::npos) << written;

    auto read = NewBar<TCaBoardCompBottomSteel>();
    ReadInto(*read, written);
    EXPECT_EQ(read->GetEndPoint(), (GPointF{300, 2}));
    EXPECT_EQ(read->GetAVG(), 1250.5);
    EXPECT_FALSE(read->GetIFT());

    // A missing bar set reads as the first; a line end that is no number as 0.
    std::string old = written;
    // Eight is the length of the attribute with its leading space. A change to the written form
    // has to be followed here: when the text is not found, replace throws for a position past the
    // end.
    old.replace(old.find(R"( IFT="F")"), 8, "");
    old.replace(old.find(R"(SX="1.5")"), 8, R"(SX="x")");
    auto oldBar = NewBar<TCaBoardCompBottomSteel>();
    ReadInto(*oldBar, old);
    EXPECT_TRUE(oldBar->GetIFT());
    EXPECT_EQ(oldBar->GetSX(), 0);
}

TEST_F(BoardCompSteel, WithoutASlabSteelOwnerTheSurroundingsAnswerNothing)
{
    // A component that is not a slab steel: it can own the bar, but has no slabs, covers or
    // supports to tell of.
    auto plain = kvld::MakeObject<TCaComponent>();
    auto bar = NewBar<TCaBoardCompBottomSteel>(plain.get());
    bar->SetSteelDiameter("10");
    bar->SetSteelLine(0, 0, 2999.6, 0);
    bar->SetLeftBendLength(90);
    EXPECT_EQ(Variable(*bar, "左板厚"), 0);
    EXPECT_EQ(Variable(*bar, "右保护层"), 0);
    EXPECT_EQ(Variable(*bar, "左支座宽"), 0);
    EXPECT_EQ(Variable(*bar, "左标注"), 0);
    // The bend of 90 set above is not used, because a bottom bar without a support there does not
    // bend.
    EXPECT_EQ(Variable(*bar, "左弯折长"), 0);
    // The line of 2999.6 is given as a whole 3000.
    EXPECT_EQ(Variable(*bar, "板内净长"), 3000);
    // Two hooks of 6.25 diameters each: 2 * 6.25 * 10 = 125.
    EXPECT_EQ(Variable(*bar, "两倍弯钩"), 125);
    EXPECT_EQ(bar->GetAnchorLength(), 200);
    EXPECT_FALSE(bar->HasLeftSupport());
    EXPECT_FALSE(bar->IsStartOnBoardEdge());
    EXPECT_EQ(bar->GetVariableText("钢筋平均长度", 3), "0");
    // With 3 an unknown name gives the error word. With 1, below, even the known name of the net
    // length comes back as it is.
    EXPECT_EQ(bar->GetVariableText("不存在", 3), "错误");
    EXPECT_EQ(bar->GetVariableText("板内净长", 1), "板内净长");
}

TEST_F(BoardCompSteel, TheOwnersRecordsGiveSupportsAnchorageAndBends)
{
    auto owner = kvld::MakeObject<TTestBoardSteel>();
    // The third value is the anchorage as text, in two forms: 35 and 30 stand for a number of
    // diameters, 450 for a length.
    owner->AddRecord("1", 250, "35");
    owner->AddRecord("2", 0, "30");
    owner->AddRecord("3", 300, "450");
    owner->FCover = 15;
    auto bar = NewBar<TCaBoardCompBottomSteel>(owner.get());
    bar->SetSteelLine(0, 0, 1000, 0);
    bar->SetLeftBendLength(90);
    bar->SetRightBendLength(80);

    // 35 * 12 = 420. 30 * 6 = 180 is raised to the least anchorage of 200. 450 is used as a length
    // and not multiplied by the diameter.
    const struct {
        const char* FLeft;
        const char* FDiameter;
        double FAnchor;
    } anchors[] = {{"1", "12", 420}, {"2", "6", 200}, {"3", "12", 450}};
    for (const auto& c : anchors) {
        bar->SetLeftSupportNo(c.FLeft);
        bar->SetSteelDiameter(c.FDiameter);
        EXPECT_EQ(Variable(*bar, "左锚固长"), c.FAnchor) << c.FLeft;
    }
    // No record for the numbers: the anchorage is an error of the formula.
    bar->SetLeftSupportNo("9");
    // Neither 9 nor 0 is the number of one of the three records, so both ends are without one.
    bar->SetRightSupportNo("0");
    double value = 0;
    std::string units;
    EXPECT_FALSE(bar->GetVariableValue("右锚固长", value, units));
    EXPECT_EQ(bar->GetVariableText("右锚固长", 3), "错误");
    kvld::TVariant result;
    // The missing anchorage makes the whole formula fail with a nonzero code; it is not counted as
    // 0 in the sum.
    EXPECT_NE(bar->Evaluate("[单筋!左锚固长]+1", result), 0);

    // A bottom bar bends only at a support or where the user changed the bend.
    bar->SetLeftSupportNo("2");
    bar->SetRightSupportNo("3");
    // Record 2 exists but has no width, so it is no support. Record 3 is 300 wide and is one.
    EXPECT_FALSE(bar->HasLeftSupport());
    EXPECT_TRUE(bar->HasRightSupport());
    EXPECT_EQ(Variable(*bar, "左弯折长"), 0);
    EXPECT_EQ(Variable(*bar, "右弯折长"), 80);
    EXPECT_EQ(Variable(*bar, "左支座宽"), 0);
    EXPECT_EQ(Variable(*bar, "右支座宽"), 300);
    // Marking the owner's parameter as changed brings back the bar's own 90, not the 100 of the
    // parameter: only the mark counts here.
    owner->AddParam("左弯折", "100")->SetIsCompParamChanged(true);
    EXPECT_EQ(Variable(*bar, "左弯折长"), 90);

    // The left end lies at X = 0, where the test owner still answers with its cover.
    EXPECT_EQ(Variable(*bar, "左保护层"), 15);
    owner->FOnEdge = true;
    EXPECT_TRUE(bar->IsEndOnBoardEdge());
}

TEST_F(BoardCompSteel, ANegativeBarTellsOnWhichSideItsDimensionLies)
{
    auto owner = kvld::MakeObject<TTestBoardSteel>();
    TCaCompParam* left = owner->AddParam("左标注", "0");
    TCaCompParam* right = owner->AddParam("右标注", "0");
    auto bar = NewBar<TCaBoardCompBearingSteel>(owner.get());
    // 1 means that only the right dimension is set, 0 only the left one, and 2 both or neither. A
    // text that is no number, such as a, or an empty one counts as not set.
    const struct {
        const char* FLeft;
        const char* FRight;
        int FSide;
    } cases[] = {{"0", "300", 1}, {"300", "0", 0}, {"300", "300", 2}, {"0", "0", 2}, {"a", "", 2}};
    for (const auto& c : cases) {
        left->SetParamExpr(c.FLeft);
        right->SetParamExpr(c.FRight);
        EXPECT_EQ(bar->GetDimSide(), c.FSide) << c.FLeft << "/" << c.FRight;
    }
    // The variable is read from the owner's parameter, so a new expression there shows at once.
    left->SetParamExpr("120");
    EXPECT_EQ(Variable(*bar, "左标注"), 120);
}

// Names are replaced as whole words, or a short one would break a longer one that contains it: h
// is the slab thickness, ha the support width.
TEST(BoardNodeFormula, ShortNamesBecomeReferences)
{
    EXPECT_EQ(TranslateBoardNodeFormula("ha-bhc+15*d"), "[单筋!支座宽]-[构件!保护层]+15*[单筋!直径]");
    // The Chinese cover name leads to the same reference as bhc above.
    EXPECT_EQ(TranslateBoardNodeFormula("h-保护层+la"), "[构件!板厚]-[构件!保护层]+[单筋!la]");
    // lab must not be read as la followed by b, and la and La keep their own case in the
    // reference.
    EXPECT_EQ(TranslateBoardNodeFormula("0.6*lab+La"), "0.6*[单筋!lab]+[单筋!La]");
    EXPECT_EQ(TranslateBoardNodeFormula("板厚"), "[构件!板厚]");
}
