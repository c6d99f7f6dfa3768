#pragma once
// What the steel item list of one component decides, without widgets: the
// rows of its steel quantity view (bars of the user after the calculated
// ones, a new-bar row at the end), the checks of a typed value, what a stored
// value changes in the bar, the commands insert, delete, copy and paste, and
// the total weight. Only bars of the user change; calculated bars are shown.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaBaseComponent;
class TCaCompSingleSteelList;
class TCaSteelPrjQuantityView;
class TCaSteelPrjQuantityViewItem;
class TCaSysStoreSteel;
class TObject;

namespace kvld {

class TBitmap32;
struct TRect;

// A length formula as it is shown ("3×d＋100") and as it is evaluated
// ("3*[单筋!d]+100", the separator the evaluator reads).
std::string SteelFormulaToInternal(std::string_view Text);
std::string SteelFormulaToDisplay(std::string_view Text);

class TSteelDeductionList {
public:
    TSteelDeductionList();
    ~TSteelDeductionList();
    TSteelDeductionList(const TSteelDeductionList&) = delete;
    TSteelDeductionList& operator=(const TSteelDeductionList&) = delete;

    TCaSteelPrjQuantityView& View() const { return *FView; }
    // The component's bar list (nullptr forgets the list, the component stays);
    // the rows are built again.
    void LoadComponent(TCaBaseComponent* Component);
    void Clear();
    TCaCompSingleSteelList* SteelList() const { return FSteelList; }

    TCaSteelPrjQuantityViewItem* RowAt(int DataRow) const;
    static bool IsNewBarRow(const TObject* Row);
    bool CanEdit(int DataRow, std::string_view Field) const;
    static TThunderButtonStyle ButtonStyle(const TCaSteelPrjQuantityViewItem* Row, std::string_view Field);
    // The codes of the option the column picks from; empty for other columns.
    static std::vector<std::string> Choices(std::string_view Field);

    // Before a typed value is stored: false refuses it (the message shown);
    // Value may come back in the form to store.
    bool BeforeStore(int DataRow, std::string_view Field, std::string& Value);
    // After it was stored: a named new-bar row makes a bar; a grade or a
    // figure number sets what follows from it; the bar enters the summary.
    void AfterStore(int DataRow, std::string_view Field, const std::string& Value);

    // The figure the "图形" cell of a data row draws: the store figure of the
    // bar's figure number; none for a new-bar row, an unknown number or "0000"
    // (a figure of the component's own steel shapes).
    TCaSysStoreSteel* FigureAt(int DataRow) const;
    // A figure picked with "..." on "图号" of a user bar's row: the bar takes
    // its code, and its formula, length, lap count and unit weight go to 0
    // (the old formula belonged to the old figure). False on any other row.
    bool FigureChosen(int DataRow, const std::string& Code);
    // Draws the "图形" cell of a data row fitted into Rect of Canvas: the
    // store figure of the bar's figure number, or for "0000" the hoop of the
    // component's own steel shapes (those of its drawing-sheet component)
    // whose number is the bar's `SteelIndex`. False when the row has neither.
    bool DrawFigure(int DataRow, TBitmap32& Canvas, const TRect& Rect) const;

    // "插入" before the data row.
    void InsertNewBarRow(int DataRow);
    // "删除" of the chosen data rows (the caller has asked); false when some
    // calculated bar stayed, which is told once.
    bool DeleteRows(const std::vector<int>& DataRows);
    // "复制" and "粘贴" (before the grid row last selected, appended without one).
    void CopyRows(const std::vector<int>& DataRows);
    bool HasCopiedBars() const { return !FClipboard.empty(); }
    void Paste(int LastSelectedGridRow);
    // "<total> kg" over the rows with a count and a unit weight; "0 kg" when
    // there is nothing to add or a text does not convert.
    std::string TotalWeightText() const;

private:
    void Reload();
    void EnterInSummary(TCaBaseCompSteel* Bar) const;
    bool CheckFormula(TCaBaseCompSteel& Bar, std::string& Value);
    bool CheckDiameter(TCaBaseCompSteel& Bar, const std::string& Value);

    std::unique_ptr<TCaSteelPrjQuantityView> FView;
    TCaBaseComponent* FComponent = nullptr;
    TCaCompSingleSteelList* FSteelList = nullptr;
    std::vector<std::unique_ptr<TCaBaseCompSteel>> FClipboard;
};

} // namespace kvld
