#pragma once
// One line of the project's rebar schedule: the bar items whose steel summary
// condition is the same. It keeps the bars' ID paths and looks the bars up in
// the project whenever it reads them, so a bar freed meanwhile is never
// touched: its path no longer resolves and is dropped.
#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Params/kvldOwnedItems.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaSteelSummaryItem;
class TCaBaseSteelSumCond;
class TCaUnitExchanger;

class TCaSteelSummary : public TCaPersistentBaseItem, public kvld::IDeferredFiling {
    KVLD_CLASS(TCaSteelSummary, TCaPersistentBaseItem)

public:
    TCaSteelSummary();
    ~TCaSteelSummary() override;

    TStringList& GetDiameterList() { return FDiameterList; }
    std::string GetLengthUnits() const { return FLengthUnits.str(); }
    void SetLengthUnits(std::string_view Value) { FLengthUnits = Value; }
    std::string GetWeightUnits() const { return FWeightUnits.str(); }
    void SetWeightUnits(std::string_view Value) { FWeightUnits = Value; }
    // nullptr until the first bar or the SC element.
    TCaBaseSteelSumCond* GetCondition() const;
    // Sorted, each path once.
    const TStringList& GetIDPathList()
    {
        FilePendingPaths();
        return FIDPaths;
    }

    // The bar's ID path joins (once) and the bar's summary path becomes this
    // summary's; false for an object that is no bar item. During a project
    // calculation (kvld::TDeferredFilingScope) a new path waits among the
    // paths added since the list was last read and takes its sorted place
    // when the list is next read: a summary of a large building gathers a
    // hundred thousand bars, and a sorted place for each on its way in moved
    // half the list every time. Otherwise it takes its place at once.
    bool AddSteel(TObject* Steel);
    void RemoveSteel(TObject* Steel);
    // A default condition filled from the bar equals the summary's; false
    // without a condition.
    bool Matches(TObject* Steel) const;
    // The default condition filled from the bar that Matches compares;
    // nullptr for an object that is no bar item.
    static std::unique_ptr<TCaBaseSteelSumCond> ConditionOf(TObject* Steel);
    // Matches with that condition made once for every summary a bar is
    // compared with: false without either condition.
    bool MatchesCondition(TCaBaseSteelSumCond* BarCondition) const;
    // A new default condition from the bar, and its length and weight units.
    void InitFromSteel(TObject* Steel);
    // Drops the ID paths that no longer name a bar item (or name one twice).
    bool Resolve();
    // The bar items of the ID paths, looked up afresh.
    void GetSteelItems(std::vector<ICaSteelSummaryItem*>& List);
    int GetSteelCount();

    // The condition's grade text and diameter band.
    std::string GetSteelLevel() const;
    std::string GetDiameter() const;
    // "HRB400(C)(20以外)".
    std::string GetDisplayName() const { return GetSteelLevel() + "(" + GetDiameter() + ")"; }
    // The bars' lengths, rounded to the precision of "ParamValue" for the
    // length units.
    std::string GetTotalLength();
    // Each bar's count times its weight; a count that is no integer counts as 0.
    std::string GetTotalWeight();
    // "总长：" length "总重：" weight.
    std::string GetSteelAllQty() { return "总长：" + GetTotalLength() + "总重：" + GetTotalWeight(); }
    // Weight times floor count per bar (an empty count becomes "0"), converted
    // from the weight units to Units with the unit table (none: factor 1),
    // rounded to the precision of "ParamValue" for Units.
    std::string GetWeightIn(std::string_view Units, const TCaUnitExchanger* UnitTable);

    // Never a file of its own.
    bool GetIsModified() const { return false; }
    std::string GetFileName() const { return {}; }
    int SaveToFolder(std::string_view) { return 0; }
    int LoadFromFile(std::string_view) { return 0; }
    // Raise "方法未实现！".
    void BackupFiles(std::string_view Folder);
    void RestoreBackupFiles(std::string_view Folder);

    // <STEELSUMMARY ID NM FU WU IPL><SC ../></STEELSUMMARY>
    std::string GetElementName() override { return "STEELSUMMARY"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Reads ID (registering the ID path), NM, FU, WU and IPL, then drops the
    // paths of bars that are gone.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // SC makes the condition its SCType names; an unknown class leaves none.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    // The bar of an ID path; nullptr when it names none.
    ICaSteelSummaryItem* BarAt(std::string_view Path);
    // Merges the waiting paths into the sorted list: the same list, in the
    // same order, that adding them one by one gives (a path held already, or
    // equal to an earlier waiting one, is not taken again).
    void FilePendingPaths();
    void FileDeferred() override { FilePendingPaths(); }
    void SetCondition(TCaBaseSteelSumCond* Condition);
    // Rounds with the precision of "ParamValue" for Units; empty on an error.
    std::string RoundedText(double Value, std::string_view Units);

    TStringList FDiameterList;
    TStringList FIDPaths;
    // In the order they came, duplicates possible; none is in FIDPaths.
    TStringList FPendingPaths;
    kvld::TOwnedItems FCondition;
    kvld::PageString FWeightUnits;
    kvld::PageString FLengthUnits;
};
