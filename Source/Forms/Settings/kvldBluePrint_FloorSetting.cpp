/*
 * Working copies of the project's storeys and drawings, together with six number texts, are edited
 * here apart from the project and written back in one apply. LoadProject binds the steel frames
 * and material pages to the project and then fills the copies; later edits raise a single modified
 * flag. ApplyToProject removes dropped drawings first, then writes edits, drawings, storeys,
 * materials and steel tables, and reloads the copies from the result. The removal object it
 * creates stays alive until ProjectSaved or Unbind. ValidateInputs and ConfirmMissingFloors are
 * not called by the apply, so they have to run before it.
 */
#include "Forms/Settings/kvldBluePrint_FloorSetting.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Forms/Settings/kvldDrawingRemoval.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"

#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

using E = TFloorSettingEdit;

// Compared with Utf8Length, so Chinese names are measured in characters and not in bytes; a name
// of exactly 20 still passes.
constexpr std::size_t kMaxStoreyName = 20;
constexpr std::string_view kGenerateGZZ = "是否生成构造柱";
constexpr std::string_view kGenerateGL = "是否生成过梁";

// Returns a reference so that LoadEdits can read and StoreEdits can write through the same
// mapping. GZZDistance leaves the switch and is served by the last return, which gives every path
// a result.
double& ProjectValue(TProjectOptions& Options, E Edit)
{
    switch (Edit) {
    case E::BaseTop: return Options.BaseTopElevation;
    case E::DesignGround: return Options.DesignElevation;
    case E::NaturalGround: return Options.NaturalElevation;
    case E::EavesHeight: return Options.EavesHeight;
    case E::GZZLength: return Options.GZZSectionLength;
    case E::GZZDistance: break;
    }
    return Options.GZZDistance;
}

// Loading, storing and the second pass of ValidateInputs all run over this list, so an edit
// missing here would be neither shown, saved nor checked. Its order decides which error is told
// first.
constexpr E kEdits[] = {E::BaseTop, E::DesignGround, E::NaturalGround, E::EavesHeight, E::GZZLength, E::GZZDistance};

// Null when the project has no settings manager or the manager has no calculation settings.
// LoadProject then takes the switch as on, and SaveGenerationSwitches writes nothing.
TCaTabWallSettingList* TabWallList(TCaProject& Project)
{
    TCaProjectSettingsMngrs* settings = Project.GetProjectSettingsMngrs();
    auto* calc = settings ? dynamic_cast<TCaCalcSettingList*>(settings->GetSettingsList(TSettingsListKind::CalcSetting))
                          : nullptr;
    return calc ? calc->GetTabWallSettingList() : nullptr;
}

// Sets every row of that name, compared without ASCII case, and touches a row only when its value
// differs. A name that is not in the list is not added.
void SetSwitch(TCaTabWallSettingList& List, std::string_view Name, std::string_view Value)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (TCaTabWallSettingItem* item = List.GetRow(i);
            item && SameText(item->GetItemName(), Name) && item->GetItemValue() != Value)
            item->SetItemValue(Value);
}

} // namespace

// The rules run in a fixed order, empty, not a number, out of range, and the first that fails
// gives the message.
std::string FloorSettingEditError(TFloorSettingEdit Edit, std::string_view Text)
{
    struct TRule {
        const char* Empty;
        const char* NotNumber;
        const char* Range;
        double Low;
        double High;
        // True when Low itself is refused, as for lengths that must be greater than zero.
        bool LowOpen;
    };
    // Indexed by the enum value, so the rows must keep the order of TFloorSettingEdit. A null
    // Empty skips the blank check and leaves a blank text to the number parse. The bound 1e300 is
    // in effect no upper limit.
    static constexpr TRule kRules[] = {
        {"默认基础顶标高不能为空！", "默认基础顶标高输入非法字符，请输入数字！",
         "默认基础顶标高输入有误，请输入-100到100间的数字！", -100, 100, false},
        {"室外设计地坪标高不能为空！", "室外设计地坪标高输入非法字符，请输入数字！",
         "室外设计地坪标高输入有误，请输入-100到100间的数字！", -100, 100, false},
        {"自然地坪标高不能为空！", "自然地坪标高输入非法字符，请输入数字！",
         "自然地坪标高输入值有误，请输入-100到100间的数字！", -100, 100, false},
        {nullptr, "檐高输入值有误，请输入0到10000间的数字！", "檐高输入值有误，请输入0到10000间的数字！", 0, 10000,
         false},
        {"构造柱默认截面高不能为空！", "构造柱默认截面高输入值有误，请输入大于0的数字！",
         "构造柱默认截面高输入值有误，请输入大于0的数字！", 0, 1e300, true},
        {"构造柱默认生成间距不能为空！", "构造柱默认生成间距输入值有误，请输入大于0的数字！",
         "构造柱默认生成间距输入值有误，请输入大于0的数字！", 0, 1e300, true},
    };
    const TRule& rule = kRules[static_cast<std::size_t>(Edit)];
    const std::string_view text = TrimText(Text);
    if (text.empty() && rule.Empty)
        return rule.Empty;
    double value = 0;
    if (!TryStrToFloat(text, value))
        return rule.NotNumber;
    // For a section length of 0 the first two tests pass, but LowOpen makes 0 <= 0 refuse it. An
    // elevation of -100 is accepted, because its lower bound is closed.
    if (value < rule.Low || value > rule.High || (rule.LowOpen && value <= rule.Low))
        return rule.Range;
    return {};
}

// The pages are handed references to the two lists, so the class declares the lists before the
// pages and they are built first.
TBluePrintFloorSetting::TBluePrintFloorSetting()
    : FDrawings(MakeObject<TCaBluePrintList>()), FStoreys(MakeObject<TCaBuildingFloorList>()),
      FFloorPage(*FStoreys, *FDrawings), FDrawingPage(*FDrawings, *FStoreys)
{
    // Any edit inside the three steel frames is a change of the frame.
    const auto modified = [this] { SetHaveModify(true); };
    // A changed grade or anchorage table derives every material's anchorage again.
    const auto rulesChanged = [this] {
        SetHaveModify(true);
        FMaterials.RecalcAllAnchorage();
    };
    FSeismicFrame.OnModified = rulesChanged;
    FAnchorageFrame.OnModified = rulesChanged;
    FCoverFrame.OnModified = modified;
    FMaterials.OnModified = modified;
    // The frame can keep this pointer because a reload assigns into the same storey list and does
    // not replace the object.
    FSeismicFrame.SetBuildingFloors(FStoreys.get());
}

// The lists are freed by hand inside the suspend scope. Left to member destruction they would go
// after the scope had ended, with undo recording active again.
TBluePrintFloorSetting::~TBluePrintFloorSetting()
{
    const TUndoSuspendScope suspended;
    FDrawings.reset();
    FStoreys.reset();
}

bool TBluePrintFloorSetting::LoadProject(TCaProject* Project)
{
    if (!Project)
        return false;
    FProject = Project;
    FDrawingPage.SetProject(Project);
    const fs::path steel = Project->GetProjectDir() / "钢筋计算规则";
    FSeismicFrame.Bind(Project, steel / "抗震等级设置.xml");
    FAnchorageFrame.Bind(Project, steel / "基础锚固.xml");
    FCoverFrame.Bind(Project);
    // The material pages receive the addresses of the tables held by the two frames, which is why
    // the rule changes above can make them derive anchorage again.
    FMaterials.Bind(Project, &FSeismicFrame.Grades(), &FAnchorageFrame.Anchors());
    LoadWorkingCopies();
    const TCaTabWallSettingList* switches = TabWallList(*Project);
    // A project without the switch list counts as having the switch on.
    FGenerateGZZ = !switches || switches->IsSwitchOn(kGenerateGZZ);
    // Cleared last, because LoadWorkingCopies can set the flag when it adds default storeys.
    ClearHaveModify();
    return true;
}

void TBluePrintFloorSetting::Unbind()
{
    {
        // Emptying the working lists must not be recorded as an undoable edit.
        const TUndoSuspendScope suspended;
        FDrawings->Clear();
        FStoreys->Clear();
    }
    FProject = nullptr;
    FDrawingPage.SetProject(nullptr);
    FSeismicFrame.Clear();
    FAnchorageFrame.Clear();
    FCoverFrame.Clear();
    FSeismicFrame.Bind(nullptr, {});
    FAnchorageFrame.Bind(nullptr, {});
    FCoverFrame.Bind(nullptr);
    FMaterials.Clear();
    FMaterials.Bind(nullptr, nullptr, nullptr);
    // Dropped without its ProjectSaved call, which is the step that lets the files of deleted
    // drawings go.
    FRemoval.reset();
    ClearHaveModify();
}

// Also runs at the end of an apply, so that further editing starts from what the project now
// holds.
void TBluePrintFloorSetting::LoadWorkingCopies()
{
    if (!FProject)
        return;
    {
        const TUndoSuspendScope suspended;
        FDrawingPage.LoadDrawings();
        FStoreys->Assign(FProject->GetBuildingFloorList());
    }
    FSeismicFrame.LoadFromProject();
    FAnchorageFrame.LoadFromProject();
    FCoverFrame.LoadFromProject();
    FMaterials.LoadFromProject();
    // Default storeys exist only in the working copy at this point, so adding them counts as a
    // change still to be applied.
    if (FFloorPage.EnsureDefaultStoreys())
        SetHaveModify(true);
    FProject->GetBuildingFloorList()->SortByFloorNo();
    FStoreys->CalcBotElevations();
    LoadEdits();
}

// Fills the texts directly and not through SetEditText, since loading must not mark the frame as
// modified.
void TBluePrintFloorSetting::LoadEdits()
{
    for (E edit : kEdits)
        FEdits[static_cast<std::size_t>(edit)] = FloatToStr(ProjectValue(FProject->Options(), edit));
}

// A text that does not parse is stored as 0, for example "abc", so ValidateInputs has to pass
// before this runs.
void TBluePrintFloorSetting::StoreEdits()
{
    for (E edit : kEdits)
        ProjectValue(FProject->Options(), edit) = StrToFloatDef(TrimText(EditText(edit)), 0);
}

// The text is kept exactly as typed and is not checked here. Setting the same text again still
// marks the frame as modified.
void TBluePrintFloorSetting::SetEditText(TFloorSettingEdit Edit, std::string Text)
{
    FEdits[static_cast<std::size_t>(Edit)] = std::move(Text);
    SetHaveModify(true);
}

// The handler runs only on the step from unmodified to modified, so repeated edits do not call it
// again.
void TBluePrintFloorSetting::SetHaveModify(bool Value)
{
    if (FHaveModify || !Value)
        return;
    FHaveModify = true;
    if (OnModifiedChanged)
        OnModifiedChanged();
}

// Unlike SetHaveModify, this calls the handler even when the flag was already down, so the host is
// told after each load.
void TBluePrintFloorSetting::ClearHaveModify()
{
    FHaveModify = false;
    if (OnModifiedChanged)
        OnModifiedChanged();
}

// Two passes: blank elevations first, then all six edits in full. With "abc" as the base top and a
// blank natural ground, the blank one is told first although it comes later in the order.
bool TBluePrintFloorSetting::ValidateInputs()
{
    const auto refuse = [this](E Edit, const std::string& Message) {
        ShowInformation(Message);
        if (OnShowEdit)
            OnShowEdit(Edit);
        return false;
    };
    // The three elevations must be there before any value is checked.
    for (E edit : {E::BaseTop, E::DesignGround, E::NaturalGround})
        if (TrimText(EditText(edit)).empty())
            return refuse(edit, FloorSettingEditError(edit, {}));
    for (E edit : kEdits)
        if (const std::string error = FloorSettingEditError(edit, EditText(edit)); !error.empty())
            return refuse(edit, error);
    return true;
}

void TBluePrintFloorSetting::SortFloors() { FStoreys->SortByFloorNo(); }

bool TBluePrintFloorSetting::ConfirmMissingFloors()
{
    if (!FProject)
        return false;
    if (FStoreys->GetCount() == 0) {
        ShowInformation("工程还未添加楼层！");
        return false;
    }
    TStringList missing;
    FStoreys->GetMissingFloorNumbers(missing);
    if (missing.Count() == 0)
        return true;
    // The user's answer is the result, so a yes lets the save go on with the gaps left as they
    // are.
    return Notifier().ShowMessage(TMessageKind::Confirmation,
                                  "工程中缺失楼层：" + FloorNumbersToFloorNoText(missing) + "\r\n是否保存?", "提示");
}

// A project drawing stays only if a working copy has its ID and is not marked NeedDelete. With
// project drawings A, B and C and working copies A and a marked C, both B and C are removed.
// FProject and FRemoval must be set, which ApplyToProject sees to.
void TBluePrintFloorSetting::RemoveDeletedDrawings()
{
    if (!FDrawingPage.GetDrawingDeleted() && !FDrawingPage.GetDrawingsAdded())
        return;
    TCaBluePrintList& drawings = *FProject->GetBluePrintList();
    // Walked from the end, so that removing an entry does not shift those still to be visited.
    for (int i = drawings.GetCount() - 1; i >= 0; --i) {
        TCaBluePrint* drawing = drawings.EntryAt(i);
        const std::string id = drawing->GetID();
        bool kept = false;
        for (int w = 0; w < FDrawings->GetCount() && !kept; ++w)
            kept = FDrawings->EntryAt(w)->GetID() == id && !FDrawings->EntryAt(w)->NeedDelete;
        if (kept)
            continue;
        // The view is reset while the drawing still exists, before the removal takes it away.
        if (drawing == drawings.GetCurrentBluePrint() && OnResetView)
            OnResetView();
        FRemoval->Remove(drawing);
    }
}

bool TBluePrintFloorSetting::ApplyToProject()
{
    if (!FProject)
        return false;
    // Checked before anything is written. The first name that is too long is replaced by the
    // default name in the working copy, and the apply stops there.
    for (TCaBaseFloor* storey : FStoreys->Floors())
        if (Utf8Length(storey->GetName()) > kMaxStoreyName) {
            ShowInformation("楼层名超过20个字符，请重输！");
            storey->SetName(DefaultStoreyName(storey->GetFloorNo()));
            return false;
        }
    // Must exist before RemoveDeletedDrawings, which removes through it, and is kept afterwards
    // for ProjectSaved.
    FRemoval = std::make_unique<TDrawingRemoval>(*FProject);
    RemoveDeletedDrawings();
    StoreEdits();
    {
        // The destructor lowers the flag even when the commit throws, so IsLoadingImages cannot
        // stay true.
        struct TLoadingImages {
            bool& FFlag;
            explicit TLoadingImages(bool& Flag) : FFlag(Flag) { FFlag = true; }
            ~TLoadingImages() { FFlag = false; }
        } const loading(FLoadingImages);
        FDrawingPage.CommitDrawings();
    }
    FProject->GetBuildingFloorList()->Assign(FStoreys.get());
    FMaterials.ApplyToProject();
    CommitSteelTables();
    LoadWorkingCopies();
    if (TCaComponentSetList* sets = FProject->GetComponentSetList())
        sets->RefreshInheritedDefaults();
    // Tested after the reload, which can itself raise the flag by adding default storeys. Without
    // a change the project is not marked dirty.
    if (FHaveModify) {
        FProject->SetDirty(true);
        ClearHaveModify();
    }
    Progress().StepProgress(1);
    TCaBusiMediator::ResyncBluePrintComponentFloors(FProject);
    FDrawings->UnselectAll();
    SaveGenerationSwitches();
    return true;
}

// Each frame first hands its table to the project and then writes its file. The folder is created
// beforehand because a new project may not have it yet.
void TBluePrintFloorSetting::CommitSteelTables()
{
    std::error_code error;
    fs::create_directories(FProject->GetProjectDir() / "钢筋计算规则", error);
    FCoverFrame.ApplyToProject();
    FCoverFrame.SaveToFile();
    FSeismicFrame.ApplyToProject();
    FSeismicFrame.SaveToFile();
    FAnchorageFrame.ApplyToProject();
    FAnchorageFrame.SaveToFile();
}

// The first switch goes back as it was loaded, while the second is set to "是" whatever it held
// before. The whole calculation settings file is then written.
void TBluePrintFloorSetting::SaveGenerationSwitches()
{
    TCaTabWallSettingList* switches = TabWallList(*FProject);
    if (!switches)
        return;
    SetSwitch(*switches, kGenerateGZZ, FGenerateGZZ ? "是" : "否");
    SetSwitch(*switches, kGenerateGL, "是");
    TCaProjectSettingsMngrs* settings = FProject->GetProjectSettingsMngrs();
    // Neither pointer needs a test here: TabWallList returned a list, which it does only when both
    // the manager and the calculation settings exist.
    auto* calc = dynamic_cast<TCaCalcSettingList*>(settings->GetSettingsList(TSettingsListKind::CalcSetting));
    const fs::path folder = FProject->GetProjectDir() / "计算设置";
    std::error_code error;
    fs::create_directories(folder, error);
    calc->SaveSettings(folder / "计算设置.xml");
}

// Does nothing when no apply has run since the last save.
void TBluePrintFloorSetting::ProjectSaved()
{
    if (FRemoval)
        FRemoval->ProjectSaved();
    FRemoval.reset();
}

// Takes back the delete marks so that the drawings are shown again. The other edits in the working
// copies are not undone here; that takes a new load.
void TBluePrintFloorSetting::DiscardChanges()
{
    if (FDrawingPage.GetDrawingDeleted() || FDrawingPage.GetDrawingsAdded())
        for (int i = 0; i < FDrawings->GetCount(); ++i)
            FDrawings->EntryAt(i)->NeedDelete = false;
    if (FProject)
        FProject->NotifyObservers(nullptr);
}

} // namespace kvld
