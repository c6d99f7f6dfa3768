#pragma once
// The section shapes of one project component, in drawing order: each ties the
// component to one of its drawn shapes. The list adds up their quantities,
// answers the questions put to the first of them and collects the components
// that host or intersect them.
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Components/unCaSectionShapeListIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Params/kvldOwnedItems.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaSectionShape;
struct GPointF;

class TCaSectionShapeList : public TCaBaseItemNotify, public ICaSectionShapeList, public ICaScript, public IList {
    KVLD_CLASS(TCaSectionShapeList, TCaBaseItemNotify)

public:
    TCaSectionShapeList() = default;
    ~TCaSectionShapeList() override;

    TObject* GetSelfObject() override { return this; }

    // ---- List operations ----
    // -1 unless Item is a section shape; raises "该参数父项不是自身,链接有问题，无法新增!"
    // when its owner is not the list. Answers the index.
    int Add(TObject* Item) override;
    // Other objects are ignored; the owner check of Add; outside 0..Count appends.
    void Insert(int Index, TObject* Item) override;
    // The shape hears of its removal, then is freed.
    void Delete(int Index) override;
    // Item must be a TCaBaseItem ("TCaSectionShapeList的子项必须是TCaBaseItem或其派生类!").
    // Remove frees it after its removal hook and answers its former index;
    // Extract hands it back without the hook.
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Delete for every shape, last first.
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int Count() const override { return GetCount(); }
    int IndexOf(TObject* Item) const override;
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override;
    TCaSectionShape* Items(int Index) const;
    // The list keeps its drawing order.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}
    // Does nothing.
    virtual void AssignArray(TObject*) {}

    // ---- Sums over the section shapes (0 for an empty list) ----
    double GetArea() override;
    double GetLinearTotal() override;
    // Point adjustments count truncated toward zero.
    int GetPointCount() override;
    int GetSegmentCount() override;
    double GetFloorArea(std::string_view Floor) override;
    double GetFloorLength(std::string_view Floor) override;
    double GetDigTopArea(std::string_view Floor) override;
    double GetDigMiddleArea(std::string_view Floor) override;
    double GetDigBottomArea(std::string_view Floor) override;
    double GetCushionPerimeter() override;
    int GetSectionCount() const { return GetCount(); }
    bool GetIsHost();
    // Writing the published counts and lengths has no effect.
    void SetIgnoredInt(int) {}
    void SetIgnoredFloat(double) {}
    std::string GetCurrentID() const { return FCurrentID.str(); }
    void SetCurrentID(std::string_view Value) { FCurrentID = Value; }

    // No shape-graphic classes are registered here, so no graphic changes.
    void ChangeGraphicClass(std::string_view ClassName) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override { return TCaBaseItemNotify::GetProp(Name, Value); }
    // Every section shape not yet calculated is calculated, unless the list is.
    void CalculateShapes();
    bool GetIsCalculated() const { return FCalculated; }

    // ---- Questions put to the first section shape; the answers of an empty list ----
    // Result 0 with the text; -1 and an empty text without a shape.
    int GetGraphicText(std::string& Text);
    bool HasArc() override;
    int GetGraphicKind() { return -1; }
    // The clear span between the farthest supports of the first drawn shape; 0.
    double GetOutlineMeasure();
    // The first drawn shape's spans and supports (not of kind 3) of its current
    // floor, the ID of its marked polygon (empty), the span holding a segment
    // (nullptr), its floor polygon list (nullptr) and a floor polygon's points.
    int GetSpanCount();
    int GetSupportCount();
    void GetFlaggedPolygonName(std::string& Text);
    TObject* GraphicQuery(double X1, double Y1, double X2, double Y2);
    // The first drawn shape's span that a point hits (nullptr).
    TObject* GetSpanAtPoint(double X, double Y);
    TObject* GetGraphicObject();
    bool QueryFloorPolygons(std::string_view Floor, std::int32_t ID, std::vector<GPointF>& Points);
    // The first section's drawn shape forgets which polygon ends were fitted.
    void ResetPolygonEnds();
    // The first section's drawn shape keeps its fitted current-floor polygons.
    void RefreshFloorPolygons();
    // The first drawn polygons of this list and Other's: the T joint, and the
    // end-to-end joint (Moved: Other's outline changed). Nothing for an empty list.
    void JoinFirstPolygons(TCaSectionShapeList* Other, double Distance);
    void JoinFirstPolygonsEx(TCaSectionShapeList* Other, bool& Moved, double Distance);
    // Every drawn shape rebuilds its floor polygons from its vertices.
    void RebuildPolygons();

    // ---- ICaScript ----
    virtual TCaSectionShapeList* ResolverNoOp() { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- Overrides ----
    // The base check, then every shape, last first, hears of its removal.
    void BeforeRemove(TObject* Sender) override;
    // From another section shape list: base fields and a copy of every shape.
    void Assign(TObject* Source) override;
    // Equal base items, count and pairwise equal shapes.
    bool Equals(TObject* Other) override;
    // "<SSLIST ID=..>", each shape as "SShape", "</SSLIST>".
    std::string GetElementName() override { return "SSLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ID, required; the list takes it and registers its ID path.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A child "SShape" becomes a new section shape of the list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // Any change makes the list stale; going up the owner hears of it, going
    // down every section shape does.
    bool DispatchMessage(TMessage& Message) override;

private:
    template <class Term> double Sum(Term&& Of) const;
    TCaSectionShape* CheckNewShape(TObject* Item) const;
    void DeleteAll();

    kvld::TOwnedItems FItems;
    kvld::PageString FCurrentID;
    bool FCalculated = false;
};
