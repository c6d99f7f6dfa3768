// A stale sheet component's break deductions run through the calculator of
// its kind, and only through one that knows its plan shape.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Rules/unCaBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BluePrintComponentScene.h"

#include <gtest/gtest.h>

using kvld::test::TProjectScene;

namespace {

// A calculator of a kind the sheet component does not hand its shape to.
class TForeignCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TForeignCalc, TCaBaseDeductionCalc)

public:
    static inline int FRuns = 0;

protected:
    int BeginCalc(TObject*) override
    {
        ++FRuns;
        return 1;
    }
};

// The calculator registered for walls while the scope lives.
struct TWallCalcScope {
    explicit TWallCalcScope(const kvld::TClassInfo& Info) { GetDeductionCalcFactory().RegisterClass(Info, "墙"); }
    ~TWallCalcScope() { GetDeductionCalcFactory().UnregisterClass("墙"); }
};

} // namespace

KVLD_DEFINE_CLASS(TForeignCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TForeignCalc>, {})

TEST(BluePrintComponentDeductions, AKnownCalculatorRunsOnceAndClearsTheStaleFlags)
{
    TProjectScene scene;
    scene.DrawSection();
    TWallCalcScope registered(TCaBreakDeductionCalc::StaticClassInfo());
    scene.FComponent->SetCalculated(false);
    scene.FComponent->IncludeChangeKind(46);
    ASSERT_TRUE(scene.FComponent->HasPendingChangeKind(46));

    // The shape lies on no sheet with an axis net: the calculator refuses it,
    // and its answer is the component's.
    EXPECT_EQ(scene.FComponent->CalcBreakDeduction(), 1);
    EXPECT_TRUE(scene.FComponent->GetDeductCalculated());
    EXPECT_TRUE(scene.FComponent->GetDeductRefreshed());
    EXPECT_FALSE(scene.FComponent->HasPendingChangeKind(46));
    // Once done, nothing runs until the deductions go stale again.
    EXPECT_EQ(scene.FComponent->CalcBreakDeduction(), 0);
}

TEST(BluePrintComponentDeductions, AForeignCalculatorOrNoPlanShapeLeavesItStale)
{
    TProjectScene scene;
    TWallCalcScope registered(TForeignCalc::StaticClassInfo());
    scene.FComponent->SetCalculated(false);
    EXPECT_EQ(scene.FComponent->CalcBreakDeduction(), 0);
    EXPECT_FALSE(scene.FComponent->GetDeductCalculated());

    scene.DrawSection();
    TForeignCalc::FRuns = 0;
    EXPECT_EQ(scene.FComponent->CalcBreakDeduction(), 0);
    EXPECT_EQ(TForeignCalc::FRuns, 0);
    EXPECT_FALSE(scene.FComponent->GetDeductCalculated());
}
