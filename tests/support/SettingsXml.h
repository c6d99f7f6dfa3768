#pragma once
// Writing one persistent element to text and reading it back the way its parent
// hands it an element: the object reads its own attributes and then receives the
// elements inside until its end tag.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace kvld::test {

// The document's root element goes to Target as its own element.
class TElementHost : public TCaPersistentBaseItem {
    KVLD_CLASS(TElementHost, TCaPersistentBaseItem)

public:
    explicit TElementHost(TCaPersistentBaseItem* Target = nullptr) : FTarget(Target) {}

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name.empty() || !FTarget)
            return saxContinue;
        TObject* none = nullptr;
        FTarget->StartElement({}, Attributes, none);
        Child = FTarget;
        return saxContinue;
    }

private:
    TCaPersistentBaseItem* FTarget;
};

inline std::string WriteElement(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

// False, with the reason in Error when given, when the parse failed.
inline bool ReadElement(std::string_view Xml, TCaPersistentBaseItem& Item, std::string* Error = nullptr)
{
    auto host = kvld::MakeObject<TElementHost>(&Item);
    return kvld::ParseXmlBuffer(Xml, host.get(), Error);
}

inline std::string FileText(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a settings list to File through its SaveToFile, which must answer 0,
// and answers the file's text.
template <class List> std::string SavedFileText(List& Settings, const std::filesystem::path& File)
{
    EXPECT_EQ(Settings.SaveToFile(File), 0) << File;
    return FileText(File);
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TElementHost, TCaPersistentBaseItem, nullptr, {})
