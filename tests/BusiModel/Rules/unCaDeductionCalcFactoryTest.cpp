/*
 * Registers small calculator classes in the process-wide factory and reads back, by class name,
 * which one serves a category, sub-class and graphic class. The fixture registers its keys before
 * each test and takes them out afterwards, because the factory outlives the tests. Lookups try the
 * three names in that order, and a key registered again hides its earlier entry until it is
 * removed.
 */
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calculators that only tell which class served.
class TLineAreaCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TLineAreaCalc, TCaBaseDeductionCalc)
};
class TBrickWallCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TBrickWallCalc, TCaBaseDeductionCalc)
};
class TPillarCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TPillarCalc, TCaBaseDeductionCalc)
};
class TConcretePillarCalc : public TCaBaseDeductionCalc {
    KVLD_CLASS(TConcretePillarCalc, TCaBaseDeductionCalc)
};
class TNotACalc : public TObject {
    KVLD_CLASS(TNotACalc, TObject)
};

} // namespace

// TNotACalc gets class info and a heap creator just like the calculators, so its refusal below
// rests on its base class and not on a lack of either.
KVLD_DEFINE_CLASS(TLineAreaCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TLineAreaCalc>, {})
KVLD_DEFINE_CLASS(TBrickWallCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TBrickWallCalc>, {})
KVLD_DEFINE_CLASS(TPillarCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TPillarCalc>, {})
KVLD_DEFINE_CLASS(TConcretePillarCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TConcretePillarCalc>, {})
KVLD_DEFINE_CLASS(TNotACalc, TObject, &kvld::NewOnHeap<TNotACalc>, {})

namespace {

class DeductionCalcFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        Register(TLineAreaCalc::StaticClassInfo(), "TCaShapeLineArea");
        Register(TBrickWallCalc::StaticClassInfo(), "砖墙");
        // 砼柱 and 柱 are both registered so that the first case can tell which is tried first: a
        // lookup starting with the sub-class would give TConcretePillarCalc.
        Register(TConcretePillarCalc::StaticClassInfo(), "砼柱");
        Register(TPillarCalc::StaticClassInfo(), "柱");
    }
    // Goes newest first, so a key that shadows another leaves before the one it hides. It runs
    // after a failed test too, so no key stays behind to serve a later one.
    void TearDown() override
    {
        // Each registration removes exactly its own key.
        for (auto key = FKeys.rbegin(); key != FKeys.rend(); ++key)
            FFactory.UnregisterClass(*key);
    }
    // Tests add keys through here rather than on FFactory directly, so that TearDown knows what to
    // remove.
    void Register(const kvld::TClassInfo& Info, const std::string& Key)
    {
        FFactory.RegisterClass(Info, Key);
        FKeys.push_back(Key);
    }
    std::string Served(std::string_view Category, std::string_view SubClass, std::string_view Graphic)
    {
        const auto calc = FFactory.CreateCalc(Category, SubClass, Graphic);
        return calc ? calc->ClassName() : "nil";
    }

    TCaDeductionCalcFactory& FFactory = GetDeductionCalcFactory();
    std::vector<std::string> FKeys;
};

TEST_F(DeductionCalcFactory, CategoryThenSubClassThenGraphicClassChooseTheCalculator)
{
    struct Case {
        const char* FCategory;
        const char* FSubClass;
        const char* FGraphic;
        const char* FServed;
    };
    const Case cases[] = {
        {"柱", "砼柱", "TCaShapeArea", "TPillarCalc"},              // the category beats the sub-class
        {"墙", "砖墙", "TCaShapeLineArea", "TBrickWallCalc"},      // the sub-class beats the graphic
        {"墙", "挡土墙", "TCaShapeLineArea", "TLineAreaCalc"},
        {"零星构件", "栏板", "TCaShapeNote", "nil"},               // nothing registered
        {"墙", "挡土墙", "tcashapelinearea", "nil"},               // keys are case-sensitive
        {"", "", "", "nil"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Served(c.FCategory, c.FSubClass, c.FGraphic), c.FServed) << c.FSubClass << " " << c.FGraphic;
    EXPECT_EQ(FFactory.FindClass("砖墙"), &TBrickWallCalc::StaticClassInfo());
    EXPECT_EQ(FFactory.FindClass("x"), nullptr);
}

TEST_F(DeductionCalcFactory, ALaterKeyShadowsAnEarlierOneUntilItIsRemoved)
{
    Register(TPillarCalc::StaticClassInfo(), "砖墙");
    EXPECT_EQ(Served("墙", "砖墙", ""), "TPillarCalc");
    FFactory.UnregisterClass("砖墙");
    // Drops the key just unregistered by hand. Five were noted and four remain; left in the list,
    // 砖墙 would be unregistered once too often in TearDown.
    FKeys.pop_back();
    EXPECT_EQ(Served("墙", "砖墙", ""), "TBrickWallCalc");
}

TEST_F(DeductionCalcFactory, OnlyCalculatorClassesAreRegistered)
{
    // One class is no calculator at all, the other is the calculators' base itself; both are
    // refused. The FindClass after them shows that a refusal leaves no entry under the key.
    EXPECT_THROW(FFactory.RegisterClass(TNotACalc::StaticClassInfo(), "x"), kvld::EAssertionFailed);
    EXPECT_THROW(FFactory.RegisterClass(TCaBaseDeductionCalc::StaticClassInfo(), "x"), kvld::EAssertionFailed);
    EXPECT_EQ(FFactory.FindClass("x"), nullptr);
}

} // namespace
