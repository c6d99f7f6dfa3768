/*
 * Keeps the library of bar figures in memory and moves it to and from one XML file. Reading passes
 * down a chain of element handlers: the store hands the root to its type list, makes a figure for
 * a "SysSteel" element, and the figure hands "SteelCanvas" to its canvas. Adding a figure also
 * files its cases in the type list, so figures and case tree grow together. A read error clears
 * the flag that SaveToFolder tests, and only a later successful load sets it again.
 * StartSteelStore has to run before GetSteelStore, since it adds the context part that holds the
 * store.
 */
#include "BusiModel/SteelShapes/unCaSteelStore.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSysStoreSteel, TCaPersistentBaseItem, kvld::NewModelObject<TCaSysStoreSteel>, {})
KVLD_DEFINE_CLASS(TCaSteelStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSteelStore>, {})

namespace {

// The bar type as the file spells it.
constexpr std::string_view kStraightBarText = "ZJ";
constexpr std::string_view kHoopBarText = "KJ";

// A type other than the two known ones gives an empty text and so comes back from the file as a
// straight bar. The reader compares the letters exactly: "KJ" is a hoop, "kj" is not.
std::string_view SteelTypeText(std::uint8_t Type)
{
    if (Type == TCaSysStoreSteel::kStraightBar)
        return kStraightBarText;
    return Type == TCaSysStoreSteel::kHoopBar ? kHoopBarText : std::string_view();
}

} // namespace

// ---- One figure ----------------------------------------------------------------------------

TCaSysStoreSteel::TCaSysStoreSteel() : FCanvas(kvld::MakeObject<TCaSteelCanvas>()) { FCanvas->SetOwner(this); }

// Defined here because the header only forward-declares the canvas, and the unique_ptr needs the
// complete type to delete it.
TCaSysStoreSteel::~TCaSysStoreSteel() = default;

void TCaSysStoreSteel::SetName(std::string_view Value)
{
    TCaPersistentBaseItem::SetName(Value);
    // Keeps the sketch's name in step with the figure's. Reading avoids this override by calling
    // the base setter, so after a load the two names may differ.
    FCanvas->SetName(Value);
}

void TCaSysStoreSteel::SetBended(std::string_view Value)
{
    if (FBended != Value)
        FBended = Value;
}

void TCaSysStoreSteel::SetKink(std::string_view Value)
{
    if (FKink != Value)
        FKink = Value;
}

void TCaSysStoreSteel::DrawTo(kvld::TBitmap32& Target, const kvld::TRect& Rect) { FCanvas->DrawFitted(Target, Rect); }

void TCaSysStoreSteel::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSysStoreSteel*>(Source);
    // A null source or one of another class leaves the figure as it was.
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FBended = source->FBended;
    FKink = source->FKink;
    FSteelType = source->FSteelType;
    FFormula = source->FFormula;
    // The sketch is assigned into the existing canvas instead of the pointer being shared, so both
    // figures go on owning their own.
    FCanvas->Assign(source->FCanvas.get());
}

int TCaSysStoreSteel::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SysSteel";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "CD", GetCode());
    AppendAttr(text, "SB", FBended);
    AppendAttr(text, "SK", FKink);
    AppendAttr(text, "SF", FFormula);
    AppendAttr(text, "ST", SteelTypeText(FSteelType));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FCanvas.get(), {});
    WriteText(Stream, "</SysSteel>");
    return 0;
}

int TCaSysStoreSteel::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // The store has already recognised the tag when it calls this, and passes an empty name to
    // mean "these are your own attributes".
    if (Name.empty() || kvld::SameText(Name, "SysSteel")) {
        std::int32_t id = 0;
        // A missing or non-numeric ID becomes 0 instead of stopping the load. A negative one
        // wraps: "-1" turns into 4294967295.
        SetIDValue(kvld::TryStrToInt(Attributes.GetValueOr("ID", ""), id) ? static_cast<std::uint32_t>(id) : 0);
        // The canvas keeps the name it was stored with.
        TCaPersistentBaseItem::SetName(Attributes.GetValueOr("NM", ""));
        SetCode(Attributes.GetValueOr("CD", ""));
        FBended = Attributes.GetValueOr("SB", "");
        FKink = Attributes.GetValueOr("SK", "");
        FFormula = Attributes.GetValueOr("SF", "");
        // Any other text, or none, is a straight bar.
        FSteelType = Attributes.GetValueOr("ST", "") == kHoopBarText ? kHoopBar : kStraightBar;
        return saxContinue;
    }
    // The canvas exists since the constructor, so its element is read into it and no new object is
    // made.
    if (kvld::SameText(Name, "SteelCanvas"))
        kvld::HandOverElement(*FCanvas, Attributes, Child);
    return saxContinue;
}

int TCaSysStoreSteel::EndElement(std::string_view Name, int& Action)
{
    // Popping ends this figure's turn as handler, which lets the next "SysSteel" reach the store
    // again.
    if (kvld::SameText(Name, "SysSteel"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- The store -----------------------------------------------------------------------------

TCaSteelStore::TCaSteelStore()
    : FStorageOper(this), FStorageData(kvld::MakeObject<TCaStorageData>()),
      FTypeList(kvld::MakeObject<TCaSysSteelBusiType>()), FEditCopy(kvld::MakeObject<TCaSysStoreSteel>())
{
}

TCaSteelStore::~TCaSteelStore() = default;

TCaSysStoreSteel* TCaSteelStore::Figures(int Index) const
{
    // An item that is not a figure also gives nullptr, which is why the loops below test the
    // pointer before using it.
    return Index >= 0 && Index < GetCount() ? dynamic_cast<TCaSysStoreSteel*>(GetItem(Index)) : nullptr;
}

// On success the list takes the figure over; on -1 it still belongs to the caller. The name is
// kept even if another figure has it, unlike in Insert.
int TCaSteelStore::Add(TObject* Item)
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(Item);
    if (!figure)
        return -1;
    RegisterCases(figure);
    figure->SetOwner(this);
    return TCaDefaultBaseItemList::Add(figure);
}

void TCaSteelStore::Insert(int Index, TObject* Item)
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(Item);
    if (!figure)
        return;
    // The name has to be settled before the figure joins the list, otherwise UniqueName would meet
    // the figure itself and append "[1]" without need.
    figure->SetName(UniqueName(figure->GetName()));
    figure->SetOwner(this);
    // With 3 figures, index 3 is valid and appends, while -1 and 5 are both turned into 3.
    TCaDefaultBaseItemList::Insert(Index < 0 || Index > GetCount() ? GetCount() : Index, figure);
    RegisterCases(figure);
}

int TCaSteelStore::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Only the list entry goes; nothing here withdraws the figure's cases from the type list.
    if (index >= 0)
        Delete(index);
    return index;
}

TCaSysStoreSteel* TCaSteelStore::FindByCode(std::string_view Code) const
{
    // Where codes repeat, the lowest index wins. An empty Code is compared like any other and
    // finds the first figure that has none.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysStoreSteel* figure = Figures(i); figure && kvld::SameText(figure->GetCode(), Code))
            return figure;
    return nullptr;
}

std::string TCaSteelStore::UniqueName(std::string_view Name) const
{
    std::string name(Name);
    // The comparison is exact, so "a" and "A" may stand side by side, although FindByCode ignores
    // case for codes.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysStoreSteel* figure = Figures(i); figure && figure->GetName() == name) {
            name += "[1]";
            // The scan starts over (the loop's ++i makes it 0) because the longer name may match a
            // figure already passed. With "A[1]" and "A" stored, "A" becomes "A[1]" at the second
            // figure, then "A[1][1]" at the first. It ends because the name grows with each hit
            // and the figures are finite.
            i = -1;
        }
    return name;
}

void TCaSteelStore::RegisterCases(TObject* Figure)
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(Figure);
    if (!figure || figure->GetBended().empty())
        return;
    // The bend case goes in first, as the hook case is filed beneath it.
    FTypeList->AddBended(figure->GetBended());
    if (!figure->GetKink().empty())
        FTypeList->AddKink(figure->GetBended(), figure->GetKink());
}

TCaSteelBendedList* TCaSteelStore::GetBendedList() const { return FTypeList->GetSteelBendedList(); }

// The edit copy is a separate object outside the list, so working on it leaves the listed figures
// alone. A null Figure changes nothing.
void TCaSteelStore::AssignEditCopy(TCaSysStoreSteel* Figure) { FEditCopy->Assign(Figure); }

void TCaSteelStore::SetFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    // Save depends on this call, since FFileFolder starts out empty.
    FFileFolder = Folder / "文件";
}

int TCaSteelStore::Save() { return SaveToFolder(FFileFolder); }

// The flag lands in the storage data only; GetModified answers true whatever is set here.
void TCaSteelStore::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

int TCaSteelStore::SaveToFolder(const std::filesystem::path& Folder)
{
    // Refusal is reported by the return value alone, with no message, whereas a failed write below
    // raises. Callers have to watch for both.
    if (!FCanSave)
        return -1;
    if (FStorageOper.SaveToFile(Folder / GetFileName()) != 0)
        throw kvld::EWriteError("保存失败！");
    return 0;
}

int TCaSteelStore::LoadFromFile(const std::filesystem::path& FileName)
{
    try {
        // This exit leaves FCanSave untouched: at first start it stays true, so a save can create
        // the file, but after a broken read it stays false.
        if (FStorageOper.LoadFromFile(FileName) != 0)
            return -1;
    } catch (const kvld::EReadError& Error) {
        FCanSave = false;
        kvld::ShowError(Error.what());
        return -1;
    }
    FCanSave = true;
    return 0;
}

// Backup, restore and save build the path in the same way, so they concern the same file only when
// given the same folder.
void TCaSteelStore::BackupFiles(const std::filesystem::path& Folder) { FStorageOper.BackupFile(Folder / GetFileName()); }

void TCaSteelStore::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / GetFileName());
}

int TCaSteelStore::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelStore";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FStorageData.get(), "SData");
    // Must precede the figures. On reading, the type list is the handler from the root up to the
    // end of its own element, so a figure written earlier would never reach the store.
    WriteChild(Stream, FTypeList.get(), {});
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</SteelStore>");
    return 0;
}

int TCaSteelStore::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, "SteelStore")) {
        // The type list reads what follows up to the end of "TypeList".
        std::int32_t id = 0;
        FTypeList->SetIDValue(kvld::TryStrToInt(Attributes.GetValueOr("ID", ""), id) ? static_cast<std::uint32_t>(id)
                                                                                         : 0);
        Child = FTypeList.get();
        return saxContinue;
    }
    if (kvld::SameText(Name, "SysSteel")) {
        auto figure = kvld::MakeObject<TCaSysStoreSteel>();
        TObject* none = nullptr;
        // Attributes are read before Add, because Add registers the bend and hook cases and would
        // find them empty otherwise.
        figure->StartElement({}, Attributes, none);
        TCaSysStoreSteel& read = *figure;
        if (Add(figure.get()) >= 0) {
            // The list owns the figure from here on. Had Add refused it, the unique_ptr would free
            // it and Child would stay unset.
            figure.release();
            Child = &read;
        }
    }
    return saxContinue;
}

int TCaSteelStore::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelStore"))
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

namespace {

struct TSteelStoreState {
    std::unique_ptr<TCaSteelStore> FStore = MakeObject<TCaSteelStore>();
};

} // namespace

TCaSteelStore& GetSteelStore() { return *ContextCore().Part<TSteelStoreState>().FStore; }

void StartSteelStore(TContextCore& Context)
{
    TCaSteelStore& store = *Context.AddPart<TSteelStoreState>().FStore;
    // The figure dialogs write the store at once: into the user's overlay of
    // the program folder, which is read once it holds the file.
    const std::filesystem::path relative = std::filesystem::path("系统数据") / "钢筋库" / "系统钢筋库";
    // Saving is aimed at the user's folder even when the load below falls back to the program's
    // file, so the shipped file is not overwritten.
    store.SetFolder(UserProgramFolder() / relative);
    const std::filesystem::path user = store.GetFileFolder() / store.GetFileName();
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code error;
    // The result is not used: without a file the store simply has no figures and start-up goes on.
    store.LoadFromFile(std::filesystem::is_regular_file(user, error)
                           ? user
                           : Context.ProgramDataFolder() / relative / "文件" / store.GetFileName());
}

} // namespace kvld
