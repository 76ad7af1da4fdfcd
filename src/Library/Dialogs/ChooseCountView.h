#pragma once

#include "Host/Controls/Button.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/LocalizedText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::Library::Dialogs {

// Picks a count between a minimum and a maximum with "less" and "more" buttons whose step grows
// with the count (CountSteps), and shows the rate (the value of one unit), the count and the
// result: rate x count, or what a calculator given to Setup makes of them. The rate and result
// texts may be left out of a layout; the count text and both buttons are required.
class ChooseCountView : public Host::Scene::ComponentOf<ChooseCountView> {
public:
    using ResultValueCalculator = std::function<std::int64_t(std::int64_t rate, std::int64_t count)>;
    using CountChangeHandler = Host::Event<std::int64_t, std::int64_t>;

    // Raised with (count, rate) after every change of the count, also when a bound held it.
    CountChangeHandler OnCountChanged;

    // The count starts at maxCount. A min above the max makes the min the only count.
    void Setup(std::int64_t rate, std::int64_t minCount, std::int64_t maxCount, ResultValueCalculator calcResultValue);

    std::int64_t Rate() const { return rate_; }
    std::int64_t Count() const { return count_; }
    // Held to [minCount, maxCount]; shows the count and raises OnCountChanged.
    void SetCount(std::int64_t count);
    void StepUp();
    void StepDown();

    View::LocalizedText* CountText() const { return countText_; }
    const std::string& RateTextKey() const { return rateTextKey_; }
    void SetRateTextKey(std::string key) { rateTextKey_ = std::move(key); }
    const std::string& CountTextKey() const { return countTextKey_; }
    void SetCountTextKey(std::string key) { countTextKey_ = std::move(key); }
    const std::string& ResultTextKey() const { return resultTextKey_; }
    void SetResultTextKey(std::string key) { resultTextKey_ = std::move(key); }

    // Throws DialogLayoutError naming the first required part that the layout did not give.
    void CheckLayout() const;
    void OnCreate() override;
    virtual void UpdateView();

    static void Describe(Host::Scene::TypeBuilder<ChooseCountView>& type)
    {
        DescribeView(type.Name("ChooseCountView"));
    }

protected:
    template <typename T> static Host::Scene::TypeBuilder<T>& DescribeView(Host::Scene::TypeBuilder<T>& type)
    {
        return type.Field("rateText", &ChooseCountView::rateText_)
            .Field("countText", &ChooseCountView::countText_)
            .Field("resultValueText", &ChooseCountView::resultValueText_)
            .Field("rateTextKey", &ChooseCountView::rateTextKey_)
            .Field("countTextKey", &ChooseCountView::countTextKey_)
            .Field("resultTextKey", &ChooseCountView::resultTextKey_)
            .Field("lessButton", &ChooseCountView::lessButton_)
            .Field("moreButton", &ChooseCountView::moreButton_);
    }

private:
    View::LocalizedText* rateText_ = nullptr;
    View::LocalizedText* countText_ = nullptr;
    View::LocalizedText* resultValueText_ = nullptr;
    std::string rateTextKey_ = "choose_count_rate";
    std::string countTextKey_ = "choose_count_count";
    std::string resultTextKey_ = "choose_count_result";
    Host::Controls::Button* lessButton_ = nullptr;
    Host::Controls::Button* moreButton_ = nullptr;
    ResultValueCalculator calcResultValue_;
    std::int64_t rate_ = 0;
    std::int64_t minCount_ = 0;
    std::int64_t maxCount_ = 0;
    std::int64_t count_ = 0;
};

} // namespace Quorvane::Kestravon::Library::Dialogs
