// How a changed parameter marks its component, reports upward with message
// 2026 and reaches the parameters that refer to it.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component that is calculated or not, records what reaches it and owns a
// parameterized shape that records the names it hears of.
class TPropComponent : public TCaComponent, public ICaComponentParameterizeShape {
    KVLD_CLASS(TPropComponent, TCaComponent)

public:
    struct TReceived {
        int FKind;
        TObject* FSender;
        TObject* FSource;
        int FDirection;
    };
    bool FCalculated = true;
    std::string FCategory;
    std::vector<TReceived> FReceived;
    std::vector<TReceived> FParamChanged;
    std::vector<TObject*> FInvalidated;
    std::vector<std::string> FShapeNames;

    // Copies the four fields out at once, because the message only points to its CalcInfo and the
    // tests look at the records after the call has returned. CalcInfo is read unchecked, so each
    // recorded message must carry one.
    static TReceived Record(const TMessage& M)
    {
        return {static_cast<int>(M.WParam), M.CalcInfo->Sender, M.CalcInfo->Source, M.CalcInfo->Direction};
    }

    void HandleMessage(TMessage& M) override { Notify(M); }
    void DefaultNotify(TMessage&) override {}
    // HandleMessage ends here as well, so FReceived counts a notice by whichever of the two ways
    // it arrives. Parameter changes are kept apart in FParamChanged, which lets a test tell the
    // two reports from each other.
    void Notify(TMessage& M) override { FReceived.push_back(Record(M)); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override { return 0; }
    void InvalidateQty(TObject* Param, TObject*) override { FInvalidated.push_back(Param); }
    void HandleParamChanged(TMessage& M) override { FParamChanged.push_back(Record(M)); }

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCategory() override { return FCategory; }
    std::string CompCategoryOf(TObject*) const override { return FCategory; }
    // The component is its own shape: both lookups return this object, so whatever is told to the
    // shape lands in FShapeNames below.
    ICaComponentParameterizeShape* GetParameterizeShapeIntf() override { return this; }
    ICaComponentParameterizeShape* ParameterizeShapeIntfOf(TObject*) override { return this; }
    double GetSectionHeight() override { return 0; }
    void CompParamChanged(std::string_view Name) override { FShapeNames.emplace_back(Name); }
};

// A parameter of another class than the component parameter itself.
class TCaDigitizerParam : public TCaCompParam {
    // This class and the three after it override nothing in their bodies. The inherited
    // GetChangeKind must therefore tell them apart by their class, which is what the table of
    // kinds checks.
    KVLD_CLASS(TCaDigitizerParam, TCaCompParam)
};
class TCaCompSteelParam : public TCaCompParam {
    KVLD_CLASS(TCaCompSteelParam, TCaCompParam)
};
class TCaCompDigShapeParam : public TCaCompParam {
    KVLD_CLASS(TCaCompDigShapeParam, TCaCompParam)
};
class TOtherParam : public TCaCompParam {
    KVLD_CLASS(TOtherParam, TCaCompParam)
};

// component → list → parameters, all calculated.
struct TPropFixture {
    // Members are destroyed in reverse order, so the list goes first, while the component that
    // owns it still exists, and the separator goes last. Keep this order of declaration.
    kvld::test::TProgramSeparator FSeparator;
    TPropComponent FComponent;
    TCaCompParamList FList;

    TPropFixture() { FList.SetOwner(&FComponent); }

    // The unique_ptr holds the parameter until the list has it, then release gives it up without
    // deleting. Callers use the returned pointer only to look at or change the parameter and must
    // not delete it.
    TCaCompParam* Add(std::string_view Code, std::string_view Expr)
    {
        std::unique_ptr<TCaCompParam> param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&FList);
        param->TCaBaseItem::SetCode(Code);
        // Name and code are the same text, so a reference such as [甲] means the same parameter
        // whether it is matched by code or by name.
        param->SetName(Code);
        param->SetParamType(ptNumber);
        param->ParamExprObject().SetExpr(Expr); // stored, not typed: not changed
        FList.Add(param.get());
        return param.release();
    }
    // Sets the starting point of a test: the list counts as calculated, and whatever the
    // calculation itself reported is dropped. FShapeNames is not cleared, and the component's
    // FCalculated is not touched, so a test that switched it off has to switch it on again.
    void CalculateAll()
    {
        FList.CalculateAll();
        FList.SetIsCalculated(true);
        FComponent.FReceived.clear();
        FComponent.FParamChanged.clear();
        FComponent.FInvalidated.clear();
    }
};

} // namespace

KVLD_DEFINE_CLASS(TPropComponent, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS(TCaDigitizerParam, TCaCompParam, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompSteelParam, TCaCompParam, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompDigShapeParam, TCaCompParam, nullptr, {})
KVLD_DEFINE_CLASS(TOtherParam, TCaCompParam, nullptr, {})

namespace {

// The parameter has a code but no owner, list or expression, so the kind returned depends on class
// and code alone.
template <class T> int KindOf(std::string_view Code)
{
    T param;
    param.TCaBaseItem::SetCode(Code);
    return param.GetChangeKind();
}

TEST(CompParamPropagation, ChangeKindsByClassAndCode)
{
    struct TCase {
        // Holding the instantiated function in the row makes the class part of the data. The same
        // code can then appear under several classes: 顶标高 gives 51, 50 or 53, and 长度 gives 52 or
        // 2.
        int (*FKind)(std::string_view);
        std::string_view FCode;
        int FExpected;
    };
    const TCase cases[] = {
        {KindOf<TCaCompParam>, "顶标高", 51},        {KindOf<TCaCompParam>, "垫层厚度", 51},
        {KindOf<TCaCompParam>, "墙体厚度", 6},       {KindOf<TCaCompParam>, "墙位置", 6},
        {KindOf<TCaCompParam>, "砼强度等级", 2},     {KindOf<TCaCompParam>, "类别", 0},
        {KindOf<TCaCompParam>, "长度", 52},          {KindOf<TCaCompSteelParam>, "左弯折", 6},
        {KindOf<TCaCompSteelParam>, "长度", 2},      {KindOf<TCaCompDigShapeParam>, "散水宽度", 6},
        {KindOf<TCaCompDigShapeParam>, "板厚度", 51}, {KindOf<TCaCompDigShapeParam>, "顶标高", 50},
        {KindOf<TCaDigitizerParam>, "类别", 45},     {KindOf<TOtherParam>, "顶标高", 53},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.FKind(c.FCode), c.FExpected) << c.FCode;
}

TEST(CompParamPropagation, ReadingTheChangedFlagMarksTheComponent)
{
    TPropFixture f;
    TCaCompParam* section = f.Add("截面尺寸", "1");
    TCaCompParam* pillars = f.Add("是否生成构造柱", "1");
    // A set flag is not enough to mark the component: for 截面尺寸 it reads back as true and the
    // component stays unchanged.
    section->SetIsCompParamChanged(true);
    EXPECT_TRUE(section->GetIsCompParamChanged());
    EXPECT_FALSE(f.FComponent.GetIsChanged());

    // A read of a clear flag must leave no trace on the component. Only the later read, with the
    // flag set, is followed by the mark and the request for construction pillars, and lintels stay
    // out of it.
    EXPECT_FALSE(pillars->GetIsCompParamChanged());
    EXPECT_FALSE(f.FComponent.GetIsChanged());
    pillars->SetIsCompParamChanged(true);
    EXPECT_TRUE(pillars->GetIsCompParamChanged());
    EXPECT_TRUE(f.FComponent.GetIsChanged());
    EXPECT_TRUE(f.FComponent.GetRegenConstructPillars());
    EXPECT_FALSE(f.FComponent.GetRegenLintels());

    // Only the synchronised kinds carry the flag.
    pillars->SetSynType(static_cast<TSynType>(3));
    // The flag was last set to true, and SetSynType is the only setter called since, so the kind
    // decides what the getter returns.
    EXPECT_FALSE(pillars->GetIsCompParamChanged());
}

TEST(CompParamPropagation, AGeometryChangeGoesUpOnlyThroughCalculatedOwners)
{
    TPropFixture f;
    TCaCompParam* thickness = f.Add("墙体厚度", "240");
    TCaCompParam* width = f.Add("宽度", "[墙体厚度]*2");
    f.CalculateAll();

    f.FList.SetIsCalculated(false);
    // The same notice is sent three times in this test, and only the calculated marks above the
    // parameter differ. Here the list has lost its mark, so the notice ends there, though the
    // parameter itself still becomes stale.
    ForwardChangeNotify(thickness, thickness, cdUpward, thickness, 6);
    EXPECT_FALSE(thickness->GetIsCalculated());
    EXPECT_TRUE(thickness->GetValueStale());
    EXPECT_TRUE(f.FComponent.FReceived.empty()); // the list was not calculated
    EXPECT_TRUE(width->GetIsCalculated());      // kind 6 does not reach dependents
    EXPECT_TRUE(f.FComponent.FParamChanged.empty());

    f.CalculateAll();
    // Now the list is calculated and the component is not. The list loses its mark, but nothing is
    // passed on to the component.
    f.FComponent.FCalculated = false;
    ForwardChangeNotify(thickness, thickness, cdUpward, thickness, 6);
    EXPECT_FALSE(f.FList.GetIsCalculated());
    EXPECT_TRUE(f.FComponent.FReceived.empty()); // the component was not calculated

    f.CalculateAll();
    f.FComponent.FCalculated = true;
    ForwardChangeNotify(thickness, thickness, cdUpward, thickness, 6);
    ASSERT_EQ(f.FComponent.FReceived.size(), 1u);
    EXPECT_EQ(f.FComponent.FReceived[0].FKind, 6);
    // The list names itself as sender when it passes the notice up, while the source stays the
    // parameter where the change began.
    EXPECT_EQ(f.FComponent.FReceived[0].FSender, &f.FList);
    EXPECT_EQ(f.FComponent.FReceived[0].FSource, thickness);
    EXPECT_EQ(f.FComponent.FReceived[0].FDirection, cdUpward);
    EXPECT_TRUE(width->GetIsCalculated());
}

TEST(CompParamPropagation, AValueChangeWalksToDependentsOnceAndReachesTheComponent)
{
    TPropFixture f;
    TCaCompParam* a = f.Add("甲", "[乙]+1");
    TCaCompParam* b = f.Add("乙", "[甲]+1");
    TCaCompParam* c = f.Add("丙", "[乙]*2");
    TCaCompParam* d = f.Add("丁", "5");
    // 甲 and 乙 refer to each other, so the marks are set by hand. The start then does not depend on
    // how a calculation treats such a cycle.
    for (TCaCompParam* p : {a, b, c, d})
        p->SetIsCalculated(true);
    f.CalculateAll();
    for (TCaCompParam* p : {a, b, c, d})
        p->SetIsCalculated(true);

    // Kind 52 does reach dependents, unlike kind 6. The walk goes from 甲 to 乙, and from there to
    // 丙; 甲 also refers to 乙 but has been visited, which ends the cycle. 丁 refers to nothing and
    // keeps its mark.
    ForwardChangeNotify(a, a, cdUpward, a, 52);
    EXPECT_FALSE(a->GetIsCalculated());
    EXPECT_FALSE(b->GetIsCalculated());
    EXPECT_FALSE(c->GetIsCalculated());
    EXPECT_TRUE(d->GetIsCalculated());
    // Once up from A (the list was calculated); B and C find it no longer calculated.
    ASSERT_EQ(f.FComponent.FReceived.size(), 1u);
    EXPECT_EQ(f.FComponent.FReceived[0].FKind, 52);
    // The component hears of each parameter that the change reached: C, then B, then A.
    ASSERT_EQ(f.FComponent.FParamChanged.size(), 3u);
    // A parameter reports after its dependents have done so, hence the one furthest from the
    // change comes first.
    EXPECT_EQ(f.FComponent.FParamChanged[0].FSender, c);
    EXPECT_EQ(f.FComponent.FParamChanged[1].FSender, b);
    EXPECT_EQ(f.FComponent.FParamChanged[2].FSender, a);
    EXPECT_EQ(f.FComponent.FParamChanged[2].FSource, a);
}

TEST(CompParamPropagation, ADownwardChangeOnlyMakesStale)
{
    TPropFixture f;
    TCaCompParam* a = f.Add("甲", "1");
    TCaCompParam* b = f.Add("乙", "[甲]");
    f.CalculateAll();
    a->SetIsCalculated(true);
    b->SetIsCalculated(true);

    // The source is null here, as no parameter began the change, so code on the downward path
    // cannot rely on having one.
    ForwardChangeNotify(&f.FList, &f.FComponent, cdDownward, nullptr, 52);
    EXPECT_FALSE(f.FList.GetIsCalculated());
    EXPECT_FALSE(a->GetIsCalculated());
    EXPECT_FALSE(b->GetIsCalculated());
    EXPECT_TRUE(a->GetValueStale());
    EXPECT_TRUE(f.FComponent.FReceived.empty());
    EXPECT_TRUE(f.FComponent.FParamChanged.empty());
    EXPECT_TRUE(f.FComponent.FInvalidated.empty());
}

TEST(CompParamPropagation, QuantityRelevantAndWallParamsInvalidateQuantities)
{
    TPropFixture f;
    TCaCompParam* plain = f.Add("长度", "1");
    TCaCompParam* thick = f.Add("板厚", "1");
    TCaCompParam* height = f.Add("墙净高", "1");
    f.CalculateAll();

    plain->SetExprText("2");
    thick->SetExprText("2");
    height->SetExprText("2");
    // No category is set yet, so 墙净高 does not count and only 板厚 is reported. FInvalidated is not
    // cleared from here on, so the later checks see everything since CalculateAll.
    EXPECT_EQ(f.FComponent.FInvalidated, (std::vector<TObject*>{thick}));

    f.FComponent.FCategory = "墙";
    height->SetExprText("3");
    // A plain length invalidates nothing even in a wall. It is reported only once its group
    // becomes the bill quantity group.
    ForwardChangeNotify(plain, plain, cdUpward, plain, 52);
    EXPECT_EQ(f.FComponent.FInvalidated, (std::vector<TObject*>{thick, height}));
    plain->SetGroup(kvld::kGroupBillQty);
    EXPECT_EQ(f.FComponent.FInvalidated.back(), plain);
}

TEST(CompParamPropagation, EagerPropagationRecalculatesEachDependentOnce)
{
    TPropFixture f;
    TCaCompParam* a = f.Add("甲", "2");
    TCaCompParam* b = f.Add("乙", "[甲]*10");
    TCaCompParam* c = f.Add("丙", "[乙]+[甲]");
    f.Add("丁", "[丙]+[丁]"); // refers to itself
    f.CalculateAll();
    EXPECT_DOUBLE_EQ(c->GetParamValue().AsDouble(), 22);

    a->SetParamExpr("3");
    // PropagateChange is given only the code, so the changed parameter must have its new value
    // first. Otherwise 乙 would be worked out from the old 2 and stay at 20.
    a->SetIsCalculated(false);
    a->Calculate();
    f.FList.PropagateChange("甲");
    EXPECT_DOUBLE_EQ(b->GetParamValue().AsDouble(), 30);
    // 丙 refers to both 甲 and 乙 and must see the new value of each: 30 + 3 = 33. Calculated before
    // 乙, it would give 20 + 3 = 23.
    EXPECT_DOUBLE_EQ(c->GetParamValue().AsDouble(), 33);
    // Each step tells the shape when its own dependents are done.
    EXPECT_EQ(f.FComponent.FShapeNames, (std::vector<std::string>{"丁", "丙", "乙", "甲"}));
}

TEST(CompParamPropagation, AReferenceInAnotherLetterCaseIsADependency)
{
    TPropFixture f;
    TCaCompParam* b = f.Add("B", "2");
    TCaCompParam* lower = f.Add("甲", "[b]*10");
    TCaCompParam* other = f.Add("乙", "[bb]+1");
    f.CalculateAll();
    EXPECT_TRUE(lower->DependsOn(b));
    // [bb] contains the letter but is another name: references are compared whole, not as a part
    // of the text.
    EXPECT_FALSE(other->DependsOn(b));

    // Eagerly: the dependent is calculated again at once.
    b->SetParamExpr("3");
    b->SetIsCalculated(false);
    b->Calculate();
    f.FList.PropagateChange("B");
    EXPECT_DOUBLE_EQ(lower->GetParamValue().AsDouble(), 30);

    // Through the change notice: the dependent becomes stale.
    for (TCaCompParam* p : {b, lower, other})
        p->SetIsCalculated(true);
    ForwardChangeNotify(b, b, cdUpward, b, 52);
    EXPECT_FALSE(lower->GetIsCalculated());
    EXPECT_TRUE(other->GetIsCalculated());
}

TEST(CompParamPropagation, EagerPropagationEndsOnMutualReferences)
{
    TPropFixture f;
    f.Add("甲", "[乙]+1");
    f.Add("乙", "[甲]+1");
    f.CalculateAll();
    // 甲 leads to 乙 and 乙 back to 甲, where the walk has to stop. Each name is reported once, the
    // dependent first.
    f.FList.PropagateChange("甲");
    EXPECT_EQ(f.FComponent.FShapeNames, (std::vector<std::string>{"乙", "甲"}));
}

TEST(CompParamPropagation, ShapeHearsOfTheSlabThicknessUnderOneName)
{
    TPropFixture f;
    // Both numbered codes reach the shape as 板厚. Every call is reported, even when the name is the
    // same as before.
    f.FList.UpdateShapeParams("板厚2");
    f.FList.UpdateShapeParams("板厚1");
    f.FList.UpdateShapeParams("板厚");
    EXPECT_EQ(f.FComponent.FShapeNames, (std::vector<std::string>{"板厚", "板厚", "板厚"}));
}

TEST(CompParamPropagation, TheSyncFlagIsClearedAlsoWhenAnExceptionPasses)
{
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
    try {
        kvld::TParamSyncScope sync;
        {
            kvld::TParamSyncScope nested;
        }
        // The nested scope has already ended, yet the flag must still be set: leaving an inner
        // scope may not clear what the outer one set.
        EXPECT_TRUE(TCaCompParam::GetParamSyncInProgress());
        throw kvld::Exception("x");
    } catch (const kvld::Exception&) {
    }
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
}

// The handler lambda captures nothing, so it can only write to an object outside the test. The
// test empties it before use.
std::vector<std::pair<int, TObject*>> gParamNotices;

TEST(CompParamPropagation, MergeTakesOverTheOtherListAndAnnouncesChangedParams)
{
    TPropFixture mine;
    TPropFixture theirs;
    TCaCompParam* kept = mine.Add("长度", "1");
    TCaCompParam* same = mine.Add("宽度", "2");
    mine.Add("高度", "3");
    TCaCompParam* name = mine.Add("构件名称", "旧");
    theirs.Add("构件名称", "新");
    theirs.FComponent.SetName("新");
    theirs.Add("长度", "5");
    theirs.Add("宽度", "2");
    theirs.Add("顶标高", "7");
    // Emptied after both lists are filled, so that only notices from the merge are counted.
    gParamNotices.clear();
    TCaNotifyMsgManager::GetInstance().SetParamHandler(
        [](TMessage& M) { gParamNotices.emplace_back(static_cast<int>(M.WParam), M.CalcInfo->Source); });

    mine.FList.MergeFrom(&theirs.FList);
    // The manager is shared by the whole process. The handler is removed before the ASSERT below,
    // which leaves the test on failure and would otherwise keep it installed.
    TCaNotifyMsgManager::GetInstance().SetParamHandler(nullptr);

    ASSERT_EQ(mine.FList.Count(), 4);
    // Parameters found in both lists stay the same objects and only take the other's text, so
    // pointers to them remain valid. 高度 is missing from the other list and is dropped, which moves
    // 构件名称 from index 3 to 2.
    EXPECT_EQ(mine.FList.Items(0), kept);
    EXPECT_EQ(mine.FList.Items(1), same);
    EXPECT_EQ(mine.FList.Items(2), name);
    EXPECT_EQ(kept->GetParamExpr(), "5");
    // The name parameter shows its component's name; the text it took is the other's.
    EXPECT_EQ(name->ParamExprObject().GetExpr(), "新");
    EXPECT_EQ(mine.FList.Items(3)->GetCode(), "顶标高");
    EXPECT_EQ(mine.FList.Items(3)->GetOwner(), &mine.FList);
    // Only 长度 is announced, as its text went from 1 to 5. 宽度 is 2 in both lists, and neither the
    // new text of 构件名称 nor the added 顶标高 causes a notice.
    EXPECT_EQ(gParamNotices, (std::vector<std::pair<int, TObject*>>{{52, kept}}));
}

} // namespace
