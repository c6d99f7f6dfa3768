#pragma once
// The rows of the sheet panels: one per drawing sheet of the project's sheet
// list and, under every expanded sheet, one per component definition drawn on
// it, each row passing the panel's row filter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaBluePrintList;
class TCaComponentSet;
class TCaDigitizerShape;

// Which of a sheet's two scales are set.
enum TScaleMode { mdNone, mdHorz, mdVert, mdAll };

// One row of the page view: a sheet row or a definition row, both knowing
// their sheet.
class TCaPageViewItem {
public:
    explicit TCaPageViewItem(TCaBluePrint& Sheet) : FSheet(&Sheet) {}
    virtual ~TCaPageViewItem() = default;
    TCaBluePrint* GetBluePrint() const { return FSheet; }

private:
    TCaBluePrint* FSheet;
};

class TCaBluePrintPageViewItem : public TCaPageViewItem {
public:
    using TCaPageViewItem::TCaPageViewItem;
    std::string GetBluePrintID() const;
    std::string GetBluePrintName() const;
    std::string GetImageIDPath() const;
    bool HasShape() const;
    bool HasNote() const;
    TScaleMode GetScaleMode() const;
    // Setting one selects this sheet alone in its list.
    bool GetSelected() const;
    void SetSelected(bool Value);
    // The sheet's axis-net link is active and holds a net; only then is its
    // visibility written.
    bool HasAxisNetList() const;
    bool GetAxisNetListVisible() const;
    void SetAxisNetListVisible(bool Value);
    bool GetExpanded() const;
    void SetExpanded(bool Value);
    bool GetShowShape() const;
    void SetShowShape(bool Value);
    bool GetShowLabel() const;
    void SetShowLabel(bool Value);
};

// The placed shapes of one definition on one sheet.
class TCaComponentSetPageViewItem : public TCaPageViewItem {
public:
    TCaComponentSetPageViewItem(TCaBluePrint& Sheet, TCaComponentSet& Definition)
        : TCaPageViewItem(Sheet), FDefinition(&Definition)
    {
    }
    TCaComponentSet* GetComponentSet() const { return FDefinition; }
    // The sheet component of the first shape; nullptr when it has none.
    TCaBluePrintComponent* GetComponent() const;
    TCaDigitizerShape* GetBaseShape() const { return FShapes.empty() ? nullptr : FShapes.front(); }
    std::string GetDigitizerName() const;
    // The number of the definition's shapes on the sheet that are counted in
    // (deducting shapes are not).
    double GetDigitizerValue() const;
    // The definition's colour.
    unsigned GetDigitizerColor() const;
    void SetDigitizerColor(unsigned Value);
    // The definition's current template is combined of sub-templates.
    bool GetIsCombin() const;
    // Visible while every shape is; setting shows or hides them all.
    bool GetVisible() const;
    void SetVisible(bool Value);
    bool Selected = false;
    // Every shape of the row leaves the sheet.
    void RemoveShapesFromBluePrint();
    void AddShape(TCaDigitizerShape& Shape) { FShapes.push_back(&Shape); }

private:
    TCaComponentSet* FDefinition;
    std::vector<TCaDigitizerShape*> FShapes;
};

class TCaBluePrintPageView {
public:
    // Called for every row with Accept preset to true; a row left false is
    // not listed.
    using TRowFilter = std::function<void(const TCaPageViewItem& Item, bool& Accept)>;

    void SetOwnerObject(TCaBluePrintList* Sheets) { FSheets = Sheets; }
    TCaBluePrintList* GetOwnerObject() const { return FSheets; }
    void SetFilter(TRowFilter Filter) { FFilter = std::move(Filter); }
    // The rows made again from the sheet list: 0, or -1 with no rows when
    // the owner is no project's sheet list.
    int DataBind();
    void Bind() { DataBind(); }
    static std::string GetViewName() { return "TCaBluePrintPageView"; }
    static std::string GetViewText() { return {}; }
    static int GetViewState() { return -1; }
    void Clear() { FRows.clear(); }
    int GetRowCount() const { return static_cast<int>(FRows.size()); }
    // nullptr outside the rows.
    TCaPageViewItem* GetRow(int Index) const;
    // The row of the sheet (its sheet row), -1 when none.
    int IndexOfSheet(const TCaBluePrint* Sheet) const;

private:
    bool Accepts(const TCaPageViewItem& Item) const;
    void AddDefinitionRows(TCaBluePrint& Sheet);

    TCaBluePrintList* FSheets = nullptr;
    TRowFilter FFilter;
    std::vector<std::unique_ptr<TCaPageViewItem>> FRows;
};
