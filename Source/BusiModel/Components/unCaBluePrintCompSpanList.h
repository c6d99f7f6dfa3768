#pragma once
// The span list of older project files, read under a shape's floor polygons and
// dropped: its spans are not kept.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaBluePrintCompSpanList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaBluePrintCompSpanList, TCaDefaultBaseItemList)

public:
    TCaBluePrintCompSpanList() = default;

    std::string GetElementName() override { return "SpanList"; }
    void ReadAttributes(const TCaSAXAttributes&) override {}
};
