#include "Forms/Settings/kvldSteelBaseFrames.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace kvld {

namespace {

constexpr std::string_view kAllFloors = "全部楼层";

// The plain integer form of a text within [Low, High]; empty when refused.
std::string IntegerIn(std::string_view Text, int Low, int High)
{
    std::int32_t value = 0;
    if (!TryStrToInt(TrimText(Text), value) || value < Low || value > High)
        return {};
    return std::to_string(value);
}

} // namespace

bool ConfirmRestoreDefaults() { return Notifier().ShowMessage(TMessageKind::Confirmation, "确定恢复默认吗？", "提示"); }

// ---- seismic grades ---------------------------------------------------------

TAntiEarthquakeGradeFrame::TAntiEarthquakeGradeFrame() : FGrades(MakeObject<TCaAntiEarthquakeGradeList>()) {}

TAntiEarthquakeGradeFrame::~TAntiEarthquakeGradeFrame()
{
    const TUndoSuspendScope suspended;
    FGrades.reset();
}

void TAntiEarthquakeGradeFrame::Bind(TCaProject* Project, std::filesystem::path File)
{
    FProject = Project;
    FFile = std::move(File);
}

void TAntiEarthquakeGradeFrame::LoadFromProject()
{
    const TUndoSuspendScope suspended;
    if (TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList())
        FGrades->Assign(grades);
    else
        FGrades->Clear();
}

void TAntiEarthquakeGradeFrame::Clear()
{
    const TUndoSuspendScope suspended;
    FGrades->Clear();
}

void TAntiEarthquakeGradeFrame::ApplyToProject()
{
    if (TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList())
        grades->Assign(FGrades.get());
}

int TAntiEarthquakeGradeFrame::SaveToFile()
{
    TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
    return grades && !FFile.empty() ? grades->SaveToFile(FFile) : 0;
}

TCaAntiEarthquakeGradeParam* TAntiEarthquakeGradeFrame::Row(int Index) const { return FGrades->GetRow(Index); }

std::string TAntiEarthquakeGradeFrame::CellText(int Index, std::string_view Field) const
{
    const TCaAntiEarthquakeGradeParam* row = Row(Index);
    if (!row)
        return {};
    if (Field == "CompSet")
        return row->GetCompSet() == "基础梁" ? "基础梁/承台梁" : row->GetCompSet();
    if (Field == "Floor")
        return row->GetFloor();
    if (Field == "Grade")
        return row->GetGrade();
    return {};
}

std::vector<std::string> TAntiEarthquakeGradeFrame::FloorChoices() const
{
    std::vector<std::string> floors{std::string(kAllFloors)};
    const TCaBuildingFloorList* storeys = FFloors ? FFloors : FProject ? FProject->GetBuildingFloorList() : nullptr;
    if (storeys)
        for (TCaBaseFloor* floor : storeys->Floors())
            floors.push_back(floor->GetName());
    return floors;
}

TCellEdit TAntiEarthquakeGradeFrame::BeforeEdit(int Index, std::string_view Field, std::string_view Text) const
{
    const TCaAntiEarthquakeGradeParam* row = Row(Index);
    const TCaAntiEarthquakeGradeList* project = GlobalAntiEarthquakeGradeList();
    if (row && project && (Field == "Floor" || Field == "CompSet")) {
        const std::string floor = Field == "Floor" ? std::string(Text) : row->GetFloor();
        const std::string kind = Field == "CompSet" ? std::string(Text) : row->GetCompSet();
        for (int i = 0; i < project->GetCount(); ++i)
            if (const TCaAntiEarthquakeGradeParam* other = project->GetRow(i);
                other && SameText(other->GetFloor(), floor) && SameText(other->GetCompSet(), kind))
                return {false, "“" + floor + "”中“" + kind + "”抗震等级已存在，请重新设定！", {}};
    }
    return {true, {}, std::string(Text)};
}

void TAntiEarthquakeGradeFrame::Store(int Index, std::string_view Field, const std::string& Value)
{
    TCaAntiEarthquakeGradeParam* row = Row(Index);
    if (!row)
        return;
    const TUndoSuspendScope suspended;
    if (Field == "Floor") {
        row->SetFloor(Value);
    } else if (Field == "CompSet") {
        row->SetCompSet(Value);
    } else if (Field == "Grade") {
        // A grade picked again, even the same one, marks the row as the user's.
        row->SetGrade(Value);
        row->SetIsChanged(true);
    }
    Modified();
}

bool TAntiEarthquakeGradeFrame::RestoreDefaults()
{
    if (!ConfirmRestoreDefaults())
        return false;
    const TUndoSuspendScope suspended;
    FGrades->ResetAll(FProject ? FProject->GetKzGrade() : std::string());
    Modified();
    return true;
}

void TAntiEarthquakeGradeFrame::Modified() const
{
    if (OnModified)
        OnModified();
}

// ---- concrete cover ---------------------------------------------------------

namespace {

constexpr std::string_view kCoverFields[] = {"PillarThick", "GirderThick", "BoardThick", "WallThick", "BaseCompThick"};

bool IsCoverField(std::string_view Field)
{
    return std::find(std::begin(kCoverFields), std::end(kCoverFields), Field) != std::end(kCoverFields);
}

} // namespace

TProtectiveThickSetting::TProtectiveThickSetting() : FCovers(MakeObject<TCaProtectiveThickList>()) {}

TProtectiveThickSetting::~TProtectiveThickSetting()
{
    const TUndoSuspendScope suspended;
    FCovers.reset();
}

void TProtectiveThickSetting::LoadFromProject()
{
    const TUndoSuspendScope suspended;
    if (TCaProtectiveThickList* covers = GlobalProtectiveThickList(); covers && FProject)
        FCovers->Assign(covers);
}

void TProtectiveThickSetting::Clear()
{
    const TUndoSuspendScope suspended;
    FCovers->Clear();
}

void TProtectiveThickSetting::ApplyToProject()
{
    if (TCaProtectiveThickList* covers = GlobalProtectiveThickList())
        covers->Assign(FCovers.get());
}

int TProtectiveThickSetting::SaveToFile()
{
    TCaProtectiveThickList* covers = GlobalProtectiveThickList();
    if (!covers || !FProject)
        return 0;
    return covers->SaveToFile(FProject->GetProjectDir() / "钢筋计算规则" / "混凝土保护层.xml");
}

TCaProtectiveThickItem* TProtectiveThickSetting::Row(int Index) const
{
    return Index >= 0 && Index < FCovers->GetCount() ? FCovers->EntryAt(Index) : nullptr;
}

std::string TProtectiveThickSetting::CellText(int Index, std::string_view Field) const
{
    const TCaProtectiveThickItem* row = Row(Index);
    if (!row)
        return {};
    if (Field == "EntironmentType")
        return row->GetEntironmentType();
    if (Field == "PillarThick")
        return row->GetPillarThick();
    if (Field == "GirderThick")
        return row->GetGirderThick();
    if (Field == "BoardThick")
        return row->GetBoardThick();
    if (Field == "WallThick")
        return row->GetWallThick();
    if (Field == "BaseCompThick")
        return row->GetBaseCompThick();
    return {};
}

TCellEdit TProtectiveThickSetting::BeforeEdit(std::string_view Field, std::string_view Text)
{
    if (!IsCoverField(Field))
        return {true, {}, std::string(Text)};
    std::string value = IntegerIn(Text, 1, 1000);
    if (value.empty())
        return {false, "请输入[1,1000]之间的正整数！", {}};
    return {true, {}, std::move(value)};
}

void TProtectiveThickSetting::Store(int Index, std::string_view Field, const std::string& Value)
{
    TCaProtectiveThickItem* row = Row(Index);
    if (!row)
        return;
    const TUndoSuspendScope suspended;
    if (Field == "EntironmentType")
        row->SetEntironmentType(Value);
    else if (Field == "PillarThick")
        row->SetPillarThick(Value);
    else if (Field == "GirderThick")
        row->SetGirderThick(Value);
    else if (Field == "BoardThick")
        row->SetBoardThick(Value);
    else if (Field == "WallThick")
        row->SetWallThick(Value);
    else if (Field == "BaseCompThick")
        row->SetBaseCompThick(Value);
    Modified();
}

std::string TProtectiveThickSetting::IncreaseError(std::string_view Text)
{
    if (TrimText(Text).empty())
        return "保护层增加值不能为空！";
    if (IntegerIn(Text, 0, 1000).empty())
        return "保护层增加值输入有误，请输入[0,1000]之间的正整数！";
    return {};
}

void TProtectiveThickSetting::SetConcreteLevel(std::string_view Value)
{
    const TUndoSuspendScope suspended;
    FCovers->SetConcreteLevel(Value);
    Modified();
}

void TProtectiveThickSetting::SetEntironmentType(std::string_view Value)
{
    const TUndoSuspendScope suspended;
    FCovers->SetEntironmentType(Value);
    Modified();
}

void TProtectiveThickSetting::SetIncrease(std::string_view Value)
{
    const TUndoSuspendScope suspended;
    FCovers->SetExtendLength(Value);
    Modified();
}

bool TProtectiveThickSetting::RestoreDefaults(const std::filesystem::path& DefaultFile)
{
    if (!ConfirmRestoreDefaults())
        return false;
    // Into the copy: a discarded frame leaves the project's cover as it was.
    const TUndoSuspendScope suspended;
    const auto defaults = MakeObject<TCaProtectiveThickList>();
    if (defaults->LoadFromFile(DefaultFile) != 0)
        return false;
    FCovers->Assign(defaults.get());
    Modified();
    return true;
}

void TProtectiveThickSetting::Modified() const
{
    if (OnModified)
        OnModified();
}

// ---- anchorage --------------------------------------------------------------

TAnchoringFrame::TAnchoringFrame() : FAnchors(MakeObject<TCaBaseAnchoringList>()) {}

TAnchoringFrame::~TAnchoringFrame()
{
    const TUndoSuspendScope suspended;
    FAnchors.reset();
}

void TAnchoringFrame::Bind(TCaProject* Project, std::filesystem::path File)
{
    FProject = Project;
    FFile = std::move(File);
}

void TAnchoringFrame::LoadFromProject()
{
    const TUndoSuspendScope suspended;
    if (TCaBaseAnchoringList* anchors = GlobalBaseAnchoringList())
        FAnchors->Assign(anchors);
}

void TAnchoringFrame::Clear()
{
    const TUndoSuspendScope suspended;
    FAnchors->Clear();
}

void TAnchoringFrame::ApplyToProject()
{
    if (TCaBaseAnchoringList* anchors = GlobalBaseAnchoringList())
        anchors->Assign(FAnchors.get());
}

int TAnchoringFrame::SaveToFile()
{
    TCaBaseAnchoringList* anchors = GlobalBaseAnchoringList();
    return anchors && !FFile.empty() ? anchors->SaveToFile(FFile) : 0;
}

TCaBaseAnchoring* TAnchoringFrame::Row(int Index) const
{
    return Index >= 0 && Index < FAnchors->GetCount() ? FAnchors->EntryAt(Index) : nullptr;
}

const std::vector<std::string>& TAnchoringFrame::GradeFields()
{
    static const std::vector<std::string> kFields{
        "ConcreteLevelC20", "ConcreteLevelC25", "ConcreteLevelC30", "ConcreteLevelC35",        "ConcreteLevelC40",
        "ConcreteLevelC45", "ConcreteLevelC50", "ConcreteLevelC55", "ConcreteLevelMoreThanC60"};
    return kFields;
}

namespace {

int GradeColumn(std::string_view Field)
{
    const auto& fields = TAnchoringFrame::GradeFields();
    const auto found = std::find(fields.begin(), fields.end(), Field);
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

} // namespace

std::string TAnchoringFrame::CellText(int Index, std::string_view Field) const
{
    const TCaBaseAnchoring* row = Row(Index);
    if (!row)
        return {};
    if (Field == "SteelKinds")
        return row->GetSteelKinds();
    if (Field == "SeismicLevel")
        return row->GetSeismicLevel();
    if (const int column = GradeColumn(Field); column >= 0) {
        const std::string value = row->GetColumnValue(column);
        return value == " " ? "-" : value + "d";
    }
    return {};
}

TCellEdit TAnchoringFrame::BeforeEdit(std::string_view Field, std::string_view Text)
{
    if (GradeColumn(Field) < 0)
        return {false, {}, {}};
    std::string value = IntegerIn(Text, 0, 5000);
    if (value.empty())
        return {false, "请输入[0,5000]之间的正整数！", {}};
    return {true, {}, std::move(value)};
}

void TAnchoringFrame::Store(int Index, std::string_view Field, const std::string& Value)
{
    TCaBaseAnchoring* row = Row(Index);
    const int column = GradeColumn(Field);
    if (!row || column < 0)
        return;
    const TUndoSuspendScope suspended;
    row->SetColumnValue(column, Value);
    Modified();
}

bool TAnchoringFrame::RestoreDefaults(const std::filesystem::path& DefaultFile)
{
    if (!ConfirmRestoreDefaults())
        return false;
    // A missing default table leaves the values as they are.
    std::error_code error;
    if (!std::filesystem::is_regular_file(DefaultFile, error))
        return false;
    const TUndoSuspendScope suspended;
    FAnchors->LoadFromFile(DefaultFile);
    Modified();
    return true;
}

void TAnchoringFrame::Modified() const
{
    if (OnModified)
        OnModified();
}

} // namespace kvld
