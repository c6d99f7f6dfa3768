#pragma once
// Wall recognition on a CAD drawing sheet: the user picks wall edge lines and
// wall labels (each pick takes its entity's whole layer), a right click asks
// whether and as which kind to generate the walls, the wall engine pairs the
// lines, and every wall gets a definition of its name on the sheet's floor
// (found again or made from the system library) and a two-point line-area
// instance aligned to the sheet's orthogonal axis net.
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaDigitizerShape;
class TCaSysComponentSet;
class TCaWallDistinguish;
struct TCaWallObject;

namespace kvld::wall {

// What a recognised wall is known by; see kvldWallTexts.
struct TWallTexts {
    std::string Thickness;
    std::string Position;
    std::string Name;
};

// Asks which kind to generate (0 brick, 1 concrete, 2 concrete named by
// label); true on Yes with Kind set, false on No or a closed form.
using TWallKindQuestion = std::function<bool(std::uint8_t& Kind)>;
void SetWallKindQuestion(TWallKindQuestion Question);

} // namespace kvld::wall

class TCaWallDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaWallDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintPicking = "左键继续选择CAD图纸上墙边线、墙标注，右键生成墙构件，Esc键退出";
    static constexpr const char* kHintFirstPick = "请选择CAD图纸上的一根墙边线";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPickWallEntity = "请选择墙边线、墙标注！";
    static constexpr const char* kNoWallLinePicked = "当前未拾取墙边线，是否继续拾取？";
    static constexpr const char* kGeneratingWalls = "正在生成墙构件，请稍候....";
    // Ends within this of a crossing axis move onto it.
    static constexpr double kCrossAxisReach = 200;

    TCaWallDistinguishCommand();
    ~TCaWallDistinguishCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The four recognition distances, in drawing units, handed to the engine.
    void ReadSettings();
    // The confirm form; true on Yes, the kind then kept.
    bool ConfirmWallKind();
    kvld::wall::TWallTexts GetWallTexts(const TCaWallObject& Wall) const;
    // The definition of the wall's name on the sheet's floor, else a new one
    // made from the first system definition of the sub-class that can be
    // made; nullptr without a project, a sheet or a definition list.
    TCaComponentSet* FindOrCreateWallSet(const kvld::wall::TWallTexts& Texts);
    // A new definition of the project from the system definition, or nullptr
    // with nothing left behind.
    TCaComponentSet* CreateWallSet(TCaSysComponentSet& SystemSet, const kvld::wall::TWallTexts& Texts,
                                   std::string_view Name);
    // A two-point instance of the definition along the wall's centre line;
    // false when nothing was placed.
    bool PlaceWall(const TCaWallObject& Wall, TCaComponentSet& Set);
    void AlignToAxisNet(TCaDigitizerShape& Shape, TCaComponentSet& Set);

    std::uint8_t GetWallKind() const { return FWallKind; }
    void SetWallKind(std::uint8_t Kind) { FWallKind = Kind; }
    TCaWallDistinguish& GetEngine() const { return *FEngine; }
    int GetTextDistance() const { return FTextDistance; }
    int GetOutlineExtendLength() const { return FOutlineExtendLength; }
    int GetMergeDistance() const { return FMergeDistance; }
    int GetLineExtend() const { return FLineExtend; }

private:
    int ReadDistance(std::string_view Key) const;
    // A left click on the drawing: the entity there and its layer's like ones.
    void Pick(int Shift, int X, int Y, TCaImagePoint ImagePoint);
    std::string CollectLabel(const TCaWallObject& Wall) const;

    std::unique_ptr<TCaWallDistinguish> FEngine;
    std::uint8_t FWallKind = 0;
    int FTextDistance = 0;
    int FOutlineExtendLength = 0;
    int FMergeDistance = 0;
    int FLineExtend = 0;
};
