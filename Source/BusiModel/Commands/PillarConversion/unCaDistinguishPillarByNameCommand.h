#pragma once
// "按名称识别柱": the user clicks a pillar's label on the drawing (or types
// its name into the form "识别柱"), checks its section and bars in the form
// and confirms; every matched outline carrying that name, in any letter
// case, becomes a pillar of one definition. The command stays current for
// the next name; "取消" in the form, a right click or Esc ends it.
#include "BusiModel/Commands/PillarConversion/kvldPillarAttributes.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include <memory>
#include <optional>
#include <string>

class TCaDistinguishPillarByNameCommand : public TCaDistinguishAbnormityPillarBaseCommand,
                                          private kvld::IPillarAttributeCommand {
    KVLD_CLASS(TCaDistinguishPillarByNameCommand, TCaDistinguishAbnormityPillarBaseCommand)

public:
    static constexpr const char* kNotPicked = "未点中柱名称或信息提取不全！";
    static constexpr const char* kPickName = "请提取柱名称！";
    static constexpr const char* kSizeMismatch = "输入的截面尺寸与底图不符！";
    static constexpr const char* kHint = "鼠标左键点击柱名称，右键结束操作/Esc取消！";

    TCaDistinguishPillarByNameCommand();
    ~TCaDistinguishPillarByNameCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = kHint; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    kvld::IPillarAttributeForm& GetForm() const { return *FForm; }

    void ClearAttributes();
    // The name box takes the label; the section and bars come from the
    // definition of that name on the current floor, else are emptied.
    void LoadAttributes(std::string_view Label);
    void StoreAttributes(TCaComponentSet& Set) const;
    // The first matched entity holding a label whose box holds the drawing
    // point (edges included): its index and the label's position in it.
    bool FindLabelAt(const GPointF& Cad, int& Entity, int& Text) const;
    // The first matched entity with a label equal to the name (case kept)
    // becomes the picked pillar and the highlight.
    bool FindByName(std::string_view Name);
    // A label of the entity equal to the name, letter case ignored.
    bool HasLabel(const TCaMatchedEntity& Entity, std::string_view Name) const;
    // The section box against the picked four-point outline in model
    // millimetres (either orientation, within 2); true for an empty box and
    // for other outlines, false without "*".
    bool SizeMatches() const;
    bool Recognize();

    int GetPickedIndex() const { return FPicked; }

private:
    // What the form asks of its command.
    bool IsByName() const override { return true; }
    bool FindPillarByName(std::string_view Name) override { return FindByName(Name); }
    void ClearFields() override { ClearAttributes(); }
    void RunConfirmed() override { Execute(); }
    void CloseByForm() override { EndSelf(); }

    void DropPicked();

    std::unique_ptr<kvld::IPillarAttributeForm> FForm;
    int FPicked = -1;
    std::string FPickedName;
    // The highlighted label's drawing box.
    std::optional<kvld::cad::TCadBox> FHighlight;
    GPointF FRightPress;
};
