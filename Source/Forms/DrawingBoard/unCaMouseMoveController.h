#pragma once
// Slows the cursor down (or speeds it up) by a factor without driver help:
// the physical motion of the view's mouse moves is accumulated and the cursor
// is set to the scaled position; the view processes only the moves the
// controller lets through.
#include "Platform/Core/TObject.h"

class QWidget;

class TCaMouseMoveController : public TObject {
    KVLD_CLASS(TCaMouseMoveController, TObject)

public:
    explicit TCaMouseMoveController(QWidget* View) : FView(View) {}

    double GetFactor() const { return FFactor; }
    // Takes effect at the next move.
    void SetFactor(double Value) { FFactor = Value; }
    // Pixels of motion swallowed as jitter: max(1, Trunc(1 / factor)).
    int GetThreshold() const;
    // True when the move at (X, Y), in the view's client pixels, is to be
    // processed there. Shift is not used.
    bool FilterMove(int Shift, int& X, int& Y);

protected:
    // Sets the system cursor at the view's client pixel (X, Y).
    virtual void PlaceCursor(int X, int Y);

private:
    QWidget* FView;
    int FLastX = 0;
    int FLastY = 0;
    int FAccumX = 0;
    int FAccumY = 0;
    // The next move was caused by the controller itself (or is the first).
    bool FSkipping = true;
    double FFactor = 1.0;
};
