#include "BusiModel/FurtherShapes/unCaLdFormParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldLFormSketch.h"

KVLD_DEFINE_CLASS(TCaLdFormParameterizeShape, TCaLbdFormParameterizeShape,
                  kvld::NewParameterizeShape<TCaLdFormParameterizeShape>, {})

using kvld::Refs;
using kvld::TBarPick;

namespace {

std::vector<kvld::TShapePointDef> Outline()
{
    return {{Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2")},
            {Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] + [pm!d]/2 +[pm!c]")},
            {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] + [pm!d]/2 + [pm!c]")},
            {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] + [pm!d]/2")},
            {Refs("[JD!X] + [pm!a]/2 + [pm!b]"), Refs("[JD!Y] + [pm!d]/2")},
            {Refs("[JD!X] + [pm!a]/2 + [pm!b]"), Refs("[JD!Y] - [pm!d]/2")}};
}

const kvld::TLFormKind kKind{"L-d形",
                             "L-d形柱",
                             Outline,
                             kvld::AddLdFormSketch,
                             {{{13, 1, TBarPick::Last}, {2, 3, TBarPick::First}, {3, 4, TBarPick::Last},
                               {5, 14, TBarPick::First}}}};

} // namespace

TCaLdFormParameterizeShape::TCaLdFormParameterizeShape() : TCaLbdFormParameterizeShape(kKind) {}
