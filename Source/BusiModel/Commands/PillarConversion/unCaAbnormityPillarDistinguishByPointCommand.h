#pragma once
// "点选识别柱": the user clicks a pillar label (or fills the form "识别柱"),
// confirms, then clicks inside one closed outline of the drawing, which
// becomes a pillar of the name in the form. The command returns to the label
// after each pillar; "取消" in the form, a right click with the form empty
// or Esc ends it.
#include "BusiModel/Commands/PillarConversion/kvldPillarAttributes.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaAbnormityPillarDistinguishByPointCommand : public TCaDistinguishAbnormityPillarBaseCommand,
                                                    private kvld::IPillarAttributeCommand {
    KVLD_CLASS(TCaAbnormityPillarDistinguishByPointCommand, TCaDistinguishAbnormityPillarBaseCommand)

public:
    static constexpr const char* kLabelHint = "请点取柱的标注也可以直接输入柱的属性，单击确定或右键确认";
    static constexpr const char* kOutlineHint = "请点取图层中心位置";
    static constexpr const char* kSizeMismatch = "所选柱线与标注不合，请选择别的柱线";

    TCaAbnormityPillarDistinguishByPointCommand();
    ~TCaAbnormityPillarDistinguishByPointCommand() override;

    // The starter's picks: the label texts and the closed areas of the
    // picked edge lines (drawing units); both stay the starter's.
    void SetLabels(const std::vector<kvld::cad::TCadEntity>* Labels) { FLabels = Labels; }
    void SetClosedAreas(const std::vector<TArrayGPointF>* Areas) { FAreas = Areas; }

    bool DoStart() override;
    bool DoReset() override;
    bool DoFinish() override;
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    kvld::IPillarAttributeForm& GetForm() const { return *FForm; }
    void ClearAttributes();
    void StoreAttributes(TCaComponentSet& Set) const;
    // The text box holds the drawing point, edges included.
    static bool IsInTextBox(const kvld::cad::TCadEntity& Text, const GPointF& Cad);
    // The section box against the chosen outline in model millimetres: "b*h"
    // must meet each of the first two edges within 2.5, one number its
    // diameter within 2.5; a refusal says so.
    bool SizeMatches() const;
    bool IsReady() const { return FReady; }

private:
    bool IsByName() const override { return false; }
    bool FindPillarByName(std::string_view) override { return false; }
    void ClearFields() override { ClearAttributes(); }
    void RunConfirmed() override {}
    void CloseByForm() override { EndSelf(); }

    void PickLabel(const GPointF& Cad, int X, int Y, TCaImagePoint ImagePoint);
    void ChooseOutline(const GPointF& Cad);

    std::unique_ptr<kvld::IPillarAttributeForm> FForm;
    const std::vector<kvld::cad::TCadEntity>* FLabels = nullptr;
    const std::vector<TArrayGPointF>* FAreas = nullptr;
    std::optional<kvld::cad::TCadBox> FHighlight;
    TArrayGPointF FChosen;
    bool FReady = false;
    GPointF FRightPress;
};
