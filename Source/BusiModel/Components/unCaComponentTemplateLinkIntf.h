#pragma once
// What a project component asks of the blueprint component that draws it: the
// template and the component definition that the per-floor components of that
// blueprint component share. The blueprint component implements it.
class TCaBaseComponent;
class TObject;

class ICaComponentTemplateLink {
public:
    // nullptr when it has none.
    virtual TCaBaseComponent* GetLinkedTemplate() = 0;
    virtual TObject* GetLinkedComponentSet() = 0;

protected:
    ~ICaComponentTemplateLink() = default;
};
