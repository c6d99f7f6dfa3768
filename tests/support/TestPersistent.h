#pragma once
// Small persistent classes written the way the model's classes write themselves:
// a tree root holding nodes, which hold nodes; every attribute spelling, element
// text, required and defaulted attributes.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

// The attributes of an element that carries none.
class TNoAttributes : public TCaSAXAttributes {
public:
    int GetLength() const override { return 0; }
    std::string GetLocalName(int) const override { return {}; }
    std::string GetValue(int) const override { return {}; }
    bool TryGetValue(std::string_view, std::string&) const override { return false; }
};

// The attributes of an element from a table of names and values.
class TTableAttributes : public TCaSAXAttributes {
public:
    std::vector<std::pair<std::string, std::string>> FValues;
    int GetLength() const override { return static_cast<int>(FValues.size()); }
    std::string GetLocalName(int Index) const override { return FValues.at(static_cast<std::size_t>(Index)).first; }
    std::string GetValue(int Index) const override { return FValues.at(static_cast<std::size_t>(Index)).second; }
    bool TryGetValue(std::string_view Name, std::string& Value) const override
    {
        for (const auto& [name, value] : FValues)
            if (name == Name) {
                Value = value;
                return true;
            }
        return false;
    }
};

// Element "ND" unless a parent gives another name. NM is required; a missing ID
// takes a fresh one, a missing NOTE the text "(无)".
class TTestNode : public TCaPersistentBaseItem {
    KVLD_CLASS(TTestNode, TCaPersistentBaseItem)

public:
    ~TTestNode() override
    {
        for (auto* child : FChildren)
            delete child;
    }

    bool FFlag = false;
    std::int32_t FInt = 0;
    std::int64_t FBig = 0;
    double FReal = 0;
    std::string FNote;
    std::string FText;
    std::vector<TCaPersistentBaseItem*> FChildren;

    template <class T = TTestNode> T* AddNode()
    {
        T* node = kvld::NewObject<T>();
        node->SetOwner(this);
        FChildren.push_back(node);
        return node;
    }

    std::string GetElementName() override { return ElementNameOr("ND"); }

    int SaveToStream(kvld::TStream* Stream) override
    {
        const std::string name = GetElementName();
        std::string head = "<" + name;
        AppendAttr(head, "ID", GetID());
        AppendAttr(head, "NM", GetName());
        AppendAttr(head, "CD", GetCode());
        AppendAttr(head, "CA", XmlBoolToStr(FFlag));
        AppendAttr(head, "I", XmlIntToStr(FInt));
        AppendAttr(head, "L", XmlInt64ToStr(FBig));
        AppendAttr(head, "F", XmlFloatToStr(FReal));
        AppendAttr(head, "NOTE", FNote);
        head += '>';
        WriteText(Stream, head);
        WriteText(Stream, XmlEscape(FText));
        for (auto* child : FChildren)
            WriteChild(Stream, child, {});
        WriteText(Stream, "</" + name + ">");
        return 0;
    }

    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        std::string value;
        if (Attributes.TryGetValue("ID", value))
            SetID(value);
        else
            NewID();
        SetName(Attributes.GetValueFromName("NM"));
        SetCode(Attributes.TryGetValue("CD", value) ? value : std::string());
        FFlag = XmlStrToBool(Attributes.TryGetValue("CA", value) ? value : std::string());
        if (Attributes.TryGetValue("I", value))
            kvld::TryStrToInt(value, FInt);
        if (Attributes.TryGetValue("L", value))
            kvld::TryStrToInt64(value, FBig);
        if (Attributes.TryGetValue("F", value))
            FReal = XmlStrToFloat(value);
        FNote = Attributes.TryGetValue("NOTE", value) ? value : "(无)";
    }

    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (!kvld::SameText(Name, "ND"))
            return;
        TTestNode* node = AddNode();
        TObject* none = nullptr;
        node->StartElement({}, Attributes, none);
        Child = node;
    }

    int Characters(std::string_view ElementName, std::string_view Value) override
    {
        if (kvld::SameText(ElementName, GetElementName()))
            FText += Value;
        return 0;
    }
};

// Root element "TREE" with the attribute VER; reports elements it does not know.
class TTestTree : public TTestNode {
    KVLD_CLASS(TTestTree, TTestNode)

public:
    std::string FVersion;

    std::string GetElementName() override { return "TREE"; }

    int SaveToStream(kvld::TStream* Stream) override
    {
        std::string head = "<TREE";
        AppendAttr(head, "VER", FVersion);
        WriteText(Stream, head + ">");
        for (auto* child : FChildren)
            WriteChild(Stream, child, {});
        WriteText(Stream, "</TREE>");
        return 0;
    }

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (kvld::SameText(Name, "TREE")) {
            FVersion = Attributes.GetValueFromName("VER");
            return 0;
        }
        if (!kvld::SameText(Name, "ND"))
            return saxUnknownElement;
        int code = 0;
        CreateChild(Name, Attributes, code, Child);
        return 0;
    }
};

// Defined inside the namespace so that the class names read "TTestNode" and
// "TTestTree", as messages show them.
KVLD_DEFINE_CLASS_INLINE(TTestNode, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TTestTree, TTestNode, nullptr, {})

} // namespace kvld::test
