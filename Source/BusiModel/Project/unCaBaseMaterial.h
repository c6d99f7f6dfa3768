#pragma once
// The rows of the per-kind material tables: which concrete, brick and mortar
// grades, concrete cover and steel anchorage multiples apply to a kind of
// component on a range of floors (in the foundation table: to a foundation
// component type). Values are texts as the user typed or picked them. Rows keep
// the IDs read from the file: setting their owner takes no new ID.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <string>
#include <string_view>

namespace kvld {

// The steel grade groups, in their fixed order.
inline constexpr int kSteelGradeGroupCount = 4;
inline constexpr std::array<std::string_view, kSteelGradeGroupCount> kSteelGradeGroups = {
    "HPB235(A) HPB300(A)", "HRB335(B) HRBF335(BF)", "HRB400(C) HRBF400(CF) RRB400(D)", "HRB500(E) HRBF500(EF)"};

// 0 ... 3 for a group name (ASCII case ignored), -1 for any other text.
int SteelGradeGroupIndex(std::string_view Name);
// The multiple an anchorage cell ("35" or "35/39") gives for a bar diameter: the
// part after the "/" for diameters over 25 mm, else the part before; 0 for an
// empty cell. Raises EConvertError for a part or a diameter that is no number.
double ReadAnchorCell(std::string_view Cell, std::string_view Diameter);

} // namespace kvld

class TCaBaseMaterial : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBaseMaterial, TCaPersistentBaseItem)

public:
    TCaBaseMaterial() = default;

    // The sub-class the row's kind stands for: the component set of its seismic grade.
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    std::string GetFloor() const { return FFloor.str(); }
    void SetFloor(std::string_view Value) { FFloor = Value; }
    std::string GetConcreteLevel() const { return FConcreteLevel.str(); }
    void SetConcreteLevel(std::string_view Value) { FConcreteLevel = Value; }
    std::string GetBrickLevel() const { return FBrickLevel.str(); }
    void SetBrickLevel(std::string_view Value) { FBrickLevel = Value; }
    std::string GetMortarLevel() const { return FMortarLevel.str(); }
    void SetMortarLevel(std::string_view Value) { FMortarLevel = Value; }
    std::string GetProtectiveThick() const { return FProtectiveThick.str(); }
    void SetProtectiveThick(std::string_view Value) { FProtectiveThick = Value; }
    // The anchorage cell of group 0 ... 3 (SteelGrade1 ... SteelGrade4).
    std::string GetSteelGrade(int Group) const { return FSteelGrades.at(Slot(Group)).str(); }
    void SetSteelGrade(int Group, std::string_view Value) { FSteelGrades.at(Slot(Group)) = Value; }
    template <int Group> std::string GetSteelGradeN() const { return GetSteelGrade(Group - 1); }
    template <int Group> void SetSteelGradeN(std::string_view Value) { SetSteelGrade(Group - 1, Value); }
    bool GetIsChanged() const { return FIsChanged; }
    void SetIsChanged(bool Value) { FIsChanged = Value; }

    // Stores the owner only.
    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "BM"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;

protected:
    static std::size_t Slot(int Group) { return static_cast<std::size_t>(Group); }
    // ID and FN, the start of every row element.
    std::string IdentityAttributes();
    void ReadIdentity(const TCaSAXAttributes& Attributes);
    // The grade attributes every material row writes after its first own one:
    // CL, BL, ML, PT (read as "30" when missing) and the steel grade cells.
    void AppendGradeAttributes(std::string& Text);
    void ReadGradeAttributes(const TCaSAXAttributes& Attributes);

    kvld::PageString FCompSubClass;
    kvld::PageString FFloor;
    kvld::PageString FConcreteLevel;
    kvld::PageString FBrickLevel;
    kvld::PageString FMortarLevel;
    kvld::PageString FProtectiveThick{"30"};
    std::array<kvld::PageString, kvld::kSteelGradeGroupCount> FSteelGrades;
    bool FIsChanged = false;
};

// The kinds whose rows carry nothing of their own; some name their sub-class.
#define KVLD_MATERIAL_KIND(Cls)                                                  \
    class Cls : public TCaBaseMaterial {                                         \
        KVLD_CLASS(Cls, TCaBaseMaterial)                                         \
                                                                                 \
    public:                                                                      \
        Cls();                                                                   \
    };
KVLD_MATERIAL_KIND(TCaPillarMaterial)
KVLD_MATERIAL_KIND(TCaBoardMaterial)
KVLD_MATERIAL_KIND(TCaWallMaterial)
KVLD_MATERIAL_KIND(TCaGZZMaterial)
KVLD_MATERIAL_KIND(TCaQLMaterial)
KVLD_MATERIAL_KIND(TCaGLMaterial)
KVLD_MATERIAL_KIND(TCaDefaultMaterial)
#undef KVLD_MATERIAL_KIND

// Beams and slabs: one set of four anchorage cells per beam kind.
class TCaGirderMaterial : public TCaBaseMaterial {
    KVLD_CLASS(TCaGirderMaterial, TCaBaseMaterial)

public:
    // The cell sets in field order.
    enum TCellSet : int { csFrameWork = 0, csNotFrameWork = 1, csBoard = 2 };
    static constexpr int kCellSetCount = 3;

    TCaGirderMaterial() = default;

    // The cell set of a beam kind: "框架梁" and "屋面框架梁", "非框架梁", "现浇板";
    // -1 for any other text.
    static int CellSetOf(std::string_view BeamKind);

    std::string GetCell(int Set, int Group) const { return FCells.at(Cell(Set, Group)).str(); }
    void SetCell(int Set, int Group, std::string_view Value) { FCells.at(Cell(Set, Group)) = Value; }
    template <int Set, int Group> std::string GetCellN() const { return GetCell(Set, Group - 1); }
    template <int Set, int Group> void SetCellN(std::string_view Value) { SetCell(Set, Group - 1, Value); }

    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    static std::size_t Cell(int Set, int Group)
    {
        return static_cast<std::size_t>(Set * kvld::kSteelGradeGroupCount + Group);
    }

    std::array<kvld::PageString, kCellSetCount * kvld::kSteelGradeGroupCount> FCells;
};

// Foundations: rows keyed by a component type ("基础", "基础梁", "垫层" ...)
// instead of a floor range, with change flags for their three grades.
class TCaBaseFloorMaterial : public TCaBaseMaterial {
    KVLD_CLASS(TCaBaseFloorMaterial, TCaBaseMaterial)

public:
    TCaBaseFloorMaterial();

    std::string GetCompType() const { return FCompType.str(); }
    void SetCompType(std::string_view Value) { FCompType = Value; }
    bool GetIsConcreteLevelChange() const { return FIsConcreteLevelChange; }
    void SetIsConcreteLevelChange(bool Value) { FIsConcreteLevelChange = Value; }
    bool GetIsBrickLevelChange() const { return FIsBrickLevelChange; }
    void SetIsBrickLevelChange(bool Value) { FIsBrickLevelChange = Value; }
    bool GetIsMortarLevelChange() const { return FIsMortarLevelChange; }
    void SetIsMortarLevelChange(bool Value) { FIsMortarLevelChange = Value; }

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "BFM"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FCompType;
    bool FIsConcreteLevelChange = false;
    bool FIsBrickLevelChange = false;
    bool FIsMortarLevelChange = false;
};

// What data views ask a material table for to add rows: it names the table's
// class and has no code or name of its own.
class TCaBaseMaterialCreator : public TCaBaseItem {
    KVLD_CLASS(TCaBaseMaterialCreator, TCaBaseItem)

public:
    TCaBaseMaterialCreator() = default;

    const kvld::TClassInfo* GetListClass() const { return FListClass; }
    void SetListClass(const kvld::TClassInfo* Class) { FListClass = Class; }

    std::string GetCode() const override { return {}; }
    void SetCode(std::string_view) override {}
    std::string GetName() const override { return {}; }
    void SetName(std::string_view) override {}
    bool GetExpanded() const override { return false; }
    // Equal to a creator of the same class whose list class has the same name.
    bool Equals(TObject* Other) override;

private:
    const kvld::TClassInfo* FListClass = nullptr;
};
