/*
 * Answers material grades and anchorage multiples per floor from a table of rows, and reads,
 * writes, copies and compares such tables. An anchorage query first looks for the row covering the
 * floor; if its kind and concrete grade fit, its stored cell is used. Otherwise a temporary row is
 * filled from the global anchorage and seismic grade tables, which are consulted on each such
 * query. Either way ReadAnchorCell turns the chosen text into a number for the bar diameter. Kind
 * tables differ mainly in the row class they create and in how they pick the concrete grade and
 * cell set.
 */
#include "BusiModel/Project/unCaBaseMaterialList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "BusiModel/Project/kvldXmlID.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <cstdint>

KVLD_DEFINE_CLASS(TCaBaseMaterialList, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseMaterialList>, {})
KVLD_DEFINE_CLASS(TCaPillarMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaPillarMaterialList>, {})
KVLD_DEFINE_CLASS(TCaWallMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaWallMaterialList>, {})
KVLD_DEFINE_CLASS(TCaGZZMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaGZZMaterialList>, {})
KVLD_DEFINE_CLASS(TCaQLMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaQLMaterialList>, {})
KVLD_DEFINE_CLASS(TCaBoardMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaBoardMaterialList>, {})
KVLD_DEFINE_CLASS(TCaGLMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaGLMaterialList>, {})
KVLD_DEFINE_CLASS(TCaDefaultMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaDefaultMaterialList>, {})
KVLD_DEFINE_CLASS(TCaGirderMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaGirderMaterialList>, {})

namespace {

// The multiplier of the non-seismic anchorage for a seismic grade, in hundredths.
int SeismicPercent(std::string_view Grade)
{
    if (Grade == "一级抗震" || Grade == "二级抗震")
        return 115;
    if (Grade == "三级抗震")
        return 105;
    if (Grade == "四级抗震" || Grade == "非抗震")
        return 100;
    // An unknown or empty grade scales everything to 0, so computed cells read "0" or "0/0" and
    // give the multiple 0 rather than an error.
    return 0;
}

// A whole multiple of d times a factor in hundredths, rounded to the nearest
// whole multiple with halves up, as the standard's anchorage tables are rounded
// (35 x 1.15 is 40, 30 x 1.15 is 35). Whole numbers keep 30 x 1.15 from falling
// below its half in doubles.
std::int64_t RoundedMultiple(std::int64_t Multiple, int Percent) { return (Multiple * Percent + 50) / 100; }

// The row's cell of the group named SteelGrade; empty for no group.
std::string GroupCell(const TCaBaseMaterial& Row, std::string_view SteelGrade)
{
    const int group = kvld::SteelGradeGroupIndex(SteelGrade);
    // The negative index must stop here: turned into an unsigned slot it would make the array's
    // at() throw. The empty cell reads as 0 instead.
    return group < 0 ? std::string() : Row.GetSteelGrade(group);
}

// The result views the caller's text, so it is meant for use within the same call.
std::string_view OrC30(std::string_view ConcreteLevel) { return ConcreteLevel.empty() ? "C30" : ConcreteLevel; }

} // namespace

// ---- TCaBaseMaterialList ----------------------------------------------------

TCaBaseMaterialList::TCaBaseMaterialList() = default;

// Clearing here, and not leaving it to the base destructors, means this class's EntriesChanged
// override is still in force while the rows go.
TCaBaseMaterialList::~TCaBaseMaterialList() { ClearEntries(); }

TCaBaseMaterialCreator* TCaBaseMaterialList::GetCreator()
{
    // Creation waits for the first call because CreateCreator and ClassInfo are virtual: in the
    // base constructor they would resolve to this class and not to the kind table's.
    if (!FCreator)
        FCreator.reset(CreateCreator());
    return FCreator.get();
}

void TCaBaseMaterialList::SetCreator(TCaBaseMaterialCreator*) { throw kvld::Exception("不支持设置Creator"); }

TCaBaseMaterialCreator* TCaBaseMaterialList::CreateCreator()
{
    auto creator = kvld::MakeObject<TCaBaseMaterialCreator>();
    creator->SetOwner(this);
    creator->SetListClass(&ClassInfo());
    // Ownership passes to the caller as a raw pointer; GetCreator puts it into FCreator, which
    // deletes it with the table.
    return creator.release();
}

// The beam table does not override this one, so it answers 0 here and must be asked through
// GetBeamAnchorFactor.
double TCaBaseMaterialList::GetAnchorFactor(std::string_view, std::string_view, std::string_view, std::string_view,
                                            std::string_view)
{
    return 0;
}

double TCaBaseMaterialList::GetBeamAnchorFactor(std::string_view, std::string_view, std::string_view,
                                                std::string_view, std::string_view, std::string_view)
{
    return 0;
}

TCaBaseMaterial* TCaBaseMaterialList::FindByFloor(std::string_view FloorRange) const
{
    // The range expansion reads an empty text as one (empty) floor; here an
    // empty range covers no floor and names none.
    if (FloorRange.empty())
        return nullptr;
    // One row must cover the whole request; floors split over two rows find nothing. With
    // overlapping ranges the earlier row wins: if rows for floors 1 to 3 and 2 to 5 stand in that
    // order, floor 2 gets the first, so reordering rows can change the answers.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseMaterial* row = EntryAt(i); !row->GetFloor().empty() && FloorRangeContains(row->GetFloor(), FloorRange))
            return row;
    return nullptr;
}

std::string TCaBaseMaterialList::GetConcreteLevel(std::string_view FloorRange) const
{
    const TCaBaseMaterial* row = FindByFloor(FloorRange);
    // The fallback stands for a missing row only: a covering row with an empty grade returns the
    // empty text.
    return row ? row->GetConcreteLevel() : "C30";
}

std::string TCaBaseMaterialList::GetBrickLevel(std::string_view FloorRange) const
{
    const TCaBaseMaterial* row = FindByFloor(FloorRange);
    return row ? row->GetBrickLevel() : std::string();
}

std::string TCaBaseMaterialList::GetMortarLevel(std::string_view FloorRange) const
{
    const TCaBaseMaterial* row = FindByFloor(FloorRange);
    return row ? row->GetMortarLevel() : std::string();
}

std::string TCaBaseMaterialList::GetProtectiveThick(std::string_view FloorRange) const
{
    const TCaBaseMaterial* row = FindByFloor(FloorRange);
    // Without a row the result is empty, although a newly made row starts with "30".
    return row ? row->GetProtectiveThick() : std::string();
}

void TCaBaseMaterialList::GetFloorRanges(TStrings& Ranges) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const std::string floor = EntryAt(i)->GetFloor(); !floor.empty())
            Ranges.Add(floor);
}

std::string TCaBaseMaterialList::GetSeismicGrade(std::string_view DefaultGrade, std::string_view ComponentSet)
{
    const TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
    // An empty result is not replaced by DefaultGrade; in the default cells it ends as a factor of
    // 0.
    return grades ? grades->GetGrade(DefaultGrade, ComponentSet, "") : std::string();
}

TAnchorCells TCaBaseMaterialList::ComputeDefaultAnchorFactors(std::string_view SeismicGrade,
                                                              std::string_view ConcreteLevel)
{
    return ComputeAnchorValues(GlobalBaseAnchoringList(), SeismicGrade, ConcreteLevel);
}

TAnchorCells TCaBaseMaterialList::ComputeAnchorValues(const TCaBaseAnchoringList* Table,
                                                      std::string_view SeismicGrade, std::string_view ConcreteLevel)
{
    TAnchorCells cells;
    if (!Table)
        return cells;
    const int percent = SeismicPercent(SeismicGrade);
    for (std::size_t group = 0; group < cells.size(); ++group) {
        std::int32_t value = 0;
        // The non-seismic value is looked up whatever the grade, since the seismic factor is
        // applied below; a seismic value here would be scaled twice. A text that is no integer
        // leaves this group's cell empty and the loop goes on with the next.
        if (!kvld::TryStrToInt(Table->GetAnchorValue(kvld::kSteelGradeGroups[group], "非抗震", ConcreteLevel),
                               value))
            continue;
        // la is lab times 1.1 for ribbed bars over 25 mm; laE is la times the
        // seismic factor, each step rounded as the tables are (HRB400 in C30 of
        // grade two: 35 gives 40 and 39 gives 45).
        cells[group] = kvld::IntToStr(RoundedMultiple(value, percent));
        // Rounding between the two factors matters: 29 at grade three gives 30 for thin bars, and
        // for thick ones 29 becomes 32 and then 34, while a single rounding of 29 x 1.155 would
        // give 33. Group 0 keeps a single number without a slash.
        if (group > 0)
            cells[group] += "/" + kvld::IntToStr(RoundedMultiple(RoundedMultiple(value, 110), percent));
    }
    return cells;
}

void TCaBaseMaterialList::FillDefaultAnchorFactors(TCaBaseMaterial& Row, std::string_view SeismicGrade,
                                                   std::string_view ConcreteLevel) const
{
    const TAnchorCells cells =
        ComputeDefaultAnchorFactors(GetSeismicGrade(SeismicGrade, Row.GetCompSubClass()), OrC30(ConcreteLevel));
    // All four cells are overwritten, also with empty texts where no default could be computed.
    for (int group = 0; group < kvld::kSteelGradeGroupCount; ++group)
        Row.SetSteelGrade(group, cells[static_cast<std::size_t>(group)]);
}

double TCaBaseMaterialList::FloorAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,
                                              std::string_view SteelGrade, std::string_view Floor,
                                              std::string_view ConcreteLevel, std::string_view DefaultsConcrete)
{
    std::string cell;
    const TCaBaseMaterial* row = FindByFloor(Floor);
    // When the row fits, its cells are returned as stored and SeismicGrade plays no part. The
    // grade comparison ignores case, and an empty ConcreteLevel fits only a row whose own grade is
    // empty.
    if (row && row->InheritsFrom(RowClass()) && kvld::SameText(row->GetConcreteLevel(), ConcreteLevel)) {
        cell = GroupCell(*row, SteelGrade);
    } else {
        // The scratch row comes from NewRow so that it carries the sub-class of the table's kind,
        // which selects the seismic grade. It never joins the table, so a query leaves the rows
        // unchanged.
        const std::unique_ptr<TCaBaseMaterial> defaults(NewRow());
        FillDefaultAnchorFactors(*defaults, SeismicGrade, DefaultsConcrete);
        cell = GroupCell(*defaults, SteelGrade);
    }
    return kvld::ReadAnchorCell(cell, Diameter);
}

void TCaBaseMaterialList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaBaseMaterialList::Assign(TObject* Source)
{
    // ClassInfo is that of the actual object, so a pillar table takes only pillar tables, while a
    // plain base table takes a table of any kind. Other sources, null and the table itself are
    // ignored without an error.
    if (!Source || Source == this || !Source->InheritsFrom(ClassInfo()))
        return;
    CopyEntriesFrom(static_cast<const TCaBaseMaterialList&>(*Source), this, [this] { return NewRow(); });
}

bool TCaBaseMaterialList::Equals(TObject* Other)
{
    // The cast accepts any material table, so the table kind alone does not make two tables
    // differ; null gives false.
    auto* other = dynamic_cast<TCaBaseMaterialList*>(Other);
    return other && SameEntries(*other);
}

int TCaBaseMaterialList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "ID", GetID());
    // Row elements share one name across the kinds here; the kind is told by the table's own
    // element name.
    const std::string rowElement(RowElementName());
    kvld::WriteFloorElement(*this, Stream, GetElementName(), attributes, [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), rowElement);
    });
    return 0;
}

int TCaBaseMaterialList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name marks the table's own element, which carries the ID; children arrive by name.
    if (Name.empty()) {
        SetIDValue(kvld::RequiredXmlID(Attributes));
        return saxContinue;
    }
    // Unknown children are skipped with Child left as it was, so reading goes on past them.
    if (!kvld::SameText(Name, RowElementName()))
        return saxContinue;
    Child = kvld::ReadNewEntry(*this, this, Attributes, [this] { return NewRow(); });
    return saxContinue;
}

TCaBaseMaterial* TCaBaseMaterialList::NewRow() const { return kvld::NewObject<TCaBaseMaterial>(); }

// A kind table must override this together with NewRow: rows that do not inherit from RowClass are
// passed over by FloorAnchorFactor in favour of defaults.
const kvld::TClassInfo& TCaBaseMaterialList::RowClass() const { return TCaBaseMaterial::StaticClassInfo(); }

// ---- the kind tables --------------------------------------------------------

#define KVLD_FLOOR_ANCHOR_FACTOR(Cls)                                                                          \
    double Cls::GetAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,                     \
                                std::string_view SteelGrade, std::string_view Floor,                           \
                                std::string_view ConcreteLevel)                                                \
    {                                                                                                          \
        return FloorAnchorFactor(SeismicGrade, Diameter, SteelGrade, Floor, ConcreteLevel, ConcreteLevel);    \
    }
// The asked concrete grade is passed twice, once to match the row and once to compute the
// defaults.
KVLD_FLOOR_ANCHOR_FACTOR(TCaPillarMaterialList)
KVLD_FLOOR_ANCHOR_FACTOR(TCaWallMaterialList)
KVLD_FLOOR_ANCHOR_FACTOR(TCaGZZMaterialList)
KVLD_FLOOR_ANCHOR_FACTOR(TCaQLMaterialList)
#undef KVLD_FLOOR_ANCHOR_FACTOR

double TCaBoardMaterialList::GetAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,
                                             std::string_view SteelGrade, std::string_view Floor,
                                             std::string_view ConcreteLevel)
{
    // A row with the asked grade still wins; only the fallback is fixed. Asking for C35 where no
    // C35 row covers the floor gives the C30 defaults.
    return FloorAnchorFactor(SeismicGrade, Diameter, SteelGrade, Floor, ConcreteLevel, "C30");
}

void TCaBoardMaterialList::FillDefaultAnchorFactors(TCaBaseMaterial& Row, std::string_view SeismicGrade) const
{
    // The qualified name is needed because this two-argument version hides the base one.
    TCaBaseMaterialList::FillDefaultAnchorFactors(Row, SeismicGrade, "C30");
}

double TCaGirderMaterialList::GetBeamAnchorFactor(std::string_view BeamKind, std::string_view SeismicGrade,
                                                  std::string_view Diameter, std::string_view SteelGrade,
                                                  std::string_view Floor, std::string_view ConcreteLevel)
{
    const int set = TCaGirderMaterial::CellSetOf(BeamKind);
    const int group = kvld::SteelGradeGroupIndex(SteelGrade);
    // Both indexes are checked because a bad group need not throw: set 1 with group -1 would give
    // slot 1 x 4 - 1 = 3, the last cell of set 0.
    const auto cellOf = [&](const TCaGirderMaterial& Row) {
        return set < 0 || group < 0 ? std::string() : Row.GetCell(set, group);
    };
    std::string cell;
    const auto* row = dynamic_cast<const TCaGirderMaterial*>(FindByFloor(Floor));
    // A slab asked for without a grade takes the covering row's cells whatever its concrete; other
    // beam kinds then fit only a row with an empty grade, else they get the C30 defaults.
    if (row
        && (kvld::SameText(row->GetConcreteLevel(), ConcreteLevel) || (BeamKind == "现浇板" && ConcreteLevel.empty()))) {
        cell = cellOf(*row);
    } else {
        const auto defaults = kvld::MakeObject<TCaGirderMaterial>();
        FillDefaultAnchorFactors(*defaults, BeamKind, SeismicGrade, ConcreteLevel);
        cell = cellOf(*defaults);
    }
    return kvld::ReadAnchorCell(cell, Diameter);
}

void TCaGirderMaterialList::FillDefaultAnchorFactors(TCaGirderMaterial& Row, std::string_view BeamKind,
                                                     std::string_view SeismicGrade,
                                                     std::string_view ConcreteLevel) const
{
    const int set = TCaGirderMaterial::CellSetOf(BeamKind);
    if (set < 0)
        return;
    // The beam kind itself is the component set, so "屋面框架梁" can get another seismic grade than
    // "框架梁" although both fill the same cell set. Cells of the other sets stay untouched.
    const TAnchorCells cells =
        ComputeDefaultAnchorFactors(GetSeismicGrade(SeismicGrade, BeamKind), OrC30(ConcreteLevel));
    for (int group = 0; group < kvld::kSteelGradeGroupCount; ++group)
        Row.SetCell(set, group, cells[static_cast<std::size_t>(group)]);
}
