#pragma once
// What the dialog "复制选定图元到其他图纸" decides without its widgets: the
// sheets the selection may go to (those of other floors with a scale and an
// axis net, grouped by drawing type), and the copy itself, which pastes the
// selection at the same coordinates onto every checked sheet and binds each
// pasted shape to that sheet's floor. The copy is no undo step: the history
// is emptied after it.
#include <memory>
#include <string>
#include <vector>

class IImageForm;
class TCaBluePrint;
class TCaClipBoard;
class TCaImageMediator;
class TCaProject;
class TObject;

namespace kvld {

// A drawing-type node of the tree and its sheets, in list order.
struct TCopyTargetGroup {
    std::string Text;
    std::vector<TCaBluePrint*> Sheets;
};

class TCopyToOtherFloor {
public:
    static constexpr const char* kRootText = "所有图纸";
    static constexpr const char* kOtherSheets = "其它图纸";

    TCopyToOtherFloor();
    ~TCopyToOtherFloor();
    TCopyToOtherFloor(const TCopyToOtherFloor&) = delete;
    TCopyToOtherFloor& operator=(const TCopyToOtherFloor&) = delete;

    // Fills the groups; true when the tree holds more than its root, that is
    // when any sheet qualifies.
    bool PrepareTargets(TCaImageMediator* Mediator);
    const std::vector<TCopyTargetGroup>& GetGroups() const { return FGroups; }
    void SetMessageSink(IImageForm* Sink) { FMessageSink = Sink; }

    // "确定" with the checked sheets in tree order. False, after the message
    // "请选择要复制到的图纸！", when none is checked: nothing is copied.
    bool Run(const std::vector<TCaBluePrint*>& Targets);
    // Whether any element stayed on a target sheet in the last run.
    bool GetAnyPlaced() const { return FAnyPlaced; }

private:
    void CopySelection(TCaBluePrint& Source);
    void PasteToSheet(TCaBluePrint& Target);
    void BindPastedElement(TObject* Copy, TObject* Pasted);
    void RefreshSheetShapes(TCaBluePrint& Target);
    void Inform(const std::string& Text);

    TCaImageMediator* FMediator = nullptr;
    TCaProject* FProject = nullptr;
    IImageForm* FMessageSink = nullptr;
    TCaBluePrint* FTargetSheet = nullptr;
    bool FAnyPlaced = false;
    std::vector<TCopyTargetGroup> FGroups;
    std::unique_ptr<TCaClipBoard> FClipboard;
};

} // namespace kvld
