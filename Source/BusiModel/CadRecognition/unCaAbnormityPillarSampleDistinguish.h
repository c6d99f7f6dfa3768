#pragma once
// The engine that reads the section details (大样) of irregular pillars from a
// drawing. The user picks the outline lines of the details, then their texts,
// then their steel lines; every pick collects the like entities of the whole
// drawing. Recognise closes the outline lines into section outlines, groups
// each pillar name with its bar notations and each outline with the dimension
// numbers around it, and pairs every name with the detail above it: one sample
// record per detail, with the angle of its dimension lines. Drawing units.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaMinCloseArea.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One straight segment of a section outline.
struct TCaLineSegObj {
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
};

// The segments of one closed outline, in loop order.
using TCaGroupPillarLine = std::vector<TCaLineSegObj>;
// One name text and the steel texts attached to it.
using TCaGroupPillarText = std::vector<kvld::cad::TCadEntityHandle>;
// The dimension numbers found around one outline.
using TCaGroupPillarShapeText = std::vector<kvld::cad::TCadEntityHandle>;

// One recognised detail; the groups belong to the engine's working lists.
struct TCaPillarSampeleInfoGroup {
    const TCaGroupPillarLine* Outline = nullptr;
    const TCaGroupPillarText* NameGroup = nullptr;
    const TCaGroupPillarShapeText* ShapeTextGroup = nullptr;
    double Angle = 0;
};

// The wall engine has working lists of the same name; the unit's namespace
// keeps the two apart in one program.
namespace kvld::pillarsample {

struct TCaDistinguishList {
    int NameToSteelDistance = 0;
    int ShapeTextDistance = 0;
    kvld::TCadEntityList OutlineEntities;
    kvld::TCadEntityList SteelLineEntities;
    kvld::TCadEntityList SampleTexts;
    kvld::TCadEntityList TextLayerLines;
    std::vector<std::unique_ptr<TCaGroupPillarLine>> OutlineGroups;
    std::vector<std::unique_ptr<TCaGroupPillarText>> NameGroups;
    std::vector<std::unique_ptr<TCaGroupPillarShapeText>> ShapeTextGroups;
    std::vector<TCaPillarSampeleInfoGroup> SampleInfos;
    TCaMinCloseArea MinCloseArea;

    // Empties every list; the distances stay.
    void Clear();
};

} // namespace kvld::pillarsample

class TCaAbnormityPillarSampleDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaAbnormityPillarSampleDistinguish, TCaCADDistinguishBase)

public:
    static constexpr unsigned char kPickOutlines = 0;
    static constexpr unsigned char kPickSteelLines = 1;
    static constexpr unsigned char kPickTexts = 2;
    // A detail lies above its name within this distance; its dimension
    // numbers within the second.
    static constexpr double kOutlineReach = 8000;
    static constexpr double kShapeTextReach = 9000;
    static constexpr double kDimensionLineReach = 400;
    // The most outline segments the splitting at crossings takes on.
    static constexpr int kMaxOutlineSegments = 10000;

    // Kinds of sample texts.
    static constexpr int kOtherText = 0;
    static constexpr int kNameText = 1;
    static constexpr int kLongSteelText = 2;
    static constexpr int kHoopSteelText = 3;
    static constexpr int kNumberText = 4;

    explicit TCaAbnormityPillarSampleDistinguish(TObject* Command);
    ~TCaAbnormityPillarSampleDistinguish() override;

    void SetPickMode(unsigned char Mode) { FPickMode = Mode; }
    unsigned char GetPickMode() const { return FPickMode; }
    void SetNameToSteelDistance(int Value) { FLists.NameToSteelDistance = Value; }
    void SetShapeTextDistance(int Value) { FLists.ShapeTextDistance = Value; }
    void ClearAll() { FLists.Clear(); }

    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;
    // Like the sample: the same class name, or a line and a polyline.
    void CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                             kvld::TCadEntityList* List) override;

    // Groups the picks into sample records; false, with nothing recognised,
    // when the outlines have more segments than kMaxOutlineSegments.
    bool Recognise();
    // False, grouping nothing, for more segments than kMaxOutlineSegments.
    bool GroupOutlines();
    void GroupTexts();
    void BuildSampleInfos();

    const std::vector<TCaPillarSampeleInfoGroup>& GetSampleInfos() const { return FLists.SampleInfos; }
    const kvld::TCadEntityList& GetTextLayerLines() const { return FLists.TextLayerLines; }
    const kvld::pillarsample::TCaDistinguishList& GetLists() const { return FLists; }

    // 3 hoop steel ("@" after the first character), 1 name ("Z"), 4 number,
    // 2 longitudinal steel ("A" to "E" after the first character), else 0.
    static int ClassifySampleText(std::string_view Text);
    // The text without any "\A1;".
    static std::string SampleString(std::string_view Text);
    void GetNameText(const TCaGroupPillarText& Group, std::string& Text) const;
    void GetLongSteelText(const TCaGroupPillarText& Group, std::string& Text) const;
    // Text stays as it was when the group has no hoop notation.
    void GetHoopSteelText(const TCaGroupPillarText& Group, std::string& Text) const;
    // Without a bracketed part (from the first "(" to the first ")") and
    // without any character outside ASCII.
    static void CleanSteelText(std::string_view Text, std::string& Cleaned);
    static void GetOutlinePoints(const TCaGroupPillarLine& Group, TArrayGPointF& Points);

private:
    std::string StringOf(const kvld::cad::TCadEntityHandle& Text) const;
    GPointF TextCentre(const kvld::cad::TCadEntityHandle& Text) const;
    bool FirstOfKind(const TCaGroupPillarText& Group, int Kind, std::string& Text) const;
    GPointF NameGroupCentre(const TCaGroupPillarText& Group) const;
    GPointF ShapeGroupCentre(const TCaGroupPillarShapeText& Group) const;
    // Lines lists the text layer's lines by their oriented segments' boxes.
    double DetailAngle(const TCaGroupPillarShapeText& Group, const kvld::TReachIndex& Lines) const;
    GLineSeg TextLayerSegment(const kvld::cad::TCadEntity& Line) const;

    kvld::pillarsample::TCaDistinguishList FLists;
    unsigned char FPickMode = kPickOutlines;
};
