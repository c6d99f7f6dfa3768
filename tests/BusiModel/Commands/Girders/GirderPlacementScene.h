/*
 * Sets up girder definitions and walls for placement tests and plays mouse gestures into whichever
 * command a test passes in. A test defines the girder, draws walls, drives the command, then reads
 * the resulting width back from the definition's section or checks the hint.
 */
#pragma once
// The box-pick scene with a current girder definition of a kind, whose
// rectangular section takes the width the placements set.
#include "BusiModel/Commands/Placement/BoxPickScene.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld::test {

class GirderPlacementScene : public BoxPickScene {
protected:
    TCaComponentSet* Girders(std::string_view SubClass)
    {
        TCaComponentSet* girders = Define("梁", SubClass, DtLineArea);
        girders->SetParameterizeShape(NewShape("TCaRectangleParameterizeShape"));
        return girders;
    }
    // Gives -1 when the definition has no section or one without a parameter list, so that case
    // can't pass for a real width.
    static double WidthOf(TCaComponentSet& Definition)
    {
        auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
        return section ? section->GetShapeParamList()->GetParamFloatByCode("b") : -1;
    }
    // A wall of the kind along the points, its line width Width.
    TCaDigitizerShape* Wall(std::vector<GPointF> Points, std::string_view SubClass, double Width = 200)
    {
        TCaDigitizerShape* wall = Beam(std::move(Points), SubClass, "墙");
        auto* component = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
        // Stays in force until the return, covering both the write and the recalculation.
        kvld::TUndoSuspendScope suspended;
        // Only the first floor instance gets Width; the definition's template is left as it was.
        TCaCompParamList* floor = component->GetFloorComponent(0)->GetParamList();
        floor->SetParamExprByCode("线宽", kvld::FloatToStr(Width));
        floor->CalculateParamList();
        return wall;
    }
    // The pixel positions are fixed, 40 apart on each axis, whatever model points are given; only
    // the ImageOf points vary.
    template <class T> void Drag(T& Command, double X1, double Y1, double X2, double Y2)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 10, 10, ImageOf(X1, Y1));
        Command.MouseMove(0, 50, 50, ImageOf(X2, Y2));
        Command.MouseUp(TCaMouseButton::Left, 0, 50, 50, ImageOf(X2, Y2));
    }
    template <class T> void RightClick(T& Command)
    {
        // Press and release share one position, making this a click without a drag.
        Command.MouseDown(TCaMouseButton::Right, 0, 5, 5, ImageOf(-5000, -5000));
        Command.MouseUp(TCaMouseButton::Right, 0, 5, 5, ImageOf(-5000, -5000));
    }
    template <class T> std::string HintOf(T& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
};

} // namespace kvld::test
