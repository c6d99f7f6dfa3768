#include "Forms/MainWindow/kvldRedoUndoList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Text/kvldUtf8.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::uint32_t kCommandSpace = 1;
constexpr std::string_view kUndoKind = "撤消";
// The list shows at most this many rows before it scrolls.
constexpr int kMaxRows = 10;
// Pixels per character of a line when none measures it.
constexpr int kCharWidth = 10;

} // namespace

bool TRedoUndoList::ShowList(TCaProject* Project, std::string_view Kind, int ClientWidth, const TLineWidth& LineWidth)
{
    FKind = Kind;
    FProject = Project;
    FListWidth = ClientWidth;
    FLines.clear();
    FSelCount = 0;
    FTracking = false;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const std::vector<std::string>* captions =
        Kind == kUndoKind ? store.GetUndoCaptions(kCommandSpace) : store.GetRedoCaptions(kCommandSpace);
    if (!captions)
        return false;
    for (const std::string& caption : *captions) {
        std::string line = " " + FKind + " “" + caption + "”";
        FListWidth = std::max(FListWidth, LineWidth ? LineWidth(line) : kCharWidth * static_cast<int>(Utf8Length(line)));
        FLines.push_back(std::move(line));
    }
    FTracking = true;
    return true;
}

std::string TRedoUndoList::CountText() const { return FKind + std::to_string(FSelCount) + "条操作步骤"; }

int TRedoUndoList::ListRows() const { return std::min(GetItemCount(), kMaxRows) + 1; }

void TRedoUndoList::Hover(int CursorY, int ItemHeight, int TopY)
{
    if (!FTracking)
        return;
    // What the click takes is what the user points at: the row under the
    // cursor counts with those above it.
    FSelCount = 0;
    for (int row = 0; row < GetItemCount(); ++row)
        if (TopY + row * ItemHeight <= CursorY)
            FSelCount = row + 1;
}

int TRedoUndoList::Click(TObject* Sender)
{
    FTracking = false;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    for (int i = 0; i < FSelCount; ++i) {
        if (FKind == kUndoKind)
            store.Undo(kCommandSpace);
        else
            store.Redo(kCommandSpace);
    }
    AfterBatch(Sender);
    return FSelCount;
}

void ForgetCurrentsAfterUndoRedo(TCaProject& Project, TObject* Sender)
{
    if (TCaBluePrint* sheet = Project.GetBluePrintList()->GetCurrentBluePrint()) {
        sheet->SetCurrentShape(nullptr);
        sheet->UnselectAllShapes();
    }
    if (TCaComponentSetList* definitions = Project.GetComponentSetList())
        definitions->SetCurrentComponentSet(nullptr);
    if (TCaBluePrintComponentList* components = Project.GetBluePrintComponentList())
        components->SetCurrentComponent(nullptr);
    if (TCaComponentList* components = Project.GetComponentList())
        components->SetCurrentComponent(nullptr);
    Project.NotifyObservers(Sender);
}

void TRedoUndoList::AfterBatch(TObject* Sender)
{
    if (FProject)
        ForgetCurrentsAfterUndoRedo(*FProject, Sender);
}

} // namespace kvld
