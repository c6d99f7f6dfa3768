#pragma once
// The vertices of the fill-up line of a line-area shape: digitizer points that
// also remember whether a fill-up calculation has moved them (HFU). The
// line-area data owns one list and stores it as FUPointList.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

class TCaFillUpPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaFillUpPoint, TCaDigitizerPoint)

public:
    // The digitizer point's fields, and HFU from another fill-up point.
    void Assign(TObject* Source) override;
    // Another fill-up point equal as a digitizer point and in HFU.
    bool Equals(TObject* Other) override;
    // <Tag ID PointType X Y ARC DPP SN PAS HFU></Tag>, Z neither written nor
    // read; nothing (-1) without an XML tag.
    int SaveToStream(kvld::TStream* Stream) override;
    // ID, X, Y, ARC, DPP, SN, PAS, HFU in this order, silently up to the first
    // missing or malformed one; any other element answers -1.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // Set by the fill-up calculators on an end point they have moved.
    bool GetHFU() const { return FHFU; }
    void SetHFU(bool Value) { FHFU = Value; }

private:
    friend class TCaFillUpPointMemoTo;
    bool FHFU = false;
};

class TCaFillUpPointMemoTo : public TCaDigitizerPointMemenTo {
    KVLD_CLASS(TCaFillUpPointMemoTo, TCaDigitizerPointMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FHFU = false;
};

class TCaFillUpPointList : public TCaDigitizerPointList {
    KVLD_CLASS(TCaFillUpPointList, TCaDigitizerPointList)

public:
    // Moves a fill-up point through its setters and clears its HFU; nothing for
    // another index or point.
    void SetPointXY(int Index, double X, double Y) override;
    // The list element with its ID and every point under "Point"; nothing (-1)
    // without an XML tag.
    int SaveToStream(kvld::TStream* Stream) override;
    // As the digitizer point list, every Point child becoming a fill-up point.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};
