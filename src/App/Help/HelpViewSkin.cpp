/*
 * Declares how a presenter is read from layout data: its kind by name, such as "Bank" for
 * HelpViewType::Bank, its pictures and voice as strings. A new HelpViewType value needs its own
 * pair here.
 */
#include "App/Help/HelpViewSkin.h"

namespace Quorvane::Kestravon::App::Help {

void HelpViewSkin::Describe(Host::Scene::TypeBuilder<HelpViewSkin>& type)
{
    type.Name("HelpViewSkin")
        .Enum("viewType", &HelpViewSkin::viewType,
            {{"Room", HelpViewType::Room}, {"Shop", HelpViewType::Shop}, {"Bank", HelpViewType::Bank},
                {"Tax", HelpViewType::Tax}, {"Conference", HelpViewType::Conference}, {"Office", HelpViewType::Office}})
        .Field("textBackSprite", &HelpViewSkin::textBackSprite)
        .Field("faceSprite", &HelpViewSkin::faceSprite)
        .Field("sound", &HelpViewSkin::sound);
}

} // namespace Quorvane::Kestravon::App::Help
