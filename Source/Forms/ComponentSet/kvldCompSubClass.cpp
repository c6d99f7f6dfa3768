#include "Forms/ComponentSet/kvldCompSubClass.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Text/kvldTextFunc.h"

namespace kvld {

namespace {

template <class TQuery> std::vector<std::string> Listed(TQuery Query)
{
    TStringList names;
    Query(names);
    std::vector<std::string> texts(static_cast<std::size_t>(names.Count()));
    for (int i = 0; i < names.Count(); ++i)
        texts[static_cast<std::size_t>(i)] = names.Get(i);
    return texts;
}

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

} // namespace

bool TCompSubClass::Setup(TCaBaseComponent* Component, const TCaSimpleCompBusiType* Kinds)
{
    if (!Component || !Kinds)
        return false;
    FComponent = Component;
    FKinds = Kinds;
    Build({});
    return !FTree.empty();
}

void TCompSubClass::Build(std::string_view Filter)
{
    FTree.clear();
    if (!FKinds)
        return;
    const std::string filter(TrimText(Filter));
    for (const std::string& spec : Listed([&](TStrings& Names) { FKinds->GetCompSpecNames(Names); })) {
        TNode specNode{spec, false, {}};
        for (const std::string& category :
             Listed([&](TStrings& Names) { FKinds->GetCompCategoryNames(spec, Names); })) {
            TNode categoryNode{category, false, {}};
            for (const std::string& subClass :
                 Listed([&](TStrings& Names) { FKinds->GetCompSubClassNamesIn(spec, category, Names); }))
                if (filter.empty() || Contains(subClass, filter) || Contains(category, filter))
                    categoryNode.Children.push_back({subClass, false, {}});
            // A category left without sub-classes goes, and so does a discipline left without categories.
            if (!categoryNode.Children.empty())
                specNode.Children.push_back(std::move(categoryNode));
        }
        if (!specNode.Children.empty())
            FTree.push_back(std::move(specNode));
    }
    // Only complete triples count: trailing entries are ignored.
    const std::vector<std::string> hosts = FComponent->GetHostSubClassTexts();
    for (std::size_t i = 0; i + 2 < hosts.size(); i += 3)
        for (TNode& spec : FTree)
            if (spec.Text == hosts[i])
                for (TNode& category : spec.Children)
                    if (category.Text == hosts[i + 1])
                        for (TNode& subClass : category.Children)
                            if (subClass.Text == hosts[i + 2])
                                subClass.Checked = true;
}

void TCompSubClass::Ok()
{
    if (!FComponent)
        return;
    std::vector<std::string> hosts;
    for (const TNode& spec : FTree)
        for (const TNode& category : spec.Children)
            for (const TNode& subClass : category.Children)
                if (subClass.Checked)
                    hosts.insert(hosts.end(), {spec.Text, category.Text, subClass.Text});
    FComponent->SetHostSubClassTexts(hosts);
}

} // namespace kvld
