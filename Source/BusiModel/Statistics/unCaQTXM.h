#pragma once
// The other items (其他项目) of a bill exchange: no model data, a fixed block
// per edition.
#include "BusiModel/Foundation/unCaBaseItemList.h"

namespace kvld {
class TStream;
}

class TCaQTXM : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaQTXM, TCaDefaultBaseItemList)

public:
    TCaQTXM() = default;

    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
};
