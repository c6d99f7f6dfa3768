#pragma once
// What the precision pages decide without their widgets: the project page
// "工程精度" and the system dialog "系统精度" show a precision rule as a tree
// (one row per branch), list only the rule's root and the units of component
// quantities, show condition values by their Chinese names and accept only
// integer digits down to -14. A file is read into a list of its own first:
// one that cannot be read whole leaves the shown list as it was.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaPrecisionList;
class TCaRuleRoot;
class TCompDataView;
class TObject;
class TThunderDataProvider;

namespace kvld {

// The system precision file to read: the user's copy over the shipped one.
std::filesystem::path SystemPrecisionFile();
// Where "系统精度" writes it: the user's overlay of the program folder.
std::filesystem::path WritableSystemPrecisionFile();

// The grid of one precision list: its view over the shown item's display
// tree, the provider and the display roots, one per item, made when shown.
class TPrecisionGrid {
public:
    TPrecisionGrid();
    virtual ~TPrecisionGrid();
    TPrecisionGrid(const TPrecisionGrid&) = delete;
    TPrecisionGrid& operator=(const TPrecisionGrid&) = delete;

    // A row is listed unless it is the steel parameters' branch, or a branch
    // whose owner is not the component parameters' branch; the root is listed.
    static bool FilterPrecisionRow(TObject* Row);
    // The text of column "COL": on data row 0 every "ClassName" (any case)
    // reads "项目名"; elsewhere a business item class shows its Chinese name
    // and "ELSECONDVAL" shows "默认".
    static std::string ColumnText(int DataRow, const std::string& Text);
    // Trimmed into Text; false with the message for no integer or one below -14.
    static bool CheckDigit(std::string& Text, std::string& Message);

    TCompDataView& View() const { return *FView; }
    TThunderDataProvider& Provider() const { return *FProvider; }
    TCaPrecisionList* List() const { return FList; }
    int RootCount() const { return static_cast<int>(FRoots.size()); }
    // The display root of an item; nullptr until it was shown.
    TCaRuleRoot* Root(int Item) const;
    // The item whose tree the grid shows; -1 for none.
    int ShownItem() const { return FShownItem; }

    // Shows item Index: the editor closed, its root made when missing.
    void ShowItem(int Index);
    // Every made root written back into its rule.
    void ApplyRoots();
    // The view re-bound and the grid repainted.
    void RefreshGrid() const;

    // Closes the grid's editor (the form installs it).
    std::function<void()> OnCloseEditor;

protected:
    void SetList(TCaPrecisionList* List) { FList = List; }
    // No rows, no owner, no roots; a slot per item of the list.
    void ResetRoots();
    // Replaces the list's items by those of File when it was read whole.
    bool ReadInto(TCaPrecisionList& Target, const std::filesystem::path& File);
    void CloseEditor() const;
    // The digit check for the fields that take digits, before they are stored.
    void CheckDigits(std::function<void()> Accepted);

private:
    std::unique_ptr<TCompDataView> FView;
    std::unique_ptr<TThunderDataProvider> FProvider;
    std::vector<std::unique_ptr<TCaRuleRoot>> FRoots;
    TCaPrecisionList* FList = nullptr;
    int FShownItem = -1;
};

// "工程精度": the first precision item of the open project; an accepted digit
// is applied at once and recorded as a change of kind 9.
class TPrjPrecisions : public TPrecisionGrid {
public:
    TPrjPrecisions();
    ~TPrjPrecisions() override;

    void BindList(TCaPrecisionList* List);
    // The project goes away: nothing shown, the list let go.
    void UnbindList();
    bool Changed() const { return FChanged; }

    // "确定": the roots applied, the answered digits forgotten when a digit
    // changed, the change recorded.
    void AcSaveAndExit();
    // "取消": the list back to what it was when bound.
    void AcExitWithoutSave();
    // "更新为系统默认精度": asked, then the system file read.
    bool AcUpdateSysPre(const std::filesystem::path& SystemFile = SystemPrecisionFile());
    // "导入" of a chosen file (empty: cancelled).
    bool AcImportPrjPre(const std::filesystem::path& File);
    // "导出" to a chosen file (empty: cancelled); asks before overwriting.
    bool AcExportPrjPre(const std::filesystem::path& File);

private:
    bool LoadFile(const std::filesystem::path& File);
    // The roots applied, the cache emptied after a changed digit, kind 9 recorded.
    void Commit();
    void ReportChange() const;

    std::unique_ptr<TCaPrecisionList> FBackup;
    bool FChanged = false;
};

// "系统精度": every item of a precision file, one tab each; edits stay in the
// display roots until "确定" or "导出".
class TSysPrecisions : public TPrecisionGrid {
public:
    TSysPrecisions();
    ~TSysPrecisions() override;

    // False when the file could not be read whole (the list is then empty
    // and the tabs keep their captions).
    bool LoadPrecisionFile(const std::filesystem::path& File);
    std::vector<std::string> TabCaptions() const;
    // "确定": the roots applied and the list written to File; false when the
    // writer failed.
    bool AcSaveAndExit(const std::filesystem::path& File = WritableSystemPrecisionFile());
    // "导入" of a chosen file (empty: cancelled); a file not read says so.
    bool AcOpen(const std::filesystem::path& File);
    // "导出" to a chosen file (empty: cancelled); asks before overwriting.
    bool AcSaveAs(const std::filesystem::path& File);

private:
    std::unique_ptr<TCaPrecisionList> FOwnList;
};

} // namespace kvld
