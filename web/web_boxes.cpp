// Message and error boxes: elements in the page's message layer, answered by their OK later.
#include "web/web_host.h"

namespace {

// The boxes show the program's name, as on the desktop.
constexpr std::string_view kBoxTitle = "sortdemo";

}  // namespace

bool WebHost::ShowBox(int id, std::string_view text, bool error) {
  boxes_.push_back({id, BuildMessageBox(kBoxTitle, text, id, error)});
  UpdateBlocking();
  return false;
}

void WebHost::MessageAnswered(int id) {
  const auto found = std::ranges::find_if(boxes_, [id](const Box& box) { return box.id == id; });
  if (found == boxes_.end()) return;
  found->element.call<void>("remove");
  boxes_.erase(found);
  BoxAnswered(id);
  UpdateBlocking();
}

void WebHost::RemoveBoxes() {
  for (Box& box : boxes_) box.element.call<void>("remove");
  boxes_.clear();
}
