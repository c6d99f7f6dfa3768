#pragma once
// The base of the pile-cap recognitions: a matched outline of the drawing with
// its name texts and pile symbols becomes a pile cap (category "基础工程",
// sub class "桩承台") on the current floor. The definition is the floor's one
// of the name, else a new one with the pile-cap section that the outline's
// vertices and the pile count choose (a user-defined section when none fits);
// the instance carries the outline's rotation, the definition none.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;
class TCaListParameterizeShape;

class TCaDistinguishZCTBaseCommand : public TCaDistinguishAbnormityPillarBaseCommand {
    KVLD_CLASS(TCaDistinguishZCTBaseCommand, TCaDistinguishAbnormityPillarBaseCommand)

public:
    static constexpr const char* kUnrecognised = "未识别";
    static constexpr const char* kUnnamedPrefix = "CT-未识别 ";
    static constexpr const char* kRectKind = "矩形";

    // The new definition joins the project's list under a name unique on its
    // floor by MakeFloorUniqueName.
    void AddComponentSet(TCaComponentSet* Set);
    std::string MakeFloorSetName(std::string_view Name, std::string_view FloorPath) const override
    {
        return MakeFloorUniqueName(Name, FloorPath);
    }
    // Names stay as drawn until the definition is added.
    std::string MakeSetName(std::string_view Name) override { return std::string(Name); }
    std::string GetShapeCategory() override { return GetCategoryName(); }
    virtual std::string GetCategoryName() const { return "基础工程"; }
    virtual std::string GetSubClassName() const { return "桩承台"; }
    // Called with the final section of a definition.
    virtual void AdjustShape(TCaBaseParameterizeShape* /*Shape*/) {}
    // The recognition run of the command.
    virtual bool Recognize() { return false; }

    // The first name text holding "CT" or "ZT" in any case, as drawn; else
    // "CT-未识别 " + width + "*" + height of the outline's box in model units.
    std::string GetPileCapName(const TCaMatchedEntity& Entity) const;
    // Width + "*" + height of the outline's box in model units; empty when
    // it has none.
    std::string OutlineSizeText(const TCaMatchedEntity& Entity) const;
    static std::string GetPileCount(const TCaMatchedEntity& Entity);
    // The section class for the vertex count and pile count (empty when none
    // fits) and the kind name; sets the section kind.
    virtual std::string ChooseShapeClass(const TArrayGPointF& Outline, std::string_view PileCount,
                                         std::string& KindName);
    static void ComputeShapeParams(std::string_view KindName, const TArrayGPointF& Outline,
                                   const TArrayGPointF& Piles, std::vector<std::string>& Params);
    // The project's definition of exactly that name on the sheet's floor.
    TCaComponentSet* FindFloorComponentSet(std::string_view Name) const;
    // The definition of one pile cap (outline and piles in model units);
    // nullptr when none could be made.
    TCaComponentSet* BuildComponentSet(const TArrayGPointF& Outline, std::string_view PileCount,
                                       const TArrayGPointF* Piles);
    // Base, then base + "[n]" from n = 1, until no definition of the floor bears it.
    std::string MakeFloorUniqueName(std::string_view Base, std::string_view FloorPath) const;
    // Name and definition of one matched entity (no placing); nullptr when
    // skipped or when no definition could be made. Outline := its model
    // points. Without NameFromEntity the recognised name is kept.
    TCaComponentSet* BuildEntitySet(const TCaMatchedEntity& Entity, TArrayGPointF& Outline,
                                    bool NameFromEntity = true);
    // An instance at the outline taking the definition's rotation, which goes back to 0.
    bool PlaceAtOutline(TCaComponentSet* Set, const TArrayGPointF& Outline);
    bool RecognizeEntity(const TCaMatchedEntity& Entity);

    const std::string& GetRecognisedName() const { return FRecognisedName; }
    void SetRecognisedName(std::string_view Name) { FRecognisedName = Name; }
    const std::string& GetSectionKind() const { return FSectionKind; }
    bool IsNewDefinition() const { return FNewDefinition; }

protected:
    // Whether the parameters are measured for the working section of the kind.
    virtual bool MeasuresSection(TCaListParameterizeShape& /*Shape*/, std::string_view /*KindName*/,
                                 std::string_view /*PileCount*/) const
    {
        return true;
    }

private:
    void RotateShape(TCaListParameterizeShape& Shape, const TArrayGPointF& Outline, std::string_view KindName,
                     std::string_view PileCount, const TArrayGPointF* Piles) const;

    std::string FRecognisedName;
    std::string FSubClassName;
    std::string FSectionKind;
    bool FNewDefinition = false;
};
