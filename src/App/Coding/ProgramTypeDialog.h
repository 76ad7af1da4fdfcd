#pragma once

#include "Library/Dialogs/Dialog.h"

namespace Quorvane::Kestravon::App::Coding {

// The choice of the next program: an application (sold when finished) or a game (published,
// then earning every day). Starting a program costs energy. Whoever opened the dialog picks the
// new program up when it hides.
class ProgramTypeDialog : public Host::Scene::ComponentOf<ProgramTypeDialog, Library::Dialogs::Dialog> {
public:
    void CreateApp();
    void CreateGame();

    void CheckLayout() const override;
    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<ProgramTypeDialog>& type);

private:
    template <typename Create> void Choose(Create create);

    Host::Controls::Button* gameButton_ = nullptr;
    Host::Controls::Button* appButton_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Coding
