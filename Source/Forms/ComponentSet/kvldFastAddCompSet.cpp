/*
 * Turns choices from a list, a menu, a picker and two table dialogs into undoable changes of a
 * project's component sets. Bind comes first, since the commands return early or do little without
 * FProject. A command opens a TUndoTransaction, changes the project, sets FCurrent and calls
 * RefreshIfShowing, which leads to FillList. FillList rebuilds the rows and derives FItemIndex and
 * FTopIndex from FCurrent, dropping FCurrent when no row shows it. The widget is reached through
 * callbacks that may be unset, so they are tested before use.
 */
#include "Forms/ComponentSet/kvldFastAddCompSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/CadTables/unCaPillarTableMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Forms/ComponentSet/kvldProjectSetFromStore.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

// The kinds whose free-form entry draws no section: slab steel, walls and
// rafts, post-cast strips and parapets.
bool HasPlainFreeEntry(const std::string& SubClass)
{
    static const char* const kKinds[] = {"跨板受力筋", "板负筋", "板受力筋", "砼墙", "砖墙", "后浇带", "栏板"};
    // The listed names must match exactly, while a raft is recognised by 筏板 anywhere in the
    // sub-class name.
    return std::find(std::begin(kKinds), std::end(kKinds), SubClass) != std::end(kKinds) ||
           SubClass.find("筏板") != std::string::npos;
}

std::string JoinNames(const std::vector<std::string>& Names)
{
    std::string text;
    // The comma goes before a name once there is text, so "A" and "B" give "A,B" with none at the
    // ends.
    for (const std::string& name : Names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

// One undo transaction of the window's commands, rolled back unless it is
// committed: a command that makes nothing, or that raises, leaves no entry.
// Nothing is opened inside another transaction or in non-undoable mode.
class TUndoTransaction {
public:
    explicit TUndoTransaction(std::string_view Caption) : FManager(TCaUndoRedoManager::GetInstance())
    {
        // Inside an open transaction FOwns stays false, so Commit and the destructor do nothing
        // and the outer transaction decides what happens to the writes. The same holds when
        // BeginTransaction does not report kUndoDone.
        if (!FManager.NonUndoable() && FManager.GetOpenTransactionSerial(1) == 0)
            FOwns = FManager.BeginTransaction(Caption, 1) == kUndoDone;
    }
    // Runs on early returns and while an exception unwinds. After a successful Commit FOwns is
    // false and nothing is rolled back.
    ~TUndoTransaction()
    {
        if (FOwns)
            FManager.RollbackTransaction(1);
    }
    // Two copies would both hold FOwns and end the same transaction twice.
    TUndoTransaction(const TUndoTransaction&) = delete;
    TUndoTransaction& operator=(const TUndoTransaction&) = delete;
    void Commit()
    {
        if (FOwns)
            FManager.CommitTransaction(1);
        // Cleared only after the manager has committed: if CommitTransaction raises, FOwns is
        // still true and the destructor rolls back.
        FOwns = false;
    }

private:
    TCaUndoRedoManager& FManager;
    bool FOwns = false;
};

// Runs Make inside one undo transaction, committed only when it made something.
template <class TMake> auto InTransaction(std::string_view Caption, TMake Make) -> decltype(Make())
{
    // Make's result must be testable as a bool, such as a set pointer or true. If Make raises, the
    // commit is never reached and this object's destructor rolls back on the way out.
    TUndoTransaction transaction(Caption);
    auto made = Make();
    if (made)
        transaction.Commit();
    return made;
}

} // namespace

// The order of the tests is the order of the menu. For 柱/砼柱 with stored shapes 矩形 and 圆形, neither
// of them custom, the result is 新建矩形, 新建圆形, 新建异形, then 新建自绘 if the set can be digitized as an
// area, then 新建柱表, each followed by the set's name.
std::vector<TNewSetEntry> BuildNewMenuEntries(const TCaSysComponentSet* S, const TCaBaseParameterizeShapeList* Shapes)
{
    std::vector<TNewSetEntry> entries;
    if (!S)
        return entries;
    const std::string name = S->GetName();
    const std::string category = S->GetCompCategory();
    const std::string subClass = S->GetCompSubClass();
    const int count = Shapes ? Shapes->Count() : 0;
    // Starts true, so a kind without stored shapes counts as user drawn and gets the plain entry
    // below. One shape that is not custom turns it off for good.
    bool allUserDrawn = true;
    TCaListParameterizeShape* rectangle = nullptr;
    TCaListParameterizeShape* circle = nullptr;
    for (int i = 0; i < count; ++i) {
        TCaListParameterizeShape* shape = Shapes->Items(i);
        allUserDrawn = allUserDrawn && shape->IsCustomShape();
        // The first shape of this name wins; later ones with the same name are passed over.
        if (!rectangle && shape->GetName() == "矩形")
            rectangle = shape;
        if (!circle && shape->GetName() == "圆形")
            circle = shape;
    }
    const bool hasArea = count > 0 && S->HasDigitizerType(DtArea);
    // A 基础工程 set without stored shapes gets neither this entry nor one of those below, so its menu
    // is empty and CheckMenuBeforeDrop refuses to drop it.
    if (allUserDrawn && category != "基础工程")
        entries.push_back({"新建" + name, -1, nullptr, TNewSetEntry::TAction::NewSet});
    if (rectangle)
        entries.push_back({"新建矩形" + name, 1, rectangle, TNewSetEntry::TAction::NewSet});
    if (circle)
        entries.push_back({"新建圆形" + name, 1, circle, TNewSetEntry::TAction::NewSet});
    if (count > 0)
        entries.push_back({(HasPlainFreeEntry(subClass) ? "新建" : "新建异形") + name, 0, nullptr,
                           TNewSetEntry::TAction::NewSet});
    if (hasArea)
        entries.push_back({"新建自绘" + name, -1, nullptr, TNewSetEntry::TAction::NewSet});
    // The two table entries carry their own action, which NewSetFromMenu turns down with nil. The
    // caller has to look at Action and go through the table imports instead.
    if (category == "柱" && subClass == "砼柱")
        entries.push_back({"新建柱表" + name, -1, nullptr, TNewSetEntry::TAction::FromPillarTable});
    if (category == "门窗洞口" && IsDoorOrWindowSubClass(subClass))
        entries.push_back({"新建门窗表" + name, -1, nullptr, TNewSetEntry::TAction::FromDoorTable});
    return entries;
}

TFastAddCompSet::TFastAddCompSet()
{
    // The filter captures this, which stays valid because FView is a member and the class cannot
    // be copied.
    FView.OnFilterRow = [this](TObject* Row, bool& Accept) { AcceptRow(Row, Accept); };
}

TFastAddCompSet::~TFastAddCompSet() = default;

void TFastAddCompSet::SetPropertyPane(ICaProjectObserver* Pane)
{
    // A nil pane does not use up the slot: the first real pane is kept, and later calls are
    // ignored.
    if (!FPane)
        FPane = Pane;
}

TCaParameterizeShapeStore& TFastAddCompSet::ShapeStore() const
{
    return FShapes ? *FShapes : GetParameterizeShapeStore();
}

void TFastAddCompSet::Bind(TCaProject* Project, std::string_view FloorText)
{
    // FProject must be set before FillList, which returns at once without it. A current set left
    // from another project needs no clearing here, because ForgetFreedCurrent drops it when the
    // new project's list does not hold it.
    FProject = Project;
    FFloorText = FloorText;
    FillList();
    ShowCurrentParams();
}

void TFastAddCompSet::Reset()
{
    FProject = nullptr;
    FCurrent = nullptr;
    FPicked = nullptr;
    // The entries hold raw pointers to stored shapes, so they go together with the picked set they
    // were built for.
    FEntries.clear();
    FView.SetOwnerObject(nullptr);
    FView.ClearTree();
    FItemIndex = -1;
    FTopIndex = 0;
    if (ShowRows)
        ShowRows();
}

void TFastAddCompSet::RefreshIfShowing()
{
    // Without the IsShowing callback the window counts as showing. While it is hidden the rows and
    // the parameter editor stay as they are.
    if (IsShowing && !IsShowing())
        return;
    FillList();
    ShowCurrentParams();
}

std::string TFastAddCompSet::CurrentFloorPath() const
{
    return SheetFloorPath(FProject ? FProject->GetCurBluePrint() : nullptr);
}

bool TFastAddCompSet::ForgetFreedCurrent()
{
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    // Nothing is read through FCurrent here, only the pointer is looked up, so the test must come
    // before any use of a set that an undo may have removed. No project or no list also means
    // forgotten.
    if (FCurrent && (!sets || sets->IndexOf(FCurrent) < 0))
        FCurrent = nullptr;
    return FCurrent != nullptr;
}

void TFastAddCompSet::FillList()
{
    if (!FProject)
        return;
    // An undo may have taken the current set away.
    ForgetFreedCurrent();
    const int top = FTopIndex;
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    // AcceptRow compares rows with these two cached values, so they are set before the view binds
    // its data.
    FFloorName = SheetFloorName(sheet);
    FFloorPath = SheetFloorPath(sheet);
    // The current set is brought up to date once per fill, not once per row;
    // only inside a command's transaction, as model pages take no writes
    // outside one.
    if (FCurrent && TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(1) != 0) {
        ForwardChangeNotify(FCurrent, FCurrent, cdDownward, nullptr, 0);
        FCurrent->CalcIfNeeded();
    }
    FView.SetOwnerObject(FProject);
    FView.SetShowComponents(false);
    FView.FloorName = FFloorName;
    FView.FloorIDPath = FFloorPath;
    FView.DataBind();

    FItemIndex = -1;
    // With no current set the scan ends at once and FItemIndex stays -1. If several rows carry the
    // set, the last one is taken.
    for (int i = 0; i < GetRowCount() && FCurrent; ++i)
        if (GetRow(i)->GetDataObject() == FCurrent)
            FItemIndex = i;
    // A set that exists in the project but has no row on this floor stops being current, for
    // instance after a change of sheet.
    if (FItemIndex < 0)
        FCurrent = nullptr;
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp requires a low bound
    // not above the high one.
    FTopIndex = std::clamp(top, 0, std::max(0, GetRowCount() - 1));
    // Lines from top to top + 9 count as in view. With top 0, row 9 leaves the scroll position
    // alone, while row 12 moves top to 9 so that three rows stay above it. With top 5, row 2 moves
    // top to 2.
    if (FItemIndex >= 0) {
        if (FItemIndex < FTopIndex)
            FTopIndex = FItemIndex;
        else if (FItemIndex - FTopIndex > 9)
            FTopIndex = FItemIndex - 3;
    }
    if (ShowRows)
        ShowRows();
}

void TFastAddCompSet::AcceptRow(TObject* Row, bool& Accept) const
{
    const auto* row = dynamic_cast<const TRow*>(Row);
    if (!row) {
        Accept = false;
        return;
    }
    // A door or window is also accepted by its floor path, so it shows here even when its row has
    // a different floor name.
    Accept = row->FloorName == FFloorName ||
             (row->Category == "门窗洞口" && IsDoorOrWindowSubClass(row->SubClass) && row->FloorIDPath == FFloorPath);
}

void TFastAddCompSet::ClickRow(int Index)
{
    TRow* row = GetRow(Index);
    if (!row)
        return;
    // The row stays selected even when it carries no set. CopySelected and DeleteSelected cast its
    // data object again and return on nil.
    FItemIndex = Index;
    FCurrent = dynamic_cast<TCaComponentSet*>(row->GetDataObject());
    ShowCurrentParams();
    if (ShowRows)
        ShowRows();
}

void TFastAddCompSet::ShowCurrentParams()
{
    // Has to run first, as the next line calls into FCurrent. Without a current set the editor
    // gets nil and an empty name.
    ForgetFreedCurrent();
    TCaBaseParameterizeShape* shape = FCurrent ? FCurrent->GetParameterizeShape() : nullptr;
    if (OnShowParams)
        OnShowParams(FCurrent, shape ? shape->GetName() : std::string());
}

void TFastAddCompSet::ShowSetParams(TCaComponentSet* Set, const std::string& ShapeName)
{
    if (OnShowParams)
        OnShowParams(Set, ShapeName);
    // Sorting changes positions in the project's list, so rows built earlier may be out of order
    // until FillList runs again.
    if (FProject && FProject->GetComponentSetList())
        TCaComponentSetOrder::SortComponentSets(*FProject->GetComponentSetList());
}

void TFastAddCompSet::RefreshPane()
{
    if (FPane)
        FPane->ProjectChanged(FProject);
}

// ---- The "新建" menu ----

void TFastAddCompSet::SetPickedSet(TCaSysComponentSet* Set)
{
    // Pick and entries change together, so an entry index passed to NewSetFromMenu belongs to this
    // pick. A nil pick empties the menu.
    FPicked = Set;
    FEntries = Set ? BuildNewMenuEntries(Set, ShapeStore().CollectShapes(Set->GetCompCategory(), Set->GetCompSubClass()))
                   : std::vector<TNewSetEntry>();
}

bool TFastAddCompSet::CheckMenuBeforeDrop() const
{
    if (!FEntries.empty())
        return true;
    ShowInformation("请选择构件类！");
    return false;
}

bool TFastAddCompSet::ChooseSection(TCaSysComponentSet& S, TCaListParameterizeShape*& Shape) const
{
    // Cleared first, so the early return hands no stale shape back to the caller.
    Shape = nullptr;
    if (!FChooser || !FProject)
        return false;
    const TSectionChoice choice = FChooser(DialogParent ? DialogParent() : nullptr, FProject, &S);
    Shape = choice.Shape;
    return choice.Accepted;
}

TCaComponentSet* TFastAddCompSet::CreateSet(TCaSysComponentSet& S, TCaListParameterizeShape* Shape)
{
    return FProject ? CreateProjectSetFromStore(*FProject, S, Shape, 0) : nullptr;
}

TCaComponentSet* TFastAddCompSet::MadeCurrent(TCaComponentSet* Set, const std::string& ShapeName)
{
    // Dereferences both FProject and Set; callers check them beforehand.
    FCurrent = Set;
    CopyCommandName(*FProject, *Set);
    ShowSetParams(Set, ShapeName);
    return Set;
}

TCaComponentSet* TFastAddCompSet::NewSetFromMenu(std::size_t Entry)
{
    if (!FProject || !FPicked || Entry >= FEntries.size())
        return nullptr;
    // Taken as a copy, so it stays valid even if FEntries is rebuilt while the chooser or a
    // callback runs.
    const TNewSetEntry entry = FEntries[Entry];
    if (entry.Action != TNewSetEntry::TAction::NewSet)
        return nullptr;
    TCaSysComponentSet& picked = *FPicked;
    TCaListParameterizeShape* shape = nullptr;
    if (entry.Tag == 1) {
        // The shape is looked up again by kind and name instead of using the entry's pointer for
        // the new set. If it is not found, the command ends before a transaction opens.
        shape = ShapeStore().FindShape(picked.GetCompCategory(), picked.GetCompSubClass(),
                                       entry.Shape ? entry.Shape->GetName() : std::string());
        if (!shape)
            return nullptr;
    } else if (entry.Tag == 0) {
        if (ShapeStore().CollectShapes(picked.GetCompCategory(), picked.GetCompSubClass())->Count() == 0)
            return nullptr;
        // The picture list is answered before the transaction opens, so cancelling here has
        // nothing to roll back. Tag -1 skips both branches and goes on with a nil shape.
        if (!ChooseSection(picked, shape))
            return nullptr;
    }
    TCaComponentSet* made = InTransaction(NewSetCaption(picked.GetCompSubClass()), [&]() -> TCaComponentSet* {
        TCaComponentSet* set = CreateSet(picked, shape);
        if (!set)
            return nullptr;
        // Comes before MadeCurrent, which shows the set in the editor, so the editor already sees
        // the restored atlas name.
        if (RestoreAtlasName)
            RestoreAtlasName(set, shape ? shape->GetName() : std::string());
        MadeCurrent(set, shape ? shape->GetName() : std::string());
        if (TCaTemplateComponent* kind = set->GetCurrentTemplate())
            kind->Calculate();
        // Belongs inside the transaction: FillList notifies and calculates the current set only
        // while one is open.
        RefreshIfShowing();
        return set;
    });
    // The pane is told after the commit, and not at all when the set was not made.
    if (made)
        RefreshPane();
    return made;
}

// ---- The picker's double-click ----

TCaComponentSet* TFastAddCompSet::CreateFromPicker(TCaSysComponentSet* S)
{
    if (!FProject || !S)
        return nullptr;
    // Here the section choice is made inside the transaction, and a cancelled choice returns nil,
    // which rolls it back. FCurrent and the rows are left alone; PickerCreatedSet updates them.
    TCaComponentSet* made = InTransaction(NewSetCaption(S->GetCompSubClass()), [&]() -> TCaComponentSet* {
        TCaListParameterizeShape* shape = nullptr;
        // A kind without stored shapes skips the chooser and is made with a nil shape.
        if (ShapeStore().CollectShapes(S->GetCompCategory(), S->GetCompSubClass())->Count() > 0 &&
            !ChooseSection(*S, shape))
            return nullptr;
        S->SetSpecialCodesToNames();
        TCaComponentSet* set = CreateProjectSetFromStore(*FProject, *S, shape, 3);
        if (set) {
            CopyCommandName(*FProject, *set);
            if (RestoreAtlasName)
                RestoreAtlasName(set, shape ? shape->GetName() : std::string());
            ShowSetParams(set, shape ? shape->GetName() : std::string());
        }
        return set;
    });
    return made;
}

void TFastAddCompSet::PickerCreatedSet(TCaComponentSet* Set)
{
    if (!Set || !FProject)
        return;
    // Set before the refresh so that FillList can select its row.
    FCurrent = Set;
    RefreshIfShowing();
    RefreshPane();
}

// ---- Table imports ----

bool TFastAddCompSet::CanAddFromPillarTable() const
{
    TCaBluePrintMapToFloor* mapping = SheetFloorMap(FProject ? FProject->GetCurBluePrint() : nullptr);
    return mapping && mapping->GetMappedFloorCount() > 0;
}

void TFastAddCompSet::ReportRepeats(const std::vector<std::string>& Names) const
{
    if (!Names.empty())
        ShowInformation("当前图纸已存在 " + JoinNames(Names) + "，上述构件类不重复生成！");
}

std::vector<TCaComponentSet*> TFastAddCompSet::ImportTableRows(std::string_view Caption, std::size_t Count,
                                                               const TMakeRow& MakeRow)
{
    std::vector<TCaComponentSet*> made;
    if (!FProject || !SheetFloorMap(FProject->GetCurBluePrint()))
        return made;
    // Declared outside the transaction's block, so the message about repeats appears after the
    // transaction has ended.
    std::vector<std::string> repeats;
    {
        TUndoTransaction transaction(Caption);
        // A nil result skips the row without stopping the import. If MakeRow raises, the whole
        // import is rolled back, including rows already made.
        for (std::size_t i = 0; i < Count; ++i)
            if (TCaComponentSet* set = MakeRow(i, repeats))
                made.push_back(set);
        if (!made.empty()) {
            MadeCurrent(made.back(), std::string());
            RefreshIfShowing();
        }
        // Commits even when no set was made, unlike InTransaction: a door row may have only added
        // this floor to an existing set and returned nil, and that change has to be kept.
        transaction.Commit();
    }
    if (!made.empty())
        RefreshPane();
    ReportRepeats(repeats);
    return made;
}

std::vector<TCaComponentSet*> TFastAddCompSet::AddFromPillarTable(TCaSysComponentSet& S,
                                                                  const std::vector<TPillarTableItem>& Items)
{
    const std::string floorPath = CurrentFloorPath();
    // The row function uses FProject unchecked, because ImportTableRows calls it only with a
    // project and a floor mapping.
    return ImportTableRows("从柱表添加构件类", Items.size(), [&](std::size_t Index, std::vector<std::string>& Repeats) {
        const TPillarTableItem& item = Items[Index];
        if (FProject->GetComponentSetList()->NameExistsOnFloor(nullptr, item.SetName, floorPath)) {
            Repeats.push_back(item.SetName);
            // The cast gives this return the same type as the one at the end; a bare nullptr would
            // break the lambda's type deduction.
            return static_cast<TCaComponentSet*>(nullptr);
        }
        // "600*600" is a rectangle, a single size a circle's diameter.
        const bool round = !item.Section.empty() && item.Section.find('*') == std::string::npos;
        // An empty section text also falls to the rectangle.
        TCaListParameterizeShape* shape =
            ShapeStore().FindShape(S.GetCompCategory(), S.GetCompSubClass(), round ? "圆形" : "矩形");
        TCaComponentSet* set = CreateSet(S, shape);
        if (set) {
            set->SetName(item.SetName);
            TCaPillarTableMediator::ApplyPillarLayer(set, item.Layer);
        }
        return set;
    });
}

std::vector<TCaComponentSet*> TFastAddCompSet::AddFromDoorTable(TCaSysComponentSet& S,
                                                                const std::vector<TDoorTableRow>& Rows)
{
    const std::string floorPath = CurrentFloorPath();
    // A repeat needs the same name, one of the three sub-classes and this floor's path. The same
    // name on another floor is no repeat.
    auto listedHere = [&](const std::string& Name) {
        const TCaComponentSetList& list = *FProject->GetComponentSetList();
        for (int i = 0; i < list.GetCount(); ++i) {
            TCaComponentSet* set = list.GetComponentSet(i);
            const std::string subClass = set ? set->GetCompSubClass() : std::string();
            if (set && set->GetName() == Name && set->GetCompCategory() == "门窗洞口" &&
                (subClass == "门" || subClass == "窗" || subClass == "连窗门") && ListsFloorPath(*set, floorPath))
                return true;
        }
        return false;
    };
    return ImportTableRows("从门窗表添加构件类", Rows.size(), [&](std::size_t Index, std::vector<std::string>& Repeats) {
        const TDoorTableRow& row = Rows[Index];
        // Tested before Existing, so a set already listed on this floor under the row's name is
        // reported and does not get the path a second time.
        if (listedHere(row.Name)) {
            Repeats.push_back(row.Name);
            return static_cast<TCaComponentSet*>(nullptr);
        }
        if (row.Existing) {
            // The existing set is shared with this floor instead of being made again. Nil is
            // returned because no set is new.
            row.Existing->AddFloorIDPath(floorPath);
            return static_cast<TCaComponentSet*>(nullptr);
        }
        TCaComponentSet* set =
            CreateSet(S, ShapeStore().FindShape(S.GetCompCategory(), S.GetCompSubClass(), row.ShapeName));
        if (!set)
            return set;
        set->SetName(row.Name);
        if (auto* section = dynamic_cast<TCaListParameterizeShape*>(set->GetParameterizeShape())) {
            if (TCaParameterizeShapeParamList* sizes = section->GetShapeParamList()) {
                // The sizes go in as expression text, so a row with "900" and "2100" sets B to 900
                // and H to 2100.
                sizes->SetParamExprByCode("B", row.Width);
                sizes->SetParamExprByCode("H", row.Height);
            }
            // Follows both size changes, since a calculation made earlier would still use the
            // store's sizes.
            ForwardChangeNotify(section, section, cdDownward, nullptr, 1);
            section->Calculate();
        }
        return set;
    });
}

// ---- List commands ----

void TFastAddCompSet::CopySelected()
{
    TRow* row = SelectedRow();
    auto* set = row ? dynamic_cast<TCaComponentSet*>(row->GetDataObject()) : nullptr;
    if (!FProject || !set)
        return;
    TCaComponentSet* copy = InTransaction("复制粘贴构件类", [&]() -> TCaComponentSet* {
        TCaComponentSet* made = FProject->GetComponentSetList()->DuplicateComponentSet(set);
        const std::string floorPath = CurrentFloorPath();
        // A copied door or window is added to the current floor when it does not list it yet;
        // otherwise FillList might find no row for it and drop it as current.
        if (made && made->IsDoorOrWindow() && !floorPath.empty() && !ListsFloorPath(*made, floorPath))
            made->AddFloorIDPath(floorPath);
        if (made) {
            FCurrent = made;
            RefreshIfShowing();
        }
        return made;
    });
    // The failed copy has been rolled back by now, so the rows are rebuilt from the restored
    // state.
    if (!copy)
        RefreshIfShowing();
}

void TFastAddCompSet::DeleteSelected()
{
    TRow* row = SelectedRow();
    auto* set = row ? dynamic_cast<TCaComponentSet*>(row->GetDataObject()) : nullptr;
    if (!FProject || !set)
        return;
    TCaBluePrint* sheet = FProject->GetCurBluePrint();
    const std::string name = set->GetName();
    if (!set->CanDelete(sheet)) {
        ShowInformation("构件分类“" + name + "”已经存在构件，\r\n请先删除对应构件！");
        RefreshIfShowing();
        return;
    }
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确认删除构件分类“" + name + "”?", "确认"))
        return;
    // The neighbour is taken before the deletion, because the refresh rebuilds the rows. If the
    // next row is missing or carries no set, nothing is current afterwards.
    TRow* next = GetRow(FItemIndex + 1);
    auto* following = next ? dynamic_cast<TCaComponentSet*>(next->GetDataObject()) : nullptr;
    const std::string floorPath = SheetFloorPath(sheet);
    // The caption is built before the set is removed. A door listed on two floors loses only this
    // one, while one listed on a single floor is removed from the project. The function returns
    // true, so only an exception rolls this back.
    InTransaction("删除" + set->GetCompSubClass() + "构件类", [&] {
        // A door or window shared by other floors only leaves this floor.
        if (set->IsDoorOrWindow() && !floorPath.empty() && set->GetFloorIDPathCount() > 1)
            set->RemoveFloorIDPath(floorPath);
        else
            FProject->GetComponentSetList()->Remove(set);
        FProject->SetDirty(true);
        // Replaced before the refresh, so FillList does not work on the deleted set.
        FCurrent = following;
        RefreshIfShowing();
        return true;
    });
}

void TFastAddCompSet::FinishAdding()
{
    // Without a valid current set, or while a modal window is open, the project keeps its current
    // set and only the pane refreshes.
    if (ForgetFreedCurrent() && !(IsModalOpen && IsModalOpen())) {
        try {
            // The current set is an undoable change of the project; the
            // store's default caption names it.
            TUndoTransaction transaction("操作");
            FProject->GetComponentSetList()->SetCurrentComponentSet(FCurrent);
            // The placed and project component lists give up their current component, so the set
            // just chosen is not competing with an older selection there.
            if (TCaBluePrintComponentList* placed = FProject->GetBluePrintComponentList())
                placed->SetCurrentComponent(nullptr);
            if (TCaComponentList* components = FProject->GetComponentList())
                components->SetCurrentComponent(nullptr);
            // Committed before the panel and observers are told, so they see the finished state,
            // and an exception from them no longer undoes the choice.
            transaction.Commit();
            if (PostPanelRefresh)
                PostPanelRefresh();
            FProject->NotifyObservers(nullptr);
        } catch (const std::exception&) {
            // An exception raised before the commit has already rolled the transaction back when
            // this runs. It is not passed on, so closing continues with the pane refresh.
            FProject->SetDirty(true);
        }
    }
    RefreshPane();
}

} // namespace kvld
