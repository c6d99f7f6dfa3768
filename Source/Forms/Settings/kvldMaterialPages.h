#pragma once
// What the page "材质设置" of the floors-and-drawings frame decides, without
// its widgets: nine material grids over working copies of the project's
// material tables (the slab table passes through unchanged), the lintel
// height table, and the anchorage values derived from the frame's working
// seismic grades and anchorage table. Each grid is a view and a provider; the
// provider's edit events check and store what is typed.
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "Library/DataView/unPlainDataView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaAntiEarthquakeGradeList;
class TCaBaseAnchoringList;
class TCaBaseFloorMaterialList;
class TCaProject;
class TLintelHeightCalcSettingList;
class TThunderDataProvider;

// The rows of a material table followed by the table's creator, the row a
// floor is typed into to add a material.
class TCaMaterialDataView : public TPlainDataView {
    KVLD_CLASS(TCaMaterialDataView, TPlainDataView)

public:
    bool FWithCreator = true;
    int DataBind() override;
};

namespace kvld {

// The material pages in tab order.
enum class TMaterialPage { Base, Pillar, Girder, Board, Wall, GZZ, QL, GL, Default };
inline constexpr int kMaterialPageCount = 9;

struct TMaterialColumn {
    std::string FField;
    const char* FTitle;
    int FWidth;
};

struct TMaterialPageInfo {
    const char* FCaption;  // the tab
    const char* FSheet;    // the tab sheet's name
    const char* FGrid;
    const char* FDeleteAction; // nullptr: the page deletes nothing
    const char* FDeleteTail;
    bool FSteel;           // anchorage columns, derived values
    bool FHidden;          // the tab is not shown
    std::vector<TMaterialColumn> FColumns;
};

const TMaterialPageInfo& MaterialPageInfo(TMaterialPage Page);

// The floor typed into a material row, normalised in Value (b as B, trimmed,
// leading zeros removed); empty when it may be stored, else the message. Row
// nullptr: the creator row, whose floors must not meet any row's.
std::string ValidateMaterialFloor(const TObject* Row, const TCaBaseMaterialList& List, std::string& Value);
// An anchorage cell: "工程默认", one number or two joined by "/", each in
// [0, 10000]; empty when Value (leading zeros removed) may be stored.
std::string CheckAnchorageText(std::string& Value);

class TMaterialPages {
public:
    TMaterialPages();
    ~TMaterialPages();
    TMaterialPages(const TMaterialPages&) = delete;
    TMaterialPages& operator=(const TMaterialPages&) = delete;

    // The project and the frame's working rule tables the derived values read.
    void Bind(TCaProject* Project, const TCaAntiEarthquakeGradeList* Grades, const TCaBaseAnchoringList* Anchors);
    // Working copies of the project's tables (the default foundation rows
    // fill an empty foundation table, four default rows an empty lintel table).
    void LoadFromProject();
    // The working tables written into the project (the slab table excepted).
    void ApplyToProject();
    // The copies emptied (the project closes).
    void Clear();

    TCaBaseMaterialList& List(TMaterialPage Page) const;
    TPlainDataView& View(TMaterialPage Page) const;
    TThunderDataProvider& Provider(TMaterialPage Page) const;
    TLintelHeightCalcSettingList& LintelHeights() const { return *FLintelHeights; }
    TCaBaseFloorMaterialList& DefaultBaseMaterials() const { return *FDefaultBase; }
    // The material of a data row; nullptr for the creator row and outside the rows.
    TCaBaseMaterial* MaterialAtRow(TMaterialPage Page, int Row) const;

    std::string GetSeismicGrade(std::string_view Kind, std::string_view Floor) const;
    TAnchorCells CalcAnchorageValues(std::string_view Grade, std::string_view ConcreteLevel) const;
    void SetDefaultAnchorage(TCaBaseMaterial& Row) const;
    void RecalcAnchorage(TCaBaseMaterial& Row) const;
    void RecalcAnchorageGrade(TCaBaseMaterial& Row, int SteelKind) const;
    void SetDefaultBeamSlabAnchorage(TCaGirderMaterial& Row) const;
    void RecalcBeamSlabAnchorage(TCaGirderMaterial& Row) const;
    void RecalcBeamSlabAnchorageGrade(TCaGirderMaterial& Row, int Set, int SteelKind) const;
    void SetDefaultBaseAnchorage(TCaBaseFloorMaterial& Row) const;
    void RecalcBaseAnchorage(TCaBaseFloorMaterial& Row) const;
    void RecalcBaseAnchorageGrade(TCaBaseFloorMaterial& Row, int SteelKind) const;
    // A seismic grade or anchorage value changed: every anchorage cell is
    // derived again, typed ones too, and every grid shown again.
    void RecalcAllAnchorage();

    static bool CanEdit(TMaterialPage Page, const TObject* Row, std::string_view Field);
    // A grade chosen from its list only; the foundation and ring-beam grades may be typed.
    static bool IsPickOnly(TMaterialPage Page, std::string_view Field);
    // The choices of a grade or anchorage cell.
    static std::vector<std::string> PickList(std::string_view Field);
    // "删除": asked; true when the row went (the creator row never goes).
    bool DeleteRow(TMaterialPage Page, int Row);
    void Refresh(TMaterialPage Page) const;

    // An edit changed a working table.
    std::function<void()> OnModified;
    // A page's rows were listed again.
    std::function<void(TMaterialPage)> OnRefreshed;

private:
    struct TPage;
    void WireProvider(TMaterialPage Page);
    bool BeforeSet(TMaterialPage Page, int Row, const std::string& Field, std::string& Value);
    void AfterSet(TMaterialPage Page, int Row, const std::string& Field, const std::string& Value);
    void AddFromCreator(TMaterialPage Page, const std::string& Floor);
    void CreateDefaultBaseMaterials();
    void Modified() const;

    TCaProject* FProject = nullptr;
    const TCaAntiEarthquakeGradeList* FGrades = nullptr;
    const TCaBaseAnchoringList* FAnchors = nullptr;
    std::array<std::unique_ptr<TPage>, kMaterialPageCount> FPages;
    std::unique_ptr<TCaBaseFloorMaterialList> FDefaultBase;
    std::unique_ptr<TLintelHeightCalcSettingList> FLintelHeights;
};

} // namespace kvld
