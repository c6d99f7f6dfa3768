#pragma once
// The shape data of a plan shape: its vertices and peg points as typed vertex
// lists, the shape's own parasitic point (by which it sits on a host) and one
// extended data object of the graphic's kind (a plain one until the graphic or
// the file installs another). Stored as "ShapeData" with the data's own ID,
// found by ID path through it.
#include "BusiModel/Shapes/unCaShapeData.h"

#include <memory>

class TCaBaseParasiticPoint;
class TCaDigitizerExtendAreaList;
class TCaDigitizerPointList;
class TCaExtendShapeData;
class TCaFillUpPointList;

class TCaDigitizerShapeData : public TCaShapeData {
    KVLD_CLASS(TCaDigitizerShapeData, TCaShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerShapeData();
    ~TCaDigitizerShapeData() override;

    TCaDigitizerPointList* GetPegPointList() const { return FPegPoints; }
    // The point kept for the shape when it is hosted on another shape (a
    // construct pillar on its wall); never nullptr.
    TCaBaseParasiticPoint* GetParaPoint() const { return FParaPoint; }
    // Never nullptr: a plain extended data is made when there is none.
    TCaExtendShapeData* GetExtendShapeData();
    // Frees the current extended data and keeps Data (nullptr allowed).
    void SetExtendShapeData(std::unique_ptr<TCaExtendShapeData> Data);
    // Forwarded to the extended data.
    TCaDigitizerPointList* GetLeftSidePointList();
    TCaDigitizerPointList* GetRightSidePointList();
    TCaFillUpPointList* GetFillUpPointList();
    TCaDigitizerPointList* GetExtendPointList();
    TCaDigitizerExtendAreaList* GetExtendAreaList();

    // From other plan-shape data: points, peg points, the parasitic point (not its
    // host vertices) and both lock flags (not the
    // item fields, not the angle), then the extended data: freed when the source
    // has none, assigned when both are of one class (names compared without
    // case), else made anew by the source's class name and assigned.
    void Assign(TObject* Source) override;
    // The data itself for its ID text; "ID\rest" names the parasitic point by its
    // ID, else is looked up in the points.
    TObject* FindByIDPath(std::string_view Path) override;

    // <ShapeData ID Locked LockedPoint RA><PegPointList/><PointList/><ParaPoint/><ExShapeData/></ShapeData>
    int SaveToStream(kvld::TStream* Stream) override;
    // An unreadable ID keeps the current one; the ID path is registered.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Over the vertex list a kind of data keeps its points in (owned).
    explicit TCaDigitizerShapeData(TCaDigitizerPointList* Points);

private:
    TCaDigitizerPointList* FPegPoints;
    TCaBaseParasiticPoint* FParaPoint;
    TCaExtendShapeData* FExtendData;
};
