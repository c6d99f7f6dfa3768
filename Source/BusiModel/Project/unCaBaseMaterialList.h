#pragma once
// The per-kind material tables of the type list. Each owns rows of its kind and
// answers the grades of a floor and the anchorage multiple of a bar: from the
// row that covers the floor, or computed from the seismic grade and anchorage
// tables when no row applies. Tables keep the IDs read from the file.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Project/unCaBaseMaterial.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseAnchoringList;
class TStrings;

// Four anchorage cells, one per steel grade group.
using TAnchorCells = std::array<std::string, kvld::kSteelGradeGroupCount>;

class TCaBaseMaterialList : public TCaPersistentBaseItem, public kvld::TEntryList<TCaBaseMaterial> {
    KVLD_CLASS(TCaBaseMaterialList, TCaPersistentBaseItem)

public:
    TCaBaseMaterialList();
    ~TCaBaseMaterialList() override;

    // The creator data views add rows with; made on first use, since it names
    // the table's own class.
    TCaBaseMaterialCreator* GetCreator();
    // Always raises "不支持设置Creator".
    void SetCreator(TCaBaseMaterialCreator* Creator);
    // A new creator owned by the table whose ListClass is the table's class.
    virtual TCaBaseMaterialCreator* CreateCreator();

    // The anchorage multiple of a bar on a floor; 0 here.
    virtual double GetAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,
                                   std::string_view SteelGrade, std::string_view Floor,
                                   std::string_view ConcreteLevel);
    // The same for a beam kind; 0 here.
    virtual double GetBeamAnchorFactor(std::string_view BeamKind, std::string_view SeismicGrade,
                                       std::string_view Diameter, std::string_view SteelGrade,
                                       std::string_view Floor, std::string_view ConcreteLevel);

    // The first row whose Floor range contains every floor of FloorRange; empty
    // ranges never match.
    TCaBaseMaterial* FindByFloor(std::string_view FloorRange) const;
    // The row's grade; "C30" for the concrete grade and empty texts otherwise
    // when no row covers the floors.
    std::string GetConcreteLevel(std::string_view FloorRange) const;
    std::string GetBrickLevel(std::string_view FloorRange) const;
    std::string GetMortarLevel(std::string_view FloorRange) const;
    std::string GetProtectiveThick(std::string_view FloorRange) const;
    // Appends the non-empty Floor texts in row order.
    void GetFloorRanges(TStrings& Ranges) const;
    // The first row whose Floor text equals Text exactly; nullptr when none.
    TCaBaseMaterial* FindByFloorText(std::string_view Text) const;
    // Whether a floor of Range lies in the Floor range of a row (other than
    // Row); false for an empty range, and for Row that is no row of a table.
    bool IsFloorRangeUsed(std::string_view Range) const;
    bool IsFloorRangeUsedByOther(std::string_view Range, TObject* Row) const;
    // Rows by the first floor of their range (an exchange sort whose pass stops
    // at a range without an integer first floor), then the row of floor "0" first.
    void SortByFirstFloor();

    // The grade the global seismic grade table gives the component set on all
    // floors, DefaultGrade where the table follows the project; empty without a
    // table or a row.
    static std::string GetSeismicGrade(std::string_view DefaultGrade, std::string_view ComponentSet);
    // The default anchorage cells from the global anchorage table's non-seismic
    // values for the concrete grade, times 1.15 ("一级抗震", "二级抗震"), 1.05
    // ("三级抗震") or 1 ("四级抗震", "非抗震"), any other grade 0; rounded to
    // the nearest whole multiple. Groups 2 to 4 add "/" and the value for bars
    // over 25 mm (la = lab times 1.1 rounded, then times the seismic factor and
    // rounded). A group stays empty without a table or an integer value.
    static TAnchorCells ComputeDefaultAnchorFactors(std::string_view SeismicGrade, std::string_view ConcreteLevel);
    // The same from the given anchorage table (a settings dialog's working copy).
    static TAnchorCells ComputeAnchorValues(const TCaBaseAnchoringList* Table, std::string_view SeismicGrade,
                                            std::string_view ConcreteLevel);
    // Fills the row's four cells with the defaults for its sub-class as the
    // component set and the concrete grade ("C30" when empty).
    void FillDefaultAnchorFactors(TCaBaseMaterial& Row, std::string_view SeismicGrade,
                                  std::string_view ConcreteLevel) const;

    // Stores the owner only.
    void SetOwner(TObject* Owner) override;
    // From a table of this class: new rows of the table's kind, assigned in order.
    void Assign(TObject* Source) override;
    // The same number of rows, at least one, pairwise equal (code and name).
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "BMLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads the required ID; a row child becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    // A new row of the table's kind, and that kind.
    virtual TCaBaseMaterial* NewRow() const;
    virtual const kvld::TClassInfo& RowClass() const;
    virtual std::string_view RowElementName() const { return "BM"; }
    void EntriesChanged() override { MarkModified(); }

    // The anchorage multiple of the row that covers Floor when it is of the
    // table's kind and has the concrete grade, else of a row filled with the
    // defaults for DefaultsConcrete.
    double FloorAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter, std::string_view SteelGrade,
                             std::string_view Floor, std::string_view ConcreteLevel,
                             std::string_view DefaultsConcrete);

private:
    std::unique_ptr<TCaBaseMaterialCreator> FCreator;
};

// The class body of a kind table: its element, its row kind.
#define KVLD_MATERIAL_TABLE(Cls, Row, Element)                                   \
    KVLD_CLASS(Cls, TCaBaseMaterialList)                                         \
                                                                                 \
public:                                                                          \
    std::string GetElementName() override { return Element; }                   \
                                                                                 \
protected:                                                                       \
    TCaBaseMaterial* NewRow() const override { return kvld::NewObject<Row>(); } \
    const kvld::TClassInfo& RowClass() const override { return Row::StaticClassInfo(); } \
                                                                                 \
public:

// Pillars, walls, construction pillars and ring beams answer anchorage from
// their rows by floor and concrete grade.
#define KVLD_ANCHORED_MATERIAL_TABLE(Cls, Row, Element)                          \
    class Cls : public TCaBaseMaterialList {                                     \
        KVLD_MATERIAL_TABLE(Cls, Row, Element)                                   \
        double GetAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter, \
                               std::string_view SteelGrade, std::string_view Floor, \
                               std::string_view ConcreteLevel) override;         \
    };
KVLD_ANCHORED_MATERIAL_TABLE(TCaPillarMaterialList, TCaPillarMaterial, "ZBMList")
KVLD_ANCHORED_MATERIAL_TABLE(TCaWallMaterialList, TCaWallMaterial, "WBMList")
KVLD_ANCHORED_MATERIAL_TABLE(TCaGZZMaterialList, TCaGZZMaterial, "GZZMList")
KVLD_ANCHORED_MATERIAL_TABLE(TCaQLMaterialList, TCaQLMaterial, "QLMList")
#undef KVLD_ANCHORED_MATERIAL_TABLE

// Slabs: defaults always for "C30".
class TCaBoardMaterialList : public TCaBaseMaterialList {
    KVLD_MATERIAL_TABLE(TCaBoardMaterialList, TCaBoardMaterial, "BBMList")
    double GetAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter, std::string_view SteelGrade,
                           std::string_view Floor, std::string_view ConcreteLevel) override;
    void FillDefaultAnchorFactors(TCaBaseMaterial& Row, std::string_view SeismicGrade) const;
};

// Lintels and all other components: grades only, no anchorage (0).
class TCaGLMaterialList : public TCaBaseMaterialList {
    KVLD_MATERIAL_TABLE(TCaGLMaterialList, TCaGLMaterial, "GLMList")
};
class TCaDefaultMaterialList : public TCaBaseMaterialList {
    KVLD_MATERIAL_TABLE(TCaDefaultMaterialList, TCaDefaultMaterial, "DBMList")
};

// Beams and slabs: anchorage by beam kind ("框架梁", "屋面框架梁", "非框架梁",
// "现浇板"; any other kind gives 0).
class TCaGirderMaterialList : public TCaBaseMaterialList {
    KVLD_MATERIAL_TABLE(TCaGirderMaterialList, TCaGirderMaterial, "LBMList")
    // The row that covers Floor when it has the concrete grade, or for "现浇板"
    // when no grade is asked; else a row with the defaults of the beam kind.
    double GetBeamAnchorFactor(std::string_view BeamKind, std::string_view SeismicGrade, std::string_view Diameter,
                               std::string_view SteelGrade, std::string_view Floor,
                               std::string_view ConcreteLevel) override;
    // Fills the four cells of the beam kind, the beam kind being the component set.
    void FillDefaultAnchorFactors(TCaGirderMaterial& Row, std::string_view BeamKind, std::string_view SeismicGrade,
                                  std::string_view ConcreteLevel) const;
};
