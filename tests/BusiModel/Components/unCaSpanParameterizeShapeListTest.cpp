#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

namespace {

// An owner that counts the changes it hears and reports its calculated state.
class TCountingOwner : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(TCountingOwner, TCaBaseItemNotify)

public:
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    bool FCalculated = true;
    int FHeard = 0;

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemNotify::DispatchMessage(Message);
        ++FHeard;
        FCalculated = false;
        return true;
    }
};

KVLD_DEFINE_CLASS_INLINE(TCountingOwner, TCaBaseItemNotify, nullptr, {})

} // namespace

TEST(SpanParameterizeShapeList, ANewListEvaluatesNothingButSetsItsFlag)
{
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    EXPECT_EQ(list->GetCurrentSpanIndex(), -1);
    EXPECT_FALSE(list->GetIsCalculated());
    EXPECT_EQ(list->Calculate(), 0);
    EXPECT_TRUE(list->GetIsCalculated());
    double value = 1;
    std::string unit;
    EXPECT_FALSE(list->GetVarValue("B", value, unit));
    EXPECT_EQ(list->GetNamespaceObject("GJ"), nullptr);
}

TEST(SpanParameterizeShapeList, AChangeGoesUpOnlyToACalculatedOwner)
{
    TCountingOwner owner;
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    list->SetOwner(&owner);
    list->SetIsCalculated(true);
    SendChangeNotify(list.get(), cdUpward, 6);
    EXPECT_FALSE(list->GetIsCalculated());
    EXPECT_EQ(owner.FHeard, 1);
    SendChangeNotify(list.get(), cdUpward, 6);
    EXPECT_EQ(owner.FHeard, 1); // already uncalculated
    list->SetOwner(nullptr);
}

TEST(SpanParameterizeShapeList, TheElementSkipsShapesOfUnknownClassesAndNeedsCA)
{
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    ASSERT_TRUE(kvld::ParseXmlBuffer("<SpnPSLst CA=\"T\"><PS PSTP=\"TNoSuchShape\" NM=\"x\"></PS></SpnPSLst>",
                                     list.get(), nullptr));
    EXPECT_TRUE(list->GetIsCalculated());
    EXPECT_EQ(list->GetCount(), 0);
    kvld::TMemoryStream stream;
    list->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), "<SpnPSLst CA=\"T\"></SpnPSLst>");
    auto other = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    EXPECT_FALSE(kvld::ParseXmlBuffer("<SpnPSLst></SpnPSLst>", other.get(), nullptr));
}
