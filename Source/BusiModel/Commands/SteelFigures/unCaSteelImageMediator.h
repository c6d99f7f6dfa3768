#pragma once
// The figure selection mediator of the bar figure editor: the current tool
// command, and which element of the figure's canvas a click selects and how
// (a vertex, a whole shape, a segment, a text note).
#include <functional>

class TCaBaseCommand;
class TCaBaseSteelStoreShape;
class TCaSteelCanvas;
class TCaSteelPropertyParamList;

// The element property panel as the commands see it.
class IDrawingPropertyForm {
public:
    virtual ~IDrawingPropertyForm() = default;
    virtual void ShowParamList(TCaSteelPropertyParamList* List) = 0;
    virtual void ShowDefaults() = 0;
};

// Nothing, a vertex of a selected shape, a whole shape, a shape hit on one of
// its segments, a text note.
enum TSelectMode { smNone, smPoint, smShape, smLineShape, smNote };

// The key state of a click with Ctrl and the left button held (add mode).
constexpr int kSteelAddModeShift = 12;

class TCaBaseSteelImageMediator {
public:
    TCaBaseSteelImageMediator() = default;
    virtual ~TCaBaseSteelImageMediator() = default;
    TCaBaseSteelImageMediator(const TCaBaseSteelImageMediator&) = delete;
    TCaBaseSteelImageMediator& operator=(const TCaBaseSteelImageMediator&) = delete;

    TCaBaseCommand* GetCurrentCommand() const { return FCurrentCommand; }
    // The previous command, if any, is finished.
    void SetCurrentCommand(TCaBaseCommand* Command);
    virtual bool CanEndCommand();
    virtual bool CanRunCommand();
    virtual bool CanStartCommand();
    virtual bool StartCurrentCommand();
    // Finishes the command when it may end, and clears it.
    virtual bool EndCurrentCommand();
    virtual bool RunCurrentCommand();

private:
    TCaBaseCommand* FCurrentCommand = nullptr;
};

class TCaSteelImageMediator : public TCaBaseSteelImageMediator {
public:
    using TAfterSelectShapeEvent = std::function<void(TCaBaseSteelStoreShape* Shape, TSelectMode Mode)>;

    bool GetInDrawing() const { return GetCurrentCommand() != nullptr; }
    bool GetHasShapeSelected() const { return FHasShapeSelected; }
    void SetHasShapeSelected(bool Value) { FHasShapeSelected = Value; }
    TSelectMode GetSelectMode() const { return FSelectMode; }
    int GetLastPointIndex() const { return FLastPointIndex; }
    TCaSteelCanvas* GetSteelCanvas() const { return FSteelCanvas; }
    void SetSteelCanvas(TCaSteelCanvas* Value) { FSteelCanvas = Value; }
    // The canvas's current element.
    TCaBaseSteelStoreShape* GetCurBaseSteelShape() const;
    // A previous element still being drawn is ended first.
    void SetCurBaseSteelShape(TCaBaseSteelStoreShape* Shape);

    // Every selected element turned about the middle of its own bounds.
    void Rotate(double Angle);
    bool IsSelectCommandCurrent() const;
    bool NothingAt(int Shift, double Scale, double X, double Y) const;
    void SelectAt(double X, double Y, int Shift, double Scale);

    TAfterSelectShapeEvent OnAfterSelectShape;

private:
    // The selection first: a selected element hit at the point.
    bool SelectInSelection(float X, float Y, bool AddMode, float Scale);

    bool FHasShapeSelected = false;
    TSelectMode FSelectMode = smNone;
    int FLastPointIndex = -1;
    TCaSteelCanvas* FSteelCanvas = nullptr;
};
