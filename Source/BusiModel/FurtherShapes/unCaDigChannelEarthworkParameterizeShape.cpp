#include "BusiModel/FurtherShapes/unCaDigChannelEarthworkParameterizeShape.h"

#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

KVLD_DEFINE_CLASS(TCaDigChannelEarthworkParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaDigChannelEarthworkParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"挖沟槽土方", "土(石)方工程", {"挖沟槽土方"},
                                 {{"左工作面宽", "300"}, {"右工作面宽", "300"}}, "挖沟槽土方"};

} // namespace

TCaDigChannelEarthworkParameterizeShape::TCaDigChannelEarthworkParameterizeShape() : TPlanParamShape(kKind) {}

void TCaDigChannelEarthworkParameterizeShape::AdaptToCategory(std::string_view Category, std::string_view /*SubClass*/,
                                                              std::string_view Code)
{
    if (Category == "土(石)方工程" && Code != "挖沟槽土方")
        GetDigShapeParamList()->Clear();
}
