/*
 * Scales mouse motion by gathering moves until they pass a threshold, then placing the cursor
 * itself.
 */
#include "Forms/DrawingBoard/unCaMouseMoveController.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

KVLD_DEFINE_CLASS(TCaMouseMoveController, TObject, nullptr, {})

int TCaMouseMoveController::GetThreshold() const { return std::max(1, static_cast<int>(1 / FFactor)); }

bool TCaMouseMoveController::FilterMove(int, int& X, int& Y)
{
    if (FFactor == 1.0)
        return true;
    if (FSkipping) {
        FAccumX = FAccumY = 0;
        FLastX = X;
        FLastY = Y;
        FSkipping = false;
        return true;
    }
    FAccumX += X - FLastX;
    FAccumY += Y - FLastY;
    const int threshold = GetThreshold();
    if (std::abs(FAccumX) <= threshold && std::abs(FAccumY) <= threshold) {
        FLastX = X;
        FLastY = Y;
        return false;
    }
    // With factor 0.5 the threshold is 2: 3 gathered pixels from 100 give 101.5, cut to 101.
    X = static_cast<int>(FAccumX * FFactor + FLastX);
    Y = static_cast<int>(FAccumY * FFactor + FLastY);
    PlaceCursor(X, Y);
    // Placing the cursor brings another move, which is let through and restarts the gathering from
    // there.
    FSkipping = true;
    return false;
}

void TCaMouseMoveController::PlaceCursor(int X, int Y)
{
    if (FView)
        QCursor::setPos(FView->mapToGlobal(QPoint(X, Y)));
}
