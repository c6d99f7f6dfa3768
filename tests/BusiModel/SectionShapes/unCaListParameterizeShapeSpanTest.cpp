#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

namespace {

// A girder that answers its slab thickness for the span its span list is at:
// 100 for the first span, 120 for the second ...; nothing for no span.
class TSpanGirder : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TSpanGirder, TCaBaseItemNotify)

public:
    TCaSpanParameterizeShapeList* Spans = nullptr;
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        const int span = Spans ? Spans->GetCurrentSpanIndex() : -1;
        if (Name != "板厚" || span < 0)
            return false;
        Value = 100 + 20 * span;
        Unit = "mm";
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return this; }
};
KVLD_DEFINE_CLASS_INLINE(TSpanGirder, TCaBaseItemNotify, nullptr, {})

struct TSpanScene {
    kvld::test::TProgramSeparator FSeparator;
    TSpanGirder FGirder;
    std::unique_ptr<TCaSpanParameterizeShapeList> FSpans = kvld::MakeObject<TCaSpanParameterizeShapeList>();

    explicit TSpanScene(int Count)
    {
        FSpans->SetOwner(&FGirder);
        FGirder.Spans = FSpans.get();
        for (int i = 0; i < Count; ++i) {
            auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
            shape->SetOwner(FSpans.get());
            FSpans->Add(shape.release());
        }
    }
    TCaListParameterizeShape* Shape(int Index) { return dynamic_cast<TCaListParameterizeShape*>(FSpans->GetShape(Index)); }
};

double Evaluated(ICaScript* Context, std::string_view Formula)
{
    kvld::TVariant value;
    EXPECT_EQ(kvld::SharedCalcObj().Calculate(Context, Formula, value), 0) << Formula;
    return value.AsDouble();
}

} // namespace

// A span's section resolving its component reaches the girder through the span
// list, which is first set to that section's span: each section reads its own
// span's values, whatever span was asked before.
TEST(ListParameterizeShapeSpan, ComponentReferenceSelectsTheShapesSpan)
{
    TSpanScene scene(3);
    ASSERT_EQ(scene.FSpans->GetCurrentSpanIndex(), -1);
    for (int span : {2, 0, 1, 1}) {
        TCaListParameterizeShape* shape = scene.Shape(span);
        ASSERT_TRUE(shape);
        EXPECT_EQ(Evaluated(shape, "[构件!板厚]"), 100 + 20 * span) << span;
        EXPECT_EQ(scene.FSpans->GetCurrentSpanIndex(), span);
    }
    EXPECT_EQ(scene.Shape(1)->GetNamespaceObject("GJ"), static_cast<ICaScript*>(&scene.FGirder));
    scene.Shape(0)->GetNamespaceObject("gj");
    EXPECT_EQ(scene.FSpans->GetCurrentSpanIndex(), 0) << "the Latin scope selects the span too";
}

// Other scopes leave the span alone, and a section owned by the girder itself
// answers the girder directly.
TEST(ListParameterizeShapeSpan, OtherScopesAndOwnersLeaveTheSpanAlone)
{
    TSpanScene scene(2);
    TCaListParameterizeShape* second = scene.Shape(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetNamespaceObject("pm"), static_cast<ICaScript*>(second));
    second->GetNamespaceObject("sz");
    EXPECT_EQ(scene.FSpans->GetCurrentSpanIndex(), -1);

    auto own = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(own);
    own->SetOwner(&scene.FGirder);
    EXPECT_EQ(own->GetNamespaceObject("构件"), static_cast<ICaScript*>(&scene.FGirder));
    EXPECT_EQ(scene.FSpans->GetCurrentSpanIndex(), -1);
    own->SetOwner(nullptr);

    TCaSpanParameterizeShapeList orphan;
    auto lone = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(lone);
    lone->SetOwner(&orphan);
    orphan.Add(lone.release());
    EXPECT_EQ(dynamic_cast<TCaListParameterizeShape*>(orphan.GetShape(0))->GetNamespaceObject("构件"), nullptr)
        << "a list without a girder answers nothing";
    EXPECT_EQ(orphan.GetCurrentSpanIndex(), 0);
}
