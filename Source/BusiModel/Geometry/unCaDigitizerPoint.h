#pragma once
// The vertices of placed plan shapes and the list that holds them. A vertex adds
// to the persistent point its arc description (whether it is the middle point of
// an arc, and how the arc is split) and takes part in undo. Points and lists
// register their ID paths with the project when they are read.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <cstdint>
#include <string>

class ICaDigitizerShape;

class TCaDigitizerPoint : public TCaPoint {
    KVLD_CLASS(TCaDigitizerPoint, TCaPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDigitizerPoint() = default;

    // From another digitizer point: X, Y, Z, ARC, DPP, SN and PAS (not the ID);
    // other sources are ignored.
    void Assign(TObject* Source) override;
    // Another digitizer point with exactly the same X, Y, ARC, DPP, SN and PAS.
    bool Equals(TObject* Other) override;
    // ' ID=".." PointType=".." X=".." Y=".." Z=".." ARC=".." DPP=".." SN=".." PAS=".."'.
    std::string GetXmlAttributes() override;
    // The own element reads ID, X, Y, Z, ARC, DPP, SN and PAS in this order; the
    // first missing or malformed one ends the reading silently. Any other
    // element answers -1.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    bool GetArc() const { return FArc; }
    void SetArc(bool Value) { FArc = Value; }
    double GetDPP() const { return FDPP; }
    void SetDPP(double Value) { FDPP = Value; }
    std::int32_t GetSN() const { return FSN; }
    void SetSN(std::int32_t Value) { FSN = Value; }
    std::uint8_t GetPAS() const { return FPAS; }
    void SetPAS(std::uint8_t Value) { FPAS = Value; }
    // The plan shape that owns the vertex: the first owner up the chain that
    // offers the plan-shape interface.
    ICaDigitizerShape* GetShape() const;

protected:
    // The stored attributes; subclasses store Z or not and add their own after.
    std::string StoredAttributes(bool WithZ);
    // Reads the stored attributes in their order (Z only WithZ); false at the
    // first missing or malformed one, the later ones keeping their values. The
    // ID read registers the point's ID path with the project.
    bool ReadStoredAttributes(const TCaSAXAttributes& Attributes, bool WithZ);

private:
    friend class TCaDigitizerPointMemenTo;
    void TakeStoredID(std::uint32_t ID);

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

class TCaDigitizerPointList : public TCaPointList {
    KVLD_CLASS(TCaDigitizerPointList, TCaPointList)
    KVLD_NEED_UNDO_REDO(true)

public:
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
};

namespace kvld {

// Registers TCaDigitizerPoint with its memento at the point factory; called at
// start-up and in the set-up of tests, paired with UnregisterDigitizerPointClasses.
void RegisterDigitizerPointClasses();
void UnregisterDigitizerPointClasses();

} // namespace kvld
