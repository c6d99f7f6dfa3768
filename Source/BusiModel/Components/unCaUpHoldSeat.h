#pragma once
// The supports of a beam on one floor: points where another component carries
// the beam and so divides it into spans. A support remembers its point, the
// plan shape that carries the beam there (its host, by ID path), how much of the
// beam that host covers on either side, how far the beam runs past it at the
// beam's ends, and how it came about (its kind: 3 means deleted by the user, a
// record that the point is no support).
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaDigitizerPoint;

class TCaUpHoldSeat : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaUpHoldSeat, TCaPersistentBaseItem)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaUpHoldSeat();
    ~TCaUpHoldSeat() override;

    TCaDigitizerPoint* GetPoint() const { return FPoint.get(); }
    void SetPoint(double X, double Y);

    // The host's ID path (DSIDTH); empty when none.
    std::string GetShapeIDPath() const { return FShapeIDPath.str(); }
    void SetShapeIDPath(std::string_view Value) { FShapeIDPath = Value; }
    double GetLeftArea() const { return FLeftArea; }
    void SetLeftArea(double Value) { FLeftArea = Value; }
    double GetRightArea() const { return FRightArea; }
    void SetRightArea(double Value) { FRightArea = Value; }
    // How far the beam runs past the support where the beam ends (LL) or
    // starts (RL); written by the floor item.
    double GetLeftLength() const { return FLeftLength; }
    void SetLeftLength(double Value) { FLeftLength = Value; }
    double GetRightLength() const { return FRightLength; }
    void SetRightLength(double Value) { FRightLength = Value; }
    bool GetIsArc() const { return FIsArc; }
    void SetIsArc(bool Value) { FIsArc = Value; }
    std::int32_t GetPointIndex() const { return FPointIndex; }
    void SetPointIndex(std::int32_t Value) { FPointIndex = Value; }
    // The kind (ET); kind 3 also clears the host.
    std::uint8_t GetEndType() const { return FEndType; }
    void SetEndType(std::uint8_t Value);

    // The host, found by its ID path through the root; a path that does not
    // resolve to a plan shape is forgotten. nullptr when none.
    TObject* GetSupportShape();
    // The host's component; nullptr without host.
    TObject* GetComponent();
    // Whether (X, Y) hits the support: inside the host's own outline (tolerance
    // 1) when it has a host, else within Distance of its point; failing that,
    // within 16 of its point on both axes.
    bool IsAt(double X, double Y, double Distance);
    void MoveBy(double DX, double DY);

    // The point, the areas and the host at once; SetAreas keeps the point.
    void SetPlacement(std::string_view Path, double X, double Y, double LeftArea, double RightArea);
    void SetAreas(std::string_view Path, double LeftArea, double RightArea);
    // Added, moved or deleted by the user (kind other than 0).
    bool IsUserEdited() const { return FEndType != 0; }
    // Not deleted by the user (kind other than 3).
    bool IsSupport() const { return FEndType != 3; }
    // The host's width across the beam: "a" of an area host's section, the
    // line width of a wall, "b" of another line-area host; 0 for point hosts
    // (pillars) and without a placed component with a section.
    double GetWidth();
    // At most one span of the floor starts or ends here; false without floor.
    bool IsAtGirderEnd();
    // The two spans meeting here have sections of their own that differ from
    // the girder's.
    bool SeparatesChangedSections();
    // One of the two spans meeting here lies off the drawn line.
    bool HasOffsetSpan();
    // Found automatically and dividing nothing that must stay divided.
    bool IsRedundant();

    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    // From another support: the point, IsArc, PointIndex and the kind; the host,
    // areas and lengths are not copied (the host is cleared).
    void Assign(TObject* Source) override;

    // <UpHold ID PX PY RightArea LeftArea IArc PIndex RL LL ET DSIDTH></UpHold>
    std::string GetElementName() override { return "UpHold"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // PX and PY are required; the others read their defaults when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::unique_ptr<TCaDigitizerPoint> FPoint;
    kvld::PageString FShapeIDPath;
    double FLeftArea = 0;
    double FRightArea = 0;
    double FLeftLength = 0;
    double FRightLength = 0;
    bool FIsArc = false;
    std::int32_t FPointIndex = -1;
    std::uint8_t FEndType = 0;
};

class TCaUpHoldSeatList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaUpHoldSeatList, TCaDefaultBaseItemList)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaUpHoldSeatList() = default;

    // nullptr out of range.
    TCaUpHoldSeat* GetSeat(int Index) const;
    // The last support whose point equals (X, Y) within Tol on both axes.
    TCaUpHoldSeat* FindAtPoint(double X, double Y, double Tol) const;
    // The last support that (X, Y) hits (TCaUpHoldSeat::IsAt).
    TCaUpHoldSeat* FindAt(double X, double Y, double Distance) const;
    // Frees the first support at (X, Y) within 0.1; true when there was one.
    bool RemoveAt(double X, double Y);
    // The first support at (X, Y) within 0.1 loses its host and takes the kind.
    bool ResetAt(std::uint8_t EndType, double X, double Y);
    // Moves every support and clears its host.
    void MoveBy(double DX, double DY);
    // The first selected support; nullptr when none.
    TCaUpHoldSeat* GetFirstSelected() const;
    // Updates the support that Shape meets at (X, Y) when Shape is at least as
    // strong as its host, or gives a host to a support without one; else adds
    // a support there. Answers 0.
    int AddSupport(bool IsArc, std::int32_t PointIndex, double X, double Y, TObject* Shape, double LeftArea,
                   double RightArea, std::uint8_t EndType);
    // Shape carries the beam at (X, Y): the last support there within Width
    // (both axes) takes it when the support is not of kind 3 and Shape comes
    // before its host in the support order (kind 2 keeps its point), one
    // without host takes it through AddSupport with its kind; without a
    // support there, AddSupport with kind 0.
    void RecordSupport(bool IsArc, std::int32_t PointIndex, double X, double Y, double Width, TObject* Shape,
                       double LeftArea, double RightArea);
    // Frees every redundant support, last first.
    void RemoveRedundantSupports();
    bool HasArcSupport() const;
    // The new host is at least as strong (its component kind's sort order not
    // higher) as the existing one; false when either has no placed component.
    static bool CompareSupportPriority(TObject* Existing, TObject* New);

    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    // Copies of another support list's supports.
    void Assign(TObject* Source) override;
    // Also makes the list the owner of every support.
    void SetOwner(TObject* Owner) override;

    std::string GetElementName() override { return "UpHoldList"; }
    // <UpHoldList ID="..">, each support, </UpHoldList>.
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes&) override {}
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    int IndexAtPoint(double X, double Y) const;
};
