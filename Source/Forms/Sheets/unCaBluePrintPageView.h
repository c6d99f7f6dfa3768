#pragma once
// The rows of the sheet panels: one per drawing sheet of the project's sheet
// list and, under every expanded sheet, one per component definition drawn on
// it, each row passing the panel's row filter.
#include "Library/DataView/unBaseDataView.h"

#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaBluePrintList;
class TCaComponentSet;
class TCaDigitizerShape;

// Which of a sheet's two scales are set.
enum TScaleMode { mdNone, mdHorz, mdVert, mdAll };

// The component definition lists keep rows of the same names; these live in
// their own namespace and are brought out below for the sheet panels.
namespace unCaBluePrintPageView {

// One row of the page view: a sheet row or a definition row, both knowing
// their sheet.
class TCaPageViewItem : public TObject {
    KVLD_CLASS(TCaPageViewItem, TObject)

public:
    explicit TCaPageViewItem(TCaBluePrint& Sheet) : FSheet(&Sheet) {}
    TCaBluePrint* GetBluePrint() const { return FSheet; }

private:
    TCaBluePrint* FSheet;
};

class TCaBluePrintPageViewItem : public TCaPageViewItem {
    KVLD_CLASS(TCaBluePrintPageViewItem, TCaPageViewItem)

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
    KVLD_CLASS(TCaComponentSetPageViewItem, TCaPageViewItem)

public:
    TCaComponentSetPageViewItem(TCaBluePrint& Sheet, TCaComponentSet& Definition)
        : TCaPageViewItem(Sheet), FDefinition(&Definition)
    {
    }
    TCaComponentSet* GetComponentSet() const { return FDefinition; }
    // The sheet component of the first shape; nullptr when it has none.
    TCaBluePrintComponent* GetComponent() const;
    // That component's ID; empty when there is none.
    std::string GetComponentID() const;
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

class TCaBluePrintPageView : public TBaseDataView {
    KVLD_CLASS(TCaBluePrintPageView, TBaseDataView)

public:
    // Called for every row with Accept preset to true; a row left false is
    // not listed.
    using TRowFilter = std::function<void(const TCaPageViewItem& Item, bool& Accept)>;

    TCaBluePrintPageView() = default;
    ~TCaBluePrintPageView() override { ClearRows(); }

    // The rows ask the sheet list only through the owner object.
    TCaBluePrintList* GetSheets() const;
    // Sets the view's row filter for the rows of this view.
    void SetFilter(TRowFilter Filter);
    // The rows made again from the sheet list: 0, or -1 with no rows when
    // the owner is no project's sheet list.
    int DataBind() override;
    void Bind() { DataBind(); }
    int GetViewName(std::string& Text) override;
    int GetViewState() override { return -1; }
    void Clear() { ClearRows(); }
    // nullptr outside the rows.
    TCaPageViewItem* GetRow(int Index) const;
    // The row of the sheet (its sheet row), -1 when none.
    int IndexOfSheet(const TCaBluePrint* Sheet) const;

protected:
    // The view owns its rows.
    void ReleaseRow(TObject* Object) override { delete Object; }

private:
    void AddDefinitionRows(TCaBluePrint& Sheet);
};

} // namespace unCaBluePrintPageView

using unCaBluePrintPageView::TCaBluePrintPageView;
using unCaBluePrintPageView::TCaBluePrintPageViewItem;
using unCaBluePrintPageView::TCaComponentSetPageViewItem;
using unCaBluePrintPageView::TCaPageViewItem;
