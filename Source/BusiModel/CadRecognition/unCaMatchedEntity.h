#pragma once
// One closed outline of an imported drawing together with the texts found for
// it (a pillar's label, a pile cap's name) and the small round entities inside
// it (piles): what the recognition commands turn into a component. The outline
// is in drawing units, in order round the loop, not closed; the texts and inner
// entities are copies of the drawing's entities, so that a reload of the
// drawing leaves nothing dangling.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

// An outline's box as left, top, right, bottom (top the larger Y).
struct TCaOutlineBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

struct TCaMatchedEntity {
    TArrayGPointF Outline;
    std::vector<kvld::cad::TCadEntity> Texts;
    std::vector<kvld::cad::TCadEntity> InnerEntities;

    // The smallest box holding the outline's points; empty without points.
    kvld::cad::TCadBox GetBoundingBox() const
    {
        kvld::cad::TCadBox box;
        for (const GPointF& p : Outline)
            box.Include(kvld::cad::TCadPoint{p.X, p.Y});
        return box;
    }
    // The number of inner entities in decimal.
    void GetInnerCountText(std::string& Text) const;
    // Loop := the box centres of the inner circles and light polylines, in
    // order; false without inner entities or when none of them gives a point.
    bool BuildLoopOfInnerEntities(TArrayGPointF& Loop) const;
    // The extremes start at +-2147483647: an outline without points gives
    // left and bottom 2147483647, right and top -2147483647.
    void GetOutlineBox(TCaOutlineBox& Box) const;
    // (left, top), (right, top), (right, bottom), (left, bottom).
    void GetOutlineBoxPolygon(TArrayGPointF& Points) const;
};

using TCaMatchedEntityList = std::vector<TCaMatchedEntity>;
