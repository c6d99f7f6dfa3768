// The grid's layout text: what it stores of itself in the component text form,
// and the reading of such a text back into a grid of the same class.
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Grid/kvldComponentText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

using kvld::TTextProps;
using kvld::TTextValue;

namespace {

// Thrown by a reader that meets a value it cannot take.
struct ELayoutValue : std::runtime_error {
    // The fixed message reaches no caller: GetLayoutText and LoadLayoutFromText catch
    // std::exception and answer with an empty text or -1, so the type must stay derived from it.
    ELayoutValue() : std::runtime_error("layout value") {}
};

// In this and the following tables a name's position is its enum value: Ident indexes by the value
// and IdentValue casts the index back. Each table must therefore keep the order of its enum;
// "gvTreeGrid" stands at 1 and is read back as TGridViewState(1).
constexpr std::array kGridViewStates{"gvNormal", "gvTreeGrid", "gvExpandGrid"};
constexpr std::array kCursorStates{"ecHead", "ecTail", "ecSelectAll", "ecNone"};
// For the two option tables the position is a bit number, so this single name is bit 0.
constexpr std::array kIndentOptions{"tgiShowVerLine"};
// Also bit numbers: goEditing is the eleventh name and so stands for 1u << 10, which is 1024. A
// new option has to go where its bit is, and the 32-bit mask limits the table to 32 names.
constexpr std::array kGridOptions{"goFixedVertLine", "goFixedHorzLine", "goVertLine",  "goHorzLine",
                                  "goRangeSelect",   "goDrawFocusSelected", "goRowSizing", "goColSizing",
                                  "goRowMoving",     "goColMoving",     "goEditing",   "goTabs",
                                  "goRowSelect",     "goAlwaysShowEditor", "goThumbTracking"};
constexpr std::array kScrollStyles{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
constexpr std::array kAlignments{"taLeftJustify", "taRightJustify", "taCenter"};
constexpr std::array kButtonStyles{"tgbsNone", "tgbsAuto", "tgbsCheckBox", "tgbsEllipsis", "tgbsDropDown", "tgbsDateTime"};
constexpr std::array kImeModes{"thimOpen", "thimClose", "thimDontCare"};

// A value past the table makes at() throw std::out_of_range, and a negative one turns into a huge
// index and throws too. GetLayoutText then gives up the whole text instead of storing a wrong
// name.
template <std::size_t N> TTextValue Ident(const std::array<const char*, N>& Names, int Value)
{
    return TTextValue::Ident(Names.at(static_cast<std::size_t>(Value)));
}

// The reverse of Ident. An unknown name or a value that is no identifier throws instead of falling
// back to a default, so one bad name ends the load.
template <std::size_t N> int IdentValue(const std::array<const char*, N>& Names, const TTextValue& Value)
{
    if (Value.FKind == TTextValue::vkIdent)
        for (std::size_t i = 0; i < N; ++i)
            if (kvld::SameText(Names[i], Value.FText))
                return static_cast<int>(i);
    throw ELayoutValue();
}

// Names come out in table order, whatever order the options were set in. With kGridOptions, Bits 5
// gives goFixedVertLine and goVertLine; a bit beyond the table is left out.
template <std::size_t N> TTextValue SetOf(const std::array<const char*, N>& Names, std::uint32_t Bits)
{
    std::vector<std::string> members;
    for (std::size_t i = 0; i < N; ++i)
        if (Bits & (1u << i))
            members.emplace_back(Names[i]);
    return TTextValue::Set(std::move(members));
}

// The reverse of SetOf: an empty set gives 0, a repeated member changes nothing, and an unknown
// member throws through IdentValue.
template <std::size_t N> std::uint32_t SetBits(const std::array<const char*, N>& Names, const TTextValue& Value)
{
    if (Value.FKind != TTextValue::vkSet)
        throw ELayoutValue();
    std::uint32_t bits = 0;
    // Set members are bare strings, so each is wrapped as an identifier to go through the same
    // lookup as a single enum value.
    for (const std::string& member : Value.FSet)
        bits |= 1u << IdentValue(Names, TTextValue::Ident(member));
    return bits;
}

// Nothing is converted: a number written as a string or an identifier is refused.
int IntValue(const TTextValue& Value)
{
    if (Value.FKind != TTextValue::vkInteger)
        throw ELayoutValue();
    return static_cast<int>(Value.FInt);
}

// Booleans have no kind of their own in the text; they are the identifiers True and False. Any
// other identifier, a quoted 'True' or a number throws.
bool BoolValue(const TTextValue& Value)
{
    if (Value.FKind == TTextValue::vkIdent && kvld::SameText(Value.FText, "True"))
        return true;
    if (Value.FKind == TTextValue::vkIdent && kvld::SameText(Value.FText, "False"))
        return false;
    throw ELayoutValue();
}

TTextValue Bool(bool Value) { return TTextValue::Ident(Value ? "True" : "False"); }

// The reference points into Value and lives no longer than it does; the readers hand it straight
// to a setter.
const std::string& StringValue(const TTextValue& Value)
{
    if (Value.FKind != TTextValue::vkString)
        throw ELayoutValue();
    return Value.FText;
}

// Colours by name where they have one, else as their number.
TTextValue Colour(const QColor& Value)
{
    const kvld::TColor color = kvld::QColorToWinColor(Value);
    const std::string name = kvld::ColorToString(color);
    // A result that does not begin with "cl" is not taken as a name, and the colour goes out as
    // its integer. ColourValue accepts both forms.
    return name.starts_with("cl") ? TTextValue::Ident(name) : TTextValue::Integer(color);
}

// Takes either form that Colour writes. ColorByName is asked for identifiers alone and fills in
// the colour when it knows the name; an unknown name throws.
QColor ColourValue(const TTextValue& Value)
{
    kvld::TColor color = 0;
    if (Value.FKind == TTextValue::vkInteger)
        color = static_cast<kvld::TColor>(Value.FInt);
    else if (Value.FKind != TTextValue::vkIdent || !kvld::ColorByName(Value.FText, color))
        throw ELayoutValue();
    return kvld::WinColorToQColor(color);
}

// Appends at the end, so the list keeps the order of the calls.
void Put(TTextProps& Props, const char* Name, TTextValue Value) { Props.emplace_back(Name, std::move(Value)); }

// A property equal to the value tested here is left out. ReadColumn later fills a column fresh
// from FColumns->Add(), so these literals must match what a new column starts with; change one
// side alone and the omitted property comes back different.
TTextProps ColumnProps(const TThunderColumn& Column)
{
    TTextProps props;
    if (Column.Alignment() != taLeftJustify)
        Put(props, "Alignment", Ident(kAlignments, Column.Alignment()));
    if (Column.ButtonStyle() != tgbsAuto)
        Put(props, "ButtonStyle", Ident(kButtonStyles, Column.ButtonStyle()));
    // Booleans are stored in one direction only: CanEdit and Visible when false, ReadOnly and
    // UserIme when true.
    if (!Column.CanEdit())
        Put(props, "CanEdit", Bool(false));
    // An invalid QColor means that no colour is set, and nothing is stored for it.
    if (Column.Color().isValid())
        Put(props, "Color", Colour(Column.Color()));
    if (!Column.EditMask().empty())
        Put(props, "EditMask", TTextValue::String(Column.EditMask()));
    // With 5 rows nothing is written; with 8 the text gets DropDownRows = 8.
    if (Column.DropDownRows() != 5)
        Put(props, "DropDownRows", TTextValue::Integer(Column.DropDownRows()));
    if (!Column.FieldName().empty())
        Put(props, "FieldName", TTextValue::String(Column.FieldName()));
    if (Column.InplaceEditorCursor() != ecNone)
        Put(props, "InplaceEditorCursor", Ident(kCursorStates, Column.InplaceEditorCursor()));
    if (Column.ReadOnly())
        Put(props, "ReadOnly", Bool(true));
    if (!Column.Title().Caption().empty())
        Put(props, "Title.Caption", TTextValue::String(Column.Title().Caption()));
    if (Column.Title().Alignment() != taCenter)
        Put(props, "Title.Alignment", Ident(kAlignments, Column.Title().Alignment()));
    if (Column.UserIme())
        Put(props, "UserIme", Bool(true));
    if (Column.ImeMode() != thimDontCare)
        Put(props, "ImeMode", Ident(kImeModes, Column.ImeMode()));
    if (!Column.ImeName().empty())
        Put(props, "ImeName", TTextValue::String(Column.ImeName()));
    if (!Column.Visible())
        Put(props, "Visible", Bool(false));
    // Written whatever its value, unlike the properties above. It comes from StoredWidth and is
    // read back through SetWidth.
    Put(props, "Width", TTextValue::Integer(Column.StoredWidth()));
    // Lets the column add entries of its own; on loading, ReadLayoutExtra is offered each entry
    // before the reader table.
    Column.WriteLayoutExtras(props);
    return props;
}

// Applies the properties in the order of Props, not of the table. A name that nobody knows is
// skipped, while a known name with a value of the wrong kind throws and leaves the column with
// what was set before it.
void ReadColumn(TThunderColumn& Column, const TTextProps& Props)
{
    using TReader = std::function<void(const TTextValue&)>;
    // Built anew for each call, because the readers capture Column by reference and must not
    // outlive it. The names have to match those that ColumnProps puts; a property missing here
    // would be dropped silently.
    const std::pair<const char*, TReader> readers[] = {
        {"Alignment", [&](const TTextValue& V) { Column.SetAlignment(TAlignment(IdentValue(kAlignments, V))); }},
        {"ButtonStyle", [&](const TTextValue& V) { Column.SetButtonStyle(TThunderButtonStyle(IdentValue(kButtonStyles, V))); }},
        {"CanEdit", [&](const TTextValue& V) { Column.SetCanEdit(BoolValue(V)); }},
        {"Color", [&](const TTextValue& V) { Column.SetColor(ColourValue(V)); }},
        {"EditMask", [&](const TTextValue& V) { Column.SetEditMask(StringValue(V)); }},
        {"DropDownRows", [&](const TTextValue& V) { Column.SetDropDownRows(static_cast<unsigned>(IntValue(V))); }},
        {"FieldName", [&](const TTextValue& V) { Column.SetFieldName(StringValue(V)); }},
        {"InplaceEditorCursor", [&](const TTextValue& V) { Column.SetInplaceEditorCursor(TEditorCursorState(IdentValue(kCursorStates, V))); }},
        {"ReadOnly", [&](const TTextValue& V) { Column.SetReadOnly(BoolValue(V)); }},
        {"Title.Caption", [&](const TTextValue& V) { Column.Title().SetCaption(StringValue(V)); }},
        {"Title.Alignment", [&](const TTextValue& V) { Column.Title().SetAlignment(TAlignment(IdentValue(kAlignments, V))); }},
        {"UserIme", [&](const TTextValue& V) { Column.SetUserIme(BoolValue(V)); }},
        {"ImeMode", [&](const TTextValue& V) { Column.SetImeMode(TThImeMode(IdentValue(kImeModes, V))); }},
        {"ImeName", [&](const TTextValue& V) { Column.SetImeName(StringValue(V)); }},
        {"Visible", [&](const TTextValue& V) { Column.SetVisible(BoolValue(V)); }},
        {"Width", [&](const TTextValue& V) { Column.SetWidth(IntValue(V)); }},
    };
    // ReadLayoutExtra goes first, and when it returns true the table is not consulted for that
    // entry.
    for (const auto& [name, value] : Props)
        if (!Column.ReadLayoutExtra(name, value))
            for (const auto& [readerName, reader] : readers)
                if (kvld::SameText(name, readerName))
                    reader(value);
}

} // namespace

// Follows the same rule as ColumnProps: what equals the literal tested here is left out of the
// text. Loading does not reset the grid first, so a property missing from the text keeps the value
// the grid has at that moment.
std::string TThunderGrid::GetLayoutText()
{
    try {
        // The class name written here is what LoadLayoutFromText compares with its own
        // LayoutClassName before it accepts a text.
        kvld::TTextObject object{objectName().toStdString(), LayoutClassName(), {}};
        TTextProps& p = object.FProps;
        std::vector<TTextProps> columns;
        for (int i = 0; i < FColumns->Count(); ++i)
            columns.push_back(ColumnProps(*FColumns->GetColumn(i)));

        // Stored without a test against a default, as FixedCols is further down.
        Put(p, "Version", TTextValue::String(Version()));
        if (FTitleRows != 1)
            Put(p, "TitleRows", TTextValue::Integer(FTitleRows));
        if (FCellMargin != 2)
            Put(p, "CellMargin", TTextValue::Integer(FCellMargin));
        if (FDefaultDropDownRows != 5)
            Put(p, "DefaultDropDownRows", TTextValue::Integer(FDefaultDropDownRows));
        if (FSpace != 2)
            Put(p, "Space", TTextValue::Integer(FSpace));
        if (FGridViewState != gvNormal)
            Put(p, "GridViewState", Ident(kGridViewStates, FGridViewState));
        if (!FCellAutoShowHint)
            Put(p, "CellAutoShowHint", Bool(false));
        if (FMouseDownEnterEditorMode)
            Put(p, "MouseDownEnterEditorMode", Bool(true));
        if (FInplaceEditorCursor != ecNone)
            Put(p, "InplaceEditorCursor", Ident(kCursorStates, FInplaceEditorCursor));
        // The default is not the empty set. When tgiShowVerLine is switched off, an empty set is
        // stored, and SetBits reads it back as 0.
        if (FIndentOptions != TThgIndentOptions{tgiShowVerLine})
            Put(p, "IndentOptions", SetOf(kIndentOptions, FIndentOptions.Bits()));
        // As with the columns, an invalid colour counts as not set and is left out.
        if (FIndentLineColor.isValid())
            Put(p, "IndentLineColor", Colour(FIndentLineColor));
        if (FIndentBGColor.isValid())
            Put(p, "IndentBGColor", Colour(FIndentBGColor));
        if (FIndentBoxLength != 8)
            Put(p, "IndentBoxLength", TTextValue::Integer(FIndentBoxLength));
        if (FIndentBoxMargin != 3)
            Put(p, "IndentBoxMargin", TTextValue::Integer(FIndentBoxMargin));
        if (FRootObjectLayer != 0)
            Put(p, "RootObjectLayer", TTextValue::Integer(FRootObjectLayer));
        if (FDrawExpandCellCol != 0)
            Put(p, "DrawExpandCellCol", TTextValue::Integer(FDrawExpandCellCol));
        Put(p, "Columns", TTextValue::Collection(columns));
        if (DefaultColWidth() != 64)
            Put(p, "DefaultColWidth", TTextValue::Integer(DefaultColWidth()));
        if (DefaultRowHeight() != 24)
            Put(p, "DefaultRowHeight", TTextValue::Integer(DefaultRowHeight()));
        if (FixedColor().isValid())
            Put(p, "FixedColor", Colour(FixedColor()));
        if (FixedRows() != 1)
            Put(p, "FixedRows", TTextValue::Integer(FixedRows()));
        if (GridLineWidth() != 1)
            Put(p, "GridLineWidth", TTextValue::Integer(GridLineWidth()));
        // The set is stored whole, not as a difference from the default: adding goEditing to the
        // five default options writes all six names.
        if (Options() != TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
            Put(p, "Options", SetOf(kGridOptions, Options().Bits()));
        if (ScrollBars() != ssBoth)
            Put(p, "ScrollBars", Ident(kScrollStyles, ScrollBars()));
        Put(p, "Columns", TTextValue::Collection(std::move(columns)));
        // Follows the columns in the list. The loader applies properties in the order it finds
        // them, so with this order the count of fixed columns is set when the columns already
        // exist.
        Put(p, "FixedCols", TTextValue::Integer(FixedCols()));
        // The entry exists only when GetStoredRowHeights returns true; otherwise loading does not
        // touch the row heights.
        if (std::vector<int> heights; GetStoredRowHeights(heights))
            Put(p, "RowHeights", TTextValue::IntList({heights.begin(), heights.end()}));
        WriteLayoutExtras(p);
        return kvld::WriteComponentText(object);
    } catch (const std::exception&) {
        // An empty string is the sign of failure, for instance after Ident met a value outside its
        // table; no exception derived from std::exception leaves the method.
        return {};
    }
}

// Returns 0 on success, -2 when the text belongs to another class, and -1 when it cannot be read
// or holds a value that a reader refuses.
int TThunderGrid::LoadLayoutFromText(const std::string& Text)
{
    // The first line must end in CR LF; a text with bare line feeds gives -1. The 7 is the length
    // of "object " with its space.
    const std::size_t lineEnd = Text.find("\r\n");
    if (lineEnd == std::string::npos || Text.compare(0, 7, "object ") != 0)
        return -1;
    const std::string firstLine = Text.substr(0, lineEnd);
    // In "object Grid1: TSomeGrid" the separator is found at 12, and the class name starts two
    // further on, at 14, and runs to the end of the line.
    const std::size_t colon = firstLine.find(": ");
    if (colon == std::string::npos)
        return -1;
    // Tested before the parse, so a text of another class gives -2 even if the rest of it is
    // malformed.
    if (!kvld::SameText(firstLine.substr(colon + 2), LayoutClassName()))
        return -2;
    // The whole text is parsed into this object before the first setter runs, so a syntax error
    // leaves the grid as it was.
    kvld::TTextObject object;
    if (!kvld::ReadComponentText(Text, object))
        return -1;
    // From here on the setters work on the live grid. When a value is refused, the properties
    // applied before it stay applied and the result is -1.
    try {
        using TReader = std::function<void(const TTextValue&)>;
        // Replaces the columns instead of merging them. The kind is tested before Clear, so a
        // value that is no collection leaves the present columns in place.
        auto readColumns = [this](const TTextValue& V) {
            if (V.FKind != TTextValue::vkCollection)
                throw ELayoutValue();
            FColumns->BeginUpdate();
            try {
                FColumns->Clear();
                for (const TTextProps& item : V.FItems)
                    ReadColumn(*FColumns->Add(), item);
            } catch (...) {
                // BeginUpdate needs its EndUpdate on this path too. The rethrow then carries the
                // error to the outer catch, which returns -1.
                FColumns->EndUpdate();
                throw;
            }
            FColumns->EndUpdate();
        };
        // The names must match those put by GetLayoutText. Counts that the setters take as
        // unsigned are read as int and cast.
        const std::pair<const char*, TReader> readers[] = {
            {"Version", [&](const TTextValue& V) { SetVersion(StringValue(V)); }},
            {"TitleRows", [&](const TTextValue& V) { SetTitleRows(IntValue(V)); }},
            {"CellMargin", [&](const TTextValue& V) { SetCellMargin(static_cast<unsigned>(IntValue(V))); }},
            {"DefaultDropDownRows", [&](const TTextValue& V) { SetDefaultDropDownRows(static_cast<unsigned>(IntValue(V))); }},
            {"Space", [&](const TTextValue& V) { SetSpace(static_cast<unsigned>(IntValue(V))); }},
            {"GridViewState", [&](const TTextValue& V) { SetGridViewState(TGridViewState(IdentValue(kGridViewStates, V))); }},
            {"CellAutoShowHint", [&](const TTextValue& V) { SetCellAutoShowHint(BoolValue(V)); }},
            {"MouseDownEnterEditorMode", [&](const TTextValue& V) { SetMouseDownEnterEditorMode(BoolValue(V)); }},
            {"InplaceEditorCursor", [&](const TTextValue& V) { SetInplaceEditorCursor(TEditorCursorState(IdentValue(kCursorStates, V))); }},
            {"IndentOptions", [&](const TTextValue& V) { SetIndentOptions(TThgIndentOptions::FromBits(SetBits(kIndentOptions, V))); }},
            {"IndentLineColor", [&](const TTextValue& V) { SetIndentLineColor(ColourValue(V)); }},
            {"IndentBGColor", [&](const TTextValue& V) { SetIndentBGColor(ColourValue(V)); }},
            {"IndentBoxLength", [&](const TTextValue& V) { SetIndentBoxLength(IntValue(V)); }},
            {"IndentBoxMargin", [&](const TTextValue& V) { SetIndentBoxMargin(IntValue(V)); }},
            {"RootObjectLayer", [&](const TTextValue& V) { SetRootObjectLayer(IntValue(V)); }},
            {"DrawExpandCellCol", [&](const TTextValue& V) { SetDrawExpandCellCol(IntValue(V)); }},
            {"Columns", readColumns},
            {"DefaultColWidth", [&](const TTextValue& V) { SetDefaultColWidthValue(IntValue(V)); }},
            {"DefaultRowHeight", [&](const TTextValue& V) { SetDefaultRowHeight(IntValue(V)); }},
            {"FixedColor", [&](const TTextValue& V) { SetFixedColor(ColourValue(V)); }},
            {"FixedRows", [&](const TTextValue& V) { SetFixedRows(IntValue(V)); }},
            {"GridLineWidth", [&](const TTextValue& V) { SetGridLineWidth(IntValue(V)); }},
            {"Options", [&](const TTextValue& V) { SetOptions(TGridOptions::FromBits(SetBits(kGridOptions, V))); }},
            {"ScrollBars", [&](const TTextValue& V) { SetScrollBars(TScrollStyle(IdentValue(kScrollStyles, V))); }},
            {"FixedCols", [&](const TTextValue& V) { SetFixedColsValue(IntValue(V)); }},
            {"RowHeights",
             [&](const TTextValue& V) {
                 // The kind is tested first, so ReadStoredRowHeights is called only with a list of
                 // integers, copied into a container of its own parameter type.
                 if (V.FKind != TTextValue::vkIntList)
                     throw ELayoutValue();
                 ReadStoredRowHeights({V.FInts.begin(), V.FInts.end()});
             }},
        };
        // Properties of the platform's control that the grid does not keep are passed over.
        for (const auto& [name, value] : object.FProps)
            if (!ReadLayoutExtra(name, value))
                for (const auto& [readerName, reader] : readers)
                if (kvld::SameText(name, readerName))
                    reader(value);
    } catch (const std::exception&) {
        // Covers ELayoutValue and any other std::exception that a setter or reader throws.
        return -1;
    }
    return 0;
}
