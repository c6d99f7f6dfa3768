#pragma once
// What the dialog "跨楼层复制工程构件" decides: placed components of one sheet
// of a source floor are copied through a clipboard of drawn objects onto
// sheets of other floors at the same coordinates, each copy getting a
// definition of its target floor. Only sheets with a floor mapping, a scale
// and an axis net take part. The widget (TfrmCopyBetweenFloors) shows it.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaClipBoard;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;
class TObject;

namespace kvld {

class TCopyBetweenFloors {
public:
    // Level 0 specialty, 1 category, 2 sub-class, 3 definition, 4 component
    // below the component tree's unshown root (level -1); 0 "所有楼层",
    // 1 floor, 2 sheet in the target tree.
    using TNode = TComponentSetToOtherBluePrint::TNode;

    TCopyBetweenFloors();
    ~TCopyBetweenFloors();
    TCopyBetweenFloors(const TCopyBetweenFloors&) = delete;
    TCopyBetweenFloors& operator=(const TCopyBetweenFloors&) = delete;

    // Where paste failures are shown (the board's message window); without
    // one they go to an information box.
    std::function<void(const std::string& Text)> ShowPasteMessages;

    // Fills everything from the mediator's project and current sheet and
    // ticks from the panel's selected row (nullptr: none); false when the
    // dialog cannot be shown (with the reason in an error box where the
    // project has no sheet to offer).
    bool Setup(TCaImageMediator* Mediator, const unCaCompSetPageView::TCaBasePageViewItem* Row);

    const std::vector<std::string>& SourceFloors() const { return FFloors; }
    int SourceFloorIndex() const { return FFloorIndex; }
    const std::vector<TCaBluePrint*>& SourceSheets() const { return FSheets; }
    int SourceSheetIndex() const { return FSheetIndex; }
    // Refill what depends on the choice; the ticks of the panel row are not
    // made again.
    void SelectSourceFloor(int Index);
    void SelectSourceSheet(int Index);

    TNode& Components() { return FComponents; }
    TNode& Targets() { return FTargets; }
    // "选中当前图纸" is enabled while the current sheet's floor is not the source floor.
    bool CanSelectCurrentSheet() const;
    // Ticks every target node named like the current sheet.
    void SelectCurrentSheet();

    // "确定": false (the dialog stays open) after a refusal.
    bool Execute();

private:
    struct TPasteTarget;

    void FillSourceSheets();
    void FillComponents();
    void FillTargets();
    void PreCheck(const unCaCompSetPageView::TCaBasePageViewItem& Row);
    std::vector<TObject*> ShapesToCopy(const std::vector<TObject*>& Components) const;
    void PasteOnto(TCaBluePrint& Sheet);
    void PlacePasted(TPasteTarget& Target, TObject* Copy, TObject* Pasted);
    void MoveToTargetFloor(TPasteTarget& Target, TCaBluePrintComponent& Component);

    TCaImageMediator* FMediator = nullptr;
    TCaProject* FProject = nullptr;
    std::vector<std::string> FFloors;
    int FFloorIndex = -1;
    std::vector<TCaBluePrint*> FSheets;
    int FSheetIndex = -1;
    TNode FComponents;
    TNode FTargets;
    // The first placed shape of each component of the source sheet.
    std::map<TObject*, TCaDigitizerShape*> FFirstShapes;
    std::unique_ptr<TCaClipBoard> FClipboard;
    // One placed copy is a success, whatever failed after it (the failures are listed).
    bool FAnyPlaced = false;
};

} // namespace kvld
