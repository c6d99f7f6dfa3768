#pragma once
// The extend data of a round area shape: the radius RD and the centre CX, CY of
// the circle that its 145 vertices approximate.
#include "BusiModel/Shapes/unCaExtendShapeData.h"

class TCaAreaRoundData : public TCaExtendShapeData {
    KVLD_CLASS(TCaAreaRoundData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    double GetRD() const { return FRD; }
    void SetRD(double Value) { FRD = Value; }
    double GetCX() const { return FCX; }
    void SetCX(double Value) { FCX = Value; }
    double GetCY() const { return FCY; }
    void SetCY(double Value) { FCY = Value; }

    // RD, CX and CY of another round area data.
    void Assign(TObject* Source) override;
    // Each of RD, CX, CY on its own: 0 when missing or unreadable.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;

private:
    double FRD = 0;
    double FCX = 0;
    double FCY = 0;
};
