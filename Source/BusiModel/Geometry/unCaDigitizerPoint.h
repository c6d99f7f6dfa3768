#pragma once
// The vertices of placed plan shapes and the list that holds them. A vertex adds
// to the persistent point its arc description (whether it is the middle point of
// an arc, and how the arc is split) and takes part in undo. Points and lists
// register their ID paths with the project when they are read.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <cstdint>
#include <string>

class ICaDigitizerShape;

// The circle of an arc vertex and how it is split: the intermediate points lie at
// the angles Start -+ i * Step (i = 1 .. Count) of the circle (Centre, Radius),
// measured with Y pointing down; they turn backwards when Turn < pi.
struct TArcGeometry {
    double CX = 0;
    double CY = 0;
    double Radius = 0;
    double Start = 0;
    double Step = 0;
    int Count = 0;
    double Turn = 0;
};

class TCaDigitizerPoint : public TCaPoint, public ICaNotify {
    KVLD_CLASS(TCaDigitizerPoint, TCaPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerPoint() = default;

    // Change messages towards the owners go on to the owning list; nothing
    // arrives while notifications are suppressed.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}

    // From another digitizer point: X, Y, Z, ARC, DPP, SN and PAS (not the ID);
    // other sources are ignored.
    void Assign(TObject* Source) override;
    // Another digitizer point with exactly the same X, Y, ARC, DPP, SN and PAS.
    bool Equals(TObject* Other) override;
    // ' ID=".." PointType=".." X=".." Y=".." Z=".." ARC=".." DPP=".." SN=".." PAS=".."'.
    std::string GetXmlAttributes() override;
    // The own element reads ID, X, Y, Z, ARC, DPP, SN and PAS, each on its own: a
    // missing or malformed one keeps its value and the others are still read.
    // Any other element answers -1.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    bool GetArc() const { return FArc; }
    // Changes the flag only when the vertex has a previous and a next vertex
    // (cyclic) that are two different points without arc flags; then the arc
    // notice goes to the owner.
    void SetArc(bool Value);
    double GetDPP() const { return FDPP; }
    // The notice only while splitting by angle.
    void SetDPP(double Value);
    // At least 2; the stored value (written back as read) may be less.
    std::int32_t GetSN() const { return FSN < 2 ? 2 : FSN; }
    std::int32_t GetStoredSN() const { return FSN; }
    // Stores at least 2; the notice only while splitting by count.
    void SetSN(std::int32_t Value);
    std::uint8_t GetPAS() const { return FPAS; }
    void SetPAS(std::uint8_t Value);
    // The arc through the previous vertex, this one and the next (cyclic); false
    // without the arc flag, without two digitizer neighbours, for collinear
    // points and for a step that is not finite and positive. The count is at
    // most kMaxArcPoints.
    bool GetArcGeometry(TArcGeometry& Arc) const;
    // The intermediate points of GetArcGeometry; 1 when it fails.
    int GetArcPointCount() const;
    static constexpr int kMaxArcPoints = 3600;
    // The plan shape that owns the vertex: the first owner up the chain that
    // offers the plan-shape interface.
    ICaDigitizerShape* GetShape() const;

protected:
    // The stored attributes; subclasses store Z or not and add their own after.
    std::string StoredAttributes(bool WithZ);
    // Reads the stored attributes (Z only WithZ), each on its own: a missing or
    // malformed one keeps its value. The ID read registers the point's ID path
    // with the project.
    void ReadStoredAttributes(const TCaSAXAttributes& Attributes, bool WithZ);
    // Message 2026 with the kind to the owner, direction up.
    void SendNotice(int Kind);

private:
    friend class TCaDigitizerPointMemenTo;
    void TakeStoredID(std::uint32_t ID);
    // The previous and next vertex in the owning list, cyclic; nullptr without.
    void GetNeighbours(TCaPoint*& Previous, TCaPoint*& Next) const;

    bool FArc = false;
    double FDPP = 5.0;
    std::int32_t FSN = 50;
    std::uint8_t FPAS = 0;
};

// The undo memento of a vertex: the point's state with its ID, ID path, arc
// description and the ID path of its shape. Restoring writes back the arc
// description and the ID.
class TCaDigitizerPointMemenTo : public TCaPointMemenTo {
    KVLD_CLASS(TCaDigitizerPointMemenTo, TCaPointMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

    std::uint32_t GetID() const { return FID; }
    const std::string& GetIDPath() const { return FIDPath; }
    const std::string& GetShapeIDPath() const { return FShapeIDPath; }

private:
    std::uint32_t FID = 0;
    std::string FIDPath;
    bool FArc = false;
    double FDPP = 5.0;
    std::int32_t FSN = 50;
    std::uint8_t FPAS = 0;
    std::string FShapeIDPath;
};

// A vertex by which a hosted shape hangs on its host; it behaves as a plain
// vertex and is told apart by its class.
class TCaHostPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TCaHostPoint, TCaDigitizerPoint)
    KVLD_NEED_UNDO_REDO(true)
};

class TCaHostPointMemenTo : public TCaDigitizerPointMemenTo {
    KVLD_CLASS(TCaHostPointMemenTo, TCaDigitizerPointMemenTo)
};

class TCaDigitizerPointList : public TCaPointList, public ICaNotify {
    KVLD_CLASS(TCaDigitizerPointList, TCaPointList)
    KVLD_NEED_UNDO_REDO(true)

public:
    // Change messages of the vertices (and the list's own notice) towards the
    // owners go on to the list's owner; nothing while notifications are
    // suppressed.
    void Notify(TMessage& Message) override;
    void HandleMessage(TMessage& Message) override;
    void DefaultNotify(TMessage&) override {}
    // The inherited change, then the list notice (kind 22) to the owner;
    // removing a point reaches it through Delete.
    void InsertPoint(int Index, TObject* Point) override;
    void Delete(int Index) override;
    TObject* ExtractPoint(TObject* Point) override;
    void MovePoint(int From, int To) override;
    // Some vertex has its arc flag set.
    bool HasArcs() const;
    // The intermediate points of the arc vertex at Index; none for fewer than 3
    // points, for the first and the last vertex and when the arc fails.
    TArrayGPointF GetArcPoints(int Index) override;
    // Arc vertices other than the first and last count their arc points.
    int GetExpandedCount() override;
    // An arc vertex writes its arc points (or itself without); any other point is
    // written while Pos lies inside Array; Pos advances for every point written.
    void AppendPointToArray(TArrayGPointF& Array, int Index, int& Pos) override;
    void AppendScaledPointToArray(TArrayGPointF& Array, int Index, int& Pos) override;
    // "<Name ID=".."><Point .../>...</Name>".
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element reads ID (a missing or malformed one leaves it) and
    // registers the list's ID path; a Point child becomes a digitizer point
    // (see StartPointChild); other children are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    // A Point child of the class its PointType names when the factory makes one
    // of PointClass from it, else a new PointClass: appended, reading its own
    // element and receiving what follows.
    void StartPointChild(const TCaSAXAttributes& Attributes, const kvld::TClassInfo& PointClass, TObject*& Child);
    // The start tag with the ID, every point under "Point", the end tag.
    void WriteElement(kvld::TStream* Stream);

private:
    void AppendExpanded(TArrayGPointF& Array, int Index, int& Pos, bool Scaled);
    // Message 2026 of kind 22 through the list's own handler.
    void SendListNotice();
};

namespace kvld {

// Registers TCaDigitizerPoint and TCaHostPoint with their mementos at the point
// factory; called at start-up and in the set-up of tests, paired with
// UnregisterDigitizerPointClasses.
void RegisterDigitizerPointClasses();
void UnregisterDigitizerPointClasses();

} // namespace kvld
