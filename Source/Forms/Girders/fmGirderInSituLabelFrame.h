#pragma once
// The grid of the in-situ label window: the collective and span labels of
// one beam, a typed value checked and normalised before it is stored, the
// stored change handed to the placed beam outside the undo history, and a
// press on a row showing its span on the drawing board. The decisions live
// in kvld::TGirderInSituLabelFrame.
#include "Forms/Girders/kvldGirderInSituLabel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCaComponent;
class TCaNonUndoableScope;
class TEnhancedThunderGrid;
class TThunderDataProvider;

namespace kvld {
class TImageBoard;
}

class TfrmGirderInSituLabelFrame : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGirderInSituLabelFrame(QWidget* Parent = nullptr);
    ~TfrmGirderInSituLabelFrame() override;

    kvld::TGirderInSituLabelFrame& Logic() { return FLogic; }
    TEnhancedThunderGrid& thgInSituLabel() const { return *FGrid; }
    TThunderDataProvider& tdpInSituLabel() const { return *FProvider; }
    int SelectedRow() const { return FSelectedRow; }

    void ShowBeamLabels(TCaComponent* Beam);
    void ClearLabels() { ShowBeamLabels(nullptr); }
    void SetDrawingView(kvld::TImageBoard* Board) { FBoard = Board; }
    // After a stored change: the beam's floor parts recalculated, the panels
    // told, the board's command ended and the non-undoable change closed,
    // which empties the undo history.
    void ApplyLabelChanges();
    // The data row's span shown on the drawing board.
    void ShowSpanOnBoard(int DataRow);
    // The limb layout chooser of the "肢数" button; replaceable in tests.
    std::function<bool(std::string_view Limbs, int& Number)> ChooseLimbLayout;
    // The other-hoop chooser of the "其他箍筋" button: the entry chosen for a
    // beam of the category and sub-class, none when cancelled; replaceable in
    // tests.
    std::function<std::optional<std::string>(std::string_view Category, std::string_view SubClass)>
        ChooseOtherHoops;
    // The open project calculated, so the quantities follow a chosen entry.
    static void RunProjectCalculation();

    // The panels that show the project hear of a stored change.
    std::function<void()> OnLabelsChanged;

private:
    void WireGrid();
    void LayColumns();
    // The grid reads the rows again on the next turn of the event loop: the
    // provider is still inside its own write when the change is stored.
    void RefreshLater();
    void EditLimbs(int DataRow);
    void EditOtherHoops(int DataRow);

    kvld::TGirderInSituLabelFrame FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    TEnhancedThunderGrid* FGrid;
    kvld::TImageBoard* FBoard = nullptr;
    std::unique_ptr<TCaNonUndoableScope> FNonUndoable;
    int FSelectedRow = -1;
};
