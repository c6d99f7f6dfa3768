/*
 * Keeps a working copy of the project's material tables and serves it to the grid pages. Bind
 * supplies the project and the grade and anchorage tables, LoadFromProject copies the lists in,
 * and ApplyToProject writes them back. Each list feeds a view and a provider, whose callbacks run
 * BeforeSet to check a typed value and AfterSet to recompute anchorage, sort and refresh.
 * Anchorage follows from the seismic grade of a component kind and floor together with the
 * concrete grade. Page infos, source lists and target lists are all indexed by TMaterialPage, so
 * their order must match the enum.
 */
#include "Forms/Settings/kvldMaterialPages.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaMaterialDataView, TPlainDataView, kvld::NewOnHeap<TCaMaterialDataView>, {})

int TCaMaterialDataView::DataBind()
{
    // The creator is left to this method, which appends it as the last row and only when the base
    // binding succeeded with 0 and the page wants one.
    ListCreator = false;
    const int answer = TPlainDataView::DataBind();
    if (auto* list = dynamic_cast<TCaBaseMaterialList*>(GetOwnerObject()); answer == 0 && list && FWithCreator)
        FRows.push_back(list->GetCreator());
    return answer;
}

namespace kvld {

namespace {

using P = TMaterialPage;

// The word a user picks to get a derived anchorage back. AfterSet replaces it with the computed
// value on the steel pages and the foundation page.
constexpr std::string_view kProjectDefault = "工程默认";
// Parallel to kBeamSlabPrefixes: the same index names the component kind for the grade lookup, the
// field prefix and the cell set of a girder row. Reordering one array alone would write anchorage
// into the wrong cells.
constexpr std::string_view kBeamSlabKinds[] = {"框架梁", "非框架梁", "现浇板"};
constexpr std::string_view kBeamSlabPrefixes[] = {"FrameWork", "NotFrameWork", "Board"};
// Foundation rows that carry no anchorage.
constexpr std::string_view kUnanchoredBases[] = {"砖外基础", "砖内基础", "垫层", "其他"};

// Appends four steel columns to Front. The names run from SteelGrade1 to SteelGrade4 behind the
// prefix, for example "BoardSteelGrade2", and SteelFieldGroup parses exactly this form.
std::vector<TMaterialColumn> SteelColumns(std::vector<TMaterialColumn> Front, const std::array<int, 4>& Widths,
                                          std::string_view Prefix = "")
{
    static const char* const kTitles[] = {"HPB235(A)\rHPB300(A)", "HRB335(B)\rHRBF335(BF)",
                                          "HRB400(C)\rHRBF400(CF)\rRRB400(D)", "HRB500(E)\rHRBF500(EF)"};
    for (std::size_t i = 0; i < 4; ++i)
        Front.push_back({std::string(Prefix) + "SteelGrade" + std::to_string(i + 1), kTitles[i], Widths[i]});
    return Front;
}

// The entries stand in the order of TMaterialPage, because MaterialPageInfo uses the page as an
// index. A null delete action marks a page whose rows cannot be deleted, and the text after it is
// the tail of the delete question.
std::vector<TMaterialPageInfo> BuildPageInfos()
{
    const std::array<int, 4> steel100 = {100, 100, 100, 100};
    std::vector<TMaterialColumn> beamSlab = {{"Index", "序号", 30}, {"Floor", "楼层", 50}, {"ConcreteLevel", "砼等级", 80}};
    for (std::string_view prefix : kBeamSlabPrefixes)
        beamSlab = SteelColumns(std::move(beamSlab), steel100, prefix);
    return {
        {"基础材质", "tsBaseMaterial", "thgBaseSteelMaterial", nullptr, nullptr, true, false,
         SteelColumns({{"Index", "序号", 30}, {"CompType", "构件", 85}, {"ConcreteLevel", "砼等级", 50},
                       {"BrickLevel", "砖等级", 50}, {"MortarLevel", "砂浆等级", 60}},
                      {80, 80, 90, 90})},
        {"柱材质", "tsPillarMaterial", "thgPillarSteelMaterial", "actDeletePillarMaterial", "层的柱材质?", true, false,
         SteelColumns({{"Index", "序号", 30}, {"Floor", "楼层", 50}, {"ConcreteLevel", "砼等级", 80}}, steel100)},
        {"梁板材质", "tsGirderMaterial", "thgGirderSteelMaterial", "actDeleteGirderMaterial", "层的梁板材质?", true,
         false, beamSlab},
        {"板材质", "tsBoardMaterial", "thgBoardMaterial", nullptr, nullptr, false, true,
         {{"Index", "序号", 32}, {"Floor", "楼层", 100}, {"ConcreteLevel", "砼等级", 100},
          {"BrickLevel", "砖等级", 100}, {"MortarLevel", "砂浆等级", 100}}},
        {"墙材质", "tsWallMaterial", "thgWallSteelMaterial", "actDeleteWallMaterial", "层的墙材质?", true, false,
         SteelColumns({{"Index", "序号", 30}, {"Floor", "楼层", 50}, {"ConcreteLevel", "砼等级", 80},
                       {"BrickLevel", "砖等级", 100}, {"MortarLevel", "砂浆等级", 100}},
                      steel100)},
        {"构造柱材质", "tsGZZMaterial", "thgGZZSteelMaterial", "actDeleteGZZMaterial", "层的构造柱材质?", true, false,
         SteelColumns({{"Index", "序号", 30}, {"Floor", "楼层", 50}, {"ConcreteLevel", "砼等级", 80}}, steel100)},
        {"圈梁材质", "tsQLMaterial", "thgQLSteelMaterial", "actDeleteQLMaterial", "层的圈梁材质?", true, false,
         SteelColumns({{"Index", "序号", 30}, {"Floor", "楼层", 50}, {"ConcreteLevel", "砼等级", 80}}, steel100)},
        {"过梁材质", "tsGLMaterial", "thgGLMaterial", "actDeleteGLMaterial", "层的过梁材质?", false, false,
         {{"Index", "序号", 32}, {"Floor", "楼层", 100}, {"ConcreteLevel", "砼等级", 100}}},
        {"其他材质", "tsDefaultMaterial", "thgDefaultMaterial", "actDeleteDefaultMaterial", "层的其他材质?", false,
         false,
         {{"Index", "序号", 32}, {"Floor", "楼层", 100}, {"ConcreteLevel", "砼等级", 100},
          {"BrickLevel", "砖等级", 100}, {"MortarLevel", "砂浆等级", 100}}},
    };
}

// Leading zeros of each number part: "050/060" gives "50/60", "0.5" stays.
std::string TrimLeadingZeros(std::string_view Text)
{
    // A zero is dropped only at the start of a part and only when another digit follows, so "000"
    // ends as "0" and "100" keeps its zeros.
    std::string result;
    bool atStart = true;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        const bool digitFollows = i + 1 < Text.size() && Text[i + 1] >= '0' && Text[i + 1] <= '9';
        if (atStart && c == '0' && digitFollows)
            continue;
        // Only a slash opens a new part; after any other kept character the following zeros count
        // as part of the number.
        atStart = c == '/';
        result += c;
    }
    return result;
}

// The anchorage group (0 ... 3) of a steel field of the page, or -1; Set
// receives the beam-slab cell set.
int SteelFieldGroup(std::string_view Field, int* Set = nullptr)
{
    // "BoardSteelGrade2" has the stem at 5 and a length of 5 + 10 + 1, which gives group 1 and set
    // 2. A plain "SteelGrade1" gives group 0 and set -1. An unknown prefix or a digit outside the
    // groups gives -1 and leaves Set untouched, so callers initialise it.
    constexpr std::string_view kStem = "SteelGrade";
    const std::size_t at = Field.find(kStem);
    if (at == std::string_view::npos || Field.size() != at + kStem.size() + 1)
        return -1;
    const int group = Field.back() - '1';
    if (group < 0 || group >= kSteelGradeGroupCount)
        return -1;
    const std::string_view prefix = Field.substr(0, at);
    int set = -1;
    for (int i = 0; i < 3; ++i)
        if (prefix == kBeamSlabPrefixes[static_cast<std::size_t>(i)])
            set = i;
    if (!prefix.empty() && set < 0)
        return -1;
    if (Set)
        *Set = set;
    return group;
}

bool IsUnanchoredBase(std::string_view CompType)
{
    return std::find(std::begin(kUnanchoredBases), std::end(kUnanchoredBases), CompType) != std::end(kUnanchoredBases);
}

// The foundation page has steel columns too but is excluded, since its rows look up the grade by
// CompType and without a floor, and AfterSet handles them in a branch of their own.
bool IsSteelPage(P Page) { return MaterialPageInfo(Page).FSteel && Page != P::Base; }

void WriteCells(TCaBaseMaterial& Row, const TAnchorCells& Cells)
{
    for (int group = 0; group < kSteelGradeGroupCount; ++group)
        Row.SetSteelGrade(group, Cells[static_cast<std::size_t>(group)]);
}

// Gives nullptr for the foundation page, which takes no new rows; AddFromCreator relies on this to
// stop. The caller owns the object.
TCaBaseMaterial* NewMaterial(P Page)
{
    switch (Page) {
    case P::Pillar: return NewObject<TCaPillarMaterial>();
    case P::Girder: return NewObject<TCaGirderMaterial>();
    case P::Board: return NewObject<TCaBoardMaterial>();
    case P::Wall: return NewObject<TCaWallMaterial>();
    case P::GZZ: return NewObject<TCaGZZMaterial>();
    case P::QL: return NewObject<TCaQLMaterial>();
    case P::GL: return NewObject<TCaGLMaterial>();
    case P::Default: return NewObject<TCaDefaultMaterial>();
    default: return nullptr;
    }
}

} // namespace

// Built on first use and kept for the life of the program, so the returned references stay valid.
// A page outside the table throws std::out_of_range.
const TMaterialPageInfo& MaterialPageInfo(TMaterialPage Page)
{
    static const std::vector<TMaterialPageInfo> infos = BuildPageInfos();
    return infos.at(static_cast<std::size_t>(Page));
}

// Returns the error message, or an empty string when the floor is accepted. Value is normalised in
// place before the checks, so it is changed even when an error comes back.
std::string ValidateMaterialFloor(const TObject* Row, const TCaBaseMaterialList& List, std::string& Value)
{
    Value = TrimFloorRangeZeros(UpperCaseBasementLetter(std::string(TrimText(Value))));
    if (Value.empty())
        return "楼层不能为空！";
    // "0" is let through here without the syntax test but still has to pass the order and
    // duplicate checks below.
    if (Value != "0" && !IsFloorRangeSyntax(Value))
        return "楼层不合法！";
    try {
        // The range check can throw when a number does not convert; that is reported as a
        // malformed floor and not passed on to the grid.
        if (!IsValidFloorRangeText(Value))
            return "楼层顺序不合法！";
    } catch (const EConvertError&) {
        return "楼层不合法！";
    }
    // An existing row is left out of the comparison, otherwise retyping its own floor would count
    // as a duplicate. Without a row, as for the creator row, the floor is compared with the whole
    // list.
    const bool used = Row ? List.IsFloorRangeUsedByOther(Value, const_cast<TObject*>(Row)) : List.IsFloorRangeUsed(Value);
    return used ? "楼层顺序不合理，有重复的楼层！" : std::string();
}

// Accepts the project default word, one number, or two numbers separated by a slash. Returns an
// empty string on success and then leaves Value without leading zeros; on an error Value keeps its
// typed form.
std::string CheckAnchorageText(std::string& Value)
{
    if (Value == kProjectDefault)
        return {};
    const std::string_view kFormat = "锚固值格式输入有误，正确格式如 50/60或70！";
    const std::string_view kRange = "锚固值输入有误，请输入[0,10000]间的数字！";
    // Number tells the caller why a part failed: "abc" does not parse and gets the format message,
    // while "10001" parses but lies outside the range and gets the range message. Both limits, 0
    // and 10000, are accepted.
    const auto inRange = [](std::string_view Part, bool& Number) {
        double value = 0;
        Number = TryStrToFloat(Part, value);
        return Number && value >= 0 && value <= 10000;
    };
    const std::size_t slash = Value.find('/');
    bool number = false;
    if (slash == std::string::npos) {
        if (!inRange(Value, number))
            return std::string(number ? kRange : kFormat);
    } else {
        // Only the first slash splits the text, so "50/60/70" leaves "60/70" as the second part,
        // which is not a number.
        for (std::string_view part : {std::string_view(Value).substr(0, slash), std::string_view(Value).substr(slash + 1)})
            if (!inRange(part, number))
                return std::string(number ? kRange : kFormat);
    }
    Value = TrimLeadingZeros(Value);
    return {};
}

// ---- TMaterialPages ---------------------------------------------------------

struct TMaterialPages::TPage {
    // Members are destroyed in reverse order, so the list outlives the view that refers to it as
    // its owner object.
    std::unique_ptr<TCaBaseMaterialList> FList;
    TCaMaterialDataView FView;
    TThunderDataProvider FProvider;
};

// Builds list, view and provider for every page with undo suspended. The tables stay empty until
// LoadFromProject, and a page must have its columns before the first Refresh.
TMaterialPages::TMaterialPages()
{
    const TUndoSuspendScope suspended;
    const auto make = [](P Page) -> std::unique_ptr<TCaBaseMaterialList> {
        switch (Page) {
        case P::Base: return MakeObject<TCaBaseFloorMaterialList>();
        case P::Pillar: return MakeObject<TCaPillarMaterialList>();
        case P::Girder: return MakeObject<TCaGirderMaterialList>();
        case P::Board: return MakeObject<TCaBoardMaterialList>();
        case P::Wall: return MakeObject<TCaWallMaterialList>();
        case P::GZZ: return MakeObject<TCaGZZMaterialList>();
        case P::QL: return MakeObject<TCaQLMaterialList>();
        case P::GL: return MakeObject<TCaGLMaterialList>();
        case P::Default: return MakeObject<TCaDefaultMaterialList>();
        }
        return nullptr;
    };
    for (int i = 0; i < kMaterialPageCount; ++i) {
        const auto page = static_cast<P>(i);
        FPages[static_cast<std::size_t>(i)] = std::make_unique<TPage>();
        TPage& p = *FPages[static_cast<std::size_t>(i)];
        p.FList = make(page);
        // Made here, while nothing is recorded, like the table that owns it.
        p.FList->GetCreator();
        // Foundation rows are a given set of components, so that page gets no creator row for
        // adding one.
        p.FView.FWithCreator = page != P::Base;
        p.FView.SetOwnerObject(p.FList.get());
        p.FProvider.SetDataView(&p.FView);
        p.FView.SetDataProvider(&p.FProvider);
        for (const TMaterialColumn& column : MaterialPageInfo(page).FColumns) {
            TThunderProvField* field = p.FProvider.AddField();
            field->SetFieldName(column.FField);
            // The index column has no property behind it; its text is produced by
            // OnGetProviderText from the row number.
            field->SetPropName(column.FField == "Index" ? "" : column.FField);
        }
        WireProvider(page);
    }
    FDefaultBase = MakeObject<TCaBaseFloorMaterialList>();
    FLintelHeights = MakeObject<TLintelHeightCalcSettingList>();
}

TMaterialPages::~TMaterialPages()
{
    // The pages and lists are released inside the body because members would otherwise be
    // destroyed after this scope has ended, with undo no longer suspended by it.
    const TUndoSuspendScope suspended;
    for (auto& page : FPages) {
        // View and provider hold pointers to each other. Both links are cut before either object
        // goes, so neither can reach a destroyed partner.
        page->FView.SetDataProvider(nullptr);
        page->FProvider.SetDataView(nullptr);
    }
    FPages = {};
    FDefaultBase.reset();
    FLintelHeights.reset();
}

TCaBaseMaterialList& TMaterialPages::List(TMaterialPage Page) const
{
    return *FPages[static_cast<std::size_t>(Page)]->FList;
}

TPlainDataView& TMaterialPages::View(TMaterialPage Page) const { return FPages[static_cast<std::size_t>(Page)]->FView; }

TThunderDataProvider& TMaterialPages::Provider(TMaterialPage Page) const
{
    return FPages[static_cast<std::size_t>(Page)]->FProvider;
}

// Gives nullptr for the creator row as well as for a row without an object, since the cast fails
// there. Callers use that to tell stored materials from the creator row.
TCaBaseMaterial* TMaterialPages::MaterialAtRow(TMaterialPage Page, int Row) const
{
    return dynamic_cast<TCaBaseMaterial*>(View(Page).GetRowObject(Row));
}

// Only stores the pointers; nothing is copied or refreshed. The three objects are not owned and
// must outlive their use here. Bind comes before LoadFromProject, which does nothing without a
// project.
void TMaterialPages::Bind(TCaProject* Project, const TCaAntiEarthquakeGradeList* Grades,
                          const TCaBaseAnchoringList* Anchors)
{
    FProject = Project;
    FGrades = Grades;
    FAnchors = Anchors;
}

void TMaterialPages::LoadFromProject()
{
    if (!FProject)
        return;
    {
        // The scope ends before the refresh loop, so OnRefreshed handlers run without this
        // suspension.
        const TUndoSuspendScope suspended;
        const TCaCompBusiType& types = FProject->GetCompTypeList();
        // Listed in enum order, since the loop pairs entry i with page i. A swapped pair would
        // load one component's materials into another page.
        const TCaBaseMaterialList* sources[] = {
            &types.GetBaseFloorMaterialList(), &types.GetPillarMaterialList(), &types.GetGirderMaterialList(),
            &types.GetBoardMaterialList(),     &types.GetWallMaterialList(),   &types.GetGZZMaterialList(),
            &types.GetQLMaterialList(),        &types.GetGLMaterialList(),     &types.GetDefaultMaterialList(),
        };
        for (int i = 0; i < kMaterialPageCount; ++i) {
            TCaBaseMaterialList& list = List(static_cast<P>(i));
            list.Assign(const_cast<TCaBaseMaterialList*>(sources[i]));
        }
        // The defaults are made once per frame, with the rule tables of that moment.
        if (FDefaultBase->GetCount() == 0)
            CreateDefaultBaseMaterials();
        // Only an entirely empty foundation list gets the defaults; a project with even one
        // foundation row keeps exactly what it has.
        if (List(P::Base).GetCount() == 0)
            List(P::Base).Assign(FDefaultBase.get());
        FLintelHeights->Assign(&types.GetLintelHeightCalcSettingList());
        // The same rule for lintels: the standard width and height pairs are added only when the
        // project holds no setting.
        if (FLintelHeights->GetCount() == 0)
            for (auto [width, height] : {std::pair{"1.2", "0.15"}, {"2.4", "0.2"}, {"3.6", "0.3"}, {"88888888", "0.3"}})
                FLintelHeights->AddRow(width, height);
    }
    for (int i = 0; i < kMaterialPageCount; ++i)
        Refresh(static_cast<P>(i));
}

// Copies the working lists back over the project's lists. It opens no undo suspension of its own,
// unlike loading.
void TMaterialPages::ApplyToProject()
{
    if (!FProject)
        return;
    TCaCompBusiType& types = FProject->GetCompTypeList();
    // The slot of the board page is null, so edits there stay in the working copy. The slot itself
    // must remain to keep the later pages aligned with the enum.
    TCaBaseMaterialList* targets[] = {
        &types.GetBaseFloorMaterialList(), &types.GetPillarMaterialList(), &types.GetGirderMaterialList(),
        nullptr,                           &types.GetWallMaterialList(),   &types.GetGZZMaterialList(),
        &types.GetQLMaterialList(),        &types.GetGLMaterialList(),     &types.GetDefaultMaterialList(),
    };
    for (int i = 0; i < kMaterialPageCount; ++i)
        if (TCaBaseMaterialList* target = targets[i]) {
            target->Assign(&List(static_cast<P>(i)));
        }
    types.GetLintelHeightCalcSettingList().Assign(FLintelHeights.get());
}

// Empties the working lists but keeps FDefaultBase, so the next load reuses the defaults made
// earlier.
void TMaterialPages::Clear()
{
    {
        const TUndoSuspendScope suspended;
        for (int i = 0; i < kMaterialPageCount; ++i)
            List(static_cast<P>(i)).Clear();
        FLintelHeights->Clear();
    }
    for (int i = 0; i < kMaterialPageCount; ++i)
        Refresh(static_cast<P>(i));
}

// Needs the tables from Bind, because the anchorage of the marked rows is computed here.
// LoadFromProject calls it once, while FDefaultBase is empty and undo is suspended.
void TMaterialPages::CreateDefaultBaseMaterials()
{
    struct TDefault {
        const char *FType, *FConcrete, *FBrick, *FMortar;
        bool FAnchored;
    };
    static constexpr TDefault kDefaults[] = {
        {"基础", "C35", "MU10", "M5", true},  {"基础梁", "C30", "MU7.5", "M5", true},
        {"砖基础", "C30", "MU10", "M10", false}, {"垫层", "C15", "", "", false},
        {"其他", "C30", "", "", false},
    };
    for (const TDefault& d : kDefaults) {
        auto row = MakeObject<TCaBaseFloorMaterial>();
        row->SetOwner(FDefaultBase.get());
        row->SetCompType(d.FType);
        row->SetConcreteLevel(d.FConcrete);
        row->SetBrickLevel(d.FBrick);
        row->SetMortarLevel(d.FMortar);
        // Comes after SetCompType and SetConcreteLevel, since the computation reads both from the
        // row. Rows that are not marked keep their steel cells as constructed.
        if (d.FAnchored)
            SetDefaultBaseAnchorage(*row);
        FDefaultBase->Add(row.release());
    }
}

// ---- derived anchorage ------------------------------------------------------

std::string TMaterialPages::GetSeismicGrade(std::string_view Kind, std::string_view Floor) const
{
    if (!FProject || !FGrades)
        return {};
    return FGrades->GetGrade(FProject->GetKzGrade(), Kind, Floor);
}

TAnchorCells TMaterialPages::CalcAnchorageValues(std::string_view Grade, std::string_view ConcreteLevel) const
{
    return TCaBaseMaterialList::ComputeAnchorValues(FAnchors, Grade, ConcreteLevel);
}

// For new rows: it uses "C30" and no floor instead of reading the row, so AddFromCreator has to
// set the same concrete grade. RecalcAnchorage is the variant that follows the row's own floor and
// concrete.
void TMaterialPages::SetDefaultAnchorage(TCaBaseMaterial& Row) const
{
    WriteCells(Row, CalcAnchorageValues(GetSeismicGrade(Row.GetCompSubClass(), ""), "C30"));
}

// Overwrites all steel cells of the row, including values typed by hand.
void TMaterialPages::RecalcAnchorage(TCaBaseMaterial& Row) const
{
    WriteCells(Row, CalcAnchorageValues(GetSeismicGrade(Row.GetCompSubClass(), Row.GetFloor()), Row.GetConcreteLevel()));
}

// Computes all groups but writes only the chosen one, so the other cells keep typed values. A
// SteelKind outside the cells throws.
void TMaterialPages::RecalcAnchorageGrade(TCaBaseMaterial& Row, int SteelKind) const
{
    const TAnchorCells cells =
        CalcAnchorageValues(GetSeismicGrade(Row.GetCompSubClass(), Row.GetFloor()), Row.GetConcreteLevel());
    Row.SetSteelGrade(SteelKind, cells.at(static_cast<std::size_t>(SteelKind)));
}

// A girder row carries one cell set per kind in kBeamSlabKinds, and each kind can have its own
// seismic grade, so the values are computed once per set.
void TMaterialPages::SetDefaultBeamSlabAnchorage(TCaGirderMaterial& Row) const
{
    for (int set = 0; set < TCaGirderMaterial::kCellSetCount; ++set) {
        const TAnchorCells cells = CalcAnchorageValues(GetSeismicGrade(kBeamSlabKinds[set], ""), "C30");
        for (int group = 0; group < kSteelGradeGroupCount; ++group)
            Row.SetCell(set, group, cells[static_cast<std::size_t>(group)]);
    }
}

void TMaterialPages::RecalcBeamSlabAnchorage(TCaGirderMaterial& Row) const
{
    for (int set = 0; set < TCaGirderMaterial::kCellSetCount; ++set)
        for (int group = 0; group < kSteelGradeGroupCount; ++group)
            RecalcBeamSlabAnchorageGrade(Row, set, group);
}

// The grade is looked up for the kind of the set and not for the row's component class, which
// covers all three kinds.
void TMaterialPages::RecalcBeamSlabAnchorageGrade(TCaGirderMaterial& Row, int Set, int SteelKind) const
{
    const TAnchorCells cells = CalcAnchorageValues(
        GetSeismicGrade(kBeamSlabKinds[static_cast<std::size_t>(Set)], Row.GetFloor()), Row.GetConcreteLevel());
    Row.SetCell(Set, SteelKind, cells.at(static_cast<std::size_t>(SteelKind)));
}

// Unlike SetDefaultAnchorage, this reads the row's concrete grade, because the default foundation
// rows differ, for example "C35" for "基础" and "C30" for "基础梁".
void TMaterialPages::SetDefaultBaseAnchorage(TCaBaseFloorMaterial& Row) const
{
    WriteCells(Row, CalcAnchorageValues(GetSeismicGrade(Row.GetCompType(), ""), Row.GetConcreteLevel()));
}

void TMaterialPages::RecalcBaseAnchorage(TCaBaseFloorMaterial& Row) const
{
    // The all-floors entries are the only ones a foundation row meets.
    SetDefaultBaseAnchorage(Row);
}

void TMaterialPages::RecalcBaseAnchorageGrade(TCaBaseFloorMaterial& Row, int SteelKind) const
{
    const TAnchorCells cells = CalcAnchorageValues(GetSeismicGrade(Row.GetCompType(), ""), Row.GetConcreteLevel());
    Row.SetSteelGrade(SteelKind, cells.at(static_cast<std::size_t>(SteelKind)));
}

// For use after the grade or anchorage tables changed. Typed anchorage values on these pages are
// replaced by derived ones. The lintel, board and default pages have no steel columns and are only
// refreshed, and OnModified is not raised.
void TMaterialPages::RecalcAllAnchorage()
{
    for (P page : {P::Pillar, P::Wall, P::GZZ, P::QL})
        for (int i = 0; i < List(page).GetCount(); ++i)
            RecalcAnchorage(*List(page).EntryAt(i));
    for (int i = 0; i < List(P::Girder).GetCount(); ++i)
        if (auto* row = dynamic_cast<TCaGirderMaterial*>(List(P::Girder).EntryAt(i)))
            RecalcBeamSlabAnchorage(*row);
    for (int i = 0; i < List(P::Base).GetCount(); ++i)
        if (auto* row = dynamic_cast<TCaBaseFloorMaterial*>(List(P::Base).EntryAt(i));
            row && !IsUnanchoredBase(row->GetCompType()))
            RecalcBaseAnchorage(*row);
    for (int i = 0; i < kMaterialPageCount; ++i)
        Refresh(static_cast<P>(i));
}

// ---- cells and edits --------------------------------------------------------

bool TMaterialPages::CanEdit(TMaterialPage Page, const TObject* Row, std::string_view Field)
{
    if (Field == "Index")
        return false;
    if (Page != P::Base)
        return true;
    const auto* row = dynamic_cast<const TCaBaseFloorMaterial*>(Row);
    if (!row || Field == "CompType")
        return false;
    return SteelFieldGroup(Field) < 0 || !IsUnanchoredBase(row->GetCompType());
}

// Steel cells answer false on every page, since they take typed values such as "50/60" besides the
// entry of their pick list.
bool TMaterialPages::IsPickOnly(TMaterialPage Page, std::string_view Field)
{
    switch (Page) {
    case P::Pillar:
    case P::Girder:
    case P::GZZ:
    case P::GL: return Field == "ConcreteLevel";
    case P::Wall:
    case P::Board:
    case P::Default: return Field == "ConcreteLevel" || Field == "BrickLevel" || Field == "MortarLevel";
    default: return false;
    }
}

// Steel fields offer just the project default word. The three level fields read their codes from
// the global options; an unknown field or a missing option gives an empty list.
std::vector<std::string> TMaterialPages::PickList(std::string_view Field)
{
    if (SteelFieldGroup(Field) >= 0)
        return {std::string(kProjectDefault)};
    const char* option = Field == "ConcreteLevel" ? "砼等级列表"
                         : Field == "BrickLevel"  ? "砖等级列表"
                         : Field == "MortarLevel" ? "砂浆等级列表"
                                                  : nullptr;
    std::vector<std::string> codes;
    const TOptionList* options = option ? GetGlobalOptionList() : nullptr;
    if (const TOption* found = options ? options->FindOption(option) : nullptr)
        found->GetCodes(codes);
    return codes;
}

// Binds again before redrawing, because rows may have been added, removed or sorted. OnRefreshed
// comes last and finds the provider up to date.
void TMaterialPages::Refresh(TMaterialPage Page) const
{
    TThunderDataProvider& provider = Provider(Page);
    provider.DataBind();
    provider.RefreshView();
    if (OnRefreshed)
        OnRefreshed(Page);
}

void TMaterialPages::Modified() const
{
    if (OnModified)
        OnModified();
}

// The edit callbacks capture this, so the object must stay at its address while the providers can
// call them.
void TMaterialPages::WireProvider(TMaterialPage Page)
{
    TThunderDataProvider& provider = Provider(Page);
    provider.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                                    int& HRValue) {
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (FieldName == "CompType" && Value == "基础梁") {
            // Only the displayed text changes. The row keeps "基础梁", which the grade lookup
            // receives as its kind.
            Value = "基础梁/承台梁";
        }
    };
    provider.OnBeforeSetProviderEidtText = [this, Page](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                        TVariant& Value, int& HRValue) {
        std::string text = Value.AsString();
        if (!BeforeSet(Page, ARow, FieldName, text)) {
            // A value of 1 rejects the edit, and the callback after the edit then skips AfterSet.
            // On success the normalised text replaces the typed one, so "050/060" is stored as
            // "50/60".
            HRValue = 1;
            return;
        }
        Value = text;
        HRValue = 0;
    };
    provider.OnAfterSetProviderEidtText = [this, Page](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                       TVariant& Value, int& HRValue) {
        if (HRValue == 0)
            AfterSet(Page, ARow, FieldName, Value.AsString());
    };
}

// Returns true only when the provider should store Value into an existing material. Errors have
// already been shown to the user by then.
bool TMaterialPages::BeforeSet(TMaterialPage Page, int Row, const std::string& Field, std::string& Value)
{
    TCaBaseMaterial* row = MaterialAtRow(Page, Row);
    if (!CanEdit(Page, row, Field) && row)
        return false;
    std::string error;
    if (Field == "Floor")
        error = ValidateMaterialFloor(row, List(Page), Value);
    else if (SteelFieldGroup(Field) >= 0)
        error = CheckAnchorageText(Value);
    if (!error.empty()) {
        ShowInformation(error);
        return false;
    }
    // The answer is false even when a material was added, since the floor is already stored in the
    // new row. The check for a row object keeps an index without any row from adding one.
    if (!row) {
        // The creator row is never stored into: a floor typed there makes a material.
        if (Field == "Floor" && !Value.empty() && View(Page).GetRowObject(Row))
            AddFromCreator(Page, Value);
        return false;
    }
    return true;
}

// Expects a floor already checked and normalised by BeforeSet. The row gets its owner, floor,
// levels and default anchorage first and joins the list last, so the list does not hold a
// half-filled material.
void TMaterialPages::AddFromCreator(TMaterialPage Page, const std::string& Floor)
{
    TCaBaseMaterialList& list = List(Page);
    std::unique_ptr<TCaBaseMaterial> row;
    {
        // Like the rest of the working copy, the row stays out of the undo pages.
        const TUndoSuspendScope suspended;
        row.reset(NewMaterial(Page));
    }
    if (!row)
        return;
    row->SetOwner(&list);
    row->SetFloor(Floor);
    row->SetConcreteLevel("C30");
    if (Page == P::Wall || Page == P::GL || Page == P::Default || Page == P::Board) {
        row->SetBrickLevel("MU10");
        row->SetMortarLevel("M5");
    }
    if (auto* beamSlab = dynamic_cast<TCaGirderMaterial*>(row.get()))
        SetDefaultBeamSlabAnchorage(*beamSlab);
    else if (IsSteelPage(Page))
        SetDefaultAnchorage(*row);
    // The unique_ptr gives up the row here; until then an exception would free it.
    list.Add(row.release());
    // Sorting can move the new row away from the end, so the page is refreshed afterwards and row
    // numbers from before no longer apply.
    list.SortByFirstFloor();
    Refresh(Page);
    Modified();
}

// Runs after the value is in the row. Choosing the project default recomputes that one cell, while
// a new concrete grade recomputes the anchorage of the whole row and discards typed values.
void TMaterialPages::AfterSet(TMaterialPage Page, int Row, const std::string& Field, const std::string& Value)
{
    TCaBaseMaterial* row = MaterialAtRow(Page, Row);
    if (!row)
        return;
    int set = -1;
    const int group = SteelFieldGroup(Field, &set);
    if (Page == P::Base) {
        auto* base = dynamic_cast<TCaBaseFloorMaterial*>(row);
        if (!base)
            return;
        if (Field == "ConcreteLevel") {
            // The flags mark which levels of a foundation row were edited by hand; only this page
            // sets them here.
            base->SetIsConcreteLevelChange(true);
            RecalcBaseAnchorage(*base);
        } else if (Field == "BrickLevel") {
            base->SetIsBrickLevelChange(true);
        } else if (Field == "MortarLevel") {
            base->SetIsMortarLevelChange(true);
        } else if (group >= 0 && Value == kProjectDefault) {
            RecalcBaseAnchorageGrade(*base, group);
        }
    } else if (IsSteelPage(Page)) {
        auto* beamSlab = dynamic_cast<TCaGirderMaterial*>(row);
        if (group >= 0 && Value == kProjectDefault) {
            if (beamSlab && set >= 0)
                RecalcBeamSlabAnchorageGrade(*beamSlab, set, group);
            else if (!beamSlab)
                RecalcAnchorageGrade(*row, group);
        } else if (Field == "ConcreteLevel") {
            if (beamSlab)
                RecalcBeamSlabAnchorage(*beamSlab);
            else
                RecalcAnchorage(*row);
        }
        // The row pointer is used before this point and the row index not after it, because
        // sorting may change the positions.
        List(Page).SortByFirstFloor();
    } else if (Field == "Floor" && !Value.empty()) {
        List(Page).SortByFirstFloor();
    }
    Refresh(Page);
    Modified();
}

// True only when a material was removed. Pages without a delete action and the creator row give
// false without a question.
bool TMaterialPages::DeleteRow(TMaterialPage Page, int Row)
{
    const TMaterialPageInfo& info = MaterialPageInfo(Page);
    TCaBaseMaterial* row = MaterialAtRow(Page, Row);
    if (!info.FDeleteAction || !row)
        return false;
    // For floor "3" on the pillar page the question reads "确定要刪除3层的柱材质?". It is built before
    // Remove, after which row is no longer used.
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确定要刪除" + row->GetFloor() + info.FDeleteTail, "提示"))
        return false;
    {
        const TUndoSuspendScope suspended;
        List(Page).Remove(row);
    }
    Refresh(Page);
    Modified();
    return true;
}

} // namespace kvld
