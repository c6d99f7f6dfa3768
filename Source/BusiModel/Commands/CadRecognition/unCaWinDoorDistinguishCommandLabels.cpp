// Finding and gathering the door and window labels of the drawing.
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <limits>
#include <stdexcept>

using kvld::cad::TCadBox;
using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadMatrix;
using kvld::cad::TCadRecord;
using kvld::windoor::TLabelEntity;

namespace {

// Paragraph texts pass here as well as single-line ones, so both can be picked and read when they
// stand on their own.
bool IsText(const TCadEntity& Entity)
{
    return Entity.Kind == TCadEntityKind::Text && (Entity.Record == TCadRecord::Plain || Entity.Record == TCadRecord::MText);
}

// Stricter than IsText, for the first entity of an insert: an insert that opens with a paragraph
// text is not read as a label.
bool IsSingleLineText(const TCadEntity& Entity)
{
    return Entity.Kind == TCadEntityKind::Text && Entity.Record == TCadRecord::Plain;
}

// The first entity of an insert's block; nullptr for other entities and empty blocks.
const TCadEntity* FirstInserted(const TCadDocument& Document, const TCadEntity& Entity)
{
    // The result points into the block's own entity list, so it must not be kept beyond the
    // document.
    const std::vector<TCadEntity>* inserted = kvld::InsertedEntities(Document, Entity);
    return inserted && !inserted->empty() ? &inserted->front() : nullptr;
}

// Each entity of an insert's block with its handle and the insert's placement.
template <class Visit> void ForEachInserted(const TCaCadGraphic& Graphic, const TCadEntity& Insert, Visit&& Each)
{
    const TCadDocument& document = Graphic.GetDocument();
    const std::vector<TCadEntity>* inserted = kvld::InsertedEntities(document, Insert);
    if (!inserted)
        return;
    // Insert.Block is used as an index only after the lookup has found a list, so an entity that
    // is no insert leaves before this line.
    const TCadMatrix placement = TCadMatrix::OfInsert(Insert, document.Blocks[static_cast<std::size_t>(Insert.Block)]);
    for (std::size_t j = 0; j < inserted->size(); ++j)
        Each(TLabelEntity{Graphic.HandleOf(Insert.Block, j), placement}, (*inserted)[j]);
}

// The margin widens the box on all four sides and the edges count as inside: a box from 0 to 10
// with margin 1 holds x = 11 but not 11.5. An empty box holds nothing, whatever the margin.
bool Holds(const TCadBox& Box, double Margin, double X, double Y)
{
    return !Box.IsEmpty() && Box.Left - Margin <= X && X <= Box.Right + Margin && Box.Bottom - Margin <= Y &&
           Y <= Box.Top + Margin;
}

// The smallest box holding the point so far, and its label.
struct TBestLabel {
    // Starts near the largest double, so the first candidate of ordinary size wins.
    double Area = 1.7e308;
    std::optional<TLabelEntity> Label;
    bool InBlock = false;

    // A text holds the point within 1 of its box, an insert holding a text within 2.
    bool Offer(const TCadDocument& Document, const TCadEntity& Entity, const TLabelEntity& Candidate,
               const TCadBox& Box, double X, double Y)
    {
        const bool candidate = (IsText(Entity) && Holds(Box, 1, X, Y)) ||
                               (kvld::InsertedText(Document, Entity) && Holds(Box, 2, X, Y));
        // The area is that of the box without its margin, so the wider reach of inserts does not
        // count against them. A text of 300 by 100 (30000) beats an insert of 1000 by 500 (500000)
        // in whichever order they come; of equal areas the earlier one stays.
        const double area = Box.Width() * Box.Height();
        if (!candidate || area >= Area)
            return false;
        Area = area;
        Label = Candidate;
        return true;
    }
};

} // namespace

// The order of the tests decides, since a label can hold several of the letters: "LCM1524" also
// has a C and an M and must meet the first test, and "MC1" becomes a window because C is tested
// before M. Lower-case letters match nothing here.
std::string_view kvld::windoor::ShapeClassOfLabel(std::string_view Text)
{
    if (Text.find("LCM") != std::string_view::npos)
        return "TCaWLWinDoorParameterizeShape";
    if (Text.find('C') != std::string_view::npos)
        return "TCaRectangleWindowParameterizeShape";
    if (Text.find('M') != std::string_view::npos)
        return "TCaRectangleDoorParameterizeShape";
    return {};
}

// A C settles the matter by itself, so "CQ1" passes while "MQ1" does not. IsWinDoorLabel ignores
// case but this does not: "m1021" can be gathered and still gets no wall.
bool kvld::windoor::IsWallOpeningText(std::string_view Text)
{
    return Text.find('C') != std::string_view::npos ||
           (Text.find('M') != std::string_view::npos && Text.find('Q') == std::string_view::npos);
}

// "C-1518" and "c1518" are the same name. Only the first dash goes, so "M-10-21" becomes "M10-21"
// and differs from "M1021".
bool kvld::windoor::SameWinDoorName(std::string_view Name, std::string_view Text)
{
    if (kvld::SameText(Name, Text))
        return true;
    const auto withoutDash = [](std::string_view S) {
        std::string text(S);
        if (const std::size_t dash = text.find('-'); dash != std::string::npos)
            text.erase(dash, 1);
        return text;
    };
    return kvld::SameText(withoutDash(Name), withoutDash(Text));
}

std::optional<TLabelEntity> TCaWinDoorDistinguishCommand::FindLabelAt(double X, double Y)
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return std::nullopt;
    const TCaCadGraphic& graphic = image->GetCadGraphic();
    if (!graphic.IsLoaded())
        throw std::runtime_error(kImageNotLoaded);
    if (!graphic.IsPointInWorkArea(X, Y))
        return std::nullopt;
    const TCadDocument& document = graphic.GetDocument();
    TBestLabel best;
    for (std::size_t i = 0; i < document.Entities.size(); ++i) {
        const TCadEntity& entity = document.Entities[i];
        if (!graphic.IsEntityVisible(i) || !graphic.IsEntityInWorkArea(i))
            continue;
        // An insert that holds a text is offered as a whole and its children are not visited, so
        // the pick returns the insert's own handle. Only other inserts are opened below.
        if (IsText(entity) || kvld::InsertedText(document, entity)) {
            // A smaller top-level label may replace one found inside a block earlier in the loop,
            // so the mark is taken back.
            if (best.Offer(document, entity, {graphic.HandleOf(-1, i), {}}, entity.Extents, X, Y))
                best.InBlock = false;
            continue;
        }
        // The children's boxes are in block coordinates and must be mapped by the insert's
        // placement before they are compared with the drawing point. An entity that is no insert
        // yields no children.
        ForEachInserted(graphic, entity, [&](const TLabelEntity& Child, const TCadEntity& Inserted) {
            if (Inserted.Visible &&
                best.Offer(document, Inserted, Child, kvld::cad::MappedBox(Inserted.Extents, Child.Placement), X, Y))
                best.InBlock = true;
        });
    }
    // FPickKind is written only for a hit inside a block; for a top-level hit, or none, it keeps
    // the value it had before the call.
    if (best.Label && best.InBlock)
        FPickKind = kPickInBlock;
    return best.Label;
}

TLabelEntity TCaWinDoorDistinguishCommand::LayerSample(const TLabelEntity& Label, std::uint8_t PickKind) const
{
    TCaCadImage* image = GetCadImage();
    const TCadEntity* entity = image ? image->GetCadGraphic().Resolve(Label.Entity) : nullptr;
    // The entity is tested before Document() is dereferenced, and a resolved entity also proves
    // that the image used below exists.
    if (PickKind != kPickTopLevel || !entity || !FirstInserted(*Document(), *entity))
        return Label;
    return {image->GetCadGraphic().HandleOf(entity->Block, 0), Label.Placement};
}

std::string TCaWinDoorDistinguishCommand::LayerNameOf(const TLabelEntity& Label, std::uint8_t PickKind) const
{
    TCaCadImage* image = GetCadImage();
    const TCadEntity* entity = image ? image->GetCadGraphic().Resolve(LayerSample(Label, PickKind).Entity) : nullptr;
    const TCadDocument* document = Document();
    // The layer index is checked at both ends before it is used; an entity that cannot be resolved
    // or has no valid layer gives an empty name.
    if (!entity || entity->Layer < 0 || entity->Layer >= static_cast<int>(document->Layers.size()))
        return {};
    return document->Layers[static_cast<std::size_t>(entity->Layer)].Name;
}

// Adds to FLabels without clearing it, so labels of several picks pile up until DoExecute empties
// the list. A sample that no longer resolves adds nothing.
void TCaWinDoorDistinguishCommand::CollectLikeLabels(const TLabelEntity& Sample, std::uint8_t PickKind)
{
    TCaCadImage* image = GetCadImage();
    const TCadEntity* sample = image ? image->GetCadGraphic().Resolve(Sample.Entity) : nullptr;
    if (!sample)
        return;
    const TCaCadGraphic& graphic = image->GetCadGraphic();
    const TCadDocument& document = graphic.GetDocument();
    const std::string layer = LayerNameOf(Sample, PickKind);
    // Classes are compared by address below, so this must stay a reference; a copy would match no
    // entity.
    const kvld::cad::TCadClass& kind = kvld::cad::CadClassOf(*sample);
    for (std::size_t i = 0; i < document.Entities.size(); ++i) {
        const TCadEntity& entity = document.Entities[i];
        if (!graphic.IsEntityVisible(i) || !graphic.IsEntityInWorkArea(i))
            continue;
        const TLabelEntity each{graphic.HandleOf(-1, i), {}};
        if (PickKind == kPickTopLevel) {
            // On the sample's layer an entity qualifies by class or by its text, so a picked text
            // also brings in inserts that open with a C or M text. Those of the sample's class are
            // taken unread; LabelTextOf and IsWallOpeningText sift them later.
            if (kvld::SameText(LayerNameOf(each, PickKind), layer) &&
                (&kvld::cad::CadClassOf(entity) == &kind || IsWinDoorLabel(entity)))
                FLabels.push_back(each);
            continue;
        }
        // After a pick inside a block only entities inside blocks are gathered, each compared by
        // its own layer and class, since LayerSample returns the label itself for this pick kind.
        ForEachInserted(graphic, entity, [&](const TLabelEntity& Child, const TCadEntity& Inserted) {
            if (kvld::SameText(LayerNameOf(Child, PickKind), layer) && &kvld::cad::CadClassOf(Inserted) == &kind)
                FLabels.push_back(Child);
        });
    }
}

bool TCaWinDoorDistinguishCommand::IsWinDoorLabel(const TCadEntity& Entity) const
{
    const TCadDocument* document = Document();
    const TCadEntity* text = IsText(Entity) ? &Entity : nullptr;
    if (!text && document)
        if (const TCadEntity* first = FirstInserted(*document, Entity); first && IsSingleLineText(*first))
            text = first;
    if (!text)
        return false;
    // Only the first line of the text counts, and upper case lets "c1518" pass like "C1518".
    const std::string upper = kvld::UpperCase(kvld::cad::FirstTextLine(*text));
    return upper.find('C') != std::string::npos || upper.find('M') != std::string::npos;
}

// DoExecute skips a label for which this returns nothing, so entities gathered by class alone do
// no harm to the run.
std::optional<kvld::windoor::TLabelText> TCaWinDoorDistinguishCommand::LabelTextOf(const TLabelEntity& Label) const
{
    TCaCadImage* image = GetCadImage();
    const TCadEntity* entity = image ? image->GetCadGraphic().Resolve(Label.Entity) : nullptr;
    if (!entity)
        return std::nullopt;
    const TCadEntity* text = IsText(*entity) ? entity : nullptr;
    TCadMatrix placement = Label.Placement;
    if (!text)
        if (const TCadEntity* first = FirstInserted(*Document(), *entity); first && IsSingleLineText(*first)) {
            text = first;
            // The text's box is in the coordinates of the insert's block, so the insert's own
            // placement applies first and the label's placement after it. Swapping the two would
            // put the centre in the wrong place for a moved or turned insert.
            placement = TCadMatrix::OfInsert(*entity, Document()->Blocks[static_cast<std::size_t>(entity->Block)])
                            .Then(Label.Placement);
        }
    if (!text)
        return std::nullopt;
    // The centre is taken after mapping: a box from 100 to 400 across and 50 to 150 up gives (250,
    // 100).
    const TCadBox box = kvld::cad::MappedBox(text->Extents, placement);
    return kvld::windoor::TLabelText{kvld::cad::FirstTextLine(*text), {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2}};
}
