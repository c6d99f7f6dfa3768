// Deleting placed shapes as one undo step: what goes with a shape comes back
// with it.
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"

#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Params/unCaAdjustExpr.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapePoint.h"

#include <gtest/gtest.h>

namespace {

class RecordedShapeRemoval : public kvld::test::TRecorded<kvld::test::SlabCommandScene> {};

// A pillar's point shape whose ID names an adjustment of a beam line: the
// adjustment leaves the line with the pillar, and undo gives both back.
TEST_P(RecordedShapeRemoval, APointShapesAdjustmentsOfTheLinesComeBackWithIt)
{
    TCaDigitizerShape* line = Beam({{0, 0}, {6000, 0}});
    line->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
    TCaDigitizerShape* pillar = Beam({{3000, 0}}, "矩形柱", "柱");
    pillar->SetGraphicClass(kvld::GraphicClassOf<TCaShapePoint>());
    auto* section = dynamic_cast<TCaSectionShape*>(line->GetSectionShapeObject());
    ASSERT_NE(section, nullptr);
    {
        kvld::TUndoSuspendScope suspended;
        auto* term = kvld::NewObject<TCaAdjustExpr>();
        term->SetOwner(section->GetAdjustExprs());
        term->SetCode(pillar->GetID());
        term->SetName(pillar->GetID());
        term->ParamExpr().SetExpr("-250");
        section->GetAdjustExprs()->Add(term);
    }
    const std::string code = pillar->GetID();
    const auto adjusted = [line, &code] {
        auto* now = dynamic_cast<TCaSectionShape*>(line->GetSectionShapeObject());
        return now && now->GetAdjustExprs()->IndexOfCode(code) >= 0;
    };
    ExpectOneStepThatUndoes([&] {
        kvld::RemovePlacedShapes(FProject, *FSheet, {pillar});
        EXPECT_FALSE(adjusted()) << "the line drops the pillar's adjustment";
    });
    EXPECT_TRUE(adjusted()) << "undo gives it back";
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedShapeRemoval);

} // namespace
