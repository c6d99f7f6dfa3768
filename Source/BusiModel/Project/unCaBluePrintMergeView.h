#pragma once
// The sheet rows of the merge guide: one row per drawing sheet of the open
// project or of the project to merge, with the source row's choices (whether
// the sheet is merged, into which open sheet, which component kinds), and the
// floor and axis tests that decide which sheets may be related.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponentSet;
class TCaProject;

// The component sets of one sheet's floor that share a category and sub-class.
class TCaCompSetViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaCompSetViewItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    bool Chosen = true;
    std::vector<TCaComponentSet*> Sets; // not owned
    std::string Category;
    std::string SubClass;
};

class TCaBluePrintMergeItem : public TCaBaseItem {
    KVLD_CLASS(TCaBluePrintMergeItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaBluePrintMergeItem() = default;
    ~TCaBluePrintMergeItem() override;

    // Name and floor text from the sheet, then its floor's sets grouped by kind
    // (a new group chosen). No sheet clears the row.
    void SetBluePrint(TCaBluePrint* Sheet);
    TCaBluePrint* GetBluePrint() const { return FBluePrint; }

    // The old partner forgets this row; the new one (or none) is related both
    // ways, so that a row has at most one partner.
    void SetRelation(TCaBluePrintMergeItem* Other);
    TCaBluePrintMergeItem* GetRelation() const { return FRelation; }

    // "合并"
    bool GetRelate() const { return FRelate; }
    void SetRelate(bool Value) { FRelate = Value; }
    // "关联图纸": the partner's sheet name, empty without one.
    const std::string& GetRelateBP() const { return FRelateBP; }
    // The sheet's floor text.
    const std::string& GetFloorNo() const { return FFloorNo; }
    // "合并构件类": the chosen groups' sub-classes joined by "、".
    std::string GetCompSets() const;

    std::vector<std::unique_ptr<TCaCompSetViewItem>>& GetGroups() { return FGroups; }
    // Appends the sets of every chosen group, sorted ascending by their sort
    // priority; whether any set is listed. False without a list.
    bool GetChosenCompSets(std::vector<TCaComponentSet*>* List) const;

private:
    void DropRelation();

    TCaBluePrint* FBluePrint = nullptr;
    TCaBluePrintMergeItem* FRelation = nullptr;
    bool FRelate = true;
    std::string FRelateBP;
    std::string FFloorNo;
    std::vector<std::unique_ptr<TCaCompSetViewItem>> FGroups;
};

// The rows of one project's sheets; owns them.
class TCaBluePrintMergeView : public TBaseDataView {
    KVLD_CLASS(TCaBluePrintMergeView, TBaseDataView)

public:
    TCaBluePrintMergeView() = default;
    ~TCaBluePrintMergeView() override;

    int GetViewName(std::string& Text) override;
    // Rows for every sheet of the owner list that the row filter accepts: 0;
    // -1 without a list owner or on an error (the rows then are empty).
    int DataBind() override;
    int GetViewText(std::string& Text) override;

    TCaBluePrintMergeItem* AddBluePrint(TCaBluePrint* Sheet);
    // The first row of that name in any ASCII case; nullptr when none.
    TCaBluePrintMergeItem* FindByName(std::string_view Name) const;
    TCaBluePrintMergeItem* Row(int Index) const;

protected:
    void ReleaseRow(TObject* Object) override;
};

namespace kvld {

// Whether two floor texts name the same floors: equal once negative numbers are
// written as basements, else the same number of floors, each of A among B's.
bool SameMergeFloors(std::string_view A, std::string_view B);
// True without partner or when either sheet has no floor text; else the floors
// must be the same.
bool IsMergeRelationValid(const TCaBluePrintMergeItem* Row);
// Whether source sheet B may go onto target sheet A: a target without a placed
// axis net, when either is a CAD drawing, takes only a source without a placed
// net or one whose axis reference point lies strictly inside A's work area.
bool MergeAxisPlacementFits(TCaBluePrint& A, TCaBluePrint& B);
// Whether the sheet is left to the engine: a CAD drawing without work area.
bool IsWholeCadBluePrint(const TCaBluePrint& Sheet);
// Every source row loses its relation; then a source row named like a target
// row (any ASCII case) is related to it when their floors are the same and the
// axis placement fits.
void AutoRelateByName(TCaBluePrintMergeView& Target, TCaBluePrintMergeView& Source);

// "全选", "全不选" and "反选" of a list of check marks.
enum class TMarkAll { All, None, Invert };
// The "合并" marks of every row of the view.
void MarkAllRows(TCaBluePrintMergeView& View, TMarkAll How);
// The set chooser ("要合并的构件类"): one tick per group, in order.
std::vector<bool> GroupTicks(const std::vector<std::unique_ptr<TCaCompSetViewItem>>& Groups);
void MarkAll(std::vector<bool>& Ticks, TMarkAll How);
// "确定": each group is chosen as the first node of its sub-class (any ASCII
// case) is ticked; Texts and Ticks are the nodes in order.
void ApplyGroupTicks(std::vector<std::unique_ptr<TCaCompSetViewItem>>& Groups, const std::vector<std::string>& Texts,
                     const std::vector<bool>& Ticks);

} // namespace kvld
