#pragma once
// A beam recognition engine bound to a drawing the test writes, measuring
// through a command whose model points are the drawing points; and the
// drawing of a beam as two edge lines with a collective label on a leader.
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "RecognitionDrawing.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kvld::girder::test {

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

inline constexpr std::string_view kEdgeLayer = "BEAM";
inline constexpr std::string_view kLabelLayer = "LABEL";

// Edges from X1 to X2 at Y and Y + Width.
inline TRecognitionDrawing& HorizontalBeam(TRecognitionDrawing& Drawing, double X1, double X2, double Y, double Width)
{
    return Drawing.Line(kEdgeLayer, X1, Y, X2, Y).Line(kEdgeLayer, X1, Y + Width, X2, Y + Width);
}

inline TRecognitionDrawing& VerticalBeam(TRecognitionDrawing& Drawing, double X, double Y1, double Y2, double Width)
{
    return Drawing.Line(kEdgeLayer, X, Y1, X, Y2).Line(kEdgeLayer, X + Width, Y1, X + Width, Y2);
}

// A vertical leader rising from (X, Y) by 1000, its name text Gap to the right.
inline TRecognitionDrawing& UpLeader(TRecognitionDrawing& Drawing, double X, double Y, std::string_view Name,
                                     double Gap = 30)
{
    return Drawing.Line(kLabelLayer, X, Y, X, Y + 1000).Text(kLabelLayer, X + Gap, Y + 500, Name);
}

// A horizontal leader running right from (X, Y) by 1000, its name text Gap above.
inline TRecognitionDrawing& RightLeader(TRecognitionDrawing& Drawing, double X, double Y, std::string_view Name,
                                        double Gap = 30)
{
    return Drawing.Line(kLabelLayer, X, Y, X + 1000, Y).Text(kLabelLayer, X + 200, Y + Gap, Name);
}

class BeamScene : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing, int MaxWidth = 500, int BeamExtend = 0)
    {
        FEngine.FreeList();
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.EnsureList();
        FEngine.SetMaxWidth(MaxWidth);
        FEngine.SetBeamExtend(BeamExtend);
    }
    void Pick(double X, double Y) { ASSERT_TRUE(FEngine.PickEntity(X, Y)) << X << ", " << Y; }
    // One beam from 0 to 6000 with its label KL1 picked: its edges, then its name.
    TRecognitionDrawing PickLabelledBeam()
    {
        TRecognitionDrawing d;
        HorizontalBeam(d, 0, 6000, 0, 300);
        UpLeader(d, 1500, 150, "KL1(3) 300x600");
        Load(d);
        Pick(3000, 0);
        Pick(1540, 660);
        return d;
    }
    TCaDistinguishList& List() { return *FEngine.GetList(); }
    // The span objects of the direction, in their group's order.
    const std::vector<std::unique_ptr<TCaGirderSpanObject>>& SpansAt(double Angle)
    {
        static const std::vector<std::unique_ptr<TCaGirderSpanObject>> none;
        const TSpanObjectGroup* group = List().GetSpanObjectGroups().FindByAngle(Angle);
        return group ? group->Items : none;
    }
    kvld::cad::TCadEntityHandle Handle(std::size_t Index) const
    {
        return FImage.GetCadGraphic().HandleOf(-1, Index);
    }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaGirderDistinguish FEngine{&FCommand};
};

} // namespace kvld::girder::test
