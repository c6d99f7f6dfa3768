#pragma once
// The outline of a parameterized shape as expressions: every vertex is a small
// parameter list whose "X" and "Y" are formulas over the shape's base point and
// parameters ([JD!X] - [pm!b]/2), evaluated again when the parameters change.
// A shape owns two such lists (its outline "PTLIST" and the pile positions
// "PPegTlist"); an extend area owns a third. The point list passes unknown
// variables on to its owner, which knows the scopes JD and pm.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Params/kvldOwnedItems.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "Library/BaseItem/unListIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaParameterizePoint : public TCaParameterizeShapeParamList {
    KVLD_CLASS(TCaParameterizePoint, TCaParameterizeShapeParamList)

public:
    TCaParameterizePoint() = default;

    // The edge that starts at this vertex is an arc.
    bool GetIsArcPoint() const { return FIsArcPoint; }
    void SetIsArcPoint(bool Value) { FIsArcPoint = Value; }

    // From a point: the parameter list's assignment, then IsArcPoint.
    void Assign(TObject* Source) override;
    // Another point with an equal parameter list and the same IsArcPoint.
    bool Equals(TObject* Other) override;
    // <PMP CA=".." IAP=".."> every parameter as "CP" </PMP>, whatever tag is given.
    std::string GetElementName() override { return "PMP"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // CA is required; IAP reads False when it cannot be read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    friend class TCaParameterizePointMemento;
    bool FIsArcPoint = false;
};

class TCaParameterizePointList : public TCaBaseItemNotify, public ICaCalculate, public ICaScript, public IList {
    KVLD_CLASS(TCaParameterizePointList, TCaBaseItemNotify)

public:
    TCaParameterizePointList() = default;
    ~TCaParameterizePointList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- IList ----
    // -1 for anything but a parameterized point.
    int Add(TObject* Item) override;
    // Refuses anything but a point; outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // Delete, Remove and Clear free the points; Extract hands one back.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int Count() const { return GetCount(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FItems.At(Index); }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}
    // nullptr outside 0..Count-1.
    TCaParameterizePoint* Items(int Index) const;

    // ---- ICaScript: everything is the owner's ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- Calculation ----
    // Every point in order unless calculated; a failing point ends the pass
    // silently. Calculated afterwards, also after an early end.
    int CalculateAll();
    bool GetCalculated() const { return FCalculated; }
    int Calculate() override { return CalculateAll(); }
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

    // ---- Coordinates ----
    // False without a point at Index (X and Y unchanged); else the stored
    // values of "X" and "Y", 0 for a missing parameter.
    bool GetPointXY(int Index, double& X, double& Y) const;
    bool GetIsArcPoint(int Index) const;
    // Widened by the variable values of "X" and "Y" of every point, from
    // -1.7e308 (maxima) and +1.7e308 (minima).
    void GetBounds(double& MaxX, double& MinX, double& MaxY, double& MinY) const;
    // Left MinX, top MinY, right MaxX, bottom MaxY in single precision; an
    // empty list gives the empty rectangle at 0.
    void GetBoundsRect(float& Left, float& Top, float& Right, float& Bottom) const;
    // For every index both lists have, the changed parameters of Other's point.
    void CopyChangedValuesFrom(TObject* Other);

    // ---- Persistence ----
    // From a point list: copies of its points; Calculated is not copied.
    void Assign(TObject* Source) override;
    // "<" tag ">" (tag "PTLIST" without one), every point as "PMP", end tag.
    std::string GetElementName() override { return "PTLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "PTLIST" or "PPegTlist".
    int EndElement(std::string_view Name, int& Action) override;

protected:
    friend class TCaParameterizePointListMemenTo;
    // Change message 2026: uncalculated; from a point, passed up to the owner
    // and down to the other points; from the owner, down to every point.
    bool DispatchMessage(TMessage& Message) override;

private:
    TCaParameterizePoint* Append(TCaParameterizePoint* Point);
    void ForwardToPoints(TObject* Sender, int Kind);

    kvld::TOwnedItems FItems;
    bool FCalculated = false;
};

// The undo state of a point: that of its parameter list and IsArcPoint.
class TCaParameterizePointMemento : public TCaParameterizeShapeParamListMemenTo {
    KVLD_CLASS(TCaParameterizePointMemento, TCaParameterizeShapeParamListMemenTo)

public:
    TCaParameterizePointMemento() = default;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FIsArcPoint = false;
};

// The undo state of a point list: Calculated and one memento per point. Restoring
// writes the i-th memento into the i-th point; points are neither made nor removed.
class TCaParameterizePointListMemenTo : public TCaMemenTo,
                                        public kvld::TMementoChildren<TCaParameterizePointMemento> {
    KVLD_CLASS(TCaParameterizePointListMemenTo, TCaMemenTo)

public:
    TCaParameterizePointListMemenTo() = default;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

protected:
    TCaParameterizePointMemento* AdoptChild(TObject* Item) override;

private:
    bool FCalculated = false;
};
