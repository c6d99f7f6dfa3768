/*
 * Covers the base item of the model: its ID and ID path, its named properties, and its place in
 * the owner tree. Setting an owner is the central step: it refuses loops, draws an ID from the
 * root project's generator and registers the path with the project the owners lead to. The
 * recording project exposes that registry, so the tests can compare paths with items. Most tests
 * build on one small tree with fixed IDs. Small subclasses override single steps to show that the
 * base calls them through the object's own class.
 */
#include "BusiModel/Foundation/unCaBaseItem.h"

#include "Library/BaseItem/unBaseItem.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"
#include "support/ErrorText.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::TPlainList;
using kvld::test::TRecordingProject;

namespace {

// A project with ID 0 holding a list with ID 12 holding an item with ID 345.
struct PathTree {
    std::unique_ptr<TRecordingProject> FProject = kvld::MakeObject<TRecordingProject>();
    TPlainList* FList = nullptr;
    TCaBaseItem* FItem = nullptr;

    PathTree()
    {
        // IDs are set by hand so that expected paths can be written out. Each owner gets its ID
        // before its child is attached, as a child's path is built from the IDs above it.
        FProject->SetIDValue(0);
        FList = static_cast<TPlainList*>(FProject->AdoptList(kvld::NewObject<TPlainList>()));
        FList->SetIDValue(12);
        FItem = FList->AddNew<TCaBaseItem>();
        FItem->SetIDValue(345);
    }
};

} // namespace

TEST(BaseItemIDPath, PathsJoinOwnerIDsAndResolveFromTheProject)
{
    PathTree t;
    EXPECT_EQ(t.FItem->GetIDPath(), "0\\12\\345");
    EXPECT_EQ(t.FProject->FindByIDPath("0\\12\\345"), t.FItem);
    EXPECT_EQ(t.FProject->FindByIDPath("0\\12"), t.FList);
    EXPECT_EQ(t.FProject->FindByIDPath("0"), t.FProject.get());
    // A path has to begin with the project's own ID. Each part must match a whole ID, so 1234 does
    // not stop at 12, and a trailing separator is refused.
    EXPECT_EQ(t.FProject->FindByIDPath("12\\345"), nullptr);
    EXPECT_EQ(t.FProject->FindByIDPath("0\\1234"), nullptr);
    EXPECT_EQ(t.FProject->FindByIDPath("0\\12\\"), nullptr);
    EXPECT_EQ(t.FList->FindChildByID("345"), t.FItem);
    // IDs are matched as text: a leading zero makes it a different ID.
    EXPECT_EQ(t.FList->FindChildByID("0345"), nullptr);
    // FindByID searches below the direct children: the item is two levels under the project.
    EXPECT_EQ(t.FProject->FindByID("345"), t.FItem);
}

TEST(BaseItemIDPath, PathsOfAnyDepthAndIDLengthJoinEveryOwner)
{
    // Chains below the list, by depth and by the ID each level carries (IDs
    // of odd and even lengths, with zeros inside and at their ends): the
    // short ones, one that just fills the room of sixteen ten-digit levels
    // (with the list and the project above), and deeper ones.
    struct TCase {
        int FDepth;
        std::uint32_t FID;
    };
    for (const TCase c : {TCase{1, 0}, TCase{3, 7}, TCase{2, 10}, TCase{2, 99}, TCase{2, 100}, TCase{2, 4005},
                          TCase{2, 1000000000u}, TCase{14, 4294967295u}, TCase{15, 4294967295u},
                          TCase{40, 1234567}}) {
        PathTree t;
        TPlainList* at = t.FList;
        std::string expected = "0\\12";
        // Each list is added under the one before, and its drawn ID is then replaced. Depth 3 with
        // ID 7 gives 0\12\7\7\7.
        for (int i = 0; i < c.FDepth; ++i) {
            at = at->AddNew<TPlainList>();
            at->SetIDValue(c.FID);
            expected += "\\" + std::to_string(c.FID);
        }
        EXPECT_EQ(at->GetIDPath(), expected) << c.FDepth;
        // The registration takes the same text.
        auto* item = at->AddNew<TCaBaseItem>();
        // The lookup with at() throws when the path is missing, so both an unregistered path and a
        // wrong item fail the test.
        EXPECT_EQ(t.FProject->FRegistry.at(item->GetIDPath()), item) << c.FDepth;
        EXPECT_TRUE(item->GetIDPath().starts_with(expected + "\\")) << c.FDepth;
    }
}

TEST(BaseItemIDPath, SetOwnerTakesFreshIDsAndMovesTheRegistration)
{
    PathTree t;
    auto* other = t.FList->AddNew<TCaBaseItem>();
    const std::string oldPath = other->GetIDPath();
    ASSERT_EQ(t.FProject->FRegistry.count(oldPath), 1u);

    auto* second = static_cast<TPlainList*>(t.FProject->AdoptList(kvld::NewObject<TPlainList>()));
    // Taken out of the first list before the owner changes, and added to the second only
    // afterwards, because that list's hooks expect to be the owner.
    t.FList->Extract(other);
    other->SetOwner(second);
    second->Add(other);

    // The item leaves its old path behind: the registry no longer answers it.
    EXPECT_EQ(t.FProject->FRegistry.count(oldPath), 0u);
    EXPECT_EQ(t.FProject->FRegistry.at(other->GetIDPath()), other);
    EXPECT_NE(other->GetIDPath(), oldPath);
}

TEST(BaseItemIDPath, NoOwnerMeansIDZeroAndNothingRegistered)
{
    TRecordingProject project;
    auto item = kvld::MakeObject<TCaBaseItem>();
    item->SetOwner(nullptr);
    EXPECT_EQ(item->GetIDValue(), 0u);
    EXPECT_TRUE(project.FRegistry.empty());

    // A root that is no project hands out no IDs.
    TPlainList loose;
    // The loose list is declared after the item and is destroyed first, so the owner is cleared
    // again at the end to keep the item from pointing at a dead list.
    item->SetOwner(&loose);
    EXPECT_EQ(item->GetIDValue(), 0u);
    item->SetOwner(nullptr);
}

namespace {

// Items whose classes take their IDs or register their paths in ways of their
// own, or find their root elsewhere.
class TQuietItem : public TCaBaseItem {
    KVLD_CLASS(TQuietItem, TCaBaseItem)

public:
    // Takes an ID as usual but enters nothing in the registry.
    void RegisterIDPath() override {}
};

class TFixedIDItem : public TCaBaseItem {
    KVLD_CLASS(TFixedIDItem, TCaBaseItem)

public:
    // Supplies a constant and never asks the generator, so creating one uses up no project ID.
    void NewID() override { SetIDValue(4242); }
};

class TElsewhereRooted : public TCaBaseItem {
    KVLD_CLASS(TElsewhereRooted, TCaBaseItem)

public:
    TObject* FRootAnswer = nullptr;
    // Changes only the answer to the root question; the owner chain stays as it was set.
    TObject* GetRoot() override { return FRootAnswer; }
};

KVLD_DEFINE_CLASS(TQuietItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TFixedIDItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TElsewhereRooted, TCaBaseItem, nullptr, {})

} // namespace

TEST(BaseItemIDPath, AnItemTakesItsIDAndPathAsItsOwnClassSays)
{
    // Each item is made as the model makes its items; the project's IDs
    // start after 1000.
    PathTree t;
    t.FProject->IDGenerator().LoadFromString("1000");
    auto* plain = t.FList->AddNew<TCaBaseItem>();
    auto* quiet = t.FList->AddNew<TQuietItem>();
    auto* fixed = t.FList->AddNew<TFixedIDItem>();
    EXPECT_EQ(plain->GetIDValue(), 1001u);
    EXPECT_EQ(quiet->GetIDValue(), 1002u);
    EXPECT_EQ(fixed->GetIDValue(), 4242u);
    // Collects each path under which one item is registered, so a second, stale registration would
    // show up as well as a missing one.
    const auto pathsOf = [](const TRecordingProject& Project, const TObject* Item) {
        std::vector<std::string> paths;
        for (const auto& [path, registered] : Project.FRegistry)
            if (registered == Item)
                paths.push_back(path);
        return paths;
    };
    using TPaths = std::vector<std::string>;
    EXPECT_EQ(pathsOf(*t.FProject, plain), TPaths{"0\\12\\1001"});
    EXPECT_EQ(pathsOf(*t.FProject, quiet), TPaths{});
    EXPECT_EQ(pathsOf(*t.FProject, fixed), TPaths{"0\\12\\4242"});

    // An item that answers another root takes its ID from that root's
    // project, while its path goes to the project its owners lead to.
    TRecordingProject other;
    other.IDGenerator().LoadFromString("5000000");
    auto elsewhere = kvld::MakeObject<TElsewhereRooted>();
    elsewhere->FRootAnswer = &other;
    // Only the owner is set and the item is not added to the list, so the smart pointer keeps
    // ownership. The owner is cleared before the item goes away.
    elsewhere->SetOwner(t.FList);
    EXPECT_EQ(elsewhere->GetIDValue(), 5000001u);
    EXPECT_EQ(pathsOf(*t.FProject, elsewhere.get()), TPaths{"0\\12\\5000001"});
    EXPECT_EQ(pathsOf(other, elsewhere.get()), TPaths{});
    elsewhere->SetOwner(nullptr);
    // The project's counter still stands at 1002: the fixed item drew nothing from it and the
    // other item drew from the second project.
    EXPECT_EQ(t.FList->AddNew<TCaBaseItem>()->GetIDValue(), 1003u);
}

TEST(BaseItemIDPath, ExhaustedGeneratorRaisesIDOverflow)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    // One below the last ID the generator gives out. The first item takes 4294967000; the next
    // request is refused although a 32-bit value could go up to 4294967295.
    project->IDGenerator().LoadFromString("4294966999");
    auto first = kvld::MakeObject<TCaBaseItem>();
    first->SetOwner(project.get());
    EXPECT_EQ(first->GetIDValue(), 4294967000u);

    auto second = kvld::MakeObject<TCaBaseItem>();
    try {
        second->SetOwner(project.get());
        FAIL() << "no overflow";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "ID溢出！");
    }
    // The failed call leaves the item's ID at zero, and the counter stays on the last ID given.
    EXPECT_EQ(second->GetIDValue(), 0u);
    EXPECT_EQ(project->IDGenerator().Counter(), 4294967000u);
    first->SetOwner(nullptr);
    second->SetOwner(nullptr);
}

TEST(IDGenerator, CountsUpToTheLimitAndReadsItsText)
{
    TCaIDGenerator generator;
    EXPECT_EQ(generator.NextID(), 1u);
    EXPECT_EQ(generator.NextID(), 2u);
    // Above 2147483647, so the text must be read as an unsigned number.
    generator.LoadFromString("3000000000");
    EXPECT_EQ(generator.SaveToString(), "3000000000");
    try {
        generator.LoadFromString("x");
        FAIL();
    } catch (const kvld::EConvertError& e) {
        EXPECT_STREQ(e.what(), "TRdIDGenerator LoadFromString Type Error: Not A Integer.");
    }
    // Unreadable text does not keep the old value: the counter falls back from 3000000000 to 0.
    EXPECT_EQ(generator.Counter(), 0u);
}

namespace {

enum class TShade { Light, Dark, Striped };
// Must stay in the order of TShade, because a value's number is its index here.
const char* const kShadeNames[] = {"Light", "Dark", "Striped"};

// An item with a property of each kind the model reads.
class TPropItem : public TCaBaseItem {
    KVLD_CLASS(TPropItem, TCaBaseItem)

public:
    double GetWidth() const { return FWidth; }
    void SetWidth(double V) { FWidth = V; }
    TShade GetShade() const { return FShade; }
    void SetShade(TShade V) { FShade = V; }
    // Has no setter, and the property table lists it with a getter alone, which makes it read-only
    // by name.
    std::int64_t GetBig() const { return FBig; }
    TCaBaseItem* GetLink() const { return FLink; }
    void SetLink(TCaBaseItem* V) { FLink = V; }

private:
    double FWidth = 0;
    TShade FShade = TShade::Light;
    std::int64_t FBig = 1;
    TCaBaseItem* FLink = nullptr;
};

const kvld::TPropInfo kPropItemProps[] = {
    kvld::Prop<&TPropItem::GetWidth, &TPropItem::SetWidth>("Width"),
    kvld::Enum(kvld::Prop<&TPropItem::GetShade, &TPropItem::SetShade>("Shade"), "TShade", kShadeNames),
    kvld::Prop<&TPropItem::GetBig>("Big"),
    kvld::Prop<&TPropItem::GetLink, &TPropItem::SetLink>("Link"),
};

} // namespace

// Ties the property table to the class, so that access by name finds these four besides the
// inherited ones, and supplies the function that creates an instance.
KVLD_DEFINE_CLASS(TPropItem, TCaBaseItem, kvld::NewModelObject<TPropItem>, kPropItemProps)

TEST(BaseItemProps, ReadAndWriteByNameWithTheKindRules)
{
    auto item = kvld::MakeObject<TPropItem>();
    kvld::TVariant v;

    // Property names ignore case. A result of 0 means done and 1 means refused.
    EXPECT_EQ(item->SetProp("code", kvld::TVariant("C-1")), 0);
    EXPECT_EQ(item->GetCode(), "C-1");
    EXPECT_EQ(item->GetProp("CODE", v), 0);
    EXPECT_EQ(v.AsString(), "C-1");

    // In doubles this sum is 0.30000000000000004, yet reading by name must give exactly 0.3: the
    // value is rounded on its way into the variant.
    item->SetWidth(0.1 + 0.2);
    ASSERT_EQ(item->GetProp("Width", v), 0);
    EXPECT_EQ(v.AsDouble(), 0.3);

    ASSERT_EQ(item->GetProp("Selected", v), 0);
    EXPECT_EQ(v.Type(), kvld::TVarType::Boolean);
    // An enum travels as its number, so writing 2 selects Striped.
    ASSERT_EQ(item->GetProp("Shade", v), 0);
    EXPECT_EQ(v.Type(), kvld::TVarType::Integer);
    EXPECT_EQ(item->SetProp("Shade", kvld::TVariant(2)), 0);
    EXPECT_EQ(item->GetShade(), TShade::Striped);

    // The variant still holds the shade from before, so finding it empty shows that a failed read
    // clears it.
    EXPECT_EQ(item->GetProp("Missing", v), 1);
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(item->GetProp("", v), 1);
    // Expanded and ID refuse writing because they are read-only, Width because the text is no
    // number.
    EXPECT_EQ(item->SetProp("Expanded", kvld::TVariant(false)), 1);
    EXPECT_EQ(item->SetProp("ID", kvld::TVariant("7")), 1);
    EXPECT_EQ(item->SetProp("Width", kvld::TVariant("abc")), 1);

    // An object property takes nil from an empty variant, and refuses a bare address.
    item->SetLink(item.get());
    // The link pointed at the item itself until now, so the null read back proves that the write
    // took place.
    EXPECT_EQ(item->SetProp("Link", kvld::TVariant()), 0);
    EXPECT_EQ(item->GetLink(), nullptr);
    EXPECT_EQ(item->SetProp("Link", kvld::TVariant(12345)), 1);
    EXPECT_EQ(item->SetProp("Link", kvld::TVariant(static_cast<TObject*>(item.get()))), 0);
    EXPECT_EQ(item->GetLink(), item.get());
}

TEST(BaseItemProps, FieldInfoGivesKindNumbersAndReadOnly)
{
    auto item = kvld::MakeObject<TPropItem>();
    // The kinds are compared as plain numbers, so renumbering the enumeration would fail here.
    // Boolean and enum properties share kind 3 and differ in their type name.
    const struct {
        const char* FName;
        int FKind;
        const char* FType;
        bool FReadOnly;
    } cases[] = {
        {"ID", 18, "string", true},       {"IDValue", 1, "Cardinal", true}, {"Code", 18, "string", false},
        {"Selected", 3, "Boolean", false}, {"Tag", 1, "Integer", false},    {"Expanded", 3, "Boolean", true},
        {"Width", 4, "Double", false},     {"Shade", 3, "TShade", false},   {"Big", 16, "Int64", true},
        {"Link", 7, "TCaBaseItem", false},
    };
    for (const auto& c : cases) {
        TFieldInfo info;
        item->GetPropInfo(c.FName, info);
        EXPECT_EQ(info.Name, c.FName);
        EXPECT_EQ(static_cast<int>(info.Kind), c.FKind) << c.FName;
        EXPECT_EQ(info.TypeName, c.FType) << c.FName;
        EXPECT_EQ(info.ReadOnly, c.FReadOnly) << c.FName;
    }
    TFieldInfo none;
    item->GetPropInfo("nothing", none);
    // An unknown name leaves the info's name empty and raises nothing.
    EXPECT_TRUE(none.Name.empty());
    EXPECT_TRUE(item->HasProp("width"));
    EXPECT_FALSE(item->HasProp(""));
}

TEST(BaseItemTree, AssignEqualsCollectAndLevels)
{
    PathTree t;
    auto* a = t.FList->AddNew<TCaBaseItem>();
    a->SetCode("A");
    a->SetName("甲");
    a->SetTag(9);
    a->SetSelected(true);
    auto b = kvld::MakeObject<TCaBaseItem>();
    b->Assign(a);
    EXPECT_EQ(b->GetCode(), "A");
    EXPECT_EQ(b->GetName(), "甲");
    EXPECT_TRUE(b->GetSelected());
    // Tag, ID and owner are not copied. Equals still answers true with tags 9 and 0, so it does
    // not compare them; a different name is enough to make it false.
    EXPECT_EQ(b->GetTag(), 0);
    EXPECT_EQ(b->GetIDValue(), 0u);
    EXPECT_EQ(b->GetOwner(), nullptr);
    EXPECT_TRUE(b->Equals(a));
    b->SetName("乙");
    EXPECT_FALSE(b->Equals(a));
    EXPECT_TRUE(b->SameCode(a));

    // The level counts the owners above: the project is 0, its list 1 and an item in that list 2.
    EXPECT_EQ(a->GetLevel(), 2);
    EXPECT_EQ(a->GetRoot(), t.FProject.get());
    EXPECT_EQ(t.FProject->GetLevel(), 0);

    // A list inside a list of the same class: collecting stops at the outer match.
    auto* inner = t.FList->AddNew<TPlainList>();
    inner->AddNew<TPlainList>();
    std::vector<TObject*> found;
    // Class names are matched without regard to case. The starting list is itself of this class,
    // so the search ends there and the two lists nested in it are not reported.
    EXPECT_TRUE(t.FProject->OwnedList(0)->CollectByClassName("KVLD::TEST::TPLAINLIST", found));
    EXPECT_EQ(found.size(), 1u);

    // The argument says whether descendants follow. Collapsing with true reaches the inner list;
    // expanding with false opens only the outer one, so the inner one stays closed.
    t.FList->Collapse(true);
    EXPECT_FALSE(inner->GetExpanded());
    t.FList->Expand(false);
    EXPECT_TRUE(t.FList->GetExpanded());
    EXPECT_FALSE(inner->GetExpanded());
}

TEST(BaseItemTree, SetOwnerRefusesTheItemItselfAndItsDescendants)
{
    // project → list → inner → deep: every walk up the owners must end.
    PathTree t;
    auto* inner = t.FList->AddNew<TPlainList>();
    auto* deep = inner->AddNew<TCaBaseItem>();
    const std::string deepPath = deep->GetIDPath();
    struct TCase {
        TCaBaseItem* FItem;
        // The cases take the item itself, a child, a grandchild and, for the project, a descendant
        // further down.
        TCaBaseItem* FOwner;
    } cases[] = {{t.FList, t.FList}, {t.FList, t.FItem}, {t.FList, deep}, {inner, deep}, {t.FProject.get(), deep},
                 {deep, deep}};
    for (const TCase& c : cases) {
        // Taken before the attempt: a refused owner must leave owner, path and registry as they
        // were, so the loop check has to come before any of them is touched.
        TObject* oldOwner = c.FItem->GetOwner();
        const std::string oldPath = c.FItem->GetIDPath();
        const std::size_t registered = t.FProject->FRegistry.size();
        EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { c.FItem->SetOwner(c.FOwner); }),
                  "不能把对象自身或它的子项设为它的父项!")
            << oldPath;
        EXPECT_EQ(c.FItem->GetOwner(), oldOwner) << oldPath;
        EXPECT_EQ(c.FItem->GetIDPath(), oldPath);
        EXPECT_EQ(t.FProject->FRegistry.size(), registered);
    }
    EXPECT_EQ(deep->GetRoot(), t.FProject.get());
    EXPECT_EQ(deep->GetLevel(), 3);
    EXPECT_EQ(t.FProject->FindByIDPath(deepPath), deep);

    // Moving under a sibling, or out of the tree, is no loop.
    inner->Extract(deep);
    deep->SetOwner(t.FList);
    t.FList->Add(deep);
    EXPECT_EQ(deep->GetLevel(), 2);
    t.FList->Extract(inner);
    inner->SetOwner(nullptr);
    EXPECT_EQ(inner->GetRoot(), inner);
    // Extracted and without an owner, the inner list belongs to nobody else, so the test deletes
    // it.
    delete inner;
}

TEST(BaseItemTree, WalksUpTheOwnersGoOnThroughAnOwnerThatIsNoItem)
{
    // lower → upper → plain (a library item, no model item): the root lies
    // past the model's items, the ID path ends at them.
    TBaseItem plain;
    auto upper = kvld::MakeObject<TCaBaseItem>();
    upper->SetOwner(&plain);
    auto lower = kvld::MakeObject<TCaBaseItem>();
    lower->SetOwner(upper.get());
    EXPECT_EQ(lower->GetRoot(), &plain);
    // Neither item has an ID, as their root is no project, and the library item adds no part of
    // its own. The path is therefore two zeros.
    EXPECT_EQ(lower->GetIDPath(), "0\\0");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { upper->SetOwner(lower.get()); }),
              "不能把对象自身或它的子项设为它的父项!");
    EXPECT_EQ(upper->GetOwner(), &plain);
    // Cutting this link first is what makes the reverse one legal: with lower detached, it is no
    // longer a descendant of upper.
    lower->SetOwner(nullptr);
    upper->SetOwner(lower.get());
    EXPECT_EQ(upper->GetRoot(), lower.get());
    // lower is destroyed before upper, being declared later, so upper must let go of it here.
    upper->SetOwner(nullptr);
}

TEST(BaseItemTree, InsertionHooksAssertTheOwner)
{
    PathTree t;
    auto stranger = kvld::MakeObject<TCaBaseItem>();
    try {
        // The stranger has no owner at all, so no sender can match it; the two hooks fail with
        // different texts.
        stranger->BeforeInsert(t.FList, 0);
        FAIL();
    } catch (const kvld::EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "插入操作的Sender不是对象的Owner");
    }
    try {
        stranger->BeforeRemove(t.FList);
        FAIL();
    } catch (const kvld::EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "删除操作的Sender不是对象的Owner");
    }
    EXPECT_NO_THROW(t.FItem->BeforeInsert(t.FList, 0));
}

namespace {

// An item that refers to one relative, for the paste re-linking.
class TRelItem : public TCaBaseItem {
    KVLD_CLASS(TRelItem, TCaBaseItem)

public:
    TObject* FRelative = nullptr;
    TObject* FLinked = nullptr;
    TObject* FCopyAnswer = nullptr;
    // Answers with the one relative on the first call and with null after it, which ends the walk.
    TObject* GetNextRelative(TObject* After) override { return After ? nullptr : FRelative; }
    // Gives the prepared copy only when no item is passed in; a null answer stands for a copy that
    // could not be made.
    TObject* CreateCopyFor(TObject*, TObject*, TObject* Item) override { return Item ? nullptr : FCopyAnswer; }
    void LinkRelative(TObject* Copy) override { FLinked = Copy; }
};

} // namespace

KVLD_DEFINE_CLASS(TRelItem, TCaBaseItem, nullptr, {})

TEST(BaseItemPaste, RelativesAreLinkedToTheirCopiesOrFail)
{
    TRelItem source;
    TRelItem relative;
    TRelItem relativeCopy;
    TRelItem pasted;
    source.FRelative = &relative;
    relative.FCopyAnswer = &relativeCopy;
    // The source names its relative, the relative is asked for its copy, and the pasted item gets
    // that copy through LinkRelative.
    source.AddRelativeToProject(nullptr, nullptr, nullptr, &pasted, &source);
    EXPECT_EQ(pasted.FLinked, &relativeCopy);

    // Without a copy the call must throw, and the message names the class, so a pasted item is not
    // left silently unlinked.
    relative.FCopyAnswer = nullptr;
    try {
        source.AddRelativeToProject(nullptr, nullptr, nullptr, &pasted, &source);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "AddRelativeToProject Err: NewItem(TRelItem)");
    }
}

TEST(BaseItemIDPath, RestoringAStoredIDMovesTheRegistration)
{
    PathTree t;
    auto* read = t.FList->AddNew<TCaBaseItem>();
    const std::string fresh = read->GetIDPath();
    read->SetID("777");
    // The path drawn when the item was added has to vanish from the registry once the stored ID
    // replaces it, or the item would be found under two paths.
    EXPECT_EQ(t.FProject->FRegistry.count(fresh), 0u);
    EXPECT_EQ(t.FProject->FRegistry.at("0\\12\\777"), read);
    read->SetID("x");
    // Text that is no number is ignored and the ID set before stays.
    EXPECT_EQ(read->GetIDValue(), 777u);
}

TEST(BaseItemIDPath, InterfacesReachTheItemOnce)
{
    PathTree t;
    // The project's interface and the item's share one ID-item base.
    EXPECT_NE(dynamic_cast<ICaIDItem*>(static_cast<TObject*>(t.FProject.get())), nullptr);
    EXPECT_NE(dynamic_cast<ICaIDItem*>(static_cast<TObject*>(t.FItem)), nullptr);
}
