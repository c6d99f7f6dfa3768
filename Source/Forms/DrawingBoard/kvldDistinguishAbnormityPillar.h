#pragma once
// What the irregular-pillar panel decides, without its widgets: the texts of
// its three modes (pillars, pile caps, independent foundations), what it has
// extracted from the drawing, the division of that into matched outlines
// (again only after a new extraction) and the start of the recognitions and
// extractions on the drawing board, with the layer display of its two checks.
#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"
#include "BusiModel/Commands/CadRecognition/kvldPillarExtraction.h"

#include <memory>
#include <string>
#include <vector>

class TCaCadGraphic;
class TCaDisposeCommandManager;

namespace kvld {

class TImageBoard;

// The texts of a mode: title, edge, label and recognise buttons, and the
// recognise menu.
struct TAbnormityPillarTexts {
    const char* Title;
    const char* EdgeButton;
    const char* LabelButton;
    const char* RecogniseButton;
    std::vector<const char*> Menu;
};
const TAbnormityPillarTexts& AbnormityPillarTexts(unsigned char Mode);

// The recognitions of the menu, in its order.
enum class TAbnormityRecognition { Auto, Point, Rect, Name };
// Whether the mode's menu offers the recognition.
bool OffersRecognition(unsigned char Mode, TAbnormityRecognition Kind);
// The message of a recognition without extracted edges.
const char* NoEdgesMessage(unsigned char Mode, TAbnormityRecognition Kind);
// The message when the extracted edges give more segments than the splitting
// into outlines takes.
std::string TooManyEdgesMessage(unsigned char Mode);

class TDistinguishAbnormityPillar {
public:
    void SetMode(unsigned char Mode) { FMode = Mode < 3 ? Mode : kExtractPillars; }
    unsigned char GetMode() const { return FMode; }
    // Takes the board's mediator and dispose-command manager through it.
    void BindImageForm(std::weak_ptr<TImageBoard> Board) { FBoard = std::move(Board); }
    std::shared_ptr<TImageBoard> GetBoard() const { return FBoard.lock(); }

    // The extraction commands; the current command is ended first.
    bool StartPickupLines(bool ShowExtracted);
    bool StartPickupText(bool ShowExtracted);
    // Ends the current command, divides when needed and starts the
    // recognition; false with a message without extracted edges.
    bool Recognise(TAbnormityRecognition Kind);
    // Whether the mode's extraction command is the board's current command.
    bool IsPickupLinesRunning() const;
    bool IsPickupTextRunning() const;

    // Layer display: every layer of the drawing, the layers of the extracted
    // entities (recorded in the sheet's layer list).
    void ShowAllLayers(bool Visible);
    void ShowExtractedLayers(bool Visible);
    // Clears the four lists.
    void ForgetExtracted();

    TPillarExtraction& GetExtraction() { return FExtraction; }
    const TCaDividePillarTextAndLine& GetDivider() const { return *FDivider; }
    bool IsStale() const { return FStale; }

private:
    using TPickupStart = bool (TCaDisposeCommandManager::*)(TPillarExtraction*, unsigned char, bool);
    bool StartPickup(TPickupStart Start, bool ShowExtracted);
    TCaCadGraphic* Graphic() const;
    // What was extracted from an earlier reading of the drawing (read again,
    // entities deleted) names positions that may hold other entities now, and
    // its edge copies no longer follow the drawing: all of it is dropped, to be
    // extracted anew.
    void DropExtractionOfAnotherReading();
    void Divide();
    std::vector<cad::TCadEntity> Copies(const TCadEntityList& List) const;
    bool StartRecognition(TAbnormityRecognition Kind);
    bool IsRunning(const char* ClassName) const;

    unsigned char FMode = kExtractPillars;
    std::weak_ptr<TImageBoard> FBoard;
    TPillarExtraction FExtraction;
    std::unique_ptr<TCaDividePillarTextAndLine> FDivider = std::make_unique<TCaDividePillarTextAndLine>();
    bool FStale = true;
    // What the by-point recognition reads: the labels and the closed areas.
    std::vector<cad::TCadEntity> FLabels;
    std::vector<TArrayGPointF> FAreas;
    // The outline entities the foundation box recognition matches with.
    std::vector<cad::TCadEntity> FEdges;
};

} // namespace kvld
