#pragma once
// A loaded CAD drawing as a backdrop: its size in image pixels (Y downwards,
// one pixel per drawing unit, fewer for a drawing beyond kMaxImageSize
// units), quarter turns, rendering at a zoom and offsets,
// conversions between drawing and image coordinates, and snapping to its key
// points through grid indexes.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "Platform/Core/kvldNotifyEvent.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

// The state of a graphic that a saved view needs back.
struct TCaCadGraphicMemenTo {
    int Rotation = 0;
    bool WhiteBackground = true;
    bool BlackWhiteMode = false;
};

namespace kvld::cad {

// An entity of a loaded drawing: in model space (Block -1) or in a block, by
// its stored position, and the loading it belongs to. A handle of an earlier
// loading resolves to nothing, so that holders of handles never reach an
// entity of another drawing.
struct TCadEntityHandle {
    int Block = -1;
    std::size_t Index = 0;
    std::uint64_t Generation = 0;
    bool operator==(const TCadEntityHandle&) const = default;
};

struct TCadRenderSnapshot;
struct TCadFrameLook;

} // namespace kvld::cad

class TCaCADTransList;

namespace kvld {
class TStream;
}

class TCaCadGraphic {
public:
    // How near a pick must come to what an entity draws, in screen pixels of
    // the view the drawing is shown in.
    static constexpr double kPickSize = 10;
    // The largest side of a drawing in image units; a larger drawing is
    // reduced to it, keeping its proportions.
    static constexpr double kMaxImageSize = 32768;

    TCaCadGraphic();

    // Reads the drawing (ReadCadFile); the loading flag is set meanwhile, the
    // loaded flag after a successful read. Raises the reader's message.
    // OnProgress hears the share read, in percent.
    void LoadFromFile(const std::filesystem::path& FileName);
    // Takes a drawing read elsewhere.
    void SetDocument(kvld::cad::TCadDocument Document);
    const kvld::cad::TCadDocument& GetDocument() const { return FDocument; }
    // Each loading of a drawing has a number of its own, never 0 and never
    // given twice in a run; 0 before the first.
    std::uint64_t GetGeneration() const { return FGeneration; }
    kvld::cad::TCadEntityHandle HandleOf(int Block, std::size_t Index) const { return {Block, Index, FGeneration}; }
    // The entity of the handle; nullptr for a handle of another loading or a
    // position that holds none.
    const kvld::cad::TCadEntity* Resolve(const kvld::cad::TCadEntityHandle& Handle) const;
    // The visible entity of model space drawn at the drawing point (X, Y),
    // searched in bands growing to kPickSize screen pixels at the view zoom;
    // in the first band that meets any, the last drawn. None when nothing is
    // drawn within reach. Inserts are hit through what their blocks draw.
    std::optional<kvld::cad::TCadEntityHandle> EntityAt(double X, double Y) const;
    // The zoom of the view that shows the drawing (screen pixels per image
    // unit), kept by the view each time it paints; 1 until then. A zoom that
    // is not a positive number is ignored.
    void SetViewZoom(double Zoom);
    double GetViewZoom() const { return FViewZoom; }
    // kPickSize screen pixels in drawing units at the view zoom.
    double PickTolerance() const { return kPickSize / (FViewZoom * GetPixelsPerUnit()); }
    // The picking state of the recognition commands, built when they start
    // picking and reset when they finish.
    void BuildSelectionMatrix() { FSelectionMatrix = true; }
    void ResetSelectionMatrix() { FSelectionMatrix = false; }
    bool HasSelectionMatrix() const { return FSelectionMatrix; }
    // Whether a drawing point, or a whole box, lies in the work area (ends
    // included); everything does while no work area is on.
    bool IsPointInWorkArea(double X, double Y) const;
    bool IsBoxInWorkArea(const kvld::cad::TCadBox& Box) const;
    // The state of the layer of exactly that name; false when there is none.
    bool SetLayerState(std::string_view Name, int Color, bool Frozen, bool Plotting, bool Visible);
    // Only the visibility of the layer of exactly that name; false when there is none.
    bool SetLayerVisible(std::string_view Name, bool Visible);
    // An entity of model space by its index shows when it is not hidden and its
    // layer is on and not frozen. Indexes out of range show nothing and change
    // nothing.
    bool IsEntityVisible(std::size_t Index) const;
    void SetEntityVisible(std::size_t Index, bool Visible);
    // The layer of the entity; nullptr for none.
    const kvld::cad::TCadLayer* LayerOfEntity(std::size_t Index) const;

    bool IsLoading() const { return FLoading; }
    bool IsLoaded() const { return FLoaded; }
    bool GetDrawPending() const { return FDrawPending; }
    void SetDrawPending(bool Value) { FDrawPending = Value; }

    double GetWidth() const;
    double GetHeight() const;
    // The image units per drawing unit: the reduction factor, 1 unless the
    // drawing exceeds kMaxImageSize units (UpdateSize).
    double GetPixelsPerUnit() const { return FReductionFactor; }
    double GetReductionFactor() const { return FReductionFactor; }
    double ImageDistanceToCad(double Distance) const { return Distance / FReductionFactor; }
    // The drawing's larger side over kMaxImageSize, at least 1 (UpdatePrecision).
    double GetPrecision() const { return FPrecision; }
    // Both follow the drawing's extents; a load runs them.
    void UpdateSize();
    void UpdatePrecision();
    double GetDefaultScale() const { return 1.0 / GetPixelsPerUnit(); }

    kvld::TColor32 GetBackgroundColor() const { return FBackground; }
    void SetBackgroundColor(kvld::TColor32 Color);
    // White: white paper and black default colour; otherwise black and white.
    void SetWhiteBackground(bool Value);
    bool GetWhiteBackground() const { return FWhiteBackground; }
    void SetBlackWhiteMode(bool Value);
    bool GetBlackWhiteMode() const { return FBlackWhiteMode; }

    // Turns the drawing counter-clockwise by 90, 180 or 270 degrees (in its own
    // frame); other angles are ignored.
    void Rotate(int Degrees);
    int GetRotation() const { return FRotation; }

    // The drawing scaled by Zoom with its top-left corner at (-OffsetX,
    // -OffsetY); the bitmap is first filled with the background colour.
    void Render(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const;
    // The drawing as a BMP picture of the target rectangle Target, scaled by
    // m = min(PixelWidth / its width, PixelHeight / its height): the picture
    // is Target times m in size, filled with the background colour, and shows
    // the drawing at Zoom times m with its top-left corner at minus the
    // offsets times m, moved by Target's top-left corner. False, nothing
    // written, without a stream, for an empty target or when anything fails.
    bool DrawToStream(const kvld::TRect& Target, int PixelWidth, int PixelHeight, kvld::TStream* Stream,
                      double OffsetX, double OffsetY, double Zoom) const;
    // What Render draws, frozen: made on first use after a change of anything
    // it draws and shared until the next, so that a renderer beside the GUI
    // thread reads no state of the graphic.
    std::shared_ptr<const kvld::cad::TCadRenderSnapshot> GetRenderSnapshot() const;
    // Renews with every change of what Render draws; never the same number for
    // two graphics.
    std::uint64_t GetRenderRevision() const { return FRenderRevision; }

    kvld::cad::TCadPoint CadToImage(double X, double Y) const;
    // The map CadToImage applies, for callers that map many points while the
    // drawing stays as it is.
    kvld::cad::TCadMatrix CadToImageMatrix() const;
    kvld::cad::TCadPoint ImageToCad(double X, double Y) const;
    double CadLengthToImage(double Length) const { return Length * GetPixelsPerUnit(); }

    // The nearest key point (ends, middles, vertices, centres, insertion points)
    // of a top-level entity within Tolerance image pixels of (X, Y), in image
    // coordinates.
    std::optional<kvld::cad::TCadPoint> NearestKeyPoint(double X, double Y, double Tolerance) const;
    // The nearest of the snap points, built on first use: the key points inside
    // the blocks as they are inserted (within the work area when it is on) and
    // the crossings of the visible lines of each layer of fewer than
    // kvld::cad::kMaxLayerLines lines (lines touching the work area when it is on).
    std::optional<kvld::cad::TCadPoint> NearestSnapPoint(double X, double Y, double Tolerance) const;

    // The work area in drawing units; setting it drops the snap points.
    void SetWorkArea(const kvld::cad::TCadBox& Area);
    void SetWorkAreaEnabled(bool Value);

    TCaCadGraphicMemenTo CreateMemento() const { return {FRotation, FWhiteBackground, FBlackWhiteMode}; }
    void RestoreMemento(const TCaCadGraphicMemenTo& State);

    // The board's edits of model space. The drawing's file is not written and
    // the image keeps its size and frame (the extents stay as loaded), so that
    // what lies on the sheet stays where it was over the drawing. Each edit
    // computes the entities' boxes and the indexes anew and tells OnChange.
    // An appended entity's index; removal takes the listed positions (others
    // ignored) and starts a new generation, so that every handle held before
    // resolves to nothing; answers how many went.
    std::size_t AddEntity(kvld::cad::TCadEntity Entity);
    void AddEntities(std::vector<kvld::cad::TCadEntity> Entities);
    bool ReplaceEntity(std::size_t Index, kvld::cad::TCadEntity Entity);
    // Positions out of range are skipped.
    void ReplaceEntities(std::vector<std::pair<std::size_t, kvld::cad::TCadEntity>> Entities);
    std::size_t RemoveEntities(const std::vector<std::size_t>& Indexes);
    // The layer of that name, made (visible, colour 7) when missing.
    int EnsureLayer(const std::string& Name);
    bool SetEntityLayer(std::size_t Index, int Layer);
    // The entity's box lies in the work area (always while none is on).
    bool IsEntityInWorkArea(std::size_t Index) const;
    // Off: the snap points come from the whole drawing even while a work area is on.
    void SetSnapInWorkAreaOnly(bool Value);

    // Every text of the drawing through the translation pairs, its boxes,
    // extents and indexes anew; answers how many texts changed.
    int TranslateTexts(const TCaCADTransList* List);

    kvld::TNotifyEvent OnChange;
    std::function<void(int Percent)> OnProgress;

private:
    void BuildIndexes();
    void Changed();
    kvld::cad::TCadFrameLook Look() const;
    // The frozen copy no longer shows the graphic.
    void RenderStateChanged();
    // After an edit: boxes and indexes anew, the drawing's extents kept.
    void Edited();

    kvld::cad::TCadDocument FDocument;
    kvld::cad::TCadGridIndex FEntityIndex;
    std::vector<kvld::cad::TCadPoint> FKeyPoints;
    kvld::cad::TCadGridIndex FKeyIndex;
    mutable std::vector<kvld::cad::TCadPoint> FSnapPoints;
    mutable kvld::cad::TCadGridIndex FSnapIndex;
    mutable bool FSnapBuilt = false;
    kvld::cad::TCadBox FWorkArea;
    bool FWorkAreaEnabled = false;
    bool FSnapInWorkAreaOnly = true;
    int FRotation = 0;
    kvld::TColor32 FBackground = 0xFFFFFFFF;
    kvld::TColor32 FForeground = 0xFF000000;
    bool FWhiteBackground = true;
    bool FBlackWhiteMode = false;
    bool FLoading = false;
    bool FLoaded = false;
    bool FDrawPending = false;
    bool FSelectionMatrix = false;
    double FViewZoom = 1.0;
    double FReductionFactor = 1.0;
    double FPrecision = 1.0;
    std::uint64_t FGeneration = 0;
    std::uint64_t FRenderRevision = 0;
    mutable std::shared_ptr<const kvld::cad::TCadRenderSnapshot> FSnapshot;
};
