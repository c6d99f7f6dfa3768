#pragma once
// One closed outline of an imported drawing together with the texts found for
// it (a pillar's label, a pile cap's name): what the recognition commands turn
// into a component. The outline is in drawing units, in order round the loop,
// not closed; the texts are copies of the drawing's text entities, so that a
// reload of the drawing leaves nothing dangling.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

struct TCaMatchedEntity {
    TArrayGPointF Outline;
    std::vector<kvld::cad::TCadEntity> Texts;

    // The smallest box holding the outline's points; empty without points.
    kvld::cad::TCadBox GetBoundingBox() const
    {
        kvld::cad::TCadBox box;
        for (const GPointF& p : Outline)
            box.Include(kvld::cad::TCadPoint{p.X, p.Y});
        return box;
    }
};

using TCaMatchedEntityList = std::vector<TCaMatchedEntity>;
