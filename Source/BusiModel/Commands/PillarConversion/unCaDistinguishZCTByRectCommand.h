#pragma once
// "框选识别桩承台": the user drags a box over the drawing; every matched pile
// cap whose outline lies wholly inside it becomes a pile cap, one undo step
// per box. A right click without corners or Esc ends the command.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTBaseCommand.h"

#include <vector>

class TCaDistinguishZCTByRectCommand : public TCaDistinguishZCTBaseCommand {
    KVLD_CLASS(TCaDistinguishZCTByRectCommand, TCaDistinguishZCTBaseCommand)

public:
    static constexpr const char* kCaption = "框选识别桩承台";
    static constexpr const char* kProgressText = "正在识别桩承台...";
    static constexpr const char* kHint = "按鼠标左键框选桩承台边线和名称，按右键确定或ESC取消";

    bool DoExecute() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = kHint; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // With both corners: every model point lies in their box, edges included.
    bool IsInsideRect(const TArrayGPointF& Model);
    // The matched pile caps whose outline lies wholly inside the box.
    void SelectInRect();
    // False, nothing done, with an empty selection.
    bool Recognize() override;
    const std::vector<const TCaMatchedEntity*>& GetSelection() const { return FSelection; }

private:
    std::vector<const TCaMatchedEntity*> FSelection;
};
