/*
 * Keeps class references sorted by the bytes of their names and creates shapes from them by name.
 * Lookups go through the binary search in IndexOf, which is correct only while the order holds;
 * Register is the one place that inserts, and it picks the position that keeps it.
 */
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

namespace {

// Ordinal comparison of the names' bytes, as the class names are compared.
int CompareStr(std::string_view A, std::string_view B) { return A.compare(B); }

} // namespace

int kvld::TSortedClassRegistry::IndexOf(std::string_view ClassName) const
{
    int lo = 0;
    int hi = Count() - 1;
    while (hi >= lo) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStr(ClassName, FClasses[mid]->FName);
        if (c == 0)
            return mid;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

int kvld::TSortedClassRegistry::Register(const kvld::TClassInfo& Class)
{
    if (FClasses.empty()) {
        FClasses.push_back(&Class);
        return 0;
    }
    int lo = 0;
    int hi = Count() - 1;
    while (hi >= lo) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStr(Class.FName, FClasses[mid]->FName);
        if (c == 0)
            return -1;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // The search ends with hi just below the gap. With B and D registered, C ends at hi = 0 and
    // goes in at 1, while A ends at hi = -1 and goes in at 0.
    int at = 0;
    if (hi >= 0)
        at = CompareStr(Class.FName, FClasses[hi]->FName) < 0 ? hi : hi + 1;
    FClasses.insert(FClasses.begin() + at, &Class);
    return at;
}

void kvld::TSortedClassRegistry::Unregister(const kvld::TClassInfo& Class)
{
    // The entry is matched by name, not by the address of Class.
    const int at = IndexOf(Class.FName);
    if (at >= 0)
        FClasses.erase(FClasses.begin() + at);
}

const kvld::TClassInfo* kvld::TSortedClassRegistry::FindClass(std::string_view ClassName) const
{
    // A failed search passes -1 on, which GetClass turns into nullptr.
    return GetClass(IndexOf(ClassName));
}

std::unique_ptr<TCaBaseParameterizeShape> TCaParameterizeShapeFactory::CreateShape(std::string_view ClassName) const
{
    const kvld::TClassInfo* info = FindClass(ClassName);
    if (!info || !info->FFactory)
        return nullptr;
    TObject* made = info->FFactory();
    if (auto* shape = dynamic_cast<TCaBaseParameterizeShape*>(made))
        return std::unique_ptr<TCaBaseParameterizeShape>(shape);
    // The factory's object belongs to this method until it is handed over, so one of another type
    // is deleted here; deleting null does nothing.
    delete made;
    return nullptr;
}

const kvld::TClassInfo* kvld::TSortedClassRegistry::GetClass(int Index) const
{
    return Index >= 0 && Index < Count() ? FClasses[Index] : nullptr;
}

TCaParameterizeShapeFactory& GetParameterizeShapeFactory()
{
    // Built on the first call, so callers that run during static initialisation also get a
    // finished registry.
    static TCaParameterizeShapeFactory factory;
    return factory;
}
