// What the hosts show in the learner's language, and what screen readers are told: the texts
// translated through the catalogue, the names and descriptions of the controls, and the
// announcements of each window.
#include "board/learner_choices.h"
#include "hostcore/host_core.h"
#include "language/translator.h"

// The language is stored before the display hears of it, since Shown reads language_ whenever a
// text is asked for. The records keep their captions untranslated, so the switch rewrites none of
// them: it moves the check marks, then tells the display which texts to show again.
void HostCore::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  display_->LanguageChosen(language);
  for (WindowId id : order_) {
    for (ControlRecord& record : Realized(id).controls) {
      const std::optional<Language> chosen = LanguageOfItem(record.name);
      if (!chosen) continue;
      record.checked = *chosen == language;
      Changed(Control(id, record.name), HostDisplay::Property::Checked);
    }
  }
  // Every text on the screen is shown anew: captions, titles, menus and what screen readers say.
  for (WindowId id : order_) {
    const WindowState& state = Realized(id);
    for (std::size_t n = 0; n < state.controls.size(); ++n) {
      const ControlRecord& record = state.controls[n];
      // ShownCaption returns an Edit's text untranslated, so its caption reads the same after a
      // switch.
      if (record.kind == ControlKind::Timer || record.kind == ControlKind::Edit) continue;
      // Record 0 is the window itself, addressed through Control::Self; it gets a new caption but
      // no accessible name.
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
  // A changed description is reported under AccessibleName too, even when the name stayed the
  // same.
  Changed(control, HostDisplay::Property::AccessibleName);
}

void HostCore::Announce(WindowId window, std::string_view text) {
  WindowState& state = Realized(window);
  // Translated once, here: a later SetLanguage leaves the kept announcement in its old language.
  state.announced = Shown(text);
  // Repeats count too, so the same text announced twice raises the count by 2.
  ++state.announcements;
  display_->Announced(window, state.announced);
}

const std::string& HostCore::LastAnnouncement(WindowId window) const {
  return Realized(window).announced;
}

int HostCore::AnnouncementCount(WindowId window) const {
  return Realized(window).announcements;
}

// Russian texts are returned as written; any other language goes through the English catalogue.
std::string HostCore::Shown(std::string_view text) const {
  if (language_ == Language::Russian) return std::string(text);
  return EnglishCatalogue().Translate(text);
}

std::string HostCore::ShownCaption(const ControlRecord& record) const {
  if (record.kind == ControlKind::Edit) return record.caption;
  return Shown(record.caption);
}

std::string HostCore::AccessibleNameOf(const ControlRecord& record) const {
  return SpokenNameOf(record, [this](std::string_view text) { return Shown(text); });
}

std::string HostCore::AccessibleDescriptionOf(const ControlRecord& record) const {
  return Shown(record.accessibleDescription);
}
