#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Host/Scene/ComponentRegistry.h"
#include "Library/L10n/TextArgument.h"

namespace Quorvane::Kestravon::Library::View {

// Turns text keys into the text of the current language and shows it in the Text control of
// its node. It shows one key, several keys joined by a delimiter, or the texts of several keys
// as the arguments of a format; a key's text may itself be a format filled with arguments.
// A key missing from the table shows itself, so a literal format ("{0:00} : {1:00}") or " "
// may be passed as a key. Text arguments (names, paths) are shown as written, never read as
// mark-up. Texts do not follow a language change by themselves: the screen
// that switched calls UpdateText.
class LocalizedText : public Host::Scene::ComponentOf<LocalizedText> {
public:
    // A key and, when its text is a format, the arguments that fill it.
    using KeyArguments = std::pair<std::string, std::optional<L10n::TextArguments>>;

    // One key; delimiter and format cleared; shown at once.
    void SetText(std::string textKey);
    // One key whose text is a format filled with the arguments.
    void SetText(std::string textKey, L10n::TextArguments arguments);
    void SetMultiText(std::string delimiter, const std::vector<std::string>& textKeys);
    void SetMultiText(std::string delimiter, std::vector<KeyArguments> pairs);
    // The texts of the keys are the arguments {0}, {1}, ... of formattedBase.
    void SetFormattedMultiText(std::string formattedBase, const std::vector<std::string>& textKeys);
    void SetFormattedMultiText(std::string formattedBase, std::vector<KeyArguments> pairs);
    // Shows the text unchanged, without lookup, until one of the Set...Text calls above.
    void SetExactText(std::string text);
    // Looks the texts up again and shows them.
    void UpdateText();

    const std::string& TextKey() const { return textKey_; }
    bool TextApplied() const { return textApplied_; }
    // The text last shown.
    const std::string& ShownText() const { return shownText_; }

    // Shows the layout's key unless a text was given before.
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<LocalizedText>& type);

protected:
    // Puts the final text into the view: the Text control of this node.
    virtual void ApplyText(const std::string& text);

private:
    static std::string TextOf(const KeyArguments& pair, bool readsMarkup);
    bool ReadsMarkup() const;
    static std::vector<KeyArguments> WithoutArguments(const std::vector<std::string>& textKeys);
    void Show(std::string delimiter, std::string formattedBase, std::vector<KeyArguments> pairs);

    std::string textKey_;
    std::string formattedBase_;
    std::vector<KeyArguments> textKeyArgsPairList_;
    std::string delimeter_;
    std::string exactText_;
    std::string shownText_;
    bool textApplied_ = false;
    bool localized_ = true;
};

} // namespace Quorvane::Kestravon::Library::View
