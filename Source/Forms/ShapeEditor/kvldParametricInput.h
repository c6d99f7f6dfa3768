#pragma once
// What the parametric input dialog "参数输入" does without its widgets: the
// hand-entered component whose atlas drawing is shown, the drawing's texts
// filled from the component's atlas and taken back into it, the text being
// edited in the value popup, and the store that ends every showing.
#include "BusiModel/Steel/unCaAtlasCalc.h"
#include "Forms/ShapeEditor/kvldAtlasPictureText.h"

#include <cstddef>
#include <filesystem>
#include <optional>

class TCaCadGraphic;
class TCaManualInputComp;

namespace kvld {

namespace cad {
struct TCadEntity;
}

class TParametricInput {
public:
    TCaManualInputComp* GetCurrent() const { return FCurrent; }
    // Another component (or none) becomes current: untaken texts are dropped.
    void SetCurrent(TCaManualInputComp* Component);
    bool IsModified() const { return FModified; }
    bool IsDone() const { return FDone; }

    // The drawing of the current component's atlas; empty without a component,
    // an atlas or a file name.
    std::filesystem::path DrawingFile() const;

    // A text of the drawing, as the atlas binds to: a single-line text.
    static bool IsText(const cad::TCadEntity& Entity);
    // The first entity of model space whose handle is Handle; none without a
    // drawing or for a handle of 0 or below.
    static std::optional<std::size_t> FindEntityByHandle(const TCaCadGraphic* Graphic, int Handle);
    // Every atlas parameter and steel entry of the current component that
    // names a text of the drawing shows its value there.
    void FillDrawingTexts(TCaCadGraphic* Graphic) const;
    // The texts on layer "可编辑" that belong to an atlas entry of the current
    // component become the entries' values; other texts change only the drawing.
    void ReadBackTexts(const TCaCadGraphic* Graphic) const;

    // A tree node's component (nullptr: none or a category node) is chosen.
    // Answers whether the drawing is to be shown again (another component is
    // current); a changed drawing of the one before is stored on "是否保存对图集
    // 的修改？" (Yes). A category node drops the changes without asking.
    bool Choose(TCaManualInputComp* Component, const TCaCadGraphic* Graphic);
    // The texts were taken back after a new atlas was chosen.
    void AtlasChosen(const TCaCadGraphic* Graphic);

    // The popup is to edit the drawing's entity Index: its text as the popup
    // reads it (nullptr when the entity is no text).
    TAtlasPictureText* BeginPick(const TCaCadGraphic& Graphic, std::size_t Index);
    // The popup wrote a new text: it goes into the drawing and the drawing is
    // modified. Nothing when the drawing changed since the pick.
    void TakePicked(TCaCadGraphic& Graphic);

    // "保存并退出" without closing: changed texts are taken back, the current
    // component hears of its changed parameters, and the atlas bars and input
    // parameters of every hand-entered component are calculated again.
    void Store(const TCaCadGraphic* Graphic);

private:
    void TakeBack(const TCaCadGraphic* Graphic);

    TCaManualInputComp* FCurrent = nullptr;
    bool FModified = false;
    bool FDone = false;
    TAtlasPictureText FPicked;
    std::optional<std::size_t> FPickedIndex;
    std::uint64_t FPickedGeneration = 0;
    TCaAtlasCalc FCalc;
};

} // namespace kvld
