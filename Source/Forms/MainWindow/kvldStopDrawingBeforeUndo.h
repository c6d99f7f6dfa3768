#pragma once
// "撤消" first stops what the board draws. Stopping calculates the project;
// once the drawing's last step is committed, those writes would land between
// transactions, and the undo that follows refuses a page its step did not
// leave so (and clears the history). They are recorded as a step of their own
// and given back at once, so the undo finds every page as its step left it;
// it then restores the model before that step and refreshes the views.
namespace kvld {

class TImageBoard;

void StopDrawingBeforeUndo(TImageBoard& Board);

} // namespace kvld
