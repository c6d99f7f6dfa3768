#pragma once
// "点选识别桩承台": the user clicks a pile cap's name text (the form
// "点选识别桩承台" takes the name and asks for elevation, height and steel),
// confirms with a right click or the form's "确定", then clicks inside the
// pile cap's outline and confirms again: the pile cap is made, and the
// command returns to the name for the next one. "取消" in the form, a right
// click with nothing picked or Esc ends it.
#include "BusiModel/Commands/PillarConversion/kvldZCTSteelInfo.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTBaseCommand.h"

#include <memory>
#include <optional>
#include <string>

class TCaDistinguishZCTByPointCommand : public TCaDistinguishZCTBaseCommand, private kvld::IZCTSteelInfoCommand {
    KVLD_CLASS(TCaDistinguishZCTByPointCommand, TCaDistinguishZCTBaseCommand)

public:
    static constexpr const char* kCaption = "点选识别桩承台";
    static constexpr const char* kNameHint = "鼠标左键选择桩承台名称,右键确认或Esc取消";
    static constexpr const char* kCapHint = "鼠标左键点取桩承台中心位置,右键确认或Esc取消";
    static constexpr const char* kPickName = "请拾取桩承台名称！";
    static constexpr const char* kPickCap = "请拾取桩承台实体！";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域内拾取！";
    static constexpr const char* kIrregularLayout = "非矩形桩承台不能为环式或梁式配筋！";

    TCaDistinguishZCTByPointCommand();
    ~TCaDistinguishZCTByPointCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    void DoPointAdded() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    bool Recognize() override;

    kvld::IZCTSteelInfoForm& GetForm() const { return *FForm; }
    const std::string& GetConfirmedName() const { return FConfirmedName; }
    const TCaMatchedEntity* GetPickedPileCap() const { return FPickedPileCap; }
    // The form's boxes from the floor's definition of the name, if any.
    void LoadFormFromComponentSet(std::string_view Name);

protected:
    // Only a section of the kind with as many pile points as piles is measured.
    bool MeasuresSection(TCaListParameterizeShape& Shape, std::string_view KindName,
                         std::string_view PileCount) const override;

private:
    void FormConfirmed() override;
    void FormCancelled() override { EndSelf(); }

    void PickNameText(TCaImagePoint ImagePoint);
    void PickPileCap(TCaImagePoint ImagePoint);
    void WarnMissing(const char* Message, const GPointF& Cad) const;
    void AddPlaceholderPoint();
    void Forget();

    double FRightPressX = 0;
    double FRightPressY = 0;
    std::string FConfirmedName;
    std::optional<kvld::cad::TCadBox> FPickedText;
    const TCaMatchedEntity* FPickedPileCap = nullptr;
    std::unique_ptr<kvld::IZCTSteelInfoForm> FForm;
};
