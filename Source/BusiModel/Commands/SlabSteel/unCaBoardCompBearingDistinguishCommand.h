#pragma once
// "板负筋" on an imported CAD slab plan: the user picks a negative-bar
// polyline and its texts (each pick takes the entity's whole layer), a right
// click asks whether to generate, and every recognised bar becomes a "板负筋"
// placed shape across its support with its notation and its two lengths.
#include "BusiModel/Commands/SlabSteel/unCaBoardCompSteelBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>

class TCaBearingObject;
class TCaComponentSet;
class TCaDistinguishBoardBearing;
class TCaSysComponentSet;

class TCaBoardCompBearingDistinguishCommand : public TCaBoardCompSteelBaseCommand {
    KVLD_CLASS(TCaBoardCompBearingDistinguishCommand, TCaBoardCompSteelBaseCommand)

public:
    static constexpr const char* kSubClass = "板负筋";
    static constexpr const char* kShapeClass = "TCaBoardCompBearingSteelParameterizeShape";
    static constexpr const char* kHintFirst = "请选择CAD图纸上板负筋线及标注";
    static constexpr const char* kHintMore = "左键继续选择CAD图纸上板负筋线及标注/右键生成板负筋";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPickBarAndTexts = "请选择板负筋线及标注！";
    static constexpr const char* kIncompleteTable = "请先输入完整的负筋未注明信息！";
    static constexpr const char* kNothingPicked = "当前未拾取板负筋线及标识，是否继续拾取？";
    static constexpr const char* kNoLabelPicked = "当前未拾取板负筋标识，是否继续拾取？";
    static constexpr const char* kGenerate = "是否自动生成已识别的板负筋？";
    static constexpr const char* kGenerating = "正在生成板负筋，请稍候....";

    TCaBoardCompBearingDistinguishCommand();
    ~TCaBoardCompBearingDistinguishCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    std::string GetPickHint() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void LoadInfoRows() override;
    TCaCADDistinguishBase* GetEngine() override;
    TCaDistinguishBoardBearing& Engine() const { return *FEngine; }

    bool PickBar(const TCaImagePoint& ImagePoint) override;
    std::string NotationOf(const TCaBearingObject& Bar) const;
    std::string LeftLabelOf(const TCaBearingObject& Bar) const;
    std::string RightLabelOf(const TCaBearingObject& Bar) const;
    std::string DistributionOf(const TCaBearingObject& Bar) const;
    // The last definition of the sub-class on the sheet's floor whose own
    // "钢筋信息" is the bar's notation (letter case ignored).
    TCaComponentSet* FindSet(const std::string& SubClass, const TCaBearingObject& Bar) const;
    TCaComponentSet* CreateSetFromStore(TCaSysComponentSet& SystemSet);
    TCaComponentSet* FindOrCreateSet(const TCaBearingObject& Bar);
    void CreateNegativeBar(TCaComponentSet* Set, const TCaBearingObject& Bar);

protected:
    std::string HiddenScope() const override { return "S"; }

private:
    // A bar length of one side: the text's, else the other side's, else the
    // table's spacing; "0" on the side the bar does not reach.
    std::string SideLabel(const TCaBearingObject& Bar, bool Left) const;
    bool CadPointToModel(double X, double Y, GPointF& Model) const;

    std::unique_ptr<TCaDistinguishBoardBearing> FEngine;
};
