#pragma once
// "框选识别柱": the user drags a box over the drawing; every matched outline
// lying wholly inside it, with a label inside it too, becomes a pillar. Each
// box is one execution; a right click without corners or Esc ends the command.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include <string>
#include <vector>

// One matched outline found inside the box: its drawing points and the
// label taken for it (empty when none qualified).
struct TCaInRegionEntity {
    TArrayGPointF Outline;
    std::string Label;
};

class TCaDistinguishPillarByRectCommand : public TCaDistinguishAbnormityPillarBaseCommand {
    KVLD_CLASS(TCaDistinguishPillarByRectCommand, TCaDistinguishAbnormityPillarBaseCommand)

public:
    static constexpr const char* kHint = "按鼠标左键拉框选择柱边线和柱标识，按右键确定或ESC取消";
    static constexpr const char* kNothingMatched = "没有匹配的图元信息！";

    bool DoExecute() override;
    bool DoFinish() override { return TCaBaseCommand::DoFinish(); }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = kHint; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // With both corners: the model point lies in their box, edges included.
    bool IsInBox(const GPointF& Model);
    // The matched outlines wholly inside the box, each with the first label
    // inside the box that is no number and holds no "\".
    void CollectInBox();
    void Recognize();
    const std::vector<TCaInRegionEntity>& GetInRegion() const { return FInRegion; }

private:
    std::vector<TCaInRegionEntity> FInRegion;
};
