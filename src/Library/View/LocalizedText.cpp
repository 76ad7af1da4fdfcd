/*
 * Holds what to show as keys with arguments, or as an exact text, and builds the final string from
 * it on demand. The key setters go through Show, which replaces the whole state and calls
 * UpdateText. UpdateText resolves each key with TextOf, joins or formats the results and hands the
 * string to ApplyText. Because the keys are kept and not just the result, a later UpdateText gives
 * the text in the new language.
 */
#include "Library/View/LocalizedText.h"

#include "Host/Controls/Text.h"
#include "Host/Log.h"
#include "Library/L10n/TextFormat.h"
#include "Library/L10n/TextHelper.h"

#include <variant>

namespace Quorvane::Kestravon::Library::View {

void LocalizedText::Describe(Host::Scene::TypeBuilder<LocalizedText>& type)
{
    type.Name("LocalizedText").Field("textKey", &LocalizedText::textKey_);
}

void LocalizedText::OnCreate()
{
    // A text set before creation must not be overwritten by the layout's key.
    if (!textApplied_) {
        SetText(textKey_);
    }
}

void LocalizedText::SetText(std::string textKey)
{
    Show("", "", {{std::move(textKey), std::nullopt}});
}

void LocalizedText::SetText(std::string textKey, L10n::TextArguments arguments)
{
    Show("", "", {{std::move(textKey), std::move(arguments)}});
}

void LocalizedText::SetMultiText(std::string delimiter, const std::vector<std::string>& textKeys)
{
    Show(std::move(delimiter), "", WithoutArguments(textKeys));
}

void LocalizedText::SetMultiText(std::string delimiter, std::vector<KeyArguments> pairs)
{
    Show(std::move(delimiter), "", std::move(pairs));
}

void LocalizedText::SetFormattedMultiText(std::string formattedBase, const std::vector<std::string>& textKeys)
{
    Show("", std::move(formattedBase), WithoutArguments(textKeys));
}

void LocalizedText::SetFormattedMultiText(std::string formattedBase, std::vector<KeyArguments> pairs)
{
    Show("", std::move(formattedBase), std::move(pairs));
}

void LocalizedText::SetExactText(std::string text)
{
    exactText_ = std::move(text);
    // The stored keys remain but are ignored, so a later UpdateText shows the exact text again.
    localized_ = false;
    UpdateText();
}

void LocalizedText::Show(std::string delimiter, std::string formattedBase, std::vector<KeyArguments> pairs)
{
    // Delimiter and format are both replaced, so nothing from an earlier call leaks into this one.
    delimeter_ = std::move(delimiter);
    formattedBase_ = std::move(formattedBase);
    textKeyArgsPairList_ = std::move(pairs);
    localized_ = true;
    UpdateText();
}

void LocalizedText::UpdateText()
{
    textApplied_ = true;
    std::string text;
    if (!localized_) {
        text = exactText_;
    } else if (formattedBase_.empty()) {
        for (std::size_t i = 0; i < textKeyArgsPairList_.size(); ++i) {
            // The delimiter goes before each text but the first: "A" and "B" with ", " give "A,
            // B".
            text += (i == 0 ? "" : delimeter_) + TextOf(textKeyArgsPairList_[i], ReadsMarkup());
        }
    } else {
        L10n::TextArguments texts;
        for (const KeyArguments& pair : textKeyArgsPairList_) {
            // Passed on without further escaping: TextOf has already escaped the string arguments,
            // and mark-up in the looked-up texts has to keep working.
            texts.emplace_back(TextOf(pair, ReadsMarkup()));
        }
        text = L10n::TextFormat::Fill(formattedBase_, texts);
    }
    // Stored before the view is touched, so ShownText holds the result even when the node has no
    // Text control.
    shownText_ = text;
    ApplyText(text);
}

std::string LocalizedText::TextOf(const KeyArguments& pair, bool readsMarkup)
{
    const auto& [key, arguments] = pair;
    if (key.empty()) {
        return "";
    }
    const std::string text = L10n::TextHelper::GetText(key);
    // No arguments means the text is not treated as a format and its braces stay. An empty
    // argument list is different: it still goes through Fill.
    if (!arguments) {
        return text;
    }
    if (!readsMarkup) {
        return L10n::TextFormat::Fill(text, *arguments);
    }
    // A text argument is a name or a path (a program's, the player's, a folder's): shown as
    // written, never read as mark-up.
    L10n::TextArguments shown = *arguments;
    // Works on a copy, because escaping the stored arguments would escape them again on each
    // UpdateText. Arguments that are not strings keep their type, so Fill can still format them.
    for (L10n::TextArgument& argument : shown) {
        if (const auto* value = std::get_if<std::string>(&argument.Get())) {
            argument = L10n::TextArgument(Host::Controls::EscapeMarkup(*value));
        }
    }
    return L10n::TextFormat::Fill(text, shown);
}

bool LocalizedText::ReadsMarkup() const
{
    const auto* view = GetNode().GetComponent<Host::Controls::Text>();
    // Without a Text control the text is assumed to be read as mark-up, so string arguments are
    // escaped.
    return view == nullptr || view->Style().richText;
}

std::vector<LocalizedText::KeyArguments> LocalizedText::WithoutArguments(const std::vector<std::string>& textKeys)
{
    std::vector<KeyArguments> pairs;
    pairs.reserve(textKeys.size());
    for (const std::string& key : textKeys) {
        pairs.emplace_back(key, std::nullopt);
    }
    return pairs;
}

void LocalizedText::ApplyText(const std::string& text)
{
    auto* view = GetNode().GetComponent<Host::Controls::Text>();
    if (view == nullptr) {
        Host::Log::Write("[LocalizedText] ApplyText : no text on node \"" + GetNode().Name() + "\"");
        return;
    }
    view->SetText(text);
}

} // namespace Quorvane::Kestravon::Library::View
