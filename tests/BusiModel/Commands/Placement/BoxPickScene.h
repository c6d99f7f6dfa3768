#pragma once
// The slab scene with a mediator whose object snap the test moves: a pick
// snaps to the nearest point of a grid of Step model units while Step is set.
#include "BusiModel/Commands/SlabCommandScene.h"

#include <cmath>

namespace kvld::test {

class BoxPickScene : public SlabCommandScene {
protected:
    BoxPickScene() { FMediator.Snaps = false; }

    // Press and release of the left button at model points.
    template <class T> void Click(T& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
        Command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    template <class T> void Box(T& Command, double X1, double Y1, double X2, double Y2)
    {
        Click(Command, X1, Y1);
        Click(Command, X2, Y2);
    }
    // The placed shapes of the sheet whose definition is Definition.
    std::vector<TCaDigitizerShape*> ShapesOf(TCaComponentSet* Definition)
    {
        std::vector<TCaDigitizerShape*> shapes;
        TCaShapeList* list = FSheet->GetShapeList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i));
                shape && FMediator.GetComponentSetOfShape(shape) == Definition)
                shapes.push_back(shape);
        return shapes;
    }
    static std::vector<GPointF> Vertices(TCaDigitizerShape& Shape)
    {
        std::vector<GPointF> points;
        for (int i = 0; i < Shape.GetPointList()->GetCount(); ++i)
            points.push_back(Shape.GetPointList()->GetPoint(i)->GetGPointF());
        return points;
    }
};

} // namespace kvld::test
