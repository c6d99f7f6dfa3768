#pragma once
// The edit control a grid lays over its current cell: a borderless single-line
// edit bound to its grid. Keys that move between cells go to the grid; the text
// reaches the cell only when the grid commits it.
#include "Platform/Ui/Grid/kvldEditMask.h"

#include <QLineEdit>

#include <string>

class TThunderBaseGrid;

class TThunderInplaceEdit : public QLineEdit {
public:
    explicit TThunderInplaceEdit(TThunderBaseGrid* Grid);

    TThunderBaseGrid* Grid() const { return FGrid; }
    bool Positioned() const { return FPositioned; }
    void SetPositioned(bool Value) { FPositioned = Value; }
    // The mask the grid gave for the cell; the editor takes only what it allows.
    const std::string& EditMask() const { return FEditMask; }
    // False when a masked text was changed but leaves required positions unfilled.
    bool InputComplete() const;
    // Puts back the text the editor was loaded with.
    void RestoreLoadedText() { SetEditorText(FLoadedText); }
    // The cell's text as the editor last knew it: loaded, or stored from it.
    const std::string& LoadedText() const { return FLoadedText; }
    void SetLoadedText(const std::string& Text) { FLoadedText = Text; }
    int MaxLength() const { return FMaxLength; }
    std::string EditorText() const;
    void SetEditorText(const std::string& Text);

    // Text, mask and length limit from the grid's current cell.
    virtual void LoadCellText();
    // Shows the editor at Rect (grid client coordinates), with and without a forced
    // repaint; an empty rectangle hides it.
    void ShowAt(const QRect& Rect) { InternalMove(Rect, true); }
    void PlaceAt(const QRect& Rect) { InternalMove(Rect, false); }
    void Hide();
    void SetFocusWhenVisible();
    // Caret to the end, nothing selected.
    void Deselect();
    // The time (ms since the epoch) of the grid's last left-button press, so that a
    // quick second click landing in the editor acts as a double click.
    void SetClickTime(qint64 Value) { FClickTime = Value; }

protected:
    virtual void BoundsChanged();
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool event(QEvent* Event) override;
    // Sends the key to the grid's key handling and consumes it.
    void SendToGrid(QKeyEvent* Event);
    // What the key does in the editor itself once the grid has passed on it.
    virtual bool EditorKeyPress(QKeyEvent* Event);

private:
    void InternalMove(const QRect& Rect, bool Redraw);

    TThunderBaseGrid* FGrid;
    std::string FEditMask;
    kvld::TEditMask FMask;
    std::string FLoadedText;
    int FMaxLength = 0;
    bool FPositioned = false;
    qint64 FClickTime = 0;
};
