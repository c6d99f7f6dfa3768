#pragma once
// The geometry and editing state a drawn shape owns: its vertex list, the lock
// flags, the rotation angle and the per-floor polygons, stored as the
// "ShapeData" element (the polygons are written by the graphic).
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

class TCaPointList;

class TCaShapeData : public TCaPersistentBaseItem, public ICaNotify {
    KVLD_CLASS(TCaShapeData, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaShapeData();
    ~TCaShapeData() override;

    // Changes of the vertices travelling towards the owners go on to the
    // shape; nothing while notifications are suppressed.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}

    TCaPointList* GetPoints() const { return FPoints; }
    // The per-floor polygons: a "TCaFloorMultiPolygonList" made through the item
    // factory (its class lies with the components); nullptr while that class is
    // not registered.
    TCaPersistentBaseItem* GetFloorPolygons() const { return FFloorPolygons; }
    bool GetLocked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    bool GetLockedPoint() const { return FLockedPoint; }
    virtual void SetLockedPoint(bool Value) { FLockedPoint = Value; }
    double GetRotateAngle() const { return FRotateAngle; }
    // An angle above 2 pi is reduced by 2 pi once; a negative one is kept.
    void SetRotateAngle(double Value);

    // Flags, angle and copies of the points.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "ShapeData"; }
    // <ShapeData Locked LockedPoint RA><PointList .../></ShapeData>
    int SaveToStream(kvld::TStream* Stream) override;
    // Locked is required; LockedPoint and RA fall back to false and 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A PointList child empties the vertex list and reads into it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Over the point list a kind of data keeps its vertices in.
    explicit TCaShapeData(TCaPointList* Points);
    // ' Locked=".." LockedPoint=".." RA=".."'
    void AppendLockAttributes(std::string& Text) const;
    // Locked is required; LockedPoint and RA are read each on its own.
    void ReadLockAttributes(const TCaSAXAttributes& Attributes);
    // Empties List and lets it read the child element.
    static void ReadPointListChild(TCaPointList& List, const TCaSAXAttributes& Attributes, TObject*& Child);

private:
    TCaPointList* FPoints;
    TCaPersistentBaseItem* FFloorPolygons = nullptr;
    bool FLocked = false;
    bool FLockedPoint = false;
    double FRotateAngle = 0;
};
