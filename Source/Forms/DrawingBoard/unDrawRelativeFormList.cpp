#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <algorithm>

void TDrawRelativeFormList::Add(IDrawRelativeForm* Form)
{
    if (Form && std::find(FForms.begin(), FForms.end(), Form) == FForms.end())
        FForms.push_back(Form);
}

void TDrawRelativeFormList::Remove(IDrawRelativeForm* Form) { std::erase(FForms, Form); }

void TDrawRelativeFormList::HideForms()
{
    for (IDrawRelativeForm* form : FForms)
        form->HideForm();
}

void TDrawRelativeFormList::ShowForms()
{
    for (IDrawRelativeForm* form : FForms)
        form->ShowWanted();
}

void TDrawRelativeFormList::DrawingEnded()
{
    for (IDrawRelativeForm* form : FForms)
        form->DrawingEnded();
}

void TDrawRelativeFormList::SetComponentSet(TCaComponentSet* Set)
{
    for (IDrawRelativeForm* form : FForms)
        form->SetComponentSet(Set);
}

void TDrawRelativeFormList::ArrangeForms()
{
    for (IDrawRelativeForm* form : FForms)
        form->Arrange();
}

bool TDrawRelativeFormList::EndEditing()
{
    bool ended = false;
    for (IDrawRelativeForm* form : FForms)
        ended = form->EndEditing() || ended;
    return ended;
}
