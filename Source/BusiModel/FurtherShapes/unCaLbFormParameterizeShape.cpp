#include "BusiModel/FurtherShapes/unCaLbFormParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldLFormSketch.h"

KVLD_DEFINE_CLASS(TCaLbFormParameterizeShape, TCaLbdFormParameterizeShape,
                  kvld::NewParameterizeShape<TCaLbFormParameterizeShape>, {})

using kvld::Refs;
using kvld::TBarPick;

namespace {

std::vector<kvld::TShapePointDef> Outline()
{
    return {{Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2 -[pm!c]")},
            {Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2")},
            {Refs("[JD!X] - [pm!a]/2 - [pm!b]"), Refs("[JD!Y] - [pm!d]/2")},
            {Refs("[JD!X] - [pm!a]/2 - [pm!b]"), Refs("[JD!Y] + [pm!d]/2")},
            {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] + [pm!d]/2")},
            {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] - [pm!d]/2 - [pm!c]")}};
}

const kvld::TLFormKind kKind{"L-b形",
                             "L-b形柱",
                             Outline,
                             kvld::AddLbFormSketch,
                             {{{14, 3, TBarPick::Last}, {4, 5, TBarPick::First}, {5, 6, TBarPick::Last},
                               {1, 13, TBarPick::First}}}};

} // namespace

TCaLbFormParameterizeShape::TCaLbFormParameterizeShape() : TCaLbdFormParameterizeShape(kKind) {}
