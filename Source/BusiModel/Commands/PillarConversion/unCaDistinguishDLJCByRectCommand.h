#pragma once
// "框选识别独立基础": the user drags a box over the drawing; the extracted
// outline segments and name texts inside it are matched anew into outlines,
// and each becomes an independent foundation, one undo step per box. A right
// click without corners or Esc ends the command.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCBaseCommand.h"

#include <memory>
#include <vector>

class TCaDividePillarTextAndLine;

class TCaDistinguishDLJCByRectCommand : public TCaDistinguishDLJCBaseCommand {
    KVLD_CLASS(TCaDistinguishDLJCByRectCommand, TCaDistinguishDLJCBaseCommand)

public:
    static constexpr const char* kCaption = "框选识别独立基础";
    static constexpr const char* kHint = "按鼠标左键框选独立基础边线和名称，按右键确定或ESC取消";

    TCaDistinguishDLJCByRectCommand();
    ~TCaDistinguishDLJCByRectCommand() override;

    // The panel's extraction: the segments are copied, the two entity lists
    // stay the caller's and must outlive the command's use of them.
    void SetExtraction(const std::vector<GLineSeg>& Segments, const std::vector<kvld::cad::TCadEntity>* Texts,
                       const std::vector<kvld::cad::TCadEntity>* Entities);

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
    // Matches the segments and texts inside the box into outlines, which
    // become the matched entities; true when there is any.
    bool SelectInRect();
    // The matched outlines in one undo step; false, nothing done, without any.
    bool Recognize() override;
    const TCaDividePillarTextAndLine& GetDivider() const { return *FDivider; }

private:
    std::vector<GLineSeg> FSegments;
    const std::vector<kvld::cad::TCadEntity>* FTexts = nullptr;
    const std::vector<kvld::cad::TCadEntity>* FEntities = nullptr;
    std::unique_ptr<TCaDividePillarTextAndLine> FDivider;
};
