#include "BusiModel/CadRecognition/unCaMatchedEntity.h"

#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"

#include <algorithm>

void TCaMatchedEntity::GetInnerCountText(std::string& Text) const { Text = std::to_string(InnerEntities.size()); }

bool TCaMatchedEntity::BuildLoopOfInnerEntities(TArrayGPointF& Loop) const
{
    if (InnerEntities.empty())
        return false;
    Loop.clear();
    for (const kvld::cad::TCadEntity& e : InnerEntities) {
        if (!kvld::IsCadEntityOf(e, "TsgDXFCircle") && !kvld::IsCadEntityOf(e, "TsgDXFLWPolyline"))
            continue;
        Loop.push_back({(e.Extents.Left + e.Extents.Right) / 2, (e.Extents.Top + e.Extents.Bottom) / 2});
    }
    return !Loop.empty();
}

void TCaMatchedEntity::GetOutlineBox(TCaOutlineBox& Box) const
{
    constexpr double kExtreme = 2147483647;
    Box = {kExtreme, -kExtreme, -kExtreme, kExtreme};
    for (const GPointF& p : Outline) {
        Box.Left = std::min(Box.Left, p.X);
        Box.Right = std::max(Box.Right, p.X);
        Box.Top = std::max(Box.Top, p.Y);
        Box.Bottom = std::min(Box.Bottom, p.Y);
    }
}

void TCaMatchedEntity::GetOutlineBoxPolygon(TArrayGPointF& Points) const
{
    TCaOutlineBox box;
    GetOutlineBox(box);
    Points = {{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
}
