#pragma once
// What the two modifying tools of the rebar editor share: shapes of one kind
// are picked by click or rectangle, a right press shows the notation of the
// selection in the steel information box, and a text typed there is applied
// by Enter or by a right click without picks. A rectangle inverts the shapes
// of the tool's kind inside it and drops the selected shapes of the other.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaModifySteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaModifySteelCommand, TCaBaseDisposeSteelCommand)

public:
    // Every change of the box's text while the command is current.
    void SetPendingText(const std::string& Text);
    // Enter with a text that passed the editor's check.
    virtual void ApplyText(const std::string& Text) = 0;

    // A new start forgets the texts of the last one.
    bool DoStart() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    GPointF PressPoint;
    std::string OldText;
    std::string NewText;
    std::string PendingText;
    bool PendingEnter = false;
    bool Selecting = false;

protected:
    // The tool picks hoops rather than long bars.
    virtual bool PicksHoops() const = 0;
    // Fills the tool's list from the selection and sets NewText.
    virtual void TakeSelection() = 0;
    virtual void ClearTaken() = 0;
    // The text into the box without passing it as a typed one.
    void ShowText(const std::string& Text);

private:
    bool NothingAt(double X, double Y);
    void ToggleInRectangle(const GPointF& A, const GPointF& B);
    // The screen pixel of the last left press.
    int FPressX = 0;
    int FPressY = 0;
};
