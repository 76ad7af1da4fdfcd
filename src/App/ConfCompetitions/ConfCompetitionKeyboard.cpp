/*
 * Animates a keyboard picture from its button's down and up events. Both go through KeyMoved,
 * which advances a running counter and has PressedKeyPictures show the state for it.
 */
#include "App/ConfCompetitions/ConfCompetitionKeyboard.h"

#include "App/ConfCompetitions/PressedKeyPictures.h"
#include "Host/Controls/Button.h"
#include "Library/Common/Context.h"
#include "Library/Common/SoundPlayer.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

void ConfCompetitionKeyboard::Describe(Host::Scene::TypeBuilder<ConfCompetitionKeyboard>& type)
{
    type.Name("ConfCompetitionKeyboard").Field("keyboardImages", &ConfCompetitionKeyboard::keyboardImages_);
}

void ConfCompetitionKeyboard::OnCreate()
{
    // Starts with the number of pictures, one past the last index; the first key movement then
    // shows 1.
    PressedKeyPictures::Show(keyboardImages_, static_cast<std::int64_t>(keyboardImages_.size()));
    if (auto* button = GetNode().GetComponent<Host::Controls::Button>()) {
        button->OnDown.Add(
            [this] {
                if (auto* sounds = Library::Common::Context::SoundPlayer()) {
                    sounds->PlaySound(ClickSound, 1.0f);
                }
                KeyMoved();
            },
            LifeToken());
        // Release moves the keys too, but silently, so a full press advances the counter by two.
        button->OnUp.Add([this] { KeyMoved(); }, LifeToken());
    }
}

void ConfCompetitionKeyboard::KeyMoved()
{
    ++keyboardImagesCounter_;
    PressedKeyPictures::Show(keyboardImages_, keyboardImagesCounter_);
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
