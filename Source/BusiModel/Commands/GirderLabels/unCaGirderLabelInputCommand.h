#pragma once
// Typing the in-situ labels of a girder span on the drawing: the command
// follows the span of the one selected girder, puts the label input window
// at the label place of one field of that span and moves from field to field
// with Enter; each committed value is checked and written through the field
// adapter, which applies it to the girder's steel at once. Label edits are
// not undoable: the undo manager stays in its non-undoable mode while the
// command runs, and its history is emptied at the start.
#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/GirderLabels/unCaControlOnImage.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaComponent;
class TCaGirderLabelInputItem;
class TCaMarkRect;
class TCaPrjCompSpan;

// The widget of the label input window as the command drives it; the
// window's state lives in the command's kvld::TGirderLabelInput.
class ICaGirderLabelInputView : public ICaPlacedControl {
public:
    virtual ~ICaGirderLabelInputView() = default;
    // Made a child of the view's control named "Image".
    virtual void AttachTo(IImageForm* View) = 0;
    // Shows what the window's state holds.
    virtual void Refresh() = 0;
    virtual void CloseGridEditor() = 0;
    virtual void OpenGridEditor() = 0;
    // True when the combo box took the focus.
    virtual bool FocusCombo() = 0;
};

namespace kvld {

// How a span's cantilever decides which label rectangles are offered:
// a right cantilever keeps no right support bars, a left one no left ones.
struct TLabelRectCycle {
    int Count = 0;
    bool RightCantilever = false;
    bool LeftCantilever = false;

    bool IsOffered(int Index) const;
    // The rectangle editing starts at; -1 without rectangles.
    int First() const;
    // The rectangle Enter moves to from Index.
    int Next(int Index) const;
};

} // namespace kvld

class TCaGirderLabelInputCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaGirderLabelInputCommand, TCaBaseDisposeCommand)

public:
    using TViewFactory = std::function<std::unique_ptr<ICaGirderLabelInputView>(kvld::TGirderLabelInput& Window)>;
    // The workbench's window widget; without one the window has no widget.
    static void SetViewFactory(TViewFactory Factory);

    TCaGirderLabelInputCommand();
    ~TCaGirderLabelInputCommand() override;

    void SetImageForm(std::shared_ptr<IImageForm> View) override;
    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    // The combo committed with messages, then the window shown again at the
    // current rectangle.
    bool DoExecute() override;
    bool CanFinish() override { return FMayFinish; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void KeyPress(char32_t Key) override;
    void KeyDown(int Key) override;

    // The span of the one selected girder's selected polygon on the current
    // floor; nullptr without one girder selected.
    TCaPrjCompSpan* FindCurrentSpan();
    // The window at the rectangle; with Reload refilled for its field.
    void ShowAt(const TCaMarkRect& Rect, bool Reload);
    // The grid rows of a span's bottom (or top) bars (the window's callback).
    void FillRows(const std::string& SpanNo, const std::string& Field, std::vector<TCaGirderLabelInputItem*>& Rows);

    // Whether the rectangle of that index is offered on the current span.
    bool IsOffered(int Index);
    int FirstRectIndex();
    // The index Enter moves to from Index.
    int NextRectIndex(int Index);

    kvld::TGirderLabelInput& GetWindow() { return FWindow; }
    TCaGirderLabelReadWrite& GetReadWrite() { return FReadWrite; }
    TCaComponent* GetGirder() const { return FGirder; }
    TCaPrjCompSpan* GetSpan() const { return FSpan; }
    int GetRectIndex() const { return FRectIndex; }
    bool GetFocus() const { return FFocus; }
    void SetFocus(bool Value) { FFocus = Value; }

private:
    // The rectangles of the current span (the shared list of the last laid
    // out span); nullptr for an index outside it.
    TCaMarkRect* RectAt(int Index) const;
    bool IsRightCantilever();
    bool IsLeftCantilever();
    kvld::TLabelRectCycle Cycle();
    std::string SpanTitle();
    std::string SpanNumber() const;
    void ForgetSpan();
    // Ends the undo manager's non-undoable mode of the run.
    static void EndRun();
    void NotifyViews();
    void SelectGirderAt(int X, int Y, TCaImagePoint ImagePoint);

    kvld::TGirderLabelInput FWindow;
    std::unique_ptr<ICaGirderLabelInputView> FView;
    TCaControlOnImage FPlacer;
    TCaGirderLabelReadWrite FReadWrite;
    std::vector<std::unique_ptr<TCaGirderLabelInputItem>> FRows;
    TCaComponent* FGirder = nullptr;
    TCaPrjCompSpan* FSpan = nullptr;
    int FRectIndex = -1;
    int FPreviousIndex = -1;
    bool FFocus = true;
    bool FMayFinish = false;
    int FRightX = 0;
    int FRightY = 0;
    bool FRightHeld = false;
};
