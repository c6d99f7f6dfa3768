#pragma once
// Slabs generated from many beams at once: every beam of one sheet of the
// floor (a right click), or the beams the user picks by clicks and dragged
// rectangles, generating as often as wanted.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseShape;
class TCaBluePrint;

namespace kvld {
// The dialog that chooses the sheet to generate on ("选择图纸自动生成板"): it
// lists the sheets' names and answers the confirmed name (empty for none).
// The form installs it for the program; none is installed in tests.
using TChooseSheetDialog = std::function<std::string(const std::vector<TCaBluePrint*>& Sheets)>;
void SetChooseSheetDialog(TChooseSheetDialog Dialog);
const TChooseSheetDialog& GetChooseSheetDialog();
} // namespace kvld

class TCaBaseDisposeBoardCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaBaseDisposeBoardCommand, TCaBaseDrawShapeCommand)

public:
    // Some component shape of the sheet has a component whose category or
    // sub-class is the command's category.
    bool HasTargetShapes(TCaBluePrint& Sheet) const;
    // Of the sheets, those with target shapes: one is the answer; of two or
    // more the user chooses, the first of the chosen name answering; else
    // nullptr.
    TCaBluePrint* ChooseSheet(const std::vector<TCaBluePrint*>& Sheets) const;

    const std::string& GetCategory() const { return FPicks.Category; }
    const std::vector<TCaDigitizerShape*>& GetPicks() const { return FPicks.Picks; }
    bool Finish() override;

protected:
    kvld::TBoardPicks FPicks;
};

class TCaAutoGenBoardByAllGridCenterLineCommand : public TCaBaseDisposeBoardCommand {
    KVLD_CLASS(TCaAutoGenBoardByAllGridCenterLineCommand, TCaBaseDisposeBoardCommand)

public:
    // Beams bound a cast-in-place slab, foundation beams any other kind.
    bool DoStart() override;
    // The slabs of the loops of more than two segments; the current sheet is
    // recalculated.
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Every line-area shape of the category (or a foundation beam) on one
    // sheet of the floor joins the picks. Always true.
    virtual bool CollectAll();

protected:
    // Whether the command ends after a generation.
    virtual bool EndsAfterGeneration() const { return true; }
};

class TCaAutoGenBoardByMultiSelectGirdersCommand : public TCaAutoGenBoardByAllGridCenterLineCommand {
    KVLD_CLASS(TCaAutoGenBoardByMultiSelectGirdersCommand, TCaAutoGenBoardByAllGridCenterLineCommand)

public:
    bool DoStart() override;
    bool DoFinish() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // While a rectangle is dragged: it is shown up to the mouse at (X, Y).
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // With one point held: a rectangle toggles the acceptable shapes it
    // overlaps (the answer: whether any is picked), a click the ones under the
    // point (false).
    virtual bool SelectAt(TCaImagePoint ImagePoint);

    const std::string& GetSlabKind() const { return FSlabKind; }
    const std::vector<std::string>& GetAcceptedSubClasses() const { return FAcceptedSubClasses; }
    bool GetDragging() const { return FDragging; }

protected:
    bool EndsAfterGeneration() const override { return false; }

private:
    bool IsAcceptable(TCaBaseShape* Shape) const;
    void Toggle(TCaDigitizerShape* Shape);
    void UnselectFloor() const;

    std::string FSlabKind;
    std::vector<std::string> FAcceptedSubClasses;
    bool FDragging = false;
    int FPressX = 0;
    int FPressY = 0;
};
