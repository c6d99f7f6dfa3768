#pragma once
// What the parameter-picture list "参数图列表" decides: the stored section
// shapes of one kind (the major and minor category of a system set), system
// shapes first, their example pictures in list order, the remembered picture,
// whether the selected shape may be deleted, and what "新增" and "删除" do to
// the shape store and to the set's components. The dialog shows it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaListParameterizeShape;
class TCaParameterizeShapeStore;
class TCaProject;
class TCaSysComponentSet;

namespace kvld {

class TBitmap32;

class TShowAllSections {
public:
    // The program's shape store unless a host (or a test) gives another.
    explicit TShowAllSections(TCaParameterizeShapeStore* Store = nullptr);

    // The polygon editor set up with the project and the kind: true when it
    // ended with OK and stored a new user-drawn shape.
    std::function<bool(TCaProject* Project, std::string_view Category, std::string_view SubClass)>
        OpenPolygonEditor;
    // Tells the grid to take the picture list again and select a picture (-1: none).
    std::function<void()> OnRebuild;
    std::function<void(int Index)> OnSelect;

    // The store the list reads and the polygon editor saves into.
    TCaParameterizeShapeStore& GetStore() const;

    void SetSet(TCaProject* Project, TCaSysComponentSet* Set);
    void Reload();

    const std::vector<TBitmap32*>& GetPictures() const { return FPictures; }
    const std::vector<TCaListParameterizeShape*>& GetShapes() const { return FShapes; }
    std::string CaptionOf(int Index) const;
    // The grid's selection, as the dialog reports it.
    void SetSelectedIndex(int Index) { FSelected = Index; }
    int GetSelectedIndex() const { return FSelected; }
    TCaListParameterizeShape* GetSelectedShape() const;
    bool IsDeleteEnabled() const;

    // A click on a picture: remembered, and the delete button follows.
    void PictureClicked(int Index);
    // "新增" (btnNewClick).
    void btnNewClick();
    // "删除" (btnDelClick).
    void btnDelClick();

private:
    // The stored shape's file is a plain name inside the custom shape folder.
    static bool HasSafeFile(const TCaListParameterizeShape& Shape);
    void ForgetCustomShape(std::string_view Name, std::string_view Category);

    TCaParameterizeShapeStore* FStore;
    TCaProject* FProject = nullptr;
    TCaSysComponentSet* FSet = nullptr;
    std::string FCategory;
    std::string FSubClass;
    std::vector<TCaListParameterizeShape*> FShapes;
    std::vector<TBitmap32*> FPictures;
    int FRemembered = -1;
    int FSelected = -1;
};

} // namespace kvld
