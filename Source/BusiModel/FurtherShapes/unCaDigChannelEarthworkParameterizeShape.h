#pragma once
// The plan shape of trench earthwork, "挖沟槽土方": "左工作面宽" (300) and
// "右工作面宽" (300), stored in 挖沟槽土方.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaDigChannelEarthworkParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaDigChannelEarthworkParameterizeShape, kvld::TPlanParamShape)

public:
    TCaDigChannelEarthworkParameterizeShape();
    // An earthwork definition whose special code is not "挖沟槽土方" digs no
    // trench: the working-face widths go.
    void AdaptToCategory(std::string_view Category, std::string_view SubClass, std::string_view Code) override;
};
