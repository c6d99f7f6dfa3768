/*
 * Edits precision rules through display roots, trees kept apart from the rules until ApplyRoots
 * writes them back. Every save therefore closes the editor, applies the roots and only then writes
 * the list. Whenever a list's items are replaced, the roots are dropped first and the slots sized
 * anew, so that slot i always belongs to item i. The project page works on a list it is handed and
 * keeps a backup for cancelling, while the system page owns its list.
 */
#include "Forms/Settings/kvldPrecisionPages.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Statistics/unCaSysBusiItemInfo.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/UnCaDispRule.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <system_error>

namespace kvld {

namespace {

namespace fs = std::filesystem;

constexpr int kPrecisionKind = 9;
constexpr int kLowestDigit = -14;

bool Confirm(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }

bool IsDigitField(std::string_view Field) { return Field == "Value" || Field == "DefValue"; }

// Asks before a file of that name is written over; true to go on.
bool MayWrite(const fs::path& File)
{
    std::error_code error;
    // The question is put only when the file exists; otherwise the answer is true without a
    // dialog.
    return !fs::exists(File, error) || Confirm("相同名称的精度文件已存在，是否覆盖?");
}

} // namespace

fs::path SystemPrecisionFile()
{
    const fs::path user = WritableSystemPrecisionFile();
    std::error_code error;
    // Only a regular file counts as the user's copy; a folder of that name falls back to the
    // shipped file.
    return fs::is_regular_file(user, error) ? user : ProgramDataFolder() / "系统数据" / "Precision.prs";
}

fs::path WritableSystemPrecisionFile() { return UserProgramFolder() / "系统数据" / "Precision.prs"; }

// ---- TPrecisionGrid ---------------------------------------------------------

TPrecisionGrid::TPrecisionGrid() : FView(std::make_unique<TCompDataView>()), FProvider(std::make_unique<TThunderDataProvider>())
{
    // View and provider point at each other with raw pointers, so the destructor has to undo both
    // links.
    FProvider->SetDataView(FView.get());
    FView->SetDataProvider(FProvider.get());
    for (const char* name : {"COL", "DefValue", "Value"}) {
        TThunderProvField* field = FProvider->AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    FView->OnFilterRow = [](TObject* Row, bool& Accept) { Accept = FilterPrecisionRow(Row); };
    FProvider->OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                                      int&) {
        if (FieldName == "COL")
            Value = ColumnText(ARow, Value);
    };
}

TPrecisionGrid::~TPrecisionGrid()
{
    // The view lets go of the rows before the roots that hold them go.
    FView->ClearRows();
    // Members are destroyed in reverse order of declaration: roots, provider, view. Clearing the
    // links beforehand leaves none of them pointing at one already gone.
    FView->SetOwnerObject(nullptr);
    FView->SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

bool TPrecisionGrid::FilterPrecisionRow(TObject* Row)
{
    const auto* node = dynamic_cast<const TCaRuleNode*>(Row);
    // Rows that are not rule nodes are not judged here and stay listed.
    if (!node)
        return true;
    if (node->GetCaption() == "TCaCompSteelParam")
        return false;
    const auto* owner = dynamic_cast<const TCaRuleNode*>(node->GetOwner());
    // The cast also yields null for an owner that is no rule node. Such a row is hidden, because
    // only a missing owner marks the root.
    return !node->GetOwner() || (owner && owner->GetCaption() == "TCaCompParam");
}

std::string TPrecisionGrid::ColumnText(int DataRow, const std::string& Text)
{
    // Row 0 is finished here, so its text is never looked up as a class name.
    if (DataRow == 0)
        return ReplaceAll(Text, "classname", "项目名", LowerCase(Text));
    if (const TCaBusiItemInfo* info = TCaSysBusiItemInfo::GetInstance().FindByClassName(Text))
        return info->GetChineseName();
    return Text == "ELSECONDVAL" ? std::string("默认") : Text;
}

// Text is trimmed in place even when the check fails. -14 passes and -15 is refused; there is no
// upper limit of its own, so 5 passes too.
bool TPrecisionGrid::CheckDigit(std::string& Text, std::string& Message)
{
    Text = std::string(TrimText(Text));
    std::int32_t digit = 0;
    if (!TryStrToInt(Text, digit)) {
        Message = "请输入一个整数！";
        return false;
    }
    if (digit < kLowestDigit) {
        Message = "只能保留到小数点后14位！";
        return false;
    }
    return true;
}

TCaRuleRoot* TPrecisionGrid::Root(int Item) const
{
    // Null means either an index out of range or a slot whose item has not been shown yet.
    return Item >= 0 && Item < RootCount() ? FRoots[static_cast<std::size_t>(Item)].get() : nullptr;
}

void TPrecisionGrid::ShowItem(int Index)
{
    // The editor closes while the old tree is still in the view, so whatever closing it stores
    // lands in the item it was typed for.
    CloseEditor();
    TCaPrecisionItem* item = FList ? FList->GetItem(Index) : nullptr;
    // With no item or no slot for it, the grid goes on showing the previous item.
    if (!item || Index >= RootCount())
        return;
    auto& root = FRoots[static_cast<std::size_t>(Index)];
    // A root is made once and then reused, so edits not yet applied survive a switch to another
    // item and back.
    if (!root) {
        root = std::make_unique<TCaRuleRoot>();
        root->AssignRule(item->GetRule());
    }
    FShownItem = Index;
    FView->SetOwnerObject(root.get());
    RefreshGrid();
}

void TPrecisionGrid::ApplyRoots()
{
    for (const auto& root : FRoots)
        if (root)
            root->ApplyToRule();
}

void TPrecisionGrid::RefreshGrid() const
{
    FProvider->DataBind();
    FProvider->RefreshView();
}

// Edits still in the roots are lost here, so callers that want them must run ApplyRoots first. The
// view gives up its rows and owner before clear() destroys the trees behind them.
void TPrecisionGrid::ResetRoots()
{
    CloseEditor();
    FView->ClearRows();
    FView->SetOwnerObject(nullptr);
    FRoots.clear();
    FShownItem = -1;
    RefreshGrid();
    FRoots.resize(FList ? static_cast<std::size_t>(FList->GetCount()) : 0);
}

bool TPrecisionGrid::ReadInto(TCaPrecisionList& Target, const fs::path& File)
{
    const auto read = MakeUnrecorded<TCaPrecisionList>();
    // Zero means success. On failure neither Target nor the roots have been touched, so edits not
    // yet applied are kept as well.
    if (read->LoadFromFile(File) != 0)
        return false;
    ResetRoots();
    Target.Assign(read.get());
    // ResetRoots sized the slots by the count before Assign. If the list grew from 3 to 5 items,
    // ShowItem(4) would find no slot without this second sizing.
    FRoots.resize(static_cast<std::size_t>(Target.GetCount()));
    return true;
}

void TPrecisionGrid::CloseEditor() const
{
    if (OnCloseEditor)
        OnCloseEditor();
}

void TPrecisionGrid::CheckDigits(std::function<void()> Accepted)
{
    // The callback is captured by value, as the check outlives this call. False refuses the input;
    // Accepted may be empty, as on the system page.
    CheckSettingsEdits(*FProvider, [Accepted](int, const std::string& FieldName, std::string& Text) {
        if (!IsDigitField(FieldName))
            return true;
        std::string message;
        if (!CheckDigit(Text, message)) {
            ShowError(message);
            return false;
        }
        if (Accepted)
            Accepted();
        return true;
    });
}

// ---- TPrjPrecisions ---------------------------------------------------------

TPrjPrecisions::TPrjPrecisions() : FBackup(MakeUnrecorded<TCaPrecisionList>())
{
    // The flag is raised while the digit is being checked, before it is stored, so the Commit that
    // follows the storing already sees it and clears the cache.
    CheckDigits([this] { FChanged = true; });
    Provider().OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string& FieldName,
                                                   TVariant&, int& HRValue) {
        // The editor is committing this value: only the apply steps run.
        if (HRValue == 0 && IsDigitField(FieldName))
            Commit();
    };
}

TPrjPrecisions::~TPrjPrecisions() = default;

void TPrjPrecisions::BindList(TCaPrecisionList* List)
{
    // Letting go of the old list first makes the reset leave no slots, and a Commit set off by
    // closing the editor finds no list to report on.
    SetList(nullptr);
    ResetRoots();
    SetList(List);
    FChanged = false;
    if (!List)
        return;
    // This copy is what AcExitWithoutSave puts back. Nothing refreshes it before the next
    // BindList, so cancelling also undoes digits already applied and files imported.
    FBackup->Assign(List);
    ResetRoots();
    ShowItem(0);
}

void TPrjPrecisions::UnbindList()
{
    SetList(nullptr);
    ResetRoots();
}

void TPrjPrecisions::ReportChange() const
{
    if (!List())
        return;
    // The project keeps its settings manager beside the list, not above it.
    if (auto* project = dynamic_cast<TCaProject*>(List()->GetOwner())) {
        if (TCaProjectSettingsMngrs* settings = project->GetProjectSettingsMngrs())
            settings->ReportSettingChanged(kPrecisionKind);
        return;
    }
    ReportSettingChanged(List(), kPrecisionKind);
}

void TPrjPrecisions::AcSaveAndExit()
{
    CloseEditor();
    Commit();
}

// The roots are applied before the cache is cleared, so that answers computed afterwards come from
// the new rules. FChanged stays set until the next BindList, so later commits clear the cache
// again.
void TPrjPrecisions::Commit()
{
    ApplyRoots();
    if (FChanged && List())
        List()->ClearCache();
    ReportChange();
}

void TPrjPrecisions::AcExitWithoutSave()
{
    if (!List())
        return;
    // The roots show the rules about to be replaced: they go first.
    ResetRoots();
    List()->Assign(FBackup.get());
    // An import may have changed the number of items, so the slots are sized again for the
    // restored list before one is shown.
    ResetRoots();
    ShowItem(0);
}

bool TPrjPrecisions::LoadFile(const fs::path& File)
{
    if (!List() || !ReadInto(*List(), File))
        return false;
    // A file without items still counts as read; there is just no item to show.
    if (List()->GetCount() == 0)
        return true;
    ShowItem(0);
    ReportChange();
    return true;
}

bool TPrjPrecisions::AcUpdateSysPre(const fs::path& SystemFile)
{
    if (!Confirm("更新为当前系统默认精度规则, 是否确定?"))
        return false;
    return LoadFile(SystemFile);
}

bool TPrjPrecisions::AcImportPrjPre(const fs::path& File)
{
    if (File.empty())
        return false;
    std::error_code error;
    if (!fs::exists(File, error)) {
        ShowInformation("指定的项目精度文件不存在！");
        return false;
    }
    if (!Confirm("确定要导入指定的项目精度文件吗?"))
        return false;
    // LoadFile also returns false when no list is bound, which ends in the same message.
    if (LoadFile(File))
        return true;
    ShowInformation("读取项目精度文件失败！");
    return false;
}

bool TPrjPrecisions::AcExportPrjPre(const fs::path& File)
{
    CloseEditor();
    if (File.empty() || !List() || !MayWrite(File))
        return false;
    // Applying writes the edits into the bound list's rules, not just into the exported file.
    ApplyRoots();
    if (List()->SaveToFile(File) != 0) {
        ShowError("导出失败！");
        return false;
    }
    ShowInformation("导出成功！");
    return true;
}

// ---- TSysPrecisions ---------------------------------------------------------

TSysPrecisions::TSysPrecisions() : FOwnList(MakeUnrecorded<TCaPrecisionList>())
{
    // The base grid and ReadInto work on this same list, so the pointer is set once and stays
    // valid through every load.
    SetList(FOwnList.get());
    CheckDigits({});
}

TSysPrecisions::~TSysPrecisions() = default;

bool TSysPrecisions::LoadPrecisionFile(const fs::path& File)
{
    // A failed read returns before FOwnList is touched: the list, its roots and the shown item
    // stay.
    if (!ReadInto(*FOwnList, File))
        return false;
    if (FOwnList->GetCount() > 0)
        ShowItem(0);
    return true;
}

std::vector<std::string> TSysPrecisions::TabCaptions() const
{
    std::vector<std::string> captions;
    for (int i = 0; i < FOwnList->GetCount(); ++i)
        captions.push_back(FOwnList->GetItem(i)->GetName());
    return captions;
}

bool TSysPrecisions::AcSaveAndExit(const fs::path& File)
{
    CloseEditor();
    ApplyRoots();
    std::error_code error;
    // The user's folder may not exist before the first save. The error is not looked at; the
    // result rests on SaveToFile alone.
    fs::create_directories(File.parent_path(), error);
    return FOwnList->SaveToFile(File) == 0;
}

bool TSysPrecisions::AcOpen(const fs::path& File)
{
    if (File.empty())
        return false;
    if (LoadPrecisionFile(File))
        return true;
    ShowInformation("读取项目精度备份文件错误。");
    return false;
}

bool TSysPrecisions::AcSaveAs(const fs::path& File)
{
    CloseEditor();
    if (File.empty() || !MayWrite(File))
        return false;
    ApplyRoots();
    if (FOwnList->SaveToFile(File) != 0) {
        ShowInformation("保存失败！");
        return false;
    }
    ShowInformation("保存成功！");
    return true;
}

} // namespace kvld
