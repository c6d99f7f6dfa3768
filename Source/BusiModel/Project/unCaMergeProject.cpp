/*
 * Merges a source project into the open target: it checks that both fit, copies sheets, notes and
 * hand-entered components, and recalculates the result. The calls belong in the order
 * SetDocuments, CheckProjects, Execute, since Execute does not repeat the checks. Two maps of IDs,
 * emptied at the start of each run, link source rows to target sheets and copied instances to
 * their originals. The merge step comes first, and the recalculation then uses the maps to find
 * the partners again. Helpers at the top compare axis nets and map sheets to floors.
 */
#include "BusiModel/Project/unCaMergeProject.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldMergeSettings.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

KVLD_DEFINE_CLASS(TCaMergeProject, TObject, nullptr, {})

namespace fs = std::filesystem;

namespace {

constexpr const char* kMergeCaption = "合并工程";
// The transaction must be begun and committed with the same number, so both calls take it from
// here.
constexpr std::uint32_t kUndoSpace = 1;
constexpr const char* kNetsDiffer = "选择的工程轴网和已打开的工程不一致，请重新选择！";
constexpr const char* kDiskFull = "磁盘空间不足!";

// The limit itself still counts as near: with tolerance 1, 3000 and 3001 agree, while 3000 and
// 3002 do not.
bool Near(double A, double B, double Tolerance)
{
    return std::fabs(A - B) <= Tolerance;
}

// The nets of the list that are not assistant nets.
std::vector<TCaBaseAxisNet*> MainNets(const TCaProject& Project)
{
    // Assistant nets are left out, so a project with one main net and several assistant nets still
    // counts as having a single net. A project without a net list gives an empty result.
    std::vector<TCaBaseAxisNet*> nets;
    if (TCaAxisNetList* list = Project.GetAxisNetList())
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaBaseAxisNet* net = list->EntryAt(i); net && !dynamic_cast<TCaAssistantAxisNet*>(net))
                nets.push_back(net);
    return nets;
}

// Axes are compared position by position, so the same axes in another order do not match. Class,
// interval (within 1) and angle (within 0.1) decide, and nothing else of an axis is looked at:
// intervals 3000 and 3000.8 agree, 3000 and 3001.5 do not.
bool SameAxisList(TCaAxisList& A, TCaAxisList& B)
{
    if (A.GetCount() != B.GetCount() || A.GetAxisType() != B.GetAxisType())
        return false;
    for (int i = 0; i < A.GetCount(); ++i) {
        TCaBaseAxis* a = A.AxisAt(i);
        TCaBaseAxis* b = B.AxisAt(i);
        if (!a || !b)
            return a == b;
        if (std::string_view(a->ClassName()) != b->ClassName() || !Near(a->GetAxisInterVal(), b->GetAxisInterVal(), 1) ||
            !Near(a->GetAxisAngle(), b->GetAxisAngle(), 0.1))
            return false;
    }
    return true;
}

// Both nets must be of exactly the same class. The net's rotation is held to 0.01, tighter than
// the 0.1 allowed for the angles of single axes, and each side is compared only with the same side
// of the other net.
bool SameNets(TCaBaseAxisNet& A, TCaBaseAxisNet& B)
{
    if (std::string_view(A.ClassName()) != B.ClassName())
        return false;
    // Only nets of this kind carry the additional angle; for others both casts fail and the test
    // is passed over.
    auto* heteroA = dynamic_cast<TCaHeteroAxisNet*>(&A);
    auto* heteroB = dynamic_cast<TCaHeteroAxisNet*>(&B);
    if (heteroA && heteroB && !Near(heteroA->GetAxisRotateAngle(), heteroB->GetAxisRotateAngle(), 0.1))
        return false;
    if (!Near(A.GetRotateAngle(), B.GetRotateAngle(), 0.01))
        return false;
    return SameAxisList(A.GetLeftAxisList(), B.GetLeftAxisList()) &&
           SameAxisList(A.GetRightAxisList(), B.GetRightAxisList()) &&
           SameAxisList(A.GetUpAxisList(), B.GetUpAxisList()) && SameAxisList(A.GetDownAxisList(), B.GetDownAxisList());
}

// The girders whose drawn steel follows their copies.
bool IsGirderSet(const TCaComponentSet& Set)
{
    const std::string kind = Set.GetCompSubClass();
    return kind == "基础梁" || kind == "框架梁" || kind == "非框架梁" || kind == "屋面框架梁";
}

// The answer is always false, so a failing check can show its message and return in one statement.
bool Refuse(std::string_view Text)
{
    kvld::ShowInformation(Text);
    return false;
}

// The result is nullptr when the sheet has no link or one of another class; callers test for it.
TCaAxisNetListLink* AxisLink(TCaBluePrint& Sheet)
{
    return dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
}

// The first drawing-file entry of that file name in any ASCII case; empty
// when none.
std::string FindFileEntry(TcaBluePrintFileList* Files, std::string_view FileName)
{
    if (!Files)
        return {};
    for (int i = 0; i < Files->GetCount(); ++i)
        if (TCaBluePrintFile* file = Files->EntryAt(i); file && kvld::SameText(file->GetBluePrintFileName(), FileName))
            return file->GetIDPath();
    return {};
}

// The sheet's floor mapping lists every floor of the project whose number
// overlaps the sheet's floor text, in the project's order.
void MapOverlappingFloors(TCaProject& Project, TCaBluePrint& Sheet)
{
    TCaBluePrintMapToFloor* map = Sheet.GetMapToFloor();
    // Old entries go first, so mapping a sheet again does not pile up floors.
    map->ClearFloors();
    map->SetFloorNo(Sheet.GetFloorName());
    TCaFloorList* floors = Project.GetFloorList();
    // A sheet without a floor text leaves here with its mapping emptied.
    if (!floors || Sheet.GetFloorName().empty())
        return;
    for (int i = 0; i < floors->GetCount(); ++i)
        if (TCaBaseFloor* floor = floors->FloorAt(i); floor && FloorRangesOverlap(floor->GetFloorNo(), Sheet.GetFloorName()))
            map->AddFloor(*floor);
}

} // namespace

TCaMergeProject::TCaMergeProject(std::unique_ptr<ICaMergeGuide> Guide) : FGuide(std::move(Guide)) {}

TCaMergeProject::~TCaMergeProject() = default;

bool TCaMergeProject::SetDocuments(TCaDocument* MainDocument, TCaDocument* SourceDocument)
{
    if (!MainDocument || !SourceDocument)
        return false;
    FMainDocument = MainDocument;
    FSourceDocument = SourceDocument;
    // The projects are taken once. If a document gets another project later, SetDocuments has to
    // be called again before checking or merging.
    FMainProject = MainDocument->GetProject();
    FSourceProject = SourceDocument->GetProject();
    if (FGuide)
        FGuide->LoadProjects(FMainProject, FSourceProject);
    return true;
}

bool TCaMergeProject::CheckProjects()
{
    if (!FSourceProject || !FMainProject)
        return false;
    // Only a source version that compares higher is refused; an equal or lower one goes on to the
    // library checks.
    if (kvld::CompareStr(FSourceProject->GetFileVersion(), FMainProject->GetFileVersion()) > 0)
        return Refuse("选择的工程版本不能高于已打开工程，请重新选择！");
    // Library names, here and in the next check, may differ in ASCII case.
    if (!kvld::SameText(FSourceProject->GetQDLibName(), FMainProject->GetQDLibName()))
        return Refuse("选择的工程清单库与打开工程不同，请重新选择！");
    if (!kvld::SameText(FSourceProject->GetDELibName(), FMainProject->GetDELibName()))
        return Refuse("选择的工程定额库与打开工程不同，请重新选择！");
    return CheckAxisNets();
}

bool TCaMergeProject::CheckAxisNets()
{
    if (!FSourceProject || !FMainProject)
        return false;
    const std::vector<TCaBaseAxisNet*> target = MainNets(*FMainProject);
    const std::vector<TCaBaseAxisNet*> source = MainNets(*FSourceProject);
    // The counts are settled before any comparison, so that front() below refers to the one main
    // net of each project.
    if (target.size() > 1)
        return Refuse("含有多个轴网的工程暂不支持合并！");
    if (source.size() > 1)
        return Refuse("含有多个轴网的工程暂不支持合并，请重新选择！");
    if (source.empty())
        return Refuse("选择的工程未定义轴网，请重新选择！");
    // The test for an empty target must stand first, because front() of an empty vector is
    // undefined. A target without a main net gets the same message as one whose net differs.
    if (target.empty() || !SameNets(*target.front(), *source.front()))
        return Refuse(kNetsDiffer);
    return true;
}

bool TCaMergeProject::Execute()
{
    // The guide opens only when it and both projects are present, and any result other than 1 ends
    // here before a transaction is begun.
    if (!FGuide || !FMainProject || !FSourceProject || FGuide->ShowModal() != 1)
        return false;
    // The choice is read after the guide has closed, since the user makes it there: 0 gives true,
    // 1 gives false.
    FKeepCurrent = FGuide->GetConflictChoice() == 0;
    // Pairs left from an earlier run would otherwise be resolved again by Recalculate.
    FInstanceMap.clear();
    FBluePrintMap.clear();
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginTransaction(kMergeCaption, kUndoSpace);
    // What was merged until an error stays: the transaction is committed and
    // the history cleared in every case.
    struct TCloser {
        TCaUndoRedoManager& Undo;
        ~TCloser()
        {
            // The commit must precede the clearing, so that the history being emptied already
            // includes this merge.
            Undo.CommitTransaction(kUndoSpace);
            Undo.ClearHistory();
        }
    } closer{undo};
    // Merging has to come first, because Recalculate looks up sheets and instances through the
    // maps.
    MergeAll();
    Recalculate();
    return true;
}

void TCaMergeProject::Recalculate()
{
    kvld::IProgress& progress = kvld::Progress();
    // The clean-up sits in a destructor, so the progress display is closed and the observers are
    // told also when a calculation throws.
    struct TAfter {
        kvld::IProgress& Progress;
        TCaProject& Project;
        ~TAfter()
        {
            Progress.HideProgressMessage(true);
            Project.NotifyObservers(nullptr);
        }
    } after{progress, *FMainProject};
    TCaBluePrintComponentList* instances = FMainProject->GetBluePrintComponentList();
    TCaComponentList* components = FMainProject->GetComponentList();
    const int count = (instances ? instances->GetCount() : 0) + (components ? components->GetCount() : 0);
    progress.ShowProgress("正在计算合并后的工程，请稍候....", false, true);
    // The scale is a tenth of the objects, rounded down: 240 instances and 60 components give 30.
    progress.SetProgressMax(count / 10);
    TCaBusiMediator::ResyncBluePrintComponentFloors(FMainProject);
    progress.StepProgress(1);
    if (instances)
        instances->SortByKindAndIndex();
    // Spans and floors are copied after this pass, so it cannot overwrite them; the pass at the
    // end then works with the copied values.
    FMainProject->RecalculateAll();
    // Each path is resolved in its own project, the copy in the target and the original in the
    // source. A pair with either side no longer found is skipped.
    for (const auto& [copyPath, sourcePath] : FInstanceMap) {
        auto* copy = dynamic_cast<TCaBluePrintComponent*>(FMainProject->FindByIDPath(copyPath));
        auto* source = dynamic_cast<TCaBluePrintComponent*>(FSourceProject->FindByIDPath(sourcePath));
        if (copy && source)
            copy->CopySpansAndFloors(*source);
    }
    TCaBluePrintList* sheets = FMainProject->GetBluePrintList();
    for (TCaBluePrintMergeItem* item : FGuide->GetSourceItems()) {
        TCaBluePrint* target = item ? TargetSheetOf(*item) : nullptr;
        std::vector<TCaComponentSet*> sets;
        // A null item yields a null target, which is tested first, so the item is not dereferenced
        // then. Rows without chosen sets, or with no girder kind among them, have no steel to
        // bring over.
        if (!target || !item->GetChosenCompSets(&sets) ||
            std::none_of(sets.begin(), sets.end(), [](TCaComponentSet* Set) { return IsGirderSet(*Set); }))
            continue;
        MergeGirderSteelShapes(*item->GetBluePrint(), *target);
        progress.StepProgress(1);
    }
    if (sheets)
        sheets->UnselectAllShapes();
    // The marks must be reset before the last pass, after the spans, floors and girder steel have
    // been brought over.
    if (instances)
        instances->ResetCalculated();
    FMainProject->RecalculateAll();
}

// The lookup goes from row ID to sheet ID to the sheet now in the target's list, so a sheet that
// has left the list gives nullptr and not a dangling pointer.
TCaBluePrint* TCaMergeProject::TargetSheetOf(TCaBluePrintMergeItem& Item) const
{
    TCaBluePrintList* sheets = FMainProject->GetBluePrintList();
    for (const auto& [itemID, sheetID] : FBluePrintMap)
        if (itemID == Item.GetID() && sheets)
            for (int i = 0; i < sheets->GetCount(); ++i)
                if (TCaBluePrint* sheet = sheets->EntryAt(i); sheet && sheet->GetID() == sheetID)
                    return sheet;
    return nullptr;
}

void TCaMergeProject::MergeAll()
{
    kvld::IProgress& progress = kvld::Progress();
    const std::vector<TCaBluePrintMergeItem*> items = FGuide->GetSourceItems();
    struct THide {
        kvld::IProgress& Progress;
        ~THide() { Progress.HideProgressMessage(true); }
    } hide{progress};
    progress.StepProgress(1);
    progress.ShowProgress("正在合并工程，请稍候....", false, true);
    // One step per row plus five fixed ones: after each of the two calculations, after settings
    // and floorless sets, after the whole CAD sheets, and at the end. Four rows give 9.
    progress.SetProgressMax(static_cast<int>(items.size()) + 5);
    // Both projects are calculated before anything is copied; one already marked as calculated is
    // not calculated again.
    if (!FMainProject->GetCalculated())
        FMainProject->RecalculateAll();
    progress.StepProgress(1);
    if (!FSourceProject->GetCalculated())
        FSourceProject->RecalculateAll();
    progress.StepProgress(1);
    // The user's conflict choice is handed on here, so it governs the settings as well as
    // overlapping shapes.
    kvld::MergeProjectSettings(*FMainProject, *FSourceProject, FKeepCurrent);
    MergeFloorlessDoorWindowSets();
    progress.StepProgress(1);
    for (TCaBluePrintMergeItem* item : items) {
        if (TCaBluePrint* target = item ? PrepareTargetBluePrint(*item) : nullptr) {
            // The pair is recorded before any set is merged, so a sheet with no chosen sets still
            // counts as prepared. Its notes are copied too.
            FBluePrintMap.emplace_back(item->GetID(), target->GetID());
            std::vector<TCaComponentSet*> sets;
            if (item->GetChosenCompSets(&sets))
                MergeComponentSets(*item->GetBluePrint(), *target, sets);
            CopyNotes(*item->GetBluePrint(), *target);
        }
        progress.StepProgress(1);
    }
    // Whole CAD sheets come along only if at least one row was prepared; they do not depend on the
    // rows chosen in the guide.
    if (!FBluePrintMap.empty())
        if (TCaBluePrintList* sheets = FSourceProject->GetBluePrintList())
            for (int i = 0; i < sheets->GetCount(); ++i)
                if (TCaBluePrint* sheet = sheets->EntryAt(i); sheet && kvld::IsWholeCadBluePrint(*sheet)) {
                    // Only the file name is kept, because the drawings lie directly in the
                    // target's drawing folder whatever folder they came from.
                    const std::string name = fs::path(sheet->GetImageFileName()).filename().string();
                    const fs::path path = fs::path(FMainProject->GetProjectFolder()) / kBluePrintFolder / name;
                    std::error_code error;
                    // A sheet is passed over only when both its file and a sheet of its name are
                    // already in the target. If just one of them is there, a copy is still added.
                    if (fs::exists(path, error) && FMainProject->GetBluePrintList()->FindByName(sheet->GetName()))
                        continue;
                    // False leaves out floor text, workspace data and floor mapping. A failed copy
                    // does not stop the remaining sheets.
                    AddSheetCopy(*sheet, false);
                }
    progress.StepProgress(1);
    if (FGuide->GetMergeManualInput())
        MergeManualInputComps();
    progress.StepProgress(1);
}

void TCaMergeProject::MergeManualInputComps()
{
    TCaManualInputCompList* source = FSourceProject ? FSourceProject->GetManualInputCompList() : nullptr;
    TCaManualInputCompList* target = FMainProject ? FMainProject->GetManualInputCompList() : nullptr;
    if (!source || !target)
        return;
    for (int i = 0; i < source->GetCount(); ++i) {
        // Items of another class are passed over.
        auto* component = dynamic_cast<TCaManualInputComp*>(source->GetItem(i));
        if (!component)
            continue;
        auto copy = kvld::MakeObject<TCaManualInputComp>();
        copy->SetOwner(target);
        copy->Assign(component);
        copy->SetCompSpec(component->GetCompSpec());
        copy->SetCompSubClass(component->GetCompSubClass());
        copy->SetCompCategory(component->GetCompCategory());
        // The name is set after Assign, so the free name stands whatever Assign has copied.
        copy->SetName(target->MakeUniqueName(component->GetName()));
        // A negative index means the list did not take the copy; the holder then keeps it and
        // frees it. Releasing it before Add would leak a refused one.
        if (target->Add(copy.get()) >= 0)
            copy.release();
    }
    // The callback runs even when no component was copied, but not when either list is missing.
    if (OnManualInputMerged)
        OnManualInputMerged(*FMainProject);
}

TCaBluePrint* TCaMergeProject::PrepareTargetBluePrint(TCaBluePrintMergeItem& Item)
{
    TCaBluePrint* source = Item.GetBluePrint();
    // A row that the user has not related, or one without a sheet, is left out of the merge.
    if (!Item.GetRelate() || !source || !FMainProject)
        return nullptr;
    TCaBluePrint* target = nullptr;
    // An existing related sheet is used as it stands, and its own floor text wins; the source's
    // text only fills an empty one. Without a related sheet a new one is made, with its floors.
    if (TCaBluePrintMergeItem* related = Item.GetRelation(); related && related->GetBluePrint()) {
        target = related->GetBluePrint();
        if (target->GetFloorName().empty())
            target->SetFloorName(source->GetFloorName());
    } else {
        target = AddSheetCopy(*source, true);
        if (!target)
            return nullptr;
    }
    TCaAxisNetListLink* targetLink = AxisLink(*target);
    TCaAxisNetListLink* sourceLink = AxisLink(*source);
    // The reference point is taken over only when the target sheet has no axis net placed and the
    // source sheet has. A placement already on the target sheet is not moved.
    if (targetLink && sourceLink && !targetLink->GetHasAxisNet() && sourceLink->GetHasAxisNet()) {
        targetLink->SetRefPoint(sourceLink->GetRefX(), sourceLink->GetRefY());
        targetLink->SetHasAxisNet(true);
    }
    return target;
}

TCaBluePrint* TCaMergeProject::AddSheetCopy(TCaBluePrint& Source, bool WithFloors)
{
    TCaBluePrintList* sheets = FMainProject->GetBluePrintList();
    if (!sheets)
        return nullptr;
    const std::string fileName = fs::path(Source.GetImageFileName()).filename().string();
    const fs::path path = fs::path(FMainProject->GetProjectFolder()) / kBluePrintFolder / fileName;
    std::error_code error;
    std::string fileEntry;
    // A file of this name already in the folder is used and not overwritten. Its entry may come
    // back empty when the file list does not know it.
    if (fs::exists(path, error)) {
        fileEntry = FindFileEntry(FMainProject->GetBluePrintFileList(), fileName);
    } else {
        // An existing folder is no error here, and a folder that could not be made shows up in the
        // copy that follows.
        fs::create_directories(path.parent_path(), error);
        // The empty name is tested first, since the path would then name the folder itself. The
        // copy reports failure through the error code instead of throwing, and no sheet has been
        // created yet at this point.
        if (fileName.empty() || !fs::copy_file(Source.GetImageFileName(), path, fs::copy_options::none, error)) {
            kvld::ShowInformation(kDiskFull);
            return nullptr;
        }
        if (TcaBluePrintFileList* files = FMainProject->GetBluePrintFileList())
            fileEntry = files->AddFile(path);
    }
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    sheet->SetOwner(sheets);
    // The free name is sought before the sheet joins the list, so it cannot collide with itself.
    sheet->SetName(sheets->MakeUniqueName(Source.GetName()));
    sheet->SetBluePrintType(Source.GetBluePrintType());
    sheet->AssignScale(Source);
    sheet->SetImageKind(Source.GetImageKind());
    sheet->SetFileIDPath(fileEntry);
    // The copy lies in the drawing folder: its plain name, the one form a
    // project file reads back; a full path would be dropped on reopening.
    sheet->SetImageFileName(fileName);
    if (WithFloors) {
        sheet->SetFloorName(Source.GetFloorName());
        sheet->GetWorkspaceData().Assign(&Source.GetWorkspaceData());
    }
    sheets->Add(sheet.get());
    TCaBluePrint* added = sheet.release();
    // The mapping reads the sheet's floor text, so it can only follow the block that sets it.
    if (WithFloors)
        MapOverlappingFloors(*FMainProject, *added);
    return added;
}

void TCaMergeProject::CopyNotes(TCaBluePrint& Source, TCaBluePrint& Target)
{
    TCaNoteList& notes = Source.GetNoteList();
    for (int i = 0; i < notes.GetCount(); ++i) {
        // Entries of the list that are no TCaNote are passed over.
        auto* note = dynamic_cast<TCaNote*>(notes.GetItem(i));
        if (!note)
            continue;
        auto copy = kvld::MakeObject<TCaNote>();
        copy->SetOwner(&Target.GetNoteList());
        copy->Assign(note);
        // As with the hand-entered components, the copy is released only once the list has
        // accepted it, and a refused one is freed at the end of the pass.
        if (Target.GetNoteList().Add(copy.get()) >= 0)
            copy.release();
    }
}
