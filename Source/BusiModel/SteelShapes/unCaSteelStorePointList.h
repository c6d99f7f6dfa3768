#pragma once
// The vertices of a bar-figure element, owned and in order, with the point the
// last pick toggled. Stored as "SteelPointList" with one "SteelPoint" each; the
// list of arc-capable points also writes its ID.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"

#include <string>
#include <vector>

class TCaSteelStorePointList : public TCaPersistentBaseItem, public kvld::TEntryList<TCaSteelStorePoint> {
    KVLD_CLASS(TCaSteelStorePointList, TCaPersistentBaseItem)

public:
    TCaSteelStorePointList() = default;
    ~TCaSteelStorePointList() override { ClearEntries(); }

    // A new point (of this list's own class), owned by the list but not in it.
    virtual TCaSteelStorePoint* CreatePoint(const kvld::TClassInfo* Class);
    virtual void RotateAndOffsetAll(double CX, double CY, double Angle, double DX, double DY);
    // About the middle of the points' extent.
    virtual void RotateAboutCenter(double Angle);
    // The first point in order that HitTest finds; nullptr when none.
    virtual TCaSteelStorePoint* FindPointAt(double AX, double AY, float AScale) const;

    // ---- IList ----
    void Delete(int Index) override;
    // Answers 0.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;

    virtual bool MoveAllBy(double DX, double DY);
    virtual bool OffsetAll(double DX, double DY);
    // The first point hit has its selection turned over and becomes the last
    // pick point; nullptr (and no last pick point) when none is hit.
    virtual TCaSteelStorePoint* SelectPointAt(double AX, double AY, float AScale);
    virtual TCaSteelStorePoint* GetPointAt(double AX, double AY, float AScale) const { return FindPointAt(AX, AY, AScale); }

    TCaSteelStorePoint* GetLastPickPoint() const { return FLastPickPoint; }
    void ClearLastPickPoint() { FLastPickPoint = nullptr; }
    TCaSteelStorePoint* Points(int Index) const { return EntryAt(Index); }
    int Count() const { return GetCount(); }
    // CreatePoint, X then Y set, appended: the index, or -1 when no point is made.
    int AddPoint(const kvld::TClassInfo* Class, double X, double Y);
    bool MovePoint(int Index, double DX, double DY);
    // (0, 0) for an empty list.
    void GetCenter(double& CX, double& CY) const;
    // Widens the four bounds by every point; Initialise first sets them to
    // the widest empty range.
    void GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const;
    bool Equals(TObject*) override { return false; }

    // The item fields, then new points of the list's class copied from
    // another list's.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "SteelPointList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // "SteelPoint" children become points of the list's own class.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A new point of the list's own class, owned by it, for reading and copying.
    virtual TCaSteelStorePoint* NewPoint();
    virtual std::string ListAttributes() { return {}; }
    void CopyPointsOf(const TCaSteelStorePointList& Source);

private:
    void Forget(const TObject* Point);

    TCaSteelStorePoint* FLastPickPoint = nullptr;
};

class TCaSteelStoreDigitPointList : public TCaSteelStorePointList {
    KVLD_CLASS(TCaSteelStoreDigitPointList, TCaSteelStorePointList)

public:
    TCaSteelStoreDigitPointList() = default;

    TCaSteelStoreDigitPoint* DigitPoints(int Index) const { return dynamic_cast<TCaSteelStoreDigitPoint*>(EntryAt(Index)); }
    // A point of the registered class of that name; nullptr when the factory
    // knows none.
    TCaSteelStorePoint* CreatePoint(const kvld::TClassInfo* Class) override;
    // The points only (not the item fields).
    void Assign(TObject* Source) override;
    // The ID is read when it is a number.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    TCaSteelStorePoint* NewPoint() override;
    std::string ListAttributes() override;
};
