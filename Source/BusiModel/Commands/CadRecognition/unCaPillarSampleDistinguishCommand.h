#pragma once
// Recognition of rectangular column details on a CAD sheet. The user picks one
// section edge, one label and one bar line, each step ended by a right click;
// the engine then reads every detail in the work area and the view shows the
// results for checking. Confirmed results fill the pillar definitions of the
// sheet's floor: section size, bar notations and hoop legs, the definition
// that plan recognition made for the same pillar (its twin name) included.
#include "BusiModel/Commands/CadRecognition/kvldPillarSampleStages.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponentSet;
class TCaComponentSetList;
class TCaPillarSampleDistinguish;
class TCaPrimaryPillarSteelInfo;
class TCaPrimaryPillarSteelInfoList;
class TCaSysComponentSet;

class TCaPillarSampleDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaPillarSampleDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintEdges = kvld::kPillarSampleHintEdges;
    static constexpr const char* kHintLabels = kvld::kPillarSampleHintLabels;
    static constexpr const char* kHintBarLines = kvld::kPillarSampleHintSteelLines;
    static constexpr const char* kLoadSheet = "请先加载图纸!";
    static constexpr const char* kOnlyCad = "请在CAD图纸上识别柱大样!";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPicking = "正在拾取图形，请稍候....";
    static constexpr const char* kGathering = "正在提取柱大样信息，请稍候....";
    static constexpr const char* kCalculating = "正在计算工程，请稍候....";
    static constexpr const char* kPickEdge = kvld::kPillarSamplePickEdge;
    static constexpr const char* kPickLabel = kvld::kPillarSamplePickLabel;
    static constexpr const char* kPickBarLine = kvld::kPillarSamplePickSteelLine;
    // The command that makes definitions from pillar plans.
    static constexpr const char* kPlanRecognition = "TCaPillarDistinguishCommand";

    TCaPillarSampleDistinguishCommand();
    ~TCaPillarSampleDistinguishCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    void DoPointAdded() override;
    bool CanStart() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void SetProxy(TCaImageProxy* Proxy) override;

    // The two distances in drawing units, handed to the engine; the engine prepared.
    void ReadSettings();
    // "砼柱" or "暗柱" unless the options name the kind of the name.
    std::string GetPillarKind(std::string_view Name) const;
    // The definition of the name on the sheet's floor, its twin's, else a new
    // one; Exact tells whether it bears the name itself.
    TCaComponentSet* FindOrCreateDefinition(std::string_view Name, bool& Exact);
    TCaComponentSet* CreateDefinition(TCaSysComponentSet& SystemSet);
    // False without a definition, a section shape or its bar list.
    bool FillDefinition(TCaComponentSet* Definition, const TCaPrimaryPillarSteelInfo& Result);
    bool ApplyResult(const TCaPrimaryPillarSteelInfo& Result);

    TCaPrimaryPillarSteelInfoList* GetResults() const;
    TCaPillarSampleDistinguish& GetEngine() const { return *FEngine; }
    int GetCentreDistance() const { return FCentreDistance; }
    int GetLabelDistance() const { return FLabelDistance; }
    const std::vector<std::string>& GetShownLayers() const { return GetHiddenLayers(); }

    std::function<void()> OnRecognized;

private:
    void Pick(TCaImagePoint ImagePoint);
    bool LayerAlreadyPicked(const kvld::cad::TCadEntityHandle& Entity) const;
    void GatherLayer(const kvld::cad::TCadEntityHandle& Entity);
    std::string LayerOf(const kvld::cad::TCadEntityHandle& Entity) const;
    std::string FloorPath() const;
    TCaComponentSet* FindDefinition(std::string_view Kind, std::string_view Name, std::string_view Creator) const;
    void Repaint();

    std::unique_ptr<TCaPillarSampleDistinguish> FEngine;
    TCaBluePrint* FSheet = nullptr;
    TCaComponentSetList* FDefinitions = nullptr;
    int FCentreDistance = 0;
    int FLabelDistance = 0;
    std::vector<kvld::cad::TCadEntityHandle> FPicked;
};
