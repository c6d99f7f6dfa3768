#pragma once
// The columns of the data grid: each names the provider field it shows and
// carries its title, look and editing flags. Column i of the grid is item i of
// the collection; a change of one column re-lays out that grid column, a change
// that concerns all columns re-lays out the grid.
#include "Platform/Grid/kvldComponentText.h"

#include <QColor>
#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TThunderGrid;
class TThunderColumn;
class TThunderGridColumns;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TThunderButtonStyle { tgbsNone, tgbsAuto, tgbsCheckBox, tgbsEllipsis, tgbsDropDown, tgbsDateTime };
enum TEditorCursorState { ecHead, ecTail, ecSelectAll, ecNone };
enum TThImeMode { thimOpen, thimClose, thimDontCare };

// A font with its colour, as cells are drawn with it.
struct TThunderFont {
    QFont Font;
    QColor Color = Qt::black;
    bool operator==(const TThunderFont&) const = default;
};

class TThunderColumnTitle {
public:
    explicit TThunderColumnTitle(TThunderColumn* Column);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    const TThunderFont& Font() const { return FFont; }
    void SetFont(const TThunderFont& Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TThunderColumn* Column() const { return FColumn; }
    void Assign(const TThunderColumnTitle& Source);

private:
    TThunderColumn* FColumn;
    std::string FCaption;
    TThunderFont FFont;
    QColor FColor;
    TAlignment FAlignment = taCenter;
};

class TThunderColumn {
public:
    explicit TThunderColumn(TThunderGridColumns* Collection);
    virtual ~TThunderColumn() = default;
    TThunderColumn(const TThunderColumn&) = delete;
    TThunderColumn& operator=(const TThunderColumn&) = delete;

    TThunderGridColumns* Collection() const { return FCollection; }
    TThunderGrid* Grid() const;
    int Index() const;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TThunderButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TThunderButtonStyle Value);
    bool CanEdit() const { return FCanEdit; }
    void SetCanEdit(bool Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value) { FColor = Value; }
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& Value) { FEditMask = Value; }
    unsigned DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(unsigned Value) { FDropDownRows = Value; }
    const TThunderFont& Font() const { return FFont; }
    void SetFont(const TThunderFont& Value);
    const std::string& FieldName() const { return FFieldName; }
    void SetFieldName(const std::string& Value);
    TEditorCursorState InplaceEditorCursor() const { return FInplaceEditorCursor; }
    void SetInplaceEditorCursor(TEditorCursorState Value) { FInplaceEditorCursor = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    TThunderColumnTitle& Title() { return FTitle; }
    const TThunderColumnTitle& Title() const { return FTitle; }
    void SetTitle(const TThunderColumnTitle& Value) { FTitle.Assign(Value); }
    bool UserIme() const { return FUserIme; }
    void SetUserIme(bool Value) { FUserIme = Value; }
    // Grids stored with version "1.0.0" or older answer from UserIme.
    TThImeMode ImeMode() const;
    void SetImeMode(TThImeMode Value) { FImeMode = Value; }
    const std::string& ImeName() const { return FImeName; }
    void SetImeName(const std::string& Value) { FImeName = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // -1 while the column is hidden; writing -1 keeps the stored width.
    int Width() const { return FVisible ? FWidth : -1; }
    int StoredWidth() const { return FWidth; }
    void SetWidth(int Value);
    std::string DisplayName() const { return FFieldName.empty() ? "TThunderColumn" : FFieldName; }
    // Copies every property except ImeName.
    void Assign(const TThunderColumn& Source);

    // What a column class adds to the layout text of a column, and its reading
    // back (false for a name it does not know).
    virtual void WriteLayoutExtras(kvld::TTextProps&) const {}
    virtual bool ReadLayoutExtra(const std::string&, const kvld::TTextValue&) { return false; }

    // Tells the collection that this column (or, with All, every column) changed.
    void Changed(bool All);

private:
    TThunderGridColumns* FCollection;
    TAlignment FAlignment = taLeftJustify;
    TThunderButtonStyle FButtonStyle = tgbsAuto;
    bool FCanEdit = true;
    QColor FColor;
    std::string FEditMask;
    unsigned FDropDownRows = 5;
    TThunderFont FFont;
    std::string FFieldName;
    TEditorCursorState FInplaceEditorCursor = ecNone;
    bool FReadOnly = false;
    TThunderColumnTitle FTitle;
    bool FUserIme = false;
    TThImeMode FImeMode = thimDontCare;
    std::string FImeName;
    bool FVisible = true;
    int FWidth = 100;
};

class TThunderGridColumns {
public:
    // Makes the columns Add appends; a grid with its own column class sets it.
    using TColumnFactory = std::function<std::unique_ptr<TThunderColumn>(TThunderGridColumns*)>;

    explicit TThunderGridColumns(TThunderGrid* Grid) : FGrid(Grid) {}
    TThunderGridColumns(const TThunderGridColumns&) = delete;
    TThunderGridColumns& operator=(const TThunderGridColumns&) = delete;

    TThunderGrid* Grid() const { return FGrid; }
    void SetColumnFactory(TColumnFactory Factory) { FFactory = std::move(Factory); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // None for an index outside the collection.
    TThunderColumn* GetColumn(int Index) const;
    // Appends a new column; inside a grid every added column re-lays out the grid.
    TThunderColumn* Add();
    void Delete(int Index);
    void Clear();
    // Gives the item at FromIndex the index ToIndex.
    void Move(int FromIndex, int ToIndex);
    int IndexOf(const TThunderColumn* Column) const;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // The update notification: one column, or all of them (nullptr).
    void Update(TThunderColumn* Column);

private:
    TThunderGrid* FGrid;
    std::vector<std::unique_ptr<TThunderColumn>> FItems;
    TColumnFactory FFactory;
    int FUpdateCount = 0;
};
