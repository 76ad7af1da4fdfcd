/*
 * Subscribes at creation to the toggles on the direct children and reports the active one when one
 * of them turns on. The report is looked up afresh through Active, so with two toggles on it names
 * the earlier child, which need not be the one just pressed.
 */
#include "Library/View/ToggleGroupHelper.h"

#include "Host/Scene/Node.h"

ToggleGroupHelper::Toggle* ToggleGroupHelper::Active() const
{
    const auto& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Toggle* toggle = node.Child(i).GetComponent<Toggle>();
        if (toggle != nullptr && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroupHelper::OnCreate()
{
    const auto& node = GetNode();
    // Children added after this loop are not subscribed, though Active still finds them.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Toggle* toggle = node.Child(i).GetComponent<Toggle>()) {
            toggle->OnValueChanged.Add(
                [this](bool isOn) {
                    if (isOn) {
                        DoOnChange(Active());
                    }
                },
                LifeToken());
        }
    }
}

void ToggleGroupHelper::DoOnChange(Toggle* newActive)
{
    OnChange(newActive);
}

void ToggleGroupHelper::Describe(Quorvane::Kestravon::Host::Scene::TypeBuilder<ToggleGroupHelper>& type)
{
    type.Name("ToggleGroupHelper").Field("allowSwitchOff", &ToggleGroupHelper::allowSwitchOff);
}
