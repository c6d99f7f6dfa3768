#pragma once
// Extend areas: rectangles the user adds on one side of a section's outline to
// enlarge it, between two neighbouring custom points of the shape and reaching
// ExtendLength out from that side; each shows its length as a label line and
// gives its corners as parameterized points over the shape's base point.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaCustomLabelLineList;
class TCaCustomParamPoint;
class TCaParameterizePointList;
class TCaPointList;
class TCaPointListMemenTo;

class TCaParamExtendArea : public TCaPersistentBaseItem, public ICaScript {
    KVLD_CLASS(TCaParamExtendArea, TCaPersistentBaseItem)

public:
    TCaParamExtendArea();
    ~TCaParamExtendArea() override;

    TObject* GetSelfObject() override { return this; }

    TCaPointList* GetOutline() const { return FOutline.get(); }
    double GetExtendLength() const { return FExtendLength; }
    std::int32_t GetStartIndex() const { return FStartIndex; }
    std::int32_t GetEndIndex() const { return FEndIndex; }
    // Store only.
    void SetExtendLength(double Value) { FExtendLength = Value; }
    void SetStartIndex(std::int32_t Value) { FStartIndex = Value; }
    void SetEndIndex(std::int32_t Value) { FEndIndex = Value; }
    // Stores a different length and rebuilds the outline.
    void ChangeExtendLength(double Value);
    TCaCustomLabelLineList* GetLabelLines() const { return FLabelLines.get(); }

    // The custom points of the first parameterized shape up the owners at the
    // two indices; nullptr for a negative index, an index outside its list or
    // without such a shape. Looked up each time: the shape rebuilds its points.
    TCaCustomParamPoint* GetStartPoint() const;
    TCaCustomParamPoint* GetEndPoint() const;

    // Start, start + E x N, end + E x N, end with N the unit left normal of
    // start -> end; empty without both points or for a length within 1e-6 of 0.
    void RebuildArea();
    // One oblique label line 16.5 units beyond the outer side.
    void BuildLabelLines();
    // The edges dashed white and black, then the label line.
    void Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    bool HitTestLabel(double X, double Y) const;
    // The corners as points "[JD!X] + x" / "[JD!Y] +y", evaluated.
    TCaParameterizePointList* BuildParamPoints();

    // The item part, the outline and the three values.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    // <tag EL=".." SPI=".." EPI=".."><PointList>..</PointList></tag>, tag "PEA"
    // without one.
    std::string GetElementName() override { return "PEA"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // EL, SPI and EPI are required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    // ICaScript: the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

private:
    friend class TCaParamExtendAreaMemenTo;
    TCaCustomParamPoint* CustomPointAt(std::int32_t Index) const;

    std::unique_ptr<TCaPointList> FOutline;
    double FExtendLength = 0;
    std::int32_t FStartIndex = -1;
    std::int32_t FEndIndex = -1;
    std::unique_ptr<TCaCustomLabelLineList> FLabelLines;
    std::unique_ptr<TCaParameterizePointList> FParamPoints;
};

class TCaParamExtendAreaList : public TCaDefaultBaseItemList, public ICaScript {
    KVLD_CLASS(TCaParamExtendAreaList, TCaDefaultBaseItemList)

public:
    TCaParamExtendAreaList() = default;
    explicit TCaParamExtendAreaList(bool OwnsObjects) : TCaDefaultBaseItemList(OwnsObjects) {}

    TObject* GetSelfObject() override { return this; }

    // The extend areas were changed on a placed component.
    bool GetIsChanged() const { return FIsChanged; }
    void SetIsChanged(bool Value) { FIsChanged = Value; }
    TCaParamExtendArea* GetArea(int Index) const;

    // -1 when an index is -1; else a new, rebuilt area appended; its index.
    int AddExtendArea(std::int32_t StartIndex, std::int32_t EndIndex, double Length);
    // An area from StartPoint to EndPoint (the same objects, the same direction).
    bool HasArea(const TCaCustomParamPoint* StartPoint, const TCaCustomParamPoint* EndPoint) const;
    // Removes the areas whose length is 0 (within 1e-12).
    void RemoveZeroAreas();
    void DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    TCaParamExtendArea* FindAreaAt(double X, double Y) const;
    void RebuildAreas();

    // The item part, IsChanged and copies of the areas.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    // <tag ICEAC=".."> every area as "PEA" </tag>, tag "PEAL" without one.
    std::string GetElementName() override { return "PEAL"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // ICEAC reads False when it cannot be read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

    // ICaScript: the owner's.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

private:
    friend class TCaParamExtendAreaListMemenTo;
    TCaParamExtendArea* NewArea();

    bool FIsChanged = false;
};

class TCaParamExtendAreaMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaParamExtendAreaMemenTo, TCaBaseItemMemoTo)

public:
    TCaParamExtendAreaMemenTo();
    ~TCaParamExtendAreaMemenTo() override;
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    std::unique_ptr<TCaPointListMemenTo> FOutline;
    double FExtendLength = 0;
    std::int32_t FStartIndex = -1;
    std::int32_t FEndIndex = -1;
};

// IsChanged and one area memento per area; restoring makes the areas again.
class TCaParamExtendAreaListMemenTo : public TCaDefaultBaseItemListMemenTo {
    KVLD_CLASS(TCaParamExtendAreaListMemenTo, TCaDefaultBaseItemListMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    bool FIsChanged = false;
};
