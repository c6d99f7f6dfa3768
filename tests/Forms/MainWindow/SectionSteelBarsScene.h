#pragma once
// The rebar editor's section with its bars in model and screen terms: pixels
// of model points, clicks, bar centres, the valid shapes of one kind and the
// side bars between the first two corners.
#include "SectionSteelWindowScene.h"

#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"

#include <QMouseEvent>

#include <cmath>

namespace kvld::test {

struct TSectionSteelBarsInMainWindow : TSectionSteelInMainWindow {
    TCaSteelShapeManager& Manager() { return FPillar->GetSteelShapeManager(); }
    QPoint Pixel(double X, double Y)
    {
        const kvld::TViewTransform view = Editor().View();
        return {static_cast<int>(std::lround(kvld::WorldToScreenX(X, view))),
                static_cast<int>(std::lround(kvld::WorldToScreenY(Y, view)))};
    }
    void Click(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(Editor().Image, Button, {}, At);
    }
    // A plain move of the cursor over the canvas, no button down.
    void Hover(QPoint At)
    {
        QMouseEvent move(QEvent::MouseMove, At, Editor().Image->mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Editor().Image, &move);
    }
    GPointF Centre(const TCaCustomSteelDigitizerShape* Bar)
    {
        GPointF c;
        Manager().GetLongBarCentre(Bar->GetSIX(), c.X, c.Y);
        return c;
    }
    GPointF CornerCentre(int Index) { return Centre(Manager().GetLongBars().GetSteelShape(Index)); }
    template <class TGraphic> std::vector<TCaCustomSteelDigitizerShape*> Valid(TCaCustomSteelShapeList& List)
    {
        std::vector<TCaCustomSteelDigitizerShape*> shapes;
        for (int i = 0; i < List.GetCount(); ++i)
            if (TCaCustomSteelDigitizerShape* shape = List.GetSteelShape(i);
                shape->GetValid() && shape->GetShapeGraphic()->Is<TGraphic>())
                shapes.push_back(shape);
        return shapes;
    }
    // "B25 0.25" for each valid side bar: grade, diameter and its ratio
    // between corners 0 and 1.
    std::vector<std::string> SideBars()
    {
        const GPointF a = CornerCentre(0);
        const GPointF b = CornerCentre(1);
        std::vector<std::string> bars;
        for (TCaCustomSteelDigitizerShape* bar : Valid<TCaSideSteelShape>(Manager().GetLongBars())) {
            const GPointF c = Centre(bar);
            const double ratio = std::hypot(c.X - a.X, c.Y - a.Y) / std::hypot(b.X - a.X, b.Y - a.Y);
            bars.push_back(bar->GetSteelLevel() + std::to_string(static_cast<int>(bar->GetDiameter())) + " "
                           + std::to_string(std::lround(ratio * 100)));
        }
        return bars;
    }
    void PressPanel(QAction* Action)
    {
        QTest::mouseClick(Button(Editor().SpecialPanel()->tlbDisposeBar, Action), Qt::LeftButton);
    }
    int SIXOf(int Corner) { return Manager().GetLongBars().GetSteelShape(Corner)->GetSIX(); }
    void PickCorners(std::initializer_list<int> Corners)
    {
        for (int corner : Corners)
            Click(BarPixel(corner));
    }
};

using Strings = std::vector<std::string>;

} // namespace kvld::test
