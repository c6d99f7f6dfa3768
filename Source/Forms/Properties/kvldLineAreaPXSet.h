#pragma once
// What the panel "线式面偏心距设置" beside the board decides while a line
// shape with a width is drawn: how the definition's width splits on the two
// sides of the drawn line ("左宽", "右宽"). A typed side sets the offset of
// the shape being drawn and, for a centred line or no shape, the
// definition's own PX; the base-line switch moves the drawn line to the
// centre or to either edge and locks the boxes meanwhile.
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaDigitizerShape;
class TCaProject;
class TCaShapeLineArea;
class TObject;

namespace kvld {

class TLineAreaPXSet {
public:
    enum TBox { bxLeft, bxRight };

    // The project whose current sheet holds the shape being drawn.
    void SetProject(TCaProject* Project) { FProject = Project; }

    // Takes the definition (nullptr for other objects) and fills the boxes;
    // true when it has a line width.
    bool SetComponentSet(TObject* Definition);
    TCaComponentSet* GetComponentSet() const { return FDefinition; }
    void ClosePanel() { FDefinition = nullptr; }
    void ClearClosed() { FClosedByUser = false; }
    void SetClosed() { FClosedByUser = true; }
    bool IsClosed() const { return FClosedByUser; }
    // A line-area definition other than "止水素砼带", "过梁", "圈梁", "压顶".
    bool IsApplicable() const;

    const std::string& Text(TBox Box) const { return FTexts[Box]; }
    const std::string& GetCaption() const { return FCaption; }
    // Base-line types 1 and 3 of the shape being drawn lock the boxes.
    bool IsLocked() const { return FLocked; }

    void BoxChanged(TBox Box, std::string_view Text);
    void Apply();
    void Halve();
    void Swap();
    // "重置": false when the panel is to hide.
    bool Reset();
    // The board's base-line switch for the shape being drawn.
    void SwitchBaseLine(TCaDigitizerShape* Shape);

    // The collapse state the panel shares with "偏心距设置".
    static bool IsCollapsed();
    static void SetCollapsed(bool Value);

private:
    bool HasLineWidth() const;
    double LineWidth() const;
    TCaShapeLineArea* DrawnLine() const;
    double CurrentLeft() const;
    void RestoreSplit();
    void UpdateLock();

    TCaProject* FProject = nullptr;
    TCaComponentSet* FDefinition = nullptr;
    std::string FTexts[2] = {"", ""};
    std::string FCaption = "线式面偏心距设置";
    bool FRefreshing = false;
    bool FClosedByUser = false;
    bool FLocked = false;
    double FSavedLeft = 0;
};

} // namespace kvld
