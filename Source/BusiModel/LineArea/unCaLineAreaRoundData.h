#pragma once
// The extend data of a round line-area shape: the line-area data with the
// radius RD of the circle along which the line is drawn. The base-line type and
// the offset are stored with it, so that a reloaded shape keeps its band.
#include "BusiModel/Shapes/unCaLineAreaData.h"

class TCaLineAreaRoundData : public TCaLineAreaData {
    KVLD_CLASS(TCaLineAreaRoundData, TCaLineAreaData)
    KVLD_NEED_UNDO_REDO(true)

public:
    double GetRD() const { return FRD; }
    void SetRD(double Value) { FRD = Value; }

    // The line-area data's fields, then RD of another round line-area data.
    void Assign(TObject* Source) override;
    // PX and BL as the line-area data reads them, then RD (0 when missing or
    // unreadable).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // The point lists are neither written nor read.
    void CreateChild(std::string_view, const TCaSAXAttributes&, int&, TObject*&) override {}

protected:
    // PX, BL, then RD.
    void AppendOwnAttributes(std::string& Text) override;
    void WriteOwnChildren(kvld::TStream*) override {}

private:
    double FRD = 0;
};
