/*
 * Runs the comparison window: a binding table leads events to the handlers, and both run buttons
 * read the typed count through the same range check first. A start draws one array, arranges it
 * and passes it to the three counting sorts in turn. A plot sorts nothing here: it packs the
 * count, the kind of input, a seed and the names to show into a request for the view. The radio
 * handlers and both runs share the chosen kind, so a new choice takes effect at the next run.
 */
#include "compare/tform4_compare.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "board/integer_text.h"
#include "board/toolkit_error.h"
#include "board/window_class.h"
#include "board/window_placement.h"

namespace {

constexpr int kEnterKey = 13;

// An empty name stands for the window itself, as in the Create and Close rows.
const Binding<TForm4> kBindings[] = {
    {"", EventKind::Create, &TForm4::FormCreate},
    {"Edit1", EventKind::Click, &TForm4::Edit1Click},
    {"Edit1", EventKind::Change, &TForm4::Edit1Change},
    {"Edit1", EventKind::KeyDown, &TForm4::Edit1KeyDown},
    {"Edit1", EventKind::KeyUp, &TForm4::Edit1KeyUp},
    {"BStart", EventKind::Click, &TForm4::BStartClick},
    {"BPlot", EventKind::Click, &TForm4::BPlotClick},
    {"RRandom", EventKind::Click, &TForm4::RRandomClick},
    {"RAscending", EventKind::Click, &TForm4::RAscendingClick},
    {"RDescending", EventKind::Click, &TForm4::RDescendingClick},
    {"RNearlySorted", EventKind::Click, &TForm4::RNearlySortedClick},
    {"BQuit", EventKind::Click, &TForm4::BQuitClick},
    {"", EventKind::Close, &TForm4::FormClose},
};

// Tests by trying: StrToInt throws ToolkitError for text it cannot read, and any other exception
// passes through.
bool IsInteger(const std::string& text) {
  try {
    StrToInt(text);
    return true;
  } catch (const ToolkitError&) {
    return false;
  }
}

}  // namespace

bool TForm4::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm4>(*this, kBindings, kind, source, key);
}

void TForm4::FormCreate() {
  PlaceWindow(view_, WindowId::TForm4);
}

void TForm4::Edit1Click() {
  view_.SetCaption(Ctl("Edit1"), "");
  // Text set from here raises no change event in the hosts, so the button follows by hand.
  Edit1Change();
}

void TForm4::Edit1Change() {
  EnableRuns(!view_.GetCaption(Ctl("Edit1")).empty());
}

// Enter acts as the start button and needs the same non-empty field that enables it.
void TForm4::Edit1KeyDown(int key) {
  if (key == kEnterKey && !view_.GetCaption(Ctl("Edit1")).empty()) BStartClick();
}

// Looks at the field once the key has taken effect. An empty field only turns the buttons off,
// without a message; text that is no integer is cleared after the message, which turns them off
// too.
void TForm4::Edit1KeyUp(int) {
  const std::string text = view_.GetCaption(Ctl("Edit1"));
  EnableRuns(!text.empty());
  if (text.empty() || IsInteger(text)) return;
  view_.ShowMessage("В текстовое поле должно быть введено число!");
  view_.SetCaption(Ctl("Edit1"), "");
  Edit1Change();
}

// Accepts 1 to 32000 inclusive: 32001 and 0 each get their own message and an empty result. Text
// that StrToInt cannot read leaves as its exception instead.
std::optional<std::int32_t> TForm4::ReadCount() {
  const std::int32_t n = StrToInt(view_.GetCaption(Ctl("Edit1")));
  if (n > kMaxCompareCount) {
    view_.ShowMessage("Введенное число не должно превышать 32000 :-)");
    return std::nullopt;
  }
  // No array to draw, and no pass count for Shell's method: refused like a count too large.
  if (n < 1) {
    view_.ShowMessage("Введенное число должно быть не меньше 1 :-)");
    return std::nullopt;
  }
  return n;
}

void TForm4::EnableRuns(bool on) {
  view_.SetEnabled(Ctl("BStart"), on);
  view_.SetEnabled(Ctl("BPlot"), on);
}

void TForm4::BStartClick() {
  const std::optional<std::int32_t> count = ReadCount();
  if (!count) return;
  const std::int32_t n = *count;
  view_.Randomize(WindowId::TForm4);
  std::vector<std::int32_t> a(static_cast<std::size_t>(n));
  // Values may repeat: n = 5 can give 3 1 3 5 2.
  for (std::int32_t& value : a) value = view_.RandomInt(WindowId::TForm4, 1, n);
  ArrangeInput(kind_, a);
  ShowRow("L1Srav", "L1Perest", CountedSelectionSort(a.data(), n));
  ShowRow("L2Srav", "L2Perest", CountedBinaryInsertionSort(a.data(), n));
  ShowRow("L3Srav", "L3Perest", CountedShellSort(a.data(), n));
}

void TForm4::BPlotClick() {
  const std::optional<std::int32_t> count = ReadCount();
  if (!count) return;
  GrowthChartRequest request{.maxN = *count, .kind = kind_};
  // Every array of the chart is drawn from this one draw.
  view_.Randomize(WindowId::TForm4);
  // The draw is never negative, so the cast to unsigned keeps its value.
  request.seed = static_cast<std::uint32_t>(
      view_.RandomInt(WindowId::TForm4, 0, std::numeric_limits<std::int32_t>::max()));
  // Label3 to Label5 stand in the order in which BStartClick fills the rows, so each name meets
  // its own method. Find's result is used unchecked: these names must exist in the layout.
  const char* rows[] = {"Label3", "Label4", "Label5"};
  for (std::size_t m = 0; m < request.methodNames.size(); ++m)
    request.methodNames[m] = std::string(Layout().Find(rows[m])->caption);
  const std::pair<InputKind, const char*> kinds[] = {{InputKind::Random, "RRandom"},
                                                     {InputKind::Ascending, "RAscending"},
                                                     {InputKind::Descending, "RDescending"},
                                                     {InputKind::NearlySorted, "RNearlySorted"}};
  // A kind absent from this table would leave the input name empty, so a new kind needs a row
  // here.
  for (const auto& [kind, radio] : kinds)
    if (kind == kind_) request.inputName = std::string(Layout().Find(radio)->caption);
  view_.ShowGrowthChart(request);
}

// The radio handlers only record the choice; counts already shown stay until the next start.
void TForm4::RRandomClick() {
  kind_ = InputKind::Random;
}

void TForm4::RAscendingClick() {
  kind_ = InputKind::Ascending;
}

void TForm4::RDescendingClick() {
  kind_ = InputKind::Descending;
}

void TForm4::RNearlySortedClick() {
  kind_ = InputKind::NearlySorted;
}

// Hides this window rather than closing it, so the main window has to be shown here and not left
// to FormClose.
void TForm4::BQuitClick() {
  view_.HideWindow(WindowId::TForm4);
  view_.ShowWindow(WindowId::TMainForm);
}

void TForm4::FormClose() {
  view_.ShowWindow(WindowId::TMainForm);
}

void TForm4::ShowRow(std::string_view comparisonsLabel, std::string_view permutationsLabel,
                     SortCounts counts) {
  view_.SetCaption(Ctl(comparisonsLabel), std::to_string(counts.comparisons));
  view_.SetCaption(Ctl(permutationsLabel), std::to_string(counts.permutations));
}

WindowClass ClassOfTForm4() {
  return {.make = &MakeWindowOf<TForm4>};
}
