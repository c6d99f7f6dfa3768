#pragma once
// The hoop rows a steel arrangement contributes ("外侧箍筋", "箍筋", ... with
// their B, H and circumference formulas). A list holds at most one outer hoop
// when rows are added; a combined arrangement fills its list from the lists of
// its two directions. Stored as "ShapeSteelList" with one "ShapeSteel" per row.
#include "BusiModel/Steel/unCaCompSteelList.h"

#include <string>
#include <string_view>

class TCaParamShapeSteelList : public TCaBaseSteelList {
    KVLD_CLASS(TCaParamShapeSteelList, TCaBaseSteelList)

public:
    TCaParamShapeSteelList() = default;

    TCaParamShapeSteel* Items(int Index) const { return dynamic_cast<TCaParamShapeSteel*>(EntryAt(Index)); }
    bool GetHasOuterHoop() const { return FHasOuterHoop; }
    void SetHasOuterHoop(bool Value) { FHasOuterHoop = Value; }

    // Parameterized-shape rows only (-1 else). A second outer hoop is freed
    // and answers -1 while the list already holds one.
    int Add(TObject* Item) override;
    // A new hoop row, its code unique in the list; the index from Add.
    int AddHoopSteel(std::string_view Name, std::string_view BFormula, std::string_view HFormula,
                     std::string_view CFormula, std::string_view Describe, std::string_view PicNum);
    // An empty list holds no outer hoop.
    void Clear() override;
    // Clears, then copies the rows of First and of Second through Add (codes
    // stay as they are).
    void FillFrom(const TCaParamShapeSteelList* First, const TCaParamShapeSteelList* Second);
    // The base item fields, then a copy of every row as FillFrom makes it.
    void Assign(TObject* Source) override;
    static bool IsOuterHoopName(std::string_view Name) { return Name == "外侧箍筋"; }

    // The rows come from arrangements only: these raise "not Implement".
    int AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner) override;
    void LoadParamShapeSteels(TObject* List) override;
    void AddParamShapeSteels(TObject* List) override;
    void LoadOtherSteels(TObject* List) override;

    std::string GetElementName() override { return "ShapeSteelList"; }
    // <ShapeSteelList HOS="T">, every row, </ShapeSteelList> (the end tag also
    // when a row fails to write).
    int SaveToStream(kvld::TStream* Stream) override;
    // The own element reads HOS (required); each "ShapeSteel" row joins before
    // it reads itself, so rows read from a file are all kept.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    void AppendCopiesOf(const TCaParamShapeSteelList* List);

    bool FHasOuterHoop = false;
};
