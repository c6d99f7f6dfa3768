#pragma once
// The section-shape panel of the set picker, without its widgets: for the
// chosen tree item the stored shapes of its major and minor category (system
// shapes first, then the user's), with the store's placeholder for a section
// the user draws when the set has area components; the titles of the list
// and the sketch, the chosen row, and whether "删除" is open for it.
#include <string>
#include <string_view>
#include <vector>

class TCaListParameterizeShape;
class TCaParameterizeShapeStore;

namespace fmSelCompSetView {
struct TTreeViewItem;
}

namespace kvld {

class TSelCompSetShapes {
public:
    // The program's shape store unless a test gives another.
    explicit TSelCompSetShapes(TCaParameterizeShapeStore* Store = nullptr);

    // The rows for the item (nil or a layout item: none), nothing chosen.
    void Refresh(const fmSelCompSetView::TTreeViewItem* Item);
    const std::vector<TCaListParameterizeShape*>& Rows() const { return FRows; }
    // The row of the shape named Name, else the first row; -1 without rows.
    int SelectByName(std::string_view Name);
    void Select(int Row);
    int GetSelected() const { return FSelected; }
    TCaListParameterizeShape* SelectedShape() const;
    // Only a shape the user drew may be deleted.
    bool IsDeleteEnabled() const;

    // Parameter pictures when a listed shape is a body (it gives a volume),
    // else section shapes.
    bool ShowsParameterPictures() const { return FPictures; }
    std::string ListTitle() const;
    std::string SketchTitle() const;
    // The provider's texts of a row: "Index" (1-based), "Name", "TypeName".
    std::string Text(int Row, std::string_view Field) const;

private:
    TCaParameterizeShapeStore& Store() const;

    TCaParameterizeShapeStore* FStore;
    std::vector<TCaListParameterizeShape*> FRows;
    int FSelected = -1;
    bool FPictures = false;
};

} // namespace kvld
