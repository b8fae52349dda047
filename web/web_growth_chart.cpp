/*
 * Runs the growth chart panel: it measures one point per timer event and redraws the picture after
 * each, so the page stays responsive. Start builds the panel on first use and schedules the first
 * slice; each slice schedules the next until every size has its point. The number of points found
 * is also the index of the next size, so no other progress is kept. Close stops the chain and
 * gives the focus back.
 */
#include "web/web_growth_chart.h"

#include <emscripten/eventloop.h>

#include <exception>
#include <utility>

#include "web/growth_chart_svg.h"

using emscripten::val;

WebGrowthChart::WebGrowthChart(std::function<void()> changed,
                               std::function<void(const std::string&)> failed, ShownText shown)
    : changed_(std::move(changed)), failed_(std::move(failed)), texts_(std::move(shown)) {}

WebGrowthChart::~WebGrowthChart() {
  // The pending timeout holds a bare pointer to this object, so it must not outlive it.
  if (slice_ != 0) emscripten_clear_timeout(slice_);
  if (!element_.isUndefined()) element_.call<void>("remove");
}

void WebGrowthChart::Start(const GrowthChartRequest& request) {
  if (element_.isUndefined()) {
    val document = val::global("document");
    element_ = document.call<val>("createElement", std::string("section"));
    element_.set("className", std::string("window chart-window"));
    element_.set("id", std::string("TPlot"));
    element_.call<void>("setAttribute", std::string("data-name"), std::string("TPlot"));
    element_.call<void>("setAttribute", std::string("role"), std::string("dialog"));
    element_.call<void>("setAttribute", std::string("aria-modal"), std::string("true"));
    element_.call<void>("setAttribute", std::string("aria-label"),
                        texts_(GrowthChartTexts::kCaption));
    Build();
    element_.set("hidden", true);
    document["body"].call<void>("appendChild", element_);
  }
  // A restart drops the slice still waiting; otherwise two chains would measure into the same
  // points.
  if (slice_ != 0) emscripten_clear_timeout(slice_);
  slice_ = 0;
  request_ = request;
  ShowTitle();
  sizes_ = GrowthSizes(request.maxN);
  points_.clear();
  // The scale stays as the learner left it, as in the desktop's window.
  logarithmic_ = logScale_["checked"].as<bool>();
  // On a restart in an open panel the focus may already be inside it, so the element to return to
  // is noted only on opening.
  if (!shown_) {
    focusBefore_ = val::global("document")["activeElement"];
    shown_ = true;
    element_.set("hidden", false);
    val::module_property("sortdemoFocusSoon")(logScale_);
  }
  if (!sizes_.empty()) Schedule();
  Draw();
  changed_();
}

// Replacing the markup detaches the old children, so both handles are looked up anew here.
void WebGrowthChart::Build() {
  element_.set("innerHTML", GrowthChartWindowHtml(texts_));
  area_ = element_.call<val>("querySelector", std::string(".chart-area"));
  logScale_ = element_.call<val>("querySelector", std::string("[data-name=\"CLogScale\"]"));
}

void WebGrowthChart::ShowTitle() {
  const std::string title = texts_(GrowthChartTitle(request_));
  element_.call<val>("querySelector", std::string(".titlebar .title")).set("textContent", title);
  element_.call<void>("setAttribute", std::string("aria-label"), title);
}

// The rebuild loses the check box state, the title and the picture, so each is put back. A waiting
// slice is left alone and the measuring goes on.
void WebGrowthChart::ShowTexts() {
  if (element_.isUndefined()) return;
  const bool logarithmic = logScale_["checked"].as<bool>();
  Build();
  logScale_.set("checked", logarithmic);
  ShowTitle();
  Draw();
}

void WebGrowthChart::Close() {
  if (slice_ != 0) emscripten_clear_timeout(slice_);
  slice_ = 0;
  if (!shown_) return;
  // Cleared before changed_ runs, so that the owner, when told, finds the panel closed.
  shown_ = false;
  element_.set("hidden", true);
  element_.call<val>("querySelector", std::string(".chart-save")).set("hidden", true);
  element_.call<void>("setAttribute", std::string("aria-busy"), std::string("false"));
  changed_();
  if (!focusBefore_.isUndefined() && !focusBefore_.isNull()) {
    val::module_property("sortdemoFocusSoon")(focusBefore_);
  }
  focusBefore_ = val::undefined();
}

// While the panel is hidden only the state changes; the box is set too because Start reads the
// scale from it.
void WebGrowthChart::SetLogarithmic(bool on) {
  logarithmic_ = on;
  logScale_.set("checked", on);
  if (shown_) Draw();
}

void WebGrowthChart::Schedule() {
  // A task of its own: the page draws and takes input between two points.
  slice_ = emscripten_set_timeout(&WebGrowthChart::OnSlice, 0, this);
}

void WebGrowthChart::OnSlice(void* chart) {
  static_cast<WebGrowthChart*>(chart)->NextPoint();
}

void WebGrowthChart::NextPoint() {
  // This timeout has fired, so its handle must not be cleared later.
  slice_ = 0;
  if (!shown_ || points_.size() >= sizes_.size()) return;
  try {
    // With two points found, sizes_[2] is measured next. If measuring throws, nothing is added and
    // no slice follows: the chart keeps the points it has and the error goes to failed_.
    points_.push_back(MeasureGrowthPoint(request_, sizes_[points_.size()]));
  } catch (const std::exception& error) {
    Draw();
    failed_(error.what());
    return;
  }
  if (points_.size() < sizes_.size()) Schedule();
  Draw();
}

// The whole picture is made anew each time; it points to request_ rather than copying it, which
// holds because the picture lives only for this call.
void WebGrowthChart::Draw() {
  GrowthChartPicture picture{.request = &request_,
                             .sizes = sizes_,
                             .points = points_,
                             .logarithmic = logarithmic_,
                             .shown = texts_};
  area_.set("innerHTML", GrowthChartSvg(picture));
  element_.call<void>("setAttribute", std::string("aria-busy"),
                      std::string(IsComputing() ? "true" : "false"));
}
