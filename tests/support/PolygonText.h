#pragma once
// Everything a multi-polygon shows, as text to compare: every loop's points in
// order (coordinates in hexadecimal floating point, so that equal texts are
// equal bits, and both flags), the ID, CompID, mark, hit edge and whether it
// has a centre-line stretch.
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cstdio>
#include <string>

namespace kvld::test {

inline void AppendLoopText(std::string& Text, const unCaMultiPolygon::TBoLoop& Loop)
{
    char buffer[96];
    for (int i = 0; i < Loop.Count(); ++i) {
        const unCaMultiPolygon::TPoint2D& point = Loop[i];
        std::snprintf(buffer, sizeof buffer, "%a %a %d%d,", point.X, point.Y, point.IsFillUp, point.IsEdgeShared);
        Text += buffer;
    }
    Text += ';';
}

inline std::string PolygonText(TCaMultiPolygon& Polygon)
{
    std::string text = "outer ";
    AppendLoopText(text, Polygon.GetOuterLoop());
    for (int h = 0; h < Polygon.GetInnerLoopCount(); ++h) {
        text += " hole ";
        AppendLoopText(text, *Polygon.GetInnerLoop(h));
    }
    text += " mid ";
    AppendLoopText(text, Polygon.GetMidLoop());
    text += " sides ";
    AppendLoopText(text, Polygon.GetSideLoop1());
    AppendLoopText(text, Polygon.GetSideLoop2());
    text += " id " + std::to_string(Polygon.GetID()) + " comp " + Polygon.GetCompID() +
            " marked " + std::to_string(Polygon.GetMarked()) + " edge " + std::to_string(Polygon.GetHitEdge()) +
            " line " + std::to_string(Polygon.FindLine() != nullptr);
    return text;
}

// The polygons from Begin up to End, one line each.
inline std::string ListText(const TCaMultiPolygonList& List, int Begin, int End)
{
    std::string text;
    for (int i = Begin; i < End; ++i)
        text += PolygonText(*List.GetPolygon(i)) + '\n';
    return text;
}

inline std::string ListText(const TCaMultiPolygonList& List) { return ListText(List, 0, List.GetCount()); }

// Adds to the polygon more of everything than a cut's piece has: points with
// flags, holes, mid and side loops, an ID, CompID, mark, hit edge and a line.
inline void FillBusyPolygon(TCaMultiPolygon& Polygon, int Seed)
{
    unCaMultiPolygon::TBoLoop& outer = Polygon.GetOuterLoop();
    for (int i = 0; i < 44; ++i)
        outer.AddPoint(Seed + i, i * 0.5);
    outer[0].IsFillUp = true;
    outer[1].IsEdgeShared = true;
    for (int h = 0; h < 3; ++h) {
        unCaMultiPolygon::TBoLoop& hole = Polygon.AddInnerLoop();
        for (int i = 0; i < 4; ++i)
            hole.AddPoint(h + i % 2, h + i / 2);
    }
    Polygon.GetMidLoop().AddPoint(0, 0);
    Polygon.GetMidLoop().AddPoint(1, 1);
    Polygon.GetSideLoop1().AddPoint(2, 2);
    Polygon.SetID(Seed + 7);
    Polygon.SetCompID("busy");
    Polygon.SetMarked(true);
    Polygon.SetHitEdge(2);
    Polygon.GetLine();
}

} // namespace kvld::test
