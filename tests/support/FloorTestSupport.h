#pragma once
// Helpers of the floor tests: string lists as vectors and back, and a project
// that hosts one list for writing and reading it as XML.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvld::test {

using TLines = std::vector<std::string>;

inline TLines Lines(const TStrings& List)
{
    TLines lines;
    for (int i = 0; i < List.Count(); ++i)
        lines.push_back(List.Get(i));
    return lines;
}

// The codes of a list's entries, in order.
inline TLines Codes(const TCaDefaultBaseItemList& List)
{
    TLines codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes.push_back(dynamic_cast<TCaBaseItem*>(List.GetItem(i))->GetCode());
    return codes;
}

inline void Fill(TStrings& List, std::initializer_list<const char*> Lines)
{
    List.Clear();
    for (const char* line : Lines)
        List.Add(line);
}

// A project with one list under the element name Tag: the root element "PRJ"
// holds the list's element.
class THostProject : public TCaProject {
    KVLD_CLASS(THostProject, TCaProject)

public:
    template <class List> List* Host(std::string_view Tag)
    {
        auto* list = static_cast<List*>(AdoptList(kvld::NewObject<List>()));
        list->SetXmlTag(Tag);
        FHosted = list;
        FTag = Tag;
        return list;
    }

    std::string SaveText()
    {
        kvld::TMemoryStream stream;
        FHosted->SaveToStream(&stream);
        return stream.Text();
    }

    // Parses "<PRJ>" + Xml + "</PRJ>"; the error text on failure, else empty.
    std::string Read(std::string_view Xml)
    {
        std::string error;
        if (!kvld::ParseXmlBuffer("<PRJ>" + std::string(Xml) + "</PRJ>", this, &error))
            return error.empty() ? "failed" : error;
        return {};
    }

    // The hosted list's element goes to the list, even where the project reads
    // an element of that name itself.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name.empty() || !kvld::SameText(Name, FTag))
            return TCaProject::StartElement(Name, Attributes, Child);
        TObject* none = nullptr;
        FHosted->StartElement({}, Attributes, none);
        Child = FHosted;
        return saxContinue;
    }

private:
    TCaPersistentBaseItem* FHosted = nullptr;
    std::string FTag;
};

KVLD_DEFINE_CLASS_INLINE(THostProject, TCaProject, nullptr, {})

} // namespace kvld::test
