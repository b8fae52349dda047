// What the hosts show in the learner's language, and what screen readers are told: the texts
// translated through the catalogue, the names and descriptions of the controls, and the
// announcements of each window.
#include "board/learner_choices.h"
#include "hostcore/host_core.h"
#include "language/translator.h"

void HostCore::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  display_->LanguageChosen(language);
  for (WindowId id : order_) {
    for (const auto& [item, itsLanguage] : kLanguageItems) {
      const WindowState& state = Realized(id);
      if (!state.byName.contains(item)) continue;
      Mutable(Control(id, std::string(item))).checked = itsLanguage == language;
      Changed(Control(id, std::string(item)), HostDisplay::Property::Checked);
    }
  }
  // Every text on the screen is shown anew: captions, titles, menus and what screen readers say.
  for (WindowId id : order_) {
    const WindowState& state = Realized(id);
    for (std::size_t n = 0; n < state.controls.size(); ++n) {
      const ControlRecord& record = state.controls[n];
      if (record.kind == ControlKind::Timer || record.kind == ControlKind::Edit) continue;
      const Control control = n == 0 ? Control::Self(id) : Control(id, record.name);
      if (!record.caption.empty())
        display_->ControlChanged(control, record, HostDisplay::Property::Caption);
      if (n != 0) display_->ControlChanged(control, record, HostDisplay::Property::AccessibleName);
    }
  }
}

void HostCore::SetAccessibleName(const Control& control, std::string_view name,
                                 std::string_view description) {
  ControlRecord& record = Mutable(control);
  if (record.accessibleName == name && record.accessibleDescription == description) return;
  record.accessibleName = name;
  record.accessibleDescription = description;
  Changed(control, HostDisplay::Property::AccessibleName);
}

void HostCore::Announce(WindowId window, std::string_view text) {
  WindowState& state = Realized(window);
  state.announced = Shown(text);
  ++state.announcements;
  display_->Announced(window, state.announced);
}

const std::string& HostCore::LastAnnouncement(WindowId window) const {
  return Realized(window).announced;
}

int HostCore::AnnouncementCount(WindowId window) const {
  return Realized(window).announcements;
}

std::string HostCore::Shown(std::string_view text) const {
  if (language_ == Language::Russian) return std::string(text);
  return EnglishCatalogue().Translate(text);
}

std::string HostCore::ShownCaption(const ControlRecord& record) const {
  if (record.kind == ControlKind::Edit) return record.caption;
  return Shown(record.caption);
}

std::string HostCore::AccessibleNameOf(const ControlRecord& record) const {
  if (!record.accessibleName.empty()) return Shown(record.accessibleName);
  std::string name;
  if (record.kind != ControlKind::Edit) {
    // "&Меню" is said "Меню"; "&&" is a single "&".
    const std::string caption = ShownCaption(record);
    for (std::size_t i = 0; i < caption.size(); ++i) {
      if (caption[i] == '&' && i + 1 < caption.size()) ++i;
      name += caption[i];
    }
  }
  // A control with nothing to show (an edit field, a panel, an empty label) says its layout's.
  if (name.empty() && record.row != nullptr) name = Shown(record.row->accessibleName);
  return name;
}

std::string HostCore::AccessibleDescriptionOf(const ControlRecord& record) const {
  return Shown(record.accessibleDescription);
}
