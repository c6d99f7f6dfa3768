/*
 * Keeps an ordered list of row object pointers and the link to a data provider. Rows leaving
 * through DeleteRow or ClearRows are passed to ReleaseRow, while RemoveRowObject only unlists
 * them. The provider may hold a link back to the view, which SetDataProvider checks and the
 * destructor undoes.
 */
#include "Library/DataView/unBaseDataView.h"

#include "Platform/Core/kvldErrors.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TBaseDataView, TObject, nullptr, {})

TBaseDataView::~TBaseDataView()
{
    // The provider's link is cleared only if it still points to this view; another view attached
    // since then keeps its link.
    if (auto* link = dynamic_cast<IThunderDataViewLink*>(FProvider)) {
        IThunderDataView* current = nullptr;
        link->GetDataView(current);
        if (current == this)
            link->SetDataView(nullptr);
    }
    // Subclasses that own their rows free them in their own destructor.
}

int TBaseDataView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

TObject* TBaseDataView::GetRowObject(int Row)
{
    return Row >= 0 && Row < GetRowCount() ? FRows[static_cast<std::size_t>(Row)] : nullptr;
}

// An index outside the list, such as -1 or the row count, appends the object instead of failing.
int TBaseDataView::InsertRowObject(int Index, TObject* Object)
{
    try {
        if (Index >= 0 && Index < GetRowCount())
            FRows.insert(FRows.begin() + Index, Object);
        else
            FRows.push_back(Object);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int TBaseDataView::DeleteRow(int Index)
{
    if (Index < 0 || Index >= GetRowCount())
        return -1;
    TObject* row = FRows[static_cast<std::size_t>(Index)];
    FRows.erase(FRows.begin() + Index);
    ReleaseRow(row);
    return 0;
}

// Answers the index the object had, or -1 when it is not listed. The object is not released, so it
// remains the caller's concern.
int TBaseDataView::RemoveRowObject(TObject* Object)
{
    const int index = IndexOfRowObject(Object);
    if (index >= 0)
        FRows.erase(FRows.begin() + index);
    return index;
}

// New is the final position: moving 0 to 2 in A B C D gives B C A D. The answers -1 and -2 tell a
// bad source from a bad target.
int TBaseDataView::MoveRow(int Current, int New)
{
    const int count = GetRowCount();
    if (Current < 0 || Current >= count)
        return -1;
    if (New < 0 || New >= count)
        return -2;
    TObject* row = FRows[static_cast<std::size_t>(Current)];
    FRows.erase(FRows.begin() + Current);
    FRows.insert(FRows.begin() + New, row);
    return 0;
}

int TBaseDataView::IndexOfRowObject(TObject* Object)
{
    const auto found = std::find(FRows.begin(), FRows.end(), Object);
    return found == FRows.end() ? -1 : static_cast<int>(found - FRows.begin());
}

int TBaseDataView::ClearRows()
{
    std::vector<TObject*> rows;
    // The list is emptied before the first release, so code run by ReleaseRow finds no rows that
    // are already gone.
    rows.swap(FRows);
    for (TObject* row : rows)
        ReleaseRow(row);
    return 0;
}

int TBaseDataView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TBaseDataView::SetDataProvider(IThunderDataProvider* AProvider)
{
    if (AProvider) {
        if (auto* link = dynamic_cast<IThunderDataViewLink*>(AProvider)) {
            IThunderDataView* current = nullptr;
            link->GetDataView(current);
            // Refuses a provider already linked to a different object. The throw comes before the
            // assignment, so the former provider stays. A provider with no view yet passes, and
            // null simply detaches.
            if (auto* ref = dynamic_cast<IInterfaceRef*>(current); ref && ref->GetSelfObject() != this)
                throw kvld::Exception("DataView报告:Provider和DataView的双向链接设置有问题");
        }
    }
    FProvider = AProvider;
    return 0;
}

int TBaseDataView::GetDataProvider(IThunderDataProvider*& AProvider)
{
    AProvider = FProvider;
    return 0;
}

// Does nothing here, so dropping a row does not free it.
void TBaseDataView::ReleaseRow(TObject*) {}

bool TBaseDataView::Accepts(const TFilterRowEvent& Filter, TObject* Object)
{
    // Null starts as refused and an object as accepted; without a filter that stands. The filter
    // is called for null as well and must cope with it.
    bool accept = Object != nullptr;
    if (Filter)
        Filter(Object, accept);
    return accept;
}
