/*
 * Checks the span shape list in four roles: as a holder of a calculated flag, as a node that
 * passes change messages up to its owner, as an XML element, and as a container that copies
 * shapes. The flag links the first three: calculating and reading set it, a change clears it, and
 * saving writes it out. Reading can make a shape when its class is registered with the shared
 * shape factory, so the copy and reading test keeps a RegisteredShape alive throughout.
 */
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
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
    // Consumes the change message instead of passing it to the base class. Clearing FCalculated
    // copies what a real owner does on a change, so a second message meets an owner that is
    // already uncalculated.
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

// A section shape class of the tests, known to the shape factory while a test runs.
class TSpanTestShape : public TCaBaseParameterizeShape {
    KVLD_CLASS(TSpanTestShape, TCaBaseParameterizeShape)
};

KVLD_DEFINE_CLASS_INLINE(TSpanTestShape, TCaBaseParameterizeShape, kvld::NewModelObject<TSpanTestShape>, {})

struct RegisteredShape {
    RegisteredShape() { GetParameterizeShapeFactory().Register(TSpanTestShape::StaticClassInfo()); }
    ~RegisteredShape() { GetParameterizeShapeFactory().Unregister(TSpanTestShape::StaticClassInfo()); }
};

// Builds one shape per number, in the given order, so a test can recognise a shape by its type.
// Owner and type are set before the shape joins the list.
std::unique_ptr<TCaSpanParameterizeShapeList> ListOfTypes(std::initializer_list<std::int32_t> Types)
{
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    for (std::int32_t type : Types) {
        auto* shape = kvld::NewObject<TSpanTestShape>();
        shape->SetOwner(list.get());
        shape->SetShapeType(type);
        list->Add(shape);
    }
    return list;
}

} // namespace

TEST(SpanParameterizeShapeList, ANewListEvaluatesNothingButSetsItsFlag)
{
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    EXPECT_EQ(list->GetCurrentSpanIndex(), -1);
    // With no shapes there is nothing to evaluate, yet Calculate still answers 0 and turns the
    // flag on.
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
    // Both the list and the owner are uncalculated by now, so repeating the same message must
    // leave the count at 1.
    SendChangeNotify(list.get(), cdUpward, 6);
    EXPECT_EQ(owner.FHeard, 1); // already uncalculated
    // Unhooks the list from the owner on the stack before both go out of scope.
    list->SetOwner(nullptr);
}

TEST(SpanParameterizeShapeList, TheElementSkipsShapesOfUnknownClassesAndNeedsCA)
{
    auto list = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    ASSERT_TRUE(kvld::ParseXmlBuffer("<SpnPSLst CA=\"T\"><PS PSTP=\"TNoSuchShape\" NM=\"x\"></PS></SpnPSLst>",
                                     list.get(), nullptr));
    EXPECT_TRUE(list->GetIsCalculated());
    EXPECT_EQ(list->GetCount(), 0);
    // Saving shows that the skipped shape left no trace, and that the flag read from CA goes back
    // out as the same attribute.
    kvld::TMemoryStream stream;
    list->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), "<SpnPSLst CA=\"T\"></SpnPSLst>");
    auto other = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    EXPECT_FALSE(kvld::ParseXmlBuffer("<SpnPSLst></SpnPSLst>", other.get(), nullptr));
}

TEST(SpanParameterizeShapeList, CopiesMakeShapesOfTheSameClassOrOnlyTakeTheirValues)
{
    // Declared first so that the class is known for the whole test, and unregistered by the
    // destructor even when an ASSERT leaves early.
    RegisteredShape registered;
    auto three = ListOfTypes({1, 2, 0});
    auto two = ListOfTypes({2, 2});
    // Values are paired by index up to the shorter list: types 1, 2, 0 copied onto 2, 2 give 1, 2,
    // and the third is dropped.
    two->AssignShapeValues(three.get());
    ASSERT_EQ(two->GetCount(), 2);
    EXPECT_EQ(two->GetShape(0)->GetShapeType(), 1);
    EXPECT_EQ(two->GetShape(1)->GetShapeType(), 2);

    two->Assign(three.get());
    ASSERT_EQ(two->GetCount(), 3);
    EXPECT_EQ(two->GetShape(2)->GetShapeType(), 0);
    EXPECT_NE(two->GetShape(2), three->GetShape(2));
    EXPECT_EQ(two->GetShape(2)->GetOwner(), two.get());

    // Read back: a known class is made, an unknown one skipped.
    kvld::TMemoryStream stream;
    three->SaveToStream(&stream);
    std::string text = stream.Text();
    // The search runs from the end so that the extra shape lands inside the list element, after
    // the three known ones.
    const std::size_t cut = text.rfind("</SpnPSLst>");
    text.insert(cut, "<PS PSTP=\"TNoSuchShape\" NM=\"x\"></PS>");
    auto read = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    ASSERT_TRUE(kvld::ParseXmlBuffer(text, read.get(), nullptr)) << text;
    ASSERT_EQ(read->GetCount(), 3);
    EXPECT_EQ(read->GetShape(0)->GetShapeType(), 1);
}
