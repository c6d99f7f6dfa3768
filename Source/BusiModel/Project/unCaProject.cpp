/*
 * Keeps a take-off project together: it creates and owns the lists, answers lookups by ID and ID
 * path, and reads and writes the project as XML. The project file holds options and small children
 * in place, while larger lists go to files of their own, named by GUID and found again through the
 * reference left in the XML. Reading starts with the attributes, whose file version steers later
 * steps, and ends in EndElement, which binds lists to each other and upgrades older files. Change
 * messages from the items meet in DispatchMessage, which marks figures out of date until
 * RecalculateAll has run.
 */
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "BusiModel/Project/kvldGuidFileCleanup.h"

#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/kvldRegisteredEntry.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include "BusiModel/Project/unCaProjectObserverIntf.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/kvldSlabBarSteelStale.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/unCaHashTable.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldBookmarkFiles.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Project/unCaTabCompOperatorType.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Cipher/kvldPasswordDigest.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgramVersion.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldVersion.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaProject, TCaBaseItemNotify, kvld::NewModelObject<TCaProject>, {})

template <class T> T* TCaProject::OwnList()
{
    // FStoredLists owns the list from the second line on; the returned pointer is a borrowed one
    // that the constructor keeps in a typed member. Both must go together, which is what
    // FreeStoredList does. The position in FStoredLists is also the position in the search order
    // of WalkByIDPath, FindChildByID and FindByID.
    T* list = kvld::NewObject<T>();
    FStoredLists.emplace_back(list);
    list->SetOwner(this);
    return list;
}

// The generator exists before the base item takes the project's own ID. The
// settings manager is made before it has an owner, so its lists draw no IDs.
TCaProject::TCaProject()
    : FIDPathHash(std::make_unique<TCaItemIDPathHash>(1024)),
      FIDPathRestoreSerial(TCaUndoRedoManager::GetInstance().RestoreSerial()),
      FIDGenerator(kvld::MakeObject<TCaIDGenerator>()),
      FCompLabels(std::make_unique<TCaCompLabelKeyBoardList>()),
      FProjectSettingsMngrs(kvld::MakeObject<TCaProjectSettingsMngrs>()),
      FCadPictureList(std::make_unique<TCaCadPictureList>()),
      FCadBufferList(std::make_unique<TCaCadBufferList>())
{
    // The project draws its own ID before any list is attached to it, so the lists below already
    // have an owner with its final number.
    InitID();
    FPrjSurvey = OwnList<TCaPrjSurvey>();
    // The order of the lookups by ID path.
    FComponentList = OwnList<TCaComponentList>();
    FBluePrintComponentList = OwnList<TCaBluePrintComponentList>();
    FComponentSetList = OwnList<TCaComponentSetList>();
    FBluePrintList = OwnList<TCaBluePrintList>();
    FQDDEItemList = OwnList<TCaQDDEItemList>();
    FCompSummaryList = OwnList<TCaCompSummaryList>();
    FSteelSummaryList = OwnList<TCaSteelSummaryList>();
    FFarCompSummaryList = OwnList<TCaFartherCompSummaryList>();
    FBluePrintFileList = OwnList<TcaBluePrintFileList>();
    // A second list of the same class as FBluePrintList. Lookups reach it through FStoredLists,
    // but neither ListFiles nor SaveToStream names it, so its contents are not written with the
    // project.
    FSecondBluePrintList = OwnList<TCaBluePrintList>();
    FAxisNetList = OwnList<TCaAxisNetList>();
    FManualInputCompList = OwnList<TCaManualInputCompList>();
    FBookmarkList = OwnList<TCaBookmarkList>();
    FTabCompType = OwnList<TCaTabCompOperatorType>();
    // Kept without an owner: its indicators draw no IDs from the project, so
    // showing them never changes what the project file stores.
    FIndicatorList = kvld::NewObject<TCaIndicatorList>();
    // Held by a member of its own instead of FStoredLists, so each lookup names it explicitly and
    // asks it last.
    FPrecisionList = kvld::MakeObject<TCaPrecisionList>();
    FPrecisionList->SetOwner(this);
    FProjectSettingsMngrs->SetOwner(this);
    // Owned by the project yet outside FStoredLists, so the ID lookups and IsOwnChild do not know
    // it. An item below it would therefore fail IsLiveAt.
    FOverlapList = kvld::MakeObject<TCaOverlapList>();
    FOverlapList->SetOwner(this);
}

namespace {

// One step of the teardown: a failure while one object is freed is dropped, so
// that the next one is still freed.
template <class Step> void Guarded(Step&& Run) noexcept
{
    try {
        Run();
    } catch (...) {
    }
}

} // namespace

// Frees one list made by OwnList. The member is passed by reference and cleared before the list is
// destroyed, so the getters that test it answer null or empty while the list's items are still
// going, instead of reaching into a half-destroyed list.
template <class T> void TCaProject::FreeStoredList(T*& List)
{
    const TCaBaseItem* doomed = List;
    List = nullptr;
    const auto it = std::find_if(FStoredLists.begin(), FStoredLists.end(),
                                 [&](const auto& Held) { return Held.get() == doomed; });
    // A member cleared earlier matches no held list, so a repeated call frees nothing.
    if (it == FStoredLists.end())
        return;
    // Out of the lookups before it goes: its items may still ask the project.
    std::unique_ptr<TCaBaseItem> owned = std::move(*it);
    FStoredLists.erase(it);
    // Destroyed at this point rather than at the end of the scope, when the member is already null
    // and FStoredLists no longer contains the list.
    owned.reset();
}

// Takes the project apart in a fixed order, each step guarded on its own. The lists are freed by
// name, not by letting the vector go, because their items may still ask the project for other
// lists while they are destroyed. A list added to the constructor needs a step here at the place
// its dependencies call for.
TCaProject::~TCaProject()
{
    // Set before anything is freed: DispatchMessage then swallows CM_CHANGE, so items reporting
    // changes as they go cannot send a notification into lists that have already been freed.
    FDestroying = true;
    Guarded([&] { kvld::SetFiguresOutOfDate(*this, false); });
    // Lists adopted from elsewhere leave while the project is still whole.
    Guarded([&] {
        while (!FOwnedLists.empty())
            FOwnedLists.pop_back();
    });
    Guarded([&] { FCopyMap.Clear(); });
    Guarded([&] { FIDGenerator.reset(); });
    Guarded([&] {
        // The project does not own its observers; this forgets the pointers and frees none of the
        // forms.
        while (!FObservers.empty())
            FObservers.pop_back();
    });
    Guarded([&] { FreeStoredList(FPrjSurvey); });
    Guarded([&] { FreeStoredList(FComponentList); });
    Guarded([&] { FreeStoredList(FManualInputCompList); });
    Guarded([&] { FreeStoredList(FBluePrintList); });
    Guarded([&] { FreeStoredList(FBluePrintFileList); });
    Guarded([&] { FreeStoredList(FSecondBluePrintList); });
    Guarded([&] { FreeStoredList(FQDDEItemList); });
    Guarded([&] { FreeStoredList(FBookmarkList); });
    Guarded([&] { FPrecisionList.reset(); });
    Guarded([&] { FreeStoredList(FTabCompType); });
    // The indicator list is a raw pointer owned by this class and held by no vector, so it is
    // wrapped here to be deleted. The exchange clears the member before the deletion starts.
    Guarded([&] { std::unique_ptr<TCaIndicatorList>(std::exchange(FIndicatorList, nullptr)).reset(); });
    Guarded([&] { FreeStoredList(FCompSummaryList); });
    Guarded([&] { FreeStoredList(FSteelSummaryList); });
    Guarded([&] { FOptions.DefStatNotes.clear(); });
    Guarded([&] { FCompTypeList.reset(); });
    Guarded([&] { FreeStoredList(FComponentSetList); });
    Guarded([&] { FreeStoredList(FBluePrintComponentList); });
    Guarded([&] { FProjectSettingsMngrs.reset(); });
    Guarded([&] { FreeStoredList(FAxisNetList); });
    Guarded([&] { FCompLabels.reset(); });
    Guarded([&] { FreeStoredList(FFarCompSummaryList); });
    Guarded([&] { FOverlapList.reset(); });
    Guarded([&] {
        // Already empty when the named steps have run, since they cover each OwnList call of the
        // constructor. It catches a list that was added there without a step of its own here.
        while (!FStoredLists.empty())
            FStoredLists.pop_back();
    });
    // The ID-path cache goes last, with the members: items unregister their paths
    // with it until the last of them has gone.
}

// The way to the ID-path cache for the methods below; using FIDPathHash directly would skip the
// check against the undo manager. If the serial was 7 at the last look and is 8 now, the cache is
// emptied once, and later calls find 8 and leave it alone.
TCaItemIDPathHash& TCaProject::IDPathHash()
{
    // Pages written back since the last look may have made cached objects vanish
    // or come back; what the cache held is then forgotten.
    const std::uint64_t serial = TCaUndoRedoManager::GetInstance().RestoreSerial();
    if (serial != FIDPathRestoreSerial) {
        // The whole cache goes, as the serial does not tell which objects were affected.
        // FindByIDPath fills it again entry by entry from what its walk finds.
        FIDPathHash->ClearAll();
        FIDPathRestoreSerial = serial;
    }
    return *FIDPathHash;
}

// Tells by pointer comparison whether the project itself holds the child; the child is not
// dereferenced. It also knows the settings manager, which WalkByIDPath does not visit, so items
// below that one can still be confirmed when the registry names them.
bool TCaProject::IsOwnChild(const TObject* Child) const
{
    const auto held = [&](const auto& List) { return List.get() == Child; };
    return Child == FPrecisionList.get() || Child == FProjectSettingsMngrs.get() || Child == FCompTypeList.get()
        || std::any_of(FOwnedLists.begin(), FOwnedLists.end(), held)
        || std::any_of(FStoredLists.begin(), FStoredLists.end(), held);
}

// Confirms that a remembered item may be handed out for a path. The item must report exactly this
// path, and from it up to the project each owner must still hold the one below. For an item in a
// component list, the first round checks item against list, and the second finds the project as
// owner and ends in IsOwnChild.
bool TCaProject::IsLiveAt(TObject* Item, std::string_view Path) const
{
    auto* child = kvld::BaseItemOf(Item);
    // The path is compared first because it is the cheaper test and already turns away an item
    // that was renumbered or moved.
    if (!child || child->GetIDPath() != Path)
        return false;
    // For the project itself the loop does not run, and a matching path is enough.
    while (child != this) {
        TObject* owner = child->GetOwner();
        // An item without an owner has been taken out of the tree, even if it still exists.
        if (!owner)
            return false;
        if (owner == this)
            return IsOwnChild(child);
        // The owner pointer kept in the child proves nothing alone: the owner has to confirm that
        // it still holds the child, or an item taken out of its list would pass.
        if (!kvld::LiesInOwner(*child, owner))
            return false;
        child = kvld::BaseItemOf(owner);
        if (!child)
            return false;
    }
    return true;
}

void TCaProject::InitID()
{
    // Called by the base constructor before the generator exists, then again here.
    if (FIDGenerator)
        FID = FIDGenerator->NextID();
    else
        TCaBaseItemNotify::InitID();
}

// Asks three sources, the cheapest first: the kept answers, the registry, then a walk down the
// lists. A registry record is returned only after IsLiveAt has confirmed it, so a stale record
// costs a walk but does not give a wrong item.
TObject* TCaProject::FindByIDPath(std::string_view Path)
{
    // One cache stands in front of the registry and the walk: what they find
    // at its own path is kept outside the pages and answered again while its
    // chain of owners still holds it (kvldKeptPaths).
    const auto lookUp = [](TCaBaseItem& Root, std::string_view At) -> TObject* {
        auto& project = static_cast<TCaProject&>(Root);
        // Each list the walk passes asks only the entry that the registry
        // names for the path, not every entry before it.
        const auto walk = [&] {
            const kvld::TRegisteredEntryScope walking(project.IDPathHash(), project.GetID());
            return project.WalkByIDPath(At);
        };
        // An unnamed project goes straight to the walk and leaves the registry unread and
        // unfilled.
        if (project.GetName().empty())
            return walk();
        // The registry names what registered itself, parts held in fields
        // too, which no walk reaches.
        TCaItemIDPathHash& registry = project.IDPathHash();
        // The record of the path's own ID, also one kept under an older path:
        // a part held in a field below an item that took another ID or owner
        // lies at its new path, which only the registry can name.
        if (const auto record = registry.FindInSlot(At); record && record->Item) {
            if (project.IsLiveAt(record->Item, At)) {
                // The record was found through the ID although it carries an older path. Entering
                // the item under the path asked for lets the next search match at once.
                if (record->Key != At)
                    registry.Add(At, record->Item);
                return record->Item;
            }
            // A record of the path asked for whose item left it: the item
            // is kept under the path where it lies now, or never looked at
            // again (it may be freed later).
            if (record->Key == At) {
                auto* item = kvld::BaseItemOf(record->Item);
                const std::string now = item ? item->GetIDPath() : std::string();
                // Suppose the record says path A but the item now lies at B: it is entered under
                // B, and the search for A goes on to the walk. If B cannot be confirmed either,
                // the record for A is emptied instead.
                if (item && now != At && project.IsLiveAt(item, now))
                    registry.Add(now, item);
                else
                    registry.SetItem(At, nullptr);
            }
        }
        // Reached when the registry had no usable record, which is the normal case after
        // IDPathHash has emptied it.
        TObject* found = walk();
        // Undo empties the registry; what the walk finds where its own path
        // says is entered again, so that later walks through it stay short
        // (freed objects leave it through their destructors).
        if (found && found != &project && project.IsLiveAt(found, At) && !registry.SetItem(At, found))
            registry.Add(At, found);
        return found;
    };
    return kvld::FindKeptOrLookUp(*this, Path, !GetName().empty(), lookUp);
}

// Searches the tree without cache or registry. The project's own ID is taken off the front of the
// path and each list gets the remainder, so the lists compare paths relative to the project. The
// first list that answers wins, with adopted lists before the project's own.
TObject* TCaProject::WalkByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    // A path that starts with another ID does not belong to this project, and no list is asked.
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    for (const auto& list : FOwnedLists)
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    for (const auto& list : FStoredLists)
        if (TObject* found = list->FindByIDPath(rest))
            return found;
    // The member is tested directly; going through GetCompTypeList would create the type list
    // merely because something was searched for.
    if (FCompTypeList)
        if (TObject* found = FCompTypeList->FindByIDPath(rest))
            return found;
    return FPrecisionList->FindByIDPath(rest);
}

// Looks at the direct children only and compares their own IDs. FindByID differs in that it lets
// each list search its contents as well.
TObject* TCaProject::FindChildByID(std::string_view ID)
{
    for (const auto* lists : {&FOwnedLists, &FStoredLists})
        for (const auto& list : *lists)
            if (list->GetID() == ID)
                return list.get();
    if (FCompTypeList && FCompTypeList->GetID() == ID)
        return FCompTypeList.get();
    return FPrecisionList->GetID() == ID ? FPrecisionList.get() : nullptr;
}

// The base class and then the four lists are asked in turn until one answers true. The order
// matters, because lists after the one that answered add nothing to List.
bool TCaProject::CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List)
{
    if (TCaBaseItemNotify::CollectByClassName(ClassName, List))
        return true;
    for (TCaBaseItem* list : std::initializer_list<TCaBaseItem*>{FComponentSetList, FComponentList, FBluePrintList,
                                                                 FQDDEItemList})
        if (list && list->CollectByClassName(ClassName, List))
            return true;
    return false;
}

// Searches by bare ID instead of path, so it cannot skip a list by its head and may descend into
// all of them. FindByIDPath is the shorter way when the path is known.
TObject* TCaProject::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    for (const auto* lists : {&FOwnedLists, &FStoredLists})
        for (const auto& list : *lists)
            if (TObject* found = list->FindByID(ID))
                return found;
    if (FCompTypeList)
        if (TObject* found = FCompTypeList->FindByID(ID))
            return found;
    return FPrecisionList->FindByID(ID);
}

// The two events follow different rules: OnCheckDirty reports a change of the flag, OnDataChanged
// reports each modification. Calling with true twice on a clean project raises OnCheckDirty once
// and OnDataChanged twice; a following false raises OnCheckDirty once more and OnDataChanged not
// at all.
void TCaProject::SetDirty(bool Modified)
{
    if (FModified != Modified) {
        FModified = Modified;
        if (OnCheckDirty)
            OnCheckDirty(Modified);
    }
    if (FModified && OnDataChanged)
        OnDataChanged(this);
}

// Records the state in memory and, for a project that has a folder, in a small status file.
// StartElement sets FOperState directly instead, so reading a project leaves the status file as
// the last run wrote it.
void TCaProject::SetOperState(int State)
{
    FOperState = State;
    // Every state except posSaveFailed counts as success, so entering posSaving also clears the
    // mark left by an earlier failed save.
    FLastSaveSucceeded = State != posSaveFailed;
    // The state on disk tells the next opening that the last save went wrong.
    if (FProjectFolder.empty())
        return;
    try {
        const fs::path folder = FProjectFolder / "TmpData";
        fs::create_directories(folder);
        // The state is told at once, also in the middle of a save whose files
        // change together only at its end. The state of a save beginning
        // reaches the medium with the save's first flush, before any of its
        // files change; every other state is flushed at once.
        kvld::ReplaceFileContent(folder / "PrjStatus.mf", std::to_string(State) + "\n",
                                 State == posSaving ? kvld::TFileJoin::Deferred : kvld::TFileJoin::Alone);
    } catch (const std::exception&) {
        // A project folder that cannot take the status file still saves.
    }
}

// The kept answer is dropped first because FindByIDPath asks it before the registry; otherwise the
// object that had this path before could still be returned.
void TCaProject::RegisterIDPath(std::string_view Path, TObject* Item)
{
    kvld::ForgetKeptPath(*this, Path);
    IDPathHash().Add(Path, Item);
}

void TCaProject::UnregisterIDPath(std::string_view Path)
{
    kvld::ForgetKeptPath(*this, Path);
    // An ID's slot holds its item's newest record, which may name an older
    // path of the item (a part whose holder was renumbered or moved): one
    // whose item no longer lies there goes too, or a freed item would stay
    // entered. Another item's record under the same ID stays.
    TCaItemIDPathHash& registry = IDPathHash();
    // A result of 0 means that no record stood under exactly this path. Only then is the record in
    // the ID's slot examined, and it is removed under its own key, not under the path passed in.
    if (registry.SetItem(Path, nullptr) == 0)
        if (const auto record = registry.FindInSlot(Path);
            record && record->Item && !IsLiveAt(record->Item, record->Key))
            registry.SetItem(record->Key, nullptr);
}

int TCaProject::GetPrecision(TObject* Item, std::string_view PrecisionName, std::string_view UnitName)
{
    return FPrecisionList->GetDigits(Item, PrecisionName, UnitName);
}

bool TCaProject::IsLabelShown(std::string_view Category, std::string_view Subclass) const
{
    return FCompLabels->IsLabelShown(Category, Subclass);
}

void TCaProject::RegisterCopy(TObject* Source, TObject* Copy) { AddCopyPair(Source, Copy); }

TObject* TCaProject::FindCopy(TObject* Source) { return FindCopiedObject(Source); }

// Takes ownership of a list made elsewhere; the caller must not delete it afterwards. Adopted
// lists are searched before the project's own, are freed before them in the destructor, and are
// not among ListFiles, so saving the project does not write them.
TCaBaseItem* TCaProject::AdoptList(TCaBaseItem* List)
{
    FOwnedLists.emplace_back(List);
    List->SetOwner(this);
    return List;
}

// ---- lists -------------------------------------------------------------------


std::vector<TCaProject::TListFile> TCaProject::ListFiles() const
{
    // The steel summaries keep no ".bak" copies.
    return {
        {FPrjSurvey, FPrjSurvey, kSurveyFolder, true},
        {FBluePrintFileList, FBluePrintFileList, kBluePrintFolder, true},
        {FBluePrintList, FBluePrintList, kBluePrintFolder, true},
        {FComponentList, FComponentList, kComponentFolder, true},
        {FManualInputCompList, FManualInputCompList, kManualInputFolder, true},
        {FComponentSetList, FComponentSetList, kComponentSetFolder, true},
        {FBluePrintComponentList, FBluePrintComponentList, kBluePrintCompFolder, true},
        {FCompSummaryList, FCompSummaryList, kSummaryFolder, true},
        {FFarCompSummaryList, FFarCompSummaryList, kSummaryFolder, true},
        {FSteelSummaryList, FSteelSummaryList, kSummaryFolder, false},
    };
}

std::string TCaProject::GetProjectFolder() const
{
    // Appending an empty name gives the text a trailing separator, so a file name can be added
    // directly. A project without a folder gives an empty text instead of a lone separator.
    return FProjectFolder.empty() ? std::string() : (FProjectFolder / "").string();
}

// Works on the same rows and folders as RestoreListBackups. A list flagged differently between the
// two calls would be backed up and not restored, or the reverse.
void TCaProject::BackupListFiles()
{
    for (const TListFile& file : ListFiles())
        if (file.FBacked)
            file.FStorage->BackupFiles(FProjectFolder / file.FFolder);
}

void TCaProject::RestoreListBackups()
{
    for (const TListFile& file : ListFiles())
        if (file.FBacked)
            file.FStorage->RestoreBackupFiles(FProjectFolder / file.FFolder);
}

// Deletes GUID-named files that no list of the project uses any more. It trusts the GUIDs the
// lists hold at this moment, so it must run when those already name the files to be kept.
void TCaProject::RemoveStaleListFiles()
{
    const std::vector<TListFile> files = ListFiles();
    // The summary folder is shared by three lists, so three GUIDs are collected before it is
    // cleared, the steel summaries among them although they keep no backups. Leaving a list out of
    // ListFiles would have its file deleted here. The survey, drawing and manual input folders are
    // not touched.
    for (const char* folder : {kComponentFolder, kComponentSetFolder, kSummaryFolder}) {
        std::vector<std::string> guids;
        // Compared as text, since equal folder names need not be the same pointer.
        for (const TListFile& file : files)
            if (std::string_view(file.FFolder) == folder)
                guids.push_back(file.FStorage->GetGUID());
        kvld::RemoveGuidFilesBut(FProjectFolder / folder, guids);
    }
}


// ---- state -------------------------------------------------------------------

void TCaProject::SetUnitsText(std::string_view Value)
{
    // Setting the unit it already has raises no event, so a handler that writes the same unit back
    // does not start a loop.
    if (FUnit == Value)
        return;
    FUnit = Value;
    if (OnUnitsChanged)
        OnUnitsChanged(FUnit);
}

// Only the digest is kept, not the text. CheckPrjPassword must therefore go through
// PasswordMatches instead of comparing texts.
void TCaProject::SetPrjPassword(std::string_view Password) { FOptions.PrjPassword = kvld::MakePasswordDigest(Password); }

bool TCaProject::CheckPrjPassword(std::string_view Password) const
{
    return kvld::PasswordMatches(FOptions.PrjPassword, Password);
}

// The GUID is made on first request and stays the same from then on, so this getter may change the
// project and is not const.
std::string TCaProject::GetGUID()
{
    if (FGUID.empty())
        FGUID = NewGUIDString();
    return FGUID;
}

void TCaProject::Step(std::string_view Text, int StepSize)
{
    if (OnStepSysBar)
        OnStepSysBar(this, Text, StepSize);
}

// Collects the change messages of the whole project; other messages go to the base class. A change
// is answered with true and is not handed to the base. It clears the Calculated flag, marks the
// figures out of date and the project dirty, and spreads to the component lists only if it came
// from above.
bool TCaProject::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // While a file is read, items report changes although they merely take their stored values.
    // Letting these through would mark a freshly opened project as modified and its figures as out
    // of date.
    if (FOperState == posLoadingOrCalculating || FDestroying)
        return true;
    if (FRecalculatingAll)
        FChangedWhileRecalculating = true;
    // Read from the incoming message before its CalcInfo is replaced below, because the
    // replacement is downward in every case.
    const bool downward = Message.CalcInfo && Message.CalcInfo->Direction == cdDownward;
    TCalcInfo info{this, this, cdDownward, {}};
    // The copy points to info on this stack frame. The pointer is valid for the length of this
    // call, so a receiver must not keep it.
    TMessage copy = Message;
    copy.CalcInfo = &info;
    FOptions.Calculated = false;
    // What the full recalculation changes is its own work.
    if (!FRecalculatingAll)
        kvld::SetFiguresOutOfDate(*this, true);
    // A change reported from below, or one without CalcInfo, stops at marking the project. Sending
    // it down again would unsettle components that have nothing to do with it.
    if (downward) {
        FBluePrintComponentList->Notify(copy);
        FComponentList->Notify(copy);
        FBluePrintComponentList->SetCalculated(false);
        FComponentList->SetCalculated(false);
        FTabCompType->SetCalculated(false);
    }
    // Outside the downward branch, so that any change accepted here makes the project savable,
    // also one made by the full recalculation.
    SetDirty(true);
    return true;
}

// ---- writing -----------------------------------------------------------------

void TCaProject::WriteListReference(kvld::TStream* Stream, const char* Element, kvld::TGuidFileStorage& Storage,
                                    const char* Folder)
{
    // The project file gets an element with nothing but the GUID, and the contents go to a file in
    // the list's folder, where LoadListFile looks for them. The reference is written first and
    // stays even if saving that file fails.
    std::string text = "<";
    text += Element;
    AppendAttr(text, "GUID", Storage.GetGUID());
    WriteText(Stream, text + "/>");
    try {
        // Failure can arrive as a non-zero result or as an exception, and both end in
        // SetSaveFailed. Neither stops the save, so the remaining lists are still written.
        if (Storage.SaveToFolder(FProjectFolder / Folder) != 0)
            SetSaveFailed();
    } catch (const std::exception&) {
        SetSaveFailed();
    }
}

// Returns 0 even when a list file could not be written. Such failures are recorded through
// SetSaveFailed, and a caller has to look there to learn whether the save is complete.
int TCaProject::SaveToStream(kvld::TStream* Stream)
{
    const auto now = std::chrono::steady_clock::now();
    // Adds the time since the last save or the end of loading, in whole seconds. Saving 90 seconds
    // after opening adds 90, and saving again 30 seconds later adds 30, because FTimeStamp is
    // moved to now each time.
    FOptions.CostTime += std::chrono::duration_cast<std::chrono::seconds>(now - FTimeStamp).count();
    // Guards the total, not the interval: a steady clock does not run backwards, but the total
    // read from COSTT may be negative.
    FOptions.CostTime = std::max<std::int64_t>(FOptions.CostTime, 0);
    FTimeStamp = now;
    Step("正在保存工程参数", 5);

    std::string head = "<TCAPROJECT";
    // Writing and reading use the same table, so an attribute added to Attributes() needs no
    // second place here.
    kvld::AppendAttributes(head, *this, Attributes(), &AppendAttr);
    // Written only while the figures are out of date: an older file, which
    // lacks it, reads as up to date.
    if (kvld::ChangedSinceFullCalculation(*this))
        AppendAttr(head, std::string(kvld::kFiguresOutOfDateAttribute), XmlBoolToStr(true));
    WriteText(Stream, head + ">");

    Step("保存工程设置", 3);
    WriteChild(Stream, FProjectSettingsMngrs.get(), {});
    Step("正在保存工程概况", 5);
    WriteListReference(Stream, "PRJSURVEY", *FPrjSurvey, kSurveyFolder);
    Step("正在保存精度文件", 5);
    WriteChild(Stream, FPrecisionList.get(), {});
    Step("正在保存图纸文件列表", 10);
    WriteListReference(Stream, "BluePrintFileList", *FBluePrintFileList, kBluePrintFolder);
    Step("正在保存图纸列表", 15);
    WriteListReference(Stream, "BluePrintList", *FBluePrintList, kBluePrintFolder);
    Step("正在保存类型列表", 20);
    // GetCompTypeList creates the type list if there is none yet, so the element is present in
    // each saved file.
    WriteChild(Stream, &GetCompTypeList(), {});
    Step("正在保存轴网列表", 20);
    WriteChild(Stream, FAxisNetList, {});
    Step("正在保存构件列表", 25);
    WriteListReference(Stream, "COMPLIST", *FComponentList, kComponentFolder);
    Step("正在保存单构件输入列表", 25);
    WriteListReference(Stream, "INCOMPLIST", *FManualInputCompList, kManualInputFolder);
    Step("正在保存构件分类列表", 25);
    WriteListReference(Stream, "COMPSETLIST", *FComponentSetList, kComponentSetFolder);
    Step("正在保存图纸构件列表", 25);
    WriteListReference(Stream, "BLUEPRINTCOMPLIST", *FBluePrintComponentList, kBluePrintCompFolder);
    Step("正在保存表格构件列表", 26);
    {
        // Only the GUID of the table input node is written here; unlike the lists around it, it is
        // not saved through WriteListReference.
        std::string text = "<TabCompSet";
        AppendAttr(text, "GUID", FTabCompType->GetGUID());
        WriteText(Stream, text + "/>");
    }
    Step("正在保存汇总构件列表", 25);
    WriteListReference(Stream, "COMPSUMLIST", *FCompSummaryList, kSummaryFolder);
    Step("正在保存二次汇总构件列表", 25);
    WriteListReference(Stream, "FARCOMPSUMLIST", *FFarCompSummaryList, kSummaryFolder);
    Step("正在保存钢筋汇总列表", 25);
    WriteListReference(Stream, "COMPSTEELSUMLIST", *FSteelSummaryList, kSummaryFolder);
    Step("正在保存清单定额列表", 20);
    // The empty element keeps the place in the file when there is no list.
    if (FQDDEItemList)
        WriteChild(Stream, FQDDEItemList, {});
    else
        WriteText(Stream, "<QDDELIST/>");
    if (!kvld::SaveBookmarkFiles(*this))
        SetSaveFailed();
    WriteText(Stream, "</TCAPROJECT>");
    return 0;
}

// ---- attributes ----------------------------------------------------------------

namespace {

// The reading steps of the project element's attributes.
constexpr std::uint8_t kFirstAttributes = 0;
// Rows of this step are read after the password check has passed. When the password is refused
// they keep the values they had, while the rows of the first step have already been taken over.
constexpr std::uint8_t kAfterPassword = 1;
// Written only: PS and PW are read by the password check, VER not at all.
constexpr std::uint8_t kNotInTable = 2;

} // namespace

// One row for each attribute: name, how to write it, how to read it, what a missing one means, and
// the reading step. A missing FGL, for example, reads as 400.0, a missing DELIB leaves the present
// value, and a missing NM is an error. A new attribute should state what older files mean by not
// having it. FILEVER writes the program's current file version but reads into FFileVersion, so a
// loaded project remembers the version it came from, and the next save carries the new one.
std::span<const kvld::TAttribute<TCaProject>> TCaProject::Attributes()
{
    using kvld::Field;
    using kvld::TMissing;
    using P = TCaProject;
    using O = kvld::TProjectOptions;
    using TRow = kvld::TAttribute<P>;
    // A new project's values stay those of the constructor; the missing values
    // are what an older file without the attribute reads as (a new project's
    // unit is "mm", a file without UT reads "毫米").
    static constexpr TRow kTable[] = {
        {"FILEVER", [](P&) { return std::string(kProjectFileVersion); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) { P.FFileVersion = kvld::AttributeTextOr(A, Row); },
         TMissing::Or("1.00.0000")},
        {"EXEVER", [](P&) { return std::string(kvld::ProgramVersionText()); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) { P.FOptions.ExeVersion = kvld::AttributeTextOr(A, Row); },
         TMissing::Or("未知")},
        // The project registers itself under its ID path as soon as it has its ID.
        {"ID", [](P& P) { return P.GetID(); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             // "12" gives the ID 12. A missing attribute or one that is not a number falls back to
             // the row's own missing value, 1.
             std::int32_t id = 0;
             if (std::string value; !A.TryGetValue(Row.FName, value) || !kvld::TryStrToInt(value, id))
                 id = static_cast<std::int32_t>(Row.FMissing.FInteger);
             P.SetIDValue(static_cast<std::uint32_t>(id));
             // The qualified name selects the base item's version without arguments. It follows
             // SetIDValue because the path it registers contains the ID.
             P.TCaBaseItem::RegisterIDPath();
         },
         TMissing::Or(1)},
        Field<P, &P::FOptions, &O::CostTime>("COSTT", TMissing::Or(0)),
        {"NM", [](P& P) { return P.GetName(); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) { P.SetName(A.GetValueFromName(Row.FName)); },
         TMissing::Need()},
        Field<P, &P::FOptions, &O::Calculated>("CA"),
        Field<P, &P::FOptions, &O::bBatchSpec>("BS"),
        Field<P, &P::FOptions, &O::bBatchFloor>("BF"),
        Field<P, &P::FOptions, &O::bBatchType>("BT"),
        Field<P, &P::FOptions, &O::bBatchSubType>("BST"),
        Field<P, &P::FOptions, &O::bCharactorName>("CNA", TMissing::Or(true)),
        Field<P, &P::FOptions, &O::bCharactorNo>("CNO", TMissing::Or(true)),
        Field<P, &P::FOptions, &O::PrjPassword>("PW", TMissing::Kept(), kNotInTable),
        Field<P, &P::FOptions, &O::PrintScheme>("PS", TMissing::Kept(), kNotInTable),
        {"VER", [](P&) { return std::string(); }, nullptr, TMissing::Kept(), kNotInTable},
        {"MX", [](P& P) { return P.FIDGenerator->SaveToString(); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             // Brings back the state of the generator, so that items created after loading
             // continue the numbering of the saved project instead of starting afresh.
             P.FIDGenerator->LoadFromString(A.GetValueFromName(Row.FName));
         },
         TMissing::Need()},
        Field<P, &P::FOptions, &O::NotifyExprClearScript>("NE", TMissing::Or(true)),
        Field<P, &P::FOptions, &O::DefStatNotes>("DEFSTNOTE", TMissing::Or("")),
        Field<P, &P::FOptions, &O::StoneType>("ST", TMissing::Or(""), kAfterPassword),
        Field<P, &P::FOptions, &O::AutoSysJZAndPrjListing>("ASJP", TMissing::Or(true), kAfterPassword),
        Field<P, &P::FOptions, &O::ExpandAllExpr>("EAE", TMissing::Or(true), kAfterPassword),
        Field<P, &P::FOptions, &O::AutoUpdateNotes>("AUN", TMissing::Kept(), kAfterPassword),
        Field<P, &P::FOptions, &O::CBNotesShowQty>("NSQ", TMissing::Kept(), kAfterPassword),
        Field<P, &P::FOptions, &O::AutoAdjustQuota>("AAQ", TMissing::Or(true), kAfterPassword),
        Field<P, &P::FOptions, &O::ShowZeroQtyStat>("SZQS", TMissing::Or(true), kAfterPassword),
        Field<P, &P::FOptions, &O::AutoGenLQ>("AGLQ", TMissing::Or(true), kAfterPassword),
        Field<P, &P::FOptions, &O::CostPattern>("JJ", TMissing::Or("清单"), kAfterPassword),
        Field<P, &P::FUnit>("UT", TMissing::Or("毫米"), kAfterPassword),
        Field<P, &P::FOptions, &O::DesignElevation>("FDE", TMissing::Or(0.0)),
        Field<P, &P::FOptions, &O::NaturalElevation>("FNE", TMissing::Or(0.0)),
        Field<P, &P::FOptions, &O::BaseTopElevation>("FBE", TMissing::Or(0.0)),
        Field<P, &P::FOptions, &O::EavesHeight>("FEH", TMissing::Or(0.0)),
        Field<P, &P::FOptions, &O::GZZSectionLength>("FGL", TMissing::Or(400.0)),
        Field<P, &P::FOptions, &O::GZZDistance>("FGD", TMissing::Or(6.0)),
        Field<P, &P::FOptions, &O::CurPrjSpec>("CSPEC", TMissing::Or("电气工程"), kAfterPassword),
        Field<P, &P::FOptions, &O::DELibName>("DELIB", TMissing::Kept()),
        Field<P, &P::FOptions, &O::QDLibName>("QDLIB", TMissing::Kept()),
        Field<P, &P::FOptions, &O::BrickBaseThickness>("BBTN", TMissing::Or(240.0)),
        Field<P, &P::FOptions, &O::BrickBaseHeight>("BBH", TMissing::Or(1.2)),
        Field<P, &P::FOptions, &O::HangSteelInfo>("HSI", TMissing::Or("")),
        Field<P, &P::FOptions, &O::AdditionalHoopSteelCount>("AHSC", TMissing::Or("0")),
        Field<P, &P::FOptions, &O::GenFrameAndNotFrameHangSteel>("FNFHS", TMissing::Or(true)),
        Field<P, &P::FOptions, &O::GenNotFrameAndNotFrameHangSteel>("NFNFHS", TMissing::Or(false)),
    };
    // The table is static, so the span stays valid after the return.
    return kTable;
}

// Reads the attributes in two steps with the password check between them. Result is left as the
// caller set it unless the password is refused.
void TCaProject::ReadProjectAttributes(const TCaSAXAttributes& A, int& Result)
{
    kvld::ReadAttributeStep(*this, A, Attributes(), kFirstAttributes);
    kvld::TProjectOptions& o = FOptions;
    if (std::string scheme; A.TryGetValue("PS", scheme)) {
        o.PrintScheme = std::move(scheme);
        std::string password = A.GetValueOr("PW", {});
        if (OnCheckPrjPassWord) {
            // Starts as true, so a handler refuses by setting it to false, and one that leaves it
            // alone lets the reading go on.
            bool accepted = true;
            OnCheckPrjPassWord(password, accepted);
            if (!accepted) {
                // StartElement passes this on instead of saxContinue. The second group of
                // attributes and the out-of-date mark are then not read.
                Result = -1;
                return;
            }
        }
        // A password kept in plain text by an older file is not written so again.
        o.PrjPassword = kvld::IsPasswordDigest(password) ? password : kvld::MakePasswordDigest(password);
    }
    kvld::ReadAttributeStep(*this, A, Attributes(), kAfterPassword);
    // A project read is up to date unless its file says otherwise.
    if (std::string outOfDate; A.TryGetValue(kvld::kFiguresOutOfDateAttribute, outOfDate) && XmlStrToBool(outOfDate))
        kvld::SetFiguresOutOfDate(*this, true);
}

// The reading side of WriteListReference. It does not empty the storage itself; reload clears a
// list before calling it.
void TCaProject::LoadListFile(const TCaSAXAttributes& Attributes, kvld::TGuidFileStorage& Storage, const char* Folder)
{
    const std::string guid = Attributes.GetValueFromName("GUID");
    // The GUID names the file: only its exact form is taken.
    const fs::path file = FProjectFolder / Folder / kvld::GuidFileName(guid);
    // The reference's GUID is set before loading, and the one in the file may replace it. The test
    // after loading sets it again if the result is no valid GUID, so the next save has a usable
    // file name.
    Storage.GetStorageData().SetGUID(guid);
    Storage.LoadFromFile(file);
    // The file's own GUID names the file next time; one that could name no file
    // gives way to the reference's.
    if (!kvld::IsGuidText(Storage.GetGUID()))
        Storage.GetStorageData().SetGUID(guid);
}

// Takes two kinds of child elements: those whose contents follow in the project file are handed to
// their object as Child, and those that are mere references are loaded from their own file at
// once. The project element has to come first, since FFileVersion decides about upgrades further
// on.
int TCaProject::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    using kvld::SameText;
    // Gives the current element's attributes to the object under an empty name, which an object
    // takes as its own element, just as the first branch below does for the project. Setting Child
    // then sends the nested elements to it. A child returned for the attributes themselves is not
    // used.
    const auto hand = [&](TObject* List) {
        TObject* none = nullptr;
        if (auto* element = dynamic_cast<ICaSAXElement*>(List))
            element->StartElement({}, Attributes, none);
        Child = List;
    };
    // The file is read completely within this call, so Child is left alone. The old entries are
    // cleared first, so that loading replaces them.
    const auto reload = [&](kvld::TGuidFileList* List, const char* Text, int StepSize, const char* Folder) {
        Step(Text, StepSize);
        List->Clear();
        LoadListFile(Attributes, *List, Folder);
    };
    if (Name.empty() || SameText(Name, "TCAPROJECT")) {
        Step("正在读取工程参数", 1);
        // Set before the attributes are read, so that DispatchMessage ignores changes reported
        // during loading. The state stays until something else sets another one.
        FOperState = posLoadingOrCalculating;
        int result = saxContinue;
        ReadProjectAttributes(Attributes, result);
        return result;
    }
    if (SameText(Name, "ProjectSetting")) {
        Step("正在读取工程设置", 1);
        // A file of version 1.00.0011 gets the rule files, one of 1.00.0012 does not. A file
        // without FILEVER reads as 1.00.0000 and gets them too. They are copied before the
        // settings manager receives its element.
        if (kvld::CompareVersion(FFileVersion, "1.00.0012") < 0)
            ReplaceRuleFiles();
        hand(FProjectSettingsMngrs.get());
    } else if (SameText(Name, "PRJSURVEY")) {
        Step("正在读取概况", 1);
        LoadListFile(Attributes, *FPrjSurvey, kSurveyFolder);
    } else if (SameText(Name, "TCaPrecisionList")) {
        Step("正在读取精度文件", 1);
        hand(FPrecisionList.get());
    } else if (SameText(Name, "BluePrintList")) {
        reload(FBluePrintList, "正在读取图纸列表", 3, kBluePrintFolder);
    } else if (SameText(Name, "BluePrintFileList")) {
        reload(FBluePrintFileList, "正在读取图纸文件列表", 3, kBluePrintFolder);
    } else if (SameText(Name, "TYPELIST")) {
        Step("正在读取类型列表", 5);
        // A fresh type list: nothing of the new project's floors stays.
        FCompTypeList.reset();
        hand(&GetCompTypeList());
    } else if (SameText(Name, "QDDELIST")) {
        Step("正在读取清单定额列表", 5);
        if (FQDDEItemList)
            hand(FQDDEItemList);
    } else if (SameText(Name, "AxisNetList")) {
        Step("正在读取轴网列表", 5);
        hand(FAxisNetList);
    } else if (SameText(Name, "COMPLIST")) {
        reload(FComponentList, "正在读取构件列表", 25, kComponentFolder);
    } else if (SameText(Name, "INCOMPLIST")) {
        reload(FManualInputCompList, "正在读取单构件输入列表", 25, kManualInputFolder);
    } else if (SameText(Name, "COMPSETLIST")) {
        reload(FComponentSetList, "正在读取构件分类列表", 25, kComponentSetFolder);
        // Sorted after loading, so the order of the sets does not depend on the order in the file.
        TCaComponentSetOrder::SortComponentSets(*FComponentSetList);
    } else if (SameText(Name, "BLUEPRINTCOMPLIST")) {
        reload(FBluePrintComponentList, "正在读取图纸构件列表", 25, kBluePrintCompFolder);
    } else if (SameText(Name, "FARCOMPSUMLIST")) {
        reload(FFarCompSummaryList, "正在读取二次汇总构件列表", 25, kSummaryFolder);
    } else if (SameText(Name, "COMPSUMLIST")) {
        reload(FCompSummaryList, "正在读取汇总构件列表", 25, kSummaryFolder);
    } else if (SameText(Name, "COMPSTEELSUMLIST")) {
        reload(FSteelSummaryList, "正在读取钢筋汇总列表", 25, kSummaryFolder);
    } else {
        // The frame elements and the table-input node's reference pass.
        return TCaBaseItemNotify::StartElement(Name, Attributes, Child);
    }
    return saxContinue;
}

// Work that needs several lists at once waits for the end of the document, since no single
// element's start guarantees that the others have been read.
int TCaProject::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "CALCEXPRDOC")) {
        Action = saxActionPop;
        Step("正在处理构件相关数据", 5);
        // The working time starts here, so the time spent loading is not added to CostTime by the
        // next save.
        FTimeStamp = std::chrono::steady_clock::now();
        // Sheets of the earlier form kept their floor maps in their own files.
        for (int i = 0; i < FBluePrintList->GetCount(); ++i)
            FBluePrintList->EntryAt(i)->AdoptStoredFloorMap();
        // The statistics keep only their items' paths in the file.
        if (FQDDEItemList && FFarCompSummaryList)
            kvld::BindSummaryQtyStats(*FQDDEItemList, *FFarCompSummaryList);
        // Files written before the definitions were kept in their present form.
        if (kvld::CompareVersion(FFileVersion, "1.00.0011") < 0) {
            // The sets are rebuilt before the recalculation, which works with them, and the
            // observers are told last, when the new figures are there. A file of version 1.00.0010
            // goes through this; one of 1.00.0011 does not.
            FComponentSetList->RebuildFoundationSets();
            RecalculateAll();
            NotifyObservers(nullptr);
        }
    }
    return saxContinue;
}

void TCaProject::ReplaceRuleFiles()
{
    const fs::path data = kvld::ProgramDataFolder() / "系统数据";
    // The text has to be exactly "2013" for the first folder; any other year and an empty text
    // lead to the second.
    const char* year = FPrjSurvey->GetQDYear() == "2013" ? "13清单" : "08清单";
    const auto copy = [&](const fs::path& Source, const char* Folder, const char* Name) {
        std::error_code ec;
        // A rule file that is not installed is passed over, and the project keeps the one it has.
        if (!fs::is_regular_file(Source, ec))
            return;
        fs::create_directories(FProjectFolder / Folder, ec);
        kvld::CopyFileOver(Source, FProjectFolder / Folder / Name);
    };
    copy(data / "清单规则" / year / "默认计算规则.rul", "清单规则", "清单规则.rul");
    copy(data / "定额规则" / "默认计算规则.rul", "定额规则", "定额规则.rul");
}

// ---- upgrades and recalculation ------------------------------------------------

void TCaProject::RebuildInterFloors()
{
    TCaCompBusiType& types = GetCompTypeList();
    types.GetInterFloorList().RebuildInterFloors(types.GetBuildingFloorList());
}

void TCaProject::UpgradeOldSummaries()
{
    // The two events enclose the whole upgrade: the first is raised while the old summaries still
    // exist, the second after the comparison items have been rebuilt.
    if (OnBeforeFarCompSumCompatible)
        OnBeforeFarCompSumCompatible(this);
    FCompSummaryList->Clear();
    FFarCompSummaryList->Clear();
    FQDDEItemList->Clear();
    SetCalculated(false);
    // The cast picks the lists that are kept as GUID file lists. The survey is a file storage but
    // no such list and is passed over, and the table input node gets its mark separately below.
    for (const auto& list : FStoredLists)
        if (auto* calculable = dynamic_cast<kvld::TGuidFileList*>(list.get()))
            calculable->SetCalculated(false);
    FTabCompType->SetCalculated(false);
    FQDDEItemList->RebuildListingCompareItems();
    if (OnAfterFarCompSumCompatible)
        OnAfterFarCompSumCompatible(this);
}

void TCaProject::NotifyRecalc()
{
    // Both the info and the message live on this stack frame, so receivers may use the pointer
    // during the call but must not keep it.
    TCalcInfo info{nullptr, this, cdDownward, {}};
    TMessage message{CM_CHANGE, 0, &info, 0};
    Notify(message);
}

// Runs in a strict order: notify downward, mark what the notification does not reach, calculate,
// then declare the figures current. Marks set after Calculate would be left for the next run.
int TCaProject::RecalculateAll()
{
    // The recalculation is no step the user could undo: the history it opened
    // is cleared at the end.
    TCaNonUndoableScope nonUndoable;
    // While this is set, DispatchMessage still accepts changes but does not mark the figures out
    // of date, as the calculation itself causes them.
    FRecalculatingAll = true;
    kvld::SetFullRecalculationRunning(true);
    // Clears both flags on the way out, also when the calculation throws; a flag left set would
    // keep later changes from marking the figures. Being declared after nonUndoable, it is
    // destroyed before that scope closes.
    struct TFlag {
        bool& FUp;
        ~TFlag()
        {
            FUp = false;
            kvld::SetFullRecalculationRunning(false);
        }
    } flag{FRecalculatingAll};
    NotifyRecalc();
    // Each component is marked by itself through its interface; entries that do not offer the
    // interface are passed over.
    for (int i = 0; i < FBluePrintComponentList->GetCount(); ++i)
        if (auto* component = kvld::FastCast<ICaBluePrintComponent>(FBluePrintComponentList->EntryAt(i)))
            component->SetCalculated(false);
    // Nothing in a component tells its steel that the settings its bars were
    // made by changed: the bars would keep the old settings' figures.
    if (FProjectSettingsMngrs && FProjectSettingsMngrs->HasSteelSettingChanged())
        FComponentList->MarkSteelNotCalculated();
    // Nor do the slabs, openings, beams and pillars the slab bars lie over.
    else if (FComponentList)
        kvld::MarkSlabBarSteelNotCalculated(*FComponentList);
    // Does its work from the marks set above, so it has to follow all of them.
    Calculate();
    // Reached only if Calculate returned. After an exception the mark stays as it was, and the
    // figures are not taken for current.
    kvld::SetFiguresOutOfDate(*this, false);
    return 0;
}

// ---- plain reads -------------------------------------------------------------------

std::string TCaProject::GetQDYear() const { return FPrjSurvey ? FPrjSurvey->GetQDYear() : std::string(); }

// The constructor sets the survey and the destructor clears it, so the test serves callers that
// ask while the project is being taken apart.
std::string TCaProject::GetKzGrade() const { return FPrjSurvey ? FPrjSurvey->GetKzGrade() : std::string(); }

// Comes from the shape drawing settings, not from this project's options, so it is not part of
// what Assign copies or Equals compares.
bool TCaProject::GetShowPxHint() const { return kvld::ShapeDrawSettings().ShowPxHint; }

TObject* TCaProject::GetCurrentComponentItem() const
{
    return FComponentList ? FComponentList->GetCurrentComponent() : nullptr;
}

TObject* TCaProject::GetCurrentComponentSetItem() const
{
    return FComponentSetList ? FComponentSetList->GetCurrentComponentSet() : nullptr;
}

// Null when either the settings manager or its list of calculation settings is absent, so callers
// need one test only.
const ICaWallThickTable* TCaProject::GetWallThickTable() const
{
    const TCaCalcSettingList* settings = FProjectSettingsMngrs ? FProjectSettingsMngrs->GetCalcSettingList() : nullptr;
    return settings ? settings->GetWallThickSettingList() : nullptr;
}

TCaBaseItem* TCaProject::GetResvLenRuleList() const
{
    return FProjectSettingsMngrs->GetSettingsList(TSettingsListKind::ResvLenRule);
}

TCaBaseItem* TCaProject::GetResvLenQDRuleList() const
{
    return FProjectSettingsMngrs->GetSettingsList(TSettingsListKind::ResvLenQDRule);
}

// Creates the type list on first use, so the pointer is not null. It must not be kept across
// loading, because the TYPELIST element replaces the type list and the floors in it.
TCaFloorList* TCaProject::GetFloorList() { return &GetCompTypeList().GetFloorList(); }

TCaBuildingFloorList* TCaProject::GetBuildingFloorList() { return &GetCompTypeList().GetBuildingFloorList(); }

double TCaProject::GetLintelHeight(double OpeningWidth)
{
    return GetCompTypeList().GetLintelHeightCalcSettingList().GetLintelHeight(OpeningWidth);
}

TCaSimpleCompBusiType* TCaProject::GetCompKindCatalog() { return &GetCompTypeList(); }

// Registers up to three levels, each under its parents, from the outermost inward. With a
// specialty and a category but an empty subclass, two levels are added and the third call is left
// out.
void TCaProject::RegisterCompKind(std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    TCaSimpleCompBusiType& kinds = GetCompTypeList();
    if (!Spec.empty())
        kinds.AddCompSpec(Spec);
    if (!Category.empty())
        kinds.AddCompCategory(Spec, Category);
    if (!SubClass.empty())
        kinds.AddCompSubClass(Spec, Category, SubClass);
}

TCaCompSpec* TCaProject::FindCompSpec(std::string_view Spec) { return GetCompTypeList().FindCompSpec(Spec); }

TCaCompCategory* TCaProject::FindCompCategory(std::string_view Spec, std::string_view Category)
{
    return GetCompTypeList().FindCompCategory(Spec, Category);
}

TCaCompSubClass* TCaProject::FindCompSubClass(std::string_view Spec, std::string_view Category,
                                              std::string_view SubClass)
{
    return GetCompTypeList().FindCompSubClass(Spec, Category, SubClass);
}

TObject* TCaProject::FindCompSubClassObj(std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    return FindCompSubClass(Spec, Category, SubClass);
}

TCaBluePrint* TCaProject::GetCurBluePrint() const
{
    return FBluePrintList ? FBluePrintList->GetCurrentBluePrint() : nullptr;
}

TCaBluePrintMapToFloor* TCaProject::GetCurMapToFloor() const
{
    TCaBluePrint* sheet = GetCurBluePrint();
    return sheet ? sheet->GetMapToFloor() : nullptr;
}

std::string TCaProject::GetCurBluePrintIDPath() const
{
    TCaBluePrint* sheet = GetCurBluePrint();
    return sheet ? sheet->GetIDPath() : std::string();
}

// The floor of the current drawing takes precedence over the floor chosen by index. FCurFloorIndex
// counts when there is no current drawing or when that drawing has no floor.
TCaBaseFloor* TCaProject::GetCurFloor()
{
    if (TCaBluePrint* sheet = GetCurBluePrint())
        if (TCaBaseFloor* floor = sheet->GetFloor())
            return floor;
    return GetFloorList()->FloorAt(FCurFloorIndex);
}

// Takes the first drawing mapped to this path that also has a floor; a match without one does not
// end the search. An unknown path falls back to the floor at FCurFloorIndex, so a result does not
// prove that the path was found.
TCaBaseFloor* TCaProject::GetBluePrintFloor(std::string_view FloorIDPath)
{
    if (FBluePrintList)
        for (int i = 0; i < FBluePrintList->GetCount(); ++i) {
            TCaBluePrint* sheet = FBluePrintList->EntryAt(i);
            if (sheet->GetMapToFloorIDPath() == FloorIDPath)
                if (TCaBaseFloor* floor = sheet->GetFloor())
                    return floor;
        }
    return GetFloorList()->FloorAt(FCurFloorIndex);
}

int TCaProject::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    const int result = TCaBaseItemNotify::GetProp(Name, Value);
    // A result of 0 means that the project's own properties answered. Otherwise the survey is
    // asked, so for a name known to both the project's value counts.
    return result == 0 ? result : FPrjSurvey->GetProp(Name, Value);
}

// ---- copies and comparison -----------------------------------------------------

void TCaProject::Assign(TObject* Source)
{
    // Takes over the options, the numbering, the survey, the overlap list and the script handler.
    // The component, drawing and summary lists are not copied here, nor are name and unit. A
    // source that is no project changes nothing.
    auto* other = dynamic_cast<TCaProject*>(Source);
    if (!other)
        return;
    // Saved around the copy of the options because both describe this project's own history: with
    // 120 seconds here and 300 in the source, it stays at 120.
    const std::string exeVersion = FOptions.ExeVersion;
    const std::int64_t costTime = FOptions.CostTime;
    FOptions = other->FOptions;
    FOptions.ExeVersion = exeVersion;
    FOptions.CostTime = costTime;
    // The numbering is copied through its saved text form, the same one the MX attribute uses, so
    // later IDs continue from where the source stands.
    FIDGenerator->LoadFromString(other->FIDGenerator->SaveToString());
    FPrjSurvey->Assign(other->FPrjSurvey);
    FOverlapList->Assign(other->FOverlapList.get());
    OnRunScript = other->OnRunScript;
}

bool TCaProject::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaProject*>(Other);
    if (!other || !TCaBaseItemNotify::Equals(Other))
        return false;
    // Both are copies, so levelling the four fields below does not alter either project. Two
    // projects that differ only in a cost time of 120 and 300 seconds therefore count as equal.
    kvld::TProjectOptions mine = FOptions;
    kvld::TProjectOptions theirs = other->FOptions;
    // Neither decides whether two projects hold the same take-off.
    mine.ShowZeroQtyStat = theirs.ShowZeroQtyStat;
    mine.ExeVersion = theirs.ExeVersion;
    mine.CostTime = theirs.CostTime;
    mine.PrjPrintZeroItem = theirs.PrjPrintZeroItem;
    // Two null pointers are equal, and one null against a list is not, so Equals is not called on
    // or with a null list.
    const auto same = [](TCaBaseItem* A, TCaBaseItem* B) { return A == B || (A && B && A->Equals(B)); };
    // The comparison stops at the first difference, so the options and the unit are settled before
    // the lists are gone through.
    return mine == theirs && FUnit == other->FUnit && same(FPrjSurvey, other->FPrjSurvey)
        && same(FBluePrintList, other->FBluePrintList) && same(FBluePrintFileList, other->FBluePrintFileList)
        && same(FAxisNetList, other->FAxisNetList) && same(FComponentList, other->FComponentList)
        && same(FManualInputCompList, other->FManualInputCompList)
        && same(FComponentSetList, other->FComponentSetList)
        && same(FBluePrintComponentList, other->FBluePrintComponentList)
        && same(FCompSummaryList, other->FCompSummaryList) && same(FFarCompSummaryList, other->FFarCompSummaryList)
        && same(FSteelSummaryList, other->FSteelSummaryList) && same(FQDDEItemList, other->FQDDEItemList)
        && FPrecisionList->Equals(other->FPrecisionList.get());
}

// Creates the type list when it is first needed and sets its owner at once. Code that must not
// change the project, such as the lookups and the floor counts, tests FCompTypeList itself.
TCaCompBusiType& TCaProject::GetCompTypeList()
{
    if (!FCompTypeList) {
        FCompTypeList = kvld::MakeObject<TCaCompBusiType>();
        FCompTypeList->SetOwner(this);
    }
    return *FCompTypeList;
}

// Const, so it reports 0 for a missing type list instead of creating one.
int TCaProject::GetFloorCount() const { return FCompTypeList ? FCompTypeList->GetFloorList().GetFloorCount() : 0; }

int TCaProject::GetBasementFloorCount() const
{
    return FCompTypeList ? FCompTypeList->GetFloorList().GetBasementFloorCount() : 0;
}

void TCaProject::CreateDefaultFloors()
{
    // Acts only on an empty storey list, so a second call or a call on a project with floors adds
    // nothing.
    TCaBuildingFloorList& storeys = GetCompTypeList().GetBuildingFloorList();
    if (storeys.GetCount() == 0) {
        const auto addStorey = [&](std::string_view FloorNo, std::string_view Name, std::string_view Type) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(FloorNo);
            storey->SetName(Name);
            storey->SetFloorType(Type);
            storey->SetHeight(3000);
            // The smart pointer gives the storey up only after Add has returned, so a failing Add
            // does not leak it. From then on the list holds it.
            storeys.Add(storey.get());
            return storey.release();
        };
        addStorey("0", "基础层", "基础层");
        TCaBuildingFloor* first = addStorey("1", "1层", "首层");
        first->SetReinforce(true);
        first->SetBotElevation(0);
        // Runs once after both storeys are complete, not once for each storey added.
        TCaCommFloorMediator::SyncFloors(this);
    }
}

// Null and repeated registrations are ignored, so one RemoveObserver is enough. The project keeps
// the bare pointer and does not own the form, which must therefore be removed before it is freed.
void TCaProject::AddObserver(TObject* Form)
{
    if (Form && std::find(FObservers.begin(), FObservers.end(), Form) == FObservers.end())
        FObservers.push_back(Form);
}

void TCaProject::RemoveObserver(TObject* Form)
{
    FObservers.erase(std::remove(FObservers.begin(), FObservers.end(), Form), FObservers.end());
}

void TCaProject::NotifyObservers(TObject* Sender)
{
    {
        // Keeps undo suspended while the forms react. The scope ends before the message to the
        // main form is posted.
        kvld::TUndoSuspendScope suspended;
        // A copy: an observer may remove itself while it is told.
        const std::vector<TObject*> observers = FObservers;
        // The sender is passed over, as it made the change itself. A null sender, as EndElement
        // passes, leaves nobody out. Forms that do not offer the observer interface are skipped.
        for (TObject* form : observers)
            if (form != Sender)
                if (auto* observer = dynamic_cast<ICaProjectObserver*>(form))
                    observer->ProjectChanged(this);
    }
    kvld::PostMainFormMessage(WM_PROJECT_CHANGED);
}

namespace kvld {

void SetMainFormPoster(TMainFormPoster Poster) { ProjectState().FMainFormPoster = Poster; }

void PostMainFormMessage(std::uint32_t Message)
{
    // Without a poster, for example in a program without a main form, the message is dropped.
    if (TMainFormPoster poster = ProjectState().FMainFormPoster)
        poster(Message);
}

} // namespace kvld

TObject* TCaProject::GetAxisNetListItem() const { return FAxisNetList; }

TObject* TCaProject::GetBluePrintListItem() const { return FBluePrintList; }

TObject* TCaProject::GetManualInputCompListItem() const { return FManualInputCompList; }

void TCaProject::AddComponentToSummary(TCaBaseComponent* Component)
{
    if (FCompSummaryList)
        FCompSummaryList->AddComponent(Component);
}

void TCaProject::RegroupCompSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component)
{
    if (FFarCompSummaryList)
        FFarCompSummaryList->RegroupCompSummary(CompSummary, Component);
}

// Each list is tested separately because the destructor clears them one after another, so some can
// be gone while others still exist.
void TCaProject::RemoveEmptySummaries()
{
    if (FCompSummaryList)
        FCompSummaryList->RemoveEmptySummaries();
    if (FFarCompSummaryList)
        FFarCompSummaryList->RemoveEmptySummaries();
    if (FSteelSummaryList)
        FSteelSummaryList->RemoveEmptySummaries();
}

TObject* TCaProject::GetSteelProportionListItem() const
{
    return FProjectSettingsMngrs ? FProjectSettingsMngrs->GetSettingsList(TSettingsListKind::SteelProportion) : nullptr;
}
