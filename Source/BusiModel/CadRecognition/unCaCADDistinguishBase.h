#pragma once
// The base of every CAD recognition engine. An engine belongs to the
// recognition command that made it, is bound to the CAD image of the sheet the
// user works on, and turns picks on that drawing into sets of its entities:
// the entity under a click, the entities like a picked sample, the texts and
// lines of a layer, four lines chained into a rectangle, the title text of a
// sheet frame. Sizes are judged in model units through the command's
// coordinate translation. An engine makes no model objects.
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/kvldCadEntityList.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "BusiModel/CadRecognition/unCaOwnerLinkIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TCaCadImage;

namespace kvld {

// Where the collectors look: the blocks' definitions, or model space.
constexpr int kCadBlocks = 1;
constexpr int kCadModelSpace = 2;

// A rectangle in drawing units, its corners in either order.
struct TCadRect {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

} // namespace kvld

class TCaCADDistinguishBase : public TObject, public ICaOwnerLink {
    KVLD_CLASS(TCaCADDistinguishBase, TObject)

public:
    // The message of a drawing that is bound but not loaded.
    static constexpr const char* kCadImageNotLoading = "CAD Image Not Loading!";

    explicit TCaCADDistinguishBase(TObject* Command);
    ~TCaCADDistinguishBase() override;
    TCaCADDistinguishBase(const TCaCADDistinguishBase&) = delete;
    TCaCADDistinguishBase& operator=(const TCaCADDistinguishBase&) = delete;

    // ICaOwnerLink: the owner is the command.
    TObject* GetOwner() const override { return FCommand; }
    void SetOwner(TObject* Owner) override { FCommand = Owner; }

    // False, and nothing changes, for no image.
    bool SetCadImage(TCaCadImage* Image);
    TCaCadImage* GetCadImage() const { return FCadImage; }
    // The first coordinate translation along the owners, kept once found.
    ICaCoordTranslation* GetCoordTranslation();
    // The bound drawing; nullptr without an image. Raises kCadImageNotLoading
    // when the image's drawing is not loaded.
    const kvld::cad::TCadDocument* GetCADDrawing() const;
    // The entity of a handle of the bound drawing; nullptr when it has none.
    const kvld::cad::TCadEntity* Entity(const kvld::cad::TCadEntityHandle& Handle) const;

    // Work area and picking; false and nothing without an image.
    bool IsPointInWorkArea(double X, double Y) const;
    bool IsEntityInWorkArea(const kvld::cad::TCadEntityHandle& Entity) const;
    std::optional<kvld::cad::TCadEntityHandle> EntityAt(double X, double Y) const;

    // Takes the entity at the picked drawing point as a sample and collects its
    // like entities into the engine's lists; the sample, or none.
    virtual std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) = 0;
    // The text an engine reads inside a rectangle; empty for engines that read none.
    virtual void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) = 0;

    // The collectors append, in stored order, entities of Source (kvld::kCadBlocks or
    // kvld::kCadModelSpace) on the layer of the reference entity (names compared
    // without regard to case), skipping the reference itself, entities held
    // already and, with OnlyInWorkArea, those outside the work area. Nothing
    // happens without a list or a drawing.
    // Like the sample: the same class name.
    virtual void CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                                     kvld::TCadEntityList* List);
    // Texts of exactly the plain text class.
    void CollectTextsOnLayer(const kvld::cad::TCadEntityHandle& Entity, int Source, bool OnlyInWorkArea,
                             kvld::TCadEntityList* List);
    // For a plain text: lines of exactly the line class on its layer.
    void CollectLinesOnTextLayer(const kvld::cad::TCadEntityHandle& Text, int Source, bool OnlyInWorkArea,
                                 kvld::TCadEntityList* List);
    // Whether a plain text lies on the entity's layer (in model space, inside
    // the work area); the entity itself counts.
    bool HasTextOnLayer(const kvld::cad::TCadEntityHandle& Entity, int Source);

    // A text class or a descendant of it.
    static bool IsText(const kvld::cad::TCadEntity* Entity);
    // A polyline class or a descendant, of exactly four vertices.
    static bool IsFourVertexPolyline(const kvld::cad::TCadEntity* Entity);

    // Chains lines end to end from Line (within 1e-4 on each axis) and answers
    // whether exactly four close a loop; then Min and Max are the corners of the
    // loop's box. Lines taken on the way are added to Walked when given.
    bool FindRectangleOfLine(const kvld::cad::TCadEntityHandle& Line, const kvld::TCadEntityList& Candidates,
                             kvld::cad::TCadPoint& Min, kvld::cad::TCadPoint& Max,
                             kvld::TCadEntityList* Walked) const;
    // Appends the line when it meets the segment A-B at a corner or lies
    // opposite it (IsCornerOrOppositeLine).
    void CollectCornerLine(kvld::cad::TCadPoint A, kvld::cad::TCadPoint B, kvld::TCadEntityList* List,
                           const kvld::cad::TCadEntityHandle* Line) const;
    static bool IsCornerOrOppositeLine(kvld::cad::TCadPoint A, kvld::cad::TCadPoint B, kvld::cad::TCadPoint Q1,
                                       kvld::cad::TCadPoint Q2);
    static bool IsPointInRect(const kvld::TCadRect& Rect, double X, double Y);
    // The point lies in the box grown by 1 on every side.
    static bool IsPointInGrownBox(const kvld::cad::TCadBox& Box, double X, double Y);
    static double BoxArea(const kvld::cad::TCadBox& Box);
    // The visible model-space text (or insert holding one) in the work area
    // whose box, grown by 1, holds the point and is the smallest; the first of
    // equal boxes.
    std::optional<kvld::cad::TCadEntityHandle> SmallestTextAt(double X, double Y) const;
    bool IsEntityInRect(const kvld::cad::TCadEntityHandle& Entity, const kvld::TCadRect& Rect) const;

    // Texts of an entity, visited as the drawing holds them: a text itself, the
    // entities of an insert's block, in order.
    void GetLastText(const kvld::cad::TCadEntityHandle& Entity, std::string& Text) const;
    // The text that scores best as a sheet title, replacing Text only for a
    // score above Best (ties keep the earlier text).
    void FindBestTitleText(const kvld::cad::TCadEntityHandle& Entity, int& Best, std::string& Text) const;
    // Adds the title points of Text to Counter: none for a text of more than
    // 20 characters or holding "说明" or "注"; otherwise one for a numeral 一 to
    // 十 and one each for "屋", "梁", "板", "基", "层", "图" and "平面".
    static void ScoreTitleText(std::string_view Text, int& Counter);
    static bool HasChineseNumeral(std::string_view Text);
    // The last text met and the index of its character under the drawing X of
    // At: the smallest whole number not below the share of the text box's width
    // times the number of characters.
    void TextAndCharIndexAt(const kvld::cad::TCadEntityHandle& Entity, int& Index, std::string& Text,
                            kvld::cad::TCadPoint At) const;

    // Model-unit measures; false without a coordinate translation.
    bool CadToImage(double X, double Y, double& ImageX, double& ImageY);
    bool IsBoxWithinModelSize(double Size, kvld::cad::TCadPoint P, kvld::cad::TCadPoint Q);
    bool IsLineNotLongerThan(const kvld::cad::TCadEntityHandle& Line, double Length);
    bool IsFrameBox(kvld::cad::TCadPoint P, kvld::cad::TCadPoint Q);
    bool IsFrameLine(const kvld::cad::TCadEntityHandle& Line);

    double GetMinFrameLength() const { return FMinFrameLength; }
    void SetMinFrameLength(double Value) { FMinFrameLength = Value; }
    // The samples a subclass picked; emptied when the drawing is loaded anew.
    kvld::TCadEntityList& GetSampleLines();
    kvld::TCadEntityList& GetSamplePolylines();

protected:
    // The collectors' walk with an engine's own class test; Taken sees each
    // candidate of the sample's layer that no other rule skipped.
    void CollectWhere(const kvld::cad::TCadEntityHandle& Reference, int Source, bool OnlyInWorkArea,
                      kvld::TCadEntityList* List, const std::function<bool(const kvld::cad::TCadEntity&)>& Taken);
    const TCaCadGraphic* Graphic() const;

private:
    template <class Take> void Collect(const kvld::cad::TCadEntityHandle& Reference, int Source, bool OnlyInWorkArea,
                                       kvld::TCadEntityList* List, Take&& Taken);
    bool ModelDelta(kvld::cad::TCadPoint P, kvld::cad::TCadPoint Q, double& DX, double& DY);

    TObject* FCommand;
    ICaCoordTranslation* FCoordTranslation = nullptr;
    TCaCadImage* FCadImage = nullptr;
    kvld::TCadEntityList FSampleLines;
    kvld::TCadEntityList FSamplePolylines;
    double FMinFrameLength = 21000;
};
