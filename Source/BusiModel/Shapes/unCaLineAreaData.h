#pragma once
// The extended data of a line-area shape (a band of a width along a polyline):
// the base-line kind BL (1, 2 or 3), the offset PX of the drawn line from the
// base line, the left- and right-side points and the fill-up points.
#include "BusiModel/Shapes/unCaExtendShapeData.h"

#include <cstdint>

class TCaLineAreaData : public TCaExtendShapeData {
    KVLD_CLASS(TCaLineAreaData, TCaExtendShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLineAreaData();
    ~TCaLineAreaData() override;

    std::int32_t GetBL() const { return FBL; }
    void SetBaseLine(std::int32_t Kind) { FBL = Kind; }
    double GetPX() const { return FPX; }
    void SetPX(double Value) { FPX = Value; }

    TCaDigitizerPointList* GetLeftSidePointList() override { return FLSPoints; }
    TCaDigitizerPointList* GetRightSidePointList() override { return FRSPoints; }
    TCaFillUpPointList* GetFillUpPointList() override { return FFUPoints; }
    const kvld::TClassInfo& GetMementoClass() override;

    // PX, BL and the three lists of another line-area data.
    void Assign(TObject* Source) override;
    // PX (NAN and INF accepted) and BL read 0 when missing or unreadable.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // LSPointList, RSPointList and FUPointList empty their list and read it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void AppendOwnAttributes(std::string& Text) override;
    void WriteOwnChildren(kvld::TStream* Stream) override;

private:
    TCaDigitizerPointList* FLSPoints;
    TCaDigitizerPointList* FRSPoints;
    TCaFillUpPointList* FFUPoints;
    double FPX = 0;
    std::int32_t FBL = 2;
};
