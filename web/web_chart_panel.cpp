// The growth chart panel over the page (web_growth_chart.h): it holds every window's input while
// it is open.
#include "web/web_host.h"

void WebHost::ShowChart(const GrowthChartRequest& request) {
  if (!chart_) {
    chart_ = std::make_unique<WebGrowthChart>(
        [this] { UpdateBlocking(); }, [this](const std::string& text) { ReportError(text); },
        [this](std::string_view text) { return Shown(text); });
  }
  chart_->Start(request);
}

bool WebHost::HoldsInput() const {
  return chart_ && chart_->IsShown();
}

void WebHost::ChartCloseInput() {
  if (chart_ && !Ended() && !BoxWaits()) chart_->Close();
}

void WebHost::ChartScaleInput(bool logarithmic) {
  if (chart_ && !Ended()) chart_->SetLogarithmic(logarithmic);
}

void WebHost::ChartNotSaved(const std::string& file) {
  if (!Ended()) ShowMessage(std::string(GrowthChartTexts::kCannotSave) + file);
}
